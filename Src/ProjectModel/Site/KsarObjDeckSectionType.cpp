// CKsarObj: the design section that the drawing sheets take for a deck's plate type.
#include "Site/KsarObj.h"

#include "Deck/KsarLinning.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"

LONG CKsarObj::GetPileIndexBearingBeam(const CString& strDeckKey, LONG /*nFlag*/) const
{
  const CKsarLinning* pDeck = GetLining(strDeckKey);
  if (!pDeck)
    return -1;
  // The last design section cutting a deck of the same plate type; section 0 when none does.
  LONG nChosen = 0;
  for (LONG i = 0; i < GetDesignSecSize(); ++i)
  {
    const CKsarMapSoilAnalysis* pSection = GetDesingSec(i);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    for (LONG k = 0; pDanmyun && k < static_cast<LONG>(pDanmyun->GetRegularLinningSize()); ++k)
    {
      const CKsarDanmyunRegularLinning* pRecord = pDanmyun->GetRegularLinning(k);
      const CKsarLinning* pCut = pRecord ? GetLining(pRecord->m_strLinningKey) : nullptr;
      if (pCut && pCut->GetIdxBokgong() == pDeck->GetIdxBokgong())
        nChosen = i;
    }
  }
  const CKsarMapSoilAnalysis* pSection = GetDesingSec(nChosen);
  return pSection && pSection->GetDanmyun() ? 0 : -1;
}
