// The data a result diagram reads.
#include "Figure/FigureContext.h"

#include "Driver/KsarCalcStd.h"

#include "Model/ModelData.h"
#include "Model/TDM_Manager.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

// Resolves the pointers a diagram reads in sequence, each one only when those it depends on exist,
// so a missing driver or site leaves the input and the result null, while the drawing option is
// set in every case.
CFigureContext::CFigureContext(const CKsarCalcStd* pCalcStd, BOOL bConstruct)
{
  pRoot = pCalcStd ? pCalcStd->m_pDataStd : nullptr;
  pSite = pRoot ? pCalcStd->GetSide().pSite : nullptr;
  pInput = pSite ? pCalcStd->GetSide().pInput : nullptr;
  pResult = pSite && pCalcStd->m_nSection >= 0 ? pSite->GetSoilTDMManager(pCalcStd->m_nSection, bConstruct)
                                               : nullptr;
  if (pResult && pResult->m_arrVWall.GetSize() > 0)
    dModelDepth = pResult->m_arrVWall[pResult->m_arrVWall.GetSize() - 1]->m_dValue1;
  if (pCalcStd && pCalcStd->m_pOptionStd)
    pOption = pCalcStd->m_pOptionStd;
  else
  {
    // The context owns this option and pOption merely points at it, so pOption must not be used
    // after the context is gone.
    m_pDefaultOption = std::make_unique<CPelmoOptionStd>();
    pOption = m_pDefaultOption.get();
  }
}

CFigureContext::~CFigureContext() = default;

void CFigureContext::SetEnv(CSkedraBase& canvas, LONG nCode) const
{
  pOption->SetEnvType(&canvas, nCode, 0, -1);
}
