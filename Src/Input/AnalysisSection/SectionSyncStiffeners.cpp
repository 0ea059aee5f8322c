// The sync's stiffener steps: horizontal stiffeners between facing walls, vertical stiffeners at the
// section's struts, and the stiffeners and bracing between middle piles that the section line cuts;
// each member cut gets one stand, placed by its distance along the section and its elevation.
#include "AnalysisSection/SectionSync.h"

#include "AnalysisSection/SectionSyncMembers.h"

#include "Commands/OutputSectionPiece.h"
#include "Plane/LineMatch.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Space/LinesAndSegments.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarStiffner.h"

#include "Sections/DBMatBeam.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr LONG kStandHStiff = 6, kStandVStiff = 8, kStandMidPileStiff = 10, kStandMidPileBracing = 11;
// Plan coordinates are in metres here, so this is 1 mm.
constexpr double kSegTol = 0.001; // plan segment meetings
// clang-format on

double PlanDistance(const CDPoint& a, const CDPoint& b)
{
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A new stand of the member, unless the section has one of its key already; null then.
CKsarDanmyunStand* AddStandOnce(CKsarDanmyun& danmyun, const CKsarSmartData& member, const CString& strStep,
                                LONG nType)
{
  // The lookup takes the key alone, with neither level nor type, so a member met again on a later
  // side or level keeps its first stand and that stand's level.
  if (danmyun.IsExistStand(member.GetKey()))
    return nullptr;
  CKsarDanmyunStand* pStand = danmyun.AddDanmyunStand(-1);
  pStand->SetKey(member.GetKey());
  pStand->SetStepKey(strStep);
  pStand->SetType(nType);
  return pStand;
}
} // namespace

// Goes side by side: each side's face and its partner face span a plan segment, and a stiffener
// whose plan line meets that segment gets a stand. A partner takes two faces, hence the early
// return below two sides.
void CSectionSync::SyncAnalysisHorStiff(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun)
    return;
  CKsarObj* pSite = m_pSite;
  const LONG n = static_cast<LONG>(pDanmyun->GetAnalysisSoilInfoSize());
  if (n < 2)
    return;
  const CDPoint p0 = PlanOf(pDanmyun->m_vOrigin);
  CDPoint q;
  for (LONG i = 0; i < n; ++i)
  {
    const CKsarAnalysisSoilInfo* pInfo = pDanmyun->GetAnalysisSoilInfo(i);
    const CDPoint p = PlanOf(pInfo->m_vPos);
    // The partner face: the next one for a side facing forward, else the previous one.
    if (pInfo->m_ptSideDir.x > 0.0 && i + 1 < n)
      q = PlanOf(pDanmyun->GetAnalysisSoilInfo(i + 1)->m_vPos);
    else if (pInfo->m_ptSideDir.x <= 0.0 && i > 0)
      q = PlanOf(pDanmyun->GetAnalysisSoilInfo(i - 1)->m_vPos);
    for (CKsarSppStep& step : SmartItems<CKsarSppStep>(pSite->m_mapSppStep))
      for (CKsarHStiffner& stiff : SmartItems<CKsarHStiffner>(step.m_mapHStiffner))
      {
        // Only the level the stiffener itself refers to may place it, so the level key stored in
        // the stand is also the stiffener's own.
        if (stiff.GetRfKeySppStep() != step.GetKey())
          continue;
        // This write is why both loops run over non-const items. It comes before the cut test, so
        // it also reaches stiffeners that get no stand.
        if (const CDBMatBeam* pBeam = stiff.GetDBMatBeam())
          stiff.SetDBMatBeam(pBeam->m_strName);
        CVector s, e;
        CDPoint x;
        if (!ksar::support::GetBeamEnds(&stiff, s, e) ||
            !GetXyMatchSegAndSeg(PlanOf(s), PlanOf(e), p, q, &x, kSegTol))
          continue;
        // Two facing sides give the same segment twice: with side 0 facing forward and side 1
        // backward, the segments are 0-1 and 1-0. The second pass finds the key present and gets
        // null.
        if (CKsarDanmyunStand* pStand = AddStandOnce(*pDanmyun, stiff, step.GetKey(), kStandHStiff))
          pStand->SetPos(CDPoint(PlanDistance(p0, x) * kMmPerM, s.z * kMmPerM));
      }
  }
}

