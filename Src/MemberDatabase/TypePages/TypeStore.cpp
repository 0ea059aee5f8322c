// CKsarDBTypeStore: the store steps of the support-member and deck type pages.
#include "TypePages/KsarDBTypeStore.h"

#include "Catalogue/SectionText.h"
#include "Sections/PlateSides.h"

namespace {

// The entry a store step works on: the first of that name, else entry 0; nothing for an empty
// list or name.
template <class T>
T* EntryToStore(const COwnedObArray<T>& list, const CString& strName)
{
  // An unknown name is redirected to entry 0, so a result that is not null does not prove the name
  // exists. The empty list is ruled out first because the fallback needs at least one entry.
  if (list.GetSize() == 0 || strName.IsEmpty())
    return nullptr;
  const LONG index = ksar::catalogue::ListRoutines::IndexOfName(list, strName);
  return list.GetAt(index < 0 ? 0 : index);
}

// The first entry of that name only.
template <class T>
T* NamedEntry(const COwnedObArray<T>& list, const CString& strName)
{
  // There is no fallback here: the negative index of an unknown name goes to GetAtOrNull, so
  // callers must expect null and then store nothing.
  return list.GetAtOrNull(ksar::catalogue::ListRoutines::IndexOfName(list, strName));
}

// Jack capacity in tonf by the capacity choice: screw jacks (kind 0) 50, 100, 150; preloading
// jacks (any other kind) 100, 150, 200; choice 3 (no jack) or another keeps the capacity.
void SetJackCapacity(LONG nJackType, LONG nChoice, double& dCapacity)
{
  // Returning before the assignment is what keeps the stored capacity for choice 3 and for values
  // out of range.
  if (nChoice < 0 || nChoice > 2)
    return;
  constexpr double kScrewFirst = 50.0, kPreloadFirst = 100.0, kStep = 50.0; // tonf
  // Both jack kinds climb in the same step and differ only in where they start: a preloading jack
  // with choice 2 gets 100 + 50 * 2 = 200, a screw jack with the same choice 150.
  dCapacity = (nJackType == 0 ? kScrewFirst : kPreloadFirst) + kStep * nChoice;
}

// Angles have one thickness.
void ApplyAngleRule(CDBMatBeam& section)
{
  // Types 2 and 3 are the ones ReReadAngle gives to equal and unequal angles. The test reads the
  // type that the database row has just brought in, so this must run after the reread.
  if (section.m_nType == 2 || section.m_nType == 3)
    section.m_dT2 = section.m_dT1;
}

} // namespace

CKsarDBTypeStore::CKsarDBTypeStore(CKsarDBDefault* pCatalogue, BOOL bOpen)
    : CKsarDBTypeDefaults(pCatalogue, bOpen)
{
}

CKsarDBTypeStore::~CKsarDBTypeStore() = default;

// The marks are searched anywhere in the name and H wins over L, so the order of the tests decides
// for a name that holds both. Only an L name costs a database query: if the equal-angle table has
// it the kind is 1, otherwise 2. A name without a known mark counts as an H section, kind 0.
LONG CKsarDBTypeStore::GetSectionKindOfName(const CString& strName)
{
  if (strName.Find("H") >= 0)
    return 0;
  if (strName.Find("L") >= 0)
    return ReadRowID("EqualAngles", "Field2", strName) != 0 ? 1 : 2;
  if (strName.Find("ㄷ") >= 0)
    return 3;
  return 0;
}

// The row replaces the whole record, so the three joint links are set aside first and written back
// afterwards. Without that, each store of a member would undo what SetWeldingSave, SetBoltingSave
// and SetBogeoliSave wrote.
void CKsarDBTypeStore::ReReadSection(CDBMatBeam& section, LONG nKind, const CString& strName)
{
  // The links describe the member this section serves, not the section's values.
  const LONG welding = section.m_nWeldingIndex;
  const LONG bolting = section.m_nBoltingIndex;
  const LONG bogeoli = section.m_nBogeoliIndex;
  // The lookup is finished before the assignment overwrites the section, so strName may refer to
  // the section's own name.
  section = *SetCalcData(nKind, strName);
  section.m_nWeldingIndex = welding;
  section.m_nBoltingIndex = bolting;
  section.m_nBogeoliIndex = bogeoli;
}

