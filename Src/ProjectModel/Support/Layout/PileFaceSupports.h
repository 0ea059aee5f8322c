// The wales of a wall set back against the face of its side piles as built, with the members that
// bear on them and the design sections' strut stands, after the wall's piles or the wales changed
// section.
#pragma once

#include <vector>

class CKsarObj;
class CKsarRetainingWall;
class CKsarSmartData;
class CKsarWale;

// Every wale of the wall, on every support level of the site, takes the offset the default wale
// layout gives it for the wall's piles as built (CKsarSppStep::GetDefaultWaleOffset: half the pile's
// depth plus half the wale's), so a pile changed from H-250 to H-350 moves the wale line 50 mm
// toward the excavation. Where the piles' face moved from dLaidHalfDepth (mm, half the depth of the
// piles the supports were laid against), the wale ends of this wall and of its neighbours that the
// layout stopped at a corner of the walls' offset lines follow that corner (a square corner: the
// neighbour's wales 50 mm shorter at that end). The ends of the struts and tie cables bearing on a moved wale
// move with it, across the wall, and so do the design sections' stands of those struts (their ends and width,
// from which the analysis takes a strut's length); the earth anchors, rock bolts and soil nails
// standing on a moved wale move whole with it. Their places along the wales, every section, length,
// row count and level stay; rakers, with their base blocks on the ground, are left where they are.
// Walls whose piles the layout does not offset from (pipes and the other kinds) are left as they
// are. Returns the members that moved (wales first), for their 3-D entities to be made again.
std::vector<CKsarSmartData*> SetSupportsOnSidePileFace(CKsarObj& site, const CKsarRetainingWall& wall,
                                                       double dLaidHalfDepth);

// A wale whose section was just changed, with the depth (mm) of the section it had.
struct CWaleSectionChange
{
  CKsarWale* pWale = nullptr;
  double dOldDepth = 0.0;
};
// Each changed wale keeps its wall-side face where it was, so a wale on its piles' face stays on it
// (and one the user set off the face keeps that gap): its line moves across the wall by half the
// change of its section's depth, an H-300 changed to H-400 50 mm toward the excavation. The members
// bearing on a moved wale and the design sections' strut stands follow as for a pile change. Wales
// of walls the layout does not offset from their piles are left as they are. Returns the members
// that moved (wales first), for their 3-D entities to be made again.
std::vector<CKsarSmartData*> SetWalesOnFaceAfterSectionChange(CKsarObj& site,
                                                              const std::vector<CWaleSectionChange>& changes);
