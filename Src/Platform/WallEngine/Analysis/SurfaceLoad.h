// Lateral pressure on the wall from a surface load of the retained side (LOAD cards): the elastic
// solution of a line load on a half-space, doubled for a rigid wall (the image of the load behind
// the wall), integrated in closed form over a load that varies linearly between its points:
// σh(z) = (4/π) ∫ q(x) x² z / (x² + z²)² dx. A uniform load from the wall to infinity gives q.
#pragma once

#include "Deck/WallDeck.h"

#include <vector>

// σh at the depth z below the load level (z < 0: above the load, 0; at z = 0 the limit from below). points
// are (x, q) with x the distance from the wall, not decreasing; q is linear between them and zero outside.
double GetSurfaceLoadPressure(const std::vector<WallDeckPoint>& points, double z);
