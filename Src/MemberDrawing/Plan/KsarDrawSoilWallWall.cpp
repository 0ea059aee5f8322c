// CKsarDrawSoilWall: the retaining walls, their side piles, the excavation-level texts and the
// selection highlights in plan.
#include "Plan/KsarDrawSoilWall.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSelect.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The input option of the data root that switches the walls (and their side piles) on in plan.
constexpr int kWallPlanOption = 0;

// Draws the highlight lines of one selection list that pass the test on a child of the canvas.
template <class Test>
void DrawSelectLines(CSkedra* pDom, const CObArray& list, int nColour, double dWidth, Test test)
{
  CSkedra child(pDom);
  child.SetLineColor(nColour);
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    // The cast gives null both for a null entry and for an object of another class, so such
    // entries are passed over before the test reads them.
    const CKsarSelect* pSel = dynamic_cast<const CKsarSelect*>(list.GetAt(i));
    if (!pSel || !test(*pSel))
      continue;
    const CDPoint a = GetPointInMm(pSel->m_vPoint1);
    const CDPoint b = GetPointInMm(pSel->m_vPoint2);
    // One PMoveTo and PLineEnd pair per entry keeps the lines of separate selections from being
    // joined to one another.
    child.PMoveTo(a.x, a.y, dWidth, 0, 0);
    child.PLineTo(a.x, a.y, dWidth);
    child.PLineTo(b.x, b.y, dWidth);
    child.PLineEnd();
  }
  Merge(pDom, child);
}

} // namespace

// A null result means draw nothing. A site in return also proves that m_pDBDrawStd is set, and the
// callers use that pointer afterwards without a test of their own.
CKsarObj* CKsarDrawSoilWall::GetPlanSite(bool bWallSwitch) const
{
  if (!m_pDBDrawStd)
    return nullptr;
  // Only callers passing true obey the option. Highlights and excavation-level texts pass false
  // and so stay visible with the walls switched off; without a data root the walls count as
  // switched on.
  if (bWallSwitch && m_pDBDrawStd->m_pDataStd &&
      m_pDBDrawStd->m_pDataStd->m_nInputOption[kWallPlanOption] == 0)
    return nullptr;
  return m_pDBDrawStd->GetSite();
}

// Cuts the child in place, so it has to run before the child is merged. It reads m_pDBDrawStd
// untested and may be called only once GetPlanSite has returned a site. A cut value other than
// deck or lining leaves the child whole.
void CKsarDrawSoilWall::TrimByCutMode(CSkedra& child, LONG nCut) const
{
  if (nCut == kCutDeck || nCut == kCutLining)
    m_pDBDrawStd->m_PlanContext.TrimBySiteOutlines(&child, nCut == kCutDeck ? 0 : 1);
}

