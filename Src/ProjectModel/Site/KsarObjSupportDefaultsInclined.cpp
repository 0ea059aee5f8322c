// The site's default layouts of rakers, earth anchors, soil nails and rock bolts along a wale: the
// entry operations, the spacing and side-pile variants, the start, middle and end rules and the
// creation of each member with its kind values.
#include "Site/KsarObj.h"

#include "Root/KsarDataStd.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Support/Layout/StandLayout.h"
#include "Support/MemberCatalogue.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatPlate.h"
#include "Space/LinesAndSegments.h"
#include "Units/AngleUnits.h"
#include "Values/TwVector.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{

using ksar::support::EStandOrder;

// Station types of GetStation for the member kinds.
constexpr LONG kStationNailBolt = 0;
// The spacing variants pass these values to GetStation and the side-pile variants pass them to
// GetVPosWale, so both layouts of a kind ask for the same wale line.
constexpr LONG kStationAnchor = 1;
// SetDefaultRakerByDist hands the same value to GetVPosWale as a literal 2, so a change here has
// to be repeated there.
constexpr LONG kStationRaker = 2;
// Multiplies the direction vector, so it is a length in metres only while that vector has unit
// length. The far end it gives is replaced when SetDefaultRakerByDist works out the foot from the
// pile block.
constexpr double kRakerReach = 10.0; // m from the wale point to the raker's far end
// Goes to SetInstallAngle for each nail, whatever its record holds; rock bolts take their angle
// from the record instead.
constexpr double kSoilNailValue = 10.0;

// Makes one member at the point; TRUE when the level took it.
using CMakeAt = std::function<bool(const CVector&)>;

// The members of a rule along the station. In the start and end rules a refused member uses up
// its round without moving on; in the middle rule it is skipped.
void PlaceAlongStation(const CKsarObj& site, const CTwVector& station, EStandOrder order, const CMakeAt& make)
{
  // Distances are laid off from m_v1 towards m_v2 in each of the three orders; the order only
  // changes which distances GetStandDistances returns and how a refusal is handled.
  const CVector d = (station.m_v2 - station.m_v1).Normalized();
  const double dLen = (station.m_v2 - station.m_v1).GetLength();
  // The order travels as its number, so the numeric values of EStandOrder are part of the
  // agreement with GetStandDistances.
  const std::vector<double> dists =
      ksar::support::GetStandDistances(dLen, site.GetStandDistFromStt(), site.GetStandSpan(),
                                       site.GetStandUserCount(), static_cast<LONG>(order));
  // Each distance is tried once and the result of make is ignored: with distances 1, 3 and 5 and
  // the member at 3 refused, members stand at 1 and 5.
  if (order == EStandOrder::Middle)
  {
    for (double x : dists)
      make(station.m_v1 + d * x);
    return;
  }
  // Counts the members made and is also the index of the next distance to try. With distances 1, 3
  // and 5 and only the first call refused, the rounds try 1, 1 and 3, so 5 is never reached. A
  // point that keeps being refused holds back all those after it. The count never exceeds the
  // round, so the index stays inside the list.
  size_t nMade = 0;
  for (size_t round = 0; round < dists.size(); ++round)
    if (make(station.m_v1 + d * dists[nMade]))
      ++nMade;
}

// The stored sort value is not the enum's number and must be translated here: 1 is the middle, 2
// the end, and any other value falls back to the start rule.
EStandOrder OrderOf(LONG nSort)
{
  return nSort == 1 ? EStandOrder::Middle : nSort == 2 ? EStandOrder::End : EStandOrder::Start;
}

// Members at the distances (m) along a -> b, at most the user count of them.
void PlaceAtDistances(const CKsarObj& site, const CVector& a, const CVector& b, const CDoubleArray& dists,
                      const CMakeAt& make)
{
  const CVector d = (b - a).Normalized();
  // A user count of 0 means no limit. With 7 distances, a count of 3 uses the first three and a
  // count of 10 is cut to 7. The limit applies to attempts, so a refused member still uses up its
  // place and no later distance makes up for it.
  LONG nCount = site.GetStandUserCount() != 0 ? site.GetStandUserCount() : static_cast<LONG>(dists.GetSize());
  nCount = std::min(nCount, static_cast<LONG>(dists.GetSize()));
  for (LONG i = 0; i < nCount; ++i)
    make(a + d * dists.GetAt(i));
}

} // namespace

