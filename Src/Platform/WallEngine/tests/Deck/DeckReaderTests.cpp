// Reading decks: the deck writer's golden deck value by value, every card the writer can emit
// (those it never writes accepted with a warning), hostile decks refused on the right line and
// card, and a fuzzed deck that never crashes or hangs the engine.
#include "Deck/DeckCheck.h"
#include "Deck/DeckReader.h"
#include "Deck/WallDeckException.h"
#include "Fixtures/EngineFixtures.h"
#include "Output/ListingWriter.h"
#include "Output/TotalsWriter.h"
#include "WallEngineErrors.h"

#include "Cp949.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace ksar::test
{
namespace
{

std::string GoldenDeck()
{
  return ReadAll(std::string(KSAR_SOLVER_TEST_DATA_DIR) + "/davor_three_stages.dat");
}

// Reads and checks a deck and builds its mesh, as the run does before the stages.
void ReadCheckAndMesh(const std::string& bytes)
{
  CWallDeck deck = ReadWallDeck(bytes);
  CheckWallDeck(deck);
  const CWallAnalysis analysis(deck);
}

TEST(DeckReader, GoldenDeckOfTheWriter)
{
  CWallDeck deck = ReadWallDeck(GoldenDeck());
  CheckWallDeck(deck);
  EXPECT_EQ(deck.m_strTitle, Utf8ToCp949("가시설_단면1_1"));
  EXPECT_EQ(deck.m_nUnit, WallUnitSystem::TonfMetre);
  ASSERT_EQ(deck.m_arrSoil.size(), 1u);
  const WallDeckSoil& soil = deck.m_arrSoil[0];
  EXPECT_EQ(soil.m_strName, Utf8ToCp949("매립토"));
  const double soilValues[] = {
      soil.m_dUnitWeight, soil.m_dSubmergedWeight, soil.m_dCohesion,    soil.m_dFriction,
      soil.m_dKs,         soil.m_dCohesionExc,     soil.m_dFrictionExc, soil.m_dKsExc};
  const double soilExpected[] = {1.8, 0.8, 0.0, 30.0, 2000.0, 0.0, 30.0, 2000.0};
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
  std::string warnings;
  for (const WallDeckWarning& w : deck.m_arrWarning)
  {
    lines.push_back(w.m_nLine);
    warnings += w.GetText().str() + "\n";
  }
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
  for (const char* card : {"PECK:", "SLAB:", "WALL:", "GAP", "not modelled"})
    EXPECT_EQ(warnings.find(card), std::string::npos) << card;
}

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
  s->m_nBottom = 5;
  s->m_nFlag = 0x3FFFF; // all eighteen cards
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
  s->m_dLoad2 = 1.5;
  SetPoints(s->m_arrPressureDepth, s->m_arrPressure, {0.0}, {1.0});
  s->m_dMinActive = 0.3;
  s->m_dExcavation = 3.0;
  s->m_nVoid = 1;
  s->m_nConstructKind[0] = 0;
  s->m_nConstructNumber[0] = 1;
  s->m_nConstructKind[1] = 1;
  s->m_nConstructNumber[1] = 1;
  s->m_nConstructKind[2] = 2;
  s->m_nConstructNumber[2] = 1;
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
  SetExcavation(AddStage(m, "deeper"), 5.0);

  TempDir dir;
  const std::string bytes = WriteModelDeck(m, dir.File("all.dat"));
  std::unique_ptr<CEngineRun> run;
  ASSERT_NO_THROW(run = AnalyseDeckBytes(bytes));
  const CWallDeck& deck = run->m_deck;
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
  for (const char* card : {"PECK1", "PROFILE CHANGE", "ARCHING", "VOID", "FILL", "SLIP", "BOTTOM"})
    EXPECT_NE(warnings.find(std::string(card) + ":"), std::string::npos) << card;
  // The cards evaluated carry no warning of not being used (PECK only says that values 3-6 are not).
  for (const char* card : {"DEPTH CHECK:", "GROUND SETTLEMENT:", ": PRESSURE:", "MINIMUM - ACTIVE:", "SLAB:",
                           "WALL:", "GAP", "not modelled", "not evaluated"})
    EXPECT_EQ(warnings.find(card), std::string::npos) << card;
  EXPECT_EQ(run->m_arrResult.size(), 2u);
}

// A small valid deck whose lines the hostile cases edit (line numbers in the comments).
std::vector<std::string> BaseLines()
{
  return {
      "PROJECT    test",                                                        // 1
      "UNIT       m",                                                           // 2
      "SOIL    1   sand",                                                       // 3
      "           1.80 0.90 0.00 30.00 3000.00 0.00 30.00 3000.00",             // 4
      "PROFILE   1 12.00  1  1",                                                // 5
      "VWALL    1   12.00 0.0119000 0.0002040 21000000.00 1.00 1.00 1.00 0.00", // 6
      "STRUT    1  1.000 0.0119000 8.000 2.500 10.00 5.00 0.00 0.00",           // 7
      "ANCHOR    1  3.000 0.0004160 25.000 12.000 2.00 30.00 0.00 0.00",        // 8
      "DIVISION       0.10",                                                    // 9
      "OUTPUT       0",                                                         // 10
      "STEP    1   first",                                                      // 11
      "            BOTTOM  free",                                               // 12
      "            RANKINE  1.00  0.00  0.00",                                  // 13
      "            EXCAVATION  2.000",                                          // 14
      "STEP    2   strut",                                                      // 15
      "            CONSTRUCTION  STRUT  1",                                     // 16
      "STEP    3   deeper",                                                     // 17
      "            EXCAVATION  4.000",                                          // 18
      "END",                                                                    // 19
  };
}

std::string Join(const std::vector<std::string>& lines)
{
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i)
    out += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
  return out;
}

