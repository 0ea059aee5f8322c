// CKsarSoilAnalysisBody: the defaults of the elastic-analysis inputs of a design section, from its
// cross-section (digging stages, wall points), the walls of its sides and the ground at them.
#include "Section/KsarSoilAnalysisBody.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/SideSoilLayers.h"
#include "Section/StageDepthDefaults.h"

void CKsarSoilAnalysisBody::SetDefaultElastic(LONG nSide)
{
  CKsarDanmyun* pDanmyun = GetDanmyun();
  LONG n = 1;
  for (INT_PTR k = 0; k < pDanmyun->GetAnalysisSoilInfoSize(); ++k)
  {
    const LONG i = static_cast<LONG>(k);
    const CKsarAnalysisSoilInfo* pInfo = pDanmyun->GetAnalysisSoilInfo(i);
    if (!pInfo)
      continue;
    if (nSide != -1 && nSide != i)
    {
      ++n;
      continue;
    }
    CKsarSoilElasticAnalySis* pElastic = GetElasticAnalySis(i);
    if (!pElastic)
      continue;
    pElastic->m_strName.Format("%s-%d", m_strSectionName.GetString(), n);
    ++n;
    if (!m_pTempObj)
      continue;
    SetSoilLayersFromGround(*m_pTempObj, *pInfo, *pElastic);
    SetDefaultStageDepths(*m_pTempObj, *pDanmyun, i, *pInfo, *pElastic);
  }
}
