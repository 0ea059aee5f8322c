// Tests of the ground along a wall: the soil and water records the wall's band cuts, face points sorted along the wall, the soil layer named at a
// point (nearest layer top), the stratum type of a segment, the take-off label of the wall and its three record lists.
#include "Wall/KsarRetainingWallGround.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarStratum.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSoilInformatinAtRet.h"

#include "BoringData.h"
#include "Lists.h"
#include "SoilNameTable.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// A boring with top dTop and layers of the given thicknesses, soil codes 1, 2, ...
void FillBoring(CBoringDataEx& boring, double dTop, std::initializer_list<double> thicknesses)
{
  // A layer stores the depth of its bottom below the boring top, not its own thickness, so the
  // depths are summed: thicknesses 2 and 4 give the depths 2 and 6.
  boring.m_dELTop = dTop;
  double dDepth = 0.0;
  LONG nCode = 1;
  for (double t : thicknesses)
  {
    // Each layer is a separate heap object, and the boring's array holds the pointer from here on;
    // nothing in this helper deletes it.
    auto* pLayer = new CBoringData;
    dDepth += t;
    pLayer->m_dDepth = dDepth;
    pLayer->m_nSoilCode = nCode++;
    boring.m_arrBoring.Add(pLayer);
  }
}

// Exact-by-design comparison: the sort copies points, it computes none.
class WallGround : public ::testing::Test
{
protected:
  // A project of one site. googletest builds a new fixture object for each test, so walls, strata
  // and records made in one test never reach the next.
  CTinyProject m_project{1};
  CKsarObj& Site() { return *m_project.Site(0); }

  // A wall whose upper start and end points are (0, 0, 10) and (10, 0, 10).
  CKsarRetainingWall& AddWall()
  {
    // The site creates the wall, which is how the wall can later reach the site and its ground
    // data. The upper row runs along +x, so "from the start" in these tests means increasing x.
    CKsarRetainingWall* pWall = Site().AddRetainingWall();
    pWall->SetArrBasicPosUpper(Points({CVector(0, 0, 10), CVector(10, 0, 10)}));
    pWall->SetArrBasicPosLower(Points({CVector(0, 0, 0), CVector(10, 0, 0)}));
    return *pWall;
  }
};

// The last argument of GetArraySort picks the end the order starts from: 1 is the wall's start, 0
// its end. Exact duplicates collapse, so the four points with x 3, 1, 1, 2 give three: 1, 2, 3, or
// 3, 2, 1 from the other end.
TEST_F(WallGround, ArraySortOrdersAlongTheWallFromEitherEnd)
{
  const CKsarRetainingWall& wall = AddWall();
  const CVectorArray points = Points({CVector(3, 0, 0), CVector(1, 0, 0), CVector(1, 0, 0), CVector(2, 0, 0)});
  CVectorArray out;
  out.Add(CVector(99, 99, 99)); // emptied first
  GetArraySort(wall, points, out, 1);
  ASSERT_EQ(out.GetSize(), 3);
  ExpectSame(out[0], CVector(1, 0, 0));
  ExpectSame(out[1], CVector(2, 0, 0));
  ExpectSame(out[2], CVector(3, 0, 0));
  EXPECT_EQ(points.GetSize(), 4) << "the caller's list is not changed";

  GetArraySort(wall, points, out, 0);
  ASSERT_EQ(out.GetSize(), 3);
  ExpectSame(out[0], CVector(3, 0, 0));
  ExpectSame(out[2], CVector(1, 0, 0));

  // Equal plan distance (the same point at two heights) keeps the list order.
  GetArraySort(wall, Points({CVector(5, 0, 8), CVector(5, 0, 2), CVector(4, 0, 0)}), out, 1);
  // All three points survive: the two at x = 5 share a plan position but differ in height, so they
  // do not count as duplicates the way the repeated (1, 0, 0) above does.
  ASSERT_EQ(out.GetSize(), 3);
  ExpectSame(out[0], CVector(4, 0, 0));
  ExpectSame(out[1], CVector(5, 0, 8));
  ExpectSame(out[2], CVector(5, 0, 2));
}

