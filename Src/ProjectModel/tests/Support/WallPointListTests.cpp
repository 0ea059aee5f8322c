// The strut points along a wall: wall start, the struts' meeting points by distance (a repeat
// listed once), wall end; millimetres on request; the frame alone for a level without struts.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

// Checks the list of strut points a level builds along a wall, using this helper to reduce each
// point to its x, which equals the distance along the 10 m wall. Struts are added out of order, so
// the expected lists also prove the sorting.
std::vector<double> Xs(const CVectorArray& arr)
{
  std::vector<double> xs;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    xs.push_back(arr.GetAt(i).x);
  return xs;
}

TEST(WallPointList, StrutPointsAlongTheWall)
{
  struct Case
  {
    const char* name;
    std::vector<double> strutXs;
    int bMM;
    std::vector<double> expected;
  };
  // The wall's ends, 0 and 10, frame the list. The millimetre flag scales each point by 1000, so 5
  // becomes 5000. A strut at x 30 lies beyond the wall's end, and then even the frame is left out.
  const Case cases[] = {
      {"two struts in metres", {8, 5}, 0, {0, 5, 8, 10}},
      {"two struts in millimetres", {8, 5}, 1, {0, 5000, 8000, 10000}},
      {"a repeated meeting point listed once", {5, 5}, 0, {0, 5, 10}},
      {"a level without struts gives the frame", {}, 0, {0, 10}},
      {"a strut missing the wall gives nothing", {30}, 0, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSupportLayoutFixture f;
    CKsarRetainingWall* pWall = f.AddLineWall(false);
    pWall->SetExcavateDir(0);
    for (double x : c.strutXs)
      f.AddStrut(nullptr, nullptr, CVector(x, 0, 8), CVector(x, 8, 8));
    // A new array for each case, because the call adds to what the array already holds.
    CVectorArray arr;
    f.step.GetVPosStrutSoil(pWall->GetKey(), &arr, c.bMM);
    const std::vector<double> xs = Xs(arr);
    ASSERT_EQ(xs.size(), c.expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
      EXPECT_NEAR(xs[i], c.expected[i], 1e-9);
    if (!xs.empty())
    {
      // The points take the level's elevation, 8, and it is scaled along with x.
      EXPECT_NEAR(arr.GetAt(0).z, c.bMM ? 8000.0 : 8.0, 1e-9);
    }
  }
}

TEST(WallPointList, CallingTwiceAppendsTheFrameTwice)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CVectorArray arr;
  f.step.GetVPosStrutSoil(pWall->GetKey(), &arr, 0);
  f.step.GetVPosStrutSoil(pWall->GetKey(), &arr, 0);
  // Two calls of two points each give four, so a caller reusing an array has to empty it first.
  EXPECT_EQ(arr.GetSize(), 4);
}

} // namespace
