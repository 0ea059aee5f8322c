// CPropertySheet: a modal or modeless dialog of pages under a tab strip, with OK, Cancel, Apply
// and Help in a row at the bottom right. A page's window is made, as a child of the sheet, when
// the page is first activated; commands the sheet does not handle go to the active page.
#pragma once

#include "Controls/TabCtrl.h"
#include "Dialog/PropertyPage.h"
#include "Dialog/PropertySheetLayout.h"

#include <vector>

// clang-format off
inline constexpr DWORD PSH_NOAPPLYNOW = 0x0080; // no Apply button
inline constexpr DWORD PSH_HASHELP    = 0x0200; // a Help button

inline constexpr UINT IDHELP              = 9;
inline constexpr UINT AFX_IDC_TAB_CONTROL = 0x3020;
inline constexpr UINT ID_APPLY_NOW        = 0x3021; // 12321
// The template every sheet window is made from; its size and controls come from the pages.
inline constexpr UINT AFX_IDD_PROPSHEET   = 0x7F00;

// PressButton's buttons.
inline constexpr int PSBTN_OK       = 3;
inline constexpr int PSBTN_APPLYNOW = 4;
inline constexpr int PSBTN_CANCEL   = 5;
inline constexpr int PSBTN_HELP     = 6;
// clang-format on

struct PROPSHEETHEADER
{
  DWORD dwFlags = 0;
};

class CPropertySheet : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  // The caption is the string nIDCaption or the text given; iSelectPage is the page to open on.
  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CPropertySheet() override;

  // Pages are not owned; they must outlive the sheet's window.
  void AddPage(CPropertyPage* pPage);
  // Destroys the page's window; the active page removed hands over to its neighbour.
  void RemovePage(CPropertyPage* pPage);
  void RemovePage(int nPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  int GetPageIndex(const CPropertyPage* pPage) const;
  // The active page; before the window exists, the page it will open on. Null without pages.
  CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
  int GetActiveIndex() const;
  // Activates a page: OnKillActive of the active page (FALSE refuses the change), the new page's
  // window made on its first activation, OnSetActive, then it is shown and the old one hidden.
  // Without a window, only the page to open on is set.
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);

  // The modal run; the result of EndDialog (IDOK, IDCANCEL or what the sheet gives).
  INT_PTR DoModal() override;
  // The modeless sheet; dwStyle (DWORD)-1 is a visible captioned popup. It opens on the page that
  // was active when its window was last destroyed.
  BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);
  // A click of one of the standard buttons (PSBTN_OK, ...); FALSE when it is absent or disabled.
  BOOL PressButton(int nButton);
  // The tab strip, one tab per page; null without a window. A tab the user picks activates its
  // page as SetActivePage does.
  CTabCtrl* GetTabControl() const;
  // Where the tab strip, the page area and the buttons are, in client pixels.
  const CPropertySheetLayout& GetLayout() const { return m_layout; }

  // Base: the page to open on is activated.
  BOOL OnInitDialog() override;
  // OnKillActive of the active page (FALSE keeps the sheet open), then OnOK of every page whose
  // window was made, then EndDialog(IDOK).
  void OnOK() override;
  // OnReset of every page whose window was made, then EndDialog(IDCANCEL).
  void OnCancel() override;
  // OnKillActive of the active page, then OnApply of every modified page; Apply is disabled again.
  void OnApplyNow();

  // The sheet's own entries, then the active page's.
  BOOL OnCmdMsg(UINT nID, int nCode) override;

  PROPSHEETHEADER m_psh;

private:
  friend class CPropertyPage;

  LRESULT OnSheetInit(WPARAM, LPARAM);
  void OnTabChanging(NMHDR*, LRESULT* pResult);
  void OnTabChanged(NMHDR*, LRESULT* pResult);
  void OnSheetDestroy();
  void BuildFrame();
  BOOL ShowPage(int nPage);
  void UpdateApplyButton();
  void CancelToClose();
  LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);

  CString m_strCaption;
  std::vector<CPropertyPage*> m_pages;
  int m_nStartPage = 0;
  int m_nActive = -1; // while the window exists
  CPropertySheetLayout m_layout;
};
