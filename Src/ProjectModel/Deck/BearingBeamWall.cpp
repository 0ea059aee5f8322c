// A bearing beam against the retaining walls of its site: whether it lies along the excavation face
// of a wall segment or of any segment of a wall.
#include "Deck/KsarBearingBeam.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Arrays/VectorArray.h"

#include <cmath>

int CKsarBearingBeam::IsAroundPolygon(const CVectorArray& polygon, const CString& strWallKey) const
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  if (!pWall)
    return 0;
  // Both ends of the reference line, looked at square to it, must face the segment.
  const CVector S = m_d.m_vRefStt;
  const CVector E = m_d.m_vRefEnd;
  const CVector d = (E - S).Normalized();
  const CVector n(-d.y, d.x, 0.0);
  CVector vCross;
  if (!polygon.GetCrossPtWithLine(vCross, S, S + n, FALSE, CVector(), FALSE, 0.0001) ||
      !polygon.GetCrossPtWithLine(vCross, E, E + n, FALSE, CVector(), FALSE, 0.0001))
    return 0;
  CVector vLocal;
  pWall->GetDistDataAxisRetWFrStt(vLocal, S);
  return std::fabs(vLocal.y) < 0.00125 * pWall->GetMaxHeightSidePileBeam() ? 1 : 0;
}

int CKsarBearingBeam::IsAroundRetWall(const CString& strWallKey) const
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  if (!pWall)
    return 0;
  for (const CKsarRetainingWallBit& bit : SmartItems<const CKsarRetainingWallBit>(pWall->GetMapBit()))
    if (IsAroundPolygon(bit.GetBoundaryExcvWall(), strWallKey))
      return 1;
  return 0;
}
