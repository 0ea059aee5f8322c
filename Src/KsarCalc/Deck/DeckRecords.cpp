#include "Deck/DeckRecords.h"

#include "Allow/AllowStress.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyunRegularLinning.h"

namespace deck
{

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
