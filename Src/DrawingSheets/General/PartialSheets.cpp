// The partial plans and partial longitudinal sections: the pages a site's extraction records ask
// for (kinds 9 and 10) and the cut-out drawings of a page's records, laid out in rows. A cut-out is
// the drawing of the page its rectangle was framed on, drawn for that page's own record and site;
// the cut-outs follow one another in rows from the origin, each row below the tallest of the last.
#include "General/KsarPageGeneral.h"

#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Records/KsarExtraction.h"
#include "Set/KsarOutDrawStd.h"
#include "Skedra/Skedra.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr LONG   kKindPartialPlan = 9, kKindPartialProfile = 10;
constexpr double kRowStart = 20.0; // paper mm
constexpr double kGap      = 40.0; // paper mm between cut-outs and between rows
// clang-format on

BOOL IsRecordOfKind(const CKsarExtraction& record, const CKsarOutDrawStd& set, BOOL bProfile)
{
  return bProfile ? record.IsProfile(set) : record.IsPlan(set);
}

CDRect Normalised(const CDRect& r)
{
  return CDRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom));
}
} // namespace

void CKsarPageGeneral::AddPartialPlanPages(LONG nTemp, LONG nCategory)
{
  AddPartialPages(nTemp, nCategory, FALSE);
}

void CKsarPageGeneral::AddPartialSectionPages(LONG nTemp, LONG nCategory)
{
  AddPartialPages(nTemp, nCategory, TRUE);
}

void CKsarPageGeneral::AddPartialPages(LONG nTemp, LONG nCategory, BOOL bProfile)
{
  CKsarOutDrawStd* pSet = GetSet();
  if (!pSet)
    return;
  LONG b = 0;
  while (pSet->GetPageInfo(nTemp, nCategory, b))
    ++b;
  const LONG nKind = bProfile ? kKindPartialProfile : kKindPartialPlan;
  auto ownRecords = [&](EExtractionMode mode)
  {
    std::vector<CKsarExtraction*> records;
    for (const auto& p : pSet->GetListExtraction())
      if (p->m_nTemp == nTemp && p->m_nMode == static_cast<LONG>(mode) && IsRecordOfKind(*p, *pSet, bProfile))
        records.push_back(p.get());
    return records;
  };
  const std::vector<CKsarExtraction*> collected = ownRecords(EExtractionMode::Partial);
  if (!collected.empty())
  {
    CKsarPageInfo* pPage =
        pSet->AddPageInfo(nTemp, nCategory, b++, bProfile ? "부분종단면도" : "부분평면도", -1);
    pPage->m_nKind = nKind;
    for (CKsarExtraction* p : collected)
      pPage->m_arrExtraction.Add(p);
  }
  for (CKsarExtraction* p : ownRecords(EExtractionMode::Individual))
  {
    const CKsarPageInfo* pSource = pSet->GetPageInfo(p->m_nTemp, p->m_nCategory, p->m_nSubPage);
    CKsarPageInfo* pPage =
        pSet->AddPageInfo(nTemp, nCategory, b++, pSource->m_strTitle + "_" + p->GetName(), -1);
    pPage->m_nKind = nKind;
    pPage->m_arrExtraction.Add(p);
  }
}

void CKsarPageGeneral::DrawPartialPlans(CSkedra* pDom, CDPoint origin)
{
  DrawPartials(pDom, origin, FALSE);
}

void CKsarPageGeneral::DrawPartialSections(CSkedra* pDom, CDPoint origin)
{
  DrawPartials(pDom, origin, TRUE);
}

void CKsarPageGeneral::DrawPartials(CSkedra* pDom, CDPoint origin, BOOL bProfile)
{
  CKsarOutDrawStd* pSet = GetSet();
  const CKsarPageInfo* pInfo = CurrentRecord();
  if (!pDom || !pSet || !pInfo)
    return;
  const BOOL bOwnSheet = pInfo->m_nKind == kKindPartialPlan || pInfo->m_nKind == kKindPartialProfile;
  const LONG nPageSite = m_nTemp;
  const double dPageScale = m_dScale;
  CSkedra cut(pDom);
  const double u = cut.GetScaleDim();
  const int n = static_cast<int>(pInfo->m_arrExtraction.GetSize());
  double x = origin.x;
  double y = origin.y;
  double H = 0.0;
  for (int i = 0; i < n; ++i)
  {
    const CKsarExtraction* pRecord = pInfo->m_arrExtraction.GetAt(i);
    const CKsarPageInfo* pSource =
        pRecord ? pSet->GetPageInfo(pRecord->m_nTemp, pRecord->m_nCategory, pRecord->m_nSubPage) : nullptr;
    // A rectangle without width or height is kept in the record and draws nothing.
    const CDRect rect = Normalised(pRecord ? pRecord->GetRect() : CDRect());
    if (pSource && rect.right - rect.left > 0.0 && rect.bottom - rect.top > 0.0)
    {
      // The source page's drawing, drawn for its own site.
      m_nTemp = pSource->m_nTemp;
      if (bProfile)
      {
        CDRect rc;
        DrawProfile(rc, &cut, 0, pSource->m_nIndex, *pSource);
      }
      else
        DrawGeneralPlan(&cut, *pSource);
      m_nTemp = nPageSite;
      m_dScale = dPageScale;
      cut.TrimByRect(rect, 0);
    }
    pSet->GetPageMng().SetProgressData(bProfile ? "부분종단면도 출력 중..." : "부분평면도 출력 중...",
                                       (100 / n) * (i + 1));
    if (cut.GetObjCount() == 0)
      continue;
    cut.SetCalcExtRect();
    const CDRect e = cut.GetExtRect();
    const double w = e.right - e.left;
    const double h = e.bottom - e.top;
    if (x + w > m_rcSheet.right)
    {
      x = kRowStart * u;
      y -= H + kGap * u;
      H = 0.0;
    }
    // On a partial sheet each cut-out stands in its row by its own lower-left corner, wherever it
    // lay in its drawing; on the page it was framed on it keeps its place, shifted by the row point.
    if (bOwnSheet)
      cut.Move(x - e.left, y - h - e.top);
    else
      cut.Move(x, y - h);
    x += w + kGap * u;
    H = std::max(H, h);
    *pDom << cut;
  }
}
