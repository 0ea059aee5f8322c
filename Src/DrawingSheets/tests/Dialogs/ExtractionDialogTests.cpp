// The partial-plan and partial-section dialogs driven as the user drives them: the record grid's
// buttons, framing in the preview, Escape, the page spin, the restored current page, and OK's
// messages and modified mark.
#include "DrawingSetHarness.h"
#include "Dialogs/MainWindowRecorder.h"

#include "Dialogs/KsarExtractionDlgBase.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Grid/GridDriver.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Pages/KsarPageInfo.h"
#include "Records/KsarExtraction.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Window/Notifications.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ksar::test;

namespace
{
using D = CKsarExtractionDlgBase;

// Two sites with one plan page each (and a longitudinal section on the first).
std::unique_ptr<CDrawingSetHarness> MakeExtractionSet(DWORD dwGeneral = 0x1)
{
  SetUiThread();
  auto h = std::make_unique<CDrawingSetHarness>(2);
  h->options.m_strZorazFile.Empty();
  for (LONG s = 0; s < 2; ++s)
  {
    AddDrawingSite(h->project, s);
    // Both sites take the same mask before the pages are built. With the default each has one plan
    // page, so the plan dialog has two pages to step through.
    h->Option(s).m_dwGeneral = dwGeneral;
  }
  h->set.MakePageInfo();
  return h;
}

// Runs the plan dialog with the script as the user; the dialog's result.
INT_PTR RunPlanDialog(CDrawingSetHarness& h,
                      const std::function<void(CKsarExtractionPlanDlg&, CDialogDriver&)>& act)
{
  CKsarExtractionPlanDlg* pDlg = nullptr;
  CScopedModalScript script(CKsarExtractionPlanDlg::IDD,
                            [&](CDialogDriver& user)
                            {
                              pDlg = dynamic_cast<CKsarExtractionPlanDlg*>(&user.Window());
                              ASSERT_NE(pDlg, nullptr);
                              act(*pDlg, user);
                            });
  CKsarExtractionPlanDlg dlg(h.set);
  return dlg.DoModal();
}

// The numbers come in the order of the set's list, so a comparison checks the order as well as the
// values.
std::vector<LONG> Numbers(const CDrawingSetHarness& h)
{
  std::vector<LONG> numbers;
  for (const auto& p : h.set.GetListExtraction())
    numbers.push_back(p->m_nNumber);
  return numbers;
}

} // namespace

TEST(ExtractionDialog, AddsNumberOnAndADeletedNumberIsNotReusedNorReadAgain)
{
  auto h = MakeExtractionSet();
  RunPlanDialog(*h,
                [&](CKsarExtractionPlanDlg& dlg, CDialogDriver& user)
                {
                  CGridDriver grid = user.Grid(D::IDC_GRID);
                  EXPECT_EQ(dlg.m_grid.GetColumnCount(), 4); // no record: two buttons, two empty
                  for (int i = 0; i < 3; ++i)
                    ASSERT_TRUE(grid.PressButton(1, 0));
                  // The first two columns hold the buttons and each record takes one more, so
                  // three records make 2 + 3 = 5. Record n stands in column n + 1, which puts
                  // number 2 in column 3.
                  EXPECT_EQ(dlg.m_grid.GetColumnCount(), 5);
                  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 3), "부분평면도2");
                  ASSERT_TRUE(grid.Click(1, 3)); // select the second
                  ASSERT_EQ(dlg.GetSelected()->m_nNumber, 2);
                  ASSERT_TRUE(grid.PressButton(1, 1)); // "삭제", then the grid and preview again
                  EXPECT_EQ(dlg.GetSelected(), nullptr);
                  ASSERT_TRUE(grid.PressButton(1, 0));
                  user.Cancel();
                });
  // After number 2 is deleted, two records remain. Counting them would give 3 again and filling
  // the gap would give 2, but the next record gets 4. The records also stay after Cancel.
  EXPECT_EQ(Numbers(*h), (std::vector<LONG>{1, 3, 4}));
}

