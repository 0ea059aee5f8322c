// The support level: construction, stream, copy, relinking and the numbering of its maps.
#include "Support/KsarSppStep.h"

#include "Support/KsarEarthAnchor.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarRaker.h"
#include "Support/KsarRakerPile.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Support/MemberCopy.h"

#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"

#include "ObjectContainers.h"

#include <memory>
#include <utility>

namespace
{
// Raise this together with a new gated block at the end of SerializeMaps. A new member map must
// also join the lists in DeleteMember, TakeOverLoaded, operator=, SetTempPointer and
// InitSmartData.
constexpr int kSppStepVersion = 3;
} // namespace

CKsarSppStep::CKsarSppStep() = default;

CKsarSppStep::~CKsarSppStep()
{
  DeleteMember();
  // These three lists hold object pointers that the level must delete; the text lists beside them
  // hold strings and clean up themselves.
  for (CObArray* pArr : {&m_arrWorkRecord1, &m_arrWorkRecord2, &m_arrWorkRecord3})
    DeleteObArrayEntries(*pArr);
  for (CObArray& arr : m_arrPolygon)
    DeleteObArrayEntries(arr);
}

// The maps hold plain pointers, so a map left out of this list would leak its members when the
// level is destroyed.
void CKsarSppStep::DeleteMember()
{
  for (CMapStringToPtr* pMap :
       {&m_mapWale, &m_mapPS2Wale, &m_mapStrut, &m_mapTieCable, &m_mapHStiffner, &m_mapVStiffner,
        &m_mapHBracing, &m_mapRaker, &m_mapRakerBase, &m_mapRakerPileHor, &m_mapRakerPileVer,
        &m_mapEarthAnchor, &m_mapRockBolt, &m_mapSoilNail, &m_mapMidPileBracing, &m_mapMidPileStiffner,
        &m_mapSidePileBracing})
    DeleteSmartMap(*pMap);
}

// This sequence is the stored format and differs from the map numbers: horizontal bracing, No. 5,
// comes before horizontal stiffeners, No. 4. The type argument must match the map, because the
// untyped map cannot reveal a mismatch.
void CKsarSppStep::SerializeMaps(CArchive& ar, int nVersion)
{
  SerializeSmartMap<CKsarWale>(ar, m_mapWale);
  SerializeSmartMap<CKsarWale>(ar, m_mapPS2Wale);
  SerializeSmartMap<CKsarStrut>(ar, m_mapStrut);
  SerializeSmartMap<CKsarTieCable>(ar, m_mapTieCable);
  SerializeSmartMap<CKsarStrutBracing>(ar, m_mapHBracing);
  SerializeSmartMap<CKsarHStiffner>(ar, m_mapHStiffner);
  SerializeSmartMap<CKsarRaker>(ar, m_mapRaker);
  SerializeSmartMap<CKsarEarthAnchor>(ar, m_mapEarthAnchor);
  SerializeSmartMap<CKsarRockBolt>(ar, m_mapRockBolt);
  SerializeSmartMap<CKsarSoilNail>(ar, m_mapSoilNail);
  SerializeSmartMap<CKsarRakerBase>(ar, m_mapRakerBase);
  // Each later version appends maps after the older ones. A version 1 stream yields 11 + 3 = 14
  // maps, and the raker piles and side-pile bracing stay empty in the fresh level being loaded.
  if (nVersion > 0)
  {
    SerializeSmartMap<CKsarVStiffner>(ar, m_mapVStiffner);
    SerializeSmartMap<CKsarMidPileBracing>(ar, m_mapMidPileBracing);
    SerializeSmartMap<CKsarMidPileStiffner>(ar, m_mapMidPileStiffner);
  }
  if (nVersion > 1)
  {
    SerializeSmartMap<CKsarRakerPileHor>(ar, m_mapRakerPileHor);
    SerializeSmartMap<CKsarRakerPileVer>(ar, m_mapRakerPileVer);
  }
  if (nVersion > 2)
    SerializeSmartMap<CKsarSidePileBracing>(ar, m_mapSidePileBracing);
}

