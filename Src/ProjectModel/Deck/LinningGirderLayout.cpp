// The deck's main-girder layouts: girders across a group of bearing beams and between two bearing
// beams (with the station matching of the two lines), their lengthening over double bearings and by
// the protrusions, and the girder elevation at a position.
#include "Deck/KsarLinning.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarMainGirder.h"
#include "Member/SmartContainers.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Space/LinesAndSegments.h"
#include "Space/Planes.h"
#include "Units/LengthUnits.h"
#include "Values/TwVector.h"

#include <cmath>
#include <vector>

namespace
{
const CVector kUp(0.0, 0.0, 1.0);

struct CCrossing
{
  CVector m_vPos;
  CKsarBearingBeam* m_pBearing = nullptr;
};

// Distance along the unit axis from base; a plain projection, so axes along y are as good as any.
double AlongAxis(const CVector& p, const CVector& vBase, const CVector& vUnitAxis)
{
  return (p - vBase).Dot(vUnitAxis);
}

double SectionWidth(const CDBMatBeam* p)
{
  return p ? p->m_dB * kMPerMm : 0.0;
}
double SectionHeight(const CDBMatBeam* p)
{
  return p ? p->m_dH * kMPerMm : 0.0;
}

// The matched lines come from marches in 1 mm steps: their start lies up to a step inside the
// bearing lines and their end up to a step beyond. A girder station counts only when it lies two
// steps inside the matched length, so that it stands on the bearing lines whatever the rounding of
// the marches, and equal bays get equal girders.
constexpr double kStationTol = 2.0 * kMPerMm;

// Moves the plane (P, m) in steps of 0.001 m and reports the first position at which both segments
// are cut within themselves (bWithin) or the first at which they no longer both are (!bWithin);
// nStepsMax bounds the march. FALSE when the bound is reached first.
BOOL MarchPlane(CVector& P, const CVector& m, const CVector& a1, const CVector& a2, const CVector& b1,
                const CVector& b2, bool bWithin, LONG nStepsMax, CVector& cutA, CVector& cutB)
{
  for (LONG i = 0; i < nStepsMax; ++i)
  {
    P = P + m * kMPerMm;
    const BOOL bA = GetXyzMatchSegAndPlane(P, m, a1, a2, cutA, 0.0);
    const BOOL bB = GetXyzMatchSegAndPlane(P, m, b1, b2, cutB, 0.0);
    if ((bA && bB) == bWithin)
      return TRUE;
  }
  return FALSE;
}

// Steps of the march that pass the farthest of the points along m from P, with a small margin.
LONG MarchBound(const CVector& P, const CVector& m, std::initializer_list<CVector> points)
{
  double dFar = 0.0;
  for (const CVector& v : points)
    dFar = std::max(dFar, (v - P).Dot(m));
  return static_cast<LONG>(std::ceil(dFar / kMPerMm)) + 3;
}

// The end of p1-p2 that lies farther along m.
CVector AheadEnd(const CVector& m, const CVector& p1, const CVector& p2)
{
  return (p2 - p1).Dot(m) >= 0.0 ? p2 : p1;
}

// Both marches from P along m: the first plane cutting both segments, then the first beyond it that
// misses either (each segment taken on from its cut to its end ahead, whichever way it was drawn), so
// that the matched lines keep to the stations both beams share: a girder beyond the shorter beam's
// end would rest on nothing. 0 (a, b unchanged) when the plane never cuts both.
int MatchStations(CTwVector& a, CTwVector& b, CVector P, const CVector& m, const CVector& a1,
                  const CVector& a2, const CVector& b1, const CVector& b2)
{
  const LONG nBound = MarchBound(P, m, {a1, a2, b1, b2});
  CVector sa;
  CVector sb;
  if (!MarchPlane(P, m, a1, a2, b1, b2, true, nBound, sa, sb))
    return 0;
  const CVector aAhead = AheadEnd(m, a1, a2);
  const CVector bAhead = AheadEnd(m, b1, b2);
  CVector ea = aAhead;
  CVector eb = bAhead;
  MarchPlane(P, m, sa, aAhead, sb, bAhead, false, nBound, ea, eb);
  a = CTwVector(sa, ea);
  b = CTwVector(sb, eb);
  return 1;
}
} // namespace

CVector CKsarLinning::GetNearPosAtCrossPos(const CVector& vX, const CVector& p1, const CVector& p2)
{
  return (p1 - vX).GetLength() < (p2 - vX).GetLength() ? p1 : p2;
}

