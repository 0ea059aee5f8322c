// The analysis-section page's drawing: the current section's cross-section and, with "위치도", the
// location plan framed above its right end.
#include "AnalysisSection/InputFemSection01.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"

#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"

namespace
{
// clang-format off
constexpr double kPlanFrameMargin = 1000.0; // mm around the plan's extent
constexpr double kPlanGap = 10.0;           // above the cross-section, times the plan's dimension scale
// clang-format on

// The plan's redraw factor by the number of walls.
double PlanScale(LONG nWalls)
{
  if (nWalls <= 9)
    return 0.5;
  if (nWalls >= 20)
    return 0.1;
  return 0.3;
}
} // namespace

void CInputFemSection01::DrawInputSkedraView(BOOL bZoom)
{
  if (m_pView && m_pView->GetSafeHwnd() && m_pView->IsWindowVisible())
  {
    CSkedra* pCanvas = m_pView->GetSkedra();
    pCanvas->FixEtt(0);
    pCanvas->ClearEtt(1, 0);
    if (m_pStd)
      pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
    const CKsarObj* pSite = GetCurrentSite();
    if (pSite && GetCurrentSection() && m_pStd)
    {
      const LONG nSite = m_pStd->m_nCurTempObj;
      CSkedra section(pCanvas);
      drawing_entry::DrawAnalysisCrossSection(m_pStd->GetOptionStd(), GetDataStd(), &section, nSite,
                                              m_nCurrentItemIndex, m_bRock);
      if (m_bPlan)
        DrawPlaneFigure(pCanvas, section);
      *pCanvas << section;
    }
    // Left thawed: the base's zoom then shows the new drawing (a frozen canvas holds repaints).
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}

void CInputFemSection01::DrawPlaneFigure(CSkedra* pCanvas, const CSkedra& section)
{
  const CKsarObj* pSite = GetCurrentSite();
  CSkedra plan(pCanvas);
  drawing_entry::DrawAnalysisLocationPlan(m_pStd->GetOptionStd(), GetDataStd(), &plan, m_pStd->m_nCurTempObj,
                                          m_nCurrentItemIndex);
  if (plan.IsExtEmpty())
    return;
  CStringArray walls;
  pSite->GetArrKeyRetWall(walls);
  plan.RedrawByScale(PlanScale(static_cast<LONG>(walls.GetSize())), 1);
  const CDRect r = plan.GetExtRect();
  const CDRect frame(r.left - kPlanFrameMargin, r.top - kPlanFrameMargin, r.right + kPlanFrameMargin,
                     r.bottom + kPlanFrameMargin);
  plan.Rectangle(frame.left, frame.top, frame.right, frame.bottom);
  // The framed plan ends at the right end of the section and stands above it.
  const CDRect a = section.GetExtRect();
  const double dWidth = frame.right - frame.left;
  plan.Move(a.right - dWidth * 0.5 - frame.GetCenter().x,
            a.bottom + kPlanGap * plan.GetScaleDim() - frame.top, 0);
  *pCanvas << plan;
}
