// The check summary: the section's wall verdict from the checks' own judges (equality as the
// chapter says), the side pile left out under a sheet-pile top bit, and the wall and support tables
// with one row per result, each verdict in its colour and as the check judged it.
#include "ChapterCells.h"
#include "Summary/SummarySheet.h"
#include "Support/SavedChapter.h"
#include "Support/SupportSection.h"

#include "Summary/KsarCalcSummary.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace ksar::test;

namespace
{

struct CSummarySection
{
  CSummarySection()
  {
    s.Root().m_nDisplacementLimitMode = 1;
    s.SetForces({10, 20, 30, 40});
    s.Calc().CalculateAll(0);
    s.Calc().m_pCalcSidePile->Calculate(s.Root(), PassingPile());
  }
  CKsarCalcSidePile& Pile() { return *s.Calc().m_pCalcSidePile; }
  CKsarCalcSummary& Summary() { return *s.Calc().m_pCalcSummary; }
  CKsarDBRetainingWall& TopRecord()
  {
    CKsarRetainingWall& wall = *s.Fx().Site().GetRetainingWall(s.Fx().Side().GetGUID());
    return *wall.GetDBDataBit(wall.GetBitKeyOfTopElev());
  }
  CSupportSection s;
};

TEST(CalcSummary, CheckDataFollowsTheChecksJudges)
{
  struct Case
  {
    const char* name;
    std::function<void(CSummarySection&)> edit;
    LONG bAllOk;
  };
  const Case cases[] = {
      {"every side-pile check passes", [](CSummarySection&) {}, 1},
      {"zero compression, positive allowable", [](CSummarySection& m) { m.Pile().m_dfc = 0; }, 1},
      {"zero compression and zero allowable",
       [](CSummarySection& m) { m.Pile().m_dfc = m.Pile().m_dfca = 0; }, 0},
      {"bending equal to its allowable fails as in the chapter",
       [](CSummarySection& m) { m.Pile().m_dfb = m.Pile().m_dfba; }, 0},
      {"displacement over its allowable", [](CSummarySection& m) { m.Pile().m_dDisplace = 31; }, 0},
      {"displacement not checked by the project",
       [](CSummarySection& m)
       {
         m.s.Root().m_nDisplacementLimitMode = 2;
         m.s.Calc().m_pCalcSidePile->Calculate(m.s.Root(), PassingPile());
       },
       1},
      {"a sheet-pile top bit leaves the side pile out",
       [](CSummarySection& m)
       {
         m.TopRecord().m_nWallKind = 6;
         m.Pile().m_dfb = 1e9;
       },
       1},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSummarySection m;
    ASSERT_TRUE(m.Pile().IsChecked());
    k.edit(m);
    m.Summary().CheckData();
    EXPECT_EQ(m.Summary().m_bAllOk, k.bAllOk);
  }
  // The driver's run ends with the check: a side naming no pile leaves the pile not checked.
  CSupportSection s;
  s.Fx().Side().SetSidePileKey("no such pile");
  s.SetForces({10, 20, 30, 40});
  s.Calc().CalculateAll(0);
  EXPECT_EQ(s.Calc().m_pCalcSummary->m_bAllOk, 0);
}

TEST(CalcSummary, WallTableRowsAgreeWithTheSidePileChapter)
{
  CSummarySection m;
  m.Pile().m_dTau = m.Pile().m_dTaua; // shear at its allowable: N.G, as the chapter writes it
  CChapterSheet sheet;
  m.Summary().WriteSummarySoilWall(sheet.text.get(), 0, 1, 1, 1);
  const CKsarCalcSidePile& p = m.Pile();
  size_t nPass = 0;
  for (const BOOL b : {p.IsBendingOk(), p.IsCompressionOk(), p.IsShearOk(), p.IsCombinedOk(), p.IsDisplaceOk()})
    nPass += b ? 1 : 0;
  EXPECT_EQ(nPass, 4u);
  // The example's lagging bit follows with its three rows; a quantity acting at 0 takes the
  // "범위초과" form.
  const CKsarCalcToryoPan& lag =
      *static_cast<const CKsarCalcSoilWall*>(m.s.Calc().m_arrCalcSoilWall[0])->m_pCalcToryoPan;
  ASSERT_TRUE(lag.HasResult());
  for (const auto& [b, acting] :
       {std::pair{lag.IsPassBend(), lag.m_dBendStress}, std::pair{lag.IsPassShear(), lag.m_dShearStress},
        std::pair{lag.IsPassThick(), lag.m_dThickReq}})
    nPass += b && acting != 0 ? 1 : 0;
  ExpectRows(sheet, 8, nPass);
  EXPECT_TRUE(sheet.HasNumber(p.m_dfb, 1e-3));
  EXPECT_EQ(sheet.Find("수평변위").size(), 1u);
  EXPECT_EQ(sheet.Find("H-300x300x10x15\n\nCTC 1.80M").size(), 1u);
  ExpectSavedChapter(sheet, "summary-wall.xlsx", {"O.K", "N.G"});

  // A sheet-pile top bit has no side-pile block.
  m.TopRecord().m_nWallKind = 6;
  CChapterSheet other;
  m.Summary().WriteSummarySoilWall(other.text.get(), 0, 1, 1, 1);
  EXPECT_TRUE(other.Find("측면\n파일\n").empty());
  EXPECT_TRUE(other.Find("수평변위").empty());
}

// A pile whose section the tables lack is not judged: its chapter says "검토 불가" and names the
// section, and each of its five summary rows says "검토 불가" under that reason, with no
// "CTC 0.00M" and no verdict.
TEST(CalcSummary, SupportTableRowsAgreeWithTheStrutChapter)
{
  CSummarySection m;
  const CKsarCalcDanmyeon& d = *m.s.Calc().m_pCalcDanmyeon;
  ASSERT_EQ(d.GetStrutCalcSize(), 1);
  CChapterSheet sheet;
  m.Summary().WriteSummaryStand(sheet.text.get(), 0, 1, 1, 1);
  const CKsarCalcStrut& strut = *d.GetStrutCalc(0);
  size_t nPass = 0;
  for (const BOOL b : {strut.IsBendingOk(), strut.IsAxialOk(), strut.IsCombinedOk()})
    nPass += b ? 1 : 0;
  // The example's wales have no section record: only the strut block is written (its combined row
  // says "범위초과" in its acting cell where the combined check does not apply).
  ExpectRows(sheet, 3, nPass);
  EXPECT_EQ(sheet.Find("버팀보").size(), 1u);
}

} // namespace
