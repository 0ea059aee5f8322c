// The sync's wale and strut steps: the wales each side's wall carries where the section crosses
// them, and per pair of faces and support level the strut the section's analysis uses (between the
// two walls when there is one, else a corner strut on each side).
#include "AnalysisSection/SectionSync.h"

#include "AnalysisSection/SectionSyncMembers.h"

#include "Commands/OutputSectionPiece.h"
#include "Member/SmartContainers.h"
#include "Plane/LineMatch.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <utility>
#include <vector>

namespace
{
// clang-format off
constexpr double kCrossTol = 1e-9;  // m, a member segment crossing the section rectangle
constexpr double kSegTol = 0.001;   // plan segment meetings
// clang-format on

double PlanDistance(const CDPoint& a, const CDPoint& b)
{
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A strut that may stand for a face: the end nearer to the face, its beam ends and its key.
struct CStrutCandidate
{
  CDPoint ptNear;
  CVector vStt;
  CVector vEnd;
  CString strKey;
};

// The first candidate whose plan segment meets the line through p along e, else the one whose near
// end is closest to p (the earlier on a tie); null for none.
const CStrutCandidate* ChooseStrut(const std::vector<CStrutCandidate>& candidates, const CDPoint& p,
                                   const CDPoint& e)
{
  for (const CStrutCandidate& c : candidates)
  {
    CDPoint x;
    if (GetXyMatchSegAndLine(PlanOf(c.vStt), PlanOf(c.vEnd), p, e, &x))
      return &c;
  }
  const CStrutCandidate* pBest = nullptr;
  for (const CStrutCandidate& c : candidates)
    if (!pBest || PlanDistance(c.ptNear, p) < PlanDistance(pBest->ptNear, p))
      pBest = &c;
  return pBest;
}

BOOL IsOnWall(const CKsarStrut& strut, const CString& strWallKey)
{
  return strut.GetKeyDataRWall1() == strWallKey || strut.GetKeyDataRWall2() == strWallKey;
}

// The strut, lengthened by a third of its plan length at both ends, meets the wall's top line in plan.
BOOL ReachesWall(const CVector& s, const CVector& e, const CKsarRetainingWall& wall)
{
  const CDPoint d(e.x - s.x, e.y - s.y);
  const double dLength = std::hypot(d.x, d.y);
  if (dLength <= 0.0)
    return FALSE;
  const CDPoint u(d.x / dLength, d.y / dLength);
  const CDPoint a(s.x - u.x * dLength / 3.0, s.y - u.y * dLength / 3.0);
  const CDPoint b(e.x + u.x * dLength / 3.0, e.y + u.y * dLength / 3.0);
  CDPoint x;
  return GetXyMatchSegAndSeg(a, b, PlanOf(wall.GetIPUpper(1)), PlanOf(wall.GetIPUpper(0)), &x, kSegTol);
}
} // namespace

void CSectionSync::SyncAnalysisWale(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun)
    return;
  CKsarObj* pSite = m_pSite;
  const CVector r = pDanmyun->m_vOrigin;
  for (LONG i = 0; i < pDanmyun->GetAnalysisSoilInfoSize(); ++i)
  {
    CKsarAnalysisSoilInfo* pInfo = pDanmyun->GetAnalysisSoilInfo(i);
    if (!pSite->GetRetainingWall(pInfo->GetGUID()))
      continue;
    for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
      for (const CKsarWale& wale : SmartItems<const CKsarWale>(step.m_mapWale))
      {
        CVector s, e, x;
        if (!wale.IsbUse() || wale.GetKeyRWall() != pInfo->GetGUID() ||
            !ksar::support::GetBeamEnds(&wale, s, e) ||
            !pPiece->GetCrossToLine(x, s, e, TRUE, CVector(), FALSE, kCrossTol))
          continue;
        pInfo->m_arrPoint.Add(CDPoint(PlanDistance(PlanOf(r), PlanOf(x)) * kMmPerM, x.z * kMmPerM));
        pInfo->m_arrText1.Add(wale.GetKey());
        pInfo->m_arrText2.Add(step.GetKey());
      }
  }
}

