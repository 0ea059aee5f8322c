// The control-bar library's file-dialog base over the shared prompt run.
#include "Dialog/LwFileDialogBase.h"

CLwFileDialogBase::CLwFileDialogBase(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                                     LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CDialog(0, pParentWnd), CFilePrompt(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter)
{
}

INT_PTR CLwFileDialogBase::DoModal() { return RunPrompt(); }
