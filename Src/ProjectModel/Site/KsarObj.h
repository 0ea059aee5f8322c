// CKsarObj: one excavation site (temporary works object) of the project: its walls, support
// levels, decks, middle piles, groutings, instruments, earthwork and design sections, borings,
// detail types, take-off options and the settings of the input pages, with its stream.
#pragma once

#include "Site/KsarOptBMData.h"

#include "Arrays.h"
#include "Maps.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"

#include <memory>

class CArchive;
class CKsarDataStd;
class CInputDlgRecommend;
class CKsarEasyBaseTempConst;
class CKsarOptionLayer;
class CKsarOptionProfile;
class CPolygon;
class CSkedraDetailType;
class CVxLtEntityItem;

class CKsarObj : public CObject
{
public:
  static constexpr int kLtItems = 19; // the site's group items in the 3-D entity tree

  // An empty site with the initial settings and its quick-input record.
  CKsarObj();
  // Deletes every owned object (DeleteMember order).
  ~CKsarObj() override;
  CKsarObj(const CKsarObj&) = delete;
  // Copies the site's own stored members (see Site/KsarObjCopy.cpp); index, name, entity tree,
  // stand-pile settings, take-off lists and polygons stay.
  CKsarObj& operator=(const CKsarObj& src);

  // 17 entity-tree keys 17 and 18          8 structure depth type
  // 16 wall extensions, wall line mode     7 instrument names
  // 15 design sections                     6 deck middle-pile position
  // 14 grouting counts left and right      5 first stand distance, stand sort
  // 13 rock option                         4 wall protrusion and embedment
  // 12 plan option                         3 legacy text (written empty)
  // 11 profile options                     2 stand span
  // 10 stand reference                     1 H-pile creation type, first H-pile offset
  //  9 H-stiffeners under the struts       0 the fixed body of 47 items
  // Loading reads into a fresh site and takes it over only when the whole record was read; a newer
  // version or a damaged record throws CArchiveException and leaves this site as it was.
  void Serialize(CArchive& ar) override;

  // The relinking after a load: SetTempPointer, SetAnalysis(-1), InitSmartData.
  void SetSerializeAfter(LONG nVersion);
  // The site pointer of every member of the keyed maps this build holds.
  void SetTempPointer();
  // Owner map and key of every member of the nine keyed maps.
  void InitSmartData();
  // Walks the design sections; changes nothing.
  void SetAnalysis(LONG nFlag);
  // The detail gathering's pass over the site; changes nothing.
  void SetSkedraDetail(int /*nKind*/) {}

  CKsarDataStd* GetDataStd() const { return m_pDataStd; }
  void SetDataStd(CKsarDataStd* pDataStd) { m_pDataStd = pDataStd; }
  LONG GetIndex() const { return m_nIndex; }
  void SetIndex(LONG nIndex) { m_nIndex = nIndex; }
  CString GetName() const { return m_strTempName; }
  void SetName(const CString& strName) { m_strTempName = strName; }
  CString GetDescription() const { return m_strTempDesc; }
  void SetDescription(const CString& strText) { m_strTempDesc = strText; }
  // The site's main item in the 3-D layer tree (item 0, not owned), or null.
  CVxLtEntityItem* GetLtItem() const { return m_pLtItem[0]; }
  void SetLtItem(CVxLtEntityItem* pItem) { m_pLtItem[0] = pItem; }
  double GetStandSpan() const { return m_dStandSpan; }
  void SetStandSpan(double dSpan) { m_dStandSpan = dSpan; }
  CKsarOptBMData* GetPtrTmpOptBMData() { return &m_OptBMData; }
  CKsarEasyBaseTempConst* GetEasyBaseTempConst() const { return m_pEasyBaseTempConst.get(); }

  // ---- collections and lookups (Site/KsarObjLists.cpp) -------------------------------------------
  // The default-state record of an input page, appended (state 0) when the page has none.
  CInputDlgRecommend* GetTypeDefault(LONG nType);
  // The page's state bits that are in dwBits; those bits are set afterwards.
  DWORD IsDefaulted(LONG nType, DWORD dwBits);
  // TRUE when the page's state is 0.
  BOOL IsFirstDefault(LONG nType);
  void SetDefaultedState(LONG nType, DWORD dwBits);
  // Detail types: resize, insert at nPos (outside 0..count: appended), remove, element or null.
  void MakeDetail(LONG n);
  CSkedraDetailType* AddDetail(LONG nPos);
  CSkedraDetailType* AddDetail2(LONG nPos);
  void RemoveDetail(LONG nIndex);
  CSkedraDetailType* GetDetail(LONG nIndex) const;
  CSkedraDetailType* GetDetail2(LONG nIndex) const;
  INT_PTR GetDetailSize() const { return m_arrDetail.GetSize(); }
  INT_PTR GetDetailSize2() const { return m_arrDetail2.GetSize(); }
  // Selection options by index or first by name (null / -1 when absent).
  CKsarOptionLayer* GetOptLayer(LONG nIndex) const;
  CKsarOptionLayer* GetOptLayer(const CString& strName) const;
  LONG GetIdxOptLayer(const CString& strName) const;
  LONG GetIdxOptLayer(const CKsarOptionLayer* pOpt) const;
  CKsarOptionProfile* GetOptProfile(LONG nIndex) const;
  CKsarOptionProfile* GetOptProfile(const CString& strName) const;
  LONG GetIdxOptProfile(const CString& strName) const;
  LONG GetIdxOptProfile(const CKsarOptionProfile* pOpt) const;
  // A new polygon kept in the kind-0 or kind-1 list (owned by the site); for another kind the caller
  // owns the returned polygon.
  CPolygon* AddPolygon(LONG nUnused, LONG nKind);
  // Element i of the kind-1 list when nKind is non-zero, else of the kind-0 list; null outside.
  CPolygon* GetPolygon(LONG nIndex, LONG nKind) const;
  double GetRetWProtrusion() const { return m_dRetWProtrusion; }
  void SetRetWProtrusion(double d) { m_dRetWProtrusion = d; }
  double GetRetWUnderDepth() const { return m_dRetWUnderDepth; }
  void SetRetWUnderDepth(double d) { m_dRetWUnderDepth = d; }
  BOOL IsCreateRetWallLineMode() const { return m_bCreateRetWallLineMode; }
  void SetRetWallLineMode(BOOL b) { m_bCreateRetWallLineMode = b; }

