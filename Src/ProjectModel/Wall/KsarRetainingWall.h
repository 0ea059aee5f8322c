// CKsarRetainingWall: one retaining wall of a site, the stretch of the wall line between two of the
// site's wall-line points, with its segments, side piles, soil records along it, tier heights,
// stored point lists and the default side-pile settings; reached through the site's wall map.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"

#include "Arrays.h"
#include "Lists.h"
#include "Maps.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CDBMatBeam;
class CKsarDBRetainingWall;
class CKsarEarthAnchor;
class CKsarGeologicColSec;
class CKsarRetainingWallBit;
class CKsarSidePile;
class CKsarSoilInformatinAtRet;
class CDPointArray;
class CTwinVectorArray;

class CKsarRetainingWall : public CKsarSmartData
{
public:
  static constexpr int kMaxDan = 10; // tiers with a stored height

  // The defaults below and a new key; no site until the site adds the wall.
  CKsarRetainingWall() = default;
  // Deletes the segments, side piles and every information record.
  ~CKsarRetainingWall() override;
  // Base assignment (twin link, own key kept), then every stored field except the reserved value,
  // the side-pile top offset and the ground and reserved point lists; segments and side piles as
  // new members under their own new keys. The catalogue index, the name, the basic points, the soil
  // records and the excavation points go with the copy: they are stored data.
  CKsarRetainingWall& operator=(const CKsarRetainingWall& src);

  // 5  corner-pile type and angle
  // 4  soil information records
  // 3  reserved point list
  // 2  upper and lower basic points
  // 1  excavation points
  // 0  catalogue index ... ground points (the fixed part), segments, side piles
  // Loading reads into fresh objects and takes them over only when the whole record was read (a
  // newer version or a damaged record throws and leaves the wall as it was); lists an older record
  // lacks keep what they held. Ends with InitSmartData.
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // Deletes every segment, side pile and soil record.
  void DeleteMember();

  // ---- relinking -------------------------------------------------------------------------------
  // Owner map and key of every segment and side pile.
  void InitSmartData();
  // The wall's site pointer into every segment, then every side pile.
  void SetTempPointer();
  // Rebuilds the basic points when either list is empty.
  void SetBasicPosAfterSerialize();
  // Both basic point lists from the site's wall-line points at the first and last IP index (empty
  // without a site; a point outside the site's lists is (0, 0, 0)).
  void SetArrBasicPosByTempData();

  // ---- IP indices --------------------------------------------------------------------------------
  INT_PTR GetIPSize() const { return m_d.m_arrIP.GetSize(); }
  // The first entry (bFirst non-zero) or the last one; -1 for an empty list.
  LONG GetSoilIP(int bFirst) const;
  // Entry i as a whole number; -1 outside the list.
  LONG GetIP(LONG i) const;
  // TRUE when the index is the first or the last IP index.
  BOOL IsUseIP(LONG nIndex) const;
  // TRUE when the two indices are the first and the last, in either order.
  BOOL IsUseIP(LONG nIndex1, LONG nIndex2) const;
  const CDoubleArray& GetArrIP() const { return m_d.m_arrIP; }
  void SetArrIP(const CDoubleArray& arr) { m_d.m_arrIP = arr; }

