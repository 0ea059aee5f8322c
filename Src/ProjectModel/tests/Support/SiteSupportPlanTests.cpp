// The site's plan queries beside its default supports: point-in-polygon tests (a ray through a
// vertex included), nearest values, points by distance, wall corners, the ray's exit from a
// rectangle and the wall top under a plan point.
#include "Site/KsarObj.h"
#include "Fixture/PointRows.h"

#include "Fixture/SiteSupportFixture.h"
#include "Fixture/TinyProject.h"
#include "Wall/KsarRetainingWall.h"

#include "MessageBox.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

TEST(SiteSupportPlan, PointInPolygonBothTestsAgree)
{
  // The corners are listed once, without repeating the first, so both tests have to close the
  // outline themselves.
  const CDPointArray square = PlanPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const CDPointArray diamond = PlanPoints({{1, 0}, {2, 1}, {1, 2}, {0, 1}});
  const CDPointArray empty;
  struct Case
  {
    const char* name;
    const CDPointArray* pPolygon;
    CDPoint pt;
    BOOL bInside;
  };
  // From (0.5, 1) the ray meets the vertex (2, 1), where two edges join. Counting both edges would
  // give 2 crossings and a wrong "outside"; one crossing is odd, so inside. From (-1, 1) the ray
  // passes (0, 1) and (2, 1), one crossing each, which is even, so outside.
  const Case cases[] = {
      {"centre of the unit square", &square, {0.5, 0.5}, TRUE},
      {"right of the square", &square, {2, 0.5}, FALSE},
      {"above the square", &square, {0.5, 2}, FALSE},
      {"empty polygon", &empty, {0.5, 0.5}, FALSE},
      {"ray through the far vertex of a diamond counts it once", &diamond, {0.5, 1}, TRUE},
      {"ray through both side vertices from outside", &diamond, {-1, 1}, FALSE},
      {"ray along the square's top edge from outside", &square, {-1, 1}, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CKsarObj::PtInPolygon(c.pt, *c.pPolygon), c.bInside);
    EXPECT_EQ(CKsarObj::IsInPolygon(c.pt, *c.pPolygon), c.bInside);
  }
}

TEST(SiteSupportPlan, NearestValueAndPointsByDistance)
{
  CDoubleArray values;
  // An empty list answers 0.
  EXPECT_EQ(CKsarObj::GetNearDist(values, 6.0), 0.0);
  for (double v : {3.0, 8.0, 5.0})
    values.Add(v);
  // The distances from 6 are 3, 2 and 1, so 5 wins although it was added last.
  EXPECT_EQ(CKsarObj::GetNearDist(values, 6.0), 5.0);
  CDoubleArray tie;
  tie.Add(4.0);
  tie.Add(8.0);
  EXPECT_EQ(CKsarObj::GetNearDist(tie, 6.0), 4.0) << "the first of equal distances";

  // The z values serve as labels, since the sort goes by plan distance: 5, 3, 3 and 1. If z were
  // counted too, the last point would not come first. The two points at distance 3 must keep their
  // order.
  CVectorArray points;
  points.Add(CVector(5, 0, 1));
  points.Add(CVector(0, 3, 2));
  points.Add(CVector(-3, 0, 3)); // as far as the second
  points.Add(CVector(1, 0, 9));
  CKsarObj::GetPointSort(CDPoint(0, 0), points);
  ASSERT_EQ(points.GetSize(), 4);
  EXPECT_EQ(points.GetAt(0).z, 9.0);
  EXPECT_EQ(points.GetAt(1).z, 2.0);
  EXPECT_EQ(points.GetAt(2).z, 3.0);
  EXPECT_EQ(points.GetAt(3).z, 1.0);
}

