// EXCAV decks: the cards mapped onto the engine's deck, malformed decks refused on their line and
// card, the listing's tables and the run leaving the listing alone.
#include "Deck/DeckCheck.h"
#include "Deck/DeckText.h"
#include "Deck/ExcavDeckReader.h"
#include "Deck/WallDeckException.h"
#include "Fixtures/EngineFixtures.h"
#include "Fixtures/ExcavFixtures.h"
#include "Output/ExcavListingWriter.h"
#include "Run/SxrRun.h"
#include "WallEngineErrors.h"

#include "Cp949.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace ksar::test
{
namespace
{

// Stops short of the mesh, so tests that need the analysis build it from the returned deck. A
// refusal by either step leaves as an exception.
CWallDeck ReadAndCheck(const std::string& bytes)
{
  CWallDeck deck = ReadExcavDeck(bytes);
  CheckWallDeck(deck);
  return deck;
}

// Follows one EXCAV deck field by field into the engine's deck. Sizes are asserted before elements
// are read, so a missing entry ends the test instead of being indexed.
TEST(ExcavDeck, CardsMapOntoTheEngineDeck)
{
  const std::string bytes = JoinDeckLines(ExcavWallLines());
  ASSERT_TRUE(IsExcavDeck(bytes));
  EXPECT_FALSE(IsExcavDeck("PROJECT x\r\nUNIT m\r\n"));
  const CWallDeck deck = ReadAndCheck(bytes);
  EXPECT_EQ(deck.m_strTitle, "test wall");
  ASSERT_EQ(deck.m_arrSoil.size(), 2u);
  EXPECT_DOUBLE_EQ(deck.m_arrSoil[1].m_dUnitWeight, 1.9);
  // A layer row has no field for this. It follows from the unit weight less 1.0 for the water: 1.9
  // - 1.0 = 0.9.
  EXPECT_DOUBLE_EQ(deck.m_arrSoil[1].m_dSubmergedWeight, 0.9);
  EXPECT_DOUBLE_EQ(deck.m_arrSoil[1].m_dCohesionExc, 1.0);
  EXPECT_DOUBLE_EQ(deck.m_arrSoil[1].m_dFriction, 32.0);
  EXPECT_DOUBLE_EQ(deck.m_arrSoil[1].m_dKsExc, 3000.0);
  // EXCAV rows give levels below ground as negative numbers and the engine counts depth downwards
  // as positive, so a layer ending at -3.00 has the depth 3.0.
  EXPECT_DOUBLE_EQ(deck.m_arrLayer[0].m_dDepth, 3.0);
  ASSERT_EQ(deck.m_arrSection.size(), 1u);
  const WallDeckSection& s = deck.m_arrSection[0];
  EXPECT_DOUBLE_EQ(s.m_dBottom, 12.0); // deepest stage 7 m + 5 m below it
  EXPECT_DOUBLE_EQ(s.m_dModulus, 21000000.0);
  // The deck gives cm² and cm⁴, the engine works in m: 92.18 cm² is 92.18e-4 m² and 10800 cm⁴ is
  // 10800e-8 m⁴. The conversion may round, hence a tolerance instead of an exact comparison.
  EXPECT_NEAR(s.m_dArea, 92.18e-4, 1e-12);
  EXPECT_NEAR(s.m_dInertia, 10800e-8, 1e-14);
  // For a wall of single piles these are the pile spacing of 2.0 m, then 0.75 and 0.25 m. The last
  // is the section's 250 mm in metres, and the middle one is three times that.
  EXPECT_DOUBLE_EQ(s.m_dWidth1, 2.0);
  EXPECT_DOUBLE_EQ(s.m_dWidth2, 0.75);
  EXPECT_DOUBLE_EQ(s.m_dWidth3, 0.25);
  ASSERT_EQ(deck.m_arrAnchor.size(), 1u);
  ASSERT_EQ(deck.m_arrStrut.size(), 1u);
  const WallDeckSupport& a = deck.m_arrAnchor[0];
  EXPECT_DOUBLE_EQ(a.m_dDepth, 4.0);
  EXPECT_DOUBLE_EQ(a.m_dSpacing, 2.0);
  EXPECT_DOUBLE_EQ(a.m_dPrestress, 20.0);
  EXPECT_DOUBLE_EQ(a.m_dLossRate, 5.0);
  EXPECT_DOUBLE_EQ(a.m_dLength, 12.0);
  EXPECT_DOUBLE_EQ(a.m_dAngle, 30.0);
  EXPECT_NEAR(a.m_dArea, 4e-4, 1e-12);
  EXPECT_DOUBLE_EQ(a.m_dModulus, 0.0);
  const WallDeckSupport& t = deck.m_arrStrut[0];
  EXPECT_DOUBLE_EQ(t.m_dDepth, 1.0);
  EXPECT_DOUBLE_EQ(t.m_dLength, 10.0);
  EXPECT_NEAR(t.m_dArea, 92.18e-4, 1e-12);
  ASSERT_EQ(deck.m_arrStage.size(), 4u);
  const double depths[] = {1.5, 4.5, 6.0, 7.0};
  // A stage without an excavation yields -1, which matches none of the positive depths, so it is
  // reported as a mismatch instead of throwing.
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(deck.m_arrStage[i].m_dExcavation.value_or(-1), depths[i]) << i;
  const WallDeckStage& first = deck.m_arrStage[0];
  // The three parts are optional and are dereferenced below, so the test has to end here if one is
  // absent.
  ASSERT_TRUE(first.m_theory && first.m_surcharge && first.m_water);
  EXPECT_EQ(first.m_theory->m_nTheory, WallTheory::Rankine);
  EXPECT_DOUBLE_EQ(first.m_theory->m_dWallFriction, 10.0);
  EXPECT_DOUBLE_EQ(first.m_surcharge->m_dValue1, 1.0);
  ASSERT_EQ(first.m_arrLoad.size(), 1u);
  EXPECT_DOUBLE_EQ(first.m_arrLoad[0].m_arrPoint[1].m_dX, 5.0);
  EXPECT_DOUBLE_EQ(first.m_water->m_dRetained, 4.0);
  // Stages are numbered from 1 in the deck and from 0 here: a strut installed at stage 2 and
  // removed at stage 4 is found in m_arrStage[1].m_arrInstall and m_arrStage[3].m_arrRemove.
  ASSERT_EQ(deck.m_arrStage[1].m_arrInstall.size(), 1u);
  EXPECT_EQ(deck.m_arrStage[1].m_arrInstall[0].m_nKind, WallMemberKind::Strut);
  ASSERT_EQ(deck.m_arrStage[2].m_arrInstall.size(), 1u);
  EXPECT_EQ(deck.m_arrStage[2].m_arrInstall[0].m_nKind, WallMemberKind::Anchor);
  ASSERT_EQ(deck.m_arrStage[3].m_arrRemove.size(), 1u);
  EXPECT_TRUE(deck.m_arrStage[3].m_bGroundSettlement);
}

// Relative tolerance for large values, absolute below 1: 5000 may differ by 5e-6, while 0.003 may
// differ by 1e-9. Without the floor of 1.0, rounding noise around zero would count as a
// difference. A NaN on either side makes the comparison false, so two NaN results do not pass as
// equal.
bool Same(double a, double b)
{
  return std::fabs(a - b) <= 1e-9 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

// A line put into a deck before its 0-based index.
void Insert(std::vector<std::string>& lines, std::size_t at, const std::string& line)
{
  // The line at this index and those after it move down by one. Callers with several insertions
  // therefore start at the highest index.
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
}

// Lines taken out of a deck by their 0-based indices.
void EraseLines(std::vector<std::string>& lines, std::vector<std::size_t> indices)
{
  std::sort(indices.rbegin(), indices.rend());
  for (std::size_t i : indices)
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
}

// The DAVOR deck serves as the reference: the same wall is written in both formats, both go
// through the analysis, and each stage must agree in its node results, support forces and, at the
// end, settlement. An error in mapping a card shows as a numerical difference even where no single
// field is tested.
TEST(ExcavDeck, AnalysesExactlyAsTheDavorDeckOfTheSameWall)
{
  // Each case changes the EXCAV deck and its DAVOR twin alike (0-based line indices).
  struct Case
  {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything. All they know of the
    // decks is the two line lists.
    void (*change)(std::vector<std::string>& excav, std::vector<std::string>& davor);
    std::size_t struts, anchors;
  };
  // The edits rely on positions in the base decks, so their order matters: insertions go from the
  // highest index down, and whole lines are erased last. A change to the base lines in the
  // fixtures therefore has to be followed in the indices here and in the other tests that edit
  // these lines.
  const Case cases[] = {
      {"propped H-pile wall: surcharge, strip load, water, a prestressed anchor, a strut removed",
       [](std::vector<std::string>&, std::vector<std::string>&) {}, 1, 1},
      {"a raker 30 degrees from the vertical",
       [](std::vector<std::string>& excav, std::vector<std::string>& davor)
       {
         // The 30.0 is the inclination; in the DAVOR twin it is the last value of the STRUT line.
         excav[13] = "    1            STRUT      30.0       0.0     92.18       0.0     10.00       0.0";
         davor[9] = "STRUT    1  1.000 0.009218 10.000 3.000 0.00 0.00 0.00 30.00";
       },
       1, 1},
      {"two struts and a prestressed anchor",
       [](std::vector<std::string>& excav, std::vector<std::string>& davor)
       {
         // Both counts on the ANCHOR/ card have to grow with the rows: supports from 2 to 3 in
         // columns 8 and 9, members from 1 to 2 in the field that starts 35 bytes before the line
         // end. That field is located from the end because a name of varying length stands before
         // it.
         excav[11].replace(8, 2, " 3");
         excav[11].replace(excav[11].size() - 35, 5, "    2");
         // Support 3 uses member 2 at 2.50 m with a spacing of 3.00 m, is installed at stage 3
         // and, by the -1, not removed. Its member row goes in afterwards at the lower index 14;
         // the other way round this row would land one line too early.
         Insert(excav, 16,
                "    3    2      2.50      3.00      0.00      0.00      0.00    3   -1     0.000");
         Insert(excav, 14,
                "    2            STRUT       0.0       0.0     92.18       0.0     10.00       0.0");
         // The installation in the stages goes in before the STRUT line further up, so that 23
         // still counts from the unchanged deck.
         Insert(davor, 23, "            CONSTRUCTION  STRUT  2");
         Insert(davor, 10, "STRUT    2  2.500 0.009218 10.000 3.000 0.00 0.00 0.00 0.00");
       },
       2, 1},
      {"no water and no surface loads",
       [](std::vector<std::string>& excav, std::vector<std::string>& davor)
       {
         excav[5] = "LOAD/         0";
         EraseLines(excav, {6, 7, 17, 18});
         EraseLines(davor, {14, 15, 16});
       },
       1, 1},
      {"a cantilever sheet pile",
       [](std::vector<std::string>& excav, std::vector<std::string>& davor)
       {
         // Column 9 of the section row holds the wall kind. Kind 4 is the sheet pile, whose widths
         // are all 1.0, and the VWALL line of the twin is rewritten to match.
         excav[9][9] = '4';
         excav[11] = "ANCHOR/  0";
         // The wall must stay as long as the 12.00 m of the VWALL line: the deepest stage is now
         // 2.5 m, so the tip lies 9.50 m below it.
         excav[19] = "BOTTOM/  0    0    0    4      9.50 0.00 0.00 0.00 0.00 0.00      0.00 0.00";
         excav[20] = "    -1.000    -1.500    -2.000    -2.500";
         EraseLines(excav, {12, 13, 14, 15});
         davor[8] = "VWALL    1   12.00 0.009218 0.000108 21000000.00 1.00 1.00 1.00 0.00";
         davor[17] = "            EXCAVATION  1.000";
         davor[20] = "            EXCAVATION  1.500";
         davor[23] = "            EXCAVATION  2.000";
         davor[26] = "            EXCAVATION  2.500";
         // Erased last, because the replacements above use the indices of the full deck.
         EraseLines(davor, {9, 10, 19, 22, 25});
       },
       0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<std::string> excavLines = ExcavWallLines();
    std::vector<std::string> davorLines = ExcavWallDavorLines();
    c.change(excavLines, davorLines);
    CWallDeck excav = ReadAndCheck(JoinDeckLines(excavLines));
    const std::unique_ptr<CEngineRun> davor = AnalyseDeckBytes(JoinDeckLines(davorLines));
    // Two decks that both lost a support would still agree with each other, so the counts are
    // checked against the case first.
    ASSERT_EQ(excav.m_arrStrut.size(), c.struts);
    ASSERT_EQ(excav.m_arrAnchor.size(), c.anchors);
    ASSERT_EQ(davor->m_deck.m_arrStrut.size(), c.struts);
    ASSERT_EQ(davor->m_deck.m_arrAnchor.size(), c.anchors);
    for (std::size_t k = 0; k < excav.m_arrStrut.size(); ++k)
      EXPECT_DOUBLE_EQ(excav.m_arrStrut[k].m_dAngle, davor->m_deck.m_arrStrut[k].m_dAngle);
    const CWallAnalysis analysis(excav);
    const std::vector<CWallStageResult> results = analysis.Run();
    // The results are compared by index, so unequal counts of stages, and further down of nodes
    // and supports, have to end the test.
    ASSERT_EQ(results.size(), davor->m_arrResult.size());
    for (std::size_t s = 0; s < results.size(); ++s)
    {
      const CWallStageResult& a = results[s];
      const CWallStageResult& b = davor->m_arrResult[s];
      ASSERT_EQ(a.m_arrNode.size(), b.m_arrNode.size()) << s;
      // Two results full of zeros would also be equal. A bending moment in every stage shows that
      // the wall was really loaded.
      EXPECT_GT(PeakOf(a, &CWallNodeResult::m_dMoment), 0.0) << s;
      for (std::size_t n = 0; n < a.m_arrNode.size(); ++n)
      {
        EXPECT_TRUE(Same(a.m_arrNode[n].m_dDisplacement, b.m_arrNode[n].m_dDisplacement)) << s << " " << n;
        EXPECT_TRUE(Same(a.m_arrNode[n].m_dMoment, b.m_arrNode[n].m_dMoment)) << s << " " << n;
        EXPECT_TRUE(Same(a.m_arrNode[n].m_dShear, b.m_arrNode[n].m_dShear)) << s << " " << n;
        EXPECT_TRUE(Same(a.m_arrNode[n].m_dEarthPressure, b.m_arrNode[n].m_dEarthPressure)) << s << " " << n;
      }
      for (WallMemberKind kind : {WallMemberKind::Strut, WallMemberKind::Anchor})
      {
        ASSERT_EQ(a.Of(kind).size(), b.Of(kind).size());
        for (std::size_t k = 0; k < a.Of(kind).size(); ++k)
        {
          EXPECT_EQ(a.Of(kind)[k].m_bActive, b.Of(kind)[k].m_bActive) << s;
          EXPECT_TRUE(Same(a.Of(kind)[k].m_dMemberForce, b.Of(kind)[k].m_dMemberForce)) << s;
        }
      }
    }
    // The settlement values are compared just below, which means something only if the last stage
    // has computed them.
    EXPECT_TRUE(results.back().m_bSettlement);
    EXPECT_TRUE(Same(results.back().m_settlement.m_dWall, davor->m_arrResult.back().m_settlement.m_dWall));
  }
}

// Each kind is set in the same section row, so the differences come from the kind alone.
TEST(ExcavDeck, WallKindsGiveTheirWidths)
{
  struct Case
  {
    const char* name;
    int kind;
    double area, inertia, w1, w2, w3;
  };
  // The concrete kinds have their values spread over the spacing of 2.0 m: 92.18 / 2 = 46.09 cm²
  // and 10800 / 2 = 5400 cm⁴, with widths of 1.0. The sheet pile also gets widths of 1.0, but its
  // values are taken as they stand.
  const Case cases[] = {
      {"H-pile: per pile", 1, 92.18e-4, 10800e-8, 2.0, 0.75, 0.25},
      {"rail: per pile", 2, 92.18e-4, 10800e-8, 2.0, 0.75, 0.25},
      {"concrete: per metre", 3, 46.09e-4, 5400e-8, 1.0, 1.0, 1.0},
      {"concrete pile: per metre", 5, 46.09e-4, 5400e-8, 1.0, 1.0, 1.0},
      {"sheet pile: per metre", 4, 92.18e-4, 10800e-8, 1.0, 1.0, 1.0},
  };
  for (const Case& c : cases)
  {
    std::vector<std::string> lines = ExcavWallLines();
    // Writes a single digit into column 9, which works for kinds up to 9.
    lines[9][9] = static_cast<char>('0' + c.kind);
    const CWallDeck deck = ReadAndCheck(JoinDeckLines(lines));
    const WallDeckSection& s = deck.m_arrSection[0];
    EXPECT_NEAR(s.m_dArea, c.area, 1e-12) << c.name;
    EXPECT_NEAR(s.m_dInertia, c.inertia, 1e-14) << c.name;
    EXPECT_DOUBLE_EQ(s.m_dWidth1, c.w1) << c.name;
    EXPECT_DOUBLE_EQ(s.m_dWidth2, c.w2) << c.name;
    EXPECT_DOUBLE_EQ(s.m_dWidth3, c.w3) << c.name;
  }
}

// Most cases replace one line of the base deck, and the truncated ones cut it off. Line and card
// must both match, since a wrong count is often noticed further down than where it stands.
TEST(ExcavDeck, MalformedDecksAreRefusedOnTheirLineAndCard)
{
  struct Case
  {
    const char* name;
    int line; // 1-based line replaced (0: the deck cut after errorLine lines)
    std::string text;
    int errorLine;
    const char* card;
  };
  const std::vector<Case> cases = {
      {"layers with a gap", 5,
       "    2     -3.10    -15.00     1.90030.00     1.000     32.00    0 0.40   3000.00", 5, "LAYER/"},
      {"NaN in a layer", 4,
       "    1      0.00     -3.00       nan10.00     0.000     28.00    0 0.20   1500.00", 4, "LAYER/"},
      {"a negative count", 3, "LAYER/       -2", 3, "LAYER/"},
      {"a wrong count: a load row where HPILE/ is due", 6, "LOAD/         3", 9, "LOAD/"},
      {"a support row naming a missing member", 16,
       "    2    2      1.00      3.00      0.00      0.00      0.00    2    4     0.000", 16, "ANCHOR/"},
      {"a stage out of sequence", 23,
       "STEP/    3    0    0    0    0    0    0    0     0.000     0.000     0.000", 23, "STEP/"},
      {"a tip above the deepest stage", 20,
       "BOTTOM/  0    0    0    4     -1.00 0.00 0.00 0.00 0.00 0.00      0.00 0.00", 20, "BOTTOM/"},
      {"stage depths decreasing", 21, "    -1.500    -4.500    -3.000    -7.000", 21, "BOTTOM/"},
      {"a card out of order", 17, "LOAD/         0", 17, "LOAD/"},
      {"an unknown theory", 22, "STEP/    1    7    0    0    0    0    0    0    10.000     0.000     0.000",
       22, "STEP/"},
      {"removal before installation", 16,
       "    2    1      1.00      3.00      0.00      0.00      0.00    3    2     0.000", 16, "ANCHOR/"},
      {"stages without their BOTTOM/ card", 20, "", 21, "BOTTOM/"},
      {"truncated in the stages", 0, "", 23, "STEP/"},
      {"truncated in the section", 0, "", 10, "HPILE/"},
  };
  for (const Case& c : cases)
  {
    std::vector<std::string> lines = ExcavWallLines();
    if (c.line > 0)
      lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    else
      lines.resize(static_cast<std::size_t>(c.errorLine));
    // Keeps the first errorLine lines, so a truncated deck is refused on the last line it still
    // has.
    try
    {
      ReadAndCheck(JoinDeckLines(lines));
      ADD_FAILURE() << c.name << ": accepted";
    }
    catch (const CWallDeckException& e)
    {
      EXPECT_EQ(e.m_nLine, c.errorLine) << c.name << ": " << e.GetMessageText().str();
      EXPECT_EQ(e.m_strCard.str(), c.card) << c.name << ": " << e.GetMessageText().str();
    }
  }
  // An empty deck has no line to name, so the type of the exception is all that is checked.
  EXPECT_THROW(ReadExcavDeck(""), CWallDeckException);
}

// Such rows must neither stop the reading nor shift what follows them. The supports and stages of
// the base deck have to come out unchanged, with one warning that points to the place.
TEST(ExcavDeck, CardsOutsideTheWallAnalysisAreReadAndNamedInAWarning)
{
  // Each case changes the base deck (0-based line indices); the warning names its 1-based line.
  struct Case
  {
    const char* name;
    void (*change)(std::vector<std::string>& lines);
    int line;
    const char* text;
  };
  const Case cases[] = {
      {"a soil-nail row",
       [](std::vector<std::string>& lines)
       {
         // The count on the ANCHOR/ card announces the row inserted next. The soil-nail field is
         // the last but one on the line and the tie-cable field the last, each 5 bytes wide.
         lines[11].replace(lines[11].size() - 10, 5, "  1.0");
         Insert(lines, 14, "    NAIL-1   1.0  2.0  3.0  4.0  5.0  6.0  7.0");
       },
       15, "ANCHOR/: a soil-nail row"},
      {"a tie-cable row",
       [](std::vector<std::string>& lines)
       {
         lines[11].replace(lines[11].size() - 5, 5, "    1");
         Insert(lines, 14, "    TIE-1    1.0  2.0  3.0  4.0");
       },
       15, "ANCHOR/: a tie-cable row"},
      {"a further wall section",
       [](std::vector<std::string>& lines)
       {
         // A section takes two rows. The second is copied to index 11 first and the first then
         // inserted at the same index, which pushes the copy below it. substr(5) drops the old
         // section number so that 2 can take its place.
         lines[8] = "HPILE/        2";
         Insert(lines, 11, lines[10]);
         Insert(lines, 11, "    2" + lines[9].substr(5));
       },
       12, "HPILE/: a further wall section"},
      {"wale rows", [](std::vector<std::string>& lines) { Insert(lines, 17, "    1    1      2.00"); }, 17,
       "WALE/: wales"},
      {"a permanent wall",
       [](std::vector<std::string>& lines)
       {
         Insert(lines, 17, "    1      1.00");
         Insert(lines, 17, "WALL/         1");
       },
       18, "WALL/: permanent walls"},
      {"block lines of a stage",
       [](std::vector<std::string>& lines) { Insert(lines, 23, "    1      2.00      3.00"); }, 24,
       "STEP/: the stage's block lines"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = ExcavWallLines();
    c.change(lines);
    CWallDeck deck = ReadAndCheck(JoinDeckLines(lines));
    EXPECT_EQ(deck.m_arrStrut.size(), 1u);
    EXPECT_EQ(deck.m_arrAnchor.size(), 1u);
    EXPECT_EQ(deck.m_arrStage.size(), 4u);
    const WallDeckWarning* found = nullptr;
    for (const WallDeckWarning& w : deck.m_arrWarning)
      if (w.m_strText.Find(c.text) == 0)
        found = &w;
    // Ends the test before the pointer is used if no warning starts with the expected text.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_nLine, c.line);
    // The listing carries the warning in its heading.
    const CWallAnalysis analysis(deck);
    // The listing is written in CP949 while the warning text is UTF-8, so the text is converted
    // before it is searched for.
    const std::string listing = WriteExcavListing(analysis, analysis.Run());
    EXPECT_NE(listing.find("  Warning : " + Utf8ToCp949(found->GetText().str())), std::string::npos);
  }
}

// Korean names can fill the field in front of the numbers or run past it. Reading from the line
// end has to find the same values for a name of 20 bytes and one of 40.
TEST(ExcavDeck, FieldsAfterLongNamesAreTakenFromTheLineEnd)
{
  for (const std::size_t bytes : {20u, 40u})
  {
    std::string name;
    while (name.size() < bytes)
      name += Utf8ToCp949("버팀대");
    // Each repetition adds 6 bytes in CP949, so the loop ends at 24 or 42 and the name is cut to
    // 20 or 40. Both are even, so no two-byte character is split.
    name.resize(bytes);
    std::vector<std::string> lines = ExcavWallLines();
    lines[13] = "    1" + name + "  0.0       0.0     92.18       0.0     10.00       0.0";
    // The fields touch here: "0.00.000" is 0.0 followed by 0.000, each 5 bytes wide. Splitting at
    // blanks would not find them, so the widths have to be used.
    lines[11] = "ANCHOR/  2    0    240.00" + name + "    1  0.0  0.00.000  0.0  0.0    0";
    const CWallDeck deck = ReadAndCheck(JoinDeckLines(lines));
    EXPECT_DOUBLE_EQ(deck.m_arrStrut[0].m_dLength, 10.0) << bytes;
    EXPECT_EQ(deck.m_arrAnchor.size(), 1u) << bytes;
  }
  // Bytes that are no CP949 in a name that is not used do not stop the reading.
  std::vector<std::string> lines = ExcavWallLines();
  // Two bytes that are no CP949 stand inside the name. The spacing of 2.00 at the line end must
  // still be read, which the first width shows.
  lines[9] = "    1    1 H-250\xff\xfe" + std::string(10, ' ') +
             "       250.0     250.0      9.00     14.00  0.0 2.00";
  EXPECT_DOUBLE_EQ(ReadAndCheck(JoinDeckLines(lines)).m_arrSection[0].m_dWidth1, 2.0);
}

TEST(ExcavDeck, AtRestAndCaquotTheories)
{
  std::vector<std::string> lines = ExcavWallLines();
  // The 3 in the second field selects earth pressure at rest. It is set on the first stage and
  // checked on the second, so the test also covers the theory being carried on.
  lines[21] = "STEP/    1    3    0    0    0    0    0    0     0.000     0.000     0.000";
  const CWallDeck deck = ReadAndCheck(JoinDeckLines(lines));
  ASSERT_TRUE(deck.m_arrStage[1].m_earthPressure);
  // Down to the stage's excavation level (4.5 m): K0 σ'v at 3 m in the first soil,
  // (1 - sin 28°) (1 + 1.8 × 3), and at 4.5 m in the second (water at 4 m).
  const std::vector<WallDeckPoint>& points = deck.m_arrStage[1].m_earthPressure->m_arrPoint;
  // With the surcharge of 1.0 the vertical stress at 3 m is 1.0 + 1.8 × 3.0 = 6.4, and 0.5305 ×
  // 6.4 gives about 3.395. At 4.5 m it is 6.4 + 1.9 × 1.0 + 0.9 × 0.5 = 8.75, the last half metre
  // being below the water, and 0.4701 × 8.75 gives about 4.113.
  EXPECT_NEAR(points[1].m_dX, 3.0, 1e-12);
  EXPECT_NEAR(points[1].m_dY, (1 - std::sin(28 * 3.14159265358979323846 / 180)) * (1.0 + 1.8 * 3.0), 1e-9);
  EXPECT_NEAR(points.back().m_dX, 4.5, 1e-12);
  EXPECT_NEAR(points.back().m_dY,
              (1 - std::sin(32 * 3.14159265358979323846 / 180)) * (1.0 + 1.8 * 3.0 + 1.9 * 1.0 + 0.9 * 0.5),
              1e-9);

  // A cantilever (no supports, no water, no loads): the retained side above the excavation level
  // carries K0 σ'v in every stage.
  std::vector<std::string> cantilever = lines;
  // Takes out everything from the ANCHOR/ card to the water and puts back a card with a count of
  // 0. The loads at the lower indices 5 to 7 follow afterwards, while their positions are still
  // those of the full deck.
  cantilever.erase(cantilever.begin() + 11, cantilever.begin() + 19);
  cantilever.insert(cantilever.begin() + 11, "ANCHOR/  0");
  cantilever[5] = "LOAD/         0";
  cantilever.erase(cantilever.begin() + 6, cantilever.begin() + 8);
  // The stage depths have moved up with the erased lines, so they are found by how the line
  // begins. rfind with position 0 tests just the start of the line.
  for (std::string& line : cantilever)
    if (line.rfind("    -1.500", 0) == 0)
      line = "    -1.000    -1.500    -2.000    -2.500";
  CWallDeck rest = ReadAndCheck(JoinDeckLines(cantilever));
  const CWallAnalysis analysis(rest);
  const std::vector<CWallStageResult> results = analysis.Run();
  // One K0 is enough because the deepest stage, 2.5 m, stays inside the first soil, which reaches
  // down to 3.0 m. At a depth of 2.0 m the pressure is 0.5305 × 1.8 × 2.0, about 1.91. Nodes at
  // the excavation level and below are left out, since soil stands on both sides there.
  const double k0 = 1 - std::sin(28 * 3.14159265358979323846 / 180);
  for (const CWallNodeResult& n : results.back().m_arrNode)
    if (n.m_dDepth < 2.5 - 1e-9)
    {
      EXPECT_NEAR(n.m_dEarthPressure, k0 * 1.8 * n.m_dDepth, 1e-9) << n.m_dDepth;
    }

  // Code 2 asks for Caquot, which is mapped to Coulomb in the engine's deck. The substitution must
  // not be silent, so a warning naming Caquot is required too.
  lines[21] = "STEP/    1    2    0    0    0    0    0    0     0.000     0.000     0.000";
  const CWallDeck caquot = ReadAndCheck(JoinDeckLines(lines));
  EXPECT_EQ(caquot.m_arrStage[0].m_theory->m_nTheory, WallTheory::Coulomb);
  bool bWarned = false;
  for (const WallDeckWarning& w : caquot.m_arrWarning)
    bWarned = bWarned || w.GetText().Find("Caquot") >= 0;
  EXPECT_TRUE(bWarned);
}

// The pass condition is that each deck is either accepted, with its mesh built, or refused with
// CWallDeckException. An unrelated exception type is not caught and fails the test.
TEST(ExcavDeck, DamagedDecksReadOrAreRefusedCleanly)
{
  const std::string base = JoinDeckLines(ExcavWallLines());
  std::vector<std::string> damaged;
  // Cuts the deck after every seventh byte, beginning with the empty deck, so the ends fall inside
  // numbers and names as well as between lines.
  for (std::size_t cut = 0; cut < base.size(); cut += 7)
    damaged.push_back(base.substr(0, cut));
  // A fixed start value makes the damaged decks the same in every run, so a failure can be
  // repeated. The unsigned arithmetic wraps around at 32 bits by definition.
  std::uint32_t state = 12345;
  const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
  for (int i = 0; i < 400; ++i)
  {
    std::string bytes = base;
    // Up to three bytes change, since a position can be drawn twice or get the value it already
    // had. The new value comes from the top 8 bits because the low bits of such a generator repeat
    // after short periods.
    for (int k = 0; k < 3; ++k)
      bytes[next() % bytes.size()] = static_cast<char>(next() >> 24);
    damaged.push_back(bytes);
  }
  for (const std::string& bytes : damaged)
  {
    try
    {
      CWallDeck deck = ReadAndCheck(bytes);
      const CWallAnalysis analysis(deck);
    }
    catch (const CWallDeckException&)
    {
    }
  }
}

// The value in a field of 8 of a listing line (columns from 0).
double FieldAt(const std::string& line, std::size_t at, std::size_t width = 8)
{
  // The field must hold exactly one number. A blank field, or one where two numbers run into it,
  // fails the expectation and yields 0, and the caller goes on. The size is tested first so that
  // tokens[0] exists when it is read.
  const std::vector<CDeckToken> tokens = TokeniseDeckLine(std::string_view(line).substr(at, width));
  double value = 0;
  EXPECT_TRUE(tokens.size() == 1 && ReadDeckNumber(tokens[0].m_text, value)) << line;
  return value;
}

// Reads the printed tables back by column and compares them with the results they were written
// from. The tolerances are half a unit of the last printed decimal.
TEST(ExcavListing, TablesHoldEveryStageNodeAndSupport)
{
  const std::string bytes = JoinDeckLines(ExcavWallLines());
  CWallDeck deck = ReadAndCheck(bytes);
  const CWallAnalysis analysis(deck);
  const std::vector<CWallStageResult> results = analysis.Run();
  const std::string listing = WriteExcavListing(analysis, results);
  std::istringstream in(listing);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
  {
    // getline splits at the line feed and leaves the carriage return, which would spoil the
    // comparisons of whole lines below.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  const std::size_t nodes = results[0].m_arrNode.size();
  int nextPages = 0;
  std::size_t table = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    if (lines[i] == "  Next Page")
      ++nextPages;
    if (lines[i] != Utf8ToCp949(" 각 절점의 변위 집계표"))
      continue;
    table = i;
  }
  EXPECT_EQ(nextPages, 4);
  // 0 means that the heading was not found; the rows below are counted from it.
  ASSERT_GT(table, 0u);
  for (std::size_t n = 0; n < nodes; ++n)
  {
    // The node rows start two lines below the heading, one for each node in the order of the
    // results.
    const std::string& row = lines[table + 2 + n];
    EXPECT_NEAR(FieldAt(row, 5), -results[0].m_arrNode[n].m_dDepth, 5e-4);
    double largest = 0;
    for (std::size_t s = 0; s < results.size(); ++s)
    {
      const double mm = results[s].m_arrNode[n].m_dDisplacement * 1000.0;
      // Each stage has a column of 8 starting at 13: the first at 13, the fourth at 37. With four
      // stages, the column at 45 then holds the largest value.
      EXPECT_NEAR(FieldAt(row, 13 + 8 * s), mm, 5e-4) << n << " " << s;
      // Compares magnitudes but keeps the sign, so -12.5 wins over 8.0 and is expected as -12.5.
      if (std::fabs(mm) > std::fabs(largest))
        largest = mm;
    }
    EXPECT_NEAR(FieldAt(row, 13 + 8 * results.size()), largest, 5e-4) << n;
  }
  EXPECT_EQ(lines[table + 2 + nodes], "  Next Page");
  // The reaction table: anchors first, a row per stage, the member force while installed.
  std::size_t reactions = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == Utf8ToCp949("각 굴착 단계별 버팀대 지점의 반력 집계표"))
      reactions = i;
  ASSERT_GT(reactions, 0u);
  // The anchor at 4 m comes before the strut at 1 m, so the columns are ordered by kind and not by
  // depth. Depths are printed as negative levels.
  EXPECT_NEAR(FieldAt(lines[reactions + 2], 13), -4.0, 1e-9);
  EXPECT_NEAR(FieldAt(lines[reactions + 2], 21), -1.0, 1e-9);
  for (std::size_t s = 0; s < results.size(); ++s)
  {
    const std::string& row = lines[reactions + 3 + s];
    EXPECT_EQ(FieldAt(row, 0, 4), static_cast<double>(s) + 1);
    const CWallSupportResult& anchor = results[s].m_arrAnchor[0];
    const CWallSupportResult& strut = results[s].m_arrStrut[0];
    // A support that is not installed yet, or has been removed again, is expected as 0, whatever
    // force its result holds.
    EXPECT_NEAR(FieldAt(row, 13, 7), anchor.m_bActive ? anchor.m_dMemberForce : 0.0, 5e-3) << s;
    EXPECT_NEAR(FieldAt(row, 21, 7), strut.m_bActive ? strut.m_dMemberForce : 0.0, 5e-3) << s;
  }
  EXPECT_EQ(lines[reactions + 3 + results.size()].substr(0, 11), "MAX.       ");
  EXPECT_EQ(lines.back(), "THE END");
}

// A number too wide for its column would run into its neighbour and be read back as something
// else. The writer has to throw instead and name the stage and the quantity.
TEST(ExcavListing, ValueTooLargeForItsFieldEndsTheRun)
{
  CWallDeck deck = ReadAndCheck(JoinDeckLines(ExcavWallLines()));
  const CWallAnalysis analysis(deck);
  std::vector<CWallStageResult> results = analysis.Run();
  // Planted in the finished results, so the analysis itself stays normal and the writer is the one
  // to notice. Index 2 is stage 3 in the message.
  results[2].m_arrNode[5].m_dMoment = 1e9;
  try
  {
    WriteExcavListing(analysis, results);
    ADD_FAILURE() << "written";
  }
  catch (const CWallAnalysisException& e)
  {
    EXPECT_EQ(e.m_nStage, 3);
    EXPECT_GE(e.GetMessageText().Find("bending moment"), 0) << e.GetMessageText().str();
  }
}

TEST(ExcavRun, LeavesTheListingAloneBesideTheDeck)
{
  CString name;
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folder.
  name.Format("excav_run_%d", static_cast<int>(::getpid()));
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name.str();
  std::filesystem::create_directories(folder);
  const std::filesystem::path deckPath = folder / "wall.dat";
  // The temporary stream is closed at the end of the statement, so the deck is completely on disk
  // before the run reads it.
  std::ofstream(deckPath, std::ios::binary) << JoinDeckLines(ExcavWallLines());
  // A leftover from an earlier run. It must be gone afterwards, as the list of names expected
  // below does not contain it.
  std::ofstream(folder / "wall.tot", std::ios::binary) << "stale";
  CSxrRequest request;
  request.m_arrArgument = {deckPath.string()};
  const CSxrOutcome outcome = RunSxr(request);
  EXPECT_EQ(outcome.m_nExit, SxrExit::Done) << outcome.m_strError;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // The order in which a directory is iterated is unspecified, so the names are sorted before they
  // are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"wall.dat", "wall.out"}));

  // Stopped before the results: nothing is left.
  request.m_stopSignal = [] { return 15; };
  // The stop signal reports 15, SIGTERM, from the first time it is asked. The wall.out of the run
  // above still exists at this point, so its absence afterwards shows that a stopped run also
  // clears away older results.
  const CSxrOutcome stopped = RunSxr(request);
  EXPECT_EQ(stopped.m_nExit, SxrExit::Terminated);
  EXPECT_FALSE(std::filesystem::exists(folder / "wall.out"));
  std::filesystem::remove_all(folder);
}

} // namespace
} // namespace ksar::test
