// The deck entities: each finds its member through its site's decks and draws its section solid,
// whose bounding box the tests compute in closed form.
#include "Commands/DeckEntities.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/MemberEttKinds.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarUserDefLinning.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "VxRenderData.h"

#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

namespace
{

// Puts a member into a deck of a one-site project, builds the matching entity and compares the
// extent of its render triangles with figures worked out by hand. Before Make or Create the entity
// is given the site and the member's key, the two things it needs to find the member. Section
// sizes are in millimetres and positions in metres, so a 300 wide section is expected to measure
// 0.3. Catalogue types are edited in place, and a member picks its type up through the index set
// on it.
constexpr double kTol = 1e-9;

class DeckEntities : public ::testing::Test
{
protected:
  ksar::test::CTinyProject m_project;
  CKsarObj& Site() { return *m_project.Site(0); }
  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }

  // Measures an entity that is already built. It returns void because the fatal assertions need
  // that; a failure in here ends only this function, and the calling test goes on with whatever
  // the two vectors hold.
  static void Extent(const CVxEntityObj& ett, CVector& vMin, CVector& vMax)
  {
    CVxRenderData data;
    ett.GetRenderData(data);
    ASSERT_FALSE(data.m_triangles.empty());
    ASSERT_TRUE(data.GetExtent(vMin, vMax));
  }
};

TEST_F(DeckEntities, AMainGirderSweepsItsIShapeBetweenItsEnds)
{
  CKsarDBMainGirder& type = *Catalogue().GetJuhyeung(0);
  // Only the name and the type number are set. The first two figures of the name, 700 and 300, are
  // the height and width expected below.
  type.m_pBeam->m_strName = "I-700x300x13x24";
  type.m_pBeam->m_nType = 1;
  CKsarLinning* pDeck = Site().AddBokgong();
  CKsarMainGirder* pGirder = pDeck->AddMainGirder();
  pGirder->SetDBIndex(0);
  pGirder->SetPositionStt(CVector(0, 2, 10));
  pGirder->SetPositionEnd(CVector(12, 2, 10));

  CSmartBeamMainGirder ett;
  ett.SetTempObj(&Site());
  ett.SetKeyData(pGirder->GetKey());
  ASSERT_TRUE(ett.Make());
  EXPECT_EQ(ett.GetEttKind(), kEttKindMainGirder);
  // Make also links the entity to the member it found by key.
  EXPECT_EQ(ett.GetSyncData(), pGirder);
  CVector vMin, vMax;
  Extent(ett, vMin, vMax);
  // 700 deep on its axis, 300 wide across it.
  EXPECT_NEAR(vMin.x, 0.0, kTol);
  EXPECT_NEAR(vMax.x, 12.0, kTol);
  // Half of the 300 wide flange lies on each side of the axis at y = 2, which gives 1.85 to 2.15.
  EXPECT_NEAR(vMin.y, 2.0 - 0.15, kTol);
  EXPECT_NEAR(vMax.y, 2.0 + 0.15, kTol);
  EXPECT_NEAR(vMin.z, 10.0 - 0.35, kTol);
  EXPECT_NEAR(vMax.z, 10.0 + 0.35, kTol);
  // The I outline: the web is thinner than the flanges, so the solid has more than a box's faces.
  CVxRenderData data;
  ett.GetRenderData(data);
  // A box has six faces of two triangles each, so 12 is the count that a plain box would give.
  EXPECT_GT(data.m_triangles.size(), 12u);
}

TEST_F(DeckEntities, ALiningBoardIsAPlateOfItsDeckPlateType)
{
  // The built-in "B-1-750": 750 wide, 1990 long, 200 high.
  Catalogue().MakeTempBokgong(1);
  Catalogue().GetBokgong(0)->m_strName = "B-1-750";
  double* dim = Catalogue().GetBokgong(0)->m_dDim;
  // The order is width, length, height, as the extents along x, y and z below show.
  dim[0] = 750.0;
  dim[1] = 1990.0;
  dim[2] = 200.0;
  CKsarLinning* pDeck = Site().AddBokgong();
  CKsarLinningBoard* pBoard = pDeck->AddLinningBoard();
  pBoard->SetIdxDB(0);
  // Edge middles on two girders 2 m apart along y, the board centred at (5, 1, 10.1).
  pBoard->SetMidFirst(CVector(5, 0, 10.1));
  pBoard->SetMidSecond(CVector(5, 2, 10.1));
  pBoard->SetDirThick(CVector(0, 0, 1));

  CSmartBeamLinningBoard ett;
  ett.SetTempObj(&Site());
  ett.SetKeyData(pBoard->GetKey());
  ASSERT_TRUE(ett.Make());
  EXPECT_EQ(ett.GetEttKind(), kEttKindDeckPlate);
  CVector vMin, vMax;
  Extent(ett, vMin, vMax);
  EXPECT_NEAR(vMax.x - vMin.x, 0.750, kTol);
  // The edge middles are 2 m apart, yet the board measures the 1.99 of its type: it runs from y
  // 0.005 to 1.995, centred between them.
  EXPECT_NEAR(vMax.y - vMin.y, 1.990, kTol);
  EXPECT_NEAR(vMax.z - vMin.z, 0.200, kTol);
  EXPECT_NEAR((vMin.y + vMax.y) / 2, 1.0, kTol);
  EXPECT_NEAR((vMin.z + vMax.z) / 2, 10.1, kTol);
}

