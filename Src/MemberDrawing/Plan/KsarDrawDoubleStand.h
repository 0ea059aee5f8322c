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
class CKsarHStiffner;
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

  // --- struts -------------------------------------------------------------------------------------
  // The level's struts meeting the wall, in map order, each between the excavation faces of the wales
  // its axis meets when extended by a quarter of its length at each end (a wale it misses gives way to
  // the wale met nearest that end). Each beam's outline is registered, as a lower strut's (kind 1) when
  // both ends lie more than the section depth below the level, else at the level (kind 0); a lower
  // strut is only listed (once) for the _Low routine. A strut between two walls is drawn by the first
  // of their calls, its outline registered by both; the second draws it again only when the
  // stiffener and bracing outlines it is cut under have changed since. The first strut the figure
  // draws gets the "STRUT" leader with its section name (bLabel), whichever wall's call draws its
  // lines. Cut under the stiffener and bracing outlines; the leader is not cut.
  void DrawStrut_Plane_SoilWall(CSkedra* pDom, CString strWallKey, CString strLevelKey, int bLabel,
                                int bSimplified);
  // The level's listed lower struts meeting the wall, drawn as above without outlines, cut under the
  // stiffener, bracing and level-strut outlines. Nothing with an empty list.
  void DrawStrut_Plane_SoilWall_Low(CSkedra* pDom, CString strWallKey, CString strLevelKey, int bLabel,
                                    int bSimplified);
  // Every strut of the level in use (or the one of the key) between its wales' centre lines, with the
  // middle pile at it and the project's simplified-strut choice; bCorner leaves out struts whose walls
  // share a corner. With bLabel each gets a "STRUT" leader turned to it, "H-D0" in place of a section
  // name repeated from the strut before (the level's first strut always names its section).
  void DrawStrut_Plane(CSkedra* pDom, const CString& strLevelKey, const CString& strStrutKey, int bLabel,
                       int bCorner, int nUnused);

  // --- tie cables ---------------------------------------------------------------------------------
  // The level's tie cables joining the wall, in map order, through the tie-cable figure between their
  // wales' excavation faces with the thickness of the first wall's section at the level (0 without a
  // record); the first met gets the "TIECABLE" leader with its tie-rod name (bLabel). A cable between
  // two walls is drawn by the call for the later of them (IsDrawnAtWall). Simplified by the project's
  // option or the entry object's simplified supports. Nothing is cut.
  void DrawTieCable_Plane_SoilWall(CSkedra* pDom, CString strWallKey, CString strLevelKey, int bLabel);
  // Every tie cable of the level in use (or the one of the key) with positions, between its wales'
  // centre lines (a wale its extended axis misses gives way to the face of the wale met nearest that
  // end; a wall found for the first end gives the thickness of its top section), with its axis line;
  // the level's first cable is labelled.
  void DrawTieCable_Plane(CSkedra* pDom, const CString& strLevelKey, const CString& strCableKey, int bLabel);

  // --- stiffeners and bracing (an empty stiffener key: every one) --------------------------------
  // The level's horizontal stiffeners with section and beam ends on top of the struts (the level's
  // position query; nothing is written), each outlined (kind 2) and drawn by its section type (H, angle
  // or channel; an I or other section draws no lines), unless bOmitTest and the site omits it. The
  // lower ones replace the level's lower-stiffener list. A stiffener whose ends coincide is left out.
  // The level's first stiffener gets the "대형"/"소형" leader with its section name (bLabel).
  void DrawStiffner_Plane(CSkedra* pDom, const CString& strLevelKey, const CString& strStiffKey, int bLabel,
                          int bOmitTest);
  // The listed lower stiffeners, cut under the level's stiffener, strut, bracing and lower-strut
  // outlines (the leader is not cut). Nothing with an empty list.
  void DrawStiffner_Plane_Low(CSkedra* pDom, const CString& strLevelKey, const CString& strStiffKey,
                              int bLabel, int nUnused);
  // The level's vertical stiffeners as angles seen from above at their starts, turned by their beta
  // angles; the 1st, 7th, 13th … drawn gets the "수직보강재" leader (bLabel).
  void DrawVStiffner_Plane(CSkedra* pDom, CString strLevelKey, CString strStiffKey, int bLabel, int nUnused);
  // The level's horizontal bracing in use with section and positions on top of the struts, as angles
  // (environment 58), each outlined (kind 3); the lower ones replace the level's lower-bracing list. The
  // level's first bracing, when drawn here, gets the "BRACING" leader (bLabel). The key is not read.
  void DrawHBracing_Plane(CSkedra* pDom, const CString& strLevelKey, const CString& strUnused, int bLabel);
  // The listed lower bracing (environment 34), cut as the lower stiffeners; the level's lower-stiffener
  // list is emptied first. Nothing with an empty list.
  void DrawHBracing_Plane_Low(CSkedra* pDom, const CString& strLevelKey, const CString& strUnused,
                              int bLabel);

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
  // The length of each horizontal stiffener of the group (all with an empty name) of the level with
  // the index, as one dimension line along it on the side of its left normal (row -1). The model
  // stores no dimension switch per stiffener: every one with beam ends of some length is dimensioned.
  void DimStiffner_Plane(CSkedra* pDom, LONG nLevel, CString strGroup);

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned

private:
  // The site, or null without the entry object or the site.
  CKsarObj* GetPlanSite() const;
  // The struts of the level meeting the wall: all of them, or (bLowerList) the listed lower ones.
  void DrawWallStruts(CSkedra* pDom, const CString& strWallKey, const CString& strLevelKey, int bLabel,
                      int bSimplified, bool bLowerList);
  // The project's simplified-strut (tie-cable) option, or the entry object's simplified supports.
  bool IsSimpleStrut() const;
  bool IsSimpleTieCable() const;
  // The horizontal stiffeners (bracing) of the level: the upper ones, or (bLowerList) the listed lower ones.
  void DrawHStiffners(CSkedra* pDom, const CString& strLevelKey, const CString& strStiffKey, int bLabel,
                      int bOmitTest, bool bLowerList);
  void DrawHBracings(CSkedra* pDom, const CString& strLevelKey, int bLabel, bool bLowerList);
  // The stiffener's figure by its section type, upper or lower.
  void DrawHStiffFigure(CSkedra& M, const CKsarHStiffner& stiff, CDBMatBeam& section, const CDPoint& P,
                        const CDPoint& Q, bool bLower) const;
  // The "TIECABLE" leader at the cable's middle on L, merged into M.
  void LabelTieCable(CSkedra& M, CSkedra& L, LONG nTieRod, const CDPoint& S, const CDPoint& E) const;
  // The pile at P (mm): the circle and the section's H outline turned by dAngle degrees.
  void DrawPileFigure(CSkedra& dom, const CDPoint& P, const CDBMatBeam& section, double dAngle) const;
};
