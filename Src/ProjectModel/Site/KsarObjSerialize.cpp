// The site's stream: a fixed body of 47 items and 18 version tails, with the legacy parts written
// empty; loading goes into a fresh site that is taken over only when the whole record was read.
#include "Site/KsarObj.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Earthwork/KsarGrouting.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Ground/KsarGroundInfo.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Root/RootRecords.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilAnalysis.h"
#include "Site/KsarOptionLayer.h"
#include "Site/KsarPile.h"
#include "Site/SiteRecords.h"
#include "Site/SkedraDetailType.h"
#include "Support/KsarAnchor.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarVBracing.h"
#include "Support/LegacyCollections.h"
#include "Wall/KsarRetainingWall.h"

#include "ObjectContainers.h"
#include "VxLtEntityItem.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr LONG kKsarObjVersion = 18;
// Smallest stored page default state: three ints.
constexpr std::size_t kInputDlgRecommendBytes = 12;
// Smallest stored record of the other lists: a version word.
constexpr std::size_t kMinRecordBytes = 4;
} // namespace

void CKsarObj::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    int nVersion = kKsarObjVersion;
    Io(ar, nVersion);
    SerializeBody(ar, kKsarObjVersion);
    return;
  }
  int nVersion = 0;
  Io(ar, nVersion);
  CheckStoredVersion(ar, nVersion, kKsarObjVersion, "CKsarObj");
  auto pLoaded = std::make_unique<CKsarObj>();
  pLoaded->m_pDataStd = m_pDataStd;
  pLoaded->m_nIndex = m_nIndex;
  pLoaded->SerializeBody(ar, nVersion);
  SwapStored(*pLoaded);
  // The members were linked to the loading site while they were read; they belong to this one now.
  SetBokgongTemp();
  SetSerializeAfter(nVersion);
  SetAnalysisTemp();
}

