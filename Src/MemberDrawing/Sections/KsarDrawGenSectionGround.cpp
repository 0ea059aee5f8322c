// CKsarDrawGen: the drains at the excavation bottom, the boring columns and the rock lines beside the
// cross section of a design section.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/SectionGeometry.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Site/KsarObj.h"

#include "BoringData.h"
#include "ConcSymbol.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"

#include <cmath>
#include <memory>

using namespace KsarDraw;

namespace
{

// The short line from the end of the excavation bottom to its drain (mm).
constexpr double kDrainApproach = 150.0;
// The drain's trench width (mm).
constexpr double kDrainWidth = 500.0;

// One outer side of a section: the first (left) or the last (right).
struct COuterSide
{
  // Borrowed from the section and not freed here, so an entry must not outlive the section it was
  // read from.
  const CKsarAnalysisSoilInfo* pSide;
  bool bLeft;
};

// The first side, then the last when the section has more than one; missing records left out.
std::vector<COuterSide> OuterSides(const CKsarDanmyun& danmyun)
{
  std::vector<COuterSide> sides;
  const INT_PTR n = danmyun.GetAnalysisSoilInfoSize();
  if (const CKsarAnalysisSoilInfo* pFirst = danmyun.GetAnalysisSoilInfo(0))
    sides.push_back({pFirst, true});
  // A single record counts as the left side alone; without this test index n - 1 would be 0 and
  // the same record would come back as the right side too.
  if (n > 1)
    if (const CKsarAnalysisSoilInfo* pLast = danmyun.GetAnalysisSoilInfo(static_cast<LONG>(n - 1)))
      sides.push_back({pLast, false});
  return sides;
}

// The geological column at a side's plan point with the side's ground level as its top; null when
// the ground model has none there.
std::unique_ptr<CKsarGeologicColSec> SideColumn(const CKsarDBDrawStd& std, const CKsarAnalysisSoilInfo& side)
{
  // The caller owns the returned column. The ground level is divided down from millimetres because
  // the column works in metres.
  return std.m_pDataStd->GetGeoColSecInfo(side.m_vPos, 1, side.m_dGroundLevel / kMmPerM);
}

} // namespace

void CKsarDrawGen::DrawCrossSection_LowerSoil(CSkedra* pDom, LONG nSite, LONG nDesignSec)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs)
    return;
  const CDPointArray& bottom = refs->pDanmyun->m_arrPoint;
  const INT_PTR n = bottom.GetSize();
  // An empty bottom outline has no first or last point to hang a drain on, and GetAt(n - 1) below
  // would be out of range.
  if (n == 0)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 8);
  if (refs->pSite->m_bCheckDrain)
  {
    const CDPoint first = bottom.GetAt(0);
    child.LineTo(first.x, first.y, first.x + kDrainApproach, first.y);
    // DrawDanDrain takes the upper left corner of the trench. With the first point at x = 0 the
    // approach runs from 0 to 150 and the trench from 150 to 650. The left drain carries the
    // leader, so the label appears once.
    DrawDanDrain(&child, CDPoint(first.x + kDrainApproach, first.y), TRUE);
    if (refs->pDanmyun->GetAnalysisSoilInfoSize() > 1)
    {
      const CDPoint last = bottom.GetAt(n - 1);
      child.LineTo(last.x - kDrainApproach, last.y, last.x, last.y);
      // Mirrored to the right end, but the corner is still the upper left one, so the trench width
      // is subtracted as well. With the last point at x = 10000 the approach starts at 9850 and
      // the trench covers 9350 to 9850.
      DrawDanDrain(&child, CDPoint(last.x - kDrainApproach - kDrainWidth, last.y), FALSE);
    }
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DrawCrossSection_Boring(CSkedra* pDom, LONG nSite, LONG nDesignSec, double xLeft,
                                           double xRight)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs)
    return;
  const bool bRock = refs->pSite->m_bCheckRock != 0;
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  for (const COuterSide& outer : OuterSides(*refs->pDanmyun))
  {
    const std::unique_ptr<CKsarGeologicColSec> pColumn = SideColumn(*m_pDBDrawStd, *outer.pSide);
    // The log is reached through the column, so pColumn has to stay in scope until the side is
    // finished.
    const CBoringDataEx* pLog = pColumn ? pColumn->GetBoringDataEx() : nullptr;
    if (!pLog)
      continue;
    // Each side gets its own child drawing, since the Move below shifts everything in it.
    CSkedra Q = MakeChild(m_pDBDrawStd, pDom, 58);
    symbol.DrawBoringSymbol(&Q, pLog, pLog->m_dELTop, 0.0, 1.0, 1, 0.0, 1, pLog->m_strName, Q.Always(5.0), 1,
                            0, 0.0, 0, 0, 0);
    // With rock lines switched on the column moves further out to clear them.
    // DrawCrossSection_Rock ends its lines at 1.5 * xLeft and at xRight plus 10 scale units, so
    // the columns stand at 2.0 * xLeft and xRight plus 20. For xLeft = -6000 the lines end at
    // -9000 and the column goes to -12000; this relies on xLeft being negative.
    const double dx =
        outer.bLeft ? (bRock ? 2.0 * xLeft : xLeft) : (bRock ? xRight + 20.0 * Q.GetScaleDim() : xRight);
    Q.Move(dx, pLog->m_dELTop * kMmPerM, 0.0);
    // The water mark is placed in section coordinates, 1000 mm outside the wall top, so it must be
    // inserted after the Move or it would be shifted along with the column.
    if (pLog->m_bWater)
    {
      const double X = outer.pSide->m_ptWallTop.x;
      const CDPoint at(outer.bLeft ? X - 1000.0 : X + 1000.0, pLog->m_dELWater * kMmPerM);
      CQnBaseDrawStd::InsertMivarBlock(&Q, "CGWELEV", at, Q.GetScaleDim() / 3.0, 0, 0,
                                       m_pDBDrawStd->m_pPelmoOptionStd);
    }
    Merge(pDom, Q);
  }
}

