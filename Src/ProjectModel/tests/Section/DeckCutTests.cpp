// The deck cut by a section line: deck middle piles and main girders written into the section's deck
// record, and the bearing-beam design records built from the bearing beams along the section.
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Fixture/DeckRecordFixture.h"
#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

class DeckCut : public CDeckRecordTest
{
protected:
  // A bearing beam across the x axis at x from y -5 to 5 (plan and beam entity, level z), listed
  // along the section with its bearing point on the axis.
  CKsarBearingBeam* AddBearing(double x, double z = 0.0)
  {
    CKsarBearingBeam* p = m_pDeck->AddBearingBeam();
    p->SetPosPlanStt(CDPoint(x, -5.0));
    p->SetPosPlanEnd(CDPoint(x, 5.0));
    m_project.AddBeam(p, CVector(x, -5.0, z), CVector(x, 5.0, z));
    m_pRec->m_arrText2.Add(p->GetKey());
    m_pRec->m_arrPoint1.Add(CVector(x, 0.0, z));
    return p;
  }

  CKsarLMidPile* AddPile(double x, double y)
  {
    CKsarLMidPile* p = m_pDeck->AddMidPile();
    p->SetPositionStt(CVector(x, y, 0.0));
    p->SetPositionEnd(CVector(x, y, -10.0));
    m_project.AddBeam(p, CVector(x, y, 0.0), CVector(x, y, -10.0));
    return p;
  }

  // A main girder along the x axis at y from x0 to x1 (stored points and beam entity).
  CKsarMainGirder* AddGirder(double x0, double x1, double y)
  {
    CKsarMainGirder* p = m_pDeck->AddMainGirder();
    p->SetPositionStt(CVector(x0, y, 0.0));
    p->SetPositionEnd(CVector(x1, y, 0.0));
    m_project.AddBeam(p, CVector(x0, y, 0.0), CVector(x1, y, 0.0));
    return p;
  }
};

TEST_F(DeckCut, MiddlePileNearestTheCutOnEachCrossedBearingBeam)
{
  CKsarBearingBeam* pB1 = AddBearing(5.0);
  CKsarBearingBeam* pB2 = AddBearing(15.0);
  CKsarBearingBeam* pB3 = AddBearing(25.0); // beyond the end of the cut
  CKsarBearingBeam* pB4 = AddBearing(10.0); // no pile within 1 m of it along the cut
  AddPile(5.2, 3.0);
  CKsarLMidPile* pOn1 = AddPile(5.5, 0.0);
  AddPile(7.0, 0.0); // 2 m from the beam line along the cut
  AddPile(15.0, 2.0);
  CKsarLMidPile* pOn2 = AddPile(14.5, -2.0); // as near as the previous one: the later wins
  CKsarLMidPile* pOn3 = AddPile(25.0, 0.5);
  pB4->SetKeyLMidPile("kept");
  m_pRec->m_arrMidPileKey.Add("stale");

  for (int run = 0; run < 2; ++run)
  {
    SCOPED_TRACE(run == 0 ? "first run" : "run again");
    m_pDanmyun->GetCrossSectionMidPile(m_pDeck->GetKey(), CVector(0, 0, 0), CVector(20, 0, 0));
    ASSERT_EQ(m_pRec->m_arrMidPileKey.GetSize(), 2);
    ASSERT_EQ(m_pRec->m_arrMidPilePos.GetSize(), 2);
    ASSERT_EQ(m_pRec->m_arrMidPileKey2.GetSize(), 2);
    EXPECT_EQ(m_pRec->m_arrMidPileKey[0], pOn1->GetKey());
    EXPECT_EQ(m_pRec->m_arrMidPileKey2[0], pB1->GetKey());
    EXPECT_EQ(m_pRec->m_arrMidPilePos[0].x, 5.5);
    EXPECT_EQ(m_pRec->m_arrMidPileKey[1], pOn2->GetKey());
    EXPECT_EQ(m_pRec->m_arrMidPileKey2[1], pB2->GetKey());
  }
  EXPECT_EQ(pB1->GetKeyLMidPile(), pOn1->GetKey());
  EXPECT_EQ(pB3->GetKeyLMidPile(), pOn3->GetKey()) << "set on the beam although the cut misses it";
  EXPECT_EQ(pB4->GetKeyLMidPile(), "kept");

  // Without the deck or its record nothing changes.
  m_pDanmyun->GetCrossSectionMidPile("no deck", CVector(0, 0, 0), CVector(20, 0, 0));
  EXPECT_EQ(m_pRec->m_arrMidPileKey.GetSize(), 2);
}

