// The strut chapter on section A's strut check: the steel text and property lines of a single, a
// double and a pipe strut, the check's own angle and force for any plan angle, the unit weight in
// SI, and the line of a strut whose catalogue section is missing.
#include "Chapters/ChapterRun.h"

#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Section A's first strut check and its catalogue record are reached through this fixture,
// altered, written out as the strut chapter and compared with the cells read back. The expected
// figures come from the check or the record, so the tests show that the chapter prints what was
// calculated. The section is one instance shared by the whole test program, so each test puts back
// what it changed. After a change to the record, the check must be recalculated before writing
// wherever its own results are compared.
struct CStrutUnderTest
{
  CChapterRun& run = CChapterRun::A();
  CKsarCalcStrut* pCheck = nullptr;
  CKsarDBStrut* pRecord = nullptr;

  // Follows the check's keys to its level, its strut and then the catalogue record. A break at any
  // link leaves the later pointers null, so a test that asserts pRecord may also use pCheck.
  CStrutUnderTest()
  {
    const CKsarCalcDanmyeon* pSupport = run.Calc().m_pCalcDanmyeon.get();
    pCheck = pSupport && pSupport->GetStrutCalcSize() > 0 ? pSupport->GetStrutCalc(0) : nullptr;
    const CKsarSppStep* pStep = pCheck ? run.Run().Site().GetDataSppStepKey(pCheck->m_strStepKey) : nullptr;
    const CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(pCheck->m_strStrutKey) : nullptr;
    pRecord = pStrut ? pStrut->GetDBStrut() : nullptr;
  }
  CChapterCells Write()
  {
    // The last 0 picks the first check of the list, the one pCheck points to.
    return run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                     { w.SetExcelStrut(&t, 0, run.Side(), 15, 1, 1, 0); });
  }
};
} // namespace

TEST(StrutChapter, SteelTextAndPropertyLinesAreWhatTheCheckUses)
{
  CStrutUnderTest t;
  ASSERT_TRUE(t.pRecord && t.pRecord->GetBeam(0));
  CKsarDBStrut saved;
  saved = *t.pRecord;
  // Copied by value before any change, so the doubled figures below are worked from one member.
  const CDBMatBeam beam = *t.pRecord->GetBeam(0);
  struct CCase
  {
    const char* name;
    LONG nDouble;
    BOOL bPipe;
    const char* steel;
    std::vector<const char*> lines;
    // values[i] belongs to lines[i], so both lists of a case need the same length.
    std::vector<double> values;
  };
  const CCase cases[] = {
      {"single H",
       0,
       FALSE,
       "1H - H-300x300x10x15",
       {"(1) 단 면 적 (A", "(2) 단면2차반경 (rx", "(3) 단면2차반경 (ry", "(4) 단위무게 (W",
        "(5) 단면2차모멘트 (Ix", "(6) 단면2차모멘트 (Iy", "(7) 단면계수 (Zx", "(8) 단면계수 (Zy"},
       {beam.m_dArea, beam.m_dRx, beam.m_dRy, beam.m_dWeight, beam.m_dIx, beam.m_dIy, beam.m_dZx,
        beam.m_dZy}},
      // Two members: area, weight, second moments and moduli doubled, one member's radii.
      {"double H",
       1,
       FALSE,
       "2H - H-300x300x10x15",
       {"(1) 단 면 적 (A", "(2) 단면2차반경 (rx", "(3) 단면2차반경 (ry", "(4) 단위무게 (W"},
       {2 * beam.m_dArea, beam.m_dRx, beam.m_dRy, 2 * beam.m_dWeight}},
      {"pipe",
       0,
       TRUE,
       "1O - P-406.4x9.5",
       {"(1) 단 면 적 (A", "(2) 단면2차반경 (R", "(3) 단위무게 (W", "(4) 단면2차모멘트 (I",
        "(5) 단면계수 (Z"},
       {117.0, 14.0, 92.0, 23200.0, 1140.0}},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    t.pRecord->m_nStrutType = c.nDouble;
    t.pRecord->m_bPipe = c.bPipe ? 1 : 0;
    // These figures repeat the pipe case's expected values above; change both together.
    if (c.bPipe)
    {
      CDBMatOBeam& p = *t.pRecord->m_pPipe;
      p.m_strName = "P-406.4x9.5";
      p.m_dArea = 117.0;
      p.m_dR = 14.0;
      p.m_dWeight = 92.0;
      p.m_dI = 23200.0;
      p.m_dZ = 1140.0;
      p.m_dDia = 406.4;
      p.m_dThick = 9.5;
    }
    // The check keeps its results, so it must run after the record is changed and before the
    // chapter is written.
    t.pCheck->CalculateAll();
    const CChapterCells cells = t.Write();
    EXPECT_TRUE(cells.Has(c.steel));
    // Sorts before every real cell. Pairs compare by row and then column, so each line must stand
    // after the one before it.
    std::pair<LONG, LONG> previous{-1, -1};
    for (std::size_t i = 0; i < c.lines.size(); ++i)
    {
      SCOPED_TRACE(c.lines[i]);
      const auto at = cells.Find(c.lines[i]);
      ASSERT_GE(at.first, 0);
      EXPECT_GT(at, previous) << "the lines' order";
      previous = at;
      const bool bWeight = std::string(c.lines[i]).find("단위무게") != std::string::npos;
      // Only the weight depends on the unit system: the pipe's 92.0 is expected as 920.0 in SI.
      const double v = bWeight
                           ? COutDesignWriter::UnitWeight(c.values[i], t.run.Run().m_std.m_pDataStd->IsSI())
                           : c.values[i];
      // The area, first in each list, has two decimals and the rest one: 117.00, then 14.0.
      EXPECT_EQ(cells.NumberRightOf(at), Fixed(v, i == 0 ? 2 : 1));
    }
    EXPECT_EQ(cells.Has("(6) 단면2차모멘트"), !c.bPipe) << "a pipe has five lines";
    EXPECT_EQ(cells.Has("강관의 기계적 성질은 SM570"), static_cast<bool>(c.bPipe));
    EXPECT_EQ(cells.Has("허용응력 검토"), static_cast<bool>(c.bPipe)) << "one stress section for a pipe";
    // Has matches part of a text, so a pipe meets this through its "허용응력 검토" heading.
    EXPECT_EQ(cells.Has("응력 검토"), true);
    EXPECT_EQ(cells.Has("허용응력 산정"), !c.bPipe);
    EXPECT_TRUE(t.pCheck->m_bChecked) << t.pCheck->m_strReason.str();
    EXPECT_FALSE(cells.verdicts.empty());
    for (const CString& v : cells.verdicts)
      EXPECT_TRUE(cells.Has(v.str())) << v.str();
  }
  *t.pRecord = saved;
  // The check still holds the pipe's results here; later tests need those of the restored record.
  t.pCheck->CalculateAll();
}

