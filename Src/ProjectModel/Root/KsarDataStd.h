// CKsarDataStd: the root of the project model: the sites, project texts, unit system, analysis
// program settings, design constants, alignments, geology maps, borings, scenes and detail types.
// Every other library reaches the model through it; its members are public.
#pragma once

#include "Root/UnitSlot.h"

#include "Arrays.h"
#include "Maps.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Matrix/DMatrix.h"
#include "Values/Vector.h"

#include <memory>
#include <optional>

class CArchive;
class CBasicConcInfo;
class CBoringData;
class CBoringDataEx;
class CKsarDBDataStd;
class CKsarGeologicColSec;
class CKsarGeologicColSecGroup;
class CKsarGroundInfoStratumCell;
class CKsarGroundInfoWaterCell;
class CKsarGroundWaterLevel;
class CKsarInputStd;
class CKsarObj;
class CKsarOutDrawStd;
class CKsarStratum;
class CLineInfo;
class CLineInfoApp;
class CMeshDataStd;
class COrbentStd;
class CSkedraDetailType;
class CStringList;
class CTempJewon;
class CTwVector;
class CKsarHStiffner;
class CKsarStrut;
class CKsarVStiffner;
class CVectorArray;

class CKsarDataStd
{
public:
  static constexpr int kInputOptions = 21; // input option flags 1..21 at index 0..20
  static constexpr int kProjectTexts = 6;
  static constexpr int kSafetyFactors = 8;

  // Every member at its constructor value, a new empty default alignment and the concrete basics
  // (built with 1); then the unit texts, the bolt-length table and the input options.
  CKsarDataStd();
  // Deletes the sites, detail types, alignments, geology objects, default alignment, concrete basics,
  // borings, ground-info records and scenes, in that order. Wired objects are left alone.
  virtual ~CKsarDataStd();
  CKsarDataStd(const CKsarDataStd&) = delete;
  CKsarDataStd& operator=(const CKsarDataStd&) = delete;

  // ---- stream (Root/KsarDataStdSerialize.cpp) ----------------------------------------------------
  // The project-data section. Loading reads the whole section into a fresh root and takes its
  // stored members over only when everything was read; a damaged or newer section throws
  // CArchiveException and leaves this root as it was. Afterwards the alignments rebuild their
  // geometry, the unit texts are rebuilt and sites and geology objects are re-linked.
  // 4  allowable-stress increase mode and user increase factor
  // 3  stratum-cell and water-cell maps
  // 2  member 37 (m_nReportExtension)
  // 1  profile-option name
  // 0  texts, settings, constants, sites, default alignment, concrete basics, lists and four maps
  void Serialize(CArchive& ar);
  // The ".ksd" data file: 0, design field, unit system, the member catalogue. Loading replaces
  // design field, unit system and catalogue only after the whole file was read. The unit texts are
  // not rebuilt: the caller calls SetStringUnitType.
  void SerializeZur(CArchive& ar);

  // ---- initialisation ----------------------------------------------------------------------------
  // The 21 input option flags at their defaults.
  void SetInputOption();
  // The bolt-length table: 31 rows (bolt length 50 + 5r mm) by 6 columns (the length, then the summed
  // plate thickness for M12, M16, M20, M22, M24); (0, 5) is 0.
  void SetMatrixBoltLen();
  // The class of the running Windows version the design report asks for; this program runs on no
  // Windows version, which the classification answers with 0.
  static LONG GetWindowVersionType() { return 0; }
  // Every site's index and root pointer after a change of the list (Root/KsarDataStdSites.cpp).
  void InitTmpObj();
  // After a load: the root pointer of every geology object, then per column group the relinking of
  // its keys, cells and shape (older in-owner objects move into the root's maps).
  void InitDataStd();