// Kind and type are two different numberings: an equal angle is read as kind 1 and typed 2, any
// other angle is read as kind 2 and typed 3.
void CKsarDBTypeStore::ReReadAngle(CDBMatBeam& angle)
{
  const BOOL equal = ReadRowID("EqualAngles", "Field2", angle.m_strName) != 0;
  ReReadSection(angle, equal ? 1 : 2);
  // The type has to be set last, because the reread overwrites the whole record, type included.
  angle.m_nType = equal ? 2 : 3;
}

// Only the row ID and the diameter are renewed, both from the bolt's name; the other bolt fields
// stay as they are.
void CKsarDBTypeStore::SetBoltIdAndDia(CDBMatBolt& bolt)
{
  bolt.m_nID = ReadRowID("Bolt", "Field3", bolt.m_strName);
  bolt.m_dDia = BoltDiameterOfName(bolt.m_strName);
}

void CKsarDBTypeStore::StoreConnectShear(CKsarDBConnectShear& shear)
{
  // An unused connection keeps its old section values, so they are still there when it is switched
  // on again.
  if (!shear.m_nUse)
    return;
  // The kind follows the name being read, so a changed section is read from its own table.
  const CString name = shear.m_strName.IsEmpty() ? shear.m_pBeam->m_strName : shear.m_strName;
  // The kind is worked out from the same name that is looked up; a kind taken from the old section
  // could send an angle's name to the H table.
  ReReadSection(*shear.m_pBeam, GetSectionKindOfName(name), name);
}

// ---- struts and corner braces -----------------------------------------------------------------------

