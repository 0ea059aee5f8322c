// Tests of the geometric value types: point and vector arithmetic, direction angles, angles between
// vectors, rotation about an axis, rectangle point tests and the archive forms.
#include "Values/Cube.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"
#include "Values/TwVector.h"
#include "Values/Vector.h"

#include "ArchiveBytes.h"
#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using ksar::test::Bytes;
using ksar::test::Concat;
using ksar::test::DoublesBytes;
using ksar::test::ExpectNear;
using ksar::test::ExpectSame;
using ksar::test::LoadBytes;
using ksar::test::StoreBytes;

namespace
{

constexpr double kTol = 1e-12;
constexpr double kPi = std::numbers::pi;

} // namespace

TEST(CDPoint, Arithmetic)
{
  const CDPoint a(1.5, -2.0);
  const CDPoint b(0.5, 4.0);
  ExpectNear(a + b, CDPoint(2.0, 2.0), kTol);
  ExpectNear(a - b, CDPoint(1.0, -6.0), kTol);
  ExpectNear(-a, CDPoint(-1.5, 2.0), kTol);
  ExpectNear(a * 2.0, CDPoint(3.0, -4.0), kTol);
  ExpectNear(2.0 * a, a * 2.0, kTol);
  ExpectNear(a / 0.5, CDPoint(3.0, -4.0), kTol);
  EXPECT_EQ(CDPoint(3.0, 4.0).GetLength(), 5.0);
  ExpectNear(CDPoint(3.0, 4.0).GetUnitVector(), CDPoint(0.6, 0.8), kTol);
  ExpectNear(CDPoint(3.0, 4.0).GetRotateCW90(), CDPoint(4.0, -3.0), kTol);
  ExpectNear(CDPoint(3.0, 4.0).GetRotateCCW90(), CDPoint(-4.0, 3.0), kTol);
  // (dot, z of cross) of (1, 2) and (3, 5): 3 + 10 and 5 − 6.
  ExpectNear(CDPoint(1.0, 2.0).GetDotCross(CDPoint(3.0, 5.0)), CDPoint(13.0, -1.0), kTol);
}

TEST(CDPoint, ZeroCasesNeedNoDivision)
{
  const CDPoint q = CDPoint(3.0, 4.0) / 0.0;
  EXPECT_EQ(q.x, 0.0);
  EXPECT_EQ(q.y, 0.0);
  const CDPoint u = CDPoint().GetUnitVector();
  EXPECT_EQ(u.x, 0.0);
  EXPECT_EQ(u.y, 0.0);
}

TEST(CDPoint, DirectionAngle)
{
  struct Case
  {
    const char* name;
    CDPoint p;
    double radians;
  };
  const Case cases[] = {
      {"along +x", {1.0, 0.0}, 0.0},
      {"along +y", {0.0, 2.0}, kPi / 2},
      {"along -x", {-1.0, 0.0}, kPi},
      {"along -y", {0.0, -1.0}, 3 * kPi / 2},
      {"first diagonal", {1.0, 1.0}, kPi / 4},
      {"fourth quadrant", {1.0, -std::sqrt(3.0)}, 2 * kPi - kPi / 3},
      {"negative zero y counts as upper half", {-1.0, -0.0}, kPi},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.p.GetAngleInRadians(), c.radians, kTol);
    EXPECT_NEAR(c.p.GetAngleInDegrees(), c.radians * 180.0 / kPi, 1e-9);
  }
  // Exact by design: the zero point has angle 0, and a tiny negative y takes the 2π − 0 branch.
  EXPECT_EQ(CDPoint(0.0, 0.0).GetAngleInRadians(), 0.0);
  EXPECT_EQ(CDPoint(1.0, -1e-300).GetAngleInRadians(), 6.283185307179586);
}

