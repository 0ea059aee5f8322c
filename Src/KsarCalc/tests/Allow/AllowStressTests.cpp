// Tests of the allowable steel stresses: every range boundary just below, at and above, both
// unit systems and both families, the out-of-range texts, and the continuity of the slender range.
#include "Allow/AllowStress.h"

#include "CalcTolerance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Checks the allowable stress and its two explanatory texts against tables of hand-worked cases,
// then checks rules that hold across many inputs. Most table tests fill Case rows and pass them to
// Check, which builds a CAllowStress and compares value, range and formula. The later tests loop
// over families, standards, kinds and ratios to compare neighbouring ratios, the two steel flags
// or the two unit systems. Every test builds its own objects, so their order does not matter.
constexpr double kEps = 1e-4; // a step off a range boundary
// A strut slenderness of 204.12 (λ² = 41,666.67): the road-bridge rule gives
// 1,800,000 / 48,366.67 = 37.216 N/mm².
const double kLambda = std::sqrt(1800000.0 / 43.2);

// One row of inputs with the value and both texts expected from them. The rows are filled by
// position, so a new field in the middle would shift every table.
struct Case
{
  // Shown in the trace of a failure, since all rows of a table fail at the same lines of Check.
  const char* name;
  // Standards 0 to 3 and kinds 0 to 7 are the known codes; some rows go outside them on purpose to
  // reach the empty result.
  LONG standard, kind;
  // Its meaning follows the kind: ℓ/r for kind 1, ℓ/B for kind 3 and R/t for kind 4 of the second
  // family. Rows of kinds without a ratio mostly pass 0.
  double ratio;
  // Family 0 follows the standard, family 1 has its own rules, and any other number is unknown.
  LONG si, family;
  double expected; // kgf/cm², or N/mm² with si
  // Empty for kinds that have no ranges; a ratio outside the ranges has its own text instead.
  const char* range;
  const char* formula;
};

// The steel flag is fixed at 0 here, because a separate test shows that it changes neither value
// nor formula.
void Check(const Case& c)
{
  SCOPED_TRACE(c.name);
  const CAllowStress a(c.standard, 0, c.ratio, c.kind, c.si, c.family);
  EXPECT_CALC_EQ(a.m_dAllowStress, c.expected);
  // The texts are compared character by character, so the blanks at the end of many expected
  // strings belong to the expectation. They also show which range was chosen where the values
  // hardly differ: at 20.0001 the linear rule gives 2099.9987, next to 2100 at 20.
  EXPECT_STREQ(a.m_strRange, c.range);
  EXPECT_STREQ(a.m_strFormula, c.formula);
}

// The middle range of standards 0 to 2 in kgf/cm²: 50 gives 2100 - 13 × 30 = 1710. It checks no
// bounds, so it is valid for ratios above 20 and up to 93.
double Linear(double r)
{
  return 2100 - 13 * (r - 20);
}
// The curve without its cap of 1151, so it can be used as an expected value only where it lies
// below that: 94.6 gives 18,000,000 / 15,649.16 = 1150.2. The double r makes this a floating
// division.
double Slender(double r)
{
  return 18000000 / (6700 + r * r);
}

