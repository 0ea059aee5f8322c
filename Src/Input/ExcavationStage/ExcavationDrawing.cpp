// The excavation-stage page's views: the result sheet of the chosen stage when the analysis has
// results and "해석결과보기" is on, else the cross-section of the analysis's design section; and
// the 3-D selection of the design section of the analysis list's focus row.
#include "ExcavationStage/InputFemExcavation.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Fem/SideMembers.h"
#include "Model/TDM_Manager.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"
#include "Units/LengthUnits.h"

namespace
{
constexpr double kResultDimScale = 10.0;
} // namespace

void CInputFemExcavation::DrawInputSkedraView(BOOL bZoom)
{
  CKsarSoilElasticAnalySis* pInput = GetCurrentInput();
  if (pInput && m_pStd && m_pView && m_pView->GetSafeHwnd() && m_pView->IsWindowVisible())
  {
    CKsarObj* pSite = GetCurrentSite();
    const LONG nSite = m_pStd->m_nCurTempObj;
    const LONG g = m_nCurAnalysis;
    m_pCalc->PointAt(GetDataStd(), nSite, g);
    CSkedra* pCanvas = m_pView->GetSkedra();
    pCanvas->FixEtt(0);
    pCanvas->ClearEtt(1, 0);
    pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
    const LONG nStage = m_cbStage.GetCurSel() < 0 ? 0 : m_cbStage.GetCurSel();
    const CTDM_Manager* pModel = pSite->GetSoilTDMManager(g, FALSE);
    const LONG nSection = pSite->GetIdxAnalysis(pSite->GetAnalysisByElas(g));
    if (m_bShowResult && pModel && pModel->m_bResult)
    {
      // The sheet stands at the column's top elevation.
      CSkedra result(pCanvas);
      result.SetScaleDim(kResultDimScale);
      m_pCalc->m_pSectionFem->DrawResultTotal(&result, nSite, nStage, FALSE, FALSE);
      result.Move(0.0, -pSite->GetELTopBoring(nSection) * kMmPerM);
      *pCanvas << result;
    }
    else if (m_bShowSection)
    {
      // The walls as analysed: down to each side's final depth and embedment.
      CSkedra section(pCanvas);
      drawing_entry::DrawAnalysisCrossSection(m_pStd->GetOptionStd(), GetDataStd(), &section, nSite, nSection,
                                              pSite->m_bCheckRock, GetAnalysedWalls(*pSite, nSection));
      *pCanvas << section;
    }
    // Left thawed: the base's zoom then shows the new drawing (a frozen canvas holds repaints).
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}

std::map<CString, CAnalysedWall> CInputFemExcavation::GetAnalysedWalls(CKsarObj& site, LONG nSection)
{
  std::map<CString, CAnalysedWall> walls;
  CKsarMapSoilAnalysis* pSection = site.GetDesingSec(nSection);
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  for (INT_PTR k = 0; pDanmyun && k < pDanmyun->GetAnalysisSoilInfoSize(); ++k)
  {
    const CKsarAnalysisSoilInfo* pSide = pDanmyun->GetAnalysisSoilInfo(static_cast<LONG>(k));
    const CKsarSoilElasticAnalySis* pInput = pSection->GetElasticAnalySis(static_cast<LONG>(k));
    if (pSide && pInput)
      walls[pSide->GetGUID()] = {pSide->m_dGroundLevel - GetAnalysedToeDepth(*pInput),
                                 pInput->m_dEmbedLength};
  }
  return walls;
}

void CInputFemExcavation::OnCheckShowResult()
{
  UpdateData(TRUE);
  m_bShowSection = m_bShowResult ? 0 : 1;
  UpdateData(FALSE);
  DrawInputSkedraView(TRUE);
}

void CInputFemExcavation::OnCheckShowSection()
{
  UpdateData(TRUE);
  m_bShowResult = m_bShowSection ? 0 : 1;
  UpdateData(FALSE);
  DrawInputSkedraView(TRUE);
}

void CInputFemExcavation::OnSelchangingSection(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  m_sectionSelection.Deselect(m_pStd);
}

void CInputFemExcavation::OnCellChangedRowSection(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // The row is taken before the grids are built again, which moves the focus off it.
  const int nRow = m_GridSection.GetFocusCell().row;
  SetGridData();
  SetDataInit();
  m_sectionSelection.Select(m_pStd, GetCurrentSite(), nRow - 1);
}
