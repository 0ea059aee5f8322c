// The bounding rectangle of a circular arc, and the start and sweep of an arc from its end tangents.
#pragma once

#include "Values/DPoint.h"
#include "Values/DRect.h"

// Bounding rectangle (left = least x, top = greatest y, right = greatest x, bottom = least y) of the
// arc of radius r about (cx, cy) from the angle start over the signed angle sweep (radians): the two
// end points and every quarter-turn point of the circle that the arc passes.
CDRect GetXyArcRect(double cx, double cy, double r, double start, double sweep);

// (start, sweep) in degrees of the radius of the arc whose tangent directions at its two ends are a1
// and a2 (degrees): nDir >= 0 for an arc turning left (start a1 − 90, sweep a2 − a1), negative for one
// turning right (start a2 + 90, sweep a1 − a2), each brought into one turn by GetNormalizeAngle.
CDPoint GetXyArcStartSweep(double a1, double a2, int nDir);
