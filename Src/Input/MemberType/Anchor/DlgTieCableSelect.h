// CDlgTieCableSelect: the tie cable search popup. It lists the cable products of the section
// database under the tie-rod picture; OK adds the ticked cable's designation and its H and channel
// wales once to the catalogue's tie cable lists and answers the ticked row's text of the mode
// (bearing plate a × b × t, channel wale, bearing plate b' × a' × t, H wale).
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/Button.h"
#include "Grid/GridCtrlMng.h"
#include "MemberType/Popup/TickSelectGrid.h"
#include "SkedraView.h"

class CKsarInputStd;

class CDlgTieCableSelect : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13034;
  static constexpr UINT IDC_GRID = 14208;
  static constexpr UINT IDC_VIEW = 14247;

  CDlgTieCableSelect();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The caption of a mode; empty for another mode.
  static CString GetCaption(int nMode);
  // The column whose text OK answers in a mode; -1 for another mode.
  static int GetResultColumn(int nMode);
  const CTickSelectGrid& Ticks() const { return m_ticks; }

  CKsarInputStd* m_pStd = nullptr;
  int m_nMode = 0;
  int m_nChosenID = 0; // out: the id of the cable added last
  CButton m_btnOK;
  CButton m_btnCancel;
  CGridCtrlMng m_Grid;
  CSkedraView m_view;

private:
  void OnGridCellChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridRowChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void DrawPicture();

  CTickSelectGrid m_ticks{m_Grid};
};
