// The rows of the analysis result summary over a driver filled by hand: the common row rule with
// its zero and non-number cases, the side-pile block with and without the displacement row, and
// the support blocks (struts with a knee brace, the out-of-range forms, wale numbering and the
// rounding rule, the tie cable's jacking row), and the governing failing check the analysis list
// names, the settlement behind the wall among them.
#include "AnalysisResult/AnalysisResultRows.h"
#include "AnalysisResult/GoverningCheck.h"

#include "Fixture/CalcSection.h"

#include "Driver/KsarCalcStd.h"
#include "Ground/KsarCalcSettle.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"
#include "Support/KsarCalcWale.h"
#include "Wall/KsarCalcSidePile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace ksar::test;

namespace
{
// Checks the summary's row builders and the governing check against a calculation whose result
// fields are written by hand, so no member check has to run first. The fixture builds one
// calculation on a prepared section, and its helpers add struts and wales or fill the side pile
// with stresses of known safety factors. A test then sets the project's limits or the remaining
// inputs, builds the rows or asks for the governing check, and compares texts, spans and pass
// flags. The settlement is the exception: its profile goes into the soil model and is calculated
// before the governing check is asked for.
class AnalysisResultRowsTest : public ::testing::Test
{
protected:
  // The bending factor is derived from dFb, so 1000 gives 1400 / 1000 = 1.40 and a zero must not
  // be passed. The strut is added by pointer and returned by reference, so a test can still change
  // it after it has joined the array.
  CKsarCalcStrut& AddStrut(double dFb, BOOL bBracket)
  {
    auto* pStrut = new CKsarCalcStrut;
    pStrut->m_strStrutKey = "S";
    pStrut->m_bChecked = 1;
    pStrut->m_resBending = {dFb, 1400.0, 1400.0 / dFb};
    pStrut->m_resAxial = {300.0, 900.0, 3.0};
    pStrut->m_resCombined = {0.5, 1.0, 2.0};
    // Nonzero for the ordinary form; a test sets it to 0 to get the out-of-range texts.
    pStrut->m_dFea = 1000.0;
    pStrut->m_bBracket = bBracket;
    // The knee brace's stresses are filled even without a bracket, so m_bBracket alone decides
    // whether its row appears.
    pStrut->m_dBracketFc = 700.0;
    pStrut->m_dBracketFca = 1400.0;
    calc.m_pCalcDanmyeon->m_arrCalcStrut.Add(pStrut);
    return *pStrut;
  }
  // With bRun FALSE the wale stays in the array without a result and still takes up a number. The
  // shear pair 100 / 800 passes, which leaves the bending stress as the one value that varies.
  CKsarCalcWale& AddWale(BOOL bRun, double dFb)
  {
    auto* pWale = new CKsarCalcWale;
    pWale->m_bResult = bRun;
    pWale->m_nKind = 0;
    pWale->m_dFb = dFb;
    pWale->m_dFba = 1400.0;
    pWale->m_dTau = 100.0;
    pWale->m_dTaua = 800.0;
    calc.m_arrCalcWale.Add(pWale);
    return *pWale;
  }

  // A side pile that passes every row: 1000/1400, 200/1200, 300/800, combined 0.8, 12/20 mm.
  CKsarCalcSidePile& SetPassingSidePile()
  {
    CKsarCalcSidePile& pile = *calc.m_pCalcSidePile;
    pile.m_dfb = 1000.0;
    pile.m_dfba = 1400.0;
    pile.m_dfc = 200.0;
    pile.m_dfca = 1200.0;
    pile.m_dTau = 300.0;
    pile.m_dTaua = 800.0;
    pile.m_dCombined = 0.8;
    pile.m_dDisplace = 12.0;
    pile.m_dDisplaceAllow = 20.0;
    return pile;
  }

