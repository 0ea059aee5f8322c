// CDlgAddStrand: the add-strand popup of the earth anchor page. It lists the PS strand products of
// the section database with a tick box each; OK adds the ticked product's name once to the
// catalogue's strand name list.
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/Button.h"
#include "Grid/GridCtrlMng.h"
#include "MemberType/Popup/TickSelectGrid.h"

class CKsarInputStd;

class CDlgAddStrand : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13065;
  static constexpr UINT IDC_GRID = 14208;

  CDlgAddStrand();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  const CTickSelectGrid& Ticks() const { return m_ticks; }

  CKsarInputStd* m_pStd = nullptr;
  int m_nChosenID = 0; // out: the id of the strand added last
  CButton m_btnOK;
  CButton m_btnCancel;
  CGridCtrlMng m_Grid;

private:
  void OnGridCellChanged(NMHDR* pNMHDR, LRESULT* pResult);

  CTickSelectGrid m_ticks{m_Grid};
};
