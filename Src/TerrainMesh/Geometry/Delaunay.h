// Delaunay triangulation of points in plan.
#pragma once

#include <array>
#include <vector>

struct CPlanPoint
{
  double x = 0.0;
  double y = 0.0;
};

// The triangles of the Delaunay triangulation of the points, each as three point indexes counter-
// clockwise. A point closer than dTol to a point inserted before it is left out (its index is in no
// triangle). Fewer than three points, or points all on one line, give no triangle. Expected time
// O(n log n): the points are inserted along a space-filling curve and located by walking.
std::vector<std::array<int, 3>> TriangulateDelaunay(const std::vector<CPlanPoint>& points, double dTol);
