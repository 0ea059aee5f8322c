// CKsarAddingDetailDlg: attaches ready-made DXF details of the user detail folder to a site: the site
// combo, the folder's DXF files as a tree of check boxes with a preview of the selected file, "추가"
// collecting the ticked names and "확인" recording them for the site, after which they appear as
// detail pages.
#pragma once

#include "Controls/ComboBox.h"
#include "Dialog/UserDialog.h"
#include "Resources/ImageList.h"
#include "SkedraView.h"
#include "Tree/TreeCtrl.h"

#include <vector>

class CKsarOutDrawStd;

class CKsarAddingDetailDlg : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  // clang-format off
  static constexpr UINT IDD = 10188, IDC_SITE = 14282, IDC_FILES = 18103, IDC_PREVIEW = 4000, IDC_ADD = 14406,
                        IDC_CANCEL = 4001, IDC_NOTE = 14407, IDB_FILES = 4000;
  // clang-format on

  // "확인" marks the document modified through the set.
  explicit CKsarAddingDetailDlg(CKsarOutDrawStd& set);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The file names the tree lists and the names "추가" collected.
  std::vector<CString> GetListedFiles() const;
  const std::vector<CString>& GetAdded() const { return m_added; }
  int GetSite() const { return m_nSite; }

  CComboBox m_combo;
  CTreeCtrl m_tree;
  CSkedraView m_preview;

private:
  void OnSelchangeSite();
  void OnSelchangedFiles(NMHDR* pNMHDR, LRESULT* pResult);
  void OnAdd();
  void OnCancelButton();
  void Preview(const CString& strName);

  CKsarOutDrawStd& m_set;
  int m_nSite = 0;
  std::vector<CString> m_added;
  CImageList m_images;
};

// The DXF file names of the folder (pattern "*.dxf*", any case), sorted by name; never directories.
// None for an empty, missing or unreadable folder.
std::vector<CString> ListUserDetailFiles(const CString& strFolder);
