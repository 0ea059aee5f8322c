// Tests of the earthwork section's geometry block taken from a cross-section, the level chain of a
// wall, the side-pile width, the section range and the excavation-range sums.
#include "Earthwork/KsarTogongDanmyun.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/TinyProject.h"
#include "Fixture/WallDeckFixture.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
constexpr double kTol = 1e-9;

void ExpectValues(const CDoubleArray& arr, std::initializer_list<double> expected)
{
  ASSERT_EQ(arr.GetSize(), static_cast<INT_PTR>(expected.size()));
  INT_PTR i = 0;
  for (double d : expected)
    EXPECT_NEAR(arr[i++], d, kTol);
}
} // namespace

TEST(EarthworkSection, ConvertDanmyunTakesTheGeometryBlockByKind)
{
  CKsarObj site;
  CKsarDanmyun src;
  src.SetTempObj(&site);
  src.m_strName = "단면-1";
  // Kinds: 4 nail, 5 rock bolt, 0 strut, 3 raker, 2 anchor, 1 tie cable fill tables 0..5.
  const LONG kinds[] = {4, 5, 0, 3, 2, 1};
  for (LONG t = 0; t < 6; ++t)
    src.SetLevelIndex(kinds[t], t % 2, t, 100 + t);
  src.m_nSpare = 7;
  src.m_ptA = CDPoint(1, 2);
  src.m_ptB = CDPoint(3, 4);
  src.m_arrPoint.Add(CDPoint(5, 6));
  src.m_vTop[1] = CVector(1, 1, 9);
  src.m_vBottom[0] = CVector(0, 0, -3);
  src.m_dElevBottomLeft = -3.0;
  src.m_dElevBottomRight = -4.0;
  src.m_strText = "text";
  src.m_nBokgongCalcOption = 2;
  src.m_dValue30 = 1.5;
  src.m_strOK = "O.K";
  src.m_nDesignBokgong1 = 0;
  src.m_nDesignBokgong2 = 1;
  src.m_arrDigHor.Add(2500.0);
  src.m_arrDigVer.Add(-1200.0);
  src.m_nDigStep = 3;

  CKsarTogongDanmyun sec;
  sec.m_nSideIndex[0] = 4;
  sec.m_dStation = 12.0;
  sec.ConvertDanmyun(src, 0);
  EXPECT_EQ(sec.GetTempObj(), &site);
  EXPECT_EQ(sec.m_strName, CString("단면-1"));
  for (LONG t = 0; t < 6; ++t)
  {
    SCOPED_TRACE(t);
    EXPECT_EQ(sec.m_nIdxStand[t][t % 2][t], 100 + t);
    EXPECT_EQ(sec.m_nIdxStand[t][1 - t % 2][t], -1);
  }
  EXPECT_EQ(sec.m_nGeoValue, 7);
  EXPECT_EQ(sec.m_ptGeo[1].x, 3.0);
  EXPECT_EQ(sec.m_vTop[1].z, 9.0);
  EXPECT_EQ(sec.m_vBottom[0].z, -3.0);
  EXPECT_EQ(sec.m_dElevBottom[1], -4.0);
  EXPECT_EQ(sec.m_strGeo, CString("text"));
  EXPECT_EQ(sec.m_nGeoFlag, 2);
  EXPECT_EQ(sec.m_dGeoValue, 1.5);
  EXPECT_EQ(sec.m_strOK, CString("O.K"));
  EXPECT_EQ(sec.m_nGeoOption[0], 0);
  EXPECT_EQ(sec.m_nGeoOption[1], 1);
  // Without the digging flag the profile stays; side index and station are never touched.
  EXPECT_EQ(sec.m_dArrDigHor.GetSize(), 0);
  EXPECT_EQ(sec.m_nDigStep, 0);
  EXPECT_EQ(sec.m_nSideIndex[0], 4);
  EXPECT_EQ(sec.m_dStation, 12.0);

  // A second conversion with the flag appends the point list again and takes the profile.
  sec.ConvertDanmyun(src, 1);
  EXPECT_EQ(sec.m_dArrPoint.GetSize(), 2);
  ExpectValues(sec.m_dArrDigHor, {2500.0});
  ExpectValues(sec.m_dArrDigVer, {-1200.0});
  EXPECT_EQ(sec.m_nDigStep, 3);
}

