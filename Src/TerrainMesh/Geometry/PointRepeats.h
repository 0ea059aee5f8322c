// Removal of repeated points from a point array.
#pragma once

#include "Arrays/VectorArray.h"

// Deletes, in place, every point that lies closer than dTol to an earlier point that was kept.
void RemoveRepeatedPoints(CVectorArray& pts, double dTol);
