// The ground-water step popup on the grown example section: the walk wraps both ways, OK inserts
// the record in step order or reports a step that has one and stays open, and a side without
// construction steps can neither walk nor add.
#include "ConstructionStage/DlgWaterStepAdd.h"

#include "ConstructionFixture.h"

#include "Construction/ConstructionStep.h"
#include "Driver/KsarCalcStd.h"

#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ksar::test;

namespace
{

// Runs the popup modally on a construction model grown in the constructor, with message boxes
// recorded instead of shown. Each test first shapes the model's steps and water records, then
// passes Run a callback that plays the user and has to close the popup, and finally reads the
// model again. The popup's step is an index into the step list, while a water record holds the
// step's own number, so the checks translate one into the other.
class WaterStepPopup : public ::testing::Test
{
protected:
  WaterStepPopup()
  {
    // The raw pointer is taken before the move, because the scope owns the recorder afterwards; it
    // is valid as long as m_pBoxScope lives.
    auto boxes = std::make_unique<CRecordingMessageBox>();
    m_pBoxes = boxes.get();
    m_pBoxScope = std::make_unique<CScopedMessageBoxService>(std::move(boxes));
    GrowConstructionModel(fx, edits, *m_pBoxes);
  }
  CKsarAnaysisConstruction& Model() { return *edits.GetModel(fx.SideIndex()); }
  int Run(const std::function<void(CDlgWaterStepAdd&, CDialogDriver&)>& act)
  {
    CDlgWaterStepAdd dlg;
    dlg.m_pSite = &fx.Site();
    dlg.m_nAnalysis = fx.SideIndex();
    CScopedModalScript script(CDlgWaterStepAdd::IDD, [&](CDialogDriver& popup) { act(dlg, popup); });
    return static_cast<int>(dlg.DoModal());
  }

  CCalcSection fx;
  // Declaration order matters: calc is built from fx, and edits from both.
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CConstructionStageEdits edits{fx.Root(), fx.Site(), calc};
  CRecordingMessageBox* m_pBoxes = nullptr;
  std::unique_ptr<CScopedMessageBoxService> m_pBoxScope;
};

TEST_F(WaterStepPopup, TheWalkWrapsAndOkInsertsInStepOrder)
{
  const int nSteps = static_cast<int>(Model().GetStepSize());
  ASSERT_GE(nSteps, 3);
  // Records left by the growing would upset the count of three expected at the end.
  while (Model().GetWaterSize())
    Model().RemoveWater(0);
  const LONG nFirst = Model().GetStep(0)->m_nStep;
  const LONG nLast = Model().GetStep(nSteps - 1)->m_nStep;
  CString message;
  ASSERT_TRUE(edits.AddWaterStep(fx.SideIndex(), nFirst, message));
  ASSERT_TRUE(edits.AddWaterStep(fx.SideIndex(), nLast, message));
  const std::size_t nBoxes = m_pBoxes->Texts().size();
  const int result = Run(
      [&](CDlgWaterStepAdd& dlg, CDialogDriver& popup)
      {
        ASSERT_TRUE(popup.Click(CDlgWaterStepAdd::IDC_PREVIOUS));
        EXPECT_EQ(dlg.m_nStep, nSteps - 1) << "\"<<\" on the first step shows the last";
        ASSERT_TRUE(popup.Click(CDlgWaterStepAdd::IDC_NEXT));
        EXPECT_EQ(dlg.m_nStep, 0) << "\">>\" on the last step shows the first";
        // This OK is refused because step 0 has a record. The popup has to stay open for the next
        // two calls, which move to index 1 and add there.
        popup.Ok();
        ASSERT_EQ(m_pBoxes->Texts().size(), nBoxes + 1) << "the first step has a record";
        EXPECT_EQ(m_pBoxes->Texts().back(), "이미 같은 step를 가지고 있는 지하수위 데이터가 있습니다.");
        ASSERT_TRUE(popup.Click(CDlgWaterStepAdd::IDC_NEXT));
        popup.Ok();
      });
  EXPECT_EQ(result, IDOK);
  // Two records made beforehand plus the one from the second OK.
  ASSERT_EQ(Model().GetWaterSize(), 3);
  EXPECT_EQ(Model().GetWater(0)->m_nStep, nFirst);
  EXPECT_EQ(Model().GetWater(1)->m_nStep, Model().GetStep(1)->m_nStep) << "between the two";
  EXPECT_EQ(Model().GetWater(2)->m_nStep, nLast);
}

TEST_F(WaterStepPopup, WithoutStepsNothingCanBeAdded)
{
  while (Model().GetStepSize())
    Model().RemoveStep(0);
  const LONG nWater = Model().GetWaterSize();
  const int result = Run(
      [&](CDlgWaterStepAdd& dlg, CDialogDriver& popup)
      {
        EXPECT_FALSE(popup.Item(IDOK)->IsWindowEnabled());
        // The clicks themselves succeed; with no step to go to, the index stays 0.
        ASSERT_TRUE(popup.Click(CDlgWaterStepAdd::IDC_NEXT));
        ASSERT_TRUE(popup.Click(CDlgWaterStepAdd::IDC_PREVIOUS));
        EXPECT_EQ(dlg.m_nStep, 0);
        popup.Cancel();
      });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(Model().GetWaterSize(), nWater);
}

} // namespace
