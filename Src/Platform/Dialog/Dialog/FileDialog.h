// CFileDialog, the program's open and save prompts, and BrowseForFolder, its folder browser; both
// are shown by the Host file-dialog service.
#pragma once

#include "Dialog/FilePrompt.h"

class CWnd;

class CFileDialog : public CFilePrompt
{
public:
  // As CFilePrompt; pParentWnd owns the prompt while it is shown.
  explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                       CWnd* pParentWnd = nullptr);

  // IDOK when the user chose (the path queries then give the choice), IDCANCEL otherwise.
  virtual INT_PTR DoModal();

  CWnd* m_pParentWnd;
};

// Shows the folder browser (file-system folders only) owned by pOwner, opening in path when it is
// set, else in the work folder. TRUE with path set to the chosen folder; FALSE on Cancel with path
// unchanged.
BOOL BrowseForFolder(CWnd* pOwner, LPCTSTR title, CString& path);