TEST_F(DeckCut, NearestGirderBetweenTwoCrossedBearingBeamsOnce)
{
  AddBearing(5.0, 1.0);
  AddBearing(15.0, 2.0);
  AddBearing(30.0); // no girder reaches it
  AddGirder(4.0, 16.0, -1.0);
  CKsarMainGirder* pNear = AddGirder(4.0, 16.0, 0.5);
  AddGirder(4.0, 16.0, 3.0);
  AddGirder(4.0, 9.0, 0.0); // rests on one bearing beam only

  m_pDanmyun->GetCrossSectionMainGrider(m_pDeck->GetKey(), CVector(0, 0, 0), CVector(40, 0, 0));
  ASSERT_EQ(m_pRec->m_arrMainGirderKey.GetSize(), 1);
  EXPECT_EQ(m_pRec->m_arrMainGirderKey[0], pNear->GetKey());
  const CDBMatBeam* pBeam = pNear->GetBeam();
  const double dHalf = pBeam ? pBeam->m_dH * 0.5 * 0.001 : 0.0;
  // The support points lie on the line of the bearing points, square to the girder ends along the
  // bearing beams, at the bearing levels plus half the girder depth.
  const CVector vStt = m_pRec->m_arrMainGirderStt[0];
  const CVector vEnd = m_pRec->m_arrMainGirderEnd[0];
  EXPECT_NEAR(vStt.x, 4.0, 1e-12);
  EXPECT_NEAR(vStt.y, 0.0, 1e-12);
  EXPECT_NEAR(vStt.z, 1.0 + dHalf, 1e-12);
  EXPECT_NEAR(vEnd.x, 16.0, 1e-12);
  EXPECT_NEAR(vEnd.z, 2.0 + dHalf, 1e-12);
}

TEST_F(DeckCut, CutThroughOneBearingBeamAddsNoGirder)
{
  AddBearing(5.0);
  AddBearing(15.0);
  AddGirder(4.0, 16.0, 0.0);
  m_pDanmyun->GetCrossSectionMainGrider(m_pDeck->GetKey(), CVector(0, 0, 0), CVector(10, 0, 0));
  EXPECT_EQ(m_pRec->m_arrMainGirderKey.GetSize(), 0);
}

