// The page records: adding, counting, finding and converting between page numbers, sequence numbers
// and positions. Numbers outside 1..count answer null, -1 or 0 and never read outside the records.
#include "Set/KsarOutDrawStd.h"

#include "Pages/KsarPageInfo.h"

// The returned pointer stays valid while further records are added, because the vector moves only
// the owning pointers. The sequence number and the page key are not set here.
CKsarPageInfo* CKsarOutDrawStd::AddPageInfo(LONG nTemp, LONG nCategory, LONG nSubPage,
                                            const CString& strTitle, LONG nUser)
{
  auto pInfo = std::make_unique<CKsarPageInfo>();
  pInfo->m_nTemp = nTemp;
  pInfo->m_nCategory = nCategory;
  pInfo->m_nSubPage = nSubPage;
  pInfo->m_strTitle = strTitle;
  pInfo->m_nUser = nUser;
  // Taken before the push, so the first record gets page 1 and page n lies at position n - 1.
  pInfo->m_nPage = GetCountTotalPage() + 1;
  m_arrPageInfo.push_back(std::move(pInfo));
  return m_arrPageInfo.back().get();
}

LONG CKsarOutDrawStd::GetCountCategoryPage(const CString& strTitle) const
{
  // The wildcard is -2 because -1 is compared like any other site value and selects the records
  // stored with it.
  return GetCountTempCategoryPage(-2, strTitle);
}

// nTemp -2 counts every site.
LONG CKsarOutDrawStd::GetCountTempCategoryPage(LONG nTemp, const CString& strTitle) const
{
  // Compares titles, not indices, so categories that share a title are counted together.
  LONG n = 0;
  for (const auto& pInfo : m_arrPageInfo)
    if ((nTemp == -2 || pInfo->m_nTemp == nTemp) && GetTitleCategory(pInfo->m_nCategory) == strTitle)
      ++n;
  return n;
}

// Goes by category index, unlike the title-based counts: with 2 records in category 0 and 3 in
// category 1, category 2 gives 5.
LONG CKsarOutDrawStd::GetCategorySttPage(LONG nCategory) const
{
  LONG n = 0;
  for (const auto& pInfo : m_arrPageInfo)
    if (pInfo->m_nCategory < nCategory)
      ++n;
  return n;
}

LONG CKsarOutDrawStd::GetCategorySubNumerIdx(int nTemp, int* pCounts, LONG nCount) const
{
  if (!pCounts)
    return 0;
  LONG nWritten = 0;
  CString strPrevious;
  for (LONG i = 0; i < GetCountCategory() && nWritten < nCount; ++i)
  {
    const CString strTitle = GetTitleCategory(i);
    // The count by title already covers neighbours of equal title, so titles A, A, B fill two
    // entries. The i > 0 test keeps a first category with an empty title from matching the still
    // empty strPrevious.
    if (i > 0 && strTitle == strPrevious)
      continue;
    strPrevious = strTitle;
    pCounts[nWritten++] = static_cast<int>(GetCountTempCategoryPage(nTemp, strTitle));
  }
  return nWritten;
}

CKsarPageInfo* CKsarOutDrawStd::GetPageInfo(LONG nTemp, LONG nCategory, LONG nSubPage) const
{
  for (const auto& pInfo : m_arrPageInfo)
    if (pInfo->m_nTemp == nTemp && pInfo->m_nCategory == nCategory && pInfo->m_nSubPage == nSubPage)
      return pInfo.get();
  return nullptr;
}

CKsarPageInfo* CKsarOutDrawStd::GetPageInfo(HTREEITEM hItem) const
{
  // Without this test a null handle would match the first record whose m_hItem is null.
  if (!hItem)
    return nullptr;
  for (const auto& pInfo : m_arrPageInfo)
    if (pInfo->m_hItem == hItem)
      return pInfo.get();
  return nullptr;
}

// The range check that the other page-number lookups here rely on; the direct index holds only
// while the records stay in page-number order.
CKsarPageInfo* CKsarOutDrawStd::GetPageInfo(LONG nPage) const
{
  return nPage >= 1 && nPage <= GetCountTotalPage() ? m_arrPageInfo[static_cast<std::size_t>(nPage - 1)].get()
                                                    : nullptr;
}

CKsarPageInfo* CKsarOutDrawStd::GetPageInfoOrg(const CString& strTitle, LONG k) const
{
  if (k < 1)
    return nullptr;
  LONG n = 0;
  // The counter moves only on a title match, since && evaluates ++n last.
  for (const auto& pInfo : m_arrPageInfo)
    if (GetTitleCategory(pInfo->m_nCategory) == strTitle && ++n == k)
      return pInfo.get();
  return nullptr;
}

// 0 is also the index of a real site, so the result alone does not tell a missing page from a page
// of site 0.
LONG CKsarOutDrawStd::GetTempNumber(LONG nPage) const
{
  const CKsarPageInfo* pInfo = GetPageInfo(nPage);
  return pInfo ? pInfo->m_nTemp : 0;
}

