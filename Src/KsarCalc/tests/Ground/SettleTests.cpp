// The settlement check: the profile's distortions by the spacing of neighbouring points, points
// without a difference, the verdicts at equality, the chapter, and a run without results.
#include "Ground/KsarCalcSettle.h"
#include "Ground/SettleReportLine.h"

#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "CalcTolerance.h"
#include "ChapterCells.h"

#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

// Loads a settlement profile into the side's analysis results and runs the settlement check alone.
// Tests that change the results afterwards have to call CalculateAll again; the allowable limits
// can change without a new run.
struct CSettleCase
{
  // The two lists run in parallel, one settlement in mm for each distance in m. The loop counts by
  // dist, so settle must be at least as long.
  CSettleCase(const std::vector<double>& dist, const std::vector<double>& settle, LONG nSolver = 0)
  {
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    model.m_nSolver = nSolver;
    for (std::size_t i = 0; i < dist.size(); ++i)
    {
      model.m_arrSettleDist.Add(dist[i]);
      model.m_arrSettleValue.Add(settle[i]);
    }
    // The same report text for every profile: its 30.0 stays even where the profile starts at 8 or
    // 10 mm, so a test that finds it has found the copied line and not a computed value.
    model.m_arrSettleText.Add("Settlement(mm) of the ground");
    model.m_arrSettleText.Add("");
    model.m_arrSettleText.Add("Settlement at wall Sw = 30.0");
    // Needed for a result but not enough by itself: with the flag still set and the points
    // removed, the check reports none.
    model.m_bResult = 1;
    calc.m_pCalcSettle->CalculateAll();
  }
  const CKsarCalcSettle& Settle() const { return *calc.m_pCalcSettle; }

  CCalcSection fx;
  // Holds pointers into fx, so it has to stay declared after it: built later, destroyed first.
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
};

// N is the spacing to the point before over the difference in settlement, both in mm, to the
// nearest whole number: 2000 / 6 = 333 and 2000 / 7 = 286. The first point has no neighbour before
// it and keeps 0.
TEST(CalcSettle, DistortionBySpacingOfNeighbours)
{
  struct Case
  {
    const char* name;
    std::vector<double> dist, settle;
    std::vector<double> n; // N of each point, 0 where none
    // The largest distortion is 1 over the smallest N, and 0 where no point has one. The steep
    // step gives 1 mm / 40 mm = 0.025, which would round to 0 and read as "none", so N is held at
    // 1. Settlement goes by absolute value: -40 counts as 40.
    double maxAngular, maxSettlement;
  };
  // clang-format off
  const Case cases[] = {
    // Spacing 2 m: 2/4, 2/6, 2/8, 2/7, 2/5 × 1000; the distance from the wall would give 1/500.
    {"spacing, not distance from the wall", {0, 2, 4, 6, 8, 10}, {30, 26, 20, 12, 5, 0},
     {0, 500, 333, 250, 286, 400}, 1.0 / 250, 30},
    {"2.0 m and 4.0 mm give 1/500",          {0, 2}, {10, 6}, {0, 500}, 1.0 / 500, 10},
    {"equal neighbours take no part",        {0, 1, 3}, {8, 8, 4}, {0, 0, 500}, 1.0 / 500, 8},
    {"no difference anywhere",               {0, 5}, {3, 3}, {0, 0}, 0, 3},
    {"one point",                            {0}, {12}, {0}, 0, 12},
    {"heave counts by its size",             {0, 1}, {-40, -20}, {0, 50}, 1.0 / 50, 40},
    {"a steep step stays at 1/1",            {0, 0.001}, {50, 10}, {0, 1}, 1.0, 50},
    {"later equal N governs alike",          {0, 2, 4}, {8, 4, 0}, {0, 500, 500}, 1.0 / 500, 8},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSettleCase s(c.dist, c.settle);
    ASSERT_TRUE(s.Settle().HasResult());
    // One row for each point, those without a distortion included. It has to be an ASSERT, as the
    // loop below indexes the rows by the expected list.
    ASSERT_EQ(s.Settle().GetRows().size(), c.n.size());
    for (std::size_t i = 0; i < c.n.size(); ++i)
      EXPECT_EQ(s.Settle().GetRows()[i].m_dN, c.n[i]) << "point " << i;
    EXPECT_CALC_EQ(s.Settle().m_dMaxAngular, c.maxAngular);
    EXPECT_CALC_EQ(s.Settle().m_dMaxSettlement, c.maxSettlement);
    EXPECT_EQ(s.Settle().m_strAllowAngular, "4/1000");
  }
}

