// Rotations of points about a centre or an axis, and the sideways offsets of segments and corners.
#pragma once

#include "Values/DPoint.h"
#include "Values/Vector.h"

// point turned about centre by the angle whose cosine and sine are given (counter-clockwise positive).
CDPoint GetXyRotatePointCosSin(const CDPoint& centre, const CDPoint& point, double cosA, double sinA);
// point turned about centre by angle radians, counter-clockwise positive. The centre comes first.
CDPoint GetXyRotatePoint(const CDPoint& centre, const CDPoint& point, double angle);
// point turned about the axis through axisPoint along the unit direction axisDir (not normalised
// here) by the angle given as (cos, sin), right-hand rule; unchanged when axisDir or cosSin is zero.
CVector GetXyzRotatePointByAxis(const CVector& point, const CVector& axisPoint, const CVector& axisDir,
                                const CDPoint& cosSin);

// Moves both ends of segment a–b, in place, by distance along the right normal of a → b: a positive
// distance moves it to the right, a negative one to the left. A zero-length segment stays in place.
void GetXyOffsetSegment(CDPoint* pA, CDPoint* pB, double distance);
// The same on references.
void GetXyOffsetSegment(CDPoint& a, CDPoint& b, double distance);

// Corner p1 of the polyline p0 → p1 → p2 with the first leg offset by |d1| and the second by |d2|,
// both towards the inside of the bend (to the right for straight legs): the meeting point of the two
// offset lines, or p1 itself when they are parallel.
CDPoint GetXyOffsetCorner(const CDPoint& p1, const CDPoint& p0, const CDPoint& p2, double d1, double d2);
