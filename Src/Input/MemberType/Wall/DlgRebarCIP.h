// CDlgRebarCIP: the wall reinforcement popup of the retaining-wall page's "Type" button. It edits
// the catalogue's scratch copy of a wall type's earth-wall (mode 0) or C.I.P (mode 1) record,
// refilled from the type at every opening; OK writes the copy back into the type, Cancel leaves
// the type as it was.
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/Button.h"
#include "Grid/GridCtrlMng.h"

class CKsarDBRetainingWall;
class CKsarInputStd;

class CDlgRebarCIP : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13046;
  static constexpr UINT IDC_GRID = 14208;
  enum : LONG
  {
    kEarthWall = 0,
    kCIP = 1
  };

  CDlgRebarCIP();

  void DoDataExchange(CDataExchange* pDX) override;
  // The scratch copy refilled from the type and the grid built; an empty grid without the type.
  BOOL OnInitDialog() override;
  // The grid into the scratch copy, the copy into the type; nothing is written without the type.
  void OnOK() override;

  // The wall type the popup edits; null for an index outside the list.
  CKsarDBRetainingWall* GetWallType() const;

  CKsarInputStd* m_pStd = nullptr;
  LONG m_nMode = kEarthWall;
  LONG m_nTypeIndex = 0;
  CButton m_btnCancel;
  CButton m_btnOK;
  CGridCtrlMng m_Grid;

private:
  void OnGridCellChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void SetGridData();
  void LoadGrid();
};