  // ---- units (Root/KsarDataStdUnits.cpp) ---------------------------------------------------------
  BOOL IsSI() const { return m_nUnitType == 1 ? TRUE : FALSE; }
  // Rebuilds the 20 unit texts for the unit system; a linked catalogue gets the unit system first.
  void SetStringUnitType();
  // The text of a gravitational unit in the current system; nOption picks the SI text of "kgf/cm²"
  // (0 "MPa", 1 "N/mm²", 2 "kN/m²").
  CString GetStringUnitType(const CString& strUnit, LONG nOption = 0) const;
  // The unit text of a slot.
  CString GetUnitText(UnitSlot slot) const { return m_strUnit[static_cast<int>(slot)]; }
  // x converted from unit strFrom to unit strTo in SI (gravity 10); x itself in the gravitational system.
  double GetValueUnitType(double x, const CString& strFrom, const CString& strTo) const;
  // Base-system value -> displayed value; unchanged in the gravitational system.
  double GetValueUnitKg(double x) const;
  double GetValueUnitTon(double x) const;
  double GetValueUnitKgM(double x) const;
  double GetValueUnitTonM(double x) const;
  double GetValueUnitTonM2(double x) const;
  double GetValueUnitKg_Cm2(double x, const CString& strTo = "kgf/cm²") const;
  double GetValueUnitKg_Cm3(double x) const;
  double GetValueUnitKg_M(double x) const;
  double GetValueUnitKg_M2(double x) const;
  double GetValueUnitKg_M3(double x) const;
  double GetValueUnitTon_M(double x) const;
  double GetValueUnitTon_M2(double x) const;
  double GetValueUnitTon_M3(double x) const;
  double GetValueUnitKg_MM2(double x) const;
  double GetValueUnitCm(double x, const CString& strTo = "mm") const;
  double GetValueUnitCm2(double x) const;
  double GetValueUnitCm3(double x) const;
  double GetValueUnitCm4(double x) const;
  double GetValueUnitCmToM(double x) const;
  // Displayed value -> base-system value: x divided by the partner applied to 1.
  double GetValueUnitSetKg(double x) const;
  double GetValueUnitSetTon(double x) const;
  double GetValueUnitSetKgM(double x) const;
  double GetValueUnitSetTonM(double x) const;
  double GetValueUnitSetTonM2(double x) const;
  double GetValueUnitSetKg_Cm2(double x) const;
  double GetValueUnitSetKg_Cm3(double x) const;
  double GetValueUnitSetKg_M(double x) const;
  double GetValueUnitSetKg_M2(double x) const;
  double GetValueUnitSetKg_M3(double x) const;
  double GetValueUnitSetTon_M(double x) const;
  double GetValueUnitSetTon_M2(double x) const;
  double GetValueUnitSetTon_M3(double x) const;
  double GetValueUnitSetKg_MM2(double x) const;
  double GetValueUnitSetCm(double x) const;
  double GetValueUnitSetCm2(double x) const;
  double GetValueUnitSetCm3(double x) const;
  double GetValueUnitSetCm4(double x) const;

  // ---- site list (Root/KsarDataStdSites.cpp) -----------------------------------------------------
  INT_PTR GetTempObjSize() const { return m_arrTempObj.GetSize(); }
  // The site at an index, or null.
  CKsarObj* GetTempObj(INT_PTR nIndex) const;
  // The index of a site of this root, or -1.
  INT_PTR GetIndexTempObj(const CKsarObj* pTempObj) const;
  // Appends a new site named "가시설<n>" and returns it (owned by the root).
  CKsarObj* AddTempObj();
  // Deletes the site at an index and renumbers the others; FALSE when there is none.
  BOOL RemoveTempObj(INT_PTR nIndex);
  // Makes the list exactly n long (new default sites appended, surplus deleted from the end) and
  // renumbers; a negative n does nothing. Returns n minus the former count (0 for a negative n).
  INT_PTR MakeTempObj(INT_PTR n);
  // Exchanges two sites and renumbers them, then tells the shell (message 42318, code 4). FALSE, and
  // nothing sent, when either index is outside the list.
  BOOL SwapTmpObj(INT_PTR nIndex1, INT_PTR nIndex2);

  // TRUE when no site is at the index, or the site has no struts, tie cables or horizontal
  // stiffeners at any support level and no middle piles (a default layout may then be regenerated).
  // The second argument is not read.
  BOOL IsDelDoubleLayerData(INT_PTR nIndex, LONG nUnused) const;
  // Entry points without effect on the model: every site's SetAnalysis(1); the sites' (or the
  // indexed site's) detail gathering; the instruments' pass.
  void SetTempAnalysis();
  void SetDetailDataSkedra(LONG nIndex);
  void SetTelemeterObj(LONG nIndex);

  // ---- alignments, detail types and utilities (Root/KsarDataStdLists.cpp) ------------------------
  // Appends an alignment; the root owns it from then on (null is ignored).
  void AddTalvane(CLineInfoApp* pLineApp);
  // The alignment at an index, or null.
  CLineInfoApp* GetTalvane(INT_PTR nIndex) const;
  // Line nLine of the alignment at an index, or null.
  CLineInfo* GetLineInfo(INT_PTR nIndex, LONG nLine) const;
  // Deletes the line; an alignment that had fewer than two lines is removed and deleted with it.
  void RemoveLineInfo(INT_PTR nIndex, LONG nLine);
  // A new detail type inserted into the project list / the in-use list at nPos (clamped to 0..count);
  // owned by the root.
  CSkedraDetailType* AddDetail(INT_PTR nPos);
  CSkedraDetailType* GetDetailUse(INT_PTR nPos);
  // The project detail type at an index, or null.
  CSkedraDetailType* GetDetail(INT_PTR nIndex) const;
  INT_PTR GetDetailSize() const { return m_arrSkedraDetailType.GetSize(); }
  // Rebuilds the project detail types: kind by kind (0 to 18), each detail number once, in the order
  // of first appearance over the sites.
  void SetSkedraDetail(int nKind);
  // Shell sort of a take-off list (see Site/TempJewon.h); kept on the root for its callers.
  static void ShellSortTempJewonList(CObArray& arr, BOOL (CTempJewon::*pAfter)(const CTempJewon&) const);
  // The cross product (cos a, 0, sin a) x v, with a the angle in degrees.
  static CVector GetVectorAngle(const CVector& v, double dAngle);
  // The plan angle (degrees, 0 up to 360) of GetVectorAngle's result; 0 for a zero result.
  static double GetDegreeAngle(const CVector& v, double dAngle);

