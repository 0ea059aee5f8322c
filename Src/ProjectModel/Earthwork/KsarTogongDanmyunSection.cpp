// The earthwork section's geometry block taken over from a cross-section, the level chain of a wall
// for the earthwork drawings, the side-pile width, the section range and the excavation-range sums.
#include "Earthwork/KsarTogongDanmyun.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"
#include "Wall/WallPointLists.h"
#include "Records/Wall/KsarDBRetainingWall.h"

#include "RebarPlacing.h"

namespace
{
// The support kinds of the section's six level tables, in table order.
constexpr LONG kTableKinds[CKsarTogongDanmyun::kLevelTables] = {4, 5, 0, 3, 2, 1};
} // namespace

// Copies a cross-section's geometry into this earthwork section and answers questions about its
// walls and its excavation. The wall queries go from a side record to its retaining wall through
// the site object, which ConvertDanmyun takes from the source first, and fall back to plain values
// when a link is absent. The range and excavation sums instead work on the ground lines, using the
// outlines built by the area methods. ConvertDanmyun does not set those lines, so they have to be
// filled separately.
void CKsarTogongDanmyun::ConvertDanmyun(const CKsarDanmyun& src, int bDigData)
{
  SetTempObj(src.GetTempObj());
  m_strName = src.m_strName;
  // The table number here is not the support kind: kTableKinds translates it, so table 0 reads
  // kind 4 and table 2 reads kind 0. Changing that order would put levels into the wrong tables.
  for (int t = 0; t < kLevelTables; ++t)
    for (LONG side = 0; side < kSides; ++side)
      for (LONG level = 0; level < kMaxLevels; ++level)
        m_nIdxStand[t][side][level] = src.GetLevelIndex(kTableKinds[t], side, level);
  m_nCountLinning = src.GetCountLinning();
  m_nGeoValue = src.m_nSpare;
  m_ptGeo[0] = src.m_ptA;
  m_ptGeo[1] = src.m_ptB;
  // Points are appended to whatever m_dArrPoint already holds, as are the dig lists below, so a
  // repeated call adds them again.
  for (INT_PTR i = 0; i < src.m_arrPoint.GetSize(); ++i)
    m_dArrPoint.Add(src.m_arrPoint[i]);
  for (int side = 0; side < kSides; ++side)
  {
    m_vTop[side] = src.m_vTop[side];
    m_vBottom[side] = src.m_vBottom[side];
  }
  m_dElevBottom[0] = src.m_dElevBottomLeft;
  m_dElevBottom[1] = src.m_dElevBottomRight;
  m_strGeo = src.m_strText;
  m_nGeoFlag = src.m_nBokgongCalcOption;
  m_dGeoValue = src.m_dValue30;
  m_strOK = src.m_strOK;
  m_strNG = src.m_strNG;
  m_nGeoOption[0] = src.m_nDesignBokgong1;
  m_nGeoOption[1] = src.m_nDesignBokgong2;
  if (bDigData)
  {
    for (INT_PTR i = 0; i < src.m_arrDigHor.GetSize(); ++i)
      m_dArrDigHor.Add(src.m_arrDigHor[i]);
    for (INT_PTR i = 0; i < src.m_arrDigVer.GetSize(); ++i)
      m_dArrDigVer.Add(src.m_arrDigVer[i]);
    m_nDigStep = src.m_nDigStep;
  }
}

