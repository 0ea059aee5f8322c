// The excavation-stage page's defaults headless on the example section: the stage defaults from
// the wall, the walk on page creation that leaves complete analyses of a defaulted site alone, and
// the recommend command with its scope popup.
#include "ExcavationStage/InputFemExcavation.h"

#include "ExcavationStage/DlgRecommendScope.h"
#include "InputTestProject.h"

#include "Fixture/CalcSection.h"
#include "Fixture/GroundFixture.h"

#include "BoringSoilValues.h"
#include "Ground/KsarGeologicColSec.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// Builds a fresh example project for a test or for a single case, and calls the excavation page's
// default routines either directly or through opening the page and its recommend button. Tests
// first overwrite inputs with values that the defaults would replace, then check which of them
// changed and which stayed. The message box service is the first member, so it is in place before
// the project is built and outlives it. Inputs that the page reads on creation have to be set
// before Open.
struct CExampleProject
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project{1};
  ksar::test::CCalcSection fx{project.Project()};
  CInputFemExcavation& Page() { return *project.Input().GetDialogAs<CInputFemExcavation>(12052); }
};
// The example section's second side analysed too: a wall of its own, its ground 1 m below the
// first side's, its own input "SEC-2". Returns the side's analysis index.
LONG AddSecondSide(ksar::test::CCalcSection& fx)
{
  CKsarRetainingWall& wall = *fx.Site().AddRetainingWall();
  wall.SetBottomExtension(2500.0);
  CKsarAnalysisSoilInfo& side = *fx.Danmyun().AddAnalysisSoilInfo(-1);
  // The side is tied to its wall by the wall's key.
  side.SetGUID(wall.GetKey());
  side.m_bAnalysis = TRUE;
  side.m_ptWallTop.y = 10000.0;
  side.m_ptWallBottom.y = 0.0;
  // Levels are in millimetres: 9000 against the first side's 10000 is the 1 m difference.
  side.m_dGroundLevel = 9000.0;
  fx.Example().pSection->AddElasticAnalySis(-1)->m_strName = "SEC-2";
  // The new side's index is not assumed: the analyses are walked until one belongs to this very
  // side object, and -1 tells the caller that none does.
  for (LONG g = 0; fx.Site().GetSoilElasticAnalySis(g); ++g)
    if (fx.Site().GetAnalysisSoilInfoByAna(g) == &side)
      return g;
  return -1;
}
} // namespace

TEST(ExcavationDefaults, StagesFollowTheWallTheGroundAndTheDrain)
{
  CExampleProject e;
  e.project.Open(12052);
  CKsarSoilElasticAnalySis& input = e.fx.Input();
  const LONG g = e.fx.SideIndex();
  // With this option the drain adds nothing, so the depth taken below is a plain baseline for the
  // shifts in the cases.
  e.fx.Root().m_nDrainDepthOption = 1;
  // The fixture's designed line is flat at its ground: raised above it, the ground would make it
  // the pit's bottom (StageDepthDefaults tests that rule); here the wall gives the bottom.
  e.fx.Danmyun().m_arrDesignedSurface.RemoveAll();
  e.Page().SetDataDefaultStage(-1, g);
  const double dFinal = input.m_dDepthFinal;
  ASSERT_GT(dFinal, 0.0);
  ASSERT_GT(input.m_arrDepthSupport.GetSize(), 0);
  // The first dig goes 500 mm below the first support.
  EXPECT_DOUBLE_EQ(input.m_arrDepthDig[0], input.m_arrDepthSupport[0] + 500.0);
  // Cut down to whole metres: a final depth of 7500 would give 7000.
  EXPECT_DOUBLE_EQ(input.m_dDepthRound, std::trunc(dFinal / 1000.0) * 1000.0);

  struct Case
  {
    const char* name;
    BOOL bDrain;
    LONG nOption;
    double dGroundShift;
    double dFinalShift;
  };
  // Shifts are measured from the baseline. The drain adds 500 only when it is checked and the
  // option is 0, and ground raised by 1000 deepens the pit by the same amount.
  const Case cases[] = {
      {"drain counted", TRUE, 0, 0.0, 500.0},
      {"drain not counted by the option", TRUE, 1, 0.0, 0.0},
      {"no drain", FALSE, 0, 0.0, 0.0},
      {"the side's ground level is the top", FALSE, 0, 1000.0, 1000.0},
  };
  // Kept from before the loop, so that the shifts of the cases do not add up.
  const double dGround = e.fx.Side().m_dGroundLevel;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    e.fx.Site().m_bCheckDrain = c.bDrain;
    e.fx.Root().m_nDrainDepthOption = c.nOption;
    e.fx.Side().m_dGroundLevel = dGround + c.dGroundShift;
    e.Page().SetDataDefaultStage(-1, g);
    EXPECT_DOUBLE_EQ(input.m_dDepthFinal, dFinal + c.dFinalShift);
  }
}

