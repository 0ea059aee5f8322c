// Tests of the meeting points of plane lines, segments, rays and polylines, the corner set-back
// points and the rectangle crossing tests.
#include "Plane/LineMatch.h"

#include "GeometryExpect.h"
#include "Values/DRect.h"

#include <gtest/gtest.h>

#include <cmath>

using ksar::test::ExpectNear;
using ksar::test::ExpectSame;
using ksar::test::UntouchedXy;

namespace
{

// Tables of cases run through the meeting routines and the rectangle crossing tests, with both the
// returned flag and the output point checked. Each output point for a table case starts as
// UntouchedXy(), so a call that must write nothing can be told from one that writes a point and
// still returns FALSE. That difference matters: some routines report where the lines meet even
// when the meeting is refused, others leave the output alone. Where a result must not depend on
// argument order, the same case runs again with the arguments exchanged.
constexpr double kTol = 1e-12;

} // namespace

// A line is a point and a direction, and the length of the direction has no effect on the meeting.
// A zero direction reduces the line to its point, which meets the other line only if it lies on
// it. Parallel lines give FALSE and no output, except when both are given through the same point,
// which is then the answer.
TEST(PlaneLineMatch, LineAndLine)
{
  struct Case
  {
    const char* name;
    CDPoint p1, d1, p2, d2;
    BOOL expected;
    CDPoint want;
  };
  // In the oblique case (0, 0) + t(1, 1) equals (0, 2) + s(1, −1) at t = s = 1, giving (1, 1). The
  // meeting behind both points has t = −4 and s = −3, so negative parameters count for lines.
  const Case cases[] = {
      {"perpendicular lines", {0, 0}, {1, 0}, {2, -1}, {0, 1}, TRUE, {2, 0}},
      {"oblique lines", {0, 0}, {1, 1}, {0, 2}, {1, -1}, TRUE, {1, 1}},
      {"directions of any length", {0, 0}, {3, 0}, {5, 5}, {0, -10}, TRUE, {5, 0}},
      {"meeting behind both points", {0, 0}, {1, 0}, {-4, 3}, {0, 1}, TRUE, {-4, 0}},
      {"parallel distinct lines", {0, 0}, {1, 0}, {0, 1}, {2, 0}, FALSE, UntouchedXy()},
      {"same line through different points", {0, 0}, {1, 0}, {3, 0}, {-1, 0}, FALSE, UntouchedXy()},
      {"parallel lines through the same point", {2, 3}, {1, 0}, {2, 3}, {1, 0}, TRUE, {2, 3}},
      {"two zero directions at the same point", {2, 3}, {0, 0}, {2, 3}, {0, 0}, TRUE, {2, 3}},
      {"two zero directions apart", {2, 3}, {0, 0}, {2, 4}, {0, 0}, FALSE, UntouchedXy()},
      {"first direction zero, point on the second line", {4, 0}, {0, 0}, {0, 0}, {1, 0}, TRUE, {4, 0}},
      {"first direction zero, point off the second line",
       {4, 1},
       {0, 0},
       {0, 0},
       {1, 0},
       FALSE,
       UntouchedXy()},
      {"second direction zero, point on the first line", {0, 0}, {1, 1}, {3, 3}, {0, 0}, TRUE, {3, 3}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPoint out = UntouchedXy();
    EXPECT_EQ(GetXyMatchLineAndLine(c.p1, c.d1, c.p2, c.d2, &out), c.expected);
    ExpectNear(out, c.want, kTol);
    // The meeting of two lines does not depend on which is named first.
    CDPoint swapped = UntouchedXy();
    EXPECT_EQ(GetXyMatchLineAndLine(c.p2, c.d2, c.p1, c.d1, &swapped), c.expected);
    ExpectNear(swapped, c.want, kTol);
  }
  // The output pointer is optional: with null the call still answers whether the lines meet.
  EXPECT_TRUE(GetXyMatchLineAndLine(CDPoint(0, 0), CDPoint(1, 0), CDPoint(2, -1), CDPoint(0, 1), nullptr));
}

TEST(PlaneLineMatch, SegAndSeg)
{
  struct Case
  {
    const char* name;
    CDPoint a, b, c, d;
    double tolerance;
    BOOL expected;
    CDPoint want; // the meeting of the two lines, written whenever they meet
  };
  // The flag and the point are separate results. Lines y = 0 and x = 3 meet at (3, 0), which is
  // written, but the first segment ends at x = 1, so the flag is FALSE. That segment has length 1:
  // an overshoot of 0.0005 passes a tolerance of 0.001, one of 0.01 does not. Overlapping
  // collinear segments are accepted here through their common start, as for lines given through
  // one point.
  const Case cases[] = {
      {"crossing segments", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 0.001, TRUE, {1, 1}},
      {"end on end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, 0.001, TRUE, {1, 0}},
      {"end on end with tolerance 0", {0, 0}, {1, 0}, {1, 0}, {1, 1}, 0.0, TRUE, {1, 0}},
      {"end touching the other's middle", {0, 0}, {2, 0}, {1, 0}, {1, 3}, 0.0, TRUE, {1, 0}},
      {"lines meet beyond one segment", {0, 0}, {1, 0}, {3, -1}, {3, 1}, 0.001, FALSE, {3, 0}},
      {"crossing a hair beyond an end within the tolerance",
       {0, 0},
       {1, 0},
       {1.0005, -1},
       {1.0005, 1},
       0.001,
       TRUE,
       {1.0005, 0}},
      {"crossing beyond an end past the tolerance",
       {0, 0},
       {1, 0},
       {1.01, -1},
       {1.01, 1},
       0.001,
       FALSE,
       {1.01, 0}},
      {"parallel segments", {0, 0}, {1, 0}, {0, 1}, {1, 1}, 0.001, FALSE, UntouchedXy()},
      {"collinear segments from a common start", {0, 0}, {2, 0}, {0, 0}, {1, 0}, 0.001, TRUE, {0, 0}},
      {"zero-length segment inside the other", {0, 0}, {2, 0}, {1, 0}, {1, 0}, 0.001, TRUE, {1, 0}},
      {"zero-length segment on the line beyond the other",
       {0, 0},
       {2, 0},
       {5, 0},
       {5, 0},
       0.001,
       FALSE,
       {5, 0}},
      {"zero-length segment off the line", {0, 0}, {2, 0}, {1, 1}, {1, 1}, 0.001, FALSE, UntouchedXy()},
      {"two zero-length segments at one point", {1, 1}, {1, 1}, {1, 1}, {1, 1}, 0.001, TRUE, {1, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPoint out = UntouchedXy();
    EXPECT_EQ(GetXyMatchSegAndSeg(c.a, c.b, c.c, c.d, &out, c.tolerance), c.expected);
    ExpectNear(out, c.want, kTol);
    // Symmetric in the two segments.
    CDPoint swapped = UntouchedXy();
    EXPECT_EQ(GetXyMatchSegAndSeg(c.c, c.d, c.a, c.b, &swapped, c.tolerance), c.expected);
    ExpectNear(swapped, c.want, kTol);
  }
}

TEST(PlaneLineMatch, SegAndPolylineTakesTheMeetingNearestTheSegmentEnd)
{
  // A zigzag crossing the segment (0, 0)–(10, 0) at x = 1, 3 and 5.
  const CDPoint zigzag[] = {{0, -1}, {2, 1}, {4, -1}, {6, 1}};
  CDPoint out = UntouchedXy();
  // The zigzag's edges are met at x = 1, 3 and 5. The end of this segment is (10, 0), so x = 5
  // wins; the reversed call below ends at (0, 0) and must replace the stored (5, 0) with (1, 0).
  EXPECT_TRUE(GetXyMatchSegAndPolyline(CDPoint(0, 0), CDPoint(10, 0), zigzag, 4, &out));
  ExpectNear(out, CDPoint(5, 0), kTol);
  EXPECT_TRUE(GetXyMatchSegAndPolyline(CDPoint(10, 0), CDPoint(0, 0), zigzag, 4, &out));
  ExpectNear(out, CDPoint(1, 0), kTol);

  struct Case
  {
    const char* name;
    CDPoint a, b;
    const CDPoint* points;
    int count;
  };
  // The zero-length segment sits exactly on a crossing of the zigzag and is still refused. The
  // segment at y = 5 meets the extended first edge, y = x − 1, at (6, 5), beyond that edge's end
  // (2, 1), so a meeting of lines alone must not count. One point makes no edge.
  const Case misses[] = {
      {"zero-length segment", {1, 0}, {1, 0}, zigzag, 4},
      {"segment beside the polyline", {0, 5}, {10, 5}, zigzag, 4},
      {"no points", {0, 0}, {10, 0}, nullptr, 4},
      {"a single point", {0, 0}, {10, 0}, zigzag, 1},
  };
  for (const Case& c : misses)
  {
    SCOPED_TRACE(c.name);
    CDPoint miss = UntouchedXy();
    EXPECT_FALSE(GetXyMatchSegAndPolyline(c.a, c.b, c.points, c.count, &miss));
    // Unlike the segment against segment routine, a miss here must leave the output exactly as it
    // was.
    ExpectSame(miss, UntouchedXy());
  }
}

TEST(PlaneLineMatch, CornerSetBackPoints)
{
  // Legs running into the corner at the origin along −x and −y.
  CDPoint out1 = UntouchedXy();
  CDPoint out2 = UntouchedXy();
  // Each leg is given as start and end, and its set-back point lies on its line, back from the
  // corner towards the start. The lines meet at (0, 0), so distances 2 and 3 give (2, 0) and (0,
  // 3).
  EXPECT_TRUE(GetXyCornerSetBackPoints(CDPoint(10, 0), CDPoint(1, 0), CDPoint(0, 10), CDPoint(0, 1), &out1,
                                       &out2, 2.0, 3.0));
  ExpectNear(out1, CDPoint(2, 0), kTol);
  ExpectNear(out2, CDPoint(0, 3), kTol);

  // The set-back is measured from the meeting point of the lines, not from the segment ends.
  EXPECT_TRUE(GetXyCornerSetBackPoints(CDPoint(0, 0), CDPoint(4, 4), CDPoint(10, 0), CDPoint(8, 2), &out1,
                                       &out2, std::sqrt(2.0), std::sqrt(2.0)));
  // The lines y = x and y = 10 − x meet at (5, 5). Going back √2 along each leg changes both
  // coordinates by 1, to (4, 4) and (6, 4). The first result happens to equal that leg's end; the
  // second differs from its leg's end (8, 2).
  ExpectNear(out1, CDPoint(4, 4), kTol);
  ExpectNear(out2, CDPoint(6, 4), kTol);

  // The earlier calls filled both points, so they are reset to show that parallel legs write
  // neither.
  out1 = out2 = UntouchedXy();
  EXPECT_FALSE(GetXyCornerSetBackPoints(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1), CDPoint(1, 1), &out1,
                                        &out2, 1.0, 1.0));
  ExpectSame(out1, UntouchedXy());
  ExpectSame(out2, UntouchedXy());
}

TEST(PlaneLineMatch, SegAndLineAndTheRays)
{
  struct Case
  {
    const char* name;
    CDPoint a, b, p0, dir;
    BOOL onSegment;
    BOOL rayBack; // crossing at p0 or behind it
    CDPoint want;
  };
  // Only the segment has limits for the line test; p0 then decides which ray owns the crossing.
  // With p0 = (−2, 0) and direction (1, 0) the crossing (0, 0) lies 2 ahead, with p0 = (2, 0) it
  // lies 2 behind. The built-in end tolerance accepts 0.00004 beyond the end of a segment of
  // length 1 and refuses 0.0001. A zero direction puts the crossing at p0 itself, which belongs to
  // the backward ray.
  const Case cases[] = {
      {"crossing ahead of the line point", {0, -1}, {0, 1}, {-2, 0}, {1, 0}, TRUE, FALSE, {0, 0}},
      {"crossing behind the line point", {0, -1}, {0, 1}, {2, 0}, {1, 0}, TRUE, TRUE, {0, 0}},
      {"crossing exactly at the line point", {0, -1}, {0, 1}, {0, 0}, {1, 0}, TRUE, TRUE, {0, 0}},
      {"crossing at a segment end", {0, 0}, {0, 1}, {-1, 0}, {1, 0}, TRUE, FALSE, {0, 0}},
      {"crossing 0.00004 beyond an end", {0, 0}, {0, 1}, {-1, -0.00004}, {1, 0}, TRUE, FALSE, {0, -0.00004}},
      {"crossing 0.0001 beyond an end", {0, 0}, {0, 1}, {-1, -0.0001}, {1, 0}, FALSE, FALSE, {0, -0.0001}},
      {"zero-length segment on the line", {3, 0}, {3, 0}, {0, 0}, {1, 0}, TRUE, FALSE, {3, 0}},
      {"zero line direction at a point of the segment", {0, 0}, {4, 0}, {1, 0}, {0, 0}, TRUE, TRUE, {1, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPoint out = UntouchedXy();
    EXPECT_EQ(GetXyMatchSegAndLine(c.a, c.b, c.p0, c.dir, &out), c.onSegment);
    ExpectNear(out, c.want, kTol);
    CDPoint back = UntouchedXy();
    CDPoint ahead = UntouchedXy();
    EXPECT_EQ(GetXyMatchSegAndRayBack(c.a, c.b, c.p0, c.dir, &back), c.onSegment && c.rayBack);
    // The two ray tests share out the line without overlap: a crossing on the segment is accepted
    // by exactly one of them, and p0 itself is not part of the forward ray.
    EXPECT_EQ(GetXyMatchSegAndRay(c.a, c.b, c.p0, c.dir, &ahead), c.onSegment && !c.rayBack);
    // Both rays write the crossing even when they return FALSE, so a caller must go by the flag
    // and not by a changed point.
    ExpectNear(back, c.want, kTol);
    ExpectNear(ahead, c.want, kTol);
  }

  // Parallel: nothing meets and nothing is written.
  CDPoint out = UntouchedXy();
  EXPECT_FALSE(GetXyMatchSegAndLine(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1), CDPoint(1, 0), &out));
  EXPECT_FALSE(GetXyMatchSegAndRay(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1), CDPoint(1, 0), &out));
  EXPECT_FALSE(GetXyMatchSegAndRayBack(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1), CDPoint(1, 0), &out));
  // One check covers the three calls above, since they share the same output point.
  ExpectSame(out, UntouchedXy());
  EXPECT_TRUE(GetXyMatchSegAndRay(CDPoint(0, -1), CDPoint(0, 1), CDPoint(-2, 0), CDPoint(1, 0), nullptr));
}

TEST(PlaneRectCross, RectanglesOverlapTheSameInBothOrders)
{
  struct Case
  {
    const char* name;
    CDRect r1;
    CDRect r2;
    BOOL inclusive;
    BOOL exclusive;
  };
  // Values are listed as left, top, right, bottom. The last two columns are the results with the
  // flag TRUE, where touching counts, and FALSE, where the rectangles must share some area.
  // Squares with the common edge x = 1 therefore give TRUE and FALSE. Sides may be stored in
  // either order, so the spans have to be sorted before they are compared.
  const Case cases[] = {
      // The bars cross with no corner of either inside the other.
      {"plus-shaped bars", {0, 4, 10, 6}, {4, 0, 6, 10}, TRUE, TRUE},
      {"overlapping corners", {0, 0, 4, 4}, {2, 2, 6, 6}, TRUE, TRUE},
      {"one inside the other", {0, 0, 10, 10}, {2, 2, 3, 3}, TRUE, TRUE},
      {"apart along x", {0, 0, 1, 1}, {2, 0, 3, 1}, FALSE, FALSE},
      {"apart along y only", {0, 0, 1, 1}, {0, 2, 1, 3}, FALSE, FALSE},
      {"sharing an edge", {0, 0, 1, 1}, {1, 0, 2, 1}, TRUE, FALSE},
      {"sharing a corner", {0, 0, 1, 1}, {1, 1, 2, 2}, TRUE, FALSE},
      {"stored with left > right and top > bottom", {4, 4, 0, 0}, {6, 6, 2, 2}, TRUE, TRUE},
      {"y upwards: top the larger y", {0, 10, 10, 0}, {4, 12, 6, -2}, TRUE, TRUE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.r1.IsCrossRect(c.r2, TRUE), c.inclusive);
    EXPECT_EQ(c.r2.IsCrossRect(c.r1, TRUE), c.inclusive);
    EXPECT_EQ(c.r1.IsCrossRect(c.r2, FALSE), c.exclusive);
    EXPECT_EQ(c.r2.IsCrossRect(c.r1, FALSE), c.exclusive);
  }
  // Testing a rectangle with reversed sides must not normalise it in place: left stays 4 and
  // bottom stays 0 afterwards.
  const CDRect stored(4, 4, 0, 0);
  EXPECT_TRUE(stored.IsCrossRect(CDRect(1, 1, 2, 2), TRUE));
  EXPECT_EQ(stored.left, 4.0);
  EXPECT_EQ(stored.bottom, 0.0);
}

TEST(PlaneRectCross, SegmentTouchingTheRectangle)
{
  struct Case
  {
    const char* name;
    CDRect rect;
    CDPoint a, b;
    BOOL expected;
  };
  // The segment through a corner follows x + y = 10 and touches (0, 10). The one passing outside
  // follows y = x + 11 and is at y = 11 when x = 0, so it misses, although its own bounding box
  // overlaps the rectangle. Comparing boxes alone would give the wrong answer there.
  const Case cases[] = {
      {"segment inside", {0, 0, 10, 10}, {2, 2}, {3, 3}, TRUE},
      {"one end inside", {0, 0, 10, 10}, {5, 5}, {20, 5}, TRUE},
      {"crossing with both ends outside", {0, 0, 10, 10}, {-5, 5}, {15, 5}, TRUE},
      {"through a corner", {0, 0, 10, 10}, {-1, 11}, {1, 9}, TRUE},
      {"ending on an edge", {0, 0, 10, 10}, {-5, 5}, {0, 5}, TRUE},
      {"beside the rectangle", {0, 0, 10, 10}, {-5, -1}, {15, -1}, FALSE},
      {"passing a corner outside", {0, 0, 10, 10}, {-2, 9}, {1, 12}, FALSE},
      {"zero-length segment inside", {0, 0, 10, 10}, {4, 4}, {4, 4}, TRUE},
      {"zero-length segment outside", {0, 0, 10, 10}, {-4, 4}, {-4, 4}, FALSE},
      {"rectangle stored with left > right", {10, 0, 0, 10}, {2, 2}, {3, 3}, TRUE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rect.IsCrossSegment(c.a, c.b), c.expected);
    EXPECT_EQ(c.rect.IsCrossSegment(c.b, c.a), c.expected);
  }
}
