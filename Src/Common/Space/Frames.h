// Moves of 3-D point sets between coordinate frames: translation, rotation about an axis, carrying a
// set or a point from one frame (origin, normal, reference direction) into another, and laying plan
// and elevation figures onto a plan direction.
#pragma once

#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

// Adds v to every point of arr.
void MoveXyzArray(CVectorArray& arr, const CVector& v);
// Turns every point of arr about the axis through P with unit direction K by the angle whose cosine and
// sine are cs.x and cs.y (right-hand rule); nothing moves when K or cs is zero.
void RotateXyzArray(CVectorArray& arr, const CVector& P, const CVector& K, const CDPoint& cs);

// Carries the points of arr rigidly from the frame (O1, N1, X1) into the frame (O2, N2, X2): O1 goes to
// O2, N1 turns onto N2 and then, about N2, X1 turns onto X2 (as seen along N2). N2 is a unit vector.
// Every argument may be a point of arr itself. When N1 and N2 point the same way only the second turn
// acts; when they are opposite the first turn is half a turn about N1 × X1. The second turn is left out
// when the turned X1 or X2 is parallel to N2.
void MoveXyzArrayToFrame(CVectorArray& arr, const CVector& O1, const CVector& O2, const CVector& N1,
                         const CVector& N2, const CVector& X1, const CVector& X2);
// The same move for the single point P, in place.
void MoveXyzPointToFrame(CVector& P, const CVector& O1, const CVector& O2, const CVector& N1,
                         const CVector& N2, const CVector& X1, const CVector& X2);
// Moves O1 to O2 and turns the x axis about the vertical through O2 onto the plan direction dir.
void MoveXyzArrayInPlan(CVectorArray& arr, const CVector& O1, const CVector& O2, const CDPoint& dir);
// Lays a figure drawn in the x-z plane (normal +y) into the x-y plane, moves O1 to O2 and turns its x axis
// onto the plan direction dir: with dir (1, 0), O1 + (x, 0, z) ends at O2 + (x, −z, 0).
void MoveXyzArrayElevationToPlan(CVectorArray& arr, const CVector& O1, const CVector& O2, const CDPoint& dir);
