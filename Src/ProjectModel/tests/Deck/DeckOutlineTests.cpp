// The deck outline and the site's deck operations: edge lines, the inner line pattern, the deck's
// group items, user-defined areas, plan centroids, the two-line pick and the deck table sizes.
#include "Deck/KsarLinning.h"

#include "Deck/DeckTestCatalogue.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarUserDefLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Fixture/TinyProject.h"
#include "Fixture/WallDeckFixture.h"
#include "Wall/KsarRetainingWall.h"
#include "Site/KsarObj.h"
#include "Support/KsarSelect.h"

#include "Catalogue/KsarDBDataStd.h"
#include "GeometryExpect.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{
const double kTol = 1e-9;

// A deck of the site over the 10 x 4 rectangle (counter-clockwise unless bClockwise), at z.
CKsarLinning& RectangleDeck(CKsarObj& site, bool bClockwise = false, double z = 0.0)
{
  // Both lists start at (0, 0), but the first edge runs to (0, 4) when clockwise and to (10, 0)
  // otherwise, so the expected lines differ in order as well as direction.
  CVectorArray outline = bClockwise ? Points({{0, 0, z}, {0, 4, z}, {10, 4, z}, {10, 0, z}})
                                    : Points({{0, 0, z}, {10, 0, z}, {10, 4, z}, {0, 4, z}});
  // Each call adds another deck to the same site, so a test that calls this twice works on two
  // decks side by side.
  CKsarLinning& deck = *site.AddBokgong();
  deck.SetOutlineFromPolygon(outline);
  return deck;
}

// One expected line, given by its start a and end b; the direction counts, as the two ends are
// compared separately.
struct Line
{
  CVector a;
  CVector b;
};

// Compares by index, so the order in which the deck emits its lines is part of the expectation.
// The size assertions come first because they guard the indexing below; when one fails it leaves
// only this helper, and the calling test goes on.
void ExpectLines(const CVectorArray& arrStt, const CVectorArray& arrEnd, const std::vector<Line>& want)
{
  ASSERT_EQ(arrStt.GetSize(), static_cast<INT_PTR>(want.size()));
  ASSERT_EQ(arrEnd.GetSize(), arrStt.GetSize());
  for (size_t i = 0; i < want.size(); ++i)
  {
    SCOPED_TRACE(testing::Message() << "line " << i);
    ExpectNear(arrStt[i], want[i].a, kTol);
    ExpectNear(arrEnd[i], want[i].b, kTol);
  }
}

// Each edge is shifted 1 towards the inside and raised to 0.2, and keeps its full length: (0, 0)
// -> (10, 0) becomes y = 1 from x 0 to 10, not trimmed where it crosses its neighbours. Running
// both windings shows that the inside is found from the outline's orientation: it lies left of a
// counter-clockwise edge and right of a clockwise one.
TEST(DeckOutline, EdgeLinesMoveOneInwardAbovetheDeck)
{
  CTinyProject project(1);
  for (const bool bClockwise : {false, true})
  {
    SCOPED_TRACE(bClockwise ? "clockwise" : "counter-clockwise");
    CKsarLinning& deck = RectangleDeck(*project.Site(0), bClockwise);
    EXPECT_EQ(deck.GetOutline().GetSize(), 5) << "closed: the first point repeats";
    CVectorArray arrStt;
    CVectorArray arrEnd;
    deck.SetBokgongOutLine(arrStt, arrEnd, 0.0);
    if (!bClockwise)
      ExpectLines(arrStt, arrEnd,
                  {{{0, 1, 0.2}, {10, 1, 0.2}}, {{9, 0, 0.2}, {9, 4, 0.2}}, {{10, 3, 0.2}, {0, 3, 0.2}},
                   {{1, 4, 0.2}, {1, 0, 0.2}}});
    else
      ExpectLines(arrStt, arrEnd,
                  {{{1, 0, 0.2}, {1, 4, 0.2}}, {{0, 3, 0.2}, {10, 3, 0.2}}, {{9, 4, 0.2}, {9, 0, 0.2}},
                   {{10, 1, 0.2}, {0, 1, 0.2}}});
  }
}

