// CKsarDBDefault: construction, copying, the built-in filling, adding entries with defaults and
// the upkeep of every load.
#include "Catalogue/KsarDBDefault.h"

#include "Archive.h"
#include "File.h"

#include <algorithm>
#include <memory>

CKsarDBDefault::CKsarDBDefault() : CKsarDBTypeStore(this, TRUE) {}

// Used by Serialize for the temporary catalogue that a load fills before its items are swapped in.
// It differs from the default constructor only in the flag handed to the base.
CKsarDBDefault::CKsarDBDefault(StreamOnly) : CKsarDBTypeStore(this, FALSE) {}

CKsarDBDefault::~CKsarDBDefault() = default;

// Stores the source into memory and loads it back here. What the stream does not hold, such as
// m_pOwner, keeps this catalogue's own value. If the load throws, the stored items here are
// unchanged, because Serialize swaps them in only after reading everything.
CKsarDBDefault& CKsarDBDefault::operator=(const CKsarDBDefault& src)
{
  if (this == &src)
    return *this;
  // Through the stream: some records' assignment leaves stored fields out (names, remarks), and a
  // copy of a catalogue must hold everything the source would store. Storing changes nothing.
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    const_cast<CKsarDBDefault&>(src).Serialize(ar);
    // Flushes the archive's buffer into the file; the load below needs the complete stream.
    ar.Close();
  }
  // Storing leaves the position at the end of the file, where a load would find nothing.
  file.SeekToBegin();
  {
    CArchive ar(&file, CArchive::load);
    Serialize(ar);
  }
  SetDBDefaultPoint();
  return *this;
}

// Fills only the lists that are empty, so it can run on a loaded catalogue or run twice without
// touching existing entries.
void CKsarDBDefault::SetDBDefault()
{
  // In this order: the struts copy corner brace 0, the joints read the first wall, strut, deck
  // middle pile and raker, and the grouting types the walls.
  if (GetHwataSize() == 0)
    MakeTempHwataDefault();
  if (GetStrutSize() == 0)
    MakeTempStrutDefault();
  if (GetMidPileStiffnerSize() == 0)
    MakeTempMidPileStiffner();
  if (GetStrutStiffHorSize() == 0)
    MakeTempStrutStiffHorDefault();
  if (GetStrutStiffVerSize() == 0)
    MakeTempStrutStiffVerDefault();
  if (GetStrutBracingSize() == 0)
    MakeTempBracingDefault();
  if (GetTMidPileSize() == 0)
    MakeTempTMidPileDefault();
  if (GetLMidPileSize() == 0)
    MakeTempLMidPileDefault();
  if (GetRakerSize() == 0)
    MakeTempRakerDefault();
  if (GetRakerPileSize() == 0)
    MakeTempRakerPileDefault();
  if (GetAnchorSize() == 0)
    MakeTempAnchorDefault();
  if (GetTieRodSize() == 0)
    MakeTempTieRodDefault();
  if (GetRockBoltSize() == 0)
    MakeTempRockBoltDefault();
  if (GetSoilNailSize() == 0)
    MakeTempSoilNailDefault();
  if (GetBokgongSize() == 0)
    MakeTempBokgongDefault();
  if (GetJuhyeungSize() == 0)
    MakeTempJuhyeungDefault();
  if (GetBokBracingSize() == 0)
    MakeTempBokBracingDefault();
  if (GetBearingSize() == 0)
    MakeTempBearingDefault();
  if (GetPieceBracketSize() == 0)
    MakeTempPieceBracketDefault();
  if (GetSoilWallSize() == 0)
    MakeTempSoilWallDefault();
  if (GetSoilWallMixSize() == 0)
    MakeTempSoilWallMixDefault();
  if (GetWeldingSize() == 0)
    MakeTempWeldingDefault();
  if (GetBoltingSize() == 0)
    MakeTempBoltingDefault();
  if (GetBogeoliSize() == 0)
    MakeTempBogeoliDefault();
  if (GetGroutingSize() == 0)
    MakeTempGroutingDefault();
  if (GetGroutingSystemSize() == 0)
    MakeTempGroutingSystemDefault();
  // A single record instead of a list, so a null pointer stands for "not filled yet".
  if (!m_pPS2Wale)
    MakeTempPS2WaleDefault();
  if (GetUBoltSize() == 0)
    MakeTempUBoltDefault();
  // Runs on every call, even when no list had to be filled.
  SetInputComboStrut();
}

// ---- adding with defaults ----------------------------------------------------------------------------