  // ---- counts and plain accessors ------------------------------------------------------------------
  INT_PTR GetBitSize() const { return m_mapBit.GetCount(); }
  INT_PTR GetSoilInformatinAtRetSize() const { return m_arrSoilInfo.GetSize(); }
  INT_PTR GetEarthInformatinAtRetSize() const { return m_arrEarthInfo.GetSize(); }
  INT_PTR GetWaterInformatinAtRetSize() const { return m_arrWaterInfo.GetSize(); }
  LONG GetIdxDBLast() const { return m_d.m_nIdxDBLast; }
  void SetIdxDBLast(LONG nIndex) { m_d.m_nIdxDBLast = nIndex; }
  // The key of the wall's group entity (the first entity its entity refers to).
  CString GetKeyGrpRetWall() const { return GetEttKeyRefFirst(); }
  // Number of tiers = number of segments; 0 without a site or without the site's data root.
  LONG GetDanSize() const;
  BOOL IsSingle() const { return GetDanSize() == 1; }
  // Stored height of tier i (from the top down), m; 0 outside 0..9.
  double GetHeightOfDan(int i) const;
  void SetHeightDan(int i, double dHeight);
  // The wall's ten plan marks, cleared by the option plans before they draw; not stored. Reads
  // outside 0-9 give 0, writes there are ignored.
  static constexpr int kPlanMarks = 10;
  int GetPlanMark(int i) const;
  void SetPlanMark(int i, int nMark);
  void ResetPlanMarks();
  // 1: the excavation lies right of the wall line seen from start to end; 0: left.
  BOOL GetExcavateSide() const { return m_d.m_bExcavateDir; }
  void SetExcavateDir(BOOL b) { m_d.m_bExcavateDir = b; }
  // The wall's name ("W%2d", unique in the site) and group text.
  CString GetWallName() const { return m_d.m_strName; }
  void SetWallName(const CString& strName) { m_d.m_strName = StorableText(strName); }
  CString GetWallGroupName() const { return m_d.m_strGroupName; }
  void SetWallGroupName(const CString& strName) { m_d.m_strGroupName = StorableText(strName); }
  // Default side-pile protrusion and embedment, mm.
  double GetTopExtension() const { return m_d.m_dTopExtension; }
  void SetTopExtension(double dMM) { m_d.m_dTopExtension = dMM; }
  double GetBottomExtension() const { return m_d.m_dBottomExtension; }
  void SetBottomExtension(double dMM) { m_d.m_dBottomExtension = dMM; }
  // Default side-pile spacing, distance of the first H-pile from the start and clear distance
  // before the end, mm; the default side-pile section name.
  double GetSidePileSpace() const { return m_d.m_dSidePileSpace; }
  void SetSidePileSpace(double dMM) { m_d.m_dSidePileSpace = dMM; }
  double GetSidePileDistStt() const { return m_d.m_dSidePileDistStt; }
  void SetSidePileDistStt(double dMM) { m_d.m_dSidePileDistStt = dMM; }
  double GetSidePileDistEnd() const { return m_d.m_dSidePileDistEnd; }
  void SetSidePileDistEnd(double dMM) { m_d.m_dSidePileDistEnd = dMM; }
  // The side-pile page's "3D 적용" tick (0 or 1): its Apply rebuilds the side piles of the ticked
  // walls; SetDataDefaultSidePile clears it.
  int GetApply3D() const { return m_d.m_nSidePileReserved; }
  void SetApply3D(int nApply) { m_d.m_nSidePileReserved = nApply ? 1 : 0; }
  CString GetSidePileSection() const { return m_d.m_strSidePileSection; }
  void SetSidePileSection(const CString& strName) { m_d.m_strSidePileSection = strName; }
  // The corner piles' type ("A type" or "B type") and installation angle (degrees).
  CString GetCornerPileType() const { return m_d.m_strCornerPileType; }
  void SetCornerPileType(const CString& strType) { m_d.m_strCornerPileType = StorableText(strType); }
  double GetCornerPileAngle() const { return m_d.m_dCornerPileAngle; }
  void SetCornerPileAngle(double dAngle) { m_d.m_dCornerPileAngle = dAngle; }
  // Side-pile top offset (mm) read by the unfolded elevation.
  double GetSidePileTopOffset() const { return m_d.m_dSidePileTopOffset; }
  // Basic points: index 0 the start, 1 the end point (upper and lower).
  const CVectorArray& GetArrBasicPosUpper() const { return m_d.m_arrBasicPosUpper; }
  void SetArrBasicPosUpper(const CVectorArray& arr) { m_d.m_arrBasicPosUpper = arr; }
  const CVectorArray& GetArrBasicPosLower() const { return m_d.m_arrBasicPosLower; }
  void SetArrBasicPosLower(const CVectorArray& arr) { m_d.m_arrBasicPosLower = arr; }
  // Middle IPs (x distance from the previous one, y upper and z lower elevation), ground points
  // and excavation points.
  CVectorArray& GetArrMiddleIP() { return m_d.m_arrMiddleIP; }
  CVectorArray& GetArrGroundPoint() { return m_d.m_arrGroundPoint; }
  CVectorArray& GetArrExcavePoint() { return m_d.m_arrExcavePoint; }
  // The soil, earth-pressure and water records along the wall (owned by the wall; bodies in
  // KsarRetainingWallGround.cpp). Make brings the list to n records (new empty ones at the end,
  // surplus deleted from the end; nothing for n < 0); Add creates an empty record, appended for
  // nPos < 0 (or past the end), else inserted at nPos; Remove deletes record i; Get gives record i.
  // Remove and Get do nothing / give null for i outside the list.
  void MakeSoilInformatinAtRet(LONG n);
  CKsarSoilInformatinAtRet* AddSoilInformatinAtRet(LONG nPos = -1);
  void RemoveSoilInformatinAtRet(LONG i);
  CKsarSoilInformatinAtRet* GetSoilInformatinAtRet(INT_PTR i) const;
  void MakeEarthInformatinAtRet(LONG n);
  CKsarSoilInformatinAtRet* AddEarthInformatinAtRet(LONG nPos = -1);
  void RemoveEarthInformatinAtRet(LONG i);
  CKsarSoilInformatinAtRet* GetEarthInformatinAtRet(INT_PTR i) const;
  void MakeWaterInformatinAtRet(LONG n);
  CKsarSoilInformatinAtRet* AddWaterInformatinAtRet(LONG nPos = -1);
  void RemoveWaterInformatinAtRet(LONG i);
  CKsarSoilInformatinAtRet* GetWaterInformatinAtRet(INT_PTR i) const;

