// The wall table's lagging, earth-wall and CIP blocks and the section's verdict over them, each row
// judged by the bit's check; and the diaphragm-wall table with one row per depth range in both
// unit systems.
#include "CalcTolerance.h"
#include "ChapterCells.h"
#include "Summary/SummarySheet.h"

#include "Concrete/ConcBasic.h"
#include "Concrete/RectBeam.h"
#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"
#include "Summary/KsarCalcSummary.h"
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcEarthWall.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSlurryWall.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Davor/StepDataDAVOR.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace ksar::test;

namespace
{

constexpr LONG kPressure = 2, kShear = 5, kMoment = 6;

// The example section with its one bit of the wall type asked for, one stage of results (nodes
// every 0.5 m: pressure and moment z, shear −z / 2, in the project's units), the driver run and
// the side pile of the closed-form case that passes.
struct CWallBitCase
{
  explicit CWallBitCase(LONG nKind, LONG nUnit = 0)
  {
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    const double dFactor = nUnit ? 10.0 : 1.0;
    Record().m_nWallKind = nKind;
    if (nKind == CKsarCalcSoilWall::kCIP)
      Record().m_dThick = 0.5; // the pile diameter
    if (nKind == CKsarCalcSoilWall::kSlurryWall)
    {
      Record().m_dThick = 0.8;
      CKsarDBSlurryWall& slurry = *Record().m_pSlurryWall;
      slurry.m_dFck = 240;
      slurry.m_dFy = 4000;
      slurry.m_dMainDia = 22;
      slurry.m_dCoverFront = 100;
      slurry.m_dMainCtc = 150;
      fx.Root().m_dConcWallPressureFactor = 1.6;
    }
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
      step->m_matResult(r, kPressure) = z * dFactor;
      step->m_matResult(r, kMoment) = z * dFactor;
      step->m_matResult(r, kShear) = -z / 2 * dFactor;
    }
    model.m_bResult = 1;
    calc.CalculateAll(0);
    calc.m_pCalcSidePile->Calculate(fx.Root(), PassingPile());
  }
  CKsarDBRetainingWall& Record() { return *fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0); }
  CKsarCalcSoilWall& Bit() { return *static_cast<CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[0]); }
  CKsarCalcSummary& Summary() { return *calc.m_pCalcSummary; }

  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
};

// The side pile's five verdicts.
size_t SidePilePasses(const CKsarCalcSidePile& p)
{
  size_t n = 0;
  for (const BOOL b :
       {p.IsBendingOk(), p.IsCompressionOk(), p.IsShearOk(), p.IsCombinedOk(), p.IsDisplaceOk()})
    n += b ? 1 : 0;
  return n;
}

