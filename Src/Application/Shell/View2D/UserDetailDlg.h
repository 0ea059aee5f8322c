// CUserDetailDlg: the user's detail drawings (command 50052): the DXF files of the user's detail
// folder and the detail sheets the program ships, a preview of the chosen one, a file added by
// copying it into the user's folder and a user file removed after a question. The program's own
// sheets cannot be removed.
#pragma once

#include "Dialog/Dialog.h"

#include "Controls/ListBox.h"
#include "SkedraView.h"

#include <vector>

class CUserDetailDlg : public CDialog
{
public:
  static constexpr UINT IDD = 19012;
  static constexpr UINT IDC_FILES = 1000;
  static constexpr UINT IDC_PREVIEW = 1001;
  static constexpr UINT IDC_ADD = 1002;
  static constexpr UINT IDC_REMOVE = 1003;

  struct CDetailFile
  {
    CString strPath;
    BOOL bUser = FALSE; // in the user's folder (removable)
  };

  CUserDetailDlg();

  // The user's files (by name), then the program's; refilled after every change.
  const std::vector<CDetailFile>& GetFiles() const { return m_files; }
  // Copies a DXF file into the user's folder (asking before it replaces one of the same name);
  // FALSE with a message when it cannot.
  BOOL AddFile(const CString& strSource);
  CSkedraView& GetPreview() { return m_preview; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

private:
  DECLARE_MESSAGE_MAP()
  void OnSelectFile();
  void OnAdd();
  void OnRemove();
  // The list made again, the file of strSelect selected (the first when it is not there).
  void FillFiles(const CString& strSelect);

  std::vector<CDetailFile> m_files;
  CListBox m_list;
  CSkedraView m_preview;
};