CVector CKsarLinning::GetFarPosAtCrossPos(const CVector& vX, const CVector& p1, const CVector& p2)
{
  return (p1 - vX).GetLength() > (p2 - vX).GetLength() ? p1 : p2;
}

CVector CKsarLinning::GetBetweenVector(const CVector& a1, const CVector& a2, const CVector& b1,
                                       const CVector& b2)
{
  const CVector u = (a2 - a1).Normalized();
  const CVector v = (b2 - b1).Normalized();
  const CVector n = u.Cross(v).Normalized();
  if (n.IsZero())
    return u;
  const double dHalf = 0.5 * std::atan2(u.Cross(v).GetLength(), u.Dot(v));
  return u.GetRotateByAxis(CVector(), n, CDPoint(std::cos(dHalf), std::sin(dHalf)));
}

int CKsarLinning::SetStationNotParaller(CTwVector& a, CTwVector& b)
{
  CVector vX;
  CVector vOnB;
  if (!GetXyzNearestLineAndLine(a.m_v1, (a.m_v2 - a.m_v1).Normalized(), b.m_v1, (b.m_v2 - b.m_v1).Normalized(),
                                vX, vOnB))
    return 0;
  const CVector an = GetNearPosAtCrossPos(vX, a.m_v1, a.m_v2);
  const CVector af = GetFarPosAtCrossPos(vX, a.m_v1, a.m_v2);
  const CVector bn = GetNearPosAtCrossPos(vX, b.m_v1, b.m_v2);
  const CVector bf = GetFarPosAtCrossPos(vX, b.m_v1, b.m_v2);
  const CVector m = GetBetweenVector(an, af, bn, bf);
  const CVector P = GetXyzPerpendicularFoot(a.m_v1, vX, m);
  return MatchStations(a, b, P, m, an, af, bn, bf);
}

int CKsarLinning::SetStationParaller(CTwVector& a, CTwVector& b)
{
  const CVector d = (b.m_v2 - b.m_v1).Normalized();
  if (d.IsZero())
    return 0;
  const CVector a1 = a.m_v1;
  const CVector a2 = a.m_v2;
  const CVector b1 = b.m_v1;
  const CVector b2 = b.m_v2;
  return MatchStations(a, b, b1, d, a1, a2, b1, b2);
}

void CKsarLinning::MakeMainGirderAtBearingBB(CStringArray& keys, LONG nGirderType, const CVector& vBase,
                                             const CVector& vDir, const CPtrList& segments, CString& strGroup)
{
  keys.RemoveAll();
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  const CKsarDBMainGirder* pType = pDB ? pDB->GetJuhyeung(nGirderType) : nullptr;
  const double s = pType ? pType->m_dGirderSpace * kMPerMm : 0.0;
  // Without a type or with a spacing of 0 there is no girder line to step to.
  if (!pType || !(s > 0.0))
    return;
  const CVector q = CVector(vDir.y, -vDir.x, 0.0).Normalized();
  const CVector vAlong = vDir.Normalized();
  std::vector<const CBearingSegment*> elements;
  for (POSITION pos = segments.GetHeadPosition(); pos;)
    if (const auto* p = static_cast<const CBearingSegment*>(segments.GetNext(pos)))
      elements.push_back(p);
  double L = 0.0;
  for (const CBearingSegment* p : elements)
    L = std::max({L, AlongAxis(p->m_vStt, vBase, q), AlongAxis(p->m_vEnd, vBase, q)});
  const LONG n = static_cast<LONG>(L / s);
  strGroup = GetGroupNameData(m_mapMainGirder, strGroup);
  for (LONG k = 0; k <= n; ++k)
  {
    const CVector P = vBase + q * (k * s);
    std::vector<CCrossing> crossings;
    for (const CBearingSegment* p : elements)
    {
      CVector X;
      if (GetXyzMatchSegAndPlane(P, q, p->m_vStt, p->m_vEnd, X, 0.0))
        crossings.push_back({X, p->m_pBearing});
    }
    // Stable exchange sort by the distance along the girder line.
    for (size_t i = 0; i + 1 < crossings.size(); ++i)
      for (size_t j = 0; j + 1 < crossings.size() - i; ++j)
        if (std::fabs(AlongAxis(crossings[j].m_vPos, vBase, vAlong)) >
            std::fabs(AlongAxis(crossings[j + 1].m_vPos, vBase, vAlong)))
          std::swap(crossings[j], crossings[j + 1]);
    if (crossings.size() < 2 || !crossings.front().m_pBearing || !crossings.back().m_pBearing)
      continue;
    const CVector X1 = crossings.front().m_vPos;
    const CVector Xn = crossings.back().m_vPos;
    const CVector u = (Xn - X1).Normalized();
    const CVector up = u.Cross(kUp).Normalized().Cross(u).Normalized();
    CKsarMainGirder* pGirder = AddMainGirder();
    const CDBMatBeam* pGirderBeam = pType->m_pBeam.get();
    const double hh = 0.5 * SectionHeight(pGirderBeam);
    const CVector vStt = X1 + up * hh;
    const CVector vEnd = Xn + up * hh;
    pGirder->SetPositionStt(vStt);
    pGirder->SetPositionEnd(vEnd);
    pGirder->SetGroupName(strGroup);
    pGirder->SetIdxBokgong(m_d.m_nIdxBokgong);
    pGirder->SetDBIndex(nGirderType);
    pGirder->SetNumber(static_cast<LONG>(GetMainGirderSize()));
    pGirder->SetPosPlanStt(vStt);
    pGirder->SetPosPlanEnd(vEnd);
    SetPosMainGirderByBearing(pGirder->GetKey(), crossings.front().m_pBearing->GetKey(),
                              crossings.back().m_pBearing->GetKey());
    SetPosMainGirderByProtrusion(pGirder->GetKey());
    keys.Add(pGirder->GetKey());
  }
}