  // ---- geology maps (Root/KsarDataStdGeology.cpp) -------------------------------------------------
  // A new column in the column map (one layer, root set) named "TP-<n>": n the column count, raised
  // until no other column has that name. Owned by the map.
  CKsarGeologicColSec* AddGeoColSec();
  // TRUE when two different columns share a name.
  BOOL IsSameGeoColSecName() const;
  CKsarGeologicColSec* GetGeoColSec(const CString& strKey) const;
  // Removes and deletes the column under the key; nothing for an absent key.
  void RemoveGeoColSec(const CString& strKey);
  // Empties the array, then every column key in map order.
  void GetArrKeyGeoColSec(CStringArray& arrKey) const;
  // A new column group (root set) named "주상도그룹<n>": n the group count, raised until free.
  CKsarGeologicColSecGroup* AddGeoColSecGroup();
  CKsarGeologicColSecGroup* GetGeoColSecGroup(const CString& strKey) const;
  void RemoveGeoColSecGroup(const CString& strKey);
  // A new stratum (root set), owned by the stratum map.
  CKsarStratum* AddStratum();
  CKsarStratum* GetStratum(const CString& strKey) const;
  // The first stratum (map order) whose name with its level number equals the text; null when none.
  CKsarStratum* GetStratumByName(const CString& strName) const;
  // The number of strata of a stratum type.
  LONG GetStratumCount(LONG nTypeStratum) const;
  // Sends the strata's entity keys for deletion as one undo step "토층 삭제" (message 1524, sent
  // even when no key is known), then removes and deletes every requested stratum still in the map.
  void RemoveStratum(const CStringArray& arrKey);
  // The first key of the ground-water map; empty for an empty map.
  CString GetFirstKeyGroundWater() const;
  // A new ground-water level (root set) under its own key, owned by the ground-water map.
  CKsarGroundWaterLevel* AddGroundWater();
  // Takes the level of the key out of the map, the caller owning it; null for an absent key.
  std::unique_ptr<CKsarGroundWaterLevel> TakeOutGroundWater(const CString& strKey);
  // Puts a level taken out back under its own key (nothing when the key is taken or for null).
  void PutBackGroundWater(std::unique_ptr<CKsarGroundWaterLevel> pLevel);
  CKsarGroundWaterLevel* GetGroundWater(const CString& strKey) const;
  // A new cell of the group (root set; a stratum cell has stratum type 0), owned by its cell map.
  CKsarGroundInfoStratumCell* AddStratumCell(const CString& strKeyGroup);
  CKsarGroundInfoWaterCell* AddWaterCell(const CString& strKeyGroup);
  CKsarGroundInfoStratumCell* GetStratumCell(const CString& strKey) const;
  CKsarGroundInfoWaterCell* GetWaterCell(const CString& strKey) const;

  // ---- soil classes and design soil values (Ground/Services/DataStdSoilClasses.cpp) ----------------
  // Rock class 0-3 (soil, weathered, soft, hard rock) of a soil code; 0 outside 0-36.
  static LONG GetBoringType(LONG nSoilCode);
  // Soil group 0 clay, 1 sand, 2 gravel, 3 rock of a soil code; 3 outside 0-36.
  static LONG GetSoilType(LONG nSoilCode);
  // Soil group of a soil name: 0 with "점토", 1 without "암" unless an exact gravel text, else 2.
  static LONG GetSoilType(const CString& strSoilName);
  static CString GetStringSoilType(LONG nSoilGroup);
  // "토사", "풍화암", "연암", "경암" by rock class (else empty), " 천공" appended when bDrill is set.
  static CString GetStrDigType(LONG nRockClass, int bDrill);
  static CString GetSoilTypeName(LONG nWallType);
  // Excavation code 1-9 of a soil code; 1 outside 0-36.
  static LONG GetSoilCodeExcave(LONG nSoilCode);
  // Skin friction of a layer in the stored (gravitational) unit; 0 for a null layer.
  double GetSoilData(const CBoringData* pLayer, LONG bFlag) const;
  // The formula or value of the layer's skin friction in the current unit system; 0 (text untouched)
  // for a null layer, else 1.
  int GetSoilDataResist(const CBoringData* pLayer, CString& strText) const;
  // Unit weight of a deformed bar (kgf/m; N/m in SI); 0 for a diameter (mm) not in the table.
  double GetUnitWeightRebar(double dDia) const;
  // Nominal area (mm²) of a deformed bar from the concrete basics; 0 for a diameter (mm) they do not
  // list, which callers report.
  double GetAreaRebar(double dDia) const;

