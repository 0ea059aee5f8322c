// CKsarOutBMObj::MakeBMPieceBracket: the piece brackets on the bearing beams and middle piles of the
// decks in use (deck list) and on the support system's middle piles (general list).
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarPeaceBracket.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarTMidPile.h"
#include "Support/MemberCatalogue.h"

#include "Records/Connection/KsarDBPieceBracket.h"
#include "Sections/DBMatBeam.h"

// Collects piece brackets from three kinds of carrier and sends them through one helper that
// writes the record. Each deck in use contributes its bearing beams and its middle piles to the
// deck list; the support system's middle piles follow once, after the deck loop, in the general
// list. Brackets are stored apart from their carriers and are matched to them by key.
void CKsarOutBMObj::MakeBMPieceBracket()
{
  if (!m_pTempObj)
    return;
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_pTempObj->m_mapLinning))
  {
    if (!deck.IsUse())
      continue;
    MakeBMPieceBracketAtBearingBeam(&deck);
    MakeBMPieceBracketAtLMidPile(&deck);
  }
  MakeBMPieceBracketAtTMidPile();
}

// A null section or a count of zero or less adds nothing, so callers may pass on a failed lookup
// or a pile without brackets unchecked.
void CKsarOutBMObj::AddBMPieceBracket(const CDBMatBeam* pSection, LONG nCount, int bDeckList)
{
  if (!pSection || nCount <= 0)
    return;
  CBMDataTemp r = bm::NewRecord(61);
  r.m_strSize[0] = bm::GetSectionText(*pSection);
  r.m_nUnitCode = 3;
  r.m_strUnit = "개소";
  bm::AddCounted(m_arrBMData[bDeckList ? kDeck : kGeneral], r, static_cast<int>(nCount));
}

// Brackets are reached through the selected beams, so one whose key matches no selected beam is
// not counted. Each match is handed over as a count of 1.
void CKsarOutBMObj::MakeBMPieceBracketAtBearingBeam(const CKsarLinning* pDeck)
{
  if (!pDeck || !GetDBDefaultOfTemp(m_pTempObj))
    return;
  for (const CKsarBearingBeam& beam : SmartItems<const CKsarBearingBeam>(pDeck->GetMapBearing()))
  {
    if (!beam.IsSelected())
      continue;
    for (const CKsarPeaceBracket_BearingBeam& bracket :
         SmartItems<const CKsarPeaceBracket_BearingBeam>(pDeck->GetMapPeaceBracketBearing()))
    {
      if (bracket.GetKeyDataBearing() == beam.GetKey())
        AddBMPieceBracket(bracket.GetMatBeam(), 1, 1);
    }
  }
}

void CKsarOutBMObj::MakeBMPieceBracketAtLMidPile(const CKsarLinning* pDeck)
{
  if (!pDeck)
    return;
  for (const CKsarLMidPile& pile : SmartItems<const CKsarLMidPile>(pDeck->GetMapMidPile()))
  {
    for (const CKsarPeaceBracket_LMidPile& bracket :
         SmartItems<const CKsarPeaceBracket_LMidPile>(pDeck->GetMapPeaceBracketMidPile()))
    {
      const CKsarDBPieceBracket* pType = bracket.GetDBPeaceBracket();
      // An empty key means no pile and is ruled out before the comparison, so it cannot match a
      // pile whose own key is empty.
      const CString strPile = bracket.GetKeyDataLMidPile();
      if (!pType || strPile.IsEmpty() || strPile != pile.GetKey())
        continue;
      // The catalogue's flag asks for the pile's own section.
      AddBMPieceBracket(pType->m_bPieceFlag ? pile.GetDBMatBeam() : bracket.GetMatBeam(), 1, 1);
    }
  }
}

// Unlike the deck variants, this one sums per pile: three matching brackets give one call with a
// count of 3, under the section of the last one matched. Brackets without a section are left out
// of the count.
void CKsarOutBMObj::MakeBMPieceBracketAtTMidPile()
{
  if (!m_pTempObj)
    return;
  for (const CKsarTMidPile& pile : SmartItems<const CKsarTMidPile>(m_pTempObj->m_mapTMidPile))
  {
    LONG nCount = 0;
    const CDBMatBeam* pSection = nullptr;
    for (const CKsarPeaceBracket_TMidPile& bracket :
         SmartItems<const CKsarPeaceBracket_TMidPile>(m_pTempObj->m_mapPeaceBracketTMidPile))
    {
      const CString strPile = bracket.GetKeyDataMidPile();
      const CDBMatBeam* pBeam = bracket.GetMatBeam();
      if (strPile.IsEmpty() || strPile != pile.GetKey() || !pBeam)
        continue;
      ++nCount;
      pSection = pBeam;
    }
    AddBMPieceBracket(pSection, nCount, 0);
  }
}
