// The open and save prompts and the folder browser over the Host file-dialog service.
#include "Dialog/FileDialog.h"

#include "Dialog/FileDialogFilter.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CFilePrompt(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter), m_pParentWnd(pParentWnd)
{
}

INT_PTR CFileDialog::DoModal() { return RunPrompt(); }

BOOL BrowseForFolder(CWnd*, LPCTSTR title, CString& path)
{
  CString chosen;
  if (!GetFileDialogService().BrowseForFolder(CString(title), GetPromptFolder(path), chosen) || chosen.IsEmpty())
    return FALSE;
  path = chosen;
  return TRUE;
}