  // ---- excavation length by ground class (Ground/Services/DataStdHeightDig.cpp) -------------------
  // Lengths (m) of the section line A-B (x horizontal, y elevation) through soil, weathered, soft and
  // hard rock of the boring, in that order; the part above the top counts with the first layer and
  // the part below the last layer with the last. Nothing for a null boring or result.
  void GetHeightDig(const CBoringDataEx* pBoring, const CDPoint& ptStt, const CDPoint& ptEnd,
                    CDoubleArray* pResult) const;
  // The same against the column's boring, the start clamped to the column top.
  void GetHeightSecDig(const CKsarGeologicColSec* pColSec, const CDPoint& ptStt, const CDPoint& ptEnd,
                       CDoubleArray* pResult) const;

  // ---- ground at a point (Ground/Services/DataStdGroundAtPoint.cpp) -------------------------------
  // The first group (map order) whose shape the vertical through vPos meets; null when none.
  CKsarGeologicColSecGroup* GetGeoGroupEnclosePos(const CVector& vPos) const;
  // Empties the list, then the enclosing group key of each point, each key once.
  void GetArrGeoColSecGroupAsEachPoint(const CVectorArray& vArrPos, CStringList& listKey) const;
  // A new column at vPos built from its enclosing group (nMode 0 weighted by distance, 1 copied from
  // the nearest column), owned by the caller; null outside every group. The top is dTopEL when
  // given, else the terrain above vPos, else vPos.z.
  std::unique_ptr<CKsarGeologicColSec> GetGeoColSecInfo(const CVector& vPos, LONG nMode,
                                                        std::optional<double> dTopEL = std::nullopt) const;
  // The column at vPos with the terrain top (as GetGeoColSecInfo without a top), owned by the caller.
  std::unique_ptr<CKsarGeologicColSec> GetGeoColSecInfoArray(const CVector& vPos, LONG nMode) const;
  // The column with layers whose top is nearest in plan to vPos (the first on a tie); null if none.
  CKsarGeologicColSec* GetGeoColSecNearByPos(const CVector& vPos) const;
  // Keys of the group's stratum cells met by a wall: vArrLine an open line, vArrOutline a closed
  // outline whose edges are cut with each cell's shape.
  void GetCrossStratumCellWithVecArr(CStringList& listKey, const CString& strKeyGroup,
                                     const CVectorArray& vArrLine, const CVectorArray& vArrOutline) const;
  // TRUE when a cell of the map (cell key -> group key) has the stratum type of the given cell.
  BOOL IsExistSameStratumType(const CMapStringToString& mapCell, const CString& strKeyGroup,
                              const CString& strKeyCell) const;
  // -1 for an empty map, 0 for more than one cell, else the stratum type of its cell.
  LONG GetStratumTypeForBM(const CMapStringToString& mapCell) const;
  // Gives the terrain surface key and ground top to members of a site without a ground key: nKind 0
  // side piles, 1 middle piles, 2 deck middle piles, 3 earth anchors, 4 rock bolts, -1 all of them.
  // Empty owner or member keys mean all. The surfaces are read afresh from the mesh root every call.
  void SetGeoEttAtStand(CKsarObj* pTempObj, LONG nKind, const CString& strKeyOwner, const CString& strKeyMember);
  // Gives one member the key and elevation of the first surface above or below its start point.
  void GetGeoTopEL(CKsarObj* pTempObj, LONG nKind, const CString& strKeyOwner, const CString& strKeyMember);
  // The number of terrain surfaces (exterior and interior) of the mesh root.
  LONG GetGeoMeshCount() const;

  // ---- inline accessors --------------------------------------------------------------------------
  BOOL IsInputLineMode() const { return m_nInputLineMode; }
  void SetInputLineMode(LONG nMode) { m_nInputLineMode = nMode; }
  BOOL IsViewStratumDetail() const { return m_nViewStratumDetail; }
  void SetViewRockMode(LONG nMode) { m_nViewStratumDetail = nMode; }
  double GetWidthStratum() const { return m_dWidthStratum; }
  void SetWidthStratum(double dWidth) { m_dWidthStratum = dWidth; }
  INT_PTR GetGeoColSecCount() const { return m_mapGeoColSec.GetCount(); }
  INT_PTR GetGeoColSecGroupCount() const { return m_mapGeoColSecGroup.GetCount(); }
  INT_PTR GetStratumCount() const { return m_mapStratum.GetCount(); }
  INT_PTR GetGroundWaterCount() const { return m_mapGroundWater.GetCount(); }
  INT_PTR GetTalvaneSize() const { return m_arrTalvane.GetSize(); }
  // TRUE when the alignment mode asks for alignments and at least one exists.
  BOOL IsInputLine() const { return m_nTypeInputLine != 2 && m_arrTalvane.GetSize() > 0; }