void CKsarDBTypeStore::SetDataSaveStrut(LONG nIndex)
{
  CKsarDBStrut* strut = GetStrut(nIndex);
  if (!strut)
    return;
  // The main section is settled first because the stiffener plate, the end plate and a bracket of
  // the same section are all derived from it further down. Moving the reread below them would size
  // them from the old section.
  const BOOL pipe = strut->m_bPipe != 0;
  // This can be null when the strut has no section entry; the plates then keep the sides they
  // have.
  CDBMatBeam* section = strut->GetBeam(0);
  if (pipe)
    *strut->m_pPipe = *SetCalcDataOBeam(strut->m_pPipe->m_strName, 1);
  else if (section)
  {
    ReReadSection(*section, 0);
    // The strut is left with one section entry. The pointer taken above is still used for the
    // plates and the bracket, so entry 0 itself has to survive the resize.
    ResizeObArray<CDBMatBeam>(strut->m_arrBeam, 1);
  }
  // A plate sized from the main section, pipe or rolled (left alone without a main section).
  auto sizeFromMain = [&](CDBMatPlate& plate, auto setSides)
  {
    // The pipe flag decides before the rolled section does, so a pipe strut that still has a
    // rolled entry is sized from its pipe.
    if (pipe)
      setSides(plate, *strut->m_pPipe);
    else if (section)
      setSides(plate, *section);
  };
  // These are generic lambdas because the main section may be a pipe or a rolled section, two
  // different types; the matching form of the side function is chosen inside the call.
  auto stiffenerSides = [](CDBMatPlate& plate, const auto& main) { SetStiffenerPlateSides(plate, main); };
  auto endPlateSides = [](CDBMatPlate& plate, const auto& main) { SetEndPlateSides(plate, main); };

  if (strut->m_bHwata)
  {
    // An index exactly one past the end moves to the last entry: with two entries, 2 becomes 1.
    // Any other value is kept, and the copy below is skipped when no entry is found.
    if (strut->m_nHwataIndex == GetHwataSize())
      strut->m_nHwataIndex = GetHwataSize() - 1;
    const CKsarDBHwata* hwata = GetHwata(strut->m_nHwataIndex);
    if (hwata && strut->GetHwata(0))
      *strut->GetHwata(0) = *hwata;
  }
  if (CDBMatPlate* stiffener = strut->GetPlate(0))
  {
    // The listed plate is copied first and the sides are set afterwards, since the copy would
    // overwrite sides that were already fitted to the strut.
    if (const CDBMatPlate* plate = GetPlate(strut->m_nPlateIndex))
      *stiffener = *plate;
    sizeFromMain(*stiffener, stiffenerSides);
  }
  SetJackCapacity(strut->m_nJackType, strut->m_nJackCapacityIndex, strut->m_dJackCapacity);
  StoreConnectShear(*strut->m_pConnectShear);
  if (CDBMatBolt* bolt = strut->GetBolt(0))
    SetBoltIdAndDia(*bolt);

  // The end plate is found by name, unlike the stiffener plate, which goes by index. The first
  // match is taken, and a name that is not in the list leaves the plate's values alone.
  for (LONG i = 0; i < GetPlateSize(); ++i)
  {
    if (GetPlate(i)->m_strName == strut->m_pEndPlate->m_strName)
    {
      *strut->m_pEndPlate = *GetPlate(i);
      break;
    }
  }
  // Sizing runs whether or not a listed plate was found, so the end plate follows a changed main
  // section in both cases.
  sizeFromMain(*strut->m_pEndPlate, endPlateSides);
  ReReadSection(*strut->m_pBeamPiece, 0);
  // A push-prevention angle whose name has no recorded kind keeps its values.
  if (const LONG kind = GetBeamTypePushAngle(strut->m_pPushAngle.get()); kind >= 0)
    ReReadSection(*strut->m_pPushAngle, kind);

  // Everything from here on concerns the bracket alone; a strut without one is finished.
  if (!strut->m_bBracket)
    return;
  CKsarDBBracket& bracket = *strut->m_pBracket;
  // The bracket takes over the strut's pipe flag, which settles whether its pipe or its rolled
  // section is filled below.
  bracket.m_bPipe = strut->m_bPipe;
  if (bracket.m_bSameAsStrut)
  {
    // The strut's section has already been reread at this point, so the bracket gets the new
    // values.
    if (pipe)
      *bracket.m_pPipe = *strut->m_pPipe;
    else if (section)
      *bracket.m_pBeam = *section;
  }
  else if (pipe)
    *bracket.m_pPipe = *SetCalcDataOBeam(bracket.m_pPipe->m_strName, 1);
  else
  {
    // The bracket's name is its section, optionally followed by a note in parentheses.
    const CString name = bracket.GetSectionName();
    // The bracket may be an H, an angle or a channel, so the kind comes from the cleaned name and
    // not from a fixed 0 as for the strut.
    ReReadSection(*bracket.m_pBeam, GetSectionKindOfName(name), name);
  }
  StoreConnectShear(*bracket.m_pConnectShear);
  if (bracket.m_bHwata)
  {
    // The rule differs from the strut's own: every index past the end goes back to entry 0, so
    // with two entries an index of 2 becomes 0 here but 1 for the strut.
    if (bracket.m_nHwataIndex >= GetHwataSize())
      bracket.m_nHwataIndex = 0;
    if (const CKsarDBHwata* hwata = GetHwata(bracket.m_nHwataIndex))
      *bracket.m_pHwata = *hwata;
  }
  if (const CDBMatPlate* plate = GetPlate(bracket.m_nPlateIndex))
    *bracket.m_pPlate = *plate;
}

// As with the other pairs built on EntryToStore, the two forms treat a miss differently: an
// unknown name stores entry 0, while an index without an entry stores nothing.
void CKsarDBTypeStore::SetDataSaveHwata(const CString& strName)
{
  StoreHwata(EntryToStore(m_arrHwata, strName));
}