TEST_F(DeckCut, BearingBeamRecordsPerPairWithSpacingsAndBolts)
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(&m_site);
  ASSERT_NE(pDB, nullptr);
  ASSERT_GT(pDB->GetPieceBracketSize(), 0);
  pDB->GetPieceBracket(0)->m_nBoltRows = 3;

  // The first beam rests on a slurry wall, the second on a deck middle pile alone under it, the
  // third on nothing.
  CKsarRetainingWall* pWall = m_site.AddRetainingWall();
  pWall->AddBit()->SetIdxDB(0);
  CKsarDBRetainingWall* pWallDB = pWall->GetDBDataBit(pWall->GetBitKeyOfTopElev());
  ASSERT_NE(pWallDB, nullptr);
  pWallDB->m_nWallKind = 5;
  CKsarBearingBeam* pOnWall = AddBearing(0.0);
  pOnWall->SetOnWall(TRUE);
  pOnWall->SetKeyRetWall(pWall->GetKey());
  pOnWall->SetIdxPieceBracket(0);
  CKsarBearingBeam* pOnPile = AddBearing(5.0);
  pOnPile->SetKeyLMidPile(AddPile(5.0, 0.0)->GetKey());
  pOnPile->SetIdxPieceBracket(-1); // no bracket record: no bolts
  AddBearing(10.0);
  // A second deck record of another deck continues the running numbers.
  CKsarLinning* pDeck2 = m_site.AddBokgong();
  CKsarDanmyunRegularLinning* pRec2 = m_pDanmyun->AddRegularLinning(-1);
  pRec2->m_strLinningKey = pDeck2->GetKey();
  for (int k = 0; k < 3; ++k)
    pRec2->m_arrText2.Add(pDeck2->AddBearingBeam()->GetKey());
  pRec2->m_arrText2.InsertAt(1, "no such beam"); // breaks the two pairs around it

  m_site.SetDesignBearignBeam(-1, -1);
  ASSERT_EQ(m_pRec->GetBearingBeamSize(), 2);
  const CKsarBearingBeamDesign* p1 = m_pRec->GetBearingBeam(0);
  EXPECT_EQ(p1->m_strName, "주형받침보1 - 주형받침보2");
  EXPECT_EQ(p1->m_nId, 1);
  EXPECT_EQ(p1->m_beam1.m_strKey, pOnWall->GetKey());
  EXPECT_EQ(p1->m_beam1.m_dValue, 1.0) << "slurry wall";
  EXPECT_EQ(p1->m_beam1.m_dBracket, 6.0);
  const double dCatalogueSpace = m_pDeck->GetMidPile(pOnPile->GetKeyLMidPile())->GetDBData()->m_dSpace;
  EXPECT_EQ(p1->m_beam2.m_dValue, dCatalogueSpace) << "a pile alone takes its catalogue spacing";
  EXPECT_EQ(p1->m_beam2.m_dBracket, 0.0);
  const CKsarBearingBeamDesign* p2 = m_pRec->GetBearingBeam(1);
  EXPECT_EQ(p2->m_strName, "주형받침보2 - 주형받침보3");
  EXPECT_EQ(p2->m_beam2.m_dValue, 0.0) << "neither wall nor pile";
  ASSERT_EQ(pRec2->GetBearingBeamSize(), 1);
  EXPECT_EQ(pRec2->GetBearingBeam(0)->m_strName, "주형받침보3 - 주형받침보4");
  EXPECT_EQ(pRec2->GetBearingBeam(0)->m_beam1.m_strKey, pRec2->m_arrText2[2]);

  // A sheet-pile wall also gives 1.0; another wall kind its side-pile spacing.
  pWallDB->m_nWallKind = 6;
  m_site.SetDesignBearignBeam(0, 0);
  EXPECT_EQ(m_pRec->GetBearingBeam(0)->m_beam1.m_dValue, 1.0);
  pWallDB->m_nWallKind = 0;
  m_site.SetDesignBearignBeam(0, 0);
  EXPECT_EQ(m_pRec->GetBearingBeam(0)->m_beam1.m_dValue, pWall->GetCtcSidePile(pWall->GetSidePileFirstKey()));
}

TEST_F(DeckCut, PhaseThreeCutsTheDeckWhenThePileListsAreOutOfStep)
{
  AddBearing(5.0);
  CKsarLMidPile* pPile = AddPile(5.0, 0.0);
  m_pDanmyun->m_arrVecPoint.Add(CVector(0, 0, 0));
  m_pDanmyun->m_arrVecPoint.Add(CVector(20, 0, 0));
  m_pRec->m_arrMidPileKey.Add(pPile->GetKey()); // without its bearing key
  pPile->GetCheck().m_dLoadFactor = -1.0;
  m_site.SetDefaultBokgongCalc(3, 0);
  ASSERT_EQ(m_pRec->m_arrMidPileKey2.GetSize(), 1);
  EXPECT_EQ(m_pRec->m_arrMidPileKey2[0], m_pRec->m_arrText2[0]);
  EXPECT_EQ(pPile->GetCheck().m_dLoadFactor, 2.0) << "the rebuilt list is then processed";
}

} // namespace