  // clang-format off
  CObArray m_arrTempObj;                 // the sites (CKsarObj*, owned), in display order
  LONG m_nInputLineMode = 0;
  LONG m_nViewStratumDetail = 0;
  double m_dWidthStratum = 100.0;        // never read
  CMapStringToPtr m_mapGeoColSec;        // key -> CKsarGeologicColSec* (as CKsarSmartData*), owned
  CMapStringToPtr m_mapGeoColSecGroup;   // key -> CKsarGeologicColSecGroup*, owned
  CMapStringToPtr m_mapStratum;          // key -> CKsarStratum*, owned
  CMapStringToPtr m_mapGroundWater;      // key -> CKsarGroundWaterLevel* (as CObject*), owned
  CMapStringToPtr m_mapStratumCell;      // key -> CKsarGroundInfoStratumCell*, owned
  CMapStringToPtr m_mapWaterCell;        // key -> CKsarGroundInfoWaterCell*, owned
  CObArray m_arrTalvane;                 // the project's alignments (CLineInfoApp*, owned)
  CObArray m_arrBoringDataEx;            // project-level borings (CBoringDataEx*, owned)
  CObArray m_arrGroundInfo;              // project-level boring input records (CKsarGroundInfo*, owned)
  std::unique_ptr<CLineInfoApp> m_pLineInfoApp;     // the default alignment
  CKsarDBDataStd* m_pDBDataStd = nullptr;           // the member catalogue root (not owned)
  std::unique_ptr<CBasicConcInfo> m_pBasicConcInfo; // concrete and rebar base data
  CDMatrix m_MatBoltLen;                 // bolt lengths (mm) against summed plate thickness (mm)
  COrbentStd* m_pOrbentStd = nullptr;    // the command generator (not owned)
  CMeshDataStd* m_pMeshDataStd = nullptr; // the terrain mesh manager (not owned)
  CKsarOutDrawStd* m_pOutDrawStd = nullptr; // the drawing set (not owned)
  CKsarInputStd* m_pInputStd = nullptr;  // the input manager (not owned)
  CString m_strUnit[kUnitSlots];         // unit texts by slot, rebuilt by SetStringUnitType
  LONG m_nEasyInputWizard = 0;           // quick-input wizard switch of the composition page
  BOOL m_bImportProject = FALSE;         // the project came from an exchange file (not stored)
  CString m_strStructureTitle = "기본 가시설";
  LONG m_nUnitType = 1;                  // 0 gravitational (kgf, tonf), 1 SI (N, kN, MPa)
  LONG m_nDesignType = 0;                // 0 building, 1 civil
  CString m_strProject[kProjectTexts] = {"사업명", "발주처", "시공사", "현장명", "설계사", ""};
  LONG m_nTypeInputLine = 2;             // alignment mode; 2 = no alignment input
  LONG m_bDefaultReportFormat = 1;
  CString m_strReportFont = "굴림체";
  double m_dReportFontSize = 9.0;        // points
  double m_dReportMargin[4] = {0.0, 0.0, 0.0, 0.0}; // cm: top, bottom, left, right
  LONG m_nReportRowsPerPage = 46;
  LONG m_nReportExtension = 1;           // report save dialog: 0 "*.xls", 1 "*.xlsx" (written as .xlsx)
  LONG m_nAnalysisProgram = 0;           // CTDM_Manager::kSolverDavor or kSolverExcav
  CString m_strDavorPath = "C:\\Program Files\\DAVOR Program";
  CString m_strExcavPath = "C:\\ExcavW";
  LONG m_nDesignStandard = 2;
  LONG m_nStressDecreaseMode = 0;        // 0 used steel (0.9), 1 new steel (1.0)
  double m_dUserStressDecrease = 1.0;    // no unit: a factor on the allowable stresses
  LONG m_nStressIncreaseMode = 0;        // 0 from the design code, else m_dUserStressIncrease
  LONG m_nReserved45 = 1;
  double m_dUserStressIncrease = 1.5;    // no unit: a factor on the allowable stresses
  double m_dReserved47 = 0.9;            // design constant, carried and stored; not read
  LONG m_nStrandStressCase = 0;
  double m_dAllowCoef[4] = {0.4, 0.08, 0.5, 0.4}; // shares: concrete compression, shear; rebar tension, compression
  LONG m_nDisplacementLimitMode = 1;     // 0 user (mm), 1 total depth x 0.2%, 2 no check
  double m_dUserDisplacementLimit = 0.0; // mm
  double m_dSettlementLimit = 50.0;      // mm
  LONG m_nReserved56 = 0;
  double m_dAngularDistortionLimit = 0.004; // a ratio (settlement difference over distance)
  double m_dUserAnchorSafety = 2.5;      // no unit
  LONG m_nAnchorSafetyCase = 1;
  // rock bolt, soil nail, pile, wall embedment, heaving wide, heaving narrow, boiling with and without head loss
  double m_dSafetyFactor[kSafetyFactors] = {2.0, 2.0, 2.0, 1.2, 1.2, 1.5, 2.0, 1.2}; // no unit
  double m_dSafetyRakerSliding = 1.2;    // no unit
  double m_dSafetyRakerOverturning = 2.0; // no unit
  double m_dSafetyRakerBearing = 2.0;    // no unit
  double m_dEsRebar = 2000000.0;         // kgf/cm²
  double m_dEsSteel = 2100000.0;         // kgf/cm²
  LONG m_nInputOption[kInputOptions] = {}; // set by SetInputOption
  CString m_strLayerOptionName;
  CString m_strProfileOptionName;
  double m_dSheetPileModulusRatio = 0.6; // no unit: a ratio
  LONG m_nDrainDepthOption = 1;
  LONG m_nHeavingOption = 0;
  CObArray m_arrSkedraDetailType;        // the project's detail types (CSkedraDetailType*, owned)
  CObArray m_arrSkedraDetailTypeUse;     // working list of the gathering (CSkedraDetailType*, owned)
  CDPointArray m_xyArrSheetPileDir;      // sheet-pile profile directions
  CDPointArray m_xyArrSheetPileEmpty;    // emptied and left empty by the sheet-pile profile
  CDoubleArray m_dArrSheetPileLen;       // sheet-pile profile lengths
  double m_dConcWallPressureFactor = 1.6; // no unit: the concrete wall's load factor
  double m_dDavorDivision = 0.1;         // m, the element length of the DAVOR wall
  LONG m_nTimberStandard = -1;
  LONG m_nTimberKind = 0;
  double m_dUserTimberBending = 135.0;   // kgf/cm²
  double m_dUserTimberShear = 10.5;      // kgf/cm²
  LONG m_bAnchorJackingInWale = 1;
  LONG m_bTemperatureLoad = 1;
  LONG m_bStrutPlanAngle = 0;
  CObArray m_arrSceneData;               // saved 3-D views (CVxSceneData*, owned)
  LONG m_bBackAnalysis = 1;
  CPtrArray m_arrGeoEttExterior;         // cache of the mesh's exterior terrain surfaces
  CPtrArray m_arrGeoEttInterior;         // cache of the mesh's interior terrain surfaces
  // clang-format on