TEST(DeckOutline, TooFewPointsOrNoSpacingGiveNoLines)
{
  CTinyProject project(1);
  CKsarLinning& twoPoints = *project.Site(0)->AddBokgong();
  twoPoints.SetOutlineFromPolygon(Points({{0, 0, 0}, {10, 0, 0}}));
  // Closing the outline repeats the first point, so two corners are stored as three points. A bare
  // count of stored points would therefore take this for a triangle.
  ASSERT_EQ(twoPoints.GetOutline().GetSize(), 3);
  // The arrays start with a stale point each, so a size of 0 afterwards proves that the call
  // empties them even when it has no lines to give.
  CVectorArray arrStt = Points({{1, 1, 1}});
  CVectorArray arrEnd = Points({{1, 1, 1}});
  twoPoints.SetBokgongOutLine(arrStt, arrEnd, 0.0);
  EXPECT_EQ(arrStt.GetSize(), 0) << "an outline of two corners has no inside";
  EXPECT_EQ(arrEnd.GetSize(), 0);

  CKsarLinning& deck = RectangleDeck(*project.Site(0));
  for (const double dSpace : {0.0, -1.5})
  {
    SCOPED_TRACE(dSpace);
    // Refilled on each pass, since the previous call has left the array empty and the check would
    // otherwise pass without any clearing.
    arrStt.Add(CVector());
    deck.SetBokgongInLine(arrStt, arrEnd, dSpace);
    EXPECT_EQ(arrStt.GetSize(), 0) << "a spacing that never moves the lines makes none";
  }
  // This deck was never given an outline at all, unlike the two-corner one above.
  CKsarLinning& empty = *project.Site(0)->AddBokgong();
  empty.SetBokgongOutLine(arrStt, arrEnd, 0.0);
  empty.SetBokgongInLine(arrStt, arrEnd, 1.5);
  EXPECT_EQ(arrStt.GetSize(), 0);
}

// The rectangle is 4 wide, so lines along the base stand at y = 4 - 1.5 = 2.5 and 4 - 3 = 1; a
// third at 4.5 would leave the deck.
TEST(DeckOutline, InnerPatternAlongAndAcrossTheLongestEdge)
{
  CTinyProject project(1);
  CKsarLinning& deck = RectangleDeck(*project.Site(0), false, 0.0);
  CVectorArray arrStt;
  CVectorArray arrEnd;
  deck.SetBokgongInLine(arrStt, arrEnd, 1.5);
  // The two long edges tie; the later one, (10, 4) -> (0, 4), is the base. Along it: 1.5 and 3.0
  // inside (none outside); across it: every 1.5 from its first corner (10, 4) to 9.0.
  std::vector<Line> want = {{{10, 2.5, 0.2}, {0, 2.5, 0.2}}, {{10, 1.0, 0.2}, {0, 1.0, 0.2}}};
  // The cross lines follow the lines along the base and run from y 0 to 4. They stand at x = 8.5,
  // 7, 5.5, 4, 2.5 and 1; k = 7 would give -0.5, outside the deck.
  for (int k = 1; k <= 6; ++k)
    want.push_back({{10 - 1.5 * k, 0, 0.2}, {10 - 1.5 * k, 4, 0.2}});
  ExpectLines(arrStt, arrEnd, want);
}

TEST(DeckOutline, SiteCreatesTheDeckAndItsGroupsOnce)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  auto pDeckItem = std::make_unique<CVxLtEntityItem>("복공");
  // Set before the deck is created, because the deck's groups are hung under this item during
  // creation. The site is handed a plain pointer; the test keeps ownership.
  site.SetLtItemLinning(pDeckItem.get());

  site.SetLinningCreate(CVectorArray());
  EXPECT_EQ(site.GetBokgongSize(), 0) << "an empty outline makes no deck";

  // Three corners at different heights: the highest, -3, is applied to all of them, and closing
  // the outline makes four points.
  site.SetLinningCreate(Points({{0, 0, -3}, {10, 0, -5}, {10, 4, -4}}));
  ASSERT_EQ(site.GetBokgongSize(), 1);
  CKsarLinning& deck = *site.GetLining(site.GetLiningFirstKey());
  ASSERT_EQ(deck.GetOutline3D().GetSize(), 4);
  for (INT_PTR i = 0; i < 4; ++i)
    EXPECT_EQ(deck.GetOutline3D()[i].z, -3.0) << "the whole deck at the highest z";
  EXPECT_EQ(deck.GetOutline()[3].x, 0.0);
  EXPECT_TRUE(deck.IsUse());
  EXPECT_EQ(deck.GetValue55(), 0);

  deck.MakeLinningObj();
  ASSERT_EQ(pDeckItem->GetChildCount(), 1) << "a second call makes no second set of groups";
  const CVxLtEntityItem* pOwn = pDeckItem->GetChildItem(deck.GetLinningName());
  ASSERT_NE(pOwn, nullptr);
  // The groups are walked as siblings in exactly this order, so reordering or adding a group in
  // the deck needs the same change here. The null check after the loop rules out a further group.
  const char* names[] = {"복공면", "복공판", "주형받침보", "주형보", "주형브레이싱", "주형스티프너", "사용자정의복공", "중간파일"};
  const CVxLtEntityItem* pChild = pOwn->GetChildItem();
  for (const char* name : names)
  {
    ASSERT_NE(pChild, nullptr) << name;
    EXPECT_EQ(pChild->GetLtName(), CString(name));
    pChild = pChild->GetNextSiblingItem();
  }
  EXPECT_EQ(pChild, nullptr);
  // The item is declared after the project and so is destroyed before it; clearing the pointer
  // keeps the site from holding a dead item while it is torn down.
  site.SetLtItemLinning(nullptr);
}

