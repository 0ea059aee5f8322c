// CKsarDrawSoilWall: the plans of the retaining walls, their wales and side piles, the excavation-level
// texts, the deck with its bearing beams and lining boards, and the wall-length and side-pile chains.
// It keeps no state: it reads the model through its entry object, registers the deck and lining-board
// outlines in the entry object's plan context and ends silently when a site, wall, level or record is
// missing. Positions are read in metres and drawn in millimetres.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Values/DPoint.h"

#include <set>
#include <tuple>

class CKsarDBDrawStd;
class CKsarObj;
class CKsarRetainingWall;
class CSkedra;

// The side piles drawn on one plan, each as its section, head point (mm) and angle: the pile at a
// corner stands in both walls that meet there, and the second wall's drawing of it would be the
// first's, line for line.
class CDrawnSidePiles
{
public:
  // Whether the pile is not drawn yet; it counts as drawn from now on.
  bool Add(LONG nSection, const CDPoint& head, double dAngle)
  {
    return m_drawn.emplace(nSection, head.x, head.y, dAngle).second;
  }

private:
  std::set<std::tuple<LONG, double, double, double>> m_drawn;
};

class CKsarDrawSoilWall
{
public:
  CKsarDrawSoilWall() = default;
  CKsarDrawSoilWall(const CKsarDrawSoilWall&) = default;
  CKsarDrawSoilWall& operator=(const CKsarDrawSoilWall&) = default;
  virtual ~CKsarDrawSoilWall() = default;

  // Cut modes of the walls and side piles: none, under the deck outlines, under the lining boards.
  static constexpr LONG kCutNone = 0;
  static constexpr LONG kCutDeck = 1;
  static constexpr LONG kCutLining = 2;

  // --- walls ------------------------------------------------------------------------------------
  // One wall through its section's plan figure: the section at the level's elevation, else the top
  // section (also for a key naming no level); a slurry wall is moved away from the excavation by the
  // side-pile width. Cut mode 1 under the deck outlines, 2 under the lining boards, other none.
  // Nothing with the wall plan switch off or for a wall whose ends coincide.
  void DrawSoilWall_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, int nFigure, LONG nCut);
  // The wall as a polyline 200 wide in colour 0 (the small preview); nothing without wall or level.
  void DrawSoilWall_Plane_Simple(CSkedra* pDom, CString strWallKey, CString strLevelKey);
  // The highlight lines of the site's selection lists: deck edges (switch ≠ 0 the selected ones in
  // colour 5 and 600 wide, 0 the highlighted unselected ones in colour 1, 400 wide); the highlighted
  // lines between two walls with the key number; the highlighted lines from one wall with the key
  // number, or all of them for -1.
  void DrawBokgongSelect(CSkedra* pDom, int bSelected);
  void DrawStandSelect(CSkedra* pDom, LONG nKey);
  void DrawSingleStandSelect(CSkedra* pDom, LONG nKey);

  // --- wales ------------------------------------------------------------------------------------
  // The wales of the level on the wall that are in use, each an H member along its axis with its cut
  // ends (environment 35). A wale without a section name or flange width is drawn with a copy of the
  // section of the wale drawn before it (H = B = 300 for the first); its record is not changed. Cut
  // mode 0 under the level's bracing outlines, 1 the deck, 2 the lining boards. The switch is not read.
  void DrawSoilWale_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, int nSwitch, LONG nCut);

  // --- side piles and excavation levels ----------------------------------------------------------
  // The H outlines of the wall's placed side piles in use (environment 10), turned to their angles;
  // cut modes as for the walls. Nothing for a wall without H side piles (an empty child is merged).
  // With pDrawn, a pile drawn already on the plan (by the other wall at a corner) is not drawn again.
  void DrawSidePile_Plan(CSkedra* pDom, CString strWallKey, LONG nCut, CDrawnSidePiles* pDrawn = nullptr);
  // "E.L(+)%.2f" at each excavation-level point of the wall, text height 4, in a box 30·s wide
  // (environment 4). The level key is not read.
  void DrawTextExcavationEL(CSkedra* pDom, CString strWallKey, CString strLevelKey);

  // --- grouting -----------------------------------------------------------------------------------
  // The columns of every grouting zone of the wall that the level cuts (environment 23): the first
  // row from the zone's start snapped to the pile pitch, by direct input (the spacing, a staggered
  // second row for two rows) or by tangent placement (one column in each joint between the wall's
  // piles, one more than the pitch count), the triangle and Karol second rows from the joint columns.
  // "●" is hatched with the switch (tangent columns always). A zone whose divisor is not usable or
  // whose column count is out of reach is skipped.
  void DrawGrouting_Plan(CSkedra* pDom, CString strWallKey, CString strLevelKey, int bHatch);
  // "  %s GROUTING  " over "(Φ %.0f, C.T.C %.0f)" at the sixth column of each such zone of one or two
  // rows; 1 when some zone has a column (the caller then advances its chain row), else 0.
  int DimGrouting_Plan(CSkedra* pDom, CString strWallKey, CString strLevelKey);
  // The second row over each pair of consecutive centres: the apex of the equilateral triangle on
  // the direction's side, or the crossing of the pair's outlines on that side (Karol); a centre mark
  // with the flag 1. The centres are emptied; the integer is not read.
  void DrawGrouting_Plan_TRIANGLE(CSkedra* pDom, CDPointArray centres, double dRadius, LONG bMark,
                                  CDPoint direction, int nUnused);
  void DrawGrouting_Plan_Karol(CSkedra* pDom, CDPointArray centres, double dRadius, LONG bMark,
                               CDPoint direction, int nUnused);

  // --- deck (an empty key draws every deck; a key draws that deck, its girder count and bearing-beam
  // numbers continuing after those of the decks before it) -------------------------------------------
  // Main girders (environment 28, centre lines 36, each outline registered as a deck outline), a
  // "주형보" label on every tenth girder, girder bracing (environment 29).
  void DrawBokgongPlanDom(CSkedra* pDom, CString strDeckKey, int bLabel);
  // Bearing beams (environment 30) with "주형받침보-%d" labels, cut with their labels under the deck
  // outlines. The four integers are not read.
  void DrawBearingBeamPlan(CSkedra* pDom, CString strDeckKey, LONG nUnused1, int nUnused2, int nUnused3,
                           int nUnused4, int bLabel);
  // Lining boards (environment 26) and user-defined deck areas (27), each registered as a lining-board
  // outline. The integer is not read.
  void DrawLinningBoardPlanDom(CSkedra* pDom, CString strDeckKey, int nUnused);

  // --- chains (the counter rises by one for each chain row drawn) --------------------------------
  // "흙막이벽": one segment of the wall's plan length.
  void DimSoilWall_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow);
  // "H-PILE": the spacings from the wall's start over its side piles to its end; nothing for a wall
  // without H side piles.
  void DimSidePile_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow);
  // The wall lengths and side-pile spacings along the groups of parallel walls of the list.
  void DimSoilWall_Plane_All(CSkedra* pDom, CStringArray* pWalls, LONG& nRow);
  void DimSidePile_Plane_All(CSkedra* pDom, CStringArray* pWalls, LONG& nRow);

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned

private:
  // The site, or null without the entry object, the site or (bWallSwitch) with the wall plan switch off.
  CKsarObj* GetPlanSite(bool bWallSwitch) const;
  // The child cut as the wall and side-pile cut modes say.
  void TrimByCutMode(CSkedra& child, LONG nCut) const;
};
