#include "Deck/DeckRecords.h"

#include "Allow/AllowStress.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Driver/KsarCalcStd.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

namespace deck
{

CDeckSection FindDeckSection(const CKsarCalcStd* pCalc, LONG nTempObj, LONG nSection, LONG nRegular,
                             const CString& strDeck)
{
  CDeckSection out;
  out.pRoot = pCalc ? pCalc->m_pDataStd : nullptr;
  out.pSite = out.pRoot ? out.pRoot->GetTempObj(nTempObj) : nullptr;
  CKsarMapSoilAnalysis* pSection = out.pSite ? out.pSite->GetAnalysisByElas(nSection) : nullptr;
  out.pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (out.pDanmyun && out.pDanmyun->GetCountLinning() < 0)
    out.pDanmyun = nullptr;
  out.pRegular = out.pDanmyun ? out.pDanmyun->GetRegularLinning(nRegular) : nullptr;
  out.pDeck = out.pRegular ? out.pSite->GetLining(strDeck) : nullptr;
  return out;
}

CKsarDBMainGirder* FindGirderRecord(const CKsarDBDefault* pDB, const CKsarDanmyunRegularLinning& regular,
                                    const CKsarLinning& deck)
{
  LONG nIdxDB = deck.GetIdxMainGirder();
  if (const CKsarMainGirderDesign* pRecord = regular.GetMainGirder(0))
  {
    const CKsarMainGirder* pGirder = deck.GetMainGirder(pRecord->m_strKey);
    if (!pGirder)
      return nullptr;
    nIdxDB = pGirder->GetDBIndex();
  }
  return pDB ? pDB->GetJuhyeung(nIdxDB) : nullptr;
}

double BaseAllowStress(const CKsarDataStd& root, double dRatio, LONG nKind)
{
  return CAllowStress(root.m_nDesignStandard, root.m_nStressDecreaseMode, dRatio, nKind, root.IsSI() ? 1 : 0,
                      0)
      .m_dAllowStress;
}

} // namespace deck
