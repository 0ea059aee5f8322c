// The diaphragm-wall check and its dispatcher: the depth ranges from the wall top to its tip, the
// factored forces of each range (below the excavation too), the sections handed to the concrete
// check, both unit systems, refused records, the chapters, and the driver's wall-bit steps.
#include "Wall/KsarCalcSlurryWall.h"
#include "Wall/KsarCalcSoilWall.h"

#include "Concrete/ConcBasic.h"
#include "Concrete/Factor.h"
#include "Concrete/RectBeam.h"
#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "CalcTolerance.h"
#include "ChapterCells.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Values/Vector.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

constexpr LONG kShear = 5, kMoment = 6;

// The example section (wall top 10 m, tip 0, excavation to 7.5 m) with its one bit made a
// diaphragm wall 0.8 m thick, and one stage whose nodes lie every 0.5 m: moment z (tonf·m/m at
// depth z m) with a peak of 30 at 9 m, below the excavation; shear −z / 2.
struct CSlurryCase
{
  explicit CSlurryCase(LONG nUnit = 0, LONG nDivision = 0)
  {
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    const double dFactor = nUnit ? 10.0 : 1.0; // the results in kN·m and kN in SI
    CKsarDBRetainingWall& record = *fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
    record.m_nWallKind = CKsarCalcSoilWall::kSlurryWall;
    record.m_dThick = 0.8;
    record.m_nDivision = nDivision;
    CKsarDBSlurryWall& slurry = *record.m_pSlurryWall;
    slurry.m_dFck = 240;
    slurry.m_dFy = 4000;
    slurry.m_dMainDia = 22;
    slurry.m_dCoverFront = 100;
    slurry.m_dMainCtc = 150;
    slurry.m_dDistDia = 16;
    slurry.m_dDistCtc = 200;
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    auto* step = new CTDM_ResultStep;
    model.m_arrResultStep.Add(step);
    step->m_dExcavation = 7.5;
    const int n = 21;
    step->m_matResult.SetSize(n, CTDM_ResultStep::COLUMN_COUNT, 0.0);
    for (int r = 0; r < n; ++r)
    {
      const double z = 0.5 * r;
      step->m_matResult(r, 0) = r + 1;
      step->m_matResult(r, 1) = z;
      step->m_matResult(r, kMoment) = (r == 18 ? 30.0 : z) * dFactor;
      step->m_matResult(r, kShear) = -z / 2 * dFactor;
    }
    model.m_bResult = 1;
    fx.Root().m_dConcWallPressureFactor = 1.6;
    check.m_pCalcStd = &calc;
    check.m_strBitKey = BitKey();
  }
  CString BitKey() { return fx.Site().GetRetainingWall(fx.Side().GetGUID())->GetBitKeyOfTopElev(); }
  static const CVector& At(const CPtrArray& list, INT_PTR i) { return *static_cast<const CVector*>(list[i]); }
  const CConcBasic& Section(INT_PTR i) const { return *static_cast<const CConcBasic*>(check.m_arrConc[i]); }

  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CKsarCalcSlurryWall check;
};

