// The retaining wall's side-pile measures: greatest section height and section thickness by the
// side-pile kind, the section lists and names, the spacing to the nearest pile and the built piles
// sorted along the wall.
#include "Wall/KsarRetainingWall.h"

#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

// Builds straight walls with side piles in a one-site project and checks what the wall reports
// about them: section sizes, section names, spacing and order. The wall's catalogue record decides
// which section counts, so the tests change that record through GetDBDataLast and ask the wall
// again. Pile distances are in millimetres, while wall geometry and beam ends are in metres. Some
// queries need a pile with a beam, which AddBuiltPile supplies; AddPile sets a distance and
// nothing more.
class WallSidePileMeasures : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& Site() { return *m_project.Site(0); }

  // A straight wall along x at height y, top 10, bottom 0, one segment covering it.
  CKsarRetainingWall& AddWall(double dLength, double y = 0.0)
  {
    CKsarRetainingWall* pWall = Site().AddRetainingWall();
    pWall->SetArrBasicPosUpper(Points({CVector(0, y, 10), CVector(dLength, y, 10)}));
    pWall->SetArrBasicPosLower(Points({CVector(0, y, 0), CVector(dLength, y, 0)}));
    CKsarRetainingWallBit* pBit = pWall->AddBit();
    pBit->SetBoundaryUpper(pWall->GetArrBasicPosUpper());
    pBit->SetBoundaryLower(pWall->GetArrBasicPosLower());
    return *pWall;
  }

  CKsarSidePile& AddPile(CKsarRetainingWall& wall, double dDistMM)
  {
    CKsarSidePile* pPile = wall.AddSidePile();
    pPile->SetDistance(dDistMM);
    return *pPile;
  }

  // A pile with a built beam at its distance along a wall on the x axis.
  CKsarSidePile& AddBuiltPile(CKsarRetainingWall& wall, double dDistMM, double y = 0.0)
  {
    CKsarSidePile& pile = AddPile(wall, dDistMM);
    m_project.AddBeam(&pile, CVector(dDistMM / 1000.0, y, 10), CVector(dDistMM / 1000.0, y, 0));
    return pile;
  }
};

// The kind picks both the member of the pile that is measured and the field of the record that
// gives the thickness. Every section is filled in for every case, so reading the wrong one gives a
// wrong number, as with 508 in place of 350.
TEST_F(WallSidePileMeasures, GreatestSectionHeightAndThicknessBySidePileKind)
{
  struct Case
  {
    const char* name;
    LONG nKind;
    double dHeight; // greatest of the piles' sections, mm
    double dThick;  // of the record's section, mm
  };
  for (const Case& c :
       {Case{"H-beam: height and flange", 0, 350.0, 15.0}, Case{"pipe: diameter and wall", 1, 508.0, 12.0},
        Case{"sheet pile: height and thickness", 2, 170.0, 13.1},
        Case{"slurry wall: no pile section", 3, 0.0, 0.0}})
  {
    SCOPED_TRACE(c.name);
    CKsarRetainingWall& wall = AddWall(10.0);
    CKsarDBRetainingWall* pDB = wall.GetDBDataLast();
    ASSERT_NE(pDB, nullptr);
    pDB->m_nSectionKind = c.nKind;
    pDB->m_pBeam->m_dT2 = 15.0;
    pDB->m_pPipe->m_dThick = 12.0;
    pDB->m_pSheetPile->m_nBoxType = 0;
    pDB->m_pSheetPile->m_dT = 13.1;
    // The greatest height sits on the second pile for H-beams (350) and on the first for pipes
    // (508), so a result taken from a fixed pile would fail one of the two cases.
    CKsarSidePile& a = AddPile(wall, 0.0);
    CKsarSidePile& b = AddPile(wall, 2000.0);
    a.GetMatBeam().m_dH = 300.0;
    b.GetMatBeam().m_dH = 350.0;
    a.GetMatOBeam().m_dDia = 508.0;
    b.GetMatOBeam().m_dDia = 400.0;
    a.GetMatSheetPile().m_dH = 170.0;
    b.GetMatSheetPile().m_dH = 170.0;
    EXPECT_EQ(wall.GetMaxHeightSidePileBeam(), c.dHeight);
    EXPECT_EQ(wall.GetThickSidePile(), c.dThick);
  }
}

