// The site's stream: a fixed body of 47 items and 18 version tails, with the legacy parts written
// empty, as one list that storing, loading and taking over a loaded site all walk; loading goes into
// a fresh site that is taken over only when the whole record was read.
#include "Site/KsarObj.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Earthwork/KsarGrouting.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Member/StoredItems.h"
#include "Ground/KsarGroundInfo.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Root/RootRecords.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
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

#include <cstddef>
#include <memory>
#include <utility>

namespace
{
constexpr LONG kKsarObjVersion = 18;
// Smallest stored page default state: three ints.
constexpr std::size_t kInputDlgRecommendBytes = 12;
// Smallest stored record of the other lists: a version word.
constexpr std::size_t kMinRecordBytes = 4;

// An entity-tree key: the live item's key when storing, else the key last loaded (never a null
// item); the take-over moves the key, the items stay with their site.
struct LtKeyItem
{
  CVxLtEntityItem* pItem;
  CString& strKey;
  void Stream(CArchive& ar)
  {
    if (ar.IsStoring() && pItem)
      strKey = pItem->GetKey();
    Io(ar, strKey);
  }
  static void TakeOver(LtKeyItem& mine, LtKeyItem& loaded) { std::swap(mine.strKey, loaded.strKey); }
};

// Retired collections: written empty, read whole and dropped.
template <class T> struct DroppedArrayItem
{
  void Stream(CArchive& ar) { SerializeDroppedArray<T>(ar, kMinRecordBytes); }
};

template <class T> struct DroppedMapItem
{
  void Stream(CArchive& ar) { SerializeDroppedMap<T>(ar); }
};

// Each analysed side's elastic-analysis input is stored with its side number as its running index.
void NumberAnalysedInputs(CKsarObj& site)
{
  for (LONG n = 0; site.GetAnalysisSoilInfoByAna(n); ++n)
    if (CKsarSoilElasticAnalySis* pInput = site.GetSoilElasticAnalySis(n))
      pInput->m_nIdxAnalysis = n;
}
} // namespace

