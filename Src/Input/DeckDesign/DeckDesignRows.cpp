// The row enumeration of the deck design page.
#include "DeckDesign/DeckDesignRows.h"

#include "Deck/KsarLinning.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

// Walks the site's design sections and, inside each, the regular-deck records, then emits a row
// per record, girder, bearing beam or pile as the tab asks. A record whose key finds no deck
// yields nothing, so a returned row has non-null section, record and deck pointers. Those pointers
// are borrowed from the site and hold only while its sections, records and decks stay in place.
std::vector<CDeckDesignRow> GetDeckDesignRows(const CKsarObj& site, int nTab)
{
  std::vector<CDeckDesignRow> rows;
  if (nTab < kDeckTabPlate || nTab > kDeckTabPile)
    return rows;
  for (LONG s = 0; s < site.GetDesignSecSize(); ++s)
  {
    CKsarMapSoilAnalysis* pSection = site.GetDesingSec(s);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    // Counted per section, not per deck: two piles in a section's first deck and one in its second
    // are numbered 1, 2, 3.
    LONG nPile = 0;
    for (LONG r = 0; pDanmyun && r < static_cast<LONG>(pDanmyun->GetRegularLinningSize()); ++r)
    {
      CKsarDanmyunRegularLinning* pRecord = pDanmyun->GetRegularLinning(r);
      CKsarLinning* pDeck = pRecord ? site.GetLining(pRecord->m_strLinningKey) : nullptr;
      if (!pDeck)
        continue;
      const CDeckDesignRow row{s, r, -1, 0, pSection, pRecord, pDeck};
      const auto add = [&](LONG nMember)
      {
        rows.push_back(row);
        rows.back().nMember = nMember;
      };
      switch (nTab)
      {
      case kDeckTabPlate:
        add(-1);
        break;
      case kDeckTabGirder:
        for (LONG k = 0; k < static_cast<LONG>(pRecord->GetMainGirderSize()); ++k)
          if (pRecord->GetMainGirder(k))
            add(k);
        break;
      case kDeckTabBearing:
        for (LONG k = 0; pRecord->m_bDesign && k < static_cast<LONG>(pRecord->GetBearingBeamSize()); ++k)
          if (pRecord->GetBearingBeam(k))
            add(k);
        break;
      default:
        // k is the position in the key array, so keys A, B, C with no pile for B give nMember 0
        // and 2 but nPileNumber 1 and 2.
        for (LONG k = 0; k < static_cast<LONG>(pRecord->m_arrMidPileKey.GetSize()); ++k)
          if (pDeck->GetMidPile(pRecord->m_arrMidPileKey[k]))
          {
            add(k);
            rows.back().nPileNumber = ++nPile;
          }
        break;
      }
    }
  }
  return rows;
}
