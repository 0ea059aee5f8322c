// CKsarDanmyun: the top and bottom points of a side record's wall at its side pile, and the tests
// of supports against the section's walls and struts.
#include "Section/KsarDanmyun.h"

#include "Plane/LineMatch.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include <cmath>

// Finds the record's wall by GUID and then its side pile by key; a missing record, site, wall or
// pile gives a default vector. The record is only read here, unlike in the overload below.
CVector CKsarDanmyun::GetSoilWallPos(const CKsarAnalysisSoilInfo* pInfo, int bTop) const
{
  const CKsarRetainingWall* pWall = (pInfo && m_pTempObj) ? m_pTempObj->GetRetainingWall(pInfo->GetGUID()) : nullptr;
  const CKsarSidePile* pPile = pWall ? pWall->GetSidePile(pInfo->GetSidePileKey()) : nullptr;
  if (!pPile)
    return CVector();
  return pWall->GetDistVectorByType(bTop ? 1 : 2, pPile->GetDistance() * kMPerMm, 0.0);
}

// Refreshes the wall points kept in side record i, then hands them out. Without a record, site or
// wall it returns 0 and leaves both outputs untouched; when only the pile cannot be resolved it
// still returns 1, with the points the record already held.
int CKsarDanmyun::GetSoilWallPos(LONG i, CDPoint& ptTop, CDPoint& ptBottom)
{
  CKsarAnalysisSoilInfo* pInfo = GetAnalysisSoilInfo(i);
  const CKsarRetainingWall* pWall = (pInfo && m_pTempObj) ? m_pTempObj->GetRetainingWall(pInfo->GetGUID()) : nullptr;
  if (!pWall)
    return 0;
  if (pWall->GetBitSize() > 0)
  {
    CString strKey = pInfo->GetSidePileKey();
    // The key found from the position is used for this call only and is not written back to the
    // record.
    if (strKey.IsEmpty())
      strKey = pWall->GetSidePileSkeyAtPoint(pInfo->m_vPos);
    CVector vTop, vBottom;
    if (pWall->GetSidePile(strKey) && pWall->GetVPosSidePileMade(strKey, vTop, vBottom))
    {
      // x: the side's plan distance (mm) from the first side, where the section drawing puts it;
      // the strut spans between the sides are measured from it.
      const CKsarAnalysisSoilInfo* pFirst = GetAnalysisSoilInfo(0);
      // Plan distance only, z is ignored: with the first side at (0, 0) and this one at (3, 4) m,
      // x is 5000 mm. The first side itself gets 0.
      const double x =
          std::hypot(pInfo->m_vPos.x - pFirst->m_vPos.x, pInfo->m_vPos.y - pFirst->m_vPos.y) * kMmPerM;
      pInfo->m_ptWallTop = CDPoint(x, vTop.z * kMmPerM);
      pInfo->m_ptWallBottom = CDPoint(x, vBottom.z * kMmPerM);
    }
  }
  ptTop = pInfo->m_ptWallTop;
  ptBottom = pInfo->m_ptWallBottom;
  return 1;
}

namespace
{
CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

BOOL SameDirection(const CDPoint& a, const CDPoint& b)
{
  // Meant for unit vectors: opposite directions differ by up to 2 in a component and fail the
  // test.
  return std::fabs(a.x - b.x) <= 1e-5 && std::fabs(a.y - b.y) <= 1e-5;
}
} // namespace

