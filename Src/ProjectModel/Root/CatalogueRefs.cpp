// The reference guard: one table of holder rows, each a list, the kind text of its holders and a
// walk over the stored index fields of one site (or of the catalogue's own records). Count, users,
// shifts and range checks all walk the same rows.
#include "Root/CatalogueRefs.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Earthwork/KsarGrouting.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarRakerPile.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Support/KsarTMidPile.h"

#include <algorithm>
#include <functional>

namespace
{
// Maps a stored index to its new value; the walks write back only a changed value.
using IndexMap = std::function<LONG(LONG)>;
using SiteWalk = void (*)(CKsarObj& site, const IndexMap& map);

// The shared body of the per-level walks: pMap picks one member map of a support level, and every
// T in that map, on every level of the site, has its GetIdxDB value handed to map. Counting and
// renumbering are the same walk and differ just in what map returns, so a member kept out of here
// is missed by both.
template <class T>
void WalkLevelMembers(CKsarObj& site, CMapStringToPtr CKsarSppStep::*pMap, const IndexMap& map)
{
  for (CKsarSppStep& level : SmartItems<CKsarSppStep>(site.m_mapSppStep))
  {
    for (T& member : SmartItems<T>(level.*pMap))
    {
      // The result is kept in a local because map may have a side effect: the map CountRow passes
      // tallies on each call, so calling it again for the comparison would count the member twice.
      const LONG nNew = map(member.GetIdxDB());
      // An identity map, as used for counting, never reaches the setter, so a count leaves the
      // members untouched.
      if (nNew != member.GetIdxDB())
        member.SetIdxDB(nNew);
    }
  }
}

void WalkStruts(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarStrut>(site, &CKsarSppStep::m_mapStrut, map);
}
void WalkHStiffners(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarHStiffner>(site, &CKsarSppStep::m_mapHStiffner, map);
}
void WalkVStiffners(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarVStiffner>(site, &CKsarSppStep::m_mapVStiffner, map);
}
// The strut bracings live in the level's m_mapHBracing. An entry there of another class is passed
// over by SmartItems and is not counted.
void WalkStrutBracings(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarStrutBracing>(site, &CKsarSppStep::m_mapHBracing, map);
}
void WalkTieCables(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarTieCable>(site, &CKsarSppStep::m_mapTieCable, map);
}
void WalkEarthAnchors(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarEarthAnchor>(site, &CKsarSppStep::m_mapEarthAnchor, map);
}
void WalkRockBolts(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarRockBolt>(site, &CKsarSppStep::m_mapRockBolt, map);
}
void WalkSoilNails(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarSoilNail>(site, &CKsarSppStep::m_mapSoilNail, map);
}

// The U-bolt types of the horizontal stiffeners whose U-bolt switch is set (a switched-off
// stiffener's index is not a use).
void WalkUBolts(CKsarObj& site, const IndexMap& map)
{
  for (CKsarSppStep& level : SmartItems<CKsarSppStep>(site.m_mapSppStep))
    for (CKsarHStiffner& stiff : SmartItems<CKsarHStiffner>(level.m_mapHStiffner))
    {
      // Shifts and range checks use this walk too, so a stiffener skipped here keeps its stored
      // index through them as well.
      if (!stiff.GetUBolt())
        continue;
      const LONG nNew = map(stiff.GetIdxUBolt());
      if (nNew != stiff.GetIdxUBolt())
        stiff.SetIdxUBolt(static_cast<int>(nNew));
    }
}

// The raker types of the rakers of every level.
void WalkRakers(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarRaker>(site, &CKsarSppStep::m_mapRaker, map);
}

// The raker bases: the base index of every raker, the raker bases and the horizontal and vertical
// raker piles of every level.
void WalkRakerBases(CKsarObj& site, const IndexMap& map)
{
  // The base index of a raker needs its own loop: WalkLevelMembers goes through GetIdxDB, which
  // for a raker is its raker type and belongs to another list (see WalkRakers).
  for (CKsarSppStep& level : SmartItems<CKsarSppStep>(site.m_mapSppStep))
  {
    for (CKsarRaker& raker : SmartItems<CKsarRaker>(level.m_mapRaker))
    {
      const LONG nNew = map(raker.GetIdxBaseDB());
      if (nNew != raker.GetIdxBaseDB())
        raker.SetIdxBaseDB(nNew);
    }
  }
  // These three member classes keep their base index in GetIdxDB, so the common walk serves them.
  // All four kinds of holder report under the single RakerPile row.
  WalkLevelMembers<CKsarRakerBase>(site, &CKsarSppStep::m_mapRakerBase, map);
  WalkLevelMembers<CKsarRakerPileHor>(site, &CKsarSppStep::m_mapRakerPileHor, map);
  WalkLevelMembers<CKsarRakerPileVer>(site, &CKsarSppStep::m_mapRakerPileVer, map);
}

// Calls visit on the cross-section part of every design and analysis section of the site.
template <class Visit> void ForEachSectionBody(CKsarObj& site, Visit visit)
{
  // Design sections come first, then analysis sections. Both are passed as their common base, so a
  // visitor handles them alike, and null entries in either list are skipped.
  for (LONG i = 0; i < site.GetDesignSecSize(); ++i)
    if (CKsarMapSoilAnalysis* p = site.GetDesingSec(i))
      visit(static_cast<CKsarSoilAnalysisBody&>(*p));
  for (LONG i = 0; i < site.GetAnalysisSize(); ++i)
    if (CKsarSoilAnalysis* p = site.GetAnalysis(i))
      visit(static_cast<CKsarSoilAnalysisBody&>(*p));
}

// A stand of the support kind (the old strut kind counted as a strut).
void MapStand(CConstructionStand* pStand, ConstructionStandKind kind, const IndexMap& map)
{
  if (!pStand)
    return;
  // The old kind is folded into Strut in a local for the comparison alone; the stand's stored
  // m_nType stays as it was loaded.
  auto standKind = static_cast<ConstructionStandKind>(pStand->m_nType);
  if (standKind == ConstructionStandKind::StrutOld)
    standKind = ConstructionStandKind::Strut;
  // m_nIndexMember points into a different list for each kind of stand, so a stand of another kind
  // must be left alone: a shift of the anchor list must not move a strut stand's index. The write
  // is unconditional, which does no harm when counting because the map then returns the same
  // value.
  if (standKind == kind)
    pStand->m_nIndexMember = map(pStand->m_nIndexMember);
}

// The stands of the support kind in every construction-stage model, its own list and those of its
// steps.
template <ConstructionStandKind kKind> void WalkStands(CKsarObj& site, const IndexMap& map)
{
  // A stage model holds stands in two places, directly and inside its steps, and both must be
  // walked or a type used in just one step would look unused.
  ForEachSectionBody(site,
                     [&](CKsarSoilAnalysisBody& body)
                     {
                       CKsarDanmyun* pDanmyun = body.GetDanmyun();
                       // The null test sits in the loop condition, so a section without a
                       // cross-section, and below it a null model or step, simply gives zero
                       // turns.
                       for (LONG i = 0; pDanmyun && i < pDanmyun->GetConstructionSize(); ++i)
                       {
                         CKsarAnaysisConstruction* pModel = pDanmyun->GetConstruction(i);
                         for (LONG k = 0; pModel && k < pModel->GetStandSize(); ++k)
                           MapStand(pModel->GetStand(k), kKind, map);
                         for (LONG s = 0; pModel && s < pModel->GetStepSize(); ++s)
                         {
                           CConstructionStep* pStep = pModel->GetStep(s);
                           for (LONG k = 0; pStep && k < pStep->GetStandSize(); ++k)
                             MapStand(pStep->GetStand(k), kKind, map);
                         }
                       }
                     });
}

// The strut record each cross-section keeps for its analysis.
void WalkSectionStruts(CKsarObj& site, const IndexMap& map)
{
  ForEachSectionBody(site,
                     [&](CKsarSoilAnalysisBody& body)
                     {
                       // A section without a strut record adds no use. The index is written back
                       // without a comparison, and a counting map returns it unchanged.
                       if (CKsarStrut* pStrut = body.GetStrut())
                         pStrut->SetIdxDB(map(pStrut->GetIdxDB()));
                     });
}

// ---- wall types, grouting types, pile bracing ----------------------------------------------------
// Walls and their segments name a wall type by one combined index: below the number of single
// types a single type, from it on a mixed type (index - count).
template <class Visit> void ForEachWallTypeIndex(CKsarObj& site, Visit visit)
{
  // The visitor gets a reference to a local copy and may change it; the setter runs just when the
  // value differs. A wall and each of its segments are visited separately, so a wall with three
  // segments of the same type gives four uses.
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(site.m_mapRetainingWall))
  {
    LONG nIndex = wall.GetIdxDBLast();
    visit(nIndex);
    if (nIndex != wall.GetIdxDBLast())
      wall.SetIdxDBLast(nIndex);
    for (CKsarRetainingWallBit& bit : SmartItems<CKsarRetainingWallBit>(wall.GetMapBit()))
    {
      LONG nBit = bit.GetIdxDB();
      visit(nBit);
      if (nBit != bit.GetIdxDB())
        bit.SetIdxDB(nBit);
    }
  }
}

