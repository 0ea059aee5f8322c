// The sync's wall steps: the excavation-wall faces the section meets, their order along the section,
// one side record per face, and the excavation-bottom line sampled between the walls.
#include "AnalysisSection/SectionSync.h"

#include "AnalysisSection/SectionSyncQueries.h"
#include "Ground/Services/SectionSurfaces.h"

#include "Commands/ExcavationWallPiece.h"
#include "Commands/OutputSectionPiece.h"
#include "Commands/RetWallLayout.h"
#include "Plane/Angles.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr double kClashTol = 0.0001;    // m, the meeting of the section with a face
constexpr double kSamePlanTol = 0.00001; // m, two faces met at one plan point
constexpr double kSameDirTol = 0.00001;  // plan excavation directions taken as equal
constexpr LONG kSlurryWallType = 5;      // catalogue wall type of a slurry wall
constexpr double kSingleFaceReach = 10.0; // m, the bottom line of a one-face section
// clang-format on

double PlanDistance(const CVector& a, const CVector& b)
{
  return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

double GetBottomSamplingStep(INT_PTR nSurfaces)
{
  if (nSurfaces < 200)
    return 0.005;
  if (nSurfaces < 1000)
    return 0.1;
  if (nSurfaces < 1500)
    return 0.01;
  if (nSurfaces < 2000)
    return 0.05;
  return 0.1;
}

void CSectionSync::SyncAnalysisMeetExC(CSmartPieceOutputSec* pPiece)
{
  if (!IsReady(pPiece))
    return;
  for (CSmartPieceExcavationWall* pFace : GetSiteExcavationFaces(*m_pSite))
  {
    CVector p;
    const CKsarRetainingWall* pWall = GetFaceWall(*pFace);
    if (!pWall || !pPiece->IsClashPiece(*pFace, kClashTol, p))
      continue;
    // A corner met twice (two faces at one plan point) is one face, at the higher elevation.
    auto same = std::find_if(m_arrMetFace.begin(), m_arrMetFace.end(),
                             [&](const CMetFace& f) {
                               return std::fabs(f.vPoint.x - p.x) <= kSamePlanTol &&
                                      std::fabs(f.vPoint.y - p.y) <= kSamePlanTol;
                             });
    if (same != m_arrMetFace.end())
    {
      same->vPoint = CVector(p.x, p.y, std::max(same->vPoint.z, p.z));
      continue;
    }
    const CVector r = pWall->GetIPUpper(1);
    m_arrMetFace.push_back(
        {p, pWall->GetKey(), PlanDistance(r, p) * kMmPerM, pWall->GetSidePileSkeyAtPoint(p)});
  }
}

void CSectionSync::SyncAnalysisArrangeExc(CSmartPieceOutputSec* pPiece)
{
  if (!IsReady(pPiece) || m_arrSectionCorner.GetSize() < 3)
    return;
  const CVector c0 = m_arrSectionCorner[0];
  const CVector normal = m_arrSectionCorner.GetPolygonNormal(0);
  const int s = GetRotateDirection(c0, m_arrSectionCorner[1], m_arrSectionCorner[2], normal);
  while (!m_arrMetFace.empty())
  {
    std::size_t nTake = 0;
    for (std::size_t i = 1; i < m_arrMetFace.size(); ++i)
    {
      const double d = PlanDistance(m_arrMetFace[i].vPoint, c0);
      const double dTaken = PlanDistance(m_arrMetFace[nTake].vPoint, c0);
      // Nearest first (a tie takes the later entry) for s = +1, farthest first (a tie keeps the
      // earlier entry) otherwise.
      if (s == 1 ? d <= dTaken : d > dTaken)
        nTake = i;
    }
    m_arrOrderedFace.push_back(m_arrMetFace[nTake]);
    m_arrMetFace.erase(m_arrMetFace.begin() + static_cast<std::ptrdiff_t>(nTake));
  }
}

void CSectionSync::SyncAnalysisRetainingWall(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun)
    return;
  CKsarObj* pSite = m_pSite;
  const CSectionSurfaces ground(m_pRoot, TRUE);
  const std::size_t m = m_arrOrderedFace.size();
  CDPoint firstExcavate;
  for (std::size_t i = 0; i < m; ++i)
  {
    const CMetFace& face = m_arrOrderedFace[i];
    const CKsarRetainingWall* pWall = pSite->GetRetainingWall(face.strWallKey);
    if (!pWall)
      continue;
    const CVector v = pWall->GetVDirExcave();
    const double w = pWall->GetWidthSidePile(1);
    const CKsarDBRetainingWall* pRecord = pWall->GetDBDataBit(pWall->GetBitKeyOfTopElev());

    CKsarAnalysisSoilInfo* pInfo = pDanmyun->AddAnalysisSoilInfo(-1);
    pSection->AddElasticAnalySis(-1);
    pInfo->SetGUID(face.strWallKey);
    pInfo->m_bAnalysis = 1;
    pInfo->m_nIdxRetainingWall = pSite->GetIdxRetainingWall(pWall);
    pInfo->m_dDistOnWall = face.dDist;
    pInfo->m_ptDirExcave = CDPoint(v.x, v.y);
    CVector p = face.vPoint;
    const CDPoint e = pWall->GetExcavateDir();
    if (pRecord && pRecord->m_nWallKind == kSlurryWallType)
    {
      p.x -= kMPerMm * w * e.x;
      p.y -= kMPerMm * w * e.y;
    }
    pInfo->m_vPos = p;
    if (i == 0)
    {
      pDanmyun->m_vOrigin = p;
      firstExcavate = e;
    }
    pInfo->SetSidePileKey(face.strSidePileKey);
    const BOOL bTurned = i > 0 && (std::fabs(e.x - firstExcavate.x) > kSameDirTol ||
                                   std::fabs(e.y - firstExcavate.y) > kSameDirTol);
    pInfo->m_ptSideDir = CDPoint(bTurned ? -1.0 : 1.0, 0.0);
    const BOOL bEnd = i == 0 || i == m - 1;
    m_arrWallPoint.Add(bEnd ? p + v * (kMPerMm * w) : p);
    // The ground above the face, tried again just behind and just in front of it.
    CVector vGround;
    for (const CVector& from : {p, p - v * (kMPerMm * w), p + v * (kMPerMm * w)})
      if (ground.FirstCrossing(from, CVector(0, 0, 1), vGround))
      {
        pInfo->m_dGroundLevel = vGround.z * kMmPerM;
        break;
      }
    if (m == 1)
      m_arrWallPoint.Add(p + v * kSingleFaceReach);
  }
}

void CSectionSync::SyncAnalysisArrayExc(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun || m_arrWallPoint.GetSize() == 0)
    return;
  const CSectionSurfaces designed(m_pRoot, FALSE);
  const CVector a = m_arrWallPoint[0];
  const CVector b = m_arrWallPoint[m_arrWallPoint.GetSize() - 1];
  const double dLength = (b - a).GetLength();
  const CVector u = dLength > 0.0 ? (b - a) * (1.0 / dLength) : CVector();
  const double h = GetBottomSamplingStep(designed.GetCount());
  const auto nSteps = static_cast<INT_PTR>(std::floor(dLength / h));
  CVectorArray samples;
  for (INT_PTR k = 0; k <= nSteps; ++k)
  {
    const CVector q = k == nSteps ? b : a + u * (static_cast<double>(k) * h);
    CVector vCross;
    if (designed.FirstCrossing(q, CVector(0, 0, -1), vCross))
      samples.Add(vCross);
  }
  pDanmyun->GetDesignedSurface(samples);
}