template <class T, class Build, class Set>
T* CKsarDBDefault::AddWithDefaults(COwnedObArray<T>& list, LONG nIndex, Build build, Set set)
{
  // Zero or a negative index inserts nothing: the list's own filler runs and entry 0 is returned,
  // or null if the list is still empty.
  if (nIndex <= 0)
  {
    build();
    return list.GetAtOrNull(0);
  }
  // An index past the end appends: with 3 entries, index 10 becomes 3. An index inside the list
  // pushes the later entries up by one. Stored indexes into the list are moved by ShiftTypeRefs,
  // which is not called here.
  const LONG index = std::min<LONG>(nIndex, static_cast<LONG>(list.GetSize()));
  // The record has to exist before the defaults are set, because the setter finds it by index.
  InsertNew(list, index);
  set(index);
  return list.GetAtOrNull(index);
}

// This and most of the AddTemp methods below only name three things for AddWithDefaults: the list,
// the filler for an index of 0 or less, and the setter for one entry. The returned pointer belongs
// to the list, so the caller must not delete it.
CKsarDBStiffener* CKsarDBDefault::AddTempLMidPileStiffner(LONG nIndex)
{
  return AddWithDefaults(
      m_arrMidPileStiffner, nIndex, [this] { MakeTempMidPileStiffner(); },
      [this](LONG k) { SetMidPileStiffnerDefault(k); });
}

CKsarDBStiffener* CKsarDBDefault::AddTempStrutStiffHor(LONG nIndex)
{
  return AddWithDefaults(
      m_arrStrutStiffHor, nIndex, [this] { MakeTempStrutStiffHorDefault(); },
      [this](LONG k) { SetStrutStiffHorDefault(k); });
}

CKsarDBStiffener* CKsarDBDefault::AddTempStrutStiffVer(LONG nIndex)
{
  return AddWithDefaults(
      m_arrStrutStiffVer, nIndex, [this] { MakeTempStrutStiffVerDefault(); },
      [this](LONG k) { SetStrutStiffVerDefault(k); });
}

// The setter's name differs from the list's: entries of m_arrTMidPile get their defaults from
// SetStrutMidPileDefault, those of m_arrLMidPile from SetLMidPileDefault.
CKsarDBMidPile* CKsarDBDefault::AddTempTMidPile(LONG nIndex)
{
  return AddWithDefaults(
      m_arrTMidPile, nIndex, [this] { MakeTempTMidPileDefault(); },
      [this](LONG k) { SetStrutMidPileDefault(k); });
}

CKsarDBMidPile* CKsarDBDefault::AddTempLMidPile(LONG nIndex)
{
  return AddWithDefaults(
      m_arrLMidPile, nIndex, [this] { MakeTempLMidPileDefault(); },
      [this](LONG k) { SetLMidPileDefault(k); });
}

CKsarDBBracing* CKsarDBDefault::AddTempStrutBracing(LONG nIndex)
{
  return AddWithDefaults(
      m_arrStrutBracing, nIndex, [this] { MakeTempBracingDefault(); },
      [this](LONG k) { SetStrutBracingDefault(k); });
}

// SetDBDefault does not look at this list or at the side-pile bracing list. In this file their
// fillers run only when these two methods get an index of 0 or less.
CKsarDBBracing* CKsarDBDefault::AddTempMidPileBracing(LONG nIndex)
{
  return AddWithDefaults(
      m_arrMidPileBracing, nIndex, [this] { MakeTempMidPileBracingDefault(); },
      [this](LONG k) { SetMidPileBracingDefault(k); });
}

CKsarDBBracing* CKsarDBDefault::AddTempSidePileBracing(LONG nIndex)
{
  return AddWithDefaults(
      m_arrSidePileBracing, nIndex, [this] { MakeTempSidePileBracingDefault(); },
      [this](LONG k) { SetSidePileBracingDefault(k); });
}

CKsarDBRaker* CKsarDBDefault::AddTempRaker(LONG nIndex)
{
  return AddWithDefaults(
      m_arrRaker, nIndex, [this] { MakeTempRakerDefault(); }, [this](LONG k) { SetRakerDefault(k); });
}

CKsarDBRakerPile* CKsarDBDefault::AddTempRakerPile(LONG nIndex)
{
  return AddWithDefaults(
      m_arrRakerPile, nIndex, [this] { MakeTempRakerPileDefault(); },
      [this](LONG k) { SetRakerPileDefault(k); });
}

CKsarDBTieRod* CKsarDBDefault::AddTempTieRod(LONG nIndex)
{
  return AddWithDefaults(
      m_arrTieRod, nIndex, [this] { MakeTempTieRodDefault(); }, [this](LONG k) { SetTieRodDefault(k); });
}

