// The leader labels of a plan kept apart: a label meeting one of the same texts is left out, a label of
// other texts whose box meets one before it moves out along its rise by the least distance that leaves
// the clearance unless that is further than its own size and its texts are shown elsewhere, and labels
// apart stay as drawn.
#include "Plan/LeaderLabels.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// The canvas's leader defaults at scale 1: text height 2.5, gap 1 (the clearance). Hangul characters
// are one text height wide.
CSkedra Plan()
{
  CSkedra plan;
  plan.SetScaleDim(1.0);
  return plan;
}

std::vector<const CSkLeader*> Leaders(const CSkedraBase& plan)
{
  std::vector<const CSkLeader*> out;
  for (const CSkedraEntity& e : plan.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>())
      out.push_back(l);
  return out;
}

} // namespace

// A at (0, 0) with a 45-degree rise of 10 and a shelf of 20: the rise ends at (7.0711, 7.0711), the
// shelf's middle is 10 further along x. "버팀보" (3 x 2.5 = 7.5 wide) stands 1 above the shelf, up to
// 3.5 above it; "중간파일" (10 wide) 1 to 3.5 below it: A's box is x 12.0711..22.0711, y
// 3.5711..10.5711. B, of the texts the other way round and drawn 2 further along x, meets it; moving
// along (1, 1)/sqrt 2 it clears A by 1 above A's top after (10.5711 + 1 - 3.5711) sqrt 2 = 8 sqrt 2 (to
// its right only after 9 sqrt 2): B's rise becomes 10 + 8 sqrt 2 = 21.3137. A second print of A, and a
// label of A's texts 3 above A, meet A: A names their members already and they go. D, of A's texts but
// far away, stays.
TEST(LeaderLabels, ACrowdedLabelMovesAlongItsRiseAndACrowdOfOneLabelIsNamedOnce)
{
  CSkedra plan = Plan();
  plan.GiSiArrowExtend(0.0, 0.0, 10.0, 20.0, 1, "버팀보", "중간파일", 0);   // A
  plan.GiSiArrowExtend(2.0, 0.0, 10.0, 20.0, 1, "중간파일", "버팀보", 0);   // B
  plan.GiSiArrowExtend(0.0, 0.0, 10.0, 20.0, 1, "버팀보", "중간파일", 0);   // A again
  plan.GiSiArrowExtend(0.0, 3.0, 10.0, 20.0, 1, "버팀보", "중간파일", 0);   // beside A
  plan.GiSiArrowExtend(100.0, 0.0, 10.0, 20.0, 1, "버팀보", "중간파일", 0); // D
  KsarDraw::SpreadLeaderLabels(plan);

  const auto leaders = Leaders(plan);
  ASSERT_EQ(leaders.size(), 3u);
  EXPECT_DOUBLE_EQ(leaders[0]->p.x, 0.0);
  EXPECT_DOUBLE_EQ(leaders[0]->dRise, 10.0);
  EXPECT_EQ(leaders[1]->strUpper, "중간파일");
  EXPECT_DOUBLE_EQ(leaders[1]->p.x, 2.0); // the arrow stays on its member
  EXPECT_NEAR(leaders[1]->dRise, 10.0 + 8.0 * std::sqrt(2.0), 1e-9);
  EXPECT_DOUBLE_EQ(leaders[2]->p.x, 100.0);
  EXPECT_DOUBLE_EQ(leaders[2]->dRise, 10.0);
}

// Three labels of different three-character texts with a level rise (code 0) of 2 and a shelf of 10 at
// (0, 0), (0, 3) and (0, 7): each text is 7.5 wide about the shelf's middle x = 7, so each box spans
// x 3.25..10.75, and y -3.5..3.5 (A), -0.5..6.5 (B), 3.5..10.5 (C). They can only move along +x. B
// meets A and clears it by 1 after 10.75 + 1 - 3.25 = 8.5: rise 2 + 8.5 = 10.5, box x 11.75..19.25. C
// comes within 0 of A (less than the clearance 1) and is just 1 beside B: it first moves 8.5 past A,
// where it meets B (y 3.5..6.5 shared), then past B by 19.25 + 1 - 3.25 = 17: rise 2 + 17 = 19.
TEST(LeaderLabels, LevelRisesStepLabelsAlongTheirShelfInTurn)
{
  CSkedra plan = Plan();
  plan.GiSiArrowExtend(0.0, 0.0, 2.0, 10.0, 0, "주형보", "주형보", 0);
  plan.GiSiArrowExtend(0.0, 3.0, 2.0, 10.0, 0, "받침보", "받침보", 0);
  plan.GiSiArrowExtend(0.0, 7.0, 2.0, 10.0, 0, "복공판", "복공판", 0);
  KsarDraw::SpreadLeaderLabels(plan);

  const auto leaders = Leaders(plan);
  ASSERT_EQ(leaders.size(), 3u);
  EXPECT_DOUBLE_EQ(leaders[0]->dRise, 2.0);
  EXPECT_NEAR(leaders[1]->dRise, 10.5, 1e-9);
  EXPECT_NEAR(leaders[2]->dRise, 19.0, 1e-9);
}

// A at (0, 0) with a level rise of 2 and a shelf of 10, "주형보" above and below: box x 3.25..10.75,
// y -3.5..3.5. "받침보" is labelled far away at (100, 0) first. Another "받침보" label at (0, 3) meets A
// and would have to move 10.75 + 1 - 3.25 = 8.5 along +x, more than its own width 7.5: it is left out,
// its texts being on the plan already. Drawn without the far label it moves by those 8.5 instead (rise
// 10.5), as the only label of its texts.
TEST(LeaderLabels, ALabelSentFarFromItsMemberIsLeftOutWhereItsTextsAreShown)
{
  for (const bool bShownFar : {true, false})
  {
    SCOPED_TRACE(bShownFar);
    CSkedra plan = Plan();
    plan.GiSiArrowExtend(0.0, 0.0, 2.0, 10.0, 0, "주형보", "주형보", 0);
    if (bShownFar)
      plan.GiSiArrowExtend(100.0, 0.0, 2.0, 10.0, 0, "받침보", "받침보", 0);
    plan.GiSiArrowExtend(0.0, 3.0, 2.0, 10.0, 0, "받침보", "받침보", 0);
    KsarDraw::SpreadLeaderLabels(plan);

    const auto leaders = Leaders(plan);
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_EQ(leaders[0]->strUpper, "주형보");
    EXPECT_DOUBLE_EQ(leaders[0]->dRise, 2.0);
    EXPECT_EQ(leaders[1]->strUpper, "받침보");
    EXPECT_DOUBLE_EQ(leaders[1]->p.x, bShownFar ? 100.0 : 0.0);
    EXPECT_NEAR(leaders[1]->dRise, bShownFar ? 2.0 : 10.5, 1e-9);
  }
}
