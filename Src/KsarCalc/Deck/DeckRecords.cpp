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

CDeckSide FindDeckSide(const CKsarCalcStd* pCalc, LONG nTempObj, LONG nSection)
{
  const CKsarDataStd* pRoot = pCalc ? pCalc->m_pDataStd : nullptr;
  if (pRoot && nTempObj == pCalc->m_nSite && nSection == pCalc->m_nSection)
    return {pCalc->GetSide().pSite, pCalc->GetSide().pSection};
  CDeckSide side;
  side.pSite = pRoot ? pRoot->GetTempObj(nTempObj) : nullptr;
  side.pSection = side.pSite ? side.pSite->GetAnalysisByElas(nSection) : nullptr;
  return side;
}

CDeckSection FindDeckSection(const CKsarCalcStd* pCalc, LONG nTempObj, LONG nSection, LONG nRegular,
                             const CString& strDeck)
{
  CDeckSection out;
  out.pRoot = pCalc ? pCalc->m_pDataStd : nullptr;
  const CDeckSide side = FindDeckSide(pCalc, nTempObj, nSection);
  out.pSite = side.pSite;
  CKsarMapSoilAnalysis* pSection = side.pSection;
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
