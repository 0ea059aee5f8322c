// The program-settings and drawing-environment commands.
#include "Frame/ProgramSettings.h"

#include "Frame/FrameSurface.h"
#include "Frame/UnitSystemChange.h"
#include "OptionSheets/PelmoOptionSheet.h"
#include "OptionSheets/PrgOptSheet.h"
#include "Startup/ShellFolders.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/DrawingSetLink.h"

#include "EnvRegist.h"
#include "PelmoOptionStd.h"

namespace
{

inline constexpr DWORD kAllEnvPages = 65519;

struct CEnvSheetCommand
{
  UINT nCommand;
  const char* pszCaption;
  int nFirstPage;
};

// clang-format off
const CEnvSheetCommand kEnvSheetCommands[] = {
  {50163, "도면층", 0}, {50165, "선 두께", 3}, {50166, "문자 스타일", 2}, {50167, "치수 스타일", 1},
};
// clang-format on

} // namespace

CProgramViewSettings ReadProgramViewSettings(const CEnvRegist& env, int nClientWidth)
{
  CProgramViewSettings settings;
  settings.bCanvasDisplay = env.LoadEnvInt(1) != 0 ? TRUE : FALSE;
  settings.dCanvasReal = env.LoadEnvDouble(2);
  settings.bToolTips = env.LoadEnvInt(4) != 0 ? TRUE : FALSE;
  settings.bAutoSave = env.LoadEnvInt(15) != 0 ? TRUE : FALSE;
  settings.bStatusMessage = env.LoadEnvInt(6) != 0 ? TRUE : FALSE;
  settings.nCrossSize = CrossSizeOfSetting(env.LoadEnvInt(3), nClientWidth);
  return settings;
}

void RunProgramSettings(IFrameSurface& surface)
{
  if (CEnvRegist().LoadEnvInt(0, 0) == 0)
    PrepareProgramFolders();
  CPrgOptSheet sheet(surface.GetSheetParent());
  sheet.DoModal();
  if (CView2DLink* pView = surface.GetView2DLink())
    pView->ApplyProgramSettings(ReadProgramViewSettings(CEnvRegist(), surface.GetFrameClientWidth()));
}

void RunDrawingEnvironmentSheet(IFrameSurface& surface, UINT nCommand)
{
  CKsarDoc* pDoc = surface.GetActiveChildDocument();
  if (!pDoc || !pDoc->m_pOptionStd)
    return;
  for (const CEnvSheetCommand& c : kEnvSheetCommands)
    if (c.nCommand == nCommand)
    {
      CPelmoOptionSheet sheet(*pDoc->m_pOptionStd, kAllEnvPages, c.nFirstPage, &pDoc->GetDrawingSetLink(),
                              c.pszCaption);
      if (sheet.DoModal() == IDOK)
        pDoc->SetModifiedFlag();
      return;
    }
}
