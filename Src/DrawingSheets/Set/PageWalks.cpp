// The walks over the drawing list: to the previous or next (site, category) with pages, and to the
// neighbouring page. The walks visit each (site, category) at most once and never loop.
#include "Set/KsarOutDrawStd.h"

#include "MessageBox.h"
#include "Pages/KsarPageInfo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// The (site, category) groups in list order: sites 0, 1, ..., then the project-wide pages.
std::vector<std::pair<LONG, LONG>> ListGroups(LONG nSites, LONG nCategories)
{
  std::vector<std::pair<LONG, LONG>> groups;
  for (LONG s = 0; s < nSites; ++s)
    for (LONG c = 0; c < nCategories; ++c)
      groups.emplace_back(s, c);
  for (LONG c = 0; c < nCategories; ++c)
    groups.emplace_back(-1, c);
  return groups;
}

// The site count is derived from the records as the highest m_nTemp plus one, so records on sites
// 0 and 2 give 3 and site 1 is listed with no pages. Project-wide records hold -1 and add nothing.
LONG CountSites(const std::vector<std::unique_ptr<CKsarPageInfo>>& records)
{
  LONG n = 0;
  for (const auto& p : records)
    n = std::max(n, p->m_nTemp + 1);
  return n;
}
} // namespace

// Returns the sequence number of the first page of the nearest earlier group that has pages.
// Without one, the user gets a message and the first page's number comes back.
LONG CKsarOutDrawStd::GetPrevCategory(int nPage)
{
  if (nPage == 0)
    return 0;
  const CKsarPageInfo* pInfo = GetPageInfo(nPage);
  if (m_arrPageInfo.empty())
    return 0;
  const LONG nFirstSeq = GetSubPage(GetOrgPage(1));
  const auto groups = ListGroups(CountSites(m_arrPageInfo), GetCountCategory());
  if (pInfo && nPage > GetCountTempCategoryPage(0, GetTitleCategory(0)))
  {
    const auto here =
        std::find(groups.begin(), groups.end(), std::make_pair(pInfo->m_nTemp, pInfo->m_nCategory));
    // The iterator steps back before it is read, so the page's own group is skipped. If that group
    // is not listed, here is end() and the search starts from the last group.
    for (auto it = here; it != groups.begin();)
    {
      --it;
      const LONG nSeq = GetSubFirstPage(it->first, it->second);
      if (nSeq > 0)
        return nSeq;
    }
  }
  AfxMessageBox(kTextNoMorePage);
  return nFirstSeq;
}

LONG CKsarOutDrawStd::GetNextCategory(int nPage)
{
  if (nPage == 0)
    return 0;
  const CKsarPageInfo* pInfo = GetPageInfo(nPage);
  // A page with no record is only translated by GetSubPage, with no message.
  if (!pInfo)
    return GetSubPage(nPage);
  const auto groups = ListGroups(CountSites(m_arrPageInfo), GetCountCategory());
  auto here = std::find(groups.begin(), groups.end(), std::make_pair(pInfo->m_nTemp, pInfo->m_nCategory));
  if (here != groups.end())
    for (++here; here != groups.end(); ++here)
    {
      const LONG nSeq = GetSubFirstPage(here->first, here->second);
      if (nSeq > 0)
        return nSeq;
    }
  AfxMessageBox(kTextNoMorePage);
  return pInfo->m_nSeq;
}

// Neighbours are matched by m_nSeq but the result is an m_nPage, unlike the category walks, which
// return sequence numbers. An unknown page counts as the last record, and -1 means no neighbour.
LONG CKsarOutDrawStd::GetAnthorPage(LONG nPage, int bForward) const
{
  if (m_arrPageInfo.empty())
    return -1;
  const CKsarPageInfo* pInfo = GetPageInfo(nPage);
  if (!pInfo)
    pInfo = m_arrPageInfo.back().get();
  const LONG nWanted = pInfo->m_nSeq + (bForward ? 1 : -1);
  for (const auto& p : m_arrPageInfo)
    if (p->m_nSeq == nWanted)
      return p->m_nPage;
  return -1;
}
