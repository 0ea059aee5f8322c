// The driver's verdicts of the side pile and the wales, read from their checks' own judges.
#include "Driver/KsarCalcStd.h"

#include "Support/KsarCalcWale.h"
#include "Wall/KsarCalcSidePile.h"

#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

int CKsarCalcStd::IsStressSoilWall(CString& strText, LONG bSidePile) const
{
  // The side's own results, not made on demand: a model that was never analysed judges nothing.
  const CKsarObj* pSite = m_pDataStd ? m_pDataStd->GetTempObj(m_nSite) : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetAnalysisByElas(m_nSection) : nullptr;
  const LONG nIndex = pSite ? pSite->GetAnalysisSoilInfoIndex(m_nSection) : -1;
  const CTDM_Manager* pResult = nullptr;
  if (pSection && nIndex >= 0)
    pResult = m_bConstruction ? (nIndex < pSection->GetConTDMSize() ? pSection->GetConTDM(nIndex) : nullptr)
                              : (nIndex < pSection->GetTDMSize() ? pSection->GetTDM(nIndex) : nullptr);
  if (!pResult || !bSidePile)
    return 0;
  const BOOL bPass = m_pCalcSidePile->IsSidePileOk();
  strText = bPass ? "측면파일    O.K" : "측면파일    N.G";
  return bPass ? 1 : 0;
}

int CKsarCalcStd::IsStressWale(CString& strText) const
{
  strText = "띠장    O.K";
  for (INT_PTR i = 0; i < m_arrCalcWale.GetSize(); ++i)
    if (!static_cast<const CKsarCalcWale*>(m_arrCalcWale[i])->IsWaleOk())
    {
      strText = "띠장    N.G";
      return 0;
    }
  return 1;
}
