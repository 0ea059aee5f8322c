// The retaining wall's measure of an earth anchor against the ground behind it: the anchor's
// distance along the wall, the active failure zone from the boring's layers, and the destroyed and
// safe lengths that set the anchor's free length.
#include "Wall/KsarRetainingWall.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"

#include "Wall/AnchorFailureZone.h"

#include "Arrays/DPointArray.h"

#include "BoringData.h"

#include <vector>

namespace
{

constexpr LONG kSoilDataStoredColumn = 2; // the anchor names a column of the root
constexpr LONG kGeoKindEarthAnchor = 3;   // earth anchors for the root's terrain assignment

} // namespace

double CKsarRetainingWall::GetDistAnchorFrRet(const CString& strStepKey, const CString& strWaleKey,
                                              const CVector& pt) const
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(strStepKey) : nullptr;
  const CKsarWale* pWale = pStep ? pStep->GetWale(strWaleKey) : nullptr;
  const CKsarRetainingWall* pWall = pWale ? pSite->GetRetainingWall(pWale->GetKeyRWall()) : nullptr;
  if (!pWall)
    return 0.0;
  // Measured on the wale's own wall, from the start of its excavation-side face. A wale that
  // cannot be placed there has no such start: no distance.
  CVector vStt;
  CVector vEnd;
  CDPoint cutStt;
  CDPoint cutEnd;
  if (!pWall->GetVPosWale(strStepKey, strWaleKey, 1, vStt, vEnd, cutStt, cutEnd, FALSE, FALSE))
    return 0.0;
  return (vStt - pt).GetLength() + pWale->GetDistStt().x;
}

CKsarGeologicColSec*
CKsarRetainingWall::GetGeoColSecCalcType(CKsarEarthAnchor& anchor,
                                         std::unique_ptr<CKsarGeologicColSec>& pOwned) const
{
  pOwned.reset();
  CKsarObj* pSite = GetTempObj();
  CKsarDataStd* pRoot = pSite ? pSite->GetDataStd() : nullptr;
  if (!pRoot)
    return nullptr;
  if (anchor.GetCalcTypePhi() == kSoilDataStoredColumn)
    return pRoot->GetGeoColSec(anchor.GetKeyGeoColSec());
  if (anchor.GetKeyGeoColEtt().IsEmpty())
    pRoot->SetGeoEttAtStand(pSite, kGeoKindEarthAnchor, anchor.GetKeySppStep(), anchor.GetKey());
  // A column built for this anchor only: the caller owns it for the duration of its use.
  pOwned = pRoot->GetGeoColSecInfo(anchor.GetPositionStt(), anchor.GetCalcTypePhi(), anchor.GetGroundTopEL());
  if (pOwned)
    anchor.SetKeyGeoColSec(pOwned->GetKey());
  return pOwned.get();
}

BOOL CKsarRetainingWall::GetMatchBoringDestroy(double dDist, CKsarEarthAnchor& anchor,
                                               CDPointArray* pArrPoint) const
{
  if (!pArrPoint)
    return FALSE;
  pArrPoint->RemoveAll();
  std::unique_ptr<CKsarGeologicColSec> pOwned;
  const CKsarGeologicColSec* pColumn = GetGeoColSecCalcType(anchor, pOwned);
  const CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
  if (!pBoring)
    return FALSE;
  std::vector<CFailureLayer> layers; // top down, missing entries passed over
  for (INT_PTR i = 0; i < pBoring->GetBoringSize(); ++i)
    if (const CBoringData* pLayer = pBoring->GetBoringByIndex(i))
      layers.push_back({pBoring->m_dELTop - pLayer->m_dDepth, pLayer->m_dFrictionAngle});
  const double zTop = GetDistVectorByType(1, dDist, 0.0).z;
  const double zBot = GetDistVectorByType(2, dDist, 0.0).z;
  *pArrPoint = GetFailureZoneOutline(layers, zTop, zBot);
  return TRUE;
}

double CKsarRetainingWall::GetLenAnchorDestory(const CString& strStepKey, const CString& strWaleKey,
                                               const CString& strAnchorKey) const
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(strStepKey) : nullptr;
  CKsarEarthAnchor* pAnchor = pStep ? pStep->GetDataEarthAnchor(strAnchorKey) : nullptr;
  if (!pAnchor)
    return 0.0;
  const double d = GetDistAnchorFrRet(strStepKey, strWaleKey, pAnchor->GetPositionStt());
  CDPointArray outline;
  if (!GetMatchBoringDestroy(d, *pAnchor, &outline))
    return 0.0;
  // The anchor line in the outline's plane: from the level, downward at the anchor's angle.
  return GetAnchorFailureLength(outline, pStep->GetElevation(), pAnchor->GetAngle());
}

double CKsarRetainingWall::GetLenAnchorSafe(const CString& strStepKey, const CString& strWaleKey,
                                            const CString& strAnchorKey) const
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(strStepKey) : nullptr;
  const CKsarEarthAnchor* pAnchor = pStep ? pStep->GetDataEarthAnchor(strAnchorKey) : nullptr;
  if (!pAnchor)
    return 0.0;
  const double d = GetDistAnchorFrRet(strStepKey, strWaleKey, pAnchor->GetPositionStt());
  return GetAnchorSafeLength(GetHeight(strStepKey, d, 1));
}
