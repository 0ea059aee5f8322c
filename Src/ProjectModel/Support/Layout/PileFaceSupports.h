// The wales of a wall set back against the face of its side piles as built, with the struts and tie
// cables that bear on them and the design sections' strut stands, after the wall's piles changed
// section.
#pragma once

#include <vector>

class CKsarObj;
class CKsarRetainingWall;
class CKsarSmartData;

// Every wale of the wall, on every support level of the site, takes the offset the default wale
// layout gives it for the wall's piles as built (CKsarSppStep::GetDefaultWaleOffset: half the pile's
// depth plus half the wale's), so a pile changed from H-250 to H-350 moves the wale line 50 mm
// toward the excavation. The ends of the struts and tie cables bearing on a moved wale move with it,
// across the wall, and so do the design sections' stands of those struts (their ends and width,
// from which the analysis takes a strut's length); their places along the wales, every section,
// row count and level stay. Walls whose piles the layout does not offset from (pipes and the other
// kinds) are left as they are. Returns the members that moved (wales first), for their 3-D
// entities to be made again.
std::vector<CKsarSmartData*> SetSupportsOnSidePileFace(CKsarObj& site, const CKsarRetainingWall& wall);
