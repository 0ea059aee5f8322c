// CWnd's life, family and state: creation and destruction, children in tab order, style, text,
// visibility, geometry, focus, capture and timers.
#include "Window/Wnd.h"

#include "MessageBus.h"
#include "Numbers.h"
#include "WinApp.h"
#include "Script/FrontEnd.h"
#include "Window/WndRegistry.h"

#include <algorithm>
#include <iostream>
#include <cstring>
#include <stdexcept>

// Keeps the state of a window in the CWnd object itself and reports changes to an optional peer,
// which shows them. CreateEx fills the state, registers a handle and sends WM_CREATE; Realise
// later hands the window and its children to the front end; DestroyWindow undoes all of it. The
// parent's child list serves as both tab order and stacking order, and a separate list holds the
// children the parent owns. Setters typically check Exists, change the state, send a message where
// the platform has one, and then call NotifyPeer. Focus and capture are shared by all windows
// through CWndRegistry.
const CWnd CWnd::wndTop;

// The registry check skips an object whose handle now belongs to another one, as after
// TakeOverFrom. Derived parts are already gone here, so virtual calls made during this
// DestroyWindow end in CWnd's own versions; a class that needs its WM_DESTROY handling must
// destroy the window earlier.
CWnd::~CWnd()
{
  if (m_hWnd && CWndRegistry::Find(m_hWnd) == this)
    DestroyWindow();
}

// The guard of the methods below. The wrong thread is a programming error and throws, while a
// missing window is tolerated: the caller gets false and returns a neutral value, with a line on
// stderr in debug builds. Holding a handle is not enough; the registry must also map it back to
// this very object.
bool CWnd::Exists(const char* call) const
{
  if (!IsUiThread())
    throw std::logic_error(std::string("CWnd::") + call + " called outside the UI thread");
  if (m_hWnd && CWndRegistry::Find(m_hWnd) == this)
    return true;
#ifndef NDEBUG
  std::cerr << "CWnd::" << call << " on a window that does not exist\n";
#endif
  return false;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void* pContext)
{
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, void* lpParam)
{
  if (!IsUiThread())
    throw std::logic_error("CWnd::CreateEx called outside the UI thread");
  // An object stands for one window at a time; it can be created again after DestroyWindow has
  // cleared the handle.
  if (m_hWnd)
    return FALSE;
  if (pParentWnd && !pParentWnd->m_hWnd)
    return FALSE;
  m_strClassName = lpszClassName ? lpszClassName : "";
  m_strText = lpszWindowName ? lpszWindowName : "";
  m_dwStyle = dwStyle;
  m_dwExStyle = dwExStyle;
  m_rect = CRect(rect);
  m_nID = nID;
  // Only a window of this program can hold children; a child of another bus target (the toolkit's
  // frame) is a top-level window here, owned by that target.
  const bool ownParent = pParentWnd && CWndRegistry::Find(pParentWnd->m_hWnd) == pParentWnd;
  // Parent and owner exclude one another here: a WS_CHILD window under a parent of this program
  // gets m_pParent, other windows with a pParentWnd get just its handle as owner, and without
  // pParentWnd both stay null.
  m_pParent = (dwStyle & WS_CHILD) && ownParent ? pParentWnd : nullptr;
  m_hWndOwner = m_pParent || !pParentWnd ? nullptr : pParentWnd->m_hWnd;
  m_bRedraw = TRUE;
  // Registration and the entry in the parent's list come before WM_CREATE, so that its handler can
  // already use the handle, create children and be found by GetDlgItem. New children go to the
  // end, which makes creation order the tab order.
  m_hWnd = CWndRegistry::Register(*this);
  if (m_pParent)
    m_pParent->m_children.push_back(this);

  CREATESTRUCT cs;
  cs.lpCreateParams = lpParam;
  cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  // The platform's convention for child windows: the menu field carries the control's number.
  cs.hMenu = nID;
  cs.x = m_rect.left;
  cs.y = m_rect.top;
  cs.cx = m_rect.Width();
  cs.cy = m_rect.Height();
  cs.style = dwStyle;
  cs.dwExStyle = dwExStyle;
  cs.lpszName = m_strText;
  cs.lpszClass = m_strClassName;
  // A handler vetoes the creation with -1. The window is registered and listed by then, so the
  // full DestroyWindow is needed to take it back.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1)
  {
    DestroyWindow();
    return FALSE;
  }
  // A child added to a parent already on show is realised at once; otherwise it waits until the
  // parent's Realise walks down to it.
  if (m_pParent && m_pParent->m_bRealised)
    Realise();
  return TRUE;
}