void CKsarSppStep::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The qualified name calls the base version directly; a virtual call would enter this method
    // again without end.
    CKsarSmartData::Serialize(ar);
    int nVersion = kSppStepVersion;
    IoAll(ar, nVersion, m_nStep, m_dHeightLayer, m_dElevation, m_strName);
    SerializeMaps(ar, kSppStepVersion);
    return;
  }
  // Reading goes into a separate level. If the version check or a read throws, that level is
  // destroyed with whatever it had loaded and this one keeps its data.
  auto pLoaded = std::make_unique<CKsarSppStep>();
  pLoaded->SetTempObj(GetTempObj());
  pLoaded->CKsarSmartData::Serialize(ar);
  int nVersion = 0;
  Io(ar, nVersion);
  // The check comes before the remaining fields, since the number decides which maps SerializeMaps
  // expects.
  CheckStoredVersion(ar, nVersion, kSppStepVersion, "CKsarSppStep");
  IoAll(ar, pLoaded->m_nStep, pLoaded->m_dHeightLayer, pLoaded->m_dElevation, pLoaded->m_strName);
  pLoaded->SerializeMaps(ar, nVersion);
  // The order matters: the members move into this level first and are relinked afterwards.
  // InitSmartData records the owning map, and running it on the temporary level would leave
  // members tied to maps that vanish on return.
  TakeOverLoaded(*pLoaded);
  SetTempPointer();
  InitSmartData();
}

// Swapping moves the loaded members in and this level's former members out into the temporary
// level, whose destructor then deletes them. The working lists take no part.
void CKsarSppStep::TakeOverLoaded(CKsarSppStep& loaded)
{
  TakeStoredBase(loaded);
  m_nStep = loaded.m_nStep;
  m_dHeightLayer = loaded.m_dHeightLayer;
  m_dElevation = loaded.m_dElevation;
  m_strName = loaded.m_strName;
  // Each pair must name the same map on both sides. All of them have one type, so the compiler
  // would accept a mixed-up pair.
  for (auto [a, b] : {std::pair{&m_mapWale, &loaded.m_mapWale},
                      {&m_mapPS2Wale, &loaded.m_mapPS2Wale},
                      {&m_mapStrut, &loaded.m_mapStrut},
                      {&m_mapTieCable, &loaded.m_mapTieCable},
                      {&m_mapHStiffner, &loaded.m_mapHStiffner},
                      {&m_mapVStiffner, &loaded.m_mapVStiffner},
                      {&m_mapHBracing, &loaded.m_mapHBracing},
                      {&m_mapRaker, &loaded.m_mapRaker},
                      {&m_mapRakerBase, &loaded.m_mapRakerBase},
                      {&m_mapRakerPileHor, &loaded.m_mapRakerPileHor},
                      {&m_mapRakerPileVer, &loaded.m_mapRakerPileVer},
                      {&m_mapEarthAnchor, &loaded.m_mapEarthAnchor},
                      {&m_mapRockBolt, &loaded.m_mapRockBolt},
                      {&m_mapSoilNail, &loaded.m_mapSoilNail},
                      {&m_mapMidPileBracing, &loaded.m_mapMidPileBracing},
                      {&m_mapMidPileStiffner, &loaded.m_mapMidPileStiffner},
                      {&m_mapSidePileBracing, &loaded.m_mapSidePileBracing}})
    SwapOwnedPointers(*a, *b);
}

CKsarSppStep& CKsarSppStep::operator=(const CKsarSppStep& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_nStep = src.m_nStep;
  m_dHeightLayer = src.m_dHeightLayer;
  m_dElevation = src.m_dElevation;
  m_strName = src.m_strName;
  // The type argument tells the copy which class the untyped pointers hold, so it must agree with
  // the map in each of these lines.
  CopySmartMap<CKsarWale>(m_mapWale, src.m_mapWale);
  CopySmartMap<CKsarWale>(m_mapPS2Wale, src.m_mapPS2Wale);
  CopySmartMap<CKsarStrut>(m_mapStrut, src.m_mapStrut);
  CopySmartMap<CKsarTieCable>(m_mapTieCable, src.m_mapTieCable);
  CopySmartMap<CKsarStrutBracing>(m_mapHBracing, src.m_mapHBracing);
  CopySmartMap<CKsarHStiffner>(m_mapHStiffner, src.m_mapHStiffner);
  CopySmartMap<CKsarRaker>(m_mapRaker, src.m_mapRaker);
  CopySmartMap<CKsarRakerBase>(m_mapRakerBase, src.m_mapRakerBase);
  CopySmartMap<CKsarEarthAnchor>(m_mapEarthAnchor, src.m_mapEarthAnchor);
  CopySmartMap<CKsarRockBolt>(m_mapRockBolt, src.m_mapRockBolt);
  CopySmartMap<CKsarSoilNail>(m_mapSoilNail, src.m_mapSoilNail);
  CopySmartMap<CKsarVStiffner>(m_mapVStiffner, src.m_mapVStiffner);
  CopySmartMap<CKsarMidPileBracing>(m_mapMidPileBracing, src.m_mapMidPileBracing);
  CopySmartMap<CKsarMidPileStiffner>(m_mapMidPileStiffner, src.m_mapMidPileStiffner);
  CopySmartMap<CKsarRakerPileHor>(m_mapRakerPileHor, src.m_mapRakerPileHor);
  CopySmartMap<CKsarRakerPileVer>(m_mapRakerPileVer, src.m_mapRakerPileVer);
  CopySmartMap<CKsarSidePileBracing>(m_mapSidePileBracing, src.m_mapSidePileBracing);
  return *this;
}

