// Meeting points of plane lines, segments, rays and polylines, and the set-back points of a corner.
// A line is a point and a direction of any length; a segment is its two end points. Every routine
// writes its result into caller-owned points (a null output is allowed and then not written) and
// answers TRUE or FALSE; the coordinate tests are exact unless a tolerance is passed.
#pragma once

#include "Types.h"
#include "Values/DPoint.h"

// Meeting point of the line through p1 along d1 with the line through p2 along d2. In this order:
// both directions zero: TRUE (out = p1) when p1 equals p2; one direction zero: TRUE (out = its point)
// when that point lies exactly on the other line; p1 equal to p2: TRUE (out = p1), also for parallel
// lines; parallel lines: FALSE. *pOut is written only when the result is TRUE.
BOOL GetXyMatchLineAndLine(const CDPoint& p1, const CDPoint& d1, const CDPoint& p2, const CDPoint& d2,
                           CDPoint* pOut);

// Meeting point of segments a–b and c–d: the lines are met (unit directions) and the point X is
// accepted when (a − X)·(b − X) ≤ tolerance and (c − X)·(d − X) ≤ tolerance, so a touching end point
// counts (callers pass 0.001). *pOut holds the meeting of the two lines whenever the lines meet, also
// when the result is FALSE because X lies outside a segment. A zero-length segment meets the other
// only when its point lies on that line within the other segment.
BOOL GetXyMatchSegAndSeg(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d,
                         CDPoint* pOut, double tolerance);

// Meeting of segment a–b with the polyline pPoints[0 … nCount − 1] (segment tolerance 0.001): the
// meeting point nearest to b, the lowest polyline segment winning among equal distances. FALSE when
// a equals b, nothing meets, pPoints is null or nCount < 2; *pOut is written only when TRUE.
BOOL GetXyMatchSegAndPolyline(const CDPoint& a, const CDPoint& b, const CDPoint* pPoints, int nCount,
                              CDPoint* pOut);

// Set-back points of the corner where the lines of a–b and c–d meet at P: *pOut1 = P + dist1 along
// the direction b → a and *pOut2 = P + dist2 along d → c. FALSE (nothing written) when the lines do
// not meet.
BOOL GetXyCornerSetBackPoints(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d,
                              CDPoint* pOut1, CDPoint* pOut2, double dist1, double dist2);

// Crossing X of segment a–b with the line through p0 along dir. TRUE when X lies between a and b,
// or its distance to a or to b rounds half up to 0 at 4 decimals (below 0.00005). FALSE when the
// lines do not meet or X lies outside; *pOut holds the line meeting whenever the lines meet.
BOOL GetXyMatchSegAndLine(const CDPoint& a, const CDPoint& b, const CDPoint& p0, const CDPoint& dir,
                          CDPoint* pOut);
// GetXyMatchSegAndLine that also needs the crossing at p0 or behind it: dir · (X − p0) ≤ 0.
BOOL GetXyMatchSegAndRayBack(const CDPoint& a, const CDPoint& b, const CDPoint& p0, const CDPoint& dir,
                             CDPoint* pOut);
// GetXyMatchSegAndLine that also needs the crossing strictly ahead of p0: dir · (X − p0) > 0. The
// two ray tests are exclusive: a crossing exactly at p0 belongs to the ray back.
BOOL GetXyMatchSegAndRay(const CDPoint& a, const CDPoint& b, const CDPoint& p0, const CDPoint& dir,
                         CDPoint* pOut);
