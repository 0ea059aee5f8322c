// The default rows of struts and tie cables between two parallel walls 10 m apart: positions by
// the stand order and user count, alternating jacks, unique group names, the trimmed lines and no
// members where the walls never face each other.
#include "Root/KsarDataStd.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Values/TwVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

// Positions along the walls come from a 0.0001 m search in the centred row.
constexpr double kTol = 1e-3;

// Each case builds its own site, because a layout call both adds members to the level and rewrites
// the two lines handed to it. The stations start at distance 0 and step by 2 m, so a 10 m wall has
// six: 0, 2, 4, 6, 8 and 10.
struct CRowSite
{
  CRowSite()
  {
    site.SetStandSpan(2.0);
    site.SetStandDistFromStt(0.0);
  }
  // The project must stay the first member: site is a reference into it and step a reference
  // obtained through site. Members are initialised in declaration order, so moving project down
  // would leave both references reading an object that does not exist yet.
  CTinyProject project{1};
  CKsarObj& site = *project.Site(0);
  CKsarSppStep& step = *site.AddDataSppStep(CString());
  // Not const, since the layout calls take the lines by reference and move their ends.
  CTwVector line1{CVector(0, 0, 0), CVector(10, 0, 0)};
  CTwVector line2{CVector(0, 10, 0), CVector(10, 10, 0)};
};

} // namespace

