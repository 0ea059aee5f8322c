// The retaining wall's side and corner piles: default sheet-pile and H-beam positions, the default
// angle, top and bottom of a pile, corner piles with and without a neighbour, pile order, the pile
// at a point and the default column positions of a segment.
#include "Wall/KsarRetainingWall.h"

#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Lays out side piles on straight walls and checks the default positions and angles, pile ends,
// corner piles, lookups, column positions and section widths that the wall and its segment work
// out. AddWall gives a wall with one segment over its whole length, Record sets the section kind
// in the wall's catalogue record, and AddPile places a pile by its distance in millimetres. Plan
// points and elevations are in metres. Where a query looks at standing piles, the test also gives
// them beams through the project.
constexpr double kTol = 1e-9;

class WallSidePiles : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  // Plan offset of the current wall in metres, raised by the corner pile cases. It starts at 0 for
  // each test, as the fixture is built anew.
  double m_dY = 0.0;
  CKsarObj& Site() { return *m_project.Site(0); }

  // A straight wall between two plan points, top 10, bottom 0, one segment covering it.
  CKsarRetainingWall& AddWall(CDPoint a, CDPoint b)
  {
    CKsarRetainingWall* pWall = Site().AddRetainingWall();
    pWall->SetArrBasicPosUpper(Points({CVector(a.x, a.y, 10), CVector(b.x, b.y, 10)}));
    pWall->SetArrBasicPosLower(Points({CVector(a.x, a.y, 0), CVector(b.x, b.y, 0)}));
    CKsarRetainingWallBit* pBit = pWall->AddBit();
    pBit->SetBoundaryUpper(Points({CVector(a.x, a.y, 10), CVector(b.x, b.y, 10)}));
    pBit->SetBoundaryLower(Points({CVector(a.x, a.y, 0), CVector(b.x, b.y, 0)}));
    return *pWall;
  }

  // The wall's catalogue record, switched to the given side-pile kind (the project's own copy).
  CKsarDBRetainingWall& Record(CKsarRetainingWall& wall, LONG nSectionKind)
  {
    CKsarDBRetainingWall* pDB = wall.GetDBDataLast();
    EXPECT_NE(pDB, nullptr);
    pDB->m_nSectionKind = nSectionKind;
    return *pDB;
  }

  CKsarSidePile& AddPile(CKsarRetainingWall& wall, double dDistMM)
  {
    CKsarSidePile* pPile = wall.AddSidePile();
    pPile->SetDistance(dDistMM);
    return *pPile;
  }
};

TEST_F(WallSidePiles, NewPileEmbedmentIsInMillimetres)
{
  EXPECT_EQ(CKsarSidePile().GetEmbedment(), 1500.0);
}

// Piles stand side by side, so the first centre lies half a width in: 200, 600, 1000 mm and so on.
// A wall of 10.1 m needs 25.25 widths and is rounded up to 26 piles, the last centred at 10200 mm,
// past the wall's end.
TEST_F(WallSidePiles, DefaultSheetPilePositions)
{
  struct Case
  {
    const char* name;
    double dLength;
    double dWidth;
    BOOL bResult;
    INT_PTR nCount;
  };
  for (const Case& c : {Case{"10.0 m of 400 mm piles", 10.0, 400.0, TRUE, 25},
                        Case{"10.1 m takes one more", 10.1, 400.0, TRUE, 26},
                        Case{"a section without width", 10.0, 0.0, FALSE, 0}})
  {
    SCOPED_TRACE(c.name);
    CKsarRetainingWall& wall = AddWall(CDPoint(0, 0), CDPoint(c.dLength, 0));
    Record(wall, 2).m_pSheetPile->m_dB = c.dWidth;
    CDoubleArray arr;
    EXPECT_EQ(wall.GetDefaultSidePileDistSheet(arr), c.bResult);
    ASSERT_EQ(arr.GetSize(), c.nCount);
    EXPECT_EQ(wall.GetSheetPileSize(), c.nCount);
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
      EXPECT_EQ(arr[i], c.dWidth / 2.0 + static_cast<double>(i) * c.dWidth);
  }
}