TEST(CalcSlurryWall, RangesFromTopToTipWithTheirFactoredForces)
{
  CSlurryCase s;
  s.check.CalculateAll();
  ASSERT_TRUE(s.check.HasResult());
  // The wall runs from its top to its tip (10 m); the excavation depth is not added to it.
  EXPECT_CALC_EQ(s.check.m_dHeight, 10.0);
  EXPECT_CALC_EQ(s.check.m_dThickness, 80.0);
  EXPECT_CALC_EQ(s.check.m_dFck, 240.0);
  EXPECT_CALC_EQ(s.check.m_dFy, 4000.0);
  ASSERT_EQ(s.check.m_arrMoment.GetSize(), 6);
  ASSERT_EQ(s.check.m_arrShear.GetSize(), 6);
  ASSERT_EQ(s.check.m_arrConc.GetSize(), 6);
  // Largest |M| and |V| over the nodes of each range, boundaries included, times 1.6.
  const double step = 10.0 / 6;
  for (INT_PTR i = 0; i < 6; ++i)
  {
    SCOPED_TRACE(i);
    const double from = step * i, to = i == 5 ? 10.0 : step * (i + 1);
    double m = 0, v = 0;
    for (int r = 0; r <= 20; ++r)
    {
      const double z = 0.5 * r;
      if (z < from - 1e-9 || z > to + 1e-9)
        continue;
      m = std::max(m, r == 18 ? 30.0 : z);
      v = std::max(v, z / 2);
    }
    EXPECT_CALC_EQ(CSlurryCase::At(s.check.m_arrMoment, i).x, from);
    EXPECT_CALC_EQ(CSlurryCase::At(s.check.m_arrMoment, i).y, to);
    EXPECT_CALC_EQ(CSlurryCase::At(s.check.m_arrMoment, i).z, 1.6 * m);
    EXPECT_CALC_EQ(CSlurryCase::At(s.check.m_arrShear, i).z, 1.6 * v);
    const CConcBasic& section = s.Section(i);
    EXPECT_EQ(section.m_dMu[0], CSlurryCase::At(s.check.m_arrMoment, i).z);
    EXPECT_EQ(section.m_dMu[1], section.m_dMu[0]);
    EXPECT_EQ(section.m_dVu, CSlurryCase::At(s.check.m_arrShear, i).z);
    EXPECT_EQ(section.m_dWidth, 1000.0);
    EXPECT_CALC_EQ(section.m_dHeight, 800.0);
    EXPECT_EQ(section.m_dFck, 240.0);
    EXPECT_EQ(section.m_dFy, 4000.0);
    EXPECT_EQ(section.m_dCover, 100.0);
    EXPECT_EQ(section.m_dDia, 22.0);
    EXPECT_CALC_EQ(section.m_dBarsPerM, 1000.0 / 150);
    EXPECT_EQ(section.m_strTitle, "Slurry Wall");
  }
  // The range wholly below the excavation (8.33 - 10 m) carries the peak at 9 m.
  EXPECT_CALC_EQ(CSlurryCase::At(s.check.m_arrMoment, 5).z, 48.0);
  EXPECT_EQ(s.check.m_pFactor->m_dFy, 4000.0);
  EXPECT_EQ(s.check.m_pFactor->m_dFck, 240.0);
}

