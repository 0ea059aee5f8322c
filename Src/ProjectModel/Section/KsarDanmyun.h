// CKsarDanmyun: the cross-section of a site cut along a line from one retaining wall to the
// opposite one: its side records, the supports, utilities, middle zones and decks the cut meets,
// its construction-stage models, the per-level support tables of both sides, the excavation
// profile and the designed ground line. Lengths are mm unless a field says otherwise.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "Section/KsarDanmyunRecords.h"
#include "Values/Vector.h"

class CArchive;
class CKsarAnalysisSoilInfo;
class CKsarAnaysisConstruction;
class CKsarDanmyunRegularLinning;
class CKsarDanmyunStand;
class CKsarObj;
class CTypeDanmyeonDetail;

class CKsarDanmyun : public CObject
{
public:
  static constexpr int kSides = 2;
  static constexpr int kMaxLevels = 50;
  static constexpr int kLevelTables = 6;

  // The initial values of every member; both sides' level tables cleared (InitData).
  CKsarDanmyun();
  CKsarDanmyun(const CKsarDanmyun&) = delete;
  // DeleteAllMember.
  ~CKsarDanmyun() override;
  // Copies every stored field and record (the side records, stands, decks, utilities, middle
  // zones, construction data and details as copies, the profile, origin and designed surface) and
  // the copied-only option, name, point list, text, verdicts and two flags. The site stays; the
  // copied records belong to it.
  CKsarDanmyun& operator=(const CKsarDanmyun& src);

  // 5  middle zones
  // 4  nothing new
  // 3  draw-utilities flag
  // 2  utilities
  // 1  option 46
  // 0  sides, profile, deck marker, points, deck options, origin, side tops/bottoms with the level
  //    tables, designed surface, names, profile lists, middle-pile record, cut points, construction
  //    models, detail types, side records, stands, deck records
  // Loading reads into a fresh section and takes it over only when the whole record was read; then
  // every stand, utility and middle zone gets the section's site.
  void Serialize(CArchive& ar) override;

  // Deletes every element of the detail types, side records, stands, deck records, construction
  // models, utilities and middle zones, and empties those lists.
  void DeleteAllMember();
  // Level count 0 and all level-table entries -1 for the side (0 or 1; others do nothing).
  void InitData(LONG nSide);
  void SetDanmyunData(LONG nIndex0, double dValue0, LONG nIndex1, double dValue1);
  // Entry nLevel of side nSide set to -1 in the five level tables of the kinds other than nKind.
  void SetInit(LONG nSide, LONG nLevel, LONG nKind);
  // Table of a support kind (4 nail, 5 rock bolt, 0 strut, 1 tie cable, 3 raker, 2 anchor), -1 for
  // a kind without a table.
  static int GetLevelTable(LONG nKind);
  // The level-table entry of a kind, side and level; -1 outside the tables.
  LONG GetLevelIndex(LONG nKind, LONG nSide, LONG nLevel) const;
  // Sets the entry; nothing outside the tables.
  void SetLevelIndex(LONG nKind, LONG nSide, LONG nLevel, LONG nValue);

  CKsarObj* GetTempObj() const { return m_pTempObj; }
  // The site of the section and of every stand, utility and middle zone (a null site leaves the
  // utilities' and zones' own).
  void SetTempObj(CKsarObj* pTempObj);
  // Every stand gets the section's site.
  void SetStandTemp();
  // Empties the middle-pile record.
  void SetMidPileInit() { m_MidPile.RemoveData(); }
  CKsarDanmyunMidPile& GetMidPile() { return m_MidPile; }
  const CKsarDanmyunMidPile& GetMidPile() const { return m_MidPile; }

