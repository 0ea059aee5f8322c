// The tabbed file dialog: its settings, the filter of the program's document types, the pages built
// around the own dialog of the base, and the choice of a row or a file.
#include "FileDialog/FileDialogNewEx.h"

#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include "WinApp.h"

#include <algorithm>

namespace
{
// The preview picture, in pixels, and its place from the right edge and below the tab strip's top.
constexpr int kPreviewWidth = 200;
constexpr int kPreviewHeight = 150;
constexpr int kPreviewRight = 8;
constexpr int kPreviewBelowTabTop = 58;

// The file and folder of a recent entry: split at its last separator ('/' or '\').
void SplitRecentEntry(const CString& entry, CString& folder, CString& file)
{
  // ReverseFind gives -1 for a missing separator, so the larger result is the last separator of
  // either kind. "D:\work/a.dat" splits into "D:\work" and "a.dat"; a bare "a.dat" has an empty
  // folder.
  const int slash = std::max(entry.ReverseFind('/'), entry.ReverseFind('\\'));
  folder = slash < 0 ? CString() : entry.Left(slash);
  file = slash < 0 ? entry : entry.Mid(slash + 1);
}

CString JoinFolderFile(const CString& folder, const CString& file)
{
  // Joins with '/' whatever the entry used before, so "D:\work\a.dat" comes back as
  // "D:\work/a.dat".
  return folder.IsEmpty() ? file : folder + "/" + file;
}

// The window rectangle is in screen coordinates, while MoveWindow places a child in its parent's
// client coordinates.
CRect ChildRect(const CWnd& child, const CWnd& parent)
{
  CRect rect;
  child.GetWindowRect(rect);
  parent.ScreenToClient(rect);
  return rect;
}
} // namespace

const CMessageMap* CFileDialogNewEx::GetThisMessageMap()
{
  // Built once, on the first call, and shared by all dialogs of this class. Messages without an
  // entry here go on to the map of the base.
  static const CMessageMap map =
      CMessageMapBuilder<CFileDialogNewEx>(CLwFileDialogBase::GetThisMessageMap())
          .OnSize(&CFileDialogNewEx::OnSize)
          .OnNotify(TCN_SELCHANGE, IDC_NEWEX_TAB, &CFileDialogNewEx::OnTabNotify)
          .OnNotify(NM_DBLCLK, IDC_NEWEX_LIST_NEW, &CFileDialogNewEx::OnListDblClk)
          .OnNotify(NM_DBLCLK, IDC_NEWEX_LIST_RECENT, &CFileDialogNewEx::OnListDblClk)
          .OnNotify(NM_CLICK, IDC_NEWEX_LIST_RECENT, &CFileDialogNewEx::OnRecentClick)
          .OnBnClicked(IDC_NEWEX_CHECK_HIDE, &CFileDialogNewEx::OnCheckHide)
          .OnEnChange(IDC_LW_FILE_NAME, &CFileDialogNewEx::OnNameChange)
          .Build();
  return &map;
}

// A filter given by the caller is taken as it is, together with its extension. The document types
// are used when the filter is null and the program has some.
CFileDialogNewEx::CFilterDefaults CFileDialogNewEx::MakeFilterDefaults(LPCTSTR lpszFilter, LPCTSTR lpszDefExt)
{
  CFilterDefaults defaults{lpszFilter ? lpszFilter : "", lpszDefExt ? lpszDefExt : ""};
  CWinApp* pApp = lpszFilter ? nullptr : AfxGetApp();
  if (!pApp || pApp->GetDocTemplateFilters().empty())
    return defaults;
  // Built afresh for each dialog from the document types, then all files.
  for (const CDocTemplateFilter& type : pApp->GetDocTemplateFilters())
  {
    // The filter is empty for the first type alone, so that type sets the default extension and
    // replaces the caller's. The leading dot goes: ".abc" becomes "abc".
    if (defaults.strFilter.IsEmpty())
      defaults.strDefExt = type.strExtension.Left(1) == "." ? type.strExtension.Mid(1) : type.strExtension;
    // Each type adds a caption and a pattern, each closed by a bar, such as "Name|*.abc|". The
    // double bar after the last pair ends the list.
    defaults.strFilter += type.strName + "|*" + type.strExtension + "|";
  }
  CString allFiles;
  if (!AfxLoadString(AFX_IDS_ALLFILTER, allFiles))
    allFiles = "*.*";
  defaults.strFilter += allFiles + "|*.*||";
  return defaults;
}

