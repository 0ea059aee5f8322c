// The deck: destruction, copy, stream and the relinking of its members.
#include "Deck/KsarLinning.h"

#include "Deck/DeckStream.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Deck/KsarUserDefLinning.h"
#include "Member/SmartContainers.h"
#include "Support/MemberCopy.h"
#include "Support/KsarPileBracing.h"
#include "Support/LegacyCollections.h"
#include "Support/MemberStream.h"

#include "ObjectContainers.h"

#include <array>
#include <utility>

namespace
{
// Manages a deck that owns its members through string-keyed maps: nine maps of smart data, listed
// by MemberMaps, and one of excavation records, which is handled apart because its entries are
// deleted and streamed as CObject. The stream holds the base part, a version, the plain fields and
// then the maps in a fixed order. Loading reads everything into locals before it touches the deck,
// so a read that throws leaves the deck as it was. Only then are the maps exchanged, the members
// given their parent and the bearing beam data set.
constexpr int kVersion = 3;

// Members loaded aside; deleted unless taken over.
struct LoadedMap
{
  CMapStringToPtr map;
  // Whatever the map holds at the end of the scope is deleted, which also covers a load that
  // breaks off halfway.
  ~LoadedMap() { DeleteSmartMap(map); }
};
struct LoadedRecords
{
  CMapStringToPtr map;
  ~LoadedRecords() { DeleteMapEntries<CBokgongExcavation, CObject>(map); }
};

// Every field before the maps, in stored order.
void IoFields(CArchive& ar, auto& f, int v)
{
  // The auto parameter lets this free function work on the deck's data struct without naming its
  // type. The same calls read and write, so their order is the file format.
  IoAll(ar, f.m_bUse, f.m_nIdxBokgong, f.m_nIdxMainGirder, f.m_strLinningName);
  for (int& n : f.m_nValue23)
    Io(ar, n);
  for (CDPoint& pt : f.m_ptValue19)
    IoXy(ar, pt);
  Io(ar, f.m_nValue17);
  for (CDPoint& pt : f.m_ptValue25)
    IoXy(ar, pt);
  IoAll(ar, f.m_nValue26, f.m_dValue27, f.m_nValue28, f.m_dTopAboveGround, f.m_dValue31);
  for (int& n : f.m_nValue32)
    Io(ar, n);
  IoAll(ar, f.m_dValue43, f.m_nDeflection, f.m_dLoadVehicle, f.m_dLoadAdd, f.m_dWeightRatio, f.m_dImpact,
        f.m_dWeightTotal);
  IoAll(ar, f.m_nValue38, f.m_nValue46, f.m_nVehicleClass, f.m_dValue48, f.m_dValue50, f.m_nIdxGirderBracing,
        f.m_nValue53, f.m_dBearingOffsetFrTop, f.m_nValue55);
  // Stored always; an older record holds only the first ones.
  double d[4] = {f.m_dBearingElev, f.m_dMGirderProtrusionStt, f.m_dMGirderProtrusionEnd,
                 f.m_dGirderBracingIntervalFrStt};
  // The four late fields sit in the middle of the record, ahead of the arrays, so the tests must
  // match the stored version exactly or the arrays would start at the wrong place. Version 1 holds
  // the bearing elevation only, version 2 adds the two protrusions and version 3 the bracing
  // interval.
  if (ar.IsStoring())
    IoAll(ar, d[0], d[1], d[2], d[3]);
  else
  {
    if (v > 0)
      Io(ar, f.m_dBearingElev);
    if (v > 1)
      IoAll(ar, f.m_dMGirderProtrusionStt, f.m_dMGirderProtrusionEnd);
    if (v > 2)
      Io(ar, f.m_dGirderBracingIntervalFrStt);
  }
  f.m_arrOutline.Serialize(ar);
  f.m_arrValue24[0].Serialize(ar);
  f.m_arrValue24[1].Serialize(ar);
  f.m_arrOutline3D.Serialize(ar);
  f.m_arrValue52.Serialize(ar);
}
} // namespace