  // ---- default wall line and walls (Root/KsarDataStdWallDefaults.cpp) ---------------------------------
  // The site's wall-line points replaced by the default outline (m): from the quick-input record
  // with the wizard on (two points per row for a one-sided site, else a rectangle), else the
  // 20 m x 15 m rectangle from EL 7.0 down to 0.0. Nothing for an index naming no site.
  void SetDataDefaultIP(LONG nTempObj);
  // Reserved: changes nothing.
  void SetDataDefaultSoilPlane(LONG nTempObj);
  // The soil lines of the site's boring profiles (every site for a negative index): each profile
  // gets one record per soil-layer record of its site, linked to that layer by its name, with the
  // line (0, F − depth), (0, L − depth) from the first and last ground-line elevations F and L (0
  // without a ground line).
  void SetDataDefaultSoilLine(LONG nTempObj);
  // Every wall of the site (every site for a negative index): its top segment takes the catalogue
  // index; with the wizard on its first tier the quick-input excavation depth (m).
  void SetDataDefaultSoilWall(LONG nTempObj, LONG nIdxDB);
  // The wall's default side piles at the sheet-pile or H-beam positions (spacing mm), every odd
  // one turned by 180 degrees; sheet piles set off by half their section height, alternating.
  void SetDataDefaultSidePile(LONG nTempObj, const CString& strKeyRetWall, double dSpacing);
  // Runs of equal elevation (y) merged: the run's second point carries the summed x of the rest.
  static void RemoveSameEL(CDPointArray* pArr);
  // The four end points of two wall faces in drawing order (rounded signs); fewer than four
  // points give an empty output.
  static void GetSoilWallSideArray(CDPointArray points, CDPointArray& out);
  // The sheet-pile profile of the section with that row id: directions and lengths (database
  // units) for variant 0 or 1; any other variant leaves the lists empty.
  void SetCalcSheetPileData(LONG nIdxSection, LONG nUnused, LONG nVariant);
  // The profile lists for section width W and height H (the lists emptied first).
  void SetSheetPileProfile(double W, double H, LONG nVariant);

