// Convex hull of a plane point set by gift wrapping.
#pragma once

#include "Arrays/DPointArray.h"

// Appends the convex hull of points to hull (which is not emptied first): counter-clockwise from the
// vertex after the start S (the point of least y, the first of equal ones), with S last. Points that
// coincide with the current vertex are skipped, so duplicates do not change the hull; among points in
// the same direction the later one in the array is taken, so points on a hull edge may appear. All
// points equal give S alone; points on one line give a hull running out along it and back. Nothing
// is appended for an empty set. The walk stops after at most (number of points + 1) vertices.
void GetXyConvexHull(const CDPointArray& points, CDPointArray& hull);
