// CKsarDrawGen: where the sections of a site are taken, marked on its plan: the section-cut marks of
// the design sections and the cut lines of the earthwork sections.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/SectionGeometry.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"
#include "ConcSymbol.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>

using namespace KsarDraw;

namespace
{

// Length (mm) of the mark at a section meeting one wall.
constexpr double kOneWallMarkLength = 3500.0;

// The letter of section index nIndex on its mark, its number past the letters.
CString MarkLetter(LONG nIndex)
{
  CString text = GetSectionLetter(nIndex);
  if (text.IsEmpty())
    text.Format("%d", static_cast<int>(nIndex));
  return text;
}

// The mark across the pit from P1 to P2 (mm) with the line between and the name at its middle.
void TwoWallMark(CSkedra& C, const CConcSymbol& symbol, const CString& letter, const CDPoint& P1,
                 const CDPoint& P2, const CString& strName)
{
  const double L = (P2 - P1).GetLength();
  const CDPoint u = UnitOrRaw(P1, P2);
  symbol.ArrowSection(&C, letter, P1, L, CDPoint(-u.y, u.x), 0);
  C.LineTo(P1, P2);
  C.TextOut(P1 + u * (0.5 * L), strName);
}

// The mark at a section meeting one wall: at the wall's point at the station (mm), looking along the
// wall's excavation side turned by +90°.
void OneWallMark(CSkedra& C, const CConcSymbol& symbol, const CString& letter, const CKsarRetainingWall& wall,
                 double dStation)
{
  const CDPoint P = GetPointInMm(wall.GetDistVectorByType(0, dStation * kMPerMm, 0.0));
  const CVector e = wall.GetVDirExcave();
  symbol.ArrowSection(&C, letter, P, kOneWallMarkLength, CDPoint(-e.y, e.x), 0);
}

// The mark of one section from its first and last sides: across both walls when both sides have a
// wall key, else at the one wall; the walls' points come from point. False when a wall is missing.
template <class PointOf>
bool SectionMark(CSkedra& C, const CConcSymbol& symbol, const CKsarObj& site, const CString& letter,
                 const CKsarAnalysisSoilInfo& first, const CKsarAnalysisSoilInfo& last,
                 const CString& strName, PointOf point)
{
  const CString K1 = first.GetGUID(), K2 = last.GetGUID();
  const CKsarRetainingWall* pWall1 = site.GetRetainingWall(K1);
  const CKsarRetainingWall* pWall2 = site.GetRetainingWall(K2);
  if (!K1.IsEmpty() && !K2.IsEmpty())
  {
    if (!pWall1 || !pWall2)
      return false;
    TwoWallMark(C, symbol, letter, point(*pWall1, first, 0), point(*pWall2, last, 1), strName);
  }
  else if (!K1.IsEmpty() || !K2.IsEmpty())
  {
    const CKsarRetainingWall* pWall = K1.IsEmpty() ? pWall2 : pWall1;
    if (!pWall)
      return false;
    OneWallMark(C, symbol, letter, *pWall, (K1.IsEmpty() ? last : first).m_dDistOnWall);
  }
  return true;
}

// The mark scale factor of a site with nWalls retaining walls.
double MarkScaleFactor(LONG nWalls)
{
  return nWalls < 10 ? 2.0 : nWalls < 20 ? 4.0 : 8.0;
}

} // namespace

void CKsarDrawGen::DrawMakingPlanDanmyeon(CSkedra* pDom, LONG nDesignSec)
{
  const CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pDom || !pSite)
    return;
  CSkedra C = MakeChild(m_pDBDrawStd, pDom, 40);
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  // Only a usable inherited scale is enlarged; an unusable one would give degenerate marks.
  if (const double s = C.GetScaleDim(); std::isfinite(s) && s > 0.0)
    C.SetScaleDim(s * MarkScaleFactor(pSite->GetRetainingWallSize()));
  auto topPoint = [](const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side, int)
  { return GetPointInMm(wall.GetDistVectorByType(1, side.m_dDistOnWall * kMPerMm, 0.0)); };
  for (LONG D = 0; D < pSite->GetDesignSecSize(); ++D)
  {
    if (nDesignSec >= 0 && nDesignSec != D)
      continue;
    const CKsarMapSoilAnalysis* pSection = pSite->GetDesingSec(D);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    if (!pDanmyun || pDanmyun->GetAnalysisSoilInfoSize() == 0)
      continue;
    const CKsarAnalysisSoilInfo* pFirst = pDanmyun->GetAnalysisSoilInfo(0);
    const CKsarAnalysisSoilInfo* pLast =
        pDanmyun->GetAnalysisSoilInfo(static_cast<LONG>(pDanmyun->GetAnalysisSoilInfoSize() - 1));
    if (pFirst && pLast)
      SectionMark(C, symbol, *pSite, MarkLetter(D), *pFirst, *pLast, pSection->m_strSectionName, topPoint);
  }
  Merge(pDom, C);
}

void CKsarDrawGen::DrawSliceLineToTogong(CSkedra* pDom, LONG nSite, LONG nFirst, LONG nEnd)
{
  const CKsarObj* pSite =
      m_pDBDrawStd && m_pDBDrawStd->m_pDataStd ? m_pDBDrawStd->m_pDataStd->GetTempObj(nSite) : nullptr;
  if (!pDom || !pSite || !pSite->GetTogong(LONG{0}))
    return;
  CSkedra C = MakeChild(m_pDBDrawStd, pDom, 40);
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  const LONG nLast = std::min(nEnd, pSite->GetTogongSize());
  for (LONG i = std::max(nFirst, LONG{0}); i < nLast; ++i)
  {
    const CKsarTogongDanmyun* pTogong = pSite->GetTogong(i);
    CStringArray keys;
    CVectorArray points;
    if (!pTogong || pTogong->GetDataInfo(keys, points) == 0)
      continue;
    const CKsarAnalysisSoilInfo* pFirst = pTogong->GetAnalysisSoilInfo(keys.GetAt(0));
    const CKsarAnalysisSoilInfo* pLast = pTogong->GetAnalysisSoilInfo(keys.GetAt(keys.GetSize() - 1));
    if (!pFirst || !pLast)
      continue;
    // The walls' points are those of the first side on each wall.
    auto planPoint = [&points](const CKsarRetainingWall&, const CKsarAnalysisSoilInfo&, int nEndIndex)
    { return GetPointInMm(points.GetAt(nEndIndex == 0 ? 0 : points.GetSize() - 1)); };
    SectionMark(C, symbol, *pSite, MarkLetter(i), *pFirst, *pLast, pTogong->m_strName, planPoint);
  }
  Merge(pDom, C);
}
