// CKsarPlanContext: the working lists of one plan drawing operation: the outlines that hide what is
// drawn later (per support level: struts at the level, lower struts, horizontal stiffeners,
// horizontal bracing; per site: deck and lining boards) and the key lists of a level's lower members.
// The entry object owns one, so a plan never sees the outlines another operation left behind and the
// project stores none of it.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"

#include <initializer_list>
#include <map>
#include <vector>

class CSkedraBase;

class CKsarPlanContext
{
public:
  // The level outline lists: 0 struts at the level, 1 lower struts, 2 horizontal stiffeners, 3
  // horizontal bracing (any other kind goes to 3).
  static constexpr int kLevelKinds = 4;
  // The site outline lists: 0 deck, 1 lining boards.
  static constexpr int kSiteKinds = 2;

  // Appends a copy of the closed outline (mm) to the level's list of that kind.
  void AddLevelOutline(const CString& strLevelKey, LONG nKind, const CDPointArray& points);
  LONG GetLevelOutlineCount(const CString& strLevelKey, LONG nKind) const;
  // The outline at the index of that list; null outside the list. Valid until the list changes.
  const CDPointArray* GetLevelOutline(const CString& strLevelKey, LONG nIndex, LONG nKind) const;

  // Appends a copy of the outline to the site's list of kind 0 or 1; another kind is kept nowhere.
  void AddSiteOutline(LONG nKind, const CDPointArray& points);
  LONG GetSiteOutlineCount(LONG nKind) const;
  const CDPointArray* GetSiteOutline(LONG nIndex, LONG nKind) const;

  // The key lists of a level's lower struts, lower horizontal stiffeners and lower horizontal bracing
  // (made empty on first use).
  CStringArray& GetLowerStruts(const CString& strLevelKey);
  CStringArray& GetLowerHStiffs(const CString& strLevelKey);
  CStringArray& GetLowerHBracings(const CString& strLevelKey);

  // The walls whose level struts are drawn, each with the canvas drawn on (and its object count after
  // the call) and the number of stiffener and bracing outlines (kinds 2 and 3) it cut under: a strut
  // the other wall drew on the same canvas under as many outlines is that drawing again, line for
  // line. A canvas holding fewer objects than then is another drawing.
  void SetStrutWallCut(const CString& strLevelKey, const CString& strWallKey, const CSkedraBase* pDom);
  bool IsDrawnWithSameCut(const CString& strLevelKey, const CString& strOtherWallKey,
                          const CSkedraBase* pDom) const;
  // The lower struts drawn on a canvas (with its object count after the call that drew them): a later
  // call cuts a lower strut under at least the outlines of the first, so drawing it again on that
  // canvas adds nothing the first drawing does not show.
  void SetLowerStrutDrawn(const CString& strLevelKey, const CString& strStrutKey, const CSkedraBase* pDom);
  bool IsLowerStrutDrawn(const CString& strLevelKey, const CString& strStrutKey,
                         const CSkedraBase* pDom) const;

  // Empties the level's four outline lists, its lower-strut list, its strut walls and the lower
  // struts drawn (the plan's first step).
  void ClearLevel(const CString& strLevelKey);
  // Empties one site list (nothing for another kind).
  void ClearSite(LONG nKind);

  // Cuts away what the canvas holds inside each outline of the level's lists, kind by kind in the
  // given order; empty outlines are skipped.
  void TrimByOutlines(CSkedraBase* pDom, const CString& strLevelKey, std::initializer_list<LONG> kinds) const;
  // The same under the site's list of one kind (nothing for another kind).
  void TrimBySiteOutlines(CSkedraBase* pDom, LONG nKind) const;

private:
  struct CLevelLists
  {
    std::vector<CDPointArray> outlines[kLevelKinds];
    CStringArray lowerStruts;
    CStringArray lowerHStiffs;
    CStringArray lowerHBracings;
    struct CWallCut
    {
      std::size_t nCut = 0;
      const CSkedraBase* pDom = nullptr;
      int nObjects = 0;
    };
    std::map<CString, CWallCut> strutWallCuts;
    std::map<CString, CWallCut> lowerStrutsDrawn; // nCut unused
  };
  std::size_t StrutCut(const CString& strLevelKey) const;
  // The entry of the key in one of the level's canvas lists, when it was made on this canvas (one holding
  // at least as many objects as then); null otherwise.
  const CLevelLists::CWallCut* FindOnCanvas(const CString& strLevelKey,
                                            std::map<CString, CLevelLists::CWallCut> CLevelLists::*list,
                                            const CString& strKey, const CSkedraBase* pDom) const;
  static int LevelKind(LONG nKind) { return nKind >= 0 && nKind < kLevelKinds ? static_cast<int>(nKind) : 3; }
  static bool IsSiteKind(LONG nKind) { return nKind >= 0 && nKind < kSiteKinds; }
  const CLevelLists* FindLevel(const CString& strLevelKey) const;
  static void Trim(CSkedraBase* pDom, const std::vector<CDPointArray>& outlines);

  std::map<CString, CLevelLists> m_levels;
  std::vector<CDPointArray> m_site[kSiteKinds];
};
