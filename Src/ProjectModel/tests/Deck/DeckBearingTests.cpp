// Bearing-beam geometry and placement: edge offsets by cardinal point, the plan rectangle and its
// crossing, the local frame, beams placed at picked points, wall beams lowered under them, ends
// lengthened past the girders, and the elevations along beams and girders.
#include "Deck/KsarBearingBeam.h"

#include "Deck/DeckTestCatalogue.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"

#include "Catalogue/KsarDBDataStd.h"
#include "GeometryExpect.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Values that go through arithmetic are compared with this tolerance, in metres for positions; a
// tolerance of 0.0 in a call marks a value expected back unchanged.
const double kTol = 1e-9;

// Gives each test its own project with one site and one empty deck, so beams, girders and
// catalogue edits from one test cannot reach the next.
class DeckBearing : public testing::Test
{
protected:
  void SetUp() override
  {
    // A borrowed pointer: the catalogue's smart pointer keeps ownership, so m_db is good only
    // while project lives.
    m_db = project.Catalogue().m_pDBDefault.get();
    SetDeckCatalogue(*m_db);
    m_pDeck = project.Site(0)->AddBokgong();
  }

  CTinyProject project{1};
  CKsarDBDefault* m_db = nullptr;
  CKsarLinning* m_pDeck = nullptr;
};

// With a 0.3 m wide section the two offsets add up to 0.3 for the listed points: centred points
// split it 0.15 and 0.15, left points put all of it on the right, right points all of it on the
// left. Values outside 1 to 9 give zero on both sides.
TEST_F(DeckBearing, OffsetsByCardinalPoint)
{
  CKsarBearingBeam& beam = *m_pDeck->AddBearingBeam();
  CSmartEntity* pEtt = project.AddBeam(&beam, CVector(0, 0, 0), CVector(10, 0, 0));
  struct Case
  {
    LONG cardinal;
    double left;
    double right;
  };
  const Case cases[] = {{5, 0.15, 0.15}, {2, 0.15, 0.15}, {1, 0.0, 0.3}, {7, 0.0, 0.3}, {3, 0.3, 0.0},
                        {9, 0.3, 0.0}, {0, 0.0, 0.0}, {-1, 0.0, 0.0}, {10, 0.0, 0.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.cardinal);
    pEtt->SetCardinalPoint(c.cardinal);
    EXPECT_DOUBLE_EQ(beam.GetLeftOffsetByCardinal(), c.left);
    EXPECT_DOUBLE_EQ(beam.GetRightOffsetByCardinal(), c.right);
  }
  beam.SetDBIndex(-1);
  // Point 5 gave 0.15 in the first case, so a zero here can come only from the missing section,
  // not from the cardinal point.
  pEtt->SetCardinalPoint(5);
  EXPECT_EQ(beam.GetLeftOffsetByCardinal(), 0.0) << "no section: nothing to measure";
}

TEST_F(DeckBearing, DoubleRectangleAndItsCrossing)
{
  CKsarBearingBeam& beam = *m_pDeck->AddBearingBeam();
  // A marker value: after a result of 0 it must still be there, which shows that a miss leaves the
  // output point untouched.
  CVector vOut(7, 7, 7);
  EXPECT_EQ(beam.GetCrossRectBearingWithSeg(vOut, CVector(5, -1, 0), CVector(5, 1, 0)), 0) << "no entity";
  ExpectNear(vOut, CVector(7, 7, 7), 0.0);

  project.AddBeam(&beam, CVector(0, 0, 2), CVector(10, 0, 2));
  ASSERT_TRUE(beam.IsDouble());
  EXPECT_DOUBLE_EQ(beam.GetDoubleOffset(), 0.15);
  // Double: 0.15 (half the pile) + 0.3 (the beam's width) to each side, 0.9 wide in all.
  ASSERT_EQ(beam.GetCrossRectBearingWithSeg(vOut, CVector(5, -1, 0), CVector(5, 1, 0)), 1);
  // The segment crosses both long edges, at y = -0.45 and y = 0.45, and the second is returned.
  // The segment lies at z 0 and the beam at z 2, so the crossing is found in plan and takes its
  // height from the beam.
  ExpectNear(vOut, CVector(5, 0.45, 2), kTol);
  ASSERT_EQ(beam.GetCrossRectBearingWithSeg(vOut, CVector(5, -1, 0), CVector(5, 0, 0)), 1);
  ExpectNear(vOut, CVector(5, -0.45, 2), kTol);
  // Starting at y = 0.5, the segment lies wholly outside the edge at 0.45.
  EXPECT_EQ(beam.GetCrossRectBearingWithSeg(vOut, CVector(5, 0.5, 0), CVector(5, 1, 0)), 0);
}