// Acting equal to the allowable fails in the chapter and in the predicate alike.
TEST(CalcSettle, VerdictsAgreeAtEquality)
{
  struct Case
  {
    const char* name;
    double allowAngular, allowSettle;
    // Expected return of IsCheckSettle: 1 for a pass, 0 for a fail. The comparison is strict, so
    // 1/250 against 0.004 and 30 against 30 both fail.
    int angular, settlement;
  };
  // The profile: 1/250 and 30 mm.
  const Case cases[] = {
      {"both above", 0.005, 31, 1, 1},
      {"both equal", 0.004, 30, 0, 0},
      {"both below", 0.003, 29, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSettleCase s({0, 2, 4, 6, 8, 10}, {30, 26, 20, 12, 5, 0});
    // Set after the check has run: the verdicts and the chapter read the limits when they are
    // called, so no second CalculateAll is needed.
    s.fx.Root().m_dAngularDistortionLimit = c.allowAngular;
    s.fx.Root().m_dSettlementLimit = c.allowSettle;
    CString text;
    EXPECT_EQ(s.Settle().IsCheckSettle(text, 0), c.angular);
    EXPECT_EQ(text, c.angular ? "침하량 검토시 최대 각변위 O.K" : "침하량 검토시 최대 각변위 N.G");
    EXPECT_EQ(s.Settle().IsCheckSettle(text, 1), c.settlement);
    EXPECT_EQ(text, c.settlement ? "침하량 검토시 최대 침하량 O.K" : "침하량 검토시 최대 침하량 N.G");
    // Kind 0 is the distortion and kind 1 the settlement. Another kind returns 0 as a fail does,
    // so only the untouched text tells the two apart.
    text = "unchanged";
    EXPECT_EQ(s.Settle().IsCheckSettle(text, 2), 0);
    EXPECT_EQ(text, "unchanged");
    // The driver's verdict is the check's.
    for (LONG nKind : {0, 1, 2})
    {
      // Both strings start alike, so that kind 2, which writes nothing, still compares equal.
      CString strCheck = "unchanged", strDriver = "unchanged";
      EXPECT_EQ(s.calc.IsCheckSettle(strDriver, nKind), s.Settle().IsCheckSettle(strCheck, nKind));
      EXPECT_EQ(strDriver, strCheck);
    }
    CChapterSheet sheet;
    s.Settle().WriteCalcSettle(sheet.text.get(), 1, 1, 1);
    sheet.ExpectNoMarkup();
    // Both verdicts alike here, so the verdict text appears twice.
    const CString verdict = c.angular ? "∴O.K" : "∴N.G";
    EXPECT_EQ(sheet.Find(verdict).size(), 2u);
    for (const auto& pos : sheet.Find(verdict))
      EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(c.angular ? 5 : 3));
    EXPECT_EQ(sheet.Find(c.angular ? "＜" : "≥").size(), 2u);
  }
}

TEST(CalcSettle, Chapter)
{
  // Gives N of 0, 0 and 2000 / 4 = 500. Two points are without a distortion, yet a single "-" is
  // expected.
  CSettleCase s({0, 1, 3}, {8, 8, 4});
  CChapterSheet sheet;
  s.Settle().WriteCalcSettle(sheet.text.get(), 1, 1, 2);
  sheet.ExpectNoMarkup();
  EXPECT_EQ(sheet.Find("벽체 위치의 침하량 Sw = 30.0").size(), 1u);
  EXPECT_EQ(sheet.Find("침하량 (㎜) of the ground").size(), 1u);
  EXPECT_EQ(sheet.Find("NO.").size(), 1u);
  EXPECT_EQ(sheet.Find("-").size(), 1u) << "the point without a difference";
  EXPECT_EQ(sheet.Find("1/500").size(), 2u) << "the row and the largest distortion, as texts";
  // The limits are the fixture's own here. 1/500 lies below 4/1000 and 8 mm below 50 mm, hence two
  // passes.
  EXPECT_EQ(sheet.Find("허용각변위(4/1000)").size(), 1u);
  EXPECT_EQ(sheet.Find("허용침하량(50.0 ㎜)").size(), 1u);
  EXPECT_TRUE(sheet.HasNumber(3.0));
  EXPECT_TRUE(sheet.HasNumber(8.0));
  EXPECT_EQ(sheet.Find("∴O.K").size(), 2u);
  for (const auto& pos : sheet.Find("∴O.K"))
    EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(5));
}

