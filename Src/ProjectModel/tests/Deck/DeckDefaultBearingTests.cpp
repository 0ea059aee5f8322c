// Tests of the deck's default bearing-beam layout along the retaining walls (by offset below the
// wall top and by elevation) and of the tests whether a bearing beam, or the beam under a girder's
// end, lies along a wall.
#include "Deck/KsarLinning.h"

#include "Deck/DeckTestCatalogue.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Fixture/SupportLayoutFixture.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDataStd.h"
#include "GeometryExpect.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Values/TwVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{
const double kTol = 1e-9;

// A wall along (0, 0)-(10, 0), top 10, bottom 0, excavation toward +y, with body segments cut at the
// given x, side-pile sections 400 mm wide and one side pile of section height 300 mm; a deck whose
// outline runs 0.1 from the wall line and past both its ends.
struct WallAndDeck
{
  explicit WallAndDeck(const std::vector<double>& cuts, double dDeckY = 0.1)
  {
    pWall = f.AddLineWall(false);
    pWall->SetExcavateDir(FALSE);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
      CSupportLayoutFixture::AddBodySegment(*pWall, cuts[i], cuts[i + 1], 10, 0);
    CKsarDBRetainingWall* pDB = pWall->GetDBDataLast();
    pDB->m_nSectionKind = 0;
    pDB->m_pBeam->m_dH = 400.0;
    pWall->AddSidePile()->GetMatBeam().m_dH = 300.0;
    pDeck = f.site.AddBokgong();
    pDeck->SetOutlineFromPolygon(
        Points({{-1, dDeckY, 10}, {11, dDeckY, 10}, {11, 5, 10}, {-1, 5, 10}}));
  }

  std::vector<CKsarBearingBeam*> Beams() const
  {
    std::vector<CKsarBearingBeam*> beams;
    for (CKsarBearingBeam& b : SmartItems<CKsarBearingBeam>(pDeck->GetMapBearing()))
    {
      beams.push_back(&b);
    }
    return beams;
  }

  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = nullptr;
  CKsarLinning* pDeck = nullptr;
};

struct LayoutCase
{
  const char* name;
  std::vector<double> cuts;
  double dDeckY;
  std::vector<double> beamEndsX; // start and end x of each beam, in map order
};

TEST(DeckDefaultBearing, ByOffsetBeamsRunBetweenTheFaceTopPointsBelowTheTopTowardTheExcavation)
{
  // Offset 500 mm below the top, half the 300 mm side pile toward the excavation.
  const LayoutCase cases[] = {
      {"one segment: one beam along the whole face", {0, 10}, 0.1, {10, 0}},
      {"three top points: two beams from the farthest", {0, 4, 10}, 0.1, {10, 4, 4, 0}},
      {"deck 0.5 from the wall line: no beams", {0, 10}, 0.5, {}},
      {"wall without segments: no beams", {}, 0.1, {}},
  };
  for (const LayoutCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    WallAndDeck w(c.cuts, c.dDeckY);
    w.pDeck->SetBearingOffsetFrTop(500.0);
    w.pDeck->SetDefaultBearingBeamByOffset();
    const std::vector<CKsarBearingBeam*> beams = w.Beams();
    ASSERT_EQ(beams.size() * 2, c.beamEndsX.size());
    for (std::size_t i = 0; i < beams.size(); ++i)
    {
      const CKsarBearingBeam& b = *beams[i];
      ExpectNear(b.GetLine1Stt(), CVector(c.beamEndsX[2 * i], 0.15, 9.5), kTol);
      ExpectNear(b.GetLine1End(), CVector(c.beamEndsX[2 * i + 1], 0.15, 9.5), kTol);
      ExpectNear(b.GetRefStt(), b.GetLine1Stt(), 0.0);
      ExpectNear(b.GetLine2Stt(), CVector(), 0.0);
      EXPECT_DOUBLE_EQ(b.GetPosPlanStt().x, c.beamEndsX[2 * i]);
      EXPECT_DOUBLE_EQ(b.GetPosPlanEnd().y, 0.15);
      EXPECT_TRUE(b.IsWallBeam());
      EXPECT_TRUE(b.IsOnWall());
      EXPECT_FALSE(b.IsDouble());
      EXPECT_EQ(b.GetKeyRetWall(), w.pWall->GetKey());
      EXPECT_EQ(b.m_strSttMember, w.pWall->GetName());
      EXPECT_NEAR(b.GetDirExcave().y, 1.0, kTol);
    }
  }
}