  // ---- segments and side piles ---------------------------------------------------------------------
  // A new segment under its own key, with the wall's site, the wall's key and its owner map.
  CKsarRetainingWallBit* AddBit();
  CKsarRetainingWallBit* GetBit(const CString& strKey) const;
  void SetBitDBIndex(const CString& strKey, LONG nIndex);
  // The segment's catalogue index, -1 without the segment.
  LONG GetBitDBIndex(const CString& strKey) const;
  // Segment keys by highest elevation, highest first; equal heights keep map order.
  void GetSortedBitKeyArray(CStringArray& keys) const;
  // The first of those keys, empty without segments.
  CString GetBitKeyOfTopElev() const;
  // 0 for the segments map, 1 for the side-pile map, -1 for any other map; and back (null).
  LONG GetSeqNumberOfMaps(const CMapStringToPtr* pMap) const;
  CMapStringToPtr* GetMapsBySeqNumber(LONG nSeq);
  // A new side pile under its own key, with the wall's site and its owner map.
  CKsarSidePile* AddSidePile();
  CKsarSidePile* GetSidePile(const CString& strKey) const;
  // Number of side piles; with bUsedOnly only those in use.
  LONG GetSidePileSize(int bUsedOnly) const;
  // Asks the shell to delete the entities of the named side piles ("측면파일 삭제", sent also when
  // none is named); the named piles still in the map afterwards are deleted here.
  void RemoveSidePile(const CStringArray& keys);
  // With a catalogue record: reserved value 0, embedment 1500, protrusion 0, spacing and section
  // from the record (spacing x 1000); the start and end distances stay. Nothing without a record.
  void SetDataDefaultSidePile();
  const CMapStringToPtr& GetMapBit() const { return m_mapBit; }
  const CMapStringToPtr& GetMapSidePile() const { return m_mapSidePile; }

  // ---- catalogue records ------------------------------------------------------------------------------
  // The record at the wall's catalogue index; null without site, root, catalogue or record.
  CKsarDBRetainingWall* GetDBDataLast() const;
  // The record of the lowest segment whose record has that wall kind; null when none has.
  CKsarDBRetainingWall* GetDBDataLast(LONG nKind) const;
  // The record of the segment with that key; null without the segment.
  CKsarDBRetainingWall* GetDBDataBit(const CString& strKey) const;
  // The side-pile section object of GetDBDataLast() by its side-pile kind 0-3 (owned by the
  // record); null without a record or for another kind.
  CObject* GetSidePileBeamOfRetWallDB() const;
  // TRUE when GetDBDataLast() has side piles (kind 0, 1 or 2).
  BOOL IsSidePile() const;
  // The record's side-pile kind, -1 when IsSidePile() is FALSE.
  LONG GetSidePileBeamType() const;

  // ---- texts ----------------------------------------------------------------------------------------------
  // The kind text of the segment's record; with bDetail "%s(Φ=%g mm)" (C.I.P, S.C.W) or
  // "%s(T=%g mm)" with the thickness or diameter in mm. Empty without the record.
  CString GetStrSoilWallType(const CString& strKeyBit, int bDetail) const;
  // The kind text; with bDetail "C.T.C %g": the diameter (C.I.P, S.C.W) or the side-pile spacing in mm.
  CString GetStrSoilWallType2(const CString& strKeyBit, int bDetail) const;

