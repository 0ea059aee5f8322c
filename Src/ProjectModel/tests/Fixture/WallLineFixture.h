// Fixture piece of the wall line: a site's default outline with one wall per edge, each with one
// segment and its default side piles.
#pragma once

#include "Types.h"

class CKsarDataStd;
class CKsarObj;
class CKsarRetainingWall;

namespace ksar::test
{

// Spacing of the default side piles the piece lays out, mm.
inline constexpr double kDefaultLinePileSpacing = 2000.0;

// A wall of the site between its wall-line points a and b (indices into the site's rows), with one
// segment from its upper to its lower points unless bBare. The site owns it.
CKsarRetainingWall* AddWallOnLine(CKsarObj& site, LONG a, LONG b, bool bBare = false);

// Site nSite of the root gets the root's default outline (its wall-line rows replaced), then one
// wall from each outline point to the next (the last closing back to the first), the excavation
// inside, with one segment between its upper and lower points; the root's wall defaults give the
// top segments catalogue index 0 and every wall its default side piles. Nothing without the site.
void AddDefaultWallLine(CKsarDataStd& root, LONG nSite);

} // namespace ksar::test
