// Tests of the plane polyline tools: clipping against a closed outline, point tests, run sorting,
// degenerate-segment removal, crossings, overlap and stretching.
#include "RebarPlacing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Runs the static plane geometry of CRebarPlacing on small figures, often a 10 by 10 square, whose
// results can be worked out by hand. Several of the tools rewrite the array passed to them, so the
// tests build a new line or take a copy where the same input is needed twice. Results of
// intersections and rotations are compared within kTol, while coordinates that are merely carried
// over are compared exactly.
constexpr double kTol = 1e-9;

CTwinVectorArray Square10()
{
  CTwinVectorArray area;
  // The rectangle is given as left, top, right, bottom with y pointing up, so top is 10 and bottom
  // 0.
  CRebarPlacing::SetFromRect(area, CDRect(0, 10, 10, 0));
  return area;
}

CTwinVectorArray Line(const CDPoint& a, const CDPoint& b)
{
  CTwinVectorArray arr;
  arr.Add(CTwinVector(CVector(a), CVector(b)));
  return arr;
}
} // namespace

TEST(RebarPlacing, ClippingAgainstAClosedOutline)
{
  struct Case
  {
    const char* name;
    CDPoint a, b;
    double dInside;      // length kept inside
    INT_PTR nInside;     // pieces inside
    INT_PTR nOutside;    // pieces outside
  };
  // From (2, 2) to (8, 8) is 6 in each direction: sqrt(36 + 36) = sqrt(72).
  const double diag = std::sqrt(72.0);
  // The line at y = 5 from x = -5 to 15 is 20 long: 10 inside as one piece and 5 on each side as
  // two outside pieces. The line through the corner (0, 10) meets the square in one point, which
  // neither splits it nor leaves a zero-length piece inside. A stretch along an edge counts as
  // inside.
  const Case cases[] = {
      {"wholly inside", {2, 2}, {8, 8}, diag, 1, 0},
      {"wholly outside", {12, 0}, {15, 5}, 0.0, 0, 1},
      {"crossing both sides", {-5, 5}, {15, 5}, 10.0, 1, 2},
      {"touching a vertex only", {-5, 5}, {5, 15}, 0.0, 0, 1},
      {"along an edge and beyond", {-5, 0}, {15, 0}, 10.0, 1, 2},
      {"from inside to outside", {5, 5}, {5, 20}, 5.0, 1, 1},
  };
  const CTwinVectorArray area = Square10();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const double total = (c.b - c.a).GetLength();
    CTwinVectorArray inside = Line(c.a, c.b);
    // The last argument picks the side: TRUE keeps what lies inside the outline, FALSE what lies
    // outside.
    CRebarPlacing::GetTvArrayByCrossTvArrayArea(inside, area, TRUE);
    CTwinVectorArray outside = Line(c.a, c.b);
    CRebarPlacing::GetTvArrayByCrossTvArrayArea(outside, area, FALSE);
    EXPECT_EQ(inside.GetSize(), c.nInside);
    EXPECT_EQ(outside.GetSize(), c.nOutside);
    EXPECT_NEAR(inside.GetLength(TRUE), c.dInside, kTol);
    // The two sides together give back the whole line.
    EXPECT_NEAR(inside.GetLength(TRUE) + outside.GetLength(TRUE), total, kTol);
  }
}

TEST(RebarPlacing, PolylineClippedKeepsOrderAndPieces)
{
  CTwinVectorArray line;
  line.Add(CTwinVector(CVector(-2, 5, 0), CVector(5, 5, 0)));
  line.Add(CTwinVector(CVector(5, 5, 0), CVector(5, 12, 0)));
  // The first segment enters at x = 0 and the second leaves at y = 10, so both are shortened and
  // neither is dropped.
  CRebarPlacing::GetTvArrayByCrossTvArrayArea(line, Square10(), TRUE);
  ASSERT_EQ(line.GetSize(), 2);
  EXPECT_NEAR(line[0].m_v1.x, 0.0, kTol);
  EXPECT_NEAR(line[1].m_v2.y, 10.0, kTol);
}