// Drops vPoint square onto the section line and returns 0 when the foot lies from the wall in the
// first-to-last direction, 1 otherwise. With sides at (0, 0) and (10, 0), the point (4, 3) has its
// foot at (4, 0): 0 for the first wall, 1 for the last.
int CKsarDanmyun::IsSingleStandAtCrossSection(const CString& strWallKey, const CVector& vPoint) const
{
  const INT_PTR n = GetAnalysisSoilInfoSize();
  if (n == 0)
    return 0;
  const CKsarAnalysisSoilInfo* pFirst = GetAnalysisSoilInfo(0);
  const CKsarAnalysisSoilInfo* pLast = GetAnalysisSoilInfo(static_cast<LONG>(n - 1));
  const CDPoint a = Plan(pFirst->m_vPos);
  // A lone side has no partner to aim at, so its dig direction supplies a second point; the factor
  // 10 drops out when u is normalised.
  const CDPoint b = n == 1 ? a + pFirst->m_ptDirExcave * 10.0 : Plan(pLast->m_vPos);
  CDPoint w;
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CKsarAnalysisSoilInfo* p = GetAnalysisSoilInfo(static_cast<LONG>(i));
    if (p->GetGUID() == strWallKey)
      w = Plan(p->m_vPos);
  }
  const CDPoint u = (b - a).GetUnitVector();
  CDPoint x;
  if (!GetXyMatchLineAndLine(a, u, Plan(vPoint), u.GetRotateCCW90(), &x))
    x = CDPoint();
  return SameDirection((x - w).GetUnitVector(), u) ? 0 : 1;
}

// Returns 1 as soon as one strut of the section meets the stiffener in plan. Kind 1 tests a
// horizontal stiffener for crossing a strut, kind 0 a vertical one for lying near it; dTolerance
// counts for kind 0 only.
int CKsarDanmyun::IsVStiffAtStrut(const CString& strStepKey, const CString& strMemberKey, double dTolerance,
                                  LONG nKind) const
{
  const CKsarSppStep* pStep = m_pTempObj ? m_pTempObj->GetDataSppStepKey(strStepKey) : nullptr;
  if (!pStep)
    return 0;
  const CKsarHStiffner* pH = nKind == 1 ? pStep->GetDataHStiffner(strMemberKey) : nullptr;
  const CKsarVStiffner* pV = nKind == 0 ? pStep->GetDataVStiffner(strMemberKey) : nullptr;
  CVector h0, h1, v0;
  // nKind is tested first in each group because the pointer of the other kind is null by design;
  // any further kind ends here with 0.
  if ((nKind == 1 && (!pH || !pH->GetBeamPosStt(h0) || !pH->GetBeamPosEnd(h1))) ||
      (nKind == 0 && (!pV || !pV->GetBeamPosStt(v0))) || (nKind != 0 && nKind != 1))
    return 0;
  for (INT_PTR i = 0; i < GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* pStand = GetDanmyunStand(static_cast<LONG>(i));
    if (pStand->GetType() != static_cast<LONG>(EDanmyunStandType::Strut))
      continue;
    // The stand key is not kept in the file; the stand's own level key names the strut's level.
    const CKsarSppStep* pStrutStep = m_pTempObj->GetDataSppStepKey(pStand->GetStepKey());
    const CKsarStrut* pStrut = pStrutStep ? pStrutStep->GetDataStrut(pStand->GetKey()) : nullptr;
    CVector s0, s1;
    // A strut that cannot be resolved or placed is passed over, and the remaining stands are still
    // tested.
    if (!pStrut || !pStrut->GetBeamPosStt(s0) || !pStrut->GetBeamPosEnd(s1))
      continue;
    if (nKind == 1)
    {
      if (GetXyMatchSegAndSeg(Plan(h0), Plan(h1), Plan(s0), Plan(s1), nullptr, 0.001))
        return 1;
      continue;
    }
    // The foot of v0 must fall on the strut itself. For a strut from (0, 0) to (10, 0), v0 at (4,
    // 0.2) has its foot at (4, 0) and counts if dTolerance exceeds 0.2, while (12, 0) lies past
    // the end and does not.
    const CDPoint d = (Plan(s1) - Plan(s0)).GetUnitVector();
    CDPoint x;
    if (GetXyMatchSegAndLine(Plan(s0), Plan(s1), Plan(v0), d.GetRotateCCW90(), &x) &&
        (Plan(v0) - x).GetLength() < dTolerance)
      return 1;
  }
  return 0;
}
