// CKsarDrawGen: the walls, side piles, ground lines and grouting zones on the cross section of a
// design section.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/SectionGeometry.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Earthwork/KsarGrouting.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace KsarDraw;

namespace
{

// The ground line runs this far (mm) from the wall, with the earth symbol at its middle.
constexpr double kGroundLineLength = 1800.0;

// The drawing environment of a wall kind's material; kNoEnv keeps the current one.
LONG WallKindEnv(LONG nKind)
{
  // clang-format off
  static constexpr LONG kEnv[] = {16, 17, 22, 18, 19, 21, 20};
  // clang-format on
  return nKind >= 0 && nKind < 7 ? kEnv[nKind] : kNoEnv;
}

// The first side record of the section: the origin of the section x.
const CKsarAnalysisSoilInfo* FirstSide(const CKsarDanmyun& danmyun)
{
  for (INT_PTR i = 0; i < danmyun.GetAnalysisSoilInfoSize(); ++i)
    if (const CKsarAnalysisSoilInfo* pSide = danmyun.GetAnalysisSoilInfo(static_cast<LONG>(i)))
      return pSide;
  return nullptr;
}

// The level range (mm) of a wall segment at the section point: the upper and lower outlines' levels,
// else the lowest and highest crossing of its closed outline; empty when neither gives one.
std::optional<std::pair<double, double>> SegmentRange(const CKsarRetainingWallBit& bit, const CDPoint& P)
{
  CVectorArray upper, lower;
  bit.GetVecArrUpperApplyDepth(upper);
  bit.GetVecArrLowerApplyDepth(lower);
  if (upper.GetSize() < 2 || lower.GetSize() < 2)
    return std::nullopt;
  std::optional<double> zu = SegmentLevelAtPoint(upper, P);
  std::optional<double> zl = SegmentLevelAtPoint(lower, P);
  if (!zu || !zl)
  {
    CVectorArray boundary;
    bit.GetBoundary(boundary);
    std::vector<double> levels = OutlineLevelsAtPoint(boundary, P);
    if (levels.size() < 2)
      return std::nullopt;
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    zl = *lo;
    zu = *hi;
  }
  return std::make_pair(std::max(*zu, *zl), std::min(*zu, *zl));
}

} // namespace