TEST(ExtractionDialog, OneRecordShowsFourColumnsAndTheModeButtonsSetItsMode)
{
  auto h = MakeExtractionSet();
  RunPlanDialog(*h,
                [&](CKsarExtractionPlanDlg& dlg, CDialogDriver& user)
                {
                  CGridDriver grid = user.Grid(D::IDC_GRID);
                  ASSERT_TRUE(grid.PressButton(1, 0));
                  // Two button columns and one record would make three, but the grid keeps at
                  // least four, the same as with no record.
                  EXPECT_EQ(dlg.m_grid.GetColumnCount(), 4);
                  // A new record starts with the colour of mode 0, and its cell follows the mode
                  // from then on.
                  EXPECT_EQ(dlg.m_grid.GetItemBkColour(1, 2), D::kModeColours[0]);
                  ASSERT_TRUE(grid.Click(1, 2));
                  ASSERT_TRUE(grid.PressButton(2, 3)); // "개별도면으로 내보내기"
                  EXPECT_EQ(dlg.GetSelected()->m_nMode, 2);
                  EXPECT_EQ(dlg.m_grid.GetItemBkColour(1, 2), D::kModeColours[2]);
                  // In this row the mode is the column less one: column 3 set mode 2 and column 2
                  // now sets mode 1, replacing the earlier choice.
                  ASSERT_TRUE(grid.PressButton(2, 2));
                  EXPECT_EQ(dlg.GetSelected()->m_nMode, 1);
                  EXPECT_EQ(dlg.m_legend.GetTextMatrix(1, 0), "부분평면도");
                  user.Cancel();
                });
}

TEST(ExtractionDialog, TwoClicksFrameTheSelectedRecordInModelCoordinatesAndEscapeClears)
{
  auto h = MakeExtractionSet();
  RunPlanDialog(*h,
                [&](CKsarExtractionPlanDlg& dlg, CDialogDriver& user)
                {
                  // The added record is selected at once, so the clicks in the view frame it
                  // without a click in the grid first.
                  ASSERT_TRUE(user.Grid(D::IDC_GRID).PressButton(1, 0));
                  const CPoint a(40, 50), b(200, 160), c(90, 90);
                  // The expected corners are converted before any click, with the view as the user
                  // sees it when framing starts.
                  const CDPoint ma = dlg.m_view.ClientToModel(CDPoint(a.x, a.y));
                  const CDPoint mb = dlg.m_view.ClientToModel(CDPoint(b.x, b.y));
                  dlg.m_view.UserMouse({EViewMouse::LeftDown, a, kViewFlagLeft});
                  EXPECT_TRUE(dlg.IsFirstPointTaken());
                  EXPECT_TRUE(dlg.m_view.GetOverlay().bRubberRect);
                  EXPECT_EQ(dlg.m_view.GetOverlay().colour, RGB(255, 0, 0));
                  // Escape drops the pending corner and its rubber rectangle, so the next click
                  // counts as a first corner again and not as the second.
                  EXPECT_TRUE(dlg.m_view.UserKey(VK_ESCAPE, 0, FALSE));
                  EXPECT_FALSE(dlg.IsFirstPointTaken());
                  EXPECT_FALSE(dlg.m_view.GetOverlay().bRubberRect);
                  dlg.m_view.UserMouse({EViewMouse::LeftDown, a, kViewFlagLeft});
                  // The move passes through c without a new press, so it may only stretch the
                  // rubber rectangle; c must not turn up in the result.
                  dlg.m_view.UserMouse({EViewMouse::Move, c, kViewFlagLeft});
                  dlg.m_view.UserMouse({EViewMouse::LeftDown, b, kViewFlagLeft});
                  EXPECT_FALSE(dlg.IsFirstPointTaken());
                  // The first click gives left and top, the second right and bottom, and both are
                  // stored in model units, not pixels.
                  const CDRect r = dlg.GetSelected()->GetRect();
                  EXPECT_DOUBLE_EQ(r.left, ma.x);
                  EXPECT_DOUBLE_EQ(r.top, ma.y);
                  EXPECT_DOUBLE_EQ(r.right, mb.x);
                  EXPECT_DOUBLE_EQ(r.bottom, mb.y);
                  user.Ok();
                });
}

