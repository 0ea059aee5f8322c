// The drawing-list records of a site and the drawing-list table of the whole set.
#include "Set/KsarOutDrawStd.h"

#include "Cover/ContentsScale.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OutDrawingOptionData.h"
#include "ObjectContainers.h"
#include "Pages/KsarPageBase.h"
#include "Pages/KsarPageInfo.h"
#include "Root/KsarDataStd.h"
#include "Root/RootRecords.h"
#include "Set/CategoryTitles.h"
#include "Shared/SheetTable.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <cmath>
#include <vector>

// Turns the page list into contents records for each site and draws the records of all sites as
// one table. SetDomContentsDefault rebuilds a site's records; DrawContentsTable reads whatever
// records are there, so the rebuild has to come first for new pages to appear. ContentsScaleText
// links the two: 50 prints as "1/50", while zero, negative and non-finite scales print as "NONE".
CString ContentsScaleText(double dScale)
{
  CString text = "NONE";
  if (std::isfinite(dScale) && dScale > 0.0)
    text.Format("1/%0.f", dScale);
  return text;
}

void CKsarOutDrawStd::SetDomContentsDefault(LONG nTemp)
{
  CKsarObj* pSite = GetSite(nTemp);
  if (!pSite)
    return;
  // Existing records are deleted before the rebuild, so numbering restarts at 1 and changes made
  // to the old records are lost.
  DeleteObArrayEntries(pSite->m_arrContents);
  const COutDrawingOptionData* pOpt = m_pOptionStd ? m_pOptionStd->GetDrawingOption(nTemp) : nullptr;
  int j = 0;
  for (const std::unique_ptr<CKsarPageInfo>& pInfo : m_arrPageInfo)
  {
    // Skipped pages do not advance j, so the sheet numbers of the site run on without gaps.
    if (pInfo->m_nTemp != nTemp || pInfo->m_strTitle == "표 지" || pInfo->m_strTitle == "도 면 목 록 표")
      continue;
    auto* pRecord = new CKsarContents;
    pRecord->m_strTitle = pInfo->m_strTitle;
    pRecord->m_nSheetNumber = ++j;
    pRecord->m_strDrawingNumber = CKsarContents::MakeDrawingNumber(j);
    const CString strCategory = GetTitleCategory(pInfo->m_nCategory);
    const auto* pPart = dynamic_cast<const CKsarPageBase*>(m_PageMng.GetPage(pInfo->m_nCategory));
    double dScale = 0.0;
    // A picture has no scale; -1.0 makes both scale columns print "NONE".
    if (strCategory == kCategoryCubicEffect)
      pRecord->m_dScale = pRecord->m_dScaleHalf = -1.0;
    else if (pPart && pOpt &&
             (strCategory == kCategoryGeneral || strCategory == kCategoryDanmyun ||
              strCategory == kCategoryDetail))
      dScale = pPart->GetSheetScale(*pInfo);
    if (dScale > 0.0)
    {
      // The sheet's own scale, the one its title block prints, is the A1 scale; an A3 print is half
      // the size, twice the denominator.
      pRecord->m_dScaleHalf = dScale;
      // With a sheet scale of 50 the record holds 50 and 100, printed as "1/50" under A1 and
      // "1/100" under A3.
      pRecord->m_dScale = 2.0 * dScale;
    }
    pSite->m_arrContents.Add(pRecord);
  }
}

void CKsarOutDrawStd::DrawContentsTable(CSkedra* pDom, LONG)
{
  if (!pDom || !m_pDataStd)
    return;
  std::vector<const CKsarContents*> records;
  // Sites are read until the first index without one, so their records follow each other in site
  // order.
  for (LONG i = 0; const CKsarObj* pSite = GetSite(i); ++i)
    for (INT_PTR k = 0; k < pSite->m_arrContents.GetSize(); ++k)
      if (const auto* p = dynamic_cast<const CKsarContents*>(pSite->m_arrContents.GetAt(k)))
        records.push_back(p);

  const double s = pDom->GetScaleDim();
  CSheetTable table(*this, *pDom, s, CDPoint(0.0, 0.0));
  CGridSkedraEx& grid = table.Grid();
  grid.SetTextHeight(5.0);
  table.SetColumns({20, 140, 20, 50, 50, 60, 100});
  grid.SetRowCount(static_cast<int>(records.size()) + 1);
  table.SetHeader({"순서", "도  면  명", "매수", "축척(A1)", "축척(A3)", "일련번호", "비      고"});
  // Row 0 is the header. The row number also fills the first column and runs on across sites,
  // whereas the drawing numbers restart with each site.
  int row = 1;
  for (const CKsarContents* p : records)
  {
    CString number, sheets;
    number.Format("%d", row);
    sheets.Format("%d", p->m_nFlag);
    grid.SetTextMatrix(row, 0, number);
    grid.SetTextMatrix(row, 1, p->m_strTitle);
    grid.SetTextMatrix(row, 2, sheets);
    grid.SetTextMatrix(row, 3, ContentsScaleText(p->m_dScaleHalf));
    grid.SetTextMatrix(row, 4, ContentsScaleText(p->m_dScale));
    grid.SetTextMatrix(row, 5, p->m_strDrawingNumber);
    grid.SetTextMatrix(row, 6, p->m_strRemark);
    ++row;
  }
  table.SetRowHeights(12.0, 24.0);
  table.Finish(1, CString());
}
