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
    const auto* pSection = dynamic_cast<const CDBMatBeam*>(pWall->GetSidePileBeamOfRetWallDB());
    if (pSection)
      out.push_back({pWall, pSection, GetSectionText(*pSection)});
  }
  return out;
}

} // namespace bm
