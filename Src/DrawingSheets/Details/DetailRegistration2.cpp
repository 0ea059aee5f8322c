// Registration of the deck kinds and the U-bolts: the girder bracing and bearing beams of the site's
// decks, the U-bolts of its stiffeners and its deck plate, each collected by catalogue name, with the
// records and fabrication lists the sheets show.
#include "Details/DeckDetailRecords.h"
#include "Details/PageDetail.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Entry/DetailSection.h"
#include "Member/SmartContainers.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Units/ForceUnits.h"

#include <cmath>

namespace
{
// The steel unit weight, kgf/m3 (the project keeps no value of its own; the other kinds' lists take
// the same 7850).
constexpr double kSteelUnitWeight = 7850.0;

// The bearing beam's side: inner when its first detail switch is clear. The collection admits only
// beams with both switches set, so its details are of the outer side.
LONG BearingSide(const CKsarBearingBeam& beam)
{
  // The result is the side number used throughout: FillDeckDetail stores it in m_nValue1, and the
  // sheet code later tests that value for 0 to choose the outer list, title and layout.
  return beam.GetDetailSwitch1() == 0 ? 1 : 0;
}

// DU2: the catalogue index of the first strut of the stiffener's support level, in map order; the
// first strut type without one.
LONG StiffenerStrut(const CKsarObj& site, const CKsarHStiffner& stiff)
{
  // A stiffener whose key finds no support level gets 0, the same answer as a level without
  // struts, so the caller always has an index to store.
  const CKsarSppStep* pStep = site.GetDataSppStepKey(stiff.GetKeySppStep());
  if (!pStep)
    return 0;
  // The body returns in its first pass; the loop is just a way to reach the first strut of the map
  // without handling an iterator.
  for (const CKsarStrut& strut : SmartItems<CKsarStrut>(pStep->m_mapStrut))
    return strut.GetIdxDB();
  return 0;
}
} // namespace

// Works out the density for FabricateDeckDetail, which takes it once and hands the same figure to
// the girder, bearing-beam and piece-bracket lists, so their weights rest on one unit system. The
// constant is first converted to the data's unit; unit type 1 then needs the further factor
// kNPerKN, and other unit types keep the converted value.
double DeckSteelDensity(const CKsarDataStd& data)
{
  return data.GetValueUnitKg_M3(kSteelUnitWeight) * (data.m_nUnitType == 1 ? kNPerKN : 1.0); // N/m³ in SI
}

// Sets the part number and its name together so they can't disagree: 0 is the end, any other
// number the centre. FillDeckDetail leaves a bracing record at part 0, so a record for the centre
// needs this call after the fill; made before it, the fill would overwrite it.
void SetBracingPart(CSkedraDetailType& rec, LONG nPart)
{
  rec.m_nValue1 = static_cast<int>(nPart);
  rec.m_strName = nPart == 0 ? "주형보 BRACING 단부" : "주형보 BRACING 중앙부";
}