void CKsarObj::GetDistCen(CDoubleArray* pArr, double dLen, double dSpace)
{
  CKsarDataStd::GetDoubleDistCen(pArr, dLen, dSpace);
}

// ---- rakers ---------------------------------------------------------------------------------------

void CKsarObj::SetDefaultRaker(const CString& strWallKey, const CString& strStepKey,
                               const CString& strWaleKey, LONG nIdxDB, CString& strGroup, int)
{
  // A record index that finds nothing ends the call before anything is changed, the caller's group
  // name included.
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  const CKsarDBRaker* pRecord = pDB ? pDB->GetRaker(nIdxDB) : nullptr;
  const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  CTwVector station;
  if (!pRecord || !pStep || !GetRetainingWall(strWallKey) ||
      !GetStation(strStepKey, strWaleKey, kStationRaker, station))
    return;
  SetELOffsetRaker(strWallKey, strStepKey, strWaleKey, station);
  const CVector d = (station.m_v2 - station.m_v1).Normalized();
  // The rotation takes the cosine and sine of the angle as a pair, so the record's degrees are
  // first turned into radians.
  const double dTheta = pRecord->m_dAngle * kRadiansPerDegree;
  const CVector n = GetVNormalStation(strWallKey, station);
  // Turning the wall normal about the wale's own direction tilts it without swinging it sideways
  // along the wale. Whether the tilt goes up or down depends on which way the station runs, hence
  // the sign test that follows. For a level wale and a level unit normal, 30 degrees gives 0.866
  // outwards and 0.5 up or down, which ends as -0.5 in z.
  CVector r = n.GetRotateByAxis(CVector(), d, CDPoint(std::cos(dTheta), std::sin(dTheta)));
  // A raker always points down into the ground.
  if (r.z > 0.0)
    r.z = -r.z;
  // Resolved once, before any raker is added, so the rakers of one call share a single group. The
  // name is also handed back to the caller through strGroup.
  strGroup = pStep->GetGroupNameData(pStep->m_mapRaker, strGroup);
  switch (OrderOf(m_nStandTypeSort))
  {
  case EStandOrder::Middle:
    SetDefaultRakerMid(station, r, n, nIdxDB, strStepKey, strGroup);
    break;
  case EStandOrder::End:
    SetDefaultRakerEnd(station, r, n, nIdxDB, strStepKey, strGroup);
    break;
  default:
    SetDefaultRakerStt(station, r, n, nIdxDB, strStepKey, strGroup);
    break;
  }
}

namespace
{
// Common body of the three raker rules. It places nothing without the default records; otherwise
// it leaves the choice of points to PlaceAlongStation and only supplies how one raker is made at a
// point.
void PlaceRakers(CKsarObj& site, const CTwVector& station, EStandOrder order, const CVector& vDir,
                 const CVector& vNormal, LONG nIdxDB, const CString& strStepKey, const CString& strGroup)
{
  if (!GetDBDefaultOfTemp(&site))
    return;
  // The station's direction becomes each raker's reference vector, next to the wall normal.
  const CVector d = (station.m_v2 - station.m_v1).Normalized();
  PlaceAlongStation(site, station, order,
                    [&](const CVector& p)
                    {
                      // With vDir (0.866, 0, -0.5) the far end lies 8.66 m out and 5 m below the
                      // wale point. A null result is what PlaceAlongStation sees as a refused
                      // member.
                      return site.AddDataRaker(nIdxDB, strGroup, p, p + vDir * kRakerReach, d, vNormal,
                                               strStepKey) != nullptr;
                    });
}
} // namespace

// The three rules differ only in the order they pass on. They use the station, directions and
// group name as given, so a caller that skips SetDefaultRaker has to prepare these itself,
// including a direction that points downwards.
void CKsarObj::SetDefaultRakerStt(CTwVector& station, const CVector& vDir, const CVector& vNormal,
                                  LONG nIdxDB, const CString& strStepKey, CString& strGroup)
{
  PlaceRakers(*this, station, EStandOrder::Start, vDir, vNormal, nIdxDB, strStepKey, strGroup);
}

