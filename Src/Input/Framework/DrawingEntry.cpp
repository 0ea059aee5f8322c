// The drawing seam of the input pages: calls are logged for tests and draw nothing until the drawing
// library is linked.
#include "DrawingEntry.h"

namespace
{
std::vector<CDrawingEntryCall>* g_pLog = nullptr;

void Log(const char* pszName, std::vector<double> numbers, std::vector<CString> texts = {})
{
  if (g_pLog)
    g_pLog->push_back({pszName, std::move(numbers), std::move(texts)});
}
} // namespace

namespace drawing_entry
{
void SetTestLog(std::vector<CDrawingEntryCall>* pLog)
{
  g_pLog = pLog;
}

void Draw3D(const CPelmoOptionStd*, CKsarDataStd*, LONG nSite, CVxRenderWnd*)
{
  Log("Draw3D", {static_cast<double>(nSite), 1, 0, 1, 0});
}

void DrawCatalogueSection(const CPelmoOptionStd*, CKsarDataStd*, CKsarDBDataStd*, CSkedra*, int nKind,
                          LONG nRow)
{
  Log("DrawCatalogueSection", {static_cast<double>(nKind), static_cast<double>(nRow), -1, 1, 0, 1});
}
} // namespace drawing_entry
