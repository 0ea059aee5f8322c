// The partial-plan dialog on screen: a plan page with one framed record, its screenshot for review.
#include "DrawingSetHarness.h"

#include "Dialogs/KsarExtractionDlgBase.h"
#include "Fixture/DrawingSiteFixture.h"
#include "GuiTestSession.h"
#include "Records/KsarExtraction.h"
#include "Screenshot.h"
#include "Set/CategoryTitles.h"

#include <gtest/gtest.h>

using namespace ksar::test;

// Runs the partial-plan dialog over one general plan page carrying one framed record, checking the
// grid columns, the drawn view and the screenshot from inside the modal loop. The order matters:
// site and struts, then the page list, then the record that refers to a page, then the dialog.
TEST(ExtractionDialogGui, PlanDialogShowsThePlanTheRecordAndTheLegend)
{
  CGuiTestSession::Get();
  CDrawingSetHarness h(1);
  h.options.m_strZorazFile.Empty();
  AddDrawingSite(h.project, 0);
  AddDrawingStruts(h.project, 0);
  h.Option(0).m_dwGeneral = 0x1;
  h.set.MakePageInfo();
  // Pages of a category count from 1. The page info is dereferenced unchecked, so MakePageInfo
  // must already have made the first general page.
  CKsarExtraction* pRecord = h.set.AddExtraction(*h.set.GetPageInfoOrg(kCategoryGeneral, 1), 1);
  // A frame 10000 wide and 7000 high.
  pRecord->m_rect = CDRect(2000.0, 2000.0, 12000.0, 9000.0);

  CKsarExtractionPlanDlg dlg(h.set);
  CScreenshotStats shot;
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(dlg);
        CGuiTestSession::Get().Pump(300);
        EXPECT_EQ(dlg.m_grid.GetColumnCount(), 4);
        EXPECT_GT(dlg.m_view.GetSkedra()->GetObjCount(), 0);
        shot =
            CaptureWindow(dlg, CGuiTestSession::Get().GetScreenshotFolder() + "/extraction-plan-dialog.png");
        dlg.EndDialog(IDCANCEL);
      });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8) << "not blank";
}