void CKsarObj::SetDefaultRakerMid(CTwVector& station, const CVector& vDir, const CVector& vNormal,
                                  LONG nIdxDB, const CString& strStepKey, CString& strGroup)
{
  PlaceRakers(*this, station, EStandOrder::Middle, vDir, vNormal, nIdxDB, strStepKey, strGroup);
}

void CKsarObj::SetDefaultRakerEnd(CTwVector& station, const CVector& vDir, const CVector& vNormal,
                                  LONG nIdxDB, const CString& strStepKey, CString& strGroup)
{
  PlaceRakers(*this, station, EStandOrder::End, vDir, vNormal, nIdxDB, strStepKey, strGroup);
}

// Creates the raker in the level and then fills in its geometry. The result is null, with nothing
// set, when the level is not found or gives no raker back.
CKsarRaker* CKsarObj::AddDataRaker(LONG nIdxDB, const CString& strGroup, const CVector& vStt,
                                   const CVector& vEnd, const CVector& vRef, const CVector& vNorRef,
                                   const CString& strStepKey)
{
  CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  CKsarRaker* pRaker = pStep ? pStep->AddDataRaker(CString(), nIdxDB) : nullptr;
  if (!pRaker)
    return nullptr;
  pRaker->SetGroupName(strGroup);
  pRaker->SetPositionStt(vStt);
  pRaker->SetPositionEnd(vEnd);
  // The base origin starts out equal to the far end; SetDefaultRakerByDist later sets it half a
  // block width back from the foot.
  pRaker->SetPositionBaseOrigin(vEnd);
  pRaker->SetVRef(vRef);
  pRaker->SetVNorRef(vNorRef);
  return pRaker;
}

// Moves an existing raker to dDist along the wale and computes its foot, where the raker's line
// meets the foot line of the pile block. All lookups and the intersection come before the first
// setter, so a call that fails leaves the raker as it was.
void CKsarObj::SetDefaultRakerByDist(double dDist, const CString& strWallKey, const CString& strStepKey,
                                     const CString& strWaleKey, const CString& strRakerKey, LONG nPileIndex)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  CKsarRaker* pRaker = pStep ? pStep->GetDataRaker(strRakerKey) : nullptr;
  const CKsarDBRaker* pRecord = pRaker ? pRaker->GetDBRaker() : nullptr;
  const CKsarRetainingWall* pWall = GetRetainingWall(strWallKey);
  const CKsarDBRakerPile* pPile = pDB ? pDB->GetRakerPile(nPileIndex) : nullptr;
  CVector a;
  CVector b;
  CDPoint cutStt;
  CDPoint cutEnd;
  if (!pDB || !pRecord || !pWall || !pPile ||
      !pWall->GetVPosWale(strStepKey, strWaleKey, 2, a, b, cutStt, cutEnd, 0, 0))
    return;
  const CVector d = (b - a).Normalized();
  // The block sizes enter the geometry as they are stored, without the kMPerMm factor that
  // AddDataRockBolt applies to section and plate sizes.
  const double hb = pPile->m_dBlockHeight;
  const double wb = pPile->m_dBlockWidth;
  const double dTheta = pRecord->m_dAngle * kRadiansPerDegree;
  // The excavation direction serves twice: it is tilted by the record's angle to give the raker's
  // line, and it is the direction of the foot line through P. Both lines therefore lie in one
  // plane across the wale and can meet.
  const CVector e = pWall->GetVDirExcave();
  const CVector r = e.GetRotateByAxis(CVector(), d, CDPoint(std::cos(dTheta), std::sin(dTheta)));
  // The foot: the level half a block below the wall's lowest point, reached along the excavation.
  const CVector P(a.x, a.y, pWall->GetMaxEL(0) - hb * 0.5);
  // The intersection is solved at the wale's start point a, not at the raker's own place; the
  // result is shifted along the wale afterwards.
  CVector F;
  CVector onFootLine;
  if (!GetXyzNearestLineAndLine(a, r, P, e, F, onFootLine))
    return;
  // Distance along the excavation from the point beneath the wale to the foot. With a at -3, P at
  // -12.5 and a 45 degree raker it is 9.5.
  const double h = (F - P).GetLength();
  // Head and foot move by the same vector along the wale, which keeps the raker's angle and length
  // the same for each value of dDist.
  const CVector vEnd = F + d * dDist;
  pRaker->SetPositionStt(a + d * dDist);
  pRaker->SetPositionEnd(vEnd);
  // Steps back from the foot, against the excavation direction, by half the block width: 1 m for a
  // 2 m block.
  pRaker->SetPositionBaseOrigin(vEnd - e * (wb * 0.5));
  pRaker->SetDistance(dDist);
  // The foot is at the middle of the block's width, so taking off half of it leaves the distance
  // to the block's near side: 9.5 less 1 gives 8.5.
  pRaker->SetRakerBaseWidth(h - wb * 0.5);
}

