// Profile lines read along the developed wall line: crossings of a vertical with a line, the walls'
// developed outline at a station, elevations at a wall position, the boring log there and the
// ground, water and layer lines under a soil group for the developed wall drawings.
#include "Site/KsarObj.h"

#include "Ground/KsarGroundInfo.h"
#include "Ground/Lines/ProfileLine.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/WallPointLists.h"

#include "BoringData.h"
#include "BoringSoilValues.h"
#include "Plane/LineMatch.h"
#include "Text/Rounding.h"
#include "Text/RoundPoint.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <memory>

namespace
{
constexpr double kSameLength = 1e-5; // equal lengths and points, in the unit of the values compared
const CDPoint kUp(0.0, 1.0);
// Where the slope at a wall end is read (mm inside the end): at the start 100 and 300, at the end
// 200 and 100.
constexpr double kStartRead1 = 100.0;
constexpr double kStartRead2 = 300.0;
constexpr double kEndRead1 = 200.0;
constexpr double kEndRead2 = 100.0;

// The wall's upper (bUpper) or lower outline developed onto the line of all walls: station = the
// wall's start station plus the plan distance from its upper start, both with the elevation in mm.
BOOL GetDevelopedOutline(const CKsarObj& site, const CString& strKey, BOOL bUpper, CDPointArray& out)
{
  out.RemoveAll();
  const CKsarRetainingWall* pWall = site.GetRetainingWall(strKey);
  CVectorArray upper;
  CVectorArray lower;
  if (!pWall || !pWall->GetSoilWallIpPoint_Exp(upper, lower))
    return FALSE;
  const CVector S = pWall->GetIPUpper(TRUE);
  const double dStart = site.GetLengthSoilExp(-1, strKey, TRUE);
  const CVectorArray& row = bUpper ? upper : lower;
  for (INT_PTR i = 0; i < row.GetSize(); ++i)
    out.Add(CDPoint((dStart + ksar::wall::Abscissa(S, row[i])) * kMmPerM, row[i].z * kMmPerM));
  return TRUE;
}

// The first segment of the polyline that the vertical through pt meets.
BOOL MeetVertical(const CDPointArray& line, const CDPoint& pt, CDPoint& out)
{
  for (INT_PTR i = 1; i < line.GetSize(); ++i)
  {
    CDPoint X;
    if (GetXyMatchSegAndLine(line[i - 1], line[i], pt, kUp, &X))
    {
      out = X;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL IsZeroPoint(const CDPoint& p)
{
  return std::fabs(p.x) < kSameLength && std::fabs(p.y) < kSameLength;
}
} // namespace

BOOL CKsarObj::GetXyMatchSegArray(CDPoint a, CDPoint b, const CDPointArray* pLine, CDPoint& out)
{
  if (!pLine || pLine->GetSize() == 0)
    return FALSE;
  a = a / kMmPerM;
  b = b / kMmPerM;
  a.x = RoundHalfUp(a.x, 3);
  b.x = RoundHalfUp(b.x, 3);
  CDPoint p((*pLine)[0]);
  p.x = RoundHalfUp(p.x, 3);
  for (INT_PTR i = 1; i < pLine->GetSize(); ++i)
  {
    const CDPoint q(RoundHalfUp((*pLine)[i].x, 3) + p.x, (*pLine)[i].y);
    // Segments ending before the vertical cannot hold its crossing.
    CDPoint X;
    if (a.x <= q.x && GetXyMatchSegAndSeg(a, b, p, q, &X, ksar::ground::kSegmentTolerance))
    {
      out = CDPoint(RoundHalfUp(X.x, 6) * kMmPerM, RoundHalfUp(X.y, 6) * kMmPerM);
      return TRUE;
    }
    p = q;
  }
  return FALSE;
}

CDPoint CKsarObj::GetSoilTopMeetBoring(LONG nGroup, CDPoint pt, BOOL bUpper) const
{
  CStringArray keys;
  if (!GetSoilGroup(nGroup, &keys, FALSE))
    return CDPoint();
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CDPointArray outline;
    CDPoint X;
    if (GetDevelopedOutline(*this, keys[i], bUpper, outline) && MeetVertical(outline, pt, X))
      return X;
  }
  return CDPoint();
}

BOOL CKsarObj::GetMeetAtPos(CDPoint pt, CDPointArray line, CDPoint& out)
{
  return MeetVertical(line, pt, out);
}

BOOL CKsarObj::GetLineArrayEL(const CDPointArray& line, double& dEL, LONG nProfile, LONG nGroup,
                              const CString& strKey, double dDist) const
{
  dEL = 0.0;
  const CKsarRetainingWall* pWall = GetRetainingWall(strKey);
  if (!pWall)
    return FALSE;
  // Stations of the developed line are metres; the profile lines are read in mm.
  const double s = GetLengthSoilExp(-1, strKey, TRUE) * kMmPerM;
  const double e = s + pWall->GetLength(1) * kMmPerM;
  const double x = s + dDist * kMmPerM;
  const double dTop = GetELGroundInfo(nProfile, TRUE) * kMmPerM + ksar::ground::kVerticalMarginLong;
  const double dBottom = GetELGroundInfo(nProfile, FALSE) * kMmPerM - ksar::ground::kVerticalMarginLong;
  const CDPoint vTop(x, dTop);
  const CDPoint vBottom(x, dBottom);

  // At the group's end side piles the line's slope just inside the wall end is carried out to the
  // pile, so a kink at the very end does not set the pile's ground.
  CDoubleArray piles;
  GetSidePileDist(nGroup, &piles, TRUE);
  const INT_PTR nPiles = piles.GetSize();
  const BOOL bFirstPile = nPiles > 0 && std::fabs(dDist * kMmPerM - piles[0]) < kSameLength;
  const BOOL bLastPile = nPiles > 0 && std::fabs(dDist * kMmPerM - piles[nPiles - 1]) < kSameLength;
  if (bFirstPile || bLastPile)
  {
    auto readAt = [&](double dStation) {
      CDPoint pt;
      if (!GetXyMatchSegArray(CDPoint(dStation, dTop), CDPoint(dStation, dBottom), &line, pt))
        pt = GetSoilTopMeetBoring(-1, CDPoint(dStation, dTop), TRUE);
      return pt;
    };
    const CDPoint p1 = readAt(bFirstPile ? s + kStartRead1 : e - kEndRead1);
    const CDPoint p2 = readAt(bFirstPile ? s + kStartRead2 : e - kEndRead2);
    CDPoint X;
    if (!GetXyMatchSegAndLine(vTop, vBottom, p1, p2 - p1, &X))
      return FALSE;
    dEL = X.y;
    return TRUE;
  }

  CDPoint pt;
  if (!GetXyMatchSegArray(vTop, vBottom, &line, pt))
    return FALSE;
  dEL = pt.y;
  return TRUE;
}

BOOL CKsarObj::GetBoringDataEx(const CString& strKey, double dDist, CBoringDataEx* pData) const
{
  const CKsarRetainingWall* pWall = GetRetainingWall(strKey);
  const CKsarGroundInfoEx* pProfile = GetGroundInfoEx(0);
  if (!pData || !pWall || dDist > pWall->GetLength(1) + kSameLength || !pProfile)
    return FALSE;
  pData->RemoveAllBoring();
  const LONG nGroup = GetIdxSoilGroup(strKey);

  double dGround = 0.0;
  if (!GetLineArrayEL(pProfile->m_ptArrGround, dGround, 0, nGroup, strKey, dDist))
  {
    const double x = (GetLengthSoilExp(-1, strKey, TRUE) + dDist) * kMmPerM;
    dGround = GetSoilTopMeetBoring(nGroup, CDPoint(x, GetELGroundInfo(0, TRUE) * kMmPerM), TRUE).y;
  }
  pData->m_dELTop = dGround / kMmPerM;

  double dWater = 0.0;
  pData->m_bWater = GetLineArrayEL(pProfile->m_ptArrWater, dWater, 0, nGroup, strKey, dDist) ? 1 : 0;
  if (pData->m_bWater)
    pData->m_dELWater = dWater / kMmPerM;

  for (INT_PTR j = 0; j < pProfile->GetGroundInfoSize(); ++j)
  {
    const CKsarGroundInfo* pLine = pProfile->GetGroundInfo(j);
    double dBottom = 0.0;
    if (!pLine || !GetLineArrayEL(pLine->m_ptArrLine, dBottom, 0, nGroup, strKey, dDist))
      continue;
    const CKsarGroundInfo* pSoil = GetBoring(pLine->m_nIndex);
    if (!pSoil)
      continue;
    const double dDepth = pData->m_dELTop - dBottom / kMmPerM;
    if (dDepth < 0.0)
      continue; // the layer's bottom lies above the ground top here
    auto pLayer = std::make_unique<CBoringData>();
    pLayer->m_nType = pSoil->m_nType;
    pLayer->m_nNValue = static_cast<LONG>(TruncToInt(pSoil->m_dN));
    pLayer->m_nSoilCode = pSoil->m_nIndex;
    pLayer->m_dDepth = dDepth;
    pLayer->m_dFrictionAngle = pSoil->m_dPhi;
    BoringSoilValue(*pLayer, EBoringSoilValue::GammaT) = pSoil->m_dGammaT;
    BoringSoilValue(*pLayer, EBoringSoilValue::Cohesion) = pSoil->m_dCohesion;
    BoringSoilValue(*pLayer, EBoringSoilValue::Ks) = pSoil->m_dKs;
    BoringSoilValue(*pLayer, EBoringSoilValue::Further) = pSoil->m_dSoilConst2;
    BoringSoilValue(*pLayer, EBoringSoilValue::Spare) = pSoil->m_dSoilConst1;
    pData->m_arrBoring.Add(pLayer.release());
  }
  return pData->GetBoringSize() > 0;
}

void CKsarObj::GetGroundLine(LONG nProfile, LONG nGroup, LONG nWall, CDPointArray* pOut, BOOL bGround) const
{
  if (!pOut)
    return;
  pOut->RemoveAll();
  if (const CKsarGroundInfoEx* pProfile = GetGroundInfoEx(nProfile))
    GetLineUnderGroup(*pProfile, bGround ? pProfile->m_ptArrGround : pProfile->m_ptArrWater, nGroup, nWall, pOut);
}

void CKsarObj::GetGroundSoilLine(LONG nProfile, LONG nLayer, LONG nGroup, LONG nWall, CDPointArray* pOut) const
{
  if (!pOut)
    return;
  pOut->RemoveAll();
  const CKsarGroundInfoEx* pProfile = GetGroundInfoEx(nProfile);
  const CKsarGroundInfo* pLine = pProfile ? pProfile->GetGroundInfo(nLayer) : nullptr;
  if (pLine)
    GetLineUnderGroup(*pProfile, pLine->m_ptArrLine, nGroup, nWall, pOut);
}

void CKsarObj::GetLineUnderGroup(const CKsarGroundInfoEx& profile, const CDPointArray& line, LONG nGroup,
                                 LONG nWall, CDPointArray* pOut) const
{
  CStringArray keys;
  if (!GetSoilGroup(nGroup, &keys, FALSE))
    return;
  CDPointArray absolute = ksar::ground::ProfileLineToAbsoluteMm(line);
  ksar::ground::OrderAndClean(absolute);
  if (absolute.GetSize() == 0)
    return;
  const double dTop = ksar::ground::ProfileElevation(profile, TRUE) * kMmPerM + ksar::ground::kVerticalMarginShort;
  const double dBottom =
      ksar::ground::ProfileElevation(profile, FALSE) * kMmPerM - ksar::ground::kVerticalMarginShort;

  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = GetRetainingWall(keys[i]);
    if (!pWall || (nWall >= 0 && i != nWall))
      continue;
    // The wall's own stretch of the developed line (m): it ends one plan length after its start.
    const double s = GetLengthSoilExp(-1, keys[i], TRUE);
    const double e = s + pWall->GetLength(1);
    CDPointArray work = absolute;
    for (const double dStation : {s, e})
    {
      const double x = dStation * kMmPerM;
      // Where the line misses the wall end, the wall's top there closes it.
      CDPoint pt;
      if (!GetXyMatchSegArray(CDPoint(x, dTop), CDPoint(x, dBottom), &line, pt))
        pt = GetSoilTopMeetBoring(-1, CDPoint(x, dTop), TRUE);
      if (!IsZeroPoint(pt))
        ksar::ground::InsertByStation(work, pt);
    }
    // The stretch moves to the wall's station within its group.
    const double g = RoundHalfUp(GetLengthSoilExp(nGroup, keys[i], TRUE), 3);
    const double sR = RoundHalfUp(s, 3);
    const double eR = RoundHalfUp(e, 3);
    BOOL bFirst = TRUE;
    double dShift = 0.0;
    for (INT_PTR k = 0; k < work.GetSize(); ++k)
    {
      const CDPoint m = RoundPoint(work[k] / kMmPerM, 3);
      if (m.x < sR || m.x > eR)
        continue;
      if (bFirst)
      {
        dShift = m.x - g;
        bFirst = FALSE;
      }
      pOut->Add(CDPoint((m.x - dShift) * kMmPerM, m.y * kMmPerM));
    }
  }
  ksar::ground::OrderAndClean(*pOut);
}