TEST(RebarPlacing, PointInOutlineWithBoundarySwitch)
{
  const CTwinVectorArray area = Square10();
  EXPECT_TRUE(CRebarPlacing::CheckXyByTvArrayArea(CDPoint(5, 5), area, FALSE));
  EXPECT_FALSE(CRebarPlacing::CheckXyByTvArrayArea(CDPoint(11, 5), area, TRUE));
  // (0, 5) lies on the left edge, so the last argument alone decides: TRUE counts the boundary as
  // inside, FALSE does not.
  EXPECT_TRUE(CRebarPlacing::CheckXyByTvArrayArea(CDPoint(0, 5), area, TRUE));
  EXPECT_FALSE(CRebarPlacing::CheckXyByTvArrayArea(CDPoint(0, 5), area, FALSE));
  // An outline without segments holds no point, even with the boundary switched on.
  EXPECT_FALSE(CRebarPlacing::CheckXyByTvArrayArea(CDPoint(5, 5), CTwinVectorArray(), TRUE));
}

TEST(RebarPlacing, SortJoinsRunsWithinTheTolerance)
{
  CTwinVectorArray arr;
  arr.Add(CTwinVector(CVector(2, 0, 0), CVector(3, 0, 0)));
  arr.Add(CTwinVector(CVector(0, 0, 0), CVector(1, 0, 0)));
  arr.Add(CTwinVector(CVector(2.0005, 0, 0), CVector(1.0004, 0, 0))); // reversed, ends within 0.001
  arr.Add(CTwinVector(CVector(50, 0, 0), CVector(51, 0, 0)));
  // The run is 0 to 1, then 1.0004 to 2.0005 once the reversed segment is turned round, then 2 to
  // 3. The gaps of 0.0004 and 0.0005 are within the tolerance, and the ends are not snapped
  // together: 1.0004 stays as it is.
  CRebarPlacing::Sort(arr, 0.001);
  ASSERT_EQ(arr.GetSize(), 4);
  EXPECT_EQ(arr[0].m_v1.x, 0.0);
  EXPECT_EQ(arr[1].m_v1.x, 1.0004);
  EXPECT_EQ(arr[2].m_v1.x, 2.0);
  EXPECT_EQ(arr[3].m_v1.x, 50.0); // a separate run comes after
  CTwinVectorArray apart;
  apart.Add(CTwinVector(CVector(0, 0, 0), CVector(1, 0, 0)));
  apart.Add(CTwinVector(CVector(1.01, 0, 0), CVector(2, 0, 0)));
  apart.Add(CTwinVector(CVector(5, 0, 0), CVector(6, 0, 0)));
  // The gap of 0.01 is ten times the tolerance, so these segments form separate runs, which keep
  // their order here.
  CRebarPlacing::Sort(apart, 0.001);
  EXPECT_EQ(apart[1].m_v1.x, 1.01);
}

TEST(RebarPlacing, ZeroLengthAndMeaninglessSegmentsGo)
{
  CTwinVectorArray arr;
  arr.Add(CTwinVector(CVector(0, 0, 0), CVector(1, 0, 0)));
  arr.Add(CTwinVector(CVector(1, 0, 0), CVector(1, 0, 0)));
  arr.Add(CTwinVector(CVector(1, 0, 0), CVector(2, 0, 0)));
  arr.Add(CTwinVector(CVector(2, 0, 0), CVector(2, 3, 0)));
  CTwinVectorArray zero(arr);
  CRebarPlacing::RemoveMinLengthLine(zero);
  EXPECT_EQ(zero.GetSize(), 3);
  // Besides the zero-length segment this removes the needless joint at x = 1: 0 to 1 and 1 to 2
  // become one segment, and with the vertical one the length is 2 + 3 = 5.
  CRebarPlacing::RemoveMeanlessTwinVector(arr);
  ASSERT_EQ(arr.GetSize(), 2);
  EXPECT_EQ(arr[0].m_v2.x, 2.0);
  EXPECT_EQ(arr.GetLength(TRUE), 5.0);
}

