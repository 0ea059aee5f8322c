// The project-data section of the root: store, bounded load into a fresh root and take-over, and
// the ".ksd" data file with the member catalogue.
#include "Root/KsarDataStd.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfo.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"
#include "Site/VxSceneData.h"

#include "Archive.h"
#include "BasicConcInfo.h"
#include "BoringData.h"
#include "Catalogue/KsarDBDataStd.h"
#include "LineInfoApp.h"
#include "ObjectContainers.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr LONG kDataStdVersion = 4;

// Smallest stored site / alignment / boring record: a version word and one more byte.
constexpr std::size_t kMinRecordBytes = 5;

} // namespace

void CKsarDataStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    int nVersion = kDataStdVersion;
    Io(ar, nVersion);
    SerializeBody(ar, kDataStdVersion);
    return;
  }
  int nVersion = 0;
  Io(ar, nVersion);
  CheckStoredVersion(ar, nVersion, kDataStdVersion, "CKsarDataStd");
  auto pLoaded = std::make_unique<CKsarDataStd>();
  pLoaded->m_pDBDataStd = m_pDBDataStd;
  pLoaded->m_pMeshDataStd = m_pMeshDataStd;
  pLoaded->m_pOrbentStd = m_pOrbentStd;
  pLoaded->m_pOutDrawStd = m_pOutDrawStd;
  pLoaded->m_pInputStd = m_pInputStd;
  // Members not stored keep this root's values.
  pLoaded->m_dUserStressDecrease = m_dUserStressDecrease;
  pLoaded->m_nReserved45 = m_nReserved45;
  pLoaded->m_strStructureTitle = m_strStructureTitle;
  // Fields an older section does not hold keep this root's values too.
  pLoaded->m_strProfileOptionName = m_strProfileOptionName;
  pLoaded->m_nReserved37 = m_nReserved37;
  pLoaded->m_nStressIncreaseMode = m_nStressIncreaseMode;
  pLoaded->m_dUserStressIncrease = m_dUserStressIncrease;
  pLoaded->SerializeBody(ar, nVersion);
  SwapStored(*pLoaded);

  CString strMessage;
  for (INT_PTR i = 0; i < m_arrTalvane.GetSize(); ++i)
    static_cast<CLineInfoApp*>(m_arrTalvane[i])->SetDataIp(strMessage);
  SetStringUnitType();
  InitTmpObj();
  InitDataStd();
  InitSmartData();
}

