// The 2-D view's commands through the router: the frame's drawing-environment command reaches the
// drawing options of the view's document.
#include "ViewCoreRig.h"

#include "Document/KsarDoc.h"
#include "ProjectFile/AutoSave.h"

#include "Dialog/OutDesignDlg.h"
#include "KsarInputStd.h"
#include "Root/KsarOutDesignStd.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

namespace
{

// Stands in for the frame and hands the router one command view, the 2-D one. The active view and
// the 3-D view are null, so a command that reaches the core here came through GetView2DCommands.
class CView2DOnlySurface : public ICommandRouteSurface
{
public:
  explicit CView2DOnlySurface(ICommandView& view) : m_view(view) {}
  ICommandView* GetActiveCommandView() override { return nullptr; }
  ICommandView* GetView2DCommands() override { return &m_view; }
  ICommandView* GetView3DCommands() override { return nullptr; }
  BOOL IsPaneOpen(UINT) override { return FALSE; }
  void ShowPane(UINT, BOOL) override {}
  void ShowView2D() override {}
  void ShowView3D() override {}
  BOOL IsActiveView3D() override { return FALSE; }

private:
  ICommandView& m_view;
};

TEST(View2DCommands, TheDrawingEnvironmentCommandPreparesEverySitesOptions)
{
  // FALSE leaves m_bProjectReady unset, so one rig shows the command first disabled and then, once
  // the test sets the flag, enabled.
  ksar::test::CViewCoreRig rig(ksar::test::TwelveSheets(), FALSE);
  CView2DOnlySurface routeSurface(rig.Core());
  CCommandRouter router(routeSurface);
  constexpr UINT kFrameCommand = 50143;

  EXPECT_FALSE(router.Update(kFrameCommand).bEnable) << "no project ready yet";
  EXPECT_TRUE(router.Route(kFrameCommand)) << "taken, and nothing happens without a project";
  EXPECT_EQ(rig.doc.m_pOutDrawingOptionStd->GetDrawingOptionSize(), 0);
  rig.doc.m_bProjectReady = TRUE;
  EXPECT_TRUE(router.Update(kFrameCommand).bEnable);

  ASSERT_EQ(rig.doc.m_pOutDrawingOptionStd->GetDrawingOptionSize(), 0);
  // Routing fills the option list from 0 to 2 records, because the rig added two sites, "1공구" and
  // "2공구".
  EXPECT_TRUE(router.Route(kFrameCommand));
  EXPECT_EQ(rig.doc.m_pOutDrawingOptionStd->GetDrawingOptionSize(), 2) << "one option record per site";
}

TEST(View2DCommands, TheDesignReportCommandRunsTheOutputDialogForThePagesSiteWhileBusy)
{
  ksar::test::CViewCoreRig rig;
  constexpr UINT kReport = 50055;
  CCommandUpdate update;
  ASSERT_TRUE(rig.Core().OnUpdateCommand(kReport, update));
  EXPECT_TRUE(update.bEnable);
  ASSERT_NE(rig.doc.m_pOutDesignStd, nullptr);
  EXPECT_EQ(rig.doc.m_pOutDesignStd->m_pCalcStd, rig.doc.m_pCalcStd) << "the report reruns the document's checks";
  EXPECT_EQ(rig.doc.m_pOutDesignStd->m_pDataStd, rig.doc.m_pDataStd);

  // The index counts from 0, so 1 is the rig's second site, and the combo box shows it as "가시설 2 :
  // 2공구".
  rig.doc.m_pInputStd->m_nCurTempObj = 1;
  CString strSiteShown;
  BOOL bBusy = FALSE;
  // The script must stand before the command is sent, because the lambda runs while the dialog is
  // up. It only stores the site text and the busy state, and the checks follow once OnCommand has
  // returned.
  CScopedModalScript script(COutDesignDlg::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              bBusy = CBusyScope::IsBusy();
                              dlg.Item(COutDesignDlg::IDC_COMBO_SITE)->GetWindowText(strSiteShown);
                              dlg.Click(IDOK);
                            });
  EXPECT_TRUE(rig.Core().OnCommand(kReport));
  EXPECT_TRUE(script.WasUsed());
  EXPECT_EQ(rig.doc.m_pOutDesignStd->m_nTmpObj, 1);
  EXPECT_EQ(strSiteShown, "가시설 2 : 2공구");
  EXPECT_TRUE(bBusy) << "no autosave or sheet build while the report's worker may run";
  // The busy state must end with the command, or it would reach past the dialog.
  EXPECT_FALSE(CBusyScope::IsBusy());

  // A project without sites offers no report.
  while (rig.doc.m_pDataStd->GetTempObjSize() > 0)
    rig.doc.m_pDataStd->RemoveTempObj(0);
  // The update object is reused and still holds TRUE from the first query, so a FALSE here shows
  // that the core wrote it.
  ASSERT_TRUE(rig.Core().OnUpdateCommand(kReport, update));
  EXPECT_FALSE(update.bEnable);
}

} // namespace