  // ---- plan geometry (m; start = index 0, end = index 1 of the basic points) ---------------------------
  CVector GetIPUpper(int bStart) const;
  CVector GetIPLower(int bStart) const;
  // The higher upper point (bStart 1 for the start, also on equality); the lower lower point.
  CVector GetIPMax(int& bStart) const;
  CVector GetIPMin(int& bStart) const;
  // Upper start to upper end, in plan or in space, half up at 3 decimals; 0 without a site.
  double GetLength(int bPlan) const;
  // Unit directions (a zero difference stays zero); bPlan drops z first.
  CVector GetDirIPUpper(int bPlan) const;
  CVector GetDirIPLower(int bPlan) const;
  // First to last point of the outline's upper (lower) row, else of the basic points.
  CVector GetDirStt(int bPlan, int bUpper) const;
  // End back to start of the basic points.
  CVector GetDirEnd(int bPlan, int bUpper) const;
  // Unit direction toward the excavation: (dy, −dx) on the right side, (−dy, dx) on the left, with
  // (dx, dy) the plan start direction; z of the size of cos θ (practically 0).
  CVector GetVDirExcave() const;
  // The same in plan, computed without angles.
  CDPoint GetExcavateDir() const;
  // nType 0: at dDepth below the wall top; 1 the top, 2 the bottom of the wall body at plan
  // distance dDist; (0, 0, 0) when no segment covers the distance or for another type.
  CVector GetDistVectorByType(LONG nType, double dDist, double dDepth) const;
  CVector GetDistVector(double dDist, int bTop) const;
  // The upper (lower) start point plus dDist along GetDirStt(bPlan, bUpper).
  CVector GetDistVectorApplyZ(double dDist, int bUpper, int bPlan) const;
  // bCross: the point of the sloped edge whose plan position lies at dDist; else GetDistVector.
  CVector GetDistVectorEx(double dDist, int bUpper, int bCross) const;
  // Middle IP i on the upper (lower) edge; FALSE outside the list.
  BOOL GetVPosMiddleIP(LONG i, int bUpper, CVector& pt) const;
  // Ends of the level line at dDepth below the wall top within the wall face; outputs no step
  // writes keep what was passed in. Always TRUE.
  BOOL GetVMatchSoilWall_Line(double dDepth, CVector& ptStt, CVector& ptEnd) const;
  // TRUE when this wall's upper start (end) point is the other's upper start or end within 1e-6.
  BOOL IsMatchSttWithOtherRetWall(const CKsarRetainingWall* pOther) const;
  BOOL IsMatchEndWithOtherRetWall(const CKsarRetainingWall* pOther) const;

  // ---- heights, elevations and tiers (m, elevations half up at 5 decimals) ----------------------------
  // The support level's elevation; 0 without that level.
  double GetSupportingStepEL(const CString& strStepKey) const;
  // The elevation dDepth below the wall top.
  double GetSupportingStepEL(double dDepth) const;
  double GetELSttEnd(int bStart, int bUpper) const;
  // Bottom elevation of tier n; 0 outside the tiers.
  double GetELDan(LONG n) const;
  // The tier holding an elevation (0 for one tier or none found); the whole-number depth variant.
  LONG GetIdxDan(double dEL) const;
  LONG GetIdxDan(LONG nDepth) const;
  // Sum of the heights of tiers 0..n (tiers in use, at most ten).
  double GetHeightDan(LONG n) const;
  // Height of tier n at plan distance dDist; 0 outside the tiers.
  double GetHeightDan(double dDist, LONG n) const;
  // Height of the wall (n = −1) or of tier n at the start or end; 0 without a site.
  double GetHeight(int bStart, LONG n) const;
  double GetHeight(double dDist) const;
  double GetHeight(const CString& strStepKey, double dDist, int bTop) const;
  double GetHeightMax(int& bStart) const;
  double GetHeightMax() const;
  double GetHeightDistance(int bPlan) const;
  double GetHeightLayer(const CString& strStepKey) const;
  // Top (bottom) edge of tier n. Always TRUE.
  BOOL GetVPosDan(LONG n, int bTop, CVector& ptStt, CVector& ptEnd) const;
  CVector GetVPosLayer(const CString& strStepKey, int bStart) const;
  // Stretches of the level dEL across the wall body, each in the wall's direction; their number.
  LONG GetCrossWithLayer(double dEL, CTwinVectorArray& arr) const;
  // Layer heights of the site's support levels strictly within the wall's elevations.
  void SetHeightLayer();
  LONG GetMidIPCount() const { return static_cast<LONG>(m_d.m_arrMiddleIP.GetSize()); }