std::array<CMapStringToPtr*, 9> CKsarLinning::MemberMaps()
{
  // The destructor, the parent links and the temp pointers all run over this list. A new member
  // map needs an entry here, and also its own line in the assignment and in both halves of
  // Serialize. The order here is not the stored order.
  return {&m_mapLinningBoard,       &m_mapBearing,        &m_mapMainGirder, &m_mapGirderBracing,
          &m_mapGirderStiffner,     &m_mapUserDefLinning, &m_mapMidPile,    &m_mapPeaceBracketBearing,
          &m_mapPeaceBracketMidPile};
}

CKsarLinning::~CKsarLinning()
{
  // The excavation records are not in MemberMaps, so the loop below would not reach them.
  DeleteMapEntries<CBokgongExcavation, CObject>(m_mapExcavation);
  for (CMapStringToPtr* pMap : MemberMaps())
    DeleteSmartMap(*pMap);
}

CKsarLinning& CKsarLinning::operator=(const CKsarLinning& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  // The maps hold untyped pointers, so each call has to name the class of its entries.
  CopySmartMap<CKsarLinningBoard>(m_mapLinningBoard, src.m_mapLinningBoard);
  CopySmartMap<CKsarBearingBeam>(m_mapBearing, src.m_mapBearing);
  CopySmartMap<CKsarMainGirder>(m_mapMainGirder, src.m_mapMainGirder);
  CopySmartMap<CKsarGirderBracing>(m_mapGirderBracing, src.m_mapGirderBracing);
  CopySmartMap<CKsarGirderStiffner>(m_mapGirderStiffner, src.m_mapGirderStiffner);
  CopySmartMap<CKsarUserDefLinning>(m_mapUserDefLinning, src.m_mapUserDefLinning);
  CopySmartMap<CKsarLMidPile>(m_mapMidPile, src.m_mapMidPile);
  CopySmartMap<CKsarPeaceBracket_BearingBeam>(m_mapPeaceBracketBearing, src.m_mapPeaceBracketBearing);
  CopySmartMap<CKsarPeaceBracket_LMidPile>(m_mapPeaceBracketMidPile, src.m_mapPeaceBracketMidPile);
  m_d = src.m_d;
  m_strPosChoice = src.m_strPosChoice;
  return *this;
}

void CKsarLinning::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarLinning::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarLinning>(pSrc);
}