TEST(StrutChapter, PlanAngleAndAxialForceAreTheChecksOwn)
{
  CStrutUnderTest t;
  ASSERT_TRUE(t.pRecord);
  // 0 must stay last, because the expectation after the loop reads the result of the last angle:
  // 100 / sin 90° = 100.
  for (const double dAngle : {100.0, 200.0, 300.0, 0.0})
  {
    SCOPED_TRACE(dAngle);
    CStrutInputs in;
    in.dForce = 100.0;
    in.dAngle = dAngle;
    in.dLengthX = in.dLengthY = 5.0;
    in.dSpacing = 2.0;
    // Runs the check on the inputs given here instead of those of the analysis.
    t.pCheck->Calculate(*t.run.Run().m_std.m_pDataStd, *t.pRecord, in);
    const CChapterCells cells = t.Write();
    EXPECT_FALSE(cells.HasNonFinite());
    EXPECT_EQ(cells.NumberRightOf(cells.Find("평면상")), Fixed(t.pCheck->m_dAnglePlan, 2));
    EXPECT_EQ(cells.NumberRightOf(cells.Find("버팀보에 작용하는 축력")), Fixed(t.pCheck->m_dAxialForce, 3));
    // One decimal inside the formula, two on the angle's own line: sin(100.0) against 100.00.
    const std::string sin = "sin(" + Fixed(t.pCheck->m_dAnglePlan, 1) + ")";
    const auto formula = cells.Find("Rmax =");
    ASSERT_GE(formula.first, 0);
    // Takes only the column from the sine's cell and looks for a cell there on the formula's row.
    // A missing sine gives column -1 and a count of 0.
    EXPECT_EQ(cells.cells.count({formula.first, cells.Find(sin).second}), 1u)
        << sin << " on the formula line";
    EXPECT_EQ(cells.NumberRightOf(formula), Fixed(100.0, 3)) << "N of the analysis";
  }
  // 100° is used as itself: R / sin 100°, not R / sin 10°.
  EXPECT_NEAR(t.pCheck->m_dAxialForce, 100.0, 1e-9) << "0° cannot be formed: 90° is used";
  // Replaces the hand-made inputs' results with the section's own for the tests that follow.
  t.pCheck->CalculateAll();
}

TEST(StrutChapter, SpacingIsTheChecksAndUnitWeightIsTenfoldInSi)
{
  CStrutUnderTest t;
  ASSERT_TRUE(t.pRecord && t.pRecord->GetBeam(0));
  CChapterCells cells = t.Write();
  EXPECT_EQ(cells.NumberRightOf(cells.Find("버팀보의 수평간격")), Fixed(t.pCheck->m_dCtc, 3));
  EXPECT_GT(t.pCheck->m_dCtc, 0.0);
  CKsarDataStd& root = *t.run.Run().m_std.m_pDataStd;
  const LONG nUnit = root.m_nUnitType;
  // The check is not recalculated between the two systems, so the factor of ten has to come from
  // the writing itself.
  for (const LONG nSystem : {0, 1})
  {
    root.m_nUnitType = nSystem;
    root.SetStringUnitType();
    cells = t.Write();
    const double w = t.pRecord->GetBeam(0)->m_dWeight * (nSystem == 1 ? 10.0 : 1.0);
    EXPECT_EQ(cells.NumberRightOf(cells.Find("(4) 단위무게")), Fixed(w, 1)) << nSystem;
  }
  // SetStringUnitType follows each change of the unit type, this restoring one included.
  root.m_nUnitType = nUnit;
  root.SetStringUnitType();
}

TEST(StrutChapter, MissingCatalogueSectionWritesTheNotCheckedLineOnly)
{
  CStrutUnderTest t;
  ASSERT_TRUE(t.pRecord);
  CKsarDBStrut saved;
  saved = *t.pRecord;
  // Only the record loses its beams; the check keeps its earlier results, so the chapter must
  // notice the gap while it is written.
  t.pRecord->m_arrBeam = COwnedObArray<CDBMatBeam>();
  const CChapterCells cells = t.Write();
  // Stops the test before Texts()[0] is read from an empty list.
  ASSERT_EQ(cells.cells.size(), 1u);
  EXPECT_EQ(cells.Texts()[0], "부재 제원을 찾을 수 없어 검토하지 않았습니다.");
  *t.pRecord = saved;
  // An index beyond the list writes nothing.
  EXPECT_TRUE(t.run
                  .Write([&](COutDesignWriter& w, CXLFormatText& x)
                         { w.SetExcelStrut(&x, 0, t.run.Side(), 15, 1, 1, 99); })
                  .cells.empty());
}