BOOL CWnd::DestroyWindow()
{
  if (!Exists("DestroyWindow"))
    return FALSE;
  // Sent while the handle, the children and their state are still there, so a handler can read its
  // controls one last time.
  SendMessage(WM_DESTROY);
  DestroyChildren();
  // The peer hears of the end before it is released, and the children's peers have gone before it.
  NotifyPeer(WndAspect::Destroyed);
  m_pPeer.reset();
  for (UINT_PTR id : m_timers)
    GetWndFrontEnd().OnTimerChanged(*this, id, 0, false);
  m_timers.clear();
  CWndRegistry::Unregister(*this);
  // With the handle cleared, the destructor does not enter DestroyWindow a second time when
  // DetachFromParent deletes this object.
  m_hWnd = nullptr;
  m_hWndOwner = nullptr;
  m_bRealised = false;
  // Last: a child its parent owns is deleted here.
  DetachFromParent();
  return TRUE;
}

void CWnd::DestroyChildren()
{
  // Children destroy themselves out of the list; copy it first.
  const std::vector<CWnd*> children = m_children;
  for (CWnd* pChild : children)
    pChild->DestroyWindow();
  m_children.clear();
  m_ownedChildren.clear();
}

// May delete this object, so neither this method nor its caller may touch a member afterwards. The
// owning entry is looked up and m_pParent cleared before the erase for the same reason.
void CWnd::DetachFromParent()
{
  if (!m_pParent)
    return;
  auto& siblings = m_pParent->m_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  auto& owned = m_pParent->m_ownedChildren;
  const auto it = std::find_if(owned.begin(), owned.end(), [this](const auto& p) { return p.get() == this; });
  m_pParent = nullptr;
  if (it != owned.end())
    owned.erase(it); // deletes this object, whose window is gone already

}

// Takes over a child whose window was already created under this one. With any other parent the
// pointer is not stored, and the object is deleted when the parameter goes out of scope.
void CWnd::AdoptChild(std::unique_ptr<CWnd> pChild)
{
  if (pChild && pChild->m_pParent == this)
    m_ownedChildren.push_back(std::move(pChild));
}

