// The page's side of the design-section sync: the section cleared or created and named, then the
// sync run under the progress bar.
#include "AnalysisSection/InputFemSection01.h"

#include "KsarInputStd.h"

#include "Commands/OutputSectionPiece.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "VxHostProgressBar.h"

#include "AnalysisSection/SectionSync.h"

void CInputFemSection01::SyncAnalysisData(CSmartPieceOutputSec* pPiece, LONG nIndex)
{
  CKsarObj* pSite = GetCurrentSite();
  if (!CSectionSync(GetDataStd(), pSite, m_dMaxRange).IsReady(pPiece))
    return;
  CVxHostProgressBar progress;
  progress.Start("단면도 데이터 갱신");
  progress.SetPos(1, "단면도 데이터 갱신 ...");

  const LONG nAnalyses = pSite->GetAnalysisSize();
  CKsarMapSoilAnalysis* pSection = nIndex == -1 ? pSite->AddDesignSec() : pSite->GetDesingSec(nIndex);
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pDanmyun)
    return;
  pSection->SetTempObj(pSite);
  if (nIndex == -1)
  {
    // The next free number: a name another section of the site has would give two sections the
    // same analysis labels and report files.
    const auto isTaken = [pSite, pSection](const CString& strName)
    {
      for (LONG i = 0; i < pSite->GetDesignSecSize(); ++i)
        if (const CKsarMapSoilAnalysis* pOther = pSite->GetDesingSec(i);
            pOther && pOther != pSection && pOther->m_strSectionName == strName)
          return true;
      return false;
    };
    LONG n = nAnalyses + 1;
    do
      pSection->m_strSectionName.Format("%s-%d", static_cast<const char*>(pSite->m_strTempName),
                                        static_cast<int>(n++));
    while (isTaken(pSection->m_strSectionName));
  }
  else
  {
    while (pSection->GetElasticAnalySisSize() > 0)
      pSection->RemoveElasticAnalySis(static_cast<LONG>(pSection->GetElasticAnalySisSize() - 1));
    pDanmyun->DeleteAllMember();
  }
  CSectionSync(GetDataStd(), pSite, m_dMaxRange).Run(pPiece, pSection, &progress);
  progress.Stop();
}