TEST(RebarPlacing, CrossingsOverlapAndStretch)
{
  CDPointArray pts;
  CRebarPlacing::GetXyMatchTvArrAndTvArr(Line({-5, 5}, {15, 5}), Square10(), pts);
  ASSERT_EQ(pts.GetSize(), 2);
  // The crossings are (0, 5) and (10, 5); adding the x values makes the check independent of their
  // order.
  EXPECT_NEAR(pts[0].x + pts[1].x, 10.0, kTol);
  CDPointArray onLine;
  CRebarPlacing::GetXyMatchTvArrAndLine(Square10(), CDPoint(3, -50), CDPoint(0, 1), onLine);
  EXPECT_EQ(onLine.GetSize(), 2);

  // The segments share x = 4 to 5 and lie at most 0.05 apart sideways, within the 0.1 allowed.
  EXPECT_TRUE(CRebarPlacing::IsOverlap(CTwinVector(CVector(0, 0, 0), CVector(5, 0, 0)),
                                       CTwinVector(CVector(4, 0.05, 0), CVector(9, 0, 0)), 0.1));
  // Meeting in the end point x = 5 alone is no overlap.
  EXPECT_FALSE(CRebarPlacing::IsOverlap(CTwinVector(CVector(0, 0, 0), CVector(5, 0, 0)),
                                        CTwinVector(CVector(5, 0, 0), CVector(9, 0, 0)), 0.1));

  CTwinVectorArray line = Line({0, 0}, {10, 0});
  // The first length is added before the start and the second beyond the end, so 0 to 10 becomes
  // -2 to 13.
  CRebarPlacing::StretchTvArr(line, 2.0, 3.0);
  EXPECT_EQ(line[0].m_v1.x, -2.0);
  EXPECT_EQ(line[0].m_v2.x, 13.0);
  const CDRect r = CRebarPlacing::GetRect(Square10());
  EXPECT_EQ(r.top, 10.0);
  EXPECT_EQ(r.bottom, 0.0);
}

// The plan rotation in degrees: a quarter turn each way about a centre off the origin, a full turn
// back onto the point, and the centre itself staying put.
TEST(RebarPlacing, RotateXyTurnsByDegreesAboutTheCentre)
{
  struct Case
  {
    const char* name;
    CDPoint point;
    double angle;
    CDPoint expected;
  };
  const CDPoint centre(10, 5);
  // The offset from the centre is what turns: (10, 0) becomes (0, 10) after a quarter turn, giving
  // (10, 15), and (3, 4) becomes (-3, -4) after a half turn, giving (7, 1).
  const Case cases[] = {
      {"quarter turn counter-clockwise", {20, 5}, 90.0, {10, 15}},
      {"quarter turn clockwise", {20, 5}, -90.0, {10, -5}},
      {"half turn", {13, 9}, 180.0, {7, 1}},
      {"full turn", {13, 9}, 360.0, {13, 9}},
      {"the centre", {10, 5}, 37.0, {10, 5}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CDPoint r = CRebarPlacing::RotateXy(c.point, centre, c.angle);
    EXPECT_NEAR(r.x, c.expected.x, kTol);
    EXPECT_NEAR(r.y, c.expected.y, kTol);
  }
  // 30° keeps the distance and turns the direction by 30°.
  const CDPoint r = CRebarPlacing::RotateXy({20, 5}, centre, 30.0, TRUE);
  // The offset (10, 0) turns into (10 cos 30°, 10 sin 30°), about (8.66, 5), and is added to the
  // centre.
  EXPECT_NEAR(r.x, 10 + 10 * std::sqrt(3.0) / 2, kTol);
  EXPECT_NEAR(r.y, 5 + 5.0, kTol);
}
