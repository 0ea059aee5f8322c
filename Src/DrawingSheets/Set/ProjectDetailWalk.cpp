// The project-wide detail pages: the kind table and the two walks.
#include "Set/ProjectDetailWalk.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Site/SkedraDetailType.h"

namespace
{
struct CDetailKind
{
  const char* szTitle;
  LONG nPerPage; // 0: never placed
};

// By kind code 0..19: title and details per page; the option bit of a kind is its code.
// clang-format off
constexpr CDetailKind kKinds[] = {
  {"버팀보", 2}, {"화타쐐기", 2}, {"", 4}, {"중간파일", 2}, {"레이커", 1}, {"타이케이블", 1}, {"앵커", 2},
  {"록볼트", 2}, {"소일네일", 2}, {"피스브라켓", 0}, {"흙막이벽", 2}, {"스티프너", 4}, {"용접이음", 2},
  {"볼트이음", 2}, {"보걸이", 4}, {"", 0}, {"주형브레이싱", 2}, {"주형받침보,복공피스브라켓", 2}, {"", 0},
  {"U-볼트", 2},
};
// clang-format on
constexpr LONG kKindCount = static_cast<LONG>(std::size(kKinds));
// Kinds counted for pages but never placed by the ungrouped walk.
constexpr LONG kKindUnplacedUngrouped[] = {2, 15};

// The range test must come before the table access and the shift, because KindOf gives -1 for a
// missing detail. Kind 4 is counted when bit 0x10 is set; kind 9 never is, since its quota is 0.
BOOL IsCounted(LONG nKind, DWORD dwMask)
{
  return nKind >= 0 && nKind < kKindCount && kKinds[nKind].nPerPage > 0 && (dwMask & (1u << nKind)) != 0;
}

BOOL IsPlacedUngrouped(LONG nKind)
{
  for (LONG n : kKindUnplacedUngrouped)
    if (n == nKind)
      return FALSE;
  return TRUE;
}

LONG KindOf(const CKsarDataStd& data, INT_PTR i)
{
  const CSkedraDetailType* pDetail = data.GetDetail(i);
  return pDetail ? static_cast<LONG>(pDetail->m_nType) : -1;
}
} // namespace

std::vector<CProjectDetailPage> WalkProjectDetails(const CKsarDataStd& data,
                                                   const CKsarOutDrawingOptionStd& options)
{
  std::vector<CProjectDetailPage> pages;
  const DWORD dwMask = options.m_dwDetailTotal;
  const INT_PTR nDetails = data.GetDetailSize();
  if (options.m_bDrawByMember)
  {
    // Grouped pages follow the kind codes, and details keep their list order within a kind. Five
    // details of kind 0, at two per page, give pages of 2, 2 and 1, titled (1) to (3).
    for (LONG nKind = 0; nKind < kKindCount; ++nKind)
    {
      if (!IsCounted(nKind, dwMask))
        continue;
      CProjectDetailPage page;
      int nGroupPage = 0;
      auto close = [&]()
      {
        page.strTitle.Format("%s(%d)", kKinds[nKind].szTitle, ++nGroupPage);
        pages.push_back(std::move(page));
        // The page has just been moved from, so it is replaced by a fresh one before more details
        // go in.
        page = CProjectDetailPage();
      };
      for (INT_PTR i = 0; i < nDetails; ++i)
      {
        if (KindOf(data, i) != nKind)
          continue;
        page.placed.push_back(static_cast<LONG>(i));
        if (static_cast<LONG>(page.placed.size()) == kKinds[nKind].nPerPage)
          close();
      }
      if (!page.placed.empty())
        close();
    }
    return pages;
  }
  CProjectDetailPage page;
  LONG nCounted = 0;
  auto close = [&]()
  {
    page.strTitle.Format("상세도(%d)", static_cast<int>(pages.size() + 1));
    pages.push_back(std::move(page));
    page = CProjectDetailPage();
    nCounted = 0;
  };
  for (INT_PTR i = 0; i < nDetails; ++i)
  {
    const LONG nKind = KindOf(data, i);
    if (!IsCounted(nKind, dwMask))
      continue;
    // The count rises for unplaced kinds too, so a detail of kind 2 uses up room on the page
    // without being drawn there.
    ++nCounted;
    if (IsPlacedUngrouped(nKind))
      page.placed.push_back(static_cast<LONG>(i));
    // The quota is that of the detail just counted: kind 11 followed by kind 0 closes the page at
    // 2, although kind 11 alone would allow 4.
    if (nCounted == kKinds[nKind].nPerPage)
      close();
  }
  // The test is on the count and not on placed, so a last page holding only unplaced details is
  // still issued.
  if (nCounted > 0)
    close();
  return pages;
}