void CKsarSppStep::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarSppStep::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarSppStep>(pSrc);
}

// Members reach the site's catalogue through their temp object, as CKsarRaker::GetDBRaker does, so
// this must run again when the level's own temp object changes or members arrive from another
// level.
void CKsarSppStep::SetTempPointer()
{
  for (CMapStringToPtr* pMap :
       {&m_mapWale, &m_mapPS2Wale, &m_mapStrut, &m_mapTieCable, &m_mapHStiffner, &m_mapVStiffner,
        &m_mapHBracing, &m_mapRaker, &m_mapRakerBase, &m_mapRakerPileHor, &m_mapRakerPileVer,
        &m_mapEarthAnchor, &m_mapRockBolt, &m_mapSoilNail, &m_mapMidPileBracing, &m_mapMidPileStiffner,
        &m_mapSidePileBracing})
    for (CKsarSmartData& data : SmartItems<CKsarSmartData>(*pMap))
      data.SetTempObj(GetTempObj());
}

void CKsarSppStep::SetMapParentStatic(CMapStringToPtr& map)
{
  SetMapParentAll(map);
}

void CKsarSppStep::InitSmartData()
{
  // The raker piles take part too, so every member of a loaded level knows its owner.
  for (CMapStringToPtr* pMap :
       {&m_mapWale, &m_mapPS2Wale, &m_mapStrut, &m_mapTieCable, &m_mapHBracing, &m_mapHStiffner, &m_mapRaker,
        &m_mapEarthAnchor, &m_mapRockBolt, &m_mapSoilNail, &m_mapRakerBase, &m_mapVStiffner,
        &m_mapMidPileBracing, &m_mapMidPileStiffner, &m_mapSidePileBracing, &m_mapRakerPileHor,
        &m_mapRakerPileVer})
    SetMapParentStatic(*pMap);
}

// Maps are compared by address, not by content, so a map of another level gives -1 even when it
// holds the same keys. For this level's m_mapVStiffner the loop stops at 11.
LONG CKsarSppStep::GetSeqNumberOfMaps(const CMapStringToPtr* pMap) const
{
  // The limit 14 is the last index of the table in GetMapsBySeqNumber. A map appended there
  // without raising it would be found by number but report -1 here.
  for (LONG n = 0; n <= 14; ++n)
    if (pMap && pMap == const_cast<CKsarSppStep*>(this)->GetMapsBySeqNumber(n))
      return n;
  return -1;
}

// The position in the table is the map's number, so new maps belong at the end; inserting one
// earlier would renumber those after it. With fifteen entries, 14 gives the side-pile bracing,
// while 15 and -1 give null.
CMapStringToPtr* CKsarSppStep::GetMapsBySeqNumber(LONG n)
{
  // clang-format off
  CMapStringToPtr* const maps[] = {&m_mapWale, &m_mapPS2Wale, &m_mapStrut, &m_mapTieCable, &m_mapHStiffner,
                                   &m_mapHBracing, &m_mapRaker, &m_mapRakerBase, &m_mapEarthAnchor, &m_mapRockBolt,
                                   &m_mapSoilNail, &m_mapVStiffner, &m_mapMidPileBracing, &m_mapMidPileStiffner,
                                   &m_mapSidePileBracing};
  // clang-format on
  return n >= 0 && n < static_cast<LONG>(std::size(maps)) ? maps[n] : nullptr;
}
