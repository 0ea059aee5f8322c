// Tests of the deck against a retaining wall: whether the deck lies along the wall, and the top points
// of the wall's excavation face, where the deck's default bearing beams along the wall start and end.
#include "Deck/BearingWallFace.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Fixture/SupportLayoutFixture.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Arrays/VectorArray.h"

#include <gtest/gtest.h>

#include <vector>

using ksar::test::CSupportLayoutFixture;

namespace
{

struct FaceCase
{
  const char* name;
  bool bReversed;
  // Neighbouring values bound one segment, so {0, 4, 10} makes two segments, 0 to 4 and 4 to 10.
  std::vector<double> cuts; // segment bounds along x, top 10, bottom 0
  std::vector<double> expectedX;
};

TEST(DeckWallFace, TopPointsWithoutRepeatsFarthestAlongTheWallFirst)
{
  // In the second case the segments have top corners at x 0, 4, 4 and 10. The shared 4 is listed
  // once, and the order runs from the far end back to the wall's start: 10, 4, 0. Reversing the
  // wall moves its start to x 10, so the same segments give 0, 4, 10.
  const FaceCase cases[] = {
      {"one segment", false, {0, 10}, {10, 0}},
      {"two segments share a top corner once, lower corners are covered", false, {0, 4, 10}, {10, 4, 0}},
      {"a wall run backwards starts at x 10", true, {0, 4, 10}, {0, 4, 10}},
  };
  for (const FaceCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSupportLayoutFixture f;
    CKsarRetainingWall* pWall = f.AddLineWall(c.bReversed);
    ASSERT_NE(pWall, nullptr);
    // Segments are added by rising x for the reversed wall too, so the expected order follows the
    // wall's direction and not the order of adding. Writing i + 1 < size avoids the unsigned wrap
    // that size - 1 would have on an empty list.
    for (std::size_t i = 0; i + 1 < c.cuts.size(); ++i)
      CSupportLayoutFixture::AddBodySegment(*pWall, c.cuts[i], c.cuts[i + 1], 10, 0);

    CVectorArray points;
    points.Add(CVector(99, 99, 99)); // replaced, not appended to
    GetWallFaceTopPoints(points, *pWall);
    // The size must match before the loop, which indexes expectedX by the same i. A placeholder
    // point left in the list would make it 3 instead of 2 in the first case.
    ASSERT_EQ(points.GetSize(), static_cast<INT_PTR>(c.expectedX.size()));
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
    {
      EXPECT_DOUBLE_EQ(points.GetAt(i).x, c.expectedX[static_cast<std::size_t>(i)]);
      EXPECT_DOUBLE_EQ(points.GetAt(i).y, 0.0);
      EXPECT_DOUBLE_EQ(points.GetAt(i).z, 10.0);
    }
  }
}

TEST(DeckWallFace, WallWithoutSegmentsHasNoTopPoints)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  ASSERT_NE(pWall, nullptr);
  CVectorArray points;
  // The list starts with a point so that the test can tell clearing from leaving alone: returning
  // early without emptying it would leave size 1.
  points.Add(CVector(1, 2, 3));
  GetWallFaceTopPoints(points, *pWall);
  EXPECT_EQ(points.GetSize(), 0);
}

struct AlongCase
{
  const char* name;
  std::vector<CVector> outline;
  bool bAlong;
};

TEST(DeckWallFace, DeckAlongTheWallNeedsAMeetingEdgeAndTwoNearPoints)
{
  // Wall line (0, 0)-(10, 0); side-pile section 400 mm, so points within 0.25 m of the line are near.
  const AlongCase cases[] = {
      {"wider than the wall, two corners 0.1 from it", {{-1, 0.1, 10}, {11, 0.1, 10}, {11, 5, 10}, {-1, 5, 10}}, true},
      {"wider than the wall, corners 0.5 from it", {{-1, 0.5, 10}, {11, 0.5, 10}, {11, 5, 10}, {-1, 5, 10}}, false},
      {"inside the wall's ends, no edge meets", {{1, 0.1, 10}, {9, 0.1, 10}, {9, 5, 10}, {1, 5, 10}}, false},
      {"far from the wall", {{20, 0, 10}, {30, 0, 10}, {30, 5, 10}, {20, 5, 10}}, false},
      {"one near corner only", {{-1, 0.1, 10}, {5, 5, 10}, {-1, 5, 10}}, false},
      {"an edge across the wall line", {{2, -1, 10}, {2, 0.1, 10}, {3, 0.1, 10}, {3, -1, 10}}, true},
  };
  // The first three cases separate the two conditions. Moving the corners from 0.1 to 0.5 puts
  // them beyond 0.25, and pulling the ends in to x 1 and 9 keeps them near but loses the meeting
  // edge. Either change alone turns the answer to false.
  for (const AlongCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSupportLayoutFixture f;
    CKsarRetainingWall* pWall = f.AddLineWall(false);
    ASSERT_NE(pWall, nullptr);
    CSupportLayoutFixture::AddBodySegment(*pWall, 0, 10, 10, 0);
    CKsarDBRetainingWall* pDB = pWall->GetDBDataLast();
    ASSERT_NE(pDB, nullptr);
    pDB->m_nSectionKind = 0;
    ASSERT_NE(pDB->m_pBeam, nullptr);
    // The height is in millimetres while the outlines are in metres. It has to be set before the
    // query, because the distance that counts as near depends on the section.
    pDB->m_pBeam->m_dH = 400.0;
    CVectorArray outline;
    for (const CVector& v : c.outline)
      outline.Add(v);
    EXPECT_EQ(IsDeckOutlineAlongWall(outline, *pWall), c.bAlong);
  }
}

