// CLwFileDialogBase: the file-dialog base of the control-bar library. DoModal shows the open or save
// prompt of the Host file-dialog service; a derived dialog that builds controls of its own around
// the file list runs the dialog of this layer instead (DoModalOwnDialog): the file browser, the
// name edit, the type list and OK / Cancel, with OnInitDone called once it stands.
#pragma once

#include "Controls/ComboBox.h"
#include "Controls/Edit.h"
#include "Controls/FileBrowserCtrl.h"
#include "Dialog/Dialog.h"
#include "Dialog/FilePrompt.h"
#include "Dialog/Resize.h"

// clang-format off
inline constexpr UINT IDD_LW_FILE_DIALOG   = 1536;
inline constexpr UINT IDC_LW_FILE_BROWSER  = 1121; // the file list
inline constexpr UINT IDC_LW_FILTER_LABEL  = 1089; // "파일 형식(&T):"
inline constexpr UINT IDC_LW_NAME_LABEL    = 1090; // "파일 이름(&N):"
inline constexpr UINT IDC_LW_FILTER_COMBO  = 1136;
inline constexpr UINT IDC_LW_FILE_NAME     = 1152;
// clang-format on

class CLwFileDialogBase : public CDialog, public CFilePrompt
{
  DECLARE_MESSAGE_MAP()

public:
  // As CFileDialog: an open or save prompt with its default extension, first name, OFN_* flags and
  // filter text; the title is m_ofn.lpstrTitle.
  explicit CLwFileDialogBase(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                             DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                             CWnd* pParentWnd = nullptr);

  // IDOK when the user chose (the path queries then give the choice), IDCANCEL otherwise.
  INT_PTR DoModal() override;

  // The own dialog: fills the browser (the initial name's folder, else the prompt folder, else the
  // current folder), the type list and the name, then OnInitDone; the controls then follow the
  // dialog's size from where they stand (the browser grows, the rows below it and the buttons move).
  BOOL OnInitDialog() override;
  // The own dialog's OK: the name in the edit, taken in the browser's folder (an absolute name as
  // it stands). A folder is entered instead; an open that must find its file refuses a missing
  // one; a save asks before replacing a file. Otherwise the path is kept and the dialog ends.
  void OnOK() override;

protected:
  // The dialog of this layer, run modally: IDOK with the choice in the path queries.
  INT_PTR DoModalOwnDialog();
  // Called at the end of OnInitDialog, when the own dialog's controls stand.
  virtual void OnInitDone() {}
  // No Windows version here to adapt to.
  BOOL IsWindows2000() const { return FALSE; }
  void DoDataExchange(CDataExchange* pDX) override;
  // Lays the own dialog's controls out for its new size.
  void OnSize(UINT nType, int cx, int cy);

  CFileBrowserCtrl m_wndBrowser;
  CEdit m_editFileName;
  CComboBox m_comboFilter;

private:
  void OnBrowserSelChange();
  void OnBrowserFileOk();
  void OnFilterChange();

  CXTResize m_resize{this};
};