TEST(DeckDefaultBearing, ByElevationOneBeamPerCrossingOfAtLeastOneCentimetre)
{
  const LayoutCase cases[] = {
      {"crossing of 0.009 m: none", {0, 0.009}, 0.1, {}},
      {"crossing of 0.01 m: one beam", {0, 0.01}, 0.1, {0.01, 0}},
      {"two segments: one beam each, running back along the wall", {0, 4, 10}, 0.1, {4, 0, 10, 4}},
  };
  for (const LayoutCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    WallAndDeck w(c.cuts);
    w.pDeck->SetBearingElev(5000.0);
    w.pDeck->SetDefaultBearingBeamByElev();
    const std::vector<CKsarBearingBeam*> beams = w.Beams();
    ASSERT_EQ(beams.size() * 2, c.beamEndsX.size());
    for (std::size_t i = 0; i < beams.size(); ++i)
    {
      ExpectNear(beams[i]->GetLine1Stt(), CVector(c.beamEndsX[2 * i], 0.15, 5.0), kTol);
      ExpectNear(beams[i]->GetLine1End(), CVector(c.beamEndsX[2 * i + 1], 0.15, 5.0), kTol);
      EXPECT_TRUE(beams[i]->IsWallBeam());
    }
  }
}

TEST(DeckDefaultBearing, RunningTheLayoutAgainLeavesOneSet)
{
  WallAndDeck w({0, 4, 10});
  w.pDeck->AddBearingBeam(); // a placed beam the layout replaces too
  w.pDeck->SetDefaultBearingBeamByOffset();
  ASSERT_EQ(w.pDeck->GetBearingSize(), 2);
  w.pDeck->SetDefaultBearingBeamByOffset();
  w.pDeck->SetDefaultBearingBeamByElev();
  w.pDeck->SetDefaultBearingBeamByOffset();
  EXPECT_EQ(w.pDeck->GetBearingSize(), 2);
  for (const CKsarBearingBeam* pBeam : w.Beams())
    EXPECT_TRUE(pBeam->IsWallBeam());
}

struct AroundCase
{
  const char* name;
  CVector vStt;
  CVector vEnd;
  int nAround;
};

TEST(DeckDefaultBearing, BeamAroundTheWallFacesASegmentNearTheWallLine)
{
  // Near: within 1.25 x 300 mm = 0.375 m of the wall line.
  const AroundCase cases[] = {
      {"wall beam 0.15 off the face", {10, 0.15, 9.5}, {0, 0.15, 9.5}, 1},
      {"beam 0.3 off the face, run the other way", {0, 0.3, 9.5}, {10, 0.3, 9.5}, 1},
      {"beam 0.5 off the face", {10, 0.5, 9.5}, {0, 0.5, 9.5}, 0},
      {"beam reaching past the wall's end", {12, 0.15, 9.5}, {0, 0.15, 9.5}, 0},
      {"beam above the wall's top", {10, 0.15, 11}, {0, 0.15, 11}, 0},
      {"beam square to the wall", {5, 0.15, 9.5}, {5, 3, 9.5}, 0},
  };
  for (const AroundCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    WallAndDeck w({0, 10});
    CKsarBearingBeam& beam = *w.pDeck->AddBearingBeam();
    beam.SetRef(c.vStt, c.vEnd);
    EXPECT_EQ(beam.IsAroundRetWall(w.pWall->GetKey()), c.nAround);
  }

  // Both ends must face one segment: a beam over two segments is along neither.
  WallAndDeck split({0, 4, 10});
  CKsarBearingBeam& whole = *split.pDeck->AddBearingBeam();
  whole.SetRef(CVector(10, 0.15, 9.5), CVector(0, 0.15, 9.5));
  EXPECT_EQ(whole.IsAroundRetWall(split.pWall->GetKey()), 0);
  whole.SetRef(CVector(10, 0.15, 9.5), CVector(4, 0.15, 9.5));
  EXPECT_EQ(whole.IsAroundRetWall(split.pWall->GetKey()), 1);

  WallAndDeck w({});
  CKsarBearingBeam& beam = *w.pDeck->AddBearingBeam();
  beam.SetRef(CVector(10, 0.15, 9.5), CVector(0, 0.15, 9.5));
  EXPECT_EQ(beam.IsAroundRetWall(w.pWall->GetKey()), 0) << "wall without segments";
  EXPECT_EQ(beam.IsAroundRetWall("no such wall"), 0);
}