  // Members in the order of the site's data model; fields other libraries read directly.
  // clang-format off
  LONG m_nSppStepRecommand = 0;
  CDoubleArray m_arrUserValue;
  LONG m_nGroutingAddLeft = 0;
  LONG m_nGroutingAddRight = 0;
  double m_dGroutingProtrusionWater = 0.5;
  double m_dGroutingUnderDepthStone = 0.5;
  BOOL m_bCreateRetWallLineMode = 0;
  double m_dRetWProtrusion = 0.0;
  double m_dRetWUnderDepth = 0.0;
  double m_dRetWAddDistStt = 0.0;
  double m_dRetWAddDistEnd = 0.0;
  LONG m_nCreateTypeHPile = 0;
  BOOL m_bKeepDistHPile = 0;
  BOOL m_bCreateHPileFrRetWallStt = 0;
  double m_dFirstHPileOffsetFrRetW = 0.0;
  CString m_strBaseKeyRetWallForHPile;
  double m_dStandSpan = 2.5;
  double m_dStandDistFromStt = 0.0;
  LONG m_nStandTypeSort = 0;
  LONG m_nStandTypeBase = 0;
  BOOL m_bHStiffnerBottom = 1;
  double m_dHStiffnerAddLenStt = 500.0;   // mm
  double m_dHStiffnerAddLenEnd = 500.0;   // mm
  LONG m_nStandCalcTypePhi = 0;
  CString m_strStandKeyGeoColSec;
  LONG m_nStandUserCount = 0;
  LONG m_nPosLMidPile = 1;
  // Keyed maps (key -> member as CKsarSmartData*, owned). Their member classes come with the
  // support, wall, deck and ground parts of the model; this build keeps them empty.
  CMapStringToPtr m_mapSppStep;           // CKsarSppStep
  CMapStringToPtr m_mapRetainingWall;     // CKsarRetainingWall
  CMapStringToPtr m_mapGrouting;          // CKsarGrouting
  CMapStringToPtr m_mapLinning;           // CKsarLinning
  CMapStringToPtr m_mapTogongDanmyun;     // CKsarTogongDanmyun
  CMapStringToPtr m_mapInstrumentation;   // CKsarInstrumentation
  CMapStringToPtr m_mapTMidPile;          // CKsarTMidPile
  CMapStringToPtr m_mapPeaceBracketTMidPile; // CKsarPeaceBracket_TMidPile
  CMapStringToPtr m_mapDesignSec;         // CKsarMapSoilAnalysis
  CVectorArray m_arrIPUpper;              // upper soil-line points (m)
  CVectorArray m_arrIPLower;              // lower soil-line points (m)
  CObArray m_arrBoring;                   // CKsarGroundInfo*, owned
  CObArray m_arrGroundInfoEx;             // CKsarGroundInfoEx*, owned
  CObArray m_arrSelectBokgong;            // CKsarSelect*, owned, not stored
  CObArray m_arrSelectStand;              // CKsarSelect*, owned, not stored
  CObArray m_arrSelectSingleStand;        // CKsarSelect*, owned, not stored
  CObArray m_arrOptLayer;                 // CKsarOptionLayer*, owned
  CObArray m_arrOptProfile;               // CKsarOptionProfile*, owned
  std::unique_ptr<CKsarEasyBaseTempConst> m_pEasyBaseTempConst;
  LONG m_nEasyBaseState = 0;
  CString m_strTempName;
  CString m_strTempDesc;
  CDPointArray m_arrLinePointLeft;        // x station, y offset (mm)
  CDPointArray m_arrLinePointRight;       // x station, y offset (mm)
  LONG m_nLineInputOption = 0;
  CObArray m_arrAnalysis;                 // CKsarSoilAnalysis*, owned; empty in this build
  LONG m_nTempState = 0;
  double m_dAnaOptionValue = 0.0;
  BOOL m_bGroundAnalysis = 0;
  LONG m_nAnaOption1 = 0;
  LONG m_nAnaOption2 = 0;
  LONG m_nAnaOption3 = 3;
  LONG m_nAnaOption4 = 3;
  LONG m_nWallFrictionType = 1;
  double m_dWallFrictionRatio = 100.0;
  LONG m_nEstimateFormula = 0;
  BOOL m_bEmpiricalSoilConst = 1;
  LONG m_nSoilConstApply = 0;
  CObArray m_arrDetail;                   // CSkedraDetailType*, owned
  CObArray m_arrDetail2;                  // CSkedraDetailType*, owned, not stored
  LONG m_nInstrumentMarkType = 0;
  double m_dInstrumentMarkSize = 6.0;
  CStringArray m_arrInstrumentName;
  double m_dExtraRate1 = 7.0;             // percent
  double m_dExtraRate2 = 5.0;
  double m_dExtraRate3 = 5.0;
  double m_dExtraRate4 = 7.0;
  double m_dExtraRate5 = 5.0;
  double m_dExtraRate6 = 7.0;
  CObArray m_arrJewon;                    // CTempJewon*, owned, rebuilt by the take-off
  CObArray m_arrJewonBuje;                // CTempJewon*, owned
  CObArray m_arrJewonJewon;               // CTempJewon*, owned
  CObArray m_arrJewonLength;              // CTempJewon*, owned
  CObArray m_arrJewonRakerA;              // CTempJewon*, records owned by m_arrJewon
  CObArray m_arrJewonRakerB;              // CTempJewon*, records owned by m_arrJewon
  CObArray m_arrDrawingNote;              // drawing notes, owned, not stored
  LONG m_nSelectIndex1 = -1;
  LONG m_nSelectIndex2 = -1;
  LONG m_nPlaneRotateType = 0;
  LONG m_nPlaneRotateRef1 = -1;
  LONG m_nPlaneRotateRef2 = -1;
  CObArray m_arrContents;                 // CKsarContents*, owned
  BOOL m_bCheckDrain = 1;
  LONG m_nFemOption1 = 0;
  LONG m_nFemOption2 = 0;
  double m_dBearingValue = 500.0;
  double m_dBearingQdFactor = 40.0;
  double m_dBearingSafetyFactor = 2.0;
  LONG m_nBearingOption = 0;
  double m_dWheelFrontDB24 = 2.4;
  double m_dWheelRearDB24 = 9.6;
  double m_dWheelFrontDB18 = 1.8;
  double m_dWheelRearDB18 = 7.2;
  double m_dWheelFrontDB135 = 1.35;
  double m_dWheelRearDB135 = 5.4;
  LONG m_nWorkIndex[2] = {0, 0};
  LONG m_nWorkCount[2] = {0, 0};
  CObArray m_arrWorkObj;                  // CGroutingSortBM*, owned, not stored
  LONG m_bOutputOption[6] = {1, 1, 1, 1, 1, 1};
  BOOL m_bUserUltimateBearing = 0;
  LONG m_nTypeCalcBM = 0;
  BOOL m_bDrawOption = 1;
  double m_dDrawValue = 5.0;
  CObArray m_arrAnchor;                   // CKsarAnchor*, owned; empty in this build
  CObArray m_arrPile;                     // CKsarPile*, owned
  double m_dPileValue = 500.0;
  double m_dWorkValue1 = 0.0;
  double m_dWorkValue2 = 0.0;
  LONG m_nPileOption = 0;
  CStringArray m_arrTogongSoilName;
  BOOL m_bShowLine = 0;
  CString m_strTempText;
  BOOL m_bUseDavor = 1;
  LONG m_nTempOption = 0;
  CString m_strWorkText;
  CVxLtEntityItem* m_pLtItem[kLtItems] = {};  // not owned
  CString m_strLtKey[kLtItems];               // the items' keys as last loaded
  CKsarDataStd* m_pDataStd = nullptr;         // not owned
  CObArray m_arrInputDefault;                 // CInputDlgRecommend*, owned
  double m_dMidPileProtrusion = 500.0;        // mm
  double m_dMidPileEmbedDepth = 1500.0;       // mm
  double m_dMidPileAutoSpacing = 2000.0;      // mm
  LONG m_nMidPileCrossOption = 5;
  double m_dMidPileStiffProtrusion = 500.0;   // mm
  LONG m_nIndex = 0;
  CKsarOptBMData m_OptBMData;
  LONG m_nStructDepthType = 0;
  BOOL m_bCheckPlan = 1;
  BOOL m_bCheckRock = 0;
  CObArray m_arrPolygon;                      // CPolygon*, owned, not stored
  CObArray m_arrPolygon2;                     // CPolygon*, owned, not stored
  // clang-format on

private:
  void DeleteMember();
  // Store and load run the same sequence (Site/KsarObjSerialize.cpp).
  void SerializeBody(CArchive& ar, LONG nVersion);
  // Exchanges every stored member with a freshly loaded site.
  void SwapStored(CKsarObj& loaded);
};