// Both end distances are kept free: 500 + 4 x 2000 = 8500 mm still fits before 9500, the next
// position at 10500 does not, which leaves five.
TEST_F(WallSidePiles, DefaultHBeamDistances)
{
  CKsarRetainingWall& wall = AddWall(CDPoint(0, 0), CDPoint(10, 0));
  wall.SetSidePileDistStt(500.0);
  wall.SetSidePileDistEnd(500.0);
  CDoubleArray arr;
  wall.GetDefaultSidePileDistHBeam(arr, 2000.0);
  ASSERT_EQ(arr.GetSize(), 5);
  for (INT_PTR i = 0; i < 5; ++i)
    EXPECT_EQ(arr[i], 500.0 + 2000.0 * static_cast<double>(i));
  // The array is passed in again with its five distances, so size 0 also shows that the call
  // empties it.
  wall.GetDefaultSidePileDistHBeam(arr, 0.0);
  EXPECT_EQ(arr.GetSize(), 0) << "spacing 0 gives no positions";
  wall.GetDefaultSidePileDistHBeam(arr, -100.0);
  EXPECT_EQ(arr.GetSize(), 0);
}

// The angle is 90 degrees minus the polar angle of the excavation side, and it is not brought into
// the range 0 to 360: 90 - 270 stays at -180.
TEST_F(WallSidePiles, DefaultAngleFollowsTheExcavationSide)
{
  CKsarRetainingWall& wall = AddWall(CDPoint(0, 0), CDPoint(10, 0));
  wall.SetExcavateDir(1); // toward −y: polar angle 270°
  EXPECT_NEAR(wall.GetDefaultSidePileAngle(), 90.0 - 270.0, 1e-9);
  wall.SetExcavateDir(0); // toward +y: 90°
  EXPECT_NEAR(wall.GetDefaultSidePileAngle(), 0.0, 1e-9);
}

// The offset moves the pile towards the excavation, here -y, so 200 mm gives y = -0.2 at both
// ends. Protrusion lifts the top from 10 to 10.5, and embedment lowers the bottom from 0 to -1.5.
TEST_F(WallSidePiles, TopAndBottomOfAPile)
{
  CKsarRetainingWall& wall = AddWall(CDPoint(0, 0), CDPoint(10, 0));
  wall.SetExcavateDir(1);
  CKsarSidePile& pile = AddPile(wall, 4000.0);
  pile.SetProtrusion(500.0);
  pile.SetEmbedment(1500.0);
  pile.SetOffset(200.0);
  CVector vTop;
  CVector vBottom;
  ASSERT_TRUE(wall.GetVPosSidePile(pile.GetKey(), vTop, vBottom));
  EXPECT_NEAR(vTop.x, 4.0, kTol);
  EXPECT_NEAR(vTop.y, -0.2, kTol);
  EXPECT_NEAR(vTop.z, 10.5, kTol);
  EXPECT_NEAR(vBottom.y, -0.2, kTol);
  EXPECT_NEAR(vBottom.z, -1.5, kTol);
  EXPECT_FALSE(wall.GetVPosSidePile("no such pile", vTop, vBottom));
}