void CKsarLinning::MakeMainGirderAtBearingAA(CStringArray& keys, LONG nGirderType, const CTwVector& lineA,
                                             const CTwVector& lineB, const CPtrList& bearings,
                                             CString& strGroup)
{
  const CVector u = (lineA.m_v2 - lineA.m_v1).Normalized();
  const CVector v = (lineB.m_v2 - lineB.m_v1).Normalized();
  CTwVector a = lineA;
  CTwVector b = lineB;
  const int bMatched = u.Cross(v).GetLength() >= 0.05 ? SetStationNotParaller(a, b) : SetStationParaller(a, b);
  if (!bMatched)
    return;
  strGroup = GetGroupNameData(m_mapMainGirder, strGroup);
  SetDataDefaultMainGirder(keys, nGirderType, strGroup, a, b, bearings);
}

void CKsarLinning::SetDataDefaultMainGirder(CStringArray& keys, LONG nGirderType, const CString& strGroup,
                                            const CTwVector& a, const CTwVector& b, const CPtrList& bearings)
{
  keys.RemoveAll();
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  const CKsarDBMainGirder* pType = pDB ? pDB->GetJuhyeung(nGirderType) : nullptr;
  const double s = pType ? pType->m_dGirderSpace * kMPerMm : 0.0;
  if (!pType || !(s > 0.0) || bearings.IsEmpty())
    return;
  const auto* pSttBearing = static_cast<const CKsarBearingBeam*>(bearings.GetHead());
  const auto* pEndBearing = static_cast<const CKsarBearingBeam*>(bearings.GetTail());
  if (!pSttBearing || !pEndBearing)
    return;
  const CVector da = (a.m_v2 - a.m_v1).Normalized();
  const CVector db = (b.m_v2 - b.m_v1).Normalized();
  const double L = (a.m_v2 - a.m_v1).GetLength();
  const LONG N = static_cast<LONG>((L - kStationTol + s) / s);
  for (LONG k = 1; k < N; ++k)
    if (CKsarMainGirder* pGirder = AddMainGirderOnBearings(
            nGirderType, a.m_v1 + da * (k * s), b.m_v1 + db * (k * s), *pSttBearing, *pEndBearing, strGroup))
      keys.Add(pGirder->GetKey());
}