// Windows of this program come first; any other handle is answered by the registry's Foreign.
// FromHandlePermanent leaves out that second step.
CWnd* CWnd::FromHandle(HWND hWnd)
{
  if (CWnd* pWnd = CWndRegistry::Find(hWnd))
    return pWnd;
  return CWndRegistry::Foreign(hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return CWndRegistry::Find(hWnd); }

CWnd* WindowOfHandle(HWND hWnd) { return CWnd::FromHandle(hWnd); }

// Asks the bus and not the window registry, so a bus target that has no CWnd counts as well.
BOOL IsWindow(HWND hWnd) { return hWnd && CMessageBus::Global().IsRegistered(hWnd); }

CWnd* AfxGetMainWnd() { return CWnd::FromHandle(GetMainWindow()); }

// Looks at direct children only, in tab order; if two share a number, the first one wins.
CWnd* CWnd::GetDlgItem(int nID) const
{
  if (!Exists("GetDlgItem"))
    return nullptr;
  for (CWnd* pChild : m_children)
    if (pChild->m_nID == static_cast<UINT>(nID))
      return pChild;
  return nullptr;
}

int CWnd::GetDlgCtrlID() const { return Exists("GetDlgCtrlID") ? static_cast<int>(m_nID) : 0; }

int CWnd::SetDlgCtrlID(int nID)
{
  if (!Exists("SetDlgCtrlID"))
    return 0;
  const int old = static_cast<int>(m_nID);
  m_nID = static_cast<UINT>(nID);
  return old;
}

CWnd* CWnd::GetParent() const
{
  if (!Exists("GetParent"))
    return nullptr;
  // A top-level window has no m_pParent and reports its owner instead, as on the platform.
  return m_pParent ? m_pParent : FromHandle(m_hWndOwner);
}

CWnd* CWnd::GetOwner() const
{
  if (!Exists("GetOwner"))
    return nullptr;
  // The owner goes first here, the reverse of GetParent: SetOwner can give a child an owner
  // besides its parent, and clearing that owner makes the parent the answer again.
  return m_hWndOwner ? FromHandle(m_hWndOwner) : m_pParent;
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
  if (Exists("SetOwner"))
    m_hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr;
}

// Climbs through parents and does not follow owners, so an owned dialog is its own top-level
// window.
CWnd* CWnd::GetTopLevelParent() const
{
  if (!Exists("GetTopLevelParent"))
    return nullptr;
  const CWnd* pWnd = this;
  while (pWnd->m_pParent)
    pWnd = pWnd->m_pParent;
  return const_cast<CWnd*>(pWnd);
}

// True for descendants at any depth; a window is not its own child.
BOOL CWnd::IsChild(const CWnd* pWnd) const
{
  if (!Exists("IsChild") || !pWnd)
    return FALSE;
  for (const CWnd* p = pWnd->m_pParent; p; p = p->m_pParent)
    if (p == this)
      return TRUE;
  return FALSE;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
  if (!Exists("GetNextDlgTabItem") || m_children.empty())
    return nullptr;
  const auto n = static_cast<int>(m_children.size());
  const auto found = std::find(m_children.begin(), m_children.end(), pWndCtl);
  // If pWndCtl is null or not a direct child, the start is set so that the first step lands on an
  // end of the list: going forward from n - 1 reaches 0, going back from 0 reaches n - 1.
  const int start = found == m_children.end() ? (bPrevious ? 0 : n - 1) : static_cast<int>(found - m_children.begin());
  const int step = bPrevious ? -1 : 1;
  for (int k = 1; k <= n; ++k)
  {
    // The extra + n keeps the index positive, as % keeps the sign in C++: with three children,
    // going back from 0 gives -1 % 3 = -1, then 2. As k runs up to n, the start itself is tried
    // last and is returned if it is the sole candidate.
    CWnd* pCandidate = m_children[static_cast<std::size_t>(((start + step * k) % n + n) % n)];
    const DWORD style = pCandidate->m_dwStyle;
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED))
      return pCandidate;
  }
  return nullptr;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
  if (!Exists("ShowWindow"))
    return FALSE;
  // Both values are 0 or 1, so they can be compared directly. Every command but SW_HIDE counts as
  // showing, and the return value is the former visibility, not success.
  const BOOL wasVisible = (m_dwStyle & WS_VISIBLE) != 0;
  const BOOL show = nCmdShow != SW_HIDE;
  if (show == wasVisible)
    return wasVisible;
  m_dwStyle = show ? (m_dwStyle | WS_VISIBLE) : (m_dwStyle & ~WS_VISIBLE);
  // The style bit is changed first, so a handler that asks for visibility sees the new state.
  SendMessage(WM_SHOWWINDOW, static_cast<WPARAM>(show), 0);
  // A hidden window must not keep the focus, nor may a control inside it. The focus is cleared
  // directly, without WM_KILLFOCUS.
  if (!show && CWndRegistry::Focus() && (CWndRegistry::Focus() == this || IsChild(CWndRegistry::Focus())))
    CWndRegistry::Focus() = nullptr;
  NotifyPeer(WndAspect::Visible);
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
  if (!Exists("IsWindowVisible"))
    return FALSE;
  // One hidden ancestor is enough to make the window invisible, although its own WS_VISIBLE bit
  // stays set.
  for (const CWnd* p = this; p; p = p->m_pParent)
    if (!(p->m_dwStyle & WS_VISIBLE))
      return FALSE;
  return TRUE;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
  if (!Exists("EnableWindow"))
    return FALSE;
  const BOOL wasDisabled = (m_dwStyle & WS_DISABLED) != 0;
  if (bEnable == wasDisabled)
  {
    m_dwStyle = bEnable ? (m_dwStyle & ~WS_DISABLED) : (m_dwStyle | WS_DISABLED);
    if (!bEnable && CWndRegistry::Focus() == this)
      CWndRegistry::Focus() = nullptr;
    NotifyPeer(WndAspect::Enabled);
  }
  // Tells whether the window was disabled before the call, not whether the call succeeded.
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return Exists("IsWindowEnabled") && !(m_dwStyle & WS_DISABLED); }

