// The root's unit texts and conversions in both unit systems.
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Getter = double (CKsarDataStd::*)(double) const;

// Each row ties a forward conversion to its inverse through member pointers, so one loop can run
// the same checks over every unit. Adding a unit to the test means adding a row.
struct UnitPair
{
  const char* name;
  Getter get;
  Getter set;
  // Multiplier expected when the unit type is 1. With type 0 the test uses 1.0 in its place, so
  // the rows need no second factor.
  double dFactorSI;
};

// clang-format off
const UnitPair kPairs[] = {
  {"kgf -> N",            &CKsarDataStd::GetValueUnitKg,     &CKsarDataStd::GetValueUnitSetKg,     10.0},
  {"tonf -> kN",          &CKsarDataStd::GetValueUnitTon,    &CKsarDataStd::GetValueUnitSetTon,    10.0},
  {"kgf.m -> N.m",        &CKsarDataStd::GetValueUnitKgM,    &CKsarDataStd::GetValueUnitSetKgM,    10.0},
  {"tonf.m -> kN.m",      &CKsarDataStd::GetValueUnitTonM,   &CKsarDataStd::GetValueUnitSetTonM,   10.0},
  {"tonf.m (2) -> kN.m",  &CKsarDataStd::GetValueUnitTonM2,  &CKsarDataStd::GetValueUnitSetTonM2,  10.0},
  {"kgf/cm³ -> kN/m³",    &CKsarDataStd::GetValueUnitKg_Cm3, &CKsarDataStd::GetValueUnitSetKg_Cm3, 10000.0},
  {"kgf/m -> N/m",        &CKsarDataStd::GetValueUnitKg_M,   &CKsarDataStd::GetValueUnitSetKg_M,   10.0},
  {"kgf/m² -> N/m²",      &CKsarDataStd::GetValueUnitKg_M2,  &CKsarDataStd::GetValueUnitSetKg_M2,  10.0},
  {"kgf/m³ -> kN/m³",     &CKsarDataStd::GetValueUnitKg_M3,  &CKsarDataStd::GetValueUnitSetKg_M3,  0.01},
  {"tonf/m -> kN/m",      &CKsarDataStd::GetValueUnitTon_M,  &CKsarDataStd::GetValueUnitSetTon_M,  10.0},
  {"tonf/m² -> kN/m²",    &CKsarDataStd::GetValueUnitTon_M2, &CKsarDataStd::GetValueUnitSetTon_M2, 10.0},
  {"tonf/m³ -> kN/m³",    &CKsarDataStd::GetValueUnitTon_M3, &CKsarDataStd::GetValueUnitSetTon_M3, 10.0},
  {"kgf/mm² -> N/mm²",    &CKsarDataStd::GetValueUnitKg_MM2, &CKsarDataStd::GetValueUnitSetKg_MM2, 10.0},
  {"cm² -> mm²",          &CKsarDataStd::GetValueUnitCm2,    &CKsarDataStd::GetValueUnitSetCm2,    100.0},
  {"cm³ -> mm³",          &CKsarDataStd::GetValueUnitCm3,    &CKsarDataStd::GetValueUnitSetCm3,    1000.0},
  {"cm⁴ -> mm⁴",          &CKsarDataStd::GetValueUnitCm4,    &CKsarDataStd::GetValueUnitSetCm4,    10000.0},
};
// clang-format on

TEST(DataStdUnits, PairsInBothSystemsInvert)
{
  // The tolerance is relative, because the factors run from 0.01 to 10000. For x = 0 it shrinks to
  // zero, so both directions have to give exactly 0 there.
  constexpr double kRelTol = 1e-12;
  const double xs[] = {0.0, 1.0, -3.25, 1234.5};
  for (LONG nUnit : {0, 1})
  {
    CKsarDataStd root;
    root.m_nUnitType = nUnit;
    root.SetStringUnitType();
    for (const UnitPair& c : kPairs)
    {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(nUnit);
      // With tonf -> kN and x = -3.25, type 1 expects -32.5 and type 0 expects -3.25.
      const double dFactor = nUnit == 1 ? c.dFactorSI : 1.0;
      for (double x : xs)
      {
        const double y = (root.*c.get)(x);
        if (nUnit == 0)
        {
          EXPECT_EQ(y, x) << "the gravitational system passes values unchanged";
        }
        EXPECT_NEAR(y, x * dFactor, std::abs(x * dFactor) * kRelTol);
        // The inverse is fed the converted value and not x, so this closes the round trip: 1234.5
        // tonf becomes 12345 kN and has to come back as 1234.5.
        EXPECT_NEAR((root.*c.set)(y), x, std::abs(x) * kRelTol);
      }
    }
  }
}

TEST(DataStdUnits, TextsAndTargetedConversions)
{
  CKsarDataStd root;
  // A new root is SI without any call, and its unit texts are already filled to match.
  ASSERT_TRUE(root.IsSI());
  EXPECT_EQ(root.GetUnitText(UnitSlot::Kg_Cm2), "MPa");
  EXPECT_EQ(root.GetUnitText(UnitSlot::Kg_Cm2Soil), "kN/m²");
  EXPECT_EQ(root.GetUnitText(UnitSlot::Cm), "mm");
  EXPECT_EQ(root.GetUnitText(UnitSlot::CmLength), "m");
  EXPECT_EQ(root.GetUnitText(UnitSlot::Kg_MM2), "N/mm²") << "slot 19 has an SI text";
  // The target text picks the factor. At 10 N per kgf, 1 kgf/cm² is 10 N on 100 mm², or 0.1 N/mm²;
  // any text other than kN/m² is not tried here.
  EXPECT_EQ(root.GetValueUnitKg_Cm2(1.0, "kgf/cm²"), 0.1);
  // The same pressure is 10 N on 0.0001 m², which is 100000 N/m² or 100 kN/m².
  EXPECT_EQ(root.GetValueUnitKg_Cm2(1.0, "kN/m²"), 100.0);
  EXPECT_EQ(root.GetValueUnitCm(1.0, "mm"), 10.0);
  EXPECT_EQ(root.GetValueUnitCmToM(250.0), 2.5);
  // The lookup by text answers "N/mm²", while the slot for the same unit reads "MPa". The two
  // spellings come from separate calls and must not be compared with each other.
  EXPECT_EQ(root.GetStringUnitType("kgf/cm²", 1), "N/mm²");

  root.m_nUnitType = 0;
  // Texts follow only when SetStringUnitType is called.
  EXPECT_EQ(root.GetUnitText(UnitSlot::Kg), "N");
  root.SetStringUnitType();
  for (int i = 0; i < kUnitSlots; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(root.m_strUnit[i], kUnitSlotCgs[i]);
  }
  EXPECT_EQ(root.GetStringUnitType("kgf/cm²", 1), "kgf/cm²");
  // In the gravitational system the target text has no effect: 3.0 stays 3.0 although kN/m² is
  // asked for.
  EXPECT_EQ(root.GetValueUnitKg_Cm2(3.0, "kN/m²"), 3.0);
  EXPECT_EQ(root.GetValueUnitCmToM(250.0), 250.0);
}

} // namespace
