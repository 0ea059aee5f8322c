// Tests of the plan geometry of alignments: straight–clothoid–arc–clothoid–straight lines are
// continuous in position and direction, their lengths match the closed form, stations and offsets of
// points come back, and curves that cannot fit are refused with a message.
#include "LineInfo.h"

#include "Plane/TransitionCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

constexpr double kPi = std::numbers::pi;
// Positions in mm: a micrometre; directions in radians.
constexpr double kTolMm = 1e-3;
constexpr double kTolRad = 1e-9;

struct CurveCase
{
  const char* name;
  double deflectionDeg; // positive turns left
  double r, a1, a2;     // mm
};

// BP at the origin heading +x, one IP 300 m on, EP 300 m beyond it after the deflection.
CLineInfo MakeLine(const CurveCase& c)
{
  CLineInfo line;
  line.SetName(c.name);
  line.SetStationStt(1000000.0);
  const double d = c.deflectionDeg * kPi / 180.0;
  const CDPoint ip(300000.0, 0.0);
  line.SetPointStt(CDPoint(0, 0));
  line.AddIp(CLineSplit(ip, c.r, c.a1, c.a2));
  line.SetPointEnd(ip + CDPoint(std::cos(d), std::sin(d)) * 300000.0);
  return line;
}

const CurveCase kCurves[] = {
    {"symmetric clothoids turning left", 40.0, 100000.0, 50000.0, 50000.0},
    {"unequal clothoids turning right", -35.0, 150000.0, 60000.0, 90000.0},
    {"arc without transitions", 25.0, 200000.0, 0.0, 0.0},
    {"entry clothoid only", -50.0, 80000.0, 40000.0, 0.0},
    {"transitions meeting without arc", 30.0, 90000.0, 0.0, 0.0}, // A set below from the deflection
};

CurveCase Resolve(CurveCase c)
{
  if (std::string(c.name) == "transitions meeting without arc")
  {
    // τ1 + τ2 = Δ with equal transitions: L = R·Δ, A² = R·L.
    const double l = c.r * std::fabs(c.deflectionDeg) * kPi / 180.0;
    c.a1 = c.a2 = std::sqrt(c.r * l);
  }
  return c;
}

TEST(LineGeometry, JointsAreContinuousAndTheLengthMatchesTheClosedForm)
{
  for (CurveCase raw : kCurves)
  {
    const CurveCase c = Resolve(raw);
    SCOPED_TRACE(c.name);
    CLineInfo line = MakeLine(c);
    CString msg;
    ASSERT_TRUE(line.SetDataIp(msg)) << msg.GetString();
    const auto& el = line.GetElements();
    for (std::size_t i = 1; i < el.size(); ++i)
    {
      SCOPED_TRACE(static_cast<int>(i));
      EXPECT_NEAR(el[i - 1].xyEnd.x, el[i].xyStt.x, kTolMm);
      EXPECT_NEAR(el[i - 1].xyEnd.y, el[i].xyStt.y, kTolMm);
      EXPECT_NEAR(std::remainder(el[i - 1].dAngleEnd - el[i].dAngleStt, 2 * kPi), 0.0, kTolRad);
      EXPECT_DOUBLE_EQ(el[i - 1].GetStaEnd(), el[i].dStaStt);
    }
    // Independent closed form of the tangent length and total length.
    const double delta = std::fabs(c.deflectionDeg) * kPi / 180.0;
    const double l1 = c.a1 > 0 ? c.a1 * c.a1 / c.r : 0.0, l2 = c.a2 > 0 ? c.a2 * c.a2 / c.r : 0.0;
    auto shift = [&](double a, double l, double& p, double& k)
    {
      const CDPoint xy = l > 0 ? GetClothoidXy(a, l) : CDPoint();
      p = xy.y - c.r * (1 - std::cos(l / (2 * c.r)));
      k = xy.x - c.r * std::sin(l / (2 * c.r));
    };
    double p1, k1, p2, k2;
    shift(c.a1, l1, p1, k1);
    shift(c.a2, l2, p2, k2);
    const double t1 = k1 + (c.r + p2) / std::sin(delta) - (c.r + p1) / std::tan(delta);
    const double t2 = k2 + (c.r + p1) / std::sin(delta) - (c.r + p2) / std::tan(delta);
    const double arc = c.r * (delta - l1 / (2 * c.r) - l2 / (2 * c.r));
    const double length = (300000.0 - t1) + l1 + arc + l2 + (300000.0 - t2);
    EXPECT_NEAR(line.GetStationEpLine() - line.GetStationStt(), length, kTolMm);
    // The line ends on its end point, heading along the last leg.
    EXPECT_NEAR(line.GetXyLine(line.GetStationEpLine()).x, line.GetPointEnd().x, kTolMm);
    EXPECT_NEAR(line.GetXyLine(line.GetStationEpLine()).y, line.GetPointEnd().y, kTolMm);
    EXPECT_NEAR(
        std::remainder(line.GetAngleLine(line.GetStationEpLine()) - c.deflectionDeg * kPi / 180, 2 * kPi),
        0.0, kTolRad);
    const CLineSplit* ip = line.GetLineSplitByIp(0);
    ASSERT_NE(ip, nullptr);
    EXPECT_NEAR(ip->m_dTangent1, t1, kTolMm);
    EXPECT_NEAR(ip->m_dStaSc - ip->m_dStaTs, l1, kTolMm);
    EXPECT_NEAR(ip->m_dStaCs - ip->m_dStaSc, arc, kTolMm);
  }
}

