// Triangulation of a simple polygon in 3-D by ear clipping in its own plane.
#pragma once

#include "Values/Vector.h"

#include <array>
#include <vector>

// Triangles (indexes into pts) covering the simple polygon pts, each turning the polygon's way round.
// Degenerate polygons (fewer than 3 points, no area) give none; a polygon that is not simple is covered
// as far as ears can be cut and the rest is fanned from its first remaining point.
std::vector<std::array<int, 3>> TriangulatePolygon(const std::vector<CVector>& pts);
