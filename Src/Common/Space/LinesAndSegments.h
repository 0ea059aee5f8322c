// Spatial lines and segments: perpendicular feet, point and segment distances, the nearest points of
// two lines and the meeting points of lines and segments in 3-D.
#pragma once

#include "Types.h"
#include "Values/Vector.h"

// A line is a point and a direction; a segment is its two end points A and B (its direction is the
// unit vector of B − A). Two directions are parallel when their cross product is exactly zero, and a
// point X lies within segment AB when (A − X)·(B − X) does not exceed the routine's tolerance (in
// squared length units, so 0.0001 admits a point about 0.0001 / |AB| beyond an end).

// The foot of the perpendicular from P onto the line through A with unit direction U:
// A + U·((P − A)·U). A zero U gives A.
CVector GetXyzPerpendicularFoot(const CVector& P, const CVector& A, const CVector& U);
// Distance from P to the line through A with unit direction U (to A when U is zero).
double GetXyzDistPointToLine(const CVector& P, const CVector& A, const CVector& U);
// Distance from P to the segment AB: to the perpendicular foot when it falls strictly inside the
// segment, otherwise to the nearer end. A = B gives |A − P|.
double GetXyzDistPointToSeg(const CVector& P, const CVector& A, const CVector& B);
// Shortest distance between the segments AB and CD; parallel segments and zero-length segments are
// measured from their end points. Never negative.
double GetXyzDistSegToSeg(const CVector& A, const CVector& B, const CVector& C, const CVector& D);

// The point of the line (A, D1) nearest to the line (B, D2) into out1, then the point of the line
// (B, D2) nearest to the line (A, D1) into out2; the directions may have any non-zero length.
// FALSE, outputs unchanged, when D1 or D2 is zero or the lines are parallel. One object may be passed
// for both outputs: it then ends as the point on the second line.
BOOL GetXyzNearestLineAndLine(CVector A, CVector D1, CVector B, CVector D2, CVector& out1, CVector& out2);

// The three meeting routines below report X2, the point of line CD nearest to line AB; each fails
// (FALSE) for parallel lines or a zero-length segment, since such lines have no single meeting point.

// TRUE when X2 lies within AB and within CD (tolerance 0.0001 each). There is no distance test: X2 is
// tested against AB by the same dot product, so two skew segments far apart may meet. out holds X2
// whenever the lines are not parallel, also when a within-segment test fails.
BOOL GetXyzMatchSegAndSeg(CVector A, CVector B, CVector C, CVector D, CVector& out);
// TRUE when the unbounded line through A and B comes within dTol of the segment CD at a point within
// CD (tolerance 1e-7); out = X2, written only when TRUE. With dTol 0 only exactly meeting lines succeed.
BOOL GetXyzMatchLineAndSeg(const CVector& A, const CVector& B, const CVector& C, const CVector& D,
                           CVector& out, double dTol);
// TRUE when the segments AB and CD come within dTol of each other at a point within both (tolerance
// 1e-7 each); out = X2, written only when TRUE.
BOOL GetXyzMatchSegAndSegTol(const CVector& A, const CVector& B, const CVector& C, const CVector& D,
                             CVector& out, double dTol);
