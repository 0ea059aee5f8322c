// Angle normalisation, angles on arcs and at vertices, and turning-sense tests.
#include "Plane/Angles.h"

#include "Plane/XyProducts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace
{

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// How far along a direction its second point is taken: any length, only the turn's sign is read.
constexpr double kDirectionReach = 100.0;

// Brings one arc angle into place; FALSE when it had to be reset to 0.
BOOL NormalizeOneArcAngle(double* pAngle)
{
  double value = *pAngle;
  if (!IsValidDouble(value) || std::fabs(value) > 1000000.0)
  {
    *pAngle = 0.0;
    return FALSE;
  }
  // Whole blocks of turns first, so the single-turn loops below run at most a thousand times.
  for (const double turns : {100000.0, 1000.0})
  {
    const double block = kTwoPi * turns;
    while (value > block)
      value -= block;
    while (value < -block)
      value += block;
  }
  if (value + 1e-10 < 0.0)
  {
    while (value + 1e-10 < 0.0)
      value += kTwoPi;
  }
  else
  {
    while (value - 1e-10 >= kTwoPi)
      value -= kTwoPi;
  }
  *pAngle = value;
  return TRUE;
}

} // namespace

BOOL IsValidDouble(double value)
{
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  if ((bits & 0x7FFFFFFFFFFFFFFFull) == 0)
    return TRUE;
  const std::uint64_t exponent = (bits >> 52) & 0x7FF;
  return exponent != 0x7FF && exponent != 0;
}

void NormalizeArcAngles(double* pStart, double* pEnd)
{
  if (pStart == nullptr || !NormalizeOneArcAngle(pStart))
    return;
  if (pEnd == nullptr || !NormalizeOneArcAngle(pEnd))
    return;
  if (*pEnd < *pStart)
    *pEnd += kTwoPi;
}

double GetNormalizeAngle(double angle, BOOL bRadian)
{
  const double turn = bRadian ? kTwoPi : 360.0;
  // Whole turns are counted in double: the same as a 32-bit count where that fits, and no overflow
  // for angles beyond it.
  if (angle > turn)
    return angle - turn * std::trunc(angle / turn);
  if (angle < 0.0)
    return angle + turn * (std::trunc(std::fabs(angle) / turn) + 1.0);
  return angle;
}

double GetEllipseAngle(double t, double a, double b, short nToPolar)
{
  NormalizeArcAngles(&t);
  const double c = std::cos(t);
  const double s = std::sin(t);
  const double numerator = nToPolar ? a * c : b * c;
  const double root =
      nToPolar ? std::sqrt(a * a * c * c + b * b * s * s) : std::sqrt(b * b * c * c + a * a * s * s);
  if (root == 0.0)
    return t;
  const double r = std::acos(std::clamp(numerator / root, -1.0, 1.0));
  return t > kPi ? kTwoPi - r : r;
}

BOOL IsAngleOnArc(double angle, double start, double end, double tolerance)
{
  if (std::fabs(angle - start) <= tolerance || std::fabs(angle - end) <= tolerance)
    return TRUE;
  const CDPoint startDir = GetXyDirection(start);
  const double toAngle = XyCcwAngle(startDir, GetXyDirection(angle));
  const double toEnd = XyCcwAngle(startDir, GetXyDirection(end));
  return toEnd < toAngle ? FALSE : TRUE;
}

double GetXyAngleAtPoint(const CDPoint& first, const CDPoint& vertex, const CDPoint& third)
{
  const CDPoint d1 = first - vertex;
  const CDPoint d2 = third - vertex;
  if (IsXyZero(d1) || IsXyZero(d2))
    return 0.0;
  const double ccw = XyCcwAngle(d1, d2);
  return ccw > kPi ? ccw - kTwoPi : ccw;
}

CDPoint GetXyDirection(double angle)
{
  return CDPoint(std::cos(angle), std::sin(angle));
}

int GetXyRotateDirection(const CDPoint& a, const CDPoint& b, const CDPoint& c)
{
  const double turn = (b.x - a.x) * (c.y - b.y) - (c.x - b.x) * (b.y - a.y);
  return turn > 0.0 ? 1 : -1;
}

int GetRotateDirection(const CVector& a, const CVector& b, const CVector& c, const CVector& reference)
{
  return (b - a).Cross(c - b).Dot(reference) > 0.0 ? 1 : -1;
}

BOOL IsXyPointRightOfLine(const CDPoint& p, const CDPoint& dir, const CDPoint& q)
{
  return GetXyRotateDirection(p, p + dir * kDirectionReach, q) == -1 ? TRUE : FALSE;
}

BOOL IsXyPointAheadOfPoint(const CDPoint& p, const CDPoint& dir, const CDPoint& q)
{
  return GetXyRotateDirection(p + dir.GetRotateCW90() * kDirectionReach, p, q) == -1 ? TRUE : FALSE;
}