// The combined index goes to map unsplit, so a change in the single types carries the mixed ones
// along. With 5 single types, removing type 2 turns a stored 6 into 5; that was mixed position 1
// (6 - 5) and still is, as 4 single types remain (5 - 4).
void WalkWallTypes(CKsarObj& site, const IndexMap& map)
{
  ForEachWallTypeIndex(site, [&](LONG& nIndex) { nIndex = map(nIndex); });
}

// The mixed part of the combined index, as a position in the mixed list.
void WalkWallMixTypes(CKsarObj& site, const IndexMap& map)
{
  // Without the catalogue the number of single types is unknown, so the combined index cannot be
  // split and no holder is visited.
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(&site);
  if (!pDB)
    return;
  const LONG nSingles = pDB->GetSoilWallSize();
  ForEachWallTypeIndex(site,
                       [&](LONG& nIndex)
                       {
                         // With 5 single types a stored 7 is mixed position 2. Removing mixed type
                         // 0 maps 2 to 1, and 5 + 1 = 6 is stored. Indexes below nSingles name
                         // single types and never reach map, so they neither count as uses of the
                         // mixed list nor move.
                         if (nIndex >= nSingles)
                           nIndex = nSingles + map(nIndex - nSingles);
                       });
}

// The grouting zones' wall type, by name: counted as a use of the type of that name, never
// renumbered.
void WalkGroutingWallNames(CKsarObj& site, const IndexMap& map)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(&site);
  if (!pDB)
    return;
  // A zone whose name matches no single type is not reported at all, neither as a use nor as out
  // of range.
  for (const CKsarGrouting& zone : SmartItems<const CKsarGrouting>(site.m_mapGrouting))
    for (LONG i = 0; i < pDB->GetSoilWallSize(); ++i)
      if (pDB->GetRetainingWall(i, 0)->m_strName == zone.GetDBNameRWallBit())
      {
        // The result is dropped because the zone stores a name, not an index; the call is made so
        // that counting and MaxIndexUsed see position i. A new name reaches the zones through
        // MoveNameRefs.
        map(i);
        // The first type with the name takes the use, so a zone counts once even if two types
        // share a name.
        break;
      }
}