TEST(SiteSupportPlan, WallCornersOfAClosedChainAreListedOnce)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  AddSiteWall(site, CVector(0, 0, 10), CVector(20, 0, 10));
  AddSiteWall(site, CVector(20, 0, 10), CVector(20, 15, 10));
  AddSiteWall(site, CVector(20, 15, 10), CVector(0, 15, 10));
  AddSiteWall(site, CVector(0, 15, 10), CVector(0, 0, 10));
  CVectorArray corners;
  // An old entry that the call has to clear before it lists the corners.
  corners.Add(CVector(99, 99, 99));
  // Four walls have eight ends, and each corner is shared by two of them.
  EXPECT_EQ(site.GetSoilWallAllPoints(corners), 4);
  ASSERT_EQ(corners.GetSize(), 4);
  EXPECT_EQ(corners.GetAt(1).x, 20.0);
  EXPECT_EQ(corners.GetAt(2).y, 15.0);
}

TEST(SiteSupportPlan, RayLeavesTheRectangleAwayFromItsStart)
{
  CTinyProject project(1);
  const CKsarObj& site = *project.Site(0);
  // The order is left, top, right, bottom with y pointing up, so top is the larger y.
  const CDRect rect(0, 10, 20, 0);
  struct Case
  {
    const char* name;
    CDPoint point;
    CDPoint dir;
    CDPoint expected;
  };
  // The line is followed both ways and the first edge hit away from the start point is taken, in a
  // fixed order of edges. The answer can therefore lie behind the start, as in the first case.
  const Case cases[] = {
      {"from the centre to the right: the left edge comes first", {10, 5}, {1, 0}, {0, 5}},
      {"from a point on the left edge: the right edge", {0, 5}, {1, 0}, {20, 5}},
      {"vertical line: the top edge", {10, 5}, {0, 1}, {10, 10}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CDPoint x = site.GetRectDirectionPT(rect, c.point, c.dir);
    EXPECT_NEAR(x.x, c.expected.x, 1e-9);
    EXPECT_NEAR(x.y, c.expected.y, 1e-9);
  }
  auto pRecorder = std::make_unique<CRecordingMessageBox>();
  // Taken before the move; the service then owns the box, and the pointer is good while the
  // service lives.
  CRecordingMessageBox* pBox = pRecorder.get();
  CScopedMessageBoxService service(std::move(pRecorder));
  // The line y = 20 misses the rectangle, which ends at y = 10. The answer (0, 0) is also one of
  // its corners, so only the message marks the failure.
  const CDPoint none = site.GetRectDirectionPT(rect, CDPoint(30, 20), CDPoint(1, 0));
  EXPECT_EQ(none.x, 0.0);
  EXPECT_EQ(none.y, 0.0);
  ASSERT_EQ(pBox->Calls().size(), 1u);
  EXPECT_EQ(pBox->Texts()[0], "사각형안에서 교차점을 찾지 못하였습니다.");
  EXPECT_EQ(pBox->Calls()[0].type & MB_ICONMASK, MB_ICONERROR);
}

TEST(SiteSupportPlan, WallTopUnderAPlanPoint)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // Two facing walls whose tops fall from 10 to 6 along x.
  AddSiteWall(site, CVector(0, 0, 10), CVector(10, 0, 6));
  AddSiteWall(site, CVector(0, 8, 10), CVector(10, 8, 6));
  CVector v;
  // The line through (5, 4) along y meets the two walls at (5, 0) and (5, 8). The plan position is
  // kept and only z is taken from the wall tops.
  ASSERT_TRUE(site.GetVector(CDPoint(5, 4), CDPoint(0, 1), v));
  EXPECT_NEAR(v.x, 5.0, 1e-9);
  EXPECT_NEAR(v.y, 4.0, 1e-9);
  const CVector top =
      site.GetRetainingWall(site.GetRetainingWallFirstKey())->GetDistVectorByType(1, 5.0, 0.0);
  EXPECT_NEAR(v.z, top.z, 1e-9);

  // A point on a wall end answers that end at once.
  ASSERT_TRUE(site.GetVector(CDPoint(10, 8), CDPoint(0, 1), v));
  EXPECT_NEAR(v.x, 10.0, 1e-9);
  EXPECT_NEAR(v.z, 6.0, 1e-9);

  // A line along the walls crosses neither.
  v = CVector(1, 1, 1);
  // On failure the output is set to zero, which the (1, 1, 1) put in beforehand makes visible.
  EXPECT_FALSE(site.GetVector(CDPoint(5, 4), CDPoint(1, 0), v));
  EXPECT_TRUE(v.IsZero());
}
