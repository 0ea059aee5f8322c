// Range, position and drags of sliders.
#include "Controls/SliderCtrl.h"

#include "Controls/StandIn.h"

#include <algorithm>

// Keeps a slider's range, position and tick frequency in m_state and reports user drags to the
// parent as scroll messages. SetPos from code only updates the state and the peer, whereas
// UserSetPos stores the position first and then calls Scroll, so a handler that asks GetPos
// already sees the new value.
BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("msctls_trackbar32", "", dwStyle, rect, pParentWnd, nID);
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL /*bRedraw*/)
{
  if (!Exists("SetRange"))
    return;
  m_state.nMin = nMin;
  // A maximum below the minimum is raised to it, which keeps the ends ordered for each std::clamp
  // on the position.
  m_state.nMax = std::max(nMin, nMax);
  m_state.nPos = std::clamp(m_state.nPos, m_state.nMin, m_state.nMax);
  NotifyPeer(WndAspect::Content);
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
  nMin = nMax = 0;
  if (!Exists("GetRange"))
    return;
  nMin = m_state.nMin;
  nMax = m_state.nMax;
}

void CSliderCtrl::SetPos(int nPos)
{
  if (!Exists("SetPos"))
    return;
  m_state.nPos = std::clamp(nPos, m_state.nMin, m_state.nMax);
  NotifyPeer(WndAspect::Content);
}

int CSliderCtrl::GetPos() const { return Exists("GetPos") ? m_state.nPos : 0; }

void CSliderCtrl::SetTicFreq(int nFreq)
{
  if (!Exists("SetTicFreq"))
    return;
  m_state.nTicFreq = nFreq;
  NotifyPeer(WndAspect::Content);
}

int CSliderCtrl::GetTicFreq() const { return Exists("GetTicFreq") ? m_state.nTicFreq : 0; }

// The message goes to the parent, not to the slider, with the slider's handle in lParam so that a
// parent of several sliders can tell them apart. Without a parent nothing is sent.
void CSliderCtrl::Scroll(UINT nCode, int nPos)
{
  if (CWnd* pParent = GetParent())
    pParent->SendMessage((GetStyle() & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL,
                         MAKEWPARAM(static_cast<WORD>(nCode), static_cast<WORD>(nPos)),
                         reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CSliderCtrl::UserSetPos(int nPos, BOOL bFinal)
{
  if (!Exists("UserSetPos") || !IsWindowEnabled())
    return;
  SetPos(nPos);
  // Sends the stored position rather than nPos: a drag to 130 in a range of 0 to 100 reports 100.
  Scroll(TB_THUMBTRACK, m_state.nPos);
  // The parent's handler may have destroyed the window during the first message, so the handle is
  // checked again. TB_ENDTRACK carries 0, not the position.
  if (bFinal && GetSafeHwnd())
    Scroll(TB_ENDTRACK, 0);
}

LRESULT CSliderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_DESTROY)
    m_state = CState{};
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CSliderCtrl::TakeOverFrom(CWnd& standIn)
{
  if (auto* pSlider = StandInOf<CSliderCtrl>(standIn, *this))
    m_state = pSlider->m_state;
  CWnd::TakeOverFrom(standIn);
}
