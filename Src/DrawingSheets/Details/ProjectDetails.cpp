// The project-wide detail pages: the kind table, the merged list and the page walk.
#include "Details/ProjectDetails.h"

#include "Details/PageDetail.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"

#include <iterator>

namespace
{
struct CProjectKind
{
  const char* szTitle;
  LONG nSheetKind; // -1: no sheet, no page
  LONG nPerPage;
};

// By the option root's kind code 0..19 (its bit in the project-wide detail flags): the page title,
// the sheet kind that draws it and the details per page (girder bracing: one type, its end and centre).
// clang-format off
constexpr CProjectKind kKinds[] = {
  {"버팀보", 0, 2},      {"화타쐐기", 1, 2},   {"", -1, 4},          {"중간파일", 2, 2},
  {"레이커", 3, 1},      {"타이케이블", 4, 1}, {"앵커", 5, 2},       {"록볼트", 6, 2},
  {"소일네일", 7, 2},    {"피스브라켓", -1, 0}, {"흙막이벽", 8, 2},  {"스티프너", -1, 4},
  {"용접이음", 9, 2},    {"볼트이음", 10, 2},  {"보걸이", 11, 4},    {"", -1, 0},
  {"주형브레이싱", 12, 2}, {"주형받침보,복공피스브라켓", 13, 2}, {"", -1, 0}, {"U-볼트", 14, 2},
};
// The total-scale slot of sheet kinds -1 .. 16.
constexpr LONG kScaleSlots[] = {15, 0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 17, 18, 20, 21, 22};
// clang-format on

BOOL IsCounted(const CProjectKind& kind, LONG nCode, DWORD dwMask)
{
  return kind.nSheetKind >= 0 && kind.nPerPage > 0 && (dwMask & (1u << nCode)) != 0;
}

// The option root's kind of a sheet kind ticked in the mask; null when none.
const CProjectKind* KindOfSheet(LONG nSheetKind, DWORD dwMask)
{
  for (LONG n = 0; n < static_cast<LONG>(std::size(kKinds)); ++n)
    if (kKinds[n].nSheetKind == nSheetKind && IsCounted(kKinds[n], n, dwMask))
      return &kKinds[n];
  return nullptr;
}

BOOL SameType(const CSkedraDetailType& a, const CSkedraDetailType& b)
{
  if (a.m_nType != b.m_nType || a.m_nIndex != b.m_nIndex)
    return FALSE;
  switch (a.m_nType)
  {
  case kDetailRaker: // the base type is the second index
    return a.m_nValue9 == b.m_nValue9;
  case kDetailJuBracing: // the part and the second index (the main girder; the U-bolt's stiffener)
  case kDetailBearingBeam:
  case kDetailUBolt:
    return a.m_nValue1 == b.m_nValue1 && a.m_nValue14 == b.m_nValue14;
  default:
    return TRUE;
  }
}
} // namespace

DWORD ProjectDetailSheetKinds(DWORD dwDetailTotal)
{
  DWORD dwKinds = 0;
  for (LONG n = 0; n < static_cast<LONG>(std::size(kKinds)); ++n)
    if (IsCounted(kKinds[n], n, dwDetailTotal))
      dwKinds |= 1u << kKinds[n].nSheetKind;
  return dwKinds;
}

LONG ProjectDetailScaleSlot(LONG nSheetKind)
{
  const LONG i = nSheetKind + 1;
  return i >= 0 && i < static_cast<LONG>(std::size(kScaleSlots)) ? kScaleSlots[i] : -1;
}

std::vector<CProjectDetailEntry> BuildProjectDetailList(const CKsarDataStd& data)
{
  std::vector<CProjectDetailEntry> list;
  std::vector<const CSkedraDetailType*> firsts;
  for (LONG t = 0; const CKsarObj* pSite = data.GetTempObj(t); ++t)
  {
    for (LONG i = 0; i < static_cast<LONG>(pSite->GetDetailSize()); ++i)
    {
      const CSkedraDetailType* pDetail = pSite->GetDetail(i);
      if (!pDetail || pDetail->m_nCount <= 0)
        continue;
      std::size_t k = 0;
      while (k < firsts.size() && !SameType(*firsts[k], *pDetail))
        ++k;
      if (k < firsts.size())
      {
        list[k].nCount += pDetail->m_nCount;
        continue;
      }
      firsts.push_back(pDetail);
      list.push_back({pDetail->m_nType, t, i, pDetail->m_nCount});
    }
  }
  return list;
}

std::vector<CProjectDetailPage> WalkProjectDetails(const std::vector<CProjectDetailEntry>& list,
                                                   const CKsarOutDrawingOptionStd& options)
{
  std::vector<CProjectDetailPage> pages;
  const DWORD dwMask = options.m_dwDetailTotal;
  auto open = [&](LONG nKind, LONG nPerPage)
  {
    CProjectDetailPage page;
    page.nKind = nKind;
    page.nPerPage = nPerPage;
    pages.push_back(std::move(page));
    return &pages.back();
  };
  if (options.m_bDrawByMember)
  {
    for (LONG n = 0; n < static_cast<LONG>(std::size(kKinds)); ++n)
    {
      const CProjectKind& kind = kKinds[n];
      if (!IsCounted(kind, n, dwMask))
        continue;
      CProjectDetailPage* pPage = nullptr;
      int nGroupPage = 0;
      for (std::size_t e = 0; e < list.size(); ++e)
      {
        if (list[e].nKind != kind.nSheetKind)
          continue;
        if (!pPage || static_cast<LONG>(pPage->entries.size()) == kind.nPerPage)
        {
          pPage = open(kind.nSheetKind, kind.nPerPage);
          pPage->strTitle.Format("%s(%d)", kind.szTitle, ++nGroupPage);
        }
        pPage->entries.push_back(static_cast<LONG>(e));
      }
    }
    return pages;
  }
  CProjectDetailPage* pPage = nullptr;
  for (std::size_t e = 0; e < list.size(); ++e)
  {
    const CProjectKind* pKind = KindOfSheet(list[e].nKind, dwMask);
    if (!pKind)
      continue;
    if (!pPage || pPage->nKind != pKind->nSheetKind ||
        static_cast<LONG>(pPage->entries.size()) == pKind->nPerPage)
    {
      pPage = open(pKind->nSheetKind, pKind->nPerPage);
      pPage->strTitle.Format("상세도(%d)", static_cast<int>(pages.size()));
    }
    pPage->entries.push_back(static_cast<LONG>(e));
  }
  return pages;
}
