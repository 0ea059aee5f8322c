// Plane angles: valid numbers, angle normalisation, angles on arcs and at vertices, and the turning
// sense of three points. Angles are in radians, counter-clockwise positive, unless a flag says degrees.
#pragma once

#include "Types.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

// TRUE for ±0 and normal numbers; FALSE for infinities, NaNs and subnormal numbers.
BOOL IsValidDouble(double value);

// Brings *pStart into [−1e-10, 2π + 1e-10) and then *pEnd (when not null) into the turn that follows
// the start, so the arc runs counter-clockwise from start to end. An angle that is not valid or whose
// magnitude exceeds 1000000 becomes 0; an invalid start stops there and leaves the end untouched.
void NormalizeArcAngles(double* pStart, double* pEnd = nullptr);

// The angle brought into one turn (2π with bRadian, else 360): above one turn whole turns are taken
// off, a negative angle gains whole turns until positive; 0 to one turn inclusive is unchanged
// (360 stays 360, 720 gives 0, −360 gives 360).
double GetNormalizeAngle(double angle, BOOL bRadian);

// Converts the angle t of an ellipse with semi-axis a along x and b along y: nToPolar non-zero turns
// the parametric angle into the polar angle, zero the polar angle into the parametric one. Result in
// [0, 2π). With both semi-axes 0 (no ellipse) t is returned brought into one turn.
double GetEllipseAngle(double t, double a, double b, short nToPolar);

// TRUE when the angle lies on the arc running counter-clockwise from start to end, or within the
// tolerance (radians) of either end. An end equal to the start holds only the start.
BOOL IsAngleOnArc(double angle, double start, double end, double tolerance);

// Signed angle in (−π, π] at the vertex from the direction towards first to the direction towards
// third, counter-clockwise positive; 0 when either point equals the vertex.
double GetXyAngleAtPoint(const CDPoint& first, const CDPoint& vertex, const CDPoint& third);

// (cos angle, sin angle): the unit direction of an angle in radians.
CDPoint GetXyDirection(double angle);

// +1 when a → b → c turns counter-clockwise, −1 otherwise (collinear points give −1).
int GetXyRotateDirection(const CDPoint& a, const CDPoint& b, const CDPoint& c);
// +1 when (b − a) × (c − b) points along the reference direction (dot product > 0), −1 otherwise.
int GetRotateDirection(const CVector& a, const CVector& b, const CVector& c, const CVector& reference);

// TRUE when q lies to the right of the line through p along dir, or on it.
BOOL IsXyPointRightOfLine(const CDPoint& p, const CDPoint& dir, const CDPoint& q);
// TRUE when q lies ahead of p along dir or level with it (dir · (q − p) ≥ 0).
BOOL IsXyPointAheadOfPoint(const CDPoint& p, const CDPoint& dir, const CDPoint& q);