// Version ledger (tail N is read when the stored version is N or more):
// 0  the body, items 2-47
// 1  m_nCreateTypeHPile, m_dFirstHPileOffsetFrRetW
// 2  m_dStandSpan
// 3  a retired text
// 4  m_dRetWProtrusion, m_dRetWUnderDepth
// 5  m_dStandDistFromStt, m_nStandTypeSort
// 6  m_nPosLMidPile
// 7  m_arrInstrumentName
// 8  m_nStructDepthType
// 9  m_bHStiffnerBottom
// 10 m_nStandTypeBase
// 11 m_arrOptProfile
// 12 m_bCheckPlan
// 13 m_bCheckRock
// 14 m_nGroutingAddLeft, m_nGroutingAddRight
// 15 m_mapDesignSec
// 16 m_dRetWAddDistStt, m_dRetWAddDistEnd, m_bCreateRetWallLineMode
// 17 entity-tree keys 17 and 18
// 18 m_dHStiffnerAddLenStt, m_dHStiffnerAddLenEnd, m_nVStiffPlaceType, m_nStandCalcTypePhi
template <class Visit, class... Site> void CKsarObj::ForEachStoredItem(LONG v, Visit&& visit, Site&... s)
{
  const auto fields = StoredFields(visit, s...);
  const auto ltKeys = [&](int first, int last)
  {
    for (int k = first; k <= last; ++k)
      visit(LtKeyItem{s.m_pLtItem[k], s.m_strLtKey[k]}...);
  };
  using C = CKsarObj;
  // clang-format off
  fields(&C::m_strTempName, &C::m_strTempDesc);                                                  // 2
  fields(&C::m_arrIPUpper, &C::m_arrIPLower);                                                    // 3
  visit(OwnedArrayItem<CInputDlgRecommend>{s.m_arrInputDefault, kInputDlgRecommendBytes}...);     // 4
  visit(OwnedArrayItem<CKsarSoilAnalysis>{s.m_arrAnalysis, kMinRecordBytes}...);                  // 5
  fields(&C::m_nAnaOption1, &C::m_nAnaOption2, &C::m_nAnaOption4, &C::m_nWallFrictionType, &C::m_dWallFrictionRatio,
         &C::m_nEstimateFormula, &C::m_nSoilConstApply, &C::m_bEmpiricalSoilConst);              // 6
  visit(OwnedArrayItem<CSkedraDetailType>{s.m_arrDetail, kMinRecordBytes}...);                    // 7
  visit(OwnedArrayItem<CKsarGroundInfoEx>{s.m_arrGroundInfoEx, kMinRecordBytes}...);              // 8
  fields(&C::m_dGroutingProtrusionWater, &C::m_dGroutingUnderDepthStone);                        // 9
  visit(OwnedArrayItem<CKsarGroundInfo>{s.m_arrBoring, kMinRecordBytes}...);                      // 10
  fields(&C::m_nAnaOption3);                                                                     // 11
  fields(&C::m_arrLinePointLeft, &C::m_arrLinePointRight);                                       // 12
  fields(&C::m_nLineInputOption);                                                                // 13
  fields(&C::m_dExtraRate1, &C::m_dExtraRate2, &C::m_dExtraRate3, &C::m_dExtraRate4, &C::m_dExtraRate5); // 14
  fields(&C::m_dAnaOptionValue, &C::m_bGroundAnalysis);                                          // 15
  visit(OwnedArrayItem<CKsarContents>{s.m_arrContents, kMinRecordBytes}...);                      // 16
  fields(&C::m_nPlaneRotateType, &C::m_nPlaneRotateRef1, &C::m_nPlaneRotateRef2, &C::m_bCheckDrain); // 17
  visit(OwnedMapItem<CKsarLinning>{s.m_mapLinning}...);                                           // 18
  fields(&C::m_nFemOption1, &C::m_dBearingValue);                                                // 19
  visit(DroppedArrayItem<CKsarLMidPile>{});                                                      // 20
  fields(&C::m_dBearingQdFactor, &C::m_dBearingSafetyFactor, &C::m_nBearingOption, &C::m_dWheelFrontDB24,
         &C::m_dWheelRearDB24, &C::m_dWheelFrontDB18, &C::m_dWheelRearDB18, &C::m_dWheelFrontDB135,
         &C::m_dWheelRearDB135);                                                                 // 21
  visit(DroppedArrayItem<CKsarVBracing>{});                                                      // 22
  fields(&C::m_dExtraRate6);                                                                     // 23
  fields(&C::m_bOutputOption, &C::m_bUserUltimateBearing);                                       // 24
  fields(&C::m_dPileValue);                                                                      // 25
  visit(OwnedArrayItem<CKsarPile>{s.m_arrPile, kMinRecordBytes}...);                              // 26
  visit(OwnedArrayItem<CKsarAnchor>{s.m_arrAnchor, kMinRecordBytes}...);
  fields(&C::m_bDrawOption);                                                                     // 27
  visit(OwnedArrayItem<CKsarOptionLayer>{s.m_arrOptLayer, kMinRecordBytes}...);                   // 28
  fields(&C::m_nPileOption, &C::m_nEasyBaseState);                                               // 29
  fields(&C::m_pEasyBaseTempConst);                                                              // 30
  fields(&C::m_nFemOption2, &C::m_strTempText);                                                  // 31
  visit(DroppedArrayItem<CKsarLMidPileStiffner>{});                                              // 32
  fields(&C::m_bShowLine, &C::m_bUseDavor, &C::m_nTempOption, &C::m_nSppStepRecommand);          // 33
  fields(&C::m_arrUserValue);                                                                    // 34
  fields(&C::m_nInstrumentMarkType, &C::m_dInstrumentMarkSize);                                  // 35
  ltKeys(0, 8);                                                                                  // 36
  fields(&C::m_dMidPileProtrusion, &C::m_dMidPileEmbedDepth, &C::m_dMidPileAutoSpacing, &C::m_nMidPileCrossOption,
         &C::m_dMidPileStiffProtrusion);                                                         // 37
  visit(RetiredItem<int>{});                                                                     // 38
  // 39: the decks just read are linked to the loading site before anything else uses them.
  visit(LoadStepItem{[&] { (s.SetBokgongTemp(), ...); }});
  ltKeys(9, 16);                                                                                 // 40
  fields(&C::m_nTypeCalcBM, &C::m_bKeepDistHPile, &C::m_bCreateHPileFrRetWallStt,
         &C::m_strBaseKeyRetWallForHPile);                                                       // 41
  visit(OwnedMapItem<CKsarInstrumentation>{s.m_mapInstrumentation}...);                           // 42
  visit(OwnedMapItem<CKsarSppStep>{s.m_mapSppStep}...);
  visit(OwnedMapItem<CKsarRetainingWall>{s.m_mapRetainingWall}...);
  visit(OwnedMapItem<CKsarGrouting>{s.m_mapGrouting}...);
  visit(DroppedMapItem<CKsarVStiffner>{});                                                       // 43
  visit(OwnedMapItem<CKsarTogongDanmyun>{s.m_mapTogongDanmyun}...);                               // 44
  visit(DroppedMapItem<CKsarLMidPile>{});                                                        // 45
  fields(&C::m_OptBMData);                                                                       // 46
  visit(OwnedMapItem<CKsarTMidPile>{s.m_mapTMidPile}...);                                         // 47
  visit(OwnedMapItem<CKsarPeaceBracket_TMidPile>{s.m_mapPeaceBracketTMidPile}...);

  if (v >= 1)  fields(&C::m_nCreateTypeHPile, &C::m_dFirstHPileOffsetFrRetW);
  if (v >= 2)  fields(&C::m_dStandSpan);
  if (v >= 3)  visit(RetiredItem<CString>{});
  if (v >= 4)  fields(&C::m_dRetWProtrusion, &C::m_dRetWUnderDepth);
  if (v >= 5)  fields(&C::m_dStandDistFromStt, &C::m_nStandTypeSort);
  if (v >= 6)  fields(&C::m_nPosLMidPile);
  if (v >= 7)  fields(&C::m_arrInstrumentName);
  if (v >= 8)  fields(&C::m_nStructDepthType);
  if (v >= 9)  fields(&C::m_bHStiffnerBottom);
  if (v >= 10) fields(&C::m_nStandTypeBase);
  if (v >= 11) visit(OwnedArrayItem<CKsarOptionProfile>{s.m_arrOptProfile, kMinRecordBytes}...);
  if (v >= 12) fields(&C::m_bCheckPlan);
  if (v >= 13) fields(&C::m_bCheckRock);
  if (v >= 14) fields(&C::m_nGroutingAddLeft, &C::m_nGroutingAddRight);
  if (v >= 15) visit(OwnedMapItem<CKsarMapSoilAnalysis>{s.m_mapDesignSec}...);
  if (v >= 16) fields(&C::m_dRetWAddDistStt, &C::m_dRetWAddDistEnd, &C::m_bCreateRetWallLineMode);
  if (v >= 17) ltKeys(17, 18);
  if (v >= 18) fields(&C::m_dHStiffnerAddLenStt, &C::m_dHStiffnerAddLenEnd, &C::m_nVStiffPlaceType,
                      &C::m_nStandCalcTypePhi);
  // clang-format on
}

