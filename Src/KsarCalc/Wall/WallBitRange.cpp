// The links of a wall-bit check and the depth range of its bit below the top of the wall.
#include "Wall/WallBitRange.h"

#include "Driver/KsarCalcStd.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Units/LengthUnits.h"
#include "Values/Vector.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

// Finds the records a wall-bit check reads and turns the bit's ends at the side's station into
// depths below the wall top. Each link is taken only if the one before it exists, so the first
// null makes all later ones null.
CWallBitLinks FindWallBitLinks(const CKsarCalcStd* pCalcStd, const CString& strBitKey)
{
  CWallBitLinks links;
  const CKsarDataStd* pRoot = pCalcStd ? pCalcStd->m_pDataStd : nullptr;
  links.pSite = pRoot ? pCalcStd->GetSide().pSite : nullptr;
  links.pSide = links.pSite ? pCalcStd->GetSide().pSide : nullptr;
  links.pWall = links.pSide ? pCalcStd->GetSide().pWall : nullptr;
  links.pRecord = links.pWall ? links.pWall->GetDBDataBit(strBitKey) : nullptr;
  return links;
}

// For callers that need no elevations; both are dropped.
BOOL GetWallBitDepthRange(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                          const CString& strBitKey, double& dFrom, double& dTo)
{
  double dTopEL = 0, dBottomEL = 0;
  return GetWallBitDepthRange(wall, side, strBitKey, dFrom, dTo, dTopEL, dBottomEL);
}

BOOL GetWallBitDepthRange(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                          const CString& strBitKey, double& dFrom, double& dTo, double& dTopEL,
                          double& dBottomEL)
{
  // The distance is held in mm, while GetDistVector is given metres.
  const double dStation = side.m_dDistOnWall * kMPerMm;
  const CKsarRetainingWallBit* pBit = wall.GetBit(strBitKey);
  const CKsarRetainingWallBit* pTop = wall.GetBit(wall.GetBitKeyOfTopElev());
  CVector vTop, vBottom, vWallTop, vWallBottom;
  // The pointers are tested before they are used, and a failure returns before any output is
  // assigned.
  if (!pBit || !pTop || !pBit->GetDistVector(dStation, vTop, vBottom) ||
      !pTop->GetDistVector(dStation, vWallTop, vWallBottom))
    return FALSE;
  // Elevations fall with depth, hence top minus end: a wall top at 50 m and a bit from 47 to 40 m
  // give 3 and 10.
  dFrom = vWallTop.z - vTop.z;
  dTo = vWallTop.z - vBottom.z;
  dTopEL = vTop.z;
  dBottomEL = vBottom.z;
  return TRUE;
}
