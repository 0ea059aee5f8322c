// Range, position and arrow presses of spin controls.
#include "Controls/SpinButtonCtrl.h"

#include "Controls/StandIn.h"

// Keeps a spin control's range, position and buddy handle in m_state. SetPos and UserDelta both
// store through StorePos, which clamps, informs the peer and writes the buddy's text. The ends are
// kept as given, even reversed, so limits are taken from Low() and High(). UserDelta asks the
// parent before it moves anything.
BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("msctls_updown32", "", dwStyle, rect, pParentWnd, nID);
}

void CSpinButtonCtrl::StorePos(int nPos)
{
  m_state.nPos = std::clamp(nPos, Low(), High());
  NotifyPeer(WndAspect::Content);
  // The buddy is held as a handle and looked up at each use, so a window that no longer resolves
  // is skipped.
  if ((GetStyle() & UDS_SETBUDDYINT) && m_state.hBuddy)
    if (CWnd* pBuddy = CWnd::FromHandlePermanent(m_state.hBuddy))
    {
      CString text;
      text.Format("%d", m_state.nPos);
      pBuddy->SetWindowText(text);
    }
}

void CSpinButtonCtrl::SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
  if (!Exists("SetRange32"))
    return;
  m_state.nLower = nLower;
  m_state.nUpper = nUpper;
  // Clamps directly instead of calling StorePos, so a change of range leaves the buddy's text as
  // it was even if the position moves.
  m_state.nPos = std::clamp(m_state.nPos, Low(), High());
  NotifyPeer(WndAspect::Content);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
  lower = upper = 0;
  if (!Exists("GetRange"))
    return;
  lower = m_state.nLower;
  upper = m_state.nUpper;
}

int CSpinButtonCtrl::SetPos(int nPos)
{
  if (!Exists("SetPos"))
    return 0;
  const int previous = m_state.nPos;
  StorePos(nPos);
  return previous;
}

int CSpinButtonCtrl::GetPos() const { return Exists("GetPos") ? m_state.nPos : 0; }

int CSpinButtonCtrl::GetPos32(BOOL* lpbError) const
{
  const bool exists = Exists("GetPos32");
  // The error flag tells a failed call apart from a real position of 0.
  if (lpbError)
    *lpbError = exists ? FALSE : TRUE;
  return exists ? m_state.nPos : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
  if (!Exists("SetBuddy"))
    return nullptr;
  CWnd* pPrevious = CWnd::FromHandlePermanent(m_state.hBuddy);
  m_state.hBuddy = pWndBuddy ? pWndBuddy->GetSafeHwnd() : nullptr;
  return pPrevious;
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return Exists("GetBuddy") ? CWnd::FromHandlePermanent(m_state.hBuddy) : nullptr; }

void CSpinButtonCtrl::UserDelta(int nDelta)
{
  if (!Exists("UserDelta") || !IsWindowEnabled())
    return;
  NMUPDOWN nm;
  nm.iPos = m_state.nPos;
  nm.iDelta = nDelta;
  // A non-zero result refuses the move, and the handler may also have destroyed the window.
  if (NotifyParent(nm.hdr, UDN_DELTAPOS) != 0 || !GetSafeHwnd())
    return;
  // Position and delta are read after the notification, so changes made by the handler count. The
  // 64-bit sum cannot overflow.
  long long target = static_cast<long long>(m_state.nPos) + nm.iDelta;
  const long long low = Low();
  const long long high = High();
  // Wrapping lands on the opposite end and drops the excess: in 0 to 100, position 98 with delta 5
  // goes to 0, not 2. Without UDS_WRAP the clamp below stops it at 100.
  if ((GetStyle() & UDS_WRAP) && (target < low || target > high))
    target = target > high ? low : high;
  StorePos(static_cast<int>(std::clamp(target, low, high)));
}

LRESULT CSpinButtonCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_DESTROY)
    m_state = CState{};
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CSpinButtonCtrl::TakeOverFrom(CWnd& standIn)
{
  if (auto* pSpin = StandInOf<CSpinButtonCtrl>(standIn, *this))
    m_state = pSpin->m_state;
  CWnd::TakeOverFrom(standIn);
}
