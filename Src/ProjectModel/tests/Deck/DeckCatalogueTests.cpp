// The deck members' reads of the member catalogue: type texts, stiffener sizes, piece-bracket types
// shared by their members, and the legacy stiffener section, which never writes the catalogue.
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Catalogue sizes are in millimetres and the members answer in metres. An index outside the list
// is handled differently by side: below zero there is no type, past the end the girder falls back
// to the first one.
TEST(DeckCatalogue, TypeTextsAndSizes)
{
  CTinyProject project(1);
  CKsarDBDefault& db = *project.Catalogue().m_pDBDefault;
  CKsarLinning& deck = *project.Site(0)->AddBokgong();
  // Stops the test before entry 0 is dereferenced if the default catalogue has no girder types.
  ASSERT_GE(db.GetJuhyeungSize(), 1);
  CDBMatBeam& girder = *db.GetJuhyeung(0)->m_pBeam;
  girder.m_strName = "H-588x300x12x20";
  girder.m_dB = 300.0;
  girder.m_dT2 = 20.0;
  db.GetJuhyeung(0)->m_dStiffThick = 12.0;

  CKsarGirderStiffner* pStiff = deck.AddGirderStiffner();
  // Half the flange width less 20 mm: 150 - 20 = 130 mm, so 0.13 m. The stiffener was given no
  // sizes of its own; they come from girder type 0.
  EXPECT_DOUBLE_EQ(pStiff->GetBreadth(), (300.0 * 0.5 - 20.0) * 0.001);
  EXPECT_DOUBLE_EQ(pStiff->GetThick(), 12.0 * 0.001);

  CKsarMainGirder* pGirder = deck.AddMainGirder();
  pGirder->SetDBIndex(-1);
  EXPECT_EQ(pGirder->GetStrBeamType(), "") << "a negative index has no type";
  pGirder->SetDBIndex(db.GetJuhyeungSize());
  EXPECT_EQ(pGirder->GetStrBeamType(), "H-588x300x12x20") << "past the end: the first type";

  CKsarBearingBeam* pBeam = deck.AddBearingBeam();
  CDBMatBeam& bearing = *db.GetBearing(0)->m_pBeam;
  bearing.m_dH = 300.0;
  bearing.m_dB = 305.0;
  bearing.m_dT1 = 15.0;
  bearing.m_dT2 = 15.5;
  // The text follows the four sizes set above, in the order H, B, T1, T2, and a fraction is kept
  // without padding zeros.
  EXPECT_EQ(pBeam->GetStrBeamType(), "H-300x305x15x15.5");
  pBeam->SetDBIndex(-1);
  EXPECT_EQ(pBeam->GetStrBeamType(), "") << "no type: an empty text";
  // This beam belongs to no deck, so it has no way to a catalogue and must answer null.
  CKsarBearingBeam loose;
  EXPECT_EQ(loose.GetBeam(), nullptr) << "no site";
}

TEST(DeckCatalogue, ChosenDeckMiddlePileTypeIsTheOneDoubleBeamsStraddle)
{
  CTinyProject project(1);
  CKsarDBDefault& db = *project.Catalogue().m_pDBDefault;
  ASSERT_GE(db.GetLMidPileSize(), 2);
  db.GetLMidPile(0)->m_pBeam->m_dH = 300.0;
  db.GetLMidPile(1)->m_pBeam->m_dH = 400.0;
  CKsarBearingBeam& beam = *project.Site(0)->AddBokgong()->AddBearingBeam();
  EXPECT_DOUBLE_EQ(beam.GetDoubleOffset(), 0.15);
  // Only the catalogue's selection changes and the beam is not touched, so the offset has to be
  // looked up at each call: 400 mm / 2 = 0.2 m. Caching it in the beam would break this.
  db.m_nSelLMidPile = 1;
  EXPECT_DOUBLE_EQ(beam.GetDoubleOffset(), 0.2) << "half the chosen type's height";
}

