// The sync's obstacle step: the outline in which the section cuts each obstacle, and the boundary of
// each obstacle near the section that it does not cut, moved onto the section line as a closed ring.
#include "AnalysisSection/SectionSync.h"

#include "AnalysisSection/SectionSyncMembers.h"

#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "Commands/EntityPlaneCut.h"
#include "Commands/OutputSectionPiece.h"
#include "Plane/LineMatch.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "VxLtEntityItem.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <vector>

namespace
{
// clang-format off
constexpr double kClashTol   = 0.0001;  // m, the section piece against an obstacle
constexpr double kMinSpacing = 0.05;    // m between two points of a moved ring
constexpr double kFlatTol    = 0.00001; // m, a ring all at one elevation
constexpr INT_PTR kMinRing   = 4;
// clang-format on

// The obstacle entities under the obstacle layer item, in list order.
std::vector<CVxEntityObj*> Obstacles(const CKsarDataStd& data)
{
  std::vector<CVxEntityObj*> out;
  CVxLtEntityItem* pItem =
      data.m_pOrbentStd ? data.m_pOrbentStd->GetFixedLt(OrbentFixedLt::Obstacle) : nullptr;
  if (!pItem)
    return out;
  CPtrList list;
  pItem->GetListChildItems(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (CVxEntityObj* pEtt = static_cast<CVxLtEntityItem*>(list.GetNext(pos))->GetEntity())
      out.push_back(pEtt);
  return out;
}

// The boundary moved onto the section line a–b, each point at its own elevation; FALSE when a point
// lies beyond the range r (m) or off the line's length, or the ring is too short, flat or crowded.
BOOL MoveRingOntoSection(CVectorArray& ring, const CDPoint& a, const CDPoint& b, double r)
{
  const CDPoint ab = b - a;
  const CDPoint u = ab.GetLength() > 0.0 ? ab.GetUnitVector() : CDPoint();
  const CDPoint n(-u.y, u.x);
  for (INT_PTR i = 0; i < ring.GetSize(); ++i)
  {
    CDPoint x;
    if (!GetXyMatchSegAndLine(a, b, PlanOf(ring[i]), n, &x) || (PlanOf(ring[i]) - x).GetLength() > r)
      return FALSE;
    ring[i] = CVector(x.x, x.y, ring[i].z);
  }
  for (INT_PTR i = 0; i < ring.GetSize(); ++i)
    for (INT_PTR j = i + 1; j < ring.GetSize(); ++j)
      if ((ring[i] - ring[j]).GetLength() < kMinSpacing)
        return FALSE;
  if (ring.GetSize() < kMinRing)
    return FALSE;
  for (INT_PTR i = 1; i < ring.GetSize(); ++i)
    if (std::fabs(ring[i].z - ring[0].z) > kFlatTol)
      return TRUE;
  return FALSE;
}
} // namespace

void CSectionSync::SyncAnalysisImpediment(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun)
    return;
  const std::vector<CVxEntityObj*> obstacles = Obstacles(*m_pRoot);
  for (const CVxEntityObj* pEtt : obstacles)
  {
    CVectorArray cut;
    pPiece->GetClashArrayPiece(cut, *pEtt, kClashTol);
    if (cut.GetSize() > 0)
      pDanmyun->AddDamyunUtility(-1)->SetVectorArray(cut);
  }
  const CVectorArray& corners = pDanmyun->m_arrVecPoint;
  if (corners.GetSize() >= 4)
  {
    const CDPoint a = PlanOf(corners[0]);
    const CDPoint b = PlanOf(corners[3]);
    for (const CVxEntityObj* pEtt : obstacles)
    {
      if (pEtt->GetEttKind() != kEttKindObstacle || pPiece->IsClashEntity(*pEtt, kClashTol))
        continue;
      CVectorArray ring = GetEntityBoundary(*pEtt);
      if (!MoveRingOntoSection(ring, a, b, m_dMaxRange * kMPerMm))
        continue;
      ring.Add(ring[0]);
      CKsarDanmyunUtility* pUtility = pDanmyun->AddDamyunUtility(-1);
      pUtility->SetVectorArray(ring);
      pUtility->SetBoudary(1);
    }
  }
  pDanmyun->SetRemakeDanmyunUtility();
}
