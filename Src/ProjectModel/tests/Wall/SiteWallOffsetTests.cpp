// The site's offset lines of its walls (the seeds of the default wales), the completeness test of
// an elastic input's soil layers and the site's selection options.
#include "Site/KsarObj.h"

#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"
#include "Fixture/WallLineFixture.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarOptionLayer.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarWallOffsetLine.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
constexpr double kTol = 1e-9;

class SiteWallOffsets : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& Site() { return *m_project.Site(0); }

  // A wall between wall-line points a and b with the excavation on its left and, unless bBare,
  // one segment from its upper to its lower points.
  CKsarRetainingWall& AddWall(LONG a, LONG b, bool bBare = false)
  {
    CKsarRetainingWall* pWall = AddWallOnLine(Site(), a, b, bBare);
    pWall->SetExcavateDir(0);
    return *pWall;
  }

  // H-beam side piles 400 mm high: the offset is half of it, 0.2 m.
  void HBeam400(CKsarRetainingWall& wall)
  {
    CKsarDBRetainingWall* pDB = wall.GetDBDataLast();
    ASSERT_NE(pDB, nullptr);
    pDB->m_nSectionKind = 0;
    pDB->m_pBeam->m_dH = 400.0;
  }
};

TEST_F(SiteWallOffsets, ClosedOutlineMeetsAtTheInnerCornersWithEachWallsOwnElevation)
{
  // Counter-clockwise 10 x 10 outline, the excavation inside; tops fall 10, 9, 8, 7 round it.
  Site().m_arrIPUpper = Points({CVector(0, 0, 10), CVector(10, 0, 9), CVector(10, 10, 8), CVector(0, 10, 7)});
  Site().m_arrIPLower = Points({CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 10, 0), CVector(0, 10, 0)});
  CKsarRetainingWall& a = AddWall(0, 1);
  CKsarRetainingWall& b = AddWall(1, 2);
  CKsarRetainingWall& c = AddWall(2, 3);
  CKsarRetainingWall& d = AddWall(3, 0);
  HBeam400(a);
  AddWall(0, 2, true); // no segments: no offset line

  CKsarWallOffsetLineArray lines;
  Site().GetOffsetLineRetWall(lines);
  ASSERT_EQ(lines.GetSize(), 4);
  struct Case
  {
    const char* name;
    const CKsarRetainingWall* pWall;
    CVector stt;
    CVector end;
  };
  const Case cases[] = {{"bottom wall", &a, CVector(0.2, 0.2, 10), CVector(9.8, 0.2, 9)},
                        {"right wall", &b, CVector(9.8, 0.2, 9), CVector(9.8, 9.8, 8)},
                        {"top wall", &c, CVector(9.8, 9.8, 8), CVector(0.2, 9.8, 7)},
                        {"left wall", &d, CVector(0.2, 9.8, 7), CVector(0.2, 0.2, 10)}};
  for (INT_PTR i = 0; i < 4; ++i)
  {
    const Case& k = cases[i];
    SCOPED_TRACE(k.name);
    EXPECT_EQ(lines[i].m_strKeyWall, k.pWall->GetKey());
    ExpectPoint(lines[i].m_vStt, k.stt.x, k.stt.y, k.stt.z);
    ExpectPoint(lines[i].m_vEnd, k.end.x, k.end.y, k.end.z);
  }
}

TEST_F(SiteWallOffsets, OpenEndsAndParallelNeighbours)
{
  // Two walls in one line: the free ends take the offset points; where they join the offset lines
  // are parallel and do not meet, so the joint takes the first wall's own upper end point.
  CKsarWallOffsetLineArray lines;
  lines.Add(CKsarWallOffsetLine());
  Site().GetOffsetLineRetWall(lines);
  EXPECT_EQ(lines.GetSize(), 0) << "a site without walls empties the list";

  Site().m_arrIPUpper = Points({CVector(0, 0, 10), CVector(10, 0, 9), CVector(20, 0, 8)});
  Site().m_arrIPLower = Points({CVector(0, 0, 0), CVector(10, 0, 0), CVector(20, 0, 0)});
  CKsarRetainingWall& a = AddWall(0, 1);
  AddWall(1, 2);
  HBeam400(a);
  Site().GetOffsetLineRetWall(lines);
  ASSERT_EQ(lines.GetSize(), 2);
  ExpectPoint(lines[0].m_vStt, 0.0, 0.2, 10.0);
  ExpectPoint(lines[0].m_vEnd, 10.0, 0.0, 9.0);
  ExpectPoint(lines[1].m_vEnd, 20.0, 0.2, 8.0);
}

