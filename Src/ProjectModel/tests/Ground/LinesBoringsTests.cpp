// The site's soil-layer records and boring profiles: resizing, names and lookups, friction angles
// from N, profile lists and their elevations, exchange-file borings and the rock test of names.
#include "Fixture/GroundLinesFixture.h"
#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"

#include "Ground/KsarGroundInfo.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarObj.h"

#include "BoringData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace ksar::test;

namespace
{
class LinesBorings : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& Site() { return *m_project.Site(0); }
};

// Fits only layers still holding the values MakeBoring gave them, since N is expected to be 10 for
// each. A missing record ends the helper before the pointer is used.
void ExpectLayer(const CKsarObj& site, LONG i, const char* name, double dDepth)
{
  SCOPED_TRACE(i);
  const CKsarGroundInfo* p = site.GetBoring(i);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_sName, name);
  EXPECT_EQ(p->m_dN, 10.0);
  EXPECT_EQ(p->m_dDepth, dDepth);
}

TEST_F(LinesBorings, NewLayersAreNumberedAndFiveMetresApart)
{
  CKsarObj& site = Site();
  site.MakeBoring(3);
  ASSERT_EQ(site.GetBoringSize(), 3);
  ExpectLayer(site, 0, "토층1", 5.0);
  ExpectLayer(site, 1, "토층2", 10.0);
  ExpectLayer(site, 2, "토층3", 15.0);

  site.GetBoring(1)->m_sName = "점토";
  // Growing from three to four adds one record only; its name comes from its position and its
  // depth from the last layer, 15 + 5 = 20.
  site.MakeBoring(4);
  ASSERT_EQ(site.GetBoringSize(), 4);
  EXPECT_EQ(site.GetSoilName(1), "점토") << "existing layers stay";
  ExpectLayer(site, 3, "토층4", 20.0);

  site.MakeBoring(-1);
  EXPECT_EQ(site.GetBoringSize(), 4) << "a negative count changes nothing";
  // Makes the last remaining depth differ from its numbered default: after shrinking to two and
  // growing again, the new layer must lie at 7 + 5 = 12, not at 15.
  site.GetBoring(1)->m_dDepth = 7.0;
  site.MakeBoring(2);
  ASSERT_EQ(site.GetBoringSize(), 2) << "surplus layers deleted from the end";
  site.MakeBoring(3);
  SCOPED_TRACE("5 m below the last layer that existed");
  ExpectLayer(site, 2, "토층3", 12.0);
}

TEST_F(LinesBorings, QuickInputCopiesItsLayersButKeepsSoilValuesTwoAndThree)
{
  CKsarObj& site = Site();
  site.MakeBoring(1);
  // Two distinct values, both different from the 9.0 of the quick-input layers, show which source
  // each constant came from and that the two are not swapped.
  site.GetBoring(0)->m_dSoilConst1 = 0.25;
  site.GetBoring(0)->m_dSoilConst2 = 0.75;

  CKsarEasyBaseTempConst& easy = *site.GetEasyBaseTempConst();
  easy.MakeBoring(2);
  for (const char* name : {"매립토", "풍화토"})
  {
    auto p = std::make_unique<CKsarGroundInfo>();
    p->m_sName = name;
    p->m_dN = 30.0;
    p->m_dDepth = 3.0;
    p->m_dSoilConst1 = 9.0;
    p->m_dSoilConst2 = 9.0;
    // release() passes ownership to the array in the same statement, so the unique_ptr does not
    // delete the record at the end of the loop body.
    easy.m_arrBoring.Add(p.release());
  }
  // Set only after the first MakeBoring, so record 0 already has its own constants when the
  // quick-input layers are copied over it. Record 1 does not exist yet and takes everything from
  // its source.
  m_project.Root().m_nEasyInputWizard = 1;
  site.MakeBoring(2);

  ASSERT_EQ(site.GetBoringSize(), 2);
  const CKsarGroundInfo& first = *site.GetBoring(0);
  EXPECT_EQ(first.m_sName, "매립토");
  EXPECT_EQ(first.m_dN, 30.0);
  EXPECT_EQ(first.m_dSoilConst1, 0.25) << "the record's own values put back";
  EXPECT_EQ(first.m_dSoilConst2, 0.75);
  const CKsarGroundInfo& second = *site.GetBoring(1);
  EXPECT_EQ(second.m_sName, "풍화토");
  EXPECT_EQ(second.m_dSoilConst1, 9.0) << "a new record had no values of its own";
}

