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

#include "Arrays/DPointArray.h"
#include "Plane/LineMatch.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"

#include "BoringData.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <vector>

namespace
{

constexpr LONG kSoilDataStoredColumn = 2; // the anchor names a column of the root
constexpr LONG kGeoKindEarthAnchor = 3;   // earth anchors for the root's terrain assignment
constexpr double kMinSafeLength = 1500.0; // mm

// Unit direction of a failure-zone piece through a layer of friction angle φ: 45° + φ/2 above the
// horizontal, toward the retained ground.
CDPoint FailureDir(const CBoringData& layer)
{
  const double a = ToRadian(45.0 + layer.m_dFrictionAngle / 2.0);
  return CDPoint(std::cos(a), std::sin(a));
}

// Where the piece from c along dir reaches the level y; FALSE when it runs level.
BOOL RiseTo(const CDPoint& c, const CDPoint& dir, double y, CDPoint& out)
{
  return GetXyMatchLineAndLine(c, dir, CDPoint(0.0, y), CDPoint(1.0, 0.0), &out);
}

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
  std::vector<const CBoringData*> layers; // top down, missing entries passed over
  for (INT_PTR i = 0; i < pBoring->GetBoringSize(); ++i)
    if (const CBoringData* pLayer = pBoring->GetBoringByIndex(i))
      layers.push_back(pLayer);

  const double zTop = GetDistVectorByType(1, dDist, 0.0).z;
  const double zBot = GetDistVectorByType(2, dDist, 0.0).z;
  CDPoint c(0.0, zBot);
  pArrPoint->Add(c);
  // From the deepest layer bottom up: the piece reaching a bottom runs through the layer below it
  // (the deepest layer through itself).
  for (std::size_t k = layers.size(); k-- > 0;)
  {
    const double b = pBoring->m_dELTop - layers[k]->m_dDepth;
    const CBoringData& below = *layers[k + 1 < layers.size() ? k + 1 : k];
    CDPoint x;
    if (!RiseTo(c, FailureDir(below), b, x))
      continue;
    if (x.y >= zBot)
    {
      pArrPoint->Add(x);
      c = x;
    }
    if (x.y >= zTop)
      return TRUE;
  }
  // No layer bottom reached the wall top: the top layer closes the zone there.
  CDPoint x;
  if (!layers.empty() && RiseTo(c, FailureDir(*layers.front()), zTop, x) && x.y >= zBot)
    pArrPoint->Add(x);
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
  const CDPoint o(0.0, pStep->GetElevation());
  const double a = ToRadian(360.0 - pAnchor->GetAngle());
  const CDPoint dir(std::cos(a), std::sin(a));
  for (INT_PTR i = 0; i + 1 < outline.GetSize(); ++i)
  {
    CDPoint x;
    if (GetXyMatchSegAndLine(outline[i], outline[i + 1], o, dir, &x))
      return RoundHalfUp((x - o).GetLength(), 3) * kMmPerM;
  }
  return 0.0;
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
  const double x = GetHeight(strStepKey, d, 1) * kMmPerM * 0.15;
  return x > kMinSafeLength ? x : kMinSafeLength;
}