void CKsarObj::SerializeBody(CArchive& ar, LONG v)
{
  const bool bStore = ar.IsStoring();
  // The entity-tree keys: the live item's key, else the key last loaded (never a null item).
  auto ioLtKey = [&](int k) {
    if (bStore && m_pLtItem[k])
      m_strLtKey[k] = m_pLtItem[k]->GetKey();
    Io(ar, m_strLtKey[k]);
  };

  IoAll(ar, m_strTempName, m_strTempDesc);                                            // 2
  m_arrIPUpper.Serialize(ar);                                                         // 3
  m_arrIPLower.Serialize(ar);
  SerializeObArray<CInputDlgRecommend>(ar, m_arrInputDefault, kInputDlgRecommendBytes); // 4
  SerializeObArray<CKsarSoilAnalysis>(ar, m_arrAnalysis, kMinRecordBytes);           // 5
  IoAll(ar, m_nAnaOption1, m_nAnaOption2, m_nAnaOption4, m_nWallFrictionType, m_dWallFrictionRatio,
        m_nEstimateFormula, m_nSoilConstApply, m_bEmpiricalSoilConst);                // 6
  SerializeObArray<CSkedraDetailType>(ar, m_arrDetail, kMinRecordBytes);                               // 7
  SerializeObArray<CKsarGroundInfoEx>(ar, m_arrGroundInfoEx, kMinRecordBytes);              // 8
  IoAll(ar, m_dGroutingProtrusionWater, m_dGroutingUnderDepthStone);                  // 9
  SerializeObArray<CKsarGroundInfo>(ar, m_arrBoring, kMinRecordBytes);                             // 10
  IoAll(ar, m_nAnaOption3);                                                           // 11
  m_arrLinePointLeft.Serialize(ar);                                                   // 12
  m_arrLinePointRight.Serialize(ar);
  IoAll(ar, m_nLineInputOption);                                                      // 13
  IoAll(ar, m_dExtraRate1, m_dExtraRate2, m_dExtraRate3, m_dExtraRate4, m_dExtraRate5); // 14
  IoAll(ar, m_dAnaOptionValue, m_bGroundAnalysis);                                    // 15
  SerializeObArray<CKsarContents>(ar, m_arrContents, kMinRecordBytes);                                 // 16
  IoAll(ar, m_nPlaneRotateType, m_nPlaneRotateRef1, m_nPlaneRotateRef2, m_bCheckDrain); // 17
  SerializeSmartMap<CKsarLinning>(ar, m_mapLinning);                                  // 18
  IoAll(ar, m_nFemOption1, m_dBearingValue);                                          // 19
  SerializeDroppedArray<CKsarLMidPile>(ar, kMinRecordBytes);                           // 20
  IoAll(ar, m_dBearingQdFactor, m_dBearingSafetyFactor, m_nBearingOption, m_dWheelFrontDB24, m_dWheelRearDB24,
        m_dWheelFrontDB18, m_dWheelRearDB18, m_dWheelFrontDB135, m_dWheelRearDB135);  // 21
  SerializeDroppedArray<CKsarVBracing>(ar, kMinRecordBytes);                          // 22
  IoAll(ar, m_dExtraRate6);                                                           // 23
  for (LONG& n : m_bOutputOption)                                                     // 24
    Io(ar, n);
  IoAll(ar, m_bUserUltimateBearing);
  IoAll(ar, m_dPileValue);                                                            // 25
  SerializeObArray<CKsarPile>(ar, m_arrPile, kMinRecordBytes);                                 // 26
  SerializeObArray<CKsarAnchor>(ar, m_arrAnchor, kMinRecordBytes);
  IoAll(ar, m_bDrawOption);                                                           // 27
  SerializeObArray<CKsarOptionLayer>(ar, m_arrOptLayer, kMinRecordBytes);                    // 28
  IoAll(ar, m_nPileOption, m_nEasyBaseState);                                         // 29
  m_pEasyBaseTempConst->Serialize(ar);                                                // 30
  IoAll(ar, m_nFemOption2, m_strTempText);                                            // 31
  SerializeDroppedArray<CKsarLMidPileStiffner>(ar, kMinRecordBytes);                   // 32
  IoAll(ar, m_bShowLine, m_bUseDavor, m_nTempOption, m_nSppStepRecommand);            // 33
  m_arrUserValue.Serialize(ar);                                                       // 34
  IoAll(ar, m_nInstrumentMarkType, m_dInstrumentMarkSize);                            // 35
  for (int k = 0; k <= 8; ++k)                                                        // 36
    ioLtKey(k);
  IoAll(ar, m_dMidPileProtrusion, m_dMidPileEmbedDepth, m_dMidPileAutoSpacing, m_nMidPileCrossOption,
        m_dMidPileStiffProtrusion);                                                   // 37
  IoDiscardInt(ar);                                                                   // 38
  if (!bStore)                                                                        // 39
    SetBokgongTemp();
  for (int k = 9; k <= 16; ++k)                                                       // 40
    ioLtKey(k);
  IoAll(ar, m_nTypeCalcBM, m_bKeepDistHPile, m_bCreateHPileFrRetWallStt, m_strBaseKeyRetWallForHPile); // 41
  SerializeSmartMap<CKsarInstrumentation>(ar, m_mapInstrumentation);                  // 42
  SerializeSmartMap<CKsarSppStep>(ar, m_mapSppStep);
  SerializeSmartMap<CKsarRetainingWall>(ar, m_mapRetainingWall);
  SerializeSmartMap<CKsarGrouting>(ar, m_mapGrouting);
  SerializeDroppedMap<CKsarVStiffner>(ar);                                            // 43
  SerializeSmartMap<CKsarTogongDanmyun>(ar, m_mapTogongDanmyun);                      // 44
  SerializeDroppedMap<CKsarLMidPile>(ar);                                             // 45
  m_OptBMData.Serialize(ar);                                                          // 46
  SerializeSmartMap<CKsarTMidPile>(ar, m_mapTMidPile);                                // 47
  SerializeSmartMap<CKsarPeaceBracket_TMidPile>(ar, m_mapPeaceBracketTMidPile);

  // Version tails: tail N is read when the stored version is N or more.
  if (v >= 1)
    IoAll(ar, m_nCreateTypeHPile, m_dFirstHPileOffsetFrRetW);
  if (v >= 2)
    IoAll(ar, m_dStandSpan);
  if (v >= 3)
    IoDiscardText(ar);
  if (v >= 4)
    IoAll(ar, m_dRetWProtrusion, m_dRetWUnderDepth);
  if (v >= 5)
    IoAll(ar, m_dStandDistFromStt, m_nStandTypeSort);
  if (v >= 6)
    IoAll(ar, m_nPosLMidPile);
  if (v >= 7)
    m_arrInstrumentName.Serialize(ar);
  if (v >= 8)
    IoAll(ar, m_nStructDepthType);
  if (v >= 9)
    IoAll(ar, m_bHStiffnerBottom);
  if (v >= 10)
    IoAll(ar, m_nStandTypeBase);
  if (v >= 11)
    SerializeObArray<CKsarOptionProfile>(ar, m_arrOptProfile, kMinRecordBytes);
  if (v >= 12)
    IoAll(ar, m_bCheckPlan);
  if (v >= 13)
    IoAll(ar, m_bCheckRock);
  if (v >= 14)
    IoAll(ar, m_nGroutingAddLeft, m_nGroutingAddRight);
  if (v >= 15)
    SerializeSmartMap<CKsarMapSoilAnalysis>(ar, m_mapDesignSec);
  if (v >= 16)
    IoAll(ar, m_dRetWAddDistStt, m_dRetWAddDistEnd, m_bCreateRetWallLineMode);
  if (v >= 17)
  {
    ioLtKey(17);
    ioLtKey(18);
  }
  if (v >= 18)
    IoAll(ar, m_dHStiffnerAddLenStt, m_dHStiffnerAddLenEnd, m_nVStiffPlaceType, m_nStandCalcTypePhi);
}

