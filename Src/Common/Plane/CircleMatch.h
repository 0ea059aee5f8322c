// Meeting points of lines, segments, circles and circular arcs in the plane. An arc runs
// counter-clockwise from its start to its end angle (radians) as IsAngleOnArc decides with the
// tolerance 1e-7. Each routine returns the count of points (0, 1 or 2) and writes them into
// caller-owned outputs; the order of the points is part of each contract. Null outputs are allowed.
#pragma once

#include "Values/DPoint.h"

// Line through p along dir with the circle: *pOut1 the point ahead along dir, *pOut2 the one behind.
// A tangent line gives 1 with *pOut2 = (0, 0). 0 for a zero direction or a line missing the circle,
// outputs untouched.
int GetXyMatchLineAndCircle(const CDPoint& p, const CDPoint& dir, const CDPoint& centre, double radius,
                            CDPoint* pOut1, CDPoint* pOut2);
// Segment a–b with the circle: the line points lying on the segment (ends included), a lone hit
// always in *pOut1. Only the first count outputs are meaningful.
int GetXyMatchSegAndCircle(const CDPoint& a, const CDPoint& b, const CDPoint& centre, double radius,
                           CDPoint* pOut1, CDPoint* pOut2);
// Two circles: *pOut1 left of the direction c1 → c2, *pOut2 right of it; 1 when they touch (both
// outputs at the touching point); 0 when they do not meet, for concentric circles and for identical
// circles (their meeting points are not defined).
int GetXyMatchCircleAndCircle(const CDPoint& c1, double r1, const CDPoint& c2, double r2, CDPoint* pOut1,
                              CDPoint* pOut2);
// The same with the centres given as coordinates.
int GetXyMatchCircleAndCircle(double x1, double y1, double r1, double x2, double y2, double r2,
                              CDPoint* pOut1, CDPoint* pOut2);
// Line through p along dir with the arc: the circle points lying on the arc, in the order of
// GetXyMatchLineAndCircle, a lone hit in *pOut1 and then *pOut2 = (0, 0).
int GetXyMatchLineAndArc(const CDPoint& p, const CDPoint& dir, const CDPoint& centre, double radius,
                         double start, double end, CDPoint* pOut1, CDPoint* pOut2);
// GetXyMatchLineAndArc on the arc running counter-clockwise from s to e on the circle through s, m
// and e (m only fixes the circle).
int GetXyMatchLineAndArc3Points(const CDPoint& p, const CDPoint& dir, const CDPoint& s, const CDPoint& m,
                                const CDPoint& e, CDPoint* pOut1, CDPoint* pOut2);
// Segment a–b with the arc: the circle points on both the segment and the arc, a lone hit in *pOut1.
// A line point off the segment leaves (0, 0) in its output. 0 when a equals b. Only the first count
// outputs are meaningful.
int GetXyMatchSegAndArc(const CDPoint& a, const CDPoint& b, const CDPoint& centre, double radius,
                        double start, double end, CDPoint* pOut1, CDPoint* pOut2);
// Two arcs: the circle meeting points lying on both arcs, in the order of GetXyMatchCircleAndCircle,
// a lone hit in *pOut1 and then *pOut2 = (0, 0).
int GetXyMatchArcAndArc(const CDPoint& c1, double r1, double start1, double end1, const CDPoint& c2,
                        double r2, double start2, double end2, CDPoint* pOut1, CDPoint* pOut2);