LONG CKsarOutDrawStd::GetSubFirstPage(int nTemp, int nCategory) const
{
  const CString strTitle = GetTitleCategory(nCategory);
  // The first match in page order decides, whatever sequence numbers the later matches have.
  for (const auto& pInfo : m_arrPageInfo)
    if (pInfo->m_nTemp == nTemp && GetTitleCategory(pInfo->m_nCategory) == strTitle)
      return pInfo->m_nSeq;
  return -1;
}

LONG CKsarOutDrawStd::GetSubPage(LONG nPage) const
{
  // Answered before the lookup, which has no record for page 0 and would lead to -1.
  if (nPage == 0)
    return 1;
  const CKsarPageInfo* pInfo = GetPageInfo(nPage);
  return pInfo ? pInfo->m_nSeq : -1;
}

// Both ends are answered without looking at m_nSeq. With 10 records, 0 gives page 1, 10 or more
// gives page 10, and 4 is searched for.
LONG CKsarOutDrawStd::GetOrgPage(LONG nSeq) const
{
  const LONG nCount = GetCountTotalPage();
  if (nCount == 0)
    return -1;
  if (nSeq <= 0)
    return 1;
  if (nSeq >= nCount)
    return nCount;
  for (const auto& pInfo : m_arrPageInfo)
    if (pInfo->m_nSeq == nSeq)
      return pInfo->m_nPage;
  return -1;
}

LONG CKsarOutDrawStd::GetCategoryNumber(LONG nPage)
{
  // An empty set is built on demand, which is why this method is not const. The m_bBuilding test
  // keeps a call made during a rebuild from starting another one.
  if (m_arrPageInfo.empty() && !m_bBuilding)
    MakePageInfo();
  if (m_arrPageInfo.empty() || nPage == 0)
    return 0;
  const CKsarPageInfo* pInfo = GetPageInfo(nPage);
  return pInfo ? pInfo->m_nCategory : -1;
}

// Matches the category index and returns a page number from 1, whereas GetSubPageSttCategory
// matches the title and returns a position from 0.
LONG CKsarOutDrawStd::GetPageFirstCategory(LONG nCategory) const
{
  for (const auto& pInfo : m_arrPageInfo)
    if (pInfo->m_nCategory == nCategory)
      return pInfo->m_nPage;
  return -1;
}

LONG CKsarOutDrawStd::GetSubPageSttCategory(const CString& strTitle) const
{
  for (std::size_t i = 0; i < m_arrPageInfo.size(); ++i)
    if (GetTitleCategory(m_arrPageInfo[i]->m_nCategory) == strTitle)
      return static_cast<LONG>(i);
  return 0;
}

LONG CKsarOutDrawStd::GetPageLastCategory(LONG nPage) const
{
  const CKsarPageInfo* pInfo = GetPageInfo(nPage);
  const CString strTitle = pInfo ? GetTitleCategory(pInfo->m_nCategory) : CString();
  // A category starting at position 5 asks for sequence number 4; one starting at position 0 asks
  // for -1, which GetOrgPage turns into page 1.
  return GetOrgPage(GetSubPageSttCategory(strTitle) - 1);
}

// The place of the record, from 1, among all records of its title. The record is recognised by
// address, so a copy is not found and gives the full count of that title.
LONG CKsarOutDrawStd::GetPageNumCategory(const CKsarPageInfo* pInfo) const
{
  if (!pInfo)
    return -1;
  const CString strTitle = GetTitleCategory(pInfo->m_nCategory);
  LONG n = 0;
  for (const auto& p : m_arrPageInfo)
  {
    if (GetTitleCategory(p->m_nCategory) != strTitle)
      continue;
    ++n;
    if (p.get() == pInfo)
      return n;
  }
  return n;
}

// A null or unknown record gives the total count, the same answer as for the last page.
LONG CKsarOutDrawStd::GetPageNum(const CKsarPageInfo* pInfo) const
{
  for (std::size_t i = 0; i < m_arrPageInfo.size(); ++i)
    if (m_arrPageInfo[i].get() == pInfo)
      return static_cast<LONG>(i + 1);
  return GetCountTotalPage();
}

LONG CKsarOutDrawStd::GetPageNum(const CString& strTitle, HTREEITEM hItem) const
{
  if (!hItem)
    return 0;
  LONG n = 0;
  for (const auto& p : m_arrPageInfo)
  {
    // The entry is tested before the title, so it ends the search even in another category: for
    // pages titled A, B, A and title A, the entry of page 2 gives 2, and so does that of page 3.
    if (p->m_hItem == hItem)
      return n + 1;
    if (GetTitleCategory(p->m_nCategory) == strTitle)
      ++n;
  }
  return n;
}
