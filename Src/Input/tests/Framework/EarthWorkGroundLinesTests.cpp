// The earthwork-section command on a site with a ground model: each section gets its ground lines
// from the surfaces and the geological column, so that the take-off has areas to measure, and the
// sections are linked to the one before them in station order.
#include "../AnalysisSection/SectionSiteBuilder.h"

#include "Command/CmdManage.h"
#include "Commands/EarthWorkSection.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Earthwork/KsarEarthWorkArea.h"
#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarOutBMStd.h"
#include "Site/KsarOutBMObj.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarAnalysisSoilInfo.h"

#include "BoringData.h"
#include "TwinVector.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace ksar::test;

namespace
{

class EarthWorkGroundLines : public ::testing::Test, public CSectionSiteBuilder
{
protected:
  void SetUp() override
  {
    Prepare();
    // The pit between y = 0 and y = 8 from x = 0 to 20: ground at el. 10, bottom at el. 2.
    AddTwoWalls();
    // One boring (no column group: the nearest boring is taken) from the ground at el. 10: silty
    // sand to 6 m (el. 4), weathered rock to 9 m (el. 1), soft rock to 30 m (el. -20).
    CKsarGeologicColSec& column = *m_project.Root().AddGeoColSec();
    m_pColumn = &column;
    column.GetBoringDataEx()->m_dELTop = 10.0;
    column.MakeBoring(3);
    const std::pair<LONG, double> layers[] = {{2, 6.0}, {8, 9.0}, {9, 30.0}};
    for (INT_PTR i = 0; i < 3; ++i)
    {
      CBoringData& layer = *column.GetBoringDataEx()->GetBoringByIndex(i);
      layer.m_nSoilCode = layers[i].first;
      layer.m_nType = CKsarDataStd::GetBoringType(layers[i].first);
      layer.m_dDepth = layers[i].second;
    }
    Manage().SetTemp(&Site());
    Manage().StartAction(kCmdActionEarthWorkSec, "EarthWorkSec", 0);
    m_pAction = dynamic_cast<CCmdActEarthWorkSec*>(Manage().GetCurAction());
  }
  void TearDown() override
  {
    if (m_pAction)
      m_pAction->FinishAction();
  }
  // The sections across the pit at the stations x (m), from y = -5 to y = 13.
  std::vector<CKsarTogongDanmyun*> Across(std::initializer_list<double> stations)
  {
    std::vector<std::pair<CVector, CVector>> segments;
    std::vector<double> at;
    for (double x : stations)
    {
      segments.emplace_back(CVector(x, -5.0, 0.0), CVector(x, 13.0, 0.0));
      at.push_back(x);
    }
    std::vector<CKsarTogongDanmyun*> out;
    for (CSmartPieceEarthWorkSec* pPiece : m_pAction->CreatePieceEarthWorkSec(segments, at))
      out.push_back(Site().GetTogong(pPiece->GetKeyData()));
    return out;
  }

  // H-piles of 300 mm on both walls.
  void GiveTheWallsH300()
  {
    for (CKsarRetainingWall* pWall : {m_pWallA, m_pWallB})
    {
      pWall->GetBit(pWall->GetBitKeyOfTopElev())->SetIdxDB(0);
      ASSERT_NE(pWall->GetDBDataLast(), nullptr);
      ASSERT_EQ(pWall->GetDBDataLast()->m_nSectionKind, 0) << "H-piles";
      ASSERT_NE(pWall->GetDBDataLast()->m_pBeam, nullptr);
      pWall->GetDBDataLast()->m_pBeam->m_dH = 300.0;
    }
  }