TEST(DeckDefaultBearing, GirderEndOnAWallBeamIsAroundTheWall)
{
  WallAndDeck w({0, 10});
  SetDeckCatalogue(*w.f.project.Catalogue().m_pDBDefault);
  w.pDeck->SetBearingOffsetFrTop(500.0);
  w.pDeck->SetDefaultBearingBeamByOffset();
  ASSERT_EQ(w.pDeck->GetBearingSize(), 1);
  CKsarBearingBeam& wallBeam = *w.Beams().front();
  w.f.project.AddBeam(&wallBeam, wallBeam.GetLine1Stt(), wallBeam.GetLine1End())->SetCardinalPoint(5);
  // A placed beam 3 m into the pit.
  CKsarBearingBeam& pitBeam = *w.pDeck->AddBearingBeam();
  pitBeam.SetWallBeam(FALSE);
  pitBeam.SetDouble(FALSE);
  pitBeam.SetRef(CVector(0, 3.15, 9.5), CVector(10, 3.15, 9.5));
  w.f.project.AddBeam(&pitBeam, pitBeam.GetRefStt(), pitBeam.GetRefEnd())->SetCardinalPoint(5);

  CKsarMainGirder& girder = *w.pDeck->AddMainGirder();
  EXPECT_EQ(girder.IsAroundRetWallWithStt(), 0) << "no girder entity";
  w.f.project.AddBeam(&girder, CVector(5, 0.15, 9.5), CVector(5, 3.15, 9.5));
  ASSERT_EQ(girder.GetCrossedBearingWithStt(), &wallBeam);
  ASSERT_EQ(girder.GetCrossedBearingWithEnd(), &pitBeam);
  EXPECT_EQ(girder.IsAroundRetWallWithStt(), 1);
  EXPECT_EQ(girder.IsAroundRetWallWithEnd(), 0);
}

// A wall from wall-line point i to i + 1 (excavation to the left), one body segment along it from
// z 10 down to 0, side piles of section height 300 mm.
CKsarRetainingWall* AddWallOfLine(CSupportLayoutFixture& f, LONG i)
{
  CKsarRetainingWall* pWall = f.AddWall();
  CDoubleArray ip;
  ip.Add(i);
  ip.Add(i + 1);
  pWall->SetArrIP(ip);
  pWall->SetArrBasicPosByTempData();
  pWall->SetExcavateDir(FALSE);
  const CVector a = f.site.m_arrIPUpper[i];
  const CVector b = f.site.m_arrIPUpper[i + 1];
  const CVector down(0, 0, -10);
  CKsarRetainingWallBit* pBit = pWall->AddBit();
  pBit->SetBoundaryUpper(Points({a, b}));
  pBit->SetBoundaryLower(Points({a + down, b + down}));
  pBit->SetBoundaryExcvWall(Points({a, b, b + down, a + down, a}));
  CKsarDBRetainingWall* pDB = pWall->GetDBDataLast();
  pDB->m_nSectionKind = 0;
  pDB->m_pBeam->m_dH = 300.0;
  pWall->AddSidePile()->GetMatBeam().m_dH = 300.0;
  return pWall;
}

