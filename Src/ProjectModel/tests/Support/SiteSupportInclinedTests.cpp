// The site's default rakers, earth anchors, soil nails and rock bolts along a wale: the start,
// middle and end rules on a station, the station of a wale and its offsets, the raker direction,
// the choice between spacing and side piles, the rock-bolt head and the anchor lengths.
#include "Site/KsarObj.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Sections/DBMatPlate.h"
#include "Values/TwVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-9;

// A wall along (0, 0)-(10, 0) and a wale on it at the level (8 m), 2 m from the wall start,
// 5 m long, 0.4 m off the wall.
struct CInclinedSite : CSupportLayoutFixture
{
  // The wall comes first because AddWale attaches the wale to it. With a span of 2 and a first
  // distance of 0.5, members on the wale (x from 2 to 7) fall at x = 2.5, 4.5 and 6.5; several
  // tests below expect exactly these values.
  CInclinedSite()
  {
    pWall = AddLineWall(false);
    pWale = AddWale(pWall, 2.0, 5.0, CVector(2, 0, 8), CVector(7, 0, 8));
    // x repeats the 2 m along the wall and y is the 0.4 m gap. The gap is written out again as 0.4
    // in the offsets of StationOfAWale and in the bolt head of RockBoltHeadAndAnchorLengths, so a
    // new gap has to be changed there too.
    pWale->SetDistStt(CVector(2.0, 0.4, 0.0));
    site.SetStandSpan(2.0);
    site.SetStandDistFromStt(0.5);
  }
  // Lists the nails in the order of the step's map. The tests compare by position, so this order
  // has to be the order of placing, as in the middle rule's 5, 8, 2.
  std::vector<CKsarSoilNail*> Nails() const
  {
    return ksar::site::MapMembers<CKsarSoilNail>(step.m_mapSoilNail);
  }
  CKsarRetainingWall* pWall = nullptr;
  CKsarWale* pWale = nullptr;
};

// The walls and stations run along x, so the x of a start point stands for the distance along the
// line.
std::vector<double> Xs(const std::vector<CKsarSoilNail*>& nails)
{
  std::vector<double> xs;
  for (const CKsarSoilNail* p : nails)
    xs.push_back(p->GetPositionStt().x);
  return xs;
}

// ASSERT_EQ leaves only this helper, not the test that calls it: a wrong count skips the loop, so
// no index runs past the shorter list, and the caller then carries on with its next check.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected)
{
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], kTol) << "member " << i;
}

} // namespace