void CKsarObj::SwapStored(CKsarObj& o)
{
  using std::swap;
  swap(m_nSppStepRecommand, o.m_nSppStepRecommand);
  swap(m_arrUserValue, o.m_arrUserValue);
  swap(m_nGroutingAddLeft, o.m_nGroutingAddLeft);
  swap(m_nGroutingAddRight, o.m_nGroutingAddRight);
  swap(m_dGroutingProtrusionWater, o.m_dGroutingProtrusionWater);
  swap(m_dGroutingUnderDepthStone, o.m_dGroutingUnderDepthStone);
  swap(m_bCreateRetWallLineMode, o.m_bCreateRetWallLineMode);
  swap(m_dRetWProtrusion, o.m_dRetWProtrusion);
  swap(m_dRetWUnderDepth, o.m_dRetWUnderDepth);
  swap(m_dRetWAddDistStt, o.m_dRetWAddDistStt);
  swap(m_dRetWAddDistEnd, o.m_dRetWAddDistEnd);
  swap(m_nCreateTypeHPile, o.m_nCreateTypeHPile);
  swap(m_bKeepDistHPile, o.m_bKeepDistHPile);
  swap(m_bCreateHPileFrRetWallStt, o.m_bCreateHPileFrRetWallStt);
  swap(m_dFirstHPileOffsetFrRetW, o.m_dFirstHPileOffsetFrRetW);
  swap(m_strBaseKeyRetWallForHPile, o.m_strBaseKeyRetWallForHPile);
  swap(m_dStandSpan, o.m_dStandSpan);
  swap(m_dStandDistFromStt, o.m_dStandDistFromStt);
  swap(m_nStandTypeSort, o.m_nStandTypeSort);
  swap(m_nStandTypeBase, o.m_nStandTypeBase);
  swap(m_bHStiffnerBottom, o.m_bHStiffnerBottom);
  swap(m_dHStiffnerAddLenStt, o.m_dHStiffnerAddLenStt);
  swap(m_dHStiffnerAddLenEnd, o.m_dHStiffnerAddLenEnd);
  swap(m_nVStiffPlaceType, o.m_nVStiffPlaceType);
  swap(m_nStandCalcTypePhi, o.m_nStandCalcTypePhi);
  swap(m_nPosLMidPile, o.m_nPosLMidPile);
  for (auto [a, b] : {std::pair{&m_mapSppStep, &o.m_mapSppStep}, {&m_mapRetainingWall, &o.m_mapRetainingWall},
                      {&m_mapGrouting, &o.m_mapGrouting}, {&m_mapLinning, &o.m_mapLinning},
                      {&m_mapTogongDanmyun, &o.m_mapTogongDanmyun}, {&m_mapInstrumentation, &o.m_mapInstrumentation},
                      {&m_mapTMidPile, &o.m_mapTMidPile}, {&m_mapPeaceBracketTMidPile, &o.m_mapPeaceBracketTMidPile},
                      {&m_mapDesignSec, &o.m_mapDesignSec}})
    SwapOwnedPointers(*a, *b);
  swap(m_arrIPUpper, o.m_arrIPUpper);
  swap(m_arrIPLower, o.m_arrIPLower);
  for (auto [a, b] : {std::pair{&m_arrBoring, &o.m_arrBoring}, {&m_arrGroundInfoEx, &o.m_arrGroundInfoEx},
                      {&m_arrOptLayer, &o.m_arrOptLayer}, {&m_arrOptProfile, &o.m_arrOptProfile},
                      {&m_arrAnalysis, &o.m_arrAnalysis}, {&m_arrDetail, &o.m_arrDetail},
                      {&m_arrContents, &o.m_arrContents}, {&m_arrAnchor, &o.m_arrAnchor}, {&m_arrPile, &o.m_arrPile},
                      {&m_arrInputDefault, &o.m_arrInputDefault}})
    SwapOwnedPointers(*a, *b);
  swap(m_pEasyBaseTempConst, o.m_pEasyBaseTempConst);
  m_pEasyBaseTempConst->m_pTempObj = this;
  o.m_pEasyBaseTempConst->m_pTempObj = &o;
  swap(m_nEasyBaseState, o.m_nEasyBaseState);
  swap(m_strTempName, o.m_strTempName);
  swap(m_strTempDesc, o.m_strTempDesc);
  swap(m_arrLinePointLeft, o.m_arrLinePointLeft);
  swap(m_arrLinePointRight, o.m_arrLinePointRight);
  swap(m_nLineInputOption, o.m_nLineInputOption);
  swap(m_dAnaOptionValue, o.m_dAnaOptionValue);
  swap(m_bGroundAnalysis, o.m_bGroundAnalysis);
  swap(m_nAnaOption1, o.m_nAnaOption1);
  swap(m_nAnaOption2, o.m_nAnaOption2);
  swap(m_nAnaOption3, o.m_nAnaOption3);
  swap(m_nAnaOption4, o.m_nAnaOption4);
  swap(m_nWallFrictionType, o.m_nWallFrictionType);
  swap(m_dWallFrictionRatio, o.m_dWallFrictionRatio);
  swap(m_nEstimateFormula, o.m_nEstimateFormula);
  swap(m_bEmpiricalSoilConst, o.m_bEmpiricalSoilConst);
  swap(m_nSoilConstApply, o.m_nSoilConstApply);
  swap(m_nInstrumentMarkType, o.m_nInstrumentMarkType);
  swap(m_dInstrumentMarkSize, o.m_dInstrumentMarkSize);
  {
    CStringArray t;
    t.Copy(m_arrInstrumentName);
    m_arrInstrumentName.Copy(o.m_arrInstrumentName);
    o.m_arrInstrumentName.Copy(t);
  }
  swap(m_dExtraRate1, o.m_dExtraRate1);
  swap(m_dExtraRate2, o.m_dExtraRate2);
  swap(m_dExtraRate3, o.m_dExtraRate3);
  swap(m_dExtraRate4, o.m_dExtraRate4);
  swap(m_dExtraRate5, o.m_dExtraRate5);
  swap(m_dExtraRate6, o.m_dExtraRate6);
  swap(m_nPlaneRotateType, o.m_nPlaneRotateType);
  swap(m_nPlaneRotateRef1, o.m_nPlaneRotateRef1);
  swap(m_nPlaneRotateRef2, o.m_nPlaneRotateRef2);
  swap(m_bCheckDrain, o.m_bCheckDrain);
  swap(m_nFemOption1, o.m_nFemOption1);
  swap(m_nFemOption2, o.m_nFemOption2);
  swap(m_dBearingValue, o.m_dBearingValue);
  swap(m_dBearingQdFactor, o.m_dBearingQdFactor);
  swap(m_dBearingSafetyFactor, o.m_dBearingSafetyFactor);
  swap(m_nBearingOption, o.m_nBearingOption);
  swap(m_dWheelFrontDB24, o.m_dWheelFrontDB24);
  swap(m_dWheelRearDB24, o.m_dWheelRearDB24);
  swap(m_dWheelFrontDB18, o.m_dWheelFrontDB18);
  swap(m_dWheelRearDB18, o.m_dWheelRearDB18);
  swap(m_dWheelFrontDB135, o.m_dWheelFrontDB135);
  swap(m_dWheelRearDB135, o.m_dWheelRearDB135);
  std::swap_ranges(std::begin(m_bOutputOption), std::end(m_bOutputOption), std::begin(o.m_bOutputOption));
  swap(m_bUserUltimateBearing, o.m_bUserUltimateBearing);
  swap(m_nTypeCalcBM, o.m_nTypeCalcBM);
  swap(m_bDrawOption, o.m_bDrawOption);
  swap(m_dPileValue, o.m_dPileValue);
  swap(m_nPileOption, o.m_nPileOption);
  swap(m_bShowLine, o.m_bShowLine);
  swap(m_strTempText, o.m_strTempText);
  swap(m_bUseDavor, o.m_bUseDavor);
  swap(m_nTempOption, o.m_nTempOption);
  std::swap_ranges(std::begin(m_strLtKey), std::end(m_strLtKey), std::begin(o.m_strLtKey));
  swap(m_dMidPileProtrusion, o.m_dMidPileProtrusion);
  swap(m_dMidPileEmbedDepth, o.m_dMidPileEmbedDepth);
  swap(m_dMidPileAutoSpacing, o.m_dMidPileAutoSpacing);
  swap(m_nMidPileCrossOption, o.m_nMidPileCrossOption);
  swap(m_dMidPileStiffProtrusion, o.m_dMidPileStiffProtrusion);
  swap(m_OptBMData, o.m_OptBMData);
  swap(m_nStructDepthType, o.m_nStructDepthType);
  swap(m_bCheckPlan, o.m_bCheckPlan);
  swap(m_bCheckRock, o.m_bCheckRock);
}
