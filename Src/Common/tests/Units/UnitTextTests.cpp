// Tests of the unit texts and the conversions between them.
#include "Units/UnitText.h"

#include "Units/AngleUnits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Conversions multiply and divide by exact powers of ten; one relative tolerance covers the rest.
constexpr double kRelativeTolerance = 1e-12;

void ExpectClose(double got, double expected)
{
  EXPECT_NEAR(got, expected, std::fabs(expected) * kRelativeTolerance) << "expected " << expected;
}

TEST(UnitText, SICounterparts)
{
  struct Case
  {
    const char* name;
    const char* unit;
    BOOL si;
    int variant;
    const char* expected;
  };
  const Case cases[] = {
      {"force", "kgf", TRUE, 0, "N"},
      {"large force", "tonf", TRUE, 0, "kN"},
      {"moment", "kgf.m", TRUE, 0, "N.m"},
      {"moment in kgf.cm", "kgf.cm", TRUE, 0, "N.m"},
      {"stress variant 0", "kgf/cm²", TRUE, 0, "MPa"},
      {"stress variant 1", "kgf/cm²", TRUE, 1, "N/mm²"},
      {"stress variant 2", "kgf/cm²", TRUE, 2, "kN/m²"},
      {"stress with an unknown variant", "kgf/cm²", TRUE, 3, ""},
      {"blanks are ignored", "kgf / cm²", TRUE, 0, "MPa"},
      {"unit weight", "tonf/m³", TRUE, 0, "kN/m³"},
      {"subgrade modulus", "kgf/cm³", TRUE, 0, "kN/m³"},
      {"second moment", "cm⁴", TRUE, 0, "mm⁴"},
      {"angle", "도", TRUE, 0, "rad"},
      {"unit without counterpart", "furlong", TRUE, 0, ""},
      {"CGS system keeps the text", "tonf/m²", FALSE, 0, "tonf/m²"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetUnitStringSI(c.unit, c.si, c.variant), c.expected);
  }
}

TEST(UnitText, ConversionPairsBothWays)
{
  struct Case
  {
    const char* name;
    const char* from;
    const char* to;
    double value;
    double expected; // value in the target unit, physically with g = 10
  };
  const double g = kUnitGravity;
  const Case cases[] = {
      {"stress to MPa", "kgf/cm²", "MPa", 1.0, 0.1},
      {"stress to N/mm²", "kgf/cm²", "N/mm²", 240.0, 24.0},
      {"stress to kN/m²", "kgf/cm²", "kN/m²", 2.0, 200.0},
      {"subgrade modulus", "kgf/cm³", "kN/m³", 1.0, 10000.0},
      {"unit weight in kgf/m³", "kgf/m³", "kN/m³", 2300.0, 23.0},
      {"unit weight in tonf/m³", "tonf/m³", "kN/m³", 1.8, 18.0},
      {"force", "kgf", "N", 3.5, 35.0},
      {"force in tonf", "tonf", "kN", 3.5, 35.0},
      {"moment", "kgf.m", "N.m", 2.0, 20.0},
      {"moment in kgf.cm", "kgf.cm", "N.m", 1.0, 0.1},
      {"kgf to tonf", "kgf", "tonf", 5.0, 0.005},
      {"line load", "N/mm", "kN/m", 3.0, 3.0},
      {"N/mm² to kN/m²", "N/mm²", "kN/m²", 1.5, 1500.0},
      {"N.mm to kN.m", "N.mm", "kN.m", 2.5e6, 2.5},
      {"cm to mm", "cm", "mm", 12.5, 125.0},
      {"cm⁴ to mm⁴", "cm⁴", "mm⁴", 3.0, 30000.0},
      {"mm³ to m³", "mm³", "m³", 7e9, 7.0},
      {"mm² to cm²", "mm²", "cm²", 250.0, 2.5},
      {"degrees to radians", "도", "rad", 180.0, 3.141592653589793},
      {"kgf/mm² to kgf/cm²", "kgf/mm²", "kgf/cm²", 0.7, 70.0},
      {"kgf/mm³ to tonf/m³", "kgf/mm³", "tonf/m³", 1.8e-6, 1.8},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectClose(GetValueUnitChange(c.value, c.from, c.to, g), c.expected);
    ExpectClose(GetValueUnitChange(c.expected, c.to, c.from, g), c.value);
  }
}

