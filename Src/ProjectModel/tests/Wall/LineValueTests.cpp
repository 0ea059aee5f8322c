// The line value: lengths, directions and plan angles, the elevation over a plan point, points at a
// distance, the angle between two lines and their crossings.
#include "Root/KsarLine.h"

#include "Fixture/PointRows.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{
constexpr double kTol = 1e-9;

TEST(LineValue, LengthsDirectionsAndAngles)
{
  // Both ends of a default-built line coincide, so a plan direction would divide by a zero length.
  // The exact zeros show that this case is answered without a NaN, which would fail EXPECT_EQ.
  const CKsarLine none;
  EXPECT_EQ(none.GetLength(0), 0.0);
  EXPECT_EQ(none.GetLength(1), 0.0);
  EXPECT_EQ(none.GetAngleFmDouble(0), 0.0);
  EXPECT_EQ(none.GetAngleFmPoint(0).x, 0.0);
  EXPECT_EQ(none.GetAngleFmPoint(0).y, 0.0);

  // The plan length is sqrt(9 + 16) = 5 and the space length sqrt(25 + 144) = 13, so argument 0
  // means plan and 1 means space.
  const CKsarLine line(CVector(0, 0, 0), CVector(3, 4, 12));
  EXPECT_DOUBLE_EQ(line.GetLength(0), 5.0);
  EXPECT_DOUBLE_EQ(line.GetLength(1), 13.0);
  // acos(-1) is pi, so a is about 53.13 degrees. Argument 1 looks back along the line and adds
  // 180.
  const double a = std::atan2(4.0, 3.0) * 180.0 / std::acos(-1.0);
  EXPECT_NEAR(line.GetAngleFmDouble(0), a, 1e-9);
  EXPECT_NEAR(line.GetAngleFmDouble(1), a + 180.0, 1e-9);
  ExpectPoint(line.GetAngleFmVector(0), 3.0 / 13.0, 4.0 / 13.0, 12.0 / 13.0);
  ExpectPoint(line.GetAngleFmVector(1), -3.0 / 13.0, -4.0 / 13.0, -12.0 / 13.0);
  EXPECT_NEAR(line.GetAngleFmPoint(0).x, 0.6, kTol);
  EXPECT_EQ(CKsarLine(CVector(1, 1, 0), CVector(1, 1, 5)).GetAngleFmDouble(0), 0.0) << "vertical line";
  // atan2 gives a tiny negative angle here; adding 360 to it rounds to exactly 360 in a double, so
  // it has to be folded to 0.
  EXPECT_NEAR(CKsarLine(CVector(0, 0, 0), CVector(1, -1e-300, 0)).GetAngleFmDouble(0), 0.0, 1e-9)
      << "a direction just below +x is 0, not 360";
}

TEST(LineValue, ElevationOverAPlanPoint)
{
  struct Case
  {
    const char* name;
    CKsarLine line;
    CDPoint p;
    CVector expected;
  };
  // By hand: the first z is 10 + (4 - 10) * 2 / 4 = 7, the second 5 * 12 / 10 = 6. The second
  // point lies off the line in plan and still keeps its own x and y.
  const Case cases[] = {
      {"larger span in y: the y-z plane",
       CKsarLine(CVector(0, 0, 10), CVector(3, 4, 4)),
       {1.5, 2.0},
       {1.5, 2.0, 7.0}},
      {"larger span in x, extrapolated",
       CKsarLine(CVector(0, 0, 0), CVector(10, 1, 5)),
       {12.0, 0.0},
       {12.0, 0.0, 6.0}},
      {"a point line gives nothing", CKsarLine(CVector(0, 0, 3), CVector(0, 0, 3)), {5.0, 5.0}, {0, 0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CVector v = c.line.GetVector(c.p);
    ExpectPoint(v, c.expected.x, c.expected.y, c.expected.z);
  }
}

TEST(LineValue, PointsAtADistance)
{
  const CKsarLine line(CVector(0, 0, 0), CVector(3, 4, 12));
  // 6.5 is half of 13, so both values of the first argument give the same midpoint.
  ExpectPoint(line.GetDistPoint(1, 6.5, 0), 1.5, 2.0, 6.0);
  ExpectPoint(line.GetDistPoint(0, 6.5, 0), 1.5, 2.0, 6.0);
  ExpectPoint(line.GetDistPoint(1, 2.5, 1), 1.5, 2.0, 6.0); // half the plan length
  // A vertical line has no plan length to measure along.
  ExpectPoint(CKsarLine(CVector(1, 1, 0), CVector(1, 1, 5)).GetDistPoint(1, 1.0, 1), 0, 0, 0);
}

TEST(LineValue, AngleAndCrossings)
{
  const CKsarLine a(CVector(0, 0, 0), CVector(10, 0, 0));
  const CKsarLine b(CVector(5, -5, 0), CVector(5, 5, 0));
  // The angle turns counterclockwise from the first line to the second: 90 - 0 = 90, and the other
  // way 0 - 90 + 360 = 270.
  EXPECT_NEAR(a.GetAngle(b), 90.0, kTol);
  EXPECT_NEAR(b.GetAngle(a), 270.0, kTol);
  EXPECT_EQ(a.GetAngle(a), -1.0) << "equal lines";
  EXPECT_EQ(a.GetAngle(CKsarLine(CVector(0, 1, 0), CVector(10, 1, 0))), -1.0) << "parallel lines";

  CVector x;
  EXPECT_TRUE(a.IsCross(b, x, 0));
  ExpectPoint(x, 5, 0, 0);
  // Equal lines return TRUE with the point (-1, -1, -1), so a caller cannot take the point as a
  // crossing on the return value alone.
  EXPECT_TRUE(a.IsCross(a, x, 0));
  ExpectPoint(x, -1, -1, -1);
  EXPECT_FALSE(a.IsCross(CKsarLine(CVector(20, -5, 0), CVector(20, 5, 0)), x, 0)) << "beyond the end";

  // In space the plan crossing must lie on both lines.
  EXPECT_TRUE(a.IsCross(b, x, 1));
  ExpectPoint(x, 5, 0, 0);
  EXPECT_FALSE(a.IsCross(CKsarLine(CVector(5, -5, 3), CVector(5, 5, 3)), x, 1)) << "passes 3 above";
  EXPECT_TRUE(a.IsCross(a, x, 1));
  ExpectPoint(x, -1, -1, -1);
}

} // namespace