TEST(ExtractionDialog, TheSpinMovesClampedAndTheCurrentPageIsRestored)
{
  auto h = MakeExtractionSet();
  // The set's current page is given a known value that differs from the dialog's starting index 0,
  // so a page change leaking out of the dialog would show.
  h->set.m_nCurPage = 2;
  RunPlanDialog(*h,
                [&](CKsarExtractionPlanDlg& dlg, CDialogDriver& user)
                {
                  ASSERT_EQ(dlg.GetPageCount(), 2);
                  EXPECT_EQ(dlg.GetPageIndex(), 0);
                  ASSERT_TRUE(user.Spin(D::IDC_SPIN, -1)); // delta <= 0: the next page
                  EXPECT_EQ(dlg.GetPageIndex(), 1);
                  // There is one page per site, so the second page belongs to site index 1.
                  EXPECT_EQ(dlg.GetCurrentPage()->m_nTemp, 1);
                  ASSERT_TRUE(user.Spin(D::IDC_SPIN, -1));
                  EXPECT_EQ(dlg.GetPageIndex(), 1); // clamped
                  ASSERT_TRUE(user.Spin(D::IDC_SPIN, 1));
                  EXPECT_EQ(dlg.GetPageIndex(), 0);
                  // At the first page a step back stays at index 0, the counterpart of the clamp
                  // at the last page.
                  ASSERT_TRUE(user.Spin(D::IDC_SPIN, 1));
                  EXPECT_EQ(dlg.GetPageIndex(), 0);
                  EXPECT_GT(dlg.m_view.GetSkedra()->GetObjCount(), 0); // the page's plan
                  // The value is checked while the dialog is still open and has already drawn
                  // pages, so it does not depend on closing to be put back.
                  EXPECT_EQ(h->set.m_nCurPage, 2);
                  user.Cancel();
                });
  EXPECT_EQ(h->set.m_nCurPage, 2);
}

TEST(ExtractionDialog, OkRefreshesTheDrawingListAndPagesAndMarksTheSet)
{
  auto h = MakeExtractionSet();
  CMainWindowRecorder main;
  EXPECT_EQ(RunPlanDialog(*h, [&](CKsarExtractionPlanDlg&, CDialogDriver& user) { user.Ok(); }), IDOK);
  // No record is touched here, yet OK sends both messages, in this order, and marks the set as
  // modified.
  ASSERT_EQ(main.seen.size(), 2u);
  EXPECT_EQ(main.seen[0].message, WM_KSAR_SELECT_INPUT_TREE);
  EXPECT_EQ(main.seen[0].wParam, static_cast<WPARAM>(-1));
  EXPECT_EQ(main.seen[1].message, WM_KSAR_UPDATE_DRAWING_PAGES);
  EXPECT_TRUE(h->set.IsSetModified());
}

TEST(ExtractionDialog, WithoutPagesOfItsKindTheEmptyMessageAndNoButtons)
{
  auto h = MakeExtractionSet(); // plans only: the section dialog has no page
  // The set opens this dialog itself, so the script is registered directly instead of through the
  // plan helper.
  CScopedModalScript script(CKsarExtractionLongDlg::IDD,
                            [&](CDialogDriver& user)
                            {
                              // The cast is to a reference, so a window of another type throws
                              // std::bad_cast instead of giving a null pointer.
                              auto& dlg = dynamic_cast<CKsarExtractionLongDlg&>(user.Window());
                              EXPECT_EQ(dlg.GetCurrentPage(), nullptr);
                              EXPECT_EQ(dlg.m_grid.GetColumnCount(), 1);
                              EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, 0), "종단면도가 존재하지 않습니다.");
                              // The only cell holds the message, so there is no button to press
                              // and no way to add a record without a page.
                              EXPECT_FALSE(user.Grid(D::IDC_GRID).PressButton(0, 0));
                              user.Cancel();
                            });
  h->set.ShowExtractionLong();
  // If the dialog never opened, the expectations in the script would not run and the test would
  // pass unnoticed; this check rules that out.
  EXPECT_TRUE(script.WasUsed());
  EXPECT_TRUE(h->set.GetListExtraction().empty());
}
