// The result sheet of one analysis step: the four diagrams side by side in their brackets, the
// depth ruler and the verdict boxes; and the drawing scales the diagrams share.
#include "Fem/KsarSectionFem.h"

#include "Driver/KsarCalcStd.h"
#include "Figure/FigureContext.h"

#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Values/DRect.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
// Earth pressure, displacement, shear force and bending moment, left to right.
constexpr LONG kDiagramColumns[] = {2, 3, 5, 6};
constexpr double kRateX = 2.5;  // the largest value drawn 2.5 units (× 1000) wide
constexpr double kRateY = 11.0; // the model depth drawn 11 units (× 1000) deep

// The verdict sentence of a predicate at a point: colour 3 when it passes, 1 when it fails; an empty
// sentence is not drawn.
void VerdictText(CSkedra& canvas, double x, double y, const CString& strText, int bPass)
{
  if (strText.IsEmpty())
    return;
  canvas.SetTextColor(bPass ? 3 : 1);
  canvas.TextOut(x, y, strText);
}
} // namespace

CTDM_Manager* CKsarSectionFem::GetFigureResult(BOOL bConstruct) const
{
  CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  return pSite && m_pCalcStd->m_nSection >= 0 ? pSite->GetSoilTDMManager(m_pCalcStd->m_nSection, bConstruct)
                                              : nullptr;
}

double CKsarSectionFem::GetRateDrawingX(LONG nStep, LONG nColumn, BOOL bConstruct) const
{
  const CTDM_Manager* pResult = GetFigureResult(bConstruct);
  if (!pResult)
    return 1.0;
  const double dMax = std::fabs(pResult->GetValueResultMax(nStep, nColumn, 1, 0, 0.0, 0.0));
  return dMax > 0 ? kRateX / dMax : 0.0;
}

double CKsarSectionFem::GetRateDrawingY(BOOL bConstruct) const
{
  const CFigureContext ctx(m_pCalcStd, bConstruct);
  return ctx.pResult && ctx.dModelDepth > 0 ? kRateY / ctx.dModelDepth : 1.0;
}

void CKsarSectionFem::DrawResultTotal(CSkedra* pDom, LONG nSite, LONG nStep, BOOL bEnlarge, BOOL bConstruct)
{
  if (!pDom || !m_pCalcStd)
    return;
  if (nSite != m_pCalcStd->m_nSite)
    m_pCalcStd->PointAt(nSite, m_pCalcStd->m_nSection);
  const CFigureContext ctx(m_pCalcStd, bConstruct);
  if (!ctx.pResult)
    return;

  for (const LONG nColumn : kDiagramColumns)
  {
    CSkedra diagram(pDom);
    diagram.SetScaleDim(10);
    DrawResultDiagram(&diagram, nStep, nColumn, bEnlarge, bConstruct);
    const double s = diagram.GetScaleDim();
    const CDRect r = diagram.GetExtRect();
    // The bracket open towards the top of the sheet.
    diagram.LineTo(r.left - 50 * s, r.bottom + 30 * s, r.left - 50 * s, r.top - 30 * s);
    diagram.LineTo(r.right + 50 * s, r.bottom + 30 * s, r.right + 50 * s, r.top - 30 * s);
    diagram.LineTo(r.left - 50 * s, r.top - 30 * s, r.right + 50 * s, r.top - 30 * s);
    const double dRight = pDom->IsExtEmpty() ? 0.0 : pDom->GetExtRect().right;
    diagram.Move(dRight - diagram.GetExtRect().left, 0, 0);
    *pDom << diagram;
  }

  const CDRect r = pDom->GetExtRect();
  const double k = CFigureContext::Enlarge(bEnlarge);
  const double rY = GetRateDrawingY(bConstruct) * k;
  CSkedra text(pDom);
  text.SetScaleDim(80);
  ctx.SetEnv(text, 4);
  text.SetTextAlignHorz(2);
  // The depth ruler, a tick and its depth per metre down to the truncated model depth.
  if (ctx.pInput && ctx.pInput->GetSizeSoilLayer() != 0)
  {
    if (bEnlarge)
      text.SetTextHeight(50 / text.GetScaleDim() * kEnlargedTextFactor);
    const double h = text.GetTextHeight(1);
    const int n = static_cast<int>(ctx.dModelDepth);
    for (int c = 0; c <= n; ++c)
    {
      const double y = -c * rY * kMmPerM;
      text.LineTo(r.left - h / 2, y, r.left + h / 2, y);
      CString strDepth;
      strDepth.Format("%.1f", static_cast<double>(c));
      text.TextOut(r.left - h, y, strDepth);
    }
  }

  // The verdict boxes under the diagrams.
  ctx.SetEnv(text, 43);
  text.SetScaleDim(100);
  text.SetTextAlignHorz(2);
  if (bEnlarge)
    text.SetTextHeight(50 / text.GetScaleDim() * kEnlargedTextFactor);
  text.SetLineColor(7);
  const double h = text.GetTextHeight(1);
  const double W = r.right - r.left;
  for (int i = 1; i <= 4; ++i)
    text.Rectangle(r.left + W * (i - 1) / 4, r.top, r.left + W * i / 4, r.top - 6 * h);
  CString strText;
  int bPass = m_pCalcStd->IsStressSoilWall(strText, 0);
  VerdictText(text, r.left + W / 4 - 3 * h, r.top - 2.5 * h, strText, bPass);
  strText.Empty();
  bPass = m_pCalcStd->IsStressWale(strText);
  VerdictText(text, r.left + W / 4 - 3 * h, r.top - 4.5 * h, strText, bPass);
  strText.Empty();
  bPass = m_pCalcStd->IsDisSoilWall(strText, nStep);
  VerdictText(text, r.left + W / 2 - 3 * h, r.top - 2.5 * h, strText, bPass);
  strText.Empty();
  bPass = m_pCalcStd->IsCheckSettle(strText, 0);
  VerdictText(text, r.left + W / 2 - 3 * h, r.top - 4 * h, strText, bPass);
  strText.Empty();
  bPass = m_pCalcStd->IsCheckSettle(strText, 1);
  VerdictText(text, r.left + W / 2 - 3 * h, r.top - 5.5 * h, strText, bPass);
  strText.Empty();
  bPass = m_pCalcStd->IsShearSidePile(strText, nStep);
  VerdictText(text, r.left + 3 * W / 4 - 3 * h, r.top - 2.5 * h, strText, bPass);
  strText.Empty();
  bPass = m_pCalcStd->IsMomentSidePile(strText, nStep, 0);
  VerdictText(text, r.right - 3 * h, r.top - 2.5 * h, strText, bPass);
  strText.Empty();
  bPass = m_pCalcStd->IsMomentSidePile(strText, nStep, 1);
  VerdictText(text, r.right - 3 * h, r.top - 4.5 * h, strText, bPass);
  *pDom << text;
}