// The base needs filter and extension in its constructor, so both are worked out beforehand and
// passed through the second constructor.
CFileDialogNewEx::CFileDialogNewEx(LPCTSTR strTitle, BOOL bNewTab, BOOL bOpenTabs, BOOL bOpenFileDialog,
                                   LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                                   LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialogNewEx(MakeFilterDefaults(lpszFilter, lpszDefExt), strTitle, bNewTab, bOpenTabs,
                       bOpenFileDialog, lpszFileName, dwFlags, pParentWnd)
{
}

CFileDialogNewEx::CFileDialogNewEx(CFilterDefaults defaults, LPCTSTR strTitle, BOOL bNewTab, BOOL bOpenTabs,
                                   BOOL bOpenFileDialog, LPCTSTR lpszFileName, DWORD dwFlags,
                                   CWnd* pParentWnd)
    : CLwFileDialogBase(bOpenFileDialog, defaults.strDefExt.GetString(), lpszFileName, dwFlags,
                        defaults.strFilter.GetString(), pParentWnd),
      m_bNewTab(bNewTab ? TRUE : FALSE), m_bOpenTabs(bOpenTabs ? TRUE : FALSE),
      m_strTitle(strTitle ? strTitle : "")
{
  // This points into the buffer of m_strTitle, so that string must not change while the dialog may
  // still read the title.
  m_ofn.lpstrTitle = m_strTitle.GetString();
}

CFileDialogNewEx::~CFileDialogNewEx()
{
  // The window goes before the members its controls are.
  if (GetSafeHwnd())
    DestroyWindow();
}

void CFileDialogNewEx::AddNewItem(LPCTSTR lpszText, int nImage)
{
  m_listNewItems.push_back(std::make_unique<CNewFileItem>(CString(lpszText ? lpszText : ""), nImage));
}

// With none of these extras in use, DoModal leaves everything to the base and no tabs are made.
BOOL CFileDialogNewEx::NeedsOwnDialog() const
{
  return m_bNewTab || m_bOpenTabs || m_bPreView || m_pLogoBitmap || !m_listNewItems.empty();
}

INT_PTR CFileDialogNewEx::DoModal()
{
  // The results of an earlier run are cleared so that the same object can be shown again. The
  // control list must be emptied too: it would point to old windows, and CollectControls does
  // nothing while it is filled.
  m_nPage = m_bNewTab ? SelectedPage::PageNew : SelectedPage::PageOpen;
  m_nNewItemIndex = -1;
  m_strRecentFilePath.Empty();
  m_listControls.clear();
  m_nTopHeight = 0;
  if (!NeedsOwnDialog())
    return CLwFileDialogBase::DoModal();
  return DoModalOwnDialog();
}

// The order matters: the window grows, the base's controls move down, and then the tabs and lists
// are made. Were they made earlier, the loop over the children would shift them as well.
// CollectControls comes last because it places the lists and shows the first page.
void CFileDialogNewEx::OnInitDone()
{
  // Kept from before the dialog grows; OnCancel goes back to this size.
  GetWindowRect(m_rcFrameInitial);
  CRect client;
  GetClientRect(client);
  const int width = m_nExtraWidth + client.Width() + 20;
  m_nTopHeight = 0;
  BITMAP logo{};
  if (m_pLogoBitmap && m_pLogoBitmap->GetBitmap(&logo))
  {
    const int left = (width - logo.bmWidth) / 2;
    m_rcLogo = CRect(left, 8, left + logo.bmWidth, 8 + logo.bmHeight);
    // The 20 pixels are 8 above the logo and 12 below: a logo 50 high takes 8 to 58 and pushes the
    // rest down by 70. If the bitmap cannot be read the height stays 0, and no logo window is made
    // later.
    m_nTopHeight = logo.bmHeight + 20;
  }

  ModifyStyleEx(WS_EX_WINDOWEDGE, 0);
  SetWindowPos(nullptr, 0, 0, width + (m_bPreView ? kPreviewWidth : 0),
               m_nExtraHeight + client.Height() + m_nTopHeight + 60, SWP_NOMOVE | SWP_NOZORDER);
  const std::vector<CWnd*> children = GetChildren();
  for (CWnd* pChild : children)
  {
    const CRect rect = ChildRect(*pChild, *this);
    pChild->MoveWindow(rect.left + 5, rect.top + m_nTopHeight + 30, rect.Width(), rect.Height());
  }
  ResizeWindow();

  m_listNew.Create(WS_CHILD | WS_BORDER | WS_TABSTOP | LVS_ICON | LVS_SINGLESEL, CRect(0, 0, 499, 297), this,
                   IDC_NEWEX_LIST_NEW);
  m_listNew.SetImageList(m_pNewImageList, LVSIL_NORMAL);
  // Rows are appended in the order of m_listNewItems, so the row number can serve directly as
  // m_nNewItemIndex.
  for (const auto& pItem : m_listNewItems)
    m_listNew.InsertItem(m_listNew.GetItemCount(), pItem->m_strText.GetString(), pItem->m_nImage);

  m_btnHide.Create("앞으로 이 대화 상자를 표시 안함(&U)", WS_CHILD | BS_CHECKBOX, CRect(0, 0, 10, 10), this,
                   IDC_NEWEX_CHECK_HIDE);
  m_btnHide.SetFont(GetFont());

  m_listRecent.Create(WS_CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                      CRect(0, 0, 10, 10), this, IDC_NEWEX_LIST_RECENT);
  m_listRecent.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  // The image list outlives the window, so a second run finds it made already.
  if (!m_imgRecent.IsCreated())
    m_imgRecent.Create(16, 16, ILC_COLOR24, 0, 10);
  m_listRecent.SetImageList(&m_imgRecent, LVSIL_SMALL);
  m_listRecent.InsertColumn(0, "파일", LVCFMT_LEFT, 100);
  m_listRecent.InsertColumn(1, "폴더");
  if (CWinApp* pApp = AfxGetApp())
    for (const CString& entry : pApp->GetRecentFileList())
    {
      if (entry.IsEmpty())
        continue;
      CString folder, file;
      SplitRecentEntry(entry, folder, file);
      // No icon service here: the rows have no image, as for a path the system has none for.
      const int row = m_listRecent.InsertItem(m_listRecent.GetItemCount(), file.GetString(), -1);
      // RecentRowPath puts the path together again from these two columns, so they must hold the
      // plain file and folder.
      m_listRecent.SetItemText(row, 1, folder.GetString());
      const int folderWidth = m_listRecent.GetStringWidth(folder.GetString()) + 20;
      // The column just grows, and so ends up fitting the longest folder plus 20 pixels.
      if (m_listRecent.GetColumnWidth(1) < folderWidth)
        m_listRecent.SetColumnWidth(1, folderWidth);
    }

  // Read again because the window was resized since the first reading.
  GetClientRect(client);
  m_wndTab.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                  CRect(3, 3 + m_nTopHeight, client.right - 3, client.bottom - 3), this, IDC_NEWEX_TAB);
  m_wndTab.SetFont(GetFont());
  // The order New, Open, Recent is what OnTabSelchange relies on to turn a tab index into a page.
  if (m_bNewTab)
    m_wndTab.InsertItem(m_wndTab.GetItemCount(), "New File");
  m_wndTab.InsertItem(m_wndTab.GetItemCount(), m_bOpenTabs ? "Open File" : "File List");
  if (m_bOpenTabs)
    m_wndTab.InsertItem(m_wndTab.GetItemCount(), "Recent Files");

  if (m_bPreView)
  {
    const CRect tab = ChildRect(m_wndTab, *this);
    const int left = tab.right - kPreviewRight - kPreviewWidth;
    const int top = tab.top + kPreviewBelowTabTop;
    m_wndPreview.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE,
                        CRect(left, top, left + kPreviewWidth, top + kPreviewHeight), this);
  }
  if (m_nTopHeight > 0)
  {
    m_wndLogo.Create("", WS_CHILD | WS_VISIBLE | WS_BORDER | SS_BITMAP, m_rcLogo, this);
    // The bitmap pointer is not null here: the height is above 0 just when the logo was read from
    // it.
    m_wndLogo.SetBitmap(m_pLogoBitmap->GetSafeHandle());
  }

  CenterWindow();
  if (!m_strTitle.IsEmpty())
    SetWindowText(m_strTitle.GetString());
  CollectControls();
}