TEST_F(WallSidePileMeasures, NoRecordNoPilesAndBoxSheetPiles)
{
  CKsarRetainingWall& wall = AddWall(10.0);
  EXPECT_EQ(wall.GetMaxHeightSidePileBeam(), 0.0) << "no piles";
  AddPile(wall, 0.0).GetMatBeam().m_dH = 300.0;
  wall.GetDBDataLast()->m_nSectionKind = 0;
  EXPECT_EQ(wall.GetMaxHeightSidePileBeam(), 300.0);

  // A box of two sheet piles takes the thickness of its first pile from the section database; an
  // all-box section reports none.
  CKsarDBRetainingWall* pDB = wall.GetDBDataLast();
  pDB->m_nSectionKind = 2;
  CKsarDBDefault* pCat = GetDBDefaultOfTemp(&Site());
  ASSERT_NE(pCat, nullptr);
  ASSERT_TRUE(pCat->m_DBControl.IsOpenDB());
  const LONG nFirstId = pCat->SetCalcDataSheetPile("U-400x170x15.5", 0, 0)->m_nID;
  ASSERT_GT(nFirstId, 0);
  // The record's own thickness is set to 99 as a decoy: box types 2 and 3 must follow the id in
  // m_nLeft to the database row and return its 15.5, while type 0 returns the 99 itself.
  pDB->m_pSheetPile->m_nLeft = nFirstId;
  pDB->m_pSheetPile->m_dT = 99.0;
  for (LONG nBox : {2, 3})
  {
    pDB->m_pSheetPile->m_nBoxType = nBox;
    EXPECT_EQ(wall.GetThickSidePile(), 15.5) << "box type " << nBox;
  }
  pDB->m_pSheetPile->m_nBoxType = 1;
  EXPECT_EQ(wall.GetThickSidePile(), 0.0);
  pDB->m_pSheetPile->m_nBoxType = 0;
  EXPECT_EQ(wall.GetThickSidePile(), 99.0);

  // The pile still carries its 300 mm section, so the zeros below come from the missing record and
  // not from a lack of piles.
  wall.SetIdxDBLast(100000); // no such catalogue record
  EXPECT_EQ(wall.GetMaxHeightSidePileBeam(), 0.0);
  EXPECT_EQ(wall.GetThickSidePile(), 0.0);
  CStringArray names;
  // An entry put in beforehand shows that the call empties the array even when it finds no record.
  names.Add("stale");
  wall.GetSidePileSectionType(names);
  EXPECT_EQ(names.GetSize(), 0);
}

// Two separate fields are at work: m_nWallKind picks the list of section names on offer, and
// m_nSectionKind picks which of a pile's own sections is named.
TEST_F(WallSidePileMeasures, SectionListsAndNamesFollowTheWallKind)
{
  CKsarRetainingWall& wall = AddWall(10.0);
  CKsarDBRetainingWall* pDB = wall.GetDBDataLast();
  const CKsarDBDefault* pCat = GetDBDefaultOfTemp(&Site());
  ASSERT_NE(pCat, nullptr);
  struct Case
  {
    const char* name;
    LONG nWallKind;
    const CStringArray* pList; // null: no list
  };
  for (const Case& c :
       {Case{"lagging", 0, &pCat->m_sArrSidePileH}, Case{"C.I.P shares it", 3, &pCat->m_sArrSidePileH},
        Case{"S.C.W", 4, &pCat->m_sArrSidePileScw}, Case{"slurry wall", 5, &pCat->m_sArrSidePileSlurry},
        Case{"sheet pile", 6, &pCat->m_sArrSidePileSheet}, Case{"unknown kind", 7, nullptr}})
  {
    SCOPED_TRACE(c.name);
    pDB->m_nWallKind = c.nWallKind;
    CStringArray names;
    wall.GetSidePileSectionType(names);
    // With no list the expected size is 0, so the loop below does not run and the null pList is
    // never dereferenced.
    ASSERT_EQ(names.GetSize(), c.pList ? c.pList->GetSize() : 0);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
      EXPECT_EQ(names[i], (*c.pList)[i]);
  }

  CKsarSidePile& pile = AddPile(wall, 0.0);
  // The pile holds three named sections at once; kind 3 has none of them and gives an empty name.
  pile.GetMatBeam().m_strName = "H-300x300x10x15";
  pile.GetMatOBeam().m_strName = "O-508x12";
  pile.GetMatSheetPile().m_strName = "U-400x170x15.5";
  const char* expected[] = {"H-300x300x10x15", "O-508x12", "U-400x170x15.5", ""};
  for (LONG k = 0; k < 4; ++k)
  {
    pDB->m_nSectionKind = k;
    EXPECT_EQ(wall.GetSidePileBeamSection(pile.GetKey()), CString(expected[k])) << "kind " << k;
  }
  EXPECT_EQ(wall.GetSidePileBeamSection("no such pile"), CString());
}