TEST(DeckOutline, TopElevationAndUserDefinedAreas)
{
  // With only negative heights the answer must still be -3, which a maximum started from 0 would
  // miss. Zero is the answer for an empty list alone.
  EXPECT_EQ(CKsarLinning::GetTopElevation(Points({{0, 0, -3}, {1, 1, -5}})), -3.0);
  EXPECT_EQ(CKsarLinning::GetTopElevation(CVectorArray()), 0.0);

  CTinyProject project(1);
  SetDeckCatalogue(*project.Catalogue().m_pDBDefault);
  CKsarLinning& deck = *project.Site(0)->AddBokgong();
  // A refused area takes no index: the first one really made below gets 1.
  EXPECT_EQ(deck.CreateUserDefLinning(CVectorArray(), 0.0), nullptr);
  EXPECT_EQ(deck.GetUserDefLinningSize(), 0);

  // The base point is the square's centre at its own height, (1, 1, 1), and the top point lies one
  // thickness higher, at 1 + 0.2 = 1.2.
  CKsarUserDefLinning* pArea = deck.CreateUserDefLinning(Points({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}), 0.0);
  ASSERT_NE(pArea, nullptr);
  EXPECT_DOUBLE_EQ(pArea->GetThick(), 0.2) << "thickness 0: the deck plate's height in metres";
  ExpectNear(pArea->GetPosBase(), CVector(1, 1, 1), kTol);
  ExpectNear(pArea->GetPosTop(), CVector(1, 1, 1.2), kTol);
  EXPECT_EQ(pArea->GetIndex(), 1);

  // Three equal points still make an area, reduced to a single vertex, and a thickness other than
  // 0 is taken as given.
  CKsarUserDefLinning* pPoint = deck.CreateUserDefLinning(Points({{3, 3, 0}, {3, 3, 0}, {3, 3, 0}}), 0.5);
  ASSERT_NE(pPoint, nullptr);
  EXPECT_EQ(pPoint->GetPolygon().GetSize(), 1) << "coincident points keep one";
  EXPECT_EQ(pPoint->GetThick(), 0.5);
  EXPECT_EQ(pPoint->GetIndex(), 2);
}

