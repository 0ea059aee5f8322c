// The project-data section of the root as one list of stored items that storing, loading into a
// fresh root and taking over the loaded root all walk, and the ".ksd" data file with the catalogue.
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
#include "Member/StoredItems.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"
#include "Site/VxSceneData.h"

#include "Archive.h"
#include "BasicConcInfo.h"
#include "BoringData.h"
#include "Catalogue/KsarDBDataStd.h"
#include "LineInfoApp.h"
#include "ObjectContainers.h"

#include <cstddef>
#include <memory>

namespace
{
constexpr LONG kDataStdVersion = 5;

// Smallest stored site / alignment / boring record: a version word and one more byte.
constexpr std::size_t kMinRecordBytes = 5;

// The sites (87-88): a 32-bit count, then the records. Loading checks the count against the bytes
// left before any site is made.
struct SitesItem
{
  CKsarDataStd& root;
  void Stream(CArchive& ar)
  {
    if (ar.IsStoring())
    {
      int nTempObj = static_cast<int>(root.m_arrTempObj.GetSize());
      Io(ar, nTempObj);
    }
    else
      root.MakeTempObj(ar.ReadObjectCount(kMinRecordBytes));
    for (INT_PTR i = 0; i < root.m_arrTempObj.GetSize(); ++i)
      root.m_arrTempObj[i]->Serialize(ar);
  }
  static void TakeOver(SitesItem& mine, SitesItem& loaded)
  {
    SwapOwnedPointers(mine.root.m_arrTempObj, loaded.root.m_arrTempObj);
  }
};

} // namespace

