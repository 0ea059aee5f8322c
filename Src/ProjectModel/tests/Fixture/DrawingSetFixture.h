// The drawing set's site: the pieces of the drawing fixtures on one site, the way a whole set of
// sheets reads them.
#pragma once

#include "Types.h"

namespace ksar::test
{

class CTinyProject;

// On the site: AddDrawingSite with its struts, deck (bearing beams, deck piles, bracing, middle piles,
// instruments on the first level), level members and single stands; the design section "A-A" with the
// members it cuts (an earth anchor among its stands) and a second one "B-B" without members, both
// marked for output; the earthwork sections AddDrawingEarthwork cuts; a saved scene with a
// 64 x 48 picture marked for output. Site 1 also gets the support-group option "지보그룹1" and the
// profile option "종단그룹1". Nothing without the site.
void AddDrawingSetSite(CTinyProject& project, LONG nSite);

} // namespace ksar::test