TEST_F(SiteWallOffsets, SoilLayerTableOfAnElasticInput)
{
  CKsarMapSoilAnalysis* pSection = Site().AddDesignSec();
  pSection->GetDanmyun()->AddAnalysisSoilInfo(-1);
  CKsarSoilElasticAnalySis* pInput = pSection->AddElasticAnalySis(-1);
  ASSERT_EQ(Site().GetSoilElasticAnalySis(0), pInput);

  EXPECT_TRUE(Site().IsDefaultGibanGeonSu(0)) << "no layers: the defaults apply";
  auto addLayer = [pInput]
  {
    pInput->m_arrSoilName.Add("점토");
    for (CDoubleArray* p :
         {&pInput->m_arrN, &pInput->m_arrDepth, &pInput->m_arrGammaT, &pInput->m_arrGammaSub,
          &pInput->m_arrCohesion, &pInput->m_arrPhi, &pInput->m_arrKs, &pInput->m_arrFriction})
      p->Add(1.0);
    pInput->m_arrLayerChange.Add("");
  };
  addLayer();
  addLayer();
  EXPECT_FALSE(Site().IsDefaultGibanGeonSu(0)) << "two complete layers";
  pInput->m_arrLayerChange.RemoveAt(1);
  EXPECT_TRUE(Site().IsDefaultGibanGeonSu(0)) << "the last list is short";
  pInput->m_arrLayerChange.Add("");
  pInput->m_arrKs.Add(2.0);
  EXPECT_TRUE(Site().IsDefaultGibanGeonSu(0)) << "one list is longer";
  EXPECT_FALSE(Site().IsDefaultGibanGeonSu(-1));
  EXPECT_FALSE(Site().IsDefaultGibanGeonSu(1)) << "no such analysed side";
}

TEST_F(SiteWallOffsets, SelectionOptionsKeepOneValuePerLevelOrWall)
{
  CKsarOptionLayer* pEmpty = Site().AddOptLayer(-1, "A");
  ASSERT_NE(pEmpty, nullptr);
  EXPECT_EQ(pEmpty->m_arrLayer.GetSize(), 0) << "no support levels";
  EXPECT_EQ(pEmpty->GetLayerString(), CString());

  Site().AddDataSppStep("");
  Site().AddDataSppStep("");
  CKsarOptionLayer* pFirst = Site().AddOptLayer(0, "B");
  Site().AddOptLayer(-1, "B");
  EXPECT_EQ(Site().GetOptLayer(0), pFirst) << "inserted at 0";
  EXPECT_EQ(pFirst->m_strName, "B");
  EXPECT_EQ(pFirst->m_arrLayer.GetSize(), 2);
  Site().SetOptLayer();
  EXPECT_EQ(pEmpty->m_arrLayer.GetSize(), 2) << "resized to the levels";
  Site().RemoveOptLayer("B");
  ASSERT_EQ(Site().GetOptLayerSize(), 2);
  EXPECT_EQ(Site().GetOptLayer(0), pEmpty) << "only the first of the name went";
  Site().RemoveOptLayer(7);
  Site().RemoveOptLayer(-1);
  EXPECT_EQ(Site().GetOptLayerSize(), 2);
  Site().RemoveOptLayer(1);
  EXPECT_EQ(Site().GetOptLayerSize(), 1);

  // Three walls in two soil groups: the profile keeps one value per wall through a resize.
  Site().m_arrIPUpper =
      Points({CVector(0, 0, 10), CVector(10, 0, 10), CVector(20, 0, 10), CVector(30, 0, 10)});
  Site().m_arrIPLower = Points({CVector(0, 0, 0), CVector(10, 0, 0), CVector(20, 0, 0), CVector(30, 0, 0)});
  AddWall(0, 1);
  AddWall(1, 2);
  AddWall(2, 3).SetWallGroupName("흙막이벽 그룹-2");
  ASSERT_EQ(Site().GetSoilGroupSize(), 2);
  CKsarOptionProfile* pProfile = Site().AddOptProfile(-1, "P");
  ASSERT_NE(pProfile, nullptr);
  EXPECT_EQ(pProfile->m_arrLayer.GetSize(), 3);
  pProfile->m_arrLayer[2] = 1.0;
  Site().SetOptProfile();
  ASSERT_EQ(pProfile->m_arrLayer.GetSize(), 3);
  EXPECT_EQ(pProfile->m_arrLayer[2], 1.0);
  CStringArray keys;
  EXPECT_TRUE(Site().GetSoilGroup_Profile(0, &keys, 0)) << "the third wall stays selectable";
  ASSERT_EQ(keys.GetSize(), 1);
  Site().RemoveOptProfile("P");
  EXPECT_EQ(Site().GetOptProfile(0), nullptr);
}

} // namespace
