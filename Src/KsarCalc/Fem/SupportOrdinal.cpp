// Ordinal of a support in the analysis model and the deck-strut test it shares with the bridge.
#include "Fem/SupportOrdinal.h"

#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"

// Numbers a support among those of its kind by walking the digging points. FindDeckStrutGirder
// settles whether the deck adds a strut of its own, and GetModelSupportOrdinal starts its count
// from that answer. The order of the digging array matters twice: its first point decides the deck
// strut and its sequence decides the number.
const CKsarMainGirder* FindDeckStrutGirder(const CKsarDanmyun& section, const CDPointArray& arrDigging)
{
  if (arrDigging.GetSize() == 0 || arrDigging[0].x != -1.0 || section.GetCountLinning() < 0)
    return nullptr;
  const CKsarDanmyunRegularLinning* pRecord = section.GetRegularLinning(0);
  const CKsarObj* pSite = section.GetTempObj();
  if (!pRecord || !pSite || pRecord->m_arrMainGirderKey.GetSize() == 0)
    return nullptr;
  const CKsarLinning* pDeck = pSite->GetLining(pRecord->m_strLinningKey);
  if (!pDeck)
    return nullptr;
  const CKsarMainGirder* pGirder = pDeck->GetMainGirder(pRecord->m_arrMainGirderKey[0]);
  return pGirder && pGirder->GetBeam() ? pGirder : nullptr;
}

LONG GetModelSupportOrdinal(const CKsarDanmyun& section, const CDPointArray& arrDigging, LONG nStand,
                            LONG nStandType)
{
  const CKsarDanmyunStand* pWanted = section.GetDanmyunStand(nStand);
  if (!pWanted || pWanted->GetType() != nStandType)
    return -1;
  // With a deck strut, struts at stands 0 and 2 and an anchor at stand 1, the count starts at 1,
  // stand 0 raises it to 2, stand 1 is passed over and stand 2 returns 2.
  LONG n = (nStandType == 0 && FindDeckStrutGirder(section, arrDigging)) ? 1 : 0;
  for (INT_PTR i = 0; i < arrDigging.GetSize(); ++i)
  {
    if (arrDigging[i].x == -1.0)
      continue;
    const LONG nIndex = static_cast<LONG>(arrDigging[i].x);
    const CKsarDanmyunStand* pStand = section.GetDanmyunStand(nIndex);
    if (!pStand || pStand->GetType() != nStandType)
      continue;
    if (nIndex == nStand)
      return n;
    ++n;
  }
  return -1;
}
