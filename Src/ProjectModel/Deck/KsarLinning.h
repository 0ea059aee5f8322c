// CKsarLinning: one deck (노면복공) of a site: its outline, the deck-wide settings and design loads,
// and the ten keyed maps of its members and records (lining boards, bearing beams, excavation
// records, main girders, girder bracing and stiffeners, user-defined areas, deck middle piles and
// the piece brackets on bearing beams and on middle piles).
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include "Arrays.h"
#include "Lists.h"
#include "Maps.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include <array>

class CArchive;
class CBokgongExcavation;
class CKsarBearingBeam;
class CKsarDBMainGirder;
class CKsarGirderBracing;
class CKsarGirderStiffner;
class CKsarLinningBoard;
class CKsarLMidPile;
class CKsarMainGirder;
class CKsarPeaceBracket_BearingBeam;
class CKsarPeaceBracket_LMidPile;
class CKsarUserDefLinning;
class CTwVector;

class CKsarLinning : public CKsarSmartData
{
public:
  CKsarLinning() = default;
  // Deletes every member and record of the ten maps.
  ~CKsarLinning() override;
  // Base assignment (twin link, own key kept); the nine member maps as new members under their own
  // new keys (twins of their sources, owner maps left to InitSmartData); every other field. The
  // excavation records stay the target's.
  CKsarLinning& operator=(const CKsarLinning& src);

  // 3  girder-bracing interval from the start
  // 2  main-girder protrusions at start and end
  // 1  bearing elevation
  // 0  settings, loads, outlines, the maps (two legacy maps written empty)
  // Loading reads into fresh objects and takes them over only when the whole record was read; the
  // legacy maps' records are read and dropped. Ends with InitSmartData and SetBearingBeamData.
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // ---- relinking -------------------------------------------------------------------------------
  // Owner map and key of every member of the nine member maps (not the excavation records).
  void InitSmartData();
  // The deck's site pointer into every member of the nine member maps.
  void SetTempPointer();
  void SetObjectTemp() { SetTempPointer(); }

