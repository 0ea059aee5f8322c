// Tests of the DAVOR deck: a reference deck byte for byte, the optional stage cards, the rules of
// the first stage, the ITERATION and EGAP conditions, and the outcome for files that cannot be
// written.
#include "ResultFixtureWriter.h"
#include "Fixtures/SolverTestSupport.h"
#include "Model/TDM_Manager.h"

#include "Cp949.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace ksar::test
{
namespace
{

// The model the section bridge builds for one soil, one wall, one strut and three stages, with
// every model card and the stage cards the bridge uses.
void FillThreeStageModel(CTDM_Manager& m)
{
  m.m_strTitle = "가시설_단면1_1";
  m.AddSoil("매립토", 1.8, 0.8, 0.0, 30.0, 2000.0);
  m.AddProfile(0, 8.5, 0, 0);
  m.AddVWall(8.5, 0.0119, 0.000204, 21000000.0, 1.8, 0.9, 0.3, 0.0);
  m.AddStrut(1.5, 0.0119, 5.0, 3.0, 40.0, 5.0, 0.0, 0.0, 0, 12, 0);
  m.AddAnchor(3.5, 0.000416, 30.0, 12.0, 2.0, 35.0, 10.0, 0.0, 0, "앵커");
  m.AddSlab(6.0, 0.8, 10.0);
  m.AddWall(0.5, 6.0);
  m.m_bGap = 1;
  m.m_dGap = 0.3;
  m.m_dEGap = 500.0;
  m.m_dMinKs = 50.0;
  m.m_bNoEcho = TRUE;

  // The array holds the pointer, so everything set on the record after Add still reaches the
  // model. The same pattern is used for the two later stages.
  auto* first = new CStepData_DAVOR;
  m.m_arrStepDAVOR.Add(first);
  first->m_nStep = 1;
  first->m_strTitle = "1단계 굴착 : 2.000 m";
  first->m_nTheory = 1;
  first->m_dTheory3 = 15.0;
  first->SetFlag(DavorCard::EarthPressure, TRUE);
  // Depths and pressures sit in separate arrays and belong together by index: 0.0 goes with 1.0
  // and 5.5 with 2.25. Adding to one array without the other loses the unpaired entry in the deck.
  for (double d : {0.0, 5.5})
    first->m_arrEarthDepth.Add(d);
  for (double p : {1.0, 2.25})
    first->m_arrEarthPressure.Add(p);
  first->SetFlag(DavorCard::Slope, TRUE);
  first->m_dSlope1 = 1.5;
  first->m_dSlope2 = 2.0;
  first->SetFlag(DavorCard::Gwl, TRUE);
  first->m_dGWL1 = first->m_dGWL2 = 2.0;
  first->SetFlag(DavorCard::WaterPressure, TRUE);
  // The first water depth equals the groundwater level of 2.0 set above and carries zero pressure;
  // from there the pressure grows by 1.0 per metre, to 2.0 at 4 m and 4.0 at 6 m.
  for (double d : {2.0, 4.0, 6.0})
    first->m_arrWaterDepth.Add(d);
  for (double p : {0.0, 2.0, 4.0})
    first->m_arrWaterPressure.Add(p);
  first->SetFlag(DavorCard::Surcharge, TRUE);
  first->m_dSurcharge1 = 1.0;
  first->SetFlag(DavorCard::Load1, TRUE);
  for (double x : {0.0, 3.5})
    first->m_arrLoadPos1.Add(x);
  for (double q : {1.0, 1.0})
    first->m_arrLoadValue1.Add(q);
  first->SetFlag(DavorCard::Excavation, TRUE);
  first->m_dExcavation = 2.0;

  auto* install = new CStepData_DAVOR;
  m.m_arrStepDAVOR.Add(install);
  install->m_nStep = 2;
  install->m_strTitle = "1단 지보 설치";
  install->SetFlag(DavorCard::Construction, TRUE);
  // Kinds 0 to 3 are the words STRUT, ANCHOR, SLAB and WALL, so the loop installs number 1 of
  // each, which is the one support of that kind the model holds.
  for (int k = 0; k < 4; ++k)
  {
    install->m_nConstructKind[k] = k;
    install->m_nConstructNumber[k] = 1;
  }
  install->m_dGap = 0.3;
  install->m_dEGap = 500.0;

  auto* last = new CStepData_DAVOR;
  m.m_arrStepDAVOR.Add(last);
  last->m_nStep = 3;
  last->m_strTitle = "최종 굴착 : 6.000 m";
  last->SetFlag(DavorCard::Peck, TRUE);
  // The first index is the position on the card and the second picks the card: column 0 belongs to
  // Peck, columns 1 and 2 to Peck1 and Peck2.
  last->m_dPeck[0][0] = 0.65;
  last->m_dPeck[1][0] = 0.2;
  last->SetFlag(DavorCard::Excavation, TRUE);
  last->m_dExcavation = 6.0;
  last->SetFlag(DavorCard::Remove, TRUE);
  // Kind 0 with number 1 takes out the strut that the second stage installed.
  last->m_nRemoveKind[0] = 0;
  last->m_nRemoveNumber[0] = 1;
  // The ITERATION card is left out at a count of 15 with tolerance 0.01, so a count of 20 is
  // enough to bring it into the deck.
  last->m_nIteration = 20;
  last->m_bDepthCheck = TRUE;
  last->m_bGroundSettlement = TRUE;
  last->m_dSettlementWidth = 14.5; // the excavation width of the settlement
}

// The deck lines of one stage written alone as a later (not first) stage, without the STEP line.
std::string LaterStageLines(const std::function<void(CStepData_DAVOR&)>& fill)
{
  // The record stands alone, outside any manager, so the text depends on nothing but the defaults
  // and what fill changes.
  CStepData_DAVOR step;
  fill(step);
  TempDir dir;
  const std::string path = dir.File("stage.dat");
  {
    // The inner block closes the file before it is read back; without it, buffered text might not
    // have reached the disk yet.
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    // The 0 marks a stage that is not the first, which keeps the OUTPUT, BOTTOM and theory lines
    // out of the text.
    step.WriteData(&file, 0);
  }
  const std::string bytes = ReadAll(path);
  // Cuts off everything up to and including the first line feed. Without a line feed, npos + 1
  // wraps to 0 and the whole text is returned, so a comparison would show it.
  return bytes.substr(bytes.find('\n') + 1);
}

TEST(DavorDeck, ThreeStageModelMatchesTheReferenceDeck)
{
  CTDM_Manager m;
  FillThreeStageModel(m);
  TempDir dir;
  // Starts as FALSE so that the TRUE expected below has to come from the writer.
  BOOL ok = FALSE;
  const std::string bytes = WriteDeckBytes(m, dir.File("가시설_단면1.dat"), &ok);
  EXPECT_TRUE(ok);
  ExpectGolden(bytes, "davor_three_stages.dat");
  // CP949 title, CR LF line ends and "END" without a line end.
  EXPECT_NE(bytes.find(Utf8ToCp949("PROJECT    가시설_단면1_1\r\n")), std::string::npos);
  // Seven bytes are two CR LF pairs plus the three letters of END; a line end after END would
  // shift the window and fail the comparison.
  EXPECT_EQ(bytes.substr(bytes.size() - 7), "\r\n\r\nEND");
}

TEST(DavorDeck, EmptyModelWritesTheControlCardsAndEnd)
{
  CTDM_Manager m;
  TempDir dir;
  EXPECT_EQ(WriteDeckBytes(m, dir.File("empty.dat")),
            ToFileBytes("PROJECT    \n\nUNIT       m\n\nDIVISION       0.10\n\n"
                        "POINT  PLUS  ALL\n\nOUTPUT       0\n\nEND"));
  // Unit 1 prints SI in place of m, and clearing the point flag removes its card together with the
  // blank line after it. Writing to the same path again also shows that the earlier deck is
  // replaced and not appended to.
  m.m_nUnit = 1;
  m.m_bPointPlusAll = FALSE;
  m.m_nOutput = 3;
  EXPECT_EQ(WriteDeckBytes(m, dir.File("empty.dat")),
            ToFileBytes("PROJECT    \n\nUNIT       SI\n\nDIVISION       0.10\n\nOUTPUT       3\n\nEND"));
}

TEST(DavorDeck, ModelGapIsWrittenWithThreeDecimals)
{
  CTDM_Manager m;
  m.m_bGap = 1;
  m.m_dGap = 0.05;
  m.m_dEGap = 500.0;
  TempDir dir;
  // The searched text starts with a blank line and runs into DIVISION, so it checks the place of
  // the two cards as well as their format. EGAP has no decimals here, while the stage card of the
  // same name prints two.
  EXPECT_NE(WriteDeckBytes(m, dir.File("gap.dat")).find("\r\n\r\nGAP  0.050\r\nEGAP      500\r\nDIVISION"),
            std::string::npos);
}

TEST(DavorDeck, LaterRowsOfABlockAreIndentedInsteadOfLabelled)
{
  CTDM_Manager m;
  // Soil A gives all eight numbers and soil B only five. The expected row of B ends in 3.00 4.00
  // 5.00, so the last three default to the third, fourth and fifth.
  m.AddSoil("A", 1, 2, 3, 4, 5, 6, 7, 8);
  m.AddSoil("B", 1, 2, 3, 4, 5);
  m.AddProfile(0, 3.0, 0, 0);
  // The 1.9 must not show up as a fraction: the expected row has whole numbers after the depth, 2
  // and 1, and the 0 arguments come out as 1.
  m.AddProfile(1, 12.25, 1.9, 0);
  m.AddVWall(5, 0.01, 0.0001, 2e7);
  m.AddVWall(9, 0.01, 0.0001, 2e7);
  m.AddStrut(1.0, 0.01);
  m.AddStrut(2.0, 0.01);
  m.AddAnchor(3.0, 0.001, 30.0);
  m.AddAnchor(4.0, 0.001, 30.0);
  m.AddSlab(1, 2, 3);
  m.AddSlab(4, 5, 6);
  m.AddWall(1, 2);
  m.AddWall(3, 4);
  TempDir dir;
  const std::string deck = WriteDeckBytes(m, dir.File("rows.dat"));
  const char* const lines[] = {
      "SOIL    1   A\r\n           1.00 2.00 3.00 4.00 5.00 6.00 7.00 8.00\r\n"
      "        2   B\r\n           1.00 2.00 3.00 4.00 5.00 3.00 4.00 5.00\r\n\r\n",
      "PROFILE   1  3.00  1  1\r\n          2 12.25  2  1\r\n\r\n",
      "VWALL    1   5.00 0.0100000 0.0001000 20000000.00 1.00 1.00 1.00 0.00\r\n"
      "         2   9.00 0.0100000 0.0001000 20000000.00 1.00 1.00 1.00 0.00\r\n\r\n",
      "STRUT    1  1.000 0.0100000 10.000 1.000 0.00 0.00 0.00 0.00\r\n"
      "         2  2.000 0.0100000 10.000 1.000 0.00 0.00 0.00 0.00\r\n\r\n",
      "ANCHOR    1  3.000 0.0010000 30.000 10.000 1.00 0.00 0.00 0.00\r\n"
      "         2  4.000 0.0010000 30.000 10.000 1.00 0.00 0.00 0.00\r\n\r\n",
      "SLAB    1   1.00 2.00 3.00\r\n         2   4.00 5.00 6.00\r\n\r\n",
      "WALL    1   1.00 2.00\r\n         2   3.00 4.00\r\n\r\n",
  };
  // Each text ends with the blank line that closes its block, so a surplus row would break the
  // match as surely as a wrong number.
  for (const char* block : lines)
  {
    SCOPED_TRACE(block);
    EXPECT_NE(deck.find(block), std::string::npos);
  }
}

TEST(DavorDeck, OptionalStageCardsWriteTheirLines)
{
  struct Case
  {
    const char* name;
    std::function<void(CStepData_DAVOR&)> fill;
    const char* lines; // UTF-8, "\n" line ends
  };
  // Each case changes a default record, and the first case shows that the defaults write no line
  // at all; whatever appears is therefore caused by fill. Some cards need their flag, while
  // others, such as VOID, MINIMUM - ACTIVE, GAP, EGAP and ITERATION, appear as soon as their value
  // leaves its default.
  const Case cases[] = {
      {"defaults write nothing", [](CStepData_DAVOR&) {}, ""},
      {"second and third Peck cards",
       [](CStepData_DAVOR& s)
       {
         s.SetFlag(DavorCard::Peck1, TRUE);
         s.SetFlag(DavorCard::Peck2, TRUE);
         // Five of the six positions are filled, so the sixth number on both cards stays at 0.00.
         for (int k = 0; k < 5; ++k)
         {
           s.m_dPeck[k][1] = k + 1;
           s.m_dPeck[k][2] = 0.1 * (k + 1);
         }
       },
       "            PECK1  1.00  2.00  3.00  4.00  5.00  0.00\n"
       "            PECK2  0.10  0.20  0.30  0.40  0.50  0.00\n"},
      {"profile change with all three numbers",
       [](CStepData_DAVOR& s)
       {
         s.SetFlag(DavorCard::ProfileChange, TRUE);
         s.m_nProfileChange1 = 0;
         s.m_nProfileChange2 = 2;
         s.m_nProfileChange3 = 3;
       },
       "            PROFILE CHANGE  0  2  3\n"},
      {"profile change with a missing number writes nothing",
       [](CStepData_DAVOR& s)
       {
         // The third number keeps its default, which counts as missing. Zero does not, since the
         // case before prints a 0, so one absent number suppresses the whole card.
         s.SetFlag(DavorCard::ProfileChange, TRUE);
         s.m_nProfileChange1 = 1;
         s.m_nProfileChange2 = 2;
       },
       ""},
      {"second load, pressure and minimum active",
       [](CStepData_DAVOR& s)
       {
         s.SetFlag(DavorCard::Load2, TRUE);
         s.m_dLoad2 = 2.5;
         s.m_arrLoadPos2.Add(1.0);
         s.m_arrLoadValue2.Add(3.0);
         s.m_arrLoadValue2.Add(4.0); // unpaired value is left out
         s.SetFlag(DavorCard::Pressure, TRUE);
         // A depth without a pressure gives an empty pair list, yet the flag still writes the
         // card, which leaves the bare word PRESSURE with its two trailing blanks.
         s.m_arrPressureDepth.Add(0.5);
         s.m_dMinActive = 0.3;
       },
       "            LOAD  2.50  1.00,3.00\n"
       "            PRESSURE  \n"
       "            MINIMUM - ACTIVE  0.30\n"},
      {"arching, void, fill and slip",
       [](CStepData_DAVOR& s)
       {
         s.SetFlag(DavorCard::Arching, TRUE);
         s.m_dArching1 = 1.25;
         s.m_dArching2 = 2.5;
         s.m_nVoid = 0;
         s.SetFlag(DavorCard::Fill, TRUE);
         s.m_dFill1 = 1.5;
         s.m_nFill1 = 2;
         s.m_dFill2 = 3.5;
         s.m_nFill2 = 4;
         s.SetFlag(DavorCard::Slip, TRUE);
         s.m_nSlip = 3;
         s.m_dSlip = 0.75;
       },
       "            ARCHING  1.25  2.50\n"
       "            VOID  0\n"
       "            FILL  1.50  2  3.50  4\n"
       "            SLIP  3  0.75\n"},
      {"construction numbers of -1 are left out, unknown kinds have no word",
       [](CStepData_DAVOR& s)
       {
         s.SetFlag(DavorCard::Construction, TRUE);
         // Entries 3 and 7 are used with untouched ones before and between them, so an entry of -1
         // must be skipped and must not end the list. Kind 9 has an empty word, hence the four
         // blanks before its 0.
         s.m_nConstructKind[3] = 1;
         s.m_nConstructNumber[3] = 2;
         s.m_nConstructKind[7] = 9;
         s.m_nConstructNumber[7] = 0;
       },
       "            CONSTRUCTION  ANCHOR  2\n"
       "            CONSTRUCTION    0\n"},
      {"removal without its flag writes nothing",
       [](CStepData_DAVOR& s)
       {
         s.m_nRemoveKind[0] = 0;
         s.m_nRemoveNumber[0] = 1;
       },
       ""},
      {"a gap of 0.05 m keeps its three decimals", [](CStepData_DAVOR& s) { s.m_dGap = 0.05; },
       "            GAP  0.050\n"},
      {"EGAP of 0 is written", [](CStepData_DAVOR& s) { s.m_dEGap = 0; }, "            EGAP  0.00\n"},
      {"EGAP just off 1000 is written", [](CStepData_DAVOR& s) { s.m_dEGap = 1000.001; },
       "            EGAP  1000.00\n"},
      {"iteration count 15 with tolerance 0.02", [](CStepData_DAVOR& s) { s.m_dIterationTol = 0.02; },
       "            ITERATION  15  0.02\n"},
      {"iteration count 14 with tolerance 0.01", [](CStepData_DAVOR& s) { s.m_nIteration = 14; },
       "            ITERATION  14  0.01\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Equality instead of a search also catches surplus cards. EGAP 1000.001 is printed as 1000.00
    // and still expected, so the test for the default works on the stored value and not on the
    // rounded text.
    EXPECT_EQ(LaterStageLines(c.fill), ToFileBytes(c.lines));
  }
}

TEST(DavorDeck, TenConstructionNumbersOfZeroGiveTenLines)
{
  const std::string lines = LaterStageLines(
      [](CStepData_DAVOR& s)
      {
        s.SetFlag(DavorCard::Construction, TRUE);
        // Fills the arrays to their last entry, index 9. Number 0 is a valid number here, since
        // only -1 means unused, so no entry may drop out.
        for (int k = 0; k < CStepData_DAVOR::SUPPORT_ENTRIES; ++k)
        {
          s.m_nConstructKind[k] = 0;
          s.m_nConstructNumber[k] = 0;
        }
      });
  std::string expected;
  for (int k = 0; k < CStepData_DAVOR::SUPPORT_ENTRIES; ++k)
    expected += "            CONSTRUCTION  STRUT  0\r\n";
  EXPECT_EQ(lines, expected);
}

TEST(DavorDeck, OnlyTheFirstStageCarriesOutputBottomAndTheory)
{
  CTDM_Manager m;
  for (int s = 1; s <= 2; ++s)
  {
    auto* step = new CStepData_DAVOR;
    m.m_arrStepDAVOR.Add(step);
    // Numbers 10 and 20 also show that the place in the array, not m_nStep, makes a stage the
    // first one.
    step->m_nStep = s * 10; // written as stored
    step->m_nOutput = 2;
    step->m_nBottom = s; // hinge, fix
    step->m_nTheory = 0;
  }
  TempDir dir;
  const std::string deck = WriteDeckBytes(m, dir.File("stages.dat"));
  // Both stages hold the same kind of settings, but the second shrinks to its STEP line followed
  // directly by END. Theory 0 prints as RANKINE with its default factors.
  EXPECT_NE(deck.find(ToFileBytes("STEP   10   \n            OUTPUT  2\n            BOTTOM  hinge\n"
                                  "            RANKINE  1.00  0.00  0.00\n\nSTEP   20   \n\nEND")),
            std::string::npos);
}

TEST(DavorDeck, BottomAndSupportWords)
{
  CStepData_DAVOR s;
  const char* const bottoms[] = {"free", "hinge", "fix", ""};
  // Value 3, like -1 below, lies outside the three known words and must give an empty text instead
  // of reading past the table.
  for (LONG b = 0; b < 4; ++b)
  {
    s.m_nBottom = b;
    EXPECT_EQ(s.GetStringBottom(), bottoms[b]);
  }
  s.m_nBottom = -1;
  EXPECT_EQ(s.GetStringBottom(), "");
  const char* const words[] = {"STRUT", "ANCHOR", "SLAB", "WALL", ""};
  for (LONG k = 0; k < 5; ++k)
  {
    s.m_nConstructKind[0] = k;
    s.m_nRemoveKind[0] = k;
    EXPECT_EQ(s.GetStringConstruction(0), words[k]);
    EXPECT_EQ(s.GetStringRemove(0), words[k]);
  }
  // The entries run from 0 to 9, so 10 is just past the end and -1 just before the start; both
  // must give an empty text.
  EXPECT_EQ(s.GetStringConstruction(10), "");
  EXPECT_EQ(s.GetStringRemove(-1), "");
}

TEST(DavorDeck, PairListJoinsTheShorterLength)
{
  CDoubleArray a, b;
  EXPECT_EQ(GetStringPairList(a, b), "");
  a.Add(0);
  a.Add(5.5);
  EXPECT_EQ(GetStringPairList(a, b), "");
  b.Add(1);
  b.Add(2.25);
  EXPECT_EQ(GetStringPairList(a, b), "0.00,1.00,5.50,2.25");
  // A third value in a alone changes nothing, because pairs are formed only up to the shorter
  // array.
  a.Add(7);
  EXPECT_EQ(GetStringPairList(a, b), "0.00,1.00,5.50,2.25");
}

TEST(DavorDeck, FileThatCannotBeWrittenIsReportedAndFails)
{
  CMessageRecorder messages;
  TempDir dir;
  CTDM_Manager m;
  FillThreeStageModel(m);
  struct Case
  {
    const char* name;
    std::string path;
  };
  const Case cases[] = {
      {"folder that does not exist", dir.File("missing/deck.dat")},
      {"path of a folder", dir.Path().string()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The recorder lives through both cases, so the count is compared with its value before the
    // call; each failure must add exactly one message.
    const std::size_t before = messages.Count();
    EXPECT_FALSE(m.MakeInputData(c.path.c_str()));
    ASSERT_EQ(messages.Count(), before + 1);
    EXPECT_FALSE(messages.Texts().back().IsEmpty());
  }
}

TEST(DavorDeck, UnknownSolverLeavesAnEmptyFileAndFails)
{
  CTDM_Manager m(2);
  // The model is full, so an empty deck can only be due to the solver number given to the
  // constructor. ok starts as TRUE so that the writer has to clear it.
  FillThreeStageModel(m);
  TempDir dir;
  BOOL ok = TRUE;
  EXPECT_EQ(WriteDeckBytes(m, dir.File("none.dat"), &ok), "");
  EXPECT_FALSE(ok);
}

} // namespace
} // namespace ksar::test
