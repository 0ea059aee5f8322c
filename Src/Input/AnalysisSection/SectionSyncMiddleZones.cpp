// The sync's middle-zone step: the structures inside the excavation that are no stands of the
// section (struts bearing on walls it does not meet, stiffeners near it that stand at none of its
// struts, middle piles near it), each placed by its distance along the section and its elevation.
#include "AnalysisSection/SectionSync.h"

#include "AnalysisSection/SectionSyncMembers.h"

#include "Commands/OutputSectionPiece.h"
#include "Plane/LineMatch.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Space/LinesAndSegments.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"

#include "Sections/DBMatBeam.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
// clang-format off
constexpr LONG kZoneStrut = 0, kZoneVStiff = 1, kZoneHStiff = 2, kZoneMidPile = 3;
constexpr LONG kStandVStiff = 8, kStandMidPile = 7;
constexpr double kSegTol = 0.001; // plan segment meetings
// clang-format on

double PlanDistance(const CVector& a, const CVector& b)
{
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The section's frame for one run: its reference point, its line C0-C2 and the axis along it.
struct CSectionFrame
{
  CVector p0;
  CVector c0;
  CVector c2;
  CVector u;
  double dLsec = 0.0; // m, to the last face
  double t = 0.0;     // m, the reach beside the axis

  double D(const CVector& p) const { return PlanDistance(p0, p); }
  CVector Foot(const CVector& p) const { return GetXyzPerpendicularFoot(CVector(p.x, p.y, 0.0), c0, u); }
  BOOL Crosses(const CVector& s, const CVector& e, CVector& x) const
  {
    CDPoint pt;
    if (!GetXyMatchSegAndSeg(PlanOf(s), PlanOf(e), PlanOf(c0), PlanOf(c2), &pt, kSegTol))
      return FALSE;
    x = CVector(pt.x, pt.y, 0.0);
    return TRUE;
  }
};

// The elevation of the strut S-E above the plan point X.
double CrossingElevation(const CVector& s, const CVector& e, const CVector& x)
{
  const double b = PlanDistance(s, e);
  return b > 0.0 ? s.z - PlanDistance(s, x) * (s.z - e.z) / b : s.z;
}

double SectionWidth(const CDBMatBeam* pBeam, BOOL bDepth)
{
  return pBeam ? (bDepth ? pBeam->m_dH : pBeam->m_dB) : 0.0;
}
} // namespace

