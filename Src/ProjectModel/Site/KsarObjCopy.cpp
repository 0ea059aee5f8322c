// The site's assignment: the members the copy carries and deep copies of the owned collections, in
// the order of the numbered steps below; the name, index, entity tree, stand-pile settings,
// earthwork sections, BM options and working lists stay the target's.
#include "Site/KsarObj.h"

#include "Deck/KsarLinning.h"
#include "Earthwork/KsarGrouting.h"
#include "Ground/KsarGroundInfo.h"
#include "Member/SmartContainers.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Root/RootRecords.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilAnalysis.h"
#include "Site/KsarOptionLayer.h"
#include "Site/KsarPile.h"
#include "Site/SiteRecords.h"
#include "Site/SkedraDetailType.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarRetainingWall.h"

#include "ObjectContainers.h"

#include <algorithm>

// The copied members of the keyed maps are new objects stored under their own new keys; they are
// not relinked to this site: a caller keeping the copy as a site runs SetTempPointer and
// InitSmartData afterwards.
CKsarObj& CKsarObj::operator=(const CKsarObj& src)
{
  if (&src == this)
    return *this;
  m_pDataStd = src.m_pDataStd;                                                          // 1
  m_arrIPUpper = src.m_arrIPUpper;                                                      // 2
  m_arrIPLower = src.m_arrIPLower;
  m_strTempDesc = src.m_strTempDesc;                                                    // 3
  m_dExtraRate1 = src.m_dExtraRate1;
  m_dExtraRate2 = src.m_dExtraRate2;
  m_dExtraRate3 = src.m_dExtraRate3;
  m_dExtraRate4 = src.m_dExtraRate4;
  m_dExtraRate5 = src.m_dExtraRate5;
  m_arrUserValue = src.m_arrUserValue;                                                  // 4
  CopyObArray<CInputDlgRecommend>(m_arrInputDefault, src.m_arrInputDefault);            // 5
  CopyObArray<CKsarGroundInfo>(m_arrBoring, src.m_arrBoring);
  CopyObArray<CKsarGroundInfoEx>(m_arrGroundInfoEx, src.m_arrGroundInfoEx);
  CopyObArray<CKsarSoilAnalysis>(m_arrAnalysis, src.m_arrAnalysis);
  CopyObArray<CKsarOptionLayer>(m_arrOptLayer, src.m_arrOptLayer);
  // 6: eight keyed maps; the earthwork sections are not copied.
  CopySmartMap<CKsarSppStep>(m_mapSppStep, src.m_mapSppStep);
  CopySmartMap<CKsarRetainingWall>(m_mapRetainingWall, src.m_mapRetainingWall);
  CopySmartMap<CKsarGrouting>(m_mapGrouting, src.m_mapGrouting);
  CopySmartMap<CKsarLinning>(m_mapLinning, src.m_mapLinning);
  CopySmartMap<CKsarInstrumentation>(m_mapInstrumentation, src.m_mapInstrumentation);
  CopySmartMap<CKsarTMidPile>(m_mapTMidPile, src.m_mapTMidPile);
  CopySmartMap<CKsarPeaceBracket_TMidPile>(m_mapPeaceBracketTMidPile, src.m_mapPeaceBracketTMidPile);
  CopySmartMap<CKsarMapSoilAnalysis>(m_mapDesignSec, src.m_mapDesignSec);
  // A copied design section is filed under its new key; its data key follows, so a reload finds it there.
  for (CKsarMapSoilAnalysis& s : SmartItems<CKsarMapSoilAnalysis>(m_mapDesignSec))
  {
    s.SetKeyDataEarthWork(s.GetKey());
  }
  m_arrLinePointLeft = src.m_arrLinePointLeft;                                          // 7
  m_arrLinePointRight = src.m_arrLinePointRight;
  m_nLineInputOption = src.m_nLineInputOption;                                          // 8
  m_nEasyBaseState = src.m_nEasyBaseState;
  *m_pEasyBaseTempConst = *src.m_pEasyBaseTempConst;
  std::copy(std::begin(src.m_bOutputOption), std::end(src.m_bOutputOption), std::begin(m_bOutputOption)); // 9
  m_nTypeCalcBM = src.m_nTypeCalcBM;
  m_nTempState = src.m_nTempState;
  m_dAnaOptionValue = src.m_dAnaOptionValue;
  m_bGroundAnalysis = src.m_bGroundAnalysis;
  m_nAnaOption1 = src.m_nAnaOption1;
  m_nAnaOption2 = src.m_nAnaOption2;
  m_nAnaOption3 = src.m_nAnaOption3;
  m_nAnaOption4 = src.m_nAnaOption4;
  m_nWallFrictionType = src.m_nWallFrictionType;
  m_dWallFrictionRatio = src.m_dWallFrictionRatio;
  m_nEstimateFormula = src.m_nEstimateFormula;
  m_bEmpiricalSoilConst = src.m_bEmpiricalSoilConst;
  m_nSoilConstApply = src.m_nSoilConstApply;
  CopyObArray<CSkedraDetailType>(m_arrDetail, src.m_arrDetail);                         // 10
  CopyObArray<CSkedraDetailType>(m_arrDetail2, src.m_arrDetail2);
  m_nInstrumentMarkType = src.m_nInstrumentMarkType;                                    // 11
  m_dExtraRate6 = src.m_dExtraRate6;
  m_nGroutingAddLeft = src.m_nGroutingAddLeft;
  m_nGroutingAddRight = src.m_nGroutingAddRight;
  m_dGroutingProtrusionWater = src.m_dGroutingProtrusionWater;
  m_dGroutingUnderDepthStone = src.m_dGroutingUnderDepthStone;
  m_nSelectIndex1 = src.m_nSelectIndex1;
  m_nSelectIndex2 = src.m_nSelectIndex2;
  m_nPlaneRotateType = src.m_nPlaneRotateType;
  m_nPlaneRotateRef1 = src.m_nPlaneRotateRef1;
  m_nPlaneRotateRef2 = src.m_nPlaneRotateRef2;
  CopyObArray<CKsarContents>(m_arrContents, src.m_arrContents);                         // 12
  m_bCheckDrain = src.m_bCheckDrain;                                                    // 13
  m_nFemOption1 = src.m_nFemOption1;
  m_nFemOption2 = src.m_nFemOption2;
  m_dBearingValue = src.m_dBearingValue;
  m_dBearingQdFactor = src.m_dBearingQdFactor;
  m_dBearingSafetyFactor = src.m_dBearingSafetyFactor;
  m_nBearingOption = src.m_nBearingOption;
  m_dWheelFrontDB24 = src.m_dWheelFrontDB24;
  m_dWheelRearDB24 = src.m_dWheelRearDB24;
  m_dWheelFrontDB18 = src.m_dWheelFrontDB18;
  m_dWheelRearDB18 = src.m_dWheelRearDB18;
  m_dWheelFrontDB135 = src.m_dWheelFrontDB135;
  m_dWheelRearDB135 = src.m_dWheelRearDB135;
  std::copy(std::begin(src.m_nWorkIndex), std::end(src.m_nWorkIndex), std::begin(m_nWorkIndex));
  std::copy(std::begin(src.m_nWorkCount), std::end(src.m_nWorkCount), std::begin(m_nWorkCount));
  m_bUserUltimateBearing = src.m_bUserUltimateBearing;
  m_bDrawOption = src.m_bDrawOption;
  m_dDrawValue = src.m_dDrawValue;
  CopyObArray<CKsarPile>(m_arrPile, src.m_arrPile);                                     // 14
  m_dPileValue = src.m_dPileValue;
  m_dWorkValue1 = src.m_dWorkValue1;
  m_dWorkValue2 = src.m_dWorkValue2;
  m_nPileOption = src.m_nPileOption;
  m_arrTogongSoilName.Copy(src.m_arrTogongSoilName);                                    // 15
  m_bShowLine = src.m_bShowLine;
  RebuildTakeOffOfCopy(); // 16
  m_dStandSpan = src.m_dStandSpan;                                                      // 17
  m_dStandDistFromStt = src.m_dStandDistFromStt;
  m_nStandTypeSort = src.m_nStandTypeSort;
  m_nPosLMidPile = src.m_nPosLMidPile;
  m_bHStiffnerBottom = src.m_bHStiffnerBottom;
  m_nStandTypeBase = src.m_nStandTypeBase;
  CopyObArray<CKsarOptionProfile>(m_arrOptProfile, src.m_arrOptProfile);                // 18
  m_bCreateRetWallLineMode = src.m_bCreateRetWallLineMode;                              // 19
  m_dRetWProtrusion = src.m_dRetWProtrusion;
  m_dRetWUnderDepth = src.m_dRetWUnderDepth;
  m_dRetWAddDistStt = src.m_dRetWAddDistStt;
  m_dRetWAddDistEnd = src.m_dRetWAddDistEnd;
  m_nCreateTypeHPile = src.m_nCreateTypeHPile;
  m_bKeepDistHPile = src.m_bKeepDistHPile;
  m_dFirstHPileOffsetFrRetW = src.m_dFirstHPileOffsetFrRetW;
  return *this;
}