void WalkGroutingTypes(CKsarObj& site, const IndexMap& map)
{
  // The initializer calls map once per zone and keeps the result for both the test and the setter.
  for (CKsarGrouting& zone : SmartItems<CKsarGrouting>(site.m_mapGrouting))
    if (const LONG nNew = map(zone.GetIdxDB()); nNew != zone.GetIdxDB())
      zone.SetIdxDB(nNew);
}
void WalkMidPileBracings(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarMidPileBracing>(site, &CKsarSppStep::m_mapMidPileBracing, map);
}
void WalkSidePileBracings(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarSidePileBracing>(site, &CKsarSppStep::m_mapSidePileBracing, map);
}
// The wale support brackets are named by no stored index (the member sections' links to them are
// rebuilt from the list after every change).
void WalkNone(CKsarObj&, const IndexMap&) {}
// ---- the middle-pile and deck holders ----
// One stored index of a record through its getter and setter, written back only when changed.
template <class T, class R, class A> void Remap(T& rec, R (T::*pGet)() const, void (T::*pSet)(A), const IndexMap& map)
{
  // Getters and setters of the records differ in integer type, so the value is widened to LONG for
  // map and cast back to the setter's own parameter type A.
  const LONG n = static_cast<LONG>((rec.*pGet)());
  const LONG nNew = map(n);
  if (nNew != n)
    (rec.*pSet)(static_cast<A>(nNew));
}

// A field of the records of one of the site's own maps.
template <CMapStringToPtr CKsarObj::*pMap, class T, auto pGet, auto pSet>
void WalkSiteMembers(CKsarObj& site, const IndexMap& map)
{
  // The map, class, getter and setter are all template arguments, so each instance is a plain
  // function with the SiteWalk signature and its address can stand in the holder table.
  for (T& member : SmartItems<T>(site.*pMap))
    Remap(member, pGet, pSet, map);
}

// A field of every deck of the site.
template <auto pGet, auto pSet> void WalkDecks(CKsarObj& site, const IndexMap& map)
{
  // This reaches the type indexes stored on the deck itself; the boards, girders and bracings
  // inside the deck carry their own and are reached through WalkDeckMembers.
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(site.m_mapLinning))
    Remap(deck, pGet, pSet, map);
}

// A field of the members of one map of every deck of the site.
template <const CMapStringToPtr& (CKsarLinning::*pMap)() const, class T, auto pGet, auto pSet>
void WalkDeckMembers(CKsarObj& site, const IndexMap& map)
{
  // The deck hands out its member map as const, but the map holds pointers, so the members can
  // still be renumbered through it while the map itself stays as it is.
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(site.m_mapLinning))
    for (T& member : SmartItems<T>((deck.*pMap)()))
      Remap(member, pGet, pSet, map);
}