// Each bound belongs to the range below it, so 20 is still constant and 93 still linear. Above 93
// the cap of 1151 governs up to about 94.54, where 18,000,000 / (6,700 + r²) falls to the same
// value; the rows 94.5 and 94.6 lie on either side. The formula text changes with it, showing
// min(...) while the cap governs and the plain curve afterwards. For standard 3 the same change
// comes near 131.5, between the rows just above 130 and at 132.
TEST(AllowStress, AxialCompressionOfTheGeneralFormulas)
{
  // clang-format off
  const Case cases[] = {
    {"ratio 0 is outside every range",            0, 1, 0,          0, 0, 0, "허용범위 초과", "산출근거 없음"},
    {"negative ratio is outside every range",     0, 1, -5,         0, 0, 0, "허용범위 초과", "산출근거 없음"},
    {"just above 0",                              0, 1, kEps,       0, 0, 2100, "0 ＜ ℓ/r ≤ 20", "2100"},
    {"20 is still the constant range",            0, 1, 20,         0, 0, 2100, "0 ＜ ℓ/r ≤ 20", "2100"},
    {"20.0001 takes the linear rule",             0, 1, 20.0001,    0, 0, Linear(20.0001), "20 ＜ ℓ/r ≤ 93", "2100 - 13.0 × (ℓ/r - 20 ) "},
    {"just below 93",                             0, 1, 93 - kEps,  0, 0, Linear(93 - kEps), "20 ＜ ℓ/r ≤ 93", "2100 - 13.0 × (ℓ/r - 20 ) "},
    {"93 gives 1151",                             0, 1, 93,         0, 0, 1151, "20 ＜ ℓ/r ≤ 93", "2100 - 13.0 × (ℓ/r - 20 ) "},
    {"just above 93 the curve is capped by 1151",  0, 1, 93 + kEps,  0, 0, 1151, "93 ＜ ℓ/r ", "min( 18,000,000 / (6,700 ＋(ℓ/r)²), 1151 ) "},
    {"94.5 is still capped: 1151.4 > 1151",       0, 1, 94.5,       0, 0, 1151, "93 ＜ ℓ/r ", "min( 18,000,000 / (6,700 ＋(ℓ/r)²), 1151 ) "},
    {"94.6 takes the curve: 1150.2",              0, 1, 94.6,       0, 0, Slender(94.6), "93 ＜ ℓ/r ", "18,000,000 / (6,700 ＋(ℓ/r)²) "},
    {"100 gives 1077.8",                          0, 1, 100,        0, 0, 18000000.0 / 16700, "93 ＜ ℓ/r ", "18,000,000 / (6,700 ＋(ℓ/r)²) "},
    {"100 in SI gives 107.8",                     0, 1, 100,        1, 0, 1800000.0 / 16700, "93 ＜ ℓ/r ", "1,800,000 / (6,700 ＋(ℓ/r)²) "},
    {"subway 100",                                1, 1, 100,        0, 0, 18000000.0 / 16700, "93 ＜ ℓ/r ", "18,000,000 / (6,700 ＋(ℓ/r)²) "},
    {"SI linear text",                            1, 1, 50,         1, 0, 171, "20 ＜ ℓ/r ≤ 93", "210 - 1.3 × (ℓ/r - 20 ) "},
    {"SI constant text",                          1, 1, 10,         1, 0, 210, "0 ＜ ℓ/r ≤ 20", "210"},
    {"railway 50 in SI gives 171",                2, 1, 50,         1, 0, 210 - 1.3 * 30, "20 ＜ ℓ/r ≤ 93", "210 - 1.3 × (ℓ/r - 20 ) "},
    {"railway linear text without the decimal",   2, 1, 50,         0, 0, Linear(50), "20 ＜ ℓ/r ≤ 93", "2100 - 13 × (ℓ/r - 20 ) "},
    {"road 204.1 in SI gives 37.2",               0, 1, kLambda,    1, 0, 37.2157133012, "93 ＜ ℓ/r ", "1,800,000 / (6,700 ＋(ℓ/r)²) "},
    {"railway direct: 6 gives 1750",              3, 1, 6,          0, 0, 1750, "0 ＜ ℓ/r ≤ 6", "1750"},
    {"railway direct: 6.0001 is linear",          3, 1, 6 + kEps,   0, 0, 1750 - 9.8 * kEps, "6 ＜ ℓ/r ≤ 130", "1750 - 9.8 × (ℓ/r - 6 ) "},
    {"railway direct: 7 gives 1740.2",            3, 1, 7,          0, 0, 1740.2, "6 ＜ ℓ/r ≤ 130", "1750 - 9.8 × (ℓ/r - 6 ) "},
    {"railway direct: 130 is still linear",       3, 1, 130,        0, 0, 1750 - 9.8 * 124, "6 ＜ ℓ/r ≤ 130", "1750 - 9.8 × (ℓ/r - 6 ) "},
    {"railway direct: above 130 capped by 534.8", 3, 1, 130 + kEps, 0, 0, 534.8, "130 ＜ ℓ/r ", "min( 9,250,000 / (ℓ/r)², 534.8 ) "},
    {"railway direct: 132 takes the curve",       3, 1, 132,        0, 0, 9250000.0 / 17424, "130 ＜ ℓ/r ", "9,250,000 / (ℓ/r)² "},
    {"railway direct: above 130 in SI",           3, 1, 200,        1, 0, 925000.0 / 40000, "130 ＜ ℓ/r ", "925,000 / (ℓ/r)² "},
    {"railway direct: SI linear",                 3, 1, 10,         1, 0, 175 - 0.98 * 4, "6 ＜ ℓ/r ≤ 130", "175 - 0.98 × (ℓ/r - 6 ) "},
    {"railway direct: ratio 0",                   3, 1, 0,          0, 0, 0, "허용범위 초과", "산출근거 없음"},
  };
  // clang-format on
  for (const Case& c : cases)
    Check(c);
}

