// Support level: rakers, earth anchors and rock bolts: stored ends, lengths, the first and last
// raker along a wall and the rakers of a wale nearest to and farthest from its start.
#include "Support/KsarSppStep.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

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
  for (CKsarRaker& raker : SmartItems<CKsarRaker>(m_mapRaker))
  {
    if (raker.GetUse() == 0)
      continue;
    const CKsarWale* pWale = GetWale(raker.GetKeyDataWale());
    if (pWale && pWale->GetKeyRWall() == strWall)
      found.push_back({raker.GetDistance(), raker.GetKey()});
  }
  if (found.empty())
    return CString();
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.dDist < b.dDist; });
  return bFirst ? found.front().strKey : found.back().strKey;
}

namespace
{

// The created raker of the wale whose stored start is nearest to (bNearest) or farthest from the
// start of the wale's wall-side face; a later raker replaces the kept one only when strictly
// nearer (farther).
CString FindRakerOfWale(const CKsarSppStep& step, const CString& strWale, bool bNearest)
{
  const CKsarObj* pSite = step.GetTempObj();
  const CKsarWale* pWale = step.GetWale(strWale);
  const CKsarRetainingWall* pWall = pWale && pSite ? pSite->GetRetainingWall(pWale->GetKeyRWall()) : nullptr;
  CVector vStt;
  CVector vEnd;
  CDPoint cutStt;
  CDPoint cutEnd;
  if (!pWall || !pWall->GetVPosWale(step.GetKey(), strWale, 0, vStt, vEnd, cutStt, cutEnd, FALSE, FALSE))
    return CString();
  CString strKept;
  double dKept = 0.0;
  for (const CKsarRaker& raker : SmartItems<const CKsarRaker>(step.m_mapRaker))
  {
    if (raker.GetKeyDataWale() != strWale || raker.GetUse() == 0)
      continue;
    const double d = (vStt - raker.GetPositionStt()).GetLength();
    if (strKept.IsEmpty() || (bNearest ? d < dKept : d > dKept))
    {
      strKept = raker.GetKey();
      dKept = d;
    }
  }
  return strKept;
}

} // namespace

CString CKsarSppStep::GetKeyDataSttRaker(const CString& strWale) const
{
  return FindRakerOfWale(*this, strWale, true);
}

CString CKsarSppStep::GetKeyDataEndRaker(const CString& strWale) const
{
  return FindRakerOfWale(*this, strWale, false);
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