// The bearing-beam designs of the regular decks of every cross-section: both beams of each pair.
template <LONG CKsarBearingBeamDesign::Beam::*pField> void WalkSectionBearings(CKsarObj& site, const IndexMap& map)
{
  // Each pair holds two beams with an index each, so a pair using the same type twice counts as
  // two uses. pField selects which of the beam's indexes is walked, which lets one body serve both
  // the bearing list and the bracket list.
  ForEachSectionBody(site,
                     [&](CKsarSoilAnalysisBody& body)
                     {
                       CKsarDanmyun* pDanmyun = body.GetDanmyun();
                       for (LONG i = 0; pDanmyun && i < pDanmyun->GetRegularLinningSize(); ++i)
                       {
                         CKsarDanmyunRegularLinning* pDeck = pDanmyun->GetRegularLinning(i);
                         for (LONG k = 0; pDeck && k < pDeck->GetBearingBeamSize(); ++k)
                           if (CKsarBearingBeamDesign* pPair = pDeck->GetBearingBeam(k))
                             for (CKsarBearingBeamDesign::Beam* pBeam : {&pPair->m_beam1, &pPair->m_beam2})
                               pBeam->*pField = map(pBeam->*pField);
                       }
                     });
}

// clang-format off
constexpr auto WalkStrutMidPiles = &WalkSiteMembers<&CKsarObj::m_mapTMidPile, CKsarTMidPile,
                                                    &CKsarTMidPile::GetIdxDB, &CKsarTMidPile::SetIdxDB>;
// A middle pile refers to two lists: its own type through GetIdxDB and its stiffener type through
// this second index. Each needs its own row, because a shift of one list must not touch the index
// into the other.
constexpr auto WalkStrutMidPileStiffeners = &WalkSiteMembers<&CKsarObj::m_mapTMidPile, CKsarTMidPile,
                                                    &CKsarTMidPile::GetIdxDBStiffner, &CKsarTMidPile::SetIdxDBStiffner>;
constexpr auto WalkStrutMidPileBrackets = &WalkSiteMembers<&CKsarObj::m_mapPeaceBracketTMidPile,
    CKsarPeaceBracket_TMidPile, &CKsarPeaceBracket_TMidPile::GetIdxDB, &CKsarPeaceBracket_TMidPile::SetIdxDB>;
// The stiffeners placed on the levels are one kind of holder of this list; the stiffener index
// kept by the piles is the other, with a row of its own.
void WalkMidPileStiffeners(CKsarObj& site, const IndexMap& map)
{
  WalkLevelMembers<CKsarMidPileStiffner>(site, &CKsarSppStep::m_mapMidPileStiffner, map);
}
// The next three walks cover the indexes a deck keeps for its plates, girders and bracings as a
// whole. The single boards, girders and bracings appear under separate rows of the same lists.
constexpr auto WalkDeckPlates = &WalkDecks<&CKsarLinning::GetIdxBokgong, &CKsarLinning::SetIdxBokgong>;
constexpr auto WalkDeckGirders = &WalkDecks<&CKsarLinning::GetIdxMainGirder, &CKsarLinning::SetIdxMainGirder>;
constexpr auto WalkDeckBracings = &WalkDecks<&CKsarLinning::GetIdxGirderBracing, &CKsarLinning::SetIdxGirderBracing>;
constexpr auto WalkLiningBoards = &WalkDeckMembers<&CKsarLinning::GetMapLinningBoard, CKsarLinningBoard,
                                                   &CKsarLinningBoard::GetIdxDB, &CKsarLinningBoard::SetIdxDB>;
constexpr auto WalkMainGirders = &WalkDeckMembers<&CKsarLinning::GetMapMainGirder, CKsarMainGirder,
                                                  &CKsarMainGirder::GetDBIndex, &CKsarMainGirder::SetDBIndex>;
constexpr auto WalkGirderBracings = &WalkDeckMembers<&CKsarLinning::GetMapGirderBracing, CKsarGirderBracing,
                                                     &CKsarGirderBracing::GetDBIndex, &CKsarGirderBracing::SetDBIndex>;
// The index taken from a girder stiffener here is its main girder's, so it is a holder of the
// girder list, not of a stiffener list.
constexpr auto WalkGirderStiffenerGirders = &WalkDeckMembers<&CKsarLinning::GetMapGirderStiffner,
    CKsarGirderStiffner, &CKsarGirderStiffner::GetIdxDBMainGirder, &CKsarGirderStiffner::SetIdxDBMainGirder>;
constexpr auto WalkBearingBeams = &WalkDeckMembers<&CKsarLinning::GetMapBearing, CKsarBearingBeam,
                                                   &CKsarBearingBeam::GetDBIndex, &CKsarBearingBeam::SetDBIndex>;
// A bearing beam also names a bracket type, so one beam can be a use in two lists.
constexpr auto WalkBearingBeamBrackets = &WalkDeckMembers<&CKsarLinning::GetMapBearing, CKsarBearingBeam,
    &CKsarBearingBeam::GetIdxPieceBracket, &CKsarBearingBeam::SetIdxPieceBracket>;
constexpr auto WalkDeckMidPiles = &WalkDeckMembers<&CKsarLinning::GetMapMidPile, CKsarLMidPile,
                                                   &CKsarLMidPile::GetDBIndex, &CKsarLMidPile::SetDBIndex>;
