// The active failure zone behind a retaining wall and an earth anchor's measure against it, in the
// plane across the wall: x from the wall into the retained ground, y elevation (m). The 3-D wall
// and the analysed side both measure their anchors through these functions.
#pragma once

#include "Arrays/DPointArray.h"

#include <vector>

// One soil layer behind the wall: its bottom elevation (m) and friction angle φ (degrees).
struct CFailureLayer
{
  double dBottom = 0.0;
  double dPhi = 0.0;
};

// The failure-zone outline from the wall toe (0, zBot) up to the wall top zTop, layers given top
// down. From the deepest layer bottom up, the piece reaching a bottom runs through the layer below
// it (the deepest layer through itself) at 45° + φ/2 above the horizontal; a crossing below the
// toe is passed over, and the outline ends at the first crossing at or above the top. When no
// layer bottom reaches the top, the top layer closes the zone at zTop.
CDPointArray GetFailureZoneOutline(const std::vector<CFailureLayer>& layers, double zTop, double zBot);

// Length (mm) from the anchor head (0, yHead) along the anchor, dAngle degrees below the
// horizontal into the ground, to the first piece of the outline it meets, rounded half up to
// whole millimetres; 0 when it meets none.
double GetAnchorFailureLength(const CDPointArray& outline, double yHead, double dAngle);

// Safety length (mm): 0.15 × the height (m) of the wall top above the anchor, at least 1500.
double GetAnchorSafeLength(double dHeightAbove);
