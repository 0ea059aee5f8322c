// The retaining wall's wales against its segments: the wales in use per level, where a built wale
// crosses a segment, the number of levels whose wale a segment carries, and the wall's ends and
// length on one level taken from the ends of its wales there.
#include "Wall/KsarRetainingWall.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Text/Rounding.h"

#include <cmath>
#include <map>
#include <vector>

namespace
{

// The wall's end (bStart: start) on one level: the end of a wale of the wall nearest to the
// reference point, on the upper (nType 1) or lower (nType 2) line. The wales are taken in the
// level's order; a later end replaces the nearest one only when nearer by more than 1e-5.
CVector NearestWaleEnd(const CKsarRetainingWall& wall, LONG nStep, LONG nType, const CVector& vRef)
{
  const CKsarObj* pSite = wall.GetTempObj();
  const CKsarSppStep* pStep = pSite ? pSite->GetDataSppStep(nStep) : nullptr;
  CVector vBest;
  if (!pStep)
    return vBest;
  bool bFound = false;
  double dBest = 0.0;
  auto consider = [&](const CVector& v)
  {
    const double d = (v - vRef).GetLength();
    if (!bFound || d < dBest - 1e-5)
    {
      bFound = true;
      dBest = d;
      vBest = v;
    }
  };
  for (const CKsarWale& wale : SmartItems<const CKsarWale>(pStep->m_mapWale))
  {
    if (wale.GetKeyRWall() != wall.GetKey())
      continue;
    const double d = wale.GetDistStt().x;
    consider(wall.GetDistVectorByType(nType, d, 0.0));
    consider(wall.GetDistVectorByType(nType, d + wale.GetLength(), 0.0));
  }
  return vBest;
}

} // namespace

BOOL CKsarRetainingWall::IsUseSingleLayer(CString strStepKey) const
{
  const CKsarObj* pSite = GetTempObj();
  return pSite && pSite->GetDataSppStepKey(strStepKey) != nullptr;
}

void CKsarRetainingWall::GetWaleArray(CMapStringToString& out) const
{
  out.RemoveAll();
  const CKsarObj* pSite = GetTempObj();
  if (!pSite)
    return;
  for (const CMapStringToPtr::CPair* p = pSite->m_mapSppStep.PGetFirstAssoc(); p;
       p = pSite->m_mapSppStep.PGetNextAssoc(p))
    if (const CKsarSppStep* pStep = pSite->GetDataSppStepKey(p->key))
      for (const CKsarWale& wale : SmartItems<const CKsarWale>(pStep->m_mapWale))
      {
        if (wale.GetKeyRWall() == GetKey() && wale.IsbUse())
          out.SetAt(wale.GetKey(), p->key);
      }
}

BOOL CKsarRetainingWall::GetVecArrCrossWaleWithBit(CVectorArray& out, CString strBitKey, CString strWaleKey,
                                                   CString strStepKey) const
{
  out.RemoveAll();
  const CKsarObj* pSite = GetTempObj();
  const CKsarRetainingWallBit* pBit = pSite ? GetBit(strBitKey) : nullptr;
  const CKsarSppStep* pStep = pBit ? pSite->GetDataSppStepKey(strStepKey) : nullptr;
  const CKsarWale* pWale = pStep ? pStep->GetWale(strWaleKey) : nullptr;
  CVector A;
  CVector B;
  if (!pWale || !pWale->GetBeamPosStt(A) || !pWale->GetBeamPosEnd(B))
    return FALSE;
  pBit->GetCrossPointsBySeg(out, A, B);
  // A built end inside the segment's face counts too: the points are projected onto the outline
  // across the wall, its boundary counting as inside.
  const CVector n = GetVDirExcave() * -1.0;
  CVectorArray outline;
  pBit->GetBoundaryApplyDepth(outline);
  CVector vProjected;
  const BOOL bInA = outline.IsInPolygon(A, vProjected, n, FALSE, 1e-4);
  const BOOL bInB = outline.IsInPolygon(B, vProjected, n, FALSE, 1e-4);
  if (bInA)
    out.Add(A);
  if (bInB)
    out.Add(B);
  return out.GetSize() > 0;
}

LONG CKsarRetainingWall::GetCountCrossedWaleWithBit(CString strBitKey) const
{
  if (!GetTempObj() || !GetBit(strBitKey))
    return -1;
  CMapStringToString waleToStep;
  GetWaleArray(waleToStep);
  CMapStringToString stepToWale;
  std::map<CString, CVectorArray> kept;
  for (const CMapStringToString::CPair* p = waleToStep.PGetFirstAssoc(); p; p = waleToStep.PGetNextAssoc(p))
  {
    CVectorArray points;
    if (GetVecArrCrossWaleWithBit(points, strBitKey, p->key, p->value))
    {
      stepToWale.SetAt(p->value, p->key);
      kept[p->key] = points;
    }
  }
  // A wale counts for the segment it crosses over the greatest length; the levels to drop are
  // collected first and removed after the walk.
  std::vector<CString> dropped;
  for (const CMapStringToString::CPair* p = stepToWale.PGetFirstAssoc(); p; p = stepToWale.PGetNextAssoc(p))
  {
    const double dHere = GetLengthBySortedVecArr(kept[p->value]);
    for (const CMapStringToPtr::CPair* b = m_mapBit.PGetFirstAssoc(); b; b = m_mapBit.PGetNextAssoc(b))
    {
      if (b->key == strBitKey)
        continue;
      CVectorArray other;
      if (GetVecArrCrossWaleWithBit(other, b->key, p->value, p->key) &&
          GetLengthBySortedVecArr(other) > dHere)
      {
        dropped.push_back(p->key);
        break;
      }
    }
  }
  for (const CString& strStep : dropped)
    stepToWale.RemoveKey(strStep);
  return static_cast<LONG>(stepToWale.GetCount());
}

double CKsarRetainingWall::GetLengthBySortedVecArr(const CVectorArray& points) const
{
  const INT_PTR n = points.GetSize();
  if (n == 0)
    return 0.0;
  struct Along
  {
    double d;
    CVector v;
  };
  std::vector<Along> order;
  for (INT_PTR i = 0; i < n; ++i)
  {
    CVector vAxis;
    GetDistDataAxisRetWFrStt(vAxis, points[i]);
    order.push_back({vAxis.x, points[i]});
  }
  // Exchange passes that swap only strictly misordered neighbours: equal distances keep their order.
  for (std::size_t pass = 0; pass < order.size(); ++pass)
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
      if (order[i].d > order[i + 1].d)
        std::swap(order[i], order[i + 1]);
  return (order.back().v - order.front().v).GetLength();
}

CVector CKsarRetainingWall::GetIPUpper(int bStart, LONG nStep) const
{
  return NearestWaleEnd(*this, nStep, 1, GetIPUpper(bStart));
}

CVector CKsarRetainingWall::GetIPLower(int bStart, LONG nStep) const
{
  return NearestWaleEnd(*this, nStep, 2, GetIPLower(bStart));
}

double CKsarRetainingWall::GetLength(LONG nStep, int bLower) const
{
  if (!GetTempObj())
    return 0.0;
  if (!bLower)
    return RoundHalfUp((GetIPUpper(FALSE, nStep) - GetIPUpper(TRUE, nStep)).GetLength(), 3);
  const CVector d = GetIPLower(TRUE, nStep) - GetIPLower(FALSE, nStep);
  return RoundHalfUp(std::sqrt(d.x * d.x + d.y * d.y), 3);
}
