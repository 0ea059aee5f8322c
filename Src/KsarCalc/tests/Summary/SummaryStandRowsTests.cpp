// The support table's raker, raker-block, rock-bolt, earth-anchor and tie-cable blocks: one block
// per check or level, every verdict its check's judge (equality as the chapter says), the
// "범위초과" forms, and the checks without their governing input not judged.
#include "ChapterCells.h"
#include "Summary/SummarySheet.h"
#include "Support/SupportInputs.h"
#include "Support/SupportSection.h"

#include "Summary/KsarCalcSummary.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"

#include "Markup/XLFormatText.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace ksar::test;

namespace
{

CRockBoltLevel BoltLevel(double dForce)
{
  CRockBoltLevel level;
  level.dForce = dForce;
  level.dBarArea = 5.067;
  level.dBarDia = 25;
  level.dEffectiveDia = 25;
  level.dLength = 3.0;
  level.dFriction = 125;
  level.dUnitWeight = 2.5;
  level.dSpacing = 1.5;
  level.dVerSpacing = 1.5;
  level.dEl = 4.0;
  return level;
}

// The example section's strut check, and beside it one raker with its block, two rock-bolt
// levels, three anchor levels (checked, not checked, a bond too short) and two tie-cable levels,
// computed from their inputs (kept, for a case to change and compute again) into the driver's own
// checks.
struct CStandCase
{
  CStandCase()
  {
    s.Root().m_nDisplacementLimitMode = 1;
    s.SetForces({10, 20, 30, 40});
    s.Calc().CalculateAll(0);
    DeleteRakers();
    CKsarCalcDanmyeon& d = Dispatch();
    bolts[0] = BoltLevel(10);
    bolts[1] = BoltLevel(12);

    SetH300(*rakerType.m_pBeam);
    d.m_arrCalcRaker.Add(new CKsarCalcRaker);
    d.m_arrCalcRakerBlock.Add(new CKsarCalcRakerBlock);
    Compute();
  }
  // Every support check of the case from the kept inputs.
  void Compute()
  {
    CKsarCalcDanmyeon& d = Dispatch();
    d.m_pCalcRockBolt->Calculate(s.Root(), 1.5, bolts, 2);
    d.m_pCalcAnchor->Calculate(s.Root(), anchors.data(), 3, {layer});
    d.m_pCalcTieCable->Calculate(s.Root(), ties.data(), 2);
    d.GetRakerCalc(0)->Calculate(s.Root(), rakerType, rakerIn);
    Block().Calculate(s.Root(), blockIn);
  }
  // The driver's own rakers and blocks make way for the case's (the dispatcher owns its entries).
  void DeleteRakers()
  {
    CKsarCalcDanmyeon& d = Dispatch();
    for (INT_PTR i = 0; i < d.m_arrCalcRaker.GetSize(); ++i)
      delete static_cast<CKsarCalcRaker*>(d.m_arrCalcRaker[i]);
    for (INT_PTR i = 0; i < d.m_arrCalcRakerBlock.GetSize(); ++i)
      delete static_cast<CKsarCalcRakerBlock*>(d.m_arrCalcRakerBlock[i]);
    d.m_arrCalcRaker.RemoveAll();
    d.m_arrCalcRakerBlock.RemoveAll();
  }
  CKsarCalcDanmyeon& Dispatch() { return *s.Calc().m_pCalcDanmyeon; }
  CKsarCalcRakerBlock& Block() { return *Dispatch().GetRakerBlockCalc(0); }
  void Write(CChapterSheet& sheet)
  {
    s.Calc().m_pCalcSummary->WriteSummaryStand(sheet.text.get(), 0, 1, 1, 1);
  }

