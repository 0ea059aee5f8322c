// CInputDefPieceBracket: the piece bracket type page (menu id 12084): the bracket's steel (or the
// column's own), length, bolts, end plate and spacing rule; its section and bolt buttons open the
// steel and bolt popup. The preview draws the bracket in two views on the column it sits on, under
// a title naming its position.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgSteelBoltSelect.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBPieceBracket;

// The preview's titles by the bracket's position kind (0 deck centre ... 3 raker middle pile).
inline constexpr const char* kPieceBracketTitles[] = {"복공 중앙부 피스브라켓", "복공 외측 피스브라켓",
                                                      "중간파일 피스브라켓", "RAKER 중간파일 피스브라켓"};
// The input-tree items under "피스브라켓 배치", one per position kind.
inline constexpr const char* kPieceBracketTreeItems[] = {"복공중앙부-1", "복공외측-1", "중간파일-1",
                                                         "RAKER중간파일-1"};

class CInputDefPieceBracket : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13014;
  CInputDefPieceBracket();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // The four fixed position items under the input tree's "피스브라켓 배치".
  void SetTreeChildItem(_TREEITEM* pItem) override;
  using CTypeListPage::SetTreeChildItem;
  // Every bearing beam type and every piece bracket type stored again when the window goes.
  void SetDlgDestoryData() override;

  // The "HSteel" id of the column a bracket of the position kind sits on: the section of the
  // current deck middle-pile type for kinds 0 and 1, of the current strut middle-pile type for 2
  // and 3; 0 when the name is not in the table or for another kind.
  LONG GetColumnSectionId(LONG nPositionKind) const;

  CGridCtrlMng m_Grid;
  CDlgSteelBoltSelect m_dlgSteelBolt;

protected:
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  CKsarDBPieceBracket* GetCurrentRecord() const;

  int m_nButton = 0;
};
