// Reading decks: hostile decks refused on the right line and card, decks without content, messages
// that name the value, and a fuzzed deck that never crashes or hangs the engine.
#include "Deck/DeckCheck.h"
#include "Deck/DeckReader.h"
#include "Deck/WallDeckException.h"
#include "Fixtures/EngineFixtures.h"

#include "Cp949.h"

#include <gtest/gtest.h>

namespace ksar::test
{
namespace
{

// Reads and checks a deck and builds its mesh, as the run does before the stages.
void ReadCheckAndMesh(const std::string& bytes)
{
  // The callers catch around all three steps together, so a case passes whichever step throws, as
  // long as the line and the card of the exception are right.
  CWallDeck deck = ReadWallDeck(bytes);
  CheckWallDeck(deck);
  // Constructing the analysis is enough here. Run() is not called, so a refusal has to come from
  // the reading, the check or the constructor, before a stage is computed.
  const CWallAnalysis analysis(deck);
}

// A small valid deck whose lines the hostile cases edit (line numbers in the comments).
std::vector<std::string> BaseLines()
{
  // Entry i of this list is deck line i + 1. The tests address lines by these numbers, so a line
  // added or removed here shifts the line and errorLine of the cases after it.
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

// Puts CRLF between the lines and none after the last, so the closing END of a deck is also the
// end of its bytes. An empty list gives an empty deck.
std::string Join(const std::vector<std::string>& lines)
{
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i)
    out += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
  return out;
}

// The other tests damage one or two lines of this deck and expect a refusal for exactly that
// damage. If the base deck itself were refused, their results would say nothing, so it is taken
// through the whole analysis first.
TEST(DeckReader, BaseDeckIsValid)
{
  ASSERT_NO_THROW(AnalyseDeckBytes(Join(BaseLines())));
}

// Each case makes one edit to a fresh base deck and compares three things in the exception: the
// line, the card, and the raw text of that line.
TEST(DeckReader, HostileDecksAreRefusedOnTheirLineAndCard)
{
  enum class Edit : std::int32_t
  {
    // Keeps the line count, so the numbers of the other lines stay as in the base deck.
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
    // 1-based in the edited deck, not in the base deck. 0 stands for an error that belongs to no
    // line, such as a deck without a VWALL or UNIT card.
    int errorLine;
    // The card the refusal is filed under, which need not be the text found on the line. It is
    // empty where the line belongs to no card.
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
      {"a negative excavation width", Edit::InsertAfter, 18, "GROUND SETTLEMENT  -1.0", 19,
       "GROUND SETTLEMENT"},
      {"an excavation width that is not a number", Edit::InsertAfter, 18, "GROUND SETTLEMENT  nan", 19,
       "GROUND SETTLEMENT"},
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
    // The cases count lines from 1 and the vector from 0. The insertion adds 1 again to land
    // behind the named line.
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
      // A non-fatal failure, so the remaining cases still run after one deck was accepted.
      ADD_FAILURE() << "the deck was accepted";
    }
    catch (const CWallDeckException& e)
    {
      EXPECT_EQ(e.m_nLine, c.errorLine) << e.GetMessageText().str();
      EXPECT_EQ(e.m_strCard.str(), c.card) << e.GetMessageText().str();
      // Without a line there is no raw text to compare, and errorLine - 1 would turn into a huge
      // index.
      if (c.errorLine > 0)
      {
        // The raw line is expected whole and without its CRLF, even for the PROJECT line of 5008
        // bytes.
        EXPECT_EQ(e.m_strRawLine, lines[static_cast<std::size_t>(c.errorLine - 1)]);
        EXPECT_EQ(e.GetMessageText().Find("line "), 0);
      }
    }
  }
}

// Here the card alone tells which part was found missing first; the line is not compared.
TEST(DeckReader, DecksWithoutContent)
{
  struct Case
  {
    const char* name;
    std::string bytes;
    const char* card;
  };
  // END alone gets past the check for the closing card and fails on the first thing missing after
  // it, UNIT. The deck without stages has all the rest, so STEP is what remains to be named. The
  // garbage is built with an explicit length because a string made from the bare literal would
  // stop at its NUL byte.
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
    // Fragments that must all occur in the message, in whatever order.
    std::vector<std::string> says;
  };
  // Values are counted from 1 along the line: in "1.8 0.9 0 30 -inf" the infinity is value 5. The
  // NUL case passes the length 18 (12 bytes up to 0.1, the NUL, a blank and "tail"), so the text
  // behind the NUL reaches the reader and has to show up in the message.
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
      // A raw NUL would cut the message short wherever it is handled as a C string, so it has to
      // appear as the text \x00.
      EXPECT_EQ(message.find('\0'), std::string::npos);
      // Well-formed UTF-8 throughout, no raw byte of the deck.
      for (std::size_t i = 0; i < message.size();)
      {
        std::uint32_t cp = 0;
        const std::size_t length = DecodeUtf8At(message, i, cp);
        // The assertion has to end the test: a length of 0 marks bytes that do not decode, and i
        // would then stay where it is and the loop would run forever.
        ASSERT_GT(length, 0u) << "at byte " << i << ": " << message;
        i += length;
      }
    }
  }
}

// A wall of 1e300 m: the refusal of its division names the length as "1e+300", not as the 301
// digits "%.2f" gives.
TEST(DeckReader, AHugeValueInAMessageStaysShort)
{
  std::vector<std::string> lines = BaseLines();
  // The layer and the wall get the same depth, as in the base deck where both are 12.00, so they
  // still agree and the unchanged division of 0.10 is what gets refused.
  lines[4] = "PROFILE   1 1e300  1  1";
  lines[5] = "VWALL    1   1e300 0.0119000 0.0002040 21000000.00 1.00 1.00 1.00 0.00";
  try
  {
    ReadCheckAndMesh(Join(lines));
    ADD_FAILURE() << "accepted";
  }
  catch (const CException& e)
  {
    const std::string message = e.GetMessageText().str();
    EXPECT_NE(message.find("1e+300 m"), std::string::npos) << message;
    // The integer part of 1e300 alone has 301 digits, so a message below 300 bytes cannot contain
    // it written out.
    EXPECT_LT(message.size(), 300u) << message;
  }
}

// The expectation guards against damage so heavy that no deck is analysed any more. A crash or a
// hang shows by itself, since the call then does not return.
TEST(DeckReader, FuzzedDecksNeverCrashOrHang)
{
  // Some damage (a changed digit) leaves a valid deck: the analysis ran for those too.
  EXPECT_GT(AnalyseDamagedDecks({Join(BaseLines())}, 20240518, 750), 0);
}

} // namespace
} // namespace ksar::test
