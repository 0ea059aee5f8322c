// Tests of the earthwork section's wall rectangle, the trimming of a line to it, the removal of
// overlapped segments, the grouping of connected runs and the choice of the deepest run.
#include "Earthwork/KsarTogongDanmyun.h"
#include "Fixture/PointRows.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"

#include "RebarPlacing.h"

#include <gtest/gtest.h>

namespace
{
constexpr double kTol = 1e-9;

CTwinVector Seg(double x0, double y0, double x1, double y1)
{
  return CTwinVector(CVector(x0, y0, 0), CVector(x1, y1, 0));
}

CTwinVectorArray List(std::initializer_list<CTwinVector> segs)
{
  CTwinVectorArray arr;
  for (const CTwinVector& s : segs)
    arr.Add(s);
  return arr;
}

void ExpectRect(const CDRect& r, double l, double t, double rt, double b)
{
  EXPECT_NEAR(r.left, l, kTol);
  EXPECT_NEAR(r.top, t, kTol);
  EXPECT_NEAR(r.right, rt, kTol);
  EXPECT_NEAR(r.bottom, b, kTol);
}

using ksar::test::Points;

// Walls at x 1 m and 11 m (tops 0 and 0.5 m, bottoms -10 and -12 m); side records of W1 and W2
// whose tops and bottoms (mm) reach beyond the wall points.
void SetWallPoints(CKsarTogongDanmyun& sec)
{
  sec.m_vTop[0] = CVector(1, 0, 0);
  sec.m_vBottom[0] = CVector(1, 0, -10);
  sec.m_vTop[1] = CVector(11, 0, 0.5);
  sec.m_vBottom[1] = CVector(11, 0, -12);
}

void FillWalls(CKsarTogongDanmyun& sec)
{
  SetWallPoints(sec);
  const struct
  {
    const char* key;
    CDPoint top, bottom;
  } records[] = {{"W1", {2000, 1000}, {2000, -11000}}, {"W2", {9000, 800}, {9000, -13000}}};
  for (const auto& r : records)
  {
    CKsarAnalysisSoilInfo* p = sec.AddAnalysisSoilInfo(-1);
    p->SetGUID(r.key);
    p->m_ptWallTop = r.top;
    p->m_ptWallBottom = r.bottom;
  }
}
} // namespace

TEST(EarthworkStrata, WallRectangle)
{
  CKsarObj site;
  CKsarTogongDanmyun sec;
  CTwinVectorArray out = List({Seg(0, 0, 1, 1)});
  EXPECT_EQ(sec.GetTvArrRWallRect(out), 0) << "no site";
  EXPECT_EQ(out.GetSize(), 0);
  sec.SetTempObj(&site);
  EXPECT_EQ(sec.GetTvArrRWallRect(out), 0) << "no side records";
  FillWalls(sec);

  struct Case
  {
    const char* name;
    CVectorArray boundary;
    double left, right;
  };
  // An L-shaped outline starting at its reflex corner turns clockwise there.
  const Case cases[] = {
      {"no boundary: the wall points give the sides", {}, 1000, 11000},
      {"counter-clockwise boundary: the side records give the sides",
       Points({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}), 2000, 9000},
      {"first corner turning the other way keeps the wall points",
       Points({{2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}}), 1000, 11000},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    sec.SetBoundary(c.boundary);
    SetWallPoints(sec); // a four-point boundary also sets them
    ASSERT_EQ(sec.GetTvArrRWallRect(out), 1);
    // Top: the highest record top (1000) + 10000; bottom: the lowest record bottom (-13000) - 10000.
    ExpectRect(CRebarPlacing::GetRect(out), c.left, 11000, c.right, -23000);
  }

  // Walls standing at one x give no horizontal extent: 0, the outline still written.
  sec.SetBoundary(CVectorArray());
  SetWallPoints(sec);
  sec.m_vTop[1].x = sec.m_vBottom[1].x = 1.0;
  EXPECT_EQ(sec.GetTvArrRWallRect(out), 0);
  EXPECT_EQ(out.GetSize(), 4);
}

