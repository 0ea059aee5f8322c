// The excavation-stage analysis page headless: it replaces the pending page of its menu id, names
// its run commands by the project's analysis program, lists the site's analyses, keeps the
// embedment step combo for the optimisation, and shows the stage and soil-constant tabs.
#include "ExcavationStage/InputFemExcavation.h"

#include "InputTestProject.h"

#include "Fixture/CalcSection.h"

#include "Davor/StepDataDAVOR.h"
#include "Grid/GridDriver.h"
#include "Model/TDM_Manager.h"
#include "Section/KsarSoilElasticAnalySis.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "MessageBox.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ExcavationPage, CaptionsFollowTheAnalysisProgram)
{
  struct Case
  {
    const char* name;
    LONG nProgram;
    const char *run, *input, *output;
    BOOL bDavorCheck;
  };
  const Case cases[] = {
      {"DAVOR", 0, "해석 자동실행 (전체)", "해석 입력 생성", "해석 결과 보기", TRUE},
      {"EXCAV", 1, "해석 실행 (EXCAV)", "해석 입력 생성 (EXCAV)", "해석 결과 읽기 (EXCAV)", FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CInputTestProject project;
    project.Root().m_nAnalysisProgram = c.nProgram;
    CDialogDriver page = project.Open(12052);
    ASSERT_NE(project.Input().GetDialogAs<CInputFemExcavation>(12052), nullptr);
    CString text;
    page.Item(IDC_FEM_RUN)->GetWindowText(text);
    EXPECT_EQ(text, c.run);
    page.Item(IDC_FEM_INPUT_FILE)->GetWindowText(text);
    EXPECT_EQ(text, c.input);
    page.Item(IDC_FEM_OUTPUT_FILE)->GetWindowText(text);
    EXPECT_EQ(text, c.output);
    EXPECT_EQ(page.Item(IDC_FEM_RUN_DAVOR)->IsWindowVisible(), c.bDavorCheck);
  }
}

TEST(ExcavationPage, StepComboFollowsTheOptimisationAndTheRunSwitchTheSite)
{
  CInputTestProject project;
  CDialogDriver page = project.Open(12052);
  auto& fem = *project.Input().GetDialogAs<CInputFemExcavation>(12052);
  EXPECT_EQ(fem.m_nStepItem, 2);
  EXPECT_FALSE(page.Item(IDC_FEM_STEP)->IsWindowEnabled());
  ASSERT_TRUE(page.Check(IDC_FEM_OPTIMISE, 1));
  EXPECT_TRUE(page.Item(IDC_FEM_STEP)->IsWindowEnabled());
  ASSERT_TRUE(page.Check(IDC_FEM_RUN_DAVOR, 0));
  EXPECT_FALSE(project.Input().GetCurrentSite()->m_bUseDavor);
  // A site without analyses: the list holds its header only and a run does nothing.
  EXPECT_EQ(fem.m_GridSection.GetRowCount(), 1);
  EXPECT_TRUE(page.Click(IDC_FEM_RUN));
}

namespace
{
// The example section in the page's project, the page open on it.
struct CExampleOnPage
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project{1};
  ksar::test::CCalcSection fx{project.Project()};
  CDialogDriver page = project.Open(12052);
  CInputFemExcavation& fem = *project.Input().GetDialogAs<CInputFemExcavation>(12052);
};
} // namespace

TEST(ExcavationPage, SixTabsAndTheStageGridFollowsTheDepthFreeCheck)
{
  CExampleOnPage e;
  ASSERT_EQ(e.fem.m_Tab.GetItemCount(), CInputFemExcavation::kTabs);
  CKsarSoilElasticAnalySis& input = e.fx.Input();
  const int n = static_cast<int>(input.m_arrDepthSupport.GetSize());
  ASSERT_GT(n, 0);
  CGridDriver grid = e.page.Grid(IDC_INPUT_GRID);
  EXPECT_EQ(e.fem.m_Grid.GetColumnCount(), n + 2);
  EXPECT_EQ(e.fem.m_Grid.GetTextMatrix(0, n + 1), "최종");
  EXPECT_FALSE(e.fem.m_Grid.IsCellEditable(2, 1)) << "read-only without the depth-free check";
  EXPECT_FALSE(grid.Edit(2, 1, "1234"));

  ASSERT_TRUE(e.page.Check(IDC_FEM_DEPTH_FREE, 1));
  ASSERT_TRUE(e.fem.m_Grid.IsCellEditable(2, 1));
  EXPECT_FALSE(e.fem.m_Grid.IsCellEditable(1, 1)) << "a support stays at its member's level";
  ASSERT_TRUE(grid.Edit(2, 1, "2345"));
  EXPECT_DOUBLE_EQ(input.m_arrDepthDig[0], 2345.0);
  EXPECT_EQ(input.m_nValue8, 1) << "the stages were edited";
  EXPECT_FALSE(grid.Edit(2, 1, "abc")) << "a text that is not a number is refused";
  EXPECT_DOUBLE_EQ(input.m_arrDepthDig[0], 2345.0);
}

