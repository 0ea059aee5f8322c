// Fixture pieces of the root and site records.
#include "Fixture/SiteFixture.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGroundInfo.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Root/RootRecords.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"
#include "Site/KsarPile.h"
#include "Site/SiteRecords.h"
#include "Site/SkedraDetailType.h"
#include "Site/VxSceneData.h"

#include "BoringData.h"
#include "LineInfoApp.h"

#include <memory>

namespace ksar::test {

// Fills site and root records with sample values, divided by how a site copy treats them: this
// function sets what the copy carries over, FillSiteOwnSettings what the target keeps, and
// FillRootRecords works on the root alone. A copy test can thus fill source and target differently
// and check each group. Records are created with new and added to pointer arrays, after which no
// local owner remains. A member newly added to the site belongs in one of the two site functions,
// according to whether the copy carries it.
void FillCopiedSiteMembers(CKsarObj& site)
{
  site.m_strTempDesc = "설명";
  site.m_arrIPUpper.Add(CVector(1, 2, 3));
  site.m_arrIPLower.Add(CVector(4, 5, 6));
  site.m_arrUserValue.Add(4.5);
  site.m_arrLinePointLeft.Add(CDPoint(1000, -200));
  site.m_arrLinePointRight.Add(CDPoint(2000, 300));
  site.m_nLineInputOption = 1;
  site.m_nEasyBaseState = 2;
  // The nested record is reached through its getter and must already exist, since the result is
  // used without a check.
  site.GetEasyBaseTempConst()->m_dDepth = 20.0;
  site.GetEasyBaseTempConst()->MakeLayer(2);
  site.GetEasyBaseTempConst()->MakeBoring(2);
  auto* pDefault = new CInputDlgRecommend;
  pDefault->m_nType = 13031;
  pDefault->m_dwState = 5;
  site.m_arrInputDefault.Add(pDefault);
  auto* pBoring = new CKsarGroundInfo;
  pBoring->m_sName = "점토";
  pBoring->m_ptArrLine.Add(CDPoint(0, -3));
  site.m_arrBoring.Add(pBoring);
  auto* pGroundInfoEx = new CKsarGroundInfoEx;
  // Makes the nested records before the holder joins the site, so that a deep copy has something
  // below the first level to duplicate.
  pGroundInfoEx->MakeGroundInfo(2);
  site.m_arrGroundInfoEx.Add(pGroundInfoEx);
  auto* pLayer = new CKsarOptionLayer;
  pLayer->m_strName = "L";
  pLayer->m_arrLayer.Add(1.0);
  site.m_arrOptLayer.Add(pLayer);
  auto* pProfile = new CKsarOptionProfile;
  pProfile->m_strName = "P";
  site.m_arrOptProfile.Add(pProfile);
  auto* pDetail = new CSkedraDetailType;
  pDetail->m_nType = 4;
  pDetail->m_sArrText.Add("H-300x300");
  site.m_arrDetail.Add(pDetail);
  auto* pContents = new CKsarContents;
  pContents->m_strTitle = "평면도";
  pContents->m_nSheetNumber = 1;
  site.m_arrContents.Add(pContents);
  auto* pPile = new CKsarPile;
  pPile->m_dPileLength = 12.0;
  pPile->SetKeyDataRWall("{W}");
  site.m_arrPile.Add(pPile);
  // A zero is as deliberate as any other value here: these fixtures use values that differ from
  // the initial ones, so a flag that starts on has to be switched off.
  site.m_bOutputOption[2] = 0;
  site.m_nTypeCalcBM = 1;
  site.m_dAnaOptionValue = 1.5;
  site.m_bGroundAnalysis = 1;
  // The four options take the different values 1, 2, 4 and 5, so one copied into another's place
  // is noticed.
  site.m_nAnaOption1 = 1;
  site.m_nAnaOption2 = 2;
  site.m_nAnaOption3 = 4;
  site.m_nAnaOption4 = 5;
  site.m_nWallFrictionType = 4; // "사용자 입력": the ratio is the user's
  site.m_dWallFrictionRatio = 50.0;
  site.m_nEstimateFormula = 1;
  site.m_bEmpiricalSoilConst = 0;
  site.m_nSoilConstApply = 1;
  site.m_nInstrumentMarkType = 1;
  site.m_dExtraRate1 = 1.0;
  site.m_dExtraRate2 = 2.0;
  site.m_dExtraRate3 = 3.0;
  site.m_dExtraRate4 = 4.0;
  site.m_dExtraRate5 = 6.0;
  site.m_dExtraRate6 = 8.0;
  site.m_nGroutingAddLeft = 1;
  site.m_nGroutingAddRight = 2;
  site.m_dGroutingProtrusionWater = 0.7;
  site.m_dGroutingUnderDepthStone = 0.8;
  site.m_nPlaneRotateType = 1;
  site.m_nPlaneRotateRef1 = 2;
  site.m_nPlaneRotateRef2 = 3;
  site.m_bCheckDrain = 0;
  site.m_nFemOption1 = 1;
  site.m_nFemOption2 = 2;
  site.m_dBearingValue = 600.0;
  site.m_dBearingQdFactor = 30.0;
  site.m_dBearingSafetyFactor = 3.0;
  site.m_nBearingOption = 1;
  // All six wheel values differ, both between front and rear and between the three groups, so no
  // exchange among them can pass unseen.
  site.m_dWheelFrontDB24 = 2.5;
  site.m_dWheelRearDB24 = 9.7;
  site.m_dWheelFrontDB18 = 1.9;
  site.m_dWheelRearDB18 = 7.3;
  site.m_dWheelFrontDB135 = 1.4;
  site.m_dWheelRearDB135 = 5.5;
  site.m_bUserUltimateBearing = 1;
  site.m_bDrawOption = 0;
  site.m_dPileValue = 400.0;
  site.m_nPileOption = 1;
  site.m_bShowLine = 1;
  site.m_dStandSpan = 4.0;
  site.m_dStandDistFromStt = 1.0;
  site.m_nStandTypeSort = 2;
  site.m_nPosLMidPile = 0;
  site.m_bHStiffnerBottom = 0;
  site.m_nStandTypeBase = 1;
  site.m_bCreateRetWallLineMode = 1;
  site.m_dRetWProtrusion = 0.3;
  site.m_dRetWUnderDepth = 2.0;
  site.m_dRetWAddDistStt = 0.1;
  site.m_dRetWAddDistEnd = 0.2;
  site.m_nCreateTypeHPile = 1;
  site.m_bKeepDistHPile = 1;
  site.m_dFirstHPileOffsetFrRetW = 0.4;
  // Work values that are copied but never stored.
  site.m_nTempState = 3;
  site.m_nSelectIndex1 = 2;
  site.m_dDrawValue = 1.0;
  site.m_arrTogongSoilName.Add("토사");
  // An empty record is enough here, because the number of entries already shows whether the array
  // was carried over.
  site.m_arrDetail2.Add(new CSkedraDetailType);
}

// These calls append to the instrument name list, so running this twice on one site leaves the
// name there twice.
void FillSiteOwnSettings(CKsarObj& site)
{
  site.m_dInstrumentMarkSize = 9.0;
  site.m_arrInstrumentName.Add("경사계");
  // Two separate slots of the key table are set; the others keep their earlier content.
  site.m_strLtKey[3] = "{K3}";
  site.m_strLtKey[18] = "{K18}";
  site.m_OptBMData.m_nTypeMaxLenHBeam = 4;
  site.m_nStructDepthType = 1;
  site.m_bCheckPlan = 0;
  site.m_bCheckRock = 1;
  site.m_strTempText = "T";
  site.m_bUseDavor = 0;
  site.m_nTempOption = 1;
  site.m_nSppStepRecommand = 1;
  // The same key text as the pile's wall in FillCopiedSiteMembers. It is only a literal: neither
  // function creates a wall with that key.
  site.SetBaseKeyRetWallForHPile("{W}", TRUE);
  site.m_dMidPileProtrusion = 1.0;
  site.m_dMidPileEmbedDepth = 2.0;
  site.m_dMidPileAutoSpacing = 3.0;
  site.m_nMidPileCrossOption = 4;
  site.m_dMidPileStiffProtrusion = 5.0;
}

void FillRootRecords(CKsarDataStd& root)
{
  auto pColumn = std::make_unique<CKsarGeologicColSec>();
  pColumn->SetDataStd(&root);
  pColumn->MakeBoring(2);
  pColumn->m_dX = 10.0;
  // The key is read before the call below because argument evaluation order is not fixed: with the
  // move in the same call, pColumn could already be empty when GetKey is reached.
  const CString strKey = pColumn->GetKey();
  SetSmartData(root.m_mapGeoColSec, strKey, std::move(pColumn));
  auto* pGroundInfo = new CKsarGroundInfo;
  pGroundInfo->m_sName = "모래";
  root.m_arrGroundInfo.Add(pGroundInfo);
  auto* pBoring = new CBoringDataEx;
  pBoring->m_strName = "BH-1";
  pBoring->m_arrBoring.Add(new CBoringData);
  root.m_arrBoringDataEx.Add(pBoring);
  // Added with the values its constructor gives, so only its presence is exercised.
  root.m_arrTalvane.Add(new CLineInfoApp);
  auto* pDetail = new CSkedraDetailType;
  pDetail->m_nType = 3;
  pDetail->m_nValue1 = 7;
  root.m_arrSkedraDetailType.Add(pDetail);
  auto* pScene = new CVxSceneData;
  pScene->m_strName = "정면";
  pScene->m_Bitmap.m_nWidth = 2;
  pScene->m_Bitmap.m_nHeight = 2;
  pScene->m_Bitmap.m_nWidthBytes = 8;
  pScene->m_Bitmap.m_nPlanes = 1;
  pScene->m_Bitmap.m_nBitsPixel = 32;
  // The byte count must fit the header fields: 2 pixels of 32 bits make 8 bytes a row, and 2 rows
  // make 16. Changing the width, height or depth requires changing the row size and this count
  // too.
  pScene->m_Bitmap.m_bits.assign(16, BYTE{0x5A});
  pScene->Add("{E1}");
  root.m_arrSceneData.Add(pScene);
}

} // namespace ksar::test
