// The forwarding link of the drawing set.
#include "EntryLinks/DrawingSetLinkAdapter.h"

#include "Set/KsarOutDrawStd.h"

int CDrawingSetLinkAdapter::GetCurPage() const
{
  return m_drawings.GetCountTotalPage() > 0 ? static_cast<int>(m_drawings.m_nCurPage) : -1;
}

void CDrawingSetLinkAdapter::SetCurPage(int nPage)
{
  m_drawings.m_nCurPage = nPage;
}

void CDrawingSetLinkAdapter::MakePageInfo()
{
  m_drawings.MakePageInfo();
}

int CDrawingSetLinkAdapter::GetCountTotalPage() const
{
  return static_cast<int>(m_drawings.GetCountTotalPage());
}

int CDrawingSetLinkAdapter::GetSubPage(int nPage) const
{
  return static_cast<int>(m_drawings.GetSubPage(nPage));
}

int CDrawingSetLinkAdapter::GetTempNumber(int nPage) const
{
  return static_cast<int>(m_drawings.GetTempNumber(nPage));
}

int CDrawingSetLinkAdapter::GetCategoryNumber(int nPage) const
{
  return static_cast<int>(m_drawings.GetCategoryNumber(nPage));
}

int CDrawingSetLinkAdapter::GetCountCategory() const
{
  return static_cast<int>(m_drawings.GetCountCategory());
}

CString CDrawingSetLinkAdapter::GetTitleCategory(int nCategory) const
{
  return m_drawings.GetTitleCategory(nCategory);
}

int CDrawingSetLinkAdapter::GetIndexCategory(const CString& strTitle) const
{
  return static_cast<int>(m_drawings.GetIndexCategory(strTitle));
}

int CDrawingSetLinkAdapter::GetCategorySttPage(int nCategory) const
{
  return static_cast<int>(m_drawings.GetCategorySttPage(nCategory));
}

int CDrawingSetLinkAdapter::GetCountCategoryPage(const CString& strTitle) const
{
  return static_cast<int>(m_drawings.GetCountCategoryPage(strTitle));
}

int CDrawingSetLinkAdapter::GetCountTempCategoryPage(int nTemp, const CString& strTitle) const
{
  return static_cast<int>(m_drawings.GetCountTempCategoryPage(nTemp, strTitle));
}

int CDrawingSetLinkAdapter::GetOrgPage(int nSequence) const
{
  return static_cast<int>(m_drawings.GetOrgPage(nSequence));
}

int CDrawingSetLinkAdapter::GetPrevCategory(int nSequence)
{
  return static_cast<int>(m_drawings.GetPrevCategory(nSequence));
}

int CDrawingSetLinkAdapter::GetNextCategory(int nSequence)
{
  return static_cast<int>(m_drawings.GetNextCategory(nSequence));
}

int CDrawingSetLinkAdapter::GetAnthorPage(int nPage, int nDirection) const
{
  return static_cast<int>(m_drawings.GetAnthorPage(nPage, nDirection == 1));
}

int CDrawingSetLinkAdapter::GetSubFirstPage(int nTemp, int nCategory) const
{
  return static_cast<int>(m_drawings.GetSubFirstPage(nTemp, nCategory));
}

int CDrawingSetLinkAdapter::GetPageFirstCategory(int nCategory) const
{
  return static_cast<int>(m_drawings.GetPageFirstCategory(nCategory));
}

CKsarPageInfo* CDrawingSetLinkAdapter::GetPageInfo(int nPage)
{
  return m_drawings.GetPageInfo(static_cast<LONG>(nPage));
}

CKsarPageInfo* CDrawingSetLinkAdapter::GetPageInfo(int nTemp, int nCategory, int nIndex)
{
  int k = 0;
  for (LONG nPage = 1; nPage <= m_drawings.GetCountTotalPage(); ++nPage)
  {
    CKsarPageInfo* pInfo = m_drawings.GetPageInfo(nPage);
    if (pInfo->m_nCategory == nCategory && (nTemp < 0 || pInfo->m_nTemp == nTemp) && ++k == nIndex)
      return pInfo;
  }
  return nullptr;
}

CKsarPageInfo* CDrawingSetLinkAdapter::GetPageInfoOfItem(const void* hItem)
{
  return hItem ? m_drawings.GetPageInfo(static_cast<HTREEITEM>(const_cast<void*>(hItem))) : nullptr;
}

int CDrawingSetLinkAdapter::GetCnvPage(int nNumber)
{
  return static_cast<int>(m_drawings.GetCnvPage(nNumber));
}

void CDrawingSetLinkAdapter::SetModifiedAll()
{
  m_drawings.SetModifiedAll(TRUE);
}

CDrawStd* CDrawingSetLinkAdapter::GetDrawStd()
{
  return &m_drawings;
}

void CDrawingSetLinkAdapter::OnSiteRenamed(const CString& strOld, const CString& strNew)
{
  m_drawings.OnSiteRenamed(strOld, strNew);
}