void CKsarDataStd::SerializeBody(CArchive& ar, LONG nVersion)
{
  IoAll(ar, m_nUnitType, m_nDesignType);                                             // 2-3
  for (CString& s : m_strProject)                                                    // 4-9
    Io(ar, s);
  IoAll(ar, m_nTypeInputLine, m_bDefaultReportFormat, m_strReportFont, m_dReportFontSize); // 10-13
  for (double& d : m_dReportMargin)                                                  // 14-17
    Io(ar, d);
  IoAll(ar, m_nAnalysisProgram, m_nDesignStandard, m_nStressDecreaseMode, m_dReserved47, m_nStrandStressCase); // 18-22
  for (double& d : m_dAllowCoef)                                                     // 23-26
    Io(ar, d);
  IoAll(ar, m_nDisplacementLimitMode, m_dUserDisplacementLimit, m_nReserved56, m_dAngularDistortionLimit,
        m_dUserAnchorSafety, m_nAnchorSafetyCase);                                   // 27-32
  for (double& d : m_dSafetyFactor)                                                  // 33-40
    Io(ar, d);
  IoAll(ar, m_strDavorPath, m_strExcavPath, m_dSettlementLimit);                     // 41-43
  IoAll(ar, m_dSafetyRakerSliding, m_dSafetyRakerOverturning, m_dSafetyRakerBearing, m_dEsRebar, m_dEsSteel); // 44-48
  for (int i = 0; i < 11; ++i)                                                       // 49-59: flags 1-11
    Io(ar, m_nInputOption[i]);
  for (int i = 12; i < 17; ++i)                                                      // 60-64: flags 13-17
    Io(ar, m_nInputOption[i]);
  IoAll(ar, m_dSheetPileModulusRatio, m_nEasyInputWizard, m_nDrainDepthOption, m_nHeavingOption,
        m_nInputOption[18]);                                                         // 65-69
  IoAll(ar, m_dConcWallPressureFactor, m_dDavorDivision, m_nTimberStandard, m_nTimberKind, m_dUserTimberBending,
        m_dUserTimberShear);                                                         // 70-75
  IoAll(ar, m_nInputOption[17], m_nInputOption[11]);                                 // 76-77: flags 18, 12
  IoAll(ar, m_bAnchorJackingInWale, m_bTemperatureLoad, m_bStrutPlanAngle, m_nReportRowsPerPage,
        m_strLayerOptionName, m_nViewStratumDetail, m_nInputLineMode, m_dWidthStratum, m_bBackAnalysis); // 78-86

  // 87-88: the sites. Loading checks the count against the bytes left before any site is made.
  if (ar.IsStoring())
  {
    int nTempObj = static_cast<int>(m_arrTempObj.GetSize());
    Io(ar, nTempObj);
  }
  else
    MakeTempObj(ar.ReadObjectCount(kMinRecordBytes));
  for (INT_PTR i = 0; i < m_arrTempObj.GetSize(); ++i)
    m_arrTempObj[i]->Serialize(ar);
  m_pLineInfoApp->Serialize(ar);                                                     // 89
  m_pBasicConcInfo->Serialize(ar);                                                   // 90
  SerializeObArray<CBoringDataEx>(ar, m_arrBoringDataEx, kMinRecordBytes);           // 91
  SerializeObArray<CKsarGroundInfo>(ar, m_arrGroundInfo, kMinRecordBytes);           // 92
  SerializeObArray<CLineInfoApp>(ar, m_arrTalvane, kMinRecordBytes);                 // 93
  SerializeObArray<CVxSceneData>(ar, m_arrSceneData, kMinRecordBytes);               // 94
  SerializeObArray<CSkedraDetailType>(ar, m_arrSkedraDetailType, kMinRecordBytes);   // 95
  SerializeSmartMap<CKsarGeologicColSec>(ar, m_mapGeoColSec);                        // 96
  SerializeSmartMap<CKsarGeologicColSecGroup>(ar, m_mapGeoColSecGroup);              // 97
  SerializeSmartMap<CKsarStratum>(ar, m_mapStratum);                                 // 98
  SerializeMap<CKsarGroundWaterLevel, CObject>(ar, m_mapGroundWater);                // 99
  if (nVersion > 2)
  {
    SerializeSmartMap<CKsarGroundInfoStratumCell>(ar, m_mapStratumCell);             // 100
    SerializeSmartMap<CKsarGroundInfoWaterCell>(ar, m_mapWaterCell);                 // 101
  }
  if (nVersion > 0)
    Io(ar, m_strProfileOptionName);                                                  // 102
  if (nVersion > 1)
    Io(ar, m_nReserved37);                                                           // 103
  if (nVersion > 3)
    IoAll(ar, m_nStressIncreaseMode, m_dUserStressIncrease);                         // 104-105
}

