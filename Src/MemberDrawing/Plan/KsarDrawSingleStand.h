// CKsarDrawSingleStand: the plans of rakers, earth anchors, rock bolts and soil nails; here their
// spacing chains. It keeps no state and ends silently when the site, a wall or a level is missing.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

class CKsarDBDrawStd;
class CSkedra;

class CKsarDrawSingleStand
{
public:
  CKsarDrawSingleStand() = default;
  CKsarDrawSingleStand(const CKsarDrawSingleStand&) = default;
  CKsarDrawSingleStand& operator=(const CKsarDrawSingleStand&) = default;
  virtual ~CKsarDrawSingleStand() = default;

  // The member kinds of Dim_Plane_All.
  static constexpr LONG kRaker = 0;
  static constexpr LONG kEarthAnchor = 1;
  static constexpr LONG kRockBolt = 2;
  static constexpr LONG kSoilNail = 3;

  // --- chains (the counter rises by one for each chain row drawn) --------------------------------
  // The spacings from the wall's start over the level's members of the kind on the wall to its end,
  // started "RAKER", "ANCHOR", "ROCKBOLT" or "SOILNAIL"; nothing, the counter unchanged, when no
  // member of the kind is on the wall.
  void DimRaker_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow);
  void DimEarthAnchor_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow);
  void DimRockBolt_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow);
  void DimSoilNail_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow);
  // The spacings of the kind (0 raker, 1 earth anchor, 2 rock bolt, 3 soil nail; started "RAKER",
  // "EARTH_ANCHOR", "ROCKBOLT", "SOILNAIL") along the groups of parallel walls of the list over the
  // listed levels; nothing, the counter unchanged, for another kind or when those levels hold no
  // member of it. A group is passed over only when none of its walls holds a member.
  void Dim_Plane_All(CSkedra* pDom, CStringArray* pWalls, CStringArray* pLevels, LONG& nRow, LONG nKind);

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned

private:
  void DimWall_Plane(LONG nKind, CSkedra* pDom, const CString& strWallKey, const CString& strLevelKey,
                     LONG& nRow);
};
