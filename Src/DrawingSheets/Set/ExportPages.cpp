// Whole-set export: the chosen pages of a fresh page list, drawn for output into a sink.
#include "Set/KsarOutDrawStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Set/CategoryTitles.h"
#include "Pages/KsarPageInfo.h"

#include <algorithm>

void CKsarOutDrawStd::ExportPages(IPageSink& sink, const CDrawingExportScope& scope)
{
  // The set looks sections up by the ten thousand (its pages, their drawing lists and take-offs):
  // one read transaction of the section database serves the whole export.
  CKsarDBDefault* pCatalogue = m_pDBDataStd ? m_pDBDataStd->m_pDBDefault.get() : nullptr;
  const CDBReadSession readSession(pCatalogue ? &pCatalogue->m_DBControl : nullptr);
  if (m_pOptionStd)
    m_pOptionStd->MakeDrawingOption(-1);
  MakePageInfo();
  CDWordArray pages;
  for (LONG p = 1; p <= GetCountTotalPage(); ++p)
  {
    const CKsarPageInfo* pInfo = GetPageInfo(p);
    BOOL bChosen = FALSE;
    switch (scope.kind)
    {
    case EDrawingExportKind::All:
      bChosen = TRUE;
      break;
    case EDrawingExportKind::Site:
      bChosen = pInfo->m_nTemp == scope.nSite;
      break;
    case EDrawingExportKind::Page:
      bChosen = !scope.pages.empty() && scope.pages.front() == p;
      break;
    case EDrawingExportKind::Pages:
      bChosen = std::find(scope.pages.begin(), scope.pages.end(), p) != scope.pages.end();
      break;
    }
    if (bChosen)
      pages.Add(static_cast<DWORD>(p));
  }
  MakeTotalDomPage(sink, &pages);
}

BOOL CKsarOutDrawStd::IsDrawnAfterTheOthers(LONG nPage)
{
  // A contents part's odd pages are its drawing lists (the even ones its covers).
  const CKsarPageInfo* pInfo = GetPageInfo(nPage);
  return pInfo && GetTitleCategory(pInfo->m_nCategory) == kCategoryContents && pInfo->m_nSubPage % 2 == 1;
}