// Standards 0 to 2 end at ℓ/B = 30, and beyond it the value is 0 with the out-of-range texts.
// Standard 3 instead applies its compression rule with ℓ/B in place of ℓ/r, so 140 still gives
// 9,250,000 / 19,600 = 471.9.
TEST(AllowStress, BendingCompressionByTheFlangeRatio)
{
  // clang-format off
  const Case cases[] = {
    {"ratio 0 is outside every range",         0, 3, 0,          0, 0, 0, "허용범위 초과", "산출근거 없음"},
    {"4.5 road bridge",                        0, 3, 4.5,        0, 0, 2100, "ℓ/B ≤ 4.5", "2100"},
    {"4.5 railway names the lower bound",      2, 3, 4.5,        0, 0, 2100, "0 ＜ ℓ/B ≤ 4.5", "2100"},
    {"just above 4.5",                         0, 3, 4.5 + kEps, 0, 0, 2100 - 36 * kEps, "4.5 ＜ ℓ/B ≤ 30", "2100 - 36.0 × (ℓ/B - 4.5 ) "},
    {"railway linear text",                    2, 3, 10,         0, 0, 2100 - 36 * 5.5, "4.5 ＜ ℓ/B ≤ 30", "2100 - 36 × (ℓ/B - 4.5 ) "},
    {"SI linear text",                         1, 3, 10,         1, 0, 210 - 3.6 * 5.5, "4.5 ＜ ℓ/B ≤ 30", "210 - 3.6 × (ℓ/B - 4.5 ) "},
    {"30 is the last ratio",                   0, 3, 30,         0, 0, 2100 - 36 * 25.5, "4.5 ＜ ℓ/B ≤ 30", "2100 - 36.0 × (ℓ/B - 4.5 ) "},
    {"above 30 is outside every range",        0, 3, 30 + kEps,  0, 0, 0, "허용범위 초과", "산출근거 없음"},
    {"railway direct: 6 by ℓ/B",               3, 3, 6,          0, 0, 1750, "0 ＜ ℓ/B ≤ 6", "1750"},
    {"railway direct: linear by ℓ/B",          3, 3, 16,         1, 0, 175 - 0.98 * 10, "6 ＜ ℓ/B ≤ 130", "175 - 0.98 × (ℓ/B - 6 ) "},
    {"railway direct: slender by ℓ/B",         3, 3, 140,        0, 0, 9250000.0 / 19600, "130 ＜ ℓ/B ", "9,250,000 / (ℓ/B)² "},
    {"railway direct: slender by ℓ/B in SI",   3, 3, 140,        1, 0, 925000.0 / 19600, "130 ＜ ℓ/B ", "925,000 / (ℓ/B)² "},
  };
  // clang-format on
  for (const Case& c : cases)
    Check(c);
}