// Each case runs the whole row and compares it strut by strut, so a wrong sequence fails just as a
// wrong position does.
TEST(StationRows, StrutsFollowTheStandOrderAndUserCount)
{
  struct Case
  {
    const char* name;
    LONG nSort;
    LONG nUserCount;
    // Expected x of the struts in the order MapMembers returns them. It is a sequence, not a set:
    // from the end and from the start give the same six positions but in opposite order.
    std::vector<double> xs;
  };
  // The centred row begins at the middle and alternates outwards: 5, 5 + 2 = 7, 5 - 2 = 3, then 9
  // and 1. The next pair, 11 and -1, is off the wall, which leaves five. A user count cuts the
  // sequence after that many entries, so 3 keeps 5, 7, 3; a count of 7 cannot add to the five, and
  // a count of 0 sets no limit.
  const Case cases[] = {
      {"from the start: one strut per station", 0, 0, {0, 2, 4, 6, 8, 10}},
      {"from the end", 2, 0, {10, 8, 6, 4, 2, 0}},
      {"centred: the positions beyond the stretch are left out", 1, 0, {5, 7, 3, 9, 1}},
      {"centred with a user count above the positions", 1, 7, {5, 7, 3, 9, 1}},
      {"centred with a user count of 3", 1, 3, {5, 7, 3}},
      {"user count 3 from the start", 0, 3, {0, 2, 4}},
      {"order 3 behaves as the start", 3, 0, {0, 2, 4, 6, 8, 10}},
      {"order -1 behaves as the start", -1, 0, {0, 2, 4, 6, 8, 10}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CRowSite f;
    f.site.SetStandTypeSort(c.nSort);
    f.site.SetStandUserCount(c.nUserCount);
    // Goes in as the base name and comes back with a number added; the struts carry the numbered
    // form.
    CString strGroup("Strut");
    f.project.Root().SetDataDefaultStrut(0, 0, f.line1, f.line2, f.step.GetKey(), CString(), CString(),
                                         strGroup);
    const std::vector<CKsarStrut*> struts = ksar::site::MapMembers<CKsarStrut>(f.step.m_mapStrut);
    // Stops the case on a wrong count, because the loop below uses the strut index to read c.xs.
    ASSERT_EQ(struts.size(), c.xs.size());
    for (size_t i = 0; i < struts.size(); ++i)
    {
      EXPECT_NEAR(struts[i]->GetPositionStt().x, c.xs[i], kTol);
      EXPECT_NEAR(struts[i]->GetPositionStt().y, 0.0, kTol);
      EXPECT_NEAR(struts[i]->GetPositionEnd().x, c.xs[i], kTol);
      EXPECT_NEAR(struts[i]->GetPositionEnd().y, 10.0, kTol);
      // The jack side follows the order of creation, not the position: in the centred row the
      // strut at 5 has 0, the one at 7 has 1 and the one at 3 has 0 again.
      EXPECT_EQ(struts[i]->GetPosJack(), static_cast<int>(i % 2));
      EXPECT_EQ(struts[i]->GetGroupName(), "Strut-1");
      EXPECT_EQ(struts[i]->GetIdxDB(), 0);
    }
  }
}

TEST(StationRows, TheLinesComeBackTrimmedToTheStretch)
{
  CRowSite f;
  CString strGroup("Strut");
  f.project.Root().SetDataDefaultStrut(0, 0, f.line1, f.line2, f.step.GetKey(), CString(), CString(),
                                       strGroup);
  EXPECT_NEAR(f.line1.m_v1.x, 0.0, 1e-9);
  // The far end comes back at 12, one 2 m span beyond the wall's own end at 10. Code that uses the
  // lines after the call must not take them for the walls it passed in.
  EXPECT_NEAR(f.line1.m_v2.x, 12.0, 1e-9);
  EXPECT_NEAR(f.line2.m_v1.x, 0.0, 1e-9);
  EXPECT_NEAR(f.line2.m_v2.x, 12.0, 1e-9);
  EXPECT_NEAR(f.line2.m_v2.y, 10.0, 1e-9);
}

TEST(StationRows, GroupNamesAreUniqueWithinTheLevelsMap)
{
  CRowSite f;
  // Takes the first number before the row is made, so the row has to move on to "Strut-2".
  f.step.AddDataStrut(CString())->SetGroupName("Strut-1");
  CString strGroup("Strut");
  f.project.Root().SetDataDefaultStrut(0, 0, f.line1, f.line2, f.step.GetKey(), CString(), CString(),
                                       strGroup);
  EXPECT_EQ(strGroup, "Strut-2");
  const std::vector<CKsarStrut*> struts = ksar::site::MapMembers<CKsarStrut>(f.step.m_mapStrut);
  // One strut added by hand plus the six stations. The loop starts at 1 to pass over the one added
  // by hand, which keeps its own name.
  ASSERT_EQ(struts.size(), 7u);
  for (size_t i = 1; i < struts.size(); ++i)
    EXPECT_EQ(struts[i]->GetGroupName(), "Strut-2");

  // Tie cables are named over their own map, which has no group yet.
  CTwVector line1(CVector(0, 0, 0), CVector(10, 0, 0));
  // New lines instead of the fixture's, whose ends the strut row above has already moved.
  CTwVector line2(CVector(0, 10, 0), CVector(10, 10, 0));
  CString strCable("Strut");
  // The second argument is the catalogue index: 3 goes in here and is read back from GetIdxDB
  // below. A value other than 0 shows that it is passed on and not just left at a default.
  f.project.Root().SetDataDefaultTieCable(0, 3, line1, line2, f.step.GetKey(), CString(), CString(),
                                          strCable);
  EXPECT_EQ(strCable, "Strut-1");
  const std::vector<CKsarTieCable*> cables = ksar::site::MapMembers<CKsarTieCable>(f.step.m_mapTieCable);
  ASSERT_EQ(cables.size(), 6u);
  // The sixth cable stands at 5 * 2 m = 10, the end of the wall.
  EXPECT_NEAR(cables[5]->GetPositionStt().x, 10.0, 1e-9);
  EXPECT_EQ(cables[5]->GetIdxDB(), 3);
  EXPECT_EQ(cables[5]->GetGroupName(), "Strut-1");
}

// Struts and tie cables go through the same four cases, since both rows depend on a stretch where
// the walls face each other, on a span and on an existing level.
TEST(StationRows, NothingIsMadeWithoutAStretchOrALevel)
{
  struct Case
  {
    const char* name;
    CTwVector line2;
    double dSpan;
    bool bLevel;
  };
  // In the first case wall 1 covers x from 0 to 10 and wall 2 from 20 to 30, so no station has a
  // partner across. The last two cases use walls that do face each other, so only the span or the
  // level can be what stops the row.
  const Case cases[] = {
      {"parallel walls side by side", CTwVector(CVector(20, 10, 0), CVector(30, 10, 0)), 2.0, true},
      {"skew walls that never face", CTwVector(CVector(-20, 5, 0), CVector(-10, 15, 0)), 2.0, true},
      {"zero span", CTwVector(CVector(0, 10, 0), CVector(10, 10, 0)), 0.0, true},
      {"no such level", CTwVector(CVector(0, 10, 0), CVector(10, 10, 0)), 2.0, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CRowSite f;
    f.site.SetStandSpan(c.dSpan);
    // A copy, because the case table is const and the calls write to the line they are given.
    CTwVector line2 = c.line2;
    CString strGroup("Strut");
    f.project.Root().SetDataDefaultStrut(0, 0, f.line1, line2, c.bLevel ? f.step.GetKey() : CString("none"),
                                         CString(), CString(), strGroup);
    CString strCable("TieCable");
    f.project.Root().SetDataDefaultTieCable(
        0, 0, f.line1, line2, c.bLevel ? f.step.GetKey() : CString("none"), CString(), CString(), strCable);
    EXPECT_EQ(f.step.GetSizeDataStrut(), 0);
    EXPECT_EQ(f.step.GetSizeDataTieCable(), 0);
    // Without the level the names keep their incoming value.
    EXPECT_EQ(strGroup, c.bLevel ? CString("Strut-1") : CString("Strut"));
    // With a level the name is numbered even though no member follows, so a numbered name does not
    // prove that the group has members.
    EXPECT_EQ(strCable, c.bLevel ? CString("TieCable-1") : CString("TieCable"));
  }
}

TEST(StationRows, ReinforcingRowStartsClearOfTheCorner)
{
  CRowSite f;
  // Gives the strut section a known width of 300 mm. It is catalogue entry 0, the same index that
  // is passed to the row and to the clearance query below.
  f.project.Root().m_pDBDataStd->m_pDBDefault->GetStrut(0)->GetBeam(0)->m_dB = 300.0;
  // Two walls meeting at a right angle at the origin; the row runs from the end of wall 1.
  CTwVector line1(CVector(0, 0, 0), CVector(10, 0, 0));
  // Wall 2 rises along y from the same origin, so a strut from the far end of wall 1 to the far
  // end of wall 2 runs from (10, 0) to (0, 10), along (-1, 1).
  CTwVector line2(CVector(0, 0, 0), CVector(0, 10, 0));
  CString strGroup("Strut");
  f.project.Root().SetDataDefaultStrutReinforce(0, f.step.GetKey(), CString(), CString(), 0, strGroup, line1,
                                                line2);
  const std::vector<CKsarStrut*> struts = ksar::site::MapMembers<CKsarStrut>(f.step.m_mapStrut);
  ASSERT_FALSE(struts.empty());
  EXPECT_EQ(strGroup, "Strut-1");
  // The expected clearance is asked from the project with the strut's direction and the direction
  // of wall 1 from its end towards the corner. The test therefore checks where the clearance is
  // applied, not its size.
  const double dOff =
      f.project.Root().GetOffsetOfOverlapStrut(0, CVector(-1, 1, 0).Normalized(), CVector(-1, 0, 0));
  // With a clearance of 0 the positions below would also match a row that ignores it.
  ASSERT_GT(dOff, 0.0);
  // The first strut leaves wall 1 at its end less the clearance and meets wall 2 where the first
  // station does; both ends then step by the span along their walls.
  ASSERT_GE(struts.size(), 2u);
  EXPECT_NEAR(struts[0]->GetPositionStt().x, 10.0 - dOff, 1e-6);
  EXPECT_NEAR(struts[0]->GetPositionEnd().y, 10.0, 1e-6);
  // One span of 2 m nearer the corner on both walls: 10 - 2 = 8. The clearance is taken off on
  // wall 1 only, so the end on wall 2 is at exactly 8.
  EXPECT_NEAR(struts[1]->GetPositionStt().x, 8.0 - dOff, 1e-6);
  EXPECT_NEAR(struts[1]->GetPositionEnd().y, 8.0, 1e-6);
  EXPECT_EQ(struts[1]->GetPosJack(), 1);

  // Parallel walls have no corner to clear: nothing is made.
  CRowSite g;
  CString strOther("Strut");
  g.project.Root().SetDataDefaultStrutReinforce(0, g.step.GetKey(), CString(), CString(), 0, strOther,
                                                g.line1, g.line2);
  EXPECT_EQ(g.step.GetSizeDataStrut(), 0);
}