// Turns one collected member into the record the sheets read. pMember carries no type, so nKind
// alone decides the cast: a CKsarLinning for the bracing and the deck plate, a CKsarBearingBeam or
// a CKsarHStiffner for the other two. A pointer of another class is undefined behaviour. The
// record keeps indexes and keys, not pointers, and later steps look the entries up again.
BOOL FillDeckDetail(LONG nKind, const CKsarObj& site, const CKsarDBDefault& db, void* pMember,
                    CSkedraDetailType& rec)
{
  // Written before the checks: a record that comes back with FALSE already carries its kind but
  // not the rest, so the return value must be tested before it is used.
  rec.m_nType = static_cast<int>(nKind);
  switch (nKind)
  {
  case kDetailJuBracing:
  {
    const auto& deck = *static_cast<const CKsarLinning*>(pMember);
    const CKsarDBBracing* pBracing = db.GetBokBracing(deck.GetIdxGirderBracing());
    // The girder and the plate are not read here. They are demanded now because
    // FabricateDeckDetail needs both: the girder takes the list and the plate gives the length.
    if (!pBracing || !db.GetJuhyeung(deck.GetIdxMainGirder()) || !db.GetBokgong(deck.GetIdxBokgong()))
      return FALSE;
    // The count is asked for by catalogue name, the same name under which CollectJuBracing files
    // the deck.
    rec.m_nCount = site.GetDetailSizeDataGirBracing(pBracing->m_strName);
    rec.m_nIndex = deck.GetIdxGirderBracing();
    // DrawTableJuBracing finds the girder, and with it the end and centre lists, through this
    // index.
    rec.m_nValue14 = deck.GetIdxMainGirder();
    rec.m_strKey = deck.GetKey();
    SetBracingPart(rec, 0);
    return TRUE;
  }
  case kDetailBearingBeam:
  {
    const auto& beam = *static_cast<const CKsarBearingBeam*>(pMember);
    const CKsarDBBearingBeam* pEntry = beam.GetDBBearing();
    const CKsarLinning* pDeck = site.GetLining(beam.GetKeyLinning());
    // The bracket is tested for presence, and its index goes into m_nValue15, where the bracket's
    // figure and table pick it up. The deck must exist because its key and girder index are stored
    // below.
    if (!pEntry || !db.GetPieceBracket(beam.GetIdxPieceBracket()) || !pDeck)
      return FALSE;
    const LONG nSide = BearingSide(beam);
    rec.m_nCount = site.GetDetailSizeDataBearing(pEntry->m_strName);
    rec.m_strName.Format("복공 %s 주형받침보", nSide == 0 ? "외측" : "내측");
    rec.m_nValue1 = static_cast<int>(nSide);
    rec.m_nIndex = beam.GetDBIndex();
    // This is the deck's key, not the beam's. Together with the side in m_nValue1 it is what
    // GetPileIndexBearingBeam needs to find the carrying pile.
    rec.m_strKey = pDeck->GetKey();
    rec.m_nValue15 = beam.GetIdxPieceBracket();
    rec.m_nValue14 = pDeck->GetIdxMainGirder();
    return TRUE;
  }
  case kDetailUBolt:
  {
    const auto& stiff = *static_cast<const CKsarHStiffner*>(pMember);
    const CKsarDBUBolt* pEntry = db.GetUBolt(stiff.GetIdxUBolt());
    if (!pEntry)
      return FALSE;
    const CString strSize = stiff.GetStrType();
    // U-bolts are counted by name and size together, so the size text is fetched before the count.
    rec.m_nCount = site.GetDetailSizeDataUBolt(pEntry->m_strName, strSize);
    rec.m_strName = pEntry->m_strName;
    rec.m_nIndex = stiff.GetIdxUBolt();
    rec.m_nValue14 = stiff.GetIdxDB();
    // The text for "large" gives 0; any other text, an empty one included, gives 1.
    rec.m_nValue1 = strSize == "대형" ? 0 : 1;
    rec.m_nValue8 = static_cast<int>(StiffenerStrut(site, stiff));
    return TRUE;
  }
  case kDetailLining:
  {
    const auto& deck = *static_cast<const CKsarLinning*>(pMember);
    const CKsarDBBokgong* pEntry = db.GetBokgong(deck.GetIdxBokgong());
    if (!pEntry)
      return FALSE;
    // Fixed at 1 instead of asked from the site, in step with CollectLining, which files a single
    // deck.
    rec.m_nCount = 1;
    rec.m_strName = pEntry->m_strName;
    rec.m_nIndex = deck.GetIdxBokgong();
    return TRUE;
  }
  default:
    return FALSE;
  }
}