TEST(UnitText, ConversionEdgeCases)
{
  // Powers of ten divide exactly, so these results are exact.
  EXPECT_EQ(GetValueUnitChange(1.0, "kgf/cm²", "MPa", 10.0), 0.1);
  EXPECT_EQ(GetValueUnitChange(1.0, "MPa", "kgf/cm²", 10.0), 10.0);
  EXPECT_EQ(GetValueUnitChange(5.0, "tonf", "kgf", 10.0), 5000.0);
  EXPECT_EQ(GetValueUnitChange(180.0, "도", "rad", 10.0), 3.141592653589793);
  EXPECT_EQ(GetValueUnitChange(1.0, " kgf / cm² ", "MPa", 10.0), 0.1);
  EXPECT_EQ(GetValueUnitChange(4.2, "furlong", "furlong ", 10.0), 4.2);
  EXPECT_EQ(GetValueUnitChange(4.2, "kgf", "m", 10.0), 4.2);
  // The gravity factor is a parameter: kgf to N with the physical g.
  ExpectClose(GetValueUnitChange(2.0, "kgf", "N", 9.81), 19.62);
  ExpectClose(GetValueUnitChange(100.0, "kgf.cm", "N.m", 9.81), 9.81);
}

TEST(UnitText, ValuesFromBaseUnits)
{
  struct Case
  {
    const char* name;
    const char* unit;
    double base; // in kgf, mm, kgf.mm, kgf/mm, kgf/mm², kgf/mm³
    double cgs;  // system 0: in the unit
    double si;   // system 1: in its SI counterpart
  };
  const Case cases[] = {
      {"force", "kgf", 5.0, 5.0, 50.0},
      {"force in tonf", "tonf", 5000.0, 5.0, 50.0},
      {"moment kgf.m", "kgf.m", 3000.0, 3.0, 30.0},
      {"moment tonf.m", "tonf.m", 2e6, 2.0, 20.0},
      {"stress kgf/cm² in MPa", "kgf/cm²", 2.4, 240.0, 24.0},
      {"pressure kgf/m² in N/m²", "kgf/m²", 1e-6, 1.0, 10.0},
      {"unit weight kgf/m³ in kN/m³", "kgf/m³", 2.3e-6, 2300.0, 23.0},
      {"line load tonf/m in kN/m", "tonf/m", 1.5, 1.5, 15.0},
      {"pressure tonf/m² in kN/m²", "tonf/m²", 0.002, 2.0, 20.0},
      {"unit weight tonf/m³ in kN/m³", "tonf/m³", 1.8e-6, 1.8, 18.0},
      {"length cm in mm", "cm", 125.0, 12.5, 125.0},
      {"area cm² in mm²", "cm²", 250.0, 2.5, 250.0},
      {"modulus cm³ in mm³", "cm³", 7000.0, 7.0, 7000.0},
      {"second moment cm⁴ in mm⁴", "cm⁴", 30000.0, 3.0, 30000.0},
      {"angle in radians", "도", 180.0, 180.0, 3.141592653589793},
      {"MPa label", "MPa", 2.4, 2.4, 24.0},
      {"kgf/mm² in N/mm²", "kgf/mm²", 2.4, 2.4, 24.0},
      {"blanks removed", " kgf / cm² ", 2.4, 240.0, 24.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectClose(GetValueUnitFromBase(c.base, c.unit, 0), c.cgs);
    ExpectClose(GetValueUnitFromBase(c.base, c.unit, 1), c.si);
  }
  EXPECT_EQ(GetValueUnitFromBase(7.0, "cm", 1), 7.0) << "the cm family stays exact in mm";
  EXPECT_EQ(GetValueUnitFromBase(4.2, "furlong", 0), 4.2);
  EXPECT_EQ(GetValueUnitFromBase(4.2, "kgf", 2), 4.2);
}

TEST(UnitText, SystemOneAgreesWithTheConversionToTheSICounterpart)
{
  const char* units[] = {"kgf", "tonf", "kgf.m", "tonf.m", "kgf/cm²", "kgf/m²", "kgf/m³",
                         "tonf/m", "tonf/m²", "tonf/m³", "cm", "cm²", "cm³", "cm⁴", "도"};
  for (const char* unit : units)
  {
    SCOPED_TRACE(unit);
    const double cgs = GetValueUnitFromBase(1.7, unit, 0);
    ExpectClose(GetValueUnitFromBase(1.7, unit, 1),
                GetValueUnitChange(cgs, unit, GetUnitStringSI(unit, TRUE, 0), kUnitGravity));
  }
}

} // namespace