  // ---- settings ------------------------------------------------------------------------------------
  // Entered values (mm): bearing offset below the wall top, bearing elevation, girder protrusions.
  double GetBearingOffsetFrTop() const { return m_d.m_dBearingOffsetFrTop; }
  void SetBearingOffsetFrTop(double d) { m_d.m_dBearingOffsetFrTop = d; }
  double GetBearingElev() const { return m_d.m_dBearingElev; }
  void SetBearingElev(double d) { m_d.m_dBearingElev = d; }
  double GetMGirderProtrusionStt() const { return m_d.m_dMGirderProtrusionStt; }
  void SetMGirderProtrusionStt(double d) { m_d.m_dMGirderProtrusionStt = d; }
  double GetMGirderProtrusionEnd() const { return m_d.m_dMGirderProtrusionEnd; }
  void SetMGirderProtrusionEnd(double d) { m_d.m_dMGirderProtrusionEnd = d; }
  double GetGirderBracingIntervalFrStt() const { return m_d.m_dGirderBracingIntervalFrStt; }
  void SetGirderBracingIntervalFrStt(double d) { m_d.m_dGirderBracingIntervalFrStt = d; }
  BOOL IsUse() const { return m_d.m_bUse; }
  void SetUse(BOOL b) { m_d.m_bUse = b; }
  CString GetLinningName() const { return m_d.m_strLinningName; }
  void SetLinningName(const CString& strName) { m_d.m_strLinningName = StorableText(strName); }
  LONG GetIdxBokgong() const { return m_d.m_nIdxBokgong; }
  void SetIdxBokgong(LONG n) { m_d.m_nIdxBokgong = n; }
  LONG GetIdxMainGirder() const { return m_d.m_nIdxMainGirder; }
  void SetIdxMainGirder(LONG n) { m_d.m_nIdxMainGirder = n; }
  LONG GetIdxGirderBracing() const { return m_d.m_nIdxGirderBracing; }
  void SetIdxGirderBracing(LONG n) { m_d.m_nIdxGirderBracing = n; }
  // The outline in plan and in 3-D, closed (the last point repeats the first).
  CDPointArray& GetOutline() { return m_d.m_arrOutline; }
  const CDPointArray& GetOutline() const { return m_d.m_arrOutline; }
  CVectorArray& GetOutline3D() { return m_d.m_arrOutline3D; }
  // Deck top relative to the ground (signed).
  double GetTopAboveGround() const { return m_d.m_dTopAboveGround; }
  void SetTopAboveGround(double d) { m_d.m_dTopAboveGround = d; }
  // Design loads (tonf) and factors of the deck design page.
  double GetLoadVehicle() const { return m_d.m_dLoadVehicle; }
  void SetLoadVehicle(double d) { m_d.m_dLoadVehicle = d; }
  double GetLoadAdd() const { return m_d.m_dLoadAdd; }
  void SetLoadAdd(double d) { m_d.m_dLoadAdd = d; }
  double GetWeightRatio() const { return m_d.m_dWeightRatio; }
  void SetWeightRatio(double d) { m_d.m_dWeightRatio = d; }
  double GetImpact() const { return m_d.m_dImpact; }
  void SetImpact(double d) { m_d.m_dImpact = d; }
  double GetWeightTotal() const { return m_d.m_dWeightTotal; }
  void SetWeightTotal(double d) { m_d.m_dWeightTotal = d; }
  // 0 "δmax/ℓ ＜ 1/300", 1 "Min(ℓ/400,5㎜)"; vehicle class 0 "DB-24", 1 "DB-18", 2 24.3 tonf.
  LONG GetDeflectionCriterion() const { return m_d.m_nDeflection; }
  void SetDeflectionCriterion(LONG n) { m_d.m_nDeflection = n; }
  LONG GetVehicleClass() const { return m_d.m_nVehicleClass; }
  void SetVehicleClass(LONG n) { m_d.m_nVehicleClass = n; }
  // Set to 0 when the site makes a deck from a polygon.
  void SetValue55(LONG n) { m_d.m_nValue55 = n; }
  LONG GetValue55() const { return m_d.m_nValue55; }
  // The two triples of main-girder selections (nTriple 0 or 1, nIndex 0 to 2); -1 = none, as on a
  // new deck.
  int GetMainGirderSelection(int nTriple, int nIndex) const { return m_d.m_nValue23[6 * nTriple + 3 + nIndex]; }
  void SetMainGirderSelection(int nTriple, int nIndex, int n) { m_d.m_nValue23[6 * nTriple + 3 + nIndex] = n; }
  // 0 without selections; 0x10 when either triple has its third set, replaced by 1 when either has
  // its first set, replaced by 0x100 when either has its second set.
  DWORD GetSelectJuHyeungType() const;
  // The current entry of the position choice list; not stored.
  CString m_strPosChoice = "없음";

  // ---- member maps -------------------------------------------------------------------------------------
  // Adds make a member under its own key with the deck's site, the deck's key and its owner map; the
  // deck owns it. Removes delete the member (nothing for a key not in the map).
  CKsarLinningBoard* GetLinningBoard(const CString& strKey) const;
  // Named "복공판%2d" with the number of boards after the addition.
  CKsarLinningBoard* AddLinningBoard();
  void RemoveLinningBoard(const CString& strKey);
  INT_PTR GetLinningBoardSize() const { return m_mapLinningBoard.GetCount(); }
  // A group name "복공판 그룹-%d" no board uses; the distinct group names of the boards.
  CString GetLinningBoardGroupName() const;
  void GetLinningBoardGroupName(CStringArray* pNames) const;

  CKsarBearingBeam* GetBearing(const CString& strKey) const;
  // The first beam whose index field equals n, or null.
  CKsarBearingBeam* GetBearingByIndex(LONG n) const;
  // Named "주형받침보%2d" with the number of beams after the addition.
  CKsarBearingBeam* AddBearingBeam();
  // Asks the shell to delete the entities of the named beams ("주형받침보 삭제", sent also when
  // none is named); the named beams still in the map afterwards are deleted here.
  void RemoveBearingBeam(const CStringList& keys);
  INT_PTR GetBearingSize() const { return m_mapBearing.GetCount(); }
  // Raises value 39 of every bearing beam to 0 when it is negative.
  void SetBearingBeamData();

