// CKsarOutBMObj: the quantity take-off of one site: the records of its 24 work groups, the merged
// lists, summary rows and basis lines built from them, the fixed calculation order of the builders,
// and the notes of members skipped for a reason the user can mend.
#pragma once

#include "Site/BMDataTemp.h"

#include "Earthwork/EarthworkAccountValues.h"

#include "Base/BMList.h"
#include "Record/BMString.h"

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "TwinVectorArrayArray.h"

#include <functional>
#include <memory>
#include <vector>

class CDBMatBeam;
class CKsarDBDrawStd;
class CPelmoOptionStd;
class CSkedra;
struct CBMFigure;
class CGridCtrlMng;
class CXLControl;
class CGroutingSortBM;
class CKsarDBBoltingJoint;
class CKsarDBRakerPile;
class CKsarDBRetainingWall;
class CKsarRaker;
class CKsarSppStep;
class CKsarLinning;
class CKsarTogongDanmyun;
class CTwinVectorAreaShape;
class CKsarObj;
class CKsarOutBMStd;
class CKsarRetainingWall;
class CKsarRetainingWallBit;
class CKsarWale;
class CQnBaseBMStd;

using CBMDataTempList = CBMList<CBMDataTemp>;
using CAreaShapeList = CTypedPtrArray<CObArray, CTwinVectorAreaShape*>;

class CKsarOutBMObj : public CObject
{
public:
  static constexpr int kGroups = 24;
  static constexpr int kLists = kGroups + 1;
  // Work groups: 0 general, 1 deck, 2 withdrawn steel, 3 buried steel, 4 CIP walls, 5 S.G.R,
  // 6 L.W, 7 J.S.P, 8 SCW walls, 9-18 the other grouting kinds, 19 earth anchors, 20 rock bolts,
  // 21 tie cables, 22 earthwork, 23 instrumentation.
  static constexpr int kGeneral = 0;
  static constexpr int kDeck = 1;
  static constexpr int kWithdrawnSteel = 2;
  static constexpr int kBuriedSteel = 3;
  static constexpr int kCIPWall = 4;
  static constexpr int kSCWWall = 8;
  static constexpr int kEarthAnchor = 19;
  static constexpr int kRockBolt = 20;
  static constexpr int kTieCable = 21;

  // Every list empty, no root and no base object, site index 0.
  explicit CKsarOutBMObj(CKsarObj* pTempObj);
  ~CKsarOutBMObj() override;
  CKsarOutBMObj(const CKsarOutBMObj&) = delete;
  CKsarOutBMObj& operator=(const CKsarOutBMObj&) = delete;

  void SetQnBaseBM(CQnBaseBMStd* pBase) { m_pQnBaseBM = pBase; }
  CQnBaseBMStd* GetQnBaseBM() const { return m_pQnBaseBM; }
  void SetOutBMStd(CKsarOutBMStd* pRoot) { m_pOutBMStd = pRoot; }
  CKsarOutBMStd* GetOutBMStd() const { return m_pOutBMStd; }
  CKsarObj* GetTempObj() const { return m_pTempObj; }
  LONG GetIdxTempObj() const { return m_nIdxTempObj; }
  void SetIdxTempObj(LONG nIndex) { m_nIdxTempObj = nIndex; }

  // keep 0: deletes every record; in both cases deletes every merged list, summary row, group list
  // and basis line. keep 0 also empties the notes.
  void ClearBM(int nKeep);
  // The eighteen steps of the calculation order with a progress step of the root after each;
  // nothing without a root. Changes the model (ground data, main girders): UI thread only.
  void CalculateBM();
  // Group lists from the record lists (mode 0), merged lists g + 1 from them and merged list 0 as
  // the site total (mode 1).
  void MergeBMStd();
  // Basis lines of the groups 0-8 and 19-23; summary rows of the merged lists 1-9, 20-24 and 0,
  // two equal columns each (site and total).
  void MakeBMStringStd();

