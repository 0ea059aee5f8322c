// CLineElement: one piece of an alignment's plan line (a straight, a circular arc or a clothoid
// transition) with its point and direction at a length and the perpendicular feet of a point.
#pragma once

#include "Types.h"

#include "Values/DPoint.h"

#include <cstdint>
#include <vector>

// clang-format off
enum class LineElementType : std::int32_t
{
  Straight  = 0,
  Arc       = 1,
  SpiralIn  = 2, // clothoid from curvature 0 at its start to 1 / R at its end
  SpiralOut = 3, // clothoid from 1 / R at its start to curvature 0 at its end
};
// clang-format on

// Lengths in mm, angles in radians counter-clockwise from +x. A straight needs its start; an arc its
// start, radius and turn; an entry spiral its start, A and turn; an exit spiral its end, A and turn.
struct CLineElement
{
  LineElementType type = LineElementType::Straight;
  double dStaStt = 0.0; // station of the start
  double dLength = 0.0;
  CDPoint xyStt; // start point and direction
  double dAngleStt = 0.0;
  CDPoint xyEnd; // end point and direction (the defining end of an exit spiral)
  double dAngleEnd = 0.0;
  double dRadius = 0.0; // arc radius, and the radius at the curved end of a spiral
  double dA = 0.0;      // clothoid parameter, A² = R · L
  int nTurn = 1;        // +1 turning left (counter-clockwise), -1 turning right

  double GetStaEnd() const { return dStaStt + dLength; }
  // Point and direction at the length t from the start (0 ≤ t ≤ length).
  CDPoint GetPoint(double t) const;
  double GetAngle(double t) const;
  // Fills xyEnd and dAngleEnd from the start (straights, arcs, entry spirals) or xyStt and dAngleStt
  // from the end (exit spirals).
  void CompleteEnds();
  // Appends the lengths t (0 ≤ t ≤ length) at which the line from the element's point to pt is
  // perpendicular to the element.
  void GetFeet(const CDPoint& pt, std::vector<double>& feet) const;
};
