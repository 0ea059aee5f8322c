// The construction-stage page's view: the output cross section, the construction-stage sequence of
// the side or, once the side has results, its analysis section with the result figure.
#include "ConstructionStage/InputFemConstruction.h"

#include "ConstructionStage/ConstructionAnalysisRunner.h"
#include "DrawingEntry.h"
#include "KsarInputStd.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Model/TDM_Manager.h"
#include "PelmoOptionStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr double kPictureGap = 500.0;    // mm between two pictures of the sequence
constexpr double kRowGapTexts = 35.0;    // text heights between the two rows
constexpr double kLabelRiseTexts = 5.0;  // text heights between a picture's top and its labels
constexpr double kBoringMargin = 1500.0; // mm between the result figure and its boring columns
// clang-format on

// A canvas for the labels: environment 43 at text height 10.
CSkedra MakeTextCanvas(const CSkedra& parent, const CPelmoOptionStd* pOption)
{
  CSkedra text(&parent);
  if (pOption)
    pOption->SetEnvType(&text, 43, 0, -1);
  text.SetTextHeight(10.0);
  return text;
}
} // namespace

void CInputFemConstruction::OnSelectView()
{
  UpdateData(TRUE);
  DrawInputSkedraView(TRUE);
}

void CInputFemConstruction::DrawInputSkedraView(BOOL bZoom)
{
  CKsarObj* pSite = GetCurrentSite();
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(m_nAnalysis) : nullptr;
  if (!m_pStd || !pSite || !pSite->GetAnalysisByElas(m_nAnalysis))
    return;
  if (!pInput)
  {
    CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
    return;
  }
  if (!GetCurrentModel() || !m_pView || !m_pView->GetSafeHwnd())
    return;
  const LONG nSite = m_pStd->m_nCurTempObj;
  m_pCalcStd->m_pOptionStd = m_pStd->GetOptionStd();
  m_pCalcStd->PointAt(GetDataStd(), nSite, m_nAnalysis);

  CSkedra* pCanvas = m_pView->GetSkedra();
  pCanvas->FixEtt(0);
  pCanvas->ClearEtt(1, 0);
  pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
  // The results of the side's last run are read from its listing when the model holds none (after
  // reopening the project); results the model holds, a picked listing's too, are kept.
  const CTDM_Manager* pResults = pSite->GetSoilTDMManager(m_nAnalysis, TRUE);
  if (m_nView == 2 && (!pResults || !pResults->m_bResult) && MakeRunner().ReadListing(m_nAnalysis))
    pResults = pSite->GetSoilTDMManager(m_nAnalysis, TRUE);
  const LONG nStage = std::max(m_cbResultStep.GetCurSel(), 0);
  if (m_nView == 2 && pResults && pResults->m_bResult &&
      (pResults->m_nSolver == CTDM_Manager::kSolverDavor ||
       pResults->m_nSolver == CTDM_Manager::kSolverExcav))
  {
    CSkedra result(pCanvas);
    result.SetScaleDim(10.0);
    m_pCalcStd->m_pSectionFem->DrawResultTotal(&result, nSite, nStage, FALSE, TRUE);
    // The design section's boring columns beside the figure. They stand at their elevations and the
    // figure at depths below the top, so their top is brought to the figure's depth 0.
    result.SetCalcExtRect();
    const CDRect r = result.GetExtRect();
    const LONG nSection = pSite->GetIdxAnalysis(pSite->GetAnalysisByElas(m_nAnalysis));
    CSkedra borings(&result);
    drawing_entry::DrawCrossSectionBoring(m_pStd->GetOptionStd(), GetDataStd(), &borings, nSite, nSection,
                                          r.left - kBoringMargin, r.right + kBoringMargin);
    borings.Move(0.0, -pSite->GetELTopBoring(nSection) * kMmPerM);
    result << borings;
    *pCanvas << result;
  }
  else if (m_nView != 1)
  {
    const LONG nSection = pSite->GetIdxAnalysis(pSite->GetAnalysisByElas(m_nAnalysis));
    CSkedra section(pCanvas);
    drawing_entry::DrawAnalysisCrossSection(m_pStd->GetOptionStd(), GetDataStd(), &section, nSite, nSection,
                                            pSite->m_bCheckRock ? 1 : 0);
    *pCanvas << section;
  }
  else
    DrawStageSequence(*pCanvas);
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}

void CInputFemConstruction::DrawStageSequence(CSkedra& canvas)
{
  const CPelmoOptionStd* pOption = m_pStd->GetOptionStd();
  const LONG nSite = m_pStd->m_nCurTempObj;
  CSkedra assembly(&canvas), piece(&canvas);
  CSkedra text = MakeTextCanvas(canvas, pOption);
  const double h = assembly.GetTextHeight(1), hText = text.GetTextHeight(1);
  // Extents run from the smallest to the largest coordinate: a picture's top is its largest y.
  drawing_entry::DrawBackAnalysisSection(pOption, GetDataStd(), &piece, nSite, m_nAnalysis, -1, -1);
  const CDRect first = piece.GetExtRect();
  const double dWidth = first.right - first.left;
  int nLabel = 1;
  CString label;
  label.Format("%d. 굴착완료", nLabel++);
  text.TextOut(0.25 * dWidth, first.bottom + kLabelRiseTexts * h, label);
  assembly << text;
  assembly << piece;

  const CKsarAnaysisConstruction* pModel = GetCurrentModel();
  const LONG nSteps = pModel->GetStepSize();
  const LONG nHalf = nSteps / 2;
  double x = dWidth + kPictureGap, dy = 0.0, dLabelTop = 0.0;
  for (LONG k = 0, nPicture = 1; k < nSteps; ++k, ++nPicture)
  {
    const CConstructionStep* pStep = pModel->GetStep(k);
    if (!pStep)
      continue;
    piece.ClearEtt();
    text.ClearEtt();
    drawing_entry::DrawBackAnalysisSection(pOption, GetDataStd(), &piece, nSite, m_nAnalysis, k, -1);
    piece.Move(x, dy);
    const CDRect r = piece.GetExtRect();
    // The first row's labels follow each picture; the second row's keep its first picture's top.
    if (nPicture <= nHalf + 1)
      dLabelTop = r.bottom;
    const LONG nOrders = pStep->GetOrderaSize();
    for (LONG j = 0; j < nOrders; ++j)
    {
      const CConstructionOrder* pOrder = pStep->GetOrder(j);
      if (j == 0)
        label.Format("%d. %s", nLabel++, pOrder->m_strName.GetString());
      else
        label.Format("    %s", pOrder->m_strName.GetString());
      text.TextOut(0.25 * (r.right - r.left) + x, hText * (nOrders - j) + kLabelRiseTexts * h + dLabelTop,
                   label);
      assembly << text;
    }
    assembly << piece;
    x += (r.right - r.left) + kPictureGap;
    if (nPicture == nHalf)
    {
      x = 0.0;
      dy -= (r.bottom - r.top) + kRowGapTexts * h;
    }
  }
  canvas << assembly;
}
