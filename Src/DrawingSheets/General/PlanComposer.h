// CKsarPlanComposer: the one implementation of the plans of the general sheets: the support-level
// plan, the plans by support-group option and the rotation to a reference wall, the note boxes, the
// girder, deck-plate and instrumentation plans and the key plan. It needs only the drawing set, a
// site and that site's option record, so the general page and the standard sheet each build one per
// call. Every plan draws through the composer's own drawing entry object, which copies the set's
// drawing context and keeps the plan's hidden-line outlines for this call only.
#pragma once

#include "Entry/KsarDBDrawStd.h"

#include "Arrays.h"
#include "String.h"
#include "Types.h"
#include "Values/DRect.h"

class CKsarObj;
class CKsarOptionLayer;
class CKsarOutDrawStd;
class COutDrawingOptionData;
class CSkedra;

class CKsarPlanComposer
{
public:
  // The entry object on the set's drawing context, pointed at the site, first flag 0; a site with more
  // than 15 walls draws its bolts as symbols (third flag 0).
  CKsarPlanComposer(CKsarOutDrawStd& set, LONG nTemp, const COutDrawingOptionData* pOpt);

  // The plan of the level named by the key, its lower-left corner at the origin, merged into the
  // target. A key that names no level of the site draws nothing and gives the zero rectangle.
  CDRect DrawLevelPlan(CDRect& rc, CSkedra* pDom, const CString& strKey);
  // The site's drawing note of the index as a framed box with its name tab, lower-left corner at the
  // origin, merged. A non-null text, a missing note or a note without lines draw nothing.
  CDRect DrawNoteBox(CDRect& rc, CSkedra* pDom, const char* szText, LONG nIndex);
  // The plan of a plan page: by the support-group option of the index for an option page (bOption)
  // when options are on and the option has a name, else the level plan of the key; redrawn from the
  // plan scale to the sheet scale. Zero rectangle for a missing site or option.
  CDRect DrawGeneralPlan(CSkedra* pDom, const CString& strKey, BOOL bOption, LONG nOption);
  // One selected level i of the option, moved by the lower-left corner of the plan's first level
  // (first sets it). A level index outside the option or without a support level draws nothing.
  CDRect DrawLevelPlanByOption(CSkedra* pDom, const CKsarOptionLayer& option, const CString& strKey, LONG i,
                               BOOL bFirst, BOOL bLast);
  // The selected levels of the option (values exactly 1.0) drawn over one another on the canvas,
  // each redrawn by the ratio once drawn.
  void DrawOptionOverlay(CSkedra& dom, const CKsarOptionLayer& option, const CString& strKey, double dRatio);
  // Turns the plan so that the reference wall of the option record runs along +x.
  void RotatePlanByWall(CSkedra* pDom);
  // Clears the plan marks of every wall of the site; nothing without a site.
  void ResetWallPlanMarks();

  // The girder plan: decks with girders and bearing beams, the walls of the levels numbered 0 with
  // their chains, the middle piles; lower-left corner at the origin, merged.
  CDRect DrawGirderPlan(CDRect& rc, CSkedra* pDom);
  // The deck-plate plan: the lining boards of every deck over the walls and wales of the levels
  // numbered 0, with the wall chains; lower-left corner at the origin, merged.
  CDRect DrawDeckPlatePlan(CSkedra* pDom);
  // The instrumentation plan of the level (walls, supports, middle piles and the instruments), as
  // drawn, merged. FALSE without the site or the level.
  BOOL DrawInstrumentFigure(CSkedra* pDom, const CString& strKey);
  // The framed key plan of the first level numbered 0, lower-left corner at the origin, merged.
  CDRect DrawKeyPlan(CSkedra* pDom, const CString& strKey);
  // What a key plan shows besides the walls and wales of its level.
  struct CKeyPlanContent
  {
    int nWallFigure = 1;        // the wall drawer's figure switch
    BOOL bStands = FALSE;       // the supports, double-stand members and middle piles
    BOOL bSingleStands = FALSE; // with bStands, the single-stand members as well
    LONG nDesignSec = -1;       // the design-section cut marks (-1: every section) ...
    LONG nFirstTogong = -1;     // ... unless both are given: the cut lines of the earthwork
    LONG nEndTogong = -1;       //     sections nFirst up to, not including, nEnd
  };
  // The framed key plan of the level with that content, lower-left corner at the origin, merged.
  CDRect DrawKeyPlanOf(CSkedra* pDom, const CString& strLevel, const CKeyPlanContent& content);
  // The middle-pile plan: the walls of the first level numbered 0 with their chains, the middle
  // piles with their table, turned to the reference wall and moved by the lower-left corner of the
  // option plans' reference, merged.
  CDRect DrawMidPilePlan(CSkedra* pDom);
  // The extent of the first selected level of the site's last plan by support-group option, as the
  // option pages draw it; zero when the site's plans are not drawn by option.
  CDRect GetOptionPlanReference();

  // The extent of the first selected level of the last option plan; zero before one is drawn.
  const CDRect& GetPlanExtent() const { return m_rcPlan; }
  // The later levels of a plan drawn level by level move by the extent of its first level.
  void SetPlanExtent(const CDRect& rc) { m_rcPlan = rc; }
  CKsarDBDrawStd& Entry() { return m_std; }

private:
  // The site's wall keys in wall-map order.
  CStringArray WallKeys() const;
  // The keys of the levels numbered 0, in level-map order.
  CStringArray FirstLevelKeys() const;
  void Progress(const CString& text, int percent) const;
  // The running number between the two texts.
  static CString Numbered(const char* szBefore, int n, const char* szAfter);
  void SetEnv(CSkedra& dom, LONG nEnv);
  // The walls and wales of the level with the supports the content asks for: what every key plan of
  // that level and content shows under its own marks.
  void DrawKeyPlanBase(CSkedra& dom, const CString& strKey, const CKeyPlanContent& content);
  // The chains of the sorted walls and the levels on one row counter: side piles, the four
  // single-stand kinds, struts, tie cables, walls.
  void DrawChains(CSkedra& dom, CStringArray& walls, CStringArray& levels, LONG& row);
  // The sheets' MergeAtOrigin (Pages/BlockPlacement.h).
  static CDRect MergeAtOrigin(CSkedra& dom, CSkedra& target);

  CKsarOutDrawStd& m_set;
  LONG m_nTemp;
  const COutDrawingOptionData* m_pOpt;
  CKsarObj* m_pSite;
  CKsarDBDrawStd m_std;
  CDRect m_rcPlan;
};
