// CInputDefBokgong: the deck plate type page (menu id 12080): the designation, plan size, covered
// area, weight and section properties of a deck plate, typed in or taken from the deck-plate table
// through the search popup of the grid's button cell; a page button opens the table popup. The
// preview is the fixed deck plate drawing.
#pragma once

#include "MemberType/Deck/DlgBokgongDBSearch.h"
#include "MemberType/Frame/TypeListPage.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBBokgong;

inline constexpr UINT IDC_BOKGONG_DB = 14402;

class CInputDefBokgong : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13013;
  CInputDefBokgong();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  // After the search popup the cells are reloaded from the type first, so that they store what the
  // popup wrote.
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // Every deck plate type, then every main girder type stored again when the window goes.
  void SetDlgDestoryData() override;

  CGridCtrlMng m_Grid;
  CDlgBokgongDBSearch m_dlgSearch;

protected:
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  void OnButtBokgongDB();
  CKsarDBBokgong* GetCurrentRecord() const;

  int m_nButton = 0;
};