// A corner pile is added at the wall's end unless a pile stands there within a small tolerance. In
// the last case the gap is 0.0001 mm, or 1e-7 m, and counts as no gap.
TEST_F(WallSidePiles, EndCornerPileOnlyWhereNoneStands)
{
  struct Case
  {
    const char* name;
    double dLastPile; // mm
    LONG nAdded;
  };
  for (const Case& c : {Case{"no pile at the end of a 5 m wall", 4000.0, 1},
                        Case{"a pile already at 5000 mm", 5000.0, 0},
                        Case{"a pile within a millionth of a metre of the end", 5000.0 - 1e-4, 0}})
  {
    SCOPED_TRACE(c.name);
    m_dY += 50.0; // each case apart from the others, so no wall meets another
    CKsarRetainingWall& wall = AddWall(CDPoint(100, m_dY), CDPoint(105, m_dY));
    Record(wall, 0);
    AddPile(wall, 0.0);
    AddPile(wall, 2000.0);
    AddPile(wall, c.dLastPile);
    wall.SetDataDefaultCornerPile();
    EXPECT_EQ(wall.GetSidePileSize(FALSE), 3 + c.nAdded);
    if (c.nAdded)
    {
      CStringArray keys;
      // The new pile is found by its place along the wall, as the last of the sorted keys, not by
      // the order in which piles were added.
      wall.GetSortedSidePileKeyArray(keys);
      const CKsarSidePile* pLast = wall.GetSidePile(keys[keys.GetSize() - 1]);
      EXPECT_EQ(pLast->GetDistance(), 5000.0);
      EXPECT_EQ(pLast->GetAngle(), wall.GetDefaultSidePileAngle()) << "no neighbour: the wall's own angle";
      EXPECT_EQ(pLast->GetEmbedment(), wall.GetBottomExtension());
    }
  }
}

TEST_F(WallSidePiles, CornerPileBetweenTwoWallsTakesTheMeanAngle)
{
  // Wall A along +x with the excavation on its left, (0, 1), polar 90°; wall B from A's end along
  // +y with the excavation on its right, (1, 0), polar 0°.
  CKsarRetainingWall& a = AddWall(CDPoint(0, 0), CDPoint(5, 0));
  CKsarRetainingWall& b = AddWall(CDPoint(5, 0), CDPoint(5, 5));
  a.SetExcavateDir(0);
  b.SetExcavateDir(1);
  Record(a, 0);
  AddPile(a, 0.0);
  AddPile(a, 2000.0);
  // This pile stands 3 m up wall B, too far from the corner to take its place, so wall A still
  // gets its third pile.
  CKsarSidePile& far = AddPile(b, 3000.0);
  m_project.AddBeam(&far, CVector(5, 3, 10), CVector(5, 3, 0));
  a.SetDataDefaultCornerPile();
  ASSERT_EQ(a.GetSidePileSize(FALSE), 3);
  CStringArray keys;
  a.GetSortedSidePileKeyArray(keys);
  // The mean of the two excavation directions is (90 + 0) / 2 = 45, and 90 - 45 gives a pile angle
  // of 45 degrees.
  EXPECT_NEAR(a.GetSidePile(keys[2])->GetAngle(), 90.0 - (90.0 + 0.0) / 2.0, 1e-9);

  // The neighbour's nearest pile standing at the corner: nothing is added.
  CKsarRetainingWall& c = AddWall(CDPoint(0, 20), CDPoint(5, 20));
  CKsarRetainingWall& d = AddWall(CDPoint(5, 20), CDPoint(5, 25));
  Record(c, 0);
  AddPile(c, 0.0);
  CKsarSidePile& corner = AddPile(d, 0.0);
  m_project.AddBeam(&corner, CVector(5, 20, 10), CVector(5, 20, 0));
  c.SetDataDefaultCornerPile();
  EXPECT_EQ(c.GetSidePileSize(FALSE), 1);
}

TEST_F(WallSidePiles, PileAtAPointStopsAtTheFirstPileBeyondIt)
{
  CKsarRetainingWall& wall = AddWall(CDPoint(0, 0), CDPoint(10, 0));
  CString keys[3];
  const double dist[3] = {1000.0, 3000.0, 5000.0};
  for (int i = 0; i < 3; ++i)
  {
    CKsarSidePile& pile = AddPile(wall, dist[i]);
    keys[i] = pile.GetKey();
    m_project.AddBeam(&pile, CVector(dist[i] / 1000.0, 0, 10), CVector(dist[i] / 1000.0, 0, 0));
  }
  struct Case
  {
    const char* name;
    double x;
    int nPile;
  };
  // The point at 2.9 m lies between the piles at 1000 and 3000 mm and gets the one at 3000. The
  // point at 4.0 m is 1000 mm from two piles, and the expected one is again the pile at 3000. A
  // point before the first pile gets that pile.
  for (const Case& c : {Case{"2900 mm: the second pile, just beyond", 2.9, 1},
                        Case{"4000 mm from the far end: equal distances go to the later", 4.0, 1},
                        Case{"before the first pile", 0.2, 0}})
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wall.GetSidePileSkeyAtPoint(CVector(c.x, 0, 10)), keys[c.nPile]);
  }
}