  CSupportSection s;
  CKsarDBRaker rakerType;
  CRockBoltLevel bolts[2];
  std::array<CAnchorLevel, 3> anchors = AnchorLevels(false);
  CAnchorLayer layer = AnchorLayer();
  std::array<CTieCableLevel, 2> ties = TieCableLevels(false);
  CRakerInputs rakerIn = RakerInputs(false);
  CRakerBlockInputs blockIn = RakerBlock(1, 0, false);
};

TEST(CalcSummary, SupportTableHasABlockPerCheckAndLevel)
{
  CStandCase c;
  CKsarCalcDanmyeon& d = c.Dispatch();
  ASSERT_EQ(d.GetStrutCalcSize(), 1);
  ASSERT_TRUE(d.GetRakerCalc(0)->IsChecked());
  ASSERT_TRUE(c.Block().IsChecked());
  ASSERT_EQ(d.m_pCalcRockBolt->GetLevelSize(), 2);
  ASSERT_EQ(d.m_pCalcAnchor->GetLevelSize(), 3);
  ASSERT_EQ(d.m_pCalcTieCable->GetLevelSize(), 2);
  CChapterSheet sheet;
  c.Write(sheet);
  // Strut 3 (and its bracket), raker 3, block 3, rock bolt 2 × 2, anchor 4 × 3 and tie cable 2 × 2
  // verdicts.
  const size_t nBracket = d.GetStrutCalc(0)->m_bBracket ? 1 : 0;
  ExpectRows(sheet, 29u + nBracket, sheet.Find("O.K").size());
  for (const char* szLabel : {"버팀보", "Raker", "Kicker\nBlock", "락볼트\n1단", "락볼트\n2단", "앵커\n1단",
                              "앵커\n2단", "앵커\n3단", "Tie\nCable-1", "Tie\nCable-2"})
    EXPECT_GE(sheet.Find(szLabel).size(), 1u) << szLabel;

  const CKsarCalcAnchor& anchor = *d.m_pCalcAnchor;
  const CKsarCalcTieCable& tie = *d.m_pCalcTieCable;
  const CKsarCalcRaker& raker = *d.GetRakerCalc(0);
  struct Row
  {
    const char* szLabel;
    LONG nOffset; // rows below the block's first row
    BOOL bPass;
  };
  const Row rows[] = {
      {"Raker", 0, raker.IsBendingOk()},
      {"Raker", 1, raker.IsAxialOk()},
      {"Raker", 2, raker.IsRatioOk()},
      {"Kicker\nBlock", 0, c.Block().IsOverturningOk()},
      {"Kicker\nBlock", 1, c.Block().IsSlidingOk()},
      {"Kicker\nBlock", 2, c.Block().IsBearingOk()},
      {"락볼트\n1단", 0, d.m_pCalcRockBolt->IsLengthOk(0)},
      {"앵커\n1단", 1, anchor.IsFreeLengthOk(0)},
      {"앵커\n1단", 2, anchor.IsBondOk(0)},
      {"앵커\n3단", 2, anchor.IsBondOk(2)},
      {"Tie\nCable-1", 0, tie.IsTensionOk(0)},
  };
  for (const Row& r : rows)
    EXPECT_EQ(VerdictInRow(sheet, RowOf(sheet, r.szLabel) + r.nOffset), r.bPass ? "O.K" : "N.G")
        << r.szLabel << " +" << r.nOffset;
  EXPECT_FALSE(anchor.IsBondOk(2)) << "the short bond of the third level fails";
  // The anchor level that could not be checked is not judged, its reason in the remark.
  const LONG nUnchecked = RowOf(sheet, "앵커\n2단");
  for (LONG r = 0; r < 4; ++r)
    EXPECT_EQ(VerdictInRow(sheet, nUnchecked + r), "검토 불가") << r;
  EXPECT_FALSE(sheet.FindRemark(anchor.m_arrReason[1]).empty());
  // The tie cable's jacking-force row: the force against the allowable tension of its chapter.
  const LONG nTieJack = RowOf(sheet, "Tie\nCable-1") + 1;
  EXPECT_EQ(VerdictInRow(sheet, nTieJack), tie.IsJackForceOk(0) ? "O.K" : "N.G");
  EXPECT_TRUE(sheet.HasNumber(tie.m_arrJackForce[0], 5e-3));
  EXPECT_TRUE(sheet.HasNumber(0.95 * tie.m_dPa, 5e-3));
}

// A support check whose governing input is zero (no analysis force: the member is in no stage; no
// bearing capacity) is not judged: the rows of its summary block that depend on it say "검토 불가"
// and its chapter says so too, never O.K or N.G from the zero.
TEST(CalcSummary, SupportChecksWithoutTheirGoverningInputAreNotJudged)
{
  struct Case
  {
    const char* name;
    const char* szLabel;
    LONG nFirst; // the block's first row not judged
    LONG nRows;
    const char* szReason; // what the summary's remark and the chapter both say; nullptr: not asked
    std::function<void(CStandCase&)> edit;
    std::function<void(CStandCase&, CXLFormatText*)> chapter;
  };
  const Case cases[] = {
      {"rock bolt in no stage", "락볼트\n1단", 0, 2, "해석 단계에 설치되지 않은 락볼트",
       [](CStandCase& c) { c.bolts[0].dForce = 0; },
       [](CStandCase& c, CXLFormatText* p) { c.Dispatch().m_pCalcRockBolt->WriteCalcNotCheckedRock(p); }},
      {"tie cable in no stage", "Tie\nCable-1", 0, 2, "해석 단계에 설치되지 않은 타이케이블",
       [](CStandCase& c) { c.ties[0].dForce = 0; },
       [](CStandCase& c, CXLFormatText* p)
       { c.Dispatch().m_pCalcTieCable->WriteCalcJewonTie(p, 7, 1, 1, 0); }},
      // The allowable-tension chapter says that no tie cable could be checked.
      {"every tie cable in no stage", "Tie\nCable-2", 0, 2, nullptr,
       [](CStandCase& c) { c.ties[0].dForce = c.ties[1].dForce = 0; },
       [](CStandCase& c, CXLFormatText* p)
       { c.Dispatch().m_pCalcTieCable->WriteCalcAllowTie(p, 7, 2, 1, 0); }},
      {"anchor level in no stage: force, free length, bond and jacking force", "앵커\n1단", 0, 4,
       "해석 단계에 설치되지 않은 앵커", [](CStandCase& c) { c.anchors[0].dForce = 0; },
       [](CStandCase& c, CXLFormatText* p)
       { c.Dispatch().m_pCalcAnchor->WriteCalcAnchorAllowCheck(p, 7, 1, 1, 0); }},
      {"raker in no stage: bending, compression and the combined ratio", "Raker", 0, 3,
       "해석 단계에 설치되지 않은 레이커", [](CStandCase& c) { c.rakerIn.dForce = 0; },
       [](CStandCase& c, CXLFormatText* p)
       { c.Dispatch().GetRakerCalc(0)->WriteCalcAllowStressExamineRaker(p, 7, 1, 1, 0); }},
      {"raker block without its bearing capacity: the bearing row", "Kicker\nBlock", 2, 1, nullptr,
       [](CStandCase& c) { c.blockIn.dQu = 0; },
       [](CStandCase& c, CXLFormatText* p)
       { c.Dispatch().GetRakerBlockCalc(0)->WriteCalcGigi_RakerPile(p, 7, 1, 1, 0); }},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CStandCase c;
    k.edit(c);
    c.Compute();
    CChapterSheet sheet;
    c.Write(sheet);
    const LONG nRow = RowOf(sheet, k.szLabel);
    ASSERT_GE(nRow, 0);
    for (LONG r = k.nFirst; r < k.nFirst + k.nRows; ++r)
      EXPECT_EQ(VerdictInRow(sheet, nRow + r), "검토 불가") << r;
    CChapterSheet chapter;
    k.chapter(c, chapter.text.get());
    const auto says = [](const CChapterSheet& where, const char* szText)
    {
      for (const auto& [pos, cell] : where.Sheet().GetCells())
        if (cell.strText.Find(szText) >= 0)
          return true;
      return false;
    };
    EXPECT_TRUE(says(chapter, "검토 불가")) << "the chapter says it";
    if (k.szReason)
    {
      EXPECT_TRUE(says(chapter, k.szReason)) << "the chapter gives the reason";
      EXPECT_TRUE(says(sheet, k.szReason)) << "the summary's remark gives the reason";
    }
  }
}

TEST(CalcSummary, SupportRowsAtEqualityFollowTheChapters)
{
  CStandCase c;
  CKsarCalcDanmyeon& d = c.Dispatch();
  // Sliding at exactly the project's required factor: the block's strict rule fails it, whatever
  // the overturning factor.
  c.Block().m_dFsSliding = c.s.Root().m_dSafetyRakerSliding;
  c.Block().m_dFsOverturning = 100;
  // A rock-bolt level whose applied length equals the larger required length passes.
  CKsarCalcRockBolt& bolt = *d.m_pCalcRockBolt;
  bolt.m_arrLength[1] = bolt.GetLmax(1);
  // A strut whose combined check does not apply.
  d.GetStrutCalc(0)->m_dFea = 0;
  CChapterSheet sheet;
  c.Write(sheet);
  const LONG nBlock = RowOf(sheet, "Kicker\nBlock");
  EXPECT_EQ(VerdictInRow(sheet, nBlock), "O.K");
  EXPECT_EQ(VerdictInRow(sheet, nBlock + 1), "N.G");
  EXPECT_EQ(VerdictInRow(sheet, RowOf(sheet, "락볼트\n2단")), "O.K");
  const LONG nCombined = RowOf(sheet, "버팀보") + 2;
  bool bText = false;
  for (const auto& pos : sheet.Find("범위초과"))
    bText = bText || pos.first == nCombined;
  EXPECT_TRUE(bText) << "the acting cell of the strut's combined row";
}

} // namespace