DWORD CWnd::GetStyle() const { return Exists("GetStyle") ? m_dwStyle : 0; }
DWORD CWnd::GetExStyle() const { return Exists("GetExStyle") ? m_dwExStyle : 0; }

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT /*nFlags*/)
{
  if (!Exists("ModifyStyle"))
    return FALSE;
  // Removal comes before adding, so a bit named in both ends up set: 0x5 with remove 0x1 and add
  // 0x3 gives 0x7. FALSE also means that nothing changed, and the peer is then left alone.
  const DWORD style = (m_dwStyle & ~dwRemove) | dwAdd;
  if (style == m_dwStyle)
    return FALSE;
  m_dwStyle = style;
  NotifyPeer(WndAspect::Style);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT /*nFlags*/)
{
  if (!Exists("ModifyStyleEx"))
    return FALSE;
  const DWORD style = (m_dwExStyle & ~dwRemove) | dwAdd;
  if (style == m_dwExStyle)
    return FALSE;
  m_dwExStyle = style;
  NotifyPeer(WndAspect::Style);
  return TRUE;
}

// Goes through WM_SETTEXT so that a window class can handle its text itself; a null pointer
// becomes an empty text. StoreWindowText is the direct way, which sends no message and skips the
// peer when the text is the same.
void CWnd::SetWindowText(LPCTSTR lpszString)
{
  if (Exists("SetWindowText"))
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString ? lpszString : ""));
}

void CWnd::StoreWindowText(const CString& text)
{
  if (m_strText == text)
    return;
  m_strText = text;
  NotifyPeer(WndAspect::Text);
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
  if (!lpszStringBuf || nMaxCount <= 0)
    return 0;
  // Terminated before the window check, so the caller's buffer holds a valid string even when
  // there is no window.
  lpszStringBuf[0] = '\0';
  if (!Exists("GetWindowText"))
    return 0;
  // One place is kept for the terminator: a text of 5 characters with nMaxCount 4 copies 3, ends
  // the string at index 3 and returns 3.
  const int n = std::min(m_strText.GetLength(), nMaxCount - 1);
  std::memcpy(lpszStringBuf, m_strText.GetString(), static_cast<std::size_t>(n));
  lpszStringBuf[n] = '\0';
  return n;
}

void CWnd::GetWindowText(CString& rString) const { rString = Exists("GetWindowText") ? m_strText : CString(); }

int CWnd::GetWindowTextLength() const { return Exists("GetWindowTextLength") ? m_strText.GetLength() : 0; }

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
  if (CWnd* pItem = GetDlgItem(nID))
    pItem->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
  rString.Empty();
  if (CWnd* pItem = GetDlgItem(nID))
    pItem->GetWindowText(rString);
  return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
  CString text;
  // The same bits read two ways: 0xFFFFFFFF is written as "-1" when signed and as "4294967295"
  // when not.
  if (bSigned)
    text.Format("%d", static_cast<int>(nValue));
  else
    text.Format("%u", nValue);
  SetDlgItemText(nID, text);
}

// Returns 0 both for the number zero and on failure; lpTrans tells them apart and is set to TRUE
// only at the end. " 42 " gives 42, while an empty text, "12a", and "-5" without bSigned all fail.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
  if (lpTrans)
    *lpTrans = FALSE;
  CString text;
  GetDlgItemText(nID, text);
  text.Trim();
  if (text.IsEmpty())
    return 0;
  char* end = nullptr;
  const LONG value = _tcstol(text, &end, 10);
  if (!end || *end != '\0' || (!bSigned && value < 0))
    return 0;
  if (lpTrans)
    *lpTrans = TRUE;
  return static_cast<UINT>(value);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
  if (CWnd* pItem = GetDlgItem(nIDButton))
    pItem->SendMessage(BM_SETCHECK, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
  CWnd* pItem = GetDlgItem(nIDButton);
  // A missing control gives the same answer as an unchecked one.
  return pItem ? static_cast<UINT>(pItem->SendMessage(BM_GETCHECK)) : 0;
}

