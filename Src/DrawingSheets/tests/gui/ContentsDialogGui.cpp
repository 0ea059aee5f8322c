// The drawing-list dialog on screen: the first site's list with its Korean headers, for review.
#include "DrawingSetHarness.h"

#include "Dialogs/KsarContentsDlg.h"
#include "Fixture/DrawingSiteFixture.h"
#include "GuiTestSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

using namespace ksar::test;

// Opens the drawing-list dialog over two sites with general sheets, and checks from a posted
// callback that its grid is filled and its capture is not blank. The page list is made after both
// sites have their members and options, and before the dialog is built.
TEST(ContentsDialogGui, ListsTheFirstSitesSheetsWithTheirScales)
{
  CGuiTestSession::Get();
  CDrawingSetHarness h(2);
  h.options.m_strZorazFile.Empty();
  for (LONG s = 0; s < 2; ++s)
  {
    AddDrawingSite(h.project, s);
    h.Option(s).m_dwGeneral = 0x1;
  }
  h.set.MakePageInfo();

  CKsarContentsDlg dlg(h.set);
  CScreenshotStats shot;
  // Queued ahead of DoModal, which does not return until EndDialog is called in here.
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(dlg);
        CGuiTestSession::Get().Pump(300);
        EXPECT_GT(dlg.m_grid.GetRowCount(), 2);
        shot = CaptureWindow(dlg, CGuiTestSession::Get().GetScreenshotFolder() + "/contents-dialog.png");
        dlg.EndDialog(IDCANCEL);
      });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8) << "not blank";
}
