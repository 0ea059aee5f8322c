// The drawing seam of the input pages: calls are logged for tests and draw nothing until the drawing
// library is linked.
#include "DrawingEntry.h"

namespace
{
CSeamLog g_log;
} // namespace

namespace drawing_entry
{
void SetTestLog(std::vector<CDrawingEntryCall>* pLog)
{
  g_log.Set(pLog);
}

void Draw3D(const CPelmoOptionStd*, CKsarDataStd*, LONG nSite, CVxRenderWnd*)
{
  g_log.Add("Draw3D", {static_cast<double>(nSite), 1, 0, 1, 0});
}

void DrawCatalogueSection(const CPelmoOptionStd*, CKsarDataStd*, CKsarDBDataStd*, CSkedra*, int nKind,
                          LONG nRow)
{
  g_log.Add("DrawCatalogueSection", {static_cast<double>(nKind), static_cast<double>(nRow), -1, 1, 0, 1});
}

void DrawPipeSection(const CPelmoOptionStd*, CKsarDataStd*, CKsarDBDataStd*, CSkedra*, LONG nRow)
{
  g_log.Add("DrawDataBaseOSteel", {static_cast<double>(nRow), 1.0, 1});
}

void DrawBolt(const CPelmoOptionStd*, CKsarDataStd*, CKsarDBDataStd*, CSkedra*)
{
  g_log.Add("DrawBolt", {0, 0, 0, 100, 0, -100, 0, 0, 1, 20.0, 0.0, 1.0});
}
} // namespace drawing_entry