  CKsarMainGirder* GetMainGirder(const CString& strKey) const;
  CString GetMainGirderFirstKey() const;
  CKsarMainGirder* AddMainGirder();
  void RemoveMainGirder(const CString& strKey);
  INT_PTR GetMainGirderSize() const { return m_mapMainGirder.GetCount(); }
  // The type of the first girder whose entity's plan segment meets a-b (tolerance 0.001); else the
  // type of the deck's main-girder index. Null when neither exists.
  CKsarDBMainGirder* GetMainGirderDB(CVector a, CVector b) const;

  CKsarGirderBracing* GetGirderBracing(const CString& strKey) const;
  CKsarGirderBracing* AddGirderBracing();
  void RemoveGirderBracing(const CString& strKey);
  INT_PTR GetGirderBracingSize() const { return m_mapGirderBracing.GetCount(); }
  CString GetGirderBracingGroupName() const; // "브레이싱 그룹-%d"
  void GetGirderBracingGroupName(CStringArray* pNames) const;

  CKsarGirderStiffner* GetGirderStiffner(const CString& strKey) const;
  CKsarGirderStiffner* AddGirderStiffner();
  INT_PTR GetGirderStiffnerSize() const { return m_mapGirderStiffner.GetCount(); }
  CString GetGirderStiffnerGroupName() const; // "스티프너 그룹-%d"
  void GetGirderStiffnerGroupName(CStringArray* pNames) const;

  CKsarUserDefLinning* GetUserDefLinning(const CString& strKey) const;
  // The first area whose index equals n, or null.
  CKsarUserDefLinning* GetUserDefLinningByInex(LONG n) const;
  CKsarUserDefLinning* AddUserDefLinning();
  void RemoveUserDefLinning(const CString& strKey);
  INT_PTR GetUserDefLinningSize() const { return m_mapUserDefLinning.GetCount(); }

  CKsarLMidPile* GetMidPile(const CString& strKey) const;
  CKsarLMidPile* GetMidPileByIndex(LONG n) const;
  CKsarLMidPile* AddMidPile();
  // Deletes the pile; its brackets stay in the deck.
  void RemoveMidPile(const CString& strKey);
  INT_PTR GetMidPileSize() const { return m_mapMidPile.GetCount(); }
  // 1 with the start and end of the pile's beam entity; 0 without the pile or either end.
  int GetVPosLMidPile(const CString& strKey, CVector& vStt, CVector& vEnd) const;

  // Null for an empty key.
  CKsarPeaceBracket_BearingBeam* GetDataBearing_PeaceBracket(const CString& strKey) const;
  // The key under which that very bracket is filed, empty when it is not in the map.
  CString GetKeyDataBearing_PeaceBracket(const CKsarPeaceBracket_BearingBeam* pBracket) const;
  // Brackets of that group (0 for an empty group text).
  LONG GetSizeGroupDataBearing_PeaceBracket(const CString& strGroup) const;
  // Named "PeaceBracket".
  CKsarPeaceBracket_BearingBeam* AddDataBearing_PeaceBracket();
  INT_PTR GetSizeDataBearing_PeaceBracket() const { return m_mapPeaceBracketBearing.GetCount(); }

  CKsarPeaceBracket_LMidPile* GetDataLMidPile_PeaceBracket(const CString& strKey) const;
  CString GetKeyDataLMidPile_PeaceBracket(const CKsarPeaceBracket_LMidPile* pBracket) const;
  // 1 with strBracketKey = the map key of the first bracket whose entity refers first to the member
  // of that key; 0 (strBracketKey unchanged) otherwise.
  int IsPieceBracketKeyAtMid(CString strKeyMember, CString& strBracketKey) const;
  CKsarPeaceBracket_LMidPile* AddDataLMidPile_PeaceBracket();
  INT_PTR GetSizeDataLMidPile_PeaceBracket() const { return m_mapPeaceBracketMidPile.GetCount(); }

