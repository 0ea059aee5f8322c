// Orientation of a plane polygon and the removal of its straight and concave corners.
#pragma once

#include "Arrays/DPointArray.h"

// +1 when the closed polygon runs counter-clockwise, −1 clockwise, 0 when it has no definite
// orientation: its summed turning (repeated points skipped) is not one whole turn (a figure-eight),
// or no corner turns at all (fewer than 3 points, all points on one line).
int GetXyPolygonDirection(const CDPointArray& points);

// Deletes, in place, the corners that are straight or turn against the polygon's orientation, testing
// the previous corner again after each deletion, so a simple polygon ends convex. Nothing changes when
// the polygon has no definite orientation.
void RemoveXyConcavePoints(CDPointArray& points);