  // ---- axis frame and point search ------------------------------------------------------------------
  // The last index whose point equals pt within 1e-4 (3-D) / whose plan position equals pt within
  // 1e-5; -1 when none or for an empty row.
  static LONG FindPosIdxVector(const CVector& pt, const CVectorArray& row);
  static LONG FindPosIdxCDPoint(const CDPoint& pt, const CVectorArray& row);
  // out = (x, y, z) with point = O + x·u + y·v + z·w. FALSE with out = (0, 0, 0) when the three
  // axes do not span space (the frame has no inverse).
  static BOOL GetDistDataAxisBasePt(CVector& out, const CVector& point, const CVector& O, const CVector& u,
                                    const CVector& v, const CVector& w);
  // The point in the wall's frame at its upper start (end): along the wall (from the end: back
  // toward the start), toward the excavation, up.
  BOOL GetDistDataAxisRetWFrStt(CVector& out, const CVector& point) const;
  BOOL GetDistDataAxisRetWFrEnd(CVector& out, const CVector& point) const;
  // Rebuilds the middle IPs from the inner points of both rows (repeats within dTol dropped, ordered
  // along the line from the first upper point): x the plan step from the previous one, y the highest
  // crossing of the upper mesh faces, z the lowest of the lower ones (each else the row point's z
  // there, else 0). Nothing without a site or when both rows hold fewer than three points.
  void SetMiddleIP(const CPtrList& upperMeshes, const CPtrList& lowerMeshes, CVectorArray& upper,
                   CVectorArray& lower, double dTol);

  // ---- unfolded elevation (abscissa = plan distance from the upper start point) --------------------
  // Basic points with the middle IPs between.
  BOOL GetSoilWallIpPoint(CVectorArray& upper, CVectorArray& lower) const;
  // Highest and lowest point of all segments' excavation-side boundaries at each vertex abscissa.
  BOOL GetSoilWallIpPoint_Exp(CVectorArray& upper, CVectorArray& lower) const;
  // Rows of the segment map's last segment, depths applied (TRUE when of equal size).
  BOOL GetSoilWallIpPoint_Exp_Gen(CVectorArray& upper, CVectorArray& lower) const;
  // One segment's depth-applied outline as upper and lower rows, with the inner points of notches.
  BOOL GetSoilWallIpPoint_Exp_Plan(CVectorArray& upper, CVectorArray& lower, const CString& strKeyBit) const;
  // One segment's depth-applied outline as (abscissa, z).
  BOOL GetSoilWallIpPoint_Exp_Profile(CDPointArray& out, const CString& strKeyBit) const;

  // ---- segments by elevation, middle points, add distances -----------------------------------------------
  // Asks the shell to delete the named segments' entities ("흙막이벽조각 삭제", also when none).
  void RemoveBit(const CStringArray& keys);
  // The segment covering the elevation (the upper one on a shared boundary); empty when none.
  CString GetBitKeyByElev(double dEL) const;
  // Greatest top (bMax) or least bottom of the segments; 0 without segments.
  double GetMaxEL(int bMax) const;
  // TRUE when a segment's record is C.I.P or S.C.W.
  BOOL IsIncludeSCWCIP() const;
  // (abscissa, top z, bottom z) where a segment's top or bottom breaks by more than a degree.
  BOOL GetMidPointAtBit(CVectorArray& out, const CString& strKeyBit) const;
  void InitArrBitAddDistStt() { m_arrAddDistStt.RemoveAll(); }
  void InitArrBitAddDistEnd() { m_arrAddDistEnd.RemoveAll(); }
  // Appends the value unless it is exactly 0.
  void AddBitAddDistStt(double d);
  void AddBitAddDistEnd(double d);
  // Greatest value of the list, 0 when empty.
  double GetMaxBitAddDistStt() const;
  double GetMaxBitAddDistEnd() const;

