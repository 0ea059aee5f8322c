// Plane containment and crossing tests: a segment across a polyline, a point left of a line, on a
// segment, in a quadrangle and in a polygon.
#pragma once

#include "Arrays/DPointArray.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

// Meeting of segment a–b with the polyline pPoints[0 … nCount − 1] (segment tolerance 0.001): *pOut
// (when not null) the meeting nearest to b, the lowest polyline segment winning among equal distances.
// Unlike GetXyMatchSegAndPolyline a zero-length segment is accepted: a equal to b meets the polyline
// when it lies on the line of an edge within that edge, with *pOut = a. FALSE, *pOut unchanged, when
// nothing meets or nCount < 2.
BOOL GetXyCrossSegAndPolyline(CDPoint a, CDPoint b, const CDPoint* pPoints, int nCount, CDPoint* pOut);

// TRUE when P lies to the left of the directed line A → B or on it; TRUE when A equals B.
BOOL IsXyPointLeftOfLine(double px, double py, double ax, double ay, double bx, double by);

// TRUE when P equals A or B, or unit(A − P) equals unit(P − B) (P between them on their line), each
// equality within 1e-5 per coordinate.
BOOL IsXyPointOnSeg(CDPoint a, CDPoint b, CDPoint p);

// TRUE when P lies inside the quadrangle corners[0] … corners[3] (x and y only) or on its boundary.
BOOL IsXyPointInQuad(const CVector* corners, double px, double py);

// TRUE when P lies inside the closed polygon or on its boundary; FALSE for a null or empty polygon.
BOOL IsXyPointInPolygon(CDPoint p, const CDPointArray* poly);
