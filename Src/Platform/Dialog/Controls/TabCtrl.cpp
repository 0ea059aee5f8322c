// Tabs, selection, layout and notifications of tab strips.
#include "Controls/TabCtrl.h"

#include "Controls/StandIn.h"
#include "Window/Styles.h"

#include <algorithm>

// Keeps the tabs, selection, padding and item size of a tab strip in m_state and derives the
// geometry from them on demand. LayoutItems is the single source of tab rectangles, which
// GetItemRect, GetRowCount and AdjustRect read. Changes made by code only inform the peer, while
// UserSelect also notifies the parent before and after the switch. CXTTabCtrl adds a theme and one
// more message to the parent after a user's selection.
BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("SysTabControl32", "", dwStyle, rect, pParentWnd, nID);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
  return InsertItem(nItem, lpszItem, -1);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
  if (!Exists("InsertItem") || nItem < 0)
    return -1;
  auto& items = m_state.items;
  // An index past the end appends.
  const int at = std::min(nItem, static_cast<int>(items.size()));
  items.insert(items.begin() + at, CTabItem{lpszItem ? lpszItem : "", nImage});
  // With no selection, tab 0 becomes selected, whichever position was inserted. Otherwise the
  // index follows its tab: with tab 1 selected, inserting at 1 moves the selection to 2. No
  // notification goes to the parent.
  if (m_state.nCurSel < 0)
    m_state.nCurSel = 0;
  else if (m_state.nCurSel >= at)
    ++m_state.nCurSel;
  NotifyPeer(WndAspect::Content);
  return at;
}

BOOL CTabCtrl::DeleteItem(int nItem)
{
  if (!Exists("DeleteItem") || nItem < 0 || nItem >= static_cast<int>(m_state.items.size()))
    return FALSE;
  m_state.items.erase(m_state.items.begin() + nItem);
  // Deleting the selected tab leaves none selected rather than picking a neighbour; deleting one
  // before it shifts the index down so that the same tab stays selected.
  if (m_state.nCurSel == nItem)
    m_state.nCurSel = -1;
  else if (m_state.nCurSel > nItem)
    --m_state.nCurSel;
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
  if (!Exists("DeleteAllItems"))
    return FALSE;
  m_state.items.clear();
  m_state.nCurSel = -1;
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

int CTabCtrl::GetItemCount() const
{
  return Exists("GetItemCount") ? static_cast<int>(m_state.items.size()) : 0;
}

CString CTabCtrl::GetItemText(int nItem) const
{
  if (!Exists("GetItemText") || nItem < 0 || nItem >= static_cast<int>(m_state.items.size()))
    return CString();
  return m_state.items[nItem].text;
}

int CTabCtrl::GetCurSel() const
{
  return Exists("GetCurSel") ? m_state.nCurSel : -1;
}

// Returns -1 for a bad index, but also on success when no tab was selected before. The parent is
// not notified.
int CTabCtrl::SetCurSel(int nItem)
{
  if (!Exists("SetCurSel") || nItem < 0 || nItem >= static_cast<int>(m_state.items.size()))
    return -1;
  const int previous = m_state.nCurSel;
  m_state.nCurSel = nItem;
  NotifyPeer(WndAspect::Content);
  return previous;
}

// Places the tabs from left to right in item order, so the result has one rectangle per tab at the
// same index. A fixed item size wins over the text size plus padding on both sides, separately for
// width and height.
std::vector<CRect> CTabCtrl::LayoutItems() const
{
  std::vector<CRect> rects;
  const CSize& pad = m_state.padding;
  // A multi-line strip starts a new row where a tab would pass its right edge (each row holds at
  // least one tab); rows stack downwards.
  const int wrapWidth = (GetStyle() & TCS_MULTILINE) ? GetClientWidth() : 0;
  int left = 0;
  int top = 0;
  int height = m_state.itemSize.cy;
  for (const CTabItem& item : m_state.items)
  {
    const CSize text = GetTextExtent(item.text);
    // Without a fixed height the first tab's text sets it, and the later tabs and rows reuse it.
    if (height <= 0)
      height = text.cy + 2 * pad.cy;
    const int width = m_state.itemSize.cx > 0 ? m_state.itemSize.cx : text.cx + 2 * pad.cx;
    // In a client width of 100 with tabs 40 wide, the third would end at 120 and so starts a new
    // row. The test on left keeps a tab wider than the strip from leaving an empty row. A
    // wrapWidth of 0 means no wrapping.
    if (wrapWidth > 0 && left > 0 && left + width > wrapWidth)
    {
      left = 0;
      top += height;
    }
    rects.emplace_back(left, top, left + width, top + height);
    left += width;
  }
  return rects;
}

int CTabCtrl::GetClientWidth() const
{
  CRect client;
  GetClientRect(&client);
  return client.Width();
}

BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const
{
  if (!Exists("GetItemRect") || !lpRect || nItem < 0 || nItem >= static_cast<int>(m_state.items.size()))
    return FALSE;
  *lpRect = LayoutItems()[static_cast<size_t>(nItem)];
  return TRUE;
}

int CTabCtrl::GetRowCount() const
{
  if (!Exists("GetRowCount") || m_state.items.empty())
    return 0;
  const std::vector<CRect> rects = LayoutItems();
  int rows = 1;
  // Tabs of one row share their top, so each change of top between neighbours is a new row.
  for (size_t i = 1; i < rects.size(); ++i)
    if (rects[i].top != rects[i - 1].top)
      ++rows;
  return rows;
}

void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) const
{
  if (!Exists("AdjustRect") || !lpRect)
    return;
  int headers = 0;
  // The lowest tab edge gives the height of all rows together; it stays 0 without tabs.
  for (const CRect& r : LayoutItems())
    headers = std::max(headers, static_cast<int>(r.bottom));
  constexpr int kBorder = 2;
  // Larger turns a display area into the window rectangle around it, and the other branch is its
  // exact inverse. With one row 20 high, the top moves by 22 and the other sides by 2.
  if (bLarger)
  {
    lpRect->top -= headers + kBorder;
    lpRect->left -= kBorder, lpRect->right += kBorder, lpRect->bottom += kBorder;
  }
  else
  {
    lpRect->top += headers + kBorder;
    lpRect->left += kBorder, lpRect->right -= kBorder, lpRect->bottom -= kBorder;
  }
}