void CKsarObj::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    int nVersion = kKsarObjVersion;
    Io(ar, nVersion);
    NumberAnalysedInputs(*this);
    ForEachStoredItem(kKsarObjVersion, StreamStoredItems{ar}, *this);
    return;
  }
  int nVersion = 0;
  Io(ar, nVersion);
  CheckStoredVersion(ar, nVersion, kKsarObjVersion, "CKsarObj");
  auto pLoaded = std::make_unique<CKsarObj>();
  pLoaded->m_pDataStd = m_pDataStd;
  pLoaded->m_nIndex = m_nIndex;
  ForEachStoredItem(nVersion, StreamStoredItems{ar}, *pLoaded);
  // Every item changes hands, so a part an older stream lacks comes with a fresh site's value.
  ForEachStoredItem(kKsarObjVersion, TakeOverStoredItems{}, *this, *pLoaded);
  m_pEasyBaseTempConst->m_pTempObj = this;
  pLoaded->m_pEasyBaseTempConst->m_pTempObj = pLoaded.get();
  // The members were linked to the loading site while they were read; they belong to this one now.
  SetBokgongTemp();
  SetSerializeAfter(nVersion);
  SetAnalysisTemp();
  // A named wall-friction choice stands for its ratio: files that kept another one with it (the
  // old default 100 under "1/3Φ") analyse what the page shows.
  if (const double dRatio = GetWallFrictionRatioOfChoice(m_nWallFrictionType); dRatio >= 0)
    m_dWallFrictionRatio = dRatio;
}
