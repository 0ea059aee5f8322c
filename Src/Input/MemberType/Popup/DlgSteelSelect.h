// CDlgSteelSelect: the H-steel selection popup. It lists one section family of the section
// database (H, H pile, equal and unequal angles, channels), draws the section of the current row
// and lets the user tick one row; OK hands the ticked section's id to the catalogue list of the
// selection kind (kind 7 only returns the id and name to the caller).
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/Button.h"
#include "Grid/GridCtrlMng.h"
#include "MemberType/Popup/TickSelectGrid.h"
#include "SkedraView.h"

class CGridCtrl;
class CKsarInputStd;

// Whether the grid's cell is a button cell with a popup (the cells a page prepares a popup for).
BOOL IsPopupButton(const CGridCtrl& grid, int nRow, int nCol);

class CDlgSteelSelect : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13039;
  static constexpr UINT IDC_GRID = 14208;
  static constexpr UINT IDC_VIEW = 14247;
  // The family radio buttons in group order: H, H pile, equal angle, unequal angle, channel.
  static constexpr UINT kFamilyRadios[] = {14276, 14278, 14262, 14269, 14273};

  CDlgSteelSelect();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The caller's preparation before an opening: the kind, the caption and the family of the
  // section named (kept when the name is of no family of the popup).
  void Prepare(int nSelectKind, const CString& strCaption, const CString& strSection);
  // The section table of a family; empty outside 0-4.
  static CString FamilyTable(int nFamily);

  CKsarInputStd* m_pStd = nullptr;
  int m_nSelectKind = 0;
  int m_nChosenID = 0;      // out: the ticked row's id
  CString m_strCaption;
  int m_nChosen = 0;        // out: 1 after OK of kind 7
  CString m_strChosenName;  // out: the ticked row's nominal size, kind 7
  int m_nTypeIndex = 0;     // in, kind 8: the strut type that receives the angle
  int m_nFamily = 0;        // in and out: the family listed
  CButton m_btnOK;
  CButton m_btnCancel;
  CGridCtrlMng m_Grid;
  CSkedraView m_view;

  const CTickSelectGrid& Ticks() const { return m_ticks; }

private:
  void OnFamilyClicked();
  void OnGridRowChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridCellChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void FillGrid();
  void DrawFigure();
  // The catalogue's add step of the selection kind for the ticked id.
  void AddToCatalogue(LONG nID);

  CTickSelectGrid m_ticks{m_Grid};
};
