// CPropertySheet: the sheet window and its controls, page activation, and the OK, Cancel and
// Apply rules over the pages.
#include "Dialog/PropertySheet.h"

#include "Dialog/TemplateControls.h"
#include "Resources/ResourceTable.h"
#include "Window/Messages.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <algorithm>

namespace {

// Runs a set of pages behind a tab control, creating each page's window only when it is first
// shown. WM_INITDIALOG builds the frame and then shows the start page; later changes come from the
// tab notifications or SetActivePage, and both ask the old page through OnKillActive before
// ShowPage swaps the windows. m_nActive indexes m_pages while the window exists and is -1 when no
// page is shown; m_nStartPage stands in for it before that. OK, Cancel and Apply skip pages
// without a window. The sheet points to its pages but doesn't own them.
constexpr DWORD kDefaultSheetStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;

// The one template of every sheet window: no size, no controls, so registering it again is the
// same content.
void RegisterSheetTemplate()
{
  CDialogTemplate frame;
  frame.nIDD = AFX_IDD_PROPSHEET;
  frame.dwStyle = kDefaultSheetStyle & ~WS_VISIBLE;
  CResourceTable::Get().RegisterDialogTemplate(frame);
}

// The template of a sheet made as a child window (inside a dialog): a child from the start, so it
// is realised inside its parent and not as a window of its own.
constexpr UINT kChildSheetTemplate = AFX_IDD_PROPSHEET + 1;

void RegisterChildSheetTemplate()
{
  CDialogTemplate frame;
  frame.nIDD = kChildSheetTemplate;
  frame.dwStyle = WS_CHILD;
  CResourceTable::Get().RegisterDialogTemplate(frame);
}

UINT ButtonOf(int nButton)
{
  switch (nButton)
  {
  case PSBTN_OK: return IDOK;
  case PSBTN_CANCEL: return IDCANCEL;
  case PSBTN_APPLYNOW: return ID_APPLY_NOW;
  case PSBTN_HELP: return IDHELP;
  // 0 stands for no such button and makes PressButton return FALSE.
  default: return 0;
  }
}

} // namespace

