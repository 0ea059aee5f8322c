// The deck-zone action driven through the picking path: the corners picked up to Return make one
// deck at the walls' top with its zone entity, as one step whose undo returns the project; corners
// on one point or on one line are refused and the action waits for more.
#include "PlacementActionFixture.h"

#include "Commands/Actions/DeckActions.h"
#include "Commands/DeckEntities.h"
#include "Deck/KsarLinning.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
using DeckActions = PlacementActions;

TEST_F(DeckActions, TheCornersPickedMakeOneDeckAtTheWallTopWithItsZone)
{
  const CState before = State();
  Start(kCmdActionDeckZone, "Linning");
  Type(CVector(0, 0, 0));
  Type(CVector(12, 0, 0));
  Type(CVector(12, 0.005, 0));
  EXPECT_TRUE(Logged("길이가 0인 부재는 만들 수 없습니다.")) << "a corner on the last one";
  Type(CVector(20, 0, 0));
  Return();
  EXPECT_TRUE(Logged(kDeckZoneFlat)) << "three corners on one line";
  ASSERT_NE(Manage().GetCurAction(), nullptr) << "the action waits for another corner";
  EXPECT_EQ(Site().GetBokgongSize(), 0);
  Type(CVector(20, 8, 0));
  Type(CVector(0, 8, 0));
  Return();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), 1u);
  ASSERT_EQ(Site().GetBokgongSize(), 1);
  const CKsarLinning& deck = *Site().GetLining(Site().GetLiningFirstKey());
  const CDPointArray& outline = deck.GetOutline();
  ASSERT_GE(outline.GetSize(), 5);
  EXPECT_DOUBLE_EQ(outline[0].x, outline[outline.GetUpperBound()].x) << "closed with its first point";
  EXPECT_DOUBLE_EQ(outline[0].y, outline[outline.GetUpperBound()].y);
  auto* pZone = dynamic_cast<CSmartPieceRegularLinning*>(Manage().GetEtt(deck.GetKeyEtt()));
  ASSERT_NE(pZone, nullptr);
  EXPECT_EQ(pZone->GetEttKind(), kEttKindDeckZone);
  ASSERT_GT(pZone->GetOutline().GetSize(), 0);
  for (INT_PTR i = 0; i < pZone->GetOutline().GetSize(); ++i)
    EXPECT_NEAR(pZone->GetOutline()[i].z, 10.0, 1e-9) << "at the walls' top";
  const CState after = State();
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(State() == before);
  EXPECT_EQ(Site().GetBokgongSize(), 0);
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_TRUE(State() == after);

  // Esc after some corners leaves nothing.
  Start(kCmdActionDeckZone, "Linning");
  Type(CVector(0, 0, 0));
  Type(CVector(5, 0, 0));
  Router().OnCancel();
  EXPECT_EQ(Steps(), 1u);
  EXPECT_TRUE(State() == after);
}
} // namespace