// ---- earth anchors, soil nails and rock bolts ---------------------------------------------------------

namespace
{
using CLayoutVariant = void (CKsarObj::*)(const CString&, const CString&, const CString&, LONG, CString&);

// Names the group over the level's map of the kind, then runs the spacing variant when the
// record's placement flag is set, else the side-pile variant.
void RunLayoutVariant(CKsarObj& site, const CKsarSppStep& step, const CMapStringToPtr& map, LONG nSpaceType,
                      CLayoutVariant bySpacing, CLayoutVariant atSidePiles, const CString& strWallKey,
                      const CString& strStepKey, const CString& strWaleKey, LONG nIdxDB, CString& strGroup)
{
  // Must come before the variant runs, because the makers copy the group name when they are built.
  // The new name stays in strGroup even if the variant then finds no wall or station and places
  // nothing.
  strGroup = step.GetGroupNameData(map, strGroup);
  (site.*(nSpaceType != 0 ? bySpacing : atSidePiles))(strWallKey, strStepKey, strWaleKey, nIdxDB, strGroup);
}
} // namespace

// Checks only the record and the level. The wall and the wale are checked by the variant that is
// run, so passing this test does not mean that an anchor will be placed.
void CKsarObj::SetDefaultEarthAnchor(const CString& strWallKey, const CString& strStepKey,
                                     const CString& strWaleKey, LONG nIdxDB, CString& strGroup)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  const CKsarDBAnchor* pRecord = pDB ? pDB->GetAnchor(nIdxDB) : nullptr;
  const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  if (pRecord && pStep)
    RunLayoutVariant(*this, *pStep, pStep->m_mapEarthAnchor, pRecord->m_nSpaceType,
                     &CKsarObj::SetDefaultEarthAnchorUser, &CKsarObj::SetDefaultEarthAnchorSidPile,
                     strWallKey, strStepKey, strWaleKey, nIdxDB, strGroup);
}

// Same route as the earth anchors, but the group is named over the level's soil-nail map, so each
// kind is numbered against its own members.
void CKsarObj::SetDefaultSoilNail(const CString& strWallKey, const CString& strStepKey,
                                  const CString& strWaleKey, LONG nIdxDB, CString& strGroup, int)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  const CKsarDBSoilNail* pRecord = pDB ? pDB->GetSoilNail(nIdxDB) : nullptr;
  const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  if (pRecord && pStep)
    RunLayoutVariant(*this, *pStep, pStep->m_mapSoilNail, pRecord->m_nSpaceType,
                     &CKsarObj::SetDefaultSoilNailUser, &CKsarObj::SetDefaultSoilNailSidPile, strWallKey,
                     strStepKey, strWaleKey, nIdxDB, strGroup);
}

// Follows the same route, with one difference further on: the side-pile variant puts bolts at the
// piles, while anchors and nails go between them.
void CKsarObj::SetDefaultRockBolt(const CString& strWallKey, const CString& strStepKey,
                                  const CString& strWaleKey, LONG nIdxDB, CString& strGroup, int)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  const CKsarDBRockBolt* pRecord = pDB ? pDB->GetRockBolt(nIdxDB) : nullptr;
  const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  if (pRecord && pStep)
    RunLayoutVariant(*this, *pStep, pStep->m_mapRockBolt, pRecord->m_nSpaceType,
                     &CKsarObj::SetDefaultRockBoltUser, &CKsarObj::SetDefaultRockBoltSidPile, strWallKey,
                     strStepKey, strWaleKey, nIdxDB, strGroup);
}

