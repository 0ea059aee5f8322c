// CDrawPageMng: ownership and order of the parts, start pages, progress and the deferred deletion.
#include "DrawPageMng.h"

#include "PageSortDialog.h"

#include <algorithm>

// Owns the parts of a drawing set, keeps them in the chosen order and gives each its range of page
// numbers. AddOnePage and ResetAll raise m_nGeneration, by which AssignStartPages notices that a
// part rebuilt the list while being counted. Parts removed during such a call wait in m_deferred
// until the outermost CCallScope ends.
CDrawPageMng::~CDrawPageMng() = default;

CDrawPageMng::CCallScope::~CCallScope()
{
  if (--m_mng.m_nCallDepth == 0)
    m_mng.m_deferred.clear();
}

CDrawPage* CDrawPageMng::AddOnePage(CDrawPage* page, const CString& title, CDrawStd* owner)
{
  if (!page)
    return nullptr;
  // From here on the manager owns the page; the returned pointer is only borrowed.
  page->m_strPartTitle = title;
  page->m_pDrawStd = owner;
  m_parts.emplace_back(page);
  ++m_nGeneration;
  ApplyPartOrder();
  return page;
}

CDrawPage* CDrawPageMng::GetPage(LONG i) const
{
  if (i < 0 || i >= GetPagePartSize())
    return nullptr;
  return m_parts[static_cast<std::size_t>(i)].get();
}

void CDrawPageMng::ResetAll()
{
  ++m_nGeneration;
  // A part may be running further up the stack, so it is moved aside instead of being deleted
  // under its own call.
  if (m_nCallDepth > 0)
  {
    for (auto& part : m_parts)
      m_deferred.push_back(std::move(part));
    m_parts.clear();
    return;
  }
  m_parts.clear();
}

void CDrawPageMng::SetProgressData(const CString& text, int percent)
{
  if (m_progress)
    m_progress(text, std::clamp(percent, 0, 100));
}

void CDrawPageMng::SetPageModifyAll()
{
  for (auto& part : m_parts)
    part->SetModify(TRUE);
  if (m_onModifyAll)
    m_onModifyAll();
}

void CDrawPageMng::SetPartOrder(const CStringArray& order)
{
  m_partOrder.Copy(order);
  ApplyPartOrder();
}

void CDrawPageMng::ApplyPartOrder()
{
  const INT_PTR known = m_partOrder.GetSize();
  // A title's rank is its place in the order; titles not listed share the rank after the last. The
  // stable sort keeps those in the sequence they had.
  auto rank = [&](const CDrawPage& part) {
    for (INT_PTR i = 0; i < known; ++i)
      if (m_partOrder[i] == part.GetPartTitle())
        return i;
    return known;
  };
  std::stable_sort(m_parts.begin(), m_parts.end(),
                   [&](const std::unique_ptr<CDrawPage>& a, const std::unique_ptr<CDrawPage>& b) {
                     return rank(*a) < rank(*b);
                   });
}

BOOL CDrawPageMng::ResetPageSort()
{
  std::unique_ptr<IPageSortDialog> dialog = MakePageSortDialog();
  if (!dialog)
    return FALSE;
  CStringArray titles;
  for (const auto& part : m_parts)
    titles.Add(part->GetPartTitle());
  if (!dialog->Run(titles))
    return FALSE;
  SetPartOrder(titles);
  AssignStartPages();
  SetPageModifyAll();
  return TRUE;
}

LONG CDrawPageMng::AssignStartPages()
{
  CCallScope scope(*this);
  // A CountPages that rebuilds the parts restarts the count; a bound keeps a part that always rebuilds
  // from looping.
  for (int attempt = 0; attempt < 4; ++attempt)
  {
    const unsigned generation = m_nGeneration;
    LONG start = 0;
    bool rebuilt = false;
    for (std::size_t i = 0; i < m_parts.size(); ++i)
    {
      CDrawPage* part = m_parts[i].get();
      const LONG count = std::max<LONG>(0, part->CountPages());
      // Checked before the index or the list is used again, as both may be stale after a rebuild.
      if (m_nGeneration != generation)
      {
        rebuilt = true;
        break;
      }
      part->m_nPage = count;
      // Counts of 3, 0 and 2 give starts 0, 3 and 3 and a total of 5.
      part->SetSttPage(start);
      start += count;
    }
    if (!rebuilt)
      return start;
  }
  return GetTotalPageCount();
}

LONG CDrawPageMng::GetTotalPageCount() const
{
  LONG total = 0;
  for (const auto& part : m_parts)
    total += std::max<LONG>(0, part->GetPage());
  return total;
}

CDrawPage* CDrawPageMng::FindPartOfPage(LONG page) const
{
  for (const auto& part : m_parts)
  {
    const LONG start = part->m_nSttPage;
    // Start 3 with 2 pages covers pages 4 and 5; a part with no pages never matches.
    if (page > start && page <= start + part->GetPage())
      return part.get();
  }
  return nullptr;
}

LONG CDrawPageMng::IndexOf(const CDrawPage* page) const
{
  for (std::size_t i = 0; i < m_parts.size(); ++i)
    if (m_parts[i].get() == page)
      return static_cast<LONG>(i);
  return -1;
}
