// The deck and the middle piles on the cross section of the fixture's drawing section: bearing beams,
// girders and deck plates, the pure geometry behind them, and the middle-pile stiffeners drawn once
// per section on the side away from the nearest pile.
#include "Sections/DeckSectionGeometry.h"
#include "Sections/MidPilePositions.h"

#include "DrawingPurity.h"
#include "SectionMembersCase.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLinning.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

struct CDeckCase : CSectionMembersCase
{
  CKsarDanmyunRegularLinning& Record() { return *Danmyun().GetRegularLinning(LONG{0}); }
  CSkedra DrawDeck()
  {
    const CString key = Record().m_strLinningKey;
    return Draw([&](CKsarDrawGen& gen, CSkedra* d)
                { gen.DrawCrossSection_RegularLinning(d, 1, section.nDesignSec, key); });
  }
  // The left wall-borne bearing beam alone, centred at the origin with its support on its smaller-x side.
  CSkedra DrawBearingBeam()
  {
    const CString deck = Record().m_strLinningKey, beam = Record().m_arrText2[0];
    return Draw(
        [&](CKsarDrawGen& gen, CSkedra* d)
        { gen.DrawCrossSection_BearingBeam(d, 1, section.nDesignSec, deck, beam, CDPoint(), 10.0, 1, 1); });
  }
  CSkedra DrawSupportPiles()
  {
    return Draw([&](CKsarDrawGen& gen, CSkedra* d)
                { gen.DrawCrossSection_MidPile(d, 1, section.nDesignSec, "", 1); });
  }
  // The stand index of the first stand of the type.
  LONG StandOfType(LONG nType)
  {
    for (LONG i = 0; i < Danmyun().GetDanmyunStandSize(); ++i)
      if (Danmyun().GetDanmyunStand(i)->GetType() == nType)
        return i;
    return -1;
  }
};

size_t TextsStartingWith(const CSkedraBase& dom, const char* prefix)
{
  size_t n = 0;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkText* t = e.As<CSkText>(); t && t->strText.Find(prefix) == 0)
      ++n;
  return n;
}

// The middle-pile stiffeners' leaders ("수평보강재" with code 0 or 4; the horizontal stiffeners' have 1).
std::vector<const CSkLeader*> PileStiffenerLeaders(const CSkedraBase& dom)
{
  std::vector<const CSkLeader*> out;
  for (const CSkLeader* l : LeadersTitled(dom, "수평보강재"))
    if (l->nCode != 1)
      out.push_back(l);
  return out;
}

} // namespace

TEST(CrossSectionDeckGeometry, GirderEndsPutTheNearerEndFirst)
{
  const struct
  {
    CVector g1, g2;
    double x1, x2;
  } cases[] = {
      {{2, 0, 7}, {9, 0, 7}, 2000, 9000},   // both ahead, already in order
      {{9, 0, 7}, {2, 0, 7}, 2000, 9000},   // reversed: the nearer end comes first
      {{-3, 0, 7}, {5, 0, 7}, -3000, 5000}, // straddling the reference point
      {{6, 0, 7}, {-1, 0, 7}, -1000, 6000},
  };
  for (const auto& c : cases)
  {
    const CGirderEnds ends = GirderSectionEnds(CDPoint(0, 0), c.g1, c.g2);
    EXPECT_DOUBLE_EQ(ends.first.x, c.x1);
    EXPECT_DOUBLE_EQ(ends.second.x, c.x2);
    EXPECT_DOUBLE_EQ(ends.first.y, 7000.0);
  }
}