  INT_PTR GetBokgongExcavationSize() const { return m_mapExcavation.GetCount(); }
  // Files a new, empty excavation record under a new GUID key (the deck owns it). The program's own
  // operations add none; records come from files.
  CBokgongExcavation* AddBokgongExcavation();
  CBokgongExcavation* GetBokgongExcavation(const CString& strKey) const;

  // A new group name "%s-%d" of the base that no member of the map uses; the distinct group names
  // of any member map.
  static CString GetGroupNameData(const CMapStringToPtr& map, const CString& strBase);
  static void GetGroupNameData(const CMapStringToPtr& map, CStringArray* pNames);
  // 1 when the text equals an element of the list, else 0.
  static int IsInIndex(const CStringArray& list, const CString& strText);
  // "없음", then "Pt%d~Pt%d" for every edge of the plan outline (points counted from 1).
  void GetStringArrayInPos(CStringArray& list) const;
  // a when it is strictly nearer to (farther from) base than b, otherwise b.
  static CVector GetPosNearPosition(const CVector& vBase, const CVector& a, const CVector& b);
  static CVector GetPosFarPosition(const CVector& vBase, const CVector& a, const CVector& b);

  // The member maps, for the layouts and readers of the deck.
  const CMapStringToPtr& GetMapLinningBoard() const { return m_mapLinningBoard; }
  const CMapStringToPtr& GetMapBearing() const { return m_mapBearing; }
  const CMapStringToPtr& GetMapMainGirder() const { return m_mapMainGirder; }
  const CMapStringToPtr& GetMapGirderBracing() const { return m_mapGirderBracing; }
  const CMapStringToPtr& GetMapGirderStiffner() const { return m_mapGirderStiffner; }
  const CMapStringToPtr& GetMapUserDefLinning() const { return m_mapUserDefLinning; }
  const CMapStringToPtr& GetMapMidPile() const { return m_mapMidPile; }
  const CMapStringToPtr& GetMapPeaceBracketBearing() const { return m_mapPeaceBracketBearing; }
  const CMapStringToPtr& GetMapPeaceBracketMidPile() const { return m_mapPeaceBracketMidPile; }

  // ---- outline (Deck/LinningOutline.cpp) -------------------------------------------------------------
  // Forms both outlines from a polygon: every point in order at the polygon's highest z, closed by
  // repeating the first point; sets the in-use flag to 1 and value 55 to 0. An empty polygon leaves
  // the outlines empty.
  void SetOutlineFromPolygon(const CVectorArray& polygon);
  // The largest z of the points; 0 for an empty list.
  static double GetTopElevation(const CVectorArray& points);
  // Every outline edge moved 1.0 to the inside (the side taken from the first three points), at
  // the z of the first 3-D point + 0.2; line i runs from arrStt[i] to arrEnd[i]. Empty for an outline
  // of fewer than three corners. The third argument is not used.
  void SetBokgongOutLine(CVectorArray& arrStt, CVectorArray& arrEnd, double dUnused) const;
  // Lines along and across the longest edge at dSpace (m), clipped by the outline: along it towards
  // +1 then -1 sides, then across it. Nothing for dSpace <= 0 or fewer than two plan points.
  void SetBokgongInLine(CVectorArray& arrStt, CVectorArray& arrEnd, double dSpace) const;
  // The deck's group items under the site's deck item: the deck's own item named after the deck with
  // "복공면", "복공판", "주형받침보", "주형보", "주형브레이싱", "주형스티프너", "사용자정의복공",
  // "중간파일"; made once. Nothing without site or deck item.
  void MakeLinningObj();
  // A user-defined area from the polygon (repeated points dropped): index = count, thickness dThick
  // or, when 0, the deck plate height (m); base point the centre, top point raised by the thickness.
  // Null (nothing made) for an empty polygon. The deck owns the area.
  CKsarUserDefLinning* CreateUserDefLinning(CVectorArray polygon, double dThick);

