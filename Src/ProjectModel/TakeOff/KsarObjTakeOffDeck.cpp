// Take-off builders of the decks: deck plates, main girders and their lagging angles, bearing
// beams, deck middle piles and girder bracing.
#include "Site/KsarObj.h"

#include "TakeOff/TakeOffRecord.h"

#include "Support/Geometry/MemberEnds.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Site/TempJewon.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Sections/DBMatBeam.h"

#include "Text/Rounding.h"
#include "Units/LengthUnits.h"
#include "Units/PercentUnits.h"
#include "Values/Vector.h"

#include <utility>

namespace
{

constexpr double kMinPieceLength = 0.1;

// A section of the catalogue with a missing size is re-read from the database by its name (H
// sections from the H table, others from the I table); a name the database does not know keeps it.
void RefreshGirderSection(CKsarDBDefault& db, CDBMatBeam& section)
{
  if (section.m_dH != 0 && section.m_dB != 0 && section.m_dT1 != 0 && section.m_dT2 != 0)
    return;
  const CDBMatBeam* pFound = db.SetCalcData(section.m_nType == 0 ? 0 : 4, section.m_strName);
  if (pFound && pFound->m_dB > 0)
    section = *pFound;
}

// One record of a deck member cut from the section, unit weight rounded down.
std::unique_ptr<CTempJewon> DeckRecord(TakeOffKind eKind, LONG nGroup, const CString& strDeck, const CString& strKey,
                                       const CDBMatBeam& section, double dLength, double dCount, double dRate)
{
  auto pRec = NewTakeOffRecord(eKind, nGroup, strDeck, strKey);
  SetTakeOffSection(*pRec, section);
  pRec->m_dLength = dLength;
  pRec->m_dCount = dCount;
  pRec->m_dUnitWeight = TakeOffUnitWeight(section.m_dWeight, true);
  SetTakeOffWeights(*pRec, dRate);
  return pRec;
}

// Walks the main girders of every deck in use that has girders, each with both ends and a catalogue
// type with a beam section: fn(deck number, deck key, girder key, girder, type, plan length). Decks
// are numbered in walk order, counting each deck the filter lets through.
template <typename Fn>
void ForEachDeckGirder(const CMapStringToPtr& mapLinning, CKsarDBDefault& db, Fn&& fn)
{
  LONG nDeck = 0;
  ForEachTakeOffMember<CKsarLinning>(mapLinning, [&](const CString& strDeck, CKsarLinning& deck) {
    if (!deck.IsUse() || deck.GetMainGirderSize() == 0)
      return;
    ForEachTakeOffMember<CKsarMainGirder>(deck.GetMapMainGirder(), [&](const CString& strKey, CKsarMainGirder& girder) {
      CVector vStt, vEnd;
      if (!ksar::support::GetBeamEnds(&girder, vStt, vEnd))
        return;
      CKsarDBMainGirder* pType = db.GetJuhyeung(girder.GetDBIndex());
      if (pType && pType->m_pBeam)
        fn(nDeck, strDeck, strKey, girder, *pType, (vEnd - vStt).GetLength());
    });
    ++nDeck;
  });
}

} // namespace

void CKsarObj::MakeJewonList_Bokgong(int /*bReset*/)
{
  // One record per deck in use: its plates (the deck's lining boards) of the deck's catalogue plate.
  // The plate weight is per piece, so the record weighs count x unit weight whatever the plate area.
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  LONG nRecord = 0;
  ForEachTakeOffMember<CKsarLinning>(
      m_mapLinning,
      [&](const CString& strDeck, CKsarLinning& deck)
      {
        const CKsarDBBokgong* pPlate = deck.IsUse() ? pDB->GetBokgong(deck.GetIdxBokgong()) : nullptr;
        if (!pPlate || !(pPlate->m_dDim[1] > kMinPieceLength))
          return;
        auto pRec = NewTakeOffRecord(TakeOffKind::DeckPlate, nRecord, strDeck);
        pRec->m_nSectionType = kTakeOffSectionDeckPlate;
        pRec->m_dPlateB = pPlate->m_dDim[0];
        pRec->m_dPlateL = pPlate->m_dDim[1];
        pRec->m_dPlateH = pPlate->m_dDim[2];
        pRec->m_dLength = pPlate->m_dDim[1] * kMPerMm;
        pRec->m_dCount = static_cast<double>(deck.GetLinningBoardSize());
        pRec->m_dUnitWeight = TakeOffUnitWeight(pPlate->m_dDim[4], true);
        pRec->m_dAreaUnit = RoundHalfUp(pRec->m_dPlateL * pRec->m_dPlateB * kM2PerMm2, 3); // m² of one plate
        pRec->m_dAreaTotal = pRec->m_dCount * pRec->m_dAreaUnit;
        pRec->m_dWeight = pRec->m_dCount * pRec->m_dUnitWeight;
        pRec->m_dExtraFactor = 1.0 + m_dExtraRate1 * kSharePerPercent;
        pRec->m_dWeightTotal = pRec->m_dWeight * pRec->m_dExtraFactor;
        if (AppendTakeOff(m_arrJewon, std::move(pRec)))
          ++nRecord;
      });
}

