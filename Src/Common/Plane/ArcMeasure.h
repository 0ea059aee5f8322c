// Circular arc measures (lengths, segment area, rise) and circle centres from three points or from a
// chord and its rise. Angles are in radians; lengths in the units of the points.
#pragma once

#include "Values/DPoint.h"
#include "Values/Vector.h"

// Length along the upper half of the circle of radius r about the origin between abscissae x1 and
// x2 (in either order): r · (acos(lo / r) − acos(hi / r)). 0 when |x1| > r, |x2| > r or x1 equals x2.
double GetXyArcLengthByAbscissa(double x1, double x2, double radius);
// Length of the shorter arc about centre from p1's radius to p3's, with the radius |p1 − centre|;
// never more than half the circumference.
double GetXyArcLength(const CDPoint& p1, const CDPoint& centre, const CDPoint& p3);
// GetXyArcLength about the circle through p1, p2 and p3 (p2 only fixes the circle); 0 for collinear
// points.
double GetXyArcLength3Points(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3);
// Area of the circular segment of radius r whose chord subtends the angle p1–vertex–p3 at the centre:
// sector minus triangle, never negative.
double GetXyCircularSegmentArea(const CDPoint& p1, const CDPoint& vertex, const CDPoint& p3, double radius);
// r × the signed angle p1–vertex–p3 (GetXyAngleAtPoint): negative for a clockwise angle.
double GetXyArcLengthAtPoint(const CDPoint& p1, const CDPoint& vertex, const CDPoint& p3, double radius);
// Rise of the arc of radius r over the chord p1–p2: r − √(r² − c²) with c the half chord; r when the
// chord is longer than the diameter.
double GetXyArcRise(const CDPoint& p1, const CDPoint& p2, double radius);

// Centre of the circle through p1, p2 and p3 (meeting of the perpendicular bisectors); p1 when the
// points are collinear.
CDPoint GetXyCircleCenter3Points(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3);
// Centre of the arc over chord p1–p2 with the rise h: with h > 0 the arc bulges to the left of p1 → p2,
// so the centre lies (c² − h²) / (2h) to the right of the chord's midpoint (c the half chord).
// A rise of 0 (a straight chord, centre at infinity) gives the chord's midpoint.
CDPoint GetXyArcCenterByRise(const CDPoint& p1, const CDPoint& p2, double rise);
// The same in the plane with normal n: the centre lies along (p2 − p1) × n from the chord's midpoint.
CVector GetXyzArcCenterByRise(const CVector& p1, const CVector& p2, const CVector& normal, double rise);
