// Every stored setting of a site and of its small records, set off its initial value, comes back
// from a store and a load into a fresh object, and the second store gives the same bytes.
#include "Site/KsarObj.h"

#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarOptBMData.h"
#include "Site/KsarOptionLayer.h"
#include "Site/KsarPile.h"
#include "Site/SiteRecords.h"
#include "Site/SkedraDetailType.h"
#include "Site/VxSceneData.h"

#include "Sections/DBMatBeam.h"

#include "GeometryExpect.h"
#include "StreamBytes.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace ksar::test;

namespace
{

using S = CKsarObj;
using B = CKsarOptBMData;

// clang-format off
// The site's stored numbers and texts (the collections have their own tests).
LONG S::* const kSiteLongs[] = {
    &S::m_nSppStepRecommand, &S::m_nGroutingAddLeft, &S::m_nGroutingAddRight, &S::m_nCreateTypeHPile,
    &S::m_nStandTypeSort, &S::m_nStandTypeBase, &S::m_nVStiffPlaceType, &S::m_nStandCalcTypePhi,
    &S::m_nPosLMidPile, &S::m_nEasyBaseState, &S::m_nLineInputOption, &S::m_nAnaOption1, &S::m_nAnaOption2,
    &S::m_nAnaOption3, &S::m_nAnaOption4, &S::m_nWallFrictionType, &S::m_nEstimateFormula,
    &S::m_nSoilConstApply, &S::m_nInstrumentMarkType, &S::m_nPlaneRotateType, &S::m_nPlaneRotateRef1,
    &S::m_nPlaneRotateRef2, &S::m_nFemOption1, &S::m_nFemOption2, &S::m_nBearingOption, &S::m_nTypeCalcBM,
    &S::m_nPileOption, &S::m_nTempOption, &S::m_nMidPileCrossOption, &S::m_nStructDepthType,
    &S::m_bCreateRetWallLineMode, &S::m_bKeepDistHPile, &S::m_bCreateHPileFrRetWallStt,
    &S::m_bHStiffnerBottom, &S::m_bGroundAnalysis, &S::m_bEmpiricalSoilConst, &S::m_bCheckDrain,
    &S::m_bUserUltimateBearing, &S::m_bDrawOption, &S::m_bShowLine, &S::m_bUseDavor, &S::m_bCheckPlan,
    &S::m_bCheckRock,
};
// Pointers to members let one loop set and check all these fields. The position in the table fixes
// the value and is the number a failure prints: "double 3" is m_dRetWUnderDepth with 0.25 + 4.5 =
// 4.75. A stored field left out of the table is not checked by the loops.
double S::* const kSiteDoubles[] = {
    &S::m_dGroutingProtrusionWater, &S::m_dGroutingUnderDepthStone, &S::m_dRetWProtrusion,
    &S::m_dRetWUnderDepth, &S::m_dRetWAddDistStt, &S::m_dRetWAddDistEnd, &S::m_dFirstHPileOffsetFrRetW,
    &S::m_dStandSpan, &S::m_dStandDistFromStt, &S::m_dHStiffnerAddLenStt, &S::m_dHStiffnerAddLenEnd,
    &S::m_dAnaOptionValue, &S::m_dWallFrictionRatio, &S::m_dInstrumentMarkSize, &S::m_dExtraRate1,
    &S::m_dExtraRate2, &S::m_dExtraRate3, &S::m_dExtraRate4, &S::m_dExtraRate5, &S::m_dExtraRate6,
    &S::m_dBearingValue, &S::m_dBearingQdFactor, &S::m_dBearingSafetyFactor, &S::m_dWheelFrontDB24,
    &S::m_dWheelRearDB24, &S::m_dWheelFrontDB18, &S::m_dWheelRearDB18, &S::m_dWheelFrontDB135,
    &S::m_dWheelRearDB135, &S::m_dPileValue, &S::m_dMidPileProtrusion, &S::m_dMidPileEmbedDepth,
    &S::m_dMidPileAutoSpacing, &S::m_dMidPileStiffProtrusion,
};
CString S::* const kSiteTexts[] = {
    &S::m_strBaseKeyRetWallForHPile, &S::m_strTempName, &S::m_strTempDesc, &S::m_strTempText,
};
// The flags are LONG fields like the counts and types, so they too are given numbers from 100 up,
// and the stream has to bring back the whole number and not just 0 or 1.
LONG B::* const kOptionLongs[] = {
    &B::m_bHPileJointLen, &B::m_bPileDrivingLen, &B::m_bWaleJoint, &B::m_bWireMesh, &B::m_bShotcreteWet,
    &B::m_bDeckNonSkid, &B::m_bGuidePilePerMeter, &B::m_bGuideBeamPerMeter, &B::m_bSheetPileMethod,
    &B::m_bSheetPileJointLen, &B::m_bCasingDiaSidePile, &B::m_bCasingDiaMidPile, &B::m_bCasingWeatheredRock,
    &B::m_bRakerFormwork, &B::m_bOutFigTemp, &B::m_bOutFigBokgong, &B::m_bOutFigTogong, &B::m_bHPilePulling,
    &B::m_nTypeSheetPile, &B::m_nTypeMidPileBoring, &B::m_bBackfillBoreHole, &B::m_nTypeBackfillSidePile,
    &B::m_bStrutJoint, &B::m_nTypeMaxLenHBeam, &B::m_bLineDigging, &B::m_bSideDitch, &B::m_bSurfaceLeveling,
    &B::m_nTypeTogongCalc, &B::m_nEtcOption1, &B::m_bGroutingSGR, &B::m_bGroutingLW, &B::m_nEtcOption2,
    &B::m_nTypeCapMainRebar, &B::m_nTypeCapTieRebar, &B::m_nTypeGroutingSGR1, &B::m_nTypeGroutingSGR2,
    &B::m_nTypeGroutingLW1, &B::m_nTypeGroutingLW2, &B::m_nMonthInstrument,
};
// Kept apart from the integers because all entries of a table must share one member type.
double B::* const kOptionDoubles[] = {
    &B::m_dCasingDiaSidePile, &B::m_dCasingDiaMidPile, &B::m_dCasingWeatheredRockLen, &B::m_dHPileJointLen,
    &B::m_dPileDrivingLen, &B::m_dGuideBeamPerMeter, &B::m_dGuidePilePerMeter, &B::m_dSheetPileJointLen,
    &B::m_dWaleJointLen, &B::m_dFontScaleTemp, &B::m_dFontScaleBokgong, &B::m_dFontScaleTogong,
    &B::m_dStrutJointLen, &B::m_dSideDitchSpacing, &B::m_dSurfaceLevelingDepth, &B::m_dLineDiggingDepth,
    &B::m_dCapBeamWidth, &B::m_dCapBeamHeight, &B::m_dMachineCIP, &B::m_dPlantCIP, &B::m_dMachineSCW,
    &B::m_dPlantSCW, &B::m_dMachineSGR, &B::m_dPlantSGR, &B::m_dMachineLW, &B::m_dPlantLW, &B::m_dMachineEtc,
    &B::m_dPlantEtc, &B::m_dGroutingWidth,
};
// clang-format on

// Distinct values far from every initial value.
LONG LongAt(std::size_t i)
{
  // Gives 100, 101, 102 and so on: since no two fields of a table are alike, two that are read in
  // the wrong order are found.
  return static_cast<LONG>(100 + i);
}

double DoubleAt(std::size_t i)
{
  // Gives 0.25, 1.75, 3.25 and so on. Multiples of a quarter are exact in binary, so the loaded
  // values can be compared with plain equality.
  return 0.25 + 1.5 * static_cast<double>(i);
}

CString TextAt(std::size_t i)
{
  CString s;
  // The Korean words put characters outside ASCII through the stream. The cast is needed because
  // %d takes an int, while the index is a std::size_t.
  s.Format("설정 값 %d", static_cast<int>(i));
  return s;
}

// Takes the table by reference to an array, so its length N is deduced and a new entry needs no
// count changed.
template <class T, class V, std::size_t N, class Make>
void SetAll(T& record, V T::*const (&fields)[N], Make make)
{
  for (std::size_t i = 0; i < N; ++i)
    record.*fields[i] = make(i);
}

// Counterpart of SetAll: it must get the same table and the same make function, as the expected
// value is worked out again from the position. It goes on after a mismatch, so one run shows each
// field that failed.
template <class T, class V, std::size_t N, class Make>
void ExpectAll(const T& record, V T::*const (&fields)[N], Make make, const char* what)
{
  for (std::size_t i = 0; i < N; ++i)
    EXPECT_EQ(record.*fields[i], make(i)) << what << " " << i;
}

// Sets the tables' fields, then the arrays, keys and quick-input record by hand, and compares a
// reloaded copy with the same values.
TEST(SiteRoundTrip, EveryStoredSettingOfTheSite)
{
  CKsarObj site;
  SetAll(site, kSiteLongs, LongAt);
  SetAll(site, kSiteDoubles, DoubleAt);
  SetAll(site, kSiteTexts, TextAt);
  // Alternates 0 and 1, so that options shifted by one place would not match.
  for (int i = 0; i < 6; ++i)
    site.m_bOutputOption[i] = i % 2;
  site.m_arrUserValue.Add(1.5);
  site.m_arrUserValue.Add(-2.5);
  // Two points in each list, with different numbers in each list, so a list read in place of
  // another or a lost second element can be told.
  site.m_arrIPUpper = Points3({CVector(1, 2, 3), CVector(4, 5, 6)});
  site.m_arrIPLower = Points3({CVector(-1, -2, -3), CVector(-4, -5, -6)});
  site.m_arrLinePointLeft = Points2({CDPoint(1000, -200), CDPoint(2000, -250)});
  site.m_arrLinePointRight = Points2({CDPoint(1500, 300), CDPoint(2500, 350)});
  site.m_arrInstrumentName.Add("경사계");
  site.m_arrInstrumentName.Add("지하수위계");
  site.m_strLtKey[3] = "{트리-3}";
  // Index 18 is one of the keys that streams before version 17 do not have; index 3 stands for the
  // earlier ones.
  site.m_strLtKey[18] = "{트리-18}";
  CKsarEasyBaseTempConst& quick = *site.GetEasyBaseTempConst();
  quick.m_nTempType = 1;
  quick.m_nTypeRetWall = 2;
  quick.m_dFootingThick = 3.5;
  quick.m_dDepth = 12.5;
  quick.m_dLength = 40.0;
  quick.m_dWidth = 18.0;
  quick.m_dELTop = 31.25;
  quick.m_bWater = 0;
  quick.m_dDepthWater = 4.75;
  // Has to come before SetAt(1, ...), which needs an existing second entry.
  quick.MakeLayer(2);
  quick.m_xyArrSppStep.SetAt(1, CDPoint(3.0, 2.0));
  quick.MakeBoring(2);

  const auto loaded = ReloadedCopy(site);
  ExpectAll(*loaded, kSiteLongs, LongAt, "integer");
  ExpectAll(*loaded, kSiteDoubles, DoubleAt, "double");
  ExpectAll(*loaded, kSiteTexts, TextAt, "text");
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(loaded->m_bOutputOption[i], i % 2);
  // The sizes are asserted, not just expected, because GetAt below would otherwise read past the
  // end of a list that came back short.
  ASSERT_EQ(loaded->m_arrUserValue.GetSize(), 2);
  EXPECT_EQ(loaded->m_arrUserValue.GetAt(1), -2.5);
  ASSERT_EQ(loaded->m_arrIPLower.GetSize(), 2);
  ExpectSame(loaded->m_arrIPLower.GetAt(1), CVector(-4, -5, -6));
  ASSERT_EQ(loaded->m_arrLinePointRight.GetSize(), 2);
  ExpectSame(loaded->m_arrLinePointRight.GetAt(1), CDPoint(2500, 350));
  ASSERT_EQ(loaded->m_arrInstrumentName.GetSize(), 2);
  EXPECT_EQ(loaded->m_arrInstrumentName.GetAt(1), "지하수위계");
  EXPECT_EQ(loaded->m_strLtKey[3], "{트리-3}");
  EXPECT_EQ(loaded->m_strLtKey[18], "{트리-18}");
  const CKsarEasyBaseTempConst& quickBack = *loaded->GetEasyBaseTempConst();
  EXPECT_EQ(quickBack.m_nTempType, 1);
  EXPECT_EQ(quickBack.m_nTypeRetWall, 2);
  EXPECT_EQ(quickBack.m_dFootingThick, 3.5);
  EXPECT_EQ(quickBack.m_dDepth, 12.5);
  EXPECT_EQ(quickBack.m_dLength, 40.0);
  EXPECT_EQ(quickBack.m_dWidth, 18.0);
  EXPECT_EQ(quickBack.m_dELTop, 31.25);
  EXPECT_EQ(quickBack.m_bWater, 0);
  EXPECT_EQ(quickBack.m_dDepthWater, 4.75);
  ASSERT_EQ(quickBack.m_xyArrSppStep.GetSize(), 2);
  ExpectSame(quickBack.m_xyArrSppStep.GetAt(1), CDPoint(3.0, 2.0));
  EXPECT_EQ(quickBack.GetBoringSize(), 2);
}

// The other side of the round trip: these two page settings are set, yet a reloaded site has them
// at their initial values, and the list of unstored fields must say the same.
TEST(SiteRoundTrip, PageSettingsThatAreNotStoredAreListed)
{
  CKsarObj site;
  site.SetStandUserCount(4);
  site.SetStandKeyGeoColSec("{주상도-2}");
  const auto loaded = ReloadedCopy(site);
  EXPECT_EQ(loaded->GetStandUserCount(), 0);
  EXPECT_EQ(loaded->GetStandKeyGeoColSec(), "");
  // If one of these fields is ever stored, both the list and the checks above have to change with
  // it.
  EXPECT_TRUE(IsUnstoredField("CKsarObj", "m_nStandUserCount"));
  EXPECT_TRUE(IsUnstoredField("CKsarObj", "m_strStandKeyGeoColSec"));
  // A stored field as the opposite case, so that a lookup answering true to everything would fail.
  EXPECT_FALSE(IsUnstoredField("CKsarObj", "m_nVStiffPlaceType"));
}

// The same table method for the take-off options; the text and the two-dimensional array do not
// fit the tables and are set by hand.
TEST(SiteRoundTrip, EveryTakeOffOption)
{
  CKsarOptBMData options;
  SetAll(options, kOptionLongs, LongAt);
  SetAll(options, kOptionDoubles, DoubleAt);
  options.m_strRakerFormwork = "합판 거푸집";
  options.m_dGroutingSoil[0][0] = 7.5;
  // Row and column differ here, so a store that mixed up the two indices would not bring the value
  // back to this cell.
  options.m_dGroutingSoil[1][2] = -3.25;
  const auto loaded = ReloadedCopy(options);
  ExpectAll(*loaded, kOptionLongs, LongAt, "integer");
  ExpectAll(*loaded, kOptionDoubles, DoubleAt, "double");
  EXPECT_EQ(loaded->m_strRakerFormwork, "합판 거푸집");
  EXPECT_EQ(loaded->m_dGroutingSoil[0][0], 7.5);
  EXPECT_EQ(loaded->m_dGroutingSoil[1][2], -3.25);
}

// Each record is reloaded by itself, outside a site, so a failure points to the record's own
// stream and not to the site's.
TEST(SiteRoundTrip, SmallRecordsOfTheSite)
{
  CSkedraDetailType detail;
  // Numbers the 18 fields from 1, which gives them 41 to 58; m_nIndex stands tenth and gets 50.
  int n = 1;
  for (int* p : {&detail.m_nType, &detail.m_nCount, &detail.m_nValue1, &detail.m_nValue2, &detail.m_nValue3,
                 &detail.m_nValue4, &detail.m_nValue5, &detail.m_nValue6, &detail.m_nValue7, &detail.m_nIndex,
                 &detail.m_nValue8, &detail.m_nValue9, &detail.m_nValue10, &detail.m_nValue11,
                 &detail.m_nValue12, &detail.m_nValue13, &detail.m_nValue14, &detail.m_nValue15})
    *p = 40 + n++;
  detail.m_strKey = "{상세-1}";
  detail.m_strName = "띠장 이음 상세";
  detail.m_sArrText.Add("첫째");
  detail.m_sArrText.Add("둘째");
  // The beam is a record inside the detail, so its name comes back only if the detail's stream
  // takes the beam along.
  detail.GetMatBeam()->m_strName = "H-300x300x10x15";
  const auto loadedDetail = ReloadedCopy(detail);
  // The count starts again and the second list must name the fields in the same order as the
  // first, or the expected numbers no longer fit.
  n = 1;
  for (const int* p : {&loadedDetail->m_nType, &loadedDetail->m_nCount, &loadedDetail->m_nValue1,
                       &loadedDetail->m_nValue2, &loadedDetail->m_nValue3, &loadedDetail->m_nValue4,
                       &loadedDetail->m_nValue5, &loadedDetail->m_nValue6, &loadedDetail->m_nValue7,
                       &loadedDetail->m_nIndex, &loadedDetail->m_nValue8, &loadedDetail->m_nValue9,
                       &loadedDetail->m_nValue10, &loadedDetail->m_nValue11, &loadedDetail->m_nValue12,
                       &loadedDetail->m_nValue13, &loadedDetail->m_nValue14, &loadedDetail->m_nValue15})
    EXPECT_EQ(*p, 40 + n++);
  EXPECT_EQ(loadedDetail->m_strKey, "{상세-1}");
  EXPECT_EQ(loadedDetail->m_strName, "띠장 이음 상세");
  ASSERT_EQ(loadedDetail->m_sArrText.GetSize(), 2);
  EXPECT_EQ(loadedDetail->m_sArrText[1], "둘째");
  EXPECT_EQ(loadedDetail->GetMatBeam()->m_strName, "H-300x300x10x15");

  CKsarPile pile;
  // Emptied first, so that the size of 2 checked below holds whatever names a new pile starts
  // with.
  pile.m_arrSoilName.RemoveAll();
  pile.m_arrSoilName.Add("토사");
  pile.m_arrSoilName.Add("연암");
  pile.m_dStation = 12.5;
  pile.m_dElevGround = 30.25;
  pile.m_dElevDig = 21.75;
  // Gives 1.0, 2.0, 3.0 and so on. The bound comes from the class, so the test follows a change in
  // the number of lengths.
  for (int i = 0; i < CKsarPile::kLengths; ++i)
    pile.m_dLength[i] = 1.0 + i;
  pile.m_dPileLength = 14.5;
  pile.m_dCount = 3.0;
  // Agrees with the two values above: 14.5 times 3.0 is 43.5.
  pile.m_dPileLengthTotal = 43.5;
  pile.m_dBuried = 6.5;
  pile.m_vPosition = CVector(1, 2, 3);
  pile.m_strKeyRWall = "{벽체-1}";
  pile.m_strKeyPile = "{파일-1}";
  const auto loadedPile = ReloadedCopy(pile);
  ASSERT_EQ(loadedPile->m_arrSoilName.GetSize(), 2);
  EXPECT_EQ(loadedPile->m_arrSoilName[1], "연암");
  EXPECT_EQ(loadedPile->m_dStation, 12.5);
  EXPECT_EQ(loadedPile->m_dElevGround, 30.25);
  EXPECT_EQ(loadedPile->m_dElevDig, 21.75);
  for (int i = 0; i < CKsarPile::kLengths; ++i)
    EXPECT_EQ(loadedPile->m_dLength[i], 1.0 + i);
  EXPECT_EQ(loadedPile->m_dPileLength, 14.5);
  EXPECT_EQ(loadedPile->m_dCount, 3.0);
  EXPECT_EQ(loadedPile->m_dPileLengthTotal, 43.5);
  EXPECT_EQ(loadedPile->m_dBuried, 6.5);
  ExpectSame(loadedPile->m_vPosition, CVector(1, 2, 3));
  EXPECT_EQ(loadedPile->m_strKeyRWall, "{벽체-1}");
  EXPECT_EQ(loadedPile->m_strKeyPile, "{파일-1}");

  CKsarOptionLayer layer;
  // The comma and the Korean character must come back as part of one name.
  layer.m_strName = "1, 3단";
  layer.m_arrLayer.Add(1.0);
  // A zero entry after the 1.0 shows that such entries are kept: the list must still have two
  // after the load.
  layer.m_arrLayer.Add(0.0);
  const auto loadedLayer = ReloadedCopy(layer);
  EXPECT_EQ(loadedLayer->m_strName, "1, 3단");
  ASSERT_EQ(loadedLayer->m_arrLayer.GetSize(), 2);
  EXPECT_EQ(loadedLayer->m_arrLayer.GetAt(0), 1.0);

  CInputDlgRecommend state;
  state.m_nType = 13031;
  // Several bits at once (0x10, 0x4 and 0x1), so the state has to return as a whole.
  state.m_dwState = 0x15;
  const auto loadedState = ReloadedCopy(state);
  EXPECT_EQ(loadedState->m_nType, 13031);
  EXPECT_EQ(loadedState->m_dwState, 0x15u);

  CTypeGrouting grouting;
  grouting.m_nType = 3;
  // The reloaded copy is a temporary that lives until the end of this statement, long enough for
  // the comparison.
  EXPECT_EQ(ReloadedCopy(grouting)->m_nType, 3);

  CVxSceneData scene;
  scene.m_strName = "장면-1";
  // Set to 1 so that the 0 found after the load proves the flag was not carried, while the name
  // was.
  scene.SetDCEnable(1);
  const auto loadedScene = ReloadedCopy(scene);
  EXPECT_EQ(loadedScene->m_strName, "장면-1");
  EXPECT_EQ(loadedScene->m_bDCEnable, 0);
  EXPECT_TRUE(IsUnstoredField("CVxSceneData", "m_bDCEnable"));
}

} // namespace