void CKsarDrawGen::DrawCrossSection_RetainingWall(CSkedra* pDom, LONG nSite, LONG nDesignSec, LONG nPass)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs)
    return;
  CKsarDanmyun& danmyun = *refs->pDanmyun;
  const INT_PTR n = danmyun.GetAnalysisSoilInfoSize();
  const CKsarAnalysisSoilInfo* pFirst = FirstSide(danmyun);
  if (!pFirst)
    return;
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 58);
  CSkedra B = MakeChild(m_pDBDrawStd, pDom, 40);
  for (INT_PTR i = 0; i < n; ++i)
  {
    CKsarAnalysisSoilInfo* pSide = danmyun.GetAnalysisSoilInfo(static_cast<LONG>(i));
    if (!pSide)
      continue;
    const CDPoint P = SidePlanPoint(*pSide);
    const double X = SideSectionX(*pSide, *pFirst);
    const CKsarRetainingWall* pWall = refs->pSite->GetRetainingWall(pSide->GetGUID());
    if (!pWall)
      continue;
    const double w = pWall->GetWidthSidePile(1);
    const LONG nPileKind = pWall->GetSidePileBeamType();
    const bool bPlus = IsSideFacingPlus(*pSide);
    const double f = pSide->m_ptSideDir.x;
    const auto analysed = m_mapAnalysedWall.find(pSide->GetGUID());
    const std::optional<double> analysedToe =
        analysed != m_mapAnalysedWall.end() ? std::optional<double>(analysed->second.dToe) : std::nullopt;

    // The side pile once per side, with its label, and the side's section points.
    std::optional<CSidePileView> pile;
    if (CKsarSidePile* pPile = FindSidePileOfSide(*pWall, *pSide))
    {
      pile = SidePileView(*pWall, *pPile, nPileKind);
      if (pile)
      {
        const CSectionPoints points = ComputeSectionPoints(X, pile->vTop, pile->vToe);
        const CDPoint top = points.top;
        const CDPoint toe(points.toe.x, analysedToe.value_or(points.toe.y));
        CKsarDrawMaterial* pMaterial = m_pDBDrawStd->m_pDrawMaterial.get();
        pMaterial->DrawSidePile_Vert(&A, nPileKind, &pPile->GetMatBeam(), &pPile->GetMatOBeam(), top, toe);
        if (nPileKind == kSidePileH || nPileKind == kSidePilePipe)
        {
          const CString strName =
              nPileKind == kSidePileH ? pPile->GetMatBeam().m_strName : pPile->GetMatOBeam().m_strName;
          CString strLabel;
          strLabel.Format("SIDE PILE - %s", strName.str());
          const CDPoint at(X - pile->dH * f / 2.0, toe.y + std::fabs(top.y - toe.y) / 3.0);
          B.TextOut(at, strLabel);
          B.Rotate(at, bPlus ? CDPoint(0, 1) : CDPoint(0, -1));
          Merge(&A, B);
        }
        pSide->m_ptWallTop = points.top;
        pSide->m_ptWallBottom = points.toe;
      }
    }

    // The segments, each drawn at the section point; lagging and shotcrete stand behind the pile's
    // inner face unless the segment above was a CIP or SCW wall.
    bool bLabelCIP = false, bLabelSCW = false, bLabelOther = false;
    LONG nPrevKind = kWallKindLagging;
    // A wall without a side pile is its own embedment: its lowest segment runs to the analysed tip.
    std::optional<double> lowest;
    if (!pile && analysedToe)
      for (const CKsarRetainingWallBit* pBit :
           ksar::site::MapMembers<CKsarRetainingWallBit>(pWall->GetMapBit()))
        if (const auto range = pWall->GetDBDataBit(pBit->GetKey()) ? SegmentRange(*pBit, P) : std::nullopt)
          lowest = lowest ? std::min(*lowest, range->second) : range->second;
    for (const CKsarRetainingWallBit* pBit :
         ksar::site::MapMembers<CKsarRetainingWallBit>(pWall->GetMapBit()))
    {
      const CString strKey = pBit->GetKey();
      const CKsarDBRetainingWall* pRecord = pWall->GetDBDataBit(strKey);
      if (!pRecord)
        continue;
      const LONG k = pRecord->m_nWallKind;
      double xm = X;
      if (pile && (nPrevKind == kWallKindLagging || nPrevKind == kWallKindShotcrete))
        xm = bPlus ? X + pile->dInset : X - pile->dInset;
      nPrevKind = k;
      const std::optional<std::pair<double, double>> range = SegmentRange(*pBit, P);
      if (!range)
        continue;
      const double zu = range->first;
      const double zl = lowest && range->second == *lowest ? *analysedToe : range->second;
      const double t = pRecord->m_dThick * kMmPerM;
      const double x = k == kWallKindCIP || k == kWallKindSCW ? X : xm;
      SelectEnv(m_pDBDrawStd, &A, WallKindEnv(k));
      DrawSoilDanmyun_Matrial(&A, k, t, CDPoint(x, zu), CDPoint(x, zl), bPlus);

      bool& bLabel = k == kWallKindCIP ? bLabelCIP : k == kWallKindSCW ? bLabelSCW : bLabelOther;
      if (bLabel)
        continue;
      const CString strUpper = pWall->GetStrSoilWallType(strKey, 1);
      const CString strLower = pWall->GetStrSoilWallType2(strKey, 1);
      const double shelf = -B.GetTextWidth(strUpper) * f * (k == kWallKindCIP ? 1.1 : 1.0);
      B.GiSiArrowExtend(x - t * f / 2.0, zl + (zu - zl) / 2.0, 5.0 * A.GetScaleDim(), shelf, bPlus ? 4 : 0,
                        strUpper, strLower, 0);
      Merge(&A, B);
      bLabel = true;
    }

    // The ground line with the earth symbol at the outer sides.
    if (i == 0 || i == n - 1)
    {
      SelectEnv(m_pDBDrawStd, &A, 45);
      const double e = i == 0 ? -1.0 : 1.0;
      const double G = pSide->m_dGroundLevel;
      A.LineTo(X + e * w, G, X + e * kGroundLineLength, G);
      CQnBaseDrawStd::InsertMivarBlock(&A, "CGEARTH", CDPoint(X + e * kGroundLineLength / 2.0, G),
                                       A.GetScaleDim(), 0, 0, m_pDBDrawStd->m_pPelmoOptionStd);
    }
  }
  DrawCrossSection_Grouting(&A, nSite, nDesignSec, nPass);
  Merge(pDom, A);
}