namespace
{
// The makers of one member of each kind at a point (TRUE when the level took it).
CMakeAt AnchorMaker(CKsarObj& site, LONG nIdxDB, const CString& strGroup, const CString& strWallKey,
                    const CString& strStepKey, const CString& strWaleKey)
{
  // The strings are captured by value, so the maker keeps the group name it was built with even if
  // the caller's strGroup changes later. The site is captured by reference, so a maker must not
  // outlive it; here each one is used up within the call that builds it.
  return [&site, nIdxDB, strGroup, strWallKey, strStepKey, strWaleKey](const CVector& p)
  { return site.AddDataEarthAnchor(nIdxDB, strGroup, p, strWallKey, strStepKey, strWaleKey) != nullptr; };
}

// Takes no wall or wale key, since a nail needs only its level and its head point.
CMakeAt SoilNailMaker(CKsarObj& site, LONG nIdxDB, const CString& strGroup, const CString& strStepKey)
{
  return [&site, nIdxDB, strGroup, strStepKey](const CVector& p)
  { return site.AddDataSoilNail(nIdxDB, strGroup, p, strStepKey) != nullptr; };
}

CMakeAt RockBoltMaker(CKsarObj& site, LONG nIdxDB, const CString& strGroup, const CString& strStepKey,
                      const CString& strWaleKey)
{
  // The wale key is carried along because AddDataRockBolt needs the wale's section and offset to
  // place the head.
  return [&site, nIdxDB, strGroup, strStepKey, strWaleKey](const CVector& p)
  { return site.AddDataRockBolt(nIdxDB, strGroup, p, strStepKey, strWaleKey) != nullptr; };
}

// The members of the spacing variant along the wale's station for the kind, by the stand order;
// nothing when the wall or level is missing or the station cannot be made.
void PlaceBySpacing(CKsarObj& site, const CString& strWallKey, const CString& strStepKey,
                    const CString& strWaleKey, LONG nType, const CMakeAt& make)
{
  CTwVector station;
  // The station has a meaning only after GetStation has succeeded, so that call stands last in the
  // test and the station is read only inside the branch.
  if (site.GetRetainingWall(strWallKey) && site.GetDataSppStepKey(strStepKey) &&
      site.GetStation(strStepKey, strWaleKey, nType, station))
    PlaceAlongStation(site, station, OrderOf(site.GetStandTypeSort()), make);
}
} // namespace

// The group name is used as it arrives; RunLayoutVariant has already resolved it when the call
// comes through SetDefaultEarthAnchor.
void CKsarObj::SetDefaultEarthAnchorUser(const CString& strWallKey, const CString& strStepKey,
                                         const CString& strWaleKey, LONG nIdxDB, CString& strGroup)
{
  PlaceBySpacing(*this, strWallKey, strStepKey, strWaleKey, kStationAnchor,
                 AnchorMaker(*this, nIdxDB, strGroup, strWallKey, strStepKey, strWaleKey));
}

// Nails and bolts share one station type, so for the same wale both are laid out along the same
// line.
void CKsarObj::SetDefaultSoilNailUser(const CString& strWallKey, const CString& strStepKey,
                                      const CString& strWaleKey, LONG nIdxDB, CString& strGroup)
{
  PlaceBySpacing(*this, strWallKey, strStepKey, strWaleKey, kStationNailBolt,
                 SoilNailMaker(*this, nIdxDB, strGroup, strStepKey));
}

void CKsarObj::SetDefaultRockBoltUser(const CString& strWallKey, const CString& strStepKey,
                                      const CString& strWaleKey, LONG nIdxDB, CString& strGroup)
{
  PlaceBySpacing(*this, strWallKey, strStepKey, strWaleKey, kStationNailBolt,
                 RockBoltMaker(*this, nIdxDB, strGroup, strStepKey, strWaleKey));
}

