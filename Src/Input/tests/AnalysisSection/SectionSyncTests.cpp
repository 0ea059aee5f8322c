// The design-section sync on a small 3-D site: the faces the section meets and their order, the
// side records, the bottom line, the wale crossings and the strut stands, and what a rebuild keeps.
#include "SectionSiteFixture.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Support/KsarPileBracing.h"
#include "Support/Geometry/MemberEnds.h"

namespace
{

using ksar::test::SectionSite;

// For coordinates in metres; values converted to millimetres are mostly compared within 1e-6.
constexpr double kTol = 1e-9;

// The base site has two walls and two surfaces but no support levels. Tests add their wales and
// supports before calling SyncNew, because the sync records what the site holds at that moment.
// Most cut at x = 10 from y = -2 to 10, which crosses wall A at (10, 0) and wall B at (10, 8).
class SectionSync : public SectionSite
{
protected:
  void SetUp() override
  {
    SectionSite::SetUp();
    AddTwoWalls();
    OpenPage();
  }
};

TEST_F(SectionSync, TwoParallelWallsGiveTwoFacingSidesMeasuredFromTheFirst)
{
  // The piece's first corner is at y = -2, 2 m from wall A and 10 m from wall B, which settles the
  // order of the sides.
  CKsarMapSoilAnalysis& section = SyncNew(AddSectionPiece(10.0, -2.0, 10.0));
  const CKsarDanmyun& d = *section.GetDanmyun();
  ASSERT_EQ(d.GetAnalysisSoilInfoSize(), 2);
  const CKsarAnalysisSoilInfo& a = *d.GetAnalysisSoilInfo(0);
  const CKsarAnalysisSoilInfo& b = *d.GetAnalysisSoilInfo(1);
  EXPECT_EQ(a.GetGUID(), m_pWallA->GetKey()) << "the face nearest the first corner comes first";
  EXPECT_EQ(b.GetGUID(), m_pWallB->GetKey());
  EXPECT_EQ(a.m_ptSideDir.x, 1.0);
  EXPECT_EQ(b.m_ptSideDir.x, -1.0);
  EXPECT_NEAR((a.m_vPos - CVector(10, 0, 10)).GetLength(), 0.0, kTol) << "the upper end of the meeting";
  EXPECT_NEAR((d.m_vOrigin - a.m_vPos).GetLength(), 0.0, kTol);
  // Wall A runs from (20, 0) and wall B from (0, 8), in opposite directions, but both are met
  // halfway along their 20 m, so both distances are 10000.
  EXPECT_NEAR(a.m_dDistOnWall, 10000.0, 1e-6) << "plan distance from the wall's start, mm";
  EXPECT_NEAR(b.m_dDistOnWall, 10000.0, 1e-6);
  EXPECT_NEAR(a.m_dGroundLevel, 10000.0, 1e-6);
  EXPECT_EQ(section.GetElasticAnalySisSize(), 2) << "one elastic-analysis input per side";
  // The excavation bottom is sampled between the walls' excavation-side points at 2 m.
  ASSERT_GT(d.m_arrDesignedSurface.GetSize(), 0);
  // In these points x is the distance along the section and y the elevation, so the 2 m surface
  // reads 2000.
  for (INT_PTR i = 0; i < d.m_arrDesignedSurface.GetSize(); ++i)
    EXPECT_NEAR(d.m_arrDesignedSurface[i].y, 2000.0, 1e-6);
  EXPECT_EQ(section.GetGUID(), Site().GetLtItemAt(kLtItemOutputSection)->GetChildItem()->GetKey());
}

TEST_F(SectionSync, TheReverseFlagReversesTheSides)
{
  CSmartPieceOutputSec& piece = AddSectionPiece(10.0, -2.0, 10.0);
  CKsarMapSoilAnalysis& section = SyncNew(piece);
  ReverseFlag(*section.GetDanmyun()) = 1;
  // Index 0 rebuilds the existing section, where -1 would add a new one. The flag is stored on the
  // section, so it has to be set before this call.
  Page().SyncAnalysisData(&piece, 0);
  const CKsarDanmyun& d = *section.GetDanmyun();
  ASSERT_EQ(d.GetAnalysisSoilInfoSize(), 2);
  EXPECT_EQ(d.GetAnalysisSoilInfo(0)->GetGUID(), m_pWallB->GetKey());
  EXPECT_EQ(d.GetAnalysisSoilInfo(1)->GetGUID(), m_pWallA->GetKey());
  // The direction follows the place in the order, not the wall: wall A has 1.0 as the first side
  // and -1.0 as the second.
  EXPECT_EQ(d.GetAnalysisSoilInfo(1)->m_ptSideDir.x, -1.0);
}

TEST_F(SectionSync, ASingleFaceSamplesTheBottomTenMetresIntoThePit)
{
  // The section stops short of wall B: it meets wall A only.
  CKsarMapSoilAnalysis& section = SyncNew(AddSectionPiece(10.0, -2.0, 6.0));
  const CKsarDanmyun& d = *section.GetDanmyun();
  ASSERT_EQ(d.GetAnalysisSoilInfoSize(), 1);
  // The samples run 10 m into the pit; the bottom surface ends at y = 8, so they stop there.
  ASSERT_GT(d.m_arrDesignedSurface.GetSize(), 1);
  EXPECT_NEAR(d.m_arrDesignedSurface[0].x, 125.0, 1e-6) << "from the face's excavation side (w = 125 mm)";
  // The last sample need not fall exactly on the surface's edge at 8000 mm, hence the wider
  // tolerance of 5 mm.
  EXPECT_NEAR(d.m_arrDesignedSurface[d.m_arrDesignedSurface.GetSize() - 1].x, 8000.0, 5.0);
}

TEST_F(SectionSync, TwoFacesMetAtOnePlanPointAreOneFaceAtTheHigherElevation)
{
  // A second face on wall A's line, lower, meets the section at the same plan point.
  auto* pLow = new CSmartPieceExcavationWall;
  // This face spans x 5 to 15 on y = 0 with its top at 8 m, so the section meets it at (10, 0),
  // just as it meets wall A's own face, whose top is at 10 m. The expected result is two sides
  // rather than three, with the upper elevation 10 kept rather than 8.
  pLow->SetRectangle(CVector(5, 0, 8), CVector(5, 0, 0), CVector(15, 0, 0), CVector(15, 0, 8));
  pLow->SetTempObj(&Site());
  pLow->SetKeyEttRWall(m_pWallA->GetKeyEtt());
  Site().GetLtItem()->TakeLtEtt(pLow, "low face");
  const CKsarDanmyun& d = *SyncNew(AddSectionPiece(10.0, -2.0, 10.0)).GetDanmyun();
  ASSERT_EQ(d.GetAnalysisSoilInfoSize(), 2);
  EXPECT_NEAR(d.GetAnalysisSoilInfo(0)->m_vPos.z, 10.0, kTol);
}

TEST_F(SectionSync, ANewSectionIsNamedAfterTheSiteAndARebuildReplacesItsInputs)
{
  CSmartPieceOutputSec& piece = AddSectionPiece(10.0, -2.0, 10.0);
  CKsarMapSoilAnalysis& section = SyncNew(piece);
  EXPECT_EQ(section.m_strSectionName, Site().GetName() + "-1");
  // A marker no default should equal: if it survives the second sync, the input was kept instead
  // of recreated. The count of 2 below also shows that the old inputs are replaced, not added to.
  section.GetElasticAnalySis(0)->m_dEmbedLength = 12345.0;
  Page().SyncAnalysisData(&piece, 0);
  EXPECT_EQ(Site().GetDesignSecSize(), 1);
  EXPECT_EQ(section.GetElasticAnalySisSize(), 2);
  EXPECT_NE(section.GetElasticAnalySis(0)->m_dEmbedLength, 12345.0) << "recreated with defaults";
  EXPECT_EQ(section.m_strSectionName, Site().GetName() + "-1") << "a rebuild keeps the name";
}

TEST_F(SectionSync, TheSamplingStepFollowsTheNumberOfDesignedSurfaces)
{
  const struct
  {
    // The limits belong to the upper range: 199 gives 0.005 and 200 gives 0.1. The step does not
    // grow steadily with the count, as 999 gives 0.1 and 1000 gives 0.01.
    INT_PTR n;
    double h;
  } cases[] = {{0, 0.005}, {199, 0.005}, {200, 0.1}, {999, 0.1}, {1000, 0.01}, {1500, 0.05}, {2000, 0.1}};
  for (const auto& c : cases)
    EXPECT_EQ(GetBottomSamplingStep(c.n), c.h) << c.n << " surfaces";
}

TEST_F(SectionSync, EachSideGetsTheWalesItsWallCarriesWhereTheSectionCrossesThem)
{
  const CString level = AddLevel(7.5);
  const CKsarWale* pWaleA = AddWale(level, *m_pWallA);
  AddWale(level, *m_pWallB);
  const CKsarDanmyun& d = *SyncNew(AddSectionPiece(10.0, -2.0, 10.0)).GetDanmyun();
  const CKsarAnalysisSoilInfo& a = *d.GetAnalysisSoilInfo(0);
  ASSERT_EQ(a.m_arrPoint.GetSize(), 1);
  // Only the size of the offset is checked, not on which side of the wall line it falls. The wale
  // key and level key below sit at the same index as the point.
  EXPECT_NEAR(std::fabs(a.m_arrPoint[0].x), 200.0, 1e-6) << "0.2 m off wall A's line";
  EXPECT_NEAR(a.m_arrPoint[0].y, 7500.0, 1e-6);
  EXPECT_EQ(a.m_arrText1[0], pWaleA->GetKey());
  EXPECT_EQ(a.m_arrText2[0], level);
  ASSERT_EQ(d.GetAnalysisSoilInfo(1)->m_arrPoint.GetSize(), 1);
  // Wall B's wale is measured from the first side too, so it lies 200 mm to one side or the other
  // of 8000.
  EXPECT_NEAR(std::fabs(d.GetAnalysisSoilInfo(1)->m_arrPoint[0].x - 8000.0), 200.0, 1e-6);
}

TEST_F(SectionSync, TheStrutInTheSectionLineWinsOverANearerOne)
{
  const CString level = AddLevel(7.5);
  const CKsarWale* pWaleA = AddWale(level, *m_pWallA);
  const CKsarWale* pWaleB = AddWale(level, *m_pWallB);
  // Both struts lie within the 4 m reach of the face at (10, 0); the one at x = 11 is crossed.
  const CKsarStrut* pOff = AddStrut(level, *pWaleA, *pWaleB, CVector(9.5, 0.2, 7.5), CVector(8.5, 7.8, 7.5));
  // This strut runs from x = 11 to x = 9 and crosses x = 10 at y = 4. Its near end is about 1.02 m
  // from the face point, against 0.54 m for the other strut, which stays between x = 8.5 and 9.5.
  // Distance alone would therefore pick the wrong one.
  const CKsarStrut* pOn = AddStrut(level, *pWaleA, *pWaleB, CVector(11.0, 0.2, 7.5), CVector(9.0, 7.8, 7.5));
  const CKsarDanmyun& d = *SyncNew(AddSectionPiece(10.0, -2.0, 10.0)).GetDanmyun();
  ASSERT_EQ(d.GetDanmyunStandSize(), 1);
  const CKsarDanmyunStand& stand = *d.GetDanmyunStand(0);
  EXPECT_EQ(stand.GetKey(), pOn->GetKey());
  EXPECT_NE(stand.GetKey(), pOff->GetKey());
  EXPECT_EQ(stand.GetType(), 0);
  EXPECT_EQ(stand.GetStepKey(), level);
  EXPECT_EQ(stand.GetRtWall1(), m_pWallA->GetKey());
  EXPECT_EQ(stand.GetRtWall2(), m_pWallB->GetKey());
  EXPECT_EQ(stand.IsCorner(), 0);
  // The width is the strut's plan length, here about 7859 mm, not the 8 m between the walls.
  EXPECT_NEAR(stand.GetWidth(), std::hypot(2.0, 7.6) * 1000.0, 1e-6);
}

TEST_F(SectionSync, WithoutAStrutInTheLineTheNearestWithinTheReachIsTaken)
{
  const CString level = AddLevel(7.5);
  const CKsarWale* pWaleA = AddWale(level, *m_pWallA);
  const CKsarWale* pWaleB = AddWale(level, *m_pWallB);
  AddStrut(level, *pWaleA, *pWaleB, CVector(7.0, 0.2, 7.5), CVector(7.0, 7.8, 7.5));
  // None of the three struts crosses x = 10. They lie 3, 2 and 5 m from it, and the nearest is
  // added second, so taking the first or the last one found would fail.
  const CKsarStrut* pNear =
      AddStrut(level, *pWaleA, *pWaleB, CVector(12.0, 0.2, 7.5), CVector(12.0, 7.8, 7.5));
  AddStrut(level, *pWaleA, *pWaleB, CVector(15.0, 0.2, 7.5), CVector(15.0, 7.8, 7.5)); // beyond 4 m
  const CKsarDanmyun& d = *SyncNew(AddSectionPiece(10.0, -2.0, 10.0)).GetDanmyun();
  ASSERT_EQ(d.GetDanmyunStandSize(), 1);
  EXPECT_EQ(d.GetDanmyunStand(0)->GetKey(), pNear->GetKey());
}

TEST_F(SectionSync, NothingHappensWithoutAPieceOrASiteItem)
{
  Page().SyncAnalysisData(nullptr, -1);
  EXPECT_EQ(Site().GetDesignSecSize(), 0);
  CSmartPieceOutputSec& piece = AddSectionPiece(10.0, -2.0, 10.0);
  CVxLtEntityItem* pItem = Site().GetLtItem();
  Site().SetLtItem(nullptr);
  Page().SyncAnalysisData(&piece, -1);
  EXPECT_EQ(Site().GetDesignSecSize(), 0);
  // The item is put back so that the site ends as Prepare left it.
  Site().SetLtItem(pItem);
}

// The stands of one kind among a section's stands.
std::vector<const CKsarDanmyunStand*> StandsOfType(const CKsarDanmyun& d, LONG nType)
{
  // The result points at the section's own stands and is empty when none matches. The kinds asked
  // for in these tests are 0 for struts, 1 for tie cables, 2 for anchors, 3 for rakers and 11 for
  // middle-pile bracings.
  std::vector<const CKsarDanmyunStand*> out;
  for (LONG i = 0; i < d.GetDanmyunStandSize(); ++i)
    if (d.GetDanmyunStand(i)->GetType() == nType)
      out.push_back(d.GetDanmyunStand(i));
  return out;
}

TEST_F(SectionSync, OfThreeTieCablesTheOneNearestToTheFaceIsTaken)
{
  const CString level = AddLevel(7.5);
  const CKsarWale* pWaleA = AddWale(level, *m_pWallA);
  const CKsarWale* pWaleB = AddWale(level, *m_pWallB);
  // Nearer ends 3.0, 1.0 and 2.0 m from the face at (10, 0), within the 4 m reach.
  AddTieCable(level, *pWaleA, *pWaleB, CVector(13.0, 0.0, 7.5), CVector(13.0, 8.0, 7.5));
  const CKsarTieCable* pNear =
      AddTieCable(level, *pWaleA, *pWaleB, CVector(9.0, 0.0, 7.5), CVector(9.0, 8.0, 7.5));
  AddTieCable(level, *pWaleA, *pWaleB, CVector(12.0, 0.0, 7.5), CVector(12.0, 8.0, 7.5));
  const CKsarDanmyun& d = *SyncNew(AddSectionPiece(10.0, -2.0, 10.0)).GetDanmyun();
  const auto ties = StandsOfType(d, 1);
  ASSERT_EQ(ties.size(), 1u);
  EXPECT_EQ(ties[0]->GetKey(), pNear->GetKey());
  EXPECT_EQ(ties[0]->GetRtWall1(), m_pWallA->GetKey());
  EXPECT_EQ(ties[0]->GetRtWall2(), m_pWallB->GetKey());
  EXPECT_EQ(ties[0]->IsBothSide(), 1);
  EXPECT_NEAR(ties[0]->GetWidth(), 8000.0, 1e-6);
}

TEST_F(SectionSync, ARakerGivesItsPlanLengthRiseAndInclination)
{
  struct Case
  {
    const char* name;
    // For the sloping raker the plan offsets 3 and 4 m give a length of 5 m, and a drop of 5 m
    // over that length gives 45 degrees. The zeros of the vertical case are not compared, since it
    // has no stand to loop over.
    CVector s, e;
    std::size_t nStands;
    double dWidth, dRise, dAngle;
  } cases[] = {{"sloping 3-4-5 down 5 m", CVector(10, 0, 5), CVector(13, 4, 0), 1, 5000.0, 5000.0, 45.0},
               // Its plan ends coincide, so it reaches no section line: no stand.
               {"vertical", CVector(10.5, 0, 5), CVector(10.5, 0, 1), 0, 0.0, 0.0, 0.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CString level = AddLevel(5.0);
    const CString strRaker = AddRaker(level, *AddWale(level, *m_pWallA), c.s, c.e)->GetKey();
    const CKsarDanmyun& d = *SyncNew(AddSectionPiece(10.0, -2.0, 10.0)).GetDanmyun();
    const auto rakers = StandsOfType(d, 3);
    ASSERT_EQ(rakers.size(), c.nStands);
    for (const CKsarDanmyunStand* pStand : rakers)
    {
      EXPECT_NEAR(pStand->GetWidth(), c.dWidth, 1e-6);
      EXPECT_NEAR(pStand->GetAddLength(), c.dRise, 1e-6);
      EXPECT_NEAR(pStand->GetAngle(), c.dAngle, 1e-9);
      EXPECT_EQ(pStand->GetRtWall1(), m_pWallA->GetKey());
    }
    // The section and the raker are removed so that the next case finds only its own raker and its
    // section is again at index 0. This comes after the checks because the stands read above
    // belong to the section.
    Site().RemoveDesignSec(Site().GetDesingSec(0)->GetKey());
    Site().GetDataSppStepKey(level)->RemoveDataRaker(strRaker);
  }
}

TEST_F(SectionSync, ARakerIsMatchedThroughAWaleOfAnotherLevel)
{
  const CString levelWale = AddLevel(7.5);
  const CString levelRaker = AddLevel(5.0);
  AddRaker(levelRaker, *AddWale(levelWale, *m_pWallA), CVector(10, 0, 5), CVector(13, 4, 0));
  const CKsarDanmyun& d = *SyncNew(AddSectionPiece(10.0, -2.0, 10.0)).GetDanmyun();
  const auto rakers = StandsOfType(d, 3);
  ASSERT_EQ(rakers.size(), 1u);
  // The wale leads to the wall, but the stand records the raker's own level, 5.0 m, not the wale's
  // 7.5 m.
  EXPECT_EQ(rakers[0]->GetStepKey(), levelRaker);
}

TEST_F(SectionSync, TheAnchorNearestToTheFaceWithinTwoMetresIsTakenWithItsSide)
{
  const CString level = AddLevel(7.5);
  const CKsarWale* pWale = AddWale(level, *m_pWallA);
  AddAnchor(level, *pWale, CVector(11.5, 0, 7.5), CVector(11.5, -5, 4.5));
  // The anchors start 1.5, 0.5 and 2.5 m from the face point, and the nearest is neither first nor
  // last in the list.
  const CKsarEarthAnchor* pNear = AddAnchor(level, *pWale, CVector(10.5, 0, 7.5), CVector(10.5, -5, 4.5));
  AddAnchor(level, *pWale, CVector(12.5, 0, 7.5), CVector(12.5, -5, 4.5)); // beyond 2 m
  const CKsarDanmyun& d = *SyncNew(AddSectionPiece(10.0, -2.0, 10.0)).GetDanmyun();
  const auto anchors = StandsOfType(d, 2);
  ASSERT_EQ(anchors.size(), 1u);
  EXPECT_EQ(anchors[0]->GetKey(), pNear->GetKey());
  CVector s, e;
  // The ends are read back instead of reusing the end point given to AddAnchor. The tip lies 3000
  // + 2000 mm along a line about 5.83 m long, so it stops short of that point.
  ASSERT_TRUE(ksar::support::GetBeamEnds(pNear, s, e));
  EXPECT_NEAR(anchors[0]->GetWidth(), std::hypot(e.x - s.x, e.y - s.y) * 1000.0, 1e-6) << "plan length";
  EXPECT_GT(anchors[0]->GetWidth(), 0.0);
  EXPECT_EQ(anchors[0]->GetDir(), d.IsSingleStandAtCrossSection(m_pWallA->GetKey(), e)) << "by its tip";
}

TEST_F(SectionSync, AMiddlePileBracingCutByTheSectionIsPlacedByItsDistanceAndItsEnds)
{
  const CString level = AddLevel(7.5);
  // No 3-D entity: its stored ends are read; it crosses the section 1.5 m from the first face.
  CKsarMidPileBracing* pBrace = Site().GetDataSppStepKey(level)->AddDataMidPileBracing();
  pBrace->SetPositionStt(CVector(8.0, 1.5, -2.0));
  pBrace->SetPositionEnd(CVector(12.0, 1.5, -5.0));
  CSmartPieceOutputSec& piece = AddSectionPiece(10.0, -2.0, 10.0);
  const CKsarDanmyun& d = *SyncNew(piece).GetDanmyun();
  const auto braces = StandsOfType(d, 11);
  ASSERT_EQ(braces.size(), 1u);
  EXPECT_NEAR(braces[0]->GetPointStt().x, 1500.0, 1e-6);
  // The two points carry the elevations of the bracing's own ends, -2 and -5 m, both placed at the
  // crossing distance. They are not interpolated to the cut, which would give -3500.
  EXPECT_NEAR(braces[0]->GetPointStt().y, -2000.0, 1e-6);
  EXPECT_NEAR(braces[0]->GetPointEnd().x, 1500.0, 1e-6);
  EXPECT_NEAR(braces[0]->GetPointEnd().y, -5000.0, 1e-6);
  // A second sync of the same section adds it once again, not twice.
  Page().SyncAnalysisData(&piece, 0);
  EXPECT_EQ(StandsOfType(*Site().GetDesingSec(0)->GetDanmyun(), 11).size(), 1u);
}

// A strut between two walls away from the section (C and D at x 30-40) that crosses it 3 m from the
// first face, from S = (9, 3, -2) to E = (13, 3, -3).
class SectionMiddleZones : public SectionSync
{
protected:
  void SetUp() override
  {
    SectionSync::SetUp();
    const CString level = AddLevel(7.5);
    CKsarRetainingWall& c = AddWall("W 3", CVector(40, 20, 10), CVector(30, 20, 10));
    CKsarRetainingWall& d = AddWall("W 4", CVector(30, 28, 10), CVector(40, 28, 10));
    // The strut is tied to walls W 3 and W 4 only through its wales; its own end points place it
    // across the section. That makes it a member the section cuts without meeting its walls.
    m_pStrut = AddStrut(level, *AddWale(level, c), *AddWale(level, d), CVector(9, 3, -2), CVector(13, 3, -3));
  }
  const CKsarStrut* m_pStrut = nullptr;
};

TEST_F(SectionMiddleZones, AStrutOnWallsTheSectionDoesNotMeetIsAZoneWhereItCrosses)
{
  const CKsarDanmyun& d = *SyncNew(AddSectionPiece(10.0, -2.0, 10.0)).GetDanmyun();
  ASSERT_EQ(d.GetDanmyunMiddleZoneSize(), 1);
  const CKsarDanmyunMiddleZone& zone = *d.GetDanmyunMiddleZone(0);
  EXPECT_EQ(zone.GetType(), 0);
  EXPECT_EQ(zone.GetStandKey(), m_pStrut->GetKey());
  EXPECT_NEAR(zone.GetXyPos().x, 3000.0, 1e-6);
  // The cut at x = 10 is a quarter of the way from x = 9 to 13, so the elevation is -2 - 0.25 =
  // -2.25 m. The distance 3000 is the strut's y = 3 measured from the first face at y = 0.
  EXPECT_NEAR(zone.GetXyPos().y, -2250.0, 1e-6);
  EXPECT_TRUE(StandsOfType(d, 0).empty()) << "no stand: it bears on no wall of the section";
}

TEST_F(SectionMiddleZones, ASectionWithoutSidesGetsNoZones)
{
  // Between the walls, meeting neither: no side records, so no last face to reach to.
  const CKsarDanmyun& d = *SyncNew(AddSectionPiece(10.0, 1.0, 7.0)).GetDanmyun();
  // The strut at y = 3 still crosses this shorter section, so it is the lack of sides that leaves
  // the zones empty.
  EXPECT_EQ(d.GetAnalysisSoilInfoSize(), 0);
  EXPECT_EQ(d.GetDanmyunMiddleZoneSize(), 0);
}

} // namespace

namespace
{
// Unlike the fixtures above, this one has wall segments, side piles and two strutted levels in
// place before the page opens.
class SectionPoints : public ksar::test::SectionSite
{
protected:
  void SetUp() override
  {
    SectionSite::SetUp();
    AddAnalysableWalls();
    OpenPage();
  }
};

// A side's section points stand at its plan distance from the first side, where the section
// drawing puts them: the walls 8 m apart give x = 0 and 8000 mm, each refresh of the points keeps
// them there, so the struts' spans between the sides are never measured from a zero width.
TEST_F(SectionPoints, EachSideStandsAtItsDistanceFromTheFirst)
{
  CKsarMapSoilAnalysis& section = SyncNew(AddSectionPiece(10.0, -2.0, 10.0));
  CKsarDanmyun& d = *section.GetDanmyun();
  ASSERT_EQ(d.GetAnalysisSoilInfoSize(), 2);
  const double expected[] = {0.0, 8000.0};
  // Calling GetSoilWallPos refreshes the points, so both sides are read twice: a position that
  // shifts or falls back to zero on a later call would show in the second round.
  for (int nRefresh = 0; nRefresh < 2; ++nRefresh)
    for (LONG i = 0; i < 2; ++i)
    {
      SCOPED_TRACE(i);
      CDPoint top, bottom;
      // The call returns 1 when it has filled both points; their y is an elevation, so the top
      // must be the larger.
      ASSERT_EQ(d.GetSoilWallPos(i, top, bottom), 1);
      EXPECT_NEAR(top.x, expected[i], 1e-6);
      EXPECT_NEAR(bottom.x, expected[i], 1e-6);
      EXPECT_GT(top.y, bottom.y);
    }
}
} // namespace