TEST(CalcSlurryWall, NumberOfRanges)
{
  struct Case
  {
    const char* name;
    LONG division;
    double height; // m, top to tip
    LONG ranges;
  };
  const Case cases[] = {
      {"0 ranges means 6, 3 m each over 18 m", 0, 18.0, 6},
      {"8 ranges, the last ending at H", 8, 10.0, 8},
      {"1 range over the whole wall", 1, 10.0, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSlurryCase s(0, c.division);
    // The analysed wall: the example's 7.5 m excavation and the rest of the height embedded.
    s.fx.Input().m_dEmbedLength = c.height * 1000 - s.fx.Input().m_dDepthFinal;
    s.check.CalculateAll();
    ASSERT_EQ(s.check.m_arrMoment.GetSize(), c.ranges);
    for (INT_PTR i = 0; i < c.ranges; ++i)
    {
      EXPECT_CALC_EQ(CSlurryCase::At(s.check.m_arrMoment, i).x, c.height / c.ranges * i);
      EXPECT_CALC_EQ(CSlurryCase::At(s.check.m_arrMoment, i).y, c.height / c.ranges * (i + 1));
    }
    EXPECT_EQ(CSlurryCase::At(s.check.m_arrMoment, c.ranges - 1).y, c.height) << "exactly H";
  }
}

// SI: the lists hold the kN·m and kN of the results, the sections one tenth of them, so every
// section result equals the gravitational one.
TEST(CalcSlurryWall, BothUnitSystems)
{
  CSlurryCase cgs;
  cgs.check.CalculateAll();
  CSlurryCase si(1);
  si.check.CalculateAll();
  ASSERT_EQ(si.check.m_arrConc.GetSize(), cgs.check.m_arrConc.GetSize());
  EXPECT_CALC_EQ(si.check.m_dFck, cgs.check.m_dFck * 0.1);
  EXPECT_CALC_EQ(si.check.m_dFy, cgs.check.m_dFy * 0.1);
  EXPECT_EQ(si.check.m_dHeight, cgs.check.m_dHeight);
  EXPECT_EQ(si.check.m_dThickness, cgs.check.m_dThickness);
  for (INT_PTR i = 0; i < cgs.check.m_arrConc.GetSize(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_CALC_EQ(CSlurryCase::At(si.check.m_arrMoment, i).z,
                   10 * CSlurryCase::At(cgs.check.m_arrMoment, i).z);
    EXPECT_CALC_EQ(CSlurryCase::At(si.check.m_arrShear, i).z,
                   10 * CSlurryCase::At(cgs.check.m_arrShear, i).z);
    EXPECT_CALC_EQ(si.Section(i).m_dMu[0], cgs.Section(i).m_dMu[0]);
    EXPECT_CALC_EQ(si.Section(i).m_dVu, cgs.Section(i).m_dVu);
    const CRectBeam a(&si.Section(i), 1), b(&cgs.Section(i), 1);
    EXPECT_CALC_EQ(a.GetPiMn(), b.GetPiMn());
    EXPECT_CALC_EQ(a.GetRebarAreaGoverning(), b.GetRebarAreaGoverning());
    EXPECT_EQ(a.IsOkMoment(), b.IsOkMoment());
  }
  EXPECT_EQ(si.check.IsOkMoment(), cgs.check.IsOkMoment());
}

TEST(CalcSlurryWall, RefusedAndMissing)
{
  struct Case
  {
    const char* name;
    void (*change)(CSlurryCase&);
    bool result;
    const char* line;
  };
  const Case cases[] = {
      {"no thickness",
       [](CSlurryCase& s) { s.fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0)->m_dThick = 0; },
       true, "-Slurry Wall 단면제원(두께, 철근간격)이 올바르지 않아 검토할 수 없습니다."},
      {"no bar spacing",
       [](CSlurryCase& s)
       { s.fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0)->m_pSlurryWall->m_dMainCtc = 0; },
       true, "-Slurry Wall 단면제원(두께, 철근간격)이 올바르지 않아 검토할 수 없습니다."},
      {"no bit", [](CSlurryCase& s) { s.check.m_strBitKey = "NO-BIT"; }, false,
       "해석 결과가 없어 검토하지 않았습니다."},
      {"no results",
       [](CSlurryCase& s)
       {
         s.fx.Site().GetSoilTDMManager(s.fx.SideIndex(), FALSE)->m_bResult = 0;
         s.calc.PointAt(s.calc.m_nSite, 99);
       },
       false, "해석 결과가 없어 검토하지 않았습니다."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSlurryCase s;
    s.check.CalculateAll(); // a run with numbers first: none of them may survive
    ASSERT_EQ(s.check.m_arrConc.GetSize(), 6);
    c.change(s);
    s.check.CalculateAll();
    EXPECT_EQ(s.check.HasResult() != 0, c.result);
    EXPECT_EQ(s.check.m_arrConc.GetSize(), 0);
    EXPECT_EQ(s.check.m_arrMoment.GetSize(), 0);
    EXPECT_FALSE(s.check.IsOkMoment()) << "an unchecked wall must not pass";
    for (int writer = 0; writer < 2; ++writer)
    {
      CChapterSheet sheet;
      if (writer == 0)
        s.check.WriteCalcJewon(sheet.text.get(), 3, 2, 1, 1);
      else
        s.check.WriteCalcRebarCheck(sheet.text.get(), 3, 2, 1, 1);
      EXPECT_EQ(sheet.Find(c.line).size(), 1u) << writer;
      EXPECT_FALSE(sheet.HasNumber(240.0)) << writer;
      sheet.ExpectNoMarkup();
    }
  }
}

TEST(CalcSlurryWall, Chapters)
{
  struct Case
  {
    const char* name;
    LONG unit;
    double factor;
    const char* momentHead;
  };
  const Case cases[] = {
      {"gravitational", 0, 1.0, "모멘트\n(tonf.m)"},
      {"SI", 1, 10.0, "모멘트\n(kN.m)"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSlurryCase s(c.unit);
    s.check.CalculateAll();
    CChapterSheet sheet;
    s.check.WriteCalcJewon(sheet.text.get(), 3, 2, 1, 1);
    s.check.WriteCalcRebarCheck(sheet.text.get(), 3, 2, 2, 1);
    sheet.ExpectNoMarkup();
    EXPECT_EQ(sheet.Find("3.2.1 사용재료 강토 및 허용응력 ").size(), 1u);
    EXPECT_EQ(sheet.Find("3.2.2 단면력 ").size(), 1u);
    EXPECT_EQ(sheet.Find("3.2.3 철근량 검토 ").size(), 1u);
    EXPECT_EQ(sheet.Find("8.33~10.00m").size(), 1u);
    EXPECT_EQ(sheet.Find("(6) 8.33∼10.00m 철근량 검토").size(), 1u);
    EXPECT_EQ(sheet.Find(c.momentHead).size(), 1u);
    EXPECT_TRUE(sheet.HasNumber(48.0 * c.factor)) << "the deepest range's Mu";
    EXPECT_TRUE(sheet.HasNumber(80.0));
    EXPECT_TRUE(sheet.HasNumber(1.6));
    // One verdict per range, each in its colour.
    int verdicts = 0;
    for (const CString v : {"∴O.K", "∴N.G"})
      for (const auto& pos : sheet.Find(v))
      {
        ++verdicts;
        EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(v == CString("∴O.K") ? 5 : 3));
      }
    EXPECT_EQ(verdicts, 6);
  }
}

// Steps 8-9 of a run: one dispatcher per governing bit, its check of the bit's type run.
TEST(CalcSoilWall, DriverRunsTheBitsCheck)
{
  CSlurryCase s;
  s.calc.CalculateAll(0);
  ASSERT_EQ(s.calc.m_arrCalcSoilWall.GetSize(), 1);
  const auto& dispatcher = *static_cast<const CKsarCalcSoilWall*>(s.calc.m_arrCalcSoilWall[0]);
  EXPECT_EQ(dispatcher.GetWallType(), CKsarCalcSoilWall::kSlurryWall);
  EXPECT_EQ(dispatcher.m_strBitKey, s.BitKey());
  EXPECT_EQ(dispatcher.m_nBitOrder, 0);
  EXPECT_EQ(dispatcher.m_nSide, 1) << "the complement of the driver's side flag 0";
  EXPECT_EQ(dispatcher.m_pCalcSlurryWall->m_arrConc.GetSize(), 6);

  // Deck mode builds the dispatchers without running them.
  s.calc.CalculateAll(1);
  ASSERT_EQ(s.calc.m_arrCalcSoilWall.GetSize(), 1);
  EXPECT_EQ(static_cast<const CKsarCalcSoilWall*>(s.calc.m_arrCalcSoilWall[0])->GetWallType(), -1);

  // Another wall type of the bit: the diaphragm check keeps nothing.
  s.fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0)->m_nWallKind =
      CKsarCalcSoilWall::kShotcrete;
  s.calc.CalculateAll(0);
  ASSERT_EQ(s.calc.m_arrCalcSoilWall.GetSize(), 1);
  const auto& shotcrete = *static_cast<const CKsarCalcSoilWall*>(s.calc.m_arrCalcSoilWall[0]);
  EXPECT_EQ(shotcrete.GetWallType(), CKsarCalcSoilWall::kShotcrete);
  EXPECT_FALSE(shotcrete.m_pCalcSlurryWall->HasResult());
}

} // namespace
