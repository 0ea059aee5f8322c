// The excavation profile and designed ground line of a cross-section, its stands' member points
// and inclination, the stand queries, the highest wall top, the utilities it draws, the chain
// along the cut and the digging stages of a wall.
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

// A two-sided section whose side tops lie dLength (mm) apart in plan, bottoms at the two levels (m).
void SetSides(CKsarDanmyun& d, double dLength, double dLeft, double dRight)
{
  d.AddAnalysisSoilInfo(-1);
  d.AddAnalysisSoilInfo(-1);
  d.m_vTop[0] = CVector(0.0, 0.0, 0.0);
  d.m_vTop[1] = CVector(dLength, 0.0, 0.0);
  d.m_vBottom[0].z = dLeft * 1000.0;
  d.m_vBottom[1].z = dRight * 1000.0;
}

std::vector<double> Values(const CDoubleArray& arr)
{
  std::vector<double> v;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    v.push_back(arr[i]);
  return v;
}

TEST(DanmyunProfile, ResetFromTheTwoBottoms)
{
  struct Case
  {
    const char* name;
    double dLength;
    double dLeft;
    double dRight;
    std::vector<double> widths;
    std::vector<double> drops;
  };
  const Case cases[] = {
      {"bottoms equal within 1e-5 give one stage", 20000.0, 12.3, 12.30000001, {20000.0}, {0.0}},
      {"a fall of 1.5 m in the middle", 20000.0, 10.0, 8.5, {9250.0, 1500.0, 9250.0}, {1500.0}},
      {"side tops coinciding in plan take 10000", 0.0, 5.0, 5.0, {10000.0}, {0.0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDanmyun d;
    SetSides(d, c.dLength, c.dLeft, c.dRight);
    d.GetDiggingData(-1);
    EXPECT_EQ(Values(d.m_arrDigHor), c.widths);
    EXPECT_EQ(Values(d.m_arrDigVer), c.drops);
    EXPECT_EQ(d.m_nDigStep, 1);
  }
}

TEST(DanmyunProfile, CloseAndFitKeepTheSums)
{
  struct Case
  {
    const char* name;
    LONG nMode;
    LONG nSteps;
    std::vector<double> widths;
    std::vector<double> drops;
    std::vector<double> expectWidths;
    std::vector<double> expectDrops;
  };
  // Left bottom 10.0 m, right 8.5 m, length 20000: the drops must add up to 1500.
  const Case cases[] = {
      {"mode 1 closes one width and one drop", 1, 1, {5000.0}, {100.0}, {20000.0}, {1500.0}},
      {"mode 1 drops a closing drop within 1 mm", 1, 1, {5000.0, 300.0, 2000.0}, {1499.5, 7.0}, {5000.0, 300.0, 14700.0},
       {1499.5, 0.0}},
      {"mode 0 grows a short list with zeros", 0, 2, {5000.0, 1500.0, 13500.0}, {1500.0},
       {5000.0, 1500.0, 0.0, 0.0, 13500.0}, {1500.0, 0.0}},
      {"mode 0 trims an overlong list and closes it", 0, 1, {4000.0, 1000.0, 3000.0, 500.0, 11500.0}, {700.0, 800.0},
       {4000.0, 1000.0, 15000.0}, {1500.0}},
      {"mode 0 counts missing drops as 0", 0, 3, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}, {600.0},
       {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 19979.0}, {600.0, 0.0, 900.0}},
      {"an unknown mode empties the lists", 2, 1, {20000.0}, {1500.0}, {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDanmyun d;
    SetSides(d, 20000.0, 10.0, 8.5);
    for (double w : c.widths)
      d.m_arrDigHor.Add(w);
    for (double v : c.drops)
      d.m_arrDigVer.Add(v);
    d.m_nDigStep = c.nSteps;
    d.GetDiggingData(c.nMode);
    EXPECT_EQ(Values(d.m_arrDigHor), c.expectWidths);
    EXPECT_EQ(Values(d.m_arrDigVer), c.expectDrops);
    EXPECT_EQ(d.m_nDigStep, static_cast<LONG>(c.expectDrops.size()));
  }
}

TEST(DanmyunProfile, DesignedSurfaceKeepsTheCorners)
{
  struct Case
  {
    const char* name;
    std::vector<CVector> points;
    std::vector<CDPoint> expect;
  };
  const Case cases[] = {
      {"three collinear points give two", {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}}, {{0, 1000}, {2000, 3000}}},
      {"a kink at the third of four points gives three",
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 1}},
       {{0, 0}, {2000, 0}, {3000, 1000}}},
      {"one point is kept", {{0, 3, 2}}, {{3000, 2000}}},
      {"two points are kept", {{1, 0, 0}, {4, 0, 0}}, {{1000, 0}, {4000, 0}}},
      {"no points give an empty line", {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDanmyun d;
    d.m_arrDesignedSurface.Add(CDPoint(9, 9));
    CVectorArray arr;
    for (const CVector& v : c.points)
      arr.Add(v);
    d.GetDesignedSurface(arr);
    ASSERT_EQ(d.m_arrDesignedSurface.GetSize(), static_cast<INT_PTR>(c.expect.size()));
    for (std::size_t i = 0; i < c.expect.size(); ++i)
    {
      EXPECT_DOUBLE_EQ(d.m_arrDesignedSurface[static_cast<INT_PTR>(i)].x, c.expect[i].x);
      EXPECT_DOUBLE_EQ(d.m_arrDesignedSurface[static_cast<INT_PTR>(i)].y, c.expect[i].y);
    }
  }
}

class DanmyunStands : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& m_site = *m_project.Site(0);
  CKsarSppStep* m_pStep = m_site.AddDataSppStep(CString());
  CKsarDanmyun m_danmyun;

  void SetUp() override { m_danmyun.SetTempObj(&m_site); }

  CKsarDanmyunStand* AddStrutStand(const CVector& a, const CVector& b)
  {
    CKsarStrut* pStrut = m_pStep->AddDataStrut(CString());
    pStrut->SetPositionStt(a);
    pStrut->SetPositionEnd(b);
    CKsarDanmyunStand* p = m_danmyun.AddDanmyunStand(-1);
    p->SetType(static_cast<LONG>(EDanmyunStandType::Strut));
    p->SetKey(pStrut->GetKey());
    p->SetStepKey(m_pStep->GetKey());
    return p;
  }
};

TEST_F(DanmyunStands, InclinationFromTheMember)
{
  struct Case
  {
    const char* name;
    CVector a;
    CVector b;
    double degrees;
  };
  const Case cases[] = {
      {"horizontal member", {0, 0, 5}, {10, 0, 5}, 0.0},
      {"falling 1 over a run of 1", {0, 0, 5}, {1, 0, 4}, 45.0},
      {"vertical member", {2, 2, 5}, {2, 2, 1}, 90.0},
      {"coinciding ends", {3, 3, 3}, {3, 3, 3}, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDanmyunStand* p = AddStrutStand(c.a, c.b);
    const LONG i = static_cast<LONG>(m_danmyun.GetDanmyunStandSize() - 1);
    m_danmyun.SetStandVPos(i);
    EXPECT_NEAR(p->GetAngle(), c.degrees, 1e-12);
    EXPECT_FALSE(std::isnan(p->GetAngle()));
    EXPECT_EQ(p->GetVPosStt().z, c.a.z);
    EXPECT_EQ(p->GetVPosEnd().x, c.b.x);
  }
}

TEST_F(DanmyunStands, MissingLevelOrMemberChangesNothing)
{
  CKsarDanmyunStand* p = AddStrutStand({0, 0, 5}, {1, 0, 4});
  p->SetKey("no such strut");
  p->SetAngle(12.0);
  m_danmyun.SetStandVPos(0);
  EXPECT_EQ(p->GetAngle(), 12.0);
  p->SetType(static_cast<LONG>(EDanmyunStandType::HStiffner));
  m_danmyun.SetStandVPos(0);
  m_danmyun.SetStandVPos(7);
  EXPECT_EQ(p->GetAngle(), 12.0);
}

TEST(DanmyunStandQueries, SamePositionAndSameKeyByKind)
{
  CKsarDanmyun d;
  CKsarDanmyunStand* p = d.AddDanmyunStand(-1);
  p->SetType(static_cast<LONG>(EDanmyunStandType::Raker));
  p->SetKey("R1");
  p->SetVPosStt(CVector(10.0, 0.0, 0.0));
  const LONG raker = static_cast<LONG>(EDanmyunStandType::Raker);
  const LONG strut = static_cast<LONG>(EDanmyunStandType::Strut);
  EXPECT_EQ(d.IsExistSamePos(raker, CVector(10.0, 0.99, 0.0)), 1);
  EXPECT_EQ(d.IsExistSamePos(raker, CVector(10.0, 0.0, 1.0)), 0);
  EXPECT_EQ(d.IsExistSamePos(strut, CVector(10.0, 0.0, 0.0)), 0);
  EXPECT_EQ(d.IsExistSameKey(raker, "R1"), 1);
  EXPECT_EQ(d.IsExistSameKey(strut, "R1"), 0);
  EXPECT_EQ(d.IsExistSameKey(raker, "R2"), 0);
}

TEST(DanmyunStandQueries, HighestWallTop)
{
  CKsarDanmyun d;
  EXPECT_EQ(d.GetTopElevation(), 0.0);
  for (double y : {3.2, 5.0, 4.1})
    d.AddAnalysisSoilInfo(-1)->m_ptWallTop.y = y;
  EXPECT_EQ(d.GetTopElevation(), 5.0);
}

CKsarDanmyunUtility* AddUtility(CKsarDanmyun& d, int bBound, double x0, double x1, double z0, double z1)
{
  CKsarDanmyunUtility* p = d.AddDamyunUtility(-1);
  p->SetBoudary(bBound);
  p->SetDraw(7);
  CVectorArray arr;
  arr.Add(CVector(x0, 0, z0));
  arr.Add(CVector(x1, 0, z0));
  arr.Add(CVector(x1, 0, z1));
  arr.Add(CVector(x0, 0, z1));
  p->SetVectorArray(arr);
  return p;
}

TEST(DanmyunUtilities, InnerOutlinesAreNotDrawn)
{
  CKsarDanmyun d;
  CKsarDanmyunUtility* pInner = AddUtility(d, 1, 2, 3, -2, -1);
  CKsarDanmyunUtility* pOuter = AddUtility(d, 1, 0, 5, -4, 0);
  CKsarDanmyunUtility* pFree = AddUtility(d, 0, 2, 3, -2, -1);
  CKsarDanmyunUtility* pAway = AddUtility(d, 1, 10, 11, -2, -1);
  d.SetRemakeDanmyunUtility();
  EXPECT_EQ(pInner->IsDraw(), 0);
  EXPECT_EQ(pOuter->IsDraw(), 1);
  EXPECT_EQ(pFree->IsDraw(), 7);
  EXPECT_EQ(pAway->IsDraw(), 1);
}

TEST(DanmyunUtilities, OfEqualOutlinesTheFirstStaysDrawn)
{
  CKsarDanmyun d;
  CKsarDanmyunUtility* pFirst = AddUtility(d, 1, 0, 1, -1, 0);
  CKsarDanmyunUtility* pSecond = AddUtility(d, 1, 0, 1, -1, 0);
  CKsarDanmyunUtility* pThird = AddUtility(d, 1, 0, 1, -1, 0);
  d.SetRemakeDanmyunUtility();
  EXPECT_EQ(pFirst->IsDraw(), 1);
  EXPECT_EQ(pSecond->IsDraw(), 0);
  EXPECT_EQ(pThird->IsDraw(), 0);
  CKsarDanmyun alone;
  CKsarDanmyunUtility* pAlone = AddUtility(alone, 1, 0, 1, -1, 0);
  alone.SetRemakeDanmyunUtility();
  EXPECT_EQ(pAlone->IsDraw(), 1);
}

TEST(DanmyunChains, PositionsAlongTheCut)
{
  CKsarDanmyun d;
  d.AddAnalysisSoilInfo(-1)->m_ptWallTop.x = 0.0;
  d.AddAnalysisSoilInfo(-1)->m_ptWallTop.x = 12000.0;
  CKsarDanmyunStand* pStiff = d.AddDanmyunStand(-1);
  pStiff->SetType(static_cast<LONG>(EDanmyunStandType::HStiffner));
  pStiff->SetPos(CDPoint(12000.05, 0.0));
  CKsarDanmyunStand* pNear = d.AddDanmyunStand(-1);
  pNear->SetType(static_cast<LONG>(EDanmyunStandType::HStiffner));
  pNear->SetPos(CDPoint(12000.1, 0.0));
  CDoubleArray arr;
  arr.Add(99.0);
  d.GetDimTopArray(arr, 0);
  EXPECT_EQ(Values(arr), (std::vector<double>{0.0, 12000.05}));
  d.GetDimTopArray(arr, 1);
  EXPECT_EQ(Values(arr), (std::vector<double>{0.0, 12000.0}));
  CKsarDanmyun empty;
  empty.GetDimTopArray(arr, 0);
  EXPECT_EQ(arr.GetSize(), 0);
}

TEST_F(DanmyunStands, DiggingStagesFromTheTopDown)
{
  CKsarAnalysisSoilInfo* pInfo = m_danmyun.AddAnalysisSoilInfo(-1);
  pInfo->SetGUID("W1");
  pInfo->m_ptWallTop.y = 10000.0;
  pInfo->m_dGroundLevel = 10000.0;
  const auto addStand = [&](const char* key, const char* wall, double z, LONG kind) {
    CKsarDanmyunStand* p = m_danmyun.AddDanmyunStand(-1);
    p->SetKey(key);
    p->SetRtWall1(wall);
    p->SetType(kind);
    p->SetVPosStt(CVector(0.0, 0.0, z));
    return p;
  };
  const LONG strut = static_cast<LONG>(EDanmyunStandType::Strut);
  const LONG anchor = static_cast<LONG>(EDanmyunStandType::EarthAnchor);
  addStand("low", "W1", 3.0, anchor);
  addStand("same A", "W1", 8.0, strut);
  addStand("other wall", "W2", 9.0, strut);
  addStand("same B", "W1", 8.0, strut);
  CDPointArray stages;
  CStringArray keys;
  m_danmyun.GetDiggingDataAtRtWall("W1", stages, 0.0, keys);
  ASSERT_EQ(stages.GetSize(), 3);
  EXPECT_EQ(keys[0], "same A");
  EXPECT_EQ(keys[1], "same B");
  EXPECT_EQ(keys[2], "low");
  EXPECT_EQ(stages[0].x, 1.0);
  EXPECT_EQ(stages[0].y, 2000.0);
  EXPECT_EQ(stages[2].y, 7000.0);
  EXPECT_EQ(m_danmyun.GetStandSizeAtRtWall("W1", 0.0, strut), 2);
  EXPECT_EQ(m_danmyun.GetStandSizeAtRtWall("W1", 0.0, anchor), 1);
  EXPECT_EQ(m_danmyun.GetStandSizeAtRtWall("no wall", 0.0, strut), 0);
  m_danmyun.GetDiggingDataAtRtWall("no wall", stages, 0.0, keys);
  EXPECT_EQ(stages.GetSize(), 0);
  EXPECT_EQ(keys.GetSize(), 0);
}

TEST_F(DanmyunStands, VerticalChainOfAWall)
{
  CKsarAnalysisSoilInfo* pInfo = m_danmyun.AddAnalysisSoilInfo(-1);
  pInfo->SetGUID("W1");
  pInfo->m_ptWallBottom.y = -2000.0;
  pInfo->m_dGroundLevel = 10000.0;
  for (double z : {6.0, 6.0, 8.5})
  {
    CKsarEarthAnchor* pAnchor = m_pStep->AddDataEarthAnchor(CString(), 0);
    pAnchor->SetPositionStt(CVector(0.0, 0.0, z));
    CKsarDanmyunStand* p = m_danmyun.AddDanmyunStand(-1);
    p->SetType(static_cast<LONG>(EDanmyunStandType::EarthAnchor));
    p->SetKey(pAnchor->GetKey());
    p->SetStepKey(m_pStep->GetKey());
    p->SetRtWall1("W1");
  }
  CKsarDanmyunStand* pMissing = m_danmyun.AddDanmyunStand(-1);
  pMissing->SetType(static_cast<LONG>(EDanmyunStandType::EarthAnchor));
  pMissing->SetKey("gone");
  pMissing->SetStepKey(m_pStep->GetKey());
  pMissing->SetRtWall1("W1");
  CDoubleArray arr;
  double dPile = -1.0;
  m_danmyun.GetDimSoilStand("W1", arr, dPile, 0);
  EXPECT_EQ(Values(arr), (std::vector<double>{-2000.0, 6000.0, 6000.0, 8500.0, 10000.0}));
  EXPECT_EQ(dPile, 0.0);
  m_danmyun.GetDimSoilStand("W1", arr, dPile, 1);
  EXPECT_EQ(Values(arr), (std::vector<double>{10000.0}));
}

} // namespace
