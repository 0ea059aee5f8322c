// Circular arc lengths, segment area and rise, and circle centres.
#include "Plane/ArcMeasure.h"

#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Plane/XyProducts.h"
#include "Units/AngleUnits.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace
{

constexpr double kPi = std::numbers::pi;

// The signed angle at the vertex in degrees, as the segment measures use it.
double AngleAtPointInDegrees(const CDPoint& p1, const CDPoint& vertex, const CDPoint& p3)
{
  return GetXyAngleAtPoint(p1, vertex, p3) * kDegreesPerRadian;
}

} // namespace

double GetXyArcLengthByAbscissa(double x1, double x2, double radius)
{
  if (std::fabs(x1) > radius || std::fabs(x2) > radius || x1 == x2)
    return 0.0;
  // With the smaller abscissa first, the counter-clockwise angle from p2 to p1 is the short way
  // over the upper half. Radius 10 with 0 and 10 gives (0, 10) and (10, 0), a quarter turn and a
  // length of 15.7; unswapped it would be three quarters.
  if (x1 > x2)
    std::swap(x1, x2);
  const CDPoint p1(x1, std::sqrt(radius * radius - x1 * x1));
  const CDPoint p2(x2, std::sqrt(radius * radius - x2 * x2));
  return radius * XyCcwAngle((-p2).GetUnitVector(), (-p1).GetUnitVector());
}

double GetXyArcLength(const CDPoint& p1, const CDPoint& centre, const CDPoint& p3)
{
  // The turn p1 → centre → p3 comes in along −u, so −1 below means v lies counter-clockwise of u
  // by at most half a turn.
  const CDPoint u = p1 - centre;
  const CDPoint v = p3 - centre;
  // Measured in the sense that gives the smaller angle.
  const double angle = GetXyRotateDirection(p1, centre, p3) == -1 ? XyCcwAngle(u, v) : XyCcwAngle(v, u);
  return u.GetLength() * angle;
}

double GetXyArcLength3Points(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3)
{
  // For collinear points the centre comes back as p1, so the radius and with it the length are 0.
  return GetXyArcLength(p1, GetXyCircleCenter3Points(p1, p2, p3), p3);
}

double GetXyCircularSegmentArea(const CDPoint& p1, const CDPoint& vertex, const CDPoint& p3, double radius)
{
  const double degrees = AngleAtPointInDegrees(p1, vertex, p3);
  const double r2 = radius * radius;
  // A clockwise angle flips the sign of both terms, hence the absolute value. Radius 2 and 90°
  // give π − 2 = 1.14.
  return std::fabs(r2 * kPi * degrees / 360.0 - std::sin(ToRadianPiFirst(degrees)) * r2 * 0.5);
}

double GetXyArcLengthAtPoint(const CDPoint& p1, const CDPoint& vertex, const CDPoint& p3, double radius)
{
  return radius * 2.0 * kPi * AngleAtPointInDegrees(p1, vertex, p3) / 360.0;
}

double GetXyArcRise(const CDPoint& p1, const CDPoint& p2, double radius)
{
  const double halfChord = (p2 - p1).GetLength() / 2.0;
  if (halfChord > radius)
    return radius;
  return radius - std::sqrt(radius * radius - halfChord * halfChord);
}

CDPoint GetXyCircleCenter3Points(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3)
{
  const CDPoint m1 = (p1 + p2) / 2.0;
  const CDPoint m2 = (p2 + p3) / 2.0;
  CDPoint centre;
  // Parallel bisectors do not meet, which is the collinear case.
  if (!GetXyMatchLineAndLine(m1, (p1 - p2).GetUnitVector().GetRotateCCW90(), m2,
                             (p2 - p3).GetUnitVector().GetRotateCCW90(), &centre))
    return p1;
  return centre;
}

CDPoint GetXyArcCenterByRise(const CDPoint& p1, const CDPoint& p2, double rise)
{
  // The plan case of the spatial routine: (p2 − p1) × (+z) points to the right of the chord.
  const CVector centre = GetXyzArcCenterByRise(CVector(p1), CVector(p2), CVector(0.0, 0.0, 1.0), rise);
  return CDPoint(centre.x, centre.y);
}

CVector GetXyzArcCenterByRise(const CVector& p1, const CVector& p2, const CVector& normal, double rise)
{
  const CVector middle = (p1 + p2) * 0.5;
  if (rise == 0.0)
    return middle;
  const double halfChord = (p2 - p1).GetLength() / 2.0;
  // Follows from t² + c² = (t + h)², the radius being t + h. Half chord 4 and rise 2 give t = 3
  // and radius 5; rise 8 gives t = −3, the centre then lying on the bulging side.
  const double t = (halfChord * halfChord - rise * rise) / (2.0 * rise);
  return middle + (p2 - p1).Cross(normal).Normalized() * t;
}
