// CKsarTogongDanmyun: one earthwork cross-section of a site at a station of its alignment: the
// seven ground-information polylines of the cut, the wall points of both sides, the side records
// of the walls it crosses, the soil cells, a geometry block taken from a cross-section, and the
// earthwork areas and bottom-line lengths the quantity take-off stores in it.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "TwinVector.h"
#include "TwinVectorArrayArray.h"
#include "Values/DRect.h"
#include "Values/Vector.h"

class CArchive;
class CKsarAnalysisSoilInfo;
class CKsarDanmyun;
class CKsarEarthWorkArea;
class CKsarSoilCell;

class CKsarTogongDanmyun : public CKsarSmartData
{
public:
  static constexpr int kSides = 2;
  static constexpr int kMaxLevels = 50;
  static constexpr int kLevelTables = 6; // kinds 4, 5, 0, 3, 2, 1 (nail, rock bolt, strut, raker, anchor, tie cable)
  static constexpr int kGroundLines = 7; // below soil classes 0..3, ground, designed surface, ground water

  // Initial values; both sides' level tables cleared; a new member key.
  CKsarTogongDanmyun();
  // DeleteAllMember, then everything else it owns.
  ~CKsarTogongDanmyun() override;
  // The member base (twin link), name, sides, level tables, geometry block, wall points, station,
  // interval and link order; the point and profile lists, designed surface, bottom-line lengths and
  // the seven polylines are replaced by copies of the source's; the earthwork areas are resized and
  // assigned. Side records, soil cells and their texts, the lower-soil line, reserved values, the
  // boundary, slice direction and keys stay.
  CKsarTogongDanmyun& operator=(const CKsarTogongDanmyun& src);
  int IsTempObj() const override { return 1; }
  // This section assigned from pSrc (when it is an earthwork section).
  void CopyForModify(CKsarSmartData* pSrc) override;
  // A new earthwork section made a copy of pSrc; the caller owns it.
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // 4  earthwork areas and bottom-line lengths
  // 3  base point
  // 2  member base (after the section's own fields)
  // 1  ground-water line
  // 0  name, sides, level tables, geometry block, soil cells, reserved values, keys, station,
  //    interval, link order, side records, designed surface, six ground-information lines
  // Loading reads into a fresh section and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // Deletes the side records and the earthwork areas.
  void DeleteAllMember();

  // ---- side records: Add (appended for a negative position, else inserted), Get (null outside),
  // by wall key (byte comparison; null for an empty key), Remove (deletes), size ----------------
  CKsarAnalysisSoilInfo* AddAnalysisSoilInfo(LONG nPos);
  CKsarAnalysisSoilInfo* GetAnalysisSoilInfo(LONG i) const;
  CKsarAnalysisSoilInfo* GetAnalysisSoilInfo(const CString& strKey) const;
  void RemoveAnalysisSoilInfo(LONG i);
  INT_PTR GetAnalysisSoilInfoSize() const { return m_pArrSoilInfo.GetSize(); }
  // Soil cells of a side (0 or 1): a new one appended; cell i or null; their number.
  CKsarSoilCell* AddSoilCell(int nSide);
  CKsarSoilCell* GetSoilCell(int nSide, LONG i) const;
  INT_PTR GetSoilCellSize(int nSide) const;
  // The earthwork areas (owned; the take-off appends areas it created).
  CObArray* GetPtrArrEarthWorkArea() { return &m_pArrEarthWorkArea; }
  CKsarEarthWorkArea* GetEarthWorkArea(LONG i) const;
  INT_PTR GetEarthWorkAreaSize() const { return m_pArrEarthWorkArea.GetSize(); }

