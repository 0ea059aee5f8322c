// The outline of a new excavation-wall face clipped to the two ground surfaces: the face's cut
// curves with the surface pieces beneath its segment, the outermost of them chained from the
// segment's start into an upper and a lower profile.
#pragma once

#include "Arrays/VectorArray.h"
#include "Types.h"

#include <vector>

class CSmartEntityPiece;

struct CExcavationFaceBoundary
{
  CVectorArray upper;    // along the original ground, from the segment's start
  CVectorArray lower;    // along the excavation bottom
  CVectorArray boundary; // the upper profile, then the lower one back to the start
};

// The boundary of the vertical face over the pieces of the original ground (upper) and of the
// excavation bottom (lower) beneath its segment, which starts in plan at vSegStt. Of pieces lying one
// above the other only the highest ground and the lowest bottom count. FALSE (out untouched) when
// the face meets no piece of either surface.
BOOL MakeExcavationFaceBoundary(const CSmartEntityPiece& face,
                                const std::vector<const CSmartEntityPiece*>& upper,
                                const std::vector<const CSmartEntityPiece*>& lower, const CVector& vSegStt,
                                CExcavationFaceBoundary& out);