namespace
{

// The levels (mm) where the zone's boundary row (m) crosses the vertical through the section point:
// the row laid into the wall plane as (plan distance from the wall's upper start IP, level).
std::vector<double> GroutingHits(const CVectorArray& row, const CDPoint& IP, double s0)
{
  std::vector<double> hits;
  for (INT_PTR j = 0; j + 1 < row.GetSize(); ++j)
  {
    const CVector a = row.GetAt(j);
    const CVector b = row.GetAt(j + 1);
    const CDPoint pa((GetPointInMm(a) - IP).GetLength(), a.z * kMmPerM);
    const CDPoint pb((GetPointInMm(b) - IP).GetLength(), b.z * kMmPerM);
    CDPoint X;
    if (GetXyMatchSegAndLine(pa, pb, CDPoint(s0, 0.0), CDPoint(0.0, 1.0), &X))
      hits.push_back(X.y);
  }
  return hits;
}

} // namespace

void CKsarDrawGen::DrawCrossSection_Grouting(CSkedra* pDom, LONG nSite, LONG nDesignSec, LONG)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs)
    return;
  const CKsarDanmyun& danmyun = *refs->pDanmyun;
  const CKsarAnalysisSoilInfo* pFirst = FirstSide(danmyun);
  if (!pFirst)
    return;
  CSkedra C = MakeChild(m_pDBDrawStd, pDom, 23);
  CSkedra B = MakeChild(m_pDBDrawStd, pDom);
  const std::vector<CKsarGrouting*> zones = ksar::site::MapMembers<CKsarGrouting>(refs->pSite->m_mapGrouting);
  for (INT_PTR i = 0; i < danmyun.GetAnalysisSoilInfoSize(); ++i)
  {
    const CKsarAnalysisSoilInfo* pSide = danmyun.GetAnalysisSoilInfo(static_cast<LONG>(i));
    const CKsarRetainingWall* pWall = pSide ? refs->pSite->GetRetainingWall(pSide->GetGUID()) : nullptr;
    if (!pWall || !FindSidePileOfSide(*pWall, *pSide))
      continue;
    const double X = SideSectionX(*pSide, *pFirst);
    const CDPoint IP = GetPointInMm(pWall->GetIPUpper(1));
    const double s0 = (SidePlanPoint(*pSide) - IP).GetLength();
    const bool bPlus = IsSideFacingPlus(*pSide);
    const double d = bPlus ? -1.0 : 1.0;
    const double x1 = X + d * pWall->GetWidthSidePile(1);
    const CDPoint textDir = bPlus ? CDPoint(0, 1) : CDPoint(0, -1);
    // Each zone with its own crossings, diameter and texts.
    for (const CKsarGrouting* pZone : zones)
    {
      if (pZone->GetKeyRWall() != pWall->GetKey())
        continue;
      const CKsarDBGrouting* pType = pZone->GetDBData();
      if (!pType)
        continue;
      const CString strName = pZone->GetDBNameRWallBit();
      const double D = pType->GetDia(strName) * kMmPerM;
      CString T1, T2;
      T1.Format("  %s GROUTING  ", pType->m_strMethod.str());
      T2.Format("(Φ %.0f, C.T.C %.0f)", D, pType->GetSpan(strName) * kMmPerM);
      const std::vector<double> upper = GroutingHits(pZone->GetVecArrayUpper(), IP, s0);
      const std::vector<double> lower = GroutingHits(pZone->GetVecArrayLower(), IP, s0);
      const double x2 = x1 + d * D;
      for (std::size_t k = 0; k < std::min(upper.size(), lower.size()); ++k)
      {
        const double top = upper[k];
        const double bottom = lower[k];
        C.LineTo(x1, bottom, x2, bottom);
        C.LineTo(x2, bottom, x2, top);
        C.LineTo(x2, top, x1, top);
        C.LineTo(x1, top, x1, bottom);
        if (k == 0)
        {
          const double h = B.GetTextHeight(1);
          const double ym = bottom + std::fabs(top - bottom) / 2.0;
          const CDPoint at1(x2 + d * h, ym);
          B.TextOut(at1, T1);
          B.Rotate(at1, textDir);
          Merge(&C, B);
          const CDPoint at2(x2, ym);
          B.TextOut(at2, T2);
          B.Rotate(at2, textDir);
          Merge(&C, B);
        }
        C.HatchRect(x1, bottom, x2, bottom, x2, top, x1, top, "KHAT03", 1000.0);
      }
    }
  }
  Merge(pDom, C);
}
