// The usage counters of the member-detail sheets: how many members of the site use a catalogue
// type (or steel section) of a given name.
#include "Site/KsarObj.h"

#include "TakeOff/TakeOffRecord.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLinning.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/MemberCatalogue.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"

namespace
{

// Adds fn(member) over the members of one map of every support level.
template <class T, class Fn>
LONG CountLevelMembers(const CMapStringToPtr& levels, CMapStringToPtr CKsarSppStep::*pMap, Fn&& fn)
{
  // The level maps all have the same type, so the compiler cannot tell whether T fits pMap; each
  // caller has to pair them correctly. fn returns a number rather than a yes or no, which lets one
  // member add more than one.
  LONG n = 0;
  ForEachTakeOffMember<CKsarSppStep>(levels, [&](const CString&, CKsarSppStep& step) {
    ForEachTakeOffMember<T>(step.*pMap, [&](const CString&, T& member) { n += fn(member); });
  });
  return n;
}

// 1 when the record exists and bears the name.
template <class R>
LONG NameIs(const R* pRecord, const CString& strName)
{
  // A member without a catalogue record counts as 0. The comparison is exact, upper and lower case
  // included.
  return pRecord && pRecord->m_strName == strName ? 1 : 0;
}

} // namespace

// Counts struts by the name of their catalogue type. To count them by steel section, use
// GetDetailSizeDataBoltJoint with kind 0.
LONG CKsarObj::GetDetailSizeDataStrut(const CString& strName) const
{
  return CountLevelMembers<CKsarStrut>(m_mapSppStep, &CKsarSppStep::m_mapStrut,
                                       [&](const CKsarStrut& m) { return NameIs(m.GetDBStrut(), strName); });
}

LONG CKsarObj::GetDetailSizeDataHwata(const CString& strName) const
{
  // One strut adds one for each of its corner-brace entries of that name.
  return CountLevelMembers<CKsarStrut>(m_mapSppStep, &CKsarSppStep::m_mapStrut, [&](const CKsarStrut& m) {
    const CKsarDBStrut* pType = m.GetDBStrut();
    LONG n = 0;
    // The entries count only when the type's m_bHwata flag is set. Three struts of a type that
    // lists the name twice give 6.
    if (pType && pType->m_bHwata)
      for (LONG i = 0; i < pType->GetHwataSize(); ++i)
        n += NameIs(pType->GetHwata(i), strName);
    return n;
  });
}

// Compares the raker's catalogue type, not its beam; GetDetailSizeDataBoltJoint with kind 1 does
// the latter.
LONG CKsarObj::GetDetailSizeDataRaker(const CString& strName) const
{
  return CountLevelMembers<CKsarRaker>(m_mapSppStep, &CKsarSppStep::m_mapRaker,
                                       [&](const CKsarRaker& m) { return NameIs(m.GetDBRaker(), strName); });
}

LONG CKsarObj::GetDetailSizeDataTieCable(const CString& strName) const
{
  return CountLevelMembers<CKsarTieCable>(m_mapSppStep, &CKsarSppStep::m_mapTieCable,
                                          [&](const CKsarTieCable& m) { return NameIs(m.GetDBTieCable(), strName); });
}

// Matches the anchor's catalogue type, while GetDetailSizeDataBracket with kind 0 counts the same
// anchors by their beam.
LONG CKsarObj::GetDetailSizeDataAnchor(const CString& strName) const
{
  return CountLevelMembers<CKsarEarthAnchor>(m_mapSppStep, &CKsarSppStep::m_mapEarthAnchor, [&](const CKsarEarthAnchor& m) {
    return NameIs(m.GetDBEarthAnchor(), strName);
  });
}

LONG CKsarObj::GetDetailSizeDataRockBolt(const CString& strName) const
{
  return CountLevelMembers<CKsarRockBolt>(m_mapSppStep, &CKsarSppStep::m_mapRockBolt,
                                          [&](const CKsarRockBolt& m) { return NameIs(m.GetDBRockBolt(), strName); });
}

