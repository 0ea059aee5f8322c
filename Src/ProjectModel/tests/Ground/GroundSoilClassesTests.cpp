// Tests of the root's soil classes: the soil-code table, the name rule and class texts, the skin
// friction of a layer with its formula text, rebar unit weights and areas, and the excavation
// lengths by ground class.
#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"

#include "Fixture/TinyProject.h"

#include "BoringData.h"
#include "BoringSoilValues.h"
#include "SoilNameTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace ksar::test;

namespace
{

// The soil-code classification written out (rock class, soil group, excavation code); codes not
// listed are rock class 0, group 3, excavation code 1.
struct CodeClass
{
  // The table rows fill these fields by position: {1, 3, 7} is rock class 1, group 3, excavation
  // code 7.
  LONG nRock;
  LONG nGroup;
  LONG nExcave;
};

// Returns the classes of the first row that holds the code. No code stands in two rows, so the
// order of the rows does not matter. Together they cover 0 to 36, and other codes take the
// fallback at the end.
CodeClass ClassOfCode(LONG code)
{
  struct Row
  {
    std::set<LONG> codes;
    CodeClass c;
  };
  const Row rows[] = {
      {{0, 2, 4, 6, 20, 27, 28, 30}, {0, 1, 2}},
      {{3}, {0, 1, 5}},
      {{11, 12, 23}, {0, 1, 9}},
      {{15}, {0, 1, 3}},
      {{19}, {0, 1, 4}},
      {{26}, {0, 1, 1}},
      {{1, 25}, {0, 0, 1}},
      {{13, 16}, {0, 0, 4}},
      {{5, 7, 17, 18, 24, 29, 31, 32}, {0, 2, 5}},
      {{33}, {0, 3, 3}},
      {{8, 34}, {1, 3, 6}},
      {{14}, {1, 3, 7}},
      {{9, 22, 35}, {2, 3, 7}},
      {{21}, {3, 3, 6}},
      {{10, 36}, {3, 3, 8}},
  };
  for (const Row& r : rows)
    if (r.codes.count(code))
      return r.c;
  return {0, 3, 1};
}

TEST(GroundSoilClasses, SoilCodeTable)
{
  // Runs from below 0 to past kSoilCodeCount, so unknown codes on both sides are compared as well.
  for (LONG code = -2; code <= kSoilCodeCount + 1; ++code)
  {
    SCOPED_TRACE(code);
    const CodeClass c = ClassOfCode(code);
    EXPECT_EQ(CKsarDataStd::GetBoringType(code), c.nRock);
    EXPECT_EQ(CKsarDataStd::GetSoilType(code), c.nGroup);
    EXPECT_EQ(CKsarDataStd::GetSoilCodeExcave(code), c.nExcave);
  }
  // The cases the callers lean on.
  EXPECT_EQ(CKsarDataStd::GetSoilType(33), 3);
  // Code 33 is in group 3 but has rock class 0, so belonging to group 3 does not imply a rock
  // class.
  EXPECT_EQ(CKsarDataStd::GetBoringType(33), 0);
  // The excavation code cannot be derived from the rock class: 14 is class 1 but has 7 like code 9
  // of class 2, and 21 is class 3 but has 6 like code 8 of class 1.
  EXPECT_EQ(CKsarDataStd::GetSoilCodeExcave(14), 7);
  EXPECT_EQ(CKsarDataStd::GetSoilCodeExcave(21), 6);
}

TEST(GroundSoilClasses, NameRuleAndTexts)
{
  struct NameCase
  {
    const char* name;
    LONG nGroup;
  };
  // A name is not judged by a single word in it: "자갈" is group 2 but "자갈층" is group 1. Name and
  // code can also disagree: "풍화암" gives 2 by name, while its code 8 gives 3. The two GetSoilType
  // overloads are therefore not interchangeable.
  const NameCase names[] = {{"점토", 0},   {"실트질 점토", 0}, {"모래", 1}, {"자갈층", 1},
                            {"자갈", 2},   {"호박돌", 2},      {"전석", 2}, {"자갈질 모래 콘크리트", 2},
                            {"풍화암", 2}, {"암괴", 2}};
  for (const NameCase& c : names)
    EXPECT_EQ(CKsarDataStd::GetSoilType(CString(c.name)), c.nGroup) << c.name;

  EXPECT_EQ(CKsarDataStd::GetStringSoilType(0), "점토층");
  EXPECT_EQ(CKsarDataStd::GetStringSoilType(1), "사질토");
  EXPECT_EQ(CKsarDataStd::GetStringSoilType(2), "사력층");
  EXPECT_EQ(CKsarDataStd::GetStringSoilType(3), "암반층");
  // An unknown group gets the text of group 1, not an empty one.
  EXPECT_EQ(CKsarDataStd::GetStringSoilType(9), "사질토");
  EXPECT_EQ(CKsarDataStd::GetStrDigType(2, 0), "연암");
  // A second argument of 1 appends " 천공" to the class name. For an unknown class only that ending
  // remains, with its leading space.
  EXPECT_EQ(CKsarDataStd::GetStrDigType(0, 1), "토사 천공");
  EXPECT_EQ(CKsarDataStd::GetStrDigType(5, 1), " 천공");
  EXPECT_EQ(CKsarDataStd::GetStrDigType(-1, 0), "");
  // GetSoilTypeName returns names of retaining walls, not of soils. The position in this list is
  // the index, and an index past it gives an empty text.
  const char* walls[] = {"토류판", "토류벽", "숏크리트", "C.I.P", "S.C.W", "slurry Wall", "SheetPile"};
  for (LONG i = 0; i < 7; ++i)
    EXPECT_EQ(CKsarDataStd::GetSoilTypeName(i), walls[i]);
  EXPECT_EQ(CKsarDataStd::GetSoilTypeName(7), "");
}

// Sets the fields the skin friction cases vary. Cohesion matters for clay, so the other layers
// leave it at 0.
CBoringData MakeLayer(LONG nSoilCode, LONG nN, double dCohesion = 0.0)
{
  CBoringData layer;
  layer.m_nSoilCode = nSoilCode;
  layer.m_nNValue = nN;
  BoringSoilValue(layer, EBoringSoilValue::Cohesion) = dCohesion;
  return layer;
}

constexpr LONG kSand = 0;   // 모래
constexpr LONG kClay = 1;   // 점토
constexpr LONG kGravel = 5; // 자갈
// Codes 8, 9 and 10 have rock classes 1, 2 and 3 in the table above.
constexpr LONG kWeathered = 8;
constexpr LONG kSoft = 9;
constexpr LONG kHard = 10;

TEST(GroundSoilClasses, SkinFrictionOfALayer)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  struct Case
  {
    const char* name;
    LONG nCode;
    LONG nN;
    double dExpected;
  };
  // Sand at N 25 is 23 + 4 × (25 - 20) / 10 = 25 and at N 40 it is 29 + 6 × (40 - 30) / 10 = 35. A
  // higher N can give less at the start of a band: sand falls from 35 to 31 between N 40 and 41,
  // gravel from 20 to 17 between N 10 and 11.
  const Case cases[] = {
      {"sand N 5: 10 + 20/10", kSand, 5, 12.0},
      {"sand N 25: 23 + 20/10", kSand, 25, 25.0},
      {"sand N 40: 29 + 60/10", kSand, 40, 35.0},
      {"sand N 41: the bands are not continuous", kSand, 41, 31.0},
      {"sand above 50", kSand, 51, 40.0},
      {"gravel N 10", kGravel, 10, 20.0},
      {"gravel N 11", kGravel, 11, 17.0},
      {"gravel N 15: 17 + 40/10", kGravel, 15, 21.0},
      {"gravel above 50", kGravel, 60, 70.0},
      {"weathered rock", kWeathered, 10, 80.0},
      {"soft rock", kSoft, 10, 125.0},
      {"hard rock", kHard, 10, 200.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CBoringData layer = MakeLayer(c.nCode, c.nN);
    EXPECT_EQ(root.GetSoilData(&layer, 0), c.dExpected);
  }
  const CBoringData clay = MakeLayer(kClay, 10, 2.5);
  // Clay is taken from its cohesion and not from N: 1.3 × 2.5 = 3.25. A null layer gives 0.
  EXPECT_DOUBLE_EQ(root.GetSoilData(&clay, 0), 1.3 * 2.5);
  EXPECT_EQ(root.GetSoilData(nullptr, 0), 0.0);

  // With the flag the strand stress case decides.
  const CBoringData soil = MakeLayer(kSand, 10);
  const CBoringData rock = MakeLayer(kSoft, 10);
  // Case 1 gives 70 for soil and 100 for rock, case 0 gives 40 and 70. The flag replaces the
  // formula values above, such as 125 for soft rock.
  root.m_nStrandStressCase = 1;
  EXPECT_EQ(root.GetSoilData(&soil, 1), 70.0);
  EXPECT_EQ(root.GetSoilData(&rock, 1), 100.0);
  root.m_nStrandStressCase = 0;
  EXPECT_EQ(root.GetSoilData(&soil, 1), 40.0);
  EXPECT_EQ(root.GetSoilData(&rock, 1), 70.0);
}

TEST(GroundSoilClasses, SkinFrictionTextsInTheCurrentUnits)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const double f = root.GetValueUnitTon_M3(1.0);
  ASSERT_EQ(root.m_nUnitType, 1);
  // The expected texts are all written for this factor, so another one ends the test here: a
  // stored 10 is shown as 100.000 and a stored 4 as 40.000.
  ASSERT_EQ(f, 10.0) << "SI values are ten times the stored ones";
  struct Case
  {
    const char* name;
    CBoringData layer;
    const char* expected;
  };
  // Above the first band the text shows N less the start of the band, as in 35-30. Rock and sand
  // above N 50 have no formula, so only the value is printed. For clay the cohesion is converted,
  // 2.0 to 20.000.
  const Case cases[] = {
      {"sand N 5", MakeLayer(kSand, 5), "100.000 ＋ 40.000 × (5 / 10)"},
      {"sand N 35", MakeLayer(kSand, 35), "290.000 ＋ 60.000 × (35-30) / 10)"},
      {"gravel N 15", MakeLayer(kGravel, 15), "170.000 ＋ 80.000 × (15-10) / 10)"},
      {"clay: 1.3 unconverted", MakeLayer(kClay, 5, 2.0), "1.300 × 20.000"},
      {"soft rock: the value", MakeLayer(kSoft, 5), "1250.000"},
      {"sand above 50: the value", MakeLayer(kSand, 70), "400.000"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CString text;
    EXPECT_EQ(root.GetSoilDataResist(&c.layer, text), 1);
    // The text must match to the character, including the fullwidth plus sign and the three
    // decimals.
    EXPECT_EQ(text, c.expected);
  }
  CString untouched("kept");
  // The result 0 tells the caller that no text was written.
  EXPECT_EQ(root.GetSoilDataResist(nullptr, untouched), 0);
  EXPECT_EQ(untouched, "kept");
}

TEST(GroundSoilClasses, RebarUnitWeightsAndAreas)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  root.m_nUnitType = 0;
  EXPECT_EQ(root.GetUnitWeightRebar(22.0), 3.04);
  // The size must be in the table; nothing is interpolated, so 20 gives 0 although it lies between
  // 19 and 22.
  EXPECT_EQ(root.GetUnitWeightRebar(20.0), 0.0);
  // Unit type 1 returns ten times the value of type 0, 30.4 in place of 3.04.
  root.m_nUnitType = 1;
  EXPECT_DOUBLE_EQ(root.GetUnitWeightRebar(22.0), 30.4);
  // Nominal areas (mm²) lie within 10 % of the circle of the bar size (neighbouring sizes differ by
  // more than 20 %), so the row of the size is the one read.
  for (double d : {10.0, 13.0, 16.0, 19.0, 22.0, 25.0, 29.0, 32.0, 35.0, 38.0, 41.0, 51.0})
    EXPECT_NEAR(root.GetAreaRebar(d), std::numbers::pi * d * d / 4.0, 0.1 * std::numbers::pi * d * d / 4.0)
        << d;
  EXPECT_EQ(root.GetAreaRebar(20.0), 0.0) << "an unknown diameter has no area, not the D10 one";
}