TEST(CVector, ConstructionAndAssignmentFromPlanPoint)
{
  const CVector fromPoint(CDPoint(1.0, 2.0));
  ExpectSame(fromPoint, CVector(1.0, 2.0, 0.0));

  CVector v(7.0, 8.0, 9.0);
  v = CDPoint(1.0, 2.0);
  ExpectSame(v, CVector(1.0, 2.0, 9.0));

  // A vector handed where a point is wanted stands for its plan position.
  const CDPoint& plan = v;
  EXPECT_EQ(plan.GetLength(), std::sqrt(5.0));
}

TEST(CVector, Arithmetic)
{
  const CVector a(1.0, 2.0, 3.0);
  const CVector b(-4.0, 0.5, 2.0);
  ExpectNear(a + b, CVector(-3.0, 2.5, 5.0), kTol);
  ExpectNear(a - b, CVector(5.0, 1.5, 1.0), kTol);
  ExpectNear(-a, CVector(-1.0, -2.0, -3.0), kTol);
  ExpectNear(a * 2.0, CVector(2.0, 4.0, 6.0), kTol);
  ExpectNear(2.0 * a, CVector(2.0, 4.0, 6.0), kTol); // keeps z: not scaled as the plan point
  ExpectNear(a / 2.0, CVector(0.5, 1.0, 1.5), kTol);
  CVector c = a;
  c += b;
  c *= 2.0;
  ExpectNear(c, (a + b) * 2.0, kTol);
  EXPECT_EQ(a.Dot(b), -4.0 + 1.0 + 6.0);
  ExpectNear(a.Cross(b), CVector(2.0 * 2.0 - 3.0 * 0.5, 3.0 * -4.0 - 1.0 * 2.0, 1.0 * 0.5 - 2.0 * -4.0),
             kTol);
  ExpectSame(CVector(1, 0, 0).Cross(CVector(0, 1, 0)), CVector(0, 0, 1));
  EXPECT_NEAR(a.Cross(b).Dot(a), 0.0, kTol);
  EXPECT_EQ(CVector(2.0, 3.0, 6.0).GetLength(), 7.0);
  ExpectNear(CVector(2.0, 3.0, 6.0).Normalized(), CVector(2.0 / 7, 3.0 / 7, 6.0 / 7), kTol);
  EXPECT_TRUE(CVector().IsZero());
  EXPECT_FALSE(CVector(0.0, 0.0, 1e-300).IsZero());
}

TEST(CVector, ZeroCases)
{
  ExpectSame(CVector().Normalized(), CVector());
  // Division by zero is not guarded: the quotient is the floating-point one.
  const CVector q = CVector(3.0, 4.0, 0.0) / 0.0;
  EXPECT_TRUE(std::isinf(q.x) && q.x > 0);
  EXPECT_TRUE(std::isinf(q.y) && q.y > 0);
}