TEST(ExcavationDefaults, PageCreationLeavesCompleteAnalysesOfADefaultedSite)
{
  struct Case
  {
    const char* name;
    BOOL bDefaulted;
    BOOL bComplete;
    BOOL bLoadsReset, bStagesReset;
  };
  // The two resets are separate: a first visit resets the loads even of a complete analysis but
  // leaves its stages alone.
  const Case cases[] = {
      {"defaulted and complete", TRUE, TRUE, FALSE, FALSE},
      {"defaulted, incomplete", TRUE, FALSE, TRUE, TRUE},
      {"first visit, complete", FALSE, TRUE, TRUE, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CExampleProject e;
    CKsarSoilElasticAnalySis& input = e.fx.Input();
    e.fx.Site().SetDefaultedState(CInputFemExcavation::IDD, c.bDefaulted ? 1 : 0);
    // Neither value is a default (those are 1.0 and 0), so a reset can be told from untouched
    // input.
    input.m_dLoad[0] = 9.0;
    input.m_nLoadSel[1] = 1;
    // Emptied in all cases: if the lists have entries after opening, the stage defaults ran.
    input.m_arrDepthSupport.RemoveAll();
    input.m_arrDepthDig.RemoveAll();
    if (!c.bComplete)
      input.m_dDepthFinal = 0.0;
    e.project.Open(12052);
    EXPECT_EQ(input.m_dLoad[0] == 1.0 && input.m_nLoadSel[1] == 0, c.bLoadsReset);
    EXPECT_EQ(input.m_arrDepthSupport.GetSize() > 0, c.bStagesReset);
    EXPECT_FALSE(e.fx.Site().IsFirstDefault(CInputFemExcavation::IDD)) << "the site is defaulted now";
  }
}

TEST(ExcavationDefaults, RecommendTakesTheChosenTabAndAnalyses)
{
  CExampleProject e;
  CDialogDriver page = e.project.Open(12052);
  CKsarSoilElasticAnalySis& input = e.fx.Input();
  // The popup preselects the entry of the current tab, so this choice decides the text expected
  // further down.
  ASSERT_TRUE(page.SelectTab(IDC_INPUT_TAB, CInputFemExcavation::kTabSoil));
  // Run again before each case, because the case before it may have put the defaults back.
  const auto spoil = [&]
  {
    input.m_dLoad[0] = 9.0;
    input.m_dDepthFinal = 1.0;
  };

  spoil();
  {
    CScopedModalScript cancel(CDlgRecommendScope::IDD, [](CDialogDriver& popup) { popup.Cancel(); });
    ASSERT_TRUE(page.Click(IDC_BUTTON_DEFAULT));
    // Without this, an unchanged load would also be seen if the popup had never opened.
    EXPECT_TRUE(cancel.WasUsed());
  }
  EXPECT_DOUBLE_EQ(input.m_dLoad[0], 9.0) << "a cancelled popup changes nothing";

  struct Case
  {
    const char* entry;
    UINT nButton;
    int nScope;
    BOOL bLoadsReset, bStagesReset;
  };
  // The scope is the tab's number, or -1 for all tabs; the button decides separately between the
  // selected section and all of them.
  const Case cases[] = {
      {"추가하중", CDlgRecommendScope::IDC_SELECTED_SECTION, CInputFemExcavation::kTabLoad, TRUE, FALSE},
      {"굴착단계", CDlgRecommendScope::IDC_SELECTED_SECTION, CInputFemExcavation::kTabStage, FALSE, TRUE},
      {"전체 탭", CDlgRecommendScope::IDC_ALL_SECTIONS, -1, TRUE, TRUE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.entry);
    spoil();
    // Copied out while the popup is open, since its window is gone when they are compared.
    CString strCaption, strPreselected;
    {
      CScopedModalScript choose(CDlgRecommendScope::IDD,
                                [&](CDialogDriver& popup)
                                {
                                  popup.Window().GetWindowText(strCaption);
                                  auto& scope = static_cast<CDlgRecommendScope&>(popup.Window());
                                  scope.m_cbScope.GetLBText(scope.m_cbScope.GetCurSel(), strPreselected);
                                  ASSERT_TRUE(popup.SelectCombo(CDlgRecommendScope::IDC_SCOPE, c.entry));
                                  // Pressing either button closes the popup, so the combo has to
                                  // be set first.
                                  ASSERT_TRUE(popup.Click(c.nButton));
                                });
      ASSERT_TRUE(page.Click(IDC_BUTTON_DEFAULT));
    }
    EXPECT_EQ(strCaption, "탄소성해석 관련 데이터 권고안");
    EXPECT_EQ(strPreselected, "지반정수") << "the entry of the current tab";
    EXPECT_EQ(e.Page().m_nRecommendScope, c.nScope);
    EXPECT_EQ(e.Page().m_bRecommendAll, c.nButton == CDlgRecommendScope::IDC_ALL_SECTIONS ? 1 : 0);
    EXPECT_EQ(input.m_dLoad[0] == 1.0, c.bLoadsReset);
    // The depth 1.0 is only a marker, so any other value means the stage defaults ran.
    EXPECT_EQ(input.m_dDepthFinal != 1.0, c.bStagesReset);
  }
}

// A side without a geological column keeps the soil layers it has: the defaults have nothing to
// take them from.
TEST(ExcavationDefaults, SoilConstantsStayWithoutAColumnAtTheSide)
{
  CExampleProject e;
  e.project.Open(12052);
  CKsarSoilElasticAnalySis& input = e.fx.Input();
  const INT_PTR nEntered = input.m_arrSoilName.GetSize();
  ASSERT_GT(nEntered, 0);
  // A marker that the defaults would replace if they rebuilt the layers.
  input.m_arrKs[0] = 1234.0;
  e.Page().SetDataDefaultSoil(-1, e.fx.SideIndex());
  EXPECT_EQ(input.m_arrSoilName.GetSize(), nEntered);
  EXPECT_DOUBLE_EQ(input.m_arrKs[0], 1234.0);
}

// A side inside the ground model takes one soil layer per layer of the column at its plan point,
// with the defaults for what the column leaves empty.
TEST(ExcavationDefaults, SoilConstantsFromTheColumnAtTheSide)
{
  struct Case
  {
    const char* name;
    double dGammaT, dGammaSub, dPhi;
    LONG nEstimate;
    double dExpectedGammaT, dExpectedGammaSub, dExpectedPhi; // NaN: the site's estimate from N
  };
  // NaN is never equal to itself, so the comparison below asks isnan and then works out the
  // estimate for N = 20 with the case's own formula.
  const double kEstimate = std::nan("");
  const Case cases[] = {
      {"the column's values", 1.8, 0.9, 31.0, 1, 1.8, 0.9, 31.0},
      {"no unit weights: 2.0 and 1.1", 0.0, 0.0, 31.0, 1, 2.0, 1.1, 31.0},
      {"no φ: estimated from N", 1.8, 0.9, 0.0, 1, 1.8, 0.9, kEstimate},
      {"no φ with entered-φ method 6: 0", 1.8, 0.9, 0.0, 6, 1.8, 0.9, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CExampleProject e;
    const ksar::test::CGroundModelKeys keys = ksar::test::AddGroundModel(e.fx.Root());
    // All columns get the same layer, so the values expected at the side do not depend on which
    // column supplies them.
    for (const CString& strKey : keys.strColSec)
    {
      CKsarGeologicColSec& column = *e.fx.Root().GetGeoColSec(strKey);
      CBoringData& layer = *column.GetBoringDataEx()->GetBoringByIndex(0);
      layer.m_nNValue = 20;
      layer.m_dFrictionAngle = c.dPhi;
      BoringSoilValue(layer, EBoringSoilValue::GammaT) = c.dGammaT;
      BoringSoilValue(layer, EBoringSoilValue::Ks) = 2500.0;
      // The submerged weight is kept in a list of the column, not in the layer, and index 0
      // matches the layer changed above.
      column.m_dArrGammaSub.SetAt(0, c.dGammaSub);
    }
    // The side inside the columns' triangle, its ground at their top.
    e.fx.Side().m_vPos = CVector(2.0, 1.0, 0.0);
    e.fx.Side().m_dGroundLevel = 50000.0;
    e.fx.Site().m_nEstimateFormula = c.nEstimate;
    e.project.Open(12052);
    e.Page().SetDataDefaultSoil(-1, e.fx.SideIndex());
    const CKsarSoilElasticAnalySis& input = e.fx.Input();
    ASSERT_EQ(input.m_arrSoilName.GetSize(), 1) << "one layer at the side";
    EXPECT_EQ(input.m_arrN[0], 20.0);
    EXPECT_NEAR(input.m_arrDepth[0], 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(input.m_arrGammaT[0], c.dExpectedGammaT);
    EXPECT_DOUBLE_EQ(input.m_arrGammaSub[0], c.dExpectedGammaSub);
    EXPECT_DOUBLE_EQ(input.m_arrPhi[0], std::isnan(c.dExpectedPhi)
                                            ? CKsarObj::GetGroundPhiAngle(20.0, c.nEstimate)
                                            : c.dExpectedPhi);
    EXPECT_DOUBLE_EQ(input.m_arrKs[0], 2500.0);
    // These lists run parallel to the layer names, so one layer means one entry in each.
    for (const CDoubleArray* pList :
         {&input.m_arrCohesion, &input.m_arrFriction, &input.m_arrBond, &input.m_arrBearing})
      EXPECT_EQ(pList->GetSize(), 1);
  }
}

// Both sides of a section analysed: the page lists both, and each side's boiling level at the final
// excavation is worked from its own ground.
TEST(ExcavationDefaults, EachSideOfATwoSideSectionHasItsOwnBoilingLevel)
{
  CExampleProject e;
  const LONG g1 = e.fx.SideIndex();
  const LONG g2 = AddSecondSide(e.fx);
  ASSERT_GE(g2, 0);
  ASSERT_NE(g1, g2);
  [[maybe_unused]] CDialogDriver page = e.project.Open(12052); // keeps the page open
  ASSERT_EQ(e.Page().GetAnalysisCount(), 2);
  // One header row and one row per side; side g is in row g + 1.
  EXPECT_EQ(e.Page().m_GridSection.GetRowCount(), 3);
  EXPECT_EQ(e.Page().m_GridSection.GetTextMatrix(g2 + 1, CInputFemExcavation::kColName), "SEC-2");
  for (LONG g : {g1, g2})
  {
    // Both sides get the same depth, so the results differ by their ground alone: 10000 - 7500 =
    // 2500 mm gives 2.5, and 9000 - 7500 = 1500 mm gives 1.5.
    e.fx.Site().GetSoilElasticAnalySis(g)->m_dDepthFinal = 7500.0;
    e.Page().SetDataDefaultHeaving(-1, g);
  }
  EXPECT_DOUBLE_EQ(e.fx.Site().GetSoilElasticAnalySis(g1)->m_dGroundWater, 2.5);
  EXPECT_DOUBLE_EQ(e.fx.Site().GetSoilElasticAnalySis(g2)->m_dGroundWater, 1.5)
      << "from the second side's ground";
  EXPECT_EQ(e.fx.Site().GetSoilElasticAnalySis(g2)->m_nGroundWater, 1);
}