void CKsarLinning::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    CKsarSmartData::Serialize(ar);
    int v = kVersion;
    Io(ar, v);
    IoFields(ar, m_d, kVersion);
    SerializeSmartMap<CKsarLinningBoard>(ar, m_mapLinningBoard);
    SerializeSmartMap<CKsarBearingBeam>(ar, m_mapBearing);
    SerializeMap<CBokgongExcavation, CObject>(ar, m_mapExcavation);
    SerializeSmartMap<CKsarMainGirder>(ar, m_mapMainGirder);
    SerializeSmartMap<CKsarGirderBracing>(ar, m_mapGirderBracing);
    SerializeSmartMap<CKsarUserDefLinning>(ar, m_mapUserDefLinning);
    SerializeSmartMap<CKsarLMidPile>(ar, m_mapMidPile);
    // Nothing of the deck goes into these two places, but the loading half expects them between
    // the piles and the stiffeners.
    SerializeDroppedMap<CKsarLMidPileStiffner>(ar);
    SerializeDroppedMap<CKsarMidPileBracing>(ar);
    SerializeSmartMap<CKsarGirderStiffner>(ar, m_mapGirderStiffner);
    SerializeSmartMap<CKsarPeaceBracket_BearingBeam>(ar, m_mapPeaceBracketBearing);
    SerializeSmartMap<CKsarPeaceBracket_LMidPile>(ar, m_mapPeaceBracketMidPile);
    return;
  }
  CKsarSmartData base;
  base.CKsarSmartData::Serialize(ar);
  int v = 0;
  Io(ar, v);
  // The version is checked before any field is read, since it decides how many of them the record
  // holds.
  CheckStoredVersion(ar, v, kVersion, "CKsarLinning");
  // Starts from the current data rather than from defaults, so a field that an older record lacks
  // keeps the value the deck has now. Loading a version 2 record, for example, leaves the bracing
  // interval unchanged.
  CData loaded = m_d;
  IoFields(ar, loaded, v);
  LoadedMap boards, bearings, girders, bracings, userDefs, piles, stiffeners, bracketsBearing, bracketsPile;
  LoadedRecords excavations;
  SerializeSmartMap<CKsarLinningBoard>(ar, boards.map);
  SerializeSmartMap<CKsarBearingBeam>(ar, bearings.map);
  SerializeMap<CBokgongExcavation, CObject>(ar, excavations.map);
  SerializeSmartMap<CKsarMainGirder>(ar, girders.map);
  SerializeSmartMap<CKsarGirderBracing>(ar, bracings.map);
  SerializeSmartMap<CKsarUserDefLinning>(ar, userDefs.map);
  SerializeSmartMap<CKsarLMidPile>(ar, piles.map);
  // Records of older builds, read and dropped.
  SerializeDroppedMap<CKsarLMidPileStiffner>(ar);
  SerializeDroppedMap<CKsarMidPileBracing>(ar);
  SerializeSmartMap<CKsarGirderStiffner>(ar, stiffeners.map);
  SerializeSmartMap<CKsarPeaceBracket_BearingBeam>(ar, bracketsBearing.map);
  SerializeSmartMap<CKsarPeaceBracket_LMidPile>(ar, bracketsPile.map);

  // The archive is not read beyond this point; from here on the deck itself changes.
  TakeStoredBase(base);
  m_d = std::move(loaded);
  SwapOwnedPointers(m_mapExcavation, excavations.map);
  SwapOwnedPointers(m_mapLinningBoard, boards.map);
  SwapOwnedPointers(m_mapBearing, bearings.map);
  SwapOwnedPointers(m_mapMainGirder, girders.map);
  SwapOwnedPointers(m_mapGirderBracing, bracings.map);
  SwapOwnedPointers(m_mapGirderStiffner, stiffeners.map);
  SwapOwnedPointers(m_mapUserDefLinning, userDefs.map);
  SwapOwnedPointers(m_mapMidPile, piles.map);
  SwapOwnedPointers(m_mapPeaceBracketBearing, bracketsBearing.map);
  SwapOwnedPointers(m_mapPeaceBracketMidPile, bracketsPile.map);
  // Both steps work on the deck's own maps and so have to follow the exchanges above. The parents
  // are set first, so SetBearingBeamData meets members that are already linked.
  InitSmartData();
  SetBearingBeamData();
}

void CKsarLinning::InitSmartData()
{
  for (CMapStringToPtr* pMap : MemberMaps())
    SetMapParentAll(*pMap);
}

void CKsarLinning::SetTempPointer()
{
  // The members' catalogue getters start from their own temp object, so the deck passes its own
  // down to them. The pass reaches only the members present at the time of the call.
  for (CMapStringToPtr* pMap : MemberMaps())
    for (CKsarSmartData& data : SmartItems<CKsarSmartData>(*pMap))
      data.SetTempObj(GetTempObj());
}

DWORD CKsarLinning::GetSelectJuHyeungType() const
{
  // Later checks override earlier ones: the second selection decides over the first, the first over
  // the third.
  const auto isSet = [this](int nIndex)
  { return GetMainGirderSelection(0, nIndex) != -1 || GetMainGirderSelection(1, nIndex) != -1; };
  // An index counts as set when either of the two rows holds something other than -1; with none
  // set the result stays 0. The codes replace one another and are not combined as flags: with
  // indexes 0 and 2 set, 0x10 is overwritten by 1, and with index 1 set as well the result is
  // 0x100.
  DWORD nType = 0;
  if (isSet(2))
    nType = 0x10;
  if (isSet(0))
    nType = 1;
  if (isSet(1))
    nType = 0x100;
  return nType;
}
