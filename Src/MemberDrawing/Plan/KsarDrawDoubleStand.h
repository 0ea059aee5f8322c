// CKsarDrawDoubleStand: the plans of the members between two walls; here the middle piles of the
// support system and of the decks. It keeps no state and ends silently when the site, the catalogue
// or a pile's section or position is missing. Positions are read in metres and drawn in millimetres.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

class CDBMatBeam;
class CKsarDBDrawStd;
class CKsarObj;
class CSkedra;

class CKsarDrawDoubleStand
{
public:
  CKsarDrawDoubleStand() = default;
  CKsarDrawDoubleStand(const CKsarDrawDoubleStand&) = default;
  CKsarDrawDoubleStand& operator=(const CKsarDrawDoubleStand&) = default;
  virtual ~CKsarDrawDoubleStand() = default;

  // The level entry: environment 58 on the caller's canvas (it stays in force), the U-bolts (which
  // draw nothing) by their switch and all support middle piles, labelled by bLabel, by theirs.
  void DrawDoubleStand_Plane(CSkedra* pDom, const CString& strLevelKey, int bLabel, int bMiddlePile,
                             int bUBolt);
  // The middle piles (every one for an empty key, else the pile of the key) in environment 31: a
  // circle of radius 1.2·H about the H outline turned to the pile, a "중간파일" leader on the 1st, 5th,
  // 9th … support pile and again from the first deck pile (labels switch); support and deck piles by
  // their switches. Everything, leaders too, is cut under the deck outlines.
  void DrawMiddlePile_Plane(CSkedra* pDom, CString strPileKey, int bLabel, int bSupport, int bDeck);
  // Every middle pile with its mark "M%d" in a circle up and right of it by twice the pile's radius,
  // the support piles numbered first, then the deck piles; a pile without section takes no number.
  void DrawMiddlePile_Plane_Table(CSkedra* pDom);
  // Merges an empty child when the project has a catalogue and the site a support level.
  void DimTextMiddlePile_Plane(CSkedra* pDom, LONG nUnused, int bUnused);
  // These draw nothing.
  void DrawMiddlePileStiff(CSkedra*, LONG) {}
  void DrawUBolt_Plane(CSkedra*, const CString&, LONG, int, int) {}
  void DrawUBolt_VStiff_Plane(CSkedra*, LONG, LONG, int, int) {}
  void DrawUBolt_Plane_AtPoint(CSkedra*, LONG, LONG, LONG, CDPoint, CDPoint, LONG, LONG, double, LONG, int) {}

  // --- chains (the counter rises by one for each chain row drawn) --------------------------------
  // "STRUT": the spacings of the level's strut crossings from the wall's start to its end; nothing
  // without the wall or the level.
  void DimStrut_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow);
  // The strut spacings along the groups of parallel walls of the list over the listed levels; nothing,
  // the counter unchanged, when those levels hold no strut. A group is passed over only when it holds
  // no strut crossing.
  void DimStrut_Plane_All(CSkedra* pDom, CStringArray* pWalls, CStringArray* pLevels, LONG& nRow);
  // "TIECABLE": as the struts; nothing for a wall without a tie cable at the level.
  void DimTieCable_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG& nRow);
  void DimTieCable_Plane_All(CSkedra* pDom, CStringArray* pWalls, CStringArray* pLevels, LONG& nRow);

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned

private:
  // The site, or null without the entry object or the site.
  CKsarObj* GetPlanSite() const;
  // The pile at P (mm): the circle and the section's H outline turned by dAngle degrees.
  void DrawPileFigure(CSkedra& dom, const CDPoint& P, const CDBMatBeam& section, double dAngle) const;
};
