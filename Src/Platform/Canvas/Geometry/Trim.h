// Trimming of canvas entities by a region: curves split exactly at every crossing with the region's
// boundary, pieces kept or removed by their midpoints, texts, inserts and filled shapes kept or
// removed whole, hatch boundaries clipped polygonally.
#pragma once

#include "Geometry/Region.h"
#include "Model/BlockTable.h"
#include "Model/Entity.h"

#include <vector>

// Appends what survives of the entity under the trim to out and returns true when the entity
// changed (split, clipped or removed); an unchanged entity is appended as it was. A semantic entity
// that the region touches is exploded first; one it does not touch stays whole.
bool TrimEntity(const CSkedraEntity& entity, const CSkedraRegion& region, ETrimMode mode,
                std::vector<CSkedraEntity>& out);

// Clips the loops of a hatch (even-odd) by the region: keep-inside against its convex pieces,
// remove-inside by subtracting them. Loops of zero area are dropped. Returns true when the loops
// changed. (HatchClip.cpp)
bool ClipHatchLoops(std::vector<std::vector<CDPoint>>& loops, const CSkedraRegion& region, ETrimMode mode);

// Parameters in (0, 1) where the segment a -> b crosses or touches the region's boundary, sorted.
std::vector<double> GetSegmentCrossings(const CDPoint& a, const CDPoint& b, const CSkedraRegion& region);
