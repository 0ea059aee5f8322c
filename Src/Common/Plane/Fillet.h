// Fillets of a corner and tangents to circles in the plane.
#pragma once

#include "Types.h"
#include "Values/DPoint.h"

// Centre of the circle of radius r that touches the line from corner a through b on its left and the
// line from a through c on its right. a equal to b gives a + r · right normal of a → c; a equal to c
// gives a + r · left normal of a → b. b and c on the same ray from a (no corner to fill) give a.
CDPoint GetXyFilletCenter(const CDPoint& corner, const CDPoint& b, const CDPoint& c, double radius);
// Fillet of radius r at the corner: *pCentre by GetXyFilletCenter and the two points where it
// touches the legs (GetXyTangentPointsToCircle from the corner); returns their count. 0, with all
// three outputs set to the corner, when r is 0 or two of corner, b, c are equal.
int GetXyFillet(const CDPoint& corner, const CDPoint& b, const CDPoint& c, double radius, CDPoint* pCentre,
                CDPoint* pTangent1, CDPoint* pTangent2);
// Distance from the corner to a tangent point of the fillet: √(|centre − corner|² − r²); 0 when the
// fillet cannot be formed (b and c on the same ray).
double GetXyFilletTangentLength(const CDPoint& corner, const CDPoint& b, const CDPoint& c, double radius);

// Points where the tangents from p touch the circle (centre, r): *pOut1 to the right of the direction
// centre → p, *pOut2 to its left. Returns 2, or 1 when p lies on the circle (both outputs at p); 0 for
// a point inside the circle, outputs untouched.
int GetXyTangentPointsToCircle(const CDPoint& p, const CDPoint& centre, double radius, CDPoint* pOut1,
                               CDPoint* pOut2);
// Touching points of the two tangents that cross between the circles (through the internal centre
// of similitude): t1a, t1b on circle 1 and t2a, t2b on circle 2, each pair as
// GetXyTangentPointsToCircle orders it. TRUE only when both circles give two points.
BOOL GetXyCrossTangentsOfCircles(const CDPoint& c1, double r1, const CDPoint& c2, double r2, CDPoint* pT1a,
                                 CDPoint* pT1b, CDPoint* pT2a, CDPoint* pT2b);