  // ---- side piles and corner piles (distances mm) ---------------------------------------------------------
  // The pile takes the wall's protrusion, embedment, spacing and section; nothing without the
  // catalogue, the record or the pile.
  void InitSidePileDefaultData(const CString& strKey);
  // 90 − the polar angle of the excavation direction, degrees; 90 for a zero direction.
  double GetDefaultSidePileAngle() const;
  // Sheet-pile positions w/2 + i·w (mm); FALSE (empty) unless the side-pile kind is 2 with a
  // section of positive width.
  BOOL GetDefaultSidePileDistSheet(CDoubleArray& arr) const;
  // (distance mm, beta angle) of the piles along the wall; FALSE for a null or empty list.
  BOOL GetSidePileDistance(CDPointArray* pArr) const;
  // Top and bottom of the pile from its distance, protrusion, embedment and offset.
  BOOL GetVPosSidePile(const CString& strKey, CVector& ptTop, CVector& ptBottom) const;
  double GetLenSheetPile(double dDistMM) const;
  double GetLenSheetPile(LONG i) const;
  // Width of the side-pile section across the wall, mm (halved with bHalf): of H piles the
  // section they are built with (GetSidePileBeamBuilt), of other kinds the record's.
  double GetWidthSidePile(int bHalf) const;
  // Corner piles at the ends where none stands (the argument is not used).
  void SetDataDefaultCornerPile(int nUnused = 0);

  // ---- side piles: order, spacing, sections ----------------------------------------------------------------
  CString GetSidePileFirstKey() const;
  // Keys by distance, ascending (equal distances keep map order).
  void GetSortedSidePileKeyArray(CStringList& keys) const;
  void GetSortedSidePileKeyArray(CStringArray& keys) const;
  // The upper start point, the beam start of every pile whose entity gives both ends (piles at
  // the plan origin left out), the upper end point; x 1000 with bMM. Nothing for a null list.
  void GetArrVPosSidePile(CVectorArray* pArr, int bMM) const;
  // Kind 2: GetLenSheetPile at the pile's distance; else the built length; 0 without the pile.
  double GetLenSidePile(const CString& strKey) const;
  // The first pile along the wall whose whole-degree angle is a multiple of 90, else the last; null
  // without piles.
  CKsarSidePile* GetNearestPureSidePile() const;
  // Default H-beam distances a + i·spacing (mm); empty without a site or for a spacing <= 0.
  void GetDefaultSidePileDistHBeam(CDoubleArray& arr, double dSpacing) const;
  LONG GetSheetPileSize() const;
  // The pile's section from the catalogue by name, by the wall's side-pile kind 0-2.
  void SetSidePileBeam(const CString& strKey, const CString& strSection);
  // The built top and bottom (ends of the pile's beam entity).
  BOOL GetVPosSidePileMade(const CString& strKey, CVector& ptTop, CVector& ptBottom) const;
  // The pile nearest to a point from the end of the wall nearer to it (mm internally).
  CString GetSidePileSkeyAtPoint(const CVector& point) const;

  // ---- side piles: measures (Wall/KsarRetainingWallSidePileMeasures.cpp) ---------------------------------
  // Greatest section height of the piles by the record's side-pile kind (H-beam height, pipe
  // diameter, sheet-pile height), mm; 0 without a record, without piles or for another kind.
  double GetMaxHeightSidePileBeam() const;
  // Thickness of the side-pile section (the built H piles' flange, the record's pipe wall, sheet or
  // first box pile), mm.
  double GetThickSidePile() const;
  // The H section the wall's side piles are built with: the own section of the first pile in use
  // (sorted order) that has a named section with a depth, else the record's; null when the
  // record's side-pile kind is not H. Every reader of a wall's H-pile size asks this, so the
  // section the side-pile page gave the piles wins over the wall type's default.
  const CDBMatBeam* GetSidePileBeamBuilt() const;
  // The catalogue's side-pile section names for the record's wall kind (empty when none).
  void GetSidePileSectionType(CStringArray& names) const;
  // The name of the pile's section for the wall's side-pile kind; empty without pile or record.
  CString GetSidePileBeamSection(const CString& strKey) const;
  // Spacing of the pile to its nearest neighbour within 10 m (designed tops, m, half up at 2
  // decimals); a single pile in use: its greater plan distance to the wall ends. 0 when none.
  double GetCtcSidePile(const CString& strKey) const;
  // The built piles in use by plan distance (m) from the upper start of the wall strKeyWall,
  // nearest first (the later of equals); FALSE when the wall is missing or no pile was taken.
  BOOL GetSidePileSort(const CString& strKeyWall, CDoubleArray& distances, CStringArray& keys) const;

