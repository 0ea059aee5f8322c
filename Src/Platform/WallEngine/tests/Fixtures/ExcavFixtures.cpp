// The hand-written EXCAV deck of the engine tests' wall and its DAVOR twin.
#include "Fixtures/ExcavFixtures.h"

#include "Deck/ExcavDeckReader.h"

namespace ksar::test
{

// Supplies one wall as two decks in different formats, so that results from both readers can be
// compared. The line lists are joined into bytes by JoinDeckLines and then read; EXCAV bytes go
// through AnalyseExcavDeckBytes, which shares everything after the reader with the DAVOR path. A
// change to the wall in one list has to be repeated in the other, in that format's own units and
// signs.
std::vector<std::string> ExcavWallLines()
{
  // Spacing inside the strings matters: neighbouring fields can touch, as in "1.80010.00", which
  // holds 1.800 and 10.00, so an edited number must keep its width. Levels are negative downwards
  // here.
  return {
      "deck.dat",                                                                            // 1
      "TITLE/  test wall",                                                                   // 2
      "LAYER/        2",                                                                     // 3
      "    1      0.00     -3.00     1.80010.00     0.000     28.00    0 0.20   1500.00",    // 4
      "    2     -3.00    -15.00     1.90030.00     1.000     32.00    0 0.40   3000.00",    // 5
      "LOAD/         2",                                                                     // 6
      "    1       0.0       0.0      1.00      1.00",                                       // 7
      "    2       2.0       5.0      2.00      1.00",                                       // 8
      "HPILE/        1",                                                                     // 9
      "    1    1 H-250x250x9x14             250.0     250.0      9.00     14.00  0.0 2.00", // 10
      "           2100000.0     92.18   10800.0     867.0     10.80      6.29",              // 11
      "ANCHOR/  2    0    240.00            STRUT         1  0.0  0.00.000  0.0  0.0    0",  // 12
      "       0.0      4.00     12.00      30.0       0.0       0.0",                        // 13
      "    1            STRUT       0.0       0.0     92.18       0.0     10.00       0.0",  // 14
      "    1    1      4.00      2.00     20.00      5.00      0.00    3   -1     0.000",    // 15
      "    2    1      1.00      3.00      0.00      0.00      0.00    2    4     0.000",    // 16
      "WALE/         0    1",                                                                // 17
      "WATER/      0",                                                                       // 18
      "     -4.00      0.00      1.00      0.00",                                            // 19
      "BOTTOM/  0    0    0    4      5.00 0.00 0.00 0.00 0.00 0.00      0.00 0.00",         // 20
      "    -1.500    -4.500    -6.000    -7.000",                                            // 21
      "STEP/    1    0    0    0    0    0    0    0    10.000     0.000     0.000",         // 22
      "STEP/    2    0    0    0    0    0    0    0     0.000     0.000     0.000",         // 23
      "STEP/    3    0    0    0    0    0    0    0     0.000     0.000     0.000",         // 24
      "STEP/    4    0    0    0    0    0    0    0     0.000     0.000     0.000",         // 25
      "BACK/    0    0    0    0    0",                                                      // 26
      "METH/    0    0",                                                                     // 27
  };
}

// Depths are positive here, so the EXCAV level -4.500 of stage 2 becomes EXCAVATION 4.500. Section
// values are scaled as well: area 92.18 becomes 0.009218, inertia 10800.0 becomes 0.000108 and the
// modulus 2100000.0 becomes 21000000.00.
std::vector<std::string> ExcavWallDavorLines()
{
  // Each support goes in only after an earlier step has dug past it: the strut at 1.000 follows
  // the dig to 1.500, the anchor at 4.000 follows the dig to 4.500.
  return {
      "PROJECT    test wall",
      "UNIT       m",
      "SOIL    1   LAYER 1",
      "           1.80 0.80 0.00 28.00 1500.00 0.00 28.00 1500.00",
      "        2   LAYER 2",
      "           1.90 0.90 1.00 32.00 3000.00 1.00 32.00 3000.00",
      "PROFILE   1  3.00  1  1",
      "          2 15.00  2  2",
      "VWALL    1   12.00 0.009218 0.000108 21000000.00 2.00 0.75 0.25 0.00",
      "STRUT    1  1.000 0.009218 10.000 3.000 0.00 0.00 0.00 0.00",
      "ANCHOR    1  4.000 0.0004 30.0 12.000 2.000 20.00 5.00 0.00",
      "DIVISION       0.10",
      "STEP    1",
      "            RANKINE  1.00  0.00  10.00",
      "            SURCHARGE  1.00  0.00",
      "            LOAD  0.0  2.0,2.0,5.0,1.0",
      "            GWL  4.00  0.00  1.00",
      "            EXCAVATION  1.500",
      "STEP    2",
      "            CONSTRUCTION  STRUT  1",
      "            EXCAVATION  4.500",
      "STEP    3",
      "            CONSTRUCTION  ANCHOR  1",
      "            EXCAVATION  6.000",
      "STEP    4",
      "            REMOVE  STRUT  1",
      "            EXCAVATION  7.000",
      "            GROUND SETTLEMENT",
      "END",
  };
}

// The last line gets its line end too, and an empty list gives an empty string. Entries must not
// carry line ends of their own, or extra blank lines would appear.
std::string JoinDeckLines(const std::vector<std::string>& lines)
{
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

// Only the reader differs from AnalyseDeckBytes; checking, analysis and ownership of the deck are
// those of AnalyseWallDeck, so the two runs can be compared field by field.
std::unique_ptr<CEngineRun> AnalyseExcavDeckBytes(const std::string& bytes)
{
  return AnalyseWallDeck(ReadExcavDeck(bytes));
}

} // namespace ksar::test
