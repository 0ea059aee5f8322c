// CInputDefRaker: the raker type page (menu id 12063): a tab strip over two catalogue lists, tab 0
// the raker types (raker and jack grids), tabs 1 and 2 the raker bases (block values, supporting
// pile values); the tree, the name box and the buttons work on the list of the current tab. The
// preview shows the construction sequence, details A and B and the two quantity tables.
#pragma once

#include "MemberType/Frame/TabbedTypeListPage.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Popup/DlgAddPlate.h"
#include "MemberType/Popup/DlgSteelBoltSelect.h"

#include "Values/DPoint.h"

#include "Grid/GridCtrlMng.h"

#include <array>

class CKsarDBRaker;
class CKsarDBRakerPile;

inline constexpr UINT IDC_RAKER_JACK_GRID = 14217;
inline constexpr UINT IDC_RAKER_LENGTH = 14412;

class CInputDefRaker : public CTabbedTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13009;
  // The choice that switches a raker's section or a base's pile off.
  static constexpr const char* kNone = kNoneChoice;
  static constexpr const char* kDetailA = " DETAIL 'A'";
  static constexpr const char* kDetailB = " DETAIL 'B'";

  CInputDefRaker();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void SetTreeChildItem(_TREEITEM* pItem) override;
  using CTypeListPage::SetTreeChildItem;
  // 0 under "래이커 형식명", 1 under "래이커 기초명" of the input tree, -1 elsewhere.
  LONG GetParentIdxSelectItem(_TREEITEM*& pItem) const override;
  // The entities of the tab: kind 142 (tab 0), 143 (tab 1), 174 and 175 (tab 2).
  void GetSmartEtt(CMapStringToPtr& map) override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  CTypeListController& RakerList() { return FirstList(); }
  const CTypeListController& RakerList() const { return FirstList(); }
  CTypeListController& BaseList() { return m_baseList; }

  // Where the preview places detail A, detail B, the raker table and the base table, from the
  // extent (w, h) of the construction step 0 and the dimension scale k.
  static std::array<CDPoint, 4> GetDetailMoves(double w, double h, double k);

  CGridCtrlMng m_Grid;
  CGridCtrlMng m_GridJack;
  // The preview's test length (not drawn, not stored).
  double m_dRakerLength = 3000.0;
  CDlgSteelBoltSelect m_dlgSteelBoltSelect;
  CDlgAddPlate m_dlgAddPlate;

protected:
  // Tab 0 the raker types, 1 (blocks) and 2 (supporting piles) the raker bases.
  CTypeListController& ListOfTab(int nTab) override { return nTab == 0 ? RakerList() : m_baseList; }
  void SetPageResize() override;
  BOOL IsListButtonsIdle() const override { return GetTab() == 2; }
  const char* GetDragPrototype(LONG& nValue) const override;

private:
  CKsarDBRaker* GetRaker() const;
  CKsarDBRakerPile* GetRakerPile() const;
  void SetGridDataRaker(CKsarDBRaker& rec);
  void SetGridDataJack(CKsarDBRaker& rec);
  void SetGridDataBlock(CKsarDBRakerPile& rec);
  void SetGridDataPile(CKsarDBRakerPile& rec);
  void OnCellChangedDataJack(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  void OnLengthChanged();

  CTypeListController m_baseList;
  CStringArray m_arrRakerSections; // the raker sections and "None_"
  CStringArray m_arrPileSections;  // the supporting-pile sections and "None_"
  CStringArray m_arrPlateNames;    // the raker plates
  CString m_strNone = kNone;       // bound where a switched-off choice shows
  int m_nButton = 0;
};