void CKsarDataStd::SwapStored(CKsarDataStd& o)
{
  using std::swap;
  SwapOwnedPointers(m_arrTempObj, o.m_arrTempObj);
  swap(m_nInputLineMode, o.m_nInputLineMode);
  swap(m_nViewStratumDetail, o.m_nViewStratumDetail);
  swap(m_dWidthStratum, o.m_dWidthStratum);
  SwapOwnedPointers(m_mapGeoColSec, o.m_mapGeoColSec);
  SwapOwnedPointers(m_mapGeoColSecGroup, o.m_mapGeoColSecGroup);
  SwapOwnedPointers(m_mapStratum, o.m_mapStratum);
  SwapOwnedPointers(m_mapGroundWater, o.m_mapGroundWater);
  SwapOwnedPointers(m_mapStratumCell, o.m_mapStratumCell);
  SwapOwnedPointers(m_mapWaterCell, o.m_mapWaterCell);
  SwapOwnedPointers(m_arrTalvane, o.m_arrTalvane);
  SwapOwnedPointers(m_arrBoringDataEx, o.m_arrBoringDataEx);
  SwapOwnedPointers(m_arrGroundInfo, o.m_arrGroundInfo);
  swap(m_pLineInfoApp, o.m_pLineInfoApp);
  swap(m_pBasicConcInfo, o.m_pBasicConcInfo);
  swap(m_nEasyInputWizard, o.m_nEasyInputWizard);
  swap(m_nUnitType, o.m_nUnitType);
  swap(m_nDesignType, o.m_nDesignType);
  std::swap_ranges(std::begin(m_strProject), std::end(m_strProject), std::begin(o.m_strProject));
  swap(m_nTypeInputLine, o.m_nTypeInputLine);
  swap(m_bDefaultReportFormat, o.m_bDefaultReportFormat);
  swap(m_strReportFont, o.m_strReportFont);
  swap(m_dReportFontSize, o.m_dReportFontSize);
  std::swap_ranges(std::begin(m_dReportMargin), std::end(m_dReportMargin), std::begin(o.m_dReportMargin));
  swap(m_nReportRowsPerPage, o.m_nReportRowsPerPage);
  swap(m_nReserved37, o.m_nReserved37);
  swap(m_nAnalysisProgram, o.m_nAnalysisProgram);
  swap(m_strDavorPath, o.m_strDavorPath);
  swap(m_strExcavPath, o.m_strExcavPath);
  swap(m_nDesignStandard, o.m_nDesignStandard);
  swap(m_nStressDecreaseMode, o.m_nStressDecreaseMode);
  swap(m_nStressIncreaseMode, o.m_nStressIncreaseMode);
  swap(m_dUserStressIncrease, o.m_dUserStressIncrease);
  swap(m_dReserved47, o.m_dReserved47);
  swap(m_nStrandStressCase, o.m_nStrandStressCase);
  std::swap_ranges(std::begin(m_dAllowCoef), std::end(m_dAllowCoef), std::begin(o.m_dAllowCoef));
  swap(m_nDisplacementLimitMode, o.m_nDisplacementLimitMode);
  swap(m_dUserDisplacementLimit, o.m_dUserDisplacementLimit);
  swap(m_dSettlementLimit, o.m_dSettlementLimit);
  swap(m_nReserved56, o.m_nReserved56);
  swap(m_dAngularDistortionLimit, o.m_dAngularDistortionLimit);
  swap(m_dUserAnchorSafety, o.m_dUserAnchorSafety);
  swap(m_nAnchorSafetyCase, o.m_nAnchorSafetyCase);
  std::swap_ranges(std::begin(m_dSafetyFactor), std::end(m_dSafetyFactor), std::begin(o.m_dSafetyFactor));
  swap(m_dSafetyRakerSliding, o.m_dSafetyRakerSliding);
  swap(m_dSafetyRakerOverturning, o.m_dSafetyRakerOverturning);
  swap(m_dSafetyRakerBearing, o.m_dSafetyRakerBearing);
  swap(m_dEsRebar, o.m_dEsRebar);
  swap(m_dEsSteel, o.m_dEsSteel);
  // Flags 20 and 21 are not stored: they keep this root's values.
  std::swap_ranges(std::begin(m_nInputOption), std::begin(m_nInputOption) + 19, std::begin(o.m_nInputOption));
  swap(m_strLayerOptionName, o.m_strLayerOptionName);
  swap(m_strProfileOptionName, o.m_strProfileOptionName);
  swap(m_dSheetPileModulusRatio, o.m_dSheetPileModulusRatio);
  swap(m_nDrainDepthOption, o.m_nDrainDepthOption);
  swap(m_nHeavingOption, o.m_nHeavingOption);
  SwapOwnedPointers(m_arrSkedraDetailType, o.m_arrSkedraDetailType);
  swap(m_dConcWallPressureFactor, o.m_dConcWallPressureFactor);
  swap(m_dDavorDivision, o.m_dDavorDivision);
  swap(m_nTimberStandard, o.m_nTimberStandard);
  swap(m_nTimberKind, o.m_nTimberKind);
  swap(m_dUserTimberBending, o.m_dUserTimberBending);
  swap(m_dUserTimberShear, o.m_dUserTimberShear);
  swap(m_bAnchorJackingInWale, o.m_bAnchorJackingInWale);
  swap(m_bTemperatureLoad, o.m_bTemperatureLoad);
  swap(m_bStrutPlanAngle, o.m_bStrutPlanAngle);
  SwapOwnedPointers(m_arrSceneData, o.m_arrSceneData);
  swap(m_bBackAnalysis, o.m_bBackAnalysis);
  // The loaded sites now belong to this root; the fresh root's old ones are deleted with it.
  InitTmpObj();
  o.InitTmpObj();
}

void CKsarDataStd::SerializeZur(CArchive& ar)
{
  // Without a linked catalogue an empty one stands in, so the file keeps its layout.
  std::unique_ptr<CKsarDBDataStd> pStandIn;
  CKsarDBDataStd* pCatalogue = m_pDBDataStd;
  if (!pCatalogue)
  {
    pStandIn = std::make_unique<CKsarDBDataStd>();
    pCatalogue = pStandIn.get();
  }
  if (ar.IsStoring())
  {
    int nZero = 0;
    IoAll(ar, nZero, m_nDesignType, m_nUnitType);
    pCatalogue->Serialize(ar);
    return;
  }
  int nZero = 0;
  LONG nDesignType = 0;
  LONG nUnitType = 0;
  IoAll(ar, nZero, nDesignType, nUnitType);
  // The catalogue takes a stream over only when it was read whole; the two settings follow it.
  pCatalogue->Serialize(ar);
  m_nDesignType = nDesignType;
  m_nUnitType = nUnitType;
}
