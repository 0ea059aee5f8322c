// Section solids of beam entities: a closed plane outline swept along the beam's axis into triangles.
#pragma once

#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <vector>

class CVxRenderData;

// A section outline in the member's section plane (m): the first loop is the outer boundary, any
// further loop a hole of a ring section that pairs corner by corner with the outer loop.
using CSectionLoop = std::vector<CDPoint>;
using CSectionOutline = std::vector<CSectionLoop>;

// Sweeps the outline from vStt to vEnd (m) into triangles with outward normals, both end caps
// included. The outline's x runs along vUp × axis and its y along vUp (made square to the axis); an
// up vector along the axis or zero takes the world y, then x, instead. Adds nothing for a zero-length
// axis, an outer loop of fewer than 3 points, a hole whose corner count differs from the outer
// loop's, or any non-finite value.
void AddSweptOutline(CVxRenderData& data, const CSectionOutline& outline, const CVector& vStt,
                     const CVector& vEnd, const CVector& vUp);
