// The walls of the side-pile take-off, split by the sections their piles are built with.
#include "Wall/SidePileWalls.h"

#include "Records/Wall/WallKinds.h"
#include "Site/BMRecord.h"

#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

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
    const CDBMatBeam* pWallSection = pWall->GetSidePileBeamBuilt();
    if (!pWallSection)
      continue;
    const std::size_t nFirst = out.size();
    CStringArray keys;
    pWall->GetSortedSidePileKeyArray(keys);
    for (INT_PTR k = 0; k < keys.GetSize(); ++k)
    {
      CKsarSidePile* pPile = pWall->GetSidePile(keys[k]);
      if (!pPile || !pPile->IsUse())
        continue;
      const CDBMatBeam& own = pPile->GetMatBeam();
      const CDBMatBeam* pSection = !own.m_strName.IsEmpty() && own.m_dH > 0.0 ? &own : pWallSection;
      const CString strSection = GetSectionText(*pSection);
      std::size_t j = nFirst;
      while (j < out.size() && out[j].strSection != strSection)
        ++j;
      if (j == out.size())
        out.push_back({pWall, pSection, strSection, {}});
      out[j].pileKeys.push_back(keys[k]);
    }
    if (out.size() == nFirst)
      out.push_back({pWall, pWallSection, GetSectionText(*pWallSection), {}});
  }
  return out;
}

} // namespace bm
