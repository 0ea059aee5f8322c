// One result diagram: the section figure, the ground layers and the water level, the curve of one
// result column over the nodes of a step and its largest value.
#include "Fem/KsarSectionFem.h"

#include "Driver/KsarCalcStd.h"
#include "Figure/FigureContext.h"
#include "Ground/SideColumn.h"
#include "Text/CalcUnitTexts.h"

#include "BoringData.h"
#include "Davor/StepDataDAVOR.h"
#include "Excav/StepDataEXCAV.h"
#include "Ground/KsarGeologicColSec.h"
#include "Model/TDM_Manager.h"
#include "QnBaseDrawStd.h"
#include "Results/ResultStep.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "SymbolBlocks.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{

// The excavation depth of a step (m, positive downward); 0 outside the step list.
double StepExcavation(const CTDM_Manager& result, LONG nStep)
{
  // EXCAV steps keep the depth negative downward, so its magnitude is returned; DAVOR depths are
  // returned as stored.
  if (result.m_nSolver != CTDM_Manager::kSolverDavor)
    return nStep >= 0 && nStep < result.m_arrStepEXCAV.GetSize()
               ? std::fabs(result.m_arrStepEXCAV[nStep]->m_dExcavation)
               : 0.0;
  return nStep >= 0 && nStep < result.m_arrStepDAVOR.GetSize() ? result.m_arrStepDAVOR[nStep]->m_dExcavation
                                                               : 0.0;
}
} // namespace

// Composes the section figure, the ground and then the curve on one canvas. With a step or column
// out of range the figure and ground are still drawn, only without curve and label.
void CKsarSectionFem::DrawResultDiagram(CSkedra* pDom, LONG nStep, LONG nColumn, BOOL bEnlarge,
                                        BOOL bConstruct)
{
  const CFigureContext ctx(m_pCalcStd, bConstruct);
  if (!pDom || !ctx.pResult)
    return;
  const CTDM_Manager& result = *ctx.pResult;
  CSkedra diagram(pDom);
  diagram.SetScaleDim(70);
  DrawSectionFem(&diagram, nStep, nColumn, bEnlarge, bConstruct);
  DrawSectionGroundInfo(&diagram, bEnlarge, nStep, bConstruct);
  ctx.SetEnv(diagram, 40);
  // Column 1 holds the node depths and serves as the vertical axis, so the curves start at column
  // 2.
  if (nStep >= 0 && nStep < result.m_arrResultStep.GetSize() && nColumn >= 2 &&
      nColumn < CTDM_ResultStep::COLUMN_COUNT)
  {
    const double k = CFigureContext::Enlarge(bEnlarge);
    const double rX = GetRateDrawingX(nStep, nColumn, bConstruct) * k;
    // Must be the same product as in DrawSectionFem and DrawSectionGroundInfo, or the curve's
    // nodes would no longer line up with the wall and the layers.
    const double rY = GetRateDrawingY(bConstruct) * k;
    const CTDM_ResultStep& step = *result.m_arrResultStep[nStep];
    // EXCAV depths are already negative downward; DAVOR depths are turned.
    const double dDepthSign = result.m_nSolver != CTDM_Manager::kSolverDavor ? 1.0 : -1.0;
    const int n = step.GetNodeCount();
    double dLargest = 0;
    for (int i = 0; i < n; ++i)
    {
      const double v = step.m_matResult(i, nColumn);
      // Magnitudes are compared but the sign is kept: 8, -12, 12 gives -12, the first of the equal
      // ones. Values that are all zero leave 0.
      if (std::fabs(v) > std::fabs(dLargest))
        dLargest = v;
      // Each node opens a segment to the next, so the last one opens none, though its value still
      // counts for the largest.
      if (i + 1 < n)
        diagram.LineTo(v * rX * kMmPerM, dDepthSign * step.m_matResult(i, 1) * rY * kMmPerM,
                       step.m_matResult(i + 1, nColumn) * rX * kMmPerM,
                       dDepthSign * step.m_matResult(i + 1, 1) * rY * kMmPerM);
    }
    ctx.SetEnv(diagram, 2);
    if (bEnlarge)
      diagram.SetTextHeight(50 / diagram.GetScaleDim() * kEnlargedTextFactor);
    const double h = diagram.GetTextHeight(1);
    // pRoot cannot be null here, because the context sets pResult only when the site, and so the
    // project, exists.
    const CCalcUnitTexts unit(*ctx.pRoot);
    CString strLabel;
    // A column without a case, such as 4, leaves the label empty and its curve without text.
    switch (nColumn)
    {
    case 2:
      strLabel.Format("Max P = %.3f %s", dLargest, unit.m_strPressure.GetString());
      break;
    case 3:
      strLabel.Format("Max D = %.3f mm", dLargest);
      break;
    case 5:
      strLabel.Format("Max S = %.3f %s", dLargest, unit.m_strForce.GetString());
      break;
    case 6:
      strLabel.Format("Max M = %.3f %s", dLargest, unit.m_strMoment.GetString());
      break;
    default:
      break;
    }
    if (!strLabel.IsEmpty())
      diagram.TextOut(0, h, strLabel);
  }
  *pDom << diagram;
}