// These kinds take no ratio, so a ratio of 0 is no error for them as it is for compression. An
// unknown standard, kind or family gives 0 with both texts empty, which differs from the
// out-of-range texts of a bad ratio. The increased kinds show their product: 1800 × 1.5 = 2700, or
// 1800 × 1.3 = 2340 under standard 3.
TEST(AllowStress, PlainValuesByStandard)
{
  // clang-format off
  const Case cases[] = {
    {"road axial tension has no formula text", 0, 0, 0, 0, 0, 2100, "", ""},
    {"subway axial tension",                   1, 0, 0, 0, 0, 2100, "", "2100"},
    {"railway axial tension in SI",            2, 0, 0, 1, 0, 210, "", "210"},
    {"bending tension",                        0, 2, 0, 0, 0, 2100, "", "2100"},
    {"shear",                                  0, 4, 0, 1, 0, 120, "", "120"},
    {"bearing",                                2, 5, 0, 0, 0, 3150, "", "3150"},
    {"increased axial",                        0, 6, 0, 0, 0, 2700, "", "1800×1.5"},
    {"increased shear in SI",                  1, 7, 0, 1, 0, 150, "", "100×1.5"},
    {"railway direct tension",                 3, 0, 0, 0, 0, 1850, "", "1850"},
    {"railway direct bending tension in SI",   3, 2, 0, 1, 0, 185, "", "185"},
    {"railway direct shear",                   3, 4, 0, 0, 0, 1050, "", "1050"},
    {"railway direct bearing in SI",           3, 5, 0, 1, 0, 260, "", "260"},
    {"railway direct increased axial",         3, 6, 0, 0, 0, 2340, "", "1800×1.3"},
    {"railway direct increased shear",         3, 7, 0, 1, 0, 130, "", "100×1.3"},
    {"standard above 3",                       4, 0, 0, 0, 0, 0, "", ""},
    {"negative standard",                     -1, 1, 50, 0, 0, 0, "", ""},
    {"kind above 7",                           0, 8, 0, 0, 0, 0, "", ""},
    {"unknown family",                         0, 0, 0, 0, 2, 0, "", ""},
  };
  // clang-format on
  for (const Case& c : cases)
    Check(c);
}

TEST(AllowStress, SecondFamily)
{
  // clang-format off
  const Case cases[] = {
    {"tension has no formula text",             0, 0, 0,          0, 1, 3900, "", ""},
    {"18 is the constant range",                0, 1, 18,         0, 1, 3900, "0 ＜ ℓ/r ≤ 18", "3900"},
    {"just above 18",                           0, 1, 18 + kEps,  0, 1, 3900 - 33 * kEps, "18 ＜ ℓ/r ≤ 67", "3900 - 33.0 × (ℓ/r - 18 ) "},
    {"67 is still linear",                      0, 1, 67,         1, 1, 390 - 3.3 * 49, "18 ＜ ℓ/r ≤ 67", "390 - 3.3 × (ℓ/r - 18 ) "},
    {"above 67",                                0, 1, 67 + kEps,  0, 1, 18000000 / (3500 + (67 + kEps) * (67 + kEps)), "67 ＜ ℓ/r ", "18,000,000 / (3,500 ＋(ℓ/r)²)"},
    {"above 67 in SI",                          0, 1, 100,        1, 1, 1800000.0 / 13500, "67 ＜ ℓ/r ", "1,800,000 / (3,500 ＋(ℓ/r)²)"},
    {"ratio 0",                                 0, 1, 0,          0, 1, 0, "허용범위 초과", "산출근거 없음"},
    {"flange 5",                                0, 3, 5,          0, 1, 3900, "ℓ/B ≤ 5.0", "3900"},
    {"flange just above 5",                     0, 3, 5 + kEps,   0, 1, 3900 - 99 * (0.5 + kEps), "5.0 ＜ ℓ/B ≤ 25", "3900 - 99.0 × (ℓ/B - 4.5 ) "},
    {"flange 25 in SI",                         0, 3, 25,         1, 1, 390 - 9.9 * 20.5, "5.0 ＜ ℓ/B ≤ 25", "390 - 9.9 × (ℓ/B - 4.5 ) "},
    {"flange above 25",                         0, 3, 25 + kEps,  0, 1, 0, "허용범위 초과", "산출근거 없음"},
    {"local buckling R/t 70",                   0, 4, 70,         0, 1, 1500 - 0.106 * 4900, "0 ＜ R/t ≤ 70", "1500 - 0.106 × (R/t)² "},
    {"local buckling R/t 40 in SI",             0, 4, 40,         1, 1, 150 - 0.0106 * 1600, "0 ＜ R/t ≤ 70", "150 - 0.0106 ×(R/t)² "},
    {"local buckling just above 70",            0, 4, 70 + kEps,  0, 1, 75000 / (70 + kEps) - 90, "70 ＜ R/t ≤ 200", "75000 / (R/t) - 90.0 "},
    {"local buckling 200 in SI",                0, 4, 200,        1, 1, 7500.0 / 200 - 9.0, "70 ＜ R/t ≤ 200", "7500 / (R/t) - 9.0 "},
    {"local buckling above 200",                0, 4, 200 + kEps, 0, 1, 0, "허용범위 초과", "산출근거 없음"},
    {"local buckling R/t 0",                    0, 4, 0,          0, 1, 0, "허용범위 초과", "산출근거 없음"},
    {"bearing",                                 0, 5, 0,          1, 1, 585, "", "585"},
    {"increased axial, standard not used",      3, 6, 0,          0, 1, 2700, "", "1800×1.5"},
    {"increased shear in SI",                   0, 7, 0,          1, 1, 150, "", "100×1.5"},
    {"kind above 7",                            0, 9, 0,          0, 1, 0, "", ""},
  };
  // clang-format on
  for (const Case& c : cases)
    Check(c);
}

