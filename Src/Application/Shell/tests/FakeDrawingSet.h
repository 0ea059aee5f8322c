// A drawing set for the 2-D view's tests: categories of sheets split over sites, drawn by the page
// library's fake pages (border, title, movable blocks). Page numbers run over the categories in the
// page manager's order and, inside a category, over the sites; the sequence number is the page
// number. The page records are built again from the part order, so a category sort keeps each
// record's key.
#pragma once

#include "EntryLinks/DrawingSetLink.h"

#include "FakeDrawSet.h"
#include "MessageBox.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ksar::test
{

struct CFakeCategory
{
  CString strTitle;
  std::vector<int> pagesPerSite; // sheets of site 0, 1, ...
  double dScale = 100.0;
};

class CFakeDrawingSet : public CDrawingSetLink
{
public:
  explicit CFakeDrawingSet(std::vector<CFakeCategory> categories) : m_categories(std::move(categories))
  {
    for (const CFakeCategory& c : m_categories)
    {
      int nCount = 0;
      for (int n : c.pagesPerSite)
        nCount += n;
      m_set.GetPageMng().AddOnePage(new CFakePage(nCount, c.dScale, 1), c.strTitle, &m_set);
    }
    MakePageInfo();
  }

  BOOL Exists() const override { return TRUE; }
  int GetCurPage() const override { return m_records.empty() ? -1 : m_set.m_nCurPage; }
  void SetCurPage(int nPage) override { m_set.m_nCurPage = nPage; }
  void MakePageInfo() override
  {
    m_set.GetPageMng().AssignStartPages();
    m_records.clear();
    CDrawPageMng& mng = m_set.GetPageMng();
    for (LONG i = 0; i < mng.GetPagePartSize(); ++i)
    {
      const CFakeCategory& category = CategoryOf(mng.GetPage(i)->GetPartTitle());
      for (std::size_t site = 0; site < category.pagesPerSite.size(); ++site)
        for (int k = 1; k <= category.pagesPerSite[site]; ++k)
        {
          auto pInfo = std::make_unique<CKsarPageInfo>();
          CKsarPageInfo& info = *pInfo;
          info.m_nPage = static_cast<LONG>(m_records.size()) + 1;
          info.m_nSeq = info.m_nPage;
          info.m_nTemp = static_cast<LONG>(site);
          info.m_nCategory = i;
          info.m_nSubPage = k - 1;
          info.m_strTitle.Format("%s %d", category.strTitle.GetString(), k);
          info.m_strKey.Format("%s|%d|%d", category.strTitle.GetString(), static_cast<int>(site), k);
          m_records.push_back(std::move(pInfo));
        }
    }
  }
  int GetCountTotalPage() const override { return static_cast<int>(m_records.size()); }
  int GetSubPage(int nPage) const override
  {
    if (nPage == 0)
      return 1;
    const CKsarPageInfo* p = Record(nPage);
    return p ? p->m_nSeq : -1;
  }
  int GetTempNumber(int nPage) const override
  {
    const CKsarPageInfo* p = Record(nPage);
    return p ? p->m_nTemp : 0;
  }
  int GetCategoryNumber(int nPage) const override
  {
    if (nPage == 0 || m_records.empty())
      return 0;
    const CKsarPageInfo* p = Record(nPage);
    return p ? p->m_nCategory : -1;
  }
  int GetCountCategory() const override { return static_cast<int>(m_set.m_PageMng.GetPagePartSize()); }
  int GetIndexCategory(const CString& strTitle) const override
  {
    for (int i = 0; i < GetCountCategory(); ++i)
      if (GetTitleCategory(i) == strTitle)
        return i;
    return -1;
  }
  CString GetTitleCategory(int n) const override
  {
    const CDrawPage* p = n >= 0 ? m_set.m_PageMng.GetPage(n) : nullptr;
    return p ? p->GetPartTitle() : CString();
  }
  int GetCategorySttPage(int nCategory) const override
  {
    return static_cast<int>(std::count_if(m_records.begin(), m_records.end(),
                                          [&](const auto& r) { return r->m_nCategory < nCategory; }));
  }
  int GetCountCategoryPage(const CString& strTitle) const override
  {
    return GetCountTempCategoryPage(-1, strTitle);
  }
  int GetCountTempCategoryPage(int nTemp, const CString& strTitle) const override
  {
    int n = 0;
    for (const auto& r : m_records)
      if (GetTitleCategory(r->m_nCategory) == strTitle && (nTemp < 0 || r->m_nTemp == nTemp))
        ++n;
    return n;
  }
  int GetOrgPage(int nSequence) const override
  {
    if (m_records.empty())
      return -1;
    nSequence = std::clamp(nSequence, 1, GetCountTotalPage());
    for (const auto& r : m_records)
      if (r->m_nSeq == nSequence)
        return r->m_nPage;
    return -1;
  }
  int GetPrevCategory(int nSequence) override { return NeighbourCategory(nSequence, -1); }
  int GetNextCategory(int nSequence) override { return NeighbourCategory(nSequence, 1); }
  int GetAnthorPage(int nPage, int nDirection) const override
  {
    return std::clamp(nPage + (nDirection == 1 ? 1 : -1), 1, std::max(1, GetCountTotalPage()));
  }
  int GetSubFirstPage(int nTemp, int nCategory) const override
  {
    for (const auto& r : m_records)
      if (r->m_nTemp == nTemp && r->m_nCategory == nCategory)
        return r->m_nSeq;
    return -1;
  }
  int GetPageFirstCategory(int nCategory) const override
  {
    for (const auto& r : m_records)
      if (r->m_nCategory == nCategory)
        return r->m_nPage;
    return -1;
  }
  CKsarPageInfo* GetPageInfo(int nPage) override
  {
    return nPage >= 1 && nPage <= GetCountTotalPage() ? m_records[static_cast<std::size_t>(nPage - 1)].get()
                                                      : nullptr;
  }
  CKsarPageInfo* GetPageInfo(int nTemp, int nCategory, int nIndex) override
  {
    int k = 0;
    for (const auto& r : m_records)
      if (r->m_nCategory == nCategory && (nTemp < 0 || r->m_nTemp == nTemp) && ++k == nIndex)
        return r.get();
    return nullptr;
  }
  CKsarPageInfo* GetPageInfoOfItem(const void* hItem) override
  {
    for (const auto& r : m_records)
      if (hItem && r->m_hItem == hItem)
        return r.get();
    return nullptr;
  }
  int GetCnvPage(int nNumber) override { return nNumber; }
  void SetModifiedAll() override { m_set.SetModifiedAll(TRUE); }
  CDrawStd* GetDrawStd() override { return &m_set; }
  void OnSiteRenamed(const CString&, const CString&) override {}

  CFakeDrawSet m_set;

private:
  const CFakeCategory& CategoryOf(const CString& strTitle) const
  {
    return *std::find_if(m_categories.begin(), m_categories.end(),
                         [&](const CFakeCategory& c) { return c.strTitle == strTitle; });
  }
  const CKsarPageInfo* Record(int nPage) const
  {
    return nPage >= 1 && nPage <= GetCountTotalPage() ? m_records[static_cast<std::size_t>(nPage - 1)].get()
                                                      : nullptr;
  }
  int NeighbourCategory(int nSequence, int nStep)
  {
    const int nCategory = GetCategoryNumber(GetOrgPage(nSequence));
    for (int c = nCategory + nStep; c >= 0 && c < GetCountCategory(); c += nStep)
      if (const int nPage = GetPageFirstCategory(c); nPage > 0)
        return GetSubPage(nPage);
    AfxMessageBox(nStep < 0 ? "첫 카테고리입니다." : "마지막 카테고리입니다.");
    return nSequence;
  }

  std::vector<CFakeCategory> m_categories;
  std::vector<std::unique_ptr<CKsarPageInfo>> m_records;
};

} // namespace ksar::test
