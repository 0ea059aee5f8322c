// The construction-work chooser of an order, opened from the order's button cell on the steps tab:
// works an earlier step performs cannot be chosen, OK gives the order the chosen work, and a
// chooser whose order is gone changes nothing.
#include "ConstructionStage/DlgStageStructure.h"
#include "ConstructionStage/InputFemConstruction.h"

#include "ConstructionFixture.h"
#include "InputTestProject.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Driver/KsarCalcStd.h"
#include "Grid/GridDriver.h"

#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{
// Runs the modal chooser under a scripted user and compares the construction model before and
// after. One test reaches the dialog through the page's grid click, the other builds it directly
// with its inputs set by hand. Both work on the latest step that has an order, because works of an
// earlier step exist only from the second step on. The script object has to be alive before the
// dialog opens, since the call that opens it comes back only once the script has closed it.
class StageStructurePopup : public ::testing::Test, protected CConstructionPageProject
{
protected:
  CInputFemConstruction& Page() { return *project.Input().GetDialogAs<CInputFemConstruction>(12053); }
  // The last step that has an order.
  LONG LastStepWithOrders()
  {
    // Walks from the end, so the first hit is the latest step. The -1 for no hit is refused by the
    // callers' ASSERT_GT(nStep, 0), which also refuses step 0, as nothing precedes it.
    for (LONG i = Model().GetStepSize() - 1; i >= 0; --i)
      if (Model().GetStep(i)->GetOrderaSize() > 0)
        return i;
    return -1;
  }
};

TEST_F(StageStructurePopup, EarlierWorksAreDisabledAndOkGivesTheOrderTheChosenWork)
{
  const LONG nStep = LastStepWithOrders();
  ASSERT_GT(nStep, 0);
  // Tab and step are set before Open, so the grid is built for this step and its row 1 is order 0.
  Page().m_nTab = kTabStep;
  Page().m_nStep = static_cast<int>(nStep);
  CDialogDriver page = project.Open(12053);
  // Filled inside the script and read after the popup has closed, hence declared outside the
  // block.
  int nEarlier = 0;
  LONG nChosen = -1;
  {
    CScopedModalScript script(
        CDlgStageStructure::IDD,
        [&](CDialogDriver& user)
        {
          CDlgStageStructure& dlg = Page().m_dlgStageStructure;
          EXPECT_EQ(dlg.m_nStep, nStep);
          EXPECT_EQ(dlg.m_nOrder, 0);
          // One header row, so work i sits in grid row i + 1.
          ASSERT_EQ(dlg.m_grid.GetRowCount(), Model().GetStepDataSize() + 1);
          for (LONG i = 0; i < Model().GetStepDataSize(); ++i)
          {
            const BOOL bEarlier = CDlgStageStructure::IsEarlierWork(Model(), nStep, i);
            EXPECT_EQ(dlg.m_grid.IsCellEditable(static_cast<int>(i) + 1, 0), !bEarlier) << i;
            nEarlier += bEarlier ? 1 : 0;
            if (!bEarlier && nChosen < 0)
              nChosen = i;
          }
          ASSERT_GE(nChosen, 0);
          // A click on an earlier work's radio does not take it.
          for (LONG i = 0; i < Model().GetStepDataSize(); ++i)
            if (CDlgStageStructure::IsEarlierWork(Model(), nStep, i))
            {
              // The click's own result is not asserted; the proof is that the choice stays as it
              // was.
              const int nBefore = dlg.m_nChosen;
              user.Grid(CDlgStageStructure::IDC_GRID).Click(static_cast<int>(i) + 1, 0);
              EXPECT_EQ(dlg.m_nChosen, nBefore);
              break;
            }
          ASSERT_TRUE(user.Grid(CDlgStageStructure::IDC_GRID).Click(static_cast<int>(nChosen) + 1, 0));
          EXPECT_EQ(dlg.m_nChosen, nChosen);
          user.Ok();
        });
    // Opens the popup and returns after the script pressed OK.
    ASSERT_TRUE(page.Grid(IDC_CONS_MAIN_GRID).Click(1, 2));
  }
  EXPECT_GT(nEarlier, 0) << "the earlier steps install works";
  const CConstructionStepData& data = *Model().GetStepData(nChosen);
  const CConstructionOrder& order = *Model().GetStep(nStep)->GetOrder(0);
  EXPECT_EQ(order.m_nType, data.m_nType);
  EXPECT_EQ(order.m_nIndex, data.m_nIndex);
  EXPECT_EQ(order.m_nRemove, data.m_nRemove);
  EXPECT_EQ(order.m_strName, data.m_strName);
  EXPECT_EQ(Page().m_dlgStageStructure.m_nReturned, nChosen);
}

TEST_F(StageStructurePopup, AnEarlierWorkOrAMissingOrderChangesNothing)
{
  const LONG nStep = LastStepWithOrders();
  ASSERT_GT(nStep, 0);
  LONG nEarlier = -1;
  // The second condition ends the walk at the first earlier work.
  for (LONG i = 0; i < Model().GetStepDataSize() && nEarlier < 0; ++i)
    if (CDlgStageStructure::IsEarlierWork(Model(), nStep, i))
      nEarlier = i;
  ASSERT_GE(nEarlier, 0);
  const CString strBefore = Model().GetStep(nStep)->GetOrder(0)->m_strName;
  // Each case breaks one input: order 0 exists but its work is taken, or work 0 is named for order
  // index 99.
  const struct
  {
    const char* szName;
    LONG nOrder;
    int nChosen;
  } cases[] = {{"a work of an earlier step", 0, static_cast<int>(nEarlier)},
               {"an order that is gone", 99, 0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CDlgStageStructure dlg;
    dlg.m_pStd = &project.Input();
    dlg.m_nAnalysis = fx.SideIndex();
    dlg.m_nStep = nStep;
    dlg.m_nOrder = c.nOrder;
    dlg.m_nChosen = c.nChosen;
    CScopedModalScript script(CDlgStageStructure::IDD,
                              [&](CDialogDriver& user)
                              {
                                user.Ok();
                                // A refused OK may leave the window open; Cancel then closes it so
                                // that DoModal can return.
                                if (dlg.GetSafeHwnd())
                                  user.Cancel();
                              });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Model().GetStep(nStep)->GetOrder(0)->m_strName, strBefore);
  }
}

} // namespace
