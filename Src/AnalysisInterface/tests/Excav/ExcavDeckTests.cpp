// Tests of the EXCAV deck: the six lines of an empty model, a reference deck with every card byte
// for byte, the wall labels by kind, the wale-name rule counted in CP949 bytes, the stage depth
// lines and the permanent-wall slots.
#include "ResultFixtureWriter.h"
#include "Fixtures/SolverTestSupport.h"
#include "Model/TDM_Manager.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace ksar::test
{
namespace
{

// Builds models through the manager's Add calls and direct field writes, has WriteDeckBytes turn
// each into a deck file in a temporary folder, and compares the bytes read back.
// FillEveryCardModel serves the golden comparison; the other tests fill just the part they look at
// and search the deck for the exact lines expected. Expected text goes through ToFileBytes first,
// because the source literals and the deck do not share an encoding. The deck opens with its own
// file name, so renaming a temporary file can change the bytes under test.
void FillEveryCardModel(CTDM_Manager& m)
{
  m.m_strTitle = "가시설_단면1_1";
  m.AddLayer(0.0, -3.5, 1.8, 5.0, 1.0, 30.0, 0, 0.5, 2000.0);
  m.AddLayer(-3.5, -12.0, 1.9, 20.0, 0.0, 35.0, 0, 1.0, 4000.0);
  m.m_pLoad->AddLoad(0.0, 10.0, 1.0, 1.0);
  m.AddVWall_Excav(1, " H 300x300x10x15   ", 300, 300, 10, 15, 0, 1.8, 2100000, 119.8, 20400, 1360, 13.05,
                   7.51, 8.5);
  // With no name, kind 4 takes the sheet-pile label, so the reference deck holds both a named
  // section and a labelled one.
  m.AddVWall_Excav(4, "", 400, 170, 0, 0, 0, 1.0, 2100000, 242.5, 38600, 2270, 0, 0, 8.5);
  m.AddSlab(6.0, 0.8, 10.0);
  m.m_dAnchorStrutValue1 = 1.0;
  m.m_dAnchorStrutValue2 = 12.0; // the default of a manager made without a solver
  m.m_dAnchorStrutValue3 = 0.5;
  m.m_dAnchorStrutValue4 = 1.0;
  m.m_dAnchorStrutValue5 = 1.0;
  m.m_nAnchorStrutValue6 = 1;
  m.AddAnchor_Excav(3.5, 0.42, 30.0, 12.0, 2.0, 35.0);
  m.AddStrut_Excav("          STRUT     ", 1.5, 5.0, 119.8, 3.0, 0.5, 40.0, 1, 0, 0);
  m.AddNail_Excav("  NAIL D25          ", 5, 1.5, 6.0, 1.2, 15.0, 4.9, 0.0, 1, 2, 3);
  m.AddTie_Excav("  TIE CABLE         ", 2.0, 0.5, 8.0, 1.0, 1, 2);
  // The supports go in as number 2 and then number 1, so the order of adding and the order of
  // numbers differ.
  m.AddAnchorStrut_Excav(2, 1.5, 3.0, 0.0, 0.0, 40.0, 1, -1, 0.0);
  m.AddAnchorStrut_Excav(1, 3.5, 2.0, 30.0, 0.0, 35.0, 0, 2, 0.125);
  // Stays unnamed and so gets the default WALE label, while the second wale's name is just long
  // enough to be kept.
  m.AddWale(300, 300, 10, 15, 119.8, 20400, 1.0, 0.5);
  m.AddWale(400, 400, 13, 21, 218.7, 66600, 1.0, 0.5);
  m.m_arrWale[1]->m_strName = "띠장띠장띠장띠장띠장"; // 20 CP949 bytes, 30 UTF-8 bytes
  m.AddWaleConst(1, 2, 3, 4, 5.5, 6.25, 7.0);
  // The first wall keeps what AddWall gives it; the second becomes kind 1 with slots 1 to 3
  // filled, the third kind 3 with slots 5 to 12.
  m.AddWall(0.5, 6.0);
  m.AddWall(0.5, 6.0);
  m.AddWall(1.0, 7.0);
  CModelData_Wall* a = m.m_arrWall[1];
  a->m_nKind = 1;
  a->m_nNumber2 = 7;
  a->m_strName = " WALL A";
  // A slot holds its own number, so a value in the deck tells which slot it came from; slot s sits
  // at index s - 1.
  for (int s = 1; s <= 3; ++s)
    a->m_dSlot[s - 1] = s;
  CModelData_Wall* b = m.m_arrWall[2];
  b->m_nKind = 3;
  b->m_strName = " WALL B";
  for (int s = 5; s <= 12; ++s)
    b->m_dSlot[s - 1] = s;
  m.m_bWater = 1;
  m.m_dWater1 = -2.5;
  m.m_dWater3 = 1.0;
  m.m_nBottom1 = 1;
  m.m_nBottom2 = 11;
  m.m_nBottom3 = 2;
  m.m_dBottom1 = 3.5;
  m.m_dBottom2 = 0.3;
  m.m_dBottom3 = 1.8;
  m.m_dBottom4 = 1.0;
  m.m_dBottom5 = 3.0;
  m.m_dBottom6 = 1.2;
  m.m_dBottom7 = 1.0;
  m.m_dBottom8 = 1.5;
  // Nine stages are one more than the eight that fill a single depth line, so the depths have to
  // run on to a second line here.
  for (int s = 1; s <= 9; ++s)
  {
    auto* step = new CStepData_EXCAV;
    m.m_arrStepEXCAV.Add(step);
    step->m_dExcavation = s;
    step->m_nNumber1 = s;
    step->m_dValue1 = s;
    // Stages three to nine keep 5; the first two are set to 0 and 1 below, and the second also
    // gets the table values.
    step->m_nNumber6 = 5;
  }
  CStepData_EXCAV* first = m.m_arrStepEXCAV[0];
  first->m_nNumber3 = 1;
  first->m_nNumber4 = 2;
  first->m_nNumber5 = 1;
  first->m_nNumber6 = 0;
  for (double v : {0.5, 3.5})
    first->m_arrA1.Add(v);
  for (double v : {1.5, 4.5})
    first->m_arrA2.Add(v);
  for (double v : {2.5, 5.5, 6.5}) // the unmatched third value is left out
    first->m_arrA3.Add(v);
  // The fraction 0.9 separates truncation from rounding: 17.9 must come out as 17, not 18.
  for (int v = 1; v <= 17; ++v)
    first->m_arrB.Add(v + 0.9); // truncated toward zero
  // The third column tells integer conversions apart: truncation gives 1, 2, 3, -4, rounding 1, 3,
  // 3, -5 and flooring 1, 2, 3, -5.
  const double c[4][3] = {{0.5, 1.0, 1.2}, {1.5, 2.0, 2.7}, {2.5, 3.0, 3.0}, {3.5, 4.0, -4.9}};
  for (const auto& t : c)
  {
    first->m_arrC1.Add(t[0]);
    first->m_arrC2.Add(t[1]);
    first->m_arrC3.Add(t[2]);
  }
  CDoubleArray* d[] = {&first->m_arrD1, &first->m_arrD2, &first->m_arrD3,
                       &first->m_arrD4, &first->m_arrD5, &first->m_arrD6};
  // The six arrays get 1 to 6, one value each, so two arrays written in the wrong order show up in
  // the reference comparison.
  for (int k = 0; k < 6; ++k)
    d[k]->Add(k + 1);
  CStepData_EXCAV* second = m.m_arrStepEXCAV[1];
  second->m_nNumber6 = 1;
  second->m_nTableNumber = 3;
  second->m_nTableCount = 4;
  second->m_dTable1 = 0.1;
  second->m_dTable2 = 0.2;
  second->m_dTable3 = 0.3;
  second->m_dTable4 = 0.4;
  second->m_dTable5 = 0.5;
}

TEST(ExcavDeck, EmptyModelGivesExactlySixLines)
{
  CTDM_Manager m(1);
  TempDir dir;
  // Starts as FALSE so that the last check passes only if MakeInputData's answer was really
  // stored.
  BOOL ok = FALSE;
  EXPECT_EQ(WriteDeckBytes(m, dir.File("empty.dat"), &ok),
            ToFileBytes(
                "empty.dat\nTITLE/  \nLAYER/        0\nLOAD/         0\nANCHOR/  0\nWALE/         0    1\n"));
  EXPECT_TRUE(ok);
}

// Compares the whole file, so a change to any value in FillEveryCardModel needs a new reference
// deck. The Korean file name matters too, as the deck's first line repeats it.
TEST(ExcavDeck, EveryCardMatchesTheReferenceDeck)
{
  CTDM_Manager m(1);
  FillEveryCardModel(m);
  TempDir dir;
  ExpectGolden(WriteDeckBytes(m, dir.File("굴착_단면1.dat")), "excav_every_card.dat");
}

// The label of an unnamed wall is 15 characters wide, and kinds 3 and 5 share CONC. An unknown
// kind prints nothing at all, not even blanks, so the dimensions follow the kind directly; a given
// name is neither cut nor padded.
TEST(ExcavDeck, WallSectionLabelFollowsTheKindWhenUnnamed)
{
  struct Case
  {
    const char* name;
    LONG kind;
    const char* wallName;
    const char* label;
  };
  // clang-format off
  const Case cases[] = {
    {"H-pile",                  1, "",  "   H-PILE      "},
    {"rail",                    2, "",  "   RAIL        "},
    {"concrete",                3, "",  "   CONC        "},
    {"sheet pile",              4, "",  "   SHEET PILE  "},
    {"concrete wall",           5, "",  "   CONC        "},
    {"unknown kind",            0, "",  ""},
    {"a name is kept whatever its length", 4, " SP-III 400x170 sheet pile section", " SP-III 400x170 sheet pile section"},
  };
  // clang-format on
  TempDir dir;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m(1);
    // The numbers 1 to 13 mark the arguments by position. The two expected lines print 1 to 12;
    // the last one, 13, does not appear on them.
    m.AddVWall_Excav(c.kind, c.wallName, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13);
    CString first;
    first.Format("HPILE/        1\n    1%5d%s       1.0       2.0      3.00      4.00  5.0 6.00\n"
                 "                 7.0      8.00       9.0      10.0     11.00     12.00\n",
                 c.kind, c.label);
    EXPECT_NE(WriteDeckBytes(m, dir.File("wall.dat")).find(ToFileBytes(first.str())), std::string::npos);
  }
}

// The limit applies to the encoded length. Nine Hangul letters and an A take 9 x 2 + 1 = 19 bytes
// in CP949 but 9 x 3 + 1 = 28 in UTF-8, so counting the string as held in memory would wrongly
// keep that name.
TEST(ExcavDeck, WaleNamesShorterThanTwentyCp949BytesAreReplaced)
{
  struct Case
  {
    const char* name;
    const char* wale;
    bool kept;
  };
  // clang-format off
  const Case cases[] = {
    {"empty name",                           "",                        false},
    {"19 characters",                        "H-300x300x10x15 WAL",     false},
    {"20 characters",                        "H-300x300x10x15 WALE",    true},
    {"19 CP949 bytes in 28 UTF-8 bytes",     "띠장띠장띠장띠장띠A",      false},
    {"20 CP949 bytes in 30 UTF-8 bytes",     "띠장띠장띠장띠장띠장",     true},
  };
  // clang-format on
  TempDir dir;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m(1);
    m.AddWale(1, 2, 3, 4, 5, 6, 7, 8);
    m.m_arrWale[0]->m_strName = c.wale;
    // The default label is itself twenty characters wide, which keeps the numbers after it in the
    // same columns as for a kept name of twenty bytes.
    const std::string label = c.kept ? c.wale : "           WALE     ";
    const std::string line = "    1     " + label + "    1    2    3    4      5.00      6.00 7.00 8.00\n";
    EXPECT_NE(WriteDeckBytes(m, dir.File("wale.dat")).find(ToFileBytes(line)), std::string::npos);
  }
}