// Follows the record to the pile that carries the beam: deck by key, pile index by deck key and
// side, pile, section. A link that fails passes null or -1 to the next, so the last test covers
// the whole chain. The result is the section's ID, or -1 without one; PieceBracketList and
// DrawFigurePieceBracket test it for being negative.
LONG CKsarPageDetail::BearingPileSection(const CSkedraDetailType& detail) const
{
  const CKsarObj* pSite = GetSiteObj();
  const CKsarLinning* pDeck = pSite ? pSite->GetLining(detail.m_strKey) : nullptr;
  const LONG p = pSite ? pSite->GetPileIndexBearingBeam(detail.m_strKey, detail.m_nValue1) : -1;
  // The index is fetched without knowing whether the deck exists, so both are tested before the
  // deck is asked for the pile.
  const CKsarLMidPile* pPile = pDeck && p >= 0 ? pDeck->GetMidPileByIndex(p) : nullptr;
  const CDBMatBeam* pSection = pPile ? pPile->GetDBMatBeam() : nullptr;
  return pSection ? pSection->m_nID : -1;
}

// Has the catalogue entries work out their fabrication lists for one record. The lists live in the
// entries, not in the record, which is why db is not const here, and the table routines read them
// from there; this must therefore run before the sheet is drawn. An entry that isn't found is
// passed over without a message.
void FabricateDeckDetail(LONG nKind, CKsarDataStd& data, const CKsarObj& site, CKsarDBDefault& db,
                         const CSkedraDetailType& rec, void* pMember)
{
  const LONG nUnit = data.m_nUnitType;
  const double density = DeckSteelDensity(data);
  switch (nKind)
  {
  case kDetailJuBracing:
  {
    const auto& deck = *static_cast<const CKsarLinning*>(pMember);
    // No part number is handed over: DrawTableJuBracing chooses between the end and centre lists
    // when it draws.
    CKsarDBMainGirder* pGirder = db.GetJuhyeung(deck.GetIdxMainGirder());
    const CKsarDBBokgong* pPlate = db.GetBokgong(deck.GetIdxBokgong());
    // The plate's length (the bracing figure's L).
    if (pGirder && pPlate)
      pGirder->SetBMJuhyeung(nUnit, pPlate->m_dDim[1], density);
    break;
  }
  case kDetailBearingBeam:
  {
    const auto& beam = *static_cast<const CKsarBearingBeam*>(pMember);
    // The entries are looked up again through db because their lists are about to be written,
    // while the pointer FillDeckDetail took from the beam is to a const entry.
    CKsarDBBearingBeam* pEntry = db.GetBearing(rec.m_nIndex);
    CKsarDBPieceBracket* pBracket = db.GetPieceBracket(rec.m_nValue15);
    if (!pEntry || !pBracket)
      break;
    // The beam's length is the straight distance between its plan points: ends at (0, 0) and
    // (3000, 4000) give 5000. A difference in height plays no part.
    const CDPoint a = beam.GetPosPlanStt(), b = beam.GetPosPlanEnd();
    pEntry->SetBMBearingBeam(pBracket->m_pBolt.get(), nUnit, rec.m_nValue1, density,
                             std::hypot(b.x - a.x, b.y - a.y));
    // DU8: the section of the deck pile carrying the beam, looked up into a local record.
    const CKsarLinning* pDeck = site.GetLining(rec.m_strKey);
    const LONG p = site.GetPileIndexBearingBeam(rec.m_strKey, rec.m_nValue1);
    const CKsarLMidPile* pPile = pDeck && p >= 0 ? pDeck->GetMidPileByIndex(p) : nullptr;
    const CDBMatBeam* pPileSection = pPile ? pPile->GetDBMatBeam() : nullptr;
    // The beam's own list is done by now, so a missing pile costs just the bracket's list.
    if (!pPileSection)
      break;
    // This local copy ends with the block, so its address is good for the call below and must not
    // be kept.
    const CDBMatBeam column = KsarDraw::DetailSectionById(&db, "HSteel", pPileSection->m_nID);
    pBracket->SetBMPieceBracket(&column, nUnit, rec.m_nValue1, density);
    break;
  }
  case kDetailUBolt:
    // The arguments are the strut index, the stiffener's section index and the size number, in
    // that order, as FillDeckDetail stored them; pMember is not touched for this kind.
    if (CKsarDBUBolt* pEntry = db.GetUBolt(rec.m_nIndex))
      pEntry->SetBMUBolt(data.m_pDBDataStd, rec.m_nValue8, rec.m_nValue14, rec.m_nValue1);
    break;
  default:
    break; // the deck plate fills no list
  }
}