CKsarDBRockBolt* CKsarDBDefault::AddTempRockBolt(LONG nIndex)
{
  return AddWithDefaults(
      m_arrRockBolt, nIndex, [this] { MakeTempRockBoltDefault(); },
      [this](LONG k) { SetRockBoltDefault(k); });
}

CKsarDBSoilNail* CKsarDBDefault::AddTempSoilNail(LONG nIndex)
{
  return AddWithDefaults(
      m_arrSoilNail, nIndex, [this] { MakeTempSoilNailDefault(); },
      [this](LONG k) { SetSoilNailDefault(k); });
}

CKsarDBBokgong* CKsarDBDefault::AddTempBokgong(LONG nIndex)
{
  return AddWithDefaults(
      m_arrBokgong, nIndex, [this] { MakeTempBokgongDefault(); }, [this](LONG k) { SetBokgongDefault(k); });
}

CKsarDBAnchor* CKsarDBDefault::AddTempAnchor(LONG nIndex)
{
  return AddWithDefaults(
      m_arrAnchor, nIndex, [this] { MakeTempAnchorDefault(); }, [this](LONG k) { SetAnchorDefault(k); });
}

CKsarDBMainGirder* CKsarDBDefault::AddTempJuhyeung(LONG nIndex)
{
  return AddWithDefaults(
      m_arrJuhyeung, nIndex, [this] { MakeTempJuhyeungDefault(); },
      [this](LONG k) { SetJuhyeungDefault(k); });
}

CKsarDBBracing* CKsarDBDefault::AddTempBokBracing(LONG nIndex)
{
  return AddWithDefaults(
      m_arrBokBracing, nIndex, [this] { MakeTempBokBracingDefault(); },
      [this](LONG k) { SetBokBracingDefault(k); });
}

CKsarDBBearingBeam* CKsarDBDefault::AddTempBearing(LONG nIndex)
{
  return AddWithDefaults(
      m_arrBearing, nIndex, [this] { MakeTempBearingDefault(); }, [this](LONG k) { SetBearingDefault(k); });
}

CKsarDBPieceBracket* CKsarDBDefault::AddTempPieceBracket(LONG nIndex)
{
  return AddWithDefaults(
      m_arrPieceBracket, nIndex, [this] { MakeTempPieceBracketDefault(); },
      [this](LONG k) { SetPieceBracketDefault(k); });
}

CKsarDBRetainingWall* CKsarDBDefault::AddTempSoilWall(LONG nIndex)
{
  return AddWithDefaults(
      m_arrSoilWall, nIndex, [this] { MakeTempSoilWallDefault(); },
      [this](LONG k) { SetSoilWallDefault(k); });
}

CKsarDBMixSoilWallDB* CKsarDBDefault::AddTempSoilWallMix(LONG nIndex)
{
  return AddWithDefaults(
      m_arrSoilWallMix, nIndex, [this] { MakeTempSoilWallMixDefault(); },
      [this](LONG k) { SetSoilWallMixDefault(k); });
}

CKsarDBWeldingJoint* CKsarDBDefault::AddTempWelding(LONG nIndex)
{
  return AddWithDefaults(
      m_arrWelding, nIndex, [this] { MakeTempWeldingDefault(); }, [this](LONG k) { SetWeldingDefault(k); });
}

CKsarDBBoltingJoint* CKsarDBDefault::AddTempBolting(LONG nIndex)
{
  return AddWithDefaults(
      m_arrBolting, nIndex, [this] { MakeTempBoltingDefault(); }, [this](LONG k) { SetBoltingDefault(k); });
}

CKsarDBBogeoli* CKsarDBDefault::AddTempBogeoli(LONG nIndex)
{
  return AddWithDefaults(
      m_arrBogeoli, nIndex, [this] { MakeTempBogeoliDefault(); }, [this](LONG k) { SetBogeoliDefault(k); });
}

CKsarDBUBolt* CKsarDBDefault::AddTempUBolt(LONG nIndex)
{
  return AddWithDefaults(
      m_arrUBolt, nIndex, [this] { MakeTempUBoltDefault(); }, [this](LONG k) { SetUBoltDefault(k); });
}

// The second argument has no effect. With an index of 0 or less the filler copies corner brace 0,
// so m_arrHwata should be filled first, as SetDBDefault does.
CKsarDBStrut* CKsarDBDefault::AddTempStrut(LONG nIndex, LONG /*nUnused*/)
{
  return AddWithDefaults(
      m_arrStrut, nIndex, [this] { MakeTempStrutDefault(); }, [this](LONG k) { SetStrutDefaultExtra(k); });
}

