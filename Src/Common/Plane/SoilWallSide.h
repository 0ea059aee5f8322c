// The four end points of two plan wall faces in a fixed order: the corner case, the pairing of
// the ends and the sense of each face from the direction between them.
#pragma once

#include "Arrays/DPointArray.h"
#include "Types.h"

// points P0–P1 (first face) and P2–P3 (second face); out is emptied and receives the four points
// in their new order (first face, then second). Faces meeting at a corner (within 0.00001) come
// out as a corner; otherwise the ends are paired and each face ordered by the signs of the
// direction between the faces and of the faces' own y directions: bRounded takes those signs from
// the values rounded half up at two decimals and uses the table for walls drawn on a plan; the
// other table is the member catalogue's. Fewer than four points leave out empty.
void GetSoilWallSideArray(const CDPointArray& points, CDPointArray& out, BOOL bRounded);