// A line of the analysis program that looks like mark-up is shown as it stands.
TEST(CalcSettle, ReportLinesStayText)
{
  CSettleCase s({0, 2}, {10, 6});
  s.fx.Site().GetSoilTDMManager(s.fx.SideIndex(), FALSE)->m_arrSettleText.Add("Sw $h$n 12");
  // The constructor's run came before the line was added, so the check runs again to take it up.
  s.calc.m_pCalcSettle->CalculateAll();
  CChapterSheet sheet;
  s.Settle().WriteCalcSettle(sheet.text.get(), 1, 1, 1);
  EXPECT_EQ(sheet.Find("Sw $h$n 12").size(), 1u);
}

// The wall engine's settlement report (heading, settlement at the wall, distance and settlement rows)
// prints in Korean with its numbers; a line of another program stands as it is.
TEST(CalcSettle, EngineReportLinesInKorean)
{
  // One engine line may become two chapter lines, parted by "\n". Leading blanks and the digits
  // are compared too, so numbers must pass through unrounded. The influence distance row agrees
  // with the one after it: Hp = 0.5 × 12 × tan 60° = 10.392 and D = (8 + 10.392) × tan 30° =
  // 10.619.
  struct CLine
  {
    const char* name;
    const char* szEngine;
    const char* szChapter;
  };
  // Sw = 3 Vs / D = 3 × 0.041150 / 10.000 = 0.012345 m = 12.345 mm.
  const CLine lines[] = {
      {"heading", "   GROUND SETTLEMENT behind the wall (for structures see FOUNDATION ANALYSIS)",
       "   굴착 주변의 지반침하 예측"},
      {"settlement at the wall",
       "   Settlement at wall Sw = 3 Vs / D = 12.345 mm; deflection area Vs of the final stage 0.041150 m2, "
       "influence distance D 10.000 m",
       "   벽체 위치의 침하량 Sw = 3 Vs / D = 12.345 ㎜\n   최종 단계의 벽체 변위 면적 Vs = 0.041150 ㎡, "
       "영향 "
       "거리 D = 10.000 m"},
      {"influence distance",
       "   D = (H + Hp) tan(45 - phi/2) = 10.619 m, Hp = 0.5 B tan(45 + phi/2) (B for phi 0)",
       "   D = (H + Hp) tan(45° - φ/2) = 10.619 m, Hp = 0.5 B tan(45° + φ/2) (φ = 0이면 Hp = B)"},
      {"depth, width, friction angle and Hp",
       "   excavation depth H 8.000 m, width B 12.000 m, mean friction angle phi 30.00 deg, Hp 10.392 m",
       "   굴착 깊이 H = 8.000 m, 굴착 폭 B = 12.000 m, 평균 내부마찰각 φ = 30.00°, Hp = 10.392 m"},
      {"distances", "   Distance ( m )   0.000   2.000", "   벽면으로부터 거리 (m)   0.000   2.000"},
      {"settlements", " Settlement(mm)   12.345   7.901", " 침하량 (㎜)   12.345   7.901"},
      {"another program's line", "  지표 침하량 12.0", "  지표 침하량 12.0"},
  };
  for (const CLine& line : lines)
    EXPECT_EQ(GetSettleReportLine(line.szEngine), line.szChapter) << line.name;
}

