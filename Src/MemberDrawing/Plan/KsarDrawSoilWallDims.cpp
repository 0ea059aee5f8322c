// CKsarDrawSoilWall: the wall-length and side-pile chains in plan, along one wall or along the groups
// of parallel walls of a list.
#include "Plan/KsarDrawSoilWall.h"

#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Plan/PlanChains.h"

#include "Records/Wall/WallKinds.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"

using namespace KsarDraw;

namespace
{

const CString kWallText = "흙막이벽";
const CString kSidePileText = "H-PILE";

// The wall's two ends at z 0 (mm).
void WallEnds(const CKsarRetainingWall& wall, const CString&, CVectorArray& points)
{
  for (const int bStart : {1, 0})
  {
    // The height is dropped so that walls with tops at different elevations give points in one
    // plane.
    CVector p = GetVectorInMm(wall.GetIPUpper(bStart));
    p.z = 0.0;
    points.Add(p);
  }
}

// The wall's start, its placed side piles and its end (mm).
void SidePilePoints(const CKsarRetainingWall& wall, const CString&, CVectorArray& points)
{
  // The positions go through an array of their own and are appended, so the points already
  // collected stay whatever the query does with its array.
  CVectorArray own;
  wall.GetArrVPosSidePile(&own, 1);
  for (INT_PTR i = 0; i < own.GetSize(); ++i)
    points.Add(own.GetAt(i));
}

bool SamePoint(const CVector& a, const CVector& b)
{
  // The comparison is exact, without a tolerance: ends 0.001 mm apart still count as two points.
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

void CKsarDrawSoilWall::DimSoilWall_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow)
{
  CKsarObj* pSite = GetPlanSite(false);
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  // A wall found implies a site, so pSite can be used in the second test. The level only has to
  // exist; its elevation does not enter the chain.
  if (!pWall || !pSite->GetDataSppStepKey(strLevelKey))
    return;
  CVectorArray points;
  points.Add(GetVectorInMm(pWall->GetIPUpper(1)));
  points.Add(GetVectorInMm(pWall->GetIPUpper(0)));
  // A wall without length has nothing to measure, so no chain is drawn.
  if (SamePoint(points.GetAt(0), points.GetAt(1)))
    return;
  DrawWallChain(*m_pDBDrawStd, pDom, points, pWall->GetDirStt(1, 1), pWall->GetVDirExcave(), kWallText, nRow,
                true);
}

void CKsarDrawSoilWall::DimSidePile_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow)
{
  CKsarObj* pSite = GetPlanSite(false);
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  // Walls with another side-pile type are left out, in keeping with the fixed H-PILE text.
  if (!pWall || !pSite->GetDataSppStepKey(strLevelKey) || pWall->GetSidePileBeamType() != kSidePileH)
    return;
  CVectorArray points;
  pWall->GetArrVPosSidePile(&points, 1);
  // Two identical positions span no length. An empty array or one with more positions goes on to
  // the chain.
  if (points.GetSize() == 2 && SamePoint(points.GetAt(0), points.GetAt(1)))
    return;
  DrawWallChain(*m_pDBDrawStd, pDom, points, pWall->GetVDirExcave(), pWall->GetVDirExcave(), kSidePileText,
                nRow);
}

void CKsarDrawSoilWall::DimSoilWall_Plane_All(CSkedra* pDom, CStringArray* pWalls, LONG& nRow)
{
  if (m_pDBDrawStd)
    DrawWallGroupChains(*m_pDBDrawStd, pDom, pWalls, nullptr, WallEnds, kWallText, nRow, false);
}

void CKsarDrawSoilWall::DimSidePile_Plane_All(CSkedra* pDom, CStringArray* pWalls, LONG& nRow)
{
  CKsarObj* pSite = GetPlanSite(false);
  // Without any side pile on the site the wall list is not even looked at.
  if (pSite && pSite->GetSizeSidePile() > 0)
    DrawWallGroupChains(*m_pDBDrawStd, pDom, pWalls, nullptr, SidePilePoints, kSidePileText, nRow, true);
}
