// Every stored setting of the project root, set off its initial value, comes back from a store and
// a load into a fresh root, and the second store gives the same bytes; the unit texts, which are
// not stored, are rebuilt from the stored unit type.
#include "Root/KsarDataStd.h"

#include "Root/UnitSlot.h"

#include "StreamBytes.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace ksar::test;

namespace
{

using R = CKsarDataStd;

// clang-format off
// The root's stored numbers and texts besides the unit type (its lists have their own tests).
LONG R::* const kRootLongs[] = {
    &R::m_nInputLineMode, &R::m_nViewStratumDetail, &R::m_nEasyInputWizard, &R::m_nDesignType, &R::m_nTypeInputLine, &R::m_bDefaultReportFormat, &R::m_nReportRowsPerPage,
    &R::m_nReportExtension, &R::m_nAnalysisProgram, &R::m_nDesignStandard, &R::m_nStressDecreaseMode,
    &R::m_nStressIncreaseMode, &R::m_nStrandStressCase, &R::m_nDisplacementLimitMode, &R::m_nReserved56,
    &R::m_nAnchorSafetyCase, &R::m_nDrainDepthOption, &R::m_nHeavingOption, &R::m_nTimberStandard,
    &R::m_nTimberKind, &R::m_bAnchorJackingInWale, &R::m_bTemperatureLoad, &R::m_bStrutPlanAngle,
    &R::m_bBackAnalysis,
};
// Pointers to members let one loop set the fields and another check them. The position in the
// table decides the test value, so a new stored setting needs only a new entry, and the order of
// the entries is free.
double R::* const kRootDoubles[] = {
    &R::m_dWidthStratum, &R::m_dReportFontSize, &R::m_dUserStressIncrease, &R::m_dUserStressDecrease, &R::m_dReserved47,
    &R::m_dUserDisplacementLimit, &R::m_dSettlementLimit, &R::m_dAngularDistortionLimit,
    &R::m_dUserAnchorSafety, &R::m_dSafetyRakerSliding, &R::m_dSafetyRakerOverturning,
    &R::m_dSafetyRakerBearing, &R::m_dEsRebar, &R::m_dEsSteel, &R::m_dSheetPileModulusRatio,
    &R::m_dConcWallPressureFactor, &R::m_dDavorDivision, &R::m_dUserTimberBending, &R::m_dUserTimberShear,
};
CString R::* const kRootTexts[] = {
    &R::m_strReportFont, &R::m_strDavorPath, &R::m_strExcavPath, &R::m_strLayerOptionName,
    &R::m_strProfileOptionName,
};
// clang-format on

LONG LongAt(std::size_t i)
{
  // Every entry gets a different number, 100, 101 and so on, so two fields read back in the wrong
  // order show up as a mismatch. Flags get such values too and have to return them unchanged, not
  // reduced to 0 or 1.
  return static_cast<LONG>(100 + i);
}

double DoubleAt(std::size_t i)
{
  // The values 0.25, 1.75, 3.25 and so on are exact in binary, so the test can compare them with
  // EXPECT_EQ and needs no tolerance.
  return 0.25 + 1.5 * static_cast<double>(i);
}

CString TextAt(std::size_t i)
{
  CString s;
  // The text holds Korean letters and spaces besides the number, so the store has to keep more
  // than plain ASCII.
  s.Format("설정 값 %d", static_cast<int>(i));
  return s;
}

TEST(RootRoundTrip, EveryStoredSettingAndRebuiltUnitTexts)
{
  CKsarDataStd root;
  for (std::size_t i = 0; i < std::size(kRootLongs); ++i)
    root.*kRootLongs[i] = LongAt(i);
  for (std::size_t i = 0; i < std::size(kRootDoubles); ++i)
    root.*kRootDoubles[i] = DoubleAt(i);
  for (std::size_t i = 0; i < std::size(kRootTexts); ++i)
    root.*kRootTexts[i] = TextAt(i);
  // Only the type is changed here. SetStringUnitType is left out on purpose of the check below:
  // the source root keeps its SI texts while its stored type says 0.
  root.m_nUnitType = 0;
  // Starting at 50 keeps these texts different from those of the table above, which use 0 to 4, so
  // a mix-up between the two groups is noticed.
  for (int i = 0; i < CKsarDataStd::kProjectTexts; ++i)
    root.m_strProject[i] = TextAt(50 + i);
  for (int i = 0; i < 4; ++i)
  {
    root.m_dReportMargin[i] = 10.0 + i;
    root.m_dAllowCoef[i] = 0.125 * (i + 1);
  }
  for (int i = 0; i < CKsarDataStd::kSafetyFactors; ++i)
    root.m_dSafetyFactor[i] = 3.0 + i;
  // Only elements 0 to 18 are stored, so the loop stops at 19; the next test covers element 19.
  // The values alternate 1, 0, 1, so a shift by one element is noticed.
  for (int i = 0; i < 19; ++i)
    root.m_nInputOption[i] = (i + 1) % 2;
  ASSERT_EQ(root.GetUnitText(UnitSlot::CmLength), "m") << "a new root is SI";

  // From here on the checks read the loaded root and work out the expected values again from the
  // index, without looking at the source root.
  const auto loaded = ReloadedCopy(root);
  for (std::size_t i = 0; i < std::size(kRootLongs); ++i)
    EXPECT_EQ(loaded.get()->*kRootLongs[i], LongAt(i)) << "integer " << i;
  for (std::size_t i = 0; i < std::size(kRootDoubles); ++i)
    EXPECT_EQ(loaded.get()->*kRootDoubles[i], DoubleAt(i)) << "double " << i;
  for (std::size_t i = 0; i < std::size(kRootTexts); ++i)
    EXPECT_EQ(loaded.get()->*kRootTexts[i], TextAt(i)) << "text " << i;
  EXPECT_EQ(loaded->m_nUnitType, 0);
  for (int i = 0; i < CKsarDataStd::kProjectTexts; ++i)
    EXPECT_EQ(loaded->m_strProject[i], TextAt(50 + i));
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(loaded->m_dReportMargin[i], 10.0 + i);
    EXPECT_EQ(loaded->m_dAllowCoef[i], 0.125 * (i + 1));
  }
  for (int i = 0; i < CKsarDataStd::kSafetyFactors; ++i)
    EXPECT_EQ(loaded->m_dSafetyFactor[i], 3.0 + i);
  for (int i = 0; i < 19; ++i)
    EXPECT_EQ(loaded->m_nInputOption[i], (i + 1) % 2) << "input option " << i + 1;
  // The source root still says "m" for this slot, so "cm" can come only from rebuilding the texts
  // after the load.
  EXPECT_EQ(loaded->GetUnitText(UnitSlot::CmLength), "cm") << "unit texts follow the loaded unit type";
  EXPECT_EQ(loaded->GetUnitText(UnitSlot::Kg_MM2), "kgf/mm²");
  // The list of unstored fields has to agree with what the round trip shows: the rebuilt texts are
  // on it, and two settings checked above as stored are not.
  EXPECT_TRUE(IsUnstoredField("CKsarDataStd", "m_strUnit"));
  EXPECT_FALSE(IsUnstoredField("CKsarDataStd", "m_nStressIncreaseMode"));
  EXPECT_FALSE(IsUnstoredField("CKsarDataStd", "m_dUserStressDecrease"));
}

TEST(RootRoundTrip, SettingsThatAreNotStoredAreListed)
{
  CKsarDataStd root;
  // Each of these three fields is moved off its initial value, so finding the initial value after
  // the load proves that the change was not stored.
  root.m_strStructureTitle = "다른 제목";
  root.m_nReserved45 = 7;
  root.m_nInputOption[19] = 0;
  const auto loaded = ReloadedCopy(root);
  EXPECT_EQ(loaded->m_strStructureTitle, "기본 가시설");
  EXPECT_EQ(loaded->m_nReserved45, 1);
  EXPECT_EQ(loaded->m_nInputOption[19], 1);
  // The last entry names two array elements in one text and is looked up as a single field name,
  // so its spelling has to match the list.
  for (const char* field : {"m_strStructureTitle", "m_nReserved45", "m_nInputOption[19], m_nInputOption[20]"})
    EXPECT_TRUE(IsUnstoredField("CKsarDataStd", field)) << field;
}

} // namespace