namespace
{
// The side piles met along the wale's face for the kind: midpoints between them (anchors, soil
// nails) or the piles themselves (rock bolts), from the wale end when the stands run from the end.
// FALSE when the wall or level is missing or the wale cannot be placed.
BOOL GetSidePileStation(const CKsarObj& site, const CString& strWallKey, const CString& strStepKey,
                        const CString& strWaleKey, LONG nType, bool bAtPiles, CVector& a, CVector& b,
                        CDoubleArray& dists)
{
  // a, b and dists are outputs and may be used only after TRUE. The two cut values are there
  // because GetVPosWale asks for them and are then dropped.
  const CKsarRetainingWall* pWall = site.GetRetainingWall(strWallKey);
  CDPoint cutStt;
  CDPoint cutEnd;
  if (!pWall || !site.GetDataSppStepKey(strStepKey) ||
      !pWall->GetVPosWale(strStepKey, strWaleKey, nType, a, b, cutStt, cutEnd, 0, 0))
    return FALSE;
  // Only sort value 2 reverses the direction. There is no middle rule for side piles: value 1 is
  // treated like the start, and with a user count of 3 the first three distances from the start
  // are used.
  const BOOL bAscending = site.GetStandTypeSort() != 2;
  if (bAtPiles)
    site.GetDistMatchSidePile(&dists, a, b, bAscending);
  else
    site.GetDistMatchSidePileBetween(&dists, a, b, bAscending);
  // Also reached when no side pile was matched. An empty list is not an error: PlaceAtDistances
  // then has a count of 0 and places nothing.
  return TRUE;
}
} // namespace

// The points come from the piles, so the stand's start distance and spacing play no part here; of
// the stand settings only the sort and the user count still apply.
void CKsarObj::SetDefaultEarthAnchorSidPile(const CString& strWallKey, const CString& strStepKey,
                                            const CString& strWaleKey, LONG nIdxDB, CString& strGroup)
{
  CVector a;
  CVector b;
  CDoubleArray dists;
  if (!GetSidePileStation(*this, strWallKey, strStepKey, strWaleKey, kStationAnchor, false, a, b, dists))
    return;
  PlaceAtDistances(*this, a, b, dists,
                   AnchorMaker(*this, nIdxDB, strGroup, strWallKey, strStepKey, strWaleKey));
}

// Uses the gaps between piles, as the anchors do, but on the wale line of the nail and bolt
// station type.
void CKsarObj::SetDefaultSoilNailSidPile(const CString& strWallKey, const CString& strStepKey,
                                         const CString& strWaleKey, LONG nIdxDB, CString& strGroup)
{
  CVector a;
  CVector b;
  CDoubleArray dists;
  if (!GetSidePileStation(*this, strWallKey, strStepKey, strWaleKey, kStationNailBolt, false, a, b, dists))
    return;
  PlaceAtDistances(*this, a, b, dists, SoilNailMaker(*this, nIdxDB, strGroup, strStepKey));
}

void CKsarObj::SetDefaultRockBoltSidPile(const CString& strWallKey, const CString& strStepKey,
                                         const CString& strWaleKey, LONG nIdxDB, CString& strGroup)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  CVector a;
  CVector b;
  CDoubleArray dists;
  // AddDataRockBolt would refuse each bolt without a record, so testing for it first avoids the
  // whole side-pile search.
  if (!pDB || !pDB->GetRockBolt(nIdxDB) ||
      !GetSidePileStation(*this, strWallKey, strStepKey, strWaleKey, kStationNailBolt, true, a, b, dists))
    return;
  PlaceAtDistances(*this, a, b, dists, RockBoltMaker(*this, nIdxDB, strGroup, strStepKey, strWaleKey));
}

// The start, middle and end entries fix the order themselves and do not look at the site's sort
// setting. They take a ready station and group name, so a caller can run one rule directly.
void CKsarObj::SetDefaultEarthAnchorStt(CTwVector& station, LONG nIdxDB, const CString& strWallKey,
                                        const CString& strStepKey, const CString& strWaleKey,
                                        CString& strGroup)
{
  // AddDataEarthAnchor returns null without the wall or the level; testing both once here spares a
  // series of attempts that could not succeed.
  if (GetRetainingWall(strWallKey) && GetDataSppStepKey(strStepKey))
    PlaceAlongStation(*this, station, EStandOrder::Start,
                      AnchorMaker(*this, nIdxDB, strGroup, strWallKey, strStepKey, strWaleKey));
}