TEST(LineGeometry, StationsAndOffsetsOfPointsComeBack)
{
  for (CurveCase raw : kCurves)
  {
    const CurveCase c = Resolve(raw);
    SCOPED_TRACE(c.name);
    CLineInfo line = MakeLine(c);
    CString msg;
    ASSERT_TRUE(line.SetDataIp(msg));
    const double s0 = line.GetStationStt(), s1 = line.GetStationEpLine();
    for (int i = 0; i <= 60; ++i)
      for (double dis : {-20000.0, 0.0, 15000.0})
      {
        const double sta = s0 + (s1 - s0) * i / 60.0;
        const CDPoint pt = line.GetXyLineDis(sta, dis);
        double back = 0.0;
        ASSERT_TRUE(line.GetStationMatchVerticalByXy(pt, back));
        EXPECT_NEAR(back, sta, kTolMm) << "station " << sta << " offset " << dis;
        EXPECT_NEAR(line.GetDisMatchVerticalByXy(pt), dis, kTolMm) << "station " << sta;
      }
  }
}

TEST(LineGeometry, PositiveOffsetsLieToTheRightAndEndsContinueAlongTheirTangents)
{
  CLineInfo line = MakeLine(kCurves[0]);
  CString msg;
  ASSERT_TRUE(line.SetDataIp(msg));
  // Heading +x, the right side is −y.
  const CDPoint right = line.GetXyLineDis(1010000.0, 5000.0);
  EXPECT_NEAR(right.x, 10000.0, 1e-9);
  EXPECT_NEAR(right.y, -5000.0, 1e-9);
  EXPECT_NEAR(line.GetDisMatchVerticalByXy(CDPoint(10000.0, 3000.0)), -3000.0, 1e-9);
  // 10 m before the start station lies 10 m behind the start point.
  const CDPoint before = line.GetXyLine(990000.0);
  EXPECT_NEAR(before.x, -10000.0, 1e-9);
  double sta = 0.0;
  ASSERT_TRUE(line.GetStationMatchVerticalByXy(CDPoint(-4000.0, 100.0), sta));
  EXPECT_NEAR(sta, 996000.0, 1e-9);
  // A station range leaves out the feet outside it.
  EXPECT_FALSE(line.GetStationMatchVerticalByXy(CDPoint(-4000.0, 100.0), sta, 1000000.0, 1100000.0));
}

TEST(LineGeometry, CurvesThatCannotFitAreRefusedWithAMessage)
{
  struct Case
  {
    const char* name;
    CurveCase curve;
    const char* needle;
  };
  const Case cases[] = {
      {"transitions longer than the deflection",
       {"long spirals", 10.0, 100000.0, 80000.0, 80000.0},
       "완화곡선"},
      {"radius too large for the legs", {"huge radius", 60.0, 2000000.0, 0.0, 0.0}, "접선길이"},
      {"line turning back", {"back", 180.0, 100000.0, 0.0, 0.0}, "되돌아갑니다"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CLineInfo line = MakeLine(c.curve);
    CString msg;
    EXPECT_FALSE(line.SetDataIp(msg));
    EXPECT_NE(msg.Find(c.needle), -1) << msg.GetString();
    EXPECT_NE(msg.Find(c.curve.name), -1) << "the message names the line";
    EXPECT_FALSE(line.IsHasData());
  }
  CLineInfo same;
  same.SetPointStt(CDPoint(5, 5));
  same.SetPointEnd(CDPoint(5, 5));
  CString msg;
  EXPECT_FALSE(same.SetDataIp(msg));
}

TEST(LineGeometry, SharpIntersectionPointWithoutRadius)
{
  CLineInfo line;
  line.SetPointStt(CDPoint(0, 0));
  line.AddIp(CLineSplit(CDPoint(100, 0), 0.0));
  line.SetPointEnd(CDPoint(100, 100));
  CString msg;
  ASSERT_TRUE(line.SetDataIp(msg));
  EXPECT_EQ(line.GetElements().size(), 2u);
  EXPECT_DOUBLE_EQ(line.GetStationEpLine(), 200.0);
  EXPECT_NEAR(line.GetXyLine(150.0).y, 50.0, 1e-12);
}

} // namespace