struct BeamCountCase
{
  const char* name;
  std::vector<CVector> points;
  // One beam per pair of neighbours, so n points give n - 1 beams and a single point gives none.
  int nBeams;
};

TEST(DeckWallFace, WallBeamsBetweenNeighbouringTopPoints)
{
  const BeamCountCase cases[] = {
      {"one top point", {{10, 0, 10}}, 0},
      {"three top points", {{10, 0, 10}, {4, 0, 10}, {0, 0, 10}}, 2},
  };
  // The shift moves the points in y and z, so (10, 0, 10) becomes (10, 0.2, 8.5). A beam placed on
  // the unshifted points would fail the search below.
  const CVector vShift(0, 0.2, -1.5);
  for (const BeamCountCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSupportLayoutFixture f;
    CKsarLinning* pDeck = f.site.AddBokgong();
    ASSERT_NE(pDeck, nullptr);
    CVectorArray points;
    for (const CVector& v : c.points)
      points.Add(v);
    pDeck->AddWallBearingBeams("W1", "벽1", points, vShift, CDPoint(0, 1));
    ASSERT_EQ(pDeck->GetBearingSize(), c.nBeams);

    std::vector<CKsarBearingBeam*> beams;
    for (CKsarBearingBeam& b : SmartItems<CKsarBearingBeam>(pDeck->GetMapBearing()))
    {
      beams.push_back(&b);
    }
    for (CKsarBearingBeam* pBeam : beams)
    {
      EXPECT_TRUE(pBeam->IsWallBeam());
      EXPECT_TRUE(pBeam->IsOnWall());
      EXPECT_FALSE(pBeam->IsDouble());
      EXPECT_EQ(pBeam->GetPartFlag(), 0);
      EXPECT_EQ(pBeam->GetKeyRetWall(), CString("W1"));
      EXPECT_EQ(pBeam->GetKeyLinning(), pDeck->GetKey());
      EXPECT_EQ(pBeam->m_strSttMember, CString("벽1"));
      EXPECT_EQ(pBeam->m_strSttKind, CString("흙막이벽"));
      EXPECT_DOUBLE_EQ(pBeam->GetDirExcave().y, 1.0);
      // Each beam runs between two neighbouring shifted points.
      bool bFound = false;
      // The search tries each neighbouring pair, so the test does not depend on the order in which
      // the deck's map returns the beams. Start and end must match in the direction of the list,
      // here 10 to 4 or 4 to 0.
      for (std::size_t i = 0; i + 1 < c.points.size(); ++i)
        bFound = bFound || ((pBeam->GetLine1Stt() - (c.points[i] + vShift)).GetLength() < 1e-12 &&
                            (pBeam->GetLine1End() - (c.points[i + 1] + vShift)).GetLength() < 1e-12);
      EXPECT_TRUE(bFound);
      EXPECT_DOUBLE_EQ((pBeam->GetRefStt() - pBeam->GetLine1Stt()).GetLength(), 0.0);
      EXPECT_DOUBLE_EQ((pBeam->GetRefEnd() - pBeam->GetLine1End()).GetLength(), 0.0);
    }
  }
}

TEST(DeckWallFace, ReplacingWallBeamsBeforeTheirEntitiesExistLeavesOneSet)
{
  CSupportLayoutFixture f;
  CKsarLinning* pDeck = f.site.AddBokgong();
  ASSERT_NE(pDeck, nullptr);
  CVectorArray points;
  points.Add(CVector(10, 0, 10));
  points.Add(CVector(4, 0, 10));
  points.Add(CVector(0, 0, 10));
  // The first run finds no beams and removes with an empty key list, then adds two. The second
  // removes those two and adds two again, so the count ends at 2; without the removal it would be
  // 4.
  for (int nRun = 0; nRun < 2; ++nRun)
  {
    // Keys are gathered first and removed after the loop, so the map is not changed while it is
    // being walked.
    CStringList keys;
    for (CKsarBearingBeam& b : SmartItems<CKsarBearingBeam>(pDeck->GetMapBearing()))
    {
      keys.AddTail(b.GetKey());
    }
    pDeck->RemoveBearingBeam(keys);
    pDeck->AddWallBearingBeams("W1", "벽1", points, CVector(), CDPoint(0, 1));
  }
  EXPECT_EQ(pDeck->GetBearingSize(), 2);
}

} // namespace
