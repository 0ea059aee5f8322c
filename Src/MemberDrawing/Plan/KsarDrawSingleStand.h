// CKsarDrawSingleStand: the plans of raker bases, rakers, earth anchors, rock bolts and soil nails
// and their spacing chains. It keeps no state, writes nothing into the model and ends silently when
// the site, a wall or a level is missing.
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

  // --- members in plan (each member through its figure on a child canvas, positions in mm) ---------
  // Every single-stand member of the level on the wall: raker bases and earth anchors on a child
  // merged last, rakers, rock bolts and soil nails straight onto the canvas. Nothing when the wall
  // does not reach the level. bLabel gives the first member of each kind (of each wale for nails)
  // its leader.
  void DrawSingleStand_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, int bLabel);
  // The blocks under the wall's rakers: a rectangle of the block width along each base, env. 46.
  void DrawRakerBase_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey);
  // The rakers on the wall's wales; "Raker(single|double)" with the section name on the first one
  // that has its type. The LONG is not read.
  void DrawRaker_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG nUnused, int bLabel);
  // The anchors of the wall, each from its head behind the wale and the wall; "Anchor(...)" at the
  // far end of the first one drawn.
  void DrawEarthAnchor_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG nUnused,
                             int bLabel);
  // The nails on the wall's wales in use; "SoilNail-<type>" with the plate at the far end of the
  // first nail of each wale.
  void DrawSoilNail_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG nUnused, int bLabel);
  // The rock bolts of the wall on its side-pile section; no label. The ints are not read.
  void DrawRockBolt_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG nUnused, int bUnused);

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