  // ---- spacing rows and numeric services (Root/KsarDataStdSpacing.cpp) --------------------------
  // L/2, then L/2 + s, L/2 - s, L/2 + 2s, ... until a value reaches L or 0 (the last two may lie
  // outside 0..L); only L/2 for s <= 0. The array is emptied first.
  static void GetDoubleDistCen(CDoubleArray* pArr, double dLen, double dSpace);
  // Centred: L/2 and the steps of s inside (0, L); else s, 2s, ... below L; ascending. Nothing
  // (or only L/2) for s <= 0.
  static void GetDoubleDist(CDoubleArray* pArr, double dLen, double dSpace, int bCenter);
  // From the start s, 2s, ... below L/2; else L - s, L - 2s, ... above L/2. Nothing for s <= 0.
  static void GetDoubleDistPier(CDoubleArray* pArr, double dLen, double dSpace, int bStt);
  // Runs of equal values (1e-5; zeros skipped, breaking no run) over [first, last] as (value,
  // run length); nothing when an index lies outside the values.
  static void GetSameValueCnt(CDoubleArray* pArr, CDPointArray* pOut, LONG nFirst, LONG nLast);
  // The longer array cut to the other's count; 0 when either is null.
  static int SameDoubleArray(CDoubleArray* pArr1, CDoubleArray* pArr2);
  // Later repeats of a text removed (exact bytes), first occurrences kept in order.
  static void RemoveSameString(CStringArray* pArr);
  // The first segment of the row that meets the line through the point along the direction.
  static BOOL IsMeetArrayPointAtPoint(CDPointArray arrPoint, CDPoint xyPoint, CDPoint xyDir, CDPoint& xyMatch);
  // Drawing angle of a plan angle (degrees): 90 - a for 0 <= a < 90, else 450 - a.
  static double GetBetaAngleReCalc(double dAngle);
  // The source's first point, then every source point by plan distance from it (stable).
  static void SetSortVectorArray(const CVectorArray* pSrc, CVectorArray* pOut);

  // ---- default struts, tie cables and strut stiffeners between two wall lines ---------------------
  // Station geometry (Root/KsarDataStdStations.cpp). The end of A or B nearer to (farther from) the
  // crossing point; B on equal distances.
  static CVector GetNearPosAtCrossPos(const CVector& vCross, const CVector& vA, const CVector& vB);
  static CVector GetFarPosAtCrossPos(const CVector& vCross, const CVector& vA, const CVector& vB);
  // Unit bisector of two lines, pointing away from their crossing into the opening between them.
  static CVector GetBetweenVector(const CVector& a1, const CVector& a2, const CVector& b1, const CVector& b2);
  // The stretch where the two wall lines face each other, found with station planes dStep apart
  // (perpendicular to the bisector, or to line 1 for parallel walls), from the start of line 1
  // (bFromStt) or from its end: both lines become (first station cutting both, first station past
  // the last one cutting both). FALSE, lines unchanged, for dStep <= 0 or when no station within
  // the walls' extent cuts both lines.
  static BOOL SetStationNotParaller(double dStep, CTwVector& line1, CTwVector& line2, int bFromStt);
  static BOOL SetStationParaller(double dStep, CTwVector& line1, CTwVector& line2, int bFromStt);
  // Both lines moved toward the excavation onto the centre lines of the wales: half the wale depth,
  // plus the wale's offset from its wall when the site's stands refer to the wall. Nothing when the
  // site, level, wales or walls are missing.
  void SetRePosByWale(LONG nTempObj, const CString& strStepKey, const CString& strWaleKey1,
                      const CString& strWaleKey2, CTwVector& line1, CTwVector& line2) const;
  // Distance (m) along a wall that a strut of the type needs so that its side clears the wall
  // corner: half the beam width / sin(angle between the directions); 0 without the type or for
  // parallel directions.
  double GetOffsetOfOverlapStrut(LONG nIdxDB, const CVector& vDirA, const CVector& vDirB) const;

  // Rows of struts and tie cables (Root/KsarDataStdSupportStruts.cpp). The dispatchers make the group
  // name unique over the level's map ("%s-%d") and run the row the site's stand order asks for (1
  // middle, 2 end, else start); the rows trim the lines to the stretch and space the members by the
  // site's stand span (the user count when set). Nothing is made when there is no stretch. The
  // wale keys are not used.
  void SetDataDefaultStrut(LONG nTempObj, LONG nIdxDB, CTwVector& line1, CTwVector& line2, const CString& strStepKey,
                           const CString& strWaleKey1, const CString& strWaleKey2, CString& strGroup);
  void SetDataDefaultStrutStt(LONG nTempObj, const CString& strStepKey, const CString& strWaleKey1,
                              const CString& strWaleKey2, LONG nIdxDB, CString& strGroup, CTwVector& line1,
                              CTwVector& line2);
  void SetDataDefaultStrutMid(LONG nTempObj, const CString& strStepKey, const CString& strWaleKey1,
                              const CString& strWaleKey2, LONG nIdxDB, CString& strGroup, CTwVector& line1,
                              CTwVector& line2);
  void SetDataDefaultStrutEnd(LONG nTempObj, const CString& strStepKey, const CString& strWaleKey1,
                              const CString& strWaleKey2, LONG nIdxDB, CString& strGroup, CTwVector& line1,
                              CTwVector& line2);
  // A row from the end of wall 1 that starts clear of the corner of two walls meeting at an angle;
  // nothing for parallel walls.
  void SetDataDefaultStrutReinforce(LONG nTempObj, const CString& strStepKey, const CString& strWaleKey1,
                                    const CString& strWaleKey2, LONG nIdxDB, CString& strGroup, CTwVector& line1,
                                    CTwVector& line2);
  // A new strut of the level (catalogue index, group, ends); null without the site or level.
  CKsarStrut* AddDataStrut(LONG nTempObj, const CString& strStepKey, LONG nIdxDB, const CString& strGroup,
                           const CVector& vStt, const CVector& vEnd);
  void SetDataDefaultTieCable(LONG nTempObj, LONG nIdxDB, CTwVector& line1, CTwVector& line2,
                              const CString& strStepKey, const CString& strKey1, const CString& strKey2,
                              CString& strGroup);
  void SetDataDefaultTieCableStt(LONG nTempObj, const CString& strStepKey, LONG nIdxDB, CString& strGroup,
                                 CTwVector& line1, CTwVector& line2);
  void SetDataDefaultTieCableMid(LONG nTempObj, const CString& strStepKey, LONG nIdxDB, CString& strGroup,
                                 CTwVector& line1, CTwVector& line2);
  void SetDataDefaultTieCableEnd(LONG nTempObj, const CString& strStepKey, LONG nIdxDB, CString& strGroup,
                                 CTwVector& line1, CTwVector& line2);
  // 1 when the tie cable was made, else 0.
  int AddDataTieCable(LONG nTempObj, const CString& strStepKey, LONG nIdxDB, const CString& strGroup,
                      const CVector& vStt, const CVector& vEnd);