CKsarMainGirder* CKsarLinning::AddMainGirderOnBearings(LONG nGirderType, const CVector& vOnStt,
                                                       const CVector& vOnEnd, const CKsarBearingBeam& stt,
                                                       const CKsarBearingBeam& end, const CString& strGroup)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  const CKsarDBMainGirder* pType = pDB ? pDB->GetJuhyeung(nGirderType) : nullptr;
  if (!pType)
    return nullptr;
  const CDBMatBeam* pGirderBeam = pType->m_pBeam.get();
  // A bearing line is the level the girders stand on: the girder's axis half its depth above it, as
  // across bearing beams and as the design sections cut the girders.
  CKsarMainGirder* pGirder = AddMainGirder();
  const double hh = 0.5 * SectionHeight(pGirderBeam);
  const CVector vStt = vOnStt + kUp * hh;
  const CVector vEnd = vOnEnd + kUp * hh;
  pGirder->SetPositionStt(vStt);
  pGirder->SetPositionEnd(vEnd);
  pGirder->SetGroupName(strGroup);
  pGirder->SetIdxBokgong(m_d.m_nIdxBokgong);
  pGirder->SetDBIndex(nGirderType);
  pGirder->SetNumber(static_cast<LONG>(GetMainGirderSize()));
  pGirder->SetPosPlanStt(vStt);
  pGirder->SetPosPlanEnd(vEnd);
  SetPosMainGirderByBearing(pGirder->GetKey(), stt.GetKey(), end.GetKey());
  SetPosMainGirderByProtrusion(pGirder->GetKey());
  return pGirder;
}

void CKsarLinning::SetPosMainGirderByBearing(const CString& strGirderKey, const CString& strSttBearingKey,
                                             const CString& strEndBearingKey)
{
  CKsarMainGirder* pGirder = GetMainGirder(strGirderKey);
  const CKsarBearingBeam* pStt = GetBearing(strSttBearingKey);
  const CKsarBearingBeam* pEnd = GetBearing(strEndBearingKey);
  if (!pGirder || !pStt || !pEnd)
    return;
  CVector S = pGirder->GetPositionStt();
  CVector E = pGirder->GetPositionEnd();
  const CVector us = (S - E).Normalized();
  const CVector ue = (E - S).Normalized();
  if (pStt->IsDouble())
    S = S + us * (pStt->GetDoubleOffset() + SectionWidth(pStt->GetBeam()));
  if (pEnd->IsDouble())
    E = E + ue * (pEnd->GetDoubleOffset() + SectionWidth(pEnd->GetBeam()));
  pGirder->SetPositionStt(S);
  pGirder->SetPositionEnd(E);
}

void CKsarLinning::SetPosMainGirderByProtrusion(const CString& strGirderKey)
{
  CKsarMainGirder* pGirder = GetMainGirder(strGirderKey);
  if (!pGirder)
    return;
  const CVector S = pGirder->GetPositionStt();
  const CVector E = pGirder->GetPositionEnd();
  const CVector us = (S - E).Normalized();
  const CVector ue = (E - S).Normalized();
  pGirder->SetPositionStt(S + us * (m_d.m_dMGirderProtrusionStt * kMPerMm));
  pGirder->SetPositionEnd(E + ue * (m_d.m_dMGirderProtrusionEnd * kMPerMm));
}

BOOL CKsarLinning::GetMainGirderPosition(const CString& strKey1, const CString& strKey2, CVector& a1, CVector& a2,
                                         CVector& b1, CVector& b2) const
{
  const CKsarBearingBeam* p1 = GetBearing(strKey1);
  const CKsarBearingBeam* p2 = GetBearing(strKey2);
  if (!p1 || !p2)
    return FALSE;
  a1 = p1->IsWallBeam() ? p1->GetLine1Stt() : p1->GetRefStt();
  a2 = p1->IsWallBeam() ? p1->GetLine1End() : p1->GetRefEnd();
  b1 = p2->IsWallBeam() ? p2->GetLine1Stt() : p2->GetRefStt();
  b2 = p2->IsWallBeam() ? p2->GetLine1End() : p2->GetRefEnd();
  return TRUE;
}

double CKsarLinning::GetMainGirderELAtPos(CVector pos) const
{
  const CKsarMainGirder* pNearest = nullptr;
  double dNearest = 0.0;
  for (const CKsarMainGirder& girder : SmartItems<const CKsarMainGirder>(m_mapMainGirder))
  {
    const double d = (girder.GetPositionStt() - pos).GetLength();
    if (!pNearest || d <= dNearest)
    {
      pNearest = &girder;
      dNearest = d;
    }
  }
  if (!pNearest)
    return 0.0;
  const CDBMatBeam* pBeam = pNearest->GetBeam();
  return pNearest->GetPositionStt().z + (pBeam ? pBeam->m_dH * 0.0005 : 0.0);
}
