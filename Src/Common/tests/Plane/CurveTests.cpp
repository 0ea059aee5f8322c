// Tests of the transition curves (clothoid, power curve) and the curve profiles (rising curves and
// the hyperbolic-cosine curve) against their closed forms.
#include "Plane/CurveProfile.h"
#include "Plane/TransitionCurve.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using ksar::test::ExpectNear;
using ksar::test::ExpectSame;

namespace
{

// Simpson's rule with n (even) intervals: the reference integrals of the closed forms.
double Integrate(const std::function<double(double)>& f, double a, double b, int n)
{
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int i = 1; i < n; ++i)
    sum += f(a + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
  return sum * h / 3.0;
}

// The hyperbolic-cosine curve in closed form: y = −(cosh(acosh(k) · 2x / l) − 1) · s / (k − 1).
double CoshHeight(double l, double s, double k, double x)
{
  return -(std::cosh(std::acosh(k) * 2.0 * x / l) - 1.0) * s / (k - 1.0);
}

double CoshSlope(double l, double s, double k, double x)
{
  const double a = std::acosh(k) * 2.0 / l;
  return -std::sinh(a * x) * a * s / (k - 1.0);
}

constexpr double kL = 10000.0;
constexpr double kS = 500.0;
constexpr double kK = 2.0;
const CDPoint kOrigin(1000.0, 200.0);

} // namespace

TEST(PlaneTransitionCurve, ClothoidAgainstFresnelIntegrals)
{
  EXPECT_EQ(GetClothoidXy(100.0, 0.0).x, 0.0);
  EXPECT_EQ(GetClothoidXy(0.0, 50.0).y, 0.0);
  // x = ∫ cos(s² / 2a²) ds, y = ∫ sin(s² / 2a²) ds from 0 to l; six series terms reach 1e-12 of l
  // for tangent angles up to about 1 radian.
  const double a = 100.0;
  for (const double l : {20.0, 50.0, 100.0, 140.0})
  {
    SCOPED_TRACE(l);
    const double x = Integrate([&](double s) { return std::cos(s * s / (2.0 * a * a)); }, 0.0, l, 2000);
    const double y = Integrate([&](double s) { return std::sin(s * s / (2.0 * a * a)); }, 0.0, l, 2000);
    ExpectNear(GetClothoidXy(a, l), CDPoint(x, y), 1e-9 * l);
  }
}

