// CLwFileDialogBase: the file-dialog base of the control-bar library, a dialog whose DoModal shows
// the open or save prompt through the Host file-dialog service, so classes built on it (the tabbed
// New/Open dialog) keep the dialog framework.
#pragma once

#include "Dialog/Dialog.h"
#include "Dialog/FilePrompt.h"

class CLwFileDialogBase : public CDialog, public CFilePrompt
{
public:
  // As CFileDialog: an open or save prompt with its default extension, first name, OFN_* flags and
  // filter text; the title is m_ofn.lpstrTitle.
  explicit CLwFileDialogBase(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                             DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                             CWnd* pParentWnd = nullptr);

  // IDOK when the user chose (the path queries then give the choice), IDCANCEL otherwise.
  INT_PTR DoModal() override;
};
