// Walls for the site's default-support tests: a wall between two upper points of the site's wall
// line with a body segment under its top line, so that points along the wall can be found.
#pragma once

#include "Values/Vector.h"

class CKsarObj;
class CKsarRetainingWall;

namespace ksar::test
{

// A wall of the site from upper point a to upper point b (line points shared with earlier walls,
// new ones appended with their lower points at dBottom), with one body segment from its top line
// down to dBottom.
CKsarRetainingWall* AddSiteWall(CKsarObj& site, const CVector& a, const CVector& b, double dBottom = 0.0);

} // namespace ksar::test