// The factor is 0, not 1, for kinds without an increase, so it cannot be used as a multiplier
// without looking at the kind first.
TEST(AllowStress, IncreaseFactorOnlyForTheIncreasedKinds)
{
  // Holds just the inputs that vary; steel flag, ratio and unit system are the same for every row.
  struct IncreaseCase
  {
    const char* name;
    LONG standard, kind, family;
    double increase;
  };
  // clang-format off
  const IncreaseCase cases[] = {
    {"road increased axial",              0, 6, 0, 1.5},
    {"railway direct increased shear",    3, 7, 0, 1.3},
    {"second family increased axial",     3, 6, 1, 1.5},
    {"plain kind has none",               0, 4, 0, 0},
    {"slender kind has none",             3, 1, 0, 0},
  };
  // clang-format on
  for (const IncreaseCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Exact equality is meant: the factor must be the very double written in the table.
    EXPECT_EQ(CAllowStress(c.standard, 1, 50, c.kind, 0, c.family).m_dIncrease, c.increase);
  }
}

// The steel flag is kept for the caller and changes no value or text.
TEST(AllowStress, NewAndOldSteelGiveTheSameValue)
{
  // Runs 2 × 4 × 8 × 4 = 256 combinations. Some ratios lie outside a kind's ranges, such as 50 for
  // ℓ/B, so the results without a value are compared as well.
  for (LONG family : {0, 1})
    for (LONG standard = 0; standard <= 3; ++standard)
      for (LONG kind = 0; kind <= 7; ++kind)
        for (double ratio : {10.0, 50.0, 100.0, 150.0})
        {
          const CAllowStress oldSteel(standard, 0, ratio, kind, 0, family);
          const CAllowStress newSteel(standard, 1, ratio, kind, 0, family);
          // Both objects must go through the same arithmetic, so the values are compared without a
          // tolerance.
          EXPECT_EQ(oldSteel.m_dAllowStress, newSteel.m_dAllowStress);
          EXPECT_EQ(oldSteel.m_strFormula, newSteel.m_strFormula);
          EXPECT_EQ(newSteel.m_bNewSteel, 1);
        }
}