TEST(EarthworkStrata, TrimByWallRectangle)
{
  CKsarObj site;
  CKsarTogongDanmyun sec;
  CTwinVectorArray line = List({Seg(-5000, -3000, 20000, -3000)});
  EXPECT_EQ(sec.TrimGroudInfoBySoil(&line), 0);
  EXPECT_NEAR(line.GetLength(), 25000.0, kTol) << "no rectangle without site: the line stays";
  EXPECT_EQ(sec.TrimGroudInfoBySoil(nullptr), 0);
  sec.SetTempObj(&site);
  FillWalls(sec);
  EXPECT_EQ(sec.TrimGroudInfoBySoil(&line), 0);
  EXPECT_NEAR(line.GetLength(), 10000.0, kTol);
  ExpectRect(CRebarPlacing::GetRect(line), 1000, -3000, 11000, -3000);
}

TEST(EarthworkStrata, RemoveOverlappedSegments)
{
  CTwinVectorArray list = List({Seg(0, 0, 10, 0), Seg(5, 0.05, 8, 0.05), Seg(0, 5, 10, 5)});
  EXPECT_EQ(CKsarTogongDanmyun::RemoveTvAtTvArr(list, Seg(2, 0, 6, 0)), 1);
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_EQ(list[0].m_v1.y, 5.0);
  EXPECT_EQ(CKsarTogongDanmyun::RemoveTvAtTvArr(list, Seg(2, 0, 6, 0)), 0);
  EXPECT_EQ(list.GetSize(), 1);
}

TEST(EarthworkStrata, GroupConnectedRuns)
{
  // A straight run of two segments, an L-shaped run given out of order and reversed, and a
  // zero-length segment.
  const CTwinVectorArray list =
      List({Seg(6, 6, 6, 5), Seg(0, 0, 1, 0), Seg(3, 3, 3, 3), Seg(5, 5, 6, 5), Seg(1, 0, 2, 0)});
  struct Case
  {
    const char* name;
    int bClean;
    std::size_t sizes[2];
  };
  const Case cases[] = {
      {"runs as given", 0, {2, 2}},
      {"cleaned: the straight run becomes one segment", 1, {2, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTwinVectorArrayArray groups(3); // replaced
    CKsarTogongDanmyun::GroupConnectedTvArr(groups, list, c.bClean);
    ASSERT_EQ(groups.size(), 2u);
    for (std::size_t g = 0; g < 2; ++g)
    {
      EXPECT_EQ(static_cast<std::size_t>(groups[g].GetSize()), c.sizes[g]);
      for (INT_PTR i = 1; i < groups[g].GetSize(); ++i)
      {
        EXPECT_EQ(groups[g][i].m_v1.x, groups[g][i - 1].m_v2.x) << "each group is connected";
        EXPECT_EQ(groups[g][i].m_v1.y, groups[g][i - 1].m_v2.y);
      }
    }
  }
  CTwinVectorArrayArray groups(2);
  CKsarTogongDanmyun::GroupConnectedTvArr(groups, CTwinVectorArray(), 1);
  EXPECT_TRUE(groups.empty());
}

TEST(EarthworkStrata, DeepestRunIsKept)
{
  CTwinVectorArray list =
      List({Seg(0, -1000, 5000, -1000), Seg(6000, -3000, 9000, -3000), Seg(9000, -3000, 9000, -2500)});
  ASSERT_EQ(CKsarTogongDanmyun::SelectDevidedStratum(list), 1);
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_EQ(CRebarPlacing::GetXyBottom(list).y, -3000.0);

  // A single run is left as it is.
  CTwinVectorArray one = List({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0)});
  ASSERT_EQ(CKsarTogongDanmyun::SelectDevidedStratum(one), 1);
  EXPECT_EQ(one.GetSize(), 2);

  CTwinVectorArray none;
  EXPECT_EQ(CKsarTogongDanmyun::SelectDevidedStratum(none), 0);
}