// The deck's middle pile names a bearing type besides its own, so it is listed as a holder of the
// Bearing list too.
constexpr auto WalkDeckMidPileBearings = &WalkDeckMembers<&CKsarLinning::GetMapMidPile, CKsarLMidPile,
                                                          &CKsarLMidPile::GetIdxBearing, &CKsarLMidPile::SetIdxBearing>;
constexpr auto WalkBearingBrackets = &WalkDeckMembers<&CKsarLinning::GetMapPeaceBracketBearing,
    CKsarPeaceBracket_BearingBeam, &CKsarPeaceBracket_BearingBeam::GetIdxDB, &CKsarPeaceBracket_BearingBeam::SetIdxDB>;
constexpr auto WalkDeckMidPileBrackets = &WalkDeckMembers<&CKsarLinning::GetMapPeaceBracketMidPile,
    CKsarPeaceBracket_LMidPile, &CKsarPeaceBracket_LMidPile::GetDBIndex, &CKsarPeaceBracket_LMidPile::SetDBIndex>;
constexpr auto WalkSectionBearingBeams = &WalkSectionBearings<&CKsarBearingBeamDesign::Beam::m_nIdxDB>;
constexpr auto WalkSectionBearingBrackets = &WalkSectionBearings<&CKsarBearingBeamDesign::Beam::m_nIdxBracket>;
// clang-format on

// A holder row: the list, the kind text of its holders, and either a walk over one site or (null)
// the catalogue's own references.
struct CHolderRow
{
  // A list may have several rows, one for each kind of holder. A new stored index into a catalogue
  // list needs a row, or Count misses it and the shifts leave it pointing at the wrong type.
  ECatalogueList list;
  const char* pszKind;
  SiteWalk walk;
};

// Reported in place of a site name for a catalogue row, which belongs to no site.
constexpr const char* kCatalogueSite = "부재 형식";

// clang-format off
const CHolderRow kHolderRows[] = {
    {ECatalogueList::Strut,         "버팀보",           &WalkStruts},
    {ECatalogueList::Strut,         "시공단계 버팀보",  &WalkStands<ConstructionStandKind::Strut>},
    {ECatalogueList::Strut,         "단면 버팀보",      &WalkSectionStruts},
    {ECatalogueList::Hwata,         "버팀보 형식",      nullptr},
    {ECatalogueList::StrutStiffHor, "수평 보강재",      &WalkHStiffners},
    {ECatalogueList::StrutStiffVer, "수직 보강재",      &WalkVStiffners},
    {ECatalogueList::StrutBracing,  "버팀보 브레이싱",  &WalkStrutBracings},
    {ECatalogueList::TieRod,        "타이케이블",       &WalkTieCables},
    {ECatalogueList::TieRod,        "시공단계 타이케이블", &WalkStands<ConstructionStandKind::TieCable>},
    {ECatalogueList::Anchor,        "어스앵커",         &WalkEarthAnchors},
    {ECatalogueList::Anchor,        "시공단계 어스앵커", &WalkStands<ConstructionStandKind::Anchor>},
    {ECatalogueList::RockBolt,      "록볼트",           &WalkRockBolts},
    {ECatalogueList::RockBolt,      "시공단계 록볼트",  &WalkStands<ConstructionStandKind::RockBolt>},
    {ECatalogueList::SoilNail,      "소일네일",         &WalkSoilNails},
    {ECatalogueList::SoilNail,      "시공단계 소일네일", &WalkStands<ConstructionStandKind::SoilNail>},
    {ECatalogueList::UBolt,         "수평 보강재",      &WalkUBolts},
    {ECatalogueList::Plate,         "버팀보/화타 형식", nullptr},
    {ECatalogueList::Raker,         "레이커",           &WalkRakers},
    {ECatalogueList::Raker,         "시공단계 레이커",  &WalkStands<ConstructionStandKind::Raker>},
    {ECatalogueList::RakerPile,     "레이커 기초",      &WalkRakerBases},
    // No member stores a joint index (the sections' joint links are rebuilt from the lists).
    {ECatalogueList::Welding,       "용접이음",         nullptr},
    {ECatalogueList::Bolting,       "볼트이음",         nullptr},
    // The plate indexes of the types; a kind's recommended values rebuild its plates with its types.
    {ECatalogueList::PlateTie,      "타이케이블 형식",  nullptr},
    {ECatalogueList::PlateRockBolt, "록볼트 형식",      nullptr},
    {ECatalogueList::PlateSoilNail, "소일네일 형식",    nullptr},
    {ECatalogueList::PlateRaker,    "레이커 형식",      nullptr},
    // wall types, grouting types, pile bracing, wale support brackets
    {ECatalogueList::SoilWall,        "흙막이벽",         &WalkWallTypes},
    {ECatalogueList::SoilWall,        "그라우팅 벽체",    &WalkGroutingWallNames},
    {ECatalogueList::SoilWall,        "복합벽체 형식",    nullptr},
    {ECatalogueList::SoilWallMix,     "흙막이벽",         &WalkWallMixTypes},
    {ECatalogueList::Grouting,        "그라우팅",         &WalkGroutingTypes},
    {ECatalogueList::MidPileBracing,  "중간파일 브레이싱", &WalkMidPileBracings},
    {ECatalogueList::SidePileBracing, "측면파일 브레이싱", &WalkSidePileBracings},
    {ECatalogueList::Bogeoli,         "보걸이",           &WalkNone},
    // Middle piles, their stiffeners and the deck.
    {ECatalogueList::TMidPile,        "중간파일",             WalkStrutMidPiles},
    {ECatalogueList::LMidPile,        "복공 중간파일",        WalkDeckMidPiles},
    {ECatalogueList::MidPileStiffner, "중간파일 보강재",      &WalkMidPileStiffeners},
    {ECatalogueList::MidPileStiffner, "중간파일",             WalkStrutMidPileStiffeners},
    {ECatalogueList::Bokgong,         "복공",                 WalkDeckPlates},
    {ECatalogueList::Bokgong,         "복공판",               WalkLiningBoards},
    {ECatalogueList::Juhyeung,        "복공",                 WalkDeckGirders},
    {ECatalogueList::Juhyeung,        "주형보",               WalkMainGirders},
    {ECatalogueList::Juhyeung,        "주형 보강재",          WalkGirderStiffenerGirders},
    {ECatalogueList::BokBracing,      "복공",                 WalkDeckBracings},
    {ECatalogueList::BokBracing,      "주형 브레이싱",        WalkGirderBracings},
    {ECatalogueList::Bearing,         "주형받침보",           WalkBearingBeams},
    {ECatalogueList::Bearing,         "복공 중간파일",        WalkDeckMidPileBearings},
    {ECatalogueList::Bearing,         "단면 주형받침보",      WalkSectionBearingBeams},
    {ECatalogueList::PieceBracket,    "중간파일 피스브라켓",  WalkStrutMidPileBrackets},
    {ECatalogueList::PieceBracket,    "주형받침보 피스브라켓", WalkBearingBrackets},
    {ECatalogueList::PieceBracket,    "복공 중간파일 피스브라켓", WalkDeckMidPileBrackets},
    {ECatalogueList::PieceBracket,    "주형받침보",           WalkBearingBeamBrackets},
    {ECatalogueList::PieceBracket,    "단면 주형받침보",      WalkSectionBearingBrackets},
};
// clang-format on