TEST(EarthworkSection, DimensionChainAndSidePileWidthOfAWall)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall* pWall = AddSampleWall(site);
  CKsarSidePile* pPile = pWall->AddSidePile();
  pPile->SetProtrusion(300.0);
  pPile->SetEmbedment(1500.0);

  CKsarTogongDanmyun sec;
  sec.SetTempObj(&site);
  CKsarAnalysisSoilInfo* pInfo = sec.AddAnalysisSoilInfo(-1);
  pInfo->SetGUID(pWall->GetKey());
  pInfo->m_ptWallTop = CDPoint(0, 10000);
  pInfo->m_ptWallBottom = CDPoint(0, -2000);

  CDoubleArray dims;
  double dExt = -1.0;
  sec.GetDimSoilStand(pWall->GetKey(), dims, dExt);
  ExpectValues(dims, {-2000.0, 10000.0}); // the record names no side pile
  EXPECT_EQ(dExt, 0.0);

  pInfo->SetSidePileKey(pPile->GetKey());
  sec.GetDimSoilStand(pWall->GetKey(), dims, dExt);
  ExpectValues(dims, {-2000.0, -2000.0 + 1500.0, 10000.0, 10000.0 + 300.0});
  EXPECT_EQ(dExt, 1500.0);

  dExt = -1.0;
  sec.GetDimSoilStand("no such wall", dims, dExt);
  EXPECT_EQ(dims.GetSize(), 0);
  EXPECT_EQ(dExt, -1.0) << "left unchanged without a record";

  // The side record's wall gives the width of its rolled side-pile section, whatever text is passed.
  CKsarDBRetainingWall* pDB = pWall->GetDBDataLast();
  ASSERT_NE(pDB, nullptr);
  pDB->m_nSectionKind = 0;
  pDB->m_pBeam->m_dH = 300.0;
  const double dWidth = 300.0;
  EXPECT_EQ(sec.GetDiaSidePileforSection(pInfo, "unused"), dWidth);
  EXPECT_EQ(sec.GetDiaSidePileforSection(nullptr, pWall->GetKey()), dWidth);
  EXPECT_EQ(sec.GetDiaSidePileforSection(nullptr, "no such wall"), 0.0);
  CKsarTogongDanmyun orphan;
  EXPECT_EQ(orphan.GetDiaSidePileforSection(pInfo, pWall->GetKey()), 0.0);
}

TEST(EarthworkSection, RangeAndExcavationRangeSums)
{
  CKsarTogongDanmyun sec;
  const CDRect none = sec.GetDanmyunRange();
  EXPECT_EQ(none.left, 0.0);
  EXPECT_EQ(none.top, 0.0);
  EXPECT_EQ(none.right, 0.0);
  EXPECT_EQ(none.bottom, 0.0);

  FillLayeredCut(sec);
  const CDRect r = sec.GetDanmyunRange();
  EXPECT_NEAR(r.left, 0.0, kTol);
  EXPECT_NEAR(r.right, 10000.0, kTol);
  EXPECT_NEAR(r.top, 0.0, kTol);
  EXPECT_NEAR(r.bottom, -5000.0, kTol);

  CStringArray names;
  for (const char* name : {"토사", "풍화암", "연암", "경암"})
    names.Add(name);
  CDoubleArray values;
  values.Add(99.0); // replaced
  sec.GetImportExcave(&names, nullptr);
  ExpectValues(values, {99.0});
  // Both ends of the bottom lie on the soil area (line 0 down to line 1, the weathered rock
  // class): each end adds its running value to that entry.
  sec.GetImportExcave(&names, &values);
  const double dFirst = 0.25 + 0.0;
  const double dSecond = dFirst + dFirst;
  ExpectValues(values, {0.0, dSecond, 0.0, 0.0});

  sec.GetTvArrGroundInfo(5)->RemoveAll();
  sec.GetImportExcave(&names, &values);
  ExpectValues(values, {0.0, 0.0, 0.0, 0.0});
}