// Clears the rest of the range as it sets the one. Numbers in between without a control are passed
// over, and an nIDCheckButton outside the range leaves all of them unchecked.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    if (IsDlgButtonChecked(id) == BST_CHECKED)
      return id;
  return 0;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL /*bRepaint*/)
{
  SetWindowPos(nullptr, x, y, nWidth, nHeight, SWP_NOZORDER);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
  if (lpRect)
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

// The rectangle is relative to the parent's origin, or to the screen for a top-level window. All
// state is changed before WM_MOVE and WM_SIZE go out, so their handlers read the final rectangle,
// and the peer gets one Geometry notice at the end.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
  if (!Exists("SetWindowPos"))
    return FALSE;
  const CRect old = m_rect;
  if (!(nFlags & SWP_NOMOVE))
    m_rect.MoveToXY(x, y);
  if (!(nFlags & SWP_NOSIZE))
  {
    // Measured from the left and top just moved, so the move must come first: {10,10,110,60} sent
    // to (30,40) with size 50 x 20 becomes {30,40,80,60}.
    m_rect.right = m_rect.left + cx;
    m_rect.bottom = m_rect.top + cy;
  }
  bool reordered = false;
  if (!(nFlags & SWP_NOZORDER) && m_pParent)
  {
    // This also changes the tab order, as both use one list. The window is taken out before its
    // new place is looked up, since erasing shifts the others: A after C in {A,B,C} goes through
    // {B,C} to {B,C,A}. Null or wndTop means the front, an unknown sibling the end.
    auto& siblings = m_pParent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    auto at = siblings.begin();
    if (pWndInsertAfter && pWndInsertAfter != &wndTop)
    {
      const auto after = std::find(siblings.begin(), siblings.end(), pWndInsertAfter);
      at = after == siblings.end() ? siblings.end() : after + 1;
    }
    siblings.insert(at, this);
    reordered = true;
  }
  if (nFlags & SWP_SHOWWINDOW)
    ShowWindow(SW_SHOW);
  if (nFlags & SWP_HIDEWINDOW)
    ShowWindow(SW_HIDE);
  // The message carries 16 bits a coordinate, so a left edge of -8 travels as 0xFFF8 and the
  // receiver has to extend the sign.
  if (old.TopLeft() != m_rect.TopLeft())
    SendMessage(WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(m_rect.left), static_cast<WORD>(m_rect.top)));
  if (old.Size() != m_rect.Size())
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(m_rect.Width()), static_cast<WORD>(m_rect.Height())));
  if (reordered || !(old == m_rect))
    NotifyPeer(WndAspect::Geometry);
  return TRUE;
}

// The model has no frame: the client area is the whole window, moved to (0,0). GetWindowRect and
// the conversions below rely on both sharing one origin.
void CWnd::GetClientRect(LPRECT lpRect) const
{
  if (!lpRect)
    return;
  *lpRect = Exists("GetClientRect") ? RECT{0, 0, m_rect.Width(), m_rect.Height()} : RECT{};
}