CKsarDBDefault* CatalogueOf(const CKsarDataStd& root)
{
  // Null when the root has no standard data or that data has no default catalogue, so callers must
  // test the result. The catalogue comes back non-const from a const root because ShiftRow and
  // MoveNameRefs change it.
  return root.m_pDBDataStd ? root.m_pDBDataStd->m_pDBDefault.get() : nullptr;
}

// Serves CountOutOfRange as the exclusive upper bound of an index. Keep its cases in step with the
// holder table.
LONG ListSize(const CKsarDBDefault& db, ECatalogueList list)
{
  switch (list)
  {
  case ECatalogueList::Strut:
    return db.GetStrutSize();
  case ECatalogueList::Hwata:
    return db.GetHwataSize();
  case ECatalogueList::StrutStiffHor:
    return db.GetStrutStiffHorSize();
  case ECatalogueList::StrutStiffVer:
    return db.GetStrutStiffVerSize();
  case ECatalogueList::StrutBracing:
    return db.GetStrutBracingSize();
  case ECatalogueList::Plate:
    return db.GetPlateSize();
  case ECatalogueList::UBolt:
    return db.GetUBoltSize();
  case ECatalogueList::Anchor:
    return db.GetAnchorSize();
  case ECatalogueList::TieRod:
    return db.GetTieRodSize();
  case ECatalogueList::RockBolt:
    return db.GetRockBoltSize();
  case ECatalogueList::SoilNail:
    return db.GetSoilNailSize();
  case ECatalogueList::Raker:
    return db.GetRakerSize();
  case ECatalogueList::RakerPile:
    return db.GetRakerPileSize();
  case ECatalogueList::Welding:
    return db.GetWeldingSize();
  case ECatalogueList::Bolting:
    return db.GetBoltingSize();
  case ECatalogueList::PlateTie:
    return db.GetPlateTieSize();
  case ECatalogueList::PlateRockBolt:
    return db.GetPlateRockBoltSize();
  case ECatalogueList::PlateSoilNail:
    return db.GetPlateSoilNailSize();
  case ECatalogueList::PlateRaker:
    return db.GetPlateRakerSize();
  case ECatalogueList::SoilWall:
  case ECatalogueList::SoilWallMix: // combined index: a mixed holder lies beyond the single types
    return db.GetSoilWallSize() + db.GetSoilWallMixSize();
  case ECatalogueList::Grouting:
    return db.GetGroutingSize();
  case ECatalogueList::MidPileBracing:
    return db.GetMidPileBracingSize();
  case ECatalogueList::SidePileBracing:
    return db.GetSidePileBracingSize();
  case ECatalogueList::Bogeoli:
    return db.GetBogeoliSize();
  case ECatalogueList::TMidPile:
    return db.GetTMidPileSize();
  case ECatalogueList::LMidPile:
    return db.GetLMidPileSize();
  case ECatalogueList::MidPileStiffner:
    return db.GetMidPileStiffnerSize();
  case ECatalogueList::Bokgong:
    return db.GetBokgongSize();
  case ECatalogueList::Juhyeung:
    return db.GetJuhyeungSize();
  case ECatalogueList::BokBracing:
    return db.GetBokBracingSize();
  case ECatalogueList::Bearing:
    return db.GetBearingSize();
  case ECatalogueList::PieceBracket:
    return db.GetPieceBracketSize();
  // A list with a holder row but no case here would get size 0, and each of its stored indexes
  // would then be reported as out of range.
  default:
    return 0;
  }
}

