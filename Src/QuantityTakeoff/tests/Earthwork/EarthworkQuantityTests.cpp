// Earthwork quantities: the depth bands, the areas of the layered cut by band, soil class and ground
// water against their closed forms, the volumes by average end areas and by occupied width, the
// floor with and without levelling, the records, and the preparation of a section on request.
#include "Site/HandCountReview.h"
#include "Site/QuantityTestSite.h"

#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Wall/KsarRetainingWall.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Fixture/EarthworkFixture.h"

#include "ArchiveBytes.h"
#include "RebarPlacing.h"
#include "TwinVectorAreaShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace ksar::test;

namespace
{
constexpr int kEarthwork = 22;
constexpr double kWidth = 10.0; // m, the layered cut

struct CEarthworkSite : CQuantityTestSite
{
  CKsarObj& Site() { return f.site; }

  CKsarTogongDanmyun* AddCut(LONG n, bool bReversed = false) { return AddLayeredCutSection(Site(), n, bReversed); }

  void AddThreeCuts(double dWaterEL = std::numeric_limits<double>::quiet_NaN())
  {
    for (LONG n = 0; n < 3; ++n)
    {
      CKsarTogongDanmyun* p = AddCut(n);
      if (!std::isnan(dWaterEL))
        *p->GetTvArrGroundInfo(6) = LevelLine(-2000, 12000, dWaterEL);
      pObj->CheckBMData(p);
    }
  }

  void SetMethod(LONG nMethod) { Site().m_nTypeCalcBM = nMethod; }
  CKsarOptBMData& Options() { return *Site().GetPtrTmpOptBMData(); }
};

// Sum of the areas (m²) of the section with the band, soil class and water flag (-1: any).
double AreaOf(const CKsarTogongDanmyun& sec, LONG nBand, LONG nClass, LONG nWater = -1)
{
  double d = 0.0;
  for (INT_PTR i = 0; i < sec.GetEarthWorkAreaSize(); ++i)
  {
    const CKsarEarthWorkArea& a = *sec.GetEarthWorkArea(static_cast<LONG>(i));
    if (a.GetMeterIdx() == nBand && a.GetStratumTypeLt() == nClass &&
        (nWater < 0 || a.GetInnerGroundWater() == nWater))
      d += a.GetAreaBM();
  }
  return d;
}

CTwinVectorArray Rect(double x0, double y0, double x1, double y1)
{
  CTwinVectorArray r;
  CRebarPlacing::SetFromRect(r, CDRect(x0, y1, x1, y0));
  return r;
}
} // namespace

TEST(BMEarthwork, DepthBandsAndTheirTexts)
{
  CEarthworkSite s;
  struct Case
  {
    const char* name;
    double dDepth; // mm
    LONG nBasis;
    std::vector<std::string> texts;
    double dLastBottom; // mm
  };
  const Case cases[] = {
      {"3.5 m", 3500, 0, {"0∼4m"}, -4000},
      {"9 m, ordinary quantities", 9000, 0, {"0∼4m", "4m초과"}, -11000},
      {"9 m, actual quantities", 9000, 1, {"0∼4m", "4∼6m", "6∼8m", "8∼10m"}, -10000},
      {"exactly 4 m", 4000, 1, {"0∼4m"}, -4000},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    s.Options().m_nTypeTogongCalc = c.nBasis;
    CTwinVectorArrayArray bands;
    ASSERT_TRUE(s.pObj->GetTvArrArrMeterArea(Rect(0, -c.dDepth, 10000, 0), bands));
    ASSERT_EQ(bands.size(), c.texts.size());
    for (std::size_t b = 0; b < bands.size(); ++b)
      EXPECT_EQ(std::string(s.pObj->GetMeterText(static_cast<LONG>(b)).GetString()), c.texts[b]);
    EXPECT_EQ(CRebarPlacing::GetRect(bands.back()).bottom, c.dLastBottom);
  }
  CTwinVectorArrayArray bands;
  EXPECT_FALSE(s.pObj->GetTvArrArrMeterArea(CTwinVectorArray(), bands));
  EXPECT_FALSE(s.pObj->GetTvArrArrMeterArea(Rect(0, 0, 10000, 0), bands));
}