// Both members start on entry 0, though they are of different kinds, so a record set through one
// is seen through the other.
TEST(DeckCatalogue, PieceBracketTypeIsSharedByItsMembers)
{
  CTinyProject project(1);
  CKsarDBDefault& db = *project.Catalogue().m_pDBDefault;
  CKsarLinning& deck = *project.Site(0)->AddBokgong();
  ASSERT_GE(db.GetPieceBracketSize(), 1);
  CKsarPeaceBracket_BearingBeam* pA = deck.AddDataBearing_PeaceBracket();
  CKsarPeaceBracket_LMidPile* pB = deck.AddDataLMidPile_PeaceBracket();
  CKsarDBPieceBracket record;
  record.m_strName = "BRACKET-X";
  pA->SetDBPeaceBracket(&record);
  EXPECT_EQ(pB->GetDBPeaceBracket()->m_strName, "BRACKET-X") << "the catalogue entry itself changed";
  // Compares addresses: the member hands out the catalogue's own section, not a copy.
  EXPECT_EQ(pA->GetMatBeam(), db.GetPieceBracket(0)->m_pBeam.get());
  // The size is the first index past the list. Unlike the main girder above, a piece bracket does
  // not fall back to the first type.
  pB->SetDBIndex(db.GetPieceBracketSize());
  EXPECT_EQ(pB->GetMatBeam(), nullptr) << "an index past the list has no type";
}

TEST(DeckCatalogue, LegacyStiffenerSectionIsAPureRead)
{
  CTinyProject project(1);
  CKsarDBDefault& db = *project.Catalogue().m_pDBDefault;
  // Two entries are needed because the small section is read from entry 1.
  ASSERT_GE(db.GetMidPileStiffnerSize(), 2);
  CKsarLMidPileStiffner stiffener;
  // The stiffener is not created through a deck, so it is handed the site through which it reaches
  // the catalogue.
  stiffener.SetTempObj(project.Site(0));
  stiffener.SetIdxDB(0);
  struct Case
  {
    const char* name;
    LONG nSize;
    CDBMatBeam* pExpected;
    const char* strType;
  };
  CDBMatBeam& large = *db.GetMidPileStiffner(0)->m_pHorBig;
  CDBMatBeam& small = *db.GetMidPileStiffner(1)->m_pHorSmall;
  large.m_strName = "H-300x300x10x15";
  large.m_dH = 300.0;
  small.m_strName = "L-90x90x10x10";
  for (const Case& c : {Case{"large: the entry's large section", 1, &large, "대형"},
                        Case{"small: the small section of entry 1", 2, &small, "소형"}})
  {
    SCOPED_TRACE(c.name);
    // The index stays 0 in both cases; the size kind alone moves the answer from entry 0's large
    // section to entry 1's small one.
    stiffener.SetSizeKind(c.nSize);
    EXPECT_EQ(stiffener.GetDBMatBeam(), c.pExpected);
    EXPECT_EQ(stiffener.GetStrType(), c.strType);
    EXPECT_EQ(stiffener.GetStrBeamType(), c.pExpected->m_strName);
  }

  // An entry without a section name answers null and is left as it is (nothing is filled in).
  large.m_strName.Empty();
  // The loop left the kind at small, so it is set back to read the section whose name was just
  // emptied.
  stiffener.SetSizeKind(1);
  // The name alone decides: the height is still 300, yet the section counts as absent.
  EXPECT_EQ(stiffener.GetDBMatBeam(), nullptr);
  EXPECT_TRUE(large.m_strName.IsEmpty());
  EXPECT_EQ(stiffener.GetStrBeamType(), "");

  // A catalogue without stiffener entries.
  db.MakeTempMidPileStiffner(0);
  // Kind 2 would read entry 1, which the emptied list no longer has, so the answer must be null.
  stiffener.SetSizeKind(2);
  EXPECT_EQ(stiffener.GetDBMatBeam(), nullptr);
}

} // namespace