// The centroid is weighted by area, not by vertices. The L is a 2 x 1 rectangle centred at x 1
// plus a unit square centred at x 0.5, so x = (2 * 1 + 1 * 0.5) / 3 = 5/6. For the closed square a
// vertex mean would give 0.4, as the corner (0, 0) counts twice. Without area that weighting would
// divide by zero, hence the mean (0 + 1 + 3) / 3.
TEST(SiteDecks, CentroidAndFarthestPoint)
{
  CTinyProject project(1);
  const CKsarObj& site = *project.Site(0);
  struct Case
  {
    const char* name;
    CVectorArray points;
    CVector want;
  };
  const Case cases[] = {
      {"unit square counter-clockwise", Points({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}}), {0.5, 0.5, 2}},
      {"unit square clockwise, closed", Points({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}), {0.5, 0.5, 0}},
      {"L shape", Points({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}), {5.0 / 6.0, 5.0 / 6.0, 0}},
      {"zero area: the vertex mean", Points({{0, 0, 1}, {1, 0, 1}, {3, 0, 1}}), {4.0 / 3.0, 0, 1}},
      {"empty list", CVectorArray(), {0, 0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNear(site.GetCenterPointAtPolygon(c.points), c.want, 1e-12);
  }
  // (0, 3) and (-3, 0) are equally far from the origin, and the later one wins. An empty list
  // gives the zero vector, not the reference point.
  ExpectNear(site.GetVectorAtStt(Points({{1, 0, 0}, {0, 3, 0}, {-3, 0, 0}}), CVector()), CVector(-3, 0, 0), 0.0);
  ExpectNear(site.GetVectorAtStt(CVectorArray(), CVector(1, 1, 1)), CVector(), 0.0);
}

TEST(SiteDecks, TwoLinePickAndCrossingTest)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CObArray& picks = site.m_arrSelectBokgong;
  // The array stores pointers, so the returned records stay valid for the test while more are
  // added.
  auto add = [&](CVector a, CVector b)
  {
    auto* p = new CKsarSelect;
    p->m_vPoint1 = a;
    p->m_vPoint2 = b;
    picks.Add(p);
    return p;
  };
  // A ends 200 short of B's line x = 1200, and B starts 100 above A's line y = 0. Both gaps are
  // under the 500 by which the lines are lengthened, so they meet at (1200, 0). C is parallel to
  // A.
  CKsarSelect* pA = add({0, 0, 0}, {1000, 0, 0});
  CKsarSelect* pB = add({1200, 100, 0}, {1200, 1000, 0});
  CKsarSelect* pC = add({0, 5000, 0}, {1000, 5000, 0});
  EXPECT_FALSE(site.IsAddBokgong()) << "no record under the cursor";

  pA->SetClose(TRUE);
  EXPECT_TRUE(site.IsAddBokgong());
  EXPECT_TRUE(pA->IsSelected() && pA->IsFirstLine());
  // The close flag marks the record under the cursor; it is moved from A to B so that the second
  // pick can only mean B.
  pA->SetClose(FALSE);
  pB->SetClose(TRUE);
  EXPECT_TRUE(site.IsAddBokgong());
  EXPECT_TRUE(pB->IsSelected());
  EXPECT_FALSE(pB->IsFirstLine()) << "the second line";
  EXPECT_TRUE(site.IsCrossBogkong()) << "lengthened by 500 the two lines of an L meet";
  // A successful crossing uses up the pair: both selections are dropped and B's flag returns to
  // first line, ready for new picks.
  EXPECT_FALSE(pA->IsSelected() || pB->IsSelected());
  EXPECT_TRUE(pB->IsFirstLine());

  // The pair is set by hand here, bypassing the picking, to test the crossing alone.
  pA->SetSelected(TRUE);
  pC->SetSelected(TRUE);
  pC->SetFirstLine(FALSE);
  EXPECT_FALSE(site.IsCrossBogkong()) << "parallel lines 5000 apart";
  EXPECT_TRUE(pA->IsSelected()) << "no crossing changes nothing";
  pC->SetFirstLine(TRUE);
  EXPECT_FALSE(site.IsCrossBogkong()) << "two first lines: the second line is missing";

  pB->SetClose(FALSE);
  pC->SetClose(TRUE);
  EXPECT_TRUE(site.IsAddBokgong()) << "a third pick starts a new first line";
  EXPECT_FALSE(pA->IsSelected());
  EXPECT_TRUE(pC->IsSelected() && pC->IsFirstLine());
}