  // ---- simple accessors --------------------------------------------------------------------------
  CVectorArray& GetBoundary() { return m_vArrBoundary; }
  CString GetKeyEttEarthWork() const { return m_strKeyEttEarthWork; }
  CString GetKeyDataEarthWork() const { return m_strKeyDataEarthWork; }
  // The entity key; the base part takes it as its entity key.
  void SetKeyEttEarthWork(const CString& strKey);
  // The data key; the base part takes it as its key.
  void SetKeyDataEarthWork(const CString& strKey);
  // Polyline of a line kind 0..6, null otherwise.
  CTwinVectorArray* GetTvArrGroundInfo(LONG nKind);
  // kinds replaced by 0, 1, ..., 6.
  void GetTypeLT(CLongArray& kinds) const;
  double GetExcaveRange() const { return 0.25; }
  // The section's index (orders the sections; -1 when unset) and its range value, kept in the
  // stored fields m_nReserved and m_dInterval.
  LONG GetIndex() const { return m_nReserved; }
  void SetIndex(LONG n) { m_nReserved = n; }
  double GetRangeValue() const { return m_dInterval; }
  // Copies the points; exactly four also give top and bottom of side 0, then of side 1.
  void SetBoundary(const CVectorArray& pts);
  void SetSliceDirection(const CDPoint& d) { m_ptSliceDirection = d; }
  CDPoint GetSliceDirection(int bReverse) const;
  // Non-zero when either side index is -1.
  int IsDanilDanmyun() const { return m_nSideIndex[0] == -1 || m_nSideIndex[1] == -1; }
  // Side 0 when bLeft, else side 1: 0 when its index is negative, else |top z - bottom z|.
  double GetHeight(int bLeft) const;
  // Empties both lists, then per side record whose wall key is new: the key and its crossing point;
  // returns the number of keys.
  INT_PTR GetDataInfo(CStringArray& keys, CVectorArray& pos) const;
  // Areas per soil name of the site (0 each), summed over the areas of a band (every band for -1)
  // whose soil class is a name index; empty without site.
  void GetEarthWorkAreaData(CDoubleArray& areas, LONG nMeter) const;
  void GetEarthWorkLowerSoilData(CDoubleArray& lengths) const;
  // The lower-soil line becomes a copy of the designed surface.
  void UpdateLowerSoil() { m_dArrLowerSoil = m_dArrDesignedSurface; }

  // ---- area geometry of the cut (mm; KsarTogongDanmyunAreas.cpp) -------------------------------
  // The line directly below line k: the candidate (lines 0..3 with bStrataOnly, else 0..5; never k
  // or the water line 6; empty lines skipped) whose centre is lower by more than 0.00001 and nearest
  // to k's centre; -1 when none or when line k is empty.
  LONG GetColserBoringInfo(LONG k, int bStrataOnly);
  // out: upper, then leftmost-to-leftmost and rightmost-to-rightmost joins, then lower; empty when
  // either line is empty.
  static void GetCloseTvArray(CTwinVectorArray& out, const CTwinVectorArray& upper, const CTwinVectorArray& lower);
  // Excavation outline between the ground (4) and the designed surface (5); 1 when both exist.
  int GetTvArrAreaTopoGraphicDesigned(CTwinVectorArray& out);
  // Outline between the water line (6) and the designed surface; 1 when not empty.
  int GetTvArrAreaGroundWater(CTwinVectorArray& out);
  // Outline of the material below line k down to the next line, inside the excavation; 1 when not
  // empty (0 for a stratum that does not reach the excavation).
  int GetTvArrAreaGroundInfo(CTwinVectorArray& out, LONG k);
  // Clips the line to the excavation, with the pieces of the ground and the designed surface it
  // encloses; 1 when something is left.
  int TrimGroudInfoBySurface(CTwinVectorArray* pLine);
  // Deletes every segment overlapped (0.1) by one not shorter than it by more than 0.1.
  static void RemoveOverlapShortTwinVector(CTwinVectorArray& list);
  // Bottom-line length per soil name (m): the designed surface inside each stratum area goes to the
  // class of the line below the area; the rest to entry 0. Empty without site.
  void CalcEarthWorkLowerSoilData();
  // The designed surface from line 5's points (duplicates within 0.00001 dropped).
  void GetDesignedSurface();
  // The designed surface from 3-D points (distance from the base point and elevation, x 1000):
  // the first point, every corner where the direction changes, and the last point (a two-point
  // list keeps both).
  void GetDesignedSurface(const CVectorArray& pts);

  // ---- the geometry block from a cross-section, chains and ranges (KsarTogongDanmyunSection.cpp) ----
  // Site, name, the six level tables (by support kind), deck marker, spare value, points A and B, the
  // point list (appended), wall points, bottom elevations, texts, flags and verdicts of src, unchanged
  // in their units; with bDigData also its digging profile (appended) and step count.
  void ConvertDanmyun(const CKsarDanmyun& src, int bDigData);
  // Sorted levels (mm) of the wall keyed strWallKey: its bottom and top from the side record, each
  // with the side pile's embedment (bottom) or protrusion (top) added when the wall has that pile;
  // dExt = the embedment (0 without pile). Nothing (dExt untouched) without a record of that wall.
  void GetDimSoilStand(const CString& strWallKey, CDoubleArray& dims, double& dExt) const;
  // Side-pile width (mm) of the wall the side record crosses (its wall key; strKey when pInfo is
  // null): the H-pile the record names in its own section when it has one, else the wall type's;
  // 0 without site or wall.
  double GetDiaSidePileforSection(const CKsarAnalysisSoilInfo* pInfo, const CString& strKey) const;
  // Bounding rectangle (mm) of the excavation outline; zeros without one.
  CDRect GetDanmyunRange();
  // values: one entry per name, then, from a running value 0.25, the entry of the soil class below
  // each stratum area (0..4) that holds an end of the designed surface takes the running value plus
  // itself. Nothing when either pointer is null.
  void GetImportExcave(const CStringArray* pNames, CDoubleArray* pValues);

