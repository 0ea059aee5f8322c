// CKsarDrawSingleStand: the raker, earth-anchor, rock-bolt and soil-nail spacing chains in plan, along
// one wall or along the groups of parallel walls of a list.
#include "Plan/KsarDrawSingleStand.h"

#include "Entry/KsarDBDrawStd.h"
#include "Plan/PlanChains.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"

#include <array>

using namespace KsarDraw;

namespace
{

// What one member kind supplies to the chains.
struct SKind
{
  // The wall's start, the members of the kind on its wales and its end (mm); empty without a member.
  void (CKsarSppStep::*positions)(CVectorArray*, const CString&, int) const;
  // The level's member count, or null for a kind whose one-wall chain does not test it.
  LONG (CKsarSppStep::*levelCount)() const;
  // Counts the members over a list of levels; only Dim_Plane_All uses it, to stop before any chain
  // is started.
  LONG (CKsarObj::*siteCount)(const CStringArray*) const;
  const char* pszWallText;
  const char* pszAllText;
};

// The rows are indexed directly by kRaker, kEarthAnchor, kRockBolt and kSoilNail, 0 to 3, so their
// order must follow those constants. Kind 1, for example, starts a one-wall chain with "ANCHOR"
// and a group chain with "EARTH_ANCHOR".
const std::array<SKind, 4> kKinds = {{
    {&CKsarSppStep::GetVPosRaker, &CKsarSppStep::GetSizeDataRaker, &CKsarObj::GetSizeRaker, "RAKER", "RAKER"},
    {&CKsarSppStep::GetVPosEarthAnchor, &CKsarSppStep::GetSizeDataEarthAnchor, &CKsarObj::GetSizeEarthAnchor,
     "ANCHOR", "EARTH_ANCHOR"},
    {&CKsarSppStep::GetVPosRockBolt, nullptr, &CKsarObj::GetSizeRockBolt, "ROCKBOLT", "ROCKBOLT"},
    {&CKsarSppStep::GetVPosSoilNail, &CKsarSppStep::GetSizeDataSoilNail, &CKsarObj::GetSizeSoilNail,
     "SOILNAIL", "SOILNAIL"},
}};

} // namespace

void CKsarDrawSingleStand::DimWall_Plane(LONG nKind, CSkedra* pDom, const CString& strWallKey,
                                         const CString& strLevelKey, LONG& nRow)
{
  // The index is not checked here; the four public callers pass the class constants. A new caller
  // has to keep to 0 to 3.
  const SKind& kind = kKinds[static_cast<std::size_t>(nKind)];
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  const CKsarSppStep* pLevel = pWall ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  // The count covers the whole level, so it can pass although this wall has no member; the point
  // list is then empty. Rock bolts have no count function and go straight to the point list.
  if (!pLevel || (kind.levelCount && (pLevel->*kind.levelCount)() == 0))
    return;
  CVectorArray points;
  (pLevel->*kind.positions)(&points, strWallKey, 1);
  DrawWallChain(*m_pDBDrawStd, pDom, points, pWall->GetVDirExcave(), pWall->GetVDirExcave(), kind.pszWallText,
                nRow);
}

void CKsarDrawSingleStand::DimRaker_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow)
{
  DimWall_Plane(kRaker, pDom, strWallKey, strLevelKey, nRow);
}

void CKsarDrawSingleStand::DimEarthAnchor_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey,
                                                LONG& nRow)
{
  DimWall_Plane(kEarthAnchor, pDom, strWallKey, strLevelKey, nRow);
}

void CKsarDrawSingleStand::DimRockBolt_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey,
                                             LONG& nRow)
{
  DimWall_Plane(kRockBolt, pDom, strWallKey, strLevelKey, nRow);
}

void CKsarDrawSingleStand::DimSoilNail_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey,
                                             LONG& nRow)
{
  DimWall_Plane(kSoilNail, pDom, strWallKey, strLevelKey, nRow);
}

void CKsarDrawSingleStand::Dim_Plane_All(CSkedra* pDom, CStringArray* pWalls, CStringArray* pLevels,
                                         LONG& nRow, LONG nKind)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  // The kind is checked before it is used as an index, because operator[] of std::array does no
  // range check: -1 or 4 ends here.
  if (!pSite || !pLevels || nKind < kRaker || nKind > kSoilNail)
    return;
  const SKind& kind = kKinds[static_cast<std::size_t>(nKind)];
  // Returning at this point leaves nRow as it was, since no chain has been handed on yet.
  if ((pSite->*kind.siteCount)(pLevels) == 0)
    return;
  // Supplies the points of one wall at one level to the group routine. The captured kind refers to
  // an entry of the constant table, so it does not dangle. A level key the site does not know adds
  // no points.
  const auto positions =
      [pSite, &kind](const CKsarRetainingWall& wall, const CString& strLevelKey, CVectorArray& points)
  {
    if (const CKsarSppStep* pLevel = pSite->GetDataSppStepKey(strLevelKey))
      (pLevel->*kind.positions)(&points, wall.GetKey(), 1);
  };
  DrawWallGroupChains(*m_pDBDrawStd, pDom, pWalls, pLevels, positions, kind.pszAllText, nRow, false);
}