// Calls the three rule methods directly on a station 10 m long, so the wale's range and offsets
// play no part in the positions.
TEST(SiteSupportInclined, RulesAlongAStation)
{
  struct Case
  {
    const char* name;
    LONG nOrder; // 0 start, 1 middle, 2 end
    double dFirst, dSpan;
    // 0 lets the station's length limit the row; a positive value fixes the number of members
    // instead.
    LONG nUserCount;
    std::vector<double> xs;
  };
  // The start rule gives 0.5 + 2i and stops at 8.5, because 10.5 lies beyond 10. The middle rule
  // starts at 5 and adds pairs at one span to either side, the far side first: 8 and 2, while 11
  // and -1 fall off the station. A user count of 2 cuts that same sequence after 8.
  const Case cases[] = {
      {"start rule", 0, 0.5, 2, 0, {0.5, 2.5, 4.5, 6.5, 8.5}},
      {"end rule measured back from the end", 2, 0.5, 2, 0, {9.5, 7.5, 5.5, 3.5, 1.5}},
      {"middle rule leaves out the pair beyond the ends", 1, 0, 3, 0, {5, 8, 2}},
      {"middle rule with a user count", 1, 0, 3, 2, {5, 8}},
      {"a user count continues past the end in the start rule",
       0,
       0.5,
       2,
       7,
       {0.5, 2.5, 4.5, 6.5, 8.5, 10.5, 12.5}},
      {"zero span places nothing", 0, 0.5, 0, 0, {}},
      {"zero span places nothing in the middle rule", 1, 0.5, 0, 0, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new site for each case, because nails collect in the step's map and those of an earlier
    // case would be counted again.
    CInclinedSite f;
    f.site.SetStandDistFromStt(c.dFirst);
    f.site.SetStandSpan(c.dSpan);
    f.site.SetStandUserCount(c.nUserCount);
    CTwVector station(CVector(0, 0, 8), CVector(10, 0, 8));
    // The rule methods take the group name as given. The number is added one level up:
    // SetDefaultSoilNail turns "N" into "N-1".
    CString strGroup("N-1");
    const CString strStep = f.step.GetKey();
    if (c.nOrder == 1)
      f.site.SetDefaultSoilNailMid(station, 0, strStep, strGroup);
    else if (c.nOrder == 2)
      f.site.SetDefaultSoilNailEnd(station, 0, strStep, strGroup);
    else
      f.site.SetDefaultSoilNailStt(station, 0, strStep, strGroup);
    const std::vector<CKsarSoilNail*> nails = f.Nails();
    ExpectNear(Xs(nails), c.xs);
    for (const CKsarSoilNail* p : nails)
    {
      EXPECT_EQ(p->GetGroupName(), "N-1");
      EXPECT_EQ(p->GetInstallAngle(), 10.0);
    }
  }
}

TEST(SiteSupportInclined, RakerRuleRunsEachRakerTenMetresAlongItsDirection)
{
  CInclinedSite f;
  // Limits the row to two rakers; the length alone would allow five, from 9.5 down to 1.5.
  f.site.SetStandUserCount(2);
  CTwVector station(CVector(0, 0, 8), CVector(10, 0, 8));
  // A unit vector (0.36 + 0.64 = 1), so ten metres along it is (0, 6, -8), and a raker starting at
  // z = 8 ends at z = 0.
  const CVector r(0, 0.6, -0.8);
  const CVector n(0, 1, 0);
  CString strGroup("R-1");
  f.site.SetDefaultRakerEnd(station, r, n, 0, f.step.GetKey(), strGroup);
  const std::vector<CKsarRaker*> rakers = ksar::site::MapMembers<CKsarRaker>(f.step.m_mapRaker);
  ASSERT_EQ(rakers.size(), 2u);
  // The second raker from the end: 10 - 0.5 - 2 = 7.5.
  const CKsarRaker& raker = *rakers[1];
  EXPECT_NEAR(raker.GetPositionStt().x, 7.5, kTol);
  EXPECT_NEAR(raker.GetPositionEnd().y, 6.0, kTol);
  EXPECT_NEAR(raker.GetPositionEnd().z, 0.0, kTol);
  EXPECT_NEAR(raker.GetPositionBaseOrigin().z, raker.GetPositionEnd().z, kTol);
  // The reference direction is expected along +x, the station's own sense, although the end rule
  // counts backwards.
  EXPECT_NEAR(raker.GetVRef().x, 1.0, kTol);
  EXPECT_NEAR(raker.GetVNorRef().y, 1.0, kTol);
  EXPECT_EQ(raker.GetGroupName(), "R-1");
}

TEST(SiteSupportInclined, StationOfAWale)
{
  CInclinedSite f;
  const CString strStep = f.step.GetKey();
  const CString strWale = f.pWale->GetKey();
  const CVector e = f.pWall->GetVDirExcave();
  // Only the axis is fixed here, not the side. The checks below multiply by e.y, so they hold
  // whether the excavation lies toward +y or -y.
  ASSERT_NEAR(std::fabs(e.y), 1.0, 1e-9);

  struct Order
  {
    const char* name;
    LONG nSort;
    double x1, x2;
  };
  const Order orders[] = {
      {"start: from the wall start to the wale end", 0, 0, 7},
      {"middle: the wale's own range", 1, 2, 7},
      {"end: from the wale start to the wall end", 2, 2, 10},
      {"another order keeps the wall line", 5, 0, 10},
  };
  for (const Order& o : orders)
  {
    SCOPED_TRACE(o.name);
    f.site.SetStandTypeSort(o.nSort);
    // Made anew for each order, since GetVPosRetByType cuts the station in place and the next
    // order needs the full wall line from 0 to 10.
    CTwVector station(CVector(0, 0, 8), CVector(10, 0, 8));
    EXPECT_TRUE(f.site.GetVPosRetByType(f.pWale, station));
    EXPECT_NEAR(station.m_v1.x, o.x1, kTol);
    EXPECT_NEAR(station.m_v2.x, o.x2, kTol);
  }

  struct Shift
  {
    const char* name;
    LONG nType;
    double t; // toward the excavation, m
  };
  // In metres. These must agree with the section of the fixture's wale. They give 0.4 - 0.15 -
  // 0.0075 = 0.2425 for nails and bolts and 0.4 + 0.015 = 0.415 for anchors.
  const double H = 0.3;
  const double tf = 0.015;
  const Shift shifts[] = {
      {"soil nails and rock bolts", 0, 0.4 - H * 0.5 - tf * 0.5},
      {"earth anchors", 1, 0.4 + tf},
      {"rakers", 2, 0.4},
      {"another type", 7, 0.0},
  };
  for (const Shift& s : shifts)
  {
    SCOPED_TRACE(s.name);
    CTwVector station(CVector(0, 0, 8), CVector(10, 0, 8));
    EXPECT_TRUE(f.site.GetVPosRetByWale(f.pWale, s.nType, station));
    EXPECT_NEAR(station.m_v1.y, e.y * s.t, kTol);
    EXPECT_NEAR(station.m_v2.y, e.y * s.t, kTol);
  }

  // The normal lies on the excavation side, whichever way the station runs.
  for (const CTwVector& st :
       {CTwVector(CVector(0, 0, 8), CVector(10, 0, 8)), CTwVector(CVector(10, 0, 8), CVector(0, 0, 8))})
  {
    // A dot product of 1 for both directions shows that the result has unit length and does not
    // turn round with the station.
    const CVector nrm = f.site.GetVNormalStation(f.pWall->GetKey(), st);
    EXPECT_NEAR(nrm.Dot(e), 1.0, 1e-9);
    EXPECT_EQ(nrm.z, 0.0);
  }
  // An unknown key gives a zero vector, so a caller can tell it from a real direction.
  EXPECT_TRUE(f.site.GetVNormalStation(CString("none"), CTwVector()).IsZero());
  EXPECT_NEAR(f.site.GetVDirEx(strStep, strWale).y, e.y, kTol);
  EXPECT_TRUE(f.site.GetVDirEx(strStep, CString("none")).IsZero());

  // Stands on the wale line take the wale's face; stands on the wall line take the wall's top line
  // at the wale's height, cut and set off as above.
  CVector a;
  CVector b;
  CDPoint cs;
  CDPoint ce;
  // This line is the reference for both halves below: GetStation has to return it unchanged for
  // stands on the wale line, and its z is the height expected for stands on the wall line.
  ASSERT_TRUE(f.pWall->GetVPosWale(strStep, strWale, 1, a, b, cs, ce, 0, 1));
  f.site.SetStandTypeBase(1);
  CTwVector station;
  ASSERT_TRUE(f.site.GetStation(strStep, strWale, 1, station));
  EXPECT_NEAR((station.m_v1 - a).GetLength(), 0.0, kTol);
  EXPECT_NEAR((station.m_v2 - b).GetLength(), 0.0, kTol);
  // From here the station comes from the wall line: sort order 1 cuts it to the wale's range, 2 to
  // 7, and type 1 moves it out by the anchor offset of 0.415.
  f.site.SetStandTypeBase(0);
  f.site.SetStandTypeSort(1);
  ASSERT_TRUE(f.site.GetStation(strStep, strWale, 1, station));
  EXPECT_NEAR(station.m_v1.x, 2.0, kTol);
  EXPECT_NEAR(station.m_v2.x, 7.0, kTol);
  EXPECT_NEAR(station.m_v1.y, e.y * (0.4 + tf), kTol);
  EXPECT_NEAR(station.m_v1.z, a.z, kTol);
  // Values that no real station here has, so a write to the output on failure would show.
  CTwVector untouched(CVector(1, 1, 1), CVector(2, 2, 2));
  EXPECT_FALSE(f.site.GetStation(strStep, CString("none"), 1, untouched));
  EXPECT_EQ(untouched.m_v1.x, 1.0);
}

TEST(SiteSupportInclined, DefaultRakersPointDownFromTheRaisedStation)
{
  struct Case
  {
    const char* name;
    double dAngle;
  };
  // Both signs of 30 must give the same raker, because the sign in the record does not decide
  // between up and down.
  const Case cases[] = {{"horizontal record", 0.0}, {"record angle 30", 30.0}, {"record angle -30", -30.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CInclinedSite f;
    f.site.SetStandTypeBase(1);
    CKsarDBDefault* pDB = GetDBDefaultOfTemp(&f.site);
    // The angle is set before SetDefaultRaker runs, since that call reads it while placing the
    // rakers.
    pDB->GetRaker(0)->m_dAngle = c.dAngle;
    const CString strStep = f.step.GetKey();
    const CString strWale = f.pWale->GetKey();
    CTwVector station;
    ASSERT_TRUE(f.site.GetStation(strStep, strWale, 2, station));
    // The wale height comes in millimetres. Rakers start half of it above the station, so z is
    // compared with the station's z plus this rise.
    const double dRise = f.pWall->GetHeightWale(strStep, strWale) * 0.001 * 0.5;
    CString strGroup("R");
    f.site.SetDefaultRaker(f.pWall->GetKey(), strStep, strWale, 0, strGroup, 0);
    EXPECT_EQ(strGroup, "R-1");
    const std::vector<CKsarRaker*> rakers = ksar::site::MapMembers<CKsarRaker>(f.step.m_mapRaker);
    ASSERT_EQ(rakers.size(), 3u) << "0.5, 2.5 and 4.5 m along the 5 m wale";
    const CVector n = f.site.GetVNormalStation(f.pWall->GetKey(), station);
    const double a = c.dAngle * 0.017453292519943295;
    for (size_t i = 0; i < rakers.size(); ++i)
    {
      const CVector p = rakers[i]->GetPositionStt();
      // Each raker is 10 m long, so a tenth of its vector is the unit direction. A different
      // default length would break the two direction checks below.
      const CVector r = (rakers[i]->GetPositionEnd() - p) * 0.1;
      EXPECT_NEAR(p.x, 2.5 + 2.0 * static_cast<double>(i), kTol);
      EXPECT_NEAR(p.z, station.m_v1.z + dRise, kTol);
      // For 30 and for -30 this gives 0.866 toward the excavation and, on the next line, -0.5 in
      // z.
      EXPECT_NEAR(r.Dot(n), std::cos(a), 1e-9);
      EXPECT_NEAR(r.z, -std::fabs(std::sin(a)), 1e-9);
    }
  }
}

TEST(SiteSupportInclined, SoilNailsBySpacingOrBetweenSidePiles)
{
  for (LONG nSpaceType : {1, 0})
  {
    SCOPED_TRACE(nSpaceType ? "spacing" : "between the side piles");
    CInclinedSite f;
    f.site.SetStandTypeBase(1);
    // Has to be set before the layout call, which chooses by it between a row at the site's span
    // and one nail in the middle of each stretch between side piles.
    GetDBDefaultOfTemp(&f.site)->GetSoilNail(0)->m_nSpaceType = nSpaceType;
    CString strGroup("N");
    f.site.SetDefaultSoilNail(f.pWall->GetKey(), f.step.GetKey(), f.pWale->GetKey(), 0, strGroup, 0);
    EXPECT_EQ(strGroup, "N-1");
    // By spacing the nails stand at 2.5, 4.5 and 6.5, as 8.5 lies past the wale's end at 7; the
    // middle of the wale is (2 + 7) / 2 = 4.5.
    const std::vector<CKsarSoilNail*> nails = f.Nails();
    // Without side piles the only stretch is the whole wale: one nail at its middle.
    ExpectNear(Xs(nails), nSpaceType ? std::vector<double>{2.5, 4.5, 6.5} : std::vector<double>{4.5});
  }
}

TEST(SiteSupportInclined, RockBoltHeadAndAnchorLengths)
{
  CInclinedSite f;
  const CString strStep = f.step.GetKey();
  const CString strWale = f.pWale->GetKey();
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(&f.site);
  CString strGroup("B-1");
  const CVector head(3, 0, 8);
  CKsarRockBolt* pBolt = f.site.AddDataRockBolt(0, strGroup, head, strStep, strWale);
  ASSERT_NE(pBolt, nullptr);
  // The plate may be absent; the head then moves by the wale term alone.
  const CDBMatPlate* pPlate = pBolt->GetDBMatPlate();
  const double T = pPlate ? pPlate->m_dT * 0.001 : 0.0;
  const CVector e = f.pWall->GetVDirExcave();
  // The head moves out by the plate thickness and back by 0.1 m, which is the 0.4 m gap less the
  // 0.3 that StationOfAWale calls H.
  const CVector expected = head + e * T - e * (0.4 - 0.3);
  EXPECT_NEAR((pBolt->GetPositionStt() - expected).GetLength(), 0.0, kTol);
  EXPECT_EQ(pBolt->GetInstallAngle(), pDB->GetRockBolt(0)->m_dAngle);
  EXPECT_EQ(f.site.AddDataRockBolt(0, strGroup, head, strStep, CString("none")), nullptr) << "no wale";

  CKsarEarthAnchor* pAnchor =
      f.site.AddDataEarthAnchor(0, strGroup, head, f.pWall->GetKey(), strStep, strWale);
  ASSERT_NE(pAnchor, nullptr);
  // Both lengths are asked for by the anchor's key, so they can be read only once the anchor
  // exists.
  const double D = f.pWall->GetLenAnchorDestory(strStep, strWale, pAnchor->GetKey());
  const double M = f.pWall->GetLenAnchorSafe(strStep, strWale, pAnchor->GetKey());
  // Rounds the sum up to the next ten: 4321 becomes 4330, while 4320 stays.
  const double F = std::ceil((D + M) / 10.0) * 10.0;
  EXPECT_EQ(pAnchor->GetLenThird(), 1500.0);
  EXPECT_EQ(pAnchor->GetLenBond(), 4500.0);
  EXPECT_NEAR(pAnchor->GetLenFree(), F >= 4500 ? F : 4500.0, 1e-9);
  EXPECT_NEAR(pAnchor->GetDistFailure(), D, 1e-9);
  // When the free length is raised to its minimum, the safe part takes up the difference. With D =
  // 3000 and M = 1200, F is 4200, the free length becomes 4500 and the safe part 1500. With M =
  // 1600, F is 4600 and M is kept.
  EXPECT_NEAR(pAnchor->GetDistSafe(), F >= 4500 ? M : 4500.0 - D, 1e-9);
  EXPECT_EQ(f.site.AddDataEarthAnchor(0, strGroup, head, CString("none"), strStep, strWale), nullptr)
      << "no wall";
}

TEST(SiteSupportInclined, MissingKeysOrRecordsPlaceNothing)
{
  struct Case
  {
    const char* name;
    bool bBadWall, bBadStep, bBadWale;
    LONG nIdxDB;
  };
  // Each case spoils one input and leaves the others valid, so each of them alone has to be enough
  // to stop all four kinds.
  const Case cases[] = {
      {"unknown wall", true, false, false, 0},
      {"unknown level", false, true, false, 0},
      {"unknown wale", false, false, true, 0},
      {"no such catalogue record", false, false, false, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CInclinedSite f;
    f.site.SetStandTypeBase(1);
    const CString strWall = c.bBadWall ? CString("none") : f.pWall->GetKey();
    const CString strStep = c.bBadStep ? CString("none") : f.step.GetKey();
    const CString strWale = c.bBadWale ? CString("none") : f.pWale->GetKey();
    CString strGroup("G");
    f.site.SetDefaultRaker(strWall, strStep, strWale, c.nIdxDB, strGroup, 0);
    f.site.SetDefaultEarthAnchor(strWall, strStep, strWale, c.nIdxDB, strGroup);
    f.site.SetDefaultSoilNail(strWall, strStep, strWale, c.nIdxDB, strGroup, 0);
    f.site.SetDefaultRockBolt(strWall, strStep, strWale, c.nIdxDB, strGroup, 0);
    // Counted on the fixture's own level, even in the case that passes an unknown level key.
    EXPECT_EQ(f.step.GetSizeDataRaker(), 0);
    EXPECT_EQ(f.step.GetSizeDataEarthAnchor(), 0);
    EXPECT_EQ(f.step.GetSizeDataSoilNail(), 0);
    EXPECT_EQ(f.step.GetSizeDataRockBolt(), 0);
  }
}

TEST(SiteSupportInclined, RakerMovedToAPickedDistance)
{
  CInclinedSite f;
  const CString strStep = f.step.GetKey();
  const CString strWale = f.pWale->GetKey();
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(&f.site);
  // At 45 degrees sine and cosine are equal, which is why one factor s serves for both parts of r
  // below.
  pDB->GetRaker(0)->m_dAngle = 45.0;
  CKsarDBRakerPile* pPile = pDB->GetRakerPile(0);
  ASSERT_NE(pPile, nullptr);
  // Half of these sizes comes back in the expected values: 0.75 as the depth of P below the foot
  // and 0.6 as the shift of the base origin. They have to be set before the move, which reads
  // them.
  pPile->m_dBlockHeight = 1.5;
  pPile->m_dBlockWidth = 1.2;
  // The move works on an existing raker found by its key, so the raker is added first.
  CKsarRaker* pRaker = f.step.AddDataRaker(CString(), 0);
  f.site.SetDefaultRakerByDist(1.5, f.pWall->GetKey(), strStep, strWale, pRaker->GetKey(), 0);

  // The raker line from the wale's centre line, turned down by the record angle, meets the level
  // half a block below the wall's foot at F.
  CVector a;
  CVector b;
  CDPoint cs;
  CDPoint ce;
  ASSERT_TRUE(f.pWall->GetVPosWale(strStep, strWale, 2, a, b, cs, ce, 0, 0));
  const CVector d = (b - a).Normalized();
  const CVector e = f.pWall->GetVDirExcave();
  const double s = std::sqrt(0.5);
  const CVector r = e * s + d.Cross(e) * s;
  // P lies straight below a, at the level where the raker ends. F has the same z, so the length of
  // F - P is a horizontal distance.
  const CVector P(a.x, a.y, f.pWall->GetMaxEL(0) - 0.75);
  const CVector F = a + r * ((P.z - a.z) / r.z);
  EXPECT_NEAR((pRaker->GetPositionStt() - (a + d * 1.5)).GetLength(), 0.0, 1e-9);
  EXPECT_NEAR((pRaker->GetPositionEnd() - (F + d * 1.5)).GetLength(), 0.0, 1e-9);
  // The base origin lies half a block width, 1.2 / 2 = 0.6, back from the raker's end toward the
  // wall. The base width below is shortened by the same 0.6.
  EXPECT_NEAR((pRaker->GetPositionBaseOrigin() - (F + d * 1.5 - e * 0.6)).GetLength(), 0.0, 1e-9);
  EXPECT_EQ(pRaker->GetDistance(), 1.5);
  EXPECT_NEAR(pRaker->GetRakerBaseWidth(), (F - P).GetLength() - 0.6, 1e-9);

  // An unknown raker or pile type changes nothing.
  CKsarRaker* pOther = f.step.AddDataRaker(CString(), 0);
  f.site.SetDefaultRakerByDist(1.5, f.pWall->GetKey(), strStep, strWale, pOther->GetKey(), -1);
  // A new raker starts at zero, so a start point that is still zero shows that the call stopped
  // before writing.
  EXPECT_TRUE(pOther->GetPositionStt().IsZero());
}