  // Work-item text of a code 0-110; empty for any other code and for 2, 4-6 and 93-99.
  static CString GetStringBigClass(LONG nCode);
  // 4 "주철근가공조립", 5 "띠철근가공조립", else empty.
  static CString GetStringSmallClass(LONG nIndex);
  // Subtotal rule of a code: 2, 4 for 105, else 0.
  static LONG GetLevelTotal(LONG nCode);
  // Work group of a grouting kind 0-12; -1 for any other kind.
  static int GetGroupOfGroutingKind(LONG nKind);
  // The record list, basis list and summary list of a grouting kind's work group; null for a kind
  // outside 0-12.
  CBMDataTempList* GetPtrBMDataStd(LONG nKind);
  CBMStringList* GetPtrBMString(LONG nKind);
  CBMSumStringList* GetPtrBMSumString(LONG nKind);
  // The earthwork account in a report grid: the layout (rows, columns, colours, headers), then the
  // values per section and the total row. Nothing without the grid, the site or its data root.
  void SetGridDataEarthWorkAccount(CGridCtrlMng* pGrid) const;
  void SetDataInitEarthWorkAccount(CGridCtrlMng* pGrid) const;
  // The account's values of the sections in order (Earthwork/EarthworkAccount.cpp); empty without
  // the site or its data root. UI thread.
  CEarthWorkAccountValues GetEarthWorkAccountValues() const;
  // The account sheets of the workbook (Workbook/EarthworkAccountSheet.cpp), from values taken on
  // the UI thread: bCut TRUE the cut sheet "<name>(절토)", FALSE the levelling sheet
  // "<name>(면고르기)", each placed after the sheets of the node before it. Nothing without a control
  // or a sheet of that name.
  static void PrintBMEarthWorkAccountToExcel(CXLControl* pXL, const CString& strSheet, BOOL bCut,
                                             const CEarthWorkAccountValues& values);
  // One 23-row page of an account sheet: page 0 copies the form "TOGONG_ACC" after the given sheet,
  // later pages copy its rows; the title "<sheet> - %2d Page" and the block heading; kind 8 cut,
  // 9 levelling.
  static void SetExcelEarthWorkAccountTitle(CXLControl* pXL, LONG nKind, LONG nPage, const CString& strSheet,
                                            const CEarthWorkAccountValues& values);
  // The figures of the workbook, drawn on the UI thread (Workbook/BMFigureDrawing.cpp) through a
  // drawing entry object of the site, each canvas framed (OutLineSkedra) with its row and title:
  // the temporary works (the plan of the first support level, the developed elevation under 20
  // walls), the deck (the deck-plate and main-girder plans), the earthwork sections (one per
  // section from row 54 on, 50 rows apart). The font scales of the site's options apply to the
  // entry object's own option snapshot; the option object passed is never changed.
  std::vector<CBMFigure> PrepareTempFigures(const CPelmoOptionStd* pOption) const;
  std::vector<CBMFigure> PrepareDeckFigures(const CPelmoOptionStd* pOption) const;
  std::vector<CBMFigure> PrepareEarthWorkFigures(const CPelmoOptionStd* pOption) const;
  // A rectangle 400 drawing units outside the extent of what the canvas holds; nothing for a null
  // or empty canvas.
  static void OutLineSkedra(CSkedra* pCanvas);
  // The worker's placement of prepared figures (Workbook/BMFigurePages.cpp): on a calculation-basis
  // sheet's first page, or on the earthwork figure sheet made from "DOM" after the account sheets
  // of strSheet ("<sheet>(절토)" given), with a frame around every 50-row page. Each picture also
  // goes into the figure viewer.
  static void DrawPageTemp(CXLControl* pXL, const CString& strSheet, const std::vector<CBMFigure>& figures);
  static void DrawFirstPageEarthWork(CXLControl* pXL, const CString& strSheet, const CString& strFigureSheet,
                                     const std::vector<CBMFigure>& figures);
  // A copy of the form "DOM" named strNew right after the sheet strAfter, made active; FALSE
  // without the form or the sheet.
  static BOOL SetExcelDomForm(CXLControl* pXL, const CString& strAfter, const CString& strNew);
  // The figure sheet strNew after strAfter: the figures with their titles, a thin frame around
  // every 50-row page, page 0 headed by the sheet's name.
  static void PlaceFigureSheet(CXLControl* pXL, const CString& strAfter, const CString& strNew,
                               const std::vector<CBMFigure>& figures);
  // Not called by the output: the sheet "<site> - 흙막이공 산출도면" after strSheet with the plan
  // (its chains over all walls at once), the elevation at row 54 and one cross section per design
  // section on the pages after it, drawn and placed on the calling thread.
  void DrawFirstPageTemp(CXLControl* pXL, const CString& strSheet, const CPelmoOptionStd* pOption) const;
  // Not called by the output: every earthwork section stacked (DrawEarthWorkFront), fitted into
  // 490 x 550, redrawn at the dimension scale 33000 x scale and placed at row 5, column 6 of the
  // base object's active sheet.
  void InsertFirstPageEarthWork(const CPelmoOptionStd* pOption) const;
  // The earthwork sections one under the other, each five text heights clear of those above.
  void DrawEarthWorkFront(CSkedra* pCanvas, CKsarDBDrawStd* pDraw) const;