TEST(DeckReader, BaseDeckIsValid)
{
  ASSERT_NO_THROW(AnalyseDeckBytes(Join(BaseLines())));
}

TEST(DeckReader, HostileDecksAreRefusedOnTheirLineAndCard)
{
  enum class Edit : std::int32_t
  {
    Replace = 0,
    Delete = 1,
    InsertAfter = 2,
  };
  struct Case
  {
    const char* name;
    Edit edit;
    int line; // the line edited (1-based)
    std::string text;
    int errorLine;
    const char* card;
  };
  const std::string longLine = "PROJECT " + std::string(5000, 'x');
  const std::vector<Case> cases = {
      {"truncated: the closing END is missing", Edit::Delete, 19, "", 18, "END"},
      {"truncated inside a table line", Edit::Replace, 6, "VWALL    1   12.00 0.0119000 0.00", 6, "VWALL"},
      {"the values line of a soil is missing", Edit::Delete, 4, "", 4, "SOIL"},
      {"wrong count of soil values", Edit::Replace, 4, "1.8 0.9 0 30 3000 0 30", 4, "SOIL"},
      {"NaN among the values", Edit::Replace, 4, "1.8 nan 0 30 3000 0 30 3000", 4, "SOIL"},
      {"an infinite value", Edit::Replace, 4, "1.8 0.9 0 30 1e999 0 30 3000", 4, "SOIL"},
      {"NaN as the first soil value", Edit::Replace, 4, "nan 0.9 0 30 3000 0 30 3000", 4, "SOIL"},
      {"a division longer than the wall", Edit::Replace, 9, "DIVISION 1e308", 9, "DIVISION"},
      {"a number with a unit", Edit::Replace, 9, "DIVISION 0.1m", 9, "DIVISION"},
      {"zero strut spacing", Edit::Replace, 7, "STRUT 1 1.0 0.0119 8.0 0.0 10 5 0 0", 7, "STRUT"},
      {"zero strut length", Edit::Replace, 7, "STRUT 1 1.0 0.0119 0.0 2.5 10 5 0 0", 7, "STRUT"},
      {"zero anchor length", Edit::Replace, 8, "ANCHOR 1 3.0 0.0004 25 0.0 2 30 0 0", 8, "ANCHOR"},
      {"negative prestress", Edit::Replace, 7, "STRUT 1 1.0 0.0119 8.0 2.5 -10 5 0 0", 7, "STRUT"},
      {"a strut below the wall tip", Edit::Replace, 7, "STRUT 1 13.0 0.0119 8.0 2.5 10 5 0 0", 7, "STRUT"},
      {"no wall", Edit::Delete, 6, "", 0, "VWALL"},
      {"no unit", Edit::Delete, 2, "", 0, "UNIT"},
      {"an unknown unit", Edit::Replace, 2, "UNIT       ft", 2, "UNIT"},
      {"an unknown card", Edit::Replace, 10, "FOO 1", 10, "FOO"},
      {"a model card after the first STEP", Edit::InsertAfter, 12, "MINKS 10", 13, "MINKS"},
      {"a stage card before the first STEP", Edit::Replace, 10, "EXCAVATION 2.0", 10, "EXCAVATION"},
      {"table entries out of sequence", Edit::Replace, 7, "STRUT 2 1.0 0.0119 8.0 2.5 10 5 0 0", 7, "STRUT"},
      {"wall sections not increasing", Edit::InsertAfter, 6, "  2   11.00 0.0119 0.000204 2.1e7 1 1 1 0", 7,
       "VWALL"},
      {"profile names a missing soil", Edit::Replace, 5, "PROFILE   1 12.00  2  1", 5, "PROFILE"},
      {"friction angle of 90 degrees", Edit::Replace, 4, "1.8 0.9 0 90 3000 0 30 3000", 4, "SOIL"},
      {"a line of numbers outside a table", Edit::InsertAfter, 9, "   1.0 2.0", 10, ""},
      {"a line longer than any deck line", Edit::Replace, 1, longLine, 1, ""},
      {"a pair list with an odd count", Edit::InsertAfter, 12, "EARTH PRESSURE  0.0,1.0,2.0", 13,
       "EARTH PRESSURE"},
      {"an empty place in a list", Edit::InsertAfter, 12, "WATER PRESSURE  0.0,,1.0,2.0", 13,
       "WATER PRESSURE"},
      {"two excavations in one stage", Edit::InsertAfter, 14, "EXCAVATION 3.0", 15, "EXCAVATION"},
      {"an unknown tip condition", Edit::Replace, 12, "BOTTOM  pinned", 12, "BOTTOM"},
      {"a support that does not exist", Edit::Replace, 16, "CONSTRUCTION  STRUT  2", 16, "CONSTRUCTION"},
      {"a construction without its number", Edit::Replace, 16, "CONSTRUCTION  STRUT", 16, "CONSTRUCTION"},
      {"removal of a support never installed", Edit::InsertAfter, 14, "REMOVE  ANCHOR  1", 15, "REMOVE"},
      {"a support installed twice", Edit::InsertAfter, 18, "CONSTRUCTION  STRUT  1", 19, "CONSTRUCTION"},
      {"excavation going back up", Edit::Replace, 18, "EXCAVATION 1.000", 18, "EXCAVATION"},
      {"excavation below the wall tip", Edit::Replace, 18, "EXCAVATION 13.000", 18, "EXCAVATION"},
      {"a division too fine for the result reader", Edit::Replace, 9, "DIVISION 0.0001", 9, "DIVISION"},
      {"an iteration count of zero", Edit::InsertAfter, 14, "ITERATION 0 0.01", 15, "ITERATION"},
      {"a slab of no thickness", Edit::InsertAfter, 8, "SLAB 1 4.0 0.0 10.0", 9, "SLAB"},
      {"a slab below the wall tip", Edit::InsertAfter, 8, "SLAB 1 12.5 0.8 10.0", 9, "SLAB"},
      {"a permanent wall whose bottom is above its top", Edit::InsertAfter, 8, "WALL 1 4.0 2.0", 9, "WALL"},
      {"a negative gap width", Edit::InsertAfter, 8, "GAP -0.1", 9, "GAP"},
      {"a negative gap modulus of a stage", Edit::InsertAfter, 16, "EGAP -5", 17, "EGAP"},
      {"a slab that does not exist", Edit::InsertAfter, 16, "CONSTRUCTION  SLAB  1", 17, "CONSTRUCTION"},
      {"removal of a permanent wall that does not exist", Edit::InsertAfter, 14, "REMOVE  WALL  1", 15,
       "REMOVE"},
      {"a negative smallest active pressure", Edit::InsertAfter, 14, "MINIMUM - ACTIVE  -1.0", 15,
       "MINIMUM - ACTIVE"},
      {"a further pressure diagram going back up", Edit::InsertAfter, 14, "PRESSURE 2,1,1,1", 15, "PRESSURE"},
      {"a negative apparent-pressure factor", Edit::InsertAfter, 18, "PECK -0.65 0.2 0 0 0 0", 19, "PECK"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = BaseLines();
    const std::size_t at = static_cast<std::size_t>(c.line - 1);
    if (c.edit == Edit::Replace)
      lines[at] = c.text;
    else if (c.edit == Edit::Delete)
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    else
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at) + 1, c.text);
    try
    {
      ReadCheckAndMesh(Join(lines));
      ADD_FAILURE() << "the deck was accepted";
    }
    catch (const CWallDeckException& e)
    {
      EXPECT_EQ(e.m_nLine, c.errorLine) << e.GetMessageText().str();
      EXPECT_EQ(e.m_strCard.str(), c.card) << e.GetMessageText().str();
      if (c.errorLine > 0)
      {
        EXPECT_EQ(e.m_strRawLine, lines[static_cast<std::size_t>(c.errorLine - 1)]);
        EXPECT_EQ(e.GetMessageText().Find("line "), 0);
      }
    }
  }
}