  // ---- bearing beams (Deck/LinningBearingLayout.cpp) ---------------------------------------------------
  // A beam between two picked points over the deck middle piles (double when nSingle is 0): own
  // section from the first piece-bracket type (or the selected pile's section when that type takes
  // the column's steel), lines set, crossed wall beams lowered, ends lengthened past the girders.
  // Null without a piece-bracket type.
  CKsarBearingBeam* CreateBearingAtPos(CVector& vStt, CVector& vEnd, LONG nSingle);
  // Line 1 (and line 2 of a double beam) moved from the reference line by -/+ half the selected
  // pile's height; nothing without site, pile type or section.
  void SetSingleBearingPos(CKsarBearingBeam* pBeam);
  void SetDoubleBearingPos(CKsarBearingBeam* pBeam);
  // Lowers the wall beams that the beam's line 1 crosses in plan to lie under it.
  void SetBearingBeamTopEL(const CString& strKey);
  // Lengthens a placed beam's lines to reach half a girder spacing past its first and last girders.
  void SetBearingBeamSttEndPos(const CString& strKey);
  // Elevation of line 1 at a plan point; 0 without the beam or for coincident plan ends.
  double GetHeightAtBearing(const CString& strKey, CDPoint pt) const;
  // Elevation where a-b meets the first crossing girder, else the first wall beam's line-1 start z,
  // else -1.0.
  double GetTopBearingBeam_NoFix(CDPoint a, CDPoint b) const;

  // ---- default bearing-beam layout (Deck/LinningDefaultBearing.cpp) -----------------------------------
  // Replaces every bearing beam of the deck (removal through the shell) by wall beams along the
  // excavation face of each wall the deck lies along: at the entered offset below the face's top, or
  // where the wall crosses the entered bearing elevation (stretches under 0.01 m make none); half the
  // wall's side-pile section toward the excavation. Without site only the removal happens.
  void SetDefaultBearingBeamByOffset();
  void SetDefaultBearingBeamByElev();
  // One wall beam per pair of neighbouring points (T[i], T[i+1]), each point moved by vShift: filed
  // under the wall's key and name, excavation direction vDirExcave. Fewer than two points make none.
  void AddWallBearingBeams(const CString& strWallKey, const CString& strWallName, const CVectorArray& points,
                           const CVector& vShift, const CDPoint& vDirExcave);

  // ---- main girders (Deck/LinningGirderLayout.cpp) ------------------------------------------------------
  // One picked bearing-beam segment of the layout across bearing beams.
  struct CBearingSegment
  {
    CVector m_vStt;
    CVector m_vEnd;
    CKsarBearingBeam* m_pBearing = nullptr; // not owned
  };
  // Girders at the type's installation spacing side by side from vBase (to its right in plan), each
  // along vDir from the nearest to the farthest segment its line meets (at least two); keys of the new
  // girders into keys, their group name into strGroup (a new name from its base text).
  void MakeMainGirderAtBearingBB(CStringArray& keys, LONG nGirderType, const CVector& vBase,
                                 const CVector& vDir, const CPtrList& segments, CString& strGroup);
  // Girders of the catalogue type at its spacing between two bearing lines (the start beam first in
  // bearings, the end beam last). Nothing (keys and strGroup unchanged) when the lines cannot be
  // matched.
  void MakeMainGirderAtBearingAA(CStringArray& keys, LONG nGirderType, const CTwVector& lineA,
                                 const CTwVector& lineB, const CPtrList& bearings, CString& strGroup);
  // Line 1 of a wall beam, else the reference line, of both beams; FALSE without either beam.
  BOOL GetMainGirderPosition(const CString& strKey1, const CString& strKey2, CVector& a1, CVector& a2,
                             CVector& b1, CVector& b2) const;
  // Top of the girder whose start is nearest to pos; 0 without girders.
  double GetMainGirderELAtPos(CVector pos) const;
  // The end of p1-p2 nearer to (farther from) X; p2 at equal distances.
  static CVector GetNearPosAtCrossPos(const CVector& vX, const CVector& p1, const CVector& p2);
  static CVector GetFarPosAtCrossPos(const CVector& vX, const CVector& p1, const CVector& p2);
  // The direction halfway between a1->a2 and b1->b2; a1->a2 for parallel lines.
  static CVector GetBetweenVector(const CVector& a1, const CVector& a2, const CVector& b1, const CVector& b2);
  // The common station range of two lines, cut square to their bisector (not parallel) or to b
  // (parallel). 0 with a and b unchanged when the lines share no station range.
  static int SetStationNotParaller(CTwVector& a, CTwVector& b);
  static int SetStationParaller(CTwVector& a, CTwVector& b);