TEST_F(LinesBorings, LookupsAnswerNeutralValuesOutsideTheList)
{
  CKsarObj& site = Site();
  site.MakeBoring(3);
  // Gives records 0 and 2 the same name, so the lookup has to choose between them.
  site.GetBoring(2)->m_sName = "토층1";
  EXPECT_EQ(site.GetIdxBoring("토층1"), 0) << "the first of two equal names";
  EXPECT_EQ(site.GetIdxBoring("토층2"), 1);
  EXPECT_EQ(site.GetIdxBoring("토층"), -1) << "names compare whole";
  EXPECT_EQ(site.GetIdxBoring(""), -1);
  // The nearest positions on either side of the valid range 0 to 2.
  for (const LONG i : {-1, 3})
  {
    EXPECT_EQ(site.GetBoring(i), nullptr);
    EXPECT_EQ(site.GetSoilName(i), "");
  }
}

TEST(LinesPhi, FrictionAngleFormulasRoundHalfUpToWholeDegrees)
{
  struct Case
  {
    const char* name;
    double dN;
    LONG nType;
    double dRaw; // the formula's value before rounding
  };
  // For type 0 with N = 10, sqrt(120) is about 10.95, so 25.95 becomes 26 degrees; type 4 gives
  // 29.14 and becomes 29. A type without a formula answers 0.
  const Case cases[] = {
      {"type 0: sqrt(12N) + 15", 10.0, 0, std::sqrt(120.0) + 15.0},
      {"type 1: sqrt(12N) + 20", 10.0, 1, std::sqrt(120.0) + 20.0},
      {"type 2: sqrt(12N) + 25", 10.0, 2, std::sqrt(120.0) + 25.0},
      {"type 3: sqrt(15N) + 15", 10.0, 3, std::sqrt(150.0) + 15.0},
      {"type 4: sqrt(20N) + 15", 10.0, 4, std::sqrt(200.0) + 15.0},
      {"type 5: 0.3N + 27", 10.0, 5, 30.0},
      {"type 5 at a half: 0.3 x 5 + 27 = 28.5", 5.0, 5, 0.3 * 5.0 + 27.0},
      {"N 0 with type 0", 0.0, 0, 15.0},
      {"an unknown type", 10.0, 7, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Adding 0.5 and cutting down sends 28.5 to 29, where rounding halves to the even number would
    // give 28.
    EXPECT_EQ(CKsarObj::GetGroundPhiAngle(c.dN, c.nType), std::floor(c.dRaw + 0.5));
  }
}

TEST_F(LinesBorings, PhiOfOneRecordOrAllAndEnteredAnglesKept)
{
  CKsarObj& site = Site();
  site.MakeBoring(2);
  // Both records start with the same N and angle, so a later difference can come only from which
  // record was addressed.
  site.GetBoring(0)->m_dN = 40.0;
  site.GetBoring(1)->m_dN = 40.0;
  site.GetBoring(0)->m_dPhi = 33.0;
  site.GetBoring(1)->m_dPhi = 33.0;

  site.SetGroundInfoPhi(-1, 6);
  EXPECT_EQ(site.GetBoring(0)->m_dPhi, 33.0) << "type 6: the user's angles";
  EXPECT_EQ(site.GetBoring(1)->m_dPhi, 33.0);

  // Type 5 gives 0.3 x 40 + 27 = 39, already a whole number.
  site.SetGroundInfoPhi(1, 5);
  EXPECT_EQ(site.GetBoring(0)->m_dPhi, 33.0) << "only record 1";
  EXPECT_EQ(site.GetBoring(1)->m_dPhi, 39.0);

  // Record -1 addresses every record, and the 39 just calculated is overwritten: sqrt(480) + 15 is
  // about 36.91, so both become 37.
  site.SetGroundInfoPhi(-1, 0);
  EXPECT_EQ(site.GetBoring(0)->m_dPhi, std::floor(std::sqrt(480.0) + 15.0 + 0.5));
  EXPECT_EQ(site.GetBoring(1)->m_dPhi, site.GetBoring(0)->m_dPhi);
}

TEST_F(LinesBorings, ProfilesTakeTheHighestWallTopAndOneLayerLine)
{
  CKsarObj& site = Site();
  // The higher top belongs to the first wall, so 12.5 below shows that the maximum is taken and
  // not the value of the last wall.
  AddStraightWall(site, CVector(0, 0, 0), CVector(10, 0, 0), 12.5, -8.0);
  AddStraightWall(site, CVector(10, 0, 0), CVector(10, 6, 0), 11.0, -8.0);
  site.MakeGroundInfoEx(2);
  ASSERT_EQ(site.GetGroundInfoExSize(), 2);
  for (LONG i = 0; i < 2; ++i)
  {
    SCOPED_TRACE(i);
    const CKsarGroundInfoEx& p = *site.GetGroundInfoEx(i);
    EXPECT_EQ(p.m_sName, "BH-1");
    EXPECT_EQ(p.m_dValue1, 12.5) << "metres, as the wall points are";
    EXPECT_EQ(p.GetGroundInfoSize(), 1);
  }
  site.MakeGroundInfoEx(-1);
  EXPECT_EQ(site.GetGroundInfoExSize(), 2);

  // An insertion moves the existing profiles up by one, which is why the profile appended next is
  // found at position 3.
  CKsarGroundInfoEx* pFirst = site.AddGroundInfoEx(0);
  pFirst->m_sName = "BH-0";
  EXPECT_EQ(site.GetGroundInfoEx(0), pFirst) << "inserted first";
  const CKsarGroundInfoEx* pLast = site.AddGroundInfoEx(-1);
  EXPECT_EQ(site.GetGroundInfoEx(3), pLast) << "appended";
  site.RemoveGroundInfoEx(7);
  EXPECT_EQ(site.GetGroundInfoExSize(), 4) << "nothing outside the list";
  site.RemoveGroundInfoEx(0);
  EXPECT_EQ(site.GetGroundInfoEx(0)->m_sName, "BH-1");
  // Shrinking removes from the end, so position 1 no longer answers a profile.
  site.MakeGroundInfoEx(1);
  EXPECT_EQ(site.GetGroundInfoExSize(), 1);
  EXPECT_EQ(site.GetGroundInfoEx(1), nullptr);
}

TEST_F(LinesBorings, ProfileElevationsOverAllItsLines)
{
  CKsarObj& site = Site();
  CKsarGroundInfoEx& p = *site.AddGroundInfoEx(-1);
  // A profile without points answers 0, the same value as a missing profile, so 0 does not prove
  // that a line lies at that height.
  EXPECT_EQ(site.GetELGroundInfo(0, TRUE), 0.0) << "no point";
  p.m_ptArrGround = PlanPoints({{0, 10}, {5, 12}});
  p.m_ptArrWater = PlanPoints({{0, 8}});
  // Highest and lowest are taken over ground, water and layer lines together: 12 comes from the
  // ground and -3.5 from this layer line.
  p.AddGroundInfo(-1)->m_ptArrLine = PlanPoints({{0, 4}, {5, -3.5}});
  EXPECT_EQ(site.GetELGroundInfo(0, TRUE), 12.0);
  EXPECT_EQ(site.GetELGroundInfo(0, FALSE), -3.5);
  EXPECT_EQ(site.GetELGroundInfo(1, TRUE), 0.0) << "missing profile";
}

TEST_F(LinesBorings, ExchangeBoringsFillTheSoilLayers)
{
  CKsarObj& site = Site();
  // More records than the log has layers, so filling from the log must also remove the surplus
  // ones.
  site.MakeBoring(5);
  site.SetBoringData(nullptr, 0.0);
  EXPECT_EQ(site.GetBoringSize(), 5) << "a null log changes nothing";

  CKsarGroundInfoEx& profile = *site.AddGroundInfoEx(-1);
  // The second point is 20 m further on at 8 m; the rebuilt soil lines are checked against it at
  // the end.
  profile.m_ptArrGround = PlanPoints({{0, 10}, {20, 8}});
  CBoringDataEx log;
  // The code drives the other values: 4 gives N 21 and depth 10, 9 gives N 26, depth 22.5 and type
  // 2.
  for (const LONG nCode : {4, 9})
  {
    auto p = std::make_unique<CBoringData>();
    p->m_nType = nCode == 9 ? 2 : 0;
    p->m_nSoilCode = nCode;
    p->m_nNValue = 17 + nCode;
    p->m_dDepth = 2.5 * static_cast<double>(nCode);
    log.m_arrBoring.Add(p.release());
  }
  site.SetBoringData(&log, 0.0);
  ASSERT_EQ(site.GetBoringSize(), 2);
  const CKsarGroundInfo& second = *site.GetBoring(1);
  EXPECT_EQ(second.m_nType, 2);
  EXPECT_EQ(second.m_nIndex, 9);
  EXPECT_EQ(second.m_dN, 26.0);
  EXPECT_EQ(second.m_dDepth, 22.5);
  EXPECT_EQ(site.GetSoilName(0), "토층1");
  ASSERT_EQ(profile.GetGroundInfoSize(), 2) << "the profile's soil lines rebuilt";
  // A rebuilt soil line follows the ground at the layer's depth: under the second ground point it
  // lies at 8 - 22.5 = -14.5 m.
  EXPECT_EQ(profile.GetGroundInfo(1)->m_ptArrLine[1].y, 8.0 - 22.5);
}

TEST(LinesRock, RockNamesAnywhereInTheName)
{
  struct Case
  {
    const char* name;
    BOOL bRock;
  };
  // A rock name may be followed or preceded by other text and still match, as in "풍화암층" and "극경암".
  // The single syllable "암" is not enough, so "암괴" is no rock.
  const Case cases[] = {{"풍화암", TRUE}, {"연암(SR)", TRUE},  {"경암(HR)", TRUE}, {"극경암", TRUE},
                        {"풍화암층", TRUE}, {"풍화토", FALSE}, {"암괴", FALSE},    {"", FALSE}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CKsarObj::IsSoilAm(c.name), c.bRock);
  }
}

} // namespace