// The four page makers differ just in the kind they pass on; MakePageOfKind does the work.
void CKsarPageDetail::MakePageJuBracing(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailJuBracing, nTemp, nCategory);
}

void CKsarPageDetail::MakePageBearingBeam(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailBearingBeam, nTemp, nCategory);
}

void CKsarPageDetail::MakePageUBolt(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailUBolt, nTemp, nCategory);
}

void CKsarPageDetail::MakePageLining(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailLining, nTemp, nCategory);
}

// Files decks under their bracing's name, so a later deck with the same name takes the place of an
// earlier one and each name leads to one member. The map holds pointers to the site's own decks
// and must be collected again when those change. It is emptied before the checks so that a missing
// site or catalogue leaves no old pointers behind.
void CKsarPageDetail::CollectJuBracing()
{
  m_mapJuBracing.RemoveAll();
  const CKsarObj* pSite = GetSiteObj();
  const CKsarDBDefault* pDB = GetCatalogue();
  if (!pSite || !pDB)
    return;
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(pSite->m_mapLinning))
    if (const CKsarDBBracing* pBracing = pDB->GetBokBracing(deck.GetIdxGirderBracing());
        pBracing && deck.IsUse() && deck.GetMainGirderSize() > 0)
      m_mapJuBracing.SetAt(pBracing->m_strName, &deck);
}

void CKsarPageDetail::CollectBearingBeam()
{
  m_mapBearingBeam.RemoveAll();
  const CKsarObj* pSite = GetSiteObj();
  if (!pSite)
    return;
  // The deck must be in use and both of the beam's detail switches set; the entry comes from the
  // beam itself, so no catalogue is needed here.
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(pSite->m_mapLinning))
    for (CKsarBearingBeam& beam : SmartItems<CKsarBearingBeam>(deck.GetMapBearing()))
      if (const CKsarDBBearingBeam* pEntry = beam.GetDBBearing();
          pEntry && deck.IsUse() && beam.GetDetailSwitch1() && beam.GetDetailSwitch2())
        m_mapBearingBeam.SetAt(pEntry->m_strName, &beam);
}

void CKsarPageDetail::CollectUBolt()
{
  m_mapUBolt.RemoveAll();
  const CKsarObj* pSite = GetSiteObj();
  const CKsarDBDefault* pDB = GetCatalogue();
  if (!pSite || !pDB)
    return;
  // GetUBolt decides whether the stiffener's index is looked up at all; the lookup can still fail,
  // and such a stiffener is left out too.
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(pSite->m_mapSppStep))
    for (CKsarHStiffner& stiff : SmartItems<CKsarHStiffner>(step.m_mapHStiffner))
      if (const CKsarDBUBolt* pEntry = stiff.GetUBolt() ? pDB->GetUBolt(stiff.GetIdxUBolt()) : nullptr)
        m_mapUBolt.SetAt(pEntry->m_strName, &stiff);
}

void CKsarPageDetail::CollectLining()
{
  m_mapLining.RemoveAll();
  const CKsarObj* pSite = GetSiteObj();
  const CKsarDBDefault* pDB = GetCatalogue();
  if (!pSite || !pDB)
    return;
  // The first deck with a deck-plate entry: one page whatever the number of decks.
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(pSite->m_mapLinning))
    if (const CKsarDBBokgong* pEntry = pDB->GetBokgong(deck.GetIdxBokgong()))
    {
      // Leaving at the first hit keeps the first deck. Decks without an entry are passed over
      // until one has it, and with none the map stays empty.
      m_mapLining.SetAt(pEntry->m_strName, &deck);
      return;
    }
}