TEST(BMHandCount, EarthworkOfTheLayeredCut)
{
  CEarthworkSite s;
  s.pObj->SetTogongSoilName();
  s.AddThreeCuts();
  const CKsarTogongDanmyun& sec = *s.Site().GetTogong(static_cast<LONG>(0));
  const double w = kWidth;
  ExpectHandCount("earthwork band 0 soil area", 2 * w, AreaOf(sec, 0, 0), 1e-9);
  ExpectHandCount("earthwork band 0 weathered rock area", 2 * w, AreaOf(sec, 0, 1), 1e-9);
  ExpectHandCount("earthwork band 1 weathered rock area", 1 * w, AreaOf(sec, 1, 1), 1e-9);
  EXPECT_EQ(AreaOf(sec, 1, 0), 0.0);
  for (INT_PTR i = 0; i < sec.GetEarthWorkAreaSize(); ++i)
    EXPECT_EQ(sec.GetEarthWorkArea(static_cast<LONG>(i))->GetInnerGroundWater(), 0);

  CDoubleArray v;
  s.SetMethod(1); // occupied width: every section counts its own range
  s.pObj->GetEarthWorkAreaData(v, 0);
  ASSERT_EQ(v.GetSize(), 4);
  ExpectHandCount("earthwork occupied width band 0 soil", 3 * 20 * 2 * w, v[0], 1e-6);
  ExpectHandCount("earthwork occupied width band 0 weathered rock", 3 * 20 * 2 * w, v[1], 1e-6);
  s.pObj->GetEarthWorkAreaData(v, 1);
  ExpectHandCount("earthwork occupied width band 1 weathered rock", 3 * 20 * 1 * w, v[1], 1e-6);
  s.SetMethod(0); // average end areas: the first section adds nothing
  s.pObj->GetEarthWorkAreaData(v, 0);
  ExpectHandCount("earthwork end areas band 0 soil", 2 * 20 * (2 * w + 2 * w) / 2, v[0], 1e-6);
  s.pObj->GetEarthWorkAreaData(v, -1);
  ExpectHandCount("earthwork end areas all bands weathered rock", 2 * 20 * (3 * w + 3 * w) / 2, v[1], 1e-6);

  // The floor: the designed line's 10 m lies in weathered rock.
  s.pObj->GetEarthWorkBaseLineData(v);
  ExpectHandCount("earthwork floor end areas", 2 * 20 * 10.0, v[1], 1e-6);
  s.Options().m_bSurfaceLeveling = 1;
  s.Options().m_dSurfaceLevelingDepth = 10.0;
  s.pObj->GetEarthWorkBaseLineData(v);
  ExpectHandCount("earthwork floor levelled 10 cm", 2 * 20 * 10.0 * 0.1, v[1], 1e-6);
  CDoubleArray volumes, floors;
  s.pObj->GetTogongExcaveData(volumes, floors);
  EXPECT_NEAR(volumes[1], 2 * 20 * 3 * w, 1e-6);
  EXPECT_NEAR(floors[1], 40.0, 1e-6);
}

TEST(BMHandCount, EarthworkUnderGroundWater)
{
  CEarthworkSite s;
  s.pObj->SetTogongSoilName();
  s.AddThreeCuts(-3000.0);
  const CKsarTogongDanmyun& sec = *s.Site().GetTogong(static_cast<LONG>(0));
  const double w = kWidth;
  ExpectHandCount("earthwork water band 0 rock on land", 1 * w, AreaOf(sec, 0, 1, 0), 1e-9);
  ExpectHandCount("earthwork water band 0 rock in water", 1 * w, AreaOf(sec, 0, 1, 1), 1e-9);
  EXPECT_NEAR(AreaOf(sec, 0, 0, 0), 2 * w, 1e-9);
  EXPECT_EQ(AreaOf(sec, 0, 0, 1), 0.0);
  EXPECT_NEAR(AreaOf(sec, 1, 1, 1), 1 * w, 1e-9);
  // The volume record sums both flags.
  s.SetMethod(1);
  CDoubleArray v;
  s.pObj->GetEarthWorkAreaData(v, 0);
  ExpectHandCount("earthwork water band 0 rock volume", 3 * 20 * 2 * w, v[1], 1e-6);
  // Shapes are numbered on across the section.
  LONG nLast = 0;
  for (INT_PTR i = 0; i < sec.GetEarthWorkAreaSize(); ++i)
  {
    const CKsarEarthWorkArea& a = *sec.GetEarthWorkArea(static_cast<LONG>(i));
    for (INT_PTR k = 0; k < a.GetAreaShapeSize(); ++k)
      EXPECT_EQ(a.GetAreaShape(k)->m_nNum, ++nLast);
  }
  EXPECT_EQ(nLast, 4);
}

