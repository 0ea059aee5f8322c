// The tabbed file dialog's settings and its single-tab run.
#include "FileDialog/FileDialogNewEx.h"

CFileDialogNewEx::CFileDialogNewEx(LPCTSTR strTitle, BOOL bNewTab, BOOL bOpenTabs, BOOL bOpenFileDialog,
                                   LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                                   CWnd* pParentWnd)
    : CLwFileDialogBase(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd),
      m_bNewTab(bNewTab ? TRUE : FALSE), m_bOpenTabs(bOpenTabs ? TRUE : FALSE), m_strTitle(strTitle ? strTitle : "")
{
  m_ofn.lpstrTitle = m_strTitle.GetString();
}

INT_PTR CFileDialogNewEx::DoModal()
{
  m_nPage = SelectedPage::PageOpen;
  return CLwFileDialogBase::DoModal();
}
