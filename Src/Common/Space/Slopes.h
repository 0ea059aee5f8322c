// Directions and points built from slope data: a 3-D direction from a plan direction and two slopes,
// and the point reached over a distance under two slope ratios.
#pragma once

#include "Values/DPoint.h"
#include "Values/Vector.h"

// GetXyzDirBySlopeDirs (P, unit(1, s1), unit(1, s2)): s1 and s2 are rises per unit run.
CVector GetXyzDirBySlopes(CDPoint P, double s1, double s2);
// The unit vector of (P.x, P.y, z) with z = P.x·d1.y / d1.x + P.y·d2.y / d2.x: the slope direction d1
// (run, rise) acts along x and d2 along y. A slope with zero run that would act (its plan component
// not 0) makes the direction undefined: the zero vector.
CVector GetXyzDirBySlopeDirs(CDPoint P, CDPoint d1, CDPoint d2);
// The point reached from P over the distance d: the plan offset (gx, gy)·d / |dir.y| (none when dir.y is
// 0), a rise of d·b / a, and a rise or fall of d·(dir.x / dir.y)·e / c by the quarter of the direction
// angle of dir (whole degrees): falling in (0, 90) and (180, 270), rising in (90, 180) and (270, 360),
// unchanged on the axes. d = 0 gives P. A run a or c of 0 leaves its slope out.
CVector GetXyzPointOnSlopes(CVector P, double a, double b, double c, double e, CDPoint dir, double gx,
                            double gy, double d);