TEST(CrossSectionDeckGeometry, MarksAtTheSpacingAndNoneForADamagedOne)
{
  EXPECT_TRUE(MarkPositions(0, 1500, 2000).empty()); // shorter than the spacing
  const std::vector<double> exact = MarkPositions(100, 6000, 2000);
  ASSERT_EQ(exact.size(), 3u);
  EXPECT_DOUBLE_EQ(exact.back(), 6100.0); // the last mark at the second end
  EXPECT_EQ(MarkPositions(0, 7500, 750).size(), 10u);
  for (double bad :
       {0.0, -750.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    EXPECT_TRUE(MarkPositions(0, 7500, bad).empty()) << bad;
}

TEST(CrossSectionDeckGeometry, NearestPileTakesTheLaterOnEqualDistances)
{
  EXPECT_FALSE(NearestPilePosition({}, 5.0));
  EXPECT_DOUBLE_EQ(*NearestPilePosition({4.0, 6.0}, 5.0), 6.0);
  EXPECT_DOUBLE_EQ(*NearestPilePosition({4.0, 9.0}, 5.0), 4.0);
}

TEST(CrossSectionDeck, WallBorneBeamOnItsFarSideAloneCarriesTheLeaders)
{
  CDeckCase c;
  const CSkedra dom = c.DrawDeck();
  // Of the three bearing beams only the left wall-borne one (its wall at smaller x) is labelled.
  const std::vector<const CSkLeader*> beams = LeadersTitled(dom, "주형받침보");
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_LT(beams[0]->p.x, kSectionDeckBeams[1] * 1000.0);
  EXPECT_EQ(LeadersTitled(dom, "PieceBracket").size(), 1u);
  EXPECT_EQ(TextsStartingWith(dom, "주형보 "), 2u);
  EXPECT_EQ(TextsStartingWith(dom, "복공판 "), 2u);
  // The deck's own middle pile; its stiffeners belong to the section's support-system call.
  EXPECT_EQ(TextsStartingWith(dom, "MID PILE - "), 1u);
  EXPECT_TRUE(PileStiffenerLeaders(dom).empty());
  EXPECT_EQ(dom.GetDroppedCount(), 0);
}

TEST(CrossSectionDeck, BracketBoltRowHasTheCatalogueCountAndAChannelOneTopBolt)
{
  CDeckCase c;
  CKsarDBDefault& db = *c.project.Catalogue().m_pDBDefault;
  CKsarDBPieceBracket& bracket = *db.GetPieceBracket(0);
  const auto bolts = [&](LONG n)
  {
    bracket.m_nBoltRows = n;
    return EntitiesOfEnv(c.DrawBearingBeam(), 50).size();
  };
  const size_t none = bolts(0), one = bolts(1), four = bolts(4);
  ASSERT_GT(one, none);
  EXPECT_EQ(four - none, 4 * (one - none)); // a row of n bolts, none for n = 0
  const size_t perBolt = one - none;
  // An H section: both compartments hatched, a bolt through each and two through the bracket's top
  // plate; a channel: the right compartment alone, one bolt there and one in the top plate.
  const size_t hBolts = bolts(0);
  EXPECT_EQ(EntitiesOfKind(c.DrawBearingBeam(), ESkedraKind::Hatch).size(), 2u);
  db.GetBearing(0)->m_pBeam->m_nType = 4;
  EXPECT_EQ(EntitiesOfKind(c.DrawBearingBeam(), ESkedraKind::Hatch).size(), 1u);
  EXPECT_EQ(hBolts - bolts(0), 2 * perBolt);
}

TEST(CrossSectionDeck, FlagsNotPairedWithTheBeamsDropTheWholeDeck)
{
  CDeckCase c;
  c.Record().m_arrPoint2.RemoveAt(2);
  EXPECT_EQ(c.DrawDeck().GetObjCount(), 0);
}

TEST(CrossSectionDeck, DrawingLeavesProjectAndCatalogueAsStored)
{
  CDeckCase c;
  c.DrawWalls(); // the section points are the drawing's one write; store them first
  ExpectDrawingLeavesDataUnchanged(c.project,
                                   [&]
                                   {
                                     c.DrawDeck();
                                     c.DrawSupportPiles();
                                     c.Draw([&](CKsarDrawGen& gen, CSkedra* d)
                                            { gen.DrawCrossSection(d, 1, c.section.nDesignSec); });
                                   });
}

TEST(CrossSectionMidPiles, StiffenerLabelAtTheLargerOfTwoOnTheSideAwayFromThePile)
{
  CDeckCase c;
  const CSkedra dom = c.DrawSupportPiles();
  EXPECT_EQ(TextsStartingWith(dom, "MID PILE - "), 1u);
  const std::vector<const CSkLeader*> labels = PileStiffenerLeaders(dom);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_GT(labels[0]->p.x, kSectionSupportPileX * 1000.0);
  EXPECT_EQ(labels[0]->nCode, 0);
  EXPECT_GT(labels[0]->dShelf, 0.0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
}

TEST(CrossSectionMidPiles, StiffenerOverThePileFacesTheSmallerX)
{
  CDeckCase c;
  // One stiffener exactly over the support pile: R = −1.
  const LONG nFirst = c.StandOfType(10);
  c.Danmyun().GetDanmyunStand(nFirst)->SetPos(CDPoint(kSectionSupportPileX * 1000.0, 5000.0));
  c.Danmyun().RemoveDanmyunStand(nFirst + 1);
  const CSkedra dom = c.DrawSupportPiles();
  const std::vector<const CSkLeader*> labels = PileStiffenerLeaders(dom);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->nCode, 4);
  EXPECT_LT(labels[0]->dShelf, 0.0);
}

TEST(CrossSectionMidPiles, WithoutPilesSidesPointToPlusX)
{
  CDeckCase c;
  c.Danmyun().RemoveDanmyunStand(c.StandOfType(7));
  c.Danmyun().RemoveRegularLinning(0);
  // The left stiffener (at 10.7 m) no longer has the pile on its larger-x side.
  c.Danmyun().RemoveDanmyunStand(c.StandOfType(10) + 1);
  const CSkedra dom = c.DrawSupportPiles();
  EXPECT_EQ(TextsStartingWith(dom, "MID PILE - "), 0u);
  const std::vector<const CSkLeader*> labels = PileStiffenerLeaders(dom);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->nCode, 0);
}

TEST(CrossSectionMidPiles, StiffenersDrawnOnceWhateverTheNumberOfDecks)
{
  CDeckCase c;
  // A second record of the same deck: the deck is drawn twice, its piles' stiffeners still once.
  c.Danmyun().AddRegularLinning(-1)->m_strLinningKey = c.Record().m_strLinningKey;
  const CSkedra dom =
      c.Draw([&](CKsarDrawGen& gen, CSkedra* d) { gen.DrawCrossSection(d, 1, c.section.nDesignSec); });
  EXPECT_EQ(PileStiffenerLeaders(dom).size(), 1u);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
}