TEST_F(DeckBearing, DirectionAndLocalFrame)
{
  CKsarBearingBeam& beam = *m_pDeck->AddBearingBeam();
  beam.SetLine1(CVector(0, 0, 0), CVector(10, 0, 0));
  ExpectNear(beam.GetVDir(), CVector(0, 1, 0), kTol);

  CVector vLocal;
  beam.GetDistDataAxisFrStt(vLocal, CVector(1, 2, 3));
  {
    SCOPED_TRACE("no entity direction: the x axis frame");
    ExpectNear(vLocal, CVector(1, 2, 3), kTol);
  }

  project.AddBeam(&beam, CVector(1, 1, 1), CVector(1, 11, 1));
  beam.GetDistDataAxisFrStt(vLocal, CVector(0, 4, 3));
  SCOPED_TRACE("a beam along y: along, left, up");
  // From the start (1, 1, 1) to the point (0, 4, 3) is (-1, 3, 2). Along +y that is 3; left of +y
  // is -x, so -1 in x becomes 1 to the left; the height is 2.
  ExpectNear(vLocal, CVector(3, 1, 2), kTol);
}

TEST_F(DeckBearing, PlacedBeamLinesEitherSideOfThePickedLine)
{
  for (const LONG nSingle : {0, 1})
  {
    SCOPED_TRACE(nSingle);
    CVector a(0, 0, 1);
    CVector b(10, 0, 1);
    CKsarBearingBeam* pBeam = m_pDeck->CreateBearingAtPos(a, b, nSingle);
    ASSERT_NE(pBeam, nullptr);
    EXPECT_EQ(pBeam->IsDouble(), nSingle == 0);
    EXPECT_FALSE(pBeam->IsWallBeam());
    // The index counts from 1: the new beam is already in the deck when the size is read, and the
    // second pass expects 2 because the first beam stays.
    EXPECT_EQ(pBeam->GetIndex(), m_pDeck->GetBearingSize());
    ExpectNear(pBeam->GetRefStt(), a, 0.0);
    // Half the pile height to the left and to the right.
    ExpectNear(pBeam->GetLine1Stt(), CVector(0, 0.15, 1), kTol);
    ExpectNear(pBeam->GetLine2End(), CVector(10, -0.15, 1), kTol);
    EXPECT_EQ(pBeam->GetOwnBeam().m_dH, m_db->GetPieceBracket(0)->m_pBeam->m_dH);
  }
}

TEST_F(DeckBearing, PlacedBeamLowersTheWallBeamsItCrosses)
{
  // Type 1 is made taller than type 0 so that the two crossed wall beams must drop by different
  // amounts, which shows that each one's own height is used.
  m_db->GetBearing(1)->m_pBeam->m_dH = 400.0;
  CKsarBearingBeam* walls[2] = {m_pDeck->AddBearingBeam(), m_pDeck->AddBearingBeam()};
  walls[0]->SetLine1(CVector(2, -5, 0), CVector(2, 5, 0));
  walls[1]->SetLine1(CVector(8, -5, 0), CVector(8, 5, 0));
  walls[1]->SetDBIndex(1);
  CKsarBearingBeam* pFar = m_pDeck->AddBearingBeam();
  pFar->SetLine1(CVector(20, -5, 0), CVector(20, 5, 0));
  for (CKsarBearingBeam* p : {walls[0], walls[1], pFar})
    p->SetWallBeam(TRUE);
  // The wall beams need their lines, types and flags before this point, because the lowering
  // happens inside CreateBearingAtPos.
  CVector a(0, 0, 1);
  CVector b(10, 0, 1);
  m_pDeck->CreateBearingAtPos(a, b, 1);
  EXPECT_DOUBLE_EQ(walls[0]->GetLine1Stt().z, 1.0 - 0.3) << "line 1 starts at z 1; (300 + 300) / 2 mm below";
  EXPECT_DOUBLE_EQ(walls[0]->GetLine1End().z, 1.0 - 0.3);
  // Half of each height counts: (300 + 400) / 2 = 350 mm below z 1, so 0.65.
  EXPECT_DOUBLE_EQ(walls[1]->GetLine1Stt().z, 1.0 - 0.35);
  EXPECT_EQ(pFar->GetLine1Stt().z, 0.0) << "not crossed";
}

