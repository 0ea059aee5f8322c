// CWnd's message dispatch: the bus calls, the map lookup with reflection of child notifications,
// the default behaviour, the pre-translate chain and the standard handlers' base behaviour.
#include "Window/Wnd.h"

#include "MessageBus.h"
#include "Window/WndRegistry.h"

#include <set>

const CMessageMap* CCmdTarget::GetThisMessageMap()
{
  static const CMessageMap map;
  return &map;
}

const CMessageEntry* CCmdTarget::FindMessageEntry(MessageEntryKind kind, UINT message, UINT code, UINT id) const
{
  for (const CMessageMap* pMap = GetMessageMap(); pMap; pMap = pMap->pBase)
    for (const CMessageEntry& entry : pMap->entries)
      if (entry.Matches(kind, message, code, id))
        return &entry;
  return nullptr;
}

BOOL CCmdTarget::RunMessageEntry(MessageEntryKind kind, const CMessageCall& call)
{
  const CMessageEntry* pEntry = FindMessageEntry(kind, call.message, call.code, call.id);
  if (!pEntry)
    return FALSE;
  const LRESULT result = pEntry->handler(*this, call);
  if (call.pResult && kind == MessageEntryKind::Message)
    *call.pResult = result;
  return TRUE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode)
{
  CMessageCall call;
  call.message = WM_COMMAND;
  call.id = nID;
  call.code = static_cast<UINT>(nCode);
  return RunMessageEntry(MessageEntryKind::Command, call);
}

const CMessageMap* CWnd::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CWnd>(CCmdTarget::GetThisMessageMap()).Build();
  return &map;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
  return m_hWnd ? ::SendMessage(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
  return m_hWnd ? ::PostMessage(m_hWnd, message, wParam, lParam) : FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL /*bOnlyPerm*/)
{
  if (!Exists("SendMessageToDescendants"))
    return;
  const std::vector<CWnd*> children = m_children;
  for (CWnd* pChild : children)
  {
    pChild->SendMessage(message, wParam, lParam);
    if (bDeep && pChild->m_hWnd)
      pChild->SendMessageToDescendants(message, wParam, lParam, bDeep);
  }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result))
    result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  if (message == WM_COMMAND)
    return OnCommand(wParam, lParam);
  if (message == WM_NOTIFY)
    return OnNotify(wParam, lParam, pResult);
  CMessageCall call;
  call.message = message;
  call.wParam = wParam;
  call.lParam = lParam;
  call.pResult = pResult;
  return RunMessageEntry(MessageEntryKind::Message, call);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
  switch (message)
  {
  case WM_SETTEXT:
    StoreWindowText(CString(reinterpret_cast<LPCTSTR>(lParam)));
    return TRUE;
  case WM_CLOSE:
    DestroyWindow();
    return 0;
  case BM_CLICK:
    // A push: a button kind without its own class just tells its parent.
    if (IsWindowEnabled())
      NotifyParentCommand(BN_CLICKED);
    return 0;
  default:
    return 0;
  }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
  const auto w = static_cast<DWORD_PTR>(wParam);
  if (CWnd* pChild = FromHandlePermanent(reinterpret_cast<HWND>(lParam)))
    if (pChild->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
      return TRUE;
  return OnCmdMsg(LOWORD(w), HIWORD(w));
}

BOOL CWnd::OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT* pResult)
{
  auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
  if (!pHeader)
    return FALSE;
  if (CWnd* pChild = FromHandlePermanent(pHeader->hwndFrom))
    if (pChild->OnChildNotify(WM_NOTIFY, 0, lParam, pResult))
      return TRUE;
  CMessageCall call;
  call.message = WM_NOTIFY;
  call.lParam = lParam;
  call.id = static_cast<UINT>(pHeader->idFrom);
  call.code = pHeader->code;
  call.pResult = pResult;
  return RunMessageEntry(MessageEntryKind::Notify, call);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  CMessageCall call;
  call.message = message;
  call.wParam = wParam;
  call.lParam = lParam;
  call.pResult = pResult;
  if (message == WM_COMMAND)
  {
    call.id = LOWORD(static_cast<DWORD_PTR>(wParam));
    call.code = HIWORD(static_cast<DWORD_PTR>(wParam));
    return RunMessageEntry(MessageEntryKind::ReflectCommand, call);
  }
  if (message == WM_NOTIFY && lParam)
  {
    call.code = reinterpret_cast<NMHDR*>(lParam)->code;
    return RunMessageEntry(MessageEntryKind::ReflectNotify, call);
  }
  return FALSE;
}

void CWnd::NotifyParentCommand(UINT code)
{
  if (Exists("NotifyParentCommand") && m_pParent)
    m_pParent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_nID), static_cast<WORD>(code)),
                           reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CWnd::NotifyParent(NMHDR& header, UINT code)
{
  if (!Exists("NotifyParent") || !m_pParent)
    return 0;
  header.hwndFrom = m_hWnd;
  header.idFrom = m_nID;
  header.code = code;
  // Records live on the sender's stack: always sent, never posted.
  return m_pParent->SendMessage(WM_NOTIFY, m_nID, reinterpret_cast<LPARAM>(&header));
}

const CWndMessage* CWnd::GetCurrentMessage() { return CWndRegistry::CurrentMessage(); }

LRESULT CWnd::Default()
{
  const CWndMessage* pMsg = GetCurrentMessage();
  return pMsg ? DefWindowProc(pMsg->message, pMsg->wParam, pMsg->lParam) : 0;
}

BOOL CWnd::PreTranslateMessage(MSG* /*pMsg*/) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
  if (!pMsg)
    return FALSE;
  for (CWnd* pWnd = FromHandlePermanent(pMsg->hwnd); pWnd; pWnd = pWnd->m_pParent)
  {
    if (pWnd->PreTranslateMessage(pMsg))
      return TRUE;
    if (pWnd->m_hWnd == hWndStop)
      break;
  }
  return FALSE;
}

namespace
{
std::set<UINT>& HeldKeys()
{
  static std::set<UINT> keys;
  return keys;
}
} // namespace

SHORT GetKeyState(int vk) { return HeldKeys().count(static_cast<UINT>(vk)) ? static_cast<SHORT>(0x8000) : 0; }

void SetKeyHeld(UINT vk, bool bHeld)
{
  if (bHeld)
    HeldKeys().insert(vk);
  else
    HeldKeys().erase(vk);
}

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }

BOOL CWnd::IsDialogMessage(LPMSG /*lpMsg*/) { return FALSE; }
