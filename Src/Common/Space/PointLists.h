// Routines on 3-D point lists: shifted copies, filling from a plain list, flattening a planar polygon
// into its own 2-D coordinates and the area of a planar polygon.
#pragma once

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "Values/Vector.h"

// Replaces the points of dst by src[i] + dir·d, in the order of src; dir is used as given. dst may be
// src itself.
void GetXyzArrayShifted(const CVectorArray& src, CVectorArray& dst, CVector dir, double d);
// Replaces the points of arr by copies of list[0] … list[n − 1]; a null list or n <= 0 leaves arr empty.
void SetXyzArrayFromList(const CVector* list, int n, CVectorArray& arr);
// Moves the planar polygon poly rigidly into the x-y plane, its first point at the origin, its first edge
// (to the first point that differs from it) along +x and running counter-clockwise, and fills out with
// the x and y of the moved points. The plane and its side are those of CVectorArray::GetPolygonNormal,
// so straight corners anywhere (also at the first point) do no harm. Points on one line are laid along
// the x axis; an empty poly gives an empty out.
void FlattenXyzPolygon(CVectorArray& poly, CDPointArray& out);
// The area of the planar polygon pts[0] … pts[n − 1], closed back to pts[0], in any plane and whichever
// three points come first; 0 when n < 3 or pts is null.
double GetXyzPolygonArea(int n, const CVector* pts);