TEST(PlaneTransitionCurve, PowerCurveLength)
{
  // Three whole chords of y = x, each 3√2; the part from 9 to 10 is left out.
  EXPECT_NEAR(GetPowerCurveLength(0.0, 10.0, 1.0, 1.0, 3.0), 9.0 * std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(GetPowerCurveLength(10.0, 0.0, 1.0, 1.0, 3.0), 9.0 * std::sqrt(2.0), 1e-12);
  // Fine chords of y = x² from 0 to 1 approach the arc length √5 / 2 + asinh(2) / 4.
  EXPECT_NEAR(GetPowerCurveLength(0.0, 1.0, 1.0, 2.0, 1.0 / 1024.0),
              std::sqrt(5.0) / 2.0 + std::asinh(2.0) / 4.0, 1e-6);

  EXPECT_EQ(GetPowerCurveLength(2.0, 2.0, 1.0, 2.0, 0.1), 0.0);
  EXPECT_EQ(GetPowerCurveLength(0.0, 1.0, 1.0, 2.0, 0.0), 0.0);
  EXPECT_EQ(GetPowerCurveLength(0.0, 1.0, 1.0, 2.0, -0.1), 0.0);
  EXPECT_EQ(GetPowerCurveLength(0.0, 1.0, 1.0, 2.0, std::numeric_limits<double>::quiet_NaN()), 0.0);
  // More chords than an int counts: refused instead of overflowing the count.
  EXPECT_EQ(GetPowerCurveLength(0.0, 1e10, 1.0, 1.0, 1e-3), 0.0);
}

TEST(PlaneCurveProfile, RisingCurveHeights)
{
  const double l = 10.0;
  const double h = 2.0;
  const double radius = (l * l + h * h) / (2.0 * h);
  struct Case
  {
    const char* name;
    int type;
    double x;
    double want;
  };
  const Case cases[] = {
      {"circle at the start", 0, 0.0, 0.0},
      {"circle at the end", 0, l, h},
      {"circle halfway", 0, 5.0, radius - std::sqrt(radius * radius - 25.0)},
      {"parabola at the start", 1, 0.0, 0.0},
      {"parabola halfway", 1, 5.0, 0.5},
      {"parabola at the end", 1, l, h},
      {"power curve at the start", 2, 0.0, 0.0},
      {"power curve halfway", 2, 5.0, h - std::pow(5.0, std::log10(h))},
      {"power curve at the end", 2, l, h},
      {"unknown type", 3, 5.0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GetCurveHeight(l, h, c.x, c.type), c.want, 1e-12);
  }
  // Curves the inputs cannot form give 0 instead of a division by zero.
  EXPECT_EQ(GetCurveHeight(10.0, 0.0, 5.0, 0), 0.0);
  EXPECT_EQ(GetCurveHeight(0.0, 2.0, 5.0, 1), 0.0);
  EXPECT_EQ(GetCurveHeight(1.0, 2.0, 0.5, 2), 0.0);
  EXPECT_EQ(GetCurveHeight(10.0, -2.0, 5.0, 2), 0.0);
}

TEST(PlaneCurveProfile, CoshCurveHeightAndPoints)
{
  for (const double x : {-5000.0, -1234.5, 0.0, 300.0, 5000.0, 7000.0})
  {
    SCOPED_TRACE(x);
    EXPECT_NEAR(GetCoshCurveHeight(kL, kS, kK, x), CoshHeight(kL, kS, kK, x), 1e-6);
    EXPECT_EQ(GetCoshCurveHeight(kL, kS, kK, x), GetCoshCurveHeight(kL, kS, kK, -x));
    EXPECT_EQ(GetCoshCurveHeight(kL, kS, 1.0, x), 0.0);
  }
  EXPECT_EQ(GetCoshCurveHeight(kL, kS, kK, 0.0), 0.0);
  EXPECT_NEAR(GetCoshCurveHeight(kL, kS, kK, kL / 2.0), -kS, 1e-6);
  // Shapes the formula cannot make: 0 instead of NaN or a division by zero.
  EXPECT_EQ(GetCoshCurveHeight(kL, kS, 0.5, 100.0), 0.0);
  EXPECT_EQ(GetCoshCurveHeight(0.0, kS, kK, 100.0), 0.0);

  ExpectSame(GetCoshCurvePoint(kL, kS, kK, kOrigin, 0.0), kOrigin);
  const CDPoint p = GetCoshCurvePoint(kL, kS, kK, kOrigin, 2500.0);
  EXPECT_EQ(p.x, kOrigin.x + 2500.0);
  EXPECT_NEAR(p.y, kOrigin.y + CoshHeight(kL, kS, kK, 2500.0), 1e-6);

  for (const double x : {-4000.0, 0.0, 2500.0})
  {
    SCOPED_TRACE(x);
    const double slope = CoshSlope(kL, kS, kK, x);
    ExpectNear(GetCoshCurveDir(kL, kS, kK, kOrigin, x), CDPoint(1.0, slope) / std::sqrt(1.0 + slope * slope),
               1e-8);
  }
}

TEST(PlaneCurveProfile, CoshCurveLength)
{
  const auto arc = [](double x1, double x2)
  {
    return Integrate([](double x)
                     { return std::sqrt(1.0 + CoshSlope(kL, kS, kK, x) * CoshSlope(kL, kS, kK, x)); },
                     x1, x2, 2000);
  };
  // 10 mm chords fall short of the arc by far less than a hundredth of a millimetre here.
  EXPECT_NEAR(GetCoshCurveLength(kL, kS, kK, kOrigin, 0.0, 5000.0), arc(0.0, 5000.0), 0.01);
  EXPECT_NEAR(GetCoshCurveLength(kL, kS, kK, kOrigin, -3000.0, 1234.0), arc(-3000.0, 1234.0), 0.01);
  EXPECT_EQ(GetCoshCurveLength(kL, kS, kK, kOrigin, 700.0, 700.0), 0.0);
  EXPECT_NEAR(GetCoshCurveLength(kL, 0.001, kK, kOrigin, -2000.0, 3000.0), 5000.0, 1e-6);
  // From right to left: the single chord.
  const CDPoint from = GetCoshCurvePoint(kL, kS, kK, kOrigin, 3000.0);
  const CDPoint to = GetCoshCurvePoint(kL, kS, kK, kOrigin, 1000.0);
  EXPECT_EQ(GetCoshCurveLength(kL, kS, kK, kOrigin, 3000.0, 1000.0), (to - from).GetLength());
  EXPECT_EQ(GetCoshCurveLength(kL, kS, kK, kOrigin, 0.0, std::numeric_limits<double>::infinity()), 0.0);
}

TEST(PlaneCurveProfile, CoshCurvePositionAtLength)
{
  EXPECT_NEAR(GetCoshCurveXAtLength(kL, kS, kK, kOrigin, 1500.0, 0.0), 1500.0, 1e-6);
  const double forward = GetCoshCurveXAtLength(kL, kS, kK, kOrigin, 0.0, 3000.0);
  const double backward = GetCoshCurveXAtLength(kL, kS, kK, kOrigin, 0.0, -3000.0);
  EXPECT_NEAR(forward, -backward, 1e-6);
  EXPECT_NEAR(GetCoshCurveLength(kL, kS, kK, kOrigin, 0.0, forward), 3000.0, 0.05);
  for (const double len : {1234.5, -2500.0, 5.0})
  {
    SCOPED_TRACE(len);
    const double x = GetCoshCurveXAtLength(kL, kS, kK, kOrigin, -1000.0, len);
    const double walked = len >= 0.0 ? GetCoshCurveLength(kL, kS, kK, kOrigin, -1000.0, x)
                                     : GetCoshCurveLength(kL, kS, kK, kOrigin, x, -1000.0);
    EXPECT_NEAR(walked, std::fabs(len), 0.05);
  }
  EXPECT_EQ(GetCoshCurveXAtLength(kL, kS, kK, kOrigin, 10.0, std::numeric_limits<double>::infinity()), 10.0);
}

TEST(PlaneCurveProfile, CoshCurveMatchLine)
{
  // The horizontal line 250 mm below the vertex meets the curve at ±x* with cosh(acosh(k) · 2x* / l) = 1.5.
  const double xStar = std::acosh(1.5) * kL / (2.0 * std::acosh(kK));
  const double level = kOrigin.y - 250.0;
  // 500 mm chords lie above the curve: the crossing moves by a few millimetres.
  constexpr double kChordTol = 15.0;
  struct Case
  {
    const char* name;
    CDPoint a;
    double dy;
    double wantX;
  };
  const Case cases[] = {
      {"line from the left reports the left crossing", {kOrigin.x - 20000.0, level}, 0.0, kOrigin.x - xStar},
      {"line from the right reports the right crossing",
       {kOrigin.x + 20000.0, level},
       0.0,
       kOrigin.x + xStar},
      {"curve raised onto the line through the vertex level",
       {kOrigin.x - 20000.0, kOrigin.y},
       250.0,
       kOrigin.x - xStar},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPoint out;
    ASSERT_TRUE(GetCoshCurveMatchLine(kL, kS, kK, kOrigin, c.a, CDPoint(1, 0), &out, c.dy, 1.0));
    EXPECT_NEAR(out.x, c.wantX, kChordTol);
    EXPECT_NEAR(out.y, c.a.y, 1e-9);
  }

  CDPoint out(-1.0, -1.0);
  EXPECT_FALSE(GetCoshCurveMatchLine(kL, kS, kK, kOrigin, CDPoint(0, kOrigin.y + 10.0), CDPoint(1, 0), &out,
                                     0.0, 1.0));
  ExpectSame(out, CDPoint(-1.0, -1.0));
  EXPECT_FALSE(GetCoshCurveMatchLine(kL, kS, kK, kOrigin, CDPoint(0, level), CDPoint(1, 0), &out, 0.0,
                                     std::numeric_limits<double>::quiet_NaN()));
}
