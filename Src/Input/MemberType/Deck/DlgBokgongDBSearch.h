// CDlgBokgongDBSearch: the deck plate search popup of the deck plate page's button cell. It lists
// the rows of the deck-plate table with one tick; OK, after a question, copies the ticked row's
// values and its table index into the deck plate type the page named, keeping the type's name and
// every value the row holds empty.
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/Button.h"
#include "Grid/GridCtrlMng.h"
#include "MemberType/Popup/TickSelectGrid.h"

class CKsarDBBokgong;
class CKsarInputStd;

inline constexpr const char* kBokgongApplyQuestion = "선택한 복공판 데이터를 적용하시겠습니까?  ";
inline constexpr const char* kBokgongNoType = "선택한 복공판이 없습니다.";

class CDlgBokgongDBSearch : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13042;
  static constexpr UINT IDC_GRID = 14208;

  CDlgBokgongDBSearch();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // A ticked row is copied after Yes; a type index outside the list writes nothing (message).
  void OnOK() override;

  const CTickSelectGrid& Ticks() const { return m_ticks; }

  CKsarInputStd* m_pStd = nullptr;
  LONG m_nTypeIndex = 0; // the deck plate type filled, set by the page before the opening
  CButton m_btnCancel;
  CButton m_btnOK;
  CGridCtrlMng m_Grid;

private:
  void OnGridCellChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void CopyRow(const CString& strIndex, CKsarDBBokgong& type);

  CTickSelectGrid m_ticks{m_Grid};
};