  // ---- wall rectangle and stratum pieces of the cut (mm; KsarTogongDanmyunStrata.cpp) ----------------
  // Outline of the rectangle between the walls of the section, 10000 mm beyond their tops and bottoms;
  // 1 when both extents exceed 0.1 (out then holds it), 0 without site, side records or extent.
  int GetTvArrRWallRect(CTwinVectorArray& out);
  // Clips the line to the wall rectangle when there is one; always 0.
  int TrimGroudInfoBySoil(CTwinVectorArray* pLine);
  // Deletes every segment that seg overlaps (0.1); 1 when any went.
  static int RemoveTvAtTvArr(CTwinVectorArray& list, const CTwinVector& seg);
  // groups replaced by the connected runs of a cleaned copy of list (no zero-length segments, sorted;
  // with bClean also no meaningless ones).
  static void GroupConnectedTvArr(CTwinVectorArrayArray& groups, const CTwinVectorArray& list, int bClean);
  // Of several connected runs of list keeps the one reaching lowest; 1 when list is not empty.
  static int SelectDevidedStratum(CTwinVectorArray& list);

  // ---- members the drawings, sheets and take-off read ----------------------------------------
  CString m_strName;
  LONG m_nSideIndex[kSides] = {-1, -1};
  double m_dSideValue[kSides] = {0.0, 0.0}; // stored, not read
  CDPoint m_ptReserved[kSides];
  double m_dReserved[kSides] = {0.0, 0.0}; // stored, not read
  LONG m_nIdxStand[kLevelTables][kSides][kMaxLevels];
  LONG m_nCountLinning = -1;         // the cross-section's deck marker
  LONG m_nGeoValue = 0;
  CDPoint m_ptGeo[2];
  CDPointArray m_dArrPoint;
  CDoubleArray m_dArrDigHor;
  CDoubleArray m_dArrDigVer;
  LONG m_nDigStep = 0;
  double m_dElevBottom[kSides] = {0.0, 0.0}; // m
  CString m_strGeo;
  LONG m_nGeoFlag = 0;
  double m_dGeoValue = 0.0; // m, the cross-section's girder span copied; not read
  CString m_strOK = "OK";
  CString m_strNG = "NG";
  double m_dReserved3 = 0.0; // stored, not read
  LONG m_nGeoOption[2] = {0, 0};
  CDPointArray m_dArrLowerSoil;
  CStringArray m_strArrSoilCell[kSides];
  CDPointArray m_dArrDesignedSurface; // (distance, elevation), mm
  double m_dStation = 0.0;            // m
  double m_dInterval = 0.0;           // m: "단면간격" / "단면점유폭"
  LONG m_nLinkOrder = -1;             // the linked section, -1 none
  LONG m_bUseInterval = -1;
  LONG m_nReserved = -1;
  CVector m_vBasePoint;               // m
  CVector m_vTop[kSides];             // m
  CVector m_vBottom[kSides];          // m
  CTwinVectorArray m_tvArrGroundInfo[kGroundLines]; // mm
  CDoubleArray m_dArrLowerSoilData;   // bottom-line length per soil class (m)

private:
  CObArray m_pArrSoilCell[kSides];    // CKsarSoilCell*, owned
  CObArray m_pArrSoilInfo;            // CKsarAnalysisSoilInfo*, owned
  CObArray m_pArrEarthWorkArea;       // CKsarEarthWorkArea*, owned
  CVectorArray m_vArrBoundary;        // outline of the entity, not stored
  CDPoint m_ptSliceDirection;
  CString m_strKeyEttEarthWork;
  CString m_strKeyDataEarthWork;

  void InitData(LONG nSide);
  // Not supported for earthwork sections: 0.
  double GetLength(int nUnused) const;
  // The section's one list of stored items for a stream of nVersion, in stream order: visit gets
  // the item of each of the sections (storing, loading and taking over a loaded section walk it).
  template <class Visit, class... Section>
  static void ForEachStoredItem(LONG nVersion, Visit&& visit, Section&... sections);
};