  // ---- owned lists: Add (appended for a negative position, else inserted), Get (null outside the
  // list), Remove (deletes; nothing outside the list), size ------------------------------------
  CKsarAnalysisSoilInfo* AddAnalysisSoilInfo(LONG nPos);
  CKsarAnalysisSoilInfo* GetAnalysisSoilInfo(LONG i) const;
  // The first side record whose wall key equals the key; null for an empty key.
  CKsarAnalysisSoilInfo* GetAnalysisSoilInfo(const CString& strKey) const;
  void RemoveAnalysisSoilInfo(LONG i);
  INT_PTR GetAnalysisSoilInfoSize() const { return m_arrAnalysisSoilInfo.GetSize(); }
  // A new stand carries the section's site.
  CKsarDanmyunStand* AddDanmyunStand(LONG nPos);
  CKsarDanmyunStand* GetDanmyunStand(LONG i) const;
  void RemoveDanmyunStand(LONG i);
  INT_PTR GetDanmyunStandSize() const { return m_arrStand.GetSize(); }
  CKsarDanmyunUtility* AddDamyunUtility(LONG nPos);
  CKsarDanmyunUtility* GetDanmyunUtility(LONG i) const;
  void RemoveDanmyunUtility(LONG i);
  INT_PTR GetDanmyunUtilitySize() const { return m_arrUtility.GetSize(); }
  CKsarDanmyunMiddleZone* AddDamyunMiddleZone(LONG nPos);
  CKsarDanmyunMiddleZone* GetDanmyunMiddleZone(LONG i) const;
  void RemoveDanmyunMiddleZone(LONG i);
  INT_PTR GetDanmyunMiddleZoneSize() const { return m_arrMiddleZone.GetSize(); }
  // Adding and removing keep the deck marker at the record count, or -1 without records.
  CKsarDanmyunRegularLinning* AddRegularLinning(LONG nPos);
  CKsarDanmyunRegularLinning* GetRegularLinning(LONG i) const;
  // The first deck record of that deck key; null when none.
  CKsarDanmyunRegularLinning* GetRegularLinning(const CString& strKey) const;
  void RemoveRegularLinning(LONG i);
  INT_PTR GetRegularLinningSize() const { return m_arrRegularLinning.GetSize(); }
  // Deck marker: -1 without deck records, else their count. Deck code reads record 0 only when >= 0.
  LONG GetCountLinning() const { return m_nCountLinning; }
  BOOL HasLinning() const { return m_arrRegularLinning.GetSize() > 0; }
  CTypeDanmyeonDetail* AddTypeDanmyeonDetail(LONG nPos);
  CTypeDanmyeonDetail* GetTypeDanmyeonDetail(LONG i) const;
  void RemoveTypeDanmyeonDetail(LONG i);
  INT_PTR GetTypeDanmyeonDetailSize() const { return m_arrDetail.GetSize(); }
  CKsarAnaysisConstruction* AddConstruction(LONG nPos);
  CKsarAnaysisConstruction* GetConstruction(LONG i) const;
  void RemoveConstruction(LONG i);
  INT_PTR GetConstructionSize() const { return m_arrConstruction.GetSize(); }

  // ---- construction-stage models (the index names a model; nothing happens without it) ----------
  // Every model deleted, then one empty model per side record.
  void SetDataDefaultConstruction();
  // A slab and a wall of thickness 0.4 m appended to model i.
  void AddConstructionStructure(LONG i);
  // Slab j and wall j of model i removed.
  void RemoveConstructionStructure(LONG i, LONG j);
  // A stand of the kind and member index appended to model i, in use; struts (0) and tie cables (1)
  // take the section's length GetLength() (m).
  void AddConstructionStand(LONG i, LONG nKind, LONG nMember);
  void RemoveConstructionStand(LONG i, LONG j);
  // An order appended to step j of model i, numbered with the step's new order count.
  void AddConstructionStep(LONG i, LONG j);
  // Order k of step j of model i removed when both exist.
  void RemoveConstructionStep(LONG i, LONG j, LONG k);
  // The number of steps of model i; 0 without the model.
  LONG GetTotalStepAndOrder(LONG i) const;

  // ---- small queries ----------------------------------------------------------------------------
  // Fewer than two side records: the cut meets one wall only.
  BOOL IsDanilDanmyun() const { return m_arrAnalysisSoilInfo.GetSize() < 2; }
  // 0 for a single-sided section; else the distance of the two side tops, in plan with bInPlan.
  double GetLength(int bInPlan) const;
  // 0 without side records; else |top x of the first side record - top x of the last|.
  double GetLength() const;
  // With k = 1 for side 0 and 0 otherwise: 0 when side index k is negative, else |top[k].z - bottom[k].z|.
  double GetHeight(int nSide) const;
  // Out emptied, one point (v, 0) per middle-pile index value, repeats within 1e-10 removed;
  // nothing without out or site.
  void GetIdxMiddlePile(CDPointArray* pOut) const;
  // Has no effect.
  void GetMidPileBokgongUse(const CDPoint& pt) const;
  // 1 with x = the running sum of spacings up to and including the first entry whose truncated
  // index is n; else 0 with x = 0.
  int GetXPosMidPile(LONG n, double& dX) const;
  // Number of stands of a support kind.
  LONG GetStandTypeSize(LONG nKind) const;
  BOOL IsExistStand(const CString& strKey) const;