// Adds up the offsets of all parents: a control at (10,20) in a top-level window at (100,50)
// starts at (110,70).
CPoint CWnd::ClientOriginOnScreen() const
{
  CPoint origin = m_rect.TopLeft();
  for (const CWnd* p = m_pParent; p; p = p->m_pParent)
    origin.Offset(p->m_rect.left, p->m_rect.top);
  return origin;
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
  if (!lpRect)
    return;
  if (!Exists("GetWindowRect"))
  {
    *lpRect = RECT{};
    return;
  }
  *lpRect = CRect(ClientOriginOnScreen(), m_rect.Size());
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
  if (!lpPoint || !Exists("ClientToScreen"))
    return;
  const CPoint origin = ClientOriginOnScreen();
  lpPoint->x += origin.x;
  lpPoint->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
  if (!lpRect || !Exists("ClientToScreen"))
    return;
  const CPoint origin = ClientOriginOnScreen();
  static_cast<CRect*>(lpRect)->OffsetRect(origin.x, origin.y);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
  if (!lpPoint || !Exists("ScreenToClient"))
    return;
  const CPoint origin = ClientOriginOnScreen();
  lpPoint->x -= origin.x;
  lpPoint->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
  if (!lpRect || !Exists("ScreenToClient"))
    return;
  const CPoint origin = ClientOriginOnScreen();
  static_cast<CRect*>(lpRect)->OffsetRect(-origin.x, -origin.y);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
  if (!lpPoint || !Exists("MapWindowPoints"))
    return;
  // The shift is this origin minus the target's; from the control at (110,70) to its window at
  // (100,50) it is (10,20). With a null target nothing is subtracted and the points end up in
  // screen coordinates.
  CPoint delta = ClientOriginOnScreen();
  if (pwndTo && pwndTo->Exists("MapWindowPoints"))
    delta -= CSize(pwndTo->ClientOriginOnScreen().x, pwndTo->ClientOriginOnScreen().y);
  for (UINT i = 0; i < nCount; ++i)
  {
    lpPoint[i].x += delta.x;
    lpPoint[i].y += delta.y;
  }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
  if (lpRect)
    MapWindowPoints(pwndTo, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
  if (!Exists("CenterWindow"))
    return;
  CRect area(CPoint(0, 0), GetWndFrontEnd().GetScreenSize());
  // An owner counts only if it is a window of this program; otherwise the area stays the whole
  // screen.
  CWnd* pCentre = pAlternateOwner ? pAlternateOwner : (m_pParent ? m_pParent : FromHandlePermanent(m_hWndOwner));
  if (pCentre && pCentre->m_hWnd && CWndRegistry::Find(pCentre->m_hWnd) == pCentre)
    pCentre->GetWindowRect(&area);
  // Worked out in screen coordinates: a 200 x 100 window in an 800 x 600 area goes to (300,250). A
  // child is converted to its parent's coordinates below, as SetWindowPos expects.
  CRect target(CPoint(area.CenterPoint().x - m_rect.Width() / 2, area.CenterPoint().y - m_rect.Height() / 2), m_rect.Size());
  if (m_pParent)
    m_pParent->ScreenToClient(&target);
  SetWindowPos(nullptr, target.left, target.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Asks the peer to redraw the whole window; partial rectangles are not tracked. Requests made
// while SetRedraw is off are dropped, and switching it on again sends a single one in their place.
void CWnd::Invalidate(BOOL /*bErase*/)
{
  if (Exists("Invalidate") && m_bRedraw)
    NotifyPeer(WndAspect::Redraw);
}

void CWnd::InvalidateRect(LPCRECT /*lpRect*/, BOOL bErase) { Invalidate(bErase); }

void CWnd::UpdateWindow() { Invalidate(); }

BOOL CWnd::RedrawWindow(LPCRECT /*lpRectUpdate*/, void* /*prgnUpdate*/, UINT /*flags*/)
{
  if (!Exists("RedrawWindow"))
    return FALSE;
  Invalidate();
  return TRUE;
}

void CWnd::SetRedraw(BOOL bRedraw)
{
  if (!Exists("SetRedraw"))
    return;
  const BOOL wasOn = m_bRedraw;
  m_bRedraw = bRedraw ? TRUE : FALSE;
  if (m_bRedraw && !wasOn)
    NotifyPeer(WndAspect::Redraw);
}

void CWnd::SetFont(CFont* pFont, BOOL /*bRedraw*/)
{
  if (!Exists("SetFont"))
    return;
  // Kept as a plain pointer without ownership, so the font must outlive its use by the window.
  m_pFont = pFont;
  NotifyPeer(WndAspect::Font);
}

CFont* CWnd::GetFont() const
{
  if (!Exists("GetFont"))
    return nullptr;
  // A window without a font of its own takes the nearest ancestor's; null means that none of them
  // has one.
  for (const CWnd* p = this; p; p = p->m_pParent)
    if (p->m_pFont)
      return p->m_pFont;
  return nullptr;
}

CSize CWnd::GetTextExtent(const CString& text) const
{
  return Exists("GetTextExtent") ? GetWndFrontEnd().GetTextExtent(*this, text) : CSize();
}

CWnd* CWnd::SetFocus()
{
  CWnd* pOld = CWndRegistry::Focus();
  if (!Exists("SetFocus") || pOld == this)
    return pOld;
  // While focus notifications are held, the focus still moves and the peers still hear of it, but
  // the two messages are left out.
  const bool notify = CWndRegistry::FocusNotificationsHeld() == 0;
  // Set before the messages, so that GetFocus already gives the new window inside the WM_KILLFOCUS
  // handler, and a SetFocus made there is noticed by the check below.
  CWndRegistry::Focus() = this;
  if (pOld && notify)
    pOld->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hWnd));
  // A handler of the kill-focus notification may have moved the focus on.
  if (CWndRegistry::Focus() == this && notify)
    SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(pOld ? pOld->m_hWnd : nullptr));
  if (pOld)
    pOld->NotifyPeer(WndAspect::Focus);
  NotifyPeer(WndAspect::Focus);
  return pOld;
}

