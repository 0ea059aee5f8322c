// The construction-stage page headless on the grown example section: it replaces the pending page
// of its menu id, captions its buttons per tab, lists the analysed sides, numbers the supports per
// family, keeps the header check boxes of the water and merged-wall tabs exclusive and edits the
// model through its buttons.
#include "ConstructionStage/InputFemConstruction.h"

#include "ConstructionFixture.h"
#include "InputTestProject.h"

#include "AnalysisResult/DlgAnalysisResult.h"
#include "ExcavationStage/DlgRecommendScope.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Driver/KsarCalcStd.h"
#include "Grid/GridCell.h"
#include "Grid/GridDriver.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Command/CmdManage.h"
#include "VxEttBeam.h"
#include "VxEttManage.h"

#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// Drives the page through its dialog controls, then compares what its grids show with the model
// and the site behind them. The fixture grows the model before any page exists, so the page opens
// on a section that already has supports, structures, steps and water records. Each test calls
// OpenPage first, because Page() dereferences a pointer that is null until then. Page() gives the
// page's own state and Model() the records its buttons edit, and most checks pair the two. Message
// boxes go to a recorder, so no test waits for a user.
class ConstructionPageTest : public ::testing::Test
{
protected:
  ConstructionPageTest()
  {
    // The scope takes over the recorder, so the raw pointer has to be taken before the move. It
    // stays valid as long as m_pBoxScope does.
    auto boxes = std::make_unique<CRecordingMessageBox>();
    m_pBoxes = boxes.get();
    m_pBoxScope = std::make_unique<CScopedMessageBoxService>(std::move(boxes));
    // Growing the model raises the supports' question, so the recorder must already be installed
    // here.
    GrowConstructionModel(fx, edits, *m_pBoxes);
  }
  CDialogDriver OpenPage()
  {
    // The page pointer can be fetched only after the project has opened the page. The cast asks
    // for the concrete page type, which is how a test notices that another page sits under this
    // id.
    CDialogDriver driver = project.Open(12053);
    m_pPage = project.Input().GetDialogAs<CInputFemConstruction>(12053);
    return driver;
  }
  CInputFemConstruction& Page() { return *m_pPage; }
  CKsarAnaysisConstruction& Model() { return *edits.GetModel(fx.SideIndex()); }
  CString Text(CDialogDriver& page, UINT nID)
  {
    CString text;
    page.Item(nID)->GetWindowText(text);
    return text;
  }

  // Members are built in the order they are declared, and each of the first four takes references
  // into the ones above it: fx needs project, calc needs fx, edits needs fx and calc. Moving one
  // up would hand it an object that is not yet built.
  CInputTestProject project{1};
  CCalcSection fx{project.Project()};
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CConstructionStageEdits edits{fx.Root(), fx.Site(), calc};
  CRecordingMessageBox* m_pBoxes = nullptr;
  std::unique_ptr<CScopedMessageBoxService> m_pBoxScope;
  CInputFemConstruction* m_pPage = nullptr;
};

