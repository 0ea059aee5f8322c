// CKsarObj: one excavation site (temporary works object) of the project: its walls, support
// levels, decks, middle piles, groutings, instruments, earthwork and design sections, borings,
// detail types, take-off options and the settings of the input pages, with its stream.
#pragma once

#include "Site/KsarOptBMData.h"

#include "Arrays.h"
#include "Maps.h"
#include "Object.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "Values/DRect.h"
#include "Values/Vector.h"

#include <memory>

class CArchive;
class CKsarDataStd;
class CInputDlgRecommend;
class CKsarEasyBaseTempConst;
class CKsarOptionLayer;
class CKsarOptionProfile;
class CKsarLinning;
class CKsarRetainingWall;
class CKsarInstrumentation;
class CKsarPeaceBracket_TMidPile;
class CKsarSppStep;
class CKsarAnalysisSoilInfo;
class CKsarAnaysisConstruction;
class CKsarMapSoilAnalysis;
class CKsarSoilElasticAnalySis;
class CTDM_Manager;
class CKsarGrouting;
class CKsarTogongDanmyun;
class CLineInfoApp;
class CKsarSoilAnalysis;
class CKsarTMidPile;
class CKsarWale;
class CStringList;
class CVector;
class CPolygon;
class CTwinVectorArray;
class CSkedraDetailType;
class CVxLtEntityItem;
class CVxProgressBar;
class CVxEttManage;
class CKsarWallOffsetLineArray;
class CTempJewon;
class CTwVector;
class CPtrList;
class CKsarRaker;
class CKsarEarthAnchor;
class CKsarSoilNail;
class CKsarRockBolt;
class CKsarGroundInfo;
class CKsarGroundInfoEx;
class CBoringDataEx;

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

  // 18 H-stiffener extra lengths, V-stiffener crossing position, stand friction-angle source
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
  // The site pointer of the members of eight keyed maps, in this order: walls, support levels,
  // middle piles, instruments, groutings, decks, earthwork sections, middle-pile brackets (one
  // private step each; a step also relinks its members' own parts). The design sections are
  // linked by SetAnalysisTemp.
  void SetTempPointer();
  // Owner map and key of every member of the nine keyed maps, in declaration order.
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
  void SetName(const CString& strName) { m_strTempName = StorableText(strName); }
  CString GetDescription() const { return m_strTempDesc; }
  void SetDescription(const CString& strText) { m_strTempDesc = strText; }
  // The site's main item in the 3-D layer tree (item 0, not owned), or null.
  CVxLtEntityItem* GetLtItem() const { return m_pLtItem[0]; }
  void SetLtItem(CVxLtEntityItem* pItem) { m_pLtItem[0] = pItem; }
  double GetStandSpan() const { return m_dStandSpan; }
  void SetStandSpan(double dSpan) { m_dStandSpan = dSpan; }
  double GetStandDistFromStt() const { return m_dStandDistFromStt; }
  // Stand row placement: 0 from the start, 1 from the centre, 2 from the end.
  LONG GetStandTypeSort() const { return m_nStandTypeSort; }
  // User number of stands; 0 takes the number from the span.
  LONG GetStandUserCount() const { return m_nStandUserCount; }
  LONG GetStandCalcTypePhi() const { return m_nStandCalcTypePhi; }
  CString GetStandKeyGeoColSec() const { return m_strStandKeyGeoColSec; }
  BOOL IsHStiffnerBottom() const { return m_bHStiffnerBottom; }
  LONG GetPosLMinPile() const { return m_nPosLMidPile; }
  void SetPosLMidPile(LONG nPos) { m_nPosLMidPile = nPos; }
  LONG GetSppStepRecommand() const { return m_nSppStepRecommand; }
  void SetSppStepRecommand(LONG nMode) { m_nSppStepRecommand = nMode; }
  // H-pile layout: creation type, keep-spacing chain, first offset (m) and the chain's base wall,
  // entered at its start (TRUE) or end.
  LONG GetCreateTypeHPile() const { return m_nCreateTypeHPile; }
  void SetHPileRecommand(LONG nType) { m_nCreateTypeHPile = nType; }
  BOOL IsKeepDistHPile() const { return m_bKeepDistHPile; }
  void SetKeepDistHPile(BOOL bKeep) { m_bKeepDistHPile = bKeep; }
  double GetFirstHPileOffsetFrRetW() const { return m_dFirstHPileOffsetFrRetW; }
  void SetFirstHPileOffsetFrRetW(double dOffset) { m_dFirstHPileOffsetFrRetW = dOffset; }
  BOOL IsCreateHPileFrRetWallStt() const { return m_bCreateHPileFrRetWallStt; }
  CString GetBaseKeyRetWallForHPile() const { return m_strBaseKeyRetWallForHPile; }
  void SetBaseKeyRetWallForHPile(const CString& strKey, BOOL bEnterAtStart)
  {
    m_strBaseKeyRetWallForHPile = strKey;
    m_bCreateHPileFrRetWallStt = bEnterAtStart;
  }
  // Grouting settings: protrusion above the water level and depth below the rock level (m), and
  // the counts added on the left and right.
  double GetGroutingProtrusionWater() const { return m_dGroutingProtrusionWater; }
  void SetGroutingProtrusionWater(double d) { m_dGroutingProtrusionWater = d; }
  double GetGroutingUnderDepthStone() const { return m_dGroutingUnderDepthStone; }
  void SetGroutingUnderDepthStone(double d) { m_dGroutingUnderDepthStone = d; }
  LONG GetGroutingAddLeft() const { return m_nGroutingAddLeft; }
  void SetGroutingAddLeft(LONG n) { m_nGroutingAddLeft = n; }
  LONG GetGroutingAddRight() const { return m_nGroutingAddRight; }
  void SetGroutingAddRight(LONG n) { m_nGroutingAddRight = n; }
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
  INT_PTR GetOptLayerSize() const { return m_arrOptLayer.GetSize(); }
  // Selection options by index or first by name (null / -1 when absent).
  CKsarOptionLayer* GetOptLayer(LONG nIndex) const;
  CKsarOptionLayer* GetOptLayer(const CString& strName) const;
  LONG GetIdxOptLayer(const CString& strName) const;
  LONG GetIdxOptLayer(const CKsarOptionLayer* pOpt) const;
  CKsarOptionProfile* GetOptProfile(LONG nIndex) const;
  CKsarOptionProfile* GetOptProfile(const CString& strName) const;
  LONG GetIdxOptProfile(const CString& strName) const;
  LONG GetIdxOptProfile(const CKsarOptionProfile* pOpt) const;

  // ---- selection options (Site/KsarObjOptions.cpp) ------------------------------------------------------
  // A new option (owned by the site), appended for nPos < 0 or past the end, else inserted at nPos,
  // with one value per support level (per wall for a profile) and the name.
  CKsarOptionLayer* AddOptLayer(LONG nPos, const CString& strName);
  CKsarOptionProfile* AddOptProfile(LONG nPos, const CString& strName);
  // Removes and deletes option i (nothing outside the list) or the first option of the name.
  void RemoveOptLayer(LONG i);
  void RemoveOptLayer(const CString& strName);
  void RemoveOptProfile(LONG i);
  void RemoveOptProfile(const CString& strName);
  // Every option to one value per support level; every profile option to one value per wall (the
  // profile's values select walls in name order).
  void SetOptLayer();
  void SetOptProfile();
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

  // ---- retaining walls and decks (Site/KsarObjWallsDecks.cpp) --------------------------------------
  // The wall under the key, or null; the number of walls; the first key ("" without walls); every key.
  CKsarRetainingWall* GetRetainingWall(const CString& strKey) const;
  LONG GetRetainingWallSize() const { return static_cast<LONG>(m_mapRetainingWall.GetCount()); }
  CString GetRetainingWallFirstKey() const;
  void GetArrKeyRetWall(CStringArray& keys) const;
  // Position of the wall among the walls (by key); -1 for null or a wall not in the site.
  LONG GetIdxRetainingWall(const CKsarRetainingWall* pWall) const;
  // A new wall under its own key with this site and its owner map, named "W%2d" with the smallest
  // number from the wall count up that no other wall bears. The site owns it.
  CKsarRetainingWall* AddRetainingWall();
  // Asks the shell to delete the entities (and group entities) of the named walls as one undo step
  // ("흙막이벽 삭제", sent also when no key names a wall); the named walls still in the map
  // afterwards are deleted here.
  void RemoveRetainingWall(const CStringArray& keys);
  // TRUE, with the name, when two different walls bear the same name.
  BOOL IsSameRetainingWallName(CString& strName) const;

  // ---- wall line and wall chains (Site/KsarObjWallLine.cpp) -------------------------------------------
  // The first other wall (map order) whose upper start or end point is the wall's upper start
  // (bEnd 0) or end point in plan within 1e-5; null for a null wall or none.
  CKsarRetainingWall* GetNeighborRetainingWall(const CKsarRetainingWall* pWall, int bEnd) const;
  // Distinct wall group names in map order of first occurrence (FALSE only for a null list); the
  // name at an index ("" outside); their number.
  BOOL GetSoilGroupName(CStringArray* pNames) const;
  CString GetSoilGroupName(LONG nIndex) const;
  LONG GetSoilGroupSize() const;
  // Keys of group n's walls with segments (n < 0: every wall), in map order or, with bSort, along
  // the wall line (walls meeting end to end, whatever way each was drawn); FALSE when none.
  BOOL GetSoilGroup(LONG n, CStringArray* pKeys, BOOL bSort) const;
  // 0 .. k − 1 for the k walls of group n (every wall for n < 0).
  BOOL GetSoilGroup(LONG n, CDoubleArray* pList) const;
  // Every wall ordered by the number in its name ("W 1", "W 2", "W10"); FALSE without walls.
  BOOL GetSoilGroup_Sort(LONG nUnused, CStringArray* pNames, CStringArray* pKeys) const;
  // Walls along the line that profile n selects (one value per wall in name order); n < 0 every
  // wall along the line. TRUE when any.
  BOOL GetSoilGroup_Profile(LONG n, CStringArray* pKeys, int nUnused) const;
  LONG GetIdxSoilGroup(const CString& strKey) const { (void)strKey; return -1; }
  // Copies of the wall-line points; zero outside the rows.
  CVector GetIPUpper(LONG i) const;
  CVector GetIPLower(LONG i) const;
  // Extreme upper (lower) basic point over the walls by x (1), y (2) or z (3).
  CVector GetIPMaxSoilWall(LONG nType) const;
  CVector GetIPMinSoilWall(LONG nType) const;
  // Developed lower start (bStt) or end point of the wall: x summed along the walls in map order.
  CVector GetIPSoilLower_Exp(const CString& strKey, BOOL bStt) const;
  // Summed plan length of group n's walls (up to the keyed wall with bStop), half up at 4 decimals.
  double GetLengthSoilExp(LONG n, const CString& strKey, BOOL bStop) const;
  // Unit vector from the wall's upper start to its lower start; (0, 0, −1) when they coincide,
  // zero without the wall.
  CVector GetVDirSoilWall(const CString& strKey) const;
  // TRUE when the two walls run the same way; FALSE when either is missing.
  BOOL IsSoilWallEqualDir(const CString& strKeyA, const CString& strKeyB) const;
  // Highest (lowest) segment elevation of the group's walls in mm; bExt adds the side-pile
  // protrusion (subtracts the embedment), both mm, converted to m first.
  double GetELMaxSoilGroup(LONG n, BOOL bExt) const;
  double GetELMinSoilGroup(LONG n, BOOL bExt) const;
  double GetELMaxSoilArray(const CStringArray* pKeys, int nUnused) const;
  // Default support-level elevations (m), highest first.
  void GetArrElevRWalls(CDoubleArray& arr) const;
  // 1.5 for the first level in recommendation mode, else 2.5 (m).
  double GetSppStepLevelOffset(BOOL bFirst) const;
  CString GetFirstKeyDataRWall() const;
  // Key of the nearest wall that the perpendicular from the plan point meets, dDist the distance
  // along it from its upper start; "" (dDist unchanged) when none.
  CString GetPerPointSoilWall(const CString& strUnused, CDPoint pt, double& dDist) const;
  // Upper points of the walls that follow one another in map order.
  void GetAllRetaingWallOnTop(CVectorArray& arr) const;
  // The upper points of all walls as one outline around the area between them: from the first wall
  // in map order, each next wall from its end nearest to the outline's last point (repeats dropped).
  void GetAreaOfWallTops(CVectorArray& arr) const;
  // One offset line per wall with segments (map order): the upper points moved towards the
  // excavation by half the side-pile width; an end with a neighbour is met with the neighbour's
  // line (z of the wall's own upper point there), or is one of the wall's upper points when the
  // lines do not meet.
  void GetOffsetLineRetWall(CKsarWallOffsetLineArray& lines) const;
  // FALSE when analysed side n's elastic input holds its ten soil-layer lists at one non-zero
  // length, and for n < 0 or no input; TRUE otherwise (the soil-constant defaults then apply).
  BOOL IsDefaultGibanGeonSu(LONG n) const;
  // TRUE when an earth anchor of the site belongs to a wall of group n; their number.
  BOOL IsAnchor(LONG n) const;
  LONG GetEarthAnchorSize(LONG n) const;
  // Wall-line rows from an exchange file: the upper row from the first points of pUpper, the lower
  // row the same points at the z of pLower's first point; then the root's wall defaults with the
  // catalogue index nType for the walls' top segments.
  void SetSoilIPData(LONG nType, CTwinVectorArray* pLower, CTwinVectorArray* pUpper);
  // A new deck under its own key with this site and its owner map, named "노면복공%2d" (deck name and
  // member name) with the number of decks. The site owns it.
  CKsarLinning* AddBokgong();
  CKsarLinning* GetLining(const CString& strKey) const;
  LONG GetBokgongSize() const { return static_cast<LONG>(m_mapLinning.GetCount()); }
  CString GetLiningFirstKey() const;
  // Deletes the deck of the key (nothing for another key); every deck; all decks (bAll) or only the
  // decks not in use, their bearing beams first.
  void RemoveBokgong(const CString& strKey);
  void SetDeleteBokgong();
  void DeleteBokgong(int bAll);

  // ---- deck layout on the site (Site/KsarObjDeckLayout.cpp) ------------------------------------------
  // The site's deck item of the 3-D entity tree ("복공"); null before the tree is made.
  CVxLtEntityItem* GetLtItemLinning() const { return m_pLtItem[5]; }
  void SetLtItemLinning(CVxLtEntityItem* pItem) { m_pLtItem[5] = pItem; }
  // Deck middle-pile settings (mm): protrusion height above the bearing beam, depth below the base.
  double GetLMidPileProtrusion() const { return m_dMidPileProtrusion; }
  double GetLMidPileUnderDepth() const { return m_dMidPileEmbedDepth; }
  // A new deck from the outline (closed, at the outline's highest z) with its group items; the points
  // are used up. An empty outline makes no deck.
  void SetLinningCreate(CVectorArray outline);
  // Key of the first deck whose outline holds the point; "" when none does.
  CString GetLinningKeyInPoint(CDPoint pt) const;
  // The largest number of outline points among the decks; 0 without decks.
  LONG GetLinningMaxPoint() const;
  // Plan centroid of the polygon (repeated points dropped) at the first point's z; the vertex mean
  // for a polygon of zero area; (0, 0, 0) for an empty list.
  CVector GetCenterPointAtPolygon(CVectorArray points) const;
  // The point farthest from vFrom (the later one at equal distances); the zero vector for none.
  CVector GetVectorAtStt(CVectorArray points, CVector vFrom) const;
  // The two-line pick: takes the record under the cursor as the first or second line.
  int IsAddBokgong();
  // TRUE (and the pick reset) when the two picked lines, lengthened by 500 at both ends, cross.
  int IsCrossBogkong();
  // (length, bracing interval, bracing catalogue index) of every girder bracing of a deck in use.
  LONG GetJuHyeungBracingData(const CString& strDeckKey, CVectorArray& out) const;
  // Marks every main girder of every deck with the number of wall top lines its entity crosses.
  void SetMainGirderAtReWall();
  // Sum (mm) over the walls with a catalogue record whose top line a-b crosses of half their
  // side-pile width (the side-pile section's depth for side-pile kind 0).
  double GetMeetJuhyeungSoilWallDist(CDPoint a, CDPoint b) const;
  // TRUE when the plan segment meets a lining board of any deck.
  int IsMeetLinningBoardAtDanmyeon(CVector a, CVector b) const;
  // Deck-side requests that have no effect in this program: each does nothing or answers the
  // constant shown (FALSE, 0, null, 0.0).
  BOOL IsOmitStiffner(const CString&, const CString&) const { return FALSE; }
  void SetStrutDataOffsetApply(LONG, LONG, LONG, LONG, double) {}
  void SetDefaultHStiff(int, LONG, double, double) {}
  void SetCalcProtrusionHInBokgong(LONG, LONG, int) {}
  void GetMidPileInBearingBeam(LONG, LONG, CDoubleArray&) const {}
  void InsertTogong(CKsarTogongDanmyun*, LONG, int) {}
  int IsBokgngMidPileDan(LONG, CDoubleArray&, CDPointArray&) const { return 0; }
  int GetMidPileLeftRightJuhyeung(LONG, CDoubleArray&, CDPointArray&) const { return 0; }
  CObject* GetPieceBraDB(const CString&, const CString&, int) const { return nullptr; }
  double GetLengthJuhyeung(LONG, CDPoint&, CDPoint&, LONG) const { return 0.0; }
  double GetCtcBokgongMidPile(LONG, LONG, LONG, LONG) const { return 0.0; }
  void SetDefalutMidPileInBearingBeam(CString, LONG, LONG, double) {}
  // Number of deck member tables; rows of the deck table.
  LONG GetLinningTableSu() const;
  LONG GetBokgongTableSize() const;
  // 0 when the design section taken for the deck's plate type (the last one cutting a deck of that
  // type, else section 0) exists with its cross-section; -1 without it or without the deck. The flag
  // is not used.
  LONG GetPileIndexBearingBeam(const CString& strDeckKey, LONG nFlag) const;

  // ---- support levels, middle piles, brackets, instruments, selections (Site/KsarObjSupport.cpp) ----
  // The level under the key, or null; the number of levels; the first level whose index equals
  // nIndex, or null; the key of that very level / of the first level with the index ("" when none).
  CKsarSppStep* GetDataSppStepKey(const CString& strKey) const;
  LONG GetSizeDataSppStep() const { return static_cast<LONG>(m_mapSppStep.GetCount()); }
  CKsarSppStep* GetDataSppStep(LONG nIndex) const;
  CString GetKeyDataSppStep(const CKsarSppStep* pStep) const;
  CString GetKeyDataSppStep(LONG nIndex) const;
  // Elevation (m) of the level under the key / of that level; 0 when absent.
  double GetELSppStep(const CString& strKey) const;
  double GetELSppStep(const CKsarSppStep* pStep) const;
  CString GetFirstKeyDataSppStep() const;
  // A new level with this site and its owner map. An empty key: under its own key, named
  // "SupportingStep%2d" with the level count, index count - 1. A key: under that key (its own key
  // set to it), taking over the name of the level held there, which is deleted.
  CKsarSppStep* AddDataSppStep(const CString& strKey);
  // Asks the shell to delete the entities and group entities of the named levels as one undo step
  // ("지보단수 삭제", sent also when no key names a level); the named levels still in the map
  // afterwards are deleted here.
  void RemoveDataSppStep(const CStringList& keys);
  // The first wale of the key over the levels, or null.
  CKsarWale* GetWale(const CString& strKey) const;
  // Every level emptied of its members (levels by index 0 to count - 1; missing indices skipped).
  void DeleteStandAll();
  void SetDefaultEasyInputStand() { DeleteStandAll(); }
  // Middle piles: null for an empty or unknown key; in a group (null for an empty group or key).
  CKsarTMidPile* GetDataMidPile(const CString& strKey) const;
  CKsarTMidPile* GetDataMidPile(const CString& strGroup, const CString& strKey) const;
  CString GetKeyDataMidPile(const CKsarTMidPile* pPile) const;
  LONG GetSizeDataMidPile() const { return static_cast<LONG>(m_mapTMidPile.GetCount()); }
  LONG GetSizeDataMidPile(const CString& strGroup) const;
  // A new pile: empty key - its own key, named "MidPile%2d" with the count; a key - under that key,
  // taking over the name of the pile held there, which is deleted. This site, owner map set.
  CKsarTMidPile* AddDataMidPile(const CString& strKey);
  void RemoveDataMidPile(const CString& strKey);
  void RemoveDataMidPileGroup(const CString& strGroup);
  // Every group name of the site's middle piles, then of each deck's middle piles, once each in the
  // order of first occurrence (nothing for null); a group name none of them carries yet:
  // "중간파일 그룹-%d" from the number of names plus one, counted up until free.
  void GetMidPileGroupName(CStringArray* pOut) const;
  CString GetMidPileGroupName() const;
  // TRUE with the pile's entity ends; FALSE without pile or beam entity.
  BOOL GetVPosMiddlePile(const CString& strKey, CVector& vStt, CVector& vEnd) const;
  // Distance between those ends (m); 0 when they are missing.
  double GetLenMidPile(const CString& strKey) const;
  // Answers TRUE and sets nothing.
  BOOL GetVPosLMidPile(const CString& /*strKey*/, CVector& /*v1*/, CVector& /*v2*/, CVector& /*v3*/, int /*n*/) const
  {
    return TRUE;
  }
  // Piece brackets on middle piles.
  LONG GetSizeDataMidPile_PeaceBracket() const { return static_cast<LONG>(m_mapPeaceBracketTMidPile.GetCount()); }
  CKsarPeaceBracket_TMidPile* GetDataMidPile_PeaceBracket(const CString& strKey) const;
  CString GetKeyDataMidPile_PeaceBracket(const CKsarPeaceBracket_TMidPile* pBracket) const;
  // A new bracket under its own key named "PeaceBracket", with this site and its owner map.
  CKsarPeaceBracket_TMidPile* AddDataMidPile_PeaceBracket();
  // Instruments: by key; all; of a level (every level for an empty key) and type (every type for
  // -1); the keys of a type; per type the first key of that type on the level.
  CKsarInstrumentation* GetInstrumentation(const CString& strKey) const;
  LONG GetInstrumentationCount() const { return static_cast<LONG>(m_mapInstrumentation.GetCount()); }
  LONG GetInstrumentationCount(const CString& strStepKey, LONG nType) const;
  void GetArrInstruKeyByType(LONG nType, CStringArray& keys) const;
  void GetArrInstruKeyByTypeInSppStep(const CString& strStepKey, CStringArray& keys) const;
  // A new instrument under its own key with this site and its owner map.
  CKsarInstrumentation* AddInstrumentation();
  void RemoveInstrumentation(const CString& strKey);
  // Selections of the plan view: the number of selected deck records; the first record under the
  // cursor (-1 when none); the first stand record of a kind under the cursor (single stands: -1
  // matches every kind); the first middle-pile (kind 3) / stiffener (kind 2) record under the
  // cursor, -1 when none, also for an empty list.
  LONG GetSelectSel() const;
  LONG GetCloseSel() const;
  LONG GetSelectStand(LONG nKind, BOOL bStand) const;
  LONG GetSelectMidPile() const;
  LONG GetSelectStiff() const;

  // ---- design, analysis and earthwork sections, groutings (Site/KsarObjSections.cpp) ---------------
  // The design section under the key / the i-th in map order, or null; their number.
  CKsarMapSoilAnalysis* GetDesingSec(const CString& strKey) const;
  CKsarMapSoilAnalysis* GetDesingSec(LONG i) const;
  LONG GetDesignSecSize() const { return static_cast<LONG>(m_mapDesignSec.GetCount()); }
  // Position of the design section among the design sections, -1 for null or absent.
  LONG GetIdxAnalysis(const CKsarMapSoilAnalysis* pSection) const;
  // A new design section filed under a new GUID, which is also its data key, with this site and its
  // owner map. The site owns it.
  CKsarMapSoilAnalysis* AddDesignSec();
  void RemoveDesignSec(const CString& strKey);
  // bAll: every design section; else the one of the key (nothing for an empty key).
  void DeleteDesingSec(BOOL bAll, const CString& strKey);
  // The legacy analysis sections: n long; a new one appended (negative position) or inserted, with
  // this site; element i or null; removal of element i (nothing outside); their number.
  void MakeAnalysis(LONG n);
  CKsarSoilAnalysis* AddAnalysis(LONG nPos);
  CKsarSoilAnalysis* GetAnalysis(LONG i) const;
  void RemoveAnalysis(LONG i);
  LONG GetAnalysisSize() const { return static_cast<LONG>(m_arrAnalysis.GetSize()); }
  // The analysed sides, numbered from 0 over the design sections in order and over the side records
  // of each section's cross-section, counting only records with the analysis flag set: the record
  // of side n (null when there are fewer); its index in its cross-section (-1); the analysis model
  // of side n (the construction-stage one with bConstruction; a section whose model list of that
  // kind is shorter than its side records first gets it rebuilt); the elastic-analysis input of
  // side n; the design section holding side n. Null (or -1) when there is no side n.
  CKsarAnalysisSoilInfo* GetAnalysisSoilInfoByAna(LONG n) const;
  LONG GetAnalysisSoilInfoIndex(LONG n) const;
  CTDM_Manager* GetSoilTDMManager(LONG n, BOOL bConstruction);
  CKsarSoilElasticAnalySis* GetSoilElasticAnalySis(LONG n) const;
  CKsarMapSoilAnalysis* GetAnalysisByElas(LONG n) const;
  // Groutings: by key or null; their number; always null by group; a new one under its own key with
  // this site and its owner map (owned by the site); removal (nothing when absent).
  CKsarGrouting* GetGrouting(const CString& strKey) const;
  LONG GetGroutingSize() const { return static_cast<LONG>(m_mapGrouting.GetCount()); }
  CKsarGrouting* GetGroutingAtGroup(LONG nUnused) const;
  CKsarGrouting* AddGrouting();
  void RemoveGrouting(const CString& strKey);
  // Earthwork sections: by key or the i-th in map order, or null; their number; a new one filed
  // under a new GUID that is also its data key, with this site and its owner map; removal.
  CKsarTogongDanmyun* GetTogongDanmyun(const CString& strKey) const;
  CKsarTogongDanmyun* GetTogongDanmyun(LONG i) const;
  LONG GetTogongSize() const { return static_cast<LONG>(m_mapTogongDanmyun.GetCount()); }
  CKsarTogongDanmyun* AddTogongDanmyun();
  void RemoveTogongDanmyun(const CString& strKey);

  // ---- earthwork sections in index order and the slicing of the excavation (Site/KsarObjTogong.cpp)
  // Keys ordered by section index (equal indices in map order).
  void GetArrKeyEarthWorkByIdx(CStringArray& keys) const;
  CKsarTogongDanmyun* GetTogong(const CString& strKey) const { return GetTogongDanmyun(strKey); }
  // The section at that position of the ordered key list, or null.
  CKsarTogongDanmyun* GetTogong(LONG nIdx) const;
  // Keys of the sections without earthwork areas or bottom-line lengths, in index order; their number.
  INT_PTR GetNeedClacBMData(CStringArray& keys) const;
  double GetRangeSecOfEarthWork(LONG nIdx) const;
  // The next (bNext) or previous section in index order, or null.
  CKsarTogongDanmyun* GetLinkEarthWork(const CKsarTogongDanmyun* pSec, BOOL bNext) const;
  // Every section (bAll), or the one of the key when the key is not empty and bKeep is clear.
  void DeleteTogong(BOOL bAll, const CString& strKey, BOOL bKeep);
  BOOL IsTogong(const CString& strKey) const { return !strKey.IsEmpty() && GetTogong(strKey) != nullptr; }
  // Plan rectangle (m) of the walls' upper end points (top the largest y); zeros without walls.
  CDRect GetSoilWallRange() const;
  // Distinct (0.00001) meetings of the line through p1, p2 with the rectangle's sides; with exactly
  // two, p1 and p2 become them in the line's own orientation.
  static LONG LineInRect(const CDRect& r, CDPoint& p1, CDPoint& p2);
  // unit(a - b) and its opposite.
  static void GetLineSideDir(const CVector& a, const CVector& b, CVector& dir1, CVector& dir2);
  // The line through a, b clipped to the wall rectangle, ordered like a - b and rounded to 6
  // decimals; FALSE (outputs untouched) when it does not meet it in two points.
  BOOL GetSoilWallFirstSliceLine(const CDPoint& a, const CDPoint& b, CVector& v1, CVector& v2) const;
  // Parallel slice lines h apart across the rectangle, from the farthest right-hand one through
  // p1-p2 to the farthest left-hand one; 0 with a message box when p1-p2 misses the rectangle.
  LONG GetTogongRectSlicePoints(const CDRect& r, const CDPoint& u, CDPoint p1, CDPoint p2, CDPointArray& first,
                                CDPointArray& second, double h) const;
  // Segments (two points each) where the slice lines (along u, or each along its own ends with
  // GetTogongSlicePointsSeg) cross the walls, with two wall indices per segment and one slice number
  // per segment; the number of segments. Max length: the longest wall-to-wall segment (5000 when
  // none for the direction variant, 0 for the segment variant).
  LONG GetTogongSlicePoints(const CDPoint& u, const CDPointArray& first, const CDPointArray& second,
                            CDPointArray& segs, CLongArray& walls, CLongArray& slices, double& dMaxLen) const;
  LONG GetTogongSlicePointsSeg(const CDPointArray& first, const CDPointArray& second, CDPointArray& segs,
                               CLongArray& walls, CLongArray& slices, double& dMaxLen) const;
  // The points of one slice line sorted along u and paired with their segment ends; the new count.
  static LONG GetSliceLineImportToPoints(const CDPoint& u, CDPointArray& pts, CLongArray& idx);
  // Sorts collinear points along u from the one ahead (backwards with bForward); FALSE and both lists
  // emptied when they are not collinear with u.
  static BOOL GetDirectionSort_Vector(const CDPoint& u, CDPointArray& pts, CLongArray& idx, BOOL bForward);
  // The value cut at 2n decimals and rounded at n, on numbers alone (EarthworkRound).
  static double MyRound(double dValue, LONG nDecimals);
  // from < a < to; across 0 (from > to): a <= to or a >= from.
  static BOOL IsIntoAngle(double a, double from, double to);
  // Centre-out points h apart on the diagonal of an lx x ly box, sorted by x.
  static void GetHalfDist(CDPointArray* pPoints, double lx, double ly, double h);
  static void GetDoubleArrayDistTogong(CDoubleArray& values) { values.RemoveAll(); }

  // ---- earthwork slice lines by alignment station, and chain ordering (Site/KsarObjEarthwork*.cpp)
  // The alignment is the first line of pAlign (mm inside it); stations and plan points here are m.
  // First and last station of the walls' upper end points projected on the alignment; both stay as
  // passed when no point projects (or without alignment).
  void GetStationImportSoilWall(const CLineInfoApp* pAlign, double& dSttSta, double& dEndSta) const;
  // Appends (without emptying) one slice line per station step h from dStation that crosses the
  // rectangle: the line 1000 m to either side of the alignment at that station, clipped. From a start
  // inside the walls' station range the lines below it come first (descending), then those above.
  // Returns the number of lines in first; h <= 0 visits dStation alone.
  LONG GetTogongRectSlicePoints(const CDRect& r, CDPointArray& first, CDPointArray& second,
                                const CLineInfoApp* pAlign, double dStation, double h) const;
  // Orders the points into a nearest-neighbour chain from the end of the farthest pair that lies
  // ahead along u; identifiers follow their points (equal points take the chosen one's identifier).
  static void GetSortPtData(const CVector& u, CVectorArray& pts, CLongArray& ids);
  // The design and analysis sections (with their cross-sections) and the earthwork sections get this
  // site; run after a load and by a caller that keeps a copied site.
  void SetAnalysisTemp();

  // ---- corner struts and the section-to-side mapping (Site/KsarObjCornerStrut.cpp) -----------------
  // Buckling length (m) of the corner strut keyed strStrutKey in the level strStepKey about the
  // strong axis (bStrong) or the weak one, with the formula text the design report prints; 0 with
  // the text untouched when the level, the strut, its wale or its beam ends are missing.
  double GetLengthConerStrut(const CString& strStepKey, const CString& strStrutKey, CString& strFormula, int bStrong,
                             int nUnused) const;
  // The analysed-side number of the first analysed side of design section nSec (the number that
  // GetSoilElasticAnalySis and GetSoilTDMManager take); -1 when there is none.
  LONG GetAnalysisIndexOfDesignSec(LONG nSec) const;
  // 1 when an end of stand A-B lies within dTolerance of P (plan) and P lies within dTolerance of
  // the line AB: the nearer end (B on a tie) goes to ptEnd.
  int IsCrossSectionStand(const CDPoint& P, const CDPoint& A, const CDPoint& B, CDPoint& ptEnd, double dTolerance) const;
  // 1 when the plan point lies on a wall: 0 <= distance along it from its upper start <= its plan
  // length and less than 0.5 m from it across.
  int IsStickPointAtRetain(const CVector& vPoint) const;
  // Scale of the key plan by the number of walls: up to 10 1.0, 20 1.5, 30 2.0, 40 2.5, more 3.0.
  double GetKeyPlanScale() const;
  // 1 when the site has a grouting.
  int IsGroutingAtTemp() const { return m_mapGrouting.GetCount() > 0 ? 1 : 0; }

  // ---- default construction stages of an analysed side n (Site/KsarObjConstruction.cpp) ----------
  // Index of the last stand of the kind in design section nSec's cross-section; -1 when none.
  LONG GetDanmyunDetailStand(LONG nSec, LONG nKind) const;
  // The construction-stage model of analysed side n; null when there is none.
  CKsarAnaysisConstruction* GetConstructionByEla(LONG n) const;
  // Number of excavation steps of side n's construction-stage analysis model (DAVOR steps marked
  // as excavation); 0 when anything is missing. Changes nothing.
  LONG GetDiggingStepSize(LONG n);
  // Rebuild one list of side n's model: the stands from the supports the section cuts (deck first,
  // then from the top down), the install/removal catalogue, the steps, the water records, the
  // merged-wall records. Nothing when the side's input, design section or model is missing.
  void SetDataDefaultConstruction_Stand(LONG n);
  void SetDataDefaultConstruction_StepData(LONG n);
  void SetDataDefaultConstrutcion_Step(LONG n);
  void SetDataDefaultConstrutcion_Water(LONG n);
  void SetDataDefaultConstrutcion_HapWall(LONG n);

  // ---- bearing capacity of deck middle piles (Site/KsarObjMidPileQu.cpp) ---------------------------
  // Ultimate bearing capacity of the deck middle pile pileKey of deck deckKey, with the soil layers
  // of design section nSec's first analysed side; values and layers receive the formula's terms.
  // The user's stored value when the site takes user capacities; 0 when anything is missing.
  double GetMidPileQu(LONG nSec, const CString& strDeckKey, const CString& strPileKey, CDoubleArray& values,
                      CDPointArray& layers);
  // Stores GetMidPileQu into every deck middle pile named by the design sections' deck records.
  void SetCalcMidPileBokgong_Qu();

  // ---- default deck design data of the design sections (Site/KsarObjDeckDesign.cpp) --------------
  // Phase 0 truck load, 1 main-girder records, 2 bearing-beam records, 3 deck middle piles (-1: all
  // in that order) for design section nSec (-1: all), over the deck records with their design
  // switch on; phases -1 and 2 first rebuild the bearing-beam records of every record with a deck.
  // Phase 3 first cuts the deck again when a record's pile lists are out of step.
  void SetDefaultBokgongCalc(LONG nPhase, LONG nSec);
  // Rebuilds the bearing-beam design records of deck record nDeck (-1: all) of design section nSec
  // (-1: all) (Site/KsarObjSectionBearingDesign.cpp): one per pair of consecutive bearing beams of
  // the deck along the section, numbered on from 1 over the whole call, with both beams' catalogue
  // and bracket indexes, pile spacings (m) and bolt counts.
  void SetDesignBearignBeam(LONG nSec, LONG nDeck);
  // Plan distance (m) from the deck middle pile to the nearest other pile under the same bearing
  // beam; 0 when the deck or pile is missing or the pile stands alone.
  double GetCtcLinningMidPile(const CString& strDeckKey, const CString& strBearingKey, const CString& strPileKey) const;
  // The same for a middle pile of the site among those of the stand; alone: its catalogue spacing.
  double GetCtcMidPile(const CString& strPileKey, const CString& strStandKey) const;
  // Buckling length (m) of a deck middle pile in design section nSec (GetDeckPileBracing): the same
  // about the strong (bStrong) and the weak axis; 0 when anything is missing.
  double GetLengthMidPileBokgong(LONG nSec, const CString& strDeckKey, const CString& strPileKey, int bStrong) const;
  // The crossed middle piles of design section nSec that have no stored elevations (top and bottom
  // both 0) take the top and bottom of the site's pile at their index (map order; beam ends, mm);
  // nothing without the section or the pile.
  void GetDanmyeonBearingBeamPoint(LONG nSec);
  // Clear length (m) of main-girder span nSpan of deck record nDeck of analysed side nAna.
  double GetLengthMainGirder(LONG nAna, LONG nDeck, LONG nSpan) const;

  // ---- side-pile and anchor length tables by ground class (Site/KsarObjSectionLengthTables.cpp) --
  // Appends one row per side pile of the walls of profile option nProfile (-1: the walls of every
  // soil group) to m_arrPile, stations running on along the walls (sheet-pile walls skipped); a pile
  // without a geological column gets a row without lengths. Returns the number of rows.
  LONG ComputePile(LONG nProfile);
  // Appends one row per earth anchor with a wall, position and geological column to m_arrAnchor:
  // its lengths through the ground classes from its head to its tip. Returns the number of rows.
  LONG ComputeAnchor();
  LONG GetPileSize() const { return static_cast<LONG>(m_arrPile.GetSize()); }
  LONG GetAnchorSize() const { return static_cast<LONG>(m_arrAnchor.GetSize()); }
  // The keys of the site's middle piles in map order; nothing for a null list.
  void GetMidPileGroupSort(CStringArray* pKeys) const;

  // ---- table queries of the quantity tables and input pages (Site/KsarObjSectionTables.cpp) -----
  // Struts in use with beam ends and a catalogue type that is no reinforcement (lengths m with their
  // level keys) / main girders in use of the decks in use (lengths rounded to mm, deck keys, and the
  // girders when pGirders is given), shortest first, equal lengths in the order met.
  void GetLengthMinStrut(CDoubleArray& lengths, CStringArray& stepKeys, CStringArray& strutKeys) const;
  void GetLengthMinJuhyeung(CDoubleArray& lengths, CStringArray& deckKeys, CStringArray& girderKeys,
                            CPtrArray* pGirders) const;
  // Rows of the general plan's member table for the level (two section names a row, 0 without the
  // level), from the distinct section names of each group: its wales in use, struts, anchors, tie
  // cables, rakers on its wales, the middle piles of the site and decks, small and large vertical
  // stiffeners and the rolled side piles of the walls (Site/KsarObjSectionPlanTable.cpp). The walls
  // get this site. AtGroup: the sum over the levels that support-level option nOption selects
  // (value 1.0); 0 without the option.
  LONG GetGenPlanTableRows(const CString& strStepKey);
  LONG GetGenPlanTableRowsAtGroup(LONG nOption);
  // Beam-type code of a section name: "H" 0; "L" 3 for an equal angle of the section database,
  // else 2; "ㄷ" 4; "I" 1; else 0.
  LONG SetBeamType(const CString& strName) const;
  // Side piles of every wall; struts, tie cables, rakers, anchors, rock bolts, soil nails of the
  // listed levels (keys without a level add nothing).
  LONG GetSizeSidePile() const;
  LONG GetSizeStrut(const CStringArray* pStepKeys) const;
  LONG GetSizeTieCable(const CStringArray* pStepKeys) const;
  LONG GetSizeRaker(const CStringArray* pStepKeys) const;
  LONG GetSizeEarthAnchor(const CStringArray* pStepKeys) const;
  LONG GetSizeRockBolt(const CStringArray* pStepKeys) const;
  LONG GetSizeSoilNail(const CStringArray* pStepKeys) const;
  // The first wale in use of the level whose wall-side face (mm) crosses the stand A-B (mm) nearer
  // to A (bNearA) or to B; empty when none.
  CString GetKeyWaleMeetAtStand(const CString& strStepKey, const CDPoint& ptA, const CDPoint& ptB, int bNearA) const;
  // The walls by distinct name (a later wall of a name replaces the earlier): their keys (bKeys) or
  // names; entry i of that list (empty outside); the index of the first wall of the name (-1); the
  // key of the first wall of the soil groups with the name (empty when none).
  void GetKeyRetWallByName(CStringArray& out, int bKeys) const;
  CString GetKeyRetWallByCombo(LONG i, int bKeys) const;
  LONG GetReWallComboByString(const CString& strName) const;
  CString GetRetainWallKeyAtAnalysis(const CString& strName) const;
  // A stiffener group name of the level not yet in use: "수평보강재 그룹-%d" (or "수직보강재 그룹-%d"
  // with bVertical) from the number of groups + 1 upwards.
  CString GetStiffnerGroupName(const CString& strStepKey, LONG bVertical) const;
  // The key of the level with that level index; empty when none.
  CString GetSppKeyFromDan(LONG nIndex) const;
  void SetHStiffnerBottom(int bBottom) { m_bHStiffnerBottom = bBottom; }

  // ---- steel take-off (TakeOff/KsarObjTakeOff*.cpp) ---------------------------------------------
  // Rebuilds m_arrJewon: the sixteen builders in their fixed order (sheet piles, side piles,
  // rakers, struts, corner braces, middle piles, horizontal and vertical stiffeners, horizontal
  // bracing, wales, deck plates, main girders, girder angles, bearing beams, deck middle piles,
  // girder bracing), then the list sorted by CompareForList. A non-zero bResetBurying first sets
  // every member's buried length to 0. Progress (0-100, "강재집계 수량 중...") goes to pProgress when
  // given. FALSE when a builder failed: the list and the raker work lists are then left empty.
  BOOL MakeJewonListAll(int bResetBurying, CVxProgressBar* pProgress = nullptr);
  // The grouped lists: copies of m_arrJewon's records, records of the same piece (IsSameBuje)
  // merged into the first one met (count and weights added), sorted by CompareForList,
  // CompareForJewon and CompareForLength.
  void MakeJewonListBuje();
  void MakeJewonListJewon();
  void MakeJewonListLength();
  // The builders append to m_arrJewon (never clearing it); each skips members whose catalogue
  // record, section or beam ends are missing.
  void MakeJewonList_SheetPile(int bResetBurying);
  void MakeJewonList_SidePile(int bResetBurying);
  void MakeJewonList_Raker(int bResetBurying);
  void MakeJewonList_Strut(int bResetBurying);
  void MakeJewonList_Strut_Bracket(int bResetBurying);
  void MakeJewonList_MiddlePile(int bResetBurying);
  void MakeJewonList_HStiffner(int bResetBurying);
  void MakeJewonList_VStiffner(int bResetBurying);
  void MakeJewonList_HBracing(int bResetBurying);
  void MakeJewonList_Wale(int bResetBurying);
  void MakeJewonList_Bokgong(int bResetBurying);
  void MakeJewonList_Juhyeung(int bResetBurying);
  void MakeJewonList_Juhyeung_Angle(int bResetBurying);
  void MakeJewonList_BearingBeam(int bResetBurying);
  void MakeJewonList_BokgongMiddlePile(int bResetBurying);
  void MakeJewonList_GirderBracing(int bResetBurying);
  // Raker base piles alone (kind 5, base section of the raker, appended to m_arrJewon directly).
  void MakeJowonList_RakerPile(int bResetBurying);
  // Raker base wales alone: per level, its first raker's base wale (kind 4, the raker's section,
  // the plan length between the two base points of the level's raker-base geometry), appended
  // to m_arrJewon directly; nothing when the geometry gives another number of points.
  void MakeJowonList_RakerWale(int bResetBurying);
  // Number of side piles in use whose cross line (2 x 1000 across the pile at its start, in plan)
  // meets the segment a-b lengthened by 100 at both ends; positions in the units of the piles.
  LONG GetPieceBracketBM(CDPoint a, CDPoint b) const;
  // Writes the buried length of every record of m_arrJewon back into the member its keys name
  // (records whose keys or member do not resolve are skipped).
  void SetSaveBurying();
  // Group (first take-off column) and division (second column) texts of a record of this site,
  // from the entity names of its owner and member; empty when a link is missing.
  CString GetStringKindMain(const CTempJewon* pJewon) const;
  CString GetStringKindSub(const CTempJewon* pJewon) const;
  // Soil areas of the earthwork section of the key per earthwork soil class (m_arrTogongSoilName):
  // the cells lying between the two levels (m), area x 1000000. Empty for an unknown key.
  void GetSoilCellData(const CString& strKey, double dUpper, double dLower, CDoubleArray& areas) const;
  // Replaces the earthwork soil-class names (an empty list keeps the current ones); the four defaults.
  void SetTogongSoilName(const CStringArray& names);
  void SetDataDefaultSoilName();
  // Distance (mm) from the first to the last side pile of soil group n along the group's wall chain
  // (GetSidePileDist); 0 for a negative index or a group without piles.
  double GetSidePileLen(LONG n) const;

  // The copy's take-off (step 16 of operator=): the copied members are first linked to this site
  // (SetTempPointer, InitSmartData), so that the rebuild reads this site's members and catalogue,
  // then MakeJewonListAll(FALSE).
  void RebuildTakeOffOfCopy();

  // ---- usage counters of the member-detail sheets (TakeOff/KsarObjDetailCounters.cpp) ------------
  // Number of members of the site whose catalogue type (or section) bears the name, walking the
  // support levels, walls and decks in map order; 0 on a site without such members. The member kind
  // of WeldJoint (0 side piles, 1 wales, 2 middle piles), BoltJoint (0 struts, 1 rakers) and
  // Bracket (0 earth anchors, 1 struts, 2 rakers) selects what is walked; another kind gives 0.
  LONG GetDetailSizeDataStrut(const CString& strName) const;
  LONG GetDetailSizeDataHwata(const CString& strName) const;
  LONG GetDetailSizeDataRaker(const CString& strName) const;
  LONG GetDetailSizeDataTieCable(const CString& strName) const;
  LONG GetDetailSizeDataAnchor(const CString& strName) const;
  LONG GetDetailSizeDataRockBolt(const CString& strName) const;
  LONG GetDetailSizeDataSoilNail(const CString& strName) const;
  LONG GetDetailSizeDataRetWall(const CString& strName) const;
  LONG GetDetailSizeDataWeldJoint(const CString& strName, LONG nKind) const;
  LONG GetDetailSizeDataBoltJoint(const CString& strName, LONG nKind) const;
  LONG GetDetailSizeDataBracket(const CString& strName, LONG nKind) const;
  LONG GetDetailSizeDataGirBracing(const CString& strName) const;
  // Middle piles whose middle-pile stiffener type bears the name; bearing beams of decks in use with
  // both detail switches on whose type bears the name; horizontal stiffeners of the size text
  // ("대형", "소형") whose U-bolt type bears the name.
  LONG GetDetailSizeDataMidPile(const CString& strName) const;
  LONG GetDetailSizeDataBearing(const CString& strName) const;
  LONG GetDetailSizeDataUBolt(const CString& strName, const CString& strSize) const;
  // Number of earth-anchor stands in the cross-section of design section n; 0 without the section
  // or its cross-section.
  LONG GetDomDanAnchorSize(LONG n) const;

  // ---- detail-type builders (TakeOff/KsarObjDetailBuilders.cpp): append to m_arrDetail ----------
  // Strut brackets: m_arrDetail2 becomes one kind-2 record per kind-0 record whose catalogue strut
  // has its bracket; copies of those are appended to m_arrDetail.
  void SetSkedraDetail_Bracket();
  // One kind-9 record (count 1) per catalogue piece bracket.
  void SetSkedraDetail_PieceBracket();
  // Per catalogue welded joint whose member section is used (wall records of kind 10, L middle
  // piles of kind 3, or the site's wales): one kind-12 record unless one for the same section and
  // member kind is there; its count is the matched record's, for wales the number of matching wales.
  void SetSkedraDetail_Welding();
  // Per catalogue bolted joint matching the strut (kind-0 records) or raker (kind-4) section: one
  // kind-13 record with the matched record's count, unless one for the same section and kind is there.
  void SetSkedraDetail_Bolt();
  // Per wall, the type of its top segment: the counts of the kind-10 records of that type go up by
  // one, or new records are appended (one for a plain type, one per distinct part name of a mixed
  // type, m_nValue2 1 and m_nValue7 the part). Walls without segments are skipped.
  void SetSkedraDetail_SoilWall();
  // Per catalogue girder seat matching the strut (kind-0 records), earth-anchor (kind-6) or raker
  // (kind-4) section: one kind-14 record with the matched record's count, unless one for a seat of
  // the same own section and member kind is there.
  void SetSkedraDetail_Bogeoli();
  // Per horizontal stiffener carrying a U-bolt (levels in map order, each level's stiffeners group by
  // group in first-occurrence order): one kind-19 record (count 1, m_nValue1 1 for "소형", m_nValue14
  // the stiffener type) unless one of that U-bolt and size is there; its material list is filled.
  void SetSkedraDetail_UBolt();
  // Strut details and stiffener details have no records of their own, and the cross-section detail
  // data needs no preparation: these leave the lists as they are.
  void SetSkedraDetail_Strut(int /*nKind*/) {}
  void SetSkedraDetail_Stiffner() {}
  void SetDomDanDetailCalc(LONG /*nSection*/, int /*n1*/, int /*n2*/, int /*n3*/) {}

  // ---- entity-tree groups and drawing notes (TakeOff/KsarObjLtTree.cpp, TakeOff/KsarObjDrawingNote.cpp)
  // Item 0 (named after the site) under pParent, items 1-8 under item 0, then CreateLtObjGroupTree.
  // The tree owns the items. Nothing without a parent.
  void CreateLtObj(CVxLtEntityItem* pParent);
  // Items 9-18 that are still missing ("GroupTree" under item 0, the groups under item 9), in index
  // order; nothing without item 0. Running it again creates nothing new.
  void CreateLtObjGroupTree();
  // Item i = the entity the manager holds under stored key i (null when absent), then items 17
  // and 18 made under item 9 when still missing.
  void InitPointer(CVxEttManage* pManage);
  // Item i = the item the entity tree made as the copy of pSrc's item i when it copied the tree
  // (found by the key recorded on the source item; null when there is none).
  void SetLtPointerByTemp(const CKsarObj* pSrc);
  // Item i (not owned), null outside 0..18.
  CVxLtEntityItem* GetLtItemAt(int i) const { return i >= 0 && i < kLtItems ? m_pLtItem[i] : nullptr; }
  // m_arrDrawingNote becomes exactly the two general notes "NOTE1" and "NOTE2".
  void SetDrawingNote();
  // Names of the usable zones under the group-tree item of that name ("천공진동구간" or
  // "토공진동구간"): the child items carrying an entity that is more than a plain group, in child
  // order. The list is emptied first; FALSE when the site has no such item.
  BOOL GetUsableZoneNames(const CString& strItemName, CStringArray& names) const;
  // The same zones as their items (not owned), in the same order.
  BOOL GetUsableZoneItems(const CString& strItemName, CPtrArray& items) const;

  // ---- soil layers, boring profiles and ground lines along the walls (Site/KsarObjGroundLines*.cpp)
  // Profile lines are (dx, elevation) points in m, dx the distance from the previous point (the first
  // from the start of the developed wall line); the line queries answer in mm. Developed stations
  // are the walls' plan lengths summed in map order (GetLengthSoilExp, m), scaled by 1000 there.
  // n soil-layer records (surplus deleted from the end; a negative n changes nothing). New records
  // are "토층%d" (1-based position), N 10, each 5 m deeper than the one before; with the root's
  // quick-input switch on every record copies the quick-input layer of its index instead, keeping
  // its own soil values 2 and 3.
  void MakeBoring(LONG n);
  // Record i or null; its name or ""; the first index bearing the name (exact bytes) or -1.
  CKsarGroundInfo* GetBoring(LONG i) const;
  LONG GetBoringSize() const { return static_cast<LONG>(m_arrBoring.GetSize()); }
  CString GetSoilName(LONG i) const;
  LONG GetIdxBoring(const CString& strName) const;
  // Friction angle (whole degrees, half up) from N by formula nType 0-5; 0 for another type.
  static double GetGroundPhiAngle(double dN, LONG nType);
  // φ of record i (every record for i < 0) from its N; type 6 (entered angles) changes nothing.
  void SetGroundInfoPhi(LONG i, LONG nType);
  // n boring profiles (surplus deleted from the end; negative: nothing); each new one gets the
  // highest wall top (m) as its top elevation and one layer line.
  void MakeGroundInfoEx(LONG n);
  // A new profile, appended (nPos < 0) or inserted at nPos (clamped to the end); owned by the site.
  CKsarGroundInfoEx* AddGroundInfoEx(LONG nPos);
  void RemoveGroundInfoEx(LONG i);
  CKsarGroundInfoEx* GetGroundInfoEx(LONG i) const;
  LONG GetGroundInfoExSize() const { return static_cast<LONG>(m_arrGroundInfoEx.GetSize()); }
  // Highest (bMax) or lowest elevation (m) over the ground, water and layer lines of profile i;
  // 0 for a missing profile or no point.
  double GetELGroundInfo(LONG i, BOOL bMax) const;
  // Crossing (mm) of segment a-b (mm) with the profile line, tried from the first line segment
  // whose end station reaches a.x; FALSE for a null or empty line or no crossing.
  static BOOL GetXyMatchSegArray(CDPoint a, CDPoint b, const CDPointArray* pLine, CDPoint& out);
  // Point (mm) of the upper (bUpper) or lower developed outline of group nGroup's walls on the
  // vertical through pt (station, elevation in mm); (0, 0) when none.
  CDPoint GetSoilTopMeetBoring(LONG nGroup, CDPoint pt, BOOL bUpper) const;
  // Boring log at dDist (m) along the wall from profile 0: ground top and water (m), one layer per
  // layer line at or below the ground top. FALSE (pData untouched) for a null log, a missing wall,
  // dDist beyond the wall's plan length or no profile 0; else TRUE when the log got a layer.
  BOOL GetBoringDataEx(const CString& strKey, double dDist, CBoringDataEx* pData) const;
  // Ground (bGround) or water line, or layer line nLayer, of profile nProfile under group nGroup's
  // walls (nWall >= 0: the wall at that position only), developed within the group, in mm, by
  // station; empty when something is missing.
  void GetGroundLine(LONG nProfile, LONG nGroup, LONG nWall, CDPointArray* pOut, BOOL bGround) const;
  void GetGroundSoilLine(LONG nProfile, LONG nLayer, LONG nGroup, LONG nWall, CDPointArray* pOut) const;
  // The soil-layer records from an exchange file's layers (codes, N, cumulative depth), then the
  // root's default soil lines of this site. Nothing for a null log.
  void SetBoringData(const CBoringDataEx* pData, double dUnused);
  // Ground picture of profile 0 (mm): the ground line with its stations summed once more, appended
  // to out; the ground and rock outlines (rock layers by the output switches); the water line with
  // its crossings of the rock outline.
  void GetSoilPointInGroup(LONG nGroup, CDPointArray& out) const;
  void GetStonePointInGroup(LONG nGroup, CDPointArray& soil, CDPointArray& rock) const;
  void GetWaterPointInGroup(LONG nGroup, CDPointArray& out) const;
  // The first segment of the polyline met by the vertical through pt gives out; FALSE when none.
  static BOOL GetMeetAtPos(CDPoint pt, CDPointArray line, CDPoint& out);
  // The walls' upper (bUpper) or lower start and end points (m) in map order, repeats (1e-10) removed.
  // Nothing for a null list.
  void GetTempSoilLine(CVectorArray* pArr, BOOL bUpper) const;
  // Map-order position of the first wall whose upper start-end segment holds both plan points (m,
  // 1e-5); -1 when none.
  LONG GetSoilNumTwoPoint(CDPoint a, CDPoint b) const;
  // Top elevation (m) of the geological column at design section nSec's first side; 0 when missing.
  double GetELTopBoring(LONG nSec) const;
  // Water level (m) of design section nSec's first (bFirst) or last side for the boiling check: with
  // the section's first analysed input in mode 1 the side's excavation level (ground level less the
  // final excavation depth), else the input's stored level; 0 when missing. Changes nothing: the
  // pages store the answer.
  double GetWaterEL_Dig(LONG nSec, BOOL bFirst) const;
  // TRUE when the soil name contains "풍화암", "연암" or "경암".
  static BOOL IsSoilAm(const CString& strName);
  // Looks the grouting up; changes nothing.
  void SetGroutingELCalcAtPos(const CString& strKey, int nUnused) const;
  static LONG GetSoilWallExcav(const CVector&, LONG) { return 0; }
  static LONG GetSoilWallExcav(const CDPoint&, LONG) { return 1; }

  // ---- default supports on the site: stand settings, inclined supports, side piles, plan queries and
  // support levels (Site/KsarObjSupportDefaults*.cpp) ---------------------------------------------------
  void SetStandDistFromStt(double dDist) { m_dStandDistFromStt = dDist; }
  void SetStandTypeSort(LONG nSort) { m_nStandTypeSort = nSort; }
  // Stand reference line: 0 the wall's top line cut to the wale and set off toward the excavation,
  // 1 the wale's own line.
  LONG GetStandTypeBase() const { return m_nStandTypeBase; }
  void SetStandTypeBase(LONG nBase) { m_nStandTypeBase = nBase; }
  void SetStandUserCount(LONG nCount) { m_nStandUserCount = nCount; }
  void SetStandCalcTypePie(LONG nType) { m_nStandCalcTypePhi = nType; }
  void SetStandKeyGeoColSec(const CString& strKey) { m_strStandKeyGeoColSec = StorableText(strKey); }
  // Extra lengths (mm) of a horizontal stiffener beyond its start and end.
  double GetHStiffnerAddLenStt() const { return m_dHStiffnerAddLenStt; }
  double GetHStiffnerAddLenEnd() const { return m_dHStiffnerAddLenEnd; }
  void SetHStiffnerAddLenStt(double dLen) { m_dHStiffnerAddLenStt = dLen; }
  void SetHStiffnerAddLenEnd(double dLen) { m_dHStiffnerAddLenEnd = dLen; }
  // Placement 1-9 of a vertical stiffener at a strut crossing (set on the stiffener page).
  LONG GetVStiffPlaceType() const { return m_nVStiffPlaceType; }
  void SetVStiffPlaceType(LONG nType) { m_nVStiffPlaceType = nType; }
  LONG m_nVStiffPlaceType = 5;

  // Stations (m) of a wale for a member kind (0 soil nails and rock bolts, 1 earth anchors, 2
  // rakers). FALSE (station unchanged) when the level, wale or wall is missing or the wale cannot
  // be placed on its wall.
  BOOL GetStation(const CString& strStepKey, const CString& strWaleKey, LONG nType, CTwVector& station) const;
  // The wall line cut to the range the stand order needs; FALSE when the stands refer to the wale.
  BOOL GetVPosRetByType(const CKsarWale* pWale, CTwVector& station) const;
  // The station moved toward the excavation by the kind's offset from the wale; FALSE without wall.
  BOOL GetVPosRetByWale(const CKsarWale* pWale, LONG nType, CTwVector& station) const;
  // Horizontal unit normal of the station on the excavation side; zero without the wall.
  CVector GetVNormalStation(const CString& strWallKey, const CTwVector& station) const;
  // Excavation direction of the wale's wall; zero when the level, wale or wall is missing.
  CVector GetVDirEx(const CString& strStepKey, const CString& strWaleKey) const;
  // Both station points raised by half the wale height (the wall key is not used).
  void SetELOffsetRaker(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey,
                        CTwVector& station) const;
  // The entry operations: members of the kind along the wale by the stand settings (rakers always,
  // the others by spacing when their catalogue record's placement flag is set, else between or at
  // the side piles). strGroup comes in as the group prefix and goes out as the new group name.
  // Existing members stay; nothing is made when a key, the catalogue or the record is missing.
  void SetDefaultRaker(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey, LONG nIdxDB,
                       CString& strGroup, int nUnused);
  void SetDefaultEarthAnchor(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey,
                             LONG nIdxDB, CString& strGroup);
  void SetDefaultSoilNail(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey, LONG nIdxDB,
                          CString& strGroup, int nUnused);
  void SetDefaultRockBolt(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey, LONG nIdxDB,
                          CString& strGroup, int nUnused);
  void SetDefaultEarthAnchorUser(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey,
                                 LONG nIdxDB, CString& strGroup);
  void SetDefaultSoilNailUser(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey,
                              LONG nIdxDB, CString& strGroup);
  void SetDefaultRockBoltUser(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey,
                              LONG nIdxDB, CString& strGroup);
  void SetDefaultEarthAnchorSidPile(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey,
                                    LONG nIdxDB, CString& strGroup);
  void SetDefaultSoilNailSidPile(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey,
                                 LONG nIdxDB, CString& strGroup);
  void SetDefaultRockBoltSidPile(const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey,
                                 LONG nIdxDB, CString& strGroup);
  // The start, middle and end rules along a station (see ksar::support::GetStandDistances); in the
  // start and end rules a refused member uses up its round without moving on.
  void SetDefaultRakerStt(CTwVector& station, const CVector& vDir, const CVector& vNormal, LONG nIdxDB,
                          const CString& strStepKey, CString& strGroup);
  void SetDefaultRakerMid(CTwVector& station, const CVector& vDir, const CVector& vNormal, LONG nIdxDB,
                          const CString& strStepKey, CString& strGroup);
  void SetDefaultRakerEnd(CTwVector& station, const CVector& vDir, const CVector& vNormal, LONG nIdxDB,
                          const CString& strStepKey, CString& strGroup);
  void SetDefaultEarthAnchorStt(CTwVector& station, LONG nIdxDB, const CString& strWallKey, const CString& strStepKey,
                                const CString& strWaleKey, CString& strGroup);
  void SetDefaultEarthAnchorMid(CTwVector& station, LONG nIdxDB, const CString& strWallKey, const CString& strStepKey,
                                const CString& strWaleKey, CString& strGroup);
  void SetDefaultEarthAnchorEnd(CTwVector& station, LONG nIdxDB, const CString& strWallKey, const CString& strStepKey,
                                const CString& strWaleKey, CString& strGroup);
  void SetDefaultSoilNailStt(CTwVector& station, LONG nIdxDB, const CString& strStepKey, CString& strGroup);
  void SetDefaultSoilNailMid(CTwVector& station, LONG nIdxDB, const CString& strStepKey, CString& strGroup);
  void SetDefaultSoilNailEnd(CTwVector& station, LONG nIdxDB, const CString& strStepKey, CString& strGroup);
  void SetDefaultRockBoltStt(CTwVector& station, LONG nIdxDB, const CString& strStepKey, const CString& strWaleKey,
                             CString& strGroup);
  void SetDefaultRockBoltMid(CTwVector& station, LONG nIdxDB, const CString& strStepKey, const CString& strWaleKey,
                             CString& strGroup);
  void SetDefaultRockBoltEnd(CTwVector& station, LONG nIdxDB, const CString& strStepKey, const CString& strWaleKey,
                             CString& strGroup);
  // One new member of the level with its group, positions and kind values; null when the level (the
  // wall for anchors, the wale and bolt record for rock bolts) is missing or the level refuses it.
  CKsarRaker* AddDataRaker(LONG nIdxDB, const CString& strGroup, const CVector& vStt, const CVector& vEnd,
                           const CVector& vRef, const CVector& vNorRef, const CString& strStepKey);
  CKsarEarthAnchor* AddDataEarthAnchor(LONG nIdxDB, const CString& strGroup, const CVector& vHead,
                                       const CString& strWallKey, const CString& strStepKey, const CString& strWaleKey);
  CKsarSoilNail* AddDataSoilNail(LONG nIdxDB, const CString& strGroup, const CVector& vHead, const CString& strStepKey);
  CKsarRockBolt* AddDataRockBolt(LONG nIdxDB, const CString& strGroup, const CVector& vHead, const CString& strStepKey,
                                 const CString& strWaleKey);
  // The anchor's lengths (mm) from the wall's failure-line and safety distances (nothing without wall).
  void SetDataEarthAnchorLength(CKsarEarthAnchor& anchor, const CString& strWallKey, const CString& strStepKey,
                                const CString& strWaleKey) const;
  // Moves an existing raker to dDist m from the wale start, its foot at the raker pile's block.
  void SetDefaultRakerByDist(double dDist, const CString& strWallKey, const CString& strStepKey,
                             const CString& strWaleKey, const CString& strRakerKey, LONG nPileIndex);
  // The middle-out row of CKsarDataStd::GetDoubleDistCen.
  static void GetDistCen(CDoubleArray* pArr, double dLen, double dSpace);

  // Side piles (distances mm unless told). Along soil group n: the piles in use (sheet-pile walls:
  // their default positions) measured on the unfolded chain, absolute or as gaps (0, gaps, rest).
  void GetSidePileDist(LONG nSoilGroup, CDoubleArray* pOut, BOOL bAbsolute) const;
  // Their keys in that order (empty texts for sheet-pile positions), appended.
  void GetSidePileDistKey(LONG nSoilGroup, CStringArray* pKeys) const;
  // Midpoints between the side piles of the wall (with its ends), appended.
  void GetSingleDistSidePileBetween(CDoubleArray* pOut, const CString& strWallKey) const;
  // Along the wale: midpoints between the piles met (appended), and the piles met with the wale's
  // ends (appended, then the whole array ordered without repeats).
  void GetSingleDistSidePileBetween(CDoubleArray* pOut, const CString& strWallKey, const CString& strStepKey,
                                    const CString& strWaleKey) const;
  void GetSingleDistSidePile(CDoubleArray* pOut, const CString& strWallKey, const CString& strStepKey,
                             const CString& strWaleKey) const;
  // Distances (m) along segment a-b from a to where it passes built side piles (within 0.5 m),
  // ordered; and the midpoints between those crossings and the segment's ends.
  void GetDistMatchSidePile(CDoubleArray* pOut, const CVector& a, const CVector& b, BOOL bAscending) const;
  void GetDistMatchSidePileBetween(CDoubleArray* pOut, const CVector& a, const CVector& b, BOOL bAscending) const;
  // Spacing rows over a length (the wale's stored length): centred c, c -+ s ... inside (0, L), or
  // s, 2s, ... up to L - s; ascending. Nothing for a span of 0 or less.
  static void GetSingleDist(CDoubleArray* pOut, double dLen, double dSpan, BOOL bCenter);
  void GetSingleDist(CDoubleArray* pOut, const CString& strWallKey, const CString& strStepKey,
                     const CString& strWaleKey, double dSpan, BOOL bCenter) const;
  // H-pile keep chains over a list of walls (CKsarRetainingWall*).
  BOOL IsConnectRetWallForKeepOption(const CPtrList& walls) const;
  BOOL IsLastRetWallForKeepOption(const CString& strKey, const CPtrList& walls) const;
  BOOL GetBaseRetWallDirForKeepHPile(BOOL& bEnterAtStart, const CString& strKey, const CPtrList& walls) const;
  // The chain from the base wall through neighbours in the list, each with "시점" or "종점".
  void GetSortedRetWallArrayForKeepHPile(CStringList& keys, CMapStringToString& sides, const CPtrList& walls) const;
  // The walls' H-pile start and end offsets (mm) for the spacing (mm), kept around corners or per
  // wall by the creation type; nothing for a spacing of 0 or less.
  void SetRetWallSttEndOffsetForHPile(const CPtrList& walls, double dSpacing);

  // Plan queries (m). The first edge (left, top, right, bottom) the line through the point meets
  // away from the point; (0, 0) with an error message when none.
  CDPoint GetRectDirectionPT(CDRect rect, CDPoint point, CDPoint dir) const;
  // Every wall's upper start and end point, each corner once; their number.
  LONG GetSoilWallAllPoints(CVectorArray& points) const;
  // Points ordered by plan distance from the point, nearest first (stable).
  static void GetPointSort(CDPoint point, CVectorArray& points);
  // The wall top under the plan point along the line of the crossings with the walls; FALSE with
  // a zero result when fewer than two walls are crossed.
  BOOL GetVector(CDPoint point, CDPoint dir, CVector& result) const;
  // The nearest value (the first of equals); 0 for no values.
  static double GetNearDist(const CDoubleArray& values, double x);
  // TRUE when the plan point lies in the polygon or on its boundary; FALSE for an empty polygon.
  static BOOL PtInPolygon(CDPoint pt, const CDPointArray& polygon);
  static BOOL IsInPolygon(CDPoint pt, const CDPointArray& polygon);

  // Support levels. Tributary height (m) of the level in analysed side n's wall; 0 when missing.
  double GetRockBlotVerSpan(LONG nSide, const CString& strStepKey) const;
  // Elevation of the level with that index; -1 when none.
  double GetSppStepElevbyStep(LONG nIndex) const;
  // Optionally the quick-input layer heights to the levels, then CreateAndRemoveSppStepByDefault.
  void SetDefaultSppStep(BOOL bFromQuickInput);
  // The level at a depth (m below the walls' top, 0.001) / the nearest one (the later of equals);
  // "" when none.
  CString GetKeyDataSppStep(double dDepth) const;
  CString GetKeyNearSppStep(double dDepth) const;
  // As many levels as default elevations: new ones take the elevations after the existing count,
  // surplus ones (highest indices) are removed through the shell.
  void CreateAndRemoveSppStepByDefault();
  // Level i takes default elevation i (3 decimals).
  void ModifySppStepByDefault();
  // The face direction of the first wall (the key is not used).
  CVector GetVDirMidPile(const CString& strKey) const;
  // Catalogue index of the first middle pile (map order) within 0.3 m of the strut axis at the
  // pile top's height; -1 when none or when the level or strut is missing.
  LONG GetDBIdxMidPile(const CString& strStepKey, const CString& strStrutKey) const;

  // Members in the order of the site's data model; fields other libraries read directly.
  // clang-format off
  LONG m_nSppStepRecommand = 0;
  CDoubleArray m_arrUserValue;
  LONG m_nGroutingAddLeft = 0;
  LONG m_nGroutingAddRight = 0;
  double m_dGroutingProtrusionWater = 0.5; // m, a new zone's reach above its upper boundary
  double m_dGroutingUnderDepthStone = 0.5; // m, a new zone's reach below its lower boundary
  BOOL m_bCreateRetWallLineMode = 0;
  double m_dRetWProtrusion = 0.0; // m
  double m_dRetWUnderDepth = 0.0; // m
  double m_dRetWAddDistStt = 0.0; // m
  double m_dRetWAddDistEnd = 0.0; // m
  LONG m_nCreateTypeHPile = 0;
  BOOL m_bKeepDistHPile = 0;
  BOOL m_bCreateHPileFrRetWallStt = 0;
  double m_dFirstHPileOffsetFrRetW = 0.0; // mm, as the wall's side-pile distances
  CString m_strBaseKeyRetWallForHPile;
  double m_dStandSpan = 2.5;              // m
  double m_dStandDistFromStt = 0.0;       // m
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
  CObArray m_arrAnalysis;                 // CKsarSoilAnalysis*, owned
  LONG m_nTempState = 0;
  double m_dAnaOptionValue = 0.0;         // stored and copied, not read: no unit shown
  BOOL m_bGroundAnalysis = 0;
  LONG m_nAnaOption1 = 0;
  LONG m_nAnaOption2 = 0;
  LONG m_nAnaOption3 = 3;
  LONG m_nAnaOption4 = 3;
  LONG m_nWallFrictionType = 1;       // the wall-friction choice, 1 "1/3Φ"
  double m_dWallFrictionRatio = 33.0; // percent of φ: what a named choice shows, else the user's
  // The ratio (percent of φ) a named wall-friction choice stands for: 0 "0", 1 "1/3Φ" 33, 2 "2/3Φ"
  // 66, 3 "Φ" 100; -1 for the typed choice 4 "사용자 입력" and any other.
  static double GetWallFrictionRatioOfChoice(LONG nChoice);
  LONG m_nEstimateFormula = 0;
  BOOL m_bEmpiricalSoilConst = 1;
  LONG m_nSoilConstApply = 0;
  CObArray m_arrDetail;                   // CSkedraDetailType*, owned
  CObArray m_arrDetail2;                  // CSkedraDetailType*, owned, not stored
  LONG m_nInstrumentMarkType = 0;
  double m_dInstrumentMarkSize = 6.0;     // the mark's arm is a tenth of it, in m
  CStringArray m_arrInstrumentName;
  double m_dExtraRate1 = 7.0;             // percent
  double m_dExtraRate2 = 5.0;             // percent
  double m_dExtraRate3 = 5.0;             // percent
  double m_dExtraRate4 = 7.0;             // percent
  double m_dExtraRate5 = 5.0;             // percent, as its neighbours; not read
  double m_dExtraRate6 = 7.0;             // percent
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
  double m_dBearingValue = 500.0;         // stored and copied, not read: no unit shown
  double m_dBearingQdFactor = 40.0;      // qd = factor x N (tonf/m²)
  double m_dBearingSafetyFactor = 2.0;    // no unit
  LONG m_nBearingOption = 0;
  double m_dWheelFrontDB24 = 2.4;         // tonf, as every wheel load here
  double m_dWheelRearDB24 = 9.6;         // tonf
  double m_dWheelFrontDB18 = 1.8;         // tonf
  double m_dWheelRearDB18 = 7.2;          // tonf
  double m_dWheelFrontDB135 = 1.35;       // tonf
  double m_dWheelRearDB135 = 5.4;         // tonf
  LONG m_nWorkIndex[2] = {0, 0};
  LONG m_nWorkCount[2] = {0, 0};
  CObArray m_arrWorkObj;                  // CGroutingSortBM*, owned, not stored
  LONG m_bOutputOption[6] = {1, 1, 1, 1, 1, 1};
  BOOL m_bUserUltimateBearing = 0;
  LONG m_nTypeCalcBM = 0;
  BOOL m_bDrawOption = 1;
  double m_dDrawValue = 5.0;              // work value, not stored or read
  CObArray m_arrAnchor;                   // CKsarAnchor*, owned; empty in this build
  CObArray m_arrPile;                     // CKsarPile*, owned
  double m_dPileValue = 500.0;            // stored and copied, not read: no unit shown
  double m_dWorkValue1 = 0.0;             // work value, not stored or read
  double m_dWorkValue2 = 0.0;             // work value, not stored or read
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
  // The steps of SetTempPointer and the design sections' own step.
  void SetTempPointerRetWall();
  void SetTempPointerSppStep();
  void SetTempPointerTMidPile();
  void SetTempPointerInsrumentaion();
  void SetTempPointerGrouting();
  void SetTempPointerLining();
  void SetTempPointerEarthWork();
  void SetTempPointerMidPilePeaceBracket();
  void SetTempPointerDesignSec();
  // The decks and every member of each deck get this site; the load runs it right after the decks
  // are read, so they are linked before anything else uses them.
  void SetBokgongTemp();
  // The site's one list of stored items for a stream of nVersion, in stream order: visit gets the
  // item of each of the sites (Site/KsarObjSerialize.cpp).
  template <class Visit, class... Site>
  static void ForEachStoredItem(LONG nVersion, Visit&& visit, Site&... sites);
  // Elevation (mm) of a profile line at dDist (m) along the wall keyed strKey; at the group's end
  // side piles the slope just inside the wall end is carried out to the pile. FALSE (dEL 0) when
  // the wall is missing or the line gives nothing there.
  BOOL GetLineArrayEL(const CDPointArray& line, double& dEL, LONG nProfile, LONG nGroup, const CString& strKey,
                      double dDist) const;
  // Profile line vs developed walls: the shared body of GetGroundLine and GetGroundSoilLine.
  void GetLineUnderGroup(const CKsarGroundInfoEx& profile, const CDPointArray& line, LONG nGroup, LONG nWall,
                         CDPointArray* pOut) const;
  // Deck query: the kind of the deck's main-girder selections (CKsarLinning::GetSelectJuHyeungType);
  // 0 without a deck.
  DWORD GetSelectJuHyeungType(const CKsarLinning* pDeck) const;
};