TEST(DeckDefaultBearing, WholeDeckByTheDefaultsOverAWalledExcavation)
{
  // Four walls around a 10 x 9 pit (counter-clockwise), a deck over the pit, beams 0.5 m below the
  // wall top, girders between the beams of the two long walls, boards and bracing between them.
  CSupportLayoutFixture f;
  SetDeckCatalogue(*f.project.Catalogue().m_pDBDefault);
  f.site.m_arrIPUpper = Points({{0, 0, 10}, {10, 0, 10}, {10, 9, 10}, {0, 9, 10}, {0, 0, 10}});
  f.site.m_arrIPLower = Points({{0, 0, 0}, {10, 0, 0}, {10, 9, 0}, {0, 9, 0}, {0, 0, 0}});
  CKsarRetainingWall* walls[4] = {};
  for (LONG i = 0; i < 4; ++i)
    walls[i] = AddWallOfLine(f, i);
  f.site.SetLinningCreate(Points({{0, 0, 10}, {10, 0, 10}, {10, 9, 10}, {0, 9, 10}}));
  CKsarLinning& deck = *f.site.GetLining(f.site.GetLiningFirstKey());
  deck.SetBearingOffsetFrTop(500.0);
  deck.SetDefaultBearingBeamByOffset();

  ASSERT_EQ(deck.GetBearingSize(), 4) << "one beam along each wall";
  CKsarBearingBeam* pOnWall[4] = {};
  for (CKsarBearingBeam* pBeam : [&] {
         std::vector<CKsarBearingBeam*> v;
         for (CKsarBearingBeam& b : SmartItems<CKsarBearingBeam>(deck.GetMapBearing()))
         {
           v.push_back(&b);
         }
         return v;
       }())
    for (int i = 0; i < 4; ++i)
      if (pBeam->GetKeyRetWall() == walls[i]->GetKey())
        pOnWall[i] = pBeam;
  ASSERT_TRUE(pOnWall[0] && pOnWall[2]);
  // Each beam runs back along its wall, 0.15 inside the pit.
  ExpectNear(pOnWall[0]->GetLine1Stt(), CVector(10, 0.15, 9.5), kTol);
  ExpectNear(pOnWall[0]->GetLine1End(), CVector(0, 0.15, 9.5), kTol);
  ExpectNear(pOnWall[2]->GetLine1Stt(), CVector(0, 8.85, 9.5), kTol);
  ExpectNear(pOnWall[2]->GetLine1End(), CVector(10, 8.85, 9.5), kTol);
  for (int i = 0; i < 4; ++i)
  {
    ASSERT_NE(pOnWall[i], nullptr);
    EXPECT_EQ(pOnWall[i]->IsAroundRetWall(walls[i]->GetKey()), 1);
    EXPECT_EQ(pOnWall[i]->IsAroundRetWall(walls[(i + 1) % 4]->GetKey()), 0);
    f.project.AddBeam(pOnWall[i], pOnWall[i]->GetLine1Stt(), pOnWall[i]->GetLine1End())->SetCardinalPoint(5);
  }

  CVector l1, l2, m1, m2;
  ASSERT_TRUE(deck.GetMainGirderPosition(pOnWall[0]->GetKey(), pOnWall[2]->GetKey(), l1, l2, m1, m2));
  CPtrList bearings;
  bearings.AddTail(pOnWall[0]);
  bearings.AddTail(pOnWall[2]);
  CStringArray girders;
  CString strGroup = "주형";
  deck.MakeMainGirderAtBearingAA(girders, deck.GetIdxMainGirder(), CTwVector(l1, l2), CTwVector(m1, m2),
                                 bearings, strGroup);
  ASSERT_EQ(girders.GetSize(), 4) << "every 2 m across the 10 m pit";
  CString strBoards;
  deck.SetDefaultLinningBoard(girders, strBoards);
  CString strBracing;
  deck.SetDefaultGirderBracing(girders[0], girders[1], strBracing);

  const double dSpan = 8.7;
  EXPECT_EQ(deck.GetLinningBoardSize(), 3 * static_cast<INT_PTR>(std::ceil(dSpan / 0.75)));
  // Stations every 3 m from the girder start while inside the girder: at 0 and 3 (6 is past 8.7 - 3).
  const INT_PTR nStations = static_cast<INT_PTR>(std::floor(dSpan / 3.0));
  EXPECT_EQ(deck.GetGirderStiffnerSize(), 2 * nStations);
  EXPECT_EQ(deck.GetGirderBracingSize(), 2 * nStations);
  for (INT_PTR i = 0; i < girders.GetSize(); ++i)
  {
    SCOPED_TRACE(i);
    CKsarMainGirder& girder = *deck.GetMainGirder(girders[i]);
    EXPECT_NEAR(std::fabs(girder.GetPositionEnd().y - girder.GetPositionStt().y), dSpan, 1e-6);
    const double x = girder.GetPositionStt().x;
    EXPECT_NEAR(x, 2.0 * std::round(x / 2.0), 0.002) << "on the 2 m grid";
    f.project.AddBeam(&girder, girder.GetPositionStt(), girder.GetPositionEnd());
    EXPECT_EQ(girder.IsAroundRetWallWithStt(), 1) << "both ends rest on wall beams";
    EXPECT_EQ(girder.IsAroundRetWallWithEnd(), 1);
  }
}

} // namespace