  // The default earthwork soil names when the site has none yet.
  void SetTogongSoilName();

  // The site's wall keys ordered by the number in the wall names; FALSE without a site.
  BOOL SetSortedSoilKey();
  const CStringArray& GetSortedSoilKey() const { return m_sArrSortedSoilKey; }
  // "적용안함", then the names of the site's usable drilling-vibration zones in child order.
  void GetStringArrayOscillation(CStringArray& names) const;
  // Entry i of that list; empty outside it.
  CString GetStringOscillation(LONG nIndex) const;

  // Length (m) of the wale and of every wale in use with a section connected to it whose key is not
  // yet in keys (appended there); 0 for a null wale.
  double GetLengthConnectedWale(CStringArray& keys, CKsarWale* pWale) const;
  // TRUE when the wale's key is one of keys (byte-wise); FALSE for a null wale.
  static BOOL CheckWaleCalcBM(const CKsarWale* pWale, const CStringArray& keys);

  // The lists (g a work group 0-23, k a merged or summary list 0-24); null outside.
  CBMDataTempList* GetBMDataList(int g) { return g >= 0 && g < kGroups ? &m_arrBMData[g] : nullptr; }
  const CBMDataTempList* GetBMDataList(int g) const
  {
    return g >= 0 && g < kGroups ? &m_arrBMData[g] : nullptr;
  }
  const CBMDataList* GetGroupMergedList(int g) const
  {
    return g >= 0 && g < kGroups ? &m_arrBMDataGroup[g] : nullptr;
  }
  const CBMDataList* GetMergedList(int k) const
  {
    return k >= 0 && k < kLists ? &m_arrBMDataStd[k] : nullptr;
  }
  const CBMSumStringList* GetSumStringList(int k) const
  {
    return k >= 0 && k < kLists ? &m_arrBMSumString[k] : nullptr;
  }
  const CBMStringList* GetStringList(int g) const
  {
    return g >= 0 && g < kGroups ? &m_arrBMString[g] : nullptr;
  }
  // After the user-quantity editor's "확인" on one of this site's record lists: the list's user
  // records and the computed records the user changed or deleted (the editor's replaced records)
  // are kept by the root for this site index, so every later computation keeps them. FALSE when
  // the list is not one of this site's or there is no root.
  BOOL TakeUserEdit(const CBMDataTempList* pList, const std::vector<std::unique_ptr<CBMData>>& replaced);

  // Texts naming a member skipped for a reason the user can mend (site, member, reason).
  const CStringArray& GetNotes() const { return m_sArrNotes; }

  // Length (m) of a pile standing in the wall's CIP and soil-cement segments; 0 when every side
  // pile is refilled.
  double GetLenExceptPunching(CKsarRetainingWall* pWall) const;
  // Sum of the quantities of the list's records with one of the codes and the ground class.
  static double GetDigData(const CBMDataTempList* pList, const CLongArray& codes, LONG nClass);
  // The same over work group 0, classes 0-3 (every one for a negative class), mode 1 of the
  // section text, mode 0 of the member key.
  double GetDigData(const CLongArray& codes, LONG nClass, const CString& strText, LONG nMode) const;
  // Counts those records (mode 1) into nCount; count × the added casing length in weathered rock (m).
  double GetDigCaesingAdd(const CLongArray& codes, const CString& strText, LONG nClass, LONG& nCount) const;
  // Mean applied side-pile length minus the mean height of the pile tops above the wall line, with
  // its text; 0 for a missing or sheet-pile wall.
  double GetDigDataSidePile(const CString& strWallKey, CString& strText) const;