  // ---- lining boards, girder bracing, middle piles (Deck/Linning*Layout.cpp) --------------------------
  // One row of boards between each pair of neighbouring girders of the list, all in one new group.
  void SetDefaultLinningBoard(const CStringArray& keys, CString& strGroup);
  // One row of boards between two girders; nothing when either is null or the plate has no width.
  void SetLinningBoard_At_MainGirder(CKsarMainGirder* pGirder1, CKsarMainGirder* pGirder2,
                                     const CString& strGroup);
  // Stiffeners and bracing between two girders at the stiffener spacing from the bracing interval;
  // nothing (strGroup unchanged) without catalogue, girders or types.
  void SetDefaultGirderBracing(const CString& strKey1, const CString& strKey2, CString& strGroup);
  // Piles and their brackets along a bearing beam, beside the girders or at the pile spacing;
  // strGroup: the base text on entry, the new group name on return.
  void MakeMidPileAtBearing(const CString& strBearingKey, LONG nMode, int bLeft, double dDistance,
                            CString& strGroup);
  void MakeMidPileAtBearingSingleType(const CString& strBearingKey, LONG nMode, int bLeft,
                                      double dDistance, CString& strGroup);
  void MakeMidPileAtBearingDoubleType(const CString& strBearingKey, LONG nMode, double dDistance,
                                      CString& strGroup);
  // One pile of the layout at the foot of the point (m) on the bearing beam's reference line (kept
  // within the beam), on the side of the point for a single beam, in the group and numbered after
  // the group's piles. Null without site, catalogue, beam or pile type.
  CKsarLMidPile* MakeMidPileAtPoint(const CString& strBearingKey, const CVector& pt, const CString& strGroup);
  // Pile stations on the bearing beam's reference line beside each girder crossing it (repeats
  // dropped), or at the pile spacing from the start (mode 0), the end (1) or the middle (2); dDistance
  // in mm. Empty without site, catalogue, beam or pile type, or for a spacing <= 0.
  void GetArrPosMidPileAsMainGirder(CVectorArray& points, const CString& strBearingKey) const;
  void GetArrPosMidPileAsSpan(CVectorArray& points, const CString& strBearingKey, double dDistance,
                              LONG nMode) const;
  // Distance (m) from the reference line to the pile centre on that side: the beam's edge offset by
  // its cardinal point + half the pile height; 0 without beam, type or section.
  double GetLeftOffsetMidPileByBearingCardinal(const CString& strBearingKey) const;
  double GetRightOffsetMidPileByBearingCardinal(const CString& strBearingKey) const;
  // One main girder of the catalogue type from the point on the start bearing line to the point on
  // the end one (m), its axis half its depth above each line (the level it stands on), lengthened over double
  // beams and by the deck's protrusions, in the group. Null without the type.
  CKsarMainGirder* AddMainGirderOnBearings(LONG nGirderType, const CVector& vOnStt, const CVector& vOnEnd,
                                           const CKsarBearingBeam& stt, const CKsarBearingBeam& end,
                                           const CString& strGroup);

private:
  void SetDefaultBearingBeams(bool bByOffset);
  // 1 when the deck of that key lies along the wall of that key (both in the deck's site).
  int IsCreateBearingBeam(const CString& strDeckKey, const CString& strWallKey) const;
  // The top points of the wall's excavation face, farthest along the wall first; empty without it.
  void GetExcvWallForBearing(CVectorArray& points, const CString& strWallKey) const;
  // The wall beams of one wall, when the deck and the wall of the keys exist and the wall gets beams.
  void CreateBearingBeamByOffset(const CString& strDeckKey, const CString& strWallKey);
  void CreateBearingBeamByElev(const CString& strDeckKey, const CString& strWallKey);
  void CreateWallBearingBeams(const CString& strDeckKey, const CString& strWallKey, bool bByOffset);
  // Asks the shell to remove every bearing beam, in map order.
  void RemoveAllBearingBeam();
  // The deck's girders lengthened over double bearing beams, and by the deck's protrusions.
  void SetPosMainGirderByBearing(const CString& strGirderKey, const CString& strSttBearingKey,
                                 const CString& strEndBearingKey);
  void SetPosMainGirderByProtrusion(const CString& strGirderKey);
  // Girders of the type between two matched lines at its spacing.
  void SetDataDefaultMainGirder(CStringArray& keys, LONG nGirderType, const CString& strGroup,
                                const CTwVector& a, const CTwVector& b, const CPtrList& bearings);
  // The nine member maps in table order (not the excavation records).
  std::array<CMapStringToPtr*, 9> MemberMaps();

