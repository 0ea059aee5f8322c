// CDlgBokgongDBAdd: the deck plate table popup of the deck plate page. It lists every row of the
// deck-plate table with its index and free ticks; a row typed into the ten edit boxes is added
// after a question, and the ticked rows are deleted after one. Both write the per-user copy of the
// section database; a refused write shows the database's reason and the grid shows what the table
// holds.
#pragma once

#include "Dialog/Dialog.h"

#include "Controls/Button.h"
#include "Grid/GridCtrlMng.h"
#include "MemberType/Popup/TickSelectGrid.h"

class CKsarInputStd;

inline constexpr const char* kBokgongAddQuestion = "데이터베이스를 추가하시겠습니까?";
inline constexpr const char* kBokgongDeleteQuestion = "선택한 데이터베이스를 삭제하시겠습니까?";

class CDlgBokgongDBAdd : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13043;
  static constexpr UINT IDC_GRID = 14208;
  static constexpr UINT IDC_ADD = 14406;
  static constexpr UINT IDC_DELETE = 14417;
  // The edit boxes in the table's field order ("Field2" ... "Field11").
  static constexpr UINT kEdits[] = {14410, 14411, 14360, 14412, 14413, 14414, 14305, 14303, 14418, 14311};

  explicit CDlgBokgongDBAdd(CWnd* pParent = nullptr);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Only closes: the edit boxes are read by the add alone.
  void OnOK() override { EndDialog(IDOK); }

  CKsarInputStd* m_pStd = nullptr;
  CButton m_btnOK;
  CButton m_btnCancel;
  CButton m_btnAdd;
  CButton m_btnDelete;
  CGridCtrlMng m_Grid;
  CString m_strShapeType;
  CString m_strType;
  // Width, length, height (mm), covered area (m²), weight per piece (kg), sectional area (cm²),
  // second moment (cm⁴), section modulus (cm³).
  double m_dValues[8] = {};

private:
  void OnButtonAdd();
  void OnButtonDelete();
  // The header and every row of the table, none ticked.
  void FillGrid();

  CTickSelectGrid m_ticks{m_Grid};
};