// Draws on the side away from the excavation. A model depth of 0 draws nothing, as there would be
// no scale for the layers.
void CKsarSectionFem::DrawSectionGroundInfo(CSkedra* pDom, BOOL bEnlarge, LONG nStep, BOOL bConstruct)
{
  const CFigureContext ctx(m_pCalcStd, bConstruct);
  if (!pDom || !ctx.pResult || ctx.dModelDepth <= 0)
    return;
  const CTDM_Manager& result = *ctx.pResult;
  const double dMax = ctx.dModelDepth;
  const double rY = GetRateDrawingY(bConstruct) * CFigureContext::Enlarge(bEnlarge);
  // A quarter of the drawn wall height, the same measure as W in the section figure, so both
  // halves are equally wide.
  const double L = rY * dMax * 250;
  CSkedra ground(pDom);
  ctx.SetEnv(ground, 4);
  const double dMark = ground.GetScaleDim() * 2 / 3;
  ground.LineTo(0, 0, L, 0, 2);
  CQnBaseDrawStd::InsertMivarBlock(&ground, kBlockEarth, CDPoint(0.8 * L, 0), dMark, 0, 0, ctx.pOption);

  if (ctx.pInput)
  {
    const CKsarSoilElasticAnalySis& in = *ctx.pInput;
    ground.SetTextAlignHorz(0);
    if (bEnlarge)
      ground.SetTextHeight(50 / ground.GetScaleDim() * kEnlargedTextFactor);
    const double h = ground.GetTextHeight(1);
    for (INT_PTR i = 0; i < in.GetSizeSoilLayer(); ++i)
    {
      // Layers are cut at the model depth. With layers at 5, 12 and 30 m and a model of 20 m,
      // lines appear at 5, 12 and 20, and the loop then ends.
      const double d = std::min(in.m_arrDepth[i] * kMmPerM, dMax * kMmPerM);
      const double y = -d * rY;
      ground.LineTo(0, y, L, y, 2);
      CString strLayer;
      strLayer.Format("%s(N=%.0f)", in.m_arrSoilName[i].GetString(), in.m_arrN[i]);
      ground.TextOut(h, y + h / 2, strLayer);
      CQnBaseDrawStd::InsertMivarBlock(&ground, kBlockEarth, CDPoint(0.8 * L, y), dMark, 0, 0, ctx.pOption);
      if (in.m_arrDepth[i] >= dMax)
        break;
    }
  }

  // The ground-water level of the column at the side, lowered to the excavation less the margin
  // when the input lowers it.
  const CKsarAnalysisSoilInfo* pSide = ctx.pSite ? m_pCalcStd->GetSide().pSide : nullptr;
  const CSideColumn column = pSide ? FindSideColumn(*ctx.pRoot, *pSide) : CSideColumn();
  const CBoringDataEx* pBoring = column.pColumn ? column.pColumn->GetBoringDataEx() : nullptr;
  // Without a column at the side, or with one that records no water, no water level is drawn.
  if (pBoring && pBoring->m_bWater)
  {
    // Turns two elevations into a depth: a top at 50 and water at 47 give 3 m.
    double J = pBoring->m_dELTop - pBoring->m_dELWater;
    if (ctx.pInput && ctx.pInput->m_nWaterDown != 0)
    {
      double K = StepExcavation(result, nStep);
      // A step without an excavation depth falls back to the final depth, which the input keeps in
      // millimetres.
      if (K == 0)
        K = ctx.pInput->m_dDepthFinal * kMPerMm;
      // The lowering can only deepen the level. For water at 3 m and a margin of 1 m, an
      // excavation of 8 m gives 7 m, while one of 2 m leaves it at 3 m.
      J = std::max(J, K - ctx.pInput->m_dWaterDown);
    }
    // With DAVOR results a level at or below the model's bottom is left out; with the other solver
    // it is drawn regardless.
    if (result.m_nSolver != CTDM_Manager::kSolverDavor || dMax - J > 0)
    {
      ground.SetTextColor(0);
      const double h = ground.GetTextHeight(1);
      const double y = -J * rY * kMmPerM;
      ground.LineTo(0, y, L, y, 0);
      CString strWater;
      strWater.Format("지하수위 : %.3f m", J);
      ground.TextOut(L / 2, y + h / 2, strWater);
      CQnBaseDrawStd::InsertMivarBlock(&ground, kBlockWaterLevel, CDPoint(L / 2, y), dMark, 0, 0,
                                       ctx.pOption);
    }
  }
  *pDom << ground;
}