  // ---- excavation profile, designed ground line, stands and utilities (KsarDanmyunProfile.cpp) --
  // Rebuilds the profile lists from the two bottom levels: mode -1 resets, 0 fits them to the step
  // count, 1 closes them (last width and drop make the sums match). Widths and drops are mm.
  void GetDiggingData(LONG nMode);
  // Replaces the designed surface by the corners of the 3-D ground line (m): (plan distance from
  // the origin, level), mm; collinear points dropped, one point kept as it is.
  void GetDesignedSurface(const CVectorArray& arrPoint);
  // Greatest wall-top level of the side records (mm); 0 without side records.
  double GetTopElevation() const;
  // Start and end points of stand i from its member; angle = inclination from the horizontal
  // (degrees, 0 for coinciding ends, 90 for a vertical member).
  void SetStandVPos(LONG i);
  // 1 when a stand of the kind starts closer than 1 to the point (3-D), else 0.
  int IsExistSamePos(LONG nKind, const CVector& vPos) const;
  // 1 when a stand of the kind has the key, else 0.
  int IsExistSameKey(LONG nKind, const CString& strKey) const;
  // Draw flag of every bounded utility: 0 when its outline lies inside another bounded one's. Of
  // utilities with the same outline the first stays drawn.
  void SetRemakeDanmyunUtility();
  void SetDrawUtility(int bOn) { m_bDrawUtility = bOn; }
  int IsDrawUtility() const { return m_bDrawUtility; }

  // ---- dimension chains and digging stages (KsarDanmyunChains.cpp) ------------------------------
  // Sorted positions along the cut (mm) between the first and last wall: chain 0 horizontal
  // stiffeners, 1 deck middle piles, 2 strut middle piles, 3 vertical stiffeners.
  void GetDimTopArray(CDoubleArray& arrOut, LONG nChain) const;
  // Sorted levels down the wall of the side record keyed wallKey (mm): bottom, excavation level at
  // the side pile, support levels, ground level; dPile = the side pile's embedment (mm, 0 without).
  // bLevelsOnly leaves out the bottom and the supports.
  void GetDimSoilStand(const CString& strWallKey, CDoubleArray& arrOut, double& dPile, int bLevelsOnly) const;
  // Digging stages of one wall from the top down: (stand index or -1 for the deck, depth below the
  // ground level in mm) with the stand or deck key. The level argument is not read.
  void GetDiggingDataAtRtWall(const CString& strWallKey, CDPointArray& arrStage, double dLevel,
                              CStringArray& arrKey);
  // Number of supports of the kind on the wall (kind 0 counts a deck entry too).
  LONG GetStandSizeAtRtWall(const CString& strWallKey, double dLevel, LONG nKind);

  // Fixed (buckling) length (mm) of the strut of stand i between its two walls, by the first rule
  // (restraints: deck and strut middle piles) or the second (also vertical stiffeners, x 1.5), with
  // the formula text. Corner struts and struts whose walls the section lacks are asked of the site.
  // 0 with the text untouched when the site, stand, level, strut or wale is missing or the stand
  // is no strut. The option is not read.
  double GetLengthFixedStrut(LONG i, CString& strText, int nOption, int bFirstRule, int nCornerOption) const;

  // ---- wall points of the side records (KsarDanmyunWallPos.cpp) ----------------------------------
  // The top (bTop) or bottom point of the record's wall at its side pile (m); (0, 0, 0) for a null
  // record or a missing wall or side pile.
  CVector GetSoilWallPos(const CKsarAnalysisSoilInfo* pInfo, int bTop) const;
  // Refreshes the section points (mm) of side record i, its wall's top and bottom at x = the side's
  // plan distance from the first side, from its side pile's built points, and returns them; 0
  // (outputs untouched) when the record or its wall is missing, else 1.
  int GetSoilWallPos(LONG i, CDPoint& ptTop, CDPoint& ptBottom);
  // 1 when a support at the plan point (m) reaches the section from one side only: its foot on the
  // cut does not lie beyond wall wallKey's crossing in the direction from the first to the last
  // side record; 0 without side records.
  int IsSingleStandAtCrossSection(const CString& strWallKey, const CVector& vPoint) const;
  // 1 when the level's stiffener memberKey sits on a strut stand of the section: kind 1 a
  // horizontal stiffener crossing the strut, kind 0 a vertical stiffener within dTolerance (m) of
  // the strut's axis; 0 otherwise. Struts are looked up through each stand's own level.
  int IsVStiffAtStrut(const CString& strStepKey, const CString& strMemberKey, double dTolerance, LONG nKind) const;

  // Binds the section to the site (also a null one) and prepares every deck middle pile its deck
  // records name that has no section of its own yet: its own copy of its catalogue section, its
  // spacing and load coefficient; a pile with a section only gets a spacing left at 0. What the
  // user entered stays. Keys without a companion entry or a pile, and piles without a catalogue
  // section, are skipped.
  void SetCalcBokgong(CKsarObj* pTempObj, LONG nUnused);