void CKsarDrawSoilWall::DrawSoilWall_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey,
                                           int nFigure, LONG nCut)
{
  CKsarObj* pSite = GetPlanSite(true);
  if (!pSite || !m_pDBDrawStd->m_pDrawDBData)
    return;
  const CKsarRetainingWall* pWall = pSite->GetRetainingWall(strWallKey);
  if (!pWall)
    return;
  const CKsarSppStep* pStep = pSite->GetDataSppStepKey(strLevelKey);
  // The level's elevation picks the segment whose record is drawn. An unknown level key, or an
  // elevation without a segment, falls back to the top segment, whereas DrawSoilWall_Plane_Simple
  // draws nothing for an unknown level.
  CString strBit = pStep ? pWall->GetBitKeyByElev(pStep->GetElevation()) : CString();
  if (strBit.IsEmpty())
    strBit = pWall->GetBitKeyOfTopElev();
  const CKsarDBRetainingWall* pRecord = pWall->GetDBDataBit(strBit);
  if (!pRecord)
    return;
  // The line runs from upper point 1 to upper point 0. Swapping them would reverse the direction
  // handed to the drawing call below.
  const CVector up1 = pWall->GetIPUpper(1);
  const CVector up0 = pWall->GetIPUpper(0);
  CDPoint S(up1.x, up1.y);
  CDPoint T(up0.x, up0.y);
  // A slurry wall stands behind its side-pile line, away from the excavation.
  if (pRecord->m_nWallKind == kWallKindSlurry)
  {
    // The points are still in metres here, so the pile width is scaled down first: a width of 300
    // mm moves both ends by 0.3 m. Both ends take the same shift, which keeps length and
    // direction.
    const CDPoint shift = pWall->GetExcavateDir() * (pWall->GetWidthSidePile(1) * kMPerMm);
    S = S - shift;
    T = T - shift;
  }
  // Both differences must be within the tolerance for the wall to count as having no length; a
  // wall along the x axis has equal y values and is still drawn.
  if (std::fabs(S.x - T.x) <= kSmallTol && std::fabs(S.y - T.y) <= kSmallTol)
    return;
  CDPointArray sidePiles;
  pWall->GetSidePileDistance(&sidePiles);
  CSkedra child(pDom);
  // The ends go over in millimetres. The unit direction is taken from the metre values, which
  // makes no difference to it.
  m_pDBDrawStd->m_pDrawDBData->DrawSoilWallDBPlan(&child, pRecord, S * kMmPerM, T * kMmPerM, UnitOrRaw(S, T),
                                                  sidePiles, 0, 1.0, nFigure, 0, 0, 1,
                                                  pWall->GetExcavateSide() ? 0 : 1);
  TrimByCutMode(child, nCut);
  Merge(pDom, child);
}

void CKsarDrawSoilWall::DrawSoilWall_Plane_Simple(CSkedra* pDom, CString strWallKey, CString strLevelKey)
{
  CKsarObj* pSite = GetPlanSite(true);
  if (!pSite)
    return;
  const CKsarRetainingWall* pWall = pSite->GetRetainingWall(strWallKey);
  // The level key only has to name an existing step; its elevation is not used. The line follows
  // the upper points as they are, without the slurry shift or the cut trimming.
  if (!pWall || !pSite->GetDataSppStepKey(strLevelKey))
    return;
  constexpr double kWidth = 200.0;
  const CDPoint S = GetPointInMm(pWall->GetIPUpper(1));
  const CDPoint T = GetPointInMm(pWall->GetIPUpper(0));
  CSkedra child(pDom);
  child.SetLineColor(0);
  child.PMoveTo(S.x, S.y, kWidth, 0, 0);
  child.PLineTo(S.x, S.y, kWidth);
  child.PLineTo(T.x, T.y, kWidth);
  child.PLineEnd();
  Merge(pDom, child);
}

// A call draws one of two separate sets: the selected entries, or those that are close but not
// selected. An entry that is both belongs to the first set only, so calling once for each state
// never highlights it twice.
void CKsarDrawSoilWall::DrawBokgongSelect(CSkedra* pDom, int bSelected)
{
  CKsarObj* pSite = GetPlanSite(false);
  if (pSite && bSelected)
    DrawSelectLines(pDom, pSite->m_arrSelectBokgong, 5, 600.0,
                    [](const CKsarSelect& s) { return s.IsSelected() != 0; });
  else if (pSite)
    DrawSelectLines(pDom, pSite->m_arrSelectBokgong, 1, 400.0,
                    [](const CKsarSelect& s) { return s.IsClose() && !s.IsSelected(); });
}

// The index must equal nKey exactly; −1 has no special meaning here, unlike in
// DrawSingleStandSelect.
void CKsarDrawSoilWall::DrawStandSelect(CSkedra* pDom, LONG nKey)
{
  if (CKsarObj* pSite = GetPlanSite(false))
    DrawSelectLines(pDom, pSite->m_arrSelectStand, 1, 400.0,
                    [nKey](const CKsarSelect& s) { return s.IsClose() && s.m_nIndex == nKey; });
}

