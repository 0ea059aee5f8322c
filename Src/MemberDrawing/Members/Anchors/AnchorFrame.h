// The side frame of an inclined member drawn in side view: the head point, u along the member into the
// ground, w its upper normal and the side (+1 pointing to +x, −1 to −x). Every side-dependent offset
// of a figure is written as (s, t) in this frame, so the −x figure is the mirror image of the +x figure
// about the vertical through the head point by construction.
#pragma once

#include "Units/AngleUnits.h"
#include "Values/DPoint.h"

#include <cmath>

namespace KsarDraw
{

struct CSideFrame
{
  CDPoint origin; // the head point
  CDPoint u;      // unit direction along the member, away from the wall
  CDPoint w;      // unit normal of u with a non-negative vertical part
  double dSide = 1.0;

  // The frame of a member dAngle degrees below the horizontal pointing to +x (bRight) or to −x.
  static CSideFrame Inclined(const CDPoint& origin, double dAngle, bool bRight)
  {
    const double a = dAngle * kRadiansPerDegree;
    const double side = bRight ? 1.0 : -1.0;
    return {origin, CDPoint(side * std::cos(a), -std::sin(a)), CDPoint(side * std::sin(a), std::cos(a)),
            side};
  }

  bool IsRight() const { return dSide > 0.0; }
  const CDPoint& Origin() const { return origin; }
  // The canvas point s along u and t along w from the origin.
  CDPoint Point(double s, double t) const { return origin + u * s + w * t; }
  // The canvas vector s along u and t along w.
  CDPoint Vector(double s, double t) const { return u * s + w * t; }
  // A horizontal canvas offset that mirrors with the side: x towards the member's side.
  CDPoint Horz(double x) const { return CDPoint(dSide * x, 0.0); }
  // u turned by θ degrees towards +w (θ > 0) or −w (θ < 0).
  CDPoint Turned(double dTheta) const
  {
    const double a = dTheta * kRadiansPerDegree;
    return Vector(std::cos(a), std::sin(a));
  }
  // The mirrored counterpart of a canvas angle stated for the +x figure (degrees).
  double Angle(double dRightDegrees) const { return IsRight() ? dRightDegrees : 180.0 - dRightDegrees; }
};

} // namespace KsarDraw