TEST(BMEarthwork, PairOrderAndTwoPairsOfOneSection)
{
  CEarthworkSite s;
  s.pObj->SetTogongSoilName();
  // The same cut with its walls entered right to left gives the same areas.
  CKsarTogongDanmyun* pForward = s.AddCut(0);
  CKsarTogongDanmyun* pReversed = s.AddCut(1, true);
  s.pObj->CheckBMData(pForward);
  s.pObj->CheckBMData(pReversed);
  for (LONG b : {0L, 1L})
    for (LONG c : {0L, 1L})
      EXPECT_NEAR(AreaOf(*pReversed, b, c), AreaOf(*pForward, b, c), 1e-9) << b << " " << c;
  EXPECT_NEAR(AreaOf(*pReversed, 0, 0), 20.0, 1e-9);

  // Two excavations in one section: 0-4 m with its ground at 0, 6-10 m with its ground at -1 m. The
  // second pair's bands start at its own top, so its 4 m all lie in band 0.
  CKsarTogongDanmyun* pTwo = s.Site().AddTogongDanmyun();
  pTwo->m_strName = "S2";
  pTwo->SetIndex(2);
  FillLayeredCut(*pTwo);
  CTwinVectorArray& ground = *pTwo->GetTvArrGroundInfo(4);
  ground.RemoveAll();
  ground.Add(CTwinVector(CVector(0, 0, 0), CVector(5000, 0, 0)));
  ground.Add(CTwinVector(CVector(5000, 0, 0), CVector(5000, -1000, 0)));
  ground.Add(CTwinVector(CVector(5000, -1000, 0), CVector(10000, -1000, 0)));
  AddWallSide(*pTwo, "A1", 0.0);
  AddWallSide(*pTwo, "A2", 4000.0);
  AddWallSide(*pTwo, "B1", 6000.0);
  AddWallSide(*pTwo, "B2", 10000.0);
  s.pObj->CheckBMData(pTwo);
  // Pair A: soil 2 m × 4 m and rock 2 m × 4 m in band 0, rock 1 m × 4 m in band 1. Pair B: soil
  // 1 m × 4 m and rock 3 m × 4 m, all in band 0.
  EXPECT_NEAR(AreaOf(*pTwo, 0, 0), 8.0 + 4.0, 1e-9);
  EXPECT_NEAR(AreaOf(*pTwo, 0, 1), 8.0 + 12.0, 1e-9);
  EXPECT_NEAR(AreaOf(*pTwo, 1, 1), 4.0, 1e-9);
  EXPECT_TRUE(s.pObj->GetNotes().GetSize() == 0);

  // A fifth side has no partner: the pairs still count and a note names it.
  AddWallSide(*pTwo, "C1", 11000.0);
  s.pObj->CalcEarthWorkAreaData(pTwo->GetKeyDataEarthWork());
  EXPECT_NEAR(AreaOf(*pTwo, 0, 1), 20.0, 1e-9);
  ASSERT_EQ(s.pObj->GetNotes().GetSize(), 1);
  EXPECT_NE(s.pObj->GetNotes()[0].Find("C1"), -1);
}

