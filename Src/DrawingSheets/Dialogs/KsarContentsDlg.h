// CKsarContentsDlg: the drawing-list dialog. A site combo and the grid of the shown site's list
// records, with the recommended list, adding and deleting a record; the grid's edits go back to the
// records when the combo takes the focus and on OK.
#pragma once

#include "Controls/ComboBox.h"
#include "Dialog/UserDialog.h"
#include "Grid/GridCtrl.h"

class CKsarContents;
class CKsarObj;
class CKsarOutDrawStd;

// The list grid: the number of sheets takes a whole number of at least 1.
class CContentsGrid : public CGridCtrl
{
protected:
  CString CheckCellText(int nRow, int nCol, const CString& text) const override;
};

class CKsarContentsDlg : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  // clang-format off
  static constexpr UINT IDD = 10187, IDC_SITE = 14282, IDC_GRID = 14208, IDC_RECOMMEND = 14303,
                        IDC_ADD = 14406, IDC_DELETE = 14352;
  static constexpr int ColNumber = 0, ColTitle = 1, ColSheets = 2, ColScaleA1 = 3, ColScaleA3 = 4, ColSerial = 5,
                       ColRemark = 6, ColCount = 7;
  // clang-format on

  explicit CKsarContentsDlg(CKsarOutDrawStd& set);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The site the grid shows.
  LONG GetShownSite() const { return m_nSite; }

  CComboBox m_combo;
  CContentsGrid m_grid;

private:
  void OnSetfocusSite();
  void OnSelchangeSite();
  void OnRecommend();
  void OnAdd();
  void OnDelete();
  CKsarObj* ShownSite() const;
  // The grid rebuilt for the shown site and loaded from its records.
  void FillGrid();
  // The grid's editable cells written back to the shown site's records.
  void WriteBack();

  CKsarOutDrawStd& m_set;
  LONG m_nSite = 0;
};
