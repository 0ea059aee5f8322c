// Tests of the built-in retaining-wall and mixed-wall types, the numbering of new walls and the
// refresh of mixed-wall components by wall number.
#include "DefaultCatalogue.h"

#include <gtest/gtest.h>

using namespace ksar::test;

TEST(WallDefaults, OneTypePerWallKind)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  struct Case
  {
    const char* name;
    LONG sectionKind;
    double space, thick;
    const char* pile;
  };
  const Case cases[7] = {
      {"토류판", 0, 2.0, 0.08, "H-250x250x9x14"},
      {"토류벽", 0, 2.0, 0.25, "H-250x250x9x14"},
      {"숏크리트", 0, 2.0, 0.08, "H-250x250x9x14"},
      {"C.I.P", 0, 1.6, 0.4, "H-250x250x9x14"},
      {"S.C.W", 0, 1.8, 0.55, "H-298x201x9x14"},
      {"Slurry_Wall", 3, 5.0, 0.6, ""},
      {"Sheet Pile", 2, 0.0, 0.0, ""},
  };
  for (LONG i = 0; i < 7; ++i)
  {
    SCOPED_TRACE(cases[i].name);
    const CKsarDBRetainingWall& wall = *c.m_arrSoilWall[i];
    EXPECT_EQ(wall.m_strName, cases[i].name);
    EXPECT_EQ(wall.m_nWallKind, i);
    EXPECT_EQ(wall.m_nWallNo, i);
    EXPECT_EQ(wall.m_nSectionKind, cases[i].sectionKind);
    EXPECT_EQ(wall.m_dSpace, cases[i].space);
    EXPECT_EQ(wall.m_dThick, cases[i].thick);
    EXPECT_EQ(wall.m_pBeam->m_strName, cases[i].pile);
  }
  EXPECT_EQ(c.m_arrSoilWall[1]->m_pEarthWall->m_dCoverLeft, 75.0);
  EXPECT_EQ(c.m_arrSoilWall[3]->m_pCIP->m_dTieCtc, 300.0);
  EXPECT_EQ(c.m_arrSoilWall[4]->m_pStressBeam->m_strName, "H-300x150x6.5x9");
  EXPECT_EQ(c.m_arrSoilWall[4]->m_pStressBeam->m_dB, 150);
  EXPECT_EQ(c.m_arrSoilWall[5]->m_pSlurryWall->m_dCoverFront, 100.0);
  EXPECT_EQ(c.m_arrSoilWall[6]->m_pSheetPile->m_strName, "U-400x150x13.1");
  EXPECT_NE(c.m_arrSoilWall[6]->m_pSheetPile->m_dZWall, 0.0);

  const CKsarDBMixSoilWallDB& three = *c.GetSoilWallMix(3);
  ASSERT_EQ(three.GetSoilWallSize(), 3);
  EXPECT_EQ(three.m_strLayer, "3층");
  EXPECT_EQ(three.GetRetainingWall(2)->m_strName, "숏크리트");
  EXPECT_EQ(three.m_arrLayerValue.GetSize(), 3);
  EXPECT_EQ(three.m_nMixOpt3, 2);
  EXPECT_EQ(c.GetSoilWallMix(1)->m_nPlanWallIndex, 2);
  EXPECT_EQ(c.GetSoilWallMix(2)->GetRetainingWall(0)->m_strName, "C.I.P");
}

TEST(WallDefaults, NewWallsAreNumberedAboveTheOthers)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  CKsarDBRetainingWall* added = c.AddTempSoilWall(c.GetSoilWallSize());
  EXPECT_EQ(added->m_strName, "토류판8");
  EXPECT_EQ(added->m_nWallNo, 7);
  c.m_arrSoilWall[3]->m_nWallNo = 20;
  EXPECT_EQ(c.AddTempSoilWall(c.GetSoilWallSize())->m_nWallNo, 21);
  // A wall inserted between others takes the same rule.
  EXPECT_EQ(c.AddTempSoilWall(1)->m_nWallNo, 22);
  // Re-applying the defaults to a wall does not count its own number.
  c.SetSoilWallDefault(1);
  EXPECT_EQ(c.m_arrSoilWall[1]->m_nWallNo, 22);
}

TEST(WallDefaults, MixedWallsFindTheirComponentsByName)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  // Renamed walls: entry 0 while no name is found, then the last entry found.
  for (LONG i = 0; i < c.GetSoilWallSize(); ++i)
    c.m_arrSoilWall[i]->m_strName.Format("wall%d", i);
  c.m_arrSoilWall[3]->m_strName = "C.I.P";
  c.MakeTempSoilWallMixDefault();
  EXPECT_EQ(c.GetSoilWallMix(0)->GetRetainingWall(0)->m_strName, "wall0");
  EXPECT_EQ(c.GetSoilWallMix(0)->GetRetainingWall(1)->m_strName, "wall0");
  EXPECT_EQ(c.GetSoilWallMix(2)->GetRetainingWall(0)->m_strName, "C.I.P");
  EXPECT_EQ(c.GetSoilWallMix(2)->GetRetainingWall(1)->m_strName, "C.I.P");
  EXPECT_EQ(c.GetSoilWallMix(3)->GetRetainingWall(2)->m_strName, "C.I.P");
  // Rebuilding gives one value per component, not values appended to the old ones.
  EXPECT_EQ(c.GetSoilWallMix(0)->m_arrLayerValue.GetSize(), 2);
  EXPECT_EQ(c.GetSoilWallMix(0)->m_pOwner, &c);

  // Without a wall of kind 1 the new mixed wall holds the same wall twice.
  c.m_arrSoilWall[1]->m_nWallKind = 2;
  CKsarDBMixSoilWallDB& mix = *c.AddTempSoilWallMix(c.GetSoilWallMixSize());
  EXPECT_EQ(mix.m_strName, "혼합벽체5");
  EXPECT_EQ(mix.m_nLayerCount, 2);
  EXPECT_EQ(mix.GetRetainingWall(0)->m_strName, "wall0");
  EXPECT_EQ(mix.GetRetainingWall(1)->m_strName, "wall0");
}

TEST(WallDefaults, SaveMixWallMatchesComponentsByWallNumber)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  c.m_arrSoilWall[1]->m_dThick = 0.3;
  CKsarDBMixSoilWallDB& mix = *c.GetSoilWallMix(0);
  mix.GetRetainingWall(0)->m_nWallNo = 40; // a number no wall has
  mix.GetRetainingWall(0)->m_dThick = 0.9;
  c.SetSoilWallSaveMixWall();
  EXPECT_EQ(mix.GetRetainingWall(1)->m_dThick, 0.3);
  EXPECT_EQ(mix.GetRetainingWall(0)->m_dThick, 0.9);
  EXPECT_EQ(mix.GetRetainingWall(0)->m_nWallNo, 40);
  // No component matching anything: the mixed wall is left as it is.
  CKsarDBMixSoilWallDB& other = *c.GetSoilWallMix(1);
  for (LONG j = 0; j < other.GetSoilWallSize(); ++j)
    other.GetRetainingWall(j)->m_nWallNo = 50 + j;
  const Bytes before = Stored(other);
  c.SetSoilWallSaveMixWall();
  EXPECT_EQ(Stored(other), before);
  // With two walls of one number the last one wins.
  c.m_arrSoilWall[2]->m_nWallNo = 1;
  c.SetSoilWallSaveMixWall();
  EXPECT_EQ(mix.GetRetainingWall(1)->m_strName, "숏크리트");
}
