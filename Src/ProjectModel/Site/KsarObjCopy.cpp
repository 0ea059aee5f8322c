// The site's assignment: the members the copy carries, deep copies of the owned collections this
// build holds; the name, index, entity tree, stand-pile settings and working lists stay.
#include "Site/KsarObj.h"

#include "Ground/KsarGroundInfo.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Root/RootRecords.h"
#include "Site/KsarOptionLayer.h"
#include "Site/KsarPile.h"
#include "Site/SiteRecords.h"
#include "Site/SkedraDetailType.h"

#include "ObjectContainers.h"

#include <algorithm>

CKsarObj& CKsarObj::operator=(const CKsarObj& src)
{
  if (&src == this)
    return *this;
  m_arrUserValue = src.m_arrUserValue;
  m_nGroutingAddLeft = src.m_nGroutingAddLeft;
  m_nGroutingAddRight = src.m_nGroutingAddRight;
  m_dGroutingProtrusionWater = src.m_dGroutingProtrusionWater;
  m_dGroutingUnderDepthStone = src.m_dGroutingUnderDepthStone;
  m_bCreateRetWallLineMode = src.m_bCreateRetWallLineMode;
  m_dRetWProtrusion = src.m_dRetWProtrusion;
  m_dRetWUnderDepth = src.m_dRetWUnderDepth;
  m_dRetWAddDistStt = src.m_dRetWAddDistStt;
  m_dRetWAddDistEnd = src.m_dRetWAddDistEnd;
  m_nCreateTypeHPile = src.m_nCreateTypeHPile;
  m_bKeepDistHPile = src.m_bKeepDistHPile;
  m_dFirstHPileOffsetFrRetW = src.m_dFirstHPileOffsetFrRetW;
  m_dStandSpan = src.m_dStandSpan;
  m_dStandDistFromStt = src.m_dStandDistFromStt;
  m_nStandTypeSort = src.m_nStandTypeSort;
  m_nStandTypeBase = src.m_nStandTypeBase;
  m_bHStiffnerBottom = src.m_bHStiffnerBottom;
  m_nPosLMidPile = src.m_nPosLMidPile;
  m_arrIPUpper = src.m_arrIPUpper;
  m_arrIPLower = src.m_arrIPLower;
  *m_pEasyBaseTempConst = *src.m_pEasyBaseTempConst;
  m_nEasyBaseState = src.m_nEasyBaseState;
  m_strTempDesc = src.m_strTempDesc;
  m_arrLinePointLeft = src.m_arrLinePointLeft;
  m_arrLinePointRight = src.m_arrLinePointRight;
  m_nLineInputOption = src.m_nLineInputOption;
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
  m_nInstrumentMarkType = src.m_nInstrumentMarkType;
  m_dExtraRate1 = src.m_dExtraRate1;
  m_dExtraRate2 = src.m_dExtraRate2;
  m_dExtraRate3 = src.m_dExtraRate3;
  m_dExtraRate4 = src.m_dExtraRate4;
  m_dExtraRate5 = src.m_dExtraRate5;
  m_dExtraRate6 = src.m_dExtraRate6;
  m_nSelectIndex1 = src.m_nSelectIndex1;
  m_nSelectIndex2 = src.m_nSelectIndex2;
  m_nPlaneRotateType = src.m_nPlaneRotateType;
  m_nPlaneRotateRef1 = src.m_nPlaneRotateRef1;
  m_nPlaneRotateRef2 = src.m_nPlaneRotateRef2;
  m_bCheckDrain = src.m_bCheckDrain;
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
  std::copy(std::begin(src.m_bOutputOption), std::end(src.m_bOutputOption), std::begin(m_bOutputOption));
  m_bUserUltimateBearing = src.m_bUserUltimateBearing;
  m_nTypeCalcBM = src.m_nTypeCalcBM;
  m_bDrawOption = src.m_bDrawOption;
  m_dDrawValue = src.m_dDrawValue;
  m_dPileValue = src.m_dPileValue;
  m_dWorkValue1 = src.m_dWorkValue1;
  m_dWorkValue2 = src.m_dWorkValue2;
  m_nPileOption = src.m_nPileOption;
  m_arrTogongSoilName.Copy(src.m_arrTogongSoilName);
  m_bShowLine = src.m_bShowLine;
  m_pDataStd = src.m_pDataStd;
  CopyObArray<CInputDlgRecommend>(m_arrInputDefault, src.m_arrInputDefault);
  CopyObArray<CKsarGroundInfo>(m_arrBoring, src.m_arrBoring);
  CopyObArray<CKsarGroundInfoEx>(m_arrGroundInfoEx, src.m_arrGroundInfoEx);
  CopyObArray<CKsarContents>(m_arrContents, src.m_arrContents);
  CopyObArray<CSkedraDetailType>(m_arrDetail, src.m_arrDetail);
  CopyObArray<CSkedraDetailType>(m_arrDetail2, src.m_arrDetail2);
  CopyObArray<CKsarPile>(m_arrPile, src.m_arrPile);
  CopyObArray<CKsarOptionLayer>(m_arrOptLayer, src.m_arrOptLayer);
  CopyObArray<CKsarOptionProfile>(m_arrOptProfile, src.m_arrOptProfile);
  return *this;
}