TEST(BMEarthwork, RecordsPerBandAndSoilThenTheFloor)
{
  CEarthworkSite s;
  s.SetMethod(1);
  s.AddThreeCuts();
  s.Compute();
  const auto records = s.Records(kEarthwork, 105);
  ASSERT_EQ(records.size(), 4u);
  struct Row
  {
    int nMid;
    const char* mid;
    int nItem;
    const char* band;
    double dQuantity;
    const char* unit;
    int nUnitCode;
  };
  const Row rows[] = {
      {0, "토사", 0, "0∼4m", 1200.0, "㎥", 2},
      {1, "풍화암", 0, "0∼4m", 1200.0, "㎥", 2},
      {1, "풍화암", 1, "4m초과", 600.0, "㎥", 2},
      {3, "바닥정리", 0, "", 600.0, "㎡", 1},
  };
  for (std::size_t i = 0; i < records.size(); ++i)
  {
    SCOPED_TRACE(i);
    const CBMDataTemp& r = *records[i];
    EXPECT_EQ(r.m_nIdxMidClass, rows[i].nMid);
    EXPECT_EQ(r.m_strMidClass, rows[i].mid);
    EXPECT_EQ(r.m_nIdxItem, rows[i].nItem);
    EXPECT_EQ(r.m_strSize[2], rows[i].band);
    EXPECT_NEAR(r.GetResult(), rows[i].dQuantity, 1e-6);
    EXPECT_EQ(r.m_strUnit, rows[i].unit);
    EXPECT_EQ(r.m_nUnitCode, rows[i].nUnitCode);
    EXPECT_EQ(r.m_nLevelTotal, 4);
    EXPECT_EQ(r.m_strRemark, i < 3 ? "단면당 점유폭 방식" : "");
  }
  EXPECT_EQ(records[0]->m_strShowFormula, "1200.000");

  // Average end areas name their method; levelling makes the floor a volume.
  s.SetMethod(0);
  s.Options().m_bSurfaceLeveling = 1;
  s.Options().m_dSurfaceLevelingDepth = 10.0;
  s.Compute();
  const auto again = s.Records(kEarthwork, 105);
  ASSERT_EQ(again.size(), 4u);
  EXPECT_EQ(again[0]->m_strRemark, "양단평균법");
  EXPECT_NEAR(again[0]->GetResult(), 800.0, 1e-6);
  EXPECT_EQ(again[3]->m_strUnit, "㎥");
  EXPECT_EQ(again[3]->m_nUnitCode, 0);
  EXPECT_NEAR(again[3]->GetResult(), 40.0, 1e-6);
}

TEST(BMEarthwork, NoRecordWithoutSectionsOrAboveTheThreshold)
{
  CEarthworkSite s;
  s.Compute();
  EXPECT_TRUE(s.Records(kEarthwork, 105).empty());
  // One section under average end areas contributes nothing: no volume, no floor.
  s.SetMethod(0);
  s.pObj->CheckBMData(s.AddCut(0));
  s.Compute();
  EXPECT_TRUE(s.Records(kEarthwork, 105).empty());
}

TEST(BMEarthwork, SectionsThatGiveNoAreaSaySoInOneLine)
{
  // Two sections with side records but neither ground nor excavation line: no area, and the
  // earthwork is one line of 0 that gives the reason, never nothing at all.
  CEarthworkSite s;
  for (LONG n = 0; n < 2; ++n)
  {
    CKsarTogongDanmyun* p = s.AddCut(n);
    for (LONG k : {4, 5})
      p->GetTvArrGroundInfo(k)->RemoveAll();
    s.pObj->CheckBMData(p);
    ASSERT_EQ(p->GetEarthWorkAreaSize(), 0);
  }
  s.Compute();
  const auto records = s.Records(kEarthwork, 105);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->m_strMidClass, "토공 면적 없음");
  EXPECT_EQ(records[0]->m_strUnit, "㎥");
  EXPECT_NE(records[0]->m_strRemark.Find("굴착 면적을 얻지 못해"), -1);
  EXPECT_DOUBLE_EQ(records[0]->GetResult(), 0.0);
}