// The result is the smaller gap to a neighbour, in metres rounded to two decimals. The middle pile
// has gaps of 2000 and 3333.3 mm and reports 2.0; the last pile is 11666.7 mm from its neighbour,
// past the 10 m limit, and reports 0.
TEST_F(WallSidePileMeasures, SpacingToTheNearestPile)
{
  CKsarRetainingWall& wall = AddWall(20.0);
  CKsarSidePile& a = AddPile(wall, 0.0);
  CKsarSidePile& b = AddPile(wall, 2000.0);
  CKsarSidePile& c = AddPile(wall, 5333.3);
  CKsarSidePile& far = AddPile(wall, 17000.0);
  struct Case
  {
    const char* name;
    const CKsarSidePile* pPile;
    double dCtc; // m
  };
  for (const Case& k : {Case{"first pile", &a, 2.0}, Case{"middle pile: the nearer side", &b, 2.0},
                        Case{"3.3333 m rounds to 3.33", &c, 3.33}, Case{"no pile within 10 m", &far, 0.0}})
  {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(wall.GetCtcSidePile(k.pPile->GetKey()), k.dCtc);
  }
  EXPECT_EQ(wall.GetCtcSidePile("no such pile"), 0.0);

  // A single pile in use: its greater plan distance to the wall ends, from its built top.
  CKsarRetainingWall& single = AddWall(10.0, 50.0);
  // The beam must stand on the wall's own y = 50, as the distance is measured in plan from its
  // top: 3 m to one end, 7 m to the other, so 7.0. The unused pile at 6000 mm must not count, or
  // the gap of 3 m would be reported.
  CKsarSidePile& only = AddBuiltPile(single, 3000.0, 50.0);
  AddPile(single, 6000.0).SetUse(FALSE);
  EXPECT_DOUBLE_EQ(single.GetCtcSidePile(only.GetKey()), 7.0);
  only.SetUse(FALSE);
  EXPECT_EQ(single.GetCtcSidePile(only.GetKey()), 0.0) << "no pile in use";
}

// The piles are added out of order, and two are to be left out for different reasons: one is not
// in use, the other has no beam. Distances go in as millimetres and come back as metres, 6000 as
// 6.0.
TEST_F(WallSidePileMeasures, BuiltPilesInUseSortedAlongTheWall)
{
  CKsarRetainingWall& wall = AddWall(10.0);
  CKsarSidePile& p6 = AddBuiltPile(wall, 6000.0);
  CKsarSidePile& p1 = AddBuiltPile(wall, 1000.0);
  AddBuiltPile(wall, 3000.0).SetUse(FALSE); // not in use
  AddPile(wall, 2000.0);                    // never built
  CKsarSidePile& p6b = AddBuiltPile(wall, 6000.0);
  CDoubleArray dist;
  CStringArray keys;
  ASSERT_TRUE(wall.GetSidePileSort(wall.GetKey(), dist, keys));
  ASSERT_EQ(keys.GetSize(), 3);
  EXPECT_EQ(keys[0], p1.GetKey());
  EXPECT_EQ(keys[1], p6b.GetKey()) << "the later of equal distances first";
  EXPECT_EQ(keys[2], p6.GetKey());
  EXPECT_DOUBLE_EQ(dist[0], 1.0);
  EXPECT_DOUBLE_EQ(dist[2], 6.0);

  // Both arrays still hold the three piles from the call above, so the zero sizes show that a
  // failed call clears them.
  EXPECT_FALSE(wall.GetSidePileSort("no such wall", dist, keys));
  EXPECT_EQ(keys.GetSize(), 0);
  EXPECT_EQ(dist.GetSize(), 0);
  CKsarRetainingWall& empty = AddWall(5.0, 30.0);
  EXPECT_FALSE(empty.GetSidePileSort(empty.GetKey(), dist, keys));
}

} // namespace
