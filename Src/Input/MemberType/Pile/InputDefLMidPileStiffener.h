// CInputDefLMidPileStiffener: the middle-pile stiffener type page (menu id 12086). A type is large
// or small by its record's section-type flag: the grid offers the section list and edits the
// section and spacing of that size, and the section popup adds to that size's list. The preview is
// the fixed picture "MidPile_Stiff.dxf".
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBStiffener;

// The section choice that leaves a type without its section.
inline constexpr const char* kStiffenerNone = "None_";

class CInputDefLMidPileStiffener : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14818;
  CInputDefLMidPileStiffener();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  // Every change is stored at once; "None_" in the section cell of a large type makes it small.
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnCursorChange(LONG nRow, LONG nCol) override;

  CGridCtrlMng m_Grid;
  CDlgSteelSelect m_dlgSteelSelect;

protected:
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  CKsarDBStiffener* GetCurrentRecord() const;

  CStringArray m_choices; // the size's section list and "None_"
  int m_nButton = 0;
};