  struct CData
  {
    double m_dBearingOffsetFrTop = 0.0;         // mm below the excavation face's top
    double m_dBearingElev = 0.0;                // mm: the bearing beams' elevation
    double m_dMGirderProtrusionStt = 0.0;       // mm
    double m_dMGirderProtrusionEnd = 0.0;       // mm
    double m_dGirderBracingIntervalFrStt = 0.0; // mm from the girder's start
    BOOL m_bUse = 1;
    int m_nValue17 = 0;
    CDPointArray m_arrOutline;
    CDPoint m_ptValue19[4];
    LONG m_nIdxBokgong = 0;
    LONG m_nIdxMainGirder = 0;
    CString m_strLinningName;
    int m_nValue23[12] = {0, 0, 0, -1, -1, -1, 0, 0, 0, -1, -1, -1};
    CDPointArray m_arrValue24[2];
    CDPoint m_ptValue25[2];
    int m_nValue26 = 0;
    double m_dValue27 = 2.0; // stored, not read
    int m_nValue28 = 2;
    double m_dTopAboveGround = 0.0; // signed, as the zone page shows it; not read elsewhere: no unit shown
    double m_dValue31 = 2.8;        // stored, not read
    int m_nValue32[3] = {};
    double m_dLoadVehicle = 0.0; // tonf
    double m_dLoadAdd = 0.0;     // tonf
    double m_dWeightRatio = 0.0; // the share of the total weight the deck plate check takes
    double m_dImpact = 0.0;      // no unit: the impact coefficient
    double m_dWeightTotal = 0.0; // tonf: the vehicle load plus the additional load
    int m_nValue38 = 1;
    int m_nValue39[2] = {};
    CString m_strValue40;
    CString m_strOK = "OK";
    CString m_strNG = "NG";
    double m_dValue43 = 0.0; // stored, not read
    CString m_strSelMode = "화면선택";
    LONG m_nDeflection = 0;
    int m_nValue46 = 0;
    LONG m_nVehicleClass = 0;
    double m_dValue48 = 500.0; // stored, not read
    CVectorArray m_arrOutline3D;
    double m_dValue50 = 2000.0; // stored, not read
    LONG m_nIdxGirderBracing = 0;
    CDoubleArray m_arrValue52;
    int m_nValue53 = 0;
    int m_nValue54[2] = {};
    LONG m_nValue55 = 0;
  };
  CData m_d;
  CMapStringToPtr m_mapExcavation;          // CBokgongExcavation (as CObject*), owned
  CMapStringToPtr m_mapLinningBoard;        // CKsarLinningBoard, owned
  CMapStringToPtr m_mapBearing;             // CKsarBearingBeam, owned
  CMapStringToPtr m_mapMainGirder;          // CKsarMainGirder, owned
  CMapStringToPtr m_mapGirderBracing;       // CKsarGirderBracing, owned
  CMapStringToPtr m_mapGirderStiffner;      // CKsarGirderStiffner, owned
  CMapStringToPtr m_mapUserDefLinning;      // CKsarUserDefLinning, owned
  CMapStringToPtr m_mapMidPile;             // CKsarLMidPile, owned
  CMapStringToPtr m_mapPeaceBracketBearing; // CKsarPeaceBracket_BearingBeam, owned
  CMapStringToPtr m_mapPeaceBracketMidPile; // CKsarPeaceBracket_LMidPile, owned
};