void CFileDialogNewEx::CollectControls()
{
  // Does nothing if the controls are collected already or the tabs do not exist yet. OnSize
  // empties the list first to force a new layout.
  if (!m_listControls.empty() || !m_wndTab.GetSafeHwnd())
    return;
  // The two lists take the place of the browser, one pixel wider on the left, right and bottom, so
  // that the pages swap in the same area.
  CRect area = ChildRect(m_wndBrowser, *this);
  area.InflateRect(1, 0, 1, 1);
  // Every control of the own dialog but OK, Cancel, Help and the browser, whatever the page shows
  // now: a size change while they are hidden must not lose them. The tabs' own controls stay out.
  for (CWnd* pChild : GetChildren())
  {
    const UINT nID = pChild->GetDlgCtrlID();
    // The id range keeps out the tab and its lists, so their ids must stay between IDC_NEWEX_TAB
    // and IDC_NEWEX_CHECK_HIDE. The preview and logo were created without an id and are told apart
    // by address.
    if (nID == IDOK || nID == IDCANCEL || nID == 9 || (nID >= IDC_NEWEX_TAB && nID <= IDC_NEWEX_CHECK_HIDE) ||
        pChild == &m_wndBrowser || pChild == &m_wndPreview || pChild == &m_wndLogo)
      continue;
    m_listControls.push_back(pChild);
  }
  if (IsWindows2000())
    area.left -= 110;
  m_listNew.MoveWindow(area);
  m_listRecent.MoveWindow(area);
  m_btnHide.MoveWindow(15, area.bottom + 40, area.Width() - 115, 20);
  // Applies the visibility of the current page to the controls just collected.
  OnTabSelchange();
}