TEST_F(ConstructionPageTest, CaptionsAndControlsFollowTheTab)
{
  CDialogDriver page = OpenPage();
  ASSERT_NE(m_pPage, nullptr);
  // Tabs 3 and 4 carry the same captions, so the check of m_nTab is what tells them apart. The
  // step controls belong to tab 2 alone and the level form to tab 0 alone.
  const struct
  {
    int nTab;
    const char *add, *remove;
    BOOL bSteps, bLevelForm;
  } cases[] = {{0, "구조물 추가", "구조물 삭제", FALSE, TRUE},
               {1, "지보재 추가", "지보재 삭제", FALSE, FALSE},
               {2, "시공단계 추가", "시공단계 삭제", TRUE, FALSE},
               {3, "지하수위 추가", "지하수위 삭제", FALSE, FALSE},
               {4, "지하수위 추가", "지하수위 삭제", FALSE, FALSE}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.nTab);
    ASSERT_TRUE(page.SelectTab(IDC_CONS_TAB, c.nTab));
    EXPECT_EQ(Page().m_nTab, c.nTab);
    EXPECT_EQ(Text(page, IDC_CONS_ADD), c.add);
    EXPECT_EQ(Text(page, IDC_CONS_DELETE), c.remove);
    EXPECT_EQ(page.Item(IDC_CONS_STEP_LIST)->IsWindowVisible(), c.bSteps);
    EXPECT_EQ(page.Item(IDC_CONS_STEP_ADD)->IsWindowVisible(), c.bSteps);
    EXPECT_EQ(page.Item(IDC_CONS_LEVEL_FORM)->IsWindowVisible(), c.bLevelForm);
  }
  // The support type shows the kind the side's supports are: the example's are struts.
  EXPECT_EQ(Page().m_cbSupportType.GetCurSel(), 0);
}

TEST_F(ConstructionPageTest, SideListAndSupportNumbersPerFamily)
{
  CDialogDriver page = OpenPage();
  // Row 0 of the side list is its header, so the single listed side stands in row 1.
  EXPECT_EQ(Page().GetListedCount(), 1);
  EXPECT_EQ(Page().m_gridSection.GetTextMatrix(1, 0), fx.Input().m_strName);
  // One added strut and one added anchor after the struts taken over from the excavation.
  const LONG nTaken = Model().GetStandSize();
  // Two are needed because rows 1 and 2 are checked by name below.
  ASSERT_GE(nTaken, 2);
  ASSERT_TRUE(page.SelectTab(IDC_CONS_TAB, 1));
  ASSERT_TRUE(page.SelectCombo(IDC_CONS_SUPPORT_TYPE, 0));
  ASSERT_TRUE(page.Click(IDC_CONS_ADD));
  ASSERT_TRUE(page.SelectCombo(IDC_CONS_SUPPORT_TYPE, 2));
  ASSERT_TRUE(page.Click(IDC_CONS_ADD));
  ASSERT_EQ(Model().GetStandSize(), nTaken + 2);
  CGridCtrlMng& grid = Page().m_gridMain;
  EXPECT_EQ(grid.GetTextMatrix(1, 0), "Strut1");
  EXPECT_EQ(grid.GetTextMatrix(2, 0), "Strut2");
  EXPECT_FALSE(grid.IsCellEditable(1, 2)) << "a support taken over is read-only";
  // With 3 supports taken over, the added strut is in row 4 as Strut4. The anchor follows in row 5
  // as Anchor1, because each family counts from one.
  const int nAdded = static_cast<int>(nTaken) + 1;
  CString expected;
  expected.Format("Strut%d", static_cast<int>(nTaken) + 1);
  EXPECT_EQ(grid.GetTextMatrix(nAdded, 0), expected);
  EXPECT_TRUE(grid.IsCellEditable(nAdded, 2));
  EXPECT_EQ(grid.GetTextMatrix(nAdded + 1, 0), "Anchor1");
  // Deleting the focus row removes that support.
  ASSERT_TRUE(page.Grid(IDC_CONS_MAIN_GRID).Focus(nAdded + 1, 2));
  // The focus is on the anchor, so the count drops from nTaken + 2 to nTaken + 1 and the added
  // strut stays.
  ASSERT_TRUE(page.Click(IDC_CONS_DELETE));
  EXPECT_EQ(Model().GetStandSize(), nTaken + 1);
}