LONG CKsarObj::GetDetailSizeDataSoilNail(const CString& strName) const
{
  return CountLevelMembers<CKsarSoilNail>(m_mapSppStep, &CKsarSppStep::m_mapSoilNail,
                                          [&](const CKsarSoilNail& m) { return NameIs(m.GetDBSoilNail(), strName); });
}

// Counts bits, not walls: a wall with three bits of the named type adds 3.
// SetSkedraDetail_SoilWall differs in that it counts a wall once, by its top bit.
LONG CKsarObj::GetDetailSizeDataRetWall(const CString& strName) const
{
  LONG n = 0;
  ForEachTakeOffMember<CKsarRetainingWall>(m_mapRetainingWall, [&](const CString&, CKsarRetainingWall& wall) {
    ForEachTakeOffMember<CKsarRetainingWallBit>(wall.GetMapBit(), [&](const CString&, CKsarRetainingWallBit& bit) {
      n += NameIs(bit.GetDBDataBit(), strName);
    });
  });
  return n;
}

// strName is a steel section here, not the name of a joint. nKind follows the joints'
// m_nMemberKind as SetSkedraDetail_Welding reads it: 0 side piles, 1 wales, 2 middle piles. Any
// other kind gives 0.
LONG CKsarObj::GetDetailSizeDataWeldJoint(const CString& strName, LONG nKind) const
{
  LONG n = 0;
  switch (nKind)
  {
  case 0:
    ForEachTakeOffMember<CKsarRetainingWall>(m_mapRetainingWall, [&](const CString&, CKsarRetainingWall& wall) {
      ForEachTakeOffMember<CKsarSidePile>(wall.GetMapSidePile(), [&](const CString&, CKsarSidePile& pile) {
        // Each side pile of each wall is compared, so the result is a number of piles, not of
        // walls.
        n += pile.GetMatBeam().m_strName == strName ? 1 : 0;
      });
    });
    return n;
  case 1:
    return CountLevelMembers<CKsarWale>(m_mapSppStep, &CKsarSppStep::m_mapWale, [&](const CKsarWale& m) {
      // Wales switched out of use are left out even when their section matches.
      return m.IsbUse() && m.GetStrWaleType() == strName ? 1 : 0;
    });
  case 2:
    ForEachTakeOffMember<CKsarTMidPile>(m_mapTMidPile, [&](const CString&, CKsarTMidPile& pile) {
      n += NameIs(pile.GetDBMatBeam(), strName);
    });
    return n;
  default:
    return 0;
  }
}

// strName is the steel section of the member's beam. Kind 0 counts struts and kind 1 rakers, the
// same numbering as in SetSkedraDetail_Bolt.
LONG CKsarObj::GetDetailSizeDataBoltJoint(const CString& strName, LONG nKind) const
{
  switch (nKind)
  {
  case 0:
    return CountLevelMembers<CKsarStrut>(m_mapSppStep, &CKsarSppStep::m_mapStrut,
                                         [&](const CKsarStrut& m) { return NameIs(m.GetDBMatBeam(), strName); });
  case 1:
    return CountLevelMembers<CKsarRaker>(m_mapSppStep, &CKsarSppStep::m_mapRaker,
                                         [&](const CKsarRaker& m) { return NameIs(m.GetDBMatBeam(), strName); });
  default:
    return 0;
  }
}

