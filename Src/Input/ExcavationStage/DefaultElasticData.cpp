// The default elastic-analysis data of a site's design sections.
#include "ExcavationStage/DefaultElasticData.h"

#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

// Links each design section and its cross-section to the site first and only then asks for default
// inputs. A named input with embedment 0 is still replaced, while a null section or a null input
// is skipped.
void SetDefaultElasticData(CKsarObj& site)
{
  for (LONG i = 0; i < site.GetDesignSecSize(); ++i)
  {
    CKsarMapSoilAnalysis* pSection = site.GetDesingSec(i);
    if (!pSection)
      continue;
    pSection->SetTempObj(&site);
    pSection->GetDanmyun()->SetTempObj(&site);
    for (LONG k = 0; k < static_cast<LONG>(pSection->GetElasticAnalySisSize()); ++k)
    {
      const CKsarSoilElasticAnalySis* pInput = pSection->GetElasticAnalySis(k);
      if (pInput && (pInput->m_strName.IsEmpty() || pInput->m_dEmbedLength == 0.0))
        pSection->SetDefaultElastic(k);
    }
  }
}