void CFileDialogNewEx::OnTabSelchange()
{
  const int nTab = m_wndTab.GetCurSel();
  // Without the New tab the pages shift by one: tab 0 is then 0 + 1, the open page. An index of
  // -1, no tab selected, counts as tab 0.
  m_nPage = static_cast<SelectedPage>(std::max(nTab, 0) + (m_bNewTab ? 0 : 1));
  const BOOL bBrowser = m_nPage == SelectedPage::PageOpen;
  if (bBrowser)
  {
    ModifyStyle(0, WS_THICKFRAME);
    LoadPreviewImage(NameBoxPath().GetString());
  }
  m_wndBrowser.ShowWindow(bBrowser ? SW_SHOW : SW_HIDE);
  for (CWnd* pControl : m_listControls)
    pControl->ShowWindow(bBrowser ? SW_SHOW : SW_HIDE);
  m_listNew.ShowWindow(m_nPage == SelectedPage::PageNew ? SW_SHOW : SW_HIDE);
  m_btnHide.ShowWindow(m_nPage == SelectedPage::PageNew ? SW_SHOW : SW_HIDE);
  m_listRecent.ShowWindow(m_nPage == SelectedPage::PageRecent ? SW_SHOW : SW_HIDE);
}

CString CFileDialogNewEx::RecentRowPath(int nRow) const
{
  return JoinFolderFile(m_listRecent.GetItemText(nRow, 1), m_listRecent.GetItemText(nRow, 0));
}