  // Must stay declared before calc: members are constructed in declaration order, and calc's
  // initializer takes addresses and the side index from fx.
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
};

// Returns the first match, or nullptr when there is none, as a pointer into the table that is
// valid only while the table lives. Struts share one label, so for two of them this finds the
// first; numbered labels tell the wales apart.
const CResultRow* FindRow(const CResultTable& table, const char* szLabel, const char* szItem)
{
  for (const CResultRow& r : table.arrRow)
    if (r.strLabel == szLabel && r.strItem == szItem)
      return &r;
  return nullptr;
}

TEST(AnalysisResultRows, CommonRuleWithItsZeroAndNonNumberCases)
{
  // The factor is allowable over the acting value's magnitude, with two decimals: 1400 / 1500 =
  // 0.933 shows as 0.93. An acting value of 0 passes only when there is an allowable value to set
  // against it.
  const struct
  {
    const char* name;
    double dActing, dAllow;
    const char *acting, *allow, *factor, *verdict;
  } cases[] = {
      {"passes", 1000.0, 1400.0, "1000.000", "1400.00", "1.40", "O.K"},
      {"negative acting value by magnitude", -1000.0, 1400.0, "-1000.000", "1400.00", "1.40", "O.K"},
      {"exactly 1.0 passes", 1400.0, 1400.0, "1400.000", "1400.00", "1.00", "O.K"},
      {"fails", 1500.0, 1400.0, "1500.000", "1400.00", "0.93", "N.G"},
      {"no acting value", 0.0, 1400.0, "0.000", "1400.00", "∞", "O.K"},
      {"nothing at all", 0.0, 0.0, "0.000", "0.00", "-", "N.G"},
      {"not a number", std::nan(""), 1400.0, "nan", "1400.00", "-", "N.G"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CResultRow r = ResultRow("휨응력", "kgf/cm²", c.dActing, c.dAllow);
    // The printed form of a NaN varies between C libraries ("nan" or "-nan"), so its text is not
    // compared, while the factor and verdict still are.
    if (std::isfinite(c.dActing))
    {
      EXPECT_EQ(r.strActing, c.acting);
    }
    EXPECT_EQ(r.strAllow, c.allow);
    EXPECT_EQ(r.strFactor, c.factor);
    EXPECT_EQ(r.strVerdict, c.verdict);
    EXPECT_EQ(r.bPass, r.strVerdict == "O.K");
  }
}

TEST_F(AnalysisResultRowsTest, SidePileBlockSpansTheRowsShown)
{
  SetPassingSidePile();
  // Pairs of limit mode and expected row count: mode 2 leaves the horizontal displacement row out,
  // mode 1 adds it as the fifth.
  for (const auto& [nMode, nRows] : {std::pair{2L, 4}, std::pair{1L, 5}})
  {
    SCOPED_TRACE(nMode);
    fx.Root().m_nDisplacementLimitMode = nMode;
    const CResultTable table = BuildWallRows(calc);
    ASSERT_EQ(table.arrRow.size(), static_cast<std::size_t>(nRows));
    ASSERT_EQ(table.arrSpan.size(), 1u);
    // Spans count rows from 1 and include both ends, so four rows give (1, 4), while arrRow itself
    // is indexed from 0.
    EXPECT_EQ(table.arrSpan[0], std::make_pair(1, nRows));
    for (const CResultRow& r : table.arrRow)
      EXPECT_EQ(r.strLabel, "측면파일");
    const CResultRow& combined = table.arrRow[3];
    EXPECT_EQ(combined.strItem, "조합응력");
    EXPECT_EQ(combined.strAllow, "1.00");
    // The combined stress is judged against 1: 1 / 0.8 = 1.25.
    EXPECT_EQ(combined.strFactor, "1.25");
    EXPECT_TRUE(combined.bPass);
    if (nRows == 5)
    {
      EXPECT_EQ(table.arrRow[4].strItem, "수평변위");
      EXPECT_EQ(table.arrRow[4].strAllow, "20.000");
    }
  }
}

TEST_F(AnalysisResultRowsTest, SupportBlocksAndTheirSpecialForms)
{
  AddStrut(1000.0, FALSE);
  AddStrut(1000.0, TRUE).m_dFea = 0; // slender beyond the table
  CKsarCalcAnchor& anchor = *calc.m_pCalcDanmyeon->m_pCalcAnchor;
  // The anchor's values lie in parallel arrays with one entry per level, so each array gets one
  // value for a single level.
  anchor.m_arrAllowTension.Add(60.0);
  anchor.m_arrAxialForce.Add(0.0);
  anchor.m_arrJackForce.Add(45.0);
  anchor.m_arrBondLength.Add(4.0);
  anchor.m_arrFreeLenAnalysis.Add(5.0);
  anchor.m_arrFreeLenDesign.Add(6.0);
  CKsarCalcTieCable& tie = *calc.m_pCalcDanmyeon->m_pCalcTieCable;
  tie.m_arrForce.Add(20.0);
  tie.m_arrJackForce.Add(12.5);
  // An empty reason marks the level as checked; a text here would turn its rows into the form that
  // is not judged.
  tie.m_arrReason.Add(CString());
  tie.m_dPa = 40.0;
  tie.m_nMaxIndex = 0;
  AddWale(FALSE, 1000.0); // not run: no rows, but it is counted
  // With three decimals this prints as 0.000 although it is not zero, which separates the rounding
  // case from the exact zero of the next wale.
  AddWale(TRUE, 0.0004);
  AddWale(TRUE, 0.0);

  const CResultTable table = BuildSupportRows(calc);
  // Collects one label per block. A change of label starts a block, and so does a bending stress
  // row, because two struts in a row carry the same label and would otherwise merge into one
  // entry.
  std::vector<CString> labels;
  for (const CResultRow& r : table.arrRow)
    if (labels.empty() || labels.back() != r.strLabel || r.strItem == "휨응력")
      labels.push_back(r.strLabel);
  EXPECT_EQ(labels, (std::vector<CString>{"버팀보", "버팀보", "사보강", "앵커\n1단", "Tie\nCable-1",
                                          "띠장-연속\n버팀보2", "띠장-연속\n버팀보3"}));
  // The knee brace is a block of its own, not spanned; every other block spans its rows.
  const std::vector<std::pair<int, int>> spans = {{1, 3}, {4, 6}, {8, 11}, {12, 13}, {14, 15}, {16, 17}};
  EXPECT_EQ(table.arrSpan, spans);
  // Index 5 is row 6, the last row of the second strut, whose m_dFea is 0.
  EXPECT_EQ(table.arrRow[5].strActing, "허용범위초과");
  // Index 6 is row 7, the knee brace's single row, which the spans skip: 1400 / 700 = 2.00.
  EXPECT_EQ(table.arrRow[6].strFactor, "2.00") << "allowable / acting without absolute value";

  const CResultRow* pReaction = FindRow(table, "앵커\n1단", "반력");
  ASSERT_NE(pReaction, nullptr);
  // The axial force of 0 does not follow the common rule here: that would show ∞ and O.K, while
  // the anchor's reaction is out of range and does not pass.
  EXPECT_EQ(pReaction->strFactor, "∽");
  EXPECT_EQ(pReaction->strVerdict, "범위초과");
  EXPECT_FALSE(pReaction->bPass);
  const CResultRow* pJack = FindRow(table, "앵커\n1단", "J/F");
  ASSERT_NE(pJack, nullptr);
  EXPECT_EQ(pJack->strActing, "45.00");
  EXPECT_TRUE(pJack->bPass);

  // The tie cable's forces against 0.95 Pa = 0.95 × 40 = 38.00, as the summary and the chapter
  // judge them: 38 / 20 = 1.90 and 38 / 12.5 = 3.04.
  const CResultRow* pTieForce = FindRow(table, "Tie\nCable-1", "축력");
  ASSERT_NE(pTieForce, nullptr);
  EXPECT_EQ(pTieForce->strAllow, "38.00");
  EXPECT_EQ(pTieForce->strFactor, "1.90");
  EXPECT_EQ(pTieForce->strVerdict, "O.K");
  EXPECT_TRUE(pTieForce->bPass);
  const CResultRow* pTieJack = FindRow(table, "Tie\nCable-1", "J/F");
  ASSERT_NE(pTieJack, nullptr);
  EXPECT_EQ(pTieJack->strActing, "12.500");
  EXPECT_EQ(pTieJack->strAllow, "38.00");
  EXPECT_EQ(pTieJack->strFactor, "3.04");
  EXPECT_EQ(pTieJack->strVerdict, "O.K");
  EXPECT_TRUE(pTieJack->bPass);

  // A bending stress that rounds to 0 shows "O.K" but does not pass; exactly 0 is out of range.
  const CResultRow* pTiny = FindRow(table, "띠장-연속\n버팀보2", "휨응력");
  ASSERT_NE(pTiny, nullptr);
  EXPECT_EQ(pTiny->strVerdict, "O.K");
  EXPECT_FALSE(pTiny->bPass);
  const CResultRow* pZero = FindRow(table, "띠장-연속\n버팀보3", "휨응력");
  ASSERT_NE(pZero, nullptr);
  EXPECT_EQ(pZero->strVerdict, "범위초과");
  EXPECT_FALSE(pZero->bPass);
  EXPECT_TRUE(FindRow(table, "띠장-연속\n버팀보3", "전단응력")->bPass);
}

// The tie cable's rows judge as its check does: Pa 10, 0.95 Pa = 9.50; level 1's force 9.0 passes
// (9.5 / 9 = 1.06) while its jacking force 10.0 fails (9.5 / 10 = 0.95); level 2, never checked,
// is not judged in either row.
TEST_F(AnalysisResultRowsTest, TieCableRowsJudgeBothForcesAgainstTheUsableTension)
{
  CKsarCalcTieCable& tie = *calc.m_pCalcDanmyeon->m_pCalcTieCable;
  tie.m_dPa = 10.0;
  tie.m_nMaxIndex = 0;
  tie.m_arrForce.Add(9.0);
  tie.m_arrJackForce.Add(10.0);
  tie.m_arrReason.Add(CString());
  // The zeros alone would read as no acting force; the reason text added with them is what leaves
  // the factor empty and the verdict at 검토 불가.
  tie.m_arrForce.Add(0.0);
  tie.m_arrJackForce.Add(0.0);
  tie.m_arrReason.Add("해석 단계에 설치되지 않았습니다.");
  const CResultTable table = BuildSupportRows(calc);
  const struct
  {
    const char* szLabel;
    const char* szItem;
    const char* szAllow;
    const char* szFactor;
    const char* szVerdict;
  } rows[] = {
      {"Tie\nCable-1", "축력", "9.50", "1.06", "O.K"},
      {"Tie\nCable-1", "J/F", "9.50", "0.95", "N.G"},
      {"Tie\nCable-2", "축력", "9.50", "", "검토 불가"},
      {"Tie\nCable-2", "J/F", "9.50", "", "검토 불가"},
  };
  for (const auto& r : rows)
  {
    SCOPED_TRACE(std::string(r.szLabel) + " " + r.szItem);
    const CResultRow* pRow = FindRow(table, r.szLabel, r.szItem);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->strAllow, r.szAllow);
    EXPECT_EQ(pRow->strFactor, r.szFactor);
    EXPECT_EQ(pRow->strVerdict, r.szVerdict);
    EXPECT_EQ(pRow->bPass, CString(r.szVerdict) == "O.K");
  }
}

TEST_F(AnalysisResultRowsTest, NoAnalysedSideGivesNoRows)
{
  // Points the calculation at a side index that has no analysis; the builders must then return
  // empty results rather than fail.
  calc.PointAt(calc.m_nSite, 99);
  EXPECT_TRUE(BuildWallRows(calc).arrRow.empty());
  EXPECT_TRUE(BuildSupportRows(calc).arrRow.empty());
  EXPECT_TRUE(BuildSlurryRows(calc).empty());
}

TEST_F(AnalysisResultRowsTest, GoverningCheckTakesTheSettlementWithTheMembers)
{
  // The profile 0, 2, ..., 10 m / 30, 26, 20, 12, 5, 0 mm: differences 4, 6, 8, 7, 5 mm over 2 m,
  // N = 2000 / δ' = 500, 333, 250, 286, 400: the largest angular distortion is 1/250 = 0.004, the
  // largest settlement 30 mm. Factors: angular allowable / 0.004, settlement allowable / 30; the
  // strut's bending stress fb against 1400 has 1400 / fb.
  struct Case
  {
    const char* name;
    BOOL bProfile;
    double dAllowAngular, dAllowSettle, dStrutFb;
    const char *label, *item;
  };
  const Case cases[] = {
      {"every check passes", TRUE, 0.005, 50.0, 1000.0, "", ""},
      {"the angular distortion fails (0.002 / 0.004 = 0.50)", TRUE, 0.002, 50.0, 1000.0, "지반침하",
       "각변위"},
      {"the settlement fails (25 / 30 = 0.83)", TRUE, 0.005, 25.0, 1000.0, "지반침하", "침하량"},
      {"both fail: the settlement's 15 / 30 = 0.50 below 0.003 / 0.004 = 0.75", TRUE, 0.003, 15.0, 1000.0,
       "지반침하", "침하량"},
      {"a strut of 1400 / 3500 = 0.40 governs over the distortion's 0.50", TRUE, 0.002, 50.0, 3500.0,
       "버팀보", "휨응력"},
      {"the distortion's 0.50 governs over a strut of 1400 / 2000 = 0.70", TRUE, 0.002, 50.0, 2000.0,
       "지반침하", "각변위"},
      {"no settlement profile: the settlement is not judged", FALSE, 0.002, 15.0, 1000.0, "", ""},
  };
  // Together with the passing pile this keeps the wall from governing: its lowest factor is the
  // combined stress's 1.25.
  fx.Root().m_nDisplacementLimitMode = 2; // no displacement row
  SetPassingSidePile();
  CKsarCalcStrut& strut = AddStrut(1000.0, FALSE);
  // The strut holds its stresses both as plain fields and as result triples. Both are filled
  // alike, and the loop below changes fb in both, so they never disagree.
  strut.m_dFba = 1400.0;
  strut.m_dFc = 300.0;
  strut.m_dFca = 900.0;
  strut.m_bCombinedDefined = TRUE;
  CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  model.m_bResult = 1;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    fx.Root().m_dAngularDistortionLimit = c.dAllowAngular;
    fx.Root().m_dSettlementLimit = c.dAllowSettle;
    strut.m_resBending = {c.dStrutFb, 1400.0, 1400.0 / c.dStrutFb};
    strut.m_dFb = c.dStrutFb;
    // The model is shared by all cases, so without clearing, a second profile would be appended to
    // the first and the last case would still have one.
    model.m_arrSettleDist.RemoveAll();
    model.m_arrSettleValue.RemoveAll();
    if (c.bProfile)
      for (const auto& [d, v] : std::vector<std::pair<double, double>>{
               {0.0, 30.0}, {2.0, 26.0}, {4.0, 20.0}, {6.0, 12.0}, {8.0, 5.0}, {10.0, 0.0}})
      {
        model.m_arrSettleDist.Add(d);
        model.m_arrSettleValue.Add(v);
      }
    // Has to follow the new profile, since the result of the case before would otherwise remain.
    calc.m_pCalcSettle->CalculateAll();
    // In the last case the limits 0.002 and 15 would both fail with a profile; without one there
    // is no result and nothing to judge.
    ASSERT_EQ(calc.m_pCalcSettle->HasResult(), c.bProfile);
    // Of the failing checks the one with the lowest factor is named; when none fails, label and
    // item are both empty.
    const CGoverningCheck governing = GetGoverningCheck(calc);
    EXPECT_EQ(governing.strLabel, c.label);
    EXPECT_EQ(governing.strItem, c.item);
  }
}

} // namespace
