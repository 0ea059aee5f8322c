// The deck and obstacle steps of the design-section sync on the two-wall site: the regular-deck
// records with their bearing beams in order along the section and their flags, each deck keeping its
// own beams, the girder fallback list; the obstacle cut outlines and the rings moved onto the section.
#include "SectionSiteFixture.h"

#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "Deck/KsarBearingBeam.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarDanmyunRegularLinning.h"

namespace
{

using ksar::test::SectionSite;

constexpr double kTol = 1e-9;

class SectionSyncDeck : public SectionSite
{
protected:
  void SetUp() override
  {
    SectionSite::SetUp();
    AddTwoWalls();
    OpenPage();
    AddDeckItem();
  }
  CKsarDanmyun& SyncSection() { return *SyncNew(AddSectionPiece(10.0, -2.0, 10.0)).GetDanmyun(); }
  CKsarLinning& AddDeck() { return AddPitDeck(2.0, 0.2, 18.0, 7.8, 10.0); }
};

TEST_F(SectionSyncDeck, BearingBeamsInOrderAlongTheSectionWithTheirSettledFlags)
{
  CKsarLinning& deck = AddDeck();
  // Met in list order at 4 m, 7.7 m and 0.3 m from the reference point (wall A's face at y 0).
  CKsarBearingBeam& onPiles = AddBeam(deck, CVector(6, 4, 9.5), CVector(14, 4, 9.5));
  // On wall B with no wall key: the wall's top-line end (20, 8) lies 0.3 m across the beam.
  CKsarBearingBeam& onB = AddBeam(deck, CVector(5, 7.7, 9.5), CVector(21, 7.7, 9.5));
  onB.SetSideFlag(1);
  CKsarBearingBeam& onA = AddBeam(deck, CVector(8, 0.3, 9.0), CVector(12, 0.3, 10.0));
  onA.SetKeyRetWall(m_pWallA->GetKey());
  const CKsarDanmyun& d = SyncSection();

  ASSERT_EQ(d.GetRegularLinningSize(), 1);
  const CKsarDanmyunRegularLinning& rec = *d.GetRegularLinning(LONG{0});
  EXPECT_EQ(rec.m_strLinningKey, deck.GetKey());
  EXPECT_EQ(rec.m_strText, "복공1");
  ASSERT_EQ(rec.m_arrText2.GetSize(), 3);
  EXPECT_EQ(rec.m_arrText2[0], onA.GetKey());
  EXPECT_EQ(rec.m_arrText2[1], onPiles.GetKey());
  EXPECT_EQ(rec.m_arrText2[2], onB.GetKey());
  EXPECT_NEAR((rec.m_arrPoint1[0] - CVector(10, 0.3, 9.5)).GetLength(), 0.0, kTol) << "the beam's level there";
  ASSERT_EQ(rec.m_arrPoint2.GetSize(), 3);
  ASSERT_EQ(rec.m_arrValue.GetSize(), 3);
  EXPECT_EQ(rec.m_arrValue[0], 5.0) << "the cardinal point";
  // (cardinal point, wall support, side): this sync's flags, settled before they are recorded.
  EXPECT_NEAR((rec.m_arrPoint2[0] - CVector(5, 1, 1)).GetLength(), 0.0, kTol) << "wall A faces (1, 0)";
  EXPECT_NEAR((rec.m_arrPoint2[1] - CVector(5, 0, 0)).GetLength(), 0.0, kTol) << "on piles";
  EXPECT_NEAR((rec.m_arrPoint2[2] - CVector(5, 1, 0)).GetLength(), 0.0, kTol) << "wall B faces (-1, 0)";
  EXPECT_EQ(onB.GetKeyRetWall(), m_pWallB->GetKey()) << "the wall found across the beam becomes its wall";
  EXPECT_EQ(onA.GetWallSupportFlag(), 1);
  EXPECT_EQ(onPiles.GetWallSupportFlag(), 0);
}

TEST_F(SectionSyncDeck, EachDeckKeepsItsOwnBeamsAndGetsTheGirdersTheSectionMeets)
{
  CKsarLinning& first = AddDeck();
  CKsarLinning& second = AddDeck();
  const CKsarBearingBeam& a = AddBeam(first, CVector(6, 3, 9.5), CVector(14, 3, 9.5));
  const CKsarBearingBeam& b = AddBeam(second, CVector(6, 5, 9.0), CVector(14, 5, 9.0));
  // A second bearing-beam piece at the same crossing point and level: one entry.
  AddBeam(first, CVector(6, 3, 9.5), CVector(14, 3, 9.5));
  const CSmartBeamMainGirder& girder = AddGirder(first, CVector(9.5, 1, 9.8), CVector(10.5, 2, 9.8));
  const CKsarDanmyun& d = SyncSection();

  ASSERT_EQ(d.GetRegularLinningSize(), 2);
  const CKsarDanmyunRegularLinning& r1 = *d.GetRegularLinning(LONG{0});
  const CKsarDanmyunRegularLinning& r2 = *d.GetRegularLinning(LONG{1});
  EXPECT_EQ(r1.m_strText, "복공1");
  EXPECT_EQ(r2.m_strText, "복공2");
  ASSERT_EQ(r1.m_arrText2.GetSize(), 1) << "one entry for the two pieces, none for the second deck's beam";
  ASSERT_EQ(r2.m_arrText2.GetSize(), 1);
  EXPECT_EQ(r2.m_arrText2[0], b.GetKey());
  EXPECT_EQ(r1.m_arrText2[0], a.GetKey());
  // No girder spans two cut beams: the girder piece the section meets is the fallback.
  EXPECT_EQ(r1.m_arrMainGirderKey.GetSize(), 0);
  ASSERT_EQ(r1.m_arrText4.GetSize(), 1);
  EXPECT_EQ(r1.m_arrText4[0], girder.GetKey());
  EXPECT_NEAR((r1.m_arrPoint3[0] - CVector(10, 1.5, 9.8)).GetLength(), 0.0, 1e-6);
  EXPECT_EQ(r2.m_arrText4.GetSize(), 0) << "the girder belongs to the first deck";
}

TEST_F(SectionSyncDeck, NoLiningBoardOnTheSectionLineGivesNoRecord)
{
  CKsarLinning& deck = AddDeck();
  m_pBoard->SetMidFirst(CVector(14, 1, 10));
  m_pBoard->SetMidSecond(CVector(16, 1, 10));
  AddBeam(deck, CVector(6, 3, 9.5), CVector(14, 3, 9.5));
  EXPECT_EQ(SyncSection().GetRegularLinningSize(), 0);
}

// ---- obstacles ----------------------------------------------------------------------------------

class SectionSyncObstacle : public SectionSyncDeck
{
protected:
  // A planar obstacle of the obstacle item through the points.
  void AddObstacle(std::initializer_list<CVector> pts)
  {
    CVectorArray arr;
    for (const CVector& p : pts)
      arr.Add(p);
    auto* pPiece = new CSmartEntityPiece(kEttKindObstacle);
    pPiece->SetBoundaryArray(arr);
    m_project.Orbent().GetFixedLt(OrbentFixedLt::Obstacle)->TakeLtEtt(pPiece);
  }
  // A vertical square of the obstacle kind parallel to the section at x, y 3 to 4, z 3 to 4.
  void AddBeside(double x) { AddObstacle({{x, 3, 4}, {x, 3, 3}, {x, 4, 3}, {x, 4, 4}}); }
};

TEST_F(SectionSyncObstacle, ACutObstacleGivesItsOutlineAndANearOneItsRingOnTheSection)
{
  AddObstacle({{8, 1, 5}, {12, 1, 5}, {12, 2, 5}, {8, 2, 5}}); // cut by the section plane
  AddBeside(12.0);                                            // 2.0 m away: taken
  const CKsarDanmyun& d = SyncSection();
  ASSERT_EQ(d.GetDanmyunUtilitySize(), 2);
  const CKsarDanmyunUtility& cut = *d.GetDanmyunUtility(LONG{0});
  EXPECT_EQ(cut.GetBound(), 0);
  CVectorArray outline;
  cut.GetVectorArray(outline);
  ASSERT_EQ(outline.GetSize(), 2);
  EXPECT_NEAR(outline[0].x, 10.0, kTol);
  const CKsarDanmyunUtility& ring = *d.GetDanmyunUtility(LONG{1});
  EXPECT_EQ(ring.GetBound(), 1);
  CVectorArray pts;
  ring.GetVectorArray(pts);
  ASSERT_EQ(pts.GetSize(), 5) << "four points and the first again";
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    EXPECT_NEAR(pts[i].x, 10.0, kTol) << "moved onto the section line";
  EXPECT_NEAR((pts[4] - pts[0]).GetLength(), 0.0, kTol);
  EXPECT_NEAR(pts[0].z, 4.0, kTol) << "each point at its own elevation";
}

TEST_F(SectionSyncObstacle, RingsBeyondTheRangeFlatOrTooShortArePassedOver)
{
  AddBeside(12.001);                                          // 2.001 m away
  AddObstacle({{11, 3, 3}, {11.5, 4, 3}, {11, 5, 3}, {11.5, 6, 3}}); // all at one elevation
  AddObstacle({{11, 3, 4}, {11, 3, 3}, {11, 4, 3}});          // three points
  AddObstacle({{11, 3, 4}, {11.5, 3, 4}, {11.5, 3, 3}, {11, 3, 3}}); // two points land together
  EXPECT_EQ(SyncSection().GetDanmyunUtilitySize(), 0);
}

} // namespace