TEST(CalcSummary, WallBitBlocksAndTheSectionVerdictFollowTheBitsChecks)
{
  struct Case
  {
    const char* name;
    LONG nKind;
    const char* szLabel;
    // The bit check's verdicts in row order.
    std::function<std::vector<BOOL>(CKsarCalcSoilWall&)> verdicts;
    // Makes the first row's quantity fail.
    std::function<void(CKsarCalcSoilWall&)> breakFirst;
    BOOL (*hasResult)(CKsarCalcSoilWall&);
  };
  const Case cases[] = {
      {"timber lagging", CKsarCalcSoilWall::kTimberLagging, "1단\n토류판",
       [](CKsarCalcSoilWall& b)
       {
         const CKsarCalcToryoPan& c = *b.m_pCalcToryoPan;
         return std::vector<BOOL>{c.IsPassBend(), c.IsPassShear(), c.IsPassThick()};
       },
       [](CKsarCalcSoilWall& b) { b.m_pCalcToryoPan->m_dBendStress = b.m_pCalcToryoPan->m_dAllowBend; },
       [](CKsarCalcSoilWall& b) { return b.m_pCalcToryoPan->HasResult(); }},
      {"earth wall", CKsarCalcSoilWall::kEarthWall, "1단\n토류벽",
       [](CKsarCalcSoilWall& b)
       {
         const CKsarCalcEarthWall& c = *b.m_pCalcEarthWall;
         return std::vector<BOOL>{c.IsPassConc(), c.IsPassSteel(), c.IsPassRebar(), c.IsPassDistRebar()};
       },
       [](CKsarCalcSoilWall& b) { b.m_pCalcEarthWall->m_dfc = b.m_pCalcEarthWall->m_dfca; },
       [](CKsarCalcSoilWall& b) { return b.m_pCalcEarthWall->HasResult(); }},
      {"CIP", CKsarCalcSoilWall::kCIP, "1단\nC.I.P",
       [](CKsarCalcSoilWall& b)
       {
         const CKsarCalcCIP& c = *b.m_pCalcCIP;
         return std::vector<BOOL>{c.IsPassConc(), c.IsPassSteel(), c.IsPassRebar(), c.IsPassShearRebar()};
       },
       [](CKsarCalcSoilWall& b) { b.m_pCalcCIP->m_dfc = b.m_pCalcCIP->m_dfca; },
       [](CKsarCalcSoilWall& b) { return b.m_pCalcCIP->HasResult(); }},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CWallBitCase w(k.nKind);
    ASSERT_EQ(w.calc.m_arrCalcSoilWall.GetSize(), 1);
    ASSERT_EQ(w.Bit().GetWallType(), k.nKind);
    ASSERT_TRUE(k.hasResult(w.Bit()));
    const CKsarCalcSidePile& pile = *w.calc.m_pCalcSidePile;
    ASSERT_EQ(SidePilePasses(pile), 5u);

    for (const bool bBroken : {false, true})
    {
      SCOPED_TRACE(bBroken ? "first quantity at its allowable" : "as computed");
      if (bBroken)
        k.breakFirst(w.Bit()); // equality fails, as the chapter's strict rule has it
      const std::vector<BOOL> v = k.verdicts(w.Bit());
      BOOL bAll = TRUE;
      for (const BOOL b : v)
        bAll = bAll && b;
      if (bBroken)
      {
        EXPECT_FALSE(v[0]);
      }
      CChapterSheet sheet;
      w.Summary().WriteSummarySoilWall(sheet.text.get(), 0, 1, 1, 1);
      EXPECT_EQ(sheet.Find(k.szLabel).size(), 1u);
      sheet.ExpectNoMarkup();
      EXPECT_EQ(sheet.Find("O.K").size() + sheet.Find("N.G").size() + sheet.Find("범위초과").size(),
                5 + v.size());
      // Each row of the bit follows its check's verdict; a quantity acting at 0 shows the "범위초과"
      // form whatever its verdict.
      const LONG nRow = RowOf(sheet, k.szLabel);
      for (size_t i = 0; i < v.size(); ++i)
      {
        const CString strVerdict = VerdictInRow(sheet, nRow + static_cast<LONG>(i));
        if (i == 0 || strVerdict != "범위초과")
        {
          EXPECT_EQ(strVerdict, v[i] ? "O.K" : "N.G") << i;
        }
      }
      w.Summary().CheckData();
      EXPECT_EQ(w.Summary().m_bAllOk, bAll ? 1 : 0);
    }
  }

  // A lagging check without results writes no block and cannot fail the section.
  CWallBitCase w(CKsarCalcSoilWall::kTimberLagging);
  w.Bit().m_pCalcToryoPan->ResetResults();
  CChapterSheet sheet;
  w.Summary().WriteSummarySoilWall(sheet.text.get(), 0, 1, 1, 1);
  EXPECT_TRUE(sheet.Find("1단\n토류판").empty());
  ExpectRows(sheet, 5, 5);
  w.Summary().CheckData();
  EXPECT_EQ(w.Summary().m_bAllOk, 1);
}

// The lagging's remark names the span its check took, the 2.0 m of the side's own piles (the
// fixture's two piles at 0 and 2 m), not the 2.5 m of the wall type, which another wall on it is
// built at; the boards' thickness T = 0.08 m x 100 = 8 cm.
TEST(CalcSummary, TheLaggingRemarkNamesTheSpacingOfTheSidesOwnPiles)
{
  CWallBitCase w(CKsarCalcSoilWall::kTimberLagging);
  w.Record().m_dSpace = 2.5;
  w.Record().m_dThick = 0.08;
  w.calc.CalculateAll(0);
  ASSERT_TRUE(w.Bit().m_pCalcToryoPan->HasResult());
  EXPECT_DOUBLE_EQ(w.Bit().m_pCalcToryoPan->m_dCtc, 2.0);
  CChapterSheet sheet;
  w.Summary().WriteSummarySoilWall(sheet.text.get(), 0, 1, 1, 1);
  EXPECT_EQ(sheet.FindRemark("L=2.0m\nT=8cm").size(), 1u);
  EXPECT_TRUE(sheet.FindRemark("L=2.5m\nT=8cm").empty());
}

