// Section solids: the swept outline closes into a solid whose volume is the section's area times the
// axis length, with outward normals, for convex, non-convex and ring sections; bad input adds nothing.
#include "SweptOutline.h"
#include "VxRenderData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace
{

constexpr double kTol = 1e-9;

// Volume enclosed by the triangles (divergence theorem); exact for a closed, outward-facing surface.
double Volume(const CVxRenderData& data)
{
  double six = 0.0;
  for (const CVxRenderTriangle& t : data.m_triangles)
    six += t.a.Dot(t.b.Cross(t.c));
  return six / 6.0;
}

// The summed vector area: zero for a closed surface.
CVector NetArea(const CVxRenderData& data)
{
  CVector sum;
  for (const CVxRenderTriangle& t : data.m_triangles)
    sum += (t.b - t.a).Cross(t.c - t.a);
  return sum;
}

CSectionLoop Rectangle(double w, double h)
{
  return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
}

CSectionLoop Circle(double r, int n)
{
  CSectionLoop loop;
  for (int i = 0; i < n; ++i)
  {
    const double a = 2.0 * std::numbers::pi * i / n;
    loop.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return loop;
}

} // namespace

TEST(SweptOutline, ClosedSolidsWithTheSectionAreaTimesTheLength)
{
  // An H of flange width b, depth h, web tw, flanges tf (m), clockwise on purpose.
  const double b = 0.3, h = 0.3, tw = 0.01, tf = 0.015;
  const CSectionLoop hShape = {{-b / 2, h / 2},        {b / 2, h / 2},        {b / 2, h / 2 - tf},
                               {tw / 2, h / 2 - tf},   {tw / 2, -h / 2 + tf}, {b / 2, -h / 2 + tf},
                               {b / 2, -h / 2},        {-b / 2, -h / 2},      {-b / 2, -h / 2 + tf},
                               {-tw / 2, -h / 2 + tf}, {-tw / 2, h / 2 - tf}, {-b / 2, h / 2 - tf}};
  // A regular 16-gon of circumradius r has area 8 r² sin(2π/16).
  const double ring = 8.0 * (0.25 - 0.16) * std::sin(2.0 * std::numbers::pi / 16.0);
  struct Case
  {
    const char* name;
    CSectionOutline outline;
    CVector stt, end, up;
    double area;
  } cases[] = {
      {"square pile upright", {Rectangle(0.3, 0.3)}, {1, 2, 0}, {1, 2, -10}, {1, 0, 0}, 0.09},
      {"H beam, clockwise outline",
       {hShape},
       {0, 0, 0},
       {6, 0, 0},
       {0, 0, 1},
       2 * b * tf + (h - 2 * tf) * tw},
      {"pipe ring of two loops", {Circle(0.5, 16), Circle(0.4, 16)}, {0, 0, 0}, {3, 4, 0}, {0, 0, 1}, ring},
      {"up along the axis takes another up", {Rectangle(0.2, 0.5)}, {0, 0, 0}, {0, 0, 2}, {0, 0, 1}, 0.1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVxRenderData data;
    AddSweptOutline(data, c.outline, c.stt, c.end, c.up);
    const double length = (c.end - c.stt).GetLength();
    EXPECT_NEAR(Volume(data), c.area * length, kTol);
    EXPECT_NEAR(NetArea(data).GetLength(), 0.0, kTol);
    EXPECT_EQ(data.m_nNonFinite, 0);
  }
}

TEST(SweptOutline, SquarePileBoxAndOutwardNormals)
{
  CVxRenderData data;
  AddSweptOutline(data, {Rectangle(0.3, 0.3)}, {0, 0, 0}, {0, 0, -10}, {0, 1, 0});
  CVector lo, hi;
  ASSERT_TRUE(data.GetExtent(lo, hi));
  EXPECT_NEAR(hi.x - lo.x, 0.3, kTol);
  EXPECT_NEAR(hi.y - lo.y, 0.3, kTol);
  EXPECT_NEAR(hi.z - lo.z, 10.0, kTol);
  const CVector centre(0, 0, -5);
  for (const CVxRenderTriangle& t : data.m_triangles)
    EXPECT_GT(((t.a + t.b + t.c) / 3.0 - centre).Dot(t.normal), 0.0);
  EXPECT_EQ(data.m_triangles.size(), 4u * 2u + 2u * 2u);
}

TEST(SweptOutline, BadInputAddsNothing)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    CSectionOutline outline;
    CVector stt, end;
  } cases[] = {
      {"zero-length axis", {Rectangle(0.3, 0.3)}, {1, 1, 1}, {1, 1, 1}},
      {"two points", {{{0, 0}, {1, 0}}}, {0, 0, 0}, {0, 0, 1}},
      {"no loop", {}, {0, 0, 0}, {0, 0, 1}},
      {"non-finite corner", {{{0, 0}, {1, 0}, {nan, 1}}}, {0, 0, 0}, {0, 0, 1}},
      {"non-finite end", {Rectangle(0.3, 0.3)}, {0, 0, 0}, {0, 0, nan}},
      {"hole of another count", {Circle(0.5, 16), Circle(0.4, 8)}, {0, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVxRenderData data;
    AddSweptOutline(data, c.outline, c.stt, c.end, {1, 0, 0});
    EXPECT_TRUE(data.IsEmpty());
  }
}
