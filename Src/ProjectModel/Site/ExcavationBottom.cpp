// The move of a site's excavation bottom through its wall-line points, walls and design sections.
#include "Site/ExcavationBottom.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/StageDepthDefaults.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
BOOL IsAt(double z, double dLevel)
{
  return std::fabs(z - dLevel) <= kExcavationBottomTol;
}

// The z of every point of the list at dFrom becomes dTo (all in one unit).
void MoveLevel(CVectorArray& points, double dFrom, double dTo)
{
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    if (CVector p = points.GetAt(i); IsAt(p.z, dFrom))
      points.SetAt(i, CVector(p.x, p.y, dTo));
}
// Every design section of the site with its cross-section, the section linked to the site first.
void ForEachSection(CKsarObj& site, const std::function<void(CKsarMapSoilAnalysis&, CKsarDanmyun&)>& fn)
{
  for (LONG s = 0; s < site.GetDesignSecSize(); ++s)
  {
    CKsarMapSoilAnalysis* pSection = site.GetDesingSec(s);
    CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    if (!pDanmyun)
      continue;
    pDanmyun->SetTempObj(&site);
    fn(*pSection, *pDanmyun);
  }
}
} // namespace

BOOL GetExcavationBottom(const CKsarObj& site, double& dBottom)
{
  for (INT_PTR i = 0; i < site.m_arrIPLower.GetSize(); ++i)
    dBottom = i == 0 ? site.m_arrIPLower[i].z : std::min(dBottom, site.m_arrIPLower[i].z);
  return site.m_arrIPLower.GetSize() > 0;
}

void MoveExcavationBottom(CKsarObj& site, double dFrom, double dTo)
{
  if (IsAt(dFrom, dTo))
    return;
  MoveLevel(site.m_arrIPLower, dFrom, dTo);
  CStringArray walls;
  site.GetArrKeyRetWall(walls);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    CKsarRetainingWall* pWall = site.GetRetainingWall(walls[i]);
    if (!pWall)
      continue;
    CVectorArray lower = pWall->GetArrBasicPosLower();
    MoveLevel(lower, dFrom, dTo);
    pWall->SetArrBasicPosLower(lower);
    // A middle point keeps its plan distance (x) and upper level (y); z is its lower level.
    CVectorArray& middle = pWall->GetArrMiddleIP();
    for (INT_PTR k = 0; k < middle.GetSize(); ++k)
      if (CVector p = middle.GetAt(k); IsAt(p.z, dFrom))
        middle.SetAt(k, CVector(p.x, p.y, dTo));
    // Each segment keeps its own rows and its outline on the face.
    CStringArray bits;
    pWall->GetSortedBitKeyArray(bits);
    for (INT_PTR k = 0; k < bits.GetSize(); ++k)
      if (CKsarRetainingWallBit* pBit = pWall->GetBit(bits[k]))
      {
        CVectorArray row;
        pBit->GetVecArrLower(row);
        MoveLevel(row, dFrom, dTo);
        pBit->SetBoundaryLower(row);
        CVectorArray outline = pBit->GetBoundaryExcvWall();
        MoveLevel(outline, dFrom, dTo);
        pBit->SetBoundaryExcvWall(outline);
      }
  }
  ForEachSection(site,
                 [&](CKsarMapSoilAnalysis&, CKsarDanmyun& section)
                 {
                   // The section's designed line is kept in mm.
                   CDPointArray& line = section.m_arrDesignedSurface;
                   for (INT_PTR k = 0; k < line.GetSize(); ++k)
                     if (IsAt(line[k].y * kMPerMm, dFrom))
                       line[k].y = dTo * kMmPerM;
                 });
}

void TakeStageDefaults(CKsarObj& site)
{
  ForEachSection(site,
                 [&](CKsarMapSoilAnalysis& analyses, CKsarDanmyun& section)
                 {
                   for (INT_PTR k = 0; k < section.GetAnalysisSoilInfoSize(); ++k)
                   {
                     const LONG nSide = static_cast<LONG>(k);
                     const CKsarAnalysisSoilInfo* pSide = section.GetAnalysisSoilInfo(nSide);
                     CKsarSoilElasticAnalySis* pInput = analyses.GetElasticAnalySis(nSide);
                     if (!pSide || !pInput || !SetDefaultStageDepths(site, section, nSide, *pSide, *pInput))
                       continue;
                     // Water standing at the final excavation goes down with it.
                     if (pInput->m_nGroundWater == kBoilingWaterAtExcavation)
                       pInput->m_dGroundWater = GetFinalExcavationLevel(*pSide, *pInput);
                   }
                 });
}

std::vector<CEditedStages> GetEditedStages(CKsarObj& site)
{
  // Depths are in mm from typed or derived numbers: a thousandth of a millimetre is noise.
  constexpr double kSameDepth = 1e-3;
  const auto sameList = [&](const CDoubleArray& a, const CDoubleArray& b)
  {
    if (a.GetSize() != b.GetSize())
      return false;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
      if (std::fabs(a[i] - b[i]) > kSameDepth)
        return false;
    return true;
  };
  std::vector<CEditedStages> edited;
  ForEachSection(site,
                 [&](CKsarMapSoilAnalysis& analyses, CKsarDanmyun& section)
                 {
                   for (INT_PTR k = 0; k < section.GetAnalysisSoilInfoSize(); ++k)
                   {
                     const LONG nSide = static_cast<LONG>(k);
                     const CKsarAnalysisSoilInfo* pSide = section.GetAnalysisSoilInfo(nSide);
                     const CKsarSoilElasticAnalySis* pInput = analyses.GetElasticAnalySis(nSide);
                     if (!pSide || !pInput)
                       continue;
                     CKsarSoilElasticAnalySis defaults(*pInput);
                     if (!SetDefaultStageDepths(site, section, nSide, *pSide, defaults))
                       continue;
                     if (!sameList(defaults.m_arrDepthSupport, pInput->m_arrDepthSupport) ||
                         !sameList(defaults.m_arrDepthDig, pInput->m_arrDepthDig))
                       edited.push_back({pInput->m_strName, pInput->m_arrDepthDig.GetSize()});
                   }
                 });
  return edited;
}
