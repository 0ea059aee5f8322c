// The deck writer's decks read by the engine: the golden deck value by value, every card the writer
// can emit (those it never writes accepted with a warning), and damaged copies of the golden deck
// that never crash or hang the engine.
#include "Deck/DeckCheck.h"
#include "Deck/DeckReader.h"
#include "Fixtures/ModelDecks.h"

#include "Cp949.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace ksar::test
{
namespace
{

// Reads the file afresh on each call, so no test sees bytes another has changed. The first test
// below compares these bytes with literal values, so a change to the deck file needs the same
// change there.
std::string GoldenDeck()
{
  return ReadAll(std::string(KSAR_TEST_DATA_DIR) + "/davor_three_stages.dat");
}

// Reads and checks the deck without analysing it. List sizes are asserted before an element is
// taken, since an EXPECT would carry on after a mismatch and index past the end of an empty list.
TEST(DeckReader, GoldenDeckOfTheWriter)
{
  CWallDeck deck = ReadWallDeck(GoldenDeck());
  CheckWallDeck(deck);
  // The literals here are UTF-8 while the deck's texts are held as CP949 bytes, so the expected
  // text is converted before the comparison.
  EXPECT_EQ(deck.m_strTitle, Utf8ToCp949("가시설_단면1_1"));
  EXPECT_EQ(deck.m_nUnit, WallUnitSystem::TonfMetre);
  ASSERT_EQ(deck.m_arrSoil.size(), 1u);
  const WallDeckSoil& soil = deck.m_arrSoil[0];
  EXPECT_EQ(soil.m_strName, Utf8ToCp949("매립토"));
  const double soilValues[] = {
      soil.m_dUnitWeight, soil.m_dSubmergedWeight, soil.m_dCohesion,    soil.m_dFriction,
      soil.m_dKs,         soil.m_dCohesionExc,     soil.m_dFrictionExc, soil.m_dKsExc};
  const double soilExpected[] = {1.8, 0.8, 0.0, 30.0, 2000.0, 0.0, 30.0, 2000.0};
  // Both arrays list the eight soil values in the same order: the four ordinary ones, then the
  // cohesion, friction and Ks of the "Exc" set. The streamed index tells which pair differs, for
  // example 3 for the friction angle of 30.
  for (int i = 0; i < 8; ++i)
    EXPECT_DOUBLE_EQ(soilValues[i], soilExpected[i]) << i;
  ASSERT_EQ(deck.m_arrLayer.size(), 1u);
  EXPECT_DOUBLE_EQ(deck.m_arrLayer[0].m_dDepth, 8.5);
  ASSERT_EQ(deck.m_arrSection.size(), 1u);
  const WallDeckSection& wall = deck.m_arrSection[0];
  EXPECT_DOUBLE_EQ(wall.m_dBottom, 8.5);
  EXPECT_DOUBLE_EQ(wall.m_dInertia, 0.000204);
  EXPECT_DOUBLE_EQ(wall.m_dModulus, 21000000.0);
  EXPECT_DOUBLE_EQ(wall.m_dWidth1, 1.8);
  EXPECT_DOUBLE_EQ(wall.m_dWidth2, 0.9);
  EXPECT_DOUBLE_EQ(wall.m_dWidth3, 0.3);
  ASSERT_EQ(deck.m_arrStrut.size(), 1u);
  const WallDeckSupport& strut = deck.m_arrStrut[0];
  EXPECT_DOUBLE_EQ(strut.m_dDepth, 1.5);
  EXPECT_DOUBLE_EQ(strut.m_dLength, 5.0);
  EXPECT_DOUBLE_EQ(strut.m_dSpacing, 3.0);
  EXPECT_DOUBLE_EQ(strut.m_dPrestress, 40.0);
  EXPECT_DOUBLE_EQ(strut.m_dLossRate, 5.0);
  ASSERT_EQ(deck.m_arrAnchor.size(), 1u);
  const WallDeckSupport& anchor = deck.m_arrAnchor[0];
  EXPECT_DOUBLE_EQ(anchor.m_dAngle, 30.0);
  EXPECT_DOUBLE_EQ(anchor.m_dLength, 12.0);
  EXPECT_DOUBLE_EQ(anchor.m_dSpacing, 2.0);
  EXPECT_DOUBLE_EQ(anchor.m_dPrestress, 35.0);
  EXPECT_DOUBLE_EQ(anchor.m_dLossRate, 10.0);
  EXPECT_EQ(deck.m_arrSlab.size(), 1u);
  EXPECT_EQ(deck.m_arrWall.size(), 1u);
  // The gap is optional, so its presence is asserted before the next line dereferences it.
  ASSERT_TRUE(deck.m_gap);
  EXPECT_DOUBLE_EQ(deck.m_gap->m_dValue2, 500.0);
  EXPECT_DOUBLE_EQ(deck.m_dDivision, 0.1);
  EXPECT_DOUBLE_EQ(deck.m_dMinKs, 50.0);
  EXPECT_TRUE(deck.m_bPointPlusAll);
  EXPECT_TRUE(deck.m_bNoEcho);

  ASSERT_EQ(deck.m_arrStage.size(), 3u);
  const WallDeckStage& s1 = deck.m_arrStage[0];
  EXPECT_EQ(s1.m_strTitle, Utf8ToCp949("1단계 굴착 : 2.000 m"));
  EXPECT_EQ(s1.m_nBottom, WallBottom::Free);
  ASSERT_TRUE(s1.m_theory);
  EXPECT_EQ(s1.m_theory->m_nTheory, WallTheory::Coulomb);
  EXPECT_DOUBLE_EQ(s1.m_theory->m_dWallFriction, 15.0);
  ASSERT_TRUE(s1.m_earthPressure);
  EXPECT_EQ(s1.m_earthPressure->m_arrPoint.size(), 2u);
  EXPECT_DOUBLE_EQ(s1.m_earthPressure->m_arrPoint[1].m_dY, 2.25);
  // Four optional cards are asserted together because the lines below dereference each of them.
  ASSERT_TRUE(s1.m_slope && s1.m_water && s1.m_waterPressure && s1.m_surcharge);
  EXPECT_DOUBLE_EQ(s1.m_slope->m_dValue2, 2.0);
  EXPECT_DOUBLE_EQ(s1.m_water->m_dRetained, 2.0);
  EXPECT_EQ(s1.m_waterPressure->m_arrPoint.size(), 3u);
  ASSERT_EQ(s1.m_arrLoad.size(), 1u);
  EXPECT_DOUBLE_EQ(s1.m_arrLoad[0].m_arrPoint[1].m_dX, 3.5);
  EXPECT_DOUBLE_EQ(*s1.m_dExcavation, 2.0);
  const WallDeckStage& s2 = deck.m_arrStage[1];
  ASSERT_EQ(s2.m_arrInstall.size(), 4u);
  EXPECT_EQ(s2.m_arrInstall[1].m_nKind, WallMemberKind::Anchor);
  EXPECT_EQ(s2.m_arrInstall[3].m_nKind, WallMemberKind::Wall);
  EXPECT_DOUBLE_EQ(*s2.m_dEGap, 500.0);
  const WallDeckStage& s3 = deck.m_arrStage[2];
  ASSERT_EQ(s3.m_arrPeck.size(), 1u);
  EXPECT_DOUBLE_EQ(s3.m_arrPeck[0].m_dValue[0], 0.65);
  ASSERT_EQ(s3.m_arrRemove.size(), 1u);
  EXPECT_EQ(*s3.m_nIteration, 20);
  EXPECT_TRUE(s3.m_bDepthCheck);
  EXPECT_TRUE(s3.m_bGroundSettlement);
  // Warnings come in deck order; the permanent structure, its gap and the apparent pressure are
  // evaluated and not warned about.
  std::vector<int> lines;
  // All warning texts are joined, one per line, so that a single search per card covers the whole
  // deck.
  std::string warnings;
  for (const WallDeckWarning& w : deck.m_arrWarning)
  {
    lines.push_back(w.m_nLine);
    warnings += w.GetText().str() + "\n";
  }
  // Equal neighbours count as sorted, so several warnings on one deck line are allowed: 3, 7, 7
  // passes and 7, 3 fails.
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
  // The colon limits a match to the card's name as a warning prints it; "GAP" has none and so
  // rejects any mention of the word in capitals.
  for (const char* card : {"PECK:", "SLAB:", "WALL:", "GAP", "not modelled"})
    EXPECT_EQ(warnings.find(card), std::string::npos) << card;
}

// Takes one model through the writer, the reader and the analysis, then checks two sides: what the
// reader stored from each card, and which cards are named in the warnings and which are not.
TEST(DeckReader, EveryCardTheWriterCanEmit)
{
  // A stage with every card of the writer, the cards it never writes included, and a bottom
  // condition outside 0-2 (written as an empty word).
  CTDM_Manager m;
  m.m_strTitle = "all cards";
  m.AddSoil("sand", 1.8, 0.9, 0.0, 30.0, 3000.0);
  m.AddProfile(0, 12.0, 0, 0);
  m.AddVWall(12.0, 0.0119, 0.000204, 2.1e7, 1.0, 1.0, 1.0, 0.0);
  m.AddStrut(1.0, 0.0119, 8.0, 2.5, 10.0, 5.0, 0.0, 0.0, 0, 0, 0);
  m.AddAnchor(3.0, 0.000416, 25.0, 12.0, 2.0, 30.0, 0.0, 0.0, 0, "anchor");
  m.AddSlab(9.0, 0.8, 10.0);
  m.AddWall(0.5, 9.0);
  m.m_dMinKs = 100.0;
  m.m_bNoEcho = FALSE;
  CStepData_DAVOR* s = AddStage(m, "every card");
  // Must stay outside 0-2: the checks below expect the tip condition to fall back to Free and a
  // BOTTOM warning to be given.
  s->m_nBottom = 5;
  // 0x3FFFF is 2^18 - 1, so bits 0 to 17 are set at once instead of through SetFlag card by card.
  // A card with a higher bit would not be covered by this mask.
  s->m_nFlag = 0x3FFFF; // all eighteen cards
  // The first index is the value and the second the card, so every PECK card gets the same row:
  // 0.1, 0.2, 0.3 and so on.
  for (int v = 0; v < CStepData_DAVOR::PECK_VALUES; ++v)
    for (int c = 0; c < CStepData_DAVOR::PECK_CARDS; ++c)
      s->m_dPeck[v][c] = 0.1 * (v + 1);
  SetPoints(s->m_arrEarthDepth, s->m_arrEarthPressure, {0.0, 4.0}, {1.0, 2.0});
  s->m_dSlope1 = 1.0;
  s->m_dSlope2 = 2.0;
  s->m_nProfileChange1 = s->m_nProfileChange2 = s->m_nProfileChange3 = 0;
  s->m_dGWL1 = s->m_dGWL2 = 3.0;
  SetPoints(s->m_arrWaterDepth, s->m_arrWaterPressure, {3.0, 6.0}, {0.0, 3.0});
  s->m_dSurcharge1 = 1.0;
  SetPoints(s->m_arrLoadPos1, s->m_arrLoadValue1, {0.0, 3.0}, {2.0, 2.0});
  SetPoints(s->m_arrLoadPos2, s->m_arrLoadValue2, {4.0, 6.0}, {1.0, 0.0});
  // Comes back as the level of the second load, which is checked below; the first load is given
  // none.
  s->m_dLoad2 = 1.5;
  SetPoints(s->m_arrPressureDepth, s->m_arrPressure, {0.0}, {1.0});
  s->m_dMinActive = 0.3;
  s->m_dExcavation = 3.0;
  s->m_nVoid = 1;
  // The slots are filled directly, without SetSupportCard, with four different kinds. Each has
  // number 1 because the model holds one strut, one anchor, one slab and one wall.
  s->m_nConstructKind[0] = 0;
  s->m_nConstructNumber[0] = 1;
  s->m_nConstructKind[1] = 1;
  s->m_nConstructNumber[1] = 1;
  s->m_nConstructKind[2] = 2;
  s->m_nConstructNumber[2] = 1;
  // Names the same kind and number as construction slot 3 below, so this one stage both installs
  // and removes that member, and the analysis has to accept it.
  s->m_nRemoveKind[0] = 3;
  s->m_nRemoveNumber[0] = 1;
  s->m_nConstructKind[3] = 3;
  s->m_nConstructNumber[3] = 1;
  s->m_dGap = 0.2;
  s->m_dEGap = 800.0;
  s->m_nIteration = 30;
  s->m_bDepthCheck = TRUE;
  s->m_bGroundSettlement = TRUE;
  s->m_nSlip = 1;
  s->m_dSlip = 0.5;
  // A second, deeper stage (5.0 after 3.0) makes the analysis go on from the stage with all cards;
  // it accounts for the second of the two results expected at the end.
  SetExcavation(AddStage(m, "deeper"), 5.0);

  TempDir dir;
  const std::string bytes = WriteModelDeck(m, dir.File("all.dat"));
  // Declared outside the macro because ASSERT_NO_THROW puts its statement in a block of its own,
  // and the result is needed after it.
  std::unique_ptr<CEngineRun> run;
  // A fatal check: after an exception the pointer would still be null and the next line would
  // dereference it.
  ASSERT_NO_THROW(run = AnalyseDeckBytes(bytes));
  const CWallDeck& deck = run->m_deck;
  // Unlike operator[], at() throws when no stage was read, which fails the test instead of reading
  // out of range.
  const WallDeckStage& st = deck.m_arrStage.at(0);
  EXPECT_EQ(st.m_arrPeck.size(), 3u);
  EXPECT_EQ(st.m_arrLoad.size(), 2u);
  EXPECT_DOUBLE_EQ(st.m_arrLoad[1].m_dLevel, 1.5);
  EXPECT_EQ(st.m_arrInstall.size(), 4u);
  EXPECT_EQ(st.m_arrRemove.size(), 1u);
  EXPECT_EQ(st.m_nBottom, WallBottom::Free);
  std::string warnings;
  for (const WallDeckWarning& w : deck.m_arrWarning)
    warnings += w.GetText().str() + "\n";
  // These cards must be warned about. The colon is appended here, so "FILL" has to appear as
  // "FILL:" and not merely as part of a sentence.
  for (const char* card : {"PECK1", "PROFILE CHANGE", "ARCHING", "VOID", "FILL", "SLIP", "BOTTOM"})
    EXPECT_NE(warnings.find(std::string(card) + ":"), std::string::npos) << card;
  // The cards evaluated carry no warning of not being used (PECK only says that values 3-6 are not).
  for (const char* card : {"DEPTH CHECK:", "GROUND SETTLEMENT:", ": PRESSURE:", "MINIMUM - ACTIVE:", "SLAB:",
                           "WALL:", "GAP", "not modelled", "not evaluated"})
    EXPECT_EQ(warnings.find(card), std::string::npos) << card;
  EXPECT_EQ(run->m_arrResult.size(), 2u);
}

TEST(DeckReader, FuzzedWriterDecksNeverCrashOrHang)
{
  // No values are compared: a crash would end the test program itself. The returned number must be
  // above zero, so a call that reports zero fails too.
  EXPECT_GT(AnalyseDamagedDecks({GoldenDeck()}, 20240518, 750), 0);
}

} // namespace
} // namespace ksar::test
