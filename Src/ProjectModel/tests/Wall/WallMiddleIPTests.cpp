// The middle IPs of a wall line from its upper and lower point rows and the ground and excavation
// mesh faces: candidates without repeats, their order along the line and their elevations.
#include "Wall/KsarRetainingWall.h"

#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"

#include "VxEttFace.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{
// Feeds point rows and mesh faces to SetMiddleIP and reads the result back through GetMidIPCount
// and GetArrMiddleIP. An entry of the result is not a position: x is the plan step from the
// previous point of the line, y the upper elevation and z the lower one. The first test takes
// elevations from the rows, the second from mesh faces, and the third covers short rows, an empty
// row and a wall without a site.
constexpr double kTol = 1e-9;

// The end points of a row bound the line and give no entry. In the first case the inner points lie
// at x = 3 and 6, so the steps are 3 - 0 and 6 - 3. The lower row has no point at x = 6, and the
// elevation there is 0, not a value interpolated between -1 and 0.
TEST(WallMiddleIP, CandidatesOrderedAlongTheLineWithTheirRowElevations)
{
  CTinyProject project(1);
  CKsarRetainingWall& wall = *project.Site(0)->AddRetainingWall();
  const CPtrList noFaces;
  struct Case
  {
    const char* name;
    CVectorArray upper;
    CVectorArray lower;
    std::vector<CVector> expected; // (step, upper z, lower z)
  };
  // The third case gives its inner points as y = 7, then 2; sorted, they yield the steps 2 - 0 and
  // 7 - 2, each with its own elevation.
  const Case cases[] = {
      {"a lower repeat of an upper point goes",
       Points({{0, 0, 10}, {3, 0, 11}, {6, 0, 12}, {10, 0, 10}}),
       Points({{0, 0, 0}, {3, 0, -1}, {10, 0, 0}}),
       {{3, 11, -1}, {3, 12, 0}}},
      {"a line drawn towards -x sorts by x descending",
       Points({{10, 0, 10}, {6, 0, 9}, {3, 0, 8}, {0, 0, 10}}),
       Points({{10, 0, 0}, {3, 0, -2}, {0, 0, 0}}),
       {{4, 9, 0}, {3, 8, -2}}},
      {"a line across x sorts by y",
       Points({{5, 0, 10}, {5, 7, 9}, {5, 2, 8}, {5, 9, 10}}),
       Points({{5, 0, 0}, {5, 9, 0}}),
       {{2, 8, 0}, {5, 9, 0}}},
      {"only the lower row has inner points",
       Points({{0, 0, 10}, {10, 0, 10}}),
       Points({{0, 0, 0}, {4, 0, -3}, {10, 0, 0}}),
       {{4, 0, -3}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray upper = c.upper;
    CVectorArray lower = c.lower;
    wall.SetMiddleIP(noFaces, noFaces, upper, lower, 0.01);
    // A wrong count has to end the test here, because the loop indexes the result by the expected
    // size.
    ASSERT_EQ(wall.GetMidIPCount(), static_cast<LONG>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i)
    {
      const CVector& v = wall.GetArrMiddleIP()[static_cast<INT_PTR>(i)];
      EXPECT_NEAR(v.x, c.expected[i].x, kTol);
      EXPECT_NEAR(v.y, c.expected[i].y, kTol);
      EXPECT_NEAR(v.z, c.expected[i].z, kTol);
    }
  }
}

TEST(WallMiddleIP, MeshFacesGiveTheHighestGroundAndTheLowestExcavation)
{
  CTinyProject project(1);
  CKsarRetainingWall& wall = *project.Site(0)->AddRetainingWall();
  CVxEttFace ground;
  CVxEttFace groundHigh;
  CVxEttFace bottom;
  CVxEttFace bottomLow;
  ground.SetRectangle(CVector(0, -5, 10), CVector(20, -5, 10), CVector(20, 5, 10), CVector(0, 5, 10));
  groundHigh.SetRectangle(CVector(0, -5, 12), CVector(5, -5, 12), CVector(5, 5, 12), CVector(0, 5, 12));
  bottom.SetRectangle(CVector(0, -5, 0), CVector(20, -5, 0), CVector(20, 5, 0), CVector(0, 5, 0));
  bottomLow.SetRectangle(CVector(0, -5, -4), CVector(5, -5, -4), CVector(5, 5, -4), CVector(0, 5, -4));
  // The lists hold bare pointers to the local faces and do not own them, so the faces must outlive
  // the call.
  CPtrList upperFaces;
  CPtrList lowerFaces;
  upperFaces.AddTail(&ground);
  upperFaces.AddTail(&groundHigh);
  lowerFaces.AddTail(&bottom);
  lowerFaces.AddTail(&bottomLow);
  // The rows say 99 throughout, so an elevation taken from a row instead of a face would show. At
  // x = 3 two faces overlap on each side (10 and 12, 0 and -4); x = 8 lies beyond the small faces,
  // which end at 5.
  CVectorArray upper = Points({{0, 0, 99}, {3, 0, 99}, {8, 0, 99}, {10, 0, 99}});
  CVectorArray lower = Points({{0, 0, 99}, {10, 0, 99}});
  wall.SetMiddleIP(upperFaces, lowerFaces, upper, lower, 0.001);
  ASSERT_EQ(wall.GetMidIPCount(), 2);
  const CVectorArray& mid = wall.GetArrMiddleIP();
  EXPECT_NEAR(mid[0].y, 12.0, kTol) << "the higher of two ground faces";
  EXPECT_NEAR(mid[0].z, -4.0, kTol) << "the lower of two excavation faces";
  EXPECT_NEAR(mid[1].y, 10.0, kTol);
  EXPECT_NEAR(mid[1].z, 0.0, kTol);
}

TEST(WallMiddleIP, ShortRowsOrNoSiteLeaveTheListAlone)
{
  CTinyProject project(1);
  CKsarRetainingWall& wall = *project.Site(0)->AddRetainingWall();
  wall.GetArrMiddleIP().Add(CVector(5, 10, 0));
  const CPtrList noFaces;
  CVectorArray upper = Points({{0, 0, 10}, {10, 0, 10}});
  CVectorArray lower = Points({{0, 0, 0}, {10, 0, 0}});
  wall.SetMiddleIP(noFaces, noFaces, upper, lower, 0.01);
  // Rows of two points have no inner point, so the entry added by hand stays.
  EXPECT_EQ(wall.GetMidIPCount(), 1);
  CVectorArray empty;
  CVectorArray three = Points({{0, 0, 0}, {4, 0, -3}, {10, 0, 0}});
  wall.SetMiddleIP(noFaces, noFaces, empty, three, 0.01);
  ASSERT_EQ(wall.GetMidIPCount(), 1);
  // The count is 1 before and after this call; x = 4 instead of the earlier 5 proves that the
  // entry was replaced.
  EXPECT_NEAR(wall.GetArrMiddleIP()[0].x, 4.0, kTol)
      << "an empty upper row: the line starts at the first lower point";
  EXPECT_NEAR(wall.GetArrMiddleIP()[0].z, -3.0, kTol);

  CKsarRetainingWall loose;
  CVectorArray four = Points({{0, 0, 10}, {3, 0, 11}, {6, 0, 12}, {10, 0, 10}});
  // These rows do have inner points, so the empty result comes from the missing site alone.
  loose.SetMiddleIP(noFaces, noFaces, four, three, 0.01);
  EXPECT_EQ(loose.GetMidIPCount(), 0) << "no site";
}

} // namespace
