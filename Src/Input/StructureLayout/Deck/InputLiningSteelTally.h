// CInputLiningSteelTally: the steel tally page (menu id 12044). It shows the site's steel take-off in
// six tables (member list, by member, by section size, by length group, side piles with their
// drilling lengths, earth anchors with theirs), stores buried quantities back into the members, and
// opens the premium-rate popup.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/Button.h"
#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"

#include <deque>

class CObArray;

inline constexpr UINT IDC_TALLY_PREMIUM = 14548;
inline constexpr UINT IDC_TALLY_SAME_GROUP = 14946;
inline constexpr UINT IDC_TALLY_SAME_CLASS = 14947;

class CInputLiningSteelTally : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14819;
  // The tables in tab order.
  static constexpr int kTabList = 0;
  static constexpr int kTabBuje = 1;
  static constexpr int kTabJewon = 2;
  static constexpr int kTabLength = 3;
  static constexpr int kTabPile = 4;
  static constexpr int kTabAnchor = 5;
  static constexpr int kTabs = 6;
  // Class code of the deck-plate records, whose buried quantity is never edited.
  static constexpr LONG kClassDeckPlate = 16;

  CInputLiningSteelTally();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // The bound buried quantities into the records, then each record's into its member.
  void SetDataSave() override;
  // Only while the detail is shown: the current tab's table, its values and merges.
  void SetDataInit() override;
  // First entry of a site: every list made; Default: the current tab's source list of the current
  // site made again. The site is marked defaulted for the page.
  void SetDataDefault() override;
  // The current tab's table; a missing source list is made first.
  void SetGridData() override;
  void InitTabCtrl() override;
  void OnSelchangeComboTemp() override;

  int GetCurrentTab() const { return m_nTab; }
  // The tab becomes current: its table, and the two copy buttons only on the member list.
  void SelectTab(int nTab);
  // The focus record's buried quantity to every other record of its class (and of its group with
  // bGroup) in the member list, then into the members; nothing on another tab or for a focus row
  // that names no record.
  void CopyBuriedQuantity(BOOL bGroup);
  void OnButtonPremium();

  CTabCtrl m_Tab;
  CGridCtrlMng m_Grid;
  CComboBox m_cbSite;
  CButton m_btnSameGroup;
  CButton m_btnSameClass;
  CButton m_btnPremium;

private:
  void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
  void OnButtonSameGroup() { CopyBuriedQuantity(TRUE); }
  void OnButtonSameClass() { CopyBuriedQuantity(FALSE); }
  void ShowCopyButtons();
  // Rebuilds the source list of one tab of the site (the pile records get the buried quantities of
  // the member list).
  static void MakeSourceList(CKsarObj& site, int nTab);
  static void CopyBuriedIntoPiles(CKsarObj& site);

  // The table builders (SteelTallyTables.cpp).
  void SetGridDataJewon(const CObArray& list, BOOL bGroupColumns, BOOL bEditable);
  void SetGridDataJewonBySize(const CObArray& list, BOOL bLengthFirst);
  void SetGridDataPile();
  void SetGridDataAnchor();
  void SetHeaders(const char* const* pHeaders, int nColumns, const int* pWidths);

  int m_nTab = kTabList;
  // Values the drilling-method cells show (the members keep no choice of their own); one per row.
  std::deque<int> m_drillChoices;
  CStringArray m_arrDrillNames;
};
