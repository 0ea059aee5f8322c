// CKsarPlanContext: the outline and lower-member lists of one plan drawing operation.
#include "Entry/PlanContext.h"

#include "Skedra/SkedraBase.h"

// The level's entry is made on its first outline. Outlines are only ever appended, so a list can
// shrink only through ClearLevel; the count comparison in IsDrawnWithSameCut relies on that.
void CKsarPlanContext::AddLevelOutline(const CString& strLevelKey, LONG nKind, const CDPointArray& points)
{
  m_levels[strLevelKey].outlines[LevelKind(nKind)].push_back(points);
}

LONG CKsarPlanContext::GetLevelOutlineCount(const CString& strLevelKey, LONG nKind) const
{
  // Lookup goes through FindLevel, not operator[], so asking about an unknown level does not
  // create it.
  const CLevelLists* pLists = FindLevel(strLevelKey);
  return pLists ? static_cast<LONG>(pLists->outlines[LevelKind(nKind)].size()) : 0;
}

const CDPointArray* CKsarPlanContext::GetLevelOutline(const CString& strLevelKey, LONG nIndex,
                                                      LONG nKind) const
{
  const CLevelLists* pLists = FindLevel(strLevelKey);
  if (!pLists)
    return nullptr;
  const std::vector<CDPointArray>& list = pLists->outlines[LevelKind(nKind)];
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // number.
  return nIndex >= 0 && static_cast<std::size_t>(nIndex) < list.size()
             ? &list[static_cast<std::size_t>(nIndex)]
             : nullptr;
}

void CKsarPlanContext::AddSiteOutline(LONG nKind, const CDPointArray& points)
{
  // Site kinds are not folded as level kinds are: kind 5 is dropped here, while AddLevelOutline
  // would put it in list 3.
  if (IsSiteKind(nKind))
    m_site[nKind].push_back(points);
}

LONG CKsarPlanContext::GetSiteOutlineCount(LONG nKind) const
{
  return IsSiteKind(nKind) ? static_cast<LONG>(m_site[nKind].size()) : 0;
}

const CDPointArray* CKsarPlanContext::GetSiteOutline(LONG nIndex, LONG nKind) const
{
  if (!IsSiteKind(nKind) || nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_site[nKind].size())
    return nullptr;
  return &m_site[nKind][static_cast<std::size_t>(nIndex)];
}

// The caller gets the stored list itself, so its edits take effect at once. The reference stays
// valid when other levels are added, since std::map does not move its elements.
CStringArray& CKsarPlanContext::GetLowerStruts(const CString& strLevelKey)
{
  return m_levels[strLevelKey].lowerStruts;
}

CStringArray& CKsarPlanContext::GetLowerHStiffs(const CString& strLevelKey)
{
  return m_levels[strLevelKey].lowerHStiffs;
}

CStringArray& CKsarPlanContext::GetLowerHBracings(const CString& strLevelKey)
{
  return m_levels[strLevelKey].lowerHBracings;
}

// Empties the level's lists but keeps its map entry, so references from GetLowerStruts and its
// siblings stay valid. The lower stiffener and bracing key lists are left as they are. The
// outlines and the recorded wall cuts must go together: a cut kept from before could match a new
// set of outlines that merely has the same count.
void CKsarPlanContext::ClearLevel(const CString& strLevelKey)
{
  const auto it = m_levels.find(strLevelKey);
  if (it == m_levels.end())
    return;
  for (std::vector<CDPointArray>& list : it->second.outlines)
    list.clear();
  it->second.lowerStruts.RemoveAll();
  it->second.strutWallCuts.clear();
  it->second.lowerStrutsDrawn.clear();
}

// Two stiffener outlines and one bracing outline give 3; the strut lists 0 and 1 do not count.
std::size_t CKsarPlanContext::StrutCut(const CString& strLevelKey) const
{
  const CLevelLists* pLevel = FindLevel(strLevelKey);
  return pLevel ? pLevel->outlines[2].size() + pLevel->outlines[3].size() : 0;
}