  // TRUE when an earth anchor of a support level of the site serves this wall.
  BOOL IsAnchor() const;

  // ---- the support levels' wales on this wall and anchor lengths against the ground --------------
  // (bodies in KsarRetainingWallWales.cpp, KsarRetainingWallWaleCrossings.cpp and
  // KsarRetainingWallAnchorLength.cpp). Positions m, section sizes and anchor lengths mm. A wale is
  // looked up on the named level; where said, a wale it lacks is taken from the first level (map
  // order) whose wales hold the key.
  // First (width across the wall) / second dimension of the wale's section; 0 without level or wale.
  double GetWidthWale(const CString& strStepKey, const CString& strWaleKey) const;
  double GetHeightWale(const CString& strStepKey, const CString& strWaleKey) const;
  // Width of this wall's wale on the level whose span holds the distance; 0 when none or no rows.
  double GetWidthWale(const CString& strStepKey, double dDist) const;
  // Ends from the wale's start and end distance vectors (along, toward the excavation, up from the
  // upper start point); bSecond looks among the second wales. FALSE without site, level or wale.
  BOOL GetPosWaleByWaleDistInfo(const CString& strStepKey, const CString& strWaleKey, CVector& ptStt,
                                CVector& ptEnd, int bSecond) const;
  // Start from the start distance vector, end along the wall by the wale's length (other levels
  // searched). FALSE without the level or the wale.
  BOOL GetVPosWale_Exp(LONG nUnused, const CString& strStepKey, const CString& strWaleKey, CVector& ptStt,
                       CVector& ptEnd, int nUnused2, int bSecond) const;
  // Face nFace (0 toward the wall, 1 toward the excavation, 2 the centre line) of the wale, from its
  // beam ends (bEntity) or GetVPosWale_Exp, and its vertical cutback angles ((1, 0) for none).
  // FALSE without level or wale, for no rows or a zero length, or without beam ends (bEntity).
  BOOL GetVPosWale(const CString& strStepKey, const CString& strWaleKey, LONG nFace, CVector& ptStt,
                   CVector& ptEnd, CDPoint& cutStt, CDPoint& cutEnd, int bSecond, int bEntity) const;
  // Space distance of the ends of face 0; 0 when the wale cannot be placed.
  double GetLenWale(const CString& strStepKey, const CString& strWaleKey) const;
  // Ends of the excavation-side face and the plan unit directions from them to the centre line.
  BOOL GetVPosWaleAngle(CString strStepKey, CString strWaleKey, CVector& ptStt, CVector& ptEnd,
                        CDPoint& dirStt, CDPoint& dirEnd) const;
  // Greatest number of this wall's wales in use on one level; 0 without.
  LONG GetMaxWaleBlock() const;
  // The created rakers of the wale (on levels where it is this wall's), one per distance (the one
  // visited last); their number, keys in pKeys (emptied first; nothing counted for null).
  LONG GetRakerBaseSize(const CString& strWaleKey, CStringArray* pKeys) const;

  // TRUE when the site holds a level under the key.
  BOOL IsUseSingleLayer(CString strStepKey) const;
  // out emptied, then wale key -> level key for every wale in use of this wall.
  void GetWaleArray(CMapStringToString& out) const;
  // Crossings of the wale's built line with the segment's outline, then each built end lying inside
  // the depth-applied outline; TRUE when out holds a point.
  BOOL GetVecArrCrossWaleWithBit(CVectorArray& out, CString strBitKey, CString strWaleKey,
                                 CString strStepKey) const;
  // Number of levels whose wale crosses the segment over the greatest length among the wall's
  // segments (ties count for each); -1 without site or segment.
  LONG GetCountCrossedWaleWithBit(CString strBitKey) const;
  // Space distance between the first and the last point ordered along the wall; 0 for none.
  double GetLengthBySortedVecArr(const CVectorArray& points) const;
  // The wale's built ends (other levels' first wales searched). FALSE without level, wale or ends.
  BOOL GetVPosWale_Exp_Made(LONG nUnused, CString strStepKey, CString strWaleKey, CVector& ptStt,
                            CVector& ptEnd, int bSecond) const;
  // The end of a wale of the level at index nStep nearest to the upper (lower) start or end point;
  // (0, 0, 0) without level or wale. The length between them on that level (lower: in plan).
  CVector GetIPUpper(int bStart, LONG nStep) const;
  CVector GetIPLower(int bStart, LONG nStep) const;
  double GetLength(LONG nStep, int bLower) const;

