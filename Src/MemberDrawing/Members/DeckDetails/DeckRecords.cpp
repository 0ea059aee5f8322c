/*
 * Turns a deck source into pointers to catalogue records. Both modes meet in Records, which gets
 * its three indices either from the catalogue's selections or from the site's deck.
 * ResolveBearingRecords runs ResolveDeckRecords first and builds on its checks, then adds bearing
 * beam, bracket and pile. The record pointers are borrowed, so a result is usable only while those
 * records live.
 */
#include "Members/DeckDetails/DeckRecords.h"

#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"

namespace KsarDraw
{

namespace
{

CKsarObj* SiteOf(const CKsarDBDrawStd* pStd, LONG nSite)
{
  return pStd && pStd->m_pDataStd ? pStd->m_pDataStd->GetTempObj(nSite) : nullptr;
}

std::optional<SDeckRecords> Records(const CKsarDBDefault& db, LONG nPlate, LONG nGirder, LONG nBracing)
{
  SDeckRecords r;
  r.pPlate = db.GetBokgong(nPlate);
  r.pGirder = db.GetJuhyeung(nGirder);
  r.pBracing = db.GetBokBracing(nBracing);
  // The sections are tested along with their records because the drawing methods dereference them
  // with no test of their own.
  if (!r.pPlate || !r.pGirder || !r.pBracing || !r.pGirder->m_pBeam || !r.pGirder->m_pAngle ||
      !r.pBracing->m_pSection5 || !r.pBracing->m_pSection6)
    return std::nullopt;
  return r;
}

// The last design section whose cross-section holds a regular deck of a deck with the plate type, else 0.
LONG DesignSectionOf(const CKsarObj& site, LONG nPlateType)
{
  // Zero also stands for no match, so a caller can't tell that from a match in section 0.
  LONG nFound = 0;
  for (LONG i = 0; i < site.GetDesignSecSize(); ++i)
  {
    const CKsarMapSoilAnalysis* pSection = site.GetDesingSec(i);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    if (!pDanmyun)
      continue;
    for (LONG j = 0; j < pDanmyun->GetRegularLinningSize(); ++j)
    {
      const CKsarDanmyunRegularLinning* pRegular = pDanmyun->GetRegularLinning(j);
      const CKsarLinning* pDeck = pRegular ? site.GetLining(pRegular->m_strLinningKey) : nullptr;
      // The search goes on after a match, so a later section replaces an earlier one: matches in 1
      // and 3 give 3.
      if (pDeck && pDeck->GetIdxBokgong() == nPlateType)
        nFound = i;
    }
  }
  return nFound;
}

} // namespace

std::optional<SDeckRecords> ResolveDeckRecords(const CKsarDBDrawStd* pStd, const SDeckSource& source)
{
  const CKsarDBDefault* pDB = pStd ? pStd->GetDBDefault() : nullptr;
  if (!pDB)
    return std::nullopt;
  if (source.bCatalogue)
    return Records(*pDB, pDB->m_nSelBokgong, pDB->m_nSelJuhyeung, pDB->m_nSelBokBracing);
  const CKsarObj* pSite = SiteOf(pStd, source.nSite);
  const CKsarLinning* pDeck = pSite ? pSite->GetLining(source.strDeckKey) : nullptr;
  if (!pDeck)
    return std::nullopt;
  return Records(*pDB, pDeck->GetIdxBokgong(), pDeck->GetIdxMainGirder(), pDeck->GetIdxGirderBracing());
}

std::optional<SBearingRecords> ResolveBearingRecords(const CKsarDBDrawStd* pStd, const SDeckSource& source,
                                                     LONG nBearingType, LONG nVariant)
{
  const std::optional<SDeckRecords> deck = ResolveDeckRecords(pStd, source);
  if (!deck)
    return std::nullopt;
  // A filled deck result proves that pStd and its catalogue are not null.
  const CKsarDBDefault& db = *pStd->GetDBDefault();
  SBearingRecords r;
  // Fills just the three inherited pointers; the bearing members keep their defaults until set
  // below.
  static_cast<SDeckRecords&>(r) = *deck;
  const CDBMatBeam* pPile = nullptr;
  if (source.bCatalogue)
  {
    // This mode ignores nBearingType and nVariant, and nDesignSection stays 0.
    r.pBearing = db.GetBearing(db.m_nSelBearing);
    r.pBracket = db.GetPieceBracket(db.m_nSelPieceBracket);
    r.strBearingKey.Format("%d", static_cast<int>(db.m_nSelBearing));
    const CKsarDBRetainingWall* pWall = db.GetRetainingWall(db.m_nSelSoilWall, 0);
    pPile = pWall ? pWall->m_pBeam.get() : nullptr;
  }
  else
  {
    // Both dereferences rest on ResolveDeckRecords having found this same site and deck.
    const CKsarObj& site = *SiteOf(pStd, source.nSite);
    const CKsarLinning& linning = *site.GetLining(source.strDeckKey);
    r.pBearing = db.GetBearing(nBearingType);
    const bool bWall = nVariant == 0;
    // When no beam matches, pBracket stays null and the final check returns nothing. Comparing
    // with FALSE turns the flag into a bool that can be set against bWall.
    for (const CKsarBearingBeam* pBeam : ksar::site::MapMembers<CKsarBearingBeam>(linning.GetMapBearing()))
      if (pBeam->GetDBIndex() == nBearingType && (pBeam->IsWallBeam() != FALSE) == bWall)
      {
        r.pBracket = db.GetPieceBracket(pBeam->GetIdxPieceBracket());
        r.strBearingKey = pBeam->GetKey();
        break;
      }
    r.nDesignSection = DesignSectionOf(site, linning.GetIdxBokgong());
    const CKsarMapSoilAnalysis* pSection = site.GetDesingSec(r.nDesignSection);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    // With one side, first and last are the same entry; with none, both walls stay null and the
    // result is empty.
    const INT_PTR nSides = pDanmyun ? pDanmyun->GetAnalysisSoilInfoSize() : 0;
    const CKsarAnalysisSoilInfo* pFirst = nSides > 0 ? pDanmyun->GetAnalysisSoilInfo(0) : nullptr;
    const CKsarAnalysisSoilInfo* pLast =
        nSides > 0 ? pDanmyun->GetAnalysisSoilInfo(LONG(nSides - 1)) : nullptr;
    const CKsarRetainingWall* pWall1 = pFirst ? site.GetRetainingWall(pFirst->GetGUID()) : nullptr;
    const CKsarRetainingWall* pWall2 = pLast ? site.GetRetainingWall(pLast->GetGUID()) : nullptr;
    // Both walls must exist, although only the first supplies the pile.
    if (!pWall1 || !pWall2)
      return std::nullopt;
    // The cast gives null for a section of another class, which the check below rejects.
    pPile = dynamic_cast<const CDBMatBeam*>(pWall1->GetSidePileBeamOfRetWallDB());
  }
  if (!r.pBearing || !r.pBracket || !pPile || !r.pBearing->m_pBeam || !r.pBearing->m_pAngle ||
      !r.pBracket->m_pBolt)
    return std::nullopt;
  r.pile = *pPile;
  return r;
}

} // namespace KsarDraw
