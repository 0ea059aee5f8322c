// Tests of the earthwork slice lines laid by alignment station (the walls' station range, the order
// of the lines from a start station, a step that does not advance) and of the chain ordering.
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/TinyProject.h"
#include "Fixture/WallDeckFixture.h"

#include "LineInfoApp.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{
constexpr double kTol = 1e-6;

// A straight alignment along +x from the plan origin (mm inside), so station s (m) lies at x = s.
void MakeStraightAlignment(CLineInfoApp& app)
{
  CLineInfo* pLine = app.AddLineInfo();
  pLine->SetPointStt(CDPoint(0, 0));
  pLine->SetPointEnd(CDPoint(100000.0, 0));
  CString msg;
  ASSERT_TRUE(pLine->SetDataIp(msg)) << msg.GetString();
}

// Two walls from x 2 to 8 m at y -3 and 3 m.
void AddTwoWalls(CKsarObj& site)
{
  SetWallUpper(AddSampleWall(site), CVector(2, -3, 0), CVector(8, -3, 0));
  SetWallUpper(AddSampleWall(site), CVector(8, 3, 0), CVector(2, 3, 0));
}
} // namespace

TEST(EarthworkStationSlice, WallStationRange)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CLineInfoApp app;
  double dStt = -1.0;
  double dEnd = -2.0;
  site.GetStationImportSoilWall(&app, dStt, dEnd);
  EXPECT_EQ(dStt, -1.0) << "an alignment without lines leaves the stations";
  MakeStraightAlignment(app);
  site.GetStationImportSoilWall(&app, dStt, dEnd);
  EXPECT_EQ(dStt, -1.0) << "no walls";
  EXPECT_EQ(dEnd, -2.0);
  AddTwoWalls(site);
  site.GetStationImportSoilWall(nullptr, dStt, dEnd);
  EXPECT_EQ(dStt, -1.0);
  site.GetStationImportSoilWall(&app, dStt, dEnd);
  EXPECT_NEAR(dStt, 2.0, kTol);
  EXPECT_NEAR(dEnd, 8.0, kTol);
}

TEST(EarthworkStationSlice, LinesInVisitingOrder)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  AddTwoWalls(site);
  CLineInfoApp app;
  MakeStraightAlignment(app);
  const CDRect r = site.GetSoilWallRange();

  struct Case
  {
    const char* name;
    double dStart, h;
    std::vector<double> stations;
  };
  const Case cases[] = {
      {"start before the walls runs upwards", 1.0, 2.0, {3.0, 5.0, 7.0}},
      {"start beyond the walls runs downwards", 9.0, 2.0, {7.0, 5.0, 3.0}},
      {"start inside: downwards first, then upwards", 5.5, 2.0, {5.5, 3.5, 7.5}},
      {"a step of 0 visits the start alone", 5.0, 0.0, {5.0}},
      {"a negative step visits the start alone", 1.0, -1.0, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The lists are appended to: an entry already there stays first.
    CDPointArray first, second;
    first.Add(CDPoint(-1, -1));
    second.Add(CDPoint(-1, -1));
    const LONG n = site.GetTogongRectSlicePoints(r, first, second, &app, c.dStart, c.h);
    ASSERT_EQ(n, static_cast<LONG>(c.stations.size()) + 1);
    ASSERT_EQ(second.GetSize(), first.GetSize());
    for (std::size_t k = 0; k < c.stations.size(); ++k)
    {
      const INT_PTR i = static_cast<INT_PTR>(k) + 1;
      // The first end lies on the left of the alignment (+y), both clipped to the wall rectangle.
      EXPECT_NEAR(first[i].x, c.stations[k], kTol);
      EXPECT_NEAR(first[i].y, 3.0, kTol);
      EXPECT_NEAR(second[i].x, c.stations[k], kTol);
      EXPECT_NEAR(second[i].y, -3.0, kTol);
    }
  }
  CDPointArray first, second;
  EXPECT_EQ(site.GetTogongRectSlicePoints(r, first, second, nullptr, 5.0, 1.0), 0);
}

TEST(EarthworkStationSlice, ChainOrdering)
{
  struct Case
  {
    const char* name;
    CVector u;
    std::vector<CVector> pts;
    std::vector<LONG> ids;
    std::vector<double> expectedX;
    std::vector<LONG> expectedIds;
  };
  const std::vector<CVector> line = {{3, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  const std::vector<LONG> lineIds = {30, 0, 10, 11, 20};
  const Case cases[] = {
      {"from the far end ahead along u; copies take the chosen identifier",
       {1, 0, 0}, line, lineIds, {3, 2, 1, 1, 0}, {30, 20, 10, 10, 0}},
      {"against u the chain starts at the other end",
       {-1, 0, 0}, line, lineIds, {0, 1, 1, 2, 3}, {0, 10, 10, 20, 30}},
      {"a single point", {1, 0, 0}, {{4, 0, 0}}, {7}, {4}, {7}},
      {"copies of one point only do not hang",
       {1, 0, 0}, {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, {1, 2, 3}, {1, 1, 1}, {1, 2, 3}},
      {"empty", {1, 0, 0}, {}, {}, {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray pts;
    CLongArray ids;
    for (const CVector& p : c.pts)
      pts.Add(p);
    for (LONG id : c.ids)
      ids.Add(id);
    CKsarObj::GetSortPtData(c.u, pts, ids);
    ASSERT_EQ(pts.GetSize(), static_cast<INT_PTR>(c.expectedX.size()));
    ASSERT_EQ(ids.GetSize(), pts.GetSize());
    for (std::size_t k = 0; k < c.expectedX.size(); ++k)
    {
      EXPECT_EQ(pts[static_cast<INT_PTR>(k)].x, c.expectedX[k]);
      EXPECT_EQ(ids[static_cast<INT_PTR>(k)], c.expectedIds[k]);
    }
  }
}