const CMessageMap* CPropertySheet::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CPropertySheet>(CDialog::GetThisMessageMap())
                                     .OnMessage(WM_INITDIALOG, &CPropertySheet::OnSheetInit)
                                     .OnDestroy(&CPropertySheet::OnSheetDestroy)
                                     .OnCommand(ID_APPLY_NOW, &CPropertySheet::OnApplyNow)
                                     .OnNotify(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, &CPropertySheet::OnTabChanging)
                                     .OnNotify(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, &CPropertySheet::OnTabChanged)
                                     .Build();
  return &map;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(AFX_IDD_PROPSHEET, pParentWnd), m_nStartPage(static_cast<int>(iSelectPage))
{
  AfxLoadString(nIDCaption, m_strCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(AFX_IDD_PROPSHEET, pParentWnd), m_strCaption(pszCaption), m_nStartPage(static_cast<int>(iSelectPage))
{
}

CPropertySheet::~CPropertySheet()
{
  // The window is destroyed only while its handle still maps to this object.
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
    DestroyWindow();
  // The pages may outlive the sheet, so their back pointers are cleared; a later SetModified then
  // finds no sheet.
  for (CPropertyPage* pPage : m_pages)
    pPage->m_pSheet = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
  // Null and a page already in the sheet are ignored, so an index names one page.
  if (!pPage || GetPageIndex(pPage) >= 0)
    return;
  pPage->m_pSheet = this;
  m_pages.push_back(pPage);
  // Before the window exists there is no tab control, and BuildFrame inserts the tabs of all pages
  // added so far.
  if (CTabCtrl* pTab = GetTabControl())
    pTab->InsertItem(GetPageCount() - 1, pPage->GetCaption());
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

void CPropertySheet::RemovePage(int nPage)
{
  CPropertyPage* pPage = GetPage(nPage);
  if (!pPage)
    return;
  // The page's window goes while the page is still linked and listed; the page object stays with
  // its owner.
  if (pPage->m_hWnd)
    pPage->DestroyWindow();
  pPage->m_pSheet = nullptr;
  m_pages.erase(m_pages.begin() + nPage);
  if (!m_hWnd)
    return;
  if (CTabCtrl* pTab = GetTabControl())
    pTab->DeleteItem(nPage);
  // Indexes above the removed page shift down. Removing page 0 while 2 is active makes the active
  // index 1; removing active page 2 of three shows page 1, the new last one.
  if (nPage == m_nActive)
  {
    // The neighbour that takes its place is shown without asking the removed page.
    m_nActive = -1;
    ShowPage(std::min(nPage, GetPageCount() - 1));
  }
  else if (nPage < m_nActive)
    --m_nActive;
  UpdateApplyButton();
}

// Drops a page from the list and the tabs without touching the page object or its window. Unlike
// RemovePage, it shows no neighbour when the active page goes.
void CPropertySheet::ForgetPage(CPropertyPage* pPage)
{
  const int nPage = GetPageIndex(pPage);
  if (nPage < 0)
    return;
  m_pages.erase(m_pages.begin() + nPage);
  if (CTabCtrl* pTab = GetTabControl())
    pTab->DeleteItem(nPage);
  if (nPage == m_nActive)
    m_nActive = -1;
  else if (nPage < m_nActive)
    --m_nActive;
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<std::size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const
{
  const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const
{
  if (m_hWnd)
    return m_nActive;
  // Before the window exists this foretells the page OnInitDialog will show: a start page of 5
  // with three pages gives 2.
  return GetPageCount() ? std::clamp(m_nStartPage, 0, GetPageCount() - 1) : -1;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

BOOL CPropertySheet::SetActivePage(int nPage)
{
  if (nPage < 0 || nPage >= GetPageCount())
    return FALSE;
  if (!m_hWnd)
  {
    // Without a window the choice is only remembered, and no page is asked or created.
    m_nStartPage = nPage;
    return TRUE;
  }
  // Returns before OnKillActive, so choosing the page already shown doesn't run its data exchange.
  if (nPage == m_nActive)
    return TRUE;
  CPropertyPage* pOld = GetPage(m_nActive);
  if (pOld && pOld->m_hWnd && !pOld->OnKillActive())
    return FALSE;
  return ShowPage(nPage);
}

// Makes a page active without asking the old one; callers that need its consent call OnKillActive
// first. BuildFrame must have run, since the page area comes from m_layout.
BOOL CPropertySheet::ShowPage(int nPage)
{
  CPropertyPage* pPage = GetPage(nPage);
  if (!pPage)
    return FALSE;
  if (!pPage->m_hWnd)
  {
    // First activation: the page's window, from its template, as a child in the page area.
    pPage->m_bActivatedBefore = false;
    // On failure nothing has changed yet, so the old page stays active and visible.
    if (!pPage->Create(pPage->GetTemplateID(), this))
      return FALSE;
    // The page's template may describe a popup with a caption; those styles are removed so the
    // page sits inside the sheet.
    pPage->ModifyStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_CHILD);
    pPage->MoveWindow(&m_layout.rcPage, FALSE);
  }
  CPropertyPage* pOld = GetPage(m_nActive);
  // Set before the tab and page calls, so code run from OnSetActive already sees the new index.
  m_nActive = nPage;
  if (CTabCtrl* pTab = GetTabControl())
    pTab->SetCurSel(nPage);
  // The controls are refreshed before the page is shown, and the old page is hidden only after the
  // new one is visible.
  pPage->OnSetActive();
  pPage->ShowWindow(SW_SHOW);
  if (pOld && pOld != pPage && pOld->m_hWnd)
    pOld->ShowWindow(SW_HIDE);
  return TRUE;
}

INT_PTR CPropertySheet::DoModal()
{
  RegisterSheetTemplate();
  return CDialog::DoModal();
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
  // A style of -1 asks for the default popup sheet.
  const DWORD style = dwStyle == static_cast<DWORD>(-1) ? kDefaultSheetStyle : dwStyle;
  RegisterSheetTemplate();
  RegisterChildSheetTemplate();
  // WS_CHILD must be known at creation, so it selects the template; the other styles are applied
  // afterwards.
  if (!CDialog::Create((style & WS_CHILD) ? kChildSheetTemplate : AFX_IDD_PROPSHEET, pParentWnd))
    return FALSE;
  // Replaces all styles except WS_VISIBLE, which is left to ShowWindow once the sheet is built and
  // styled.
  ModifyStyle(GetStyle() & ~WS_VISIBLE, style & ~WS_VISIBLE);
  ModifyStyleEx(0, dwExStyle);
  if (style & WS_VISIBLE)
    ShowWindow(SW_SHOW);
  return TRUE;
}

LRESULT CPropertySheet::OnSheetInit(WPARAM, LPARAM)
{
  // The frame comes first because OnInitDialog shows a page, which needs the page area and the tab
  // control.
  BuildFrame();
  // As a dialog's initialisation: TRUE from OnInitDialog gives the focus to the first tab stop.
  if (OnInitDialog())
    if (CWnd* pFirst = GetNextDlgTabItem(nullptr))
      pFirst->SetFocus();
  return TRUE;
}

void CPropertySheet::BuildFrame()
{
  SetWindowText(m_strCaption);
  // The page area takes the largest width and the largest height separately: pages of 200x100 and
  // 150x180 need 200x180. MapDialogRect turns dialog units into pixels before the comparison.
  // Sizes come from the templates because no page has a window yet.
  CSize largest;
  for (const CPropertyPage* pPage : m_pages)
    if (const CDialogTemplate* pTemplate = CResourceTable::Get().FindDialogTemplate(pPage->GetTemplateID()))
    {
      CRect rect(CPoint(0, 0), pTemplate->size);
      MapDialogRect(&rect);
      largest.cx = std::max(largest.cx, rect.Width());
      largest.cy = std::max(largest.cy, rect.Height());
    }
  std::vector<UINT> buttons = {IDOK, IDCANCEL};
  if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
    buttons.push_back(ID_APPLY_NOW);
  if (m_psh.dwFlags & PSH_HASHELP)
    buttons.push_back(IDHELP);
  m_layout = ComputePropertySheetLayout(largest, buttons);

  CRect window;
  GetWindowRect(&window);
  MoveWindow(window.left, window.top, m_layout.sizeClient.cx, m_layout.sizeClient.cy, FALSE);

  auto add = [this](UINT nID, DialogItemKind kind, const char* caption, const CRect& rect) {
    CDialogItem item;
    item.nID = nID;
    item.kind = kind;
    item.strCaption = caption;
    std::unique_ptr<CWnd> pControl = MakeTemplateControl(item);
    // AdoptChild takes over a created control; one whose window can't be created is freed when the
    // lambda returns.
    if (pControl->CreateEx(0, DialogItemClassName(item), caption, DialogItemStyle(item), rect, this, nID))
      AdoptChild(std::move(pControl));
  };
  // Created before the buttons so that it precedes them in the tab order.
  auto pTab = std::make_unique<CTabCtrl>();
  if (pTab->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, m_layout.rcTab, this, AFX_IDC_TAB_CONTROL))
  {
    for (int i = 0; i < GetPageCount(); ++i)
      pTab->InsertItem(i, m_pages[static_cast<std::size_t>(i)]->GetCaption());
    AdoptChild(std::move(pTab));
  }
  for (const CPropertySheetButton& button : m_layout.buttons)
  {
    switch (button.nID)
    {
    case IDOK: add(IDOK, DialogItemKind::DefPushButton, "확인", button.rect); break;
    case IDCANCEL: add(IDCANCEL, DialogItemKind::PushButton, "취소", button.rect); break;
    case ID_APPLY_NOW: add(ID_APPLY_NOW, DialogItemKind::PushButton, "적용(&A)", button.rect); break;
    // IDHELP is the only other ID put into the button list above.
    default: add(IDHELP, DialogItemKind::PushButton, "도움말", button.rect); break;
    }
  }
  // Apply starts disabled unless a page was marked modified before the sheet opened.
  UpdateApplyButton();
}

BOOL CPropertySheet::OnInitDialog()
{
  CDialog::OnInitDialog();
  m_nActive = -1;
  // With no pages the index is -1, which ShowPage turns down, leaving an empty frame.
  ShowPage(GetPageCount() ? std::clamp(m_nStartPage, 0, GetPageCount() - 1) : -1);
  return TRUE;
}

void CPropertySheet::OnSheetDestroy()
{
  // The page windows go with the sheet's; a sheet made again opens on the page shown last.
  if (m_nActive >= 0)
    m_nStartPage = m_nActive;
  m_nActive = -1;
}

void CPropertySheet::OnOK()
{
  CPropertyPage* pActive = GetPage(m_nActive);
  // Only the active page is asked, since the others gave their consent when they were left. A
  // refusal keeps the sheet open before any page has had OnOK.
  if (pActive && pActive->m_hWnd && !pActive->OnKillActive())
    return;
  for (CPropertyPage* pPage : m_pages)
    if (pPage->m_hWnd)
    {
      pPage->OnOK();
      // Cleared directly rather than through SetModified, so the Apply button is updated once
      // after the loop.
      pPage->m_bModified = FALSE;
    }
  UpdateApplyButton();
  EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
  // No page is asked for consent here, so invalid input in the active page can't block Cancel.
  for (CPropertyPage* pPage : m_pages)
    if (pPage->m_hWnd)
    {
      pPage->OnReset();
      pPage->m_bModified = FALSE;
    }
  UpdateApplyButton();
  EndDialog(IDCANCEL);
}

void CPropertySheet::OnApplyNow()
{
  // The active page's controls reach its members first, as when the page is left.
  CPropertyPage* pActive = GetPage(m_nActive);
  if (pActive && pActive->m_hWnd && !pActive->OnKillActive())
    return;
  for (CPropertyPage* pPage : m_pages)
    if (pPage->m_hWnd && pPage->m_bModified)
    {
      // The first refusal stops the run. If pages 0, 1 and 2 are modified and 1 refuses, 0 is
      // applied and cleared while 1 and 2 stay modified, so Apply remains enabled.
      if (!pPage->OnApply())
        break;
      pPage->m_bModified = FALSE;
    }
  UpdateApplyButton();
}

BOOL CPropertySheet::OnCmdMsg(UINT nID, int nCode)
{
  // The sheet's own handlers come first; a command they don't take goes to the active page only.
  if (CDialog::OnCmdMsg(nID, nCode))
    return TRUE;
  CPropertyPage* pActive = GetPage(m_nActive);
  return pActive && pActive->m_hWnd && pActive->OnCmdMsg(nID, nCode);
}

BOOL CPropertySheet::PressButton(int nButton)
{
  const UINT nID = ButtonOf(nButton);
  CWnd* pButton = nID ? GetDlgItem(static_cast<int>(nID)) : nullptr;
  // A button that is absent or disabled, such as Apply with no modified page, counts as not
  // pressed.
  if (!pButton || !pButton->IsWindowEnabled())
    return FALSE;
  // Sent as a click would be, so the handler has finished on return. TRUE says the button was
  // pressed, not that the pages agreed.
  SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(BN_CLICKED)),
              reinterpret_cast<LPARAM>(pButton->m_hWnd));
  return TRUE;
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
  return m_hWnd ? dynamic_cast<CTabCtrl*>(GetDlgItem(static_cast<int>(AFX_IDC_TAB_CONTROL))) : nullptr;
}

// A non-zero result cancels the tab change, and TCN_SELCHANGE then doesn't follow.
void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* pResult)
{
  // A page that refuses to be left keeps its tab.
  CPropertyPage* pActive = GetPage(m_nActive);
  *pResult = pActive && pActive->m_hWnd && !pActive->OnKillActive();
}

void CPropertySheet::OnTabChanged(NMHDR*, LRESULT*)
{
  if (CTabCtrl* pTab = GetTabControl())
    ShowPage(pTab->GetCurSel());
}

void CPropertySheet::UpdateApplyButton()
{
  // The button doesn't exist before the window does, nor with PSH_NOAPPLYNOW.
  CWnd* pApply = m_hWnd ? GetDlgItem(static_cast<int>(ID_APPLY_NOW)) : nullptr;
  if (!pApply)
    return;
  const bool modified = std::any_of(m_pages.begin(), m_pages.end(), [](const CPropertyPage* p) { return p->m_bModified; });
  pApply->EnableWindow(modified);
}

void CPropertySheet::CancelToClose()
{
  if (CWnd* pOk = m_hWnd ? GetDlgItem(IDOK) : nullptr)
    pOk->SetWindowText("닫기");
  if (CWnd* pCancel = m_hWnd ? GetDlgItem(IDCANCEL) : nullptr)
    pCancel->EnableWindow(FALSE);
}

LRESULT CPropertySheet::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
  // Pages are asked in tab order, the calling page included, and the first non-zero answer ends
  // the walk. Pages not yet shown have no window and are passed over.
  for (CPropertyPage* pPage : m_pages)
    if (pPage->m_hWnd)
      if (const LRESULT answer = pPage->SendMessage(PSM_QUERYSIBLINGS, wParam, lParam))
        return answer;
  return 0;
}
