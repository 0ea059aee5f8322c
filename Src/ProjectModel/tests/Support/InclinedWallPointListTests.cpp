// The tie-cable, raker, anchor, rock-bolt and soil-nail points along a wall: the wall's frame around
// the members' meeting points by distance, millimetres on request, nothing without a hit.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace ksar::test;

namespace
{

// The wall (0, 0)-(10, 0) at the level's elevation 8 with one wale along it, and a wale of a
// second wall for members that belong elsewhere.
struct Site
{
  // Stands first because the initialisers below call into it, and members are initialised in the
  // order of their declaration.
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CKsarWale* pWale = f.AddWale(pWall, 0, 10, CVector(0, 0, 8), CVector(10, 0, 8));
  CKsarRetainingWall* pOther = f.AddWall();
  CKsarWale* pOtherWale = f.AddWale(pOther, 0, 10, CVector(0, 8, 8), CVector(10, 8, 8));

  // Runs the bolt 4 m towards -y and 3 m down, so a head at (5, 0, 8) has its tip at (5, -4, 5).
  // The wale passed in ties the bolt to a wall, wherever its head is.
  CKsarRockBolt* AddRockBolt(CKsarWale* pOn, const CVector& vHead)
  {
    CKsarRockBolt* pBolt = f.step.AddDataRockBolt(CString(), 0);
    pBolt->SetPositionStt(vHead);
    pBolt->SetPositionEnd(vHead + CVector(0, -4, -3));
    f.HangOnWale(pBolt, pOn, vHead, vHead + CVector(0, -4, -3));
    return pBolt;
  }
  void AddSoilNail(CKsarWale* pOn, const CVector& vStt, const CVector& vEnd)
  {
    CKsarSoilNail* pNail = f.step.AddDataSoilNail(CString(), 0);
    pNail->SetPositionStt(vStt);
    pNail->SetPositionEnd(vEnd);
    f.HangOnWale(pNail, pOn, vStt, vEnd);
  }
};

enum class ListKind : std::int32_t
{
  TieCable = 0,
  Raker,
  EarthAnchor,
  RockBolt,
  SoilNail
};

// Evens out the argument order: the tie cable query takes the wall key before the array, the other
// four after it.
void GetList(const Site& s, ListKind kind, CVectorArray* pArr, int bMM)
{
  const CString wall = s.pWall->GetKey();
  switch (kind)
  {
  case ListKind::TieCable:
    s.f.step.GetVPosTieCableSoil(wall, pArr, bMM);
    break;
  case ListKind::Raker:
    s.f.step.GetVPosRaker(pArr, wall, bMM);
    break;
  case ListKind::EarthAnchor:
    s.f.step.GetVPosEarthAnchor(pArr, wall, bMM);
    break;
  case ListKind::RockBolt:
    s.f.step.GetVPosRockBolt(pArr, wall, bMM);
    break;
  case ListKind::SoilNail:
    s.f.step.GetVPosSoilNail(pArr, wall, bMM);
    break;
  }
}

TEST(InclinedWallPointList, PointsAlongTheWallByKind)
{
  struct Case
  {
    const char* name;
    ListKind kind;
    std::function<void(Site&)> place;
    int bMM;
    // The x of each expected point, the wall's ends 0 and 10 included. An empty list means that
    // not even the ends are added.
    std::vector<double> expectedX;
  };
  const Case cases[] = {
      {"tie cables across the wall, by distance",
       ListKind::TieCable,
       [](Site& s) {
         // Placed at 6 before 3, so the expected order has to come from sorting.
         s.f.AddTieCable(s.pWale, s.pOtherWale, CVector(6, 0, 8), CVector(6, 8, 8));
         s.f.AddTieCable(s.pWale, s.pOtherWale, CVector(3, 0, 8), CVector(3, 8, 8));
       },
       0,
       {0, 3, 6, 10}},
      {"tie cables in millimetres", ListKind::TieCable,
       [](Site& s) { s.f.AddTieCable(s.pWale, s.pOtherWale, CVector(6, 0, 8), CVector(6, 8, 8)); }, 1,
       {0, 6000, 10000}},
      {"no tie cable on the wall gives nothing", ListKind::TieCable,
       [](Site& s) { s.f.AddTieCable(s.pOtherWale, s.pOtherWale, CVector(6, 8, 8), CVector(6, 9, 8)); }, 0, {}},
      {"rakers by placement distance, one distance kept twice in the order found",
       ListKind::Raker,
       [](Site& s) {
         // The distances 4, 2, 4 sort to 2, 4, 4. Both rakers at 4 stay in the list and can be
         // told apart by their points at x 4 and 4.5.
         s.f.AddRaker(s.pWale, 4, CVector(4, 0, 8));
         s.f.AddRaker(s.pWale, 2, CVector(2, 0, 8));
         s.f.AddRaker(s.pWale, 4, CVector(4.5, 0, 8));
         s.f.AddRaker(s.pOtherWale, 1, CVector(1, 8, 8));
       },
       0,
       {0, 2, 4, 4.5, 10}},
      {"anchors where their beams cross the wall (an end on it counts)",
       ListKind::EarthAnchor,
       [](Site& s) {
         // The head at y 1 is off the wall line, but its beam crosses the line at x 3. The head at
         // y 9 yields no point, so 5 is missing from the result.
         s.f.AddEarthAnchor(s.pWale, CVector(7, 0, 8));
         s.f.AddEarthAnchor(s.pWale, CVector(3, 1, 8));
         s.f.AddEarthAnchor(s.pWale, CVector(5, 9, 8));
       },
       0,
       {0, 3, 7, 10}},
      {"anchors in millimetres", ListKind::EarthAnchor,
       [](Site& s) { s.f.AddEarthAnchor(s.pWale, CVector(3, 1, 8)); }, 1, {0, 3000, 10000}},
      {"rock bolts whose head lies on the wall",
       ListKind::RockBolt,
       [](Site& s) {
         // The head decides, not the shaft: the bolt from (2, 1, 8) ends at y -3, beyond the wall
         // line, yet adds no point. The last head is on the line at x 8 but hangs on the other
         // wall's wale.
         s.AddRockBolt(s.pWale, CVector(5, 0, 8));
         s.AddRockBolt(s.pWale, CVector(2, 1, 8));
         s.AddRockBolt(s.pOtherWale, CVector(8, 0, 8));
       },
       0,
       {0, 5, 10}},
      {"no rock bolt meets the wall gives nothing", ListKind::RockBolt,
       [](Site& s) { s.AddRockBolt(s.pWale, CVector(2, 1, 8)); }, 0, {}},
      {"soil nails along their beam line, a repeated point listed once",
       ListKind::SoilNail,
       [](Site& s) {
         // The beam line is carried back to the wall in plan: (4, -2) to (3, -1) leads on to (2,
         // 0), hence x 2, and both nails at x 6 lead to (6, 0). The point takes the level's z of
         // 8, not the 10 that the sloping line would reach there.
         s.AddSoilNail(s.pWale, CVector(6, -1, 8), CVector(6, -5, 6));
         s.AddSoilNail(s.pWale, CVector(6, -2, 8), CVector(6, -6, 6));
         s.AddSoilNail(s.pWale, CVector(3, -1, 8), CVector(4, -2, 6));
       },
       0,
       {0, 2, 6, 10}},
      {"a level without soil nails gives nothing", ListKind::SoilNail, [](Site&) {}, 0, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Site s;
    c.place(s);
    CVectorArray arr;
    GetList(s, c.kind, &arr, c.bMM);
    // Must stop the test on a mismatch, because the loop reads the expected list with the index of
    // the other one.
    ASSERT_EQ(arr.GetSize(), static_cast<INT_PTR>(c.expectedX.size()));
    const double z = c.bMM ? 8000.0 : 8.0;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    {
      EXPECT_NEAR(arr.GetAt(i).x, c.expectedX[static_cast<std::size_t>(i)], 1e-9);
      EXPECT_NEAR(arr.GetAt(i).y, 0.0, 1e-9);
      EXPECT_NEAR(arr.GetAt(i).z, z, 1e-9);
    }
  }
}

TEST(InclinedWallPointList, RockBoltListLeavesTheBoltsAndAppendsOnEachCall)
{
  Site s;
  const CKsarRockBolt* pBolt = s.AddRockBolt(s.pWale, CVector(5, 0, 8));
  CVectorArray arr;
  s.f.step.GetVPosRockBolt(&arr, s.pWall->GetKey(), 0);
  s.f.step.GetVPosRockBolt(&arr, s.pWall->GetKey(), 0);
  // Each call adds 0, 5 and 10 without emptying the array, so two calls give 2 x 3 = 6.
  EXPECT_EQ(arr.GetSize(), 6);
  const CVector tip = pBolt->GetPositionEnd();
  EXPECT_DOUBLE_EQ(tip.y, -4.0);
  EXPECT_DOUBLE_EQ(tip.z, 5.0);
}

TEST(InclinedWallPointList, UnknownWallOrNullArrayAppendsNothing)
{
  Site s;
  // With a raker in place, an empty result is due to the bad argument and not to an empty level.
  s.f.AddRaker(s.pWale, 4, CVector(4, 0, 8));
  CVectorArray arr;
  s.f.step.GetVPosRaker(&arr, "missing", 0);
  s.f.step.GetVPosRaker(nullptr, s.pWall->GetKey(), 0);
  EXPECT_EQ(arr.GetSize(), 0);
}

TEST(InclinedWallPointList, RakerBaseOfAnUnknownRakerIsRefused)
{
  Site s;
  s.f.AddRaker(s.pWale, 4, CVector(4, 0, 8));
  CVectorArray arr;
  EXPECT_FALSE(s.f.step.GetVPosRakerBase("missing", 0, &arr));
  EXPECT_EQ(arr.GetSize(), 0);
}

} // namespace
