// The arrowhead of a hand-made section mark: a triangle on a base of length k across its direction,
// the apex beyond the base centre, the centre line and one half filled.
#pragma once

#include "Skedra/Skedra.h"
#include "Values/DPoint.h"

namespace KsarDraw
{

// The base runs from C − (k/2)·side to C + (k/2)·side (side a unit vector square to the unit dir),
// the apex lies dApex beyond C along dir; the half towards side is filled with "KHAT02" at scale 1.
void DrawSectionMarkTriangle(CSkedra& c, const CDPoint& C, const CDPoint& dir, const CDPoint& side, double k,
                             double dApex);

} // namespace KsarDraw
