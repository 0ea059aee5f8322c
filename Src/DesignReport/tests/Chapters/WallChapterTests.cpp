// The wall chapters on section A's lagging wall and side piles: a part key outside the side's
// report keys, a side pile of another beam type, and a side whose pile spacing is 0.
#include "Chapters/ChapterRun.h"

#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarCalcSCW.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ksar::test;

namespace
{
// Single wall chapters are written for section A's side and read back, an empty sheet showing that
// the writer turned the chapter down. The side's soil record leads by GUID to its wall, and the
// side-pile test edits both. They belong to a section shared by all tests, so the old values are
// put back, with a recalculation where the check had used the changed ones. The last two tests
// need no wall of the section: they call static functions of the writer with plain numbers or
// checks made on the spot.
CKsarRetainingWall* WallOf(CChapterRun& run)
{
  const CKsarAnalysisSoilInfo* pInfo = run.Run().Site().GetAnalysisSoilInfoByAna(run.Side());
  return pInfo ? run.Run().Site().GetRetainingWall(pInfo->GetGUID()) : nullptr;
}
} // namespace

TEST(WallChapters, PartKeyOutsideTheReportKeysWritesNothing)
{
  CChapterRun& run = CChapterRun::A();
  // The side's report keys; the first one is used as the lagging part that must be written.
  CStringArray arrKey;
  run.Calc().GetSortBitKeyArrayByOutput(arrKey);
  ASSERT_GT(arrKey.GetSize(), 0);
  const auto lagging = [&](const CString& strKey)
  {
    return run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                     { w.SetExcelLagging(&t, 0, run.Side(), 11, 1, 2, strKey); });
  };
  const CChapterCells own = lagging(arrKey[0]);
  EXPECT_TRUE(own.Has("11.4 토류판 설계두께 검토"));
  // The flange the heading names is the side pile's, the one the design span was taken off:
  // the side-pile check's L/B gives it back, B = Lb / (L/B).
  const CKsarCalcSidePile& pile = *run.Calc().m_pCalcSidePile;
  // Both conditions guard the division below. For example, an unbraced length of 3 m and a ratio
  // of 10 would print 0.300 m.
  ASSERT_TRUE(pile.IsChecked());
  ASSERT_GT(pile.GetFlangeRatio(), 0);
  CString strFlange;
  strFlange.Format("( 측면말뚝 플랜지 폭 : %.3f m )", pile.m_dLengthUnbraced / pile.GetFlangeRatio());
  EXPECT_TRUE(own.Has(strFlange.GetString())) << strFlange.GetString();
  EXPECT_FALSE(own.HasNonFinite());
  EXPECT_TRUE(lagging("다른 부위").cells.empty()) << "no other part's check under this title";
  // Another wall type's method finds no check of its kind for the part.
  EXPECT_TRUE(run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                        { w.SetExcelCIP(&t, 0, run.Side(), 11, 1, 2, arrKey[0]); })
                  .cells.empty());
}

TEST(WallChapters, SidePileChapterNeedsBeamTypeZeroAndWritesNothingIntoTheModel)
{
  CChapterRun& run = CChapterRun::A();
  CKsarRetainingWall* pWall = WallOf(run);
  ASSERT_TRUE(pWall && pWall->IsSidePile());
  CKsarAnalysisSoilInfo* pInfo = run.Run().Site().GetAnalysisSoilInfoByAna(run.Side());
  const auto write = [&]
  {
    return run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                     { w.SetExcelSidePile(&t, 0, run.Side(), 12, 1, 1); });
  };
  // A side with spacing 0 reads the wall's; nothing is written back.
  const double dCtc = pInfo->GetCtcSidePile();
  pInfo->SetCtcSidePile(0);
  // The check takes up its spacing when it calculates, so it must run after the side's value is
  // set to 0.
  run.Calc().m_pCalcSidePile->CalculateAll();
  const CChapterCells cells = write();
  EXPECT_TRUE(cells.Has("12.5 응력 검토"));
  // Read after both the calculation and the writing, so a write-back by either would show.
  EXPECT_EQ(pInfo->GetCtcSidePile(), 0.0) << "the side's spacing is left as the user gave it";
  EXPECT_DOUBLE_EQ(run.Calc().m_pCalcSidePile->m_dCtc,
                   pWall->GetCtcSidePile(run.Calc().m_pCalcSidePile->m_strSidePileKey));
  for (const CString& v : cells.verdicts)
    EXPECT_TRUE(cells.Has(v.str())) << v.str();
  // The spacing is restored and recalculated first, so the beam type is the only thing changed in
  // the next step.
  pInfo->SetCtcSidePile(dCtc);
  run.Calc().m_pCalcSidePile->CalculateAll();

  CKsarDBRetainingWall* pRecord = pWall->GetDBDataLast();
  const LONG nKind = pRecord->m_nSectionKind;
  // No recalculation follows: the check still has its results, and the empty sheet comes from the
  // writer reading the record's kind.
  pRecord->m_nSectionKind = 1;
  EXPECT_TRUE(write().cells.empty());
  pRecord->m_nSectionKind = nKind;
}

TEST(WallChapters, SheetPileNoteShowsTheJointStiffnessRatioTwice)
{
  EXPECT_EQ(COutDesignWriter::SheetPileNote(0.6).str(),
            "※강널말뚝간의 이음강성은 실험의 결과 전체강성의 60%이므로 단면계수 (Z)값은 60%를 적용한다.");
  // One search text spans both percentages, so a note that changed only one of them would not be
  // found; Find gives -1 then.
  EXPECT_NE(COutDesignWriter::SheetPileNote(0.75).Find("75%이므로 단면계수 (Z)값은 75%를"), -1);
}

TEST(WallChapters, ScwDesignStrengthIsThreeTimesTheLargerRequiredStrength)
{
  CKsarCalcSCW check;
  check.CalculateFrom(5.0, 0.55, 0.45, 300.0, 300.0, FALSE);
  ASSERT_TRUE(check.HasResult());
  ASSERT_FALSE(check.IsRefused());
  // The larger stress governs: stresses of 2 and 1.5 would print 2.000 as required and 6.000 as
  // design strength.
  const double dRequired = std::max(check.m_dAxialStress, check.m_dShearStress);
  // Section A only lends its sheet here. The 12 and 3 passed on form the heading number 12.3.
  const CChapterCells cells =
      CChapterRun::A().Write([&](COutDesignWriter&, CXLFormatText& text)
                             { COutDesignWriter::WriteScwDesignStrength(text, 1, 12, 3, check, "kgf/cm²"); });
  EXPECT_TRUE(cells.Has("12.3 설계강도"));
  const auto at = cells.Find("F");
  ASSERT_NE(at.first, -1);
  EXPECT_EQ(cells.NumberRightOf(at), Fixed(dRequired, 3));
  EXPECT_TRUE(cells.Has(Fixed(3.0 * dRequired, 3)));
  EXPECT_TRUE(cells.Has("kgf/cm²"));

  CKsarCalcSCW refused;
  // Only the second argument differs from the first check, and it is small enough for the check to
  // refuse. The assertion below ties the empty sheet to that refusal.
  refused.CalculateFrom(5.0, 0.005, 0.45, 300.0, 300.0, FALSE);
  ASSERT_TRUE(refused.IsRefused());
  const CChapterCells none = CChapterRun::A().Write(
      [&](COutDesignWriter&, CXLFormatText& text)
      { COutDesignWriter::WriteScwDesignStrength(text, 1, 12, 3, refused, "kgf/cm²"); });
  EXPECT_TRUE(none.cells.empty()) << "a check without its strengths leaves the section out";
}