// Does not share AddWithDefaults because index 0 means something else here: it inserts a new
// record at the front and the former entry 0 becomes entry 1. Only a negative index runs the
// filler.
CKsarDBHwata* CKsarDBDefault::AddTempHwata(LONG nIndex)
{
  if (nIndex < 0)
  {
    MakeTempHwata(2);
    return GetHwata(0);
  }
  // Limits the index to the list size, so a larger one appends.
  const LONG index = std::min<LONG>(nIndex, GetHwataSize());
  InsertNew(m_arrHwata, index);
  SetHwataDefault(index);
  return GetHwata(index);
}

// Appends in every case and runs no filler, so on an empty list the new record becomes entry 0.
// Existing entries keep their indexes.
CKsarDBGrouting* CKsarDBDefault::AddTempGrouting(LONG /*nIndex*/)
{
  // The defaults go to the new record whatever position the caller names.
  const LONG index = GetGroutingSize();
  CKsarDBGrouting* grouting = InsertNew(m_arrGrouting, index);
  SetGroutingDefault(index);
  return grouting;
}

// ---- upkeep of every load ----------------------------------------------------------------------------

void CKsarDBDefault::RefreshStoredAngle(CDBMatBeam& angle)
{
  // A reference to the angle's own name, so it shows the replacement once that is assigned below.
  // The lookup result is therefore taken first.
  const CString& name = angle.m_strName;
  // A row ID of 0 means that the table has no such name. An empty name counts as unknown without a
  // lookup, and one hit in either table is enough.
  const bool known = !name.IsEmpty() && (ReadRowID("EqualAngles", "Field2", name) != 0 ||
                                         ReadRowID("UnequalAngles", "Field2", name) != 0);
  if (!known)
    angle.m_strName = "L-90x90x10x10";
  // Runs for known names too, so the section values come from the section database and not from
  // the stored file. It has to follow the replacement, since it reads by the name that then
  // stands.
  ReReadAngle(angle);
}

// Called at the end of every catalogue load, once the loaded lists have been taken over.
void CKsarDBDefault::SetBearingBeamAngle()
{
  // Without an open database no name could be found and RefreshStoredAngle would replace them all
  // with its default, so the stored angles are left as they are.
  if (!m_DBControl.IsOpenDB())
    return;
  for (LONG i = 0; i < GetBearingSize(); ++i)
    RefreshStoredAngle(*m_arrBearing.GetAt(i)->m_pAngle);
}

// The same refresh for the angles of the Juhyeung entries, under the same condition on the
// database.
void CKsarDBDefault::SetJuhyeungBeamAngle()
{
  if (!m_DBControl.IsOpenDB())
    return;
  for (LONG i = 0; i < GetJuhyeungSize(); ++i)
    RefreshStoredAngle(*m_arrJuhyeung.GetAt(i)->m_pAngle);
}

// Works out each bracket's beam index again from its beam name. It searches the combo list
// m_sArrPieceBracket, so it must run after that list has been loaded; no section database is
// needed.
void CKsarDBDefault::SetPieceBracketBeam()
{
  for (LONG i = 0; i < GetPieceBracketSize(); ++i)
  {
    CKsarDBPieceBracket& bracket = *GetPieceBracket(i);
    const CString& name = bracket.m_pBeam->m_strName;
    // Set before the search so that a name missing from the list ends at 0 and not at an old
    // index. The result 0 can thus mean either the first entry or no match.
    bracket.m_nBeamIndex = 0;
    // This text means "same as the column steel": it names no section of its own, so the index
    // stays 0 without a search.
    if (name == "기둥강재와 동일적용")
      continue;
    for (INT_PTR j = 0; j < m_sArrPieceBracket.GetSize(); ++j)
    {
      if (m_sArrPieceBracket[j] == name)
      {
        // The first match wins if the list holds a name twice.
        bracket.m_nBeamIndex = static_cast<LONG>(j);
        break;
      }
    }
  }
}

// Derives the number from the ID of the anchor's wire by fixed ranges: ID 4 gives 1, ID 5 gives 7,
// ID 17 gives 19. A missing anchor or an ID outside 1 to 17 gives 0, which a caller must rule out
// before dividing by it. Renumbering the wires means changing these ranges too.
LONG CKsarDBDefault::GetAnchorWireSu(LONG nAnchor) const
{
  const CKsarDBAnchor* anchor = GetAnchor(nAnchor);
  if (!anchor)
    return 0;
  const LONG key = anchor->m_pWire->m_nID;
  if (key >= 1 && key <= 4)
    return 1;
  if (key >= 5 && key <= 14)
    return 7;
  if (key >= 15 && key <= 17)
    return 19;
  return 0;
}