  // ---- C.I.P walls (Wall/) --------------------------------------------------------------------------
  // The C.I.P height (m) of one segment at mid-length in one ground class (every class for -1), the
  // trench depth taken off the soil once when trench digging is on; of the listed C.I.P segments.
  double GetHeightDigCIP(const CString& strWall, const CString& strBit, LONG nClass) const;
  double GetHeightDigCIP(const CString& strWall, const CStringArray& bits, LONG nClass) const;
  // Sum of the wall's recorded C.I.P boring of the ground class (every class for -1).
  double GetPuchingCIP(const CString& strWall, LONG nClass) const;
  // The wall's total bored length: the recorded boring plus the boring of the H-pile holes.
  double GetDiggingAllCIP(const CString& strWall, const CStringArray& bits) const;
  // Number of C.I.P-only holes L / D - L / H-pile spacing and its text, of the wall with a record
  // or of one C.I.P segment; 0 when the diameter or the spacing is not positive.
  static double GetResultCIPBase(const CKsarRetainingWall* pWall, const CKsarDBRetainingWall* pDB);
  static CString GetFormCIPBase(const CKsarRetainingWall* pWall, const CKsarDBRetainingWall* pDB);
  static double GetResultCIPBase(const CKsarRetainingWallBit* pBit);
  static CString GetFormCIPBase(const CKsarRetainingWallBit* pBit);
  // Unit weight (kg/m) of a deformed bar by its diameter truncated to whole millimetres; 0 for a
  // diameter the bar table lacks.
  static double GetUnitWeigthRebar(double dDiameter);
  // Number of support levels with a wale of the segment's wall that meets the segment, is longer
  // than 0.1 m, has its 3-D entity and whose mid elevation lies within the segment's elevations;
  // 0 without the site, its data root or the entity manager.
  LONG GetWaleDanCount(const CKsarRetainingWallBit* pBit) const;
  // Drilling-vibration zones along a C.I.P segment: its upper start corner, the zone crossings
  // sorted along it and its upper end corner (empty without the zone item); the cut of the vertical
  // line through a point with the segment's upper and then lower row; the zone a vertical line
  // through the point meets (1 on, in zone order; 0 none).
  void GetMatchPosPunchingOsillation(const CKsarRetainingWallBit* pBit, CVectorArray& points) const;
  static BOOL GetMatchPosUpperLower(const CKsarRetainingWallBit* pBit, const CVector& point,
                                    CVectorArray& cut);
  LONG GetIndexPunchingOsillation(const CVector& point) const;

  // ---- S.C.W walls (Wall/) --------------------------------------------------------------------------
  // Sum of the guide-beam records; the column spacing of the first S.C.W segment (walls and
  // segments in map order), 0 without one.
  double GetSumBMDataSCWGuideBeam() const;
  double dCTCForSCW() const;
  // Column-line lengths at the first and last column of every S.C.W segment of the ground class;
  // TRUE when there is one.
  BOOL GetHeightArrForForPungchingSCW(CDoubleArray& heights, LONG nClass);
  // Spoil factor of a ground class: 0.108, 0.075 for weathered rock, 0 for any other value.
  static double GetQuantityForSandSoilSCW(LONG nClass);