// The layer is picked by distance to the layer tops, not by asking which layer contains the
// elevation. EL 7 is 3 from top 10 and 1 from top 8, so code 2 wins; EL -20 is 30 and 28 away, so
// it also gets the second layer although it is far below the last layer's bottom at EL 4.
TEST(WallGroundLayer, NearestLayerTopNamesTheLayer)
{
  // Top 10 with layers 2 and 4 thick: layer tops 10 and 8.
  CBoringDataEx boring;
  FillBoring(boring, 10.0, {2.0, 4.0});
  struct Case
  {
    const char* name;
    double dEL;
    LONG nCode;
    double dTop;
  };
  const Case cases[] = {{"EL 7 lies nearest the top 8 of the second layer", 7.0, 2, 8.0},
                        {"EL 9.5 lies nearest the boring top", 9.5, 1, 10.0},
                        {"a tie between tops 10 and 8 takes the first layer", 9.0, 1, 10.0},
                        {"far below the boring the last top is nearest", -20.0, 2, 8.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CString strName;
    // The start value -1 matches no expected top, so a call that forgot to write the result would
    // show up.
    double dTop = -1.0;
    ASSERT_TRUE(GetSoilLayerNearestTop(boring, c.dEL, strName, dTop));
    EXPECT_EQ(strName, GetSoilNameOfCode(c.nCode));
    EXPECT_EQ(dTop, c.dTop);
  }

  // A boring with a top elevation but no layers has nothing to name. The call returns false and
  // must leave both outputs as the caller set them.
  CBoringDataEx empty;
  empty.m_dELTop = 10.0;
  CString strName = "unchanged";
  double dTop = -1.0;
  EXPECT_FALSE(GetSoilLayerNearestTop(empty, 7.0, strName, dTop));
  EXPECT_EQ(strName, "unchanged");
  EXPECT_EQ(dTop, -1.0);
}

// The function is given only a wall and a point, while the ground model is added to the project
// root; the wall's site is the link between them. Every failing call is checked for leaving the
// top untouched, so callers can keep a default there.
TEST_F(WallGround, SoilInformationAtPointReadsTheColumnThere)
{
  const CKsarRetainingWall& wall = AddWall();
  AddGroundModel(m_project.Root());
  CString strName = "unchanged";
  double dTop = -1.0;
  EXPECT_FALSE(GetSoilInformationAtPoint(wall, CVector(20, 20, 47), strName, dTop)) << "outside every group";
  EXPECT_EQ(strName, "unchanged");
  EXPECT_EQ(dTop, -1.0);

  // Without terrain the column's top is the point's elevation; at 47 the group's one cell (bottom
  // 48) lies above that top, so the column has no layer.
  EXPECT_FALSE(GetSoilInformationAtPoint(wall, CVector(2, 2, 47), strName, dTop)) << "no layer";
  EXPECT_EQ(dTop, -1.0);
  // At 49.5 the column has the one layer, topped at the point.
  ASSERT_TRUE(GetSoilInformationAtPoint(wall, CVector(2, 2, 49.5), strName, dTop));
  EXPECT_EQ(dTop, 49.5);
  EXPECT_NE(strName, "unchanged");

  // This wall is constructed directly instead of through the site, so it has no way to the ground
  // data. The point is one that lies inside the group, which leaves the missing site as the tested
  // case.
  const CKsarRetainingWall lone;
  EXPECT_FALSE(GetSoilInformationAtPoint(lone, CVector(2, 2, 47), strName, dTop)) << "no site";
}

TEST_F(WallGround, TakeOffLabelIsTheWallName)
{
  CKsarRetainingWall& wall = AddWall();
  wall.SetWallName("W 1");
  EXPECT_EQ(GetSoilNameBM(wall), "W 1:");
}

// Soil, earth-pressure and water records follow one contract, so the same sequence runs over each
// list through member pointers. The const in the getter's type selects the overload that takes an
// index and does not change the wall.
TEST_F(WallGround, RecordListsMakeAddRemoveAndGet)
{
  CKsarRetainingWall& wall = AddWall();
  using Add = CKsarSoilInformatinAtRet* (CKsarRetainingWall::*)(LONG);
  using Get = CKsarSoilInformatinAtRet* (CKsarRetainingWall::*)(INT_PTR) const;
  using Make = void (CKsarRetainingWall::*)(LONG);
  using Remove = void (CKsarRetainingWall::*)(LONG);
  using Size = INT_PTR (CKsarRetainingWall::*)() const;
  struct Case
  {
    const char* name;
    Make make;
    Add add;
    Remove remove;
    Get get;
    Size size;
  };
  // The order of the pointers must follow the fields of Case. Make and Remove have the same type,
  // so the compiler accepts the two swapped and only the size checks below would reveal it.
  const Case cases[] = {
      {"soil", &CKsarRetainingWall::MakeSoilInformatinAtRet, &CKsarRetainingWall::AddSoilInformatinAtRet,
       &CKsarRetainingWall::RemoveSoilInformatinAtRet, &CKsarRetainingWall::GetSoilInformatinAtRet,
       &CKsarRetainingWall::GetSoilInformatinAtRetSize},
      {"earth pressure", &CKsarRetainingWall::MakeEarthInformatinAtRet, &CKsarRetainingWall::AddEarthInformatinAtRet,
       &CKsarRetainingWall::RemoveEarthInformatinAtRet, &CKsarRetainingWall::GetEarthInformatinAtRet,
       &CKsarRetainingWall::GetEarthInformatinAtRetSize},
      {"water", &CKsarRetainingWall::MakeWaterInformatinAtRet, &CKsarRetainingWall::AddWaterInformatinAtRet,
       &CKsarRetainingWall::RemoveWaterInformatinAtRet, &CKsarRetainingWall::GetWaterInformatinAtRet,
       &CKsarRetainingWall::GetWaterInformatinAtRetSize}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    (wall.*c.make)(2);
    ASSERT_EQ((wall.*c.size)(), 2);
    CKsarSoilInformatinAtRet* pOne = (wall.*c.get)(0);
    CKsarSoilInformatinAtRet* pSecond = (wall.*c.get)(1);
    // Add takes the position of the new record. Inserting at 0 turns [one, second] into [first,
    // one, second], and the records already there keep their addresses.
    CKsarSoilInformatinAtRet* pFirst = (wall.*c.add)(0);
    ASSERT_EQ((wall.*c.size)(), 3);
    EXPECT_EQ((wall.*c.get)(0), pFirst) << "inserted first";
    EXPECT_EQ((wall.*c.get)(2), pSecond);
    // Index -1 has a meaning only for Add, where it appends. Remove ignores it and Get answers
    // null, just as they do for an index equal to the size.
    CKsarSoilInformatinAtRet* pLast = (wall.*c.add)(-1);
    EXPECT_EQ((wall.*c.get)(3), pLast) << "appended";

    (wall.*c.remove)(4);
    (wall.*c.remove)(-1);
    EXPECT_EQ((wall.*c.size)(), 4) << "outside the list: nothing";
    EXPECT_EQ((wall.*c.get)(4), nullptr);
    EXPECT_EQ((wall.*c.get)(-1), nullptr);
    (wall.*c.remove)(0);
    ASSERT_EQ((wall.*c.size)(), 3);
    EXPECT_EQ((wall.*c.get)(0), pOne);

    (wall.*c.make)(-1);
    EXPECT_EQ((wall.*c.size)(), 3) << "a negative count: nothing";
    (wall.*c.make)(1);
    // Make sets the length and keeps the leading records: [one, second, last] cut to 1 leaves the
    // same object that was at index 0, not a new one in its place.
    ASSERT_EQ((wall.*c.size)(), 1) << "surplus deleted from the end";
    EXPECT_EQ((wall.*c.get)(0), pOne);
  }
}

// The type comes from the stratum cells that a segment's outline crosses; -1 stands for none,
// whether the segment is unknown or has no outline.
TEST_F(WallGround, StratumTypeOfASegment)
{
  CKsarRetainingWall& wall = AddWall();
  const CGroundModelKeys keys = AddGroundModel(m_project.Root());
  m_project.Root().GetStratumCell(keys.strStratumCell)->SetTypeStratum(2);
  // A segment in the plane y = 2 from x = 1 to 3, from elevation 50 down to 47: it crosses the
  // group's one cell (surface at 48).
  CKsarRetainingWallBit* pBit = wall.AddBit();
  pBit->SetBoundaryUpper(Points({CVector(1, 2, 50), CVector(3, 2, 50)}));
  pBit->SetBoundaryLower(Points({CVector(1, 2, 47), CVector(3, 2, 47)}));
  // The outline is one closed loop: along the upper edge, then back along the lower edge. Its
  // elevations 50 to 47 enclose the cell surface at 48, which is what makes the crossing.
  pBit->SetBoundaryExcvWall(Points({CVector(1, 2, 50), CVector(3, 2, 50), CVector(3, 2, 47), CVector(1, 2, 47)}));

  CStringList listCell;
  GetCrossStratumCellWithBit(wall, listCell, keys.strGroup, pBit->GetKey());
  ASSERT_EQ(listCell.GetCount(), 1);
  EXPECT_EQ(listCell.GetHead(), keys.strStratumCell);
  EXPECT_EQ(GetStratumTypeAmongRetWallBit(wall, pBit->GetKey()), 2) << "the one type met";
  EXPECT_EQ(GetStratumTypeAmongRetWallBit(wall, "no such segment"), -1);
  CKsarRetainingWallBit* pEmpty = wall.AddBit();
  EXPECT_EQ(GetStratumTypeAmongRetWallBit(wall, pEmpty->GetKey()), -1) << "no outline";
}

// The second argument is the kind of record (0 soil, 1 earth pressure, 2 water) and the third the
// direction of the sort (1 from the wall's start, 0 from its end).
TEST_F(WallGround, SoilAndWaterRecordsOfTheStrataTheWallMeets)
{
  CKsarRetainingWall& wall = AddWall();
  const CGroundModelKeys keys = AddGroundModel(m_project.Root());
  EXPECT_FALSE(GetRetaingWallSoilOrWater(wall, 0, 1)) << "no segment: no top points";

  // A segment in the plane y = 2 across the group (x 1 to 3): the plane meets the stratum and the
  // water cell; a second stratum whose cell lies wholly on one side of the plane gets no record.
  CKsarRetainingWallBit* pBit = wall.AddBit();
  pBit->SetBoundaryUpper(Points({CVector(1, 2, 50), CVector(3, 2, 50)}));
  pBit->SetBoundaryLower(Points({CVector(1, 2, 40), CVector(3, 2, 40)}));
  // AddWall laid the upper row on y = 0. It is moved onto the segment's own line, so that the wall
  // direction used for sorting and the segment's plane agree.
  wall.SetArrBasicPosUpper(Points({CVector(1, 2, 50), CVector(3, 2, 50)}));
  // This stratum's one real cell spans y 5 to 6, wholly beyond the plane y = 2. Its second key
  // names no cell and has to be passed over without failing the whole call.
  CKsarStratum* pAside = m_project.Root().AddStratum();
  CKsarGroundInfoStratumCell* pFar = m_project.Root().AddStratumCell(keys.strGroup);
  pFar->SetVecArrShape(Points({CVector(0, 5, 48), CVector(1, 5, 48), CVector(1, 6, 48), CVector(0, 6, 48)}));
  pAside->AddCellKey(pFar->GetKey());
  pAside->AddCellKey("no such cell");

  ASSERT_TRUE(GetRetaingWallSoilOrWater(wall, 0, 1));
  ASSERT_EQ(wall.GetSoilInformatinAtRetSize(), 1);
  const CKsarSoilInformatinAtRet& soil = *wall.GetSoilInformatinAtRet(0);
  EXPECT_EQ(soil.m_strKey, keys.strStratum);
  EXPECT_EQ(soil.m_nKind, 0);
  ASSERT_GE(soil.m_arrOutline.GetSize(), 2);
  const INT_PTR n = soil.m_arrOutline.GetSize();
  for (INT_PTR i = 0; i < n; ++i)
    EXPECT_NEAR(soil.m_arrOutline[i].y, 2.0, 1e-9) << "a crossing lies in the wall's plane";
  EXPECT_LE(soil.m_arrOutline[0].x, soil.m_arrOutline[n - 1].x) << "sorted from the start";

  // The call rebuilds the soil list, so the reference taken above must not be used after this
  // line; the record is fetched again below.
  ASSERT_TRUE(GetRetaingWallSoilOrWater(wall, 0, 0));
  ASSERT_EQ(wall.GetSoilInformatinAtRetSize(), 1) << "rebuilt, not added";
  const CKsarSoilInformatinAtRet& back = *wall.GetSoilInformatinAtRet(0);
  EXPECT_GE(back.m_arrOutline[0].x, back.m_arrOutline[back.m_arrOutline.GetSize() - 1].x) << "sorted from the end";

  ASSERT_TRUE(GetRetaingWallSoilOrWater(wall, 2, 1));
  ASSERT_EQ(wall.GetWaterInformatinAtRetSize(), 1);
  EXPECT_EQ(wall.GetWaterInformatinAtRet(0)->m_strKey, keys.strWaterLevel);
  EXPECT_EQ(wall.GetWaterInformatinAtRet(0)->m_nKind, 2);

  // Two records are put in first so that the emptying by kind 1 can be seen.
  wall.MakeEarthInformatinAtRet(2);
  EXPECT_TRUE(GetRetaingWallSoilOrWater(wall, 1, 1));
  EXPECT_EQ(wall.GetEarthInformatinAtRetSize(), 0) << "kind 1 empties the earth-pressure records";
  EXPECT_EQ(wall.GetSoilInformatinAtRetSize(), 1) << "and leaves the others";

  // The building form gives the same records into the caller's list and stores nothing.
  const INT_PTR nBack = back.m_arrOutline.GetSize();
  // Three soil and no water records differ from the one of each that building would give, so any
  // write to the wall's own lists would change the sizes checked at the end.
  wall.MakeSoilInformatinAtRet(3);
  wall.MakeWaterInformatinAtRet(0);
  CWallGroundRecords records;
  ASSERT_TRUE(BuildRetaingWallSoilOrWater(wall, 0, 0, records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->m_strKey, keys.strStratum);
  EXPECT_EQ(records[0]->m_arrOutline.GetSize(), nBack) << "direction 0 as stored";
  ASSERT_TRUE(BuildRetaingWallSoilOrWater(wall, 2, 1, records));
  ASSERT_EQ(records.size(), 1u) << "emptied first";
  EXPECT_EQ(records[0]->m_nKind, 2);
  // Kind 1 succeeds with an empty list; an empty result is not a failure, unlike the wall without
  // segments at the top of this test.
  EXPECT_TRUE(BuildRetaingWallSoilOrWater(wall, 1, 1, records));
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(wall.GetSoilInformatinAtRetSize(), 3) << "the stored records are the wall's own";
  EXPECT_EQ(wall.GetWaterInformatinAtRetSize(), 0);
}

} // namespace
