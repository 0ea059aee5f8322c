// The geometry of dividing a planar excavation-wall face: by the vertical line through a point, and
// along the lines where surfaces (stratum or ground-water cells) meet the face's plane. Every routine
// answers the pieces that replace the face; an empty answer leaves the face as it is.
#pragma once

#include "Arrays/VectorArray.h"

#include <vector>

// The pieces of the face (its boundary, m) on either side of the vertical line through the point:
// empty when the point lies off the face's plane by more than dTol, the line misses the face, or a
// piece would have no area.
std::vector<CVectorArray> DivideFaceAtPoint(const CVectorArray& boundary, const CVector& vPoint, double dTol);

// The pieces of the face along the lines where the surfaces (each a closed planar polygon, m) meet
// its plane: the meeting segments are chained into polylines, and every polyline that runs across
// the face splits the pieces it crosses. Empty when no surface crosses the face.
std::vector<CVectorArray> DivideFaceBySurfaces(const CVectorArray& boundary,
                                               const std::vector<CVectorArray>& surfaces);