  // ---- the deck cut by the section line (KsarDanmyunDeckCut.cpp) ------------------------------------
  // Both need the site's deck deckKey and a deck record of that key; P1 and P2 are the ends of the
  // cut (m, plan coordinates used). The record's bearing-beam keys (m_arrText2, in order along the
  // section) with their bearing points (m_arrPoint1, parallel) are read.
  // Refills the record's middle-pile keys, their points and their bearing keys: per bearing beam the
  // deck middle pile within 1 m of its line along the cut that lies nearest to the cut line (the
  // later one on equal distances); it is listed when the cut crosses the bearing beam.
  void GetCrossSectionMidPile(const CString& strDeckKey, const CVector& vP1, const CVector& vP2);
  // Appends, for every pair of bearing beams that the cut crosses (each pair once), the main girder
  // spanning both that lies nearest to the cut, with its two support points on the line of the
  // bearing points at the bearing levels plus half the girder depth (m).
  void GetCrossSectionMainGrider(const CString& strDeckKey, const CVector& vP1, const CVector& vP2);

  // Adds the strut middle piles carrying the strut (its level stepKey) as stands of kind 7 placed
  // on the section line of side records A and B (equal for a strut on one wall), and with each new
  // pile the piece brackets on that pile as stands of kind 9. Piles and brackets already standing
  // in the section are not added again. The option is not read.
  void GetCrossSectionMidPileAtStand(LONG nSideA, LONG nSideB, const CString& strStrutKey, const CString& strStepKey,
                                     LONG nOption);

  // ---- members read and written directly by the pages, the calculation and the drawings ---------
  double m_dRefSize = 2500.0; // not stored, not read here
  LONG m_nOption = 1;         // copied, not stored
  CString m_strName;          // copied, not stored
  LONG m_nSideIndex[kSides] = {-1, -1};
  double m_dSideValue[kSides] = {0.0, 0.0}; // stored, not read
  LONG m_nCountLevel[kSides] = {0, 0};
  // Per table (kinds 4, 5, 0, 1, 3, 2), side and level: member index, -1 none.
  LONG m_nLevelTable[kLevelTables][kSides][kMaxLevels];
  LONG m_nSpare = 0;
  CDPoint m_ptA;
  CDPoint m_ptB;
  CDPointArray m_arrPoint;          // copied, not stored
  CVector m_vTop[kSides];           // top point per side (z the top level)
  CVector m_vBottom[kSides];        // bottom point per side (z the excavation level)
  CDoubleArray m_arrDigHor;         // horizontal lengths of the excavation profile
  CDoubleArray m_arrDigVer;         // level differences of the excavation profile
  LONG m_nDigStep = 0;              // level steps of the excavation profile
  double m_dElevBottomLeft = 0.0;   // m
  double m_dElevBottomRight = 0.0;  // m
  CString m_strText;                // copied, not stored
  LONG m_nBokgongCalcOption = 0;    // switches the deck calculation's texts
  double m_dValue30 = 0.0;          // m, the main girders' span the deck check used
  CString m_strOK = "OK";           // deck design verdict ("O.k" or "N.G"), copied, not stored
  CString m_strNG = "NG";           // copied, not stored
  LONG m_nDesignBokgong1 = 1;       // deck chapters of the design report
  LONG m_nDesignBokgong2 = 1;
  LONG m_nFlag35 = 0;               // copied, not stored
  LONG m_nFlag36 = 0;               // copied, not stored
  double m_dValue37 = 0.0;          // mm, the wall section's horizontal setting range
  CDPointArray m_arrPoint38;        // neither copied nor stored
  LONG m_nIndex39 = -1;
  LONG m_nIndex40 = -1;
  CVectorArray m_arrVecPoint;       // points of the cut line (m)
  CVector m_vOrigin;                // plan origin of distances along the cut (m)
  CDPointArray m_arrDesignedSurface; // designed ground line (distance, level), mm
  CStringArray m_arrName;
  LONG m_nOption46 = 0;
  LONG m_bDrawUtility = 1;

private:
  CKsarDanmyunMidPile m_MidPile;
  CKsarObj* m_pTempObj = nullptr; // the owning site, not owned
  LONG m_nCountLinning = -1;      // deck marker
  CObArray m_arrDetail;           // CTypeDanmyeonDetail*, owned
  CObArray m_arrAnalysisSoilInfo; // CKsarAnalysisSoilInfo*, owned
  CObArray m_arrStand;            // CKsarDanmyunStand*, owned
  CObArray m_arrRegularLinning;   // CKsarDanmyunRegularLinning*, owned
  CObArray m_arrUtility;          // CKsarDanmyunUtility*, owned
  CObArray m_arrMiddleZone;       // CKsarDanmyunMiddleZone*, owned
  CObArray m_arrConstruction;     // CKsarAnaysisConstruction*, owned; one per side record

  void UpdateCountLinning();
  // The section's one list of stored items for a stream of nVersion, in stream order: visit gets
  // the item of each of the sections (storing, loading and taking over a loaded section walk it).
  template <class Visit, class... Section>
  static void ForEachStoredItem(LONG nVersion, Visit&& visit, Section&... sections);
  void SetRecordsTemp();
};
