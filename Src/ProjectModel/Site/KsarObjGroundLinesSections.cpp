// Ground queries of the walls in plan and of the design sections: the walls' end points, the wall
// holding two plan points, the ground top at a design section and the water level for the boiling
// check.
#include "Site/KsarObj.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/WallPointLists.h"

#include "BoringData.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <optional>

namespace
{
constexpr double kSamePlan = 1e-5; // m, per coordinate and for the summed lengths
constexpr LONG kWaterAtExcavation = 1; // water-level mode: the level of the final excavation

BOOL SamePlanPoint(const CDPoint& a, const CDPoint& b)
{
  return std::fabs(a.x - b.x) < kSamePlan && std::fabs(a.y - b.y) < kSamePlan;
}

BOOL OnSegment(const CDPoint& p, const CDPoint& S, const CDPoint& E)
{
  return std::fabs((E - S).GetLength() - ((p - S).GetLength() + (p - E).GetLength())) < kSamePlan;
}

// The first (bFirst) or last side record of design section nSec's cross-section, or null.
const CKsarAnalysisSoilInfo* SideOfSection(const CKsarObj& site, LONG nSec, BOOL bFirst)
{
  const CKsarMapSoilAnalysis* pSec = site.GetDesingSec(nSec);
  const CKsarDanmyun* pDanmyun = pSec ? pSec->GetDanmyun() : nullptr;
  if (!pDanmyun || pDanmyun->GetAnalysisSoilInfoSize() == 0)
    return nullptr;
  const LONG i = bFirst ? 0 : static_cast<LONG>(pDanmyun->GetAnalysisSoilInfoSize() - 1);
  return pDanmyun->GetAnalysisSoilInfo(i);
}
} // namespace

void CKsarObj::GetTempSoilLine(CVectorArray* pArr, BOOL bUpper) const
{
  if (!pArr)
    return;
  pArr->RemoveAll();
  CStringArray keys;
  GetArrKeyRetWall(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (const CKsarRetainingWall* pWall = GetRetainingWall(keys[i]))
    {
      // Wall points are metres: taken as they are.
      pArr->Add(bUpper ? pWall->GetIPUpper(TRUE) : pWall->GetIPLower(TRUE));
      pArr->Add(bUpper ? pWall->GetIPUpper(FALSE) : pWall->GetIPLower(FALSE));
    }
  ksar::wall::RemoveRepeatedPoints(*pArr);
}

LONG CKsarObj::GetSoilNumTwoPoint(CDPoint a, CDPoint b) const
{
  CStringArray keys;
  GetArrKeyRetWall(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = GetRetainingWall(keys[i]);
    if (!pWall)
      continue;
    const CVector vS = pWall->GetIPUpper(TRUE);
    const CVector vE = pWall->GetIPUpper(FALSE);
    const CDPoint S(vS.x, vS.y);
    const CDPoint E(vE.x, vE.y);
    const BOOL bEnds = (SamePlanPoint(a, S) || SamePlanPoint(a, E)) && (SamePlanPoint(b, S) || SamePlanPoint(b, E));
    if (bEnds || (OnSegment(a, S, E) && OnSegment(b, S, E)))
      return static_cast<LONG>(i);
  }
  return -1;
}

double CKsarObj::GetELTopBoring(LONG nSec) const
{
  const CKsarAnalysisSoilInfo* pSide = SideOfSection(*this, nSec, TRUE);
  if (!pSide || !m_pDataStd)
    return 0.0;
  CVector p = pSide->m_vPos;
  p.z = pSide->m_dGroundLevel / kMmPerM;
  // A zero level asks the column for the terrain's elevation above the point.
  const std::optional<double> dTop = p.z != 0.0 ? std::optional<double>(p.z) : std::nullopt;
  const std::unique_ptr<CKsarGeologicColSec> pColumn = m_pDataStd->GetGeoColSecInfo(p, 1, dTop);
  const CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
  return pBoring ? pBoring->m_dELTop : 0.0;
}

double CKsarObj::GetWaterEL_Dig(LONG nSec, BOOL bFirst) const
{
  const CKsarAnalysisSoilInfo* pSide = SideOfSection(*this, nSec, bFirst);
  // The caller names a design section: its input is the one of its first analysed side.
  const CKsarSoilElasticAnalySis* pInput = pSide ? GetSoilElasticAnalySis(GetAnalysisIndexOfDesignSec(nSec)) : nullptr;
  if (!pInput)
    return 0.0;
  if (pInput->m_nGroundWater != kWaterAtExcavation)
    return pInput->m_dGroundWater;
  return pSide->m_dGroundLevel / kMmPerM - pInput->m_dDepthFinal / kMmPerM;
}
