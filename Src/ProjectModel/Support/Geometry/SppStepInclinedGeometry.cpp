// Support level: rakers, earth anchors and rock bolts: stored ends, lengths and the first and last
// raker along a wall.
#include "Support/KsarSppStep.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarWale.h"

#include <algorithm>
#include <vector>

BOOL CKsarSppStep::GetVPosRaker(const CString& strKey, CVector& vStt, CVector& vEnd, LONG) const
{
  const CKsarRaker* pRaker = GetDataRaker(strKey);
  if (!pRaker)
    return FALSE;
  vStt = pRaker->GetPositionStt();
  vEnd = pRaker->GetPositionEnd();
  return TRUE;
}

double CKsarSppStep::GetLenRaker(const CString& strKey) const
{
  CVector s;
  CVector e;
  return GetVPosRaker(strKey, s, e) ? (e - s).GetLength() : 0.0;
}

CString CKsarSppStep::GetSKeySttEndRaker(const CString& strWall, int bFirst) const
{
  const CKsarObj* pSite = GetTempObj();
  if (!pSite || !pSite->GetRetainingWall(strWall) || GetSizeDataRaker() == 0)
    return CString();
  struct Found
  {
    double dDist;
    CString strKey;
  };
  std::vector<Found> found;
  ForEachSmartData<CKsarRaker>(m_mapRaker, [&](CKsarRaker& raker) {
    if (raker.GetUse() == 0)
      return;
    const CKsarWale* pWale = GetWale(raker.GetKeyDataWale());
    if (pWale && pWale->GetKeyRWall() == strWall)
      found.push_back({raker.GetDistance(), raker.GetKey()});
  });
  if (found.empty())
    return CString();
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.dDist < b.dDist; });
  return bFirst ? found.front().strKey : found.back().strKey;
}

double CKsarSppStep::GetLenEarthAnchor(const CString& strKey, LONG nKind) const
{
  const CKsarEarthAnchor* pAnchor = GetDataEarthAnchor(strKey);
  if (!pAnchor)
    return 0.0;
  switch (nKind)
  {
  case 0:
    return pAnchor->GetLenFree();
  case 1:
    return pAnchor->GetLenFree() + pAnchor->GetLenBond();
  case 2:
    return pAnchor->GetLenThird();
  case 3:
    return pAnchor->GetLenFree() + pAnchor->GetLenBond() + pAnchor->GetLenThird();
  default:
    return 0.0;
  }
}

BOOL CKsarSppStep::GetVPosRockBolt(const CString& strKey, const CString&, CVector& vHead, CVector& vTip, int,
                                   LONG) const
{
  // A query: the head is also reported as the tip, and the stored tip stays as it is.
  const CKsarRockBolt* pBolt = GetDataRockBolt(strKey);
  if (!pBolt)
    return FALSE;
  vHead = pBolt->GetPositionStt();
  vTip = vHead;
  return TRUE;
}