// Kind 0 counts earth anchors, 1 struts and 2 rakers, each by beam section. This is the seats'
// numbering from SetSkedraDetail_Bogeoli, except that a kind above 2 gives 0 here and is not taken
// for a raker.
LONG CKsarObj::GetDetailSizeDataBracket(const CString& strName, LONG nKind) const
{
  switch (nKind)
  {
  case 0:
    return CountLevelMembers<CKsarEarthAnchor>(m_mapSppStep, &CKsarSppStep::m_mapEarthAnchor,
                                               [&](const CKsarEarthAnchor& m) { return NameIs(m.GetDBMatBeam(), strName); });
  case 1:
  case 2:
    // The bolt joint kinds start one lower, so 1 becomes 0 (struts) and 2 becomes 1 (rakers).
    return GetDetailSizeDataBoltJoint(strName, nKind - 1);
  default:
    return 0;
  }
}

LONG CKsarObj::GetDetailSizeDataGirBracing(const CString& strName) const
{
  LONG n = 0;
  ForEachTakeOffMember<CKsarLinning>(m_mapLinning, [&](const CString&, CKsarLinning& deck) {
    // A deck out of use or without main girders adds nothing, even if its bracing map still has
    // entries.
    if (!deck.IsUse() || deck.GetMainGirderSize() == 0)
      return;
    ForEachTakeOffMember<CKsarGirderBracing>(deck.GetMapGirderBracing(), [&](const CString&, CKsarGirderBracing& br) {
      n += NameIs(br.GetDBData(), strName);
    });
  });
  return n;
}

// Counts middle piles by the name of their stiffener type, not of the pile section. The pile holds
// only an index, so the catalogue is needed to get the name; without one the result is 0.
LONG CKsarObj::GetDetailSizeDataMidPile(const CString& strName) const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return 0;
  LONG n = 0;
  ForEachTakeOffMember<CKsarTMidPile>(
      m_mapTMidPile, [&](const CString&, CKsarTMidPile& pile)
      { n += NameIs(pDB->GetMidPileStiffner(pile.GetIdxDBStiffner()), strName); });
  return n;
}

LONG CKsarObj::GetDetailSizeDataBearing(const CString& strName) const
{
  LONG n = 0;
  ForEachTakeOffMember<CKsarLinning>(m_mapLinning,
                                     [&](const CString&, CKsarLinning& deck)
                                     {
                                       // Leaving the lambda skips only this deck; the walk
                                       // continues with the next one.
                                       if (!deck.IsUse())
                                         return;
                                       ForEachTakeOffMember<CKsarBearingBeam>(
                                           deck.GetMapBearing(),
                                           [&](const CString&, CKsarBearingBeam& beam)
                                           {
                                             // A bearing beam counts only when both of its detail
                                             // switches are on.
                                             if (beam.GetDetailSwitch1() && beam.GetDetailSwitch2())
                                               n += NameIs(beam.GetDBBearing(), strName);
                                           });
                                     });
  return n;
}

// Counts horizontal stiffeners by U-bolt name and size together, so the same U-bolt in two sizes
// gives two separate counts.
LONG CKsarObj::GetDetailSizeDataUBolt(const CString& strName, const CString& strSize) const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return 0;
  return CountLevelMembers<CKsarHStiffner>(
      m_mapSppStep, &CKsarSppStep::m_mapHStiffner,
      [&](const CKsarHStiffner& m)
      { return m.GetStrType() == strSize ? NameIs(pDB->GetUBolt(m.GetIdxUBolt()), strName) : 0; });
}

// Counts the earth anchor stands in the cross-section of design section n. A missing section, or
// one without a cross-section, gives 0.
LONG CKsarObj::GetDomDanAnchorSize(LONG n) const
{
  const CKsarMapSoilAnalysis* pSection = GetDesingSec(n);
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pDanmyun)
    return 0;
  LONG nAnchors = 0;
  for (INT_PTR i = 0; i < pDanmyun->GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* pStand = pDanmyun->GetDanmyunStand(static_cast<LONG>(i));
    // A null stand adds 0 instead of ending the count.
    nAnchors += pStand && pStand->GetType() == static_cast<LONG>(EDanmyunStandType::EarthAnchor) ? 1 : 0;
  }
  return nAnchors;
}