TEST(ExcavDeck, EightStagesGiveOneDepthLine)
{
  CTDM_Manager m(1);
  for (int s = 1; s <= 8; ++s)
  {
    auto* step = new CStepData_EXCAV;
    step->m_dExcavation = 0.5 * s;
    step->m_nNumber6 = 3; // no table
    m.m_arrStepEXCAV.Add(step);
  }
  TempDir dir;
  const std::string deck = WriteDeckBytes(m, dir.File("eight.dat"));
  // The 8 on the BOTTOM/ line is the number of stages. STEP/ is part of the searched text so that
  // an empty second depth line after exactly eight values makes the test fail.
  EXPECT_NE(deck.find(ToFileBytes(
                "BOTTOM/  0    0    0    8      0.00 0.00 0.00 0.00 0.00 0.00      0.00 0.00\n"
                "     0.500     1.000     1.500     2.000     2.500     3.000     3.500     4.000\n"
                "STEP/   -1")),
            std::string::npos);
  // Compared at the very end of the deck, so nothing may be written after the METH/ line.
  const std::string tail = ToFileBytes("BACK/    0    0    0    0    0\nMETH/    0    0\n");
  EXPECT_EQ(deck.substr(deck.size() - tail.size()), tail);
}

// Kind 2 prints slots 10, 13, 21 and 22, and kind 4 prints slots 14 to 20; the remaining places
// are zero. The later fields are five characters wide, so 180.0, 190.0 and 200.0 stand together
// without a blank.
TEST(ExcavDeck, PermanentWallValuesComeFromTheSlotsOfItsKind)
{
  struct Case
  {
    const char* name;
    LONG kind;
    const char* values; // the value line, or "" for none
  };
  // Slot k holds 10 x k, so each value names its slot.
  // clang-format off
  const Case cases[] = {
    {"kind 0 has no value line", 0, ""},
    {"kind 2", 2, "               100.0     130.0    210.00     220.0       0.0  0.0  0.0  0.0\n"},
    {"kind 4", 4, "               140.0     150.0    160.00     170.0     180.0190.0200.0  0.0\n"},
    {"kind 5 has no value line", 5, ""},
  };
  // clang-format on
  TempDir dir;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m(1);
    m.AddWall(1.5, 2.5);
    CModelData_Wall* w = m.m_arrWall[0];
    w->m_nKind = c.kind;
    for (int s = 1; s <= CModelData_Wall::SLOT_COUNT; ++s)
      w->m_dSlot[s - 1] = 10.0 * s;
    CString header;
    header.Format("WALL/        1\n    1%5d    0      1.50      2.50\n", c.kind);
    const std::string deck = WriteDeckBytes(m, dir.File("wall.dat"));
    EXPECT_NE(deck.find(ToFileBytes(header.str() + c.values)), std::string::npos);
    // A value line begins with blanks, so four blanks right after the expected text would mean one
    // line too many. For kinds 0 and 5 this is the check that no value line exists, since the
    // search above would succeed with one present.
    EXPECT_EQ(deck.find(ToFileBytes(header.str() + c.values + "    ")), std::string::npos);
  }
}

} // namespace
} // namespace ksar::test