// Calls visit(row, site or null) for every row of the list and every site of the root; the
// catalogue rows are visited once with a null site.
template <class Visit> void ForEachHolder(const CKsarDataStd& root, ECatalogueList list, Visit visit)
{
  // Rows are visited in table order and, within a row, sites in root order; this fixes the order
  // of the lines Users returns.
  for (const CHolderRow& row : kHolderRows)
  {
    if (row.list != list)
      continue;
    if (!row.walk)
    {
      // Called once even if the root has no site, so the catalogue's references are neither lost
      // nor multiplied by the number of sites.
      visit(row, nullptr);
      continue;
    }
    // The const root hands out non-const sites, which lets the counting and the shifting methods
    // share this loop. Null sites are skipped.
    for (INT_PTR s = 0; s < root.GetTempObjSize(); ++s)
      if (CKsarObj* pSite = root.GetTempObj(s))
        visit(row, pSite);
  }
}

// How many indexes of the site's holders of the row satisfy the test.
template <class Test> LONG CountRow(const CHolderRow& row, CKsarObj& site, Test test)
{
  LONG n = 0;
  // Counting borrows the renumbering walk with a map that tallies and changes nothing. The test
  // runs for each index the walk hands over, so a caller can also use it just to look at the
  // values, as MaxIndexUsed does.
  row.walk(site,
           [&](LONG nIndex)
           {
             n += test(nIndex) ? 1 : 0;
             // The index must come back unchanged: any other value would be written into the
             // holder by what is meant to be a read.
             return nIndex;
           });
  return n;
}

// Moves every index from nFrom upward by nDelta for one row: through the walk when there is a
// site, through the catalogue's own ShiftTypeRefs when pSite is null.
void ShiftRow(CKsarDataStd& root, const CHolderRow& row, CKsarObj* pSite, LONG nFrom, LONG nDelta)
{
  if (pSite)
  {
    // Indexes below nFrom stay, and so does a negative one as long as nFrom is 0 or more. For the
    // mixed wall types nFrom is a position in the mixed list, as WalkWallMixTypes removes the
    // single-type offset first.
    row.walk(*pSite, [&](LONG nIndex) { return nIndex >= nFrom ? nIndex + nDelta : nIndex; });
    return;
  }
  if (CKsarDBDefault* pDB = CatalogueOf(root))
    pDB->ShiftTypeRefs(row.list, nFrom, nDelta);
}
} // namespace

// True once the list has at least one row, even one whose walk finds nothing: the wale support
// brackets are covered this way and always have zero site uses.
BOOL CCatalogueRefs::IsCovered(ECatalogueList list)
{
  return std::any_of(std::begin(kHolderRows), std::end(kHolderRows),
                     [&](const CHolderRow& row) { return row.list == list; })
             ? TRUE
             : FALSE;
}

LONG CCatalogueRefs::Count(ECatalogueList list, LONG nIndex) const
{
  LONG n = 0;
  // The limit of -1 asks for all lines; a limited list would make the sum too small.
  for (const CCatalogueUser& user : Users(list, nIndex, -1))
    n += user.nCount;
  return n;
}