TEST_F(DeckEntities, ABearingBeamDrawsBothLinesOfADoubleBeam)
{
  CKsarDBBearingBeam& type = *Catalogue().GetBearing(0);
  CDBMatBeam& b = *type.m_pBeam;
  // Here the section is given by its dimensions and not by a name.
  b.m_dH = 300.0;
  b.m_dB = 300.0;
  b.m_dT1 = 10.0;
  b.m_dT2 = 15.0;
  CKsarLinning* pDeck = Site().AddBokgong();
  CKsarBearingBeam* pBeam = pDeck->AddBearingBeam();
  pBeam->SetDBIndex(0);
  pBeam->SetDouble(TRUE);
  pBeam->SetLine1(CVector(0, 0, 9), CVector(8, 0, 9));
  pBeam->SetLine2(CVector(0, 1, 9), CVector(8, 1, 9));

  CSmartBeamBearing ett;
  ett.SetTempObj(&Site());
  ett.SetKeyData(pBeam->GetKey());
  // This entity is given the key of its deck as well as the key of its beam.
  ett.SetKeyDataLinning(pDeck->GetKey());
  ASSERT_TRUE(ett.Create());
  CVector vMin, vMax;
  Extent(ett, vMin, vMax);
  // The first line lies at y = 0 and the second at y = 1, each with 0.15 of flange on both sides,
  // so only a drawing of both reaches from -0.15 to 1.15.
  EXPECT_NEAR(vMin.y, -0.15, kTol);
  EXPECT_NEAR(vMax.y, 1.15, kTol);
  // The lines are the level the girders stand on: the H-300 hangs from z 9 down to 8.7.
  EXPECT_NEAR(vMax.z, 9.0, kTol);
  EXPECT_NEAR(vMin.z, 8.7, kTol);

  // A beam that is gone leaves nothing to draw from.
  CSmartBeamBearing orphan;
  orphan.SetTempObj(&Site());
  orphan.SetKeyData("no such beam");
  EXPECT_FALSE(orphan.Make());
}

TEST_F(DeckEntities, AGirderBracingSweepsItsTypesGirderBracingSection)
{
  CKsarDBBracing* pType = Catalogue().GetBokBracing(0);
  ASSERT_NE(pType, nullptr);
  // Of the bracing type's sections, this is the one the girder bracing is drawn with; the 0.2
  // extents below come from it.
  CDBMatBeam& b = *pType->m_pSection5;
  b.m_strName = "H-200x200x8x12";
  b.m_nType = 0;
  CKsarLinning* pDeck = Site().AddBokgong();
  CKsarGirderBracing* pBracing = pDeck->AddGirderBracing();
  pBracing->SetDBIndex(0);
  pBracing->SetPositionStt(CVector(0, 0, 9));
  pBracing->SetPositionEnd(CVector(0, 3, 9));

  CSmartBeamGirderBracing ett;
  ett.SetTempObj(&Site());
  ett.SetKeyData(pBracing->GetKey());
  ASSERT_TRUE(ett.Make());
  EXPECT_EQ(ett.GetEttKind(), kEttKindGirderBracing);
  EXPECT_EQ(ett.GetSyncData(), pBracing);
  CVector vMin, vMax;
  Extent(ett, vMin, vMax);
  EXPECT_NEAR(vMin.y, 0.0, kTol);
  EXPECT_NEAR(vMax.y, 3.0, kTol);
  // The bracing runs along y, so the section's width and height show up on x and z.
  EXPECT_NEAR(vMax.x - vMin.x, 0.2, kTol);
  EXPECT_NEAR(vMax.z - vMin.z, 0.2, kTol);

  // The same entity is made again after the removal, so Make has to look the key up afresh and may
  // not rely on the member it linked earlier.
  pDeck->RemoveGirderBracing(pBracing->GetKey());
  EXPECT_FALSE(ett.Make()) << "a bracing that is gone leaves nothing to draw from";
}

TEST_F(DeckEntities, AUserDeckIsASlabUnderItsPolygon)
{
  CKsarLinning* pDeck = Site().AddBokgong();
  CKsarUserDefLinning* pArea = pDeck->AddUserDefLinning();
  for (const CVector& v : {CVector(0, 0, 5), CVector(4, 0, 5), CVector(4, 2, 5), CVector(0, 2, 5)})
    pArea->GetPolygon().Add(v);

  CSmartPieceUserLinning ett;
  ett.SetTempObj(&Site());
  ett.SetKeyData(pArea->GetKey());
  ASSERT_TRUE(ett.Create());
  EXPECT_EQ(ett.GetEttKind(), kEttKindUserDeck);
  CVector vMin, vMax;
  Extent(ett, vMin, vMax);
  EXPECT_NEAR(vMin.x, 0.0, kTol);
  EXPECT_NEAR(vMax.x, 4.0, kTol);
  EXPECT_NEAR(vMax.y, 2.0, kTol);
  // The polygon is the top face and the thickness goes downwards from it, so z = 5 is the upper
  // limit and not the middle of the slab.
  EXPECT_NEAR(vMin.z, 5.0 - kDeckSlabThick, kTol);
  EXPECT_NEAR(vMax.z, 5.0, kTol);
}

} // namespace