// A side pile whose section cannot be used is not judged: its chapter is one "검토 불가 : reason"
// line, its five summary rows say "검토 불가", the remark gives the reason in place of a section and
// a spacing of 0, and the section does not pass.
TEST(CalcSummary, SidePileWithoutItsSectionIsNotJudged)
{
  struct Case
  {
    const char* name;
    std::function<void(CSidePileInput&)> edit;
    const char* szReason;
  };
  const Case cases[] = {
      {"the section not read",
       [](CSidePileInput& in)
       { in.strMissing = "측면말뚝의 단면을 단면 자료에서 찾을 수 없어 검토하지 않았습니다."; },
       "측면말뚝의 단면을 단면 자료에서 찾을 수 없어 검토하지 않았습니다."},
      {"the section's properties not in the catalogue",
       [](CSidePileInput& in)
       {
         in.section = CDBMatBeam();
         in.section.m_strName = "H-250x250x9x14";
       },
       "측면말뚝 단면(H-250x250x9x14)의 제원(단면적, 단면계수, 폭, 회전반경)이 단면 자료에 없어 검토하지 "
       "않았습니다."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWallBitCase w(CKsarCalcSoilWall::kTimberLagging);
    CSidePileInput in = PassingPile();
    c.edit(in);
    CKsarCalcSidePile& pile = *w.calc.m_pCalcSidePile;
    pile.Calculate(w.fx.Root(), in);
    EXPECT_EQ(pile.m_strReason, c.szReason);
    CChapterSheet chapter;
    pile.WriteCalcJewonSidePile(chapter.text.get(), 3, 4, 1, 0);
    EXPECT_EQ(chapter.Find(CString("검토 불가 : ") + c.szReason).size(), 1u);

    CChapterSheet sheet;
    w.Summary().WriteSummarySoilWall(sheet.text.get(), 0, 1, 1, 1);
    const LONG nRow = RowOf(sheet, "측면\n파일\n");
    ASSERT_GE(nRow, 0);
    for (LONG r = 0; r < 5; ++r)
      EXPECT_EQ(VerdictInRow(sheet, nRow + r), "검토 불가") << r;
    EXPECT_EQ(sheet.FindRemark(c.szReason).size(), 1u);
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      EXPECT_EQ(cell.strText.Find("CTC"), -1) << cell.strText.GetString();
    w.Summary().CheckData();
    EXPECT_EQ(w.Summary().m_bAllOk, 0);
  }
}

// The embedment of the analysis's DEPTH CHECK stages gets its row: the stage of the smallest
// |Mp / Ma| against 1.2 (a passive 27 against an active 100 gives 0.27, N.G).
TEST(CalcSummary, EmbedmentRowOfTheDepthCheck)
{
  struct Case
  {
    const char* name;
    std::vector<std::pair<double, double>> stages; // (active, passive) of DEPTH CHECK stages
    const char* szVerdict;
    double dFactor;
  };
  const Case cases[] = {
      {"passive a quarter of the active", {{100, 27}}, "N.G", 0.27},
      {"at the required factor", {{100, 120}}, "O.K", 1.2},
      {"the weaker of two stages governs", {{100, 300}, {50, 70}}, "O.K", 1.4},
      {"no active moment", {{0, 50}}, "검토 불가", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWallBitCase w(CKsarCalcSoilWall::kTimberLagging);
    CTDM_Manager& model = *w.fx.Site().GetSoilTDMManager(w.fx.SideIndex(), FALSE);
    for (INT_PTR i = 0; i < model.m_arrResultStep.GetSize(); ++i)
      model.m_arrStepDAVOR.Add(new CStepData_DAVOR);
    for (const auto& [dActive, dPassive] : c.stages)
    {
      auto* pStage = new CStepData_DAVOR;
      pStage->m_bDepthCheck = TRUE;
      model.m_arrStepDAVOR.Add(pStage);
      auto* pStep = new CTDM_ResultStep;
      pStep->m_dActive = dActive;
      pStep->m_dPassive = dPassive;
      model.m_arrResultStep.Add(pStep);
    }
    CChapterSheet sheet;
    w.Summary().WriteSummarySoilWall(sheet.text.get(), 0, 1, 1, 1);
    const LONG nRow = RowOf(sheet, "근입깊이");
    ASSERT_GE(nRow, 0);
    EXPECT_EQ(VerdictInRow(sheet, nRow), c.szVerdict);
    if (c.dFactor > 0)
    {
      EXPECT_TRUE(sheet.HasNumber(c.dFactor, 0.005));
      // The governing DEPTH CHECK stage follows the model's own stages and its required factor.
      CString strRemark;
      strRemark.Format("DEPTH CHECK STEP %d\n필요 안전률 1.2",
                       static_cast<int>(model.m_arrResultStep.GetSize() - c.stages.size() +
                                        (c.stages.size() == 2 ? 2 : 1)));
      EXPECT_EQ(sheet.Find(strRemark).size(), 1u) << strRemark.GetString();
    }
  }
  // Without a DEPTH CHECK stage there is no row.
  CWallBitCase w(CKsarCalcSoilWall::kTimberLagging);
  CChapterSheet sheet;
  w.Summary().WriteSummarySoilWall(sheet.text.get(), 0, 1, 1, 1);
  EXPECT_LT(RowOf(sheet, "근입깊이"), 0);
}

// The rebar areas in ㎠ whatever the check holds: the earth wall's m² of an SI project × 10000, the
// CIP check's mm² × 0.01; the remark's strengths in the project's stress unit.
TEST(CalcSummary, WallTableAreasInSquareCentimetres)
{
  {
    CWallBitCase w(CKsarCalcSoilWall::kEarthWall, 1);
    ASSERT_TRUE(w.Bit().m_pCalcEarthWall->HasResult());
    w.Bit().m_pCalcEarthWall->m_dAsReq = 0.001234;
    CChapterSheet sheet;
    w.Summary().WriteSummarySoilWall(sheet.text.get(), 0, 1, 1, 1);
    EXPECT_EQ(sheet.Find("12.34(필요)").size(), 1u);
    const CKsarDBEarthWall& r = *w.Record().m_pEarthWall;
    CString strRemark;
    strRemark.Format("fck=%.0fMPa\nfy=%.0fMPa", w.fx.Root().GetValueUnitKg_Cm2(r.m_dFck),
                     w.fx.Root().GetValueUnitKg_Cm2(r.m_dFy));
    EXPECT_EQ(sheet.Find(strRemark).size(), 1u) << strRemark.GetString();
  }
  for (const LONG nUnit : {0, 1})
  {
    CWallBitCase w(CKsarCalcSoilWall::kCIP, nUnit);
    ASSERT_TRUE(w.Bit().m_pCalcCIP->HasResult());
    w.Bit().m_pCalcCIP->m_dAvReq = 1234;
    CChapterSheet sheet;
    w.Summary().WriteSummarySoilWall(sheet.text.get(), 0, 1, 1, 1);
    EXPECT_EQ(sheet.Find("12.34(필요)").size(), 1u) << nUnit;
  }
}

// One row per depth range: the section height and dc in cm (CGS) or mm (SI), areas and moments in
// the project's units, 4/3 of the strength area where the minimum-rebar rule governs, and the
// verdict of the section's own moment check in its colour.
TEST(CalcSummary, SlurryWallRowsPerRangeInBothUnitSystems)
{
  for (const LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit ? "SI" : "CGS");
    CWallBitCase w(CKsarCalcSoilWall::kSlurryWall, nUnit);
    const CKsarCalcSlurryWall& check = *w.Bit().m_pCalcSlurryWall;
    ASSERT_TRUE(check.HasResult());
    const INT_PTR n = check.m_arrConc.GetSize();
    ASSERT_EQ(n, 6);
    CChapterSheet sheet;
    w.Summary().WriteSummarySlurryWall(sheet.text.get(), 0, 1, 1, 1);
    sheet.ExpectNoMarkup();
    EXPECT_EQ(sheet.Find(nUnit ? "깊이\n(mm)" : "깊이\n(cm)").size(), 1u);
    EXPECT_EQ(sheet.Find(nUnit ? "Req. As\n(mm²)" : "Req. As\n(cm²)").size(), 1u);
    EXPECT_EQ(sheet.Find(nUnit ? "Mu\n(kN.m)" : "Mu\n(tonf.m)").size(), 1u);
    EXPECT_EQ(sheet.Find("O.K").size() + sheet.Find("N.G").size(), static_cast<size_t>(n));
    bool bMinRule = false;
    for (INT_PTR i = 0; i < n; ++i)
    {
      const CConcBasic& section = *static_cast<const CConcBasic*>(check.m_arrConc[i]);
      const CRectBeam beam(&section, 1);
      const double dArea = nUnit ? 100.0 : 1.0;
      const double dRequired =
          beam.GetRebarAreaRequired() * (beam.GetCheckRebarRate() ? 4.0 / 3.0 : 1.0) * dArea;
      bMinRule = bMinRule || beam.GetCheckRebarRate();
      EXPECT_TRUE(sheet.HasNumber(dRequired, 5e-4)) << i << " " << dRequired;
      EXPECT_TRUE(sheet.HasNumber(beam.GetMu() * (nUnit ? 10.0 : 1.0), 5e-4)) << i;
    }
    EXPECT_TRUE(bMinRule) << "the shallow ranges fall under the minimum-rebar rule";
    EXPECT_TRUE(sheet.HasNumber(nUnit ? 800.0 : 80.0)); // the section height
    for (const char* v : {"O.K", "N.G"})
      for (const auto& pos : sheet.Find(v))
        EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(CString(v) == "O.K" ? 5 : 3));

    // A range beyond the check's, or a bit without a diaphragm-wall check, writes nothing.
    CChapterSheet none;
    const CConcBasic section = *static_cast<const CConcBasic*>(check.m_arrConc[0]);
    const CRectBeam beam(&section, 1);
    w.Summary().SetExcelCurve(none.text.get(), &section, &beam, 0, static_cast<LONG>(n));
    w.Summary().SetExcelCurve(none.text.get(), &section, &beam, 1, 0);
    EXPECT_TRUE(none.Sheet().GetCells().empty());
  }
}

} // namespace