  // Distance (m) along the wale's wall of a point on the wale: from the start of the wale's
  // excavation-side face plus the wale's start distance; 0 without level, wale or wall.
  double GetDistAnchorFrRet(const CString& strStepKey, const CString& strWaleKey, const CVector& pt) const;
  // Length (mm) of the anchor inside the active failure zone at its position; 0 when it cannot be
  // formed or is not met.
  double GetLenAnchorDestory(const CString& strStepKey, const CString& strWaleKey,
                             const CString& strAnchorKey) const;
  // pArrPoint emptied, then the failure-zone outline at the distance: (horizontal distance into the
  // ground, elevation) from the wall toe up, each piece at 45° + φ/2 of its layer. FALSE for null,
  // or without column or boring.
  BOOL GetMatchBoringDestroy(double dDist, CKsarEarthAnchor& anchor, CDPointArray* pArrPoint) const;
  // The anchor's geological column by its soil-data type: the root's column (type 2, owned by the
  // root; nothing returned in pOwned) or a column built at the head (returned in pOwned, which the
  // result points to). Null when none is found.
  CKsarGeologicColSec* GetGeoColSecCalcType(CKsarEarthAnchor& anchor,
                                            std::unique_ptr<CKsarGeologicColSec>& pOwned) const;
  // Safe length (mm): 0.15 x the wall height above the level at the anchor, at least 1500.
  double GetLenAnchorSafe(const CString& strStepKey, const CString& strWaleKey,
                          const CString& strAnchorKey) const;

private:
  BOOL GetCrossPtWithAddDistBit(double dDist, int bTop, CVector& out) const;
  void SetDataDefaultCornerPileStt(double dMin);
  void SetDataDefaultCornerPileEnd(double dMax);
  void AddCornerPile(int bEnd);

  // Stored and copied fields, in one block so a load can be taken over whole.
  struct CData
  {
    int m_nSidePileReserved = 0;
    double m_dSidePileSpace = 2000.0;   // mm
    double m_dBottomExtension = 1500.0; // side-pile embedment, mm
    double m_dTopExtension = 0.0;       // side-pile protrusion, mm
    double m_dSidePileDistStt = 0.0;    // mm
    double m_dSidePileDistEnd = 0.0;    // mm
    CString m_strSidePileSection;
    LONG m_nIdxDBLast = 0;
    CVectorArray m_arrBasicPosUpper;
    CVectorArray m_arrBasicPosLower;
    CDoubleArray m_arrIP;
    CVectorArray m_arrMiddleIP;
    BOOL m_bExcavateDir = 1;
    double m_dHeightDan[kMaxDan] = {}; // m, the height of each tier
    int m_nReserved = -1;
    double m_dSidePileTopOffset = 0.0; // mm
    CString m_strGroupName = "흙막이벽 그룹-1";
    CString m_strName;
    CVectorArray m_arrGroundPoint;
    CVectorArray m_arrReservedPoint;
    CVectorArray m_arrExcavePoint;
    CString m_strCornerPileType = "A type";
    double m_dCornerPileAngle = 0.0; // degrees
  };
  CData m_d;
  CDoubleArray m_arrAddDistStt; // working lists of the segments' additions, not stored
  CDoubleArray m_arrAddDistEnd;
  CObArray m_arrSoilInfo;        // CKsarSoilInformatinAtRet*, owned
  CObArray m_arrEarthInfo;       // CKsarSoilInformatinAtRet*, owned, not stored
  CObArray m_arrWaterInfo;       // CKsarSoilInformatinAtRet*, owned, not stored
  CMapStringToPtr m_mapBit;      // CKsarRetainingWallBit by key, owned
  CMapStringToPtr m_mapSidePile; // CKsarSidePile by key, owned
  int m_nPlanMark[kPlanMarks] = {};
};