  // ---- Middle piles (Pile/) ------------------------------------------------------------------------
  // The distinct section texts of the site's middle piles, or of the middle piles of the decks in
  // use, in map order (piles without a section passed over); 1 when the list ends non-empty.
  int GetStringMidPileSmallClass(CStringArray& list) const;
  int GetStringBokgongMidPileSmallClass(CStringArray& list) const;
  // Boring per ground class, driving, casing, refilling, head trimming, pulling and joints of the
  // site's middle piles (general list) and of the deck middle piles (deck list).
  void AddMiddlePileBM();
  void AddBokgongMidPileBM();
  // Each work item on its own, not in the calculation order: boring (the combined builder's boring
  // records only), driving, head trimming and pulling (one per pile with a section), casing and
  // refilling (every pile with a beam and a column, bored between its beam's ends, without the
  // diameter text), joints (the site's pile length, or the deck pile's beam length, per 15 m).
  void AddMidPilePunching();
  void AddMidPilePunchingGround();
  void AddMidPileCasingTube();
  void AddMidPileRefill();
  void AddMidPileCopping();
  void AddMidPilePicking();
  void AddMidPileJoint();
  void AddBokgongMidPilePunching();
  void AddBokgongMidPilePunchingGround();
  void AddBokgongMidPileCasingTube();
  void AddBokgongMidPileRefill();
  void AddBokgongMidPileCopping();
  void AddBokgongMidPilePicking();
  void AddBokgongMidPileJoint();

  // ---- Grouting (Grouting/) -------------------------------------------------------------------------
  // The site's sort records refilled with the stratum pieces of the kind's zones whose first layer is
  // of the ground class; a zone whose entry has no spacing for its wall piece is left out with a note.
  void SetCalcGroutingBM(LONG nKind, LONG nClass);
  // Sum (m) of the plan lengths of the distinct walls carrying zones of the kind, each appended to
  // lengths; 0 without site, root or catalogue.
  double GetLengthGrouting(CDoubleArray& lengths, LONG nKind) const;

  // ---- Earthwork (Earthwork/) ----------------------------------------------------------------------
  // The section's earthwork areas and lower-soil widths, computing only what is missing; nothing for a
  // null section. Never throws: a section whose geometry cannot be used keeps what it had.
  void CheckBMData(CKsarTogongDanmyun* pSection);
  // Every section's ground lines cut again from the present ground (when the project has a ground
  // surface), then its areas and lower-soil widths computed again from them, as the take-off starts
  // its earthwork: they are derived, never typed, so none taken off is stale after the ground, the
  // water or the walls changed. The section's own data (name, station, spacing, link) stay; the
  // soil names must be set.
  void RecalcEarthWorkAreas();
  // The areas of the section with the key computed again from its wall pairs and ground lines; they
  // replace the old ones only when the computation went through (a skipped section keeps them).
  void CalcEarthWorkAreaData(const CString& strKey);
  // One earthwork area per piece of the polygon (mm) by depth band, stratum and ground water, appended
  // to areas (CKsarEarthWorkArea*, owned by the list's owner).
  void CalcEarthWorkAreaData(CKsarTogongDanmyun* pSection, const CTwinVectorArray& polygon, CObArray& areas);
  // The depth-band rectangles of a polygon (mm), band 0 at its top; TRUE when there is one.
  BOOL GetTvArrArrMeterArea(const CTwinVectorArray& polygon, CTwinVectorArrayArray& bands) const;
  // "0∼4m", then "%d∼%dm" per 2 m under the quantity basis 1, else "4m초과".
  CString GetMeterText(LONG nBand) const;
  // The polygon split into shapes numbered from nFirst, appended to shapes (owned by the caller; with
  // bClear the old ones are deleted first).
  static void CalAreaConc(CAreaShapeList& shapes, const CTwinVectorArray* pPolygon, LONG nFirst, BOOL bReserved,
                          BOOL bClear);
  // A record that computes the shape's area (m², calculation kind 4); nothing for a null argument.
  static void GetBMDataTupagi(CBMData* pRecord, const CTwinVectorAreaShape* pShape);
  // The depth bands that occur in any area of any section, each once, in order of first occurrence.
  void GetArrIdxMeter(CLongArray& bands) const;
  // Excavation volume (m³) per soil class of one band (every band for -1) over the sections; the
  // floor quantity per soil class; both at once. Empty without a site or sections.
  void GetEarthWorkAreaData(CDoubleArray& values, LONG nBand) const;
  void GetEarthWorkBaseLineData(CDoubleArray& values) const;
  void GetTogongExcaveData(CDoubleArray& volumes, CDoubleArray& floors) const;

