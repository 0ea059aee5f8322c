// CKsarSppStep: one support level of a site: its index, elevation, layer height and name, and the
// seventeen keyed maps of its members (wales, struts, tie cables, stiffeners, bracing, rakers with
// their bases and piles, anchors, rock bolts, soil nails), with their stream, copy, relinking and
// the operations that add, find, count, group and remove members.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays.h"
#include "Lists.h"
#include "Maps.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CDBMatBeam;
class CDPoint;
class CPolygon;
class CVector;
class CVectorArray;
class CTwinVector;
class CKsarEarthAnchor;
class CKsarHStiffner;
class CKsarMidPileBracing;
class CKsarMidPileStiffner;
class CKsarRaker;
class CKsarRakerBase;
class CKsarRakerPileHor;
class CKsarRakerPileVer;
class CKsarRockBolt;
class CKsarSidePileBracing;
class CKsarSoilNail;
class CKsarStrut;
class CKsarStrutBracing;
class CKsarTieCable;
class CKsarVStiffner;
class CKsarWale;

class CKsarSppStep : public CKsarSmartData
{
public:
  // Index -1, layer height 0, elevation -1.0, empty name and maps.
  CKsarSppStep();
  // Deletes every member, then the working lists.
  ~CKsarSppStep() override;

  // 3  side-pile bracing
  // 2  horizontal and vertical raker piles
  // 1  vertical stiffeners, middle-pile bracing and stiffeners
  // 0  index, layer height, elevation, name, eleven maps
  // A load relinks the members (SetTempPointer, InitSmartData).
  void Serialize(CArchive& ar) override;
  // Base part (twin link), the scalars and deep copies of all seventeen maps: every member a new
  // object under its own new key, the twin of its source. Owner maps are left to InitSmartData.
  CKsarSppStep& operator=(const CKsarSppStep& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // Deletes the members of all seventeen maps.
  void DeleteMember();
  // Every member gets the level's site.
  void SetTempPointer();
  // Every member of the seventeen maps (the raker piles included) gets its map and own key.
  void InitSmartData();
  // Every member of the map gets that map and its own key as owner.
  static void SetMapParentStatic(CMapStringToPtr& map);
  // The number of one of the level's fifteen numbered maps; -1 for any other map (the raker piles
  // have no number).
  LONG GetSeqNumberOfMaps(const CMapStringToPtr* pMap) const;
  // The map numbered 0-14; null for another number.
  CMapStringToPtr* GetMapsBySeqNumber(LONG n);

  LONG GetStep() const { return m_nStep; }
  void SetStep(LONG n) { m_nStep = n; }
  // Height from the level above (or the wall top) down to this level, m.
  double GetHeightLayer() const { return m_dHeightLayer; }
  void SetHeightLayer(double d) { m_dHeightLayer = d; }
  // Elevation of the level, m.
  double GetElevation() const { return m_dElevation; }
  void SetElevation(double d) { m_dElevation = d; }
  CString GetName() const { return m_strName; }
  void SetName(const CString& s) { m_strName = StorableText(s); }
  // The level's group entity (the entity's first reference); empty without.
  CString GetKeyGrpSppStep() const { return GetEttKeyRefFirst(); }

  // ---- adding (an empty key: a new key and a name "<Kind>%2d"; a key of the map: the member held
  // there is replaced, its name kept; a key not in the map: stored under it, named as a new one) --
  CKsarStrut* AddDataStrut(const CString& strKey);
  CKsarTieCable* AddDataTieCable(const CString& strKey);
  CKsarHStiffner* AddDataHStiffner(const CString& strKey, const CString& strGroup);
  CKsarStrutBracing* AddDataHBracing(const CString& strKey);
  CKsarRaker* AddDataRaker(const CString& strKey, LONG nIdxDB);
  CKsarEarthAnchor* AddDataEarthAnchor(const CString& strKey, LONG nIdxDB);
  CKsarRockBolt* AddDataRockBolt(const CString& strKey, LONG nIdxDB);
  CKsarSoilNail* AddDataSoilNail(const CString& strKey, LONG nIdxDB);
  CKsarVStiffner* AddDataVStiffner();
  CKsarMidPileBracing* AddDataMidPileBracing();
  CKsarMidPileStiffner* AddDataMidPileStiffner();
  CKsarSidePileBracing* AddDataSidePileBracing();
  // Named with the count before the addition ("RakerBase 0" first).
  CKsarRakerBase* AddDataRakerBase(LONG nIdxDB);
  CKsarRakerPileHor* AddDataRakerPileHor(LONG nIdxDB);
  CKsarRakerPileVer* AddDataRakerPileVer(LONG nIdxDB);
  // Unnamed.
  CKsarWale* AddWale();
  CKsarWale* AddPS2Wale();

  // ---- finding (null for an empty or unknown key; in a group: null unless the group matches) ---
  CKsarWale* GetWale(const CString& strKey) const;
  CKsarWale* GetPS2Wale(const CString& strKey) const;
  CKsarStrut* GetDataStrut(const CString& strKey) const;
  // The strut when it uses the wall / joins the two walls, else null.
  CKsarStrut* GetDataStrut(const CString& strWall, const CString& strKey) const;
  CKsarStrut* GetDataStrut(const CString& strWall1, const CString& strWall2, const CString& strKey) const;
  CKsarTieCable* GetDataTieCable(const CString& strKey) const;
  CKsarHStiffner* GetDataHStiffner(const CString& strKey) const;
  CKsarHStiffner* GetDataHStiffner(const CString& strGroup, const CString& strKey) const;
  CKsarStrutBracing* GetDataHBracing(const CString& strKey) const;
  CKsarVStiffner* GetDataVStiffner(const CString& strKey) const;
  CKsarRaker* GetDataRaker(const CString& strKey) const;
  CKsarRaker* GetDataRaker(const CString& strGroup, const CString& strKey) const;
  CKsarRakerBase* GetDataRakerBase(const CString& strKey) const;
  CKsarRakerPileHor* GetDataRakerPileHor(const CString& strKey) const;
  CKsarRakerPileVer* GetDataRakerPileVer(const CString& strKey) const;
  CKsarEarthAnchor* GetDataEarthAnchor(const CString& strKey) const;
  CKsarEarthAnchor* GetDataEarthAnchor(const CString& strGroup, const CString& strKey) const;
  CKsarRockBolt* GetDataRockBolt(const CString& strKey) const;
  // Null for an empty group too.
  CKsarRockBolt* GetDataRockBolt(const CString& strGroup, const CString& strKey) const;
  CKsarSoilNail* GetDataSoilNail(const CString& strKey) const;
  CKsarSoilNail* GetDataSoilNail(const CString& strGroup, const CString& strKey) const;
  CKsarMidPileBracing* GetDataMidPileBracing(const CString& strKey) const;
  CKsarMidPileStiffner* GetDataMidPileStiffner(const CString& strKey) const;
  CKsarSidePileBracing* GetDataSidePileBracing(const CString& strKey) const;

  // ---- removing (a key naming no member does nothing) -------------------------------------------
  void RemoveDataStrut(const CString& strKey);
  void RemoveDataTieCable(const CString& strKey);
  void RemoveDataHStiffner(const CString& strKey);
  void RemoveDataGroupHStiffner(const CString& strGroup);
  void RemoveDataHBracing(const CString& strKey);
  void RemoveDataGroupHBracing(const CString& strGroup);
  void RemoveDataVStiffner(const CString& strKey);
  // Removes every vertical stiffener whose use flag is 0.
  void RemoveOffVStiffner();
  void RemoveDataRaker(const CString& strKey);
  void RemoveDataRakerBase(const CString& strKey);
  void RemoveDataEarthAnchor(const CString& strKey);
  void RemoveDataRockBolt(const CString& strKey);
  void RemoveDataSoilNail(const CString& strKey);
  void RemovePS2Wale(const CString& strKey);
  // The wales' entities go to the shell as one undo step "띠장 삭제"; the named wales still in the
  // map afterwards (those without an entity among them) are removed and deleted.
  void RemoveWale(const CStringList& listKeys);

  // ---- keys ---------------------------------------------------------------------------------------
  // The key under which the map holds the pointer; empty for null or a member not held.
  CString GetKeyDataStrut(const CKsarStrut* pStrut) const;
  CString GetKeyDataTieCable(const CKsarTieCable* pCable) const;
  CString GetDataKeyHStiffner(const CKsarHStiffner* pStiff) const;
  CString GetKeyDataHBracing(const CKsarStrutBracing* pBracing) const;
  CString GetKeyDataVStiffner(const CKsarVStiffner* pStiff) const;
  // Always empty.
  CString GetKeyDataStrut(const CString& strUnused) const;
  CString GetKeyDataTieCable(const CString& strUnused) const;
  // The strut (cable in use) on the wall whose distance along it is nearest to dDist within dTol
  // (a later one at the same distance wins); empty when none is that close.
  CString GetKeyDataStrut(const CString& strWall, double dDist, double dTol) const;
  CString GetKeyDataTieCable(const CString& strWall, LONG nUnused, double dDist, double dTol) const;
  // The key of the first entry; empty for an empty map.
  CString GetFirstKeyDataStrut() const;
  CString GetFirstKeyDataTieCable() const;
  CString GetFirstKeyDataHStiffner() const;
  CString GetFirstKeyDataHBracing() const;
  CString GetFirstKeyDataRaker() const;
  CString GetFirstKeyDataEarthAnchor() const;
  CString GetFirstKeyDataSoilNail() const;
  // out emptied, then the key of every wale whose wall key equals the wall or is empty.
  void GetWaleKeyArray(CStringList& out, const CString& strWall) const;
  // The member's own name; empty for null.
  CString GetStrutName(const CKsarStrut* pStrut) const;
  CString GetTieCableName(const CKsarTieCable* pCable) const;

  // ---- counts -------------------------------------------------------------------------------------
  LONG GetWaleSize() const { return static_cast<LONG>(m_mapWale.GetCount()); }
  LONG GetPS2WaleSize() const { return static_cast<LONG>(m_mapPS2Wale.GetCount()); }
  LONG GetSizeDataStrut() const { return static_cast<LONG>(m_mapStrut.GetCount()); }
  LONG GetSizeDataTieCable() const { return static_cast<LONG>(m_mapTieCable.GetCount()); }
  LONG GetSizeDataHStiffner() const { return static_cast<LONG>(m_mapHStiffner.GetCount()); }
  LONG GetSizeDataHBracing() const { return static_cast<LONG>(m_mapHBracing.GetCount()); }
  LONG GetSizeDataRaker() const { return static_cast<LONG>(m_mapRaker.GetCount()); }
  LONG GetSizeDataRakerBase() const { return static_cast<LONG>(m_mapRakerBase.GetCount()); }
  LONG GetSizeDataRakerPileHor() const { return static_cast<LONG>(m_mapRakerPileHor.GetCount()); }
  LONG GetSizeDataRakerPileVer() const { return static_cast<LONG>(m_mapRakerPileVer.GetCount()); }
  LONG GetSizeDataEarthAnchor() const { return static_cast<LONG>(m_mapEarthAnchor.GetCount()); }
  LONG GetSizeDataRockBolt() const { return static_cast<LONG>(m_mapRockBolt.GetCount()); }
  LONG GetSizeDataSoilNail() const { return static_cast<LONG>(m_mapSoilNail.GetCount()); }
  LONG GetSizeDataMidPileBracing() const { return static_cast<LONG>(m_mapMidPileBracing.GetCount()); }
  LONG GetSizeDataMidPileStiffner() const { return static_cast<LONG>(m_mapMidPileStiffner.GetCount()); }
  LONG GetSizeDataSidePileBracing() const { return static_cast<LONG>(m_mapSidePileBracing.GetCount()); }
  // Struts using the wall / joining both walls; tie cables using the wall; wales along the wall.
  LONG GetSizeDataStrut(const CString& strWall) const;
  LONG GetSizeDataStrut(const CString& strWall1, const CString& strWall2) const;
  LONG GetSizeDataTieCable(const CString& strWall) const;
  LONG GetWaleSize(const CString& strWall) const;
  // Horizontal stiffeners of a size kind (1 large, 0 small).
  LONG GetSizeDataHStiffner(LONG nKind) const;
  // Members of the kind's own map in the group.
  LONG GetSizeDataHStiffner(const CString& strGroup) const;
  LONG GetSizeDataVStiffner(const CString& strGroup) const;
  LONG GetSizeDataHBracing(const CString& strGroup) const;
  LONG GetSizeDataRaker(const CString& strGroup) const;
  LONG GetSizeDataEarthAnchor(const CString& strGroup) const;
  LONG GetSizeDataRockBolt(const CString& strGroup) const;
  LONG GetSizeDataSoilNail(const CString& strGroup) const;

  // ---- groups -------------------------------------------------------------------------------------
  // Distinct group names in first-occurrence order (nothing for null).
  void GetGroupNameData(const CMapStringToPtr& map, CStringArray* pOut) const;
  void GetStrutGroupName(CStringArray* pOut) const { GetGroupNameData(m_mapStrut, pOut); }
  void GetTieCableGroupName(CStringArray* pOut) const { GetGroupNameData(m_mapTieCable, pOut); }
  void GetGroupNameDataHStiffner(CStringArray* pOut) const { GetGroupNameData(m_mapHStiffner, pOut); }
  void GetGroupNameDataHBracing(CStringArray* pOut) const { GetGroupNameData(m_mapHBracing, pOut); }
  void GetGroupNameDataVStiffner(CStringArray* pOut) const { GetGroupNameData(m_mapVStiffner, pOut); }
  void GetRakerGroupName(CStringArray* pOut) const { GetGroupNameData(m_mapRaker, pOut); }
  void GetEarthAnchorGroupName(CStringArray* pOut) const { GetGroupNameData(m_mapEarthAnchor, pOut); }
  void GetRockBoltGroupName(CStringArray* pOut) const { GetGroupNameData(m_mapRockBolt, pOut); }
  void GetSoilNailGroupName(CStringArray* pOut) const { GetGroupNameData(m_mapSoilNail, pOut); }
  // A group name no member of the map carries: "%s-%d" from the group count plus one.
  CString GetGroupNameData(const CMapStringToPtr& map, const CString& strPrefix) const;
  // New group names: struts and rakers from the group count G plus one, the others from G (1 when
  // G is 0), counted up until free.
  CString GetStrutGroupName() const;
  CString GetRakerGroupName() const;
  CString GetTieCableGroupName() const;
  CString GetEarthAnchorGroupName() const;
  CString GetRockBoltGroupName() const;
  CString GetSoilNailGroupName() const;
  // out emptied, then the keys of the group's horizontal stiffeners (all for an empty group) /
  // vertical stiffeners (an empty group is a group like any other); nothing for null.
  void GetDataGroupHStiffner(const CString& strGroup, CStringArray* pOut) const;
  void GetGroupDataVStiffner(const CString& strGroup, CStringArray* pOut) const;

  // ---- geometry of the members (bodies in Support/Geometry/; positions m, angles degrees) -------
  // Beam-end operations fail (FALSE, 0, zero vector) for a member without a beam entity; those that
  // read stored positions still answer. A key naming no member gives the failure result.
  BOOL GetVPosStrut(const CString& strKey, CVector& vStt, CVector& vEnd, LONG nUnused1 = 0,
                    LONG nUnused2 = 0) const;
  CVector GetVPosStrut(const CString& strKey, int bStt) const;
  // Beam length, less the jack length when bExceptJack and the record fits a jack.
  double GetLenStrut(const CString& strKey, int bExceptJack, int nUnused = 0) const;
  // Both outs get the stored ends; TRUE when they are apart.
  BOOL GetVPosStrutSoil(const CString& strKey, CVector& vStt, CVector& vEnd) const;
  // Unit stored direction; nTurn 1 turned +90° in plan, any other non-zero value −90°.
  CVector GetVDirStrut(const CString& strKey, LONG nTurn) const;
  // The strut whose stored segment lies nearest in plan to the point (the first of equals); null
  // for a level without struts.
  CKsarStrut* GetNearStrut(const CVector& vPos) const;
  // Stored ends pushed out by (plate thickness + wale gap) mm; a missing record adds nothing.
  BOOL GetVPosTieCable(const CString& strKey, CVector& vStt, CVector& vEnd) const;
  CVector GetVPosTieCable(const CString& strKey, int bStt) const;
  double GetLenTieCable(const CString& strKey) const;
  // Plan crossing of the strut's beam with segment A-B (tolerance 0.001).
  BOOL GetMatchStrut(const CString& strKey, const CDPoint& xyA, const CDPoint& xyB, CDPoint& xyOut) const;
  // Both struts cross A-B: A becomes the first crossing, B the second; else A and B are kept.
  BOOL GetMatchStrut(CDPoint& xyA, CDPoint& xyB, const CString& strKey1, const CString& strKey2) const;
  // Plan distance beam start - point, rounded half up at 3 decimals.
  double GetStrutDist(const CString& strKey, const CDPoint& xy) const;

  BOOL GetVPosRaker(const CString& strKey, CVector& vStt, CVector& vEnd, LONG nUnused = 0) const;
  double GetLenRaker(const CString& strKey) const;
  // Key of the first (bFirst) or last created raker on the wall's wales by placement distance.
  CString GetSKeySttEndRaker(const CString& strWall, int bFirst) const;
  // Key of the created raker of the wale whose stored start lies nearest to (Stt) / farthest from
  // (End) the start of the wale's face on its wall (the first visited of equals); empty without
  // wale, wall, placed wale or raker.
  CString GetKeyDataSttRaker(const CString& strWale) const;
  CString GetKeyDataEndRaker(const CString& strWale) const;
  // mm: 0 free, 1 free + bond, 2 third, 3 free + bond + third; 0 for another kind.
  double GetLenEarthAnchor(const CString& strKey, LONG nKind) const;
  // Head and tip both the stored start; the bolt itself is not changed.
  BOOL GetVPosRockBolt(const CString& strKey, const CString& strWall, CVector& vHead, CVector& vTip,
                       int nUnused1 = 0, LONG nUnused2 = 0) const;

  // Where the strut's beam line meets the wall (one of its two) at this level: plan crossing, z of
  // the wall's start point at the level.
  BOOL GetVPosStrutSoil(const CString& strKey, const CString& strWall, CVector& vOut) const;
  // Appends the wall's start point at the level, the points where the struts meet the wall (by
  // distance from the start, repeats within 1e-10 dropped) and its end point; x 1000 with bMM.
  // Only the two ends for a level without struts; nothing when no strut meets the wall.
  void GetVPosStrutSoil(const CString& strWall, CVectorArray* pArr, int bMM) const;
  // The same frame for the other kinds; nothing without a member of the kind (a tie cable on the
  // wall) or without a hit. Tie cables: the extended cable line; rakers: the beam start at the
  // placement distance, repeats kept; anchors: the beam crossing; rock bolts: the head on the wall
  // (the bolts are not changed); soil nails: the beam line.
  void GetVPosTieCableSoil(const CString& strWall, CVectorArray* pArr, int bMM) const;
  void GetVPosRaker(CVectorArray* pArr, const CString& strWall, int bMM) const;
  void GetVPosEarthAnchor(CVectorArray* pArr, const CString& strWall, int bMM) const;
  void GetVPosRockBolt(CVectorArray* pArr, const CString& strWall, int bMM) const;
  void GetVPosSoilNail(CVectorArray* pArr, const CString& strWall, int bMM) const;
  // Knee-brace branch 0-3 (0, 2 at the first wall, 1, 3 at the second); the bracket length is m.
  BOOL GetVPosstrutBranch(const CString& strKey, CVector& vStt, CVector& vEnd, LONG nBranch) const;
  // Plan angle (degrees, the smaller side) between the strut and one of its walls; 0 otherwise.
  double GetAngleStrutToSoil(const CString& strWall, const CString& strKey) const;
  // Unit direction into the ground, turned down by the record's angle; zero on failure.
  CVector GetVDirEarthAnchor(const CString& strKey, const CString& strWall) const;
  // Head = stored start, tip = head + free and bond length along the direction; the tip is stored.
  BOOL GetVPosEarthAnchor(const CString& strKey, const CString& strWall, CVector& vHead, CVector& vTip);
  CVector GetVDirSoilNail(const CString& strKey, const CString& strWall) const;
  // Head and the outer face of its plate (plate thickness toward the excavation); the nail itself
  // is not changed.
  BOOL GetVPosSoilNail(const CString& strKey, const CString& strWall, CVector& vHead, CVector& vTip) const;
  // Mode 0: the four corners of the raker base block under the first and last raker of the wall.
  BOOL GetVPosRakerBase(const CString& strKey, LONG nMode, CVectorArray* pArr) const;

  // Centre-to-centre spacing (m) from the nearest neighbours of the same kind (bLarger: the second
  // nearest), else the catalogue spacing. Double kinds 0 strut, 1 tie cable; single kinds 0 raker,
  // 1 earth anchor, 2 rock bolt, 3 soil nail; 0 for another kind or a missing member.
  double GetCtcDoubleStand(LONG nKind, CString strKey, int bLarger, int bExceptBracket, int bCalcOnly) const;
  double GetCtcSingleStand(LONG nKind, CString strKey, int bLarger) const;
  double GetCtcStrut(CString strKey, int bLarger) const;
  double GetCtcTieCable(CString strKey, int bLarger) const;
  double GetCtcRaker(CString strKey, int bLarger) const;
  double GetCtcEarthAnchor(CString strKey, int bLarger) const;
  double GetCtcRockBolt(CString strKey, int bLarger) const;
  double GetCtcSoilNail(CString strKey, int bLarger) const;

  // The first wale (of the wall, when given) whose span [start x, start x + length] holds the
  // distance along its wall; null when none does.
  CKsarWale* GetWale(double dDist) const;
  CKsarWale* GetWale(double dDist, const CString& strWall) const;
  // Position of the wale in the level's wale order; -1 for null or a wale not held.
  LONG GetIdxWale(const CKsarWale* pWale) const;
  LONG GetIdxWale(double dDist) const;
  BOOL IsUseSingleStand(double dDist) const;
  // Section of the wale at the distance when it has rows; else null.
  CDBMatBeam* GetWaleBeam(double dDist) const;
  // Sum of (start x + length) of wales 0..n in the level's order; 0 for n outside.
  double GetWaleDistExtend(LONG n) const;
  // Distance (m) of the point along the wall from its upper start; 0 without the wall.
  double GetDefaultWaleDist(const CVector& vPoint, const CString& strWall) const;
  // Offset (m) of the wale's centre line from the wall axis: half the side-pile width plus half
  // the wale section's first dimension for H-beam and sheet-pile side piles, else 0.
  double GetDefaultWaleOffset(const CString& strWall, const CString& strWale) const;
  // As many wales of the wall as stretches where its body crosses the level: new ones placed on
  // the stretches from the last one back, surplus ones (last keys) removed through the shell.
  void CreateOrRemoveWaleByDefault(const CString& strWall);
  // The wall's wales (in key order) placed on the stretches from the last one back.
  void ModifyWaleByDefault(const CString& strWall);
  // Places the wale on the stretch: span, offset, depth below the wall top and section.
  void SetDefaultDataWale(const CString& strWale, const CString& strWall, CTwinVector tvStretch);
  // The same without the trimming at the corners: the wale spans the stretch as it is.
  void SetDataWaleOnStretch(const CString& strWale, const CString& strWall, const CTwinVector& tvStretch);
  // Keys of the wall's wales by start x; wales at one x (1e-5) higher beam start first (a wale
  // without entity counts at the level's elevation).
  void GetSortedWaleKeyArray(CStringList& out, const CString& strWall) const;

  BOOL GetVPosHStiffner(const CString& strKey, CVector& vStt, CVector& vEnd, int nUnused = 0) const;
  CVector GetVDirHStiffner(const CString& strKey, LONG nTurn) const;
  double GetLenHStiffner(const CString& strKey) const;
  BOOL GetVPosHBracing(const CString& strKey, CVector& vStt, CVector& vEnd) const;
  double GetLenHBracing(const CString& strKey, const CString& strUnused1 = CString(),
                        const CString& strUnused2 = CString(), LONG nUnused = 0) const;
  double GetLenVStiffner(const CString& strKey) const;
  // Beam ends; vAngle gets x = cos and y = sin of the beam's beta angle (z kept).
  BOOL GetVPosVStiffner(const CString& strKey, CVector& vStt, CVector& vEnd, CVector& vAngle) const;
  // Top and bottom of the stiffener from its host settings, on the host under strHost (bottom at
  // the elevation of the site's level strStep); vDir the host's direction on a horizontal
  // stiffener (taken from strDir), the side it stands on along a strut. FALSE without the
  // stiffener, its host or the section needed.
  BOOL GetVPosVStiffner(const CString& strKey, CVector& vTop, CVector& vBottom, const CString& strStep,
                        const CString& strHost, const CString& strDir, CVector& vDir) const;
  // Crossings (at the strut's height) of the strut with the stiffeners that have a record; points
  // within 0.1 m of an earlier one dropped with their keys. Lists emptied first; null keys allowed.
  void GetStrutCrossStiffner(const CString& strStrut, LONG nUnused, CVectorArray* pPoints,
                             CStringArray* pKeys) const;
  // Every stiffener against every strut, the strut's key listed; nothing dropped. bPerBranch lists
  // each crossing of a double strut twice.
  void GetStiffnerCrossStrut(const CString& strUnused, LONG nUnused, CVectorArray* pPoints, CStringArray* pKeys,
                             int bPerBranch) const;
  // At-strut-bottom flag from the first strut crossed: 1 when the strut there is not below the
  // member (a bracing member's higher end); kept when no strut crosses.
  void SetHStiffPosition(CString strKey);
  void SetHBracingPosition(CString strKey);
  // The flag SetHStiffPosition / SetHBracingPosition would store, without storing it (the stored one
  // when no strut crosses or the member has no beam ends); FALSE for a key naming nothing.
  BOOL GetHStiffPositionFlag(const CString& strKey) const;
  BOOL GetHBracingPositionFlag(const CString& strKey) const;
  // Working plan polygons of type 0, 1, 2 or any other: a new empty one (owned by the level), or
  // the one at the index (null outside the list).
  CPolygon* AddPolygon(LONG nUnused, LONG nType);
  CPolygon* GetPolygon(LONG nIndex, LONG nType) const;

  // Members by key, owned (as CKsarSmartData*). Storage order differs from this order.
  // clang-format off
  CMapStringToPtr m_mapWale;             // CKsarWale          No. 0
  CMapStringToPtr m_mapPS2Wale;          // CKsarWale          No. 1
  CMapStringToPtr m_mapStrut;            // CKsarStrut         No. 2
  CMapStringToPtr m_mapTieCable;         // CKsarTieCable      No. 3
  CMapStringToPtr m_mapHStiffner;        // CKsarHStiffner     No. 4
  CMapStringToPtr m_mapVStiffner;        // CKsarVStiffner     No. 11
  CMapStringToPtr m_mapHBracing;         // CKsarStrutBracing  No. 5
  CMapStringToPtr m_mapRaker;            // CKsarRaker         No. 6
  CMapStringToPtr m_mapRakerBase;        // CKsarRakerBase     No. 7
  CMapStringToPtr m_mapRakerPileHor;     // CKsarRakerPileHor
  CMapStringToPtr m_mapRakerPileVer;     // CKsarRakerPileVer
  CMapStringToPtr m_mapEarthAnchor;      // CKsarEarthAnchor   No. 8
  CMapStringToPtr m_mapRockBolt;         // CKsarRockBolt      No. 9
  CMapStringToPtr m_mapSoilNail;         // CKsarSoilNail      No. 10
  CMapStringToPtr m_mapMidPileBracing;   // CKsarMidPileBracing  No. 12
  CMapStringToPtr m_mapMidPileStiffner;  // CKsarMidPileStiffner No. 13
  CMapStringToPtr m_mapSidePileBracing;  // CKsarSidePileBracing No. 14
  // Working lists of the drawings: filled and emptied per drawing; not stored, not copied.
  CObArray m_arrWorkRecord1;
  CObArray m_arrWorkRecord2;
  CStringArray m_arrWorkText1;
  CObArray m_arrWorkRecord3;
  CStringArray m_arrWorkText2;
  CStringArray m_arrWorkText3;
  CObArray m_arrPolygon[4];              // CPolygon*, owned: types 0, 1, 2 and any other
  // clang-format on

private:
  LONG m_nStep = -1;
  double m_dHeightLayer = 0.0; // m: the previous level's elevation less this one's
  double m_dElevation = -1.0; // m
  CString m_strName;

  // Store and load run this sequence; a load goes into a fresh level that is taken over whole.
  void SerializeMaps(CArchive& ar, int nVersion);
  void TakeOverLoaded(CKsarSppStep& loaded);
};