void CKsarDrawGen::DrawCrossSection_Rock(CSkedra* pDom, LONG nSite, LONG nDesignSec, double xLeft,
                                         double xRight)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs || !refs->pSite->m_bCheckRock)
    return;
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  CSkedra R = MakeChild(m_pDBDrawStd, pDom);
  for (const COuterSide& outer : OuterSides(*refs->pDanmyun))
  {
    const std::unique_ptr<CKsarGeologicColSec> pColumn = SideColumn(*m_pDBDrawStd, *outer.pSide);
    const CBoringDataEx* pLog = pColumn ? pColumn->GetBoringDataEx() : nullptr;
    if (!pLog)
      continue;
    const double top = pLog->m_dELTop * kMmPerM;
    const double X = outer.pSide->m_ptWallTop.x;
    const double xe = outer.bLeft ? 1.5 * xLeft : xRight + 10.0 * R.GetScaleDim();
    const double c = 0.2 * std::fabs(X - xe);
    // Depth of the previous layer's lower edge in mm, so each line marks the top of its layer.
    // With the log top at 10 m and layer depths of 2 m and 5 m, lines fall at 10000 and 8000; the
    // last depth gets no line. A null layer leaves p as it was.
    double p = 0.0;
    for (INT_PTR j = 0; j < pLog->GetBoringSize(); ++j)
    {
      const CBoringData* pLayer = pLog->GetBoringByIndex(j);
      if (!pLayer)
        continue;
      const CString strName = symbol.GetSoilName(pLayer->m_nSoilCode);
      SelectEnv(m_pDBDrawStd, &R, RockLayerEnv(strName));
      const double y = top - p;
      R.LineTo(X, y, xe, y);
      const double h = R.GetTextHeight(1);
      CString strLayer, strLevel;
      strLayer.Format("%s N=%d", strName.str(), pLayer->m_nNValue);
      strLevel.Format("EL.%.3f", y / kMmPerM);
      // The layer text is set in from the outer end of the line towards the wall, by a fifth of
      // the line's length.
      R.TextOut(outer.bLeft ? xe + c : xe - c, y + 0.2 * h, strLayer);
      R.TextOut(xe + c, y - 1.2 * h, strLevel);
      p = pLayer->m_dDepth * kMmPerM;
    }
  }
  Merge(pDom, R);
}