// A refused anchor leaves a gap at its own point and the others keep theirs, unlike in the start
// and end entries.
void CKsarObj::SetDefaultEarthAnchorMid(CTwVector& station, LONG nIdxDB, const CString& strWallKey,
                                        const CString& strStepKey, const CString& strWaleKey,
                                        CString& strGroup)
{
  if (GetRetainingWall(strWallKey) && GetDataSppStepKey(strStepKey))
    PlaceAlongStation(*this, station, EStandOrder::Middle,
                      AnchorMaker(*this, nIdxDB, strGroup, strWallKey, strStepKey, strWaleKey));
}

void CKsarObj::SetDefaultEarthAnchorEnd(CTwVector& station, LONG nIdxDB, const CString& strWallKey,
                                        const CString& strStepKey, const CString& strWaleKey,
                                        CString& strGroup)
{
  if (GetRetainingWall(strWallKey) && GetDataSppStepKey(strStepKey))
    PlaceAlongStation(*this, station, EStandOrder::End,
                      AnchorMaker(*this, nIdxDB, strGroup, strWallKey, strStepKey, strWaleKey));
}

// Only the level is tested, because creating a nail depends on nothing else from the wall or wale.
void CKsarObj::SetDefaultSoilNailStt(CTwVector& station, LONG nIdxDB, const CString& strStepKey,
                                     CString& strGroup)
{
  if (GetDataSppStepKey(strStepKey))
    PlaceAlongStation(*this, station, EStandOrder::Start, SoilNailMaker(*this, nIdxDB, strGroup, strStepKey));
}

void CKsarObj::SetDefaultSoilNailMid(CTwVector& station, LONG nIdxDB, const CString& strStepKey,
                                     CString& strGroup)
{
  if (GetDataSppStepKey(strStepKey))
    PlaceAlongStation(*this, station, EStandOrder::Middle,
                      SoilNailMaker(*this, nIdxDB, strGroup, strStepKey));
}

void CKsarObj::SetDefaultSoilNailEnd(CTwVector& station, LONG nIdxDB, const CString& strStepKey,
                                     CString& strGroup)
{
  if (GetDataSppStepKey(strStepKey))
    PlaceAlongStation(*this, station, EStandOrder::End, SoilNailMaker(*this, nIdxDB, strGroup, strStepKey));
}

// The wale is not tested here. If its key finds nothing, AddDataRockBolt returns null at each
// point and no bolt is placed.
void CKsarObj::SetDefaultRockBoltStt(CTwVector& station, LONG nIdxDB, const CString& strStepKey,
                                     const CString& strWaleKey, CString& strGroup)
{
  if (GetDataSppStepKey(strStepKey))
    PlaceAlongStation(*this, station, EStandOrder::Start,
                      RockBoltMaker(*this, nIdxDB, strGroup, strStepKey, strWaleKey));
}

void CKsarObj::SetDefaultRockBoltMid(CTwVector& station, LONG nIdxDB, const CString& strStepKey,
                                     const CString& strWaleKey, CString& strGroup)
{
  if (GetDataSppStepKey(strStepKey))
    PlaceAlongStation(*this, station, EStandOrder::Middle,
                      RockBoltMaker(*this, nIdxDB, strGroup, strStepKey, strWaleKey));
}

void CKsarObj::SetDefaultRockBoltEnd(CTwVector& station, LONG nIdxDB, const CString& strStepKey,
                                     const CString& strWaleKey, CString& strGroup)
{
  if (GetDataSppStepKey(strStepKey))
    PlaceAlongStation(*this, station, EStandOrder::End,
                      RockBoltMaker(*this, nIdxDB, strGroup, strStepKey, strWaleKey));
}