// Unlike the other steps here, this one selects by nearness to the section line and by standing at
// a strut, not by a cut, since an upright member has next to no length in plan.
void CSectionSync::SyncAnalysisVerStiff(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun || m_arrSectionCorner.GetSize() < 3)
    return;
  CKsarObj* pSite = m_pSite;
  const LONG n = static_cast<LONG>(pDanmyun->GetAnalysisSoilInfoSize());
  if (n < 2)
    return;
  const CVector c0 = m_arrSectionCorner[0];
  const CVector u = (m_arrSectionCorner[2] - c0).Normalized();
  // The range is stored in millimetres while the plan is in metres: 3000 becomes 3.
  const double t = pSection->m_dMaxRange * kMPerMm;
  for (LONG i = 0; i < n; ++i)
  {
    const CDPoint p = PlanOf(pDanmyun->GetAnalysisSoilInfo(i)->m_vPos);
    for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
      for (const CKsarVStiffner& stiff : SmartItems<const CKsarVStiffner>(step.m_mapVStiffner))
      {
        CVector s, e;
        if (stiff.GetRfKeySppStep() != step.GetKey() ||
            !pDanmyun->IsVStiffAtStrut(step.GetKey(), stiff.GetKey(), t, 0) ||
            !ksar::support::GetBeamEnds(&stiff, s, e))
          continue;
        const CVector f = GetXyzPerpendicularFoot(s, c0, u);
        const double dOff = PlanDistance(PlanOf(s), PlanOf(f));
        // An offset equal to the range is already out. Repeats are held back by position instead
        // of key, because the outer loop meets every stiffener once per side.
        if (dOff >= t || pDanmyun->IsExistSamePos(kStandVStiff, s))
          continue;
        CKsarDanmyunStand* pStand = pDanmyun->AddDanmyunStand(-1);
        pStand->SetKey(stiff.GetKey());
        pStand->SetStepKey(step.GetKey());
        pStand->SetType(kStandVStiff);
        pStand->SetVPosStt(stiff.GetPositionStt());
        pStand->SetVPosEnd(stiff.GetPositionEnd());
        CDPoint x;
        // Projects the stiffener onto the section direction through this side's face, so g counts
        // from that face and not from the section's origin. With u = (1, 0), p = (2, 0) and s =
        // (5, 1), the lines meet at (5, 0) and g is 3.
        const double g = GetXyMatchLineAndLine(PlanOf(s), CDPoint(-u.y, u.x), p, CDPoint(u.x, u.y), &x)
                             ? PlanDistance(p, x)
                             : dOff;
        // Both ends share g, so the stand is upright and only the elevations differ.
        pStand->SetPointStt(CDPoint(g * kMmPerM, s.z * kMmPerM));
        pStand->SetPointEnd(CDPoint(g * kMmPerM, e.z * kMmPerM));
      }
  }
}

// Cuts against the whole line from corner 0 to corner 2 and not between faces, so it needs three
// corners but no sides.
void CSectionSync::SyncAnalysisMidPileStiff(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun || m_arrSectionCorner.GetSize() < 3)
    return;
  CKsarObj* pSite = m_pSite;
  const CDPoint c0 = PlanOf(m_arrSectionCorner[0]);
  const CDPoint c2 = PlanOf(m_arrSectionCorner[2]);
  const CDPoint p0 = PlanOf(pDanmyun->m_vOrigin);
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
  {
    for (const CKsarMidPileStiffner& stiff :
         SmartItems<const CKsarMidPileStiffner>(step.m_mapMidPileStiffner))
    {
      CVector s, e;
      CDPoint x;
      if (stiff.GetRfKeySppStep() != step.GetKey() || !ksar::support::GetBeamEnds(&stiff, s, e) ||
          !GetXyMatchSegAndSeg(PlanOf(s), PlanOf(e), c0, c2, &x, kSegTol))
        continue;
      // The distance is that of the crossing from the origin, but the elevation is the one at the
      // stiffener's start end.
      if (CKsarDanmyunStand* pStand = AddStandOnce(*pDanmyun, stiff, step.GetKey(), kStandMidPileStiff))
        pStand->SetPos(CDPoint(PlanDistance(p0, x) * kMmPerM, s.z * kMmPerM));
    }
    for (const CKsarMidPileBracing& brace : SmartItems<const CKsarMidPileBracing>(step.m_mapMidPileBracing))
    {
      // The bracing's stored ends are read without its 3-D entity; without an entity to name its level,
      // the level whose map holds it is its own.
      const CVector s = brace.GetPositionStt();
      const CVector e = brace.GetPositionEnd();
      const CString strLevel = brace.GetRfKeySppStep();
      CDPoint x;
      if ((!strLevel.IsEmpty() && strLevel != step.GetKey()) ||
          !GetXyMatchSegAndSeg(PlanOf(s), PlanOf(e), c0, c2, &x, kSegTol))
        continue;
      // A bracing without a level key passes the test in whichever level map holds it; if several
      // do, the first one scanned names the stand's level.
      if (CKsarDanmyunStand* pStand = AddStandOnce(*pDanmyun, brace, step.GetKey(), kStandMidPileBracing))
      {
        const double d = PlanDistance(p0, x) * kMmPerM;
        // The start is the upper end whichever way the bracing was stored: ends at -5 and -2 give
        // -2000 for the start and -5000 for the end.
        pStand->SetPointStt(CDPoint(d, std::max(s.z, e.z) * kMmPerM));
        pStand->SetPointEnd(CDPoint(d, std::min(s.z, e.z) * kMmPerM));
      }
    }
  }
}