// With nKey −1 every close entry is drawn, otherwise only the close ones carrying that index.
void CKsarDrawSoilWall::DrawSingleStandSelect(CSkedra* pDom, LONG nKey)
{
  if (CKsarObj* pSite = GetPlanSite(false))
    DrawSelectLines(pDom, pSite->m_arrSelectSingleStand, 1, 400.0,
                    [nKey](const CKsarSelect& s) { return s.IsClose() && (nKey == -1 || s.m_nIndex == nKey); });
}

void CKsarDrawSoilWall::DrawSidePile_Plan(CSkedra* pDom, CString strWallKey, LONG nCut,
                                          CDrawnSidePiles* pDrawn)
{
  CKsarObj* pSite = GetPlanSite(true);
  if (!pSite || !m_pDBDrawStd->m_pDrawDBData)
    return;
  const CKsarRetainingWall* pWall = pSite->GetRetainingWall(strWallKey);
  if (!pWall)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 10);
  // Stays null for other pile types and when the beam is not a CDBMatBeam. The loop is then
  // skipped and an empty child is merged.
  const CDBMatBeam* pSection = pWall->GetSidePileBeamType() == kSidePileH
                                   ? dynamic_cast<const CDBMatBeam*>(pWall->GetSidePileBeamOfRetWallDB())
                                   : nullptr;
  if (pSection)
  {
    for (const CKsarSidePile* pPile : ksar::site::MapMembers<CKsarSidePile>(pWall->GetMapSidePile()))
    {
      CVector top, bottom;
      if (!pPile->IsUse() || !pWall->GetVPosSidePileMade(pPile->GetKey(), top, bottom))
        continue;
      // A head at the plan origin is passed over, but only when both coordinates are near zero: a
      // pile at (0, 5) is drawn. The test is in metres, before the conversion below.
      if (std::fabs(top.x) <= kPointTol && std::fabs(top.y) <= kPointTol)
        continue;
      // The symbol's angle lies 90 degrees behind the recalculated beta angle, so 90 becomes 0.
      const double angle = CKsarDataStd::GetBetaAngleReCalc(pPile->GetBeamBetaAngle()) - 90.0;
      const CDPoint head = GetPointInMm(top);
      // With a pDrawn list, a false from Add for this section, head and angle skips the pile. With
      // null every usable pile is drawn, even where two coincide.
      if (pDrawn && !pDrawn->Add(pSection->m_nID, head, angle))
        continue;
      // The keep flag leaves this child's side-pile environment in force.
      m_pDBDrawStd->m_pDrawDBData->DrawDataBaseHSteel(&child, 0, pSection->m_nID, head, angle, 1, 1.0, 0, 0);
    }
  }
  TrimByCutMode(child, nCut);
  Merge(pDom, child);
}

// The unnamed level key is ignored: all excavation points of the wall are labelled, whichever
// level is being drawn.
void CKsarDrawSoilWall::DrawTextExcavationEL(CSkedra* pDom, CString strWallKey, CString)
{
  CSkedra outer(pDom);
  CSkedra text = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra box = MakeChild(m_pDBDrawStd, pDom, 4);
  CKsarObj* pSite = GetPlanSite(false);
  CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  if (!pWall)
    return;
  // Must come before the loop, which sizes the boxes from this canvas's text height.
  text.SetTextHeight(4.0);
  const CVectorArray& points = pWall->GetArrExcavePoint();
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
  {
    // Only x and y become millimetres; z stays in metres because it is the elevation written in
    // the text.
    const CVector& P = points.ElementAt(i);
    const double x = P.x * kMmPerM;
    const double y = P.y * kMmPerM;
    CString strText;
    strText.Format("E.L(+)%.2f", P.z);
    text.TextOut(x, y, strText);
    const double s = outer.GetScaleDim();
    const double h = text.GetTextHeight(1);
    // The box has a fixed width whatever the text's length. With s = 100 and h = 400 it reaches
    // 1500 to either side of x and from y − 80 to y + 480.
    box.Rectangle(x - 15.0 * s, y + 1.2 * h, x + 15.0 * s, y - 0.2 * h);
  }
  outer << text;
  outer << box;
  Merge(pDom, outer);
}
