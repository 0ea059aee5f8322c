// CInputDefHwata: the wedge (corner-brace) bracket type page (menu id 12062): the wedge grid and
// the stiffener and bolt-spacing grid of the current type, the clicked column's cursor text, and
// the titles of the wedge figures. Every wedge type is refreshed from the catalogue's lists when
// the page's window is destroyed.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgAddPlate.h"
#include "MemberType/Popup/DlgSteelBoltSelect.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBHwata;
class CSkedra;

inline constexpr UINT IDC_HWATA_GRID2 = 14217;

class CInputDefHwata : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14824;

  CInputDefHwata();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // Stores every wedge type (its plates and bolt re-read from the lists), then destroys.
  BOOL DestroyWindow() override;

  // The cursor text of a clicked column: "화타길이", "a", "b", "Plate" by its row-0 title, else
  // the text of its row 2.
  static CString GetCursorText(const CGridCtrl& grid, int nCol);
  // The text the view's canvas marks, from the last clicked cell.
  const CString& GetCursorText() const { return m_strCursor; }

  CGridCtrlMng m_Grid;
  CGridCtrlMng m_Grid2;
  // The drawing-inclusion flag of wedge brackets the grid shows.
  int m_bDrawHwata = 1;
  // The add-plate popup of the plate buttons (general plate list).
  CDlgAddPlate m_dlgAddPlate;
  // The steel and bolt popup of the bolt button.
  CDlgSteelBoltSelect m_dlgSteelBoltSelect;

protected:
  void SetPageResize() override;

private:
  CKsarDBHwata* GetCurrentRecord() const;
  void OnCellClicked(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCellClicked2(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCellChangedData2(NMHDR* pNMHDR, LRESULT* pResult);
  // The corner brace's five views and its material table, placed as the page shows them.
  void DrawFigures(CSkedra& canvas, const CKsarDBHwata& rec) const;
  void DrawTitles(CSkedra& canvas) const;

  int m_nButton = 0;
  CString m_strCursor;
  CStringArray m_arrPlateNames;
  CStringArray m_arrBoltNames;
};
