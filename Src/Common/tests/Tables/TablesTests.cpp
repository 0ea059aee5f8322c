// Tests of the rebar tables, the tabulated factor, the small design formulas and the symbol rows.
#include "Formulas/DesignFormulas.h"
#include "Rebar/RebarTables.h"
#include "Symbols/Symbols.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Rebar, SizesByIndexAndBack)
{
  // The position in this list is the index the routines must use, so the order matters. Whole
  // numbers are exact in a double, which allows EXPECT_EQ.
  const double sizes[] = {10, 13, 16, 19, 22, 25, 29, 32, 35};
  for (int i = 0; i < 9; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(GetRebarDiaByIndex(i), sizes[i]);
    EXPECT_EQ(GetRebarIndexByDia(sizes[i]), i);
    // The second numbering starts at 13, one place later: 16 has index 2 in the full list and 1 in
    // the other. Size 10 has no place there, so i = 0 is skipped.
    if (i > 0)
    {
      EXPECT_EQ(GetRebarDiaByIndexFrom13(i - 1), sizes[i]);
      EXPECT_EQ(GetRebarIndexByDiaFrom13(sizes[i]), i - 1);
    }
  }
  EXPECT_EQ(GetRebarDiaByIndex(-1), -1.0);
  EXPECT_EQ(GetRebarDiaByIndex(9), -1.0);
  // Index 8 is valid in the full list (35) but is one past the end when counting from 13.
  EXPECT_EQ(GetRebarDiaByIndexFrom13(8), -1.0);
  // Sizes are matched exactly, without a tolerance, so a diameter that picked up a rounding error
  // is not found.
  EXPECT_EQ(GetRebarIndexByDia(22.0000001), -1);
  EXPECT_EQ(GetRebarIndexByDiaFrom13(10.0), -1);
}

TEST(Rebar, Marks)
{
  // The index counts from 13, so 0 is 13, 3 is 22 and 7 is 35. The letter changes at a strength of
  // exactly 4000: 3999.9 still gives D.
  EXPECT_EQ(GetStringRebarMark(0, 4000.0), "H13");
  EXPECT_EQ(GetStringRebarMark(7, 3000.0), "D35");
  EXPECT_EQ(GetStringRebarMark(3, 3999.9), "D22");
  EXPECT_EQ(GetStringRebarMark(8, 4000.0), "");
  EXPECT_EQ(GetStringRebarMark(-1, 4000.0), "");
}

TEST(Rebar, NominalAreasAndTheirSums)
{
  EXPECT_EQ(GetRebarNominalArea(22.0), 3.871);
  EXPECT_EQ(GetRebarNominalArea(6.0), 0.3167);
  EXPECT_EQ(GetRebarNominalArea(51.0), 20.07);
  EXPECT_EQ(GetRebarNominalArea(22.0000001), 0.0);
  EXPECT_EQ(GetRebarNominalArea(20.0), 0.0);
  // The wanted value is written as the same product, so both sides round alike and can be compared
  // exactly.
  EXPECT_EQ(GetRebarAreaTimes(25.0, 4.0), 5.067 * 4.0);

  // Slots 2 and 3 each lack a diameter or a count and must add nothing. Their distance of 999
  // would pull the centroid far from the right value, (774.2 + 1520.1) / 25.618, or about 89.56.
  const double diameters[10] = {22, 25, 0, 13, 0, 0, 0, 0, 0, 0};
  const double counts[10] = {4, 2, 7, 0, 0, 0, 0, 0, 0, 0};
  const double distances[10] = {50, 150, 999, 999, 0, 0, 0, 0, 0, 0};
  const double area = 3.871 * 4 + 5.067 * 2;
  EXPECT_NEAR(GetRebarAreaSum(diameters, counts), area, 1e-12);
  EXPECT_NEAR(GetRebarCentroid(distances, diameters, counts), (3.871 * 4 * 50 + 5.067 * 2 * 150) / area, 1e-12);

  const double none[10] = {};
  EXPECT_EQ(GetRebarCentroid(none, diameters, counts), 0.0) << "a zero moment gives 0";
  EXPECT_EQ(GetRebarCentroid(distances, none, none), 0.0) << "no bars gives 0, not a division by zero";
}

