// The height of surfaces (closed outlines, triangulated) over a plan point, as the actions that place
// things on the ground or under the ground water read it.
#pragma once

#include "Arrays/VectorArray.h"

#include <vector>

// The height (m) of the first of the surfaces above or below the plan point (m); FALSE where none
// covers it.
BOOL GetSurfaceHeightAt(const std::vector<CVectorArray>& surfaces, double x, double y, double& z);
