// Pointing the driver at an analysed side: the fields set together, the side's records found once
// with the missing one named, a run finding them again, and a borrowed driver put back.
#include "Driver/KsarCalcStd.h"

#include "Fixture/CalcSection.h"

#include "Model/TDM_Manager.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ksar::test;

TEST(PointAt, SetsTheFieldsTogetherAndFindsEveryRecordOfTheSide)
{
  CCalcSection fx;
  fx.Input().m_nSide = 0;
  CKsarCalcStd calc;
  ASSERT_TRUE(calc.PointAt(&fx.Root(), 0, fx.SideIndex()));
  EXPECT_EQ(calc.m_pDataStd, &fx.Root());
  EXPECT_EQ(calc.m_pTempObj, &fx.Site());
  EXPECT_EQ(calc.m_nSite, 0);
  EXPECT_EQ(calc.m_nSection, fx.SideIndex());
  EXPECT_EQ(calc.m_nSide, 0) << "the input's side flag, not the default 1";
  const CAnalysisTarget& side = calc.GetSide();
  EXPECT_EQ(side.pSite, &fx.Site());
  EXPECT_EQ(side.pSection, fx.Example().pSection);
  EXPECT_EQ(side.pDanmyun, &fx.Danmyun());
  EXPECT_EQ(side.pSide, &fx.Side());
  EXPECT_EQ(side.pInput, &fx.Input());
  EXPECT_EQ(side.pWall, fx.Site().GetRetainingWall(fx.Side().GetGUID()));
  EXPECT_NE(side.pWall, nullptr);
  EXPECT_TRUE(calc.GetSideMissing().IsEmpty());
  // Pointing makes no model: the section holds no excavation-stage model yet.
  EXPECT_EQ(side.pModel, nullptr);
  EXPECT_EQ(fx.Example().pSection->GetTDMSize(), 0);
  // Pointed at the same side again on its own data root, the model made meanwhile is found.
  const CTDM_Manager* pModel = fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  ASSERT_NE(pModel, nullptr);
  EXPECT_TRUE(calc.PointAt(0, fx.SideIndex()));
  EXPECT_EQ(calc.m_pDataStd, &fx.Root());
  EXPECT_EQ(calc.GetSide().pModel, pModel);
}

// Each missing record is named in the user's words; the records after it are not kept from an
// earlier pointing, and the side flag falls back to 1 without an input.
TEST(PointAt, AMissingRecordIsNamedAndNoStaleRecordIsKept)
{
  const CString strNoSide =
      "계산여부가 선택된 흙막이벽이 없어 해석할 단면이 없습니다.\n해석단면 페이지에서 흙막이벽의 계산여부를 "
      "선택하십시오.";
  struct Case
  {
    const char* name;
    std::function<BOOL(CCalcSection&, CKsarCalcStd&)> point;
    CString message;
    bool bSite, bSection, bInput, bModel;
  };
  const Case cases[] = {
      {"no data root",
       [](CCalcSection& fx, CKsarCalcStd& calc) { return calc.PointAt(nullptr, 0, fx.SideIndex()); },
       "가시설 1을(를) 찾을 수 없습니다.", false, false, false, false},
      {"no such site", [](CCalcSection& fx, CKsarCalcStd& calc) { return calc.PointAt(4, fx.SideIndex()); },
       "가시설 5을(를) 찾을 수 없습니다.", false, false, false, false},
      {"a site without design sections", [](CCalcSection&, CKsarCalcStd& calc) { return calc.PointAt(1, 0); },
       "해석할 설계단면이 없습니다.\n해석단면 페이지에서 단면을 추가하십시오.", true, false, false, false},
      {"no side is calculated",
       [](CCalcSection& fx, CKsarCalcStd& calc)
       {
         fx.Side().m_bAnalysis = 0;
         return calc.PointAt(0, fx.SideIndex());
       },
       strNoSide, true, false, false, false},
      {"no analysis index", [](CCalcSection&, CKsarCalcStd& calc) { return calc.PointAt(0, -1); }, strNoSide,
       true, false, false, false},
      // The model is still found: a run needs no wall for its support checks.
      {"the side's wall was unlinked",
       [](CCalcSection& fx, CKsarCalcStd& calc)
       {
         fx.Side().SetGUID("");
         return calc.PointAt(0, fx.SideIndex());
       },
       "", true, true, true, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project(2);
    CCalcSection fx(project);
    fx.Input().m_nSide = 0;
    fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    CKsarCalcStd calc;
    ASSERT_TRUE(calc.PointAt(&fx.Root(), 0, fx.SideIndex()));
    ASSERT_NE(calc.GetSide().pModel, nullptr);
    CString strExpected = c.message;
    if (strExpected.IsEmpty())
      strExpected = "설계단면 " + fx.Example().pSection->m_strSectionName +
                    "의 흙막이벽1에 흙막이벽이 지정되어 있지 않습니다.\n해석단면 페이지에서 흙막이벽 번호를 "
                    "선택하십시오.";
    EXPECT_FALSE(c.point(fx, calc));
    EXPECT_EQ(calc.GetSideMissing(), strExpected);
    const CAnalysisTarget& side = calc.GetSide();
    EXPECT_EQ(side.pSite != nullptr, c.bSite);
    EXPECT_EQ(calc.m_pTempObj, side.pSite);
    EXPECT_EQ(side.pSection != nullptr, c.bSection);
    EXPECT_EQ(side.pInput != nullptr, c.bInput);
    EXPECT_EQ(side.pModel != nullptr, c.bModel);
    EXPECT_EQ(side.pWall, nullptr);
    EXPECT_EQ(calc.m_nSide, c.bInput ? 0 : 1);
  }
}

// A run finds the side's records again: a side whose analysis flag was cleared after the driver
// was pointed is not run on its old records.
TEST(PointAt, ARunFindsTheRecordsAgain)
{
  CCalcSection fx;
  CKsarCalcStd calc;
  ASSERT_TRUE(calc.PointAt(&fx.Root(), 0, fx.SideIndex()));
  fx.Side().m_bAnalysis = 0;
  calc.CalculateAll(0);
  EXPECT_EQ(calc.GetSide().pSide, nullptr);
  EXPECT_EQ(calc.GetSide().pInput, nullptr);
  fx.Side().m_bAnalysis = 1;
  calc.CalculateAll(1);
  EXPECT_EQ(calc.GetSide().pSide, &fx.Side());
}

// A caller that borrows the driver puts back where it pointed, its explicit side flag included.
TEST(PointAt, RestorePutsBackWhereTheDriverPointed)
{
  CCalcSection fx;
  fx.Input().m_nSide = 1;
  CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
  EXPECT_EQ(calc.m_nSide, 0) << "the constructor's side flag";
  EXPECT_EQ(calc.GetSide().pInput, &fx.Input());
  const CKsarCalcStd::CPointing kept = calc.GetPointing();
  calc.PointAt(1, 0);
  EXPECT_EQ(calc.GetSide().pSection, nullptr);
  calc.Restore(kept);
  EXPECT_EQ(calc.m_nSection, fx.SideIndex());
  EXPECT_EQ(calc.m_nSite, 0);
  EXPECT_EQ(calc.m_nSide, 0);
  EXPECT_EQ(calc.m_pTempObj, &fx.Site());
  EXPECT_EQ(calc.GetSide().pInput, &fx.Input());
}