void CTabCtrl::SetPadding(CSize size)
{
  // Goes through the window's message, so DefWindowProc stores the padding the same way as for a
  // TCM_SETPADDING sent directly. Each part is cut to 16 bits.
  if (Exists("SetPadding"))
    SendMessage(TCM_SETPADDING, 0, MAKELPARAM(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
}

CSize CTabCtrl::GetPadding() const
{
  return Exists("GetPadding") ? m_state.padding : CSize(0, 0);
}

CSize CTabCtrl::SetItemSize(CSize size)
{
  if (!Exists("SetItemSize"))
    return CSize(0, 0);
  const CSize previous = m_state.itemSize;
  m_state.itemSize = size;
  NotifyPeer(WndAspect::Content);
  return previous;
}

BOOL CTabCtrl::UserSelect(int nItem)
{
  // Choosing the tab that is already selected counts as no change and sends nothing.
  if (!Exists("UserSelect") || !IsWindowEnabled() || nItem < 0 ||
      nItem >= static_cast<int>(m_state.items.size()) || nItem == m_state.nCurSel)
    return FALSE;
  NMHDR changing;
  // The parent can refuse with a non-zero result, or destroy the window in its handler; the
  // selection must not be touched in either case.
  if (NotifyParent(changing, TCN_SELCHANGING) != 0 || !GetSafeHwnd())
    return FALSE;
  // Stored before TCN_SELCHANGE, so the handler reads the new tab from GetCurSel.
  m_state.nCurSel = nItem;
  NotifyPeer(WndAspect::Content);
  NMHDR changed;
  NotifyParent(changed, TCN_SELCHANGE);
  return TRUE;
}

LRESULT CTabCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message)
  {
  case TCM_SETPADDING:
  {
    const auto l = static_cast<DWORD_PTR>(lParam);
    m_state.padding = CSize(LOWORD(l), HIWORD(l));
    NotifyPeer(WndAspect::Content);
    return 0;
  }
  case WM_SIZE:
    // The rows of a multi-line strip follow its width.
    if (GetStyle() & TCS_MULTILINE)
      NotifyPeer(WndAspect::Content);
    break;
  case WM_DESTROY:
    m_state = CState{};
    break;
  default:
    break;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CTabCtrl::TakeOverFrom(CWnd& standIn)
{
  TakeOverState(*this, standIn, &CTabCtrl::m_state);
}

void CXTTabCtrl::SetTheme(int nTheme)
{
  if (!Exists("SetTheme"))
    return;
  // Kept outside m_state, so the reset on WM_DESTROY in CTabCtrl does not touch it.
  m_nTheme = nTheme;
  NotifyPeer(WndAspect::Content);
}

int CXTTabCtrl::GetTheme() const
{
  return Exists("GetTheme") ? m_nTheme : 0;
}

BOOL CXTTabCtrl::UserSelect(int nItem)
{
  if (!CTabCtrl::UserSelect(nItem))
    return FALSE;
  // Sent only after the base class has accepted the selection and sent its own notifications.
  // Their handlers may have destroyed the window, hence the handle check, or selected another tab,
  // which is why GetCurSel is sent instead of nItem.
  if (CWnd* pParent = GetSafeHwnd() ? GetParent() : nullptr)
    pParent->SendMessage(WM_XTP_TABSELCHANGE, static_cast<WPARAM>(GetDlgCtrlID()), GetCurSel());
  return TRUE;
}