CWnd* CWnd::GetFocus() { return CWndRegistry::Focus(); }

CWnd* CWnd::SetCapture()
{
  CWnd* pOld = CWndRegistry::Capture();
  if (Exists("SetCapture"))
    CWndRegistry::Capture() = this;
  return pOld;
}

CWnd* CWnd::GetCapture() { return CWndRegistry::Capture(); }

// Clears the capture whichever window holds it.
BOOL ReleaseCapture()
{
  CWndRegistry::Capture() = nullptr;
  return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* /*lpfnTimer*/)
{
  if (!Exists("SetTimer"))
    return 0;
  // A number already in use keeps its one entry, and the front end is told again with the new
  // interval.
  m_timers.insert(nIDEvent);
  GetWndFrontEnd().OnTimerChanged(*this, nIDEvent, nElapse, true);
  return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
  // The front end hears of the stop only if this window really had the timer.
  if (!Exists("KillTimer") || m_timers.erase(nIDEvent) == 0)
    return FALSE;
  GetWndFrontEnd().OnTimerChanged(*this, nIDEvent, 0, false);
  return TRUE;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
  return ShowMessageBox(CString(lpszText), lpszCaption ? CString(lpszCaption) : CString(AfxGetApp()->m_pszAppName), nType);
}

void CWnd::BeginWaitCursor() { AfxGetApp()->BeginWaitCursor(); }
void CWnd::EndWaitCursor() { AfxGetApp()->EndWaitCursor(); }

void CWnd::AttachPeer(std::unique_ptr<IWndPeer> pPeer) { m_pPeer = std::move(pPeer); }

void CWnd::Realise()
{
  if (!Exists("Realise") || m_bRealised)
    return;
  // Set before the front end is called: a repeated call then returns at once, and a child created
  // during that call is realised by CreateEx. The parent goes before its children, which are
  // copied first as the list may change meanwhile.
  m_bRealised = true;
  GetWndFrontEnd().Realise(*this);
  const std::vector<CWnd*> children = m_children;
  for (CWnd* pChild : children)
    pChild->Realise();
}

void CWnd::NotifyPeer(WndAspect aspect)
{
  if (m_pPeer)
    m_pPeer->OnModelChanged(*this, aspect);
}

void CWnd::TakeOverFrom(CWnd& standIn)
{
  if (&standIn == this || !standIn.Exists("TakeOverFrom"))
    return;
  // A window this object already had goes first, since its handle is overwritten next.
  if (m_hWnd && CWndRegistry::Find(m_hWnd) == this)
    DestroyWindow();
  m_hWnd = standIn.m_hWnd;
  m_pParent = standIn.m_pParent;
  m_hWndOwner = standIn.m_hWndOwner;
  m_children = std::move(standIn.m_children);
  for (CWnd* pChild : m_children)
    pChild->m_pParent = this;
  m_ownedChildren = std::move(standIn.m_ownedChildren);
  m_strClassName = standIn.m_strClassName;
  m_strText = standIn.m_strText;
  m_nID = standIn.m_nID;
  m_dwStyle = standIn.m_dwStyle;
  m_dwExStyle = standIn.m_dwExStyle;
  m_rect = standIn.m_rect;
  m_pFont = standIn.m_pFont;
  m_timers = std::move(standIn.m_timers);
  m_pPeer = std::move(standIn.m_pPeer);
  m_bRealised = standIn.m_bRealised;
  m_bRedraw = standIn.m_bRedraw;
  CWndRegistry::Rebind(m_hWnd, *this);
  if (m_pParent)
  {
    // Replaced in place to keep the position in the tab order. This object is not added to the
    // parent's owned children, so its lifetime stays with whoever holds it.
    std::replace(m_pParent->m_children.begin(), m_pParent->m_children.end(), &standIn, this);
    auto& owned = m_pParent->m_ownedChildren;
    const auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &standIn; });
    standIn.m_hWnd = nullptr;
    standIn.m_pParent = nullptr;
    if (it != owned.end())
      owned.erase(it); // deletes the stand-in
  }
  else
  {
    standIn.m_hWnd = nullptr;
  }
  NotifyPeer(WndAspect::Content);
}
