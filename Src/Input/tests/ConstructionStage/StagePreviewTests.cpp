// The construction-stage preview: its walk over every order of every step, the popup the page's
// "미리보기" shows and hides, the result-step spin and the radios of the side and step lists.
#include "ConstructionStage/DlgStagePreview.h"
#include "ConstructionStage/InputFemConstruction.h"
#include "ConstructionStage/StagePreviewWalk.h"

#include "ConstructionFixture.h"
#include "InputTestProject.h"

#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Driver/KsarCalcStd.h"
#include "Grid/GridDriver.h"

#include "MessageBox.h"
#include "Script/DialogDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

using namespace ksar::test;

// Walks each list of order counts once round with ">>", checking at each position that "<<" leads
// back, the wrap from the last order to the first included.
TEST(StagePreviewWalk, NextVisitsEveryOrderOnceAndWrapsAndPreviousUndoesIt)
{
  const struct
  {
    const char* szName;
    std::vector<LONG> orders;
  } cases[] = {{"one step", {3}},
               {"three steps", {2, 1, 3}},
               {"a step without orders", {2, 0, 3}},
               {"four steps", {1, 1, 1, 2}}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szName);
    std::size_t nPositions = 0;
    // A step without orders still takes one position, so {2, 0, 3} has 2 + 1 + 3 = 6 positions.
    for (LONG n : c.orders)
      nPositions += n > 0 ? static_cast<std::size_t>(n) : 1;
    std::set<std::pair<LONG, LONG>> seen;
    CStagePreviewPosition at;
    for (std::size_t i = 0; i < nPositions; ++i)
    {
      // The insertion reports false for a position already seen, so a walk that stalls or skips
      // back fails here.
      EXPECT_TRUE(seen.insert({at.nStep, at.nOrder}).second) << at.nStep << "/" << at.nOrder;
      const CStagePreviewPosition next = NextStagePreview(c.orders, at);
      EXPECT_EQ(PreviousStagePreview(c.orders, next), at) << "<< undoes >>";
      at = next;
    }
    EXPECT_EQ(at, CStagePreviewPosition{}) << "back at the first order";
    const LONG nLast = static_cast<LONG>(c.orders.size()) - 1;
    // Going back from the very first order wraps to the last order of the last step: {2, 1, 3}
    // gives step 2, order 2. The lower bound of 0 covers a last step without orders.
    EXPECT_EQ(PreviousStagePreview(c.orders, {0, 0}),
              (CStagePreviewPosition{nLast, std::max<LONG>(c.orders.back() - 1, 0)}));
  }
  // Without steps nothing moves.
  EXPECT_EQ(NextStagePreview({}, {0, 0}), CStagePreviewPosition{});
  EXPECT_EQ(PreviousStagePreview({}, {0, 0}), CStagePreviewPosition{});
}

namespace
{
class StagePreviewPage : public ::testing::Test, protected CConstructionPageProject
{
protected:
  CInputFemConstruction& Page() { return *project.Input().GetDialogAs<CInputFemConstruction>(12053); }
};

TEST_F(StagePreviewPage, PreviewShowsTheSidesStepsWalksTheirOrdersAndHidesWithThePage)
{
  CDialogDriver page = project.Open(12053);
  // The popup is created by the first click, so there is none before it.
  EXPECT_EQ(Page().GetPreview(), nullptr);
  ASSERT_TRUE(page.Click(IDC_CONS_PREVIEW));
  CDlgStagePreview* pPreview = Page().GetPreview();
  ASSERT_NE(pPreview, nullptr);
  ASSERT_TRUE(pPreview->GetSafeHwnd());
  EXPECT_TRUE(pPreview->IsWindowVisible());
  ASSERT_GT(Model().GetStepSize(), 1);
  // Each grid has one header row above its records, hence the + 1.
  EXPECT_EQ(pPreview->m_gridStep.GetRowCount(), Model().GetStepSize() + 1);
  const CConstructionStep& first = *Model().GetStep(0);
  EXPECT_EQ(pPreview->m_gridOrder.GetRowCount(), first.GetOrderaSize() + 1);
  EXPECT_EQ(pPreview->m_gridStep.GetTextMatrix(1, 0), "1") << "the first step's radio is on";
  EXPECT_EQ(pPreview->m_gridStep.GetTextMatrix(2, 0), "0");
  // ">>" past the first step's last order shows the second step.
  CDialogDriver preview(*pPreview);
  // One press per order leaves the first step; a step without orders still needs one press, which
  // is why the count is at least 1.
  for (LONG k = 0; k < std::max<LONG>(first.GetOrderaSize(), 1); ++k)
    ASSERT_TRUE(preview.Click(CDlgStagePreview::IDC_NEXT));
  EXPECT_EQ(pPreview->m_nStep, 1);
  EXPECT_EQ(pPreview->m_nOrder, 0);
  EXPECT_EQ(pPreview->m_gridOrder.GetRowCount(), Model().GetStep(1)->GetOrderaSize() + 1);
  ASSERT_TRUE(preview.Click(CDlgStagePreview::IDC_PREVIOUS));
  EXPECT_EQ(pPreview->m_nStep, 0);
  // The page leaving hides it; "미리보기" shows it again with the same window.
  Page().SetDlgDestoryData();
  EXPECT_FALSE(pPreview->IsWindowVisible());
  ASSERT_TRUE(page.Click(IDC_CONS_PREVIEW));
  EXPECT_EQ(Page().GetPreview(), pPreview);
  EXPECT_TRUE(pPreview->IsWindowVisible());
  // OK hides the popup without destroying it, so the pointer can still be asked for its
  // visibility.
  preview.Ok();
  EXPECT_FALSE(pPreview->IsWindowVisible());
}

TEST_F(StagePreviewPage, TheStepSpinMovesTheResultStepWithinTheList)
{
  CDialogDriver page = project.Open(12053);
  CComboBox& combo = Page().m_cbResultStep;
  for (const char* psz : {"STEP 1", "STEP 2", "STEP 3"})
    combo.AddString(psz);
  combo.SetCurSel(2);
  // The cases run on the same combo box, so their order matters. A positive delta moves to an
  // earlier entry: from index 2, -1 stays at the end, 1 goes to 1, then 0, stays at 0, and -1
  // returns to 1.
  const struct
  {
    int nDelta, nExpected;
  } cases[] = {{-1, 2}, {1, 1}, {1, 0}, {1, 0}, {-1, 1}};
  for (const auto& c : cases)
  {
    ASSERT_TRUE(page.Spin(IDC_CONS_STEP_SPIN, c.nDelta));
    EXPECT_EQ(combo.GetCurSel(), c.nExpected) << c.nDelta;
  }
}

TEST_F(StagePreviewPage, TheSideAndStepListsCheckOnlyTheCurrentRadio)
{
  // Set before the page opens, because opening fills the list with its radios. Step index 1 stands
  // in row 2, below the header and the first step.
  Page().m_nStep = 1;
  project.Open(12053);
  const CGridCtrlMng& steps = Page().m_gridStep;
  ASSERT_GT(steps.GetRowCount(), 2);
  for (int r = 1; r < steps.GetRowCount(); ++r)
    EXPECT_EQ(steps.GetTextMatrix(r, 0), r == 2 ? "1" : "0") << r;
  // In the side list the radio is in column 1, not in column 0 as in the step list.
  EXPECT_EQ(Page().m_gridSection.GetTextMatrix(1, 1), "1") << "the only side is the current one";
}

} // namespace
