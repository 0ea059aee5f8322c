// The walls of the side-pile take-off.
#include "Wall/SidePileWalls.h"

#include "Records/Wall/WallKinds.h"
#include "Site/BMRecord.h"

#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Sections/DBMatBeam.h"

namespace bm
{

std::vector<SidePileWall> SidePileWalls(const CKsarObj& site, const CStringArray& sortedKeys)
{
  std::vector<SidePileWall> out;
  for (INT_PTR i = 0; i < sortedKeys.GetSize(); ++i)
  {
    CKsarRetainingWall* pWall = site.GetRetainingWall(sortedKeys[i]);
    if (!pWall || pWall->GetSidePileBeamType() != kSidePileH)
      continue;
    // The section the piles are built with names their work items, not the wall type's default.
    if (const CDBMatBeam* pSection = pWall->GetSidePileBeamBuilt())
      out.push_back({pWall, pSection, GetSectionText(*pSection)});
  }
  return out;
}

} // namespace bm