TEST(CVector, TransformByMatrix)
{
  const double m[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
  ExpectSame(CVector(1.0, -1.0, 2.0).GetTransformByMatrix(m), CVector(1 - 2 + 6, 4 - 5 + 12, 7 - 8 + 20));
}

TEST(CVector, AngleCosSinTo)
{
  struct Case
  {
    const char* name;
    CVector a;
    CVector b;
    CDPoint cosSin;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {"parallel", {1, 2, 3}, {2, 4, 6}, {1, 0}},
      {"opposite", {1, 0, 0}, {-3, 0, 0}, {-1, 0}},
      {"perpendicular", {0, 0, 2}, {5, 0, 0}, {0, 1}},
      {"45 degrees", {1, 0, 0}, {1, 1, 0}, {h, h}},
      {"zero vector first", {0, 0, 0}, {1, 0, 0}, {0, 0}},
      {"zero vector second", {1, 0, 0}, {0, 0, 0}, {0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNear(c.a.AngleCosSinTo(c.b), c.cosSin, kTol);
    ExpectNear(c.b.AngleCosSinTo(c.a), c.cosSin, kTol); // the unsigned angle is symmetric
  }
}

TEST(CVector, AngleCosSinToWithNormalSignsTheSine)
{
  struct Case
  {
    const char* name;
    CVector normal;
    double sine;
  };
  // From +x to +y: the cross product points along +z.
  const Case cases[] = {
      {"normal along the cross product", {0, 0, 1}, 1.0},
      {"normal against the cross product", {0, 0, -2}, -1.0},
      {"zero normal keeps the sine positive", {0, 0, 0}, 1.0},
      {"normal across the cross product keeps it positive", {1, 0, 0}, 1.0},
  };
  const CVector a(1, 0, 0);
  const CVector b(0, 3, 0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNear(a.AngleCosSinTo(b, c.normal), CDPoint(0.0, c.sine), kTol);
  }
  // Swapping the vectors turns the signed sine round.
  ExpectNear(b.AngleCosSinTo(a, CVector(0, 0, 1)), CDPoint(0.0, -1.0), kTol);
}

TEST(CVector, RotateByAxis)
{
  struct Case
  {
    const char* name;
    CVector point;
    CVector axisPoint;
    CVector axisDir;
    double angle;
    CVector expected;
  };
  const double t = kPi / 6;
  const CVector diagonal = CVector(1, 1, 1).Normalized();
  const Case cases[] = {
      {"quarter turn about z", {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, kPi / 2, {0, 1, 0}},
      {"about an offset vertical axis",
       {2, 1, 5},
       {1, 1, 0},
       {0, 0, 1},
       t,
       {1 + std::cos(t), 1 + std::sin(t), 5}},
      {"right-hand rule about x", {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, kPi / 2, {0, 0, 1}},
      {"negative angle turns clockwise", {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, -kPi / 2, {0, -1, 0}},
      {"third turn about the diagonal permutes the axes",
       {1, 0, 0},
       {0, 0, 0},
       diagonal,
       2 * kPi / 3,
       {0, 1, 0}},
      {"point on the axis stays", {0, 0, 4}, {0, 0, 0}, {0, 0, 1}, 1.0, {0, 0, 4}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CDPoint cs(std::cos(c.angle), std::sin(c.angle));
    const CVector turned = c.point.GetRotateByAxis(c.axisPoint, c.axisDir, cs);
    ExpectNear(turned, c.expected, kTol);
    // Turning back by the opposite angle restores the point.
    ExpectNear(turned.GetRotateByAxis(c.axisPoint, c.axisDir, CDPoint(cs.x, -cs.y)), c.point, kTol);
  }
}

TEST(CVector, RotateByAxisLeavesThePointForZeroArguments)
{
  const CVector p(1.5, -2.0, 3.0);
  ExpectSame(p.GetRotateByAxis(CVector(1, 1, 1), CVector(0, 0, 1), CDPoint(0.0, 0.0)), p);
  ExpectSame(p.GetRotateByAxis(CVector(1, 1, 1), CVector(0, 0, 0), CDPoint(0.0, 1.0)), p);
}

TEST(CDRect, PtInRect)
{
  struct Case
  {
    const char* name;
    CDRect rect;
    CDPoint p;
    BOOL inclusive;
    BOOL strict;
  };
  const CDRect r(0.0, 0.0, 10.0, 5.0);
  const Case cases[] = {
      {"inside", r, {5, 2}, TRUE, TRUE},
      {"on the left border", r, {0, 2}, TRUE, FALSE},
      {"on the top border", r, {5, 5}, TRUE, FALSE},
      {"at a corner", r, {10, 0}, TRUE, FALSE},
      {"outside to the right", r, {10.5, 2}, FALSE, FALSE},
      {"outside below", r, {5, -0.1}, FALSE, FALSE},
      {"top above bottom still contains the points between", {0, 5, 10, 0}, {5, 2}, TRUE, TRUE},
      {"left beyond right contains no point", {10, 0, 0, 5}, {5, 2}, FALSE, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rect.PtInRect(c.p, TRUE), c.inclusive);
    EXPECT_EQ(c.rect.PtInRect(c.p, FALSE), c.strict);
  }
}

TEST(CDRect, CornersAndCentre)
{
  CDRect r(1.0, 2.0, 5.0, 8.0);
  ExpectNear(r.GetCenter(), CDPoint(3.0, 5.0), kTol);
  ExpectNear(r.GetLeftTop(), CDPoint(1, 2), kTol);
  ExpectNear(r.GetRightTop(), CDPoint(5, 2), kTol);
  ExpectNear(r.GetLeftBottom(), CDPoint(1, 8), kTol);
  ExpectNear(r.GetRightBottom(), CDPoint(5, 8), kTol);

  // The corner references write through to the stored coordinates.
  r.TopLeft() = CDPoint(-1.0, -2.0);
  r.BottomRight().x = 9.0;
  EXPECT_EQ(r.left, -1.0);
  EXPECT_EQ(r.top, -2.0);
  EXPECT_EQ(r.right, 9.0);
  EXPECT_EQ(r.bottom, 8.0);
  EXPECT_EQ(r.TopLeft().y, -2.0);
}

TEST(CTwVectorAndCCube, HoldTwoPointsByValue)
{
  const CTwVector empty;
  ExpectSame(empty.m_v1, CVector());
  ExpectSame(empty.m_v2, CVector());

  CTwVector line(CVector(1, 2, 3), CVector(4, 5, 6));
  const CTwVector copy = line;
  line.m_v1.x = 100.0;
  ExpectSame(copy.m_v1, CVector(1, 2, 3));

  CCube box(CVector(0, 0, 0), CVector(1, 2, 3));
  const CCube boxCopy(box);
  box.m_v2.z = -1.0;
  ExpectSame(boxCopy.m_v2, CVector(1, 2, 3));
}

TEST(ValueTypes, ArchiveFormsAreTheCoordinates)
{
  const CDPoint p(1.5, -2.25);
  const CVector v(0.1, 2e10, -3.0);
  const CDRect r(1, 2, 3, 4);
  const CCube cube(CVector(1, 2, 3), CVector(-4, -5, -6));

  EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << p; }), DoublesBytes({1.5, -2.25}));
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << v; }), DoublesBytes({0.1, 2e10, -3.0}));
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << r; }), DoublesBytes({1, 2, 3, 4}));
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << cube; }), DoublesBytes({1, 2, 3, -4, -5, -6}));

  const Bytes all = StoreBytes([&](CArchive& ar) { ar << p << v << r << cube; });
  CDPoint p2;
  CVector v2;
  CDRect r2;
  CCube cube2;
  LoadBytes(all, [&](CArchive& ar) { ar >> p2 >> v2 >> r2 >> cube2; });
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << p2 << v2 << r2 << cube2; }), all);
}

TEST(ValueTypes, TruncatedArchiveThrowsAndLeavesTheValue)
{
  Bytes shortVector = DoublesBytes({1.0, 2.0});
  CVector v(7, 8, 9);
  EXPECT_THROW(LoadBytes(shortVector, [&](CArchive& ar) { ar >> v; }), CArchiveException);
  ExpectSame(v, CVector(7, 8, 9));

  CDRect r(1, 2, 3, 4);
  EXPECT_THROW(LoadBytes(Concat(DoublesBytes({5, 6, 7}), {0x00}), [&](CArchive& ar) { ar >> r; }),
               CArchiveException);
  EXPECT_EQ(r.left, 1.0);
  EXPECT_EQ(r.bottom, 4.0);

  CDPoint p(1, 1);
  EXPECT_THROW(LoadBytes(Bytes(), [&](CArchive& ar) { ar >> p; }), CArchiveException);
  EXPECT_EQ(p.x, 1.0);
}