// The support row shows the levels the analysis installs the supports at: the example's struts at
// EL. 8.0, 5.5 and 3.0 m under a ground at EL. 10 m are 2000, 4500 and 7000 mm down, also when the
// stage list kept other positions from an earlier layout.
TEST(ExcavationPage, TheSupportRowShowsTheAnalysedLevels)
{
  CExampleOnPage e;
  CKsarSoilElasticAnalySis& input = e.fx.Input();
  ASSERT_EQ(input.m_arrDepthSupport.GetSize(), 3);
  input.m_arrDepthSupport[0] = 1234.0;
  e.fem.SetGridData();
  e.fem.SetDataInit();
  const char* expected[] = {"2000", "4500", "7000"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(e.fem.m_Grid.GetTextMatrix(1, i + 1), expected[i]) << i;
}

// An embedment of 0 or less in the analysis list is refused with its message; the old one stays and
// is shown again, and a positive one is stored.
TEST(ExcavationPage, AnEmbedmentOfZeroOrLessIsRefused)
{
  CExampleOnPage e;
  CKsarSoilElasticAnalySis& input = e.fx.Input();
  const double dWas = input.m_dEmbedLength;
  const LONG g = e.fx.SideIndex();
  CGridDriver list = e.page.Grid(IDC_FEM_ANALYSIS_LIST);
  auto& boxes = static_cast<CRecordingMessageBox&>(*e.boxes.Get());
  for (const char* pszValue : {"-2000", "0"})
  {
    SCOPED_TRACE(pszValue);
    const std::size_t nBoxes = boxes.Texts().size();
    list.Edit(static_cast<int>(g) + 1, CInputFemExcavation::kColEmbed, pszValue);
    EXPECT_DOUBLE_EQ(input.m_dEmbedLength, dWas);
    ASSERT_EQ(boxes.Texts().size(), nBoxes + 1);
    EXPECT_EQ(boxes.Texts().back(), CInputFemExcavation::kEmbedNotPositive);
    CString strShown;
    strShown.Format("%.0f", dWas);
    EXPECT_EQ(e.fem.m_GridSection.GetTextMatrix(static_cast<int>(g) + 1, CInputFemExcavation::kColEmbed),
              strShown);
  }
  ASSERT_TRUE(list.Edit(static_cast<int>(g) + 1, CInputFemExcavation::kColEmbed, "3500"));
  EXPECT_DOUBLE_EQ(input.m_dEmbedLength, 3500.0);
}

TEST(ExcavationPage, SoilGridShowsTonfValuesInTheProjectUnits)
{
  for (LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit);
    CExampleOnPage e;
    e.fx.Root().m_nUnitType = nUnit;
    e.fx.Root().SetStringUnitType();
    ASSERT_TRUE(e.page.SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabSoil));
    const CKsarSoilElasticAnalySis& input = e.fx.Input();
    ASSERT_GT(input.m_arrSoilName.GetSize(), 0);
    EXPECT_EQ(e.fem.m_Grid.GetRowCount(), input.m_arrSoilName.GetSize() + 1);
    EXPECT_EQ(e.fem.m_Grid.GetTextMatrix(0, 6), nUnit ? "Ks(kN/m³)" : "Ks(tonf/m³)");
    CString expected;
    expected.Format("%.3f", input.m_arrKs[0] * (nUnit ? 10.0 : 1.0));
    EXPECT_EQ(e.fem.m_Grid.GetTextMatrix(1, 6), expected);
    // A typed value is stored back in tonf.
    ASSERT_TRUE(e.page.Grid(IDC_INPUT_GRID).Edit(1, 6, nUnit ? "25000" : "2500"));
    EXPECT_DOUBLE_EQ(e.fx.Input().m_arrKs[0], 2500.0);
    EXPECT_FALSE(e.fem.m_Grid.IsCellEditable(1, 2)) << "layer depths need the thickness check";
  }
}

TEST(ExcavationPage, StageSpinStepsTheStageComboAndStopsAtBothEnds)
{
  CExampleOnPage e;
  // A model of three stages.
  CTDM_Manager& model = *e.fx.Site().GetSoilTDMManager(e.fx.SideIndex(), FALSE);
  for (int i = 0; i < 3; ++i)
    model.m_arrStepDAVOR.Add(new CStepData_DAVOR);
  e.fem.SetComboStep();
  const int nCount = e.fem.m_cbStage.GetCount();
  ASSERT_EQ(nCount, 3);
  EXPECT_EQ(e.fem.m_cbStage.GetCurSel(), nCount - 1) << "the last stage first";
  CString text;
  e.fem.m_cbStage.GetLBText(0, text);
  EXPECT_EQ(text, "STEP 1");
  struct Step
  {
    int nDelta, nSelected;
  };
  // Negative goes down the list, positive up; nothing moves past either end.
  const Step steps[] = {{-1, nCount - 1}, {1, nCount - 2}, {-1, nCount - 1}};
  for (const Step& s : steps)
  {
    EXPECT_TRUE(e.page.Spin(IDC_FEM_STAGE_SPIN, s.nDelta));
    EXPECT_EQ(e.fem.m_cbStage.GetCurSel(), s.nSelected) << s.nDelta;
  }
  for (int i = 0; i < nCount + 1; ++i)
    e.page.Spin(IDC_FEM_STAGE_SPIN, 1);
  EXPECT_EQ(e.fem.m_cbStage.GetCurSel(), 0);
}
