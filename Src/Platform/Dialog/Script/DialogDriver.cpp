// The driver's generic user actions.
#include "Script/DialogDriver.h"

#include "MessageBox.h"
#include "Window/Input.h"
#include "Window/Wnd.h"

CWnd* CDialogDriver::Item(UINT nID) const { return m_wnd.GetDlgItem(static_cast<int>(nID)); }

namespace
{
bool Usable(const CWnd* pWnd) { return pWnd && pWnd->IsWindowVisible() && pWnd->IsWindowEnabled(); }

MSG InputMessage(const CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam = 0)
{
  MSG msg;
  msg.hwnd = wnd.m_hWnd;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  return msg;
}

// Keys held for the length of one action.
class CHeldKeys
{
public:
  explicit CHeldKeys(std::initializer_list<UINT> keys) : m_keys(keys)
  {
    for (UINT vk : m_keys)
      SetKeyHeld(vk, true);
  }
  ~CHeldKeys()
  {
    for (UINT vk : m_keys)
      SetKeyHeld(vk, false);
  }
  CHeldKeys(const CHeldKeys&) = delete;
  CHeldKeys& operator=(const CHeldKeys&) = delete;

private:
  std::initializer_list<UINT> m_keys;
};
} // namespace

BOOL CDialogDriver::Click(UINT nID)
{
  CWnd* pItem = Item(nID);
  if (!Usable(pItem))
    return FALSE;
  CRect rect;
  pItem->GetClientRect(&rect);
  const CPoint centre = rect.CenterPoint();
  const LPARAM point = MAKELPARAM(static_cast<WORD>(centre.x), static_cast<WORD>(centre.y));
  MSG press = InputMessage(*pItem, WM_LBUTTONDOWN, MK_LBUTTON, point);
  if (CWnd::WalkPreTranslateTree(pItem->GetTopLevelParent()->m_hWnd, &press))
    return TRUE;
  if (!Usable(Item(nID)))
    return TRUE;
  if (pItem->GetStyle() & WS_TABSTOP)
    pItem->SetFocus();
  pItem->SendMessage(BM_CLICK);
  return TRUE;
}

BOOL CDialogDriver::SetText(UINT nID, const CString& text)
{
  CWnd* pItem = Item(nID);
  if (!Usable(pItem))
    return FALSE;
  pItem->SetFocus();
  pItem->SetWindowText(text);
  return TRUE;
}

BOOL CDialogDriver::KillFocus(UINT nID)
{
  CWnd* pItem = Item(nID);
  if (!pItem || CWnd::GetFocus() != pItem)
    return FALSE;
  m_wnd.SetFocus();
  return TRUE;
}

BOOL CDialogDriver::Tab(BOOL bBackward)
{
  CWnd* pFocus = CWnd::GetFocus();
  CWnd* pTarget = pFocus && (pFocus == &m_wnd || m_wnd.IsChild(pFocus)) ? pFocus : &m_wnd;
  CHeldKeys held(bBackward ? std::initializer_list<UINT>{VK_SHIFT} : std::initializer_list<UINT>{});
  DeliverInput(InputMessage(*pTarget, WM_KEYDOWN, VK_TAB));
  return TRUE;
}

BOOL CDialogDriver::Key(UINT nID, UINT vk, std::initializer_list<UINT> held)
{
  CWnd* pItem = Item(nID);
  if (!Usable(pItem))
    return FALSE;
  pItem->SetFocus();
  CHeldKeys keys(held);
  DeliverInput(InputMessage(*pItem, WM_KEYDOWN, vk));
  return TRUE;
}

BOOL CDialogDriver::FireTimer(UINT_PTR nIDEvent)
{
  if (!m_wnd.HasTimer(nIDEvent))
    return FALSE;
  m_wnd.SendMessage(WM_TIMER, nIDEvent);
  return TRUE;
}

void CDialogDriver::Size(int cx, int cy) { m_wnd.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER); }

void CDialogDriver::Ok()
{
  if (!Click(IDOK))
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDOK), static_cast<WORD>(BN_CLICKED)));
}

void CDialogDriver::Cancel()
{
  if (!Click(IDCANCEL))
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), static_cast<WORD>(BN_CLICKED)));
}

void CDialogDriver::Close() { m_wnd.SendMessage(WM_CLOSE); }
