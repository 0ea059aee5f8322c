// CDlgSteelBoltSelect: the steel and bolt selection popup. It lists H sections or steel pipes,
// angles or channels, or bolts of the section database; the user ticks one row and OK hands it to
// the catalogue by selection kind and sub-kind: a section added once to a combo list, a bolt added
// to the bolt list or set as the bolt of one bolted joint or U-bolt type, or (kind 3) the H
// section's name returned as the result text.
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/Button.h"
#include "Grid/GridCtrlMng.h"
#include "MemberType/Popup/TickSelectGrid.h"
#include "SkedraView.h"

class CKsarDBDefault;
class CKsarInputStd;

class CDlgSteelBoltSelect : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13037;
  static constexpr UINT IDC_GRID = 14208;
  static constexpr UINT IDC_VIEW = 14247;
  // The angle/channel radio group (equal, unequal angle, channel) and the H/pipe group.
  static constexpr UINT kAngleRadios[] = {14262, 14269, 14273};
  static constexpr UINT kPipeRadios[] = {14594, 14600};
  static constexpr UINT IDC_ANGLE_GROUP = 14606;
  static constexpr UINT IDC_PIPE_GROUP = 14476;

  CDlgSteelBoltSelect();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The table listed for the current kind and families.
  CString ListedTable() const;
  const CTickSelectGrid& Ticks() const { return m_ticks; }

  CKsarInputStd* m_pStd = nullptr;
  int m_nSelectKind = 0; // 0 H or pipe, 1 angle or channel, 2 bolt, 3 H looked up by name
  int m_nChosenID = 0;   // out: the ticked row's id
  CString m_strChosenName; // out after OK: the name of the H section or pipe kind 0 listed, else empty
  int m_nSubKind = 0;    // which list or record OK writes
  int m_nTypeIndex = 0;  // the bolted joint (sub-kind 8) or U-bolt type (10) whose bolt is set
  CString m_strCaption;
  int m_nPipeOption = 0; // kinds 0 and 3 offer H sections or pipes
  CButton m_btnOK;
  CButton m_btnCancel;
  int m_nAngleFamily = 0; // 0 equal, 1 unequal angle, 2 channel
  CGridCtrlMng m_Grid;
  int m_nPipeFamily = 0; // 0 H section, 1 pipe
  CSkedraView m_view;

private:
  void OnRadioClicked();
  void OnGridRowChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridCellChanged(NMHDR* pNMHDR, LRESULT* pResult);
  BOOL IsPipeListed() const;
  void FillGrid();
  void DrawFigure();
  void ApplyToCatalogue(CKsarDBDefault& db);

  CTickSelectGrid m_ticks{m_Grid};
};