// The chapter prints the settlement at the wall on two lines that fit the page, and leaves out the
// stage note and the embedment check that follow the settlement in the engine's listing.
TEST(CalcSettle, ChapterPrintsTheSettlementLinesOnly)
{
  CSettleCase s({0, 2}, {10, 6});
  CTDM_Manager& model = *s.fx.Site().GetSoilTDMManager(s.fx.SideIndex(), FALSE);
  // Drops the constructor's three lines, so that the sheet is judged on this listing alone.
  model.m_arrSettleText.RemoveAll();
  for (const char* szLine :
       {"   Settlement at wall Sw = 3 Vs / D = 12.345 mm; deflection area Vs of the final stage 0.041150 m2, "
        "influence distance D 10.000 m",
        "   Distance ( m )   0.000   2.000", " Settlement(mm)   10.000   6.000",
        " Note : per metre of wall; pressures are intensities",
        "   DEPTH CHECK : free-earth moments (kN-m/m)", "      Active moment                513.911",
        "      Passive moment              2113.442"})
    model.m_arrSettleText.Add(szLine);
  s.calc.m_pCalcSettle->CalculateAll();
  CChapterSheet sheet;
  s.Settle().WriteCalcSettle(sheet.text.get(), 1, 1, 1);
  sheet.ExpectNoMarkup();
  EXPECT_EQ(sheet.Find("   벽체 위치의 침하량 Sw = 3 Vs / D = 12.345 ㎜").size(), 1u);
  EXPECT_EQ(sheet.Find("   최종 단계의 벽체 변위 면적 Vs = 0.041150 ㎡, 영향 거리 D = 10.000 m").size(), 1u);
  EXPECT_EQ(sheet.Find(" 침하량 (㎜)   10.000   6.000").size(), 1u);
  // Searches inside each cell's text, so a dropped line is caught even where it shares a cell with
  // other text.
  for (const char* szRaw : {"Note", "DEPTH CHECK", "Active moment", "Passive moment", "2113.442"})
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      EXPECT_EQ(cell.strText.Find(szRaw), -1) << szRaw;
}

TEST(CalcSettle, ExcavResultsCopyTheLinesOnly)
{
  // Solver 1: the chapter shows the report lines but neither the point table nor a verdict, though
  // the same profile under solver 0 has a distortion of 1/500.
  CSettleCase s({0, 2}, {10, 6}, 1);
  CChapterSheet sheet;
  s.Settle().WriteCalcSettle(sheet.text.get(), 1, 1, 1);
  EXPECT_EQ(sheet.Find("침하량 (㎜) of the ground").size(), 1u);
  EXPECT_TRUE(sheet.Find("NO.").empty());
  EXPECT_TRUE(sheet.Find("∴O.K").empty());
}

TEST(CalcSettle, NoResultsNoNumbers)
{
  CSettleCase s({0, 2}, {10, 6});
  ASSERT_TRUE(s.Settle().HasResult());
  // The same check run again on a side without settlement points keeps nothing of the first run.
  CTDM_Manager& model = *s.fx.Site().GetSoilTDMManager(s.fx.SideIndex(), FALSE);
  // Only the points go; the result flag stays set. Values left from the first run would show as 10
  // mm and 1/500.
  model.m_arrSettleDist.RemoveAll();
  model.m_arrSettleValue.RemoveAll();
  s.calc.m_pCalcSettle->CalculateAll();
  EXPECT_FALSE(s.Settle().HasResult());
  EXPECT_EQ(s.Settle().m_dMaxSettlement, 0);
  EXPECT_EQ(s.Settle().m_dMaxAngular, 0);
  // A largest settlement of 0 lies below the allowable and would pass if compared; without a
  // result the answer is 0 and the text stays as it was.
  CString text = "unchanged";
  EXPECT_EQ(s.Settle().IsCheckSettle(text, 1), 0);
  EXPECT_EQ(text, "unchanged");
  CChapterSheet sheet;
  s.Settle().WriteCalcSettle(sheet.text.get(), 1, 1, 1);
  EXPECT_EQ(sheet.Find("해석 결과가 없어 검토하지 않았습니다.").size(), 1u);
  EXPECT_TRUE(sheet.Find("NO.").empty());

  // Built without root, site or side: the run has to get through without them and end with no
  // result.
  CKsarCalcStd orphan;
  orphan.m_pCalcSettle->CalculateAll();
  EXPECT_FALSE(orphan.m_pCalcSettle->HasResult());
}

} // namespace