TEST(SiteDecks, LookupsAndTableSizes)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  EXPECT_EQ(site.GetLinningTableSu(), 0);
  EXPECT_EQ(site.GetBokgongTableSize(), 0);
  EXPECT_EQ(site.GetLinningMaxPoint(), 0);
  CKsarLinning& first = RectangleDeck(site);
  CKsarLinning& second = *site.AddBokgong();
  second.SetOutlineFromPolygon(Points({{20, 0, 0}, {30, 0, 0}, {30, 5, 0}, {25, 8, 0}, {20, 5, 0}}));
  // The second deck has five corners, stored as six points once closed; the rectangle has only
  // five points.
  EXPECT_EQ(site.GetLinningMaxPoint(), 6);
  EXPECT_EQ(site.GetLinningKeyInPoint(CDPoint(5, 2)), first.GetKey());
  // (25, 7) lies under the peak at (25, 8) but above the side corners at y 5, so it is found by
  // the real outline. (15, 2) falls in the gap between the decks.
  EXPECT_EQ(site.GetLinningKeyInPoint(CDPoint(25, 7)), second.GetKey());
  EXPECT_EQ(site.GetLinningKeyInPoint(CDPoint(15, 2)), "");

  // The two members go on different decks, so the table size has to look through all decks of the
  // site: 2 + 1 + 1 + 0 = 4.
  first.AddBearingBeam();
  second.AddGirderBracing();
  EXPECT_EQ(site.GetBokgongTableSize(), 4) << "two decks, bearing beams, bracing, no middle piles";
  EXPECT_EQ(site.GetLinningTableSu(), 2);
}

TEST(SiteDecks, RequestsWithoutEffectAnswerTheirConstants)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CDoubleArray values;
  CDPointArray points;
  CDPoint a(1, 1);
  CDPoint b(2, 2);
  EXPECT_FALSE(site.IsOmitStiffner("a", "b"));
  EXPECT_EQ(site.IsBokgngMidPileDan(0, values, points), 0);
  EXPECT_EQ(site.GetMidPileLeftRightJuhyeung(0, values, points), 0);
  EXPECT_EQ(site.GetPieceBraDB("a", "b", 1), nullptr);
  EXPECT_EQ(site.GetLengthJuhyeung(0, a, b, 0), 0.0);
  EXPECT_EQ(site.GetCtcBokgongMidPile(0, 0, 0, 0), 0.0);
  site.GetMidPileInBearingBeam(0, 0, values);
  EXPECT_EQ(values.GetSize(), 0);
  // The points passed in keep their values too.
  EXPECT_EQ(a.x, 1.0);
}

TEST(SiteDecks, GirdersAgainstTheWallLines)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  const CKsarRetainingWall& wall = *AddSampleWall(site);
  const CVector u1 = wall.GetIPUpper(1);
  const CVector u0 = wall.GetIPUpper(0);
  // Guards the unit vector below, which needs a wall line with some length in plan.
  ASSERT_GT((CDPoint(u0) - CDPoint(u1)).GetLength(), 0.0);
  const CVector mid = (u1 + u0) * 0.5;
  // The plan normal of the wall line. Positions along it from mid are signed: a girder from -2 to
  // +2 crosses the line, one from +1 to +3 stays on one side.
  const CDPoint across = (CDPoint(u0) - CDPoint(u1)).GetUnitVector().GetRotateCCW90();
  CKsarLinning& deck = *site.AddBokgong();
  CKsarMainGirder& crossing = *deck.AddMainGirder();
  CKsarMainGirder& beside = *deck.AddMainGirder();
  CKsarMainGirder& loose = *deck.AddMainGirder();
  project.AddBeam(&crossing, mid - CVector(across) * 2.0, mid + CVector(across) * 2.0);
  project.AddBeam(&beside, mid + CVector(across) * 1.0, mid + CVector(across) * 3.0);
  // Given a stale count of 3 before the site's pass, so that the 0 expected later can only come
  // from a reset. Unlike the other two, this girder gets no beam entity.
  loose.SetMeetRetWall(TRUE, 3);
  site.SetMainGirderAtReWall();
  EXPECT_TRUE(crossing.IsMeetRetWall());
  EXPECT_EQ(crossing.GetMeetRetWallCount(), 1);
  EXPECT_FALSE(beside.IsMeetRetWall());
  EXPECT_EQ(loose.GetMeetRetWallCount(), 0) << "reset, and no entity to test";

  const double dCross = site.GetMeetJuhyeungSoilWallDist(mid - CVector(across) * 2.0, mid + CVector(across) * 2.0);
  // The crossing distance is checked only when the wall has catalogue data and a side pile type
  // other than 0; it then equals the side pile's width. The girder beside the wall must give 0 in
  // either case.
  if (wall.GetDBDataLast() && wall.GetSidePileBeamType() != 0)
  {
    EXPECT_DOUBLE_EQ(dCross, wall.GetWidthSidePile(1));
  }
  EXPECT_EQ(site.GetMeetJuhyeungSoilWallDist(mid + CVector(across) * 1.0, mid + CVector(across) * 3.0), 0.0);
}

} // namespace