// A name that begins with '/' counts as a full path; any other is taken relative to the folder
// shown in the browser. An empty name stays empty and does not turn into the folder.
CString CFileDialogNewEx::NameBoxPath() const
{
  CString name;
  m_editFileName.GetWindowText(name);
  if (name.IsEmpty() || name.Left(1) == "/")
    return name;
  return JoinFolderFile(m_wndBrowser.GetFolder(), name);
}

// Stores either the path of the recent row or the index of the new item, then closes the dialog.
// Without a selected row it returns and the dialog stays open. OnOK comes here too, so the button
// and the double click give the same result.
void CFileDialogNewEx::OnItemDblClick()
{
  const BOOL bRecent = m_nPage == SelectedPage::PageRecent;
  const int nRow = (bRecent ? m_listRecent : m_listNew).GetNextItem(-1, LVNI_SELECTED);
  if (nRow < 0)
    return;
  if (bRecent)
    m_strRecentFilePath = RecentRowPath(nRow);
  else
    m_nNewItemIndex = nRow;
  EndDialog(IDOK);
}

void CFileDialogNewEx::OnItemClick()
{
  if (m_nPage != SelectedPage::PageRecent)
    return;
  const int nRow = m_listRecent.GetNextItem(-1, LVNI_SELECTED);
  if (nRow >= 0)
    LoadPreviewImage(RecentRowPath(nRow).GetString());
}

void CFileDialogNewEx::OnOK()
{
  // On the open page the base handles the file name; on the other pages the selected row counts
  // and the name box is not consulted.
  if (m_nPage == SelectedPage::PageOpen)
    CLwFileDialogBase::OnOK();
  else
    OnItemDblClick();
}

void CFileDialogNewEx::OnCancel()
{
  // Undoes the growth made by OnInitDone before the base closes the dialog.
  SetWindowPos(nullptr, 0, 0, m_rcFrameInitial.Width(), m_rcFrameInitial.Height(), SWP_NOMOVE | SWP_NOZORDER);
  CLwFileDialogBase::OnCancel();
}

void CFileDialogNewEx::OnSize(UINT nType, int cx, int cy)
{
  CLwFileDialogBase::OnSize(nType, cx, cy);
  // The size change of OnInitDone comes before the tabs stand.
  if (!m_wndTab.GetSafeHwnd())
    return;
  // Leaves a margin of 4 pixels on each side, below the logo: a client width of 600 gives a tab
  // 592 wide.
  m_wndTab.MoveWindow(4, 4 + m_nTopHeight, cx - 8, cy - 8 - m_nTopHeight);
  if (m_wndPreview.GetSafeHwnd())
    m_wndPreview.MoveWindow(cx - kPreviewRight - kPreviewWidth, 4 + m_nTopHeight + kPreviewBelowTabTop,
                            kPreviewWidth, kPreviewHeight);
  // The base has handled the new size by now, so collecting again fits the lists to the browser's
  // present rectangle and shows the current page anew.
  m_listControls.clear();
  CollectControls();
}

void CFileDialogNewEx::OnTabNotify(NMHDR*, LRESULT* pResult)
{
  OnTabSelchange();
  *pResult = 0;
}

void CFileDialogNewEx::OnListDblClk(NMHDR*, LRESULT* pResult)
{
  OnItemDblClick();
  *pResult = 0;
}

void CFileDialogNewEx::OnRecentClick(NMHDR*, LRESULT* pResult)
{
  OnItemClick();
  *pResult = 0;
}

void CFileDialogNewEx::OnCheckHide()
{
  // The button has the style BS_CHECKBOX, which does not toggle by itself, so the flag is turned
  // here and the check mark set from it.
  m_bCheckHide = m_bCheckHide ? FALSE : TRUE;
  m_btnHide.SetCheck(m_bCheckHide ? BST_CHECKED : BST_UNCHECKED);
}

void CFileDialogNewEx::OnNameChange()
{
  // Runs at each change of the text, so the path may be half typed or empty when the preview is
  // asked to load it.
  LoadPreviewImage(NameBoxPath().GetString());
}
