// CKsarAnalysisSoilInfo: the side record of a cut line: one retaining wall that a cross-section or
// an earthwork section meets, where the cut meets it, the wall's top and bottom in the cut's own
// coordinates, the ground level there and whether the side is analysed.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Values/Vector.h"

#include <cstddef>

class CArchive;

class CKsarAnalysisSoilInfo : public CObject
{
public:
  // Smallest stored record: version, flag, distance, three ints, empty texts, the points, ground
  // level and the empty lists.
  static constexpr std::size_t kMinStoredBytes = 4 + 3 * 4 + 8 + 1 + 5 * 8 + 1 + 7 * 8 + 4 + 4 + 2 + 2;

  // Analysed, everything else 0 or empty.
  CKsarAnalysisSoilInfo() = default;
  CKsarAnalysisSoilInfo(const CKsarAnalysisSoilInfo& src);
  ~CKsarAnalysisSoilInfo() override = default;
  // Every field except the side-pile spacing, the spare point and the two text lists.
  CKsarAnalysisSoilInfo& operator=(const CKsarAnalysisSoilInfo& src);

  // 2  side-pile spacing
  // 1  excavation direction
  // 0  analysis flag, distance on the wall, spares, wall index and key, crossing point, side
  //    direction, side-pile key, wall top and bottom, ground level, point and text lists
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  CString GetGUID() const { return m_strGUID; }
  void SetGUID(const CString& strKey) { m_strGUID = StorableText(strKey); }
  CString GetSidePileKey() const { return m_strSidePileKey; }
  void SetSidePileKey(const CString& strKey) { m_strSidePileKey = StorableText(strKey); }
  double GetCtcSidePile() const { return m_dCtcSidePile; }
  void SetCtcSidePile(double dCtc) { m_dCtcSidePile = dCtc; }

  // The owners, the input pages, the calculation and the drawings read and write these directly.
  LONG m_nTemp = 0;             // working value, not stored
  LONG m_nSpare1 = 0;
  BOOL m_bAnalysis = 1;         // only analysed sides get an analysis model and a running number
  LONG m_nIdxRetainingWall = 0; // index of the wall in the site's wall collection
  double m_dDistOnWall = 0.0;   // distance along the wall of the crossing (mm)
  CVector m_vPos;               // crossing point of cut and wall (m)
  CDPoint m_ptSideDir;          // (1, 0) when the excavation side equals the first side's, else (-1, 0)
  CDPointArray m_arrPoint;      // spare point list
  CStringArray m_arrText1;      // spare text list, not copied
  CStringArray m_arrText2;      // spare text list, not copied
  CDPoint m_ptWallTop;          // top of the wall: x along the cut, y elevation (mm)
  CDPoint m_ptWallBottom;       // bottom of the wall (mm)
  CDPoint m_ptSpare;            // spare point, not copied
  double m_dGroundLevel = 0.0;  // ground level at this side (mm)
  LONG m_nSpare2 = 0;
  CDPoint m_ptDirExcave;        // plan direction of the wall's excavation side

private:
  CString m_strGUID;         // key of the crossed wall
  CString m_strSidePileKey;  // key of the wall's side pile at the crossing
  double m_dCtcSidePile = 0.0; // m, side-pile spacing at the crossing; never set: the wall's serves

  // The record's one list of stored items for a stream of nVersion, in stream order: visit gets
  // the item of each of the records (storing, loading and taking over a loaded record walk it).
  template <class Visit, class... Info>
  static void ForEachStoredItem(LONG nVersion, Visit&& visit, Info&... infos);
};