void CSectionSync::SyncAnalysisStrut(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun)
    return;
  CKsarObj* pSite = m_pSite;
  const LONG nSides = static_cast<LONG>(pDanmyun->GetAnalysisSoilInfoSize());
  const double dRange = pSection->m_dMaxRange;
  const auto isSectionWall = [&](const CString& strKey)
  { return !strKey.IsEmpty() && pDanmyun->GetAnalysisSoilInfo(strKey) != nullptr; };

  // 1. The struts on a wall of the section, each once, with their level.
  const std::vector<CLevelMember> collected = CollectOnSectionWalls<CKsarStrut>(
      *pSite, *pDanmyun, [](const CKsarSppStep& step) -> const CMapStringToPtr& { return step.m_mapStrut; });

  const auto addStand = [&](const CStrutCandidate& c, const CString& strStep, const CString& strWall1,
                            const CString& strWall2, BOOL bCorner)
  {
    CKsarDanmyunStand* pStand = pDanmyun->AddDanmyunStand(-1);
    pStand->SetKey(c.strKey);
    pStand->SetStepKey(strStep);
    pStand->SetType(0);
    pStand->SetRtWall1(strWall1);
    pStand->SetRtWall2(strWall2);
    pStand->SetWidth((c.vEnd - c.vStt).GetLength() * kMmPerM);
    pStand->SetCorner(bCorner ? 1 : 0);
    pStand->SetBothSide(1);
    pStand->SetVPosStt(c.vStt);
    pStand->SetVPosEnd(c.vEnd);
  };

  // 2. Every pair of faces once.
  for (LONG a = 0; a < nSides; ++a)
    for (LONG b = a + 1; b < nSides; ++b)
    {
      const CKsarAnalysisSoilInfo* pA = pDanmyun->GetAnalysisSoilInfo(a);
      const CKsarAnalysisSoilInfo* pB = pDanmyun->GetAnalysisSoilInfo(b);
      const CKsarRetainingWall* pWallA = pSite->GetRetainingWall(pA->GetGUID());
      const CKsarRetainingWall* pWallB = pSite->GetRetainingWall(pB->GetGUID());
      if (!pWallA || !pWallB || (pA->m_ptSideDir.x < 0.0 && pB->m_ptSideDir.x > 0.0))
        continue;
      const CDPoint pa = PlanOf(pA->m_vPos);
      const CDPoint pb = PlanOf(pB->m_vPos);
      const CDPoint e = pWallA->GetExcavateDir();
      const double dTopMin = std::min({pWallA->GetIPUpper(1).z, pWallA->GetIPUpper(0).z,
                                       pWallB->GetIPUpper(1).z, pWallB->GetIPUpper(0).z});
      // 3. Per level: a strut between the two walls, else a corner strut on each side.
      for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
      {
        std::vector<CStrutCandidate> twoWall;
        for (const auto& [strKey, strStep] : collected)
        {
          const CKsarStrut* pStrut = strStep == step.GetKey() ? step.GetDataStrut(strKey) : nullptr;
          CVector s, t;
          if (!pStrut || !ksar::support::GetBeamEnds(pStrut, s, t))
            continue;
          if ((!IsOnWall(*pStrut, pWallA->GetKey()) || !IsOnWall(*pStrut, pWallB->GetKey())) &&
              (!ReachesWall(s, t, *pWallA) || !ReachesWall(s, t, *pWallB) || s.z > dTopMin))
            continue;
          CDPoint ptNear;
          if (pSite->IsCrossSectionStand(pa, PlanOf(s), PlanOf(t), ptNear, dRange * 0.002))
            twoWall.push_back({ptNear, s, t, strKey});
        }
        if (const CStrutCandidate* pChosen = ChooseStrut(twoWall, pa, e))
        {
          addStand(*pChosen, step.GetKey(), pWallA->GetKey(), pWallB->GetKey(), FALSE);
          pDanmyun->GetCrossSectionMidPileAtStand(a, b, pChosen->strKey, step.GetKey(), 0);
          continue;
        }
        std::vector<CStrutCandidate> cornerA, cornerB;
        for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(step.m_mapStrut))
        {
          CVector s, t;
          if (!ksar::support::GetBeamEnds(&strut, s, t))
            continue;
          const CString w1 = strut.GetKeyDataRWall1();
          const CString w2 = strut.GetKeyDataRWall2();
          const auto otherOff = [&](const CString& strWall)
          { return !isSectionWall(w1 == strWall ? w2 : w1); };
          CDPoint ptNear;
          if (IsOnWall(strut, pWallA->GetKey()) && otherOff(pWallA->GetKey()))
          {
            if (pSite->IsCrossSectionStand(pa, PlanOf(s), PlanOf(t), ptNear, dRange * kMPerMm))
              cornerA.push_back({ptNear, s, t, strut.GetKey()});
          }
          else if (IsOnWall(strut, pWallB->GetKey()) && otherOff(pWallB->GetKey()) &&
                   pSite->IsCrossSectionStand(pb, PlanOf(s), PlanOf(t), ptNear, dRange * kMPerMm))
            cornerB.push_back({ptNear, s, t, strut.GetKey()});
        }
        for (const auto& [pList, p, nSide] : {std::tuple{&cornerA, pa, a}, std::tuple{&cornerB, pb, b}})
          if (const CStrutCandidate* pChosen = ChooseStrut(*pList, p, e))
          {
            const CKsarStrut* pStrut = step.GetDataStrut(pChosen->strKey);
            addStand(*pChosen, step.GetKey(), pStrut->GetKeyDataRWall1(), pStrut->GetKeyDataRWall2(), TRUE);
            pDanmyun->GetCrossSectionMidPileAtStand(nSide, nSide, pChosen->strKey, step.GetKey(), 0);
          }
      }
    }
}