TEST(BMEarthwork, AWallWithoutItsPairIsNamedOnlyBesideAPair)
{
  const struct
  {
    const char* name;
    int nWalls;
    bool bNote;
  } cases[] = {{"one side whose wall the site lacks: no area, the earthwork line says why", 1, false},
               {"a pair and a third wall: the third is named", 3, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CEarthworkSite s;
    s.pObj->SetTogongSoilName();
    CKsarTogongDanmyun* p = s.AddCut(0);
    if (c.nWalls == 1)
      p->RemoveAnalysisSoilInfo(1);
    else
      AddWallSide(*p, "W3", 12000.0);
    s.pObj->CalcEarthWorkAreaData(p->GetKeyDataEarthWork());
    ASSERT_EQ(s.pObj->GetNotes().GetSize(), c.bNote ? 1 : 0);
    if (c.bNote)
    {
      EXPECT_NE(s.pObj->GetNotes()[0].Find("짝이 없는 벽체(W3)"), -1);
    }
    EXPECT_EQ(p->GetEarthWorkAreaSize() > 0, c.nWalls == 3);
  }
}

// A one-sided pit: the layered cut (ground at 0, excavation line at -5000 from x = 0 to 10 000 mm)
// crossed by one wall at x = 4000 with H-300 piles (face 150 mm off its line). The cut runs from the
// face on the wall's excavation side to the end of the excavation line there. By hand: toward +x
// (10 000 - 4150) x 5000 = 5.85 x 5 = 29.25 m2; toward -x (3850 - 0) x 5000 = 3.85 x 5 = 19.25 m2.
TEST(BMEarthwork, AOneSidedPitIsCutInFrontOfItsWall)
{
  for (BOOL bDir : {TRUE, FALSE})
  {
    SCOPED_TRACE(bDir);
    CEarthworkSite s;
    s.pObj->SetTogongSoilName();
    CKsarRetainingWall& wall = *s.Site().AddRetainingWall();
    SetWallUpper(&wall, CVector(4, -5, 0), CVector(4, 5, 0));
    wall.SetExcavateDir(bDir);
    CKsarDBRetainingWall& type = *wall.GetDBDataLast();
    type.m_nSectionKind = 0;
    type.m_pBeam->m_strName = "H-300x300x10x15";
    type.m_pBeam->m_dH = 300.0;
    CKsarTogongDanmyun* p = s.Site().AddTogongDanmyun();
    p->m_strName = "S0";
    FillLayeredCut(*p);
    p->m_vTop[0] = CVector(0, 0, 0);
    p->m_vTop[1] = CVector(10, 0, 0);
    AddWallSide(*p, wall.GetKey(), 4000.0);
    s.pObj->CalcEarthWorkAreaData(p->GetKeyDataEarthWork());
    double dArea = 0.0;
    for (INT_PTR i = 0; i < p->GetEarthWorkAreaSize(); ++i)
      dArea += p->GetEarthWorkArea(static_cast<LONG>(i))->GetAreaBM();
    const bool bAhead = wall.GetExcavateDir().x > 0.0;
    EXPECT_NEAR(dArea, bAhead ? 29.25 : 19.25, 1e-6) << (bAhead ? "pit toward +x" : "pit toward -x");
    EXPECT_EQ(s.pObj->GetNotes().GetSize(), 0);
  }
}

TEST(BMEarthwork, CheckBMDataComputesOnlyWhatIsMissingAndTheAreasAreStored)
{
  CEarthworkSite s;
  s.pObj->SetTogongSoilName();
  CKsarTogongDanmyun* p = s.AddCut(0);
  s.pObj->CheckBMData(p);
  ASSERT_GT(p->GetEarthWorkAreaSize(), 0);
  ASSERT_GT(p->m_dArrLowerSoilData.GetSize(), 0);
  const Bytes first = StoreBytes([&](CArchive& ar) { p->Serialize(ar); });
  s.pObj->CheckBMData(p);
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { p->Serialize(ar); }), first);

  // The areas survive a round trip of the section.
  CKsarTogongDanmyun loaded;
  LoadBytes(first, [&](CArchive& ar) { loaded.Serialize(ar); });
  loaded.SetTempObj(&s.Site());
  ASSERT_EQ(loaded.GetEarthWorkAreaSize(), p->GetEarthWorkAreaSize());
  EXPECT_NEAR(AreaOf(loaded, 0, 1), 20.0, 1e-9);

  // Only the missing lower-soil widths are computed: the areas stay as they are.
  p->m_dArrLowerSoilData.RemoveAll();
  p->GetEarthWorkArea(0)->SetAreaBM(99.0);
  s.pObj->CheckBMData(p);
  EXPECT_EQ(p->GetEarthWorkArea(0)->GetAreaBM(), 99.0);
  EXPECT_GT(p->m_dArrLowerSoilData.GetSize(), 0);
  s.pObj->CheckBMData(nullptr);
}