TEST_F(ConstructionPageTest, HeaderCheckBoxesExcludeEachOther)
{
  CDialogDriver page = OpenPage();
  ASSERT_TRUE(page.SelectTab(IDC_CONS_TAB, 3));
  // Each pair of boxes is clicked first, second, first, so the switch is tried in both directions.
  const struct
  {
    int r, c;
  } toggles[] = {{0, 0}, {0, 4}, {0, 0}, {1, 1}, {1, 4}, {1, 1}};
  for (const auto& t : toggles)
  {
    SCOPED_TRACE(testing::Message() << "water (" << t.r << ", " << t.c << ")");
    ASSERT_TRUE(page.Grid(IDC_CONS_MAIN_GRID).Check(t.r, t.c));
    // Unequal flags rule out both boxes off as well as both on. Both pairs are checked after every
    // click, so a click in one row must not upset the other row's pair.
    EXPECT_NE(Model().m_nWaterPerStep, Model().m_nWaterRiseAuto);
    EXPECT_NE(Model().m_nWaterLevelRise, Model().m_nWaterPressure);
  }
  ASSERT_TRUE(page.SelectTab(IDC_CONS_TAB, 4));
  // The order matters: it ends on column 4, which leaves merged wall on for the read-only check
  // below.
  for (int c : {2, 4, 2, 4})
  {
    SCOPED_TRACE(c);
    ASSERT_TRUE(page.Grid(IDC_CONS_MAIN_GRID).Check(0, c));
    EXPECT_NE(Model().m_nHapWallMerged, Model().m_nHapWallNotMerged);
  }
  // With merged wall on (the last toggle) no back-fill value can be edited.
  ASSERT_EQ(Model().m_nHapWallMerged, 1);
  CGridCtrlMng& grid = Page().m_gridMain;
  for (int r = 2; r < grid.GetRowCount(); ++r)
  {
    // The test on r sits in the loop condition, so row 3 is skipped as a whole.
    for (int c = 2; c <= 5 && r != 3; ++c)
      EXPECT_FALSE(grid.IsCellEditable(r, c)) << r << ", " << c;
  }
}

TEST_F(ConstructionPageTest, StepButtonsAndTheGroundWaterSwitchEditTheModel)
{
  CDialogDriver page = OpenPage();
  ASSERT_TRUE(page.SelectTab(IDC_CONS_TAB, 2));
  const LONG nSteps = Model().GetStepSize();
  ASSERT_TRUE(page.Click(IDC_CONS_STEP_ADD));
  EXPECT_EQ(Model().GetStepSize(), nSteps + 1);
  // The grid has a header row on top of the steps: with 4 steps before the click, the model holds
  // 5 and the grid 6 rows.
  EXPECT_EQ(Page().m_gridStep.GetRowCount(), nSteps + 2);
  ASSERT_TRUE(page.Click(IDC_CONS_STEP_DELETE));
  EXPECT_EQ(Model().GetStepSize(), nSteps);
  // Without records at the start, the zero expected after the switch would prove nothing.
  ASSERT_GT(Model().GetWaterSize(), 0);
  // Clearing the box deletes the water records themselves besides setting the flag to 0.
  ASSERT_TRUE(page.Check(IDC_CONS_GROUND_WATER, 0));
  EXPECT_EQ(Model().GetWaterSize(), 0);
  EXPECT_EQ(Model().m_nGroundWater, 0);
  // The level form: the headers of tab 0 follow the site's form.
  ASSERT_TRUE(page.SelectTab(IDC_CONS_TAB, 0));
  ASSERT_TRUE(page.SelectCombo(IDC_CONS_LEVEL_FORM, 1));
  // The form is stored in the site, not in the construction model.
  EXPECT_EQ(fx.Site().m_nStructDepthType, 1);
  EXPECT_EQ(Page().m_gridMain.GetTextMatrix(1, 1), "설치깊이\n(m,EL)");
}

