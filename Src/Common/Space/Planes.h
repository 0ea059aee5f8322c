// Spatial planes: the meeting of a line or a segment with a plane, the foot of a point on a plane and
// the point common to three planes.
#pragma once

#include "Types.h"
#include "Values/Vector.h"

// A plane is a point P0 on it and a normal N, a unit vector; a normal of exactly zero makes the routines
// fail. Line directions may have any length.

// The point where the line through Q with direction D meets the plane (P0, N). When Q lies on the plane
// the result is Q, whatever D is (also zero or parallel to the plane). FALSE, out unchanged, when N is
// zero or D is parallel to the plane with Q off it.
BOOL GetXyzMatchLineAndPlane(CVector P0, CVector N, CVector Q, CVector D, CVector& out);
// X, the meeting of the line through A and B with the plane (GetXyzMatchLineAndPlane with the unit
// direction of B − A). FALSE, out unchanged, when there is none. Otherwise out = X, and the result is
// TRUE when (A − X)·(B − X) <= dTol (X within the segment), FALSE when it is greater.
// A zero-length segment meets the plane only when A lies on it.
BOOL GetXyzMatchSegAndPlane(CVector P0, CVector N, CVector A, CVector B, CVector& out, double dTol);
// out = the foot of the perpendicular from Q onto the plane (P0, N), written whenever N is not zero.
// The result is TRUE only when Q lies off the plane and D is not parallel to it; FALSE for a zero N
// (out unchanged), for Q on the plane and for D parallel to the plane.
BOOL GetXyzFootOnPlane(CVector P0, CVector N, CVector Q, CVector D, CVector& out);
// The point common to the planes (P1, N1), (P2, N2) and (P3, N3). N1 serves only as a direction and
// may have any non-zero length. FALSE, out unchanged, when planes 1 and 2 are parallel or their common
// line is parallel to plane 3 (and off it).
BOOL GetXyzMatchThreePlanes(const CVector& P1, const CVector& N1, const CVector& P2, const CVector& N2,
                            const CVector& P3, const CVector& N3, CVector& out);