  // Strut stiffeners (Root/KsarDataStdSupportStiffeners.cpp). Horizontal stiffeners across strut 1
  // and strut 2 at the catalogue spacing (2.5 m when it is 0 or less), centred or from the start;
  // strGroup receives their new group name. Nothing when either strut is not on the level.
  void SetDataDefaultStiff(LONG nTempObj, LONG nIdxDB, const CString& strStepKey, const CString& strStrutKey1,
                           const CString& strStrutKey2, int bCenter, CString& strGroup);
  // The stiffener's ends lowered (raised) by half of strut 1's depth when the site puts stiffeners
  // under (over) the struts, then lengthened by the site's extra lengths (mm).
  void SetPosHStiffnerAtStrut(LONG nTempObj, const CString& strStepKey, const CString& strStrutKey1,
                              const CString& strStrutKey2, CKsarHStiffner* pStiff) const;
  // Inclination (degrees, 0 up to 360) of p1-p2 against its plan projection about the normal.
  static double GetAngStrut(const CVector& p1, const CVector& p2, const CVector& vNormal);
  // Vertical stiffeners at the crossings of the upper strut with its level's horizontal stiffeners,
  // reaching one strut depth above it and below the lower strut's level; strGroup receives their
  // new group name.
  void SetDataDefaultVStiff(LONG nTempObj, LONG nIdxDB, const CString& strStepUpper, const CString& strStepLower,
                            const CString& strStrutUpper, const CString& strStrutLower, int nUnused,
                            CString& strGroup);
  // Cardinal point, beta angle and start of the stiffener set by the site's vertical-stiffener
  // placement type (1-9) at the strut and the horizontal stiffener.
  void SetPositionCrossForVStiff(CKsarVStiffner* pStiff, const CString& strStepKey, const CString& strStrutKey,
                                 const CString& strHStiffKey) const;
  // Plan angle (degrees, 0 up to 360) from p1-p2 to the x axis about +z; 0 for equal points.
  static double GetBetaAngVStiffner(const CVector& p1, const CVector& p2);

  // Take-off texts of the sites (Root/KsarDataStdSupportJewon.cpp); every site for a negative index.
  // Class text + section text of every record (with bUsedOnly only records counted), once each.
  void GetJewonStandard(LONG nTempObj, CStringArray* pArr, int bUsedOnly) const;
  static void GetJewonStandard(const CKsarObj* pTempObj, CStringArray* pArr, int bUsedOnly);
  // Class texts once each; member-class codes once each (1e-10), in order of first appearance.
  void GetJewonBigClass(LONG nTempObj, CStringArray* pArr) const;
  void GetJewonBigClass(LONG nTempObj, CDoubleArray* pArr) const;

private:
  // TRUE when a member of the map has the name.
  BOOL IsExistSameName(const CString& strName, const CMapStringToPtr& map) const;
  // The steps of InitDataStd, one per geology map, in this order.
  void InitDataStdGeoColSec();
  void InitDataStdGeoColSecGroup();
  void InitDataStdStratum();
  void InitDataStdWater();
  void InitDataStdStratumCell();
  void InitDataStdWaterCell();
  // Owner map and key of every object of the root-owned keyed maps this build holds.
  void InitSmartData();
  // The root's one list of stored items for a section of nVersion, in stream order: visit gets the
  // item of each of the roots (Root/KsarDataStdSerialize.cpp).
  template <class Visit, class... Root>
  static void ForEachStoredItem(LONG nVersion, Visit&& visit, Root&... roots);
  void DeleteOwned();
};