void CSectionSync::SyncAnalysisMiddleZone(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun || m_arrSectionCorner.GetSize() < 3)
    return;
  CKsarObj* pSite = m_pSite;
  // Without sides the section has no last face to reach to: no zones.
  const LONG nSides = static_cast<LONG>(pDanmyun->GetAnalysisSoilInfoSize());
  if (nSides == 0)
    return;
  CSectionFrame f;
  f.p0 = pDanmyun->m_vOrigin;
  f.c0 = m_arrSectionCorner[0];
  f.c2 = m_arrSectionCorner[2];
  f.u = CVector(f.c2.x - f.c0.x, f.c2.y - f.c0.y, 0.0).Normalized();
  f.dLsec = f.D(pDanmyun->GetAnalysisSoilInfo(nSides - 1)->m_vPos);
  f.t = pSection->m_dMaxRange * kMPerMm;
  const auto isAttached = [&](const CKsarStrut& strut)
  {
    const CString w1 = strut.GetKeyDataRWall1(), w2 = strut.GetKeyDataRWall2();
    return (!w1.IsEmpty() && pDanmyun->GetAnalysisSoilInfo(w1)) ||
           (!w2.IsEmpty() && pDanmyun->GetAnalysisSoilInfo(w2));
  };
  const auto addZone = [&](LONG nType, const CString& strStep, const CString& strKey)
  {
    CKsarDanmyunMiddleZone* pZone = pDanmyun->AddDamyunMiddleZone(-1);
    pZone->SetType(nType);
    pZone->SetTempObj(pSite);
    pZone->SetStepKey(strStep);
    pZone->SetStandKey(strKey);
    return pZone;
  };

  CString strLastLevel;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
  {
    const CString kL = step.GetKey();
    strLastLevel = kL;
    // Struts bearing on no wall of the section, where they cross it.
    for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(step.m_mapStrut))
    {
      CVector s, e, x;
      if (!ksar::support::GetBeamEnds(&strut, s, e) || isAttached(strut) || !f.Crosses(s, e, x))
        continue;
      addZone(kZoneStrut, kL, strut.GetKey())
          ->SetXyPos(CDPoint(f.D(x) * kMmPerM, CrossingElevation(s, e, x) * kMmPerM));
    }
    // Vertical stiffeners near the section that stand at none of its struts.
    for (const CKsarVStiffner& stiff : SmartItems<const CKsarVStiffner>(step.m_mapVStiffner))
    {
      CVector vs, ve;
      if (pDanmyun->IsVStiffAtStrut(kL, stiff.GetKey(), f.t, 0) || stiff.GetRfKeySppStep() != kL ||
          !ksar::support::GetBeamEnds(&stiff, vs, ve))
        continue;
      const CVector foot = f.Foot(vs);
      if (PlanDistance(vs, foot) >= f.t)
        continue;
      // The nearest free strut beside it tells on which side of it the stiffener's flange lies.
      int nSide = 0;
      for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(step.m_mapStrut))
      {
        CVector s, e;
        if (!ksar::support::GetBeamEnds(&strut, s, e) || isAttached(strut))
          continue;
        const CVector d = CVector(e.x - s.x, e.y - s.y, 0.0).Normalized();
        const CVector n(-d.y, d.x, 0.0);
        const double w = 4.0 * SectionWidth(strut.GetDBMatBeam(), FALSE) * kMPerMm;
        CDPoint x;
        if (GetXyMatchSegAndSeg(PlanOf(s), PlanOf(e), PlanOf(vs), PlanOf(vs + n * w), &x, kSegTol) ||
            GetXyMatchSegAndSeg(PlanOf(s), PlanOf(e), PlanOf(vs), PlanOf(vs - n * w), &x, kSegTol))
        {
          nSide = f.D(CVector(x.x, x.y, 0.0)) < f.D(vs) ? 1 : -1;
          break;
        }
      }
      if (f.D(vs) > f.dLsec || f.D(ve) > f.dLsec || pDanmyun->IsExistSamePos(kStandVStiff, vs))
        continue;
      double g = f.D(foot);
      if (stiff.GetCardinalPoint() == 1 && nSide != 0)
        g += nSide * SectionWidth(stiff.GetDBMatBeam(), FALSE) * 0.0005;
      CKsarDanmyunMiddleZone* pZone = addZone(kZoneVStiff, kL, stiff.GetKey());
      pZone->SetXyStt(CDPoint(g * kMmPerM, vs.z * kMmPerM));
      pZone->SetXyEnd(CDPoint(g * kMmPerM, ve.z * kMmPerM));
    }
    // Horizontal stiffeners that cross or lie beside the section and stand at none of its struts.
    for (const CKsarHStiffner& stiff : SmartItems<const CKsarHStiffner>(step.m_mapHStiffner))
    {
      CVector sk, ek, x;
      if (pDanmyun->IsVStiffAtStrut(kL, stiff.GetKey(), f.t, 1) || stiff.GetRfKeySppStep() != kL ||
          !ksar::support::GetBeamEnds(&stiff, sk, ek) || f.D(sk) > f.dLsec || f.D(ek) > f.dLsec)
        continue;
      if (f.Crosses(sk, ek, x))
      {
        CKsarDanmyunMiddleZone* pZone = addZone(kZoneHStiff, kL, stiff.GetKey());
        pZone->SetXyPos(CDPoint(f.D(x) * kMmPerM, sk.z * kMmPerM));
        pZone->SetFront(1);
        continue;
      }
      if (PlanDistance(sk, f.Foot(sk)) >= f.t)
        continue;
      CKsarDanmyunMiddleZone* pZone = addZone(kZoneHStiff, kL, stiff.GetKey());
      double zs = sk.z, ze = ek.z;
      for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(step.m_mapStrut))
      {
        CVector s, e, xs;
        if (!ksar::support::GetBeamEnds(&strut, s, e) || isAttached(strut) || !f.Crosses(s, e, xs))
          continue;
        double z = CrossingElevation(s, e, xs) + SectionWidth(strut.GetDBMatBeam(), TRUE) * 0.0005;
        if (stiff.GetCardinalPoint() == 5)
          z += SectionWidth(stiff.GetDBMatBeam(), TRUE) * 0.0005;
        zs = ze = z;
        break;
      }
      pZone->SetXyStt(CDPoint(f.D(sk) * kMmPerM, zs * kMmPerM));
      pZone->SetXyEnd(CDPoint(f.D(ek) * kMmPerM, ze * kMmPerM));
    }
  }
  // Middle piles near the section that are not its middle-pile stands; their zones take the key of
  // the last level scanned.
  for (const CKsarTMidPile& pile : SmartItems<const CKsarTMidPile>(pSite->m_mapTMidPile))
  {
    CVector s, e;
    if (pDanmyun->IsExistSameKey(kStandMidPile, pile.GetKey()) || !ksar::support::GetBeamEnds(&pile, s, e) ||
        f.D(s) > f.dLsec || f.D(e) > f.dLsec)
      continue;
    const CVector foot = f.Foot(s);
    if (PlanDistance(s, foot) >= f.t)
      continue;
    CKsarDanmyunMiddleZone* pZone = addZone(kZoneMidPile, strLastLevel, pile.GetKey());
    pZone->SetXyStt(CDPoint(f.D(foot) * kMmPerM, s.z * kMmPerM));
    pZone->SetXyEnd(CDPoint(f.D(foot) * kMmPerM, e.z * kMmPerM));
  }
}
