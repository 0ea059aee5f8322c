// Mirror images in a plane line.
#include "Polygon/Mirror.h"

#include "Plane/XyProducts.h"
#include "Units/AngleUnits.h"

#include <cmath>

CDPoint GetXyMirrorPoint(double ax, double ay, double bx, double by, double px, double py)
{
  const CDPoint a(ax, ay);
  const CDPoint p(px, py);
  const CDPoint u = (CDPoint(bx, by) - a).GetUnitVector();
  const CDPoint foot = a + u * XyDot(p - a, u);
  return p + (foot - p) * 2.0;
}

double GetXyMirrorAngle(double ax, double ay, double bx, double by, double theta)
{
  const CDPoint u = (CDPoint(bx, by) - CDPoint(ax, ay)).GetUnitVector();
  const CDPoint r(std::cos(theta), std::sin(theta));
  // r turned back by the angle of u, then on by it again: the image lies at twice the line's angle
  // less theta.
  const CDPoint s = r.GetDotCross(u);
  const CDPoint w(u.x * s.x - u.y * s.y, u.x * s.y + u.y * s.x);
  if (IsXyZero(w))
    return 0.0;
  const double degrees = w.GetAngleInRadians() * kDegreesPerRadian;
  // A direction just below the x axis can round up to the full turn.
  return degrees >= 360.0 ? degrees - 360.0 : degrees;
}
