// The catalogue types the deck layouts share.
#include "Deck/DeckCatalogue.h"

#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBMidPile.h"

// Resolves the chosen deck middle-pile type step by step, from site to catalogue to type to
// section. Without a catalogue the index is 0 and both pointer getters answer null.
LONG GetSelectedLMidPileIndex(const CKsarDBDefault* pDB)
{
  return pDB ? pDB->m_nSelLMidPile : 0;
}

CKsarDBMidPile* GetSelectedLMidPile(const CKsarObj* pSite)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(pSite);
  return pDB ? pDB->GetLMidPile(GetSelectedLMidPileIndex(pDB)) : nullptr;
}

CDBMatBeam* GetSelectedLMidPileBeam(const CKsarObj* pSite)
{
  const CKsarDBMidPile* pType = GetSelectedLMidPile(pSite);
  return pType ? pType->m_pBeam.get() : nullptr;
}
