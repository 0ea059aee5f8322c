// CDlgPileSelect: the side-pile popup of the retaining-wall page. The family comes from the wall
// type's side-pile kind: H sections, steel pipes and the sheet piles of four box types are listed
// from the section database with one tick, and OK adds the ticked section's name once to the wall
// kind's side-pile lists; for a slurry wall the grid edits the type's slurry-wall record, stored
// only on OK. The box-type list writes a sheet-pile type's box type at once.
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/Button.h"
#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"
#include "MemberType/Popup/TickSelectGrid.h"
#include "SkedraView.h"

class CKsarDBRetainingWall;
class CKsarInputStd;

class CDlgPileSelect : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13045;
  static constexpr UINT IDC_GRID = 14208;
  static constexpr UINT IDC_VIEW = 14247;
  static constexpr UINT IDC_BOX_TYPE = 14702;
  // The family radio buttons in family order: H, pipe, sheet pile, slurry wall.
  static constexpr UINT kFamilyRadios[] = {14276, 14262, 14269, 14273};
  enum : int
  {
    kH = 0,
    kPipe = 1,
    kSheet = 2,
    kSlurry = 3
  };

  CDlgPileSelect();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The wall type at the type index; null without one.
  CKsarDBRetainingWall* GetWallType() const;
  // The grid's first data row of the family shown (1 pipe, 3 sheet pile, else 2).
  int FirstDataRow() const;
  // The box type whose table the grid shows; -1 while no sheet-pile table is shown.
  int GetShownBoxType() const { return m_nShownBoxType; }

  CKsarInputStd* m_pStd = nullptr;
  int m_nWallKind = 0;  // set by the page
  int m_nTypeIndex = 0; // set by the page
  int m_nChosenID = 0;  // out: the ticked row's id
  int m_nFamily = 0;
  CComboBox m_cbBoxType;
  CButton m_btnCancel;
  CButton m_btnOK;
  CGridCtrlMng m_Grid;
  CSkedraView m_view;

  const CTickSelectGrid& Ticks() const { return m_ticks; }

private:
  void OnFamilyClicked();
  void OnBoxTypeChanged();
  void OnGridRowChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridCellChanged(NMHDR* pNMHDR, LRESULT* pResult);
  // Header, rows and figure of the family (and box type) chosen.
  void Rebuild();
  void FillSheetPiles(int nBoxType);
  void FillSlurryEditor();
  void DrawFigure();
  void ShowBoxTypeList(BOOL bShow);

  CTickSelectGrid m_ticks{m_Grid};
  int m_nShownBoxType = -1;
};