// A boring of top 10: soil to depth 3, weathered rock to 6, soft rock to 9.
CBoringDataEx MakeBoring()
{
  CBoringDataEx boring;
  boring.m_dELTop = 10.0;
  const LONG codes[] = {kSand, kWeathered, kSoft};
  for (int i = 0; i < 3; ++i)
  {
    // The array holds pointers, so each layer is allocated on its own, and this function does not
    // free it.
    auto* p = new CBoringData;
    p->m_nSoilCode = codes[i];
    // Depth counts from the top, so the layer bottoms lie at 7, 4 and 1.
    p->m_dDepth = 3.0 * (i + 1);
    boring.m_arrBoring.Add(p);
  }
  return boring;
}

// The four results are lengths by rock class: soil, weathered, soft and hard rock. Going from 10
// down to 2 crosses 10 to 7, 7 to 4 and 4 to 2, which gives 3, 3, 2 and 0.
TEST(GroundSoilClasses, ExcavationLengthByGroundClass)
{
  CTinyProject project(0);
  const CKsarDataStd& root = project.Root();
  const CBoringDataEx boring = MakeBoring();
  CKsarGeologicColSec column;
  *column.GetBoringDataEx() = boring;
  struct Case
  {
    const char* name;
    CDPoint a;
    CDPoint b;
    double dig[4];    // against the boring
    double secDig[4]; // against the column (start clamped to its top)
  };
  // The sloped line moves 4 across while it drops 8, so a 3 m layer is crossed with 1.5 across, a
  // length of 3.354. The last 2 m take 1 across, 2.236. Lengths are rounded to three decimals.
  const double s1 = std::round(std::hypot(1.5, 3.0) * 1000.0) / 1000.0;
  const double s2 = std::round(std::hypot(1.0, 2.0) * 1000.0) / 1000.0;
  // Below the last layer bottom at 1 its class simply continues, so 4 down to -5 counts 9 as soft
  // rock. A start at 12 adds the 2 m above the top to the soil for the boring, giving 5, while the
  // column version starts at 10 and gives 3. A start at 5 is already in the weathered layer and
  // leaves 1 of it.
  const Case cases[] = {
      {"vertical from the top to 2", {5, 10}, {5, 2}, {3, 3, 2, 0}, {3, 3, 2, 0}},
      {"down to -5: the rest counts as soft rock", {5, 10}, {5, -5}, {3, 3, 9, 0}, {3, 3, 9, 0}},
      {"start above the top", {5, 12}, {5, 2}, {5, 3, 2, 0}, {3, 3, 2, 0}},
      {"sloped line: lengths along it", {5, 10}, {9, 2}, {s1, s1, s2, 0}, {s1, s1, s2, 0}},
      {"start below the first boundary", {5, 5}, {5, 2}, {0, 1, 2, 0}, {0, 1, 2, 0}},
      {"a line far along the section counts as well", {150, 10}, {150, 2}, {3, 3, 2, 0}, {3, 3, 2, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDoubleArray dig;
    // An old entry in the output must be gone afterwards, since the size has to be exactly 4.
    dig.Add(99.0);
    root.GetHeightDig(&boring, c.a, c.b, &dig);
    CDoubleArray secDig;
    root.GetHeightSecDig(&column, c.a, c.b, &secDig);
    ASSERT_EQ(dig.GetSize(), 4);
    ASSERT_EQ(secDig.GetSize(), 4);
    for (int k = 0; k < 4; ++k)
    {
      EXPECT_NEAR(dig[k], c.dig[k], 1e-12) << k;
      EXPECT_NEAR(secDig[k], c.secDig[k], 1e-12) << k;
    }
  }
  CDoubleArray untouched;
  untouched.Add(1.0);
  root.GetHeightDig(nullptr, CDPoint(5, 10), CDPoint(5, 2), &untouched);
  EXPECT_EQ(untouched.GetSize(), 1) << "no boring: nothing changes";
  // Passing means that the call returns; without an output array there is nothing to compare.
  root.GetHeightDig(&boring, CDPoint(5, 10), CDPoint(5, 2), nullptr);
  const CBoringDataEx noLayers;
  CDoubleArray zeros;
  root.GetHeightDig(&noLayers, CDPoint(5, 10), CDPoint(5, 2), &zeros);
  ASSERT_EQ(zeros.GetSize(), 4);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(zeros[k], 0.0) << "a boring without layers gives four zeros";
}

} // namespace