// Compression at the range bounds, every standard in both unit systems. Standards 0-2 share one
// rule: 2100 (r ≤ 20), 2100 - 13 (r - 20) (r ≤ 93), then 18,000,000 / (6,700 + r²) capped by
// 2100 - 13 × 73 = 1151, the value at 93: just above 93 the curve gives 18,000,000 / 15,349 = 1172.7.
// Standard 3: 1750 - 9.8 (r - 6) up to 130, then 9,250,000 / r² capped by 1750 - 9.8 × 124 = 534.8
// (9,250,000 / 131² = 539.0 at 131).
TEST(AllowStress, CompressionAtTheRangeBoundsOfEveryStandard)
{
  // The value is kept in kgf/cm² alone, as the SI one is a tenth of it. The formula needs both
  // texts because its printed constants change with the unit.
  struct Bound
  {
    double ratio;
    double kgf;
    const char* range;
    const char* formulaKgf;
    const char* formulaSI;
  };
  // Shared by the rows where the curve lies below the cap, from ratio 100 upwards.
  const char* kCurveKgf = "18,000,000 / (6,700 ＋(ℓ/r)²) ";
  const char* kCurveSI = "1,800,000 / (6,700 ＋(ℓ/r)²) ";
  // clang-format off
  const Bound general[] = {
    {20,         2100,              "0 ＜ ℓ/r ≤ 20",  "2100", "210"},
    {93,         1151,              "20 ＜ ℓ/r ≤ 93", "2100 - 13.0 × (ℓ/r - 20 ) ", "210 - 1.3 × (ℓ/r - 20 ) "},
    {93.0001,    1151,              "93 ＜ ℓ/r ",     "min( 18,000,000 / (6,700 ＋(ℓ/r)²), 1151 ) ", "min( 1,800,000 / (6,700 ＋(ℓ/r)²), 115.1 ) "},
    {100,        18000000.0 / 16700, "93 ＜ ℓ/r ",    kCurveKgf, kCurveSI}, // 1077.84
    {150,        18000000.0 / 29200, "93 ＜ ℓ/r ",    kCurveKgf, kCurveSI}, // 616.44
    {200,        18000000.0 / 46700, "93 ＜ ℓ/r ",    kCurveKgf, kCurveSI}, // 385.44
  };
  // The bound at 93 means nothing to this standard: 93 and 93.0001 lie on the same line and differ
  // by 9.8 × 0.0001 = 0.00098. The decimal point in quotients such as 9250000.0 / 22500 prevents
  // an integer division, which would give 411 instead of 411.11.
  const Bound railwayDirect[] = {
    {20,         1612.8,             "6 ＜ ℓ/r ≤ 130", "1750 - 9.8 × (ℓ/r - 6 ) ", "175 - 0.98 × (ℓ/r - 6 ) "}, // 1750 - 9.8 × 14
    {93,         897.4,              "6 ＜ ℓ/r ≤ 130", "1750 - 9.8 × (ℓ/r - 6 ) ", "175 - 0.98 × (ℓ/r - 6 ) "}, // 1750 - 9.8 × 87
    {93.0001,    897.39902,          "6 ＜ ℓ/r ≤ 130", "1750 - 9.8 × (ℓ/r - 6 ) ", "175 - 0.98 × (ℓ/r - 6 ) "},
    {100,        828.8,              "6 ＜ ℓ/r ≤ 130", "1750 - 9.8 × (ℓ/r - 6 ) ", "175 - 0.98 × (ℓ/r - 6 ) "}, // 1750 - 9.8 × 94
    {131,        534.8,              "130 ＜ ℓ/r ",    "min( 9,250,000 / (ℓ/r)², 534.8 ) ", "min( 925,000 / (ℓ/r)², 53.48 ) "},
    {150,        9250000.0 / 22500,  "130 ＜ ℓ/r ",    "9,250,000 / (ℓ/r)² ", "925,000 / (ℓ/r)² "}, // 411.11
    {200,        231.25,             "130 ＜ ℓ/r ",    "9,250,000 / (ℓ/r)² ", "925,000 / (ℓ/r)² "}, // 9,250,000 / 40,000
  };
  // clang-format on
  for (LONG standard = 0; standard <= 3; ++standard)
    for (LONG si : {0, 1})
    {
      // Captures the loop's standard and unit by reference, so one lambda serves both tables
      // within the same pass.
      const auto check = [&](const Bound& b)
      {
        // A CString, so that the comparison below looks at the characters; == on two const char
        // pointers would compare addresses.
        CString strFormula = si ? b.formulaSI : b.formulaKgf;
        // The railway's linear text has no decimal in kgf/cm².
        if (standard == 2 && !si && strFormula == "2100 - 13.0 × (ℓ/r - 20 ) ")
          strFormula = "2100 - 13 × (ℓ/r - 20 ) ";
        // The row name stays empty because the trace set below already names standard and unit.
        // The Case points into strFormula, which lives until Check has returned.
        Check({"", standard, 1, b.ratio, si, 0, si ? b.kgf / 10 : b.kgf, b.range, strFormula});
      };
      // Set before the first call of the lambda and in force until the end of the pass, so it
      // labels every failure of the table.
      SCOPED_TRACE(testing::Message() << "standard " << standard << (si ? ", SI" : ", kgf/cm²"));
      if (standard == 3)
        for (const Bound& b : railwayDirect)
          check(b);
      else
        for (const Bound& b : general)
          check(b);
    }
}