// Gives one line per holder row and site with at least one use, carrying the number of uses. For
// the mixed wall types nIndex is a position in the mixed list, not the combined index.
std::vector<CCatalogueUser> CCatalogueRefs::Users(ECatalogueList list, LONG nIndex, LONG nMaxRows) const
{
  std::vector<CCatalogueUser> users;
  const CKsarDBDefault* pDB = CatalogueOf(m_root);
  ForEachHolder(m_root, list,
                [&](const CHolderRow& row, CKsarObj* pSite)
                {
                  // Site rows are counted by walking the site and catalogue rows by the catalogue
                  // itself; without a catalogue such a row counts 0 and gives no line.
                  const LONG n = pSite ? CountRow(row, *pSite, [&](LONG k) { return k == nIndex; })
                                       : (pDB ? pDB->CountTypeRefs(list, nIndex) : 0);
                  // A negative nMaxRows means no limit and 0 gives an empty list. Once the limit
                  // is reached the remaining rows are still walked but not added.
                  if (n > 0 && (nMaxRows < 0 || static_cast<LONG>(users.size()) < nMaxRows))
                    users.push_back({pSite ? pSite->GetName() : CString(kCatalogueSite), row.pszKind, n});
                });
  return users;
}

// Counts lines, not uses: three struts of the type in one site and two in another give 2 here,
// where Count gives 5.
LONG CCatalogueRefs::CountUserLines(ECatalogueList list, LONG nIndex) const
{
  return static_cast<LONG>(Users(list, nIndex, -1).size());
}

LONG CCatalogueRefs::MaxIndexUsed(ECatalogueList list) const
{
  // Stays -1 when nothing refers to the list; a negative stored index cannot raise it.
  LONG nMax = -1;
  const CKsarDBDefault* pDB = CatalogueOf(m_root);
  ForEachHolder(m_root, list,
                [&](const CHolderRow& row, CKsarObj* pSite)
                {
                  if (!pSite)
                  {
                    if (pDB)
                      nMax = std::max(nMax, pDB->MaxTypeRefUsed(list));
                    return;
                  }
                  // The returned count is ignored. The test is called for its side effect of
                  // recording the largest index, and its false just keeps the tally at 0.
                  CountRow(row, *pSite,
                           [&](LONG k)
                           {
                             nMax = std::max(nMax, k);
                             return false;
                           });
                });
  return nMax;
}

// Closes the gap left by a removed entry: with nRemoved 2, index 3 becomes 2 and 5 becomes 4,
// while 0 to 2 stay. A holder of 2 itself is not touched and would then name the entry that
// followed, so check Count before removing. Call it once per removal, as each call shifts again.
void CCatalogueRefs::ShiftAfterRemove(ECatalogueList list, LONG nRemoved)
{
  ForEachHolder(m_root, list,
                [&](const CHolderRow& row, CKsarObj* pSite)
                { ShiftRow(m_root, row, pSite, nRemoved + 1, -1); });
}

// Makes room for a new entry: with nAt 2, index 2 becomes 3 and 1 stays. The start is nAt itself,
// not nAt + 1, because the entry formerly at nAt has moved up too.
void CCatalogueRefs::ShiftAfterInsert(ECatalogueList list, LONG nAt)
{
  ForEachHolder(m_root, list,
                [&](const CHolderRow& row, CKsarObj* pSite) { ShiftRow(m_root, row, pSite, nAt, +1); });
}

LONG CCatalogueRefs::CountOutOfRange(ECatalogueList list) const
{
  const CKsarDBDefault* pDB = CatalogueOf(m_root);
  // Without a catalogue there is no size to check against, so nothing is reported.
  if (!pDB)
    return 0;
  const LONG nSize = ListSize(*pDB, list);
  LONG n = 0;
  ForEachHolder(m_root, list,
                [&](const CHolderRow& row, CKsarObj* pSite)
                {
                  // Valid indexes run from 0 to nSize - 1: with a size of 4, both -1 and 4 are
                  // counted. A site's result is the number of such indexes, not of sites or rows.
                  n += pSite ? CountRow(row, *pSite, [&](LONG k) { return k < 0 || k >= nSize; })
                             : pDB->CountTypeRefsOutOfRange(list, nSize);
                });
  return n;
}

void CCatalogueRefs::MoveNameRefs(ECatalogueList list, const CString& strOld, const CString& strNew)
{
  // Among the site holders walked here, the grouting zones refer to a wall type by name, so a
  // rename matters for SoilWall; the index holders are unaffected by it.
  if (list != ECatalogueList::SoilWall || strOld == strNew)
    return;
  // The catalogue's own name references are moved first, then those of the sites. The sites are
  // handled even when there is no catalogue.
  if (CKsarDBDefault* pDB = CatalogueOf(m_root))
    pDB->RenameTypeRefs(list, strOld, strNew);
  // Only zones holding exactly strOld are changed. Until a zone's name and the type's name agree
  // again, WalkGroutingWallNames does not see the zone as a use, so the rename and this call
  // belong together.
  for (INT_PTR s = 0; s < m_root.GetTempObjSize(); ++s)
    if (CKsarObj* pSite = m_root.GetTempObj(s))
      for (CKsarGrouting& zone : SmartItems<CKsarGrouting>(pSite->m_mapGrouting))
        if (zone.GetDBNameRWallBit() == strOld)
          zone.SetDBNameRWallBit(strNew);
}
