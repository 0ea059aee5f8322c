// The manager's extraction list: lookups by page, the clean-up after a rebuild, the marks on plan and
// section pages, and adding and removing records so that no page record keeps a deleted one.
#include "Set/KsarOutDrawStd.h"

#include "Pages/KsarPageInfo.h"
#include "Records/KsarExtraction.h"

#include <algorithm>

namespace
{
// Keeps the set's extraction records in step with the pointers its pages hold to them.
// m_listExtraction owns the records, while a page's m_arrExtraction holds bare pointers, so
// removal has to go through RemoveExtraction, which clears those pointers before the record is
// destroyed. The two marking methods fill the page arrays from the list, and a record is tied to
// its page by site, category and sub-page together.
BOOL IsOnPage(const CKsarExtraction& r, LONG nTemp, LONG nCategory, LONG nSubPage)
{
  return r.m_nTemp == nTemp && r.m_nCategory == nCategory && r.m_nSubPage == nSubPage;
}

void AddOnce(CKsarPageInfo& page, CKsarExtraction* pRecord)
{
  for (INT_PTR i = 0; i < page.m_arrExtraction.GetSize(); ++i)
    if (page.m_arrExtraction.GetAt(i) == pRecord)
      return;
  page.m_arrExtraction.Add(pRecord);
}

void RemovePointer(CKsarPageInfo& page, const CKsarExtraction* pRecord)
{
  // Runs backwards because RemoveAt shifts the later entries down; the indexes still to visit stay
  // valid.
  for (INT_PTR i = page.m_arrExtraction.GetSize() - 1; i >= 0; --i)
    if (page.m_arrExtraction.GetAt(i) == pRecord)
      page.m_arrExtraction.RemoveAt(i);
}
} // namespace

void CKsarOutDrawStd::GetArrExtraction(CPtrArray& out, LONG nTemp, LONG nCategory, LONG nSubPage) const
{
  // Appends to out without emptying it, and the pointers stay owned by the list.
  for (const auto& p : m_listExtraction)
    if (IsOnPage(*p, nTemp, nCategory, nSubPage))
      out.Add(p.get());
}

LONG CKsarOutDrawStd::GetCountExtraction(LONG nTemp, LONG nCategory, LONG nSubPage) const
{
  return static_cast<LONG>(std::count_if(m_listExtraction.begin(), m_listExtraction.end(),
                                         [&](const auto& p)
                                         { return IsOnPage(*p, nTemp, nCategory, nSubPage); }));
}

void CKsarOutDrawStd::CleanUpWrongExtraction()
{
  // Collected first, since RemoveExtraction erases from the very list being walked.
  std::vector<CKsarExtraction*> wrong;
  // A record whose page no longer exists fails both tests as well, so it is removed along with
  // those on pages of other kinds.
  for (const auto& p : m_listExtraction)
    if (!p->IsPlan(*this) && !p->IsProfile(*this))
      wrong.push_back(p.get());
  for (CKsarExtraction* p : wrong)
    RemoveExtraction(p);
}

// The general builder calls the marking once per site, each time over all records: a record already
// on its page is not added again.
void CKsarOutDrawStd::AddExtractionToPlan()
{
  // IsPlan is true only if GetPageInfo finds the page for the same three numbers, which is why the
  // result can be dereferenced without a null check.
  for (const auto& p : m_listExtraction)
    if (p->m_nMode == static_cast<LONG>(EExtractionMode::MarkOnPage) && p->IsPlan(*this))
      AddOnce(*GetPageInfo(p->m_nTemp, p->m_nCategory, p->m_nSubPage), p.get());
}

void CKsarOutDrawStd::AddExtractionToProfile()
{
  // A page has one kind, so a record marked here is not one that AddExtractionToPlan takes.
  for (const auto& p : m_listExtraction)
    if (p->m_nMode == static_cast<LONG>(EExtractionMode::MarkOnPage) && p->IsProfile(*this))
      AddOnce(*GetPageInfo(p->m_nTemp, p->m_nCategory, p->m_nSubPage), p.get());
}

CKsarExtraction* CKsarOutDrawStd::AddExtraction(const CKsarPageInfo& page, LONG nMode)
{
  auto pRecord = std::make_unique<CKsarExtraction>();
  pRecord->m_nTemp = page.m_nTemp;
  pRecord->m_nCategory = page.m_nCategory;
  pRecord->m_nSubPage = page.m_nSubPage;
  pRecord->m_strTitle = page.m_strTitle;
  pRecord->m_nMode = nMode;
  // Numbers follow the highest in use on the page: with 1 and 3 present the next is 4, the gap at
  // 2 stays, and an empty page starts at 1.
  LONG nMax = 0;
  for (const auto& p : m_listExtraction)
    if (IsOnPage(*p, page.m_nTemp, page.m_nCategory, page.m_nSubPage))
      nMax = std::max(nMax, p->m_nNumber);
  pRecord->m_nNumber = nMax + 1;
  // IsProfile looks the page up by the record's site, category and sub-page, so these must be set
  // before this test.
  if (pRecord->IsProfile(*this))
    pRecord->m_strName.Format("부분종단면도%d", static_cast<int>(pRecord->m_nNumber));
  else
    pRecord->m_strName.Format("부분평면도%d", static_cast<int>(pRecord->m_nNumber));
  m_listExtraction.push_back(std::move(pRecord));
  // The list holds the record by pointer, so this address stays good until the record is removed.
  return m_listExtraction.back().get();
}

void CKsarOutDrawStd::RemoveExtraction(CKsarExtraction* pRecord)
{
  if (!pRecord)
    return;
  for (const auto& pPage : m_arrPageInfo)
    RemovePointer(*pPage, pRecord);
  // Destroys the record, so pRecord and copies of it held by callers dangle from here on.
  std::erase_if(m_listExtraction, [&](const auto& p) { return p.get() == pRecord; });
}