// Call this after the wall's struts are drawn, so that the object count includes them. A second
// call for the same wall replaces its entry. A null canvas is stored with 0 objects and never
// matches later, as FindOnCanvas rejects null.
void CKsarPlanContext::SetStrutWallCut(const CString& strLevelKey, const CString& strWallKey,
                                       const CSkedraBase* pDom)
{
  const std::size_t nCut = StrutCut(strLevelKey);
  m_levels[strLevelKey].strutWallCuts[strWallKey] = {nCut, pDom, pDom ? pDom->GetObjCount() : 0};
}

bool CKsarPlanContext::IsDrawnWithSameCut(const CString& strLevelKey, const CString& strOtherWallKey,
                                          const CSkedraBase* pDom) const
{
  const CLevelLists::CWallCut* pCut =
      FindOnCanvas(strLevelKey, &CLevelLists::strutWallCuts, strOtherWallKey, pDom);
  // Comparing counts is enough because the lists only grow between clearings. A wall drawn under 3
  // outlines matches while the level still has 3; one more stiffener makes it 4 and the struts
  // have to be drawn again.
  return pCut && pCut->nCut == StrutCut(strLevelKey);
}

void CKsarPlanContext::SetLowerStrutDrawn(const CString& strLevelKey, const CString& strStrutKey,
                                          const CSkedraBase* pDom)
{
  m_levels[strLevelKey].lowerStrutsDrawn[strStrutKey] = {0, pDom, pDom ? pDom->GetObjCount() : 0};
}

bool CKsarPlanContext::IsLowerStrutDrawn(const CString& strLevelKey, const CString& strStrutKey,
                                         const CSkedraBase* pDom) const
{
  return FindOnCanvas(strLevelKey, &CLevelLists::lowerStrutsDrawn, strStrutKey, pDom) != nullptr;
}

// Serves both canvas maps through the member pointer, so the two follow one rule. The stored
// canvas pointer is only compared, never dereferenced; the count is read from the caller's canvas.
// An entry made at 40 objects is found while that canvas holds 40 or more, and ignored at 35.
const CKsarPlanContext::CLevelLists::CWallCut*
CKsarPlanContext::FindOnCanvas(const CString& strLevelKey,
                               std::map<CString, CLevelLists::CWallCut> CLevelLists::*list,
                               const CString& strKey, const CSkedraBase* pDom) const
{
  const CLevelLists* pLevel = FindLevel(strLevelKey);
  if (!pLevel || !pDom)
    return nullptr;
  const auto& entries = pLevel->*list;
  const auto it = entries.find(strKey);
  return it != entries.end() && it->second.pDom == pDom && pDom->GetObjCount() >= it->second.nObjects
             ? &it->second
             : nullptr;
}

void CKsarPlanContext::ClearSite(LONG nKind)
{
  if (IsSiteKind(nKind))
    m_site[nKind].clear();
}

void CKsarPlanContext::TrimByOutlines(CSkedraBase* pDom, const CString& strLevelKey,
                                      std::initializer_list<LONG> kinds) const
{
  const CLevelLists* pLists = FindLevel(strLevelKey);
  if (!pLists)
    return;
  // Kinds are folded as they are when outlines are added, so {2, 7} trims by list 2 and then by
  // list 3.
  for (const LONG nKind : kinds)
    Trim(pDom, pLists->outlines[LevelKind(nKind)]);
}

void CKsarPlanContext::TrimBySiteOutlines(CSkedraBase* pDom, LONG nKind) const
{
  if (IsSiteKind(nKind))
    Trim(pDom, m_site[nKind]);
}

// The one lookup that never inserts, which lets the const methods treat an unknown level as empty.
// The pointer refers to the map's own element.
const CKsarPlanContext::CLevelLists* CKsarPlanContext::FindLevel(const CString& strLevelKey) const
{
  const auto it = m_levels.find(strLevelKey);
  return it == m_levels.end() ? nullptr : &it->second;
}

void CKsarPlanContext::Trim(CSkedraBase* pDom, const std::vector<CDPointArray>& outlines)
{
  // A null canvas is accepted and nothing is trimmed.
  if (!pDom)
    return;
  for (const CDPointArray& points : outlines)
    if (points.GetSize() > 0)
      pDom->TrimByPtArr(points, 1);
}
