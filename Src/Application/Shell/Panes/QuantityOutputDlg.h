// CQuantityOutputDlg: the content of the navigation pane "수량": "수량산출" computes the take-off, the
// seven report kinds are tabs over a check-box tree of the current kind's report nodes, the five
// buttons below set the output checks by rule, and a chosen node is shown in the quantity report
// dialog over the 2-D view. Every node and check belongs to the take-off, reached through the
// active document's quantity link.
#pragma once

#include "Controls/TabCtrl.h"
#include "Dialog/Resize.h"
#include "Tree/TreeCtrl.h"

#include <functional>

class CQuantityLink;

class CQuantityOutputDlg : public CXTResizeDialog
{
  DECLARE_MESSAGE_MAP()

public:
  // clang-format off
  static constexpr UINT IDD             = 165;
  static constexpr UINT IDC_COMPUTE     = 166;
  static constexpr UINT IDC_CHECK_ALL   = 167;
  static constexpr UINT IDC_CHECK_NONE  = 168;
  static constexpr UINT IDC_CHECK_SWAP  = 169;
  static constexpr UINT IDC_CHECK_BASIS = 170;
  static constexpr UINT IDC_CHECK_SUM   = 171;
  static constexpr UINT IDC_TAB         = 172;
  static constexpr UINT IDC_TREE        = 173;
  // clang-format on
  static constexpr int kKinds = 7;
  static constexpr COLORREF kTreeBackground = RGB(253, 250, 255);

  // The tree of the report nodes; it keeps the point of the last press, which its click
  // notification carries no more.
  class CReportTree : public CTreeCtrl
  {
  public:
    CPoint GetPressPoint() const { return m_ptPress; }

  protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    CPoint m_ptPress;
  };

  // The active document's quantity link, null without an active document.
  explicit CQuantityOutputDlg(std::function<CQuantityLink*()> activeLink);

  // Creates the child window from its template over the pane.
  BOOL CreatePane(CWnd* pParent);

  void FillTabs();
  // The current kind's nodes into the emptied tree (nothing without an active take-off).
  void FillTree();
  // "수량산출": the take-off computes; when it did, the node lists are rebuilt, the tree is filled
  // and the current kind's first node is shown in the summary grid.
  void Compute();
  // The quantity objects made again per site, then ComputeAndClear.
  void Recompute();
  // Compute, every check of the current kind cleared, the tree filled again.
  void ComputeAndClear();
  // Every item deleted.
  void ClearTree();
  BOOL IsTreeEmpty() const;

  int GetCurrentKind() const { return m_nCurrentKind; }
  CReportTree& GetTree() { return m_Tree; }
  CTabCtrl& GetTab() { return m_Tab; }

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

private:
  void OnSizePane(UINT nType, int cx, int cy);
  void OnDestroyPane();
  void OnCheckRule(UINT nID);
  void OnTreeClick(NMHDR* pNotify, LRESULT* pResult);
  void OnTreeSelChanged(NMHDR* pNotify, LRESULT* pResult);
  void OnTabSelChange(NMHDR* pNotify, LRESULT* pResult);
  // The tabs' rows over the tree, which fills the rest above the check buttons.
  void LayoutTabAndTree();
  CQuantityLink* ActiveLink() const;
  // The node behind the item shown in the report dialog (the detail grid with Ctrl held).
  void ShowItem(HTREEITEM hItem);

  std::function<CQuantityLink*()> m_activeLink;
  CTabCtrl m_Tab;
  CReportTree m_Tree;
  int m_nCurrentKind = 0;
  BOOL m_bFilling = FALSE;
  BOOL m_bCtrl = FALSE;
  BOOL m_bLaidOut = FALSE;
};