  CCmdActEarthWorkSec* m_pAction = nullptr;
  CKsarGeologicColSec* m_pColumn = nullptr;
};

// Sum of the section's areas (m²) of the band, soil class and water flag.
double AreaOf(const CKsarTogongDanmyun& sec, LONG nBand, LONG nClass, LONG nWater)
{
  double d = 0.0;
  for (INT_PTR i = 0; i < sec.GetEarthWorkAreaSize(); ++i)
  {
    const CKsarEarthWorkArea& a = *sec.GetEarthWorkArea(static_cast<LONG>(i));
    if (a.GetMeterIdx() == nBand && a.GetStratumTypeLt() == nClass && a.GetInnerGroundWater() == nWater)
      d += a.GetAreaBM();
  }
  return d;
}

// The segments of a line as (x1, y1, x2, y2), mm.
std::vector<std::vector<double>> Segments(CKsarTogongDanmyun& sec, LONG k)
{
  std::vector<std::vector<double>> out;
  const CTwinVectorArray& line = *sec.GetTvArrGroundInfo(k);
  for (INT_PTR i = 0; i < line.GetSize(); ++i)
    out.push_back({line[i].m_v1.x, line[i].m_v1.y, line[i].m_v2.x, line[i].m_v2.y});
  return out;
}

void ExpectLine(CKsarTogongDanmyun& sec, LONG k, const std::vector<std::vector<double>>& expected)
{
  SCOPED_TRACE(k);
  const auto got = Segments(sec, k);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    for (std::size_t j = 0; j < 4; ++j)
      EXPECT_NEAR(got[i][j], expected[i][j], 1e-6) << "segment " << i << " value " << j;
}

TEST_F(EarthWorkGroundLines, ASectionAcrossThePitGetsTheGroundTheCutAndTheClassBottoms)
{
  ASSERT_NE(m_pAction, nullptr);
  // H-piles of 300 mm on both walls: the cut runs between their inner faces, 150 mm inside the
  // wall lines at y = 0 and 8; the section's points are measured from the first wall (y = 0), 5 m
  // along the section from its start at y = -5.
  GiveTheWallsH300();
  const std::vector<CKsarTogongDanmyun*> sections = Across({10.0});
  ASSERT_EQ(sections.size(), 1u);
  CKsarTogongDanmyun& sec = *sections[0];
  ASSERT_EQ(sec.GetAnalysisSoilInfoSize(), 2);
  EXPECT_EQ(sec.GetAnalysisSoilInfo(0)->m_ptWallTop.x, 0.0);
  EXPECT_NEAR(sec.GetAnalysisSoilInfo(1)->m_ptWallTop.x, 8000.0, 1e-6);
  // The section is 18 m long (y = -5 to 13: -5000 to 13000); every line a single straight segment.
  ExpectLine(sec, 4, {{-5000.0, 10000.0, 13000.0, 10000.0}});
  ExpectLine(sec, 5, {{150.0, 2000.0, 7850.0, 2000.0}});
  ExpectLine(sec, 0, {{-5000.0, 4000.0, 13000.0, 4000.0}});
  ExpectLine(sec, 1, {{-5000.0, 1000.0, 13000.0, 1000.0}});
  ExpectLine(sec, 2, {{-5000.0, -20000.0, 13000.0, -20000.0}});
  ExpectLine(sec, 3, {});
  ExpectLine(sec, 6, {});
}

TEST_F(EarthWorkGroundLines, TheBoringsGroundWaterLevelIsTheSectionsWaterLineAndWetsTheCutBelowIt)
{
  ASSERT_NE(m_pAction, nullptr);
  GiveTheWallsH300();
  // The boring's ground water 3 m down, at el. 7.
  m_pColumn->GetBoringDataEx()->m_bWater = 1;
  m_pColumn->GetBoringDataEx()->m_dELWater = 7.0;
  const std::vector<CKsarTogongDanmyun*> sections = Across({10.0});
  ASSERT_EQ(sections.size(), 1u);
  CKsarTogongDanmyun& sec = *sections[0];
  ExpectLine(sec, 6, {{-5000.0, 7000.0, 13000.0, 7000.0}});

  // The take-off's areas by hand: the cut 8 - 2 x 0.150 = 7.7 m wide from el. 10 to el. 2, silty
  // sand down to el. 4, weathered rock below. Band 0 (el. 10 to 6, sand): on land above the water
  // 7.7 x 3 = 23.1 ㎡, in the water 7.7 x 1 = 7.7 ㎡; band 1 (el. 6 to 2), all in the water: sand
  // 7.7 x 2 = 15.4 ㎡, weathered rock 7.7 x 2 = 15.4 ㎡.
  CKsarOutBMStd quantities;
  quantities.m_pDataStd = &m_project.Root();
  quantities.MakeTmpOutBMObj();
  quantities.GetTempOutBMObj(0)->CheckBMData(&sec);
  EXPECT_NEAR(AreaOf(sec, 0, 0, 0), 7.7 * 3, 1e-6);
  EXPECT_NEAR(AreaOf(sec, 0, 0, 1), 7.7 * 1, 1e-6);
  EXPECT_NEAR(AreaOf(sec, 1, 0, 1), 7.7 * 2, 1e-6);
  EXPECT_NEAR(AreaOf(sec, 1, 1, 1), 7.7 * 2, 1e-6);
  EXPECT_EQ(AreaOf(sec, 1, 0, 0) + AreaOf(sec, 1, 1, 0), 0.0) << "nothing on land below the water";
}

TEST_F(EarthWorkGroundLines, BesideThePitThereIsGroundButNoCut)
{
  ASSERT_NE(m_pAction, nullptr);
  // At x = 25 the natural ground (x -10..30) is met, the excavation surface (x 0..20) and the walls
  // are not: the ground over the whole section (measured from its start) and no cut line.
  const std::vector<CKsarTogongDanmyun*> sections = Across({25.0});
  ASSERT_EQ(sections.size(), 1u);
  ASSERT_EQ(sections[0]->GetAnalysisSoilInfoSize(), 0);
  ExpectLine(*sections[0], 4, {{0.0, 10000.0, 18000.0, 10000.0}});
  ExpectLine(*sections[0], 5, {});
}

TEST_F(EarthWorkGroundLines, EachSectionIsLinkedToTheOneBeforeItInStationOrder)
{
  ASSERT_NE(m_pAction, nullptr);
  // Made in the order of stations 10, 4, 16: index 0 is at 10, 1 at 4, 2 at 16.
  const std::vector<CKsarTogongDanmyun*> sections = Across({10.0, 4.0, 16.0});
  ASSERT_EQ(sections.size(), 3u);
  m_pAction->SetLinkNumAll();
  EXPECT_EQ(sections[1]->m_nLinkOrder, -1) << "station 4 is the first";
  EXPECT_EQ(sections[0]->m_nLinkOrder, 1) << "station 10 follows station 4";
  EXPECT_EQ(sections[2]->m_nLinkOrder, 0) << "station 16 follows station 10";
}

} // namespace
