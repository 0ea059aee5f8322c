// Opt-in fixture piece of the developed-elevation drawings on the drawing site.
#pragma once

#include "Types.h"

namespace ksar::test
{

class CTinyProject;

// The level of the second support level (m), the one AddDrawingDeck adds.
inline constexpr double kDrawingSiteLowerLevel = 2.0;

// The pieces of the developed elevation on site nSite (after AddDrawingSite): the third wall's
// segment cut at its middle, the second half of the catalogue's first CIP wall type, the first wall's wale at
// the level doubled 600 mm apart, the default wales of every wall on the second support level at 2.0 m (made
// when the site has none there), on that level a rock bolt (type 0) through the second wall at 40 % of it,
// and a grouting zone (catalogue type 0, direct input every 1.0 m, 0.5 m columns) on the first wall
// from 2 m to 12 m along it between 6.0 m and 1.0 m. Nothing without the site or its level.
void AddDrawingElevationMembers(CTinyProject& project, LONG nSite);

// Site nSite as the drawing site (AddDrawingSite) with its side piles' beams and one user profile "종단1"
// holding the second and third walls in name order. Nothing without the site.
void AddDrawingProfileSite(CTinyProject& project, LONG nSite);

} // namespace ksar::test