TEST(BMEarthwork, TheTakeOffMeasuresTheSectionsAsTheyStandNotAsTheirStoredAreas)
{
  CEarthworkSite s;
  s.pObj->SetTogongSoilName();
  s.SetMethod(0);
  CKsarTogongDanmyun* pFirst = s.AddCut(0);
  CKsarTogongDanmyun* pSecond = s.AddCut(1);
  for (CKsarTogongDanmyun* p : {pFirst, pSecond})
    s.pObj->CheckBMData(p);
  ASSERT_NEAR(AreaOf(*pSecond, 1, 1), 1 * kWidth, 1e-9) << "stored: weathered rock 4 to 5 m deep";
  // The ground model changed: the bottom lies 1 m deeper (el. -6), as the sections' ground lines
  // now say. What the user typed stays: the second section's name and its spacing of 25 m.
  for (CKsarTogongDanmyun* p : {pFirst, pSecond})
    *p->GetTvArrGroundInfo(5) = LevelLine(0, 10000, -6000);
  pSecond->m_strName = "B";
  pSecond->m_dInterval = 25.0;
  s.Compute();
  // By hand, per section 10 m wide: soil 0 to -2 m 20 ㎡ (band 0); weathered rock -2 to -4 m 20 ㎡
  // (band 0) and -4 to -6 m 20 ㎡ (band 1, was 10 ㎡); each volume 25 x (20 + 20) / 2 = 500 ㎥; the
  // floor 25 x (10 + 10) / 2 = 250 ㎡.
  const auto records = s.Records(kEarthwork, 105);
  ASSERT_EQ(records.size(), 4u);
  const struct
  {
    const char* soil;
    const char* band;
    double V;
  } expected[] = {{"토사", "0∼4m", 500.0},
                  {"풍화암", "0∼4m", 500.0},
                  {"풍화암", "4m초과", 500.0},
                  {"바닥정리", "", 250.0}};
  for (std::size_t i = 0; i < records.size(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i]->m_strMidClass, expected[i].soil);
    EXPECT_EQ(records[i]->m_strSize[2], expected[i].band);
    ExpectHandCount(std::string("earthwork after the ground changed: ") + expected[i].soil + " " +
                        expected[i].band,
                    expected[i].V, records[i]->GetResult(), 1e-6);
  }
  EXPECT_NEAR(AreaOf(*pSecond, 1, 1), 2 * kWidth, 1e-9) << "the section stores its new areas";
  EXPECT_EQ(pSecond->m_strName, "B");
  EXPECT_EQ(pSecond->m_dInterval, 25.0);
  EXPECT_EQ(pSecond->m_nLinkOrder, 0);
}

TEST(BMEarthwork, UnusableGeometrySkipsTheSectionWithANote)
{
  CEarthworkSite s;
  s.pObj->SetTogongSoilName();
  static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    void (*spoil)(CKsarTogongDanmyun&);
  };
  const Case cases[] = {
      {"a NaN ground point", [](CKsarTogongDanmyun& sec) { (*sec.GetTvArrGroundInfo(4))[0].m_v2.y = nan; }},
      {"a designed line of one point",
       [](CKsarTogongDanmyun& sec) {
         CTwinVectorArray& d = *sec.GetTvArrGroundInfo(5);
         d.RemoveAll();
         d.Add(CTwinVector(CVector(10, -5000, 0), CVector(10, -5000, 0)));
       }},
      {"walls outside the cut",
       [](CKsarTogongDanmyun& sec) {
         sec.GetAnalysisSoilInfo(0L)->m_ptWallTop.x = sec.GetAnalysisSoilInfo(0L)->m_ptWallBottom.x = 20000;
         sec.GetAnalysisSoilInfo(1L)->m_ptWallTop.x = sec.GetAnalysisSoilInfo(1L)->m_ptWallBottom.x = 30000;
       }},
  };
  LONG n = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarTogongDanmyun* p = s.AddCut(n++);
    s.pObj->CheckBMData(p);
    const INT_PTR nAreas = p->GetEarthWorkAreaSize();
    ASSERT_GT(nAreas, 0);
    const INT_PTR nNotes = s.pObj->GetNotes().GetSize();
    c.spoil(*p);
    s.pObj->CalcEarthWorkAreaData(p->GetKeyDataEarthWork());
    EXPECT_EQ(p->GetEarthWorkAreaSize(), nAreas) << "the section keeps the areas it had";
    EXPECT_EQ(s.pObj->GetNotes().GetSize(), nNotes + 1);
    EXPECT_NE(s.pObj->GetNotes()[nNotes].Find(p->m_strName), -1);
  }
}
