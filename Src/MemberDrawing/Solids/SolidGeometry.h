// What the member solids share: colour values as the 3-D library's fractions, the frame across a
// member's axis and the two outlines of a box-shaped plate.
#pragma once

#include "Types.h"

#include "Values/DPoint.h"
#include "Values/Vector.h"

class CVectorArray;

namespace KsarDraw
{

// Red, green and blue of a colour value (red in the low byte) as fractions: channel / 255 rounded
// half up at 3 decimals (65280 gives (0, 1, 0)).
CVector ColourFractions(COLORREF colour);

// A frame for a member along the direction: dir the unit direction, side the horizontal unit
// vector across it (for a vertical direction the x axis) and up = dir × side. FALSE, nothing
// written, for a zero or non-finite direction.
BOOL GetMemberFrame(const CVector& vDir, CVector& dir, CVector& side, CVector& up);

// The four corners corner, corner + a, corner + a + b, corner + b as the first outline and the same
// shifted by c as the second.
void GetBoxOutlines(const CVector& corner, const CVector& a, const CVector& b, const CVector& c,
                    CVectorArray& outline1, CVectorArray& outline2);

// The turn (cos, sin) a beam from start to end is given so that its section's up direction lies
// along the wanted direction (its part across the axis); (0, 1) when the wanted direction gives none.
CDPoint GetOrientationTowards(const CVector& vStt, const CVector& vEnd, const CVector& vWanted);

} // namespace KsarDraw
