// CTwinVectorArrayArray: a list of polylines (each a CTwinVectorArray held by value), as the grouping
// of connected segments returns it; the list owns its polylines.
#pragma once

#include "TwinVector.h"

#include <vector>

using CTwinVectorArrayArray = std::vector<CTwinVectorArray>;