void CKsarDBTypeStore::SetDataSaveHwata(LONG nIndex)
{
  StoreHwata(m_arrHwata.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::StoreHwata(CKsarDBHwata* hwata)
{
  if (!hwata)
    return;
  // Either plate may be missing, so each is tested before its name is read.
  for (CDBMatPlate* plate : {hwata->GetPlate(0), hwata->GetPlateMagam(0)})
  {
    if (!plate)
      continue;
    // Only an exact name match counts. With the fallback to entry 0, a plate that is not in the
    // list would be overwritten by an unrelated one.
    if (const CDBMatPlate* listed = NamedEntry(m_arrPlate, plate->m_strName))
      *plate = *listed;
  }
  if (CDBMatBolt* bolt = hwata->GetBolt(0))
    SetBoltIdAndDia(*bolt);
  // This third plate is chosen by index, independently of the two that were matched by name above.
  if (const CDBMatPlate* plate = GetPlate(hwata->m_nPlateIndex))
    *hwata->m_pPlate = *plate;
}

// ---- stiffeners, middle piles, bracing -------------------------------------------------------------

void CKsarDBTypeStore::StoreStiffener(CKsarDBStiffener* pStiffener, BOOL bHorizontal, BOOL bVertical)
{
  if (!pStiffener)
    return;
  // Just one of the two sections is stored: a nonzero size picks the big one, zero the small one,
  // and the other keeps its old values.
  auto store = [&](LONG size, CDBMatBeam& big, CDBMatBeam& small)
  {
    CDBMatBeam& section = size ? big : small;
    ReReadSection(section, GetSectionKindOfName(section.m_strName));
    // The angle rule is meant for the small section alone; comparing addresses tells which of the
    // two was picked.
    if (&section == &small)
      ApplyAngleRule(section);
  };
  if (bHorizontal)
    store(pStiffener->m_nHorSize, *pStiffener->m_pHorBig, *pStiffener->m_pHorSmall);
  if (bVertical)
    store(pStiffener->m_nVerSize, *pStiffener->m_pVerBig, *pStiffener->m_pVerSmall);
}

void CKsarDBTypeStore::SetDataSaveMidPileStiffner(const CString& strName)
{
  StoreStiffener(EntryToStore(m_arrMidPileStiffner, strName), TRUE, FALSE);
}

void CKsarDBTypeStore::SetDataSaveMidPileStiffner(LONG nIndex)
{
  StoreStiffener(m_arrMidPileStiffner.GetAtOrNull(nIndex), TRUE, FALSE);
}

// The strut stiffeners need an exact name, unlike the middle-pile stiffeners, whose name form
// falls back to entry 0. This list stores its horizontal section and the vertical list its
// vertical one.
void CKsarDBTypeStore::SetDataSaveStrutStiffHor(const CString& strName)
{
  StoreStiffener(NamedEntry(m_arrStrutStiffHor, strName), TRUE, FALSE);
}

void CKsarDBTypeStore::SetDataSaveStrutStiffVer(const CString& strName)
{
  StoreStiffener(NamedEntry(m_arrStrutStiffVer, strName), FALSE, TRUE);
}

void CKsarDBTypeStore::SetDataSaveStrutStiffHor(LONG nIndex)
{
  StoreStiffener(m_arrStrutStiffHor.GetAtOrNull(nIndex), TRUE, FALSE);
}

void CKsarDBTypeStore::SetDataSaveStrutStiffVer(LONG nIndex)
{
  StoreStiffener(m_arrStrutStiffVer.GetAtOrNull(nIndex), FALSE, TRUE);
}

void CKsarDBTypeStore::StoreMidPile(CKsarDBMidPile* pPile)
{
  if (!pPile)
    return;
  // The main section is read as an H whatever its name says, while the sub-section below may be an
  // angle or a channel and takes its kind from its name.
  ReReadSection(*pPile->m_pBeam, 0);
  if (pPile->m_bSubBeam)
    ReReadSection(*pPile->m_pBeamSub, GetSectionKindOfName(pPile->m_pBeamSub->m_strName));
}

void CKsarDBTypeStore::SetDataSaveTMidPile(const CString& strName)
{
  StoreMidPile(NamedEntry(m_arrTMidPile, strName));
}

void CKsarDBTypeStore::SetDataSaveLMidPile(const CString& strName)
{
  StoreMidPile(NamedEntry(m_arrLMidPile, strName));
}

void CKsarDBTypeStore::SetDataSaveTMidPile(LONG nIndex)
{
  StoreMidPile(m_arrTMidPile.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::SetDataSaveLMidPile(LONG nIndex)
{
  StoreMidPile(m_arrLMidPile.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::SetDataSaveStrutBracing(const CString& strName)
{
  StoreStrutBracing(EntryToStore(m_arrStrutBracing, strName));
}

void CKsarDBTypeStore::SetDataSaveStrutBracing(LONG nIndex)
{
  StoreStrutBracing(m_arrStrutBracing.GetAtOrNull(nIndex));
}

// Each bracing list works on its own section field of the shared record: the first here, the
// second for middle piles, the fourth for side piles, and the fifth and sixth for the deck.
void CKsarDBTypeStore::StoreStrutBracing(CKsarDBBracing* bracing)
{
  if (bracing)
    ReReadSection(*bracing->m_pSection1, GetSectionKindOfName(bracing->m_pSection1->m_strName));
}

void CKsarDBTypeStore::SetDataSaveMidPileBracing(const CString& strName)
{
  if (CKsarDBBracing* bracing = EntryToStore(m_arrMidPileBracing, strName))
    ReReadSection(*bracing->m_pSection2, GetSectionKindOfName(bracing->m_pSection2->m_strName));
}

void CKsarDBTypeStore::SetDataSaveSidePileBracing(const CString& strName)
{
  if (CKsarDBBracing* bracing = EntryToStore(m_arrSidePileBracing, strName))
    ReReadSection(*bracing->m_pSection4, GetSectionKindOfName(bracing->m_pSection4->m_strName));
}

// ---- rakers, anchors, tie cables, rock bolts, soil nails ---------------------------------------------

void CKsarDBTypeStore::SetDataSaveRaker(const CString& strName)
{
  StoreRaker(EntryToStore(m_arrRaker, strName));
}

void CKsarDBTypeStore::SetDataSaveRaker(LONG nIndex)
{
  StoreRaker(m_arrRaker.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::StoreRaker(CKsarDBRaker* raker)
{
  if (!raker)
    return;
  ReReadSection(*raker->m_pBeam, 0);
  SetJackCapacity(raker->m_nJackType, raker->m_nJackCapacityIndex, raker->m_dJackCapacity);
  // The listed plate's values go into the raker's own plate, so a later edit of the list reaches
  // the raker only at its next store.
  if (const CDBMatPlate* plate = GetPlateRaker(raker->m_nPlateIndex))
    *raker->m_pPlate = *plate;
}

void CKsarDBTypeStore::SetDataSaveRakerPile(const CString& strName)
{
  if (CKsarDBRakerPile* pile = EntryToStore(m_arrRakerPile, strName))
    ReReadSection(*pile->m_pBeam, 0);
}

void CKsarDBTypeStore::SetDataSaveRakerPile(LONG nIndex)
{
  if (CKsarDBRakerPile* pile = m_arrRakerPile.GetAtOrNull(nIndex))
    ReReadSection(*pile->m_pBeam, 0);
}

void CKsarDBTypeStore::SetDataSaveAnchor(const CString& strName)
{
  StoreAnchor(EntryToStore(m_arrAnchor, strName));
}

void CKsarDBTypeStore::SetDataSaveAnchor(LONG nIndex)
{
  StoreAnchor(m_arrAnchor.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::StoreAnchor(CKsarDBAnchor* anchor)
{
  if (!anchor)
    return;
  *anchor->m_pWire = *SetCalcDataWire(anchor->m_pWire->m_strName);
  // The wale goes through ReReadSection because SetBogeoliSave keeps a beam-hanger link in it,
  // which a plain assignment of the row would lose.
  ReReadSection(*anchor->m_pWale, 0);
}

void CKsarDBTypeStore::SetDataSaveTieRod(const CString& strName)
{
  StoreTieRod(NamedEntry(m_arrTieRod, strName));
}

void CKsarDBTypeStore::SetDataSaveTieRod(LONG nIndex)
{
  StoreTieRod(m_arrTieRod.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::StoreTieRod(CKsarDBTieRod* tie)
{
  if (!tie)
    return;
  // The wale texts carry the member count first ("2H-300x300x10x15").
  if (tie->m_nWaleKind == 0)
  {
    // Mid(1) drops exactly one character, so the count must be a single digit: "2H-300x300x10x15"
    // is looked up as "H-300x300x10x15".
    ReReadSection(*tie->m_pWaleH, 0, tie->m_strWaleH.Mid(1));
    if (const CDBMatPlate* plate = GetPlateTie(tie->m_nPlateHIdx))
      *tie->m_pPlateH = *plate;
  }
  else if (tie->m_nWaleKind == 1)
  {
    // Kind 3 is the channel kind that GetSectionKindOfName gives for a ㄷ name. Only the section
    // and plate of the chosen wale kind are renewed; a kind other than 0 or 1 changes nothing.
    ReReadSection(*tie->m_pWaleC, 3, tie->m_strWaleC.Mid(1));
    if (const CDBMatPlate* plate = GetPlateTie(tie->m_nPlateCIdx))
      *tie->m_pPlateC = *plate;
  }
}

void CKsarDBTypeStore::SetDataSaveRockBolt(const CString& strName)
{
  StoreRockBolt(EntryToStore(m_arrRockBolt, strName));
}

void CKsarDBTypeStore::SetDataSaveRockBolt(LONG nIndex)
{
  StoreRockBolt(m_arrRockBolt.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::StoreRockBolt(CKsarDBRockBolt* bolt)
{
  if (!bolt)
    return;
  // The plate is the only part that follows a list; when the index finds none, the bolt keeps its
  // present plate.
  if (const CDBMatPlate* plate = GetPlateRockBolt(bolt->m_nPlateIndex))
    *bolt->m_pPlate = *plate;
}

void CKsarDBTypeStore::SetDataSaveSoilNail(const CString& strName)
{
  StoreSoilNail(EntryToStore(m_arrSoilNail, strName));
}

void CKsarDBTypeStore::SetDataSaveSoilNail(LONG nIndex)
{
  StoreSoilNail(m_arrSoilNail.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::StoreSoilNail(CKsarDBSoilNail* nail)
{
  if (!nail)
    return;
  if (const CDBMatPlate* plate = GetPlateSoilNail(nail->m_nPlateIndex))
    *nail->m_pPlate = *plate;
}

// ---- deck and connections -----------------------------------------------------------------------------

void CKsarDBTypeStore::SetDataSaveJuhyeng(const CString& strName)
{
  StoreJuhyeng(EntryToStore(m_arrJuhyeung, strName));
}

void CKsarDBTypeStore::SetDataSaveJuhyeng(LONG nIndex)
{
  StoreJuhyeng(m_arrJuhyeung.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::StoreJuhyeng(CKsarDBMainGirder* girder)
{
  if (!girder)
    return;
  // An H section is typed H also when only the H-pile table holds it.
  CDBMatBeam& beam = *girder->m_pBeam;
  if (beam.m_strName.Find("H") >= 0)
  {
    ReReadSection(beam, 0);
    // The type is written after the reread in all three branches, because the row replaces the
    // type along with everything else.
    beam.m_nType = 0;
  }
  else if (beam.m_strName.Find("ㄷ") >= 0)
  {
    ReReadSection(beam, 3);
    beam.m_nType = 4;
  }
  else
  {
    // A name with neither mark, such as "I-700x300x13x24", ends up here and is read as kind 4 with
    // type 1.
    ReReadSection(beam, 4);
    beam.m_nType = 1;
  }
  ReReadAngle(*girder->m_pAngle);
}

void CKsarDBTypeStore::SetDataSaveBokBracing(const CString& strName)
{
  StoreBokBracing(EntryToStore(m_arrBokBracing, strName));
}

void CKsarDBTypeStore::SetDataSaveBokBracing(LONG nIndex)
{
  StoreBokBracing(m_arrBokBracing.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::StoreBokBracing(CKsarDBBracing* bracing)
{
  if (!bracing)
    return;
  for (CDBMatBeam* section : {bracing->m_pSection5.get(), bracing->m_pSection6.get()})
  {
    // Angles go through ReReadAngle so that their type is set along with their values; any other
    // name is read as an H section.
    if (section->m_strName.Find("L") >= 0)
      ReReadAngle(*section);
    else
      ReReadSection(*section, 0);
  }
}

void CKsarDBTypeStore::SetDataSaveBearing(const CString& strName)
{
  StoreBearing(EntryToStore(m_arrBearing, strName));
}

void CKsarDBTypeStore::SetDataSaveBearing(LONG nIndex)
{
  StoreBearing(m_arrBearing.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::StoreBearing(CKsarDBBearingBeam* beam)
{
  if (!beam)
    return;
  // The test is for "H-" with its dash, and every other name is read as a channel, so an H section
  // must be written in that form.
  ReReadSection(*beam->m_pBeam, beam->m_pBeam->m_strName.Find("H-") >= 0 ? 0 : 3);
  if (beam->m_pAngle->m_strName.Find("L") >= 0)
    ReReadAngle(*beam->m_pAngle);
  else
    ReReadSection(*beam->m_pAngle, 0);
}

void CKsarDBTypeStore::SetDataSavePieceBracket(const CString& strName)
{
  StorePieceBracket(EntryToStore(m_arrPieceBracket, strName));
}

void CKsarDBTypeStore::SetDataSavePieceBracket(LONG nIndex)
{
  StorePieceBracket(m_arrPieceBracket.GetAtOrNull(nIndex));
}

void CKsarDBTypeStore::StorePieceBracket(CKsarDBPieceBracket* bracket)
{
  if (!bracket)
    return;
  // Position 0 is the column's own section, which leaves the bracket's section alone.
  if (bracket->m_nBeamIndex > 0 && bracket->m_nBeamIndex < m_sArrPieceBracket.GetSize())
  {
    // The name has to be written before the reread, which looks the section up by it. An index
    // beyond the combo list keeps the present section.
    bracket->m_pBeam->m_strName = m_sArrPieceBracket[bracket->m_nBeamIndex];
    ReReadSection(*bracket->m_pBeam, 0);
  }
  *bracket->m_pBolt = *SetCalcDataBolt(bracket->m_pBolt->m_strName);
}

void CKsarDBTypeStore::SetDataSaveUBolt()
{
  // This step takes no name or index: it goes through the whole list and leaves entries whose name
  // has no L unchanged.
  for (LONG i = 0; i < GetUBoltSize(); ++i)
  {
    CDBMatBeam& angle = *GetUBolt(i)->m_pAngle;
    if (angle.m_strName.Find("L") >= 0)
      ReReadAngle(angle);
  }
}

void CKsarDBTypeStore::SetDataSaveGrouting(const CString& /*strName*/) {}

void CKsarDBTypeStore::SetDataSaveBogeoli(const CString& strName)
{
  // An angle bracket's properties follow its (possibly changed) angle name.
  CKsarDBBogeoli* pBracket = NamedEntry(m_arrBogeoli, strName);
  // An unknown name, another material or an empty angle name each leave the bracket as it is.
  if (pBracket && pBracket->m_nMaterial == 1 && !pBracket->m_pBeam->m_strName.IsEmpty())
    ReReadAngle(*pBracket->m_pBeam);
}

void CKsarDBTypeStore::SetDataSaveBokgong(const CString& /*strName*/) {}
