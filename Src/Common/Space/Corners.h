// Spatial directions and polyline corners: plan and elevation angles of a direction and the offset of
// a corner of a 3-D polyline.
#pragma once

#include "Values/DPoint.h"
#include "Values/Vector.h"

// x = the plan angle of the unit direction V in degrees, in (−180, 180], 0 for a vertical V;
// y = its elevation angle in degrees, in [−90, 90] (V.z is clamped to [−1, 1] against rounding).
CDPoint GetXyzDirAngle(CVector V);
// The corner A of the polyline B → A → C moved by the offset d: each leg's line is offset by d along
// its upward normal in the vertical plane through the leg (a vertical leg has no offset) and cut with
// the bisector plane at A; the result is the mean of the two cuts. A straight continuation gives A
// moved by d along the upward normal. Where a leg's cut does not exist (a U-turn) that leg contributes
// its own offset point; a zero-length leg is left out; with both legs of zero length the result is A.
CVector GetXyzOffsetCorner(CVector A, CVector B, CVector C, double d);