TEST_F(WallSidePiles, NearestPurePileAndDefaultColumns)
{
  CKsarRetainingWall& wall = AddWall(CDPoint(0, 0), CDPoint(10, 0));
  // The first pile, at 30 degrees, is passed over, and the second is returned ahead of the third,
  // whose angle is exactly 0.
  AddPile(wall, 1000.0).SetAngle(30.0);
  CKsarSidePile& second = AddPile(wall, 2000.0);
  second.SetAngle(90.7);
  AddPile(wall, 3000.0).SetAngle(0.0);
  EXPECT_EQ(wall.GetNearestPureSidePile(), &second) << "90.7 truncates to 90";

  CStringArray bits;
  wall.GetSortedBitKeyArray(bits);
  CKsarRetainingWallBit* pBit = wall.GetBit(bits[0]);
  // The segment has a record index of its own, so it is given the wall's before its record is
  // read.
  pBit->SetIdxDB(wall.GetIdxDBLast());
  CKsarDBRetainingWall* pDB = pBit->GetDBDataBit();
  ASSERT_NE(pDB, nullptr);
  pDB->m_dSpace = 1.0;
  CDoubleArray columns;
  pBit->GetCipScwDistArray(columns);
  // A spacing of 1.0 m over 10 m puts a column at both ends, hence 11 and not 10.
  ASSERT_EQ(columns.GetSize(), 11);
  for (INT_PTR i = 0; i < 11; ++i)
    EXPECT_NEAR(columns[i], static_cast<double>(i), kTol);

  pDB->m_dSpace = 0.0;
  // Unlike the call above, which fills the caller's array, this one stores the layout in the
  // segment.
  pBit->SetDefaultCipScwDistArray();
  EXPECT_EQ(pBit->GetCipScwDist().GetSize(), 0) << "spacing 0 lays out no column";
}

// What the flag does depends on the kind. For an H-beam TRUE halves the height, 300 to 150. For a
// sheet pile it swaps the width for the height, each with half the thickness added: 407.75 or
// 177.75. For kind 3 it gives half the wall thickness, 0.8 m becoming 400 mm, and FALSE gives 0.
TEST_F(WallSidePiles, WidthOfTheSection)
{
  CKsarRetainingWall& wall = AddWall(CDPoint(0, 0), CDPoint(10, 0));
  CKsarDBRetainingWall& db = Record(wall, 0);
  db.m_pBeam->m_dH = 300.0;
  EXPECT_EQ(wall.GetWidthSidePile(FALSE), 300.0);
  EXPECT_EQ(wall.GetWidthSidePile(TRUE), 150.0);
  db.m_nSectionKind = 2;
  db.m_pSheetPile->m_nBoxType = 0;
  db.m_pSheetPile->m_dH = 170.0;
  db.m_pSheetPile->m_dB = 400.0;
  db.m_pSheetPile->m_dT = 15.5;
  EXPECT_EQ(wall.GetWidthSidePile(FALSE), 400.0 + 15.5 / 2.0);
  EXPECT_EQ(wall.GetWidthSidePile(TRUE), 170.0 + 15.5 / 2.0);
  db.m_nSectionKind = 3;
  db.m_dThick = 0.8;
  EXPECT_EQ(wall.GetWidthSidePile(TRUE), 400.0);
  EXPECT_EQ(wall.GetWidthSidePile(FALSE), 0.0);
}

} // namespace