void CKsarObj::MakeJewonList_Juhyeung(int bReset)
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  ForEachDeckGirder(m_mapLinning, *pDB,
                    [&](LONG nDeck, const CString& strDeck, const CString& strKey, CKsarMainGirder& girder,
                        CKsarDBMainGirder& type, double dLength) {
                      RefreshGirderSection(*pDB, *type.m_pBeam);
                      if (!(dLength > kMinPieceLength))
                        return;
                      auto pRec = DeckRecord(TakeOffKind::MainGirder, nDeck, strDeck, strKey, *type.m_pBeam, dLength,
                                             1, m_dExtraRate1);
                      pRec->m_dLengthSpan = dLength;
                      pRec->m_dLengthBurying = TakeOffBurying(girder, bReset);
                      AppendTakeOff(m_arrJewon, std::move(pRec));
                    });
}

void CKsarObj::MakeJewonList_Juhyeung_Angle(int /*bReset*/)
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  ForEachDeckGirder(m_mapLinning, *pDB,
                    [&](LONG nDeck, const CString& strDeck, const CString& strKey, CKsarMainGirder&,
                        CKsarDBMainGirder& type, double dLength) {
                      if (!type.m_pAngle || !(dLength > kMinPieceLength))
                        return;
                      AppendTakeOff(m_arrJewon, DeckRecord(TakeOffKind::MainGirderAngle, nDeck, strDeck, strKey,
                                                           *type.m_pAngle, TakeOffLength(dLength), 1, m_dExtraRate1));
                    });
}

void CKsarObj::MakeJewonList_BearingBeam(int bReset)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  LONG nDeck = 0;
  ForEachTakeOffMember<CKsarLinning>(m_mapLinning, [&](const CString& strDeck, CKsarLinning& deck) {
    if (!deck.IsUse() || deck.GetBearingSize() == 0)
      return;
    ForEachTakeOffMember<CKsarBearingBeam>(deck.GetMapBearing(), [&](const CString& strKey, CKsarBearingBeam& beam) {
      const CKsarDBBearingBeam* pType = pDB->GetBearing(beam.GetDBIndex());
      CVector vStt, vEnd;
      if (!beam.IsSelected() || !pType || !pType->m_pBeam || !ksar::support::GetBeamEnds(&beam, vStt, vEnd))
        return;
      const double dLength = TakeOffLength((vEnd - vStt).GetLength());
      if (!(dLength > kMinPieceLength))
        return;
      auto pRec = DeckRecord(TakeOffKind::BearingBeam, nDeck, strDeck, strKey, *pType->m_pBeam, dLength,
                             beam.IsDouble() ? 2 : 1, m_dExtraRate1);
      pRec->m_dLengthSpan = dLength;
      pRec->m_dLengthBurying = TakeOffBurying(beam, bReset);
      AppendTakeOff(m_arrJewon, std::move(pRec));
    });
    ++nDeck;
  });
}

void CKsarObj::MakeJewonList_BokgongMiddlePile(int bReset)
{
  // No 0.1 m test; group index -1.
  ForEachTakeOffMember<CKsarLinning>(m_mapLinning, [&](const CString& strDeck, CKsarLinning& deck) {
    if (!deck.IsUse())
      return;
    ForEachTakeOffMember<CKsarLMidPile>(deck.GetMapMidPile(), [&](const CString& strKey, CKsarLMidPile& pile) {
      CVector vStt, vEnd;
      if (!deck.GetVPosLMidPile(strKey, vStt, vEnd))
        return;
      const CDBMatBeam* pBeam = pile.GetDBMatBeam();
      if (!pBeam)
        return;
      auto pRec = NewTakeOffRecord(TakeOffKind::DeckMiddlePile, -1, strDeck, strKey);
      SetTakeOffSection(*pRec, *pBeam);
      pRec->m_dLength = TakeOffLength((vEnd - vStt).GetLength());
      pRec->m_dCount = 1;
      pRec->m_dUnitWeight = TakeOffUnitWeight(pBeam->m_dWeight, false);
      SetTakeOffWeights(*pRec, m_dExtraRate1);
      pRec->m_dLengthBurying = TakeOffBurying(pile, bReset);
      AppendTakeOff(m_arrJewon, std::move(pRec));
    });
  });
}

void CKsarObj::MakeJewonList_GirderBracing(int bReset)
{
  // Every deck counts for the group index here, in use or not.
  LONG nDeck = 0;
  ForEachTakeOffMember<CKsarLinning>(m_mapLinning, [&](const CString& strDeck, CKsarLinning& deck) {
    ForEachTakeOffMember<CKsarGirderBracing>(deck.GetMapGirderBracing(), [&](const CString& strKey, CKsarGirderBracing& br) {
      CVector vStt, vEnd;
      const CDBMatBeam* pBeam = br.GetBeam();
      if (!pBeam || !ksar::support::GetBeamEnds(&br, vStt, vEnd))
        return;
      const double dLength = (vEnd - vStt).GetLength();
      if (!(dLength > kMinPieceLength))
        return;
      auto pRec = DeckRecord(TakeOffKind::GirderBracing, nDeck, strDeck, strKey, *pBeam,
                             TakeOffLength(dLength), 1, m_dExtraRate3);
      pRec->m_dLengthBurying = TakeOffBurying(br, bReset);
      AppendTakeOff(m_arrJewon, std::move(pRec));
    });
    ++nDeck;
  });
}
