// CDlgDeckSteelSelect: the deck steel selection popup. Like the H-steel popup it lists one section
// family of the section database (here H, I, equal and unequal angles, channels) with the figure
// of the current row and one tick; OK adds the ticked section's name once to the deck list of the
// selection kind and the family. The family is the caller's (never forced).
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/Button.h"
#include "Grid/GridCtrlMng.h"
#include "MemberType/Popup/TickSelectGrid.h"
#include "SkedraView.h"

class CKsarInputStd;

class CDlgDeckSteelSelect : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13044;
  static constexpr UINT IDC_GRID = 14208;
  static constexpr UINT IDC_VIEW = 14247;
  // The family radio buttons in family order: H, I, equal angle, unequal angle, channel.
  static constexpr UINT kFamilyRadios[] = {14276, 14262, 14269, 14273, 14278};
  // The selection kinds.
  enum : int
  {
    kGirder = 0,
    kGirderBracing = 1,
    kBearingSection = 2,
    kBearingAngle = 3,
    kGirderAngle = 4
  };

  CDlgDeckSteelSelect();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The caller's preparation before an opening.
  void Prepare(int nSelectKind, int nFamily);
  // The section table of a family; empty outside 0-4.
  static CString FamilyTable(int nFamily);

  CKsarInputStd* m_pStd = nullptr;
  int m_nSelectKind = 0;
  int m_nChosenID = 0;    // out: the ticked row's id
  CString m_strCaption;
  int m_nBracingList = 0; // kind 1: which of the two bracing lists receives the angle
  int m_nFamily = 0;      // in and out: the family listed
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
  // The catalogue's add step of the kind and family for the ticked id; nothing for a pair the
  // kinds do not name.
  void AddToCatalogue(LONG nID);

  CTickSelectGrid m_ticks{m_Grid};
};