TEST(DesignFormulas, FactorByIndex)
{
  struct Case
  {
    const char* name;
    double x;
    double expected;
  };
  // The argument is rounded to a whole number first, then interpolated between multiples of 5.
  // Near 0 each step adds 0.28: 2.5 becomes 3 and gives 10.8 + 3 · 0.28 = 11.64, while 50.5
  // becomes 51, leaves the table and gives 0.
  const Case cases[] = {
      {"first entry", 0.0, 10.8},        {"interpolated after 0", 1.0, 11.08},
      {"interpolated after 15", 16.0, 19.88}, {"interpolated after 25", 26.0, 38.4},
      {"interpolated after 40", 41.0, 172.4}, {"interpolated after 45", 46.0, 398.4},
      {"multiple of 5", 35.0, 82.0},     {"last entry", 50.0, 800.0},
      {"rounded down to 0", 0.4, 10.8},  {"half rounded up", 2.5, 11.64},
      {"rounded past 50", 50.5, 0.0},    {"negative", -1.0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetFactorByIndex(c.x), c.expected);
  }
}

TEST(DesignFormulas, RoadCodeValueAndCurveParameter)
{
  EXPECT_EQ(GetValueByRoadCode(25.0, 10.0, "도로설계기준2010"), 8.0);
  EXPECT_EQ(GetValueByRoadCode(10.0, 20.0, "도로설계기준2010"), 6.0);
  // In this row and the next the root is taken of twice the larger argument, 2 · 8 and 2 · 9. A
  // whole root must stay as it is, while 4.24 goes up to 5.
  EXPECT_EQ(GetValueByRoadCode(8.0, 3.0, "other"), 4.0) << "sqrt(16) is whole";
  EXPECT_EQ(GetValueByRoadCode(0.0, 9.0, ""), 5.0) << "sqrt(18) rounds up";

  constexpr double kTolerance = 1e-12;
  EXPECT_NEAR(GetCurveParameter(3.0, 1.0, 0), (9.0 + 1.0) / 2.0, kTolerance);
  EXPECT_NEAR(GetCurveParameter(2.0, 8.0, 1), 8.0 / 4.0, kTolerance);
  EXPECT_NEAR(GetCurveParameter(2.0, 8.0, 2), 3.0, kTolerance);
  // A zero in either length, or a mode other than 0, 1 and 2, is answered with exactly 0, hence no
  // tolerance in these three checks.
  EXPECT_EQ(GetCurveParameter(0.0, 8.0, 0), 0.0);
  EXPECT_EQ(GetCurveParameter(2.0, 0.0, 1), 0.0);
  EXPECT_EQ(GetCurveParameter(2.0, 8.0, 3), 0.0);
}

TEST(Symbols, NumberedSymbolRows)
{
  struct Case
  {
    const char* name;
    int n;
    int row;
    const char* expected;
  };
  // Numbers count from 1 within a row. Where no symbol fits, as for 16 in row 0, for row 6 or for
  // 0, the plain decimal number comes back, not an empty text.
  const Case cases[] = {
      {"circled digit", 3, 0, "③"},
      {"last circled digit", 15, 0, "⑮"},
      {"past the circled digits", 16, 0, "16"},
      {"first circled letter", 1, 1, "ⓐ"},
      {"last circled letter", 26, 1, "ⓩ"},
      {"bracketed letter", 1, 2, "⒜"},
      {"last bracketed letter", 26, 2, "⒵"},
      {"circled syllable", 1, 3, "㉮"},
      {"last circled syllable", 14, 3, "㉻"},
      {"circled consonant", 1, 4, "㉠"},
      {"last circled consonant", 14, 4, "㉭"},
      {"bracketed consonant", 1, 5, "㈀"},
      {"last bracketed consonant", 14, 5, "㈍"},
      {"row past 5", 1, 6, "1"},
      {"zero", 0, 0, "0"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetStringSymbol(c.n, c.row), c.expected);
  }
}

TEST(Symbols, RoadElementNamesAndIndexes)
{
  // The same name has a different index in each list, so an index is valid only with the flag it
  // was obtained with.
  EXPECT_EQ(GetRoadElementIndex("다이크", TRUE), 10);
  EXPECT_EQ(GetRoadElementIndex("다이크", FALSE), 9);
  EXPECT_EQ(GetRoadElementName(5, FALSE), "보차도 경계석");
  EXPECT_EQ(GetRoadElementName(7, TRUE), "연석+보도");
  EXPECT_EQ(GetRoadElementName(10, FALSE), "");
  EXPECT_EQ(GetRoadElementName(-1, TRUE), "");
  EXPECT_EQ(GetRoadElementIndex("차도", TRUE), -1);
  // Every name of both lists finds its own index.
  for (BOOL bridge : {FALSE, TRUE})
    for (int i = 0; i < (bridge ? 11 : 10); ++i)
      EXPECT_EQ(GetRoadElementIndex(GetRoadElementName(i, bridge), bridge), i) << bridge << " " << i;
}

} // namespace