CKsarEarthAnchor* CKsarObj::AddDataEarthAnchor(LONG nIdxDB, const CString& strGroup, const CVector& vHead,
                                               const CString& strWallKey, const CString& strStepKey,
                                               const CString& strWaleKey)
{
  CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  // The wall is tested before the level is asked for an anchor, so a missing wall cannot leave an
  // anchor in the level without its lengths.
  CKsarEarthAnchor* pAnchor =
      pStep && GetRetainingWall(strWallKey) ? pStep->AddDataEarthAnchor(CString(), nIdxDB) : nullptr;
  if (!pAnchor)
    return nullptr;
  pAnchor->SetGroupName(strGroup);
  pAnchor->SetPositionStt(vHead);
  pAnchor->SetCalcTypePhi(m_nStandCalcTypePhi);
  pAnchor->SetKeyGeoColSec(m_strStandKeyGeoColSec);
  // Stays last: the wall's length queries receive only the anchor's key, so whatever they read
  // from the anchor has to be set by this point.
  SetDataEarthAnchorLength(*pAnchor, strWallKey, strStepKey, strWaleKey);
  return pAnchor;
}

// Can also be called for an anchor that already exists, to set its lengths again. It is const
// because it changes the anchor passed in and not the site; without the wall the lengths stay as
// they were.
void CKsarObj::SetDataEarthAnchorLength(CKsarEarthAnchor& anchor, const CString& strWallKey,
                                        const CString& strStepKey, const CString& strWaleKey) const
{
  const CKsarRetainingWall* pWall = GetRetainingWall(strWallKey);
  if (!pWall)
    return;
  // Both lengths are read before the rule writes to the anchor, so the second query cannot be
  // affected by a length that was just set.
  const double dDestroy = pWall->GetLenAnchorDestory(strStepKey, strWaleKey, anchor.GetKey());
  const double dSafe = pWall->GetLenAnchorSafe(strStepKey, strWaleKey, anchor.GetKey());
  ksar::support::SetAnchorLengthsByRule(anchor, dDestroy, dSafe);
}

// Null when the level is not found or gives no nail back; the head is the point on the wale line,
// with no shift such as a rock bolt gets.
CKsarSoilNail* CKsarObj::AddDataSoilNail(LONG nIdxDB, const CString& strGroup, const CVector& vHead,
                                         const CString& strStepKey)
{
  CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  CKsarSoilNail* pNail = pStep ? pStep->AddDataSoilNail(CString(), nIdxDB) : nullptr;
  if (!pNail)
    return nullptr;
  pNail->SetGroupName(strGroup);
  pNail->SetPositionStt(vHead);
  pNail->SetInstallAngle(kSoilNailValue);
  return pNail;
}

CKsarRockBolt* CKsarObj::AddDataRockBolt(LONG nIdxDB, const CString& strGroup, const CVector& vHead,
                                         const CString& strStepKey, const CString& strWaleKey)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  const CKsarDBRockBolt* pRecord = pDB ? pDB->GetRockBolt(nIdxDB) : nullptr;
  CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  const CKsarWale* pWale = pStep ? pStep->GetWale(strWaleKey) : nullptr;
  // Record and wale are tested before the level is asked for a bolt, so no half-filled bolt stays
  // behind. A wale that was found also means the level was found, which is why pStep needs no test
  // of its own.
  CKsarRockBolt* pBolt = pRecord && pWale ? pStep->AddDataRockBolt(CString(), nIdxDB) : nullptr;
  if (!pBolt)
    return nullptr;
  // The head moves from the wale face onto the outer face of the bolt's plate.
  const double H = pWale->GetDBMatBeam()->m_dH * kMPerMm;
  const double y = pWale->GetDistStt().y;
  const CDBMatPlate* pPlate = pBolt->GetDBMatPlate();
  // Plate sizes are in millimetres and positions in metres. A bolt without a plate counts as
  // thickness 0, so its head gets only the wale part of the shift.
  const double T = pPlate ? pPlate->m_dT * kMPerMm : 0.0;
  const CVector e = GetVDirEx(strStepKey, strWaleKey);
  pBolt->SetGroupName(strGroup);
  // The net shift along e is T - y + H. With T 0.02, H 0.3 and y 0.1 the head moves 0.22 m; when y
  // equals H only the plate thickness remains.
  pBolt->SetPositionStt(vHead + e * T - e * (y - H));
  pBolt->SetInstallAngle(pRecord->m_dAngle);
  return pBolt;
}