// Collects the wall's bottom and top plus, with a side pile, the embedment above the bottom and
// the protrusion above the top. Bottom -12, top 0, embedment 3 and protrusion 0.5 give -12, -9, 0,
// 0.5 and dExt 3. Without a side record dims is empty and dExt keeps the caller's value.
void CKsarTogongDanmyun::GetDimSoilStand(const CString& strWallKey, CDoubleArray& dims, double& dExt) const
{
  dims.RemoveAll();
  const CKsarAnalysisSoilInfo* pInfo = GetAnalysisSoilInfo(strWallKey);
  if (!pInfo)
    return;
  const CKsarObj* pSite = GetTempObj();
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(pInfo->GetGUID()) : nullptr;
  const CKsarSidePile* pPile = pWall ? pWall->GetSidePile(pInfo->GetSidePileKey()) : nullptr;
  const double dBottom = pInfo->m_ptWallBottom.y;
  const double dTop = pInfo->m_ptWallTop.y;
  dims.Add(dBottom);
  if (pPile)
    dims.Add(dBottom + pPile->GetEmbedment());
  dims.Add(dTop);
  if (pPile)
    dims.Add(dTop + pPile->GetProtrusion());
  ksar::wall::SortAscending(dims);
  dExt = pPile ? pPile->GetEmbedment() : 0.0;
}

double CKsarTogongDanmyun::GetDiaSidePileforSection(const CKsarAnalysisSoilInfo* pInfo,
                                                    const CString& strKey) const
{
  const CKsarObj* pSite = GetTempObj();
  if (!pSite)
    return 0.0;
  // The side record names the wall it crosses; that wall's side piles give the width: the H-pile
  // the record names in the section the side-pile page gave it (the one it is built with), else the
  // wall type's.
  const CKsarRetainingWall* pWall = pSite->GetRetainingWall(pInfo ? pInfo->GetGUID() : strKey);
  if (!pWall)
    return 0.0;
  const CKsarDBRetainingWall* pType = pWall->GetDBDataLast();
  // The pile is looked up only for a side record whose wall type has section kind 0; a call by
  // strKey alone goes straight to the wall's own width.
  CKsarSidePile* pPile =
      pInfo && pType && pType->m_nSectionKind == 0 ? pWall->GetSidePile(pInfo->GetSidePileKey()) : nullptr;
  // A pile counts only once its beam has both a name and a positive height; otherwise the wall's
  // width is used.
  if (pPile && !pPile->GetMatBeam().m_strName.IsEmpty() && pPile->GetMatBeam().m_dH > 0.0)
    return pPile->GetMatBeam().m_dH;
  return pWall->GetWidthSidePile(0);
}

CDRect CKsarTogongDanmyun::GetDanmyunRange()
{
  CTwinVectorArray area;
  GetTvArrAreaTopoGraphicDesigned(area);
  return CRebarPlacing::GetRect(area);
}

void CKsarTogongDanmyun::GetImportExcave(const CStringArray* pNames, CDoubleArray* pValues)
{
  if (!pNames || !pValues)
    return;
  pValues->RemoveAll();
  // Sized and zeroed before the designed line is checked, so the values match the names one to one
  // even on the early return.
  for (INT_PTR i = 0; i < pNames->GetSize(); ++i)
    pValues->Add(0.0);
  const CTwinVectorArray& designed = m_tvArrGroundInfo[5];
  if (designed.GetSize() == 0)
    return;
  const CDPoint ends[2] = {CRebarPlacing::GetXyLeft(designed), CRebarPlacing::GetXyRight(designed)};
  double dRunning = GetExcaveRange();
  // Runs to 4, so the area directly under the ground line is included as well as those under the
  // strata.
  for (LONG k = 0; k <= 4; ++k)
  {
    CTwinVectorArray area;
    if (!GetTvArrAreaGroundInfo(area, k))
      continue;
    for (const CDPoint& p : ends)
    {
      // Just the two ends of the designed line are tested; an area touching neither leaves the
      // values unchanged.
      if (!CRebarPlacing::CheckXyByTvArrayArea(p, area, TRUE))
        continue;
      LONG nClass = GetColserBoringInfo(k, 1);
      if (nClass < 0 || nClass > 3)
        nClass = 0;
      // The soil name list may be shorter than the four strata, and a class beyond its end is
      // passed over.
      if (nClass < pNames->GetSize())
      {
        dRunning += (*pValues)[nClass];
        (*pValues)[nClass] = dRunning;
      }
    }
  }
}