// Version ledger:
// 0  items 2-99
// 1  m_strProfileOptionName
// 2  m_nReportExtension
// 3  m_mapStratumCell, m_mapWaterCell (stored before the items of versions 1 and 2)
// 4  m_nStressIncreaseMode, m_dUserStressIncrease
// 5  m_dUserStressDecrease
template <class Visit, class... Root>
void CKsarDataStd::ForEachStoredItem(LONG nVersion, Visit&& visit, Root&... r)
{
  const auto fields = StoredFields(visit, r...);
  const auto inputOptions = [&](int first, int end)
  {
    for (int i = first; i < end; ++i)
      visit(r.m_nInputOption[i]...);
  };
  using C = CKsarDataStd;
  // clang-format off
  fields(&C::m_nUnitType, &C::m_nDesignType);                                                    // 2-3
  fields(&C::m_strProject);                                                                      // 4-9
  fields(&C::m_nTypeInputLine, &C::m_bDefaultReportFormat, &C::m_strReportFont, &C::m_dReportFontSize); // 10-13
  fields(&C::m_dReportMargin);                                                                   // 14-17
  fields(&C::m_nAnalysisProgram, &C::m_nDesignStandard, &C::m_nStressDecreaseMode, &C::m_dReserved47,
         &C::m_nStrandStressCase);                                                               // 18-22
  fields(&C::m_dAllowCoef);                                                                      // 23-26
  fields(&C::m_nDisplacementLimitMode, &C::m_dUserDisplacementLimit, &C::m_nReserved56,
         &C::m_dAngularDistortionLimit, &C::m_dUserAnchorSafety, &C::m_nAnchorSafetyCase);       // 27-32
  fields(&C::m_dSafetyFactor);                                                                   // 33-40
  fields(&C::m_strDavorPath, &C::m_strExcavPath, &C::m_dSettlementLimit);                        // 41-43
  fields(&C::m_dSafetyRakerSliding, &C::m_dSafetyRakerOverturning, &C::m_dSafetyRakerBearing, &C::m_dEsRebar,
         &C::m_dEsSteel);                                                                        // 44-48
  inputOptions(0, 11);                                                                           // 49-59: flags 1-11
  inputOptions(12, 17);                                                                          // 60-64: flags 13-17
  fields(&C::m_dSheetPileModulusRatio, &C::m_nEasyInputWizard, &C::m_nDrainDepthOption, &C::m_nHeavingOption);
  inputOptions(18, 19);                                                                          // 65-69
  fields(&C::m_dConcWallPressureFactor, &C::m_dDavorDivision, &C::m_nTimberStandard, &C::m_nTimberKind,
         &C::m_dUserTimberBending, &C::m_dUserTimberShear);                                      // 70-75
  inputOptions(17, 18);                                                                          // 76-77: flags 18, 12
  inputOptions(11, 12);
  fields(&C::m_bAnchorJackingInWale, &C::m_bTemperatureLoad, &C::m_bStrutPlanAngle, &C::m_nReportRowsPerPage,
         &C::m_strLayerOptionName, &C::m_nViewStratumDetail, &C::m_nInputLineMode, &C::m_dWidthStratum,
         &C::m_bBackAnalysis);                                                                   // 78-86
  visit(SitesItem{r}...);                                                                        // 87-88
  fields(&C::m_pLineInfoApp);                                                                    // 89
  fields(&C::m_pBasicConcInfo);                                                                  // 90
  visit(OwnedArrayItem<CBoringDataEx>{r.m_arrBoringDataEx, kMinRecordBytes}...);                 // 91
  visit(OwnedArrayItem<CKsarGroundInfo>{r.m_arrGroundInfo, kMinRecordBytes}...);                 // 92
  visit(OwnedArrayItem<CLineInfoApp>{r.m_arrTalvane, kMinRecordBytes}...);                       // 93
  visit(OwnedArrayItem<CVxSceneData>{r.m_arrSceneData, kMinRecordBytes}...);                     // 94
  visit(OwnedArrayItem<CSkedraDetailType>{r.m_arrSkedraDetailType, kMinRecordBytes}...);         // 95
  visit(OwnedMapItem<CKsarGeologicColSec>{r.m_mapGeoColSec}...);                                 // 96
  visit(OwnedMapItem<CKsarGeologicColSecGroup>{r.m_mapGeoColSecGroup}...);                       // 97
  visit(OwnedMapItem<CKsarStratum>{r.m_mapStratum}...);                                          // 98
  visit(OwnedMapItem<CKsarGroundWaterLevel, CObject>{r.m_mapGroundWater}...);                    // 99
  if (nVersion > 2)
  {
    visit(OwnedMapItem<CKsarGroundInfoStratumCell>{r.m_mapStratumCell}...);                      // 100
    visit(OwnedMapItem<CKsarGroundInfoWaterCell>{r.m_mapWaterCell}...);                          // 101
  }
  if (nVersion > 0)
    fields(&C::m_strProfileOptionName);                                                          // 102
  if (nVersion > 1)
    fields(&C::m_nReportExtension);                                                                   // 103
  if (nVersion > 3)
    fields(&C::m_nStressIncreaseMode, &C::m_dUserStressIncrease);                                // 104-105
  if (nVersion > 4)
    fields(&C::m_dUserStressDecrease);                                                           // 106
  // clang-format on
}

void CKsarDataStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    int nVersion = kDataStdVersion;
    Io(ar, nVersion);
    ForEachStoredItem(kDataStdVersion, StreamStoredItems{ar}, *this);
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
  pLoaded->m_nReserved45 = m_nReserved45;
  pLoaded->m_strStructureTitle = m_strStructureTitle;
  // So does a plain field an older section does not hold; the load overwrites the others.
  ForEachStoredItem(kDataStdVersion, CopyStoredFields{}, *pLoaded, *this);
  ForEachStoredItem(nVersion, StreamStoredItems{ar}, *pLoaded);
  ForEachStoredItem(kDataStdVersion, TakeOverStoredItems{}, *this, *pLoaded);
  // The loaded sites now belong to this root; the fresh root's old ones are deleted with it.
  InitTmpObj();
  pLoaded->InitTmpObj();

  CString strMessage;
  for (INT_PTR i = 0; i < m_arrTalvane.GetSize(); ++i)
    static_cast<CLineInfoApp*>(m_arrTalvane[i])->SetDataIp(strMessage);
  SetStringUnitType();
  InitTmpObj();
  InitDataStd();
  InitSmartData();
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