TEST(DeckReader, DecksWithoutContent)
{
  struct Case
  {
    const char* name;
    std::string bytes;
    const char* card;
  };
  const Case cases[] = {{"empty file", "", "END"},
                        {"only blank lines", "\r\n  \r\n\t\r\n", "END"},
                        {"END alone", "END", "UNIT"},
                        {"no stages",
                         Join({"UNIT m", "SOIL 1 s", "1.8 0.9 0 30 3000 0 30 3000", "PROFILE 1 10 1 1",
                               "VWALL 1 10 0.01 0.0002 2.1e7 1 1 1 0", "DIVISION 0.1", "END"}),
                         "STEP"},
                        {"binary garbage", std::string("\xff\x01PROJECT \x00 x", 14), "\xff\x01PROJECT"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    try
    {
      ReadCheckAndMesh(c.bytes);
      ADD_FAILURE() << "the deck was accepted";
    }
    catch (const CWallDeckException& e)
    {
      EXPECT_EQ(e.m_strCard.str(), std::string(c.card)) << e.GetMessageText().str();
    }
  }
}

TEST(DeckReader, MessagesNameTheValueAndShowTheLinePrintably)
{
  struct Case
  {
    const char* name;
    int line;
    std::string text;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"NaN as the first soil value",
       4,
       "nan 0.9 0 30 3000 0 30 3000",
       {"value 1 is not a finite number: \"nan\""}},
      {"infinity among the soil values",
       4,
       "1.8 0.9 0 30 -inf 0 30 3000",
       {"value 5 is not a finite number"}},
      {"a NUL byte in the line", 9, std::string("DIVISION 0.1\0 tail", 18), {"0.1\\x00", "tail\""}},
      {"a byte that is neither CP949 nor UTF-8", 9, "DIVISION \xff 0.1", {"\\xFF"}},
      {"a division longer than the wall", 9, "DIVISION 1e308", {"longer", "1e+308"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = BaseLines();
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    try
    {
      AnalyseDeckBytes(Join(lines));
      ADD_FAILURE() << "accepted";
    }
    catch (const CWallDeckException& e)
    {
      const std::string message = e.GetMessageText().str();
      EXPECT_EQ(e.m_nLine, c.line) << message;
      for (const std::string& part : c.says)
        EXPECT_NE(message.find(part), std::string::npos) << message;
      EXPECT_EQ(message.find('\0'), std::string::npos);
      // Well-formed UTF-8 throughout, no raw byte of the deck.
      for (std::size_t i = 0; i < message.size();)
      {
        std::uint32_t cp = 0;
        const std::size_t length = DecodeUtf8At(message, i, cp);
        ASSERT_GT(length, 0u) << "at byte " << i << ": " << message;
        i += length;
      }
    }
  }
}

TEST(DeckReader, FuzzedDecksNeverCrashOrHang)
{
  // Random damage to valid decks: each run either succeeds or ends with the engine's own
  // exception; anything else (a crash, another exception, a sanitizer report) fails.
  std::mt19937 rng(20240518);
  const std::vector<std::string> seeds = {GoldenDeck(), Join(BaseLines())};
  const char* tokens[] = {"0",
                          "-1",
                          "1e308",
                          "nan",
                          "STEP 9 x",
                          "END",
                          "CONSTRUCTION STRUT 1",
                          "REMOVE ANCHOR 1",
                          "EXCAVATION 99",
                          ",",
                          "9999999999",
                          "DIVISION 0.00001",
                          "\xb0\xa1",
                          "GWL -1 -1 0"};
  int accepted = 0;
  for (int iteration = 0; iteration < 1500; ++iteration)
  {
    std::string deck = seeds[static_cast<std::size_t>(iteration) % seeds.size()];
    const int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits && !deck.empty(); ++e)
    {
      const std::size_t pos = rng() % deck.size();
      switch (rng() % 5)
      {
      case 0:
        deck.resize(pos); // truncation
        break;
      case 1:
        deck[pos] = static_cast<char>(rng() % 256); // a damaged byte
        break;
      case 2:
        deck.insert(pos, tokens[rng() % (sizeof(tokens) / sizeof(tokens[0]))]);
        break;
      case 3:
        deck.erase(pos, std::min<std::size_t>(deck.size() - pos, rng() % 40)); // lost bytes
        break;
      default:
      {
        const std::size_t end = deck.find('\n', pos);
        deck.insert(pos, deck.substr(pos, end == std::string::npos ? 20 : end - pos)); // a repeated piece
        break;
      }
      }
    }
    try
    {
      const auto run = AnalyseDeckBytes(deck);
      ++accepted;
      EXPECT_FALSE(WriteWallListing(*run->m_pAnalysis, run->m_arrResult).empty());
      EXPECT_FALSE(WriteWallTotals(*run->m_pAnalysis, run->m_arrResult).empty());
    }
    catch (const CWallDeckException&)
    {
    }
    catch (const CWallAnalysisException&)
    {
    }
  }
  // Some damage (a changed digit) leaves a valid deck: the analysis ran for those too.
  EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace ksar::test