TEST_F(DeckBearing, PlacedBeamReachesHalfAGirderSpacingPastItsGirders)
{
  // Catalogue lengths are in millimetres and positions in metres: half of 1000 mm is the 0.5 m
  // reach wanted past the outer girders.
  m_db->GetJuhyeung(0)->m_dGirderSpace = 1000.0;
  CKsarMainGirder& near = *m_pDeck->AddMainGirder();
  CKsarMainGirder& far = *m_pDeck->AddMainGirder();
  project.AddBeam(&near, CVector(0.2, -5, 0), CVector(0.2, 5, 0));
  project.AddBeam(&far, CVector(9.4, -5, 0), CVector(9.4, 5, 0));
  CVector a(0, 0, 0);
  CVector b(10, 0, 0);
  CKsarBearingBeam* pBeam = m_pDeck->CreateBearingAtPos(a, b, 0);
  ASSERT_NE(pBeam, nullptr);
  // w = 0.5: the start is 0.2 from its girder (moved back 0.3), the end 0.6 (left alone).
  EXPECT_NEAR(pBeam->GetLine1Stt().x, -0.3, kTol);
  // A double beam has two lines, and both starts must move together.
  EXPECT_NEAR(pBeam->GetLine2Stt().x, -0.3, kTol);
  EXPECT_NEAR(pBeam->GetLine1End().x, 10.0, kTol);
}

TEST_F(DeckBearing, ElevationsAlongBeamsAndGirders)
{
  EXPECT_EQ(m_pDeck->GetHeightAtBearing("{none}", CDPoint()), 0.0);
  // A search that finds nothing answers -1, whereas an unknown key above and a deck without
  // girders below answer 0.
  EXPECT_EQ(m_pDeck->GetTopBearingBeam_NoFix(CDPoint(0, -1), CDPoint(0, 1)), -1.0) << "nothing found";
  EXPECT_EQ(m_pDeck->GetMainGirderELAtPos(CVector()), 0.0) << "no girders";

  CKsarBearingBeam& beam = *m_pDeck->AddBearingBeam();
  beam.SetPosPlanStt(CDPoint(0, 0));
  beam.SetPosPlanEnd(CDPoint(4, 3));
  beam.SetLine1(CVector(0, 0, 1), CVector(4, 3, 2));
  // The plan line is 5 long and the point lies 2.5 along it, so the height is halfway between 1
  // and 2.
  EXPECT_DOUBLE_EQ(m_pDeck->GetHeightAtBearing(beam.GetKey(), CDPoint(2, 1.5)), 1.5);
  beam.SetPosPlanEnd(CDPoint(0, 0));
  EXPECT_EQ(m_pDeck->GetHeightAtBearing(beam.GetKey(), CDPoint(2, 1.5)), 1.0) << "coincident plan ends";

  beam.SetWallBeam(TRUE);
  EXPECT_EQ(m_pDeck->GetTopBearingBeam_NoFix(CDPoint(0, -1), CDPoint(0, 1)), 1.0) << "the wall beam's start";
  CKsarMainGirder& girder = *m_pDeck->AddMainGirder();
  project.AddBeam(&girder, CVector(-5, 0, 1), CVector(5, 0, 2));
  // The girder is crossed at x = 0, midway between its ends at z 1 and z 2, and its 1.5 is
  // returned instead of the wall beam's 1.0.
  EXPECT_DOUBLE_EQ(m_pDeck->GetTopBearingBeam_NoFix(CDPoint(0, -1), CDPoint(0, 1)), 1.5);

  girder.SetPositionStt(CVector(1, 1, 3));
  // A second girder, farther from the queried point, makes the choice of the nearest start matter.
  CKsarMainGirder& other = *m_pDeck->AddMainGirder();
  other.SetPositionStt(CVector(9, 9, 9));
  EXPECT_DOUBLE_EQ(m_pDeck->GetMainGirderELAtPos(CVector(0, 0, 3)), 3.0 + 0.2) << "nearest start + H / 2";
}

} // namespace