// A more slender member never gets a higher allowable, for every standard, family and unit, across
// every range bound; ℓ/B of the flange rule likewise.
TEST(AllowStress, AllowableNeverRisesWithSlenderness)
{
  // Covers 2 × 4 × 2 × 2 = 32 curves, each followed from its smallest ratio upwards.
  for (LONG family : {0, 1})
    for (LONG standard = 0; standard <= 3; ++standard)
      for (LONG si : {0, 1})
        for (LONG kind : {CAllowStress::kAxialCompression, CAllowStress::kBendingCompression})
        {
          // Starts at 0.5 because ratio 0 is outside the ranges and gives 0, and the next value
          // would then count as a rise.
          double previous = CAllowStress(standard, 0, 0.5, kind, si, family).m_dAllowStress;
          // Steps of 0.25 are exact in binary, so r meets whole bounds such as 20, 93 and 130
          // exactly and no rounding gathers over the loop.
          for (double r = 0.75; r <= 250; r += 0.25)
          {
            const double value = CAllowStress(standard, 0, r, kind, si, family).m_dAllowStress;
            // Without the cap the general rule would fail here, rising from 1151 at 93 to about
            // 1169 at 93.25. A ratio past the last flange range gives 0, which counts as a fall.
            // The 1e-9 leaves room for rounding where the value stays constant.
            EXPECT_LE(value, previous + 1e-9)
                << "family " << family << ", standard " << standard << ", kind " << kind << ", ratio " << r;
            // Moving the reference along compares each ratio with its direct neighbour, so even a
            // small rise is found at the ratio where it happens.
            previous = value;
          }
        }
}

// The second family keeps its own rule under every standard: above 67 it falls from
// 3900 - 33 × 49 = 2283 to 18,000,000 / (3,500 + 68²) = 2215.65 at 68.
TEST(AllowStress, SecondFamilyIgnoresTheStandard)
{
  // clang-format off
  const Case cases[] = {
    {"pipe 67 under the railway: 2283",     2, 1, 67,  0, 1, 2283, "18 ＜ ℓ/r ≤ 67", "3900 - 33.0 × (ℓ/r - 18 ) "},
    {"pipe 68 under the railway: 2215.65",  2, 1, 68,  0, 1, 18000000.0 / 8124, "67 ＜ ℓ/r ", "18,000,000 / (3,500 ＋(ℓ/r)²)"},
    {"pipe 108 in SI: 1,800,000 / 15,164",  2, 1, 108, 1, 1, 1800000.0 / 15164, "67 ＜ ℓ/r ", "1,800,000 / (3,500 ＋(ℓ/r)²)"},
  };
  // clang-format on
  for (const Case& c : cases)
    Check(c);
}

// The SI value is a tenth of the gravitational value in every range.
TEST(AllowStress, SIValueIsATenth)
{
  // Runs 2 × 4 × 8 × 8 = 512 pairs. The eight ratios are spread over the ranges of the different
  // kinds; where one lies outside them, both values are 0 and the rule still holds.
  for (LONG family : {0, 1})
    for (LONG standard = 0; standard <= 3; ++standard)
      for (LONG kind = 0; kind <= 7; ++kind)
        for (double ratio : {3.0, 5.5, 19.0, 50.0, 80.0, 100.0, 140.0, 199.0})
        {
          const double kgf = CAllowStress(standard, 0, ratio, kind, 0, family).m_dAllowStress;
          const double si = CAllowStress(standard, 0, ratio, kind, 1, family).m_dAllowStress;
          // The two systems use different constants, so rounding can differ and the comparison
          // allows a tolerance: at ratio 50, 210 - 1.3 × 30 and (2100 - 13 × 30) / 10 both stand
          // for 171.
          EXPECT_CALC_EQ(si, kgf / 10);
        }
}

} // namespace