TEST_F(ConstructionPageTest, RecommendButtonAppliesTheScopeChosenInItsPopup)
{
  CDialogDriver page = OpenPage();
  ASSERT_TRUE(page.SelectTab(IDC_CONS_TAB, 2));
  const auto clearSteps = [this]
  {
    while (Model().GetStepSize())
      Model().RemoveStep(0);
  };
  // Starting from no steps, any step found at the end must come from the recommendation.
  clearSteps();
  {
    // The script has to be in place before the click, since the click opens a modal popup and
    // returns only once that is closed. The block ends this script before the next one is set up
    // for the same dialog.
    CScopedModalScript cancel(CDlgRecommendScope::IDD, [](CDialogDriver& popup) { popup.Cancel(); });
    ASSERT_TRUE(page.Click(IDC_CONS_RECOMMEND));
    EXPECT_TRUE(cancel.WasUsed());
  }
  EXPECT_EQ(Model().GetStepSize(), 0) << "a cancelled popup changes nothing";
  // Differs from the expected 3, so a popup script that never ran cannot pass.
  int nPreselected = -1;
  CString strCaption;
  {
    CScopedModalScript choose(
        CDlgRecommendScope::IDD,
        [&](CDialogDriver& popup)
        {
          popup.Window().GetWindowText(strCaption);
          nPreselected = static_cast<CDlgRecommendScope&>(popup.Window()).m_cbScope.GetCurSel();
          // A failed ASSERT in here leaves only the lambda; the test itself carries on to the
          // checks after the click.
          ASSERT_TRUE(popup.SelectCombo(CDlgRecommendScope::IDC_SCOPE, "시공단계,지하수위,합벽,비합벽"));
          ASSERT_TRUE(popup.Click(CDlgRecommendScope::IDC_SELECTED_SECTION));
        });
    ASSERT_TRUE(page.Click(IDC_CONS_RECOMMEND));
  }
  EXPECT_EQ(strCaption, "시공단계해석 관련 데이터 권고안");
  // Scope entries and tabs are numbered differently: tab 2 is current, yet the preselected entry
  // is 3.
  EXPECT_EQ(nPreselected, 3) << "the entry of the current tab";
  EXPECT_GT(Model().GetStepSize(), 0);
  EXPECT_GT(Page().m_gridStep.GetRowCount(), 1);
}

TEST_F(ConstructionPageTest, TheSummaryIsRefusedWithoutAListingToRead)
{
  CDialogDriver page = OpenPage();
  // Answers the popup should it appear after all, so that a wrong opening shows up as a failed
  // check instead of a test that hangs.
  CScopedModalScript script(CDlgAnalysisResult::IDD, [](CDialogDriver& popup) { popup.Ok(); });
  ASSERT_TRUE(page.Click(IDC_CONS_SUMMARY));
  EXPECT_FALSE(script.WasUsed()) << "no summary of results that were not read";
  // Guards the call to back(), which is undefined on an empty list.
  ASSERT_FALSE(m_pBoxes->Texts().empty());
  EXPECT_EQ(m_pBoxes->Texts().back(), CDlgAnalysisResult::kNoResultsMessage);
}

TEST_F(ConstructionPageTest, TheSideListsFocusRowSelectsItsDesignSectionIn3D)
{
  CDialogDriver page = OpenPage();
  // The design section's 3-D entity, known by the section's GUID.
  fx.Example().pSection->SetGUID("{5E7A1C2D-0000-4000-8000-00000000A001}");
  CVxEntityObj& section = *project.Manage().FileEntity(std::make_unique<CVxEttPlate>(), "단면/SEC");
  // The key ties the entity to the section. It must be set before the focus moves, or the page has
  // nothing to find by the GUID.
  ASSERT_TRUE(section.SetKey(fx.Example().pSection->GetGUID()));
  ASSERT_TRUE(page.Grid(IDC_CONS_SIDE_LIST).Focus(1, 1));
  EXPECT_TRUE(section.IsSelected());
  // Before the focus moves on, the old row's section is deselected.
  LRESULT result = 1;
  // The handler is called directly, so only the step that drops the old selection runs and no new
  // row is selected afterwards.
  Page().OnSelchangingSide(nullptr, &result);
  EXPECT_FALSE(section.IsSelected());
}

} // namespace