  // ---- Deck (Deck/) -------------------------------------------------------------------------------
  // Plan area (m²) of a user deck area's outline (m), whatever its turning sense.
  static double GetUserDeckArea(const CVectorArray& outline);
  // Girder bracing at the deck ends (code 60): one place per bracing entry; not in the order.
  void MakeBMJuhyeungBracing();

  // Side-pile working lists of one computation (lengths m, class texts, counts).
  CDoubleArray m_dArrSidePileLength;
  CStringArray m_sArrSidePileText;
  CDoubleArray m_dArrSidePileCount;

private:
  void ProgressStep();
  void AddNote(const CString& strMember, const CString& strReason);

  // Withdrawn and buried steel (Steel/).
  void MakeBMGangje();
  // Struts, corner braces and jacks (Support/).
  void MakeBMStrut();
  void AddStrutNoHwata();
  void AddStrutUseHwata();
  void AddStrutJackUp();
  // Stiffeners (Support/).
  void MakeBMHStiffner();
  void MakeBMVStiffner();
  // Wales, joints and brackets (Support/).
  void MakeBMWale();
  void AddWale();
  void AddWaleJoint();
  void AddWaleCornerJoint() {}
  void AddBracket();

  // Builders of the other member families; each adds its records in its step of the order.
  // Wall facing by segment kind, C.I.P segments handed to the C.I.P builders (Wall/).
  void MakeBMRetainingWall();
  void AddTimberLagging(const CString& strWall, const CString& strBit, int first);
  void AddReinforcedLagging(const CString& strWall, const CString& strBit);
  void AddShorCrete(const CString& strWall, const CString& strBit);
  void AddFacingPanels(const CString& strWall, const CString& strBit, LONG nCode, int first);
  // C.I.P boring: the per-segment entry, the panel builder, the zone panels.
  void AddCIP(const CString& strWall, const CString& strBit);
  void AddCIP(CKsarRetainingWall* pWall, CKsarRetainingWallBit* pBit, double dWidth, double dHeight,
              const CVectorArray& cut);
  void AddCIPbyPunchingOsillation(const CString& strWall, const CString& strBit, const CVectorArray& points);
  // C.I.P work items.
  void MakeBMCIPRebar(const CString& strWall, const CKsarDBRetainingWall* pDB);
  void MakeBMCIPConcrete(const CString& strWall, const CStringArray& bits);
  void MakeBMCIPMachine(double dLength);
  void MakeBMCIPPlant(double dLength);
  void MakeBMCIPRebarNet(const CString& strWall, const CKsarDBRetainingWall* pDB);
  void MakeBMCIPGuideCasing(const CString& strWall, const CStringArray& bits);
  void MakeBMCIPChamfer(const CString& strWall, const CString& strBit);
  void MakeBMCIPSlime(const CString& strWall, const CStringArray& bits);
  // Cap-beam bars and concrete over the wall's plan length, when the catalogue's cap-beam flag is set.
  void MakeBMCIPCambeam(const CString& strWall);
  // A note that a bar of the diameter has no unit weight, so its quantity is not taken off.
  void AddRebarNote(const CKsarRetainingWall& wall, double dDiameter);
  void AddCIPMoves(LONG nCode, double dLength, double dPerMove);
  static CBMDataTemp NewCIPRecord(LONG nCode, const CKsarRetainingWall& wall);
  // Face-trimming records of one segment's crossing wales: column radius R, half flange depth a and
  // column spacing (m); a ≥ R gives a note and no record.
  void AddWaleTrimming(int nGroup, LONG nCode, const CKsarRetainingWall& wall, const CString& strBit,
                       double R, double a, double dSpacing);
  // TRUE when the record's diameter and H-pile spacing are both positive.
  static bool HasCIPDivisors(const CKsarDBRetainingWall& db);
  // The site's trench-digging switch, its depth (m) in dDepth.
  bool IsTrenchDigging(double& dDepth) const;
  // Sheet piles (Wall/).
  void MakeBMSheetPile();
  // Side piles (Wall/): the boring pre-pass with the per-wall values, then the six builders.
  void AddSidePilePunching();
  void MakeBMSidePile();
  void AddPunchingGround();
  void AddCasingTube();
  void AddSidePileRefill();
  void AddSidePileCopping();
  void AddHPilePicking();
  void AddHPileJoint();
  bool CanBuildSidePiles() const;
  void ForEachSidePileWall(
      LONG nCode, const std::function<void(CBMDataTemp&, LONG, INT_PTR, const CKsarRetainingWall&)>& fill);
  static bool IsDigRecord(const CBMDataTemp& r, const CLongArray& codes, LONG nClass, const CString& strText,
                          LONG nMode);
  // Casing diameter (mm), H-pile joint length (m) and added casing length in weathered rock (m).
  double GetCasingDiameterSidePile() const;
  double GetHPileJointLength() const;
  double GetCasingAddWeatheredRock() const;
  // Rakers (Support/), in this order.
  void MakeBMRaker();
  void AddRaker();
  void AddRakerJoint();
  void AddRakerBolt();
  void AddRakerBaseWale();
  void AddRakerBasePile();
  void AddRakerBaseConc();
  void AddRakerBaseForm();
  void AddRakerJack();
  // Every raker in use, levels and rakers in map order; every distinct base block once per level
  // with its first raker, base entry and plan length (m).
  void ForEachRaker(const std::function<void(const CKsarSppStep&, const CKsarRaker&)>& visit) const;
  void ForEachRakerBlock(const std::function<void(const CKsarSppStep&, const CKsarRaker&,
                                                  const CKsarDBRakerPile&, double)>& visit) const;
  CBMDataTemp NewRakerRecord(LONG nCode, const CKsarSppStep& step, const CKsarRaker& raker) const;
  // The first raker joint entry for the raker's section with its joint count over the raker's
  // geometric length; null when it has no joint.
  const CKsarDBBoltingJoint* GetRakerJoint(const CKsarRaker& raker, int& nJoints) const;
  void MakeBMMiddlePile() { AddMiddlePileBM(); }
  // Horizontal bracing (general list) and deck plates and user areas (deck list) (Deck/).
  void MakeBMHBracing();
  void MakeBMBokgong();
  // Main girders and bearing beams in H-beam pieces (deck list).
  void MakeBMJuhyeung();
  void MakeBMBearingBeam();
  // The piece records of a member length in the site's length class with its remainder record,
  // appended to the deck list (twice each for a doubled member).
  void AddHBeamPieceRecords(const CBMDataTemp& tmpl, double dLength, bool bDoubled);
  void MakeBMBokgongMidPile() { AddBokgongMidPileBM(); }
  // The piles of the support system or of the decks in use, with what the two builders differ in.
  struct CMidPileSource;
  CMidPileSource GetMidPileSource(bool bDeck) const;
  int GetStringSmallClassOf(const CMidPileSource& src, CStringArray& list) const;
  // The combined builder; bBoringOnly keeps only the boring records.
  void AddMidPileBM(const CMidPileSource& src, bool bBoringOnly = false);
  void AddMidPileItem(const CMidPileSource& src, LONG nCode);
  // Boring of the pile per ground class between S and E (its column assigned first when it has
  // none); false without a column.
  struct CMidPileEntry;
  bool GetMidPileBoring(const CMidPileSource& src, const CMidPileEntry& e, const CVector& S, const CVector& E,
                        double (&l)[4]);
  // A boring record of the ground class 0-3, without its section and quantity.
  static CBMDataTemp NewMidPileBoringRecord(int nClass);
  // Piece brackets on the bearing beams and deck middle piles of a deck (deck list) and on the
  // site's middle piles (general list, one record per pile).
  void MakeBMPieceBracket();
  void MakeBMPieceBracketAtBearingBeam(const CKsarLinning* pDeck);
  void MakeBMPieceBracketAtLMidPile(const CKsarLinning* pDeck);
  void MakeBMPieceBracketAtTMidPile();
  // One record of count brackets of the section; nothing for a null section or a count below 1.
  void AddBMPieceBracket(const CDBMatBeam* pSection, LONG nCount, int bDeckList);
  // Bearing-beam angles and the girders' earth-retaining angles (deck list).
  void MakeBMBearingBeamAngle();
  void MakeBMJuhyeungAngle();
  // Girder bracing at the deck's middle (63, in the order) and ends (60, not in the order): one
  // place per bracing entry of a deck in use with main girders.
  void MakeBMJuhyeungBracingMid();
  void AddGirderBracing(LONG nCode);
  // Grouting (Grouting/): every kind 0-12 into its own list; S.G.R, L.W and J.S.P also get their
  // plant and machinery moves, L.W its seal and manchette tube.
  void MakeBMGrouting();
  void MakeBMGroutingSGR();
  void MakeBMGroutingLW();
  void MakeBMGroutingJSP();
  void MakeBMGroutingWithMoves(LONG nKind);
  // Drilling per ground class of the kind's sort records, with their injection records.
  void MakeBMGroutingPunching(LONG nKind);
  void MakeBMGroutingInject(LONG nKind, const CGroutingSortBM& sort);
  void MakeBMGroutingInjectSeal(LONG nKind, const CGroutingSortBM& sort);
  void MakeBMGroutingManChetteTube(LONG nKind, const CDoubleArray& lengths, double L);
  void MakeBMGroutingPlant(LONG nKind, double L);
  void MakeBMGroutingMachine(LONG nKind, double L);
  void AddGroutingMoves(LONG nKind, LONG nCode, double L, double dPerMove);
  // A bag record (cement of 40 kg per 200 l of grout) of the volume (m³) in the kind's list.
  void AddGroutingBags(LONG nKind, LONG nCode, const CGroutingSortBM& sort, double dVolume);
  static CBMDataTemp NewGroutingRecord(LONG nKind, LONG nCode);
  // Deletes the site's sort records.
  void ClearGroutingSort();
  // S.C.W walls (Wall/), in this order.
  void MakeBMSCWGuideBeam();
  void MakeBMSCWPunching();
  void MakeBMSCWSandSoil();
  void MakeBMSCWPileGround();
  void MakeBMSCWConcreteCutting();
  void MakeBMSCWPileDrive();
  void MakeBMSCWMixerPlant();
  void AddSCWMoves(LONG nCode, double dPerMove);
  // Every S.C.W segment: walls and segments in map order.
  void ForEachSCWBit(const std::function<void(CKsarRetainingWall&, CKsarRetainingWallBit&,
                                              const CKsarDBRetainingWall&)>& visit) const;
  // Earthwork volumes per band and soil class, then the floor (Earthwork/).
  void MakeBMEarthWork();
  // The section volumes of the values per soil class (areas in m² or floor widths in m), by the
  // site's volume method.
  void SumSectionVolumes(CDoubleArray& values, const std::function<void(const CKsarTogongDanmyun&, CDoubleArray&)>& get,
                         double dFactor) const;
  // The wall of the level's wale; null without either.
  const CKsarRetainingWall* WallOfWale(const CKsarSppStep& step, const CString& strWale) const;
  // Earth anchors, rock bolts, tie cables and soil nails (Support/).
  void MakeBMEarthAnchor();
  void MakeBMRockBolt();
  void MakeBMTieCable();
  void MakeBMSoilNail();
  // Monitoring instruments (Instrument/).
  void MakeBMInstrumentation();

  CKsarObj* m_pTempObj = nullptr; // not owned
  LONG m_nIdxTempObj = 0;
  CBMDataTempList m_arrBMData[kGroups];      // records per work group
  CBMDataList m_arrBMDataStd[kLists];        // 0 the site merged, g + 1 group g merged
  CBMSumStringList m_arrBMSumString[kLists]; // rows from merged list k
  CBMDataList m_arrBMDataGroup[kGroups];     // group g merged from its records
  CBMStringList m_arrBMString[kGroups];      // basis lines of group g
  CQnBaseBMStd* m_pQnBaseBM = nullptr;       // not owned
  CKsarOutBMStd* m_pOutBMStd = nullptr;      // not owned
  CStringArray m_sArrSortedSoilKey;
  CStringArray m_sArrNotes;
};
