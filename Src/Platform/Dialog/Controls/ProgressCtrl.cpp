// Range, position and steps of progress bars.
#include "Controls/ProgressCtrl.h"

#include "Controls/StandIn.h"

#include <algorithm>

// Holds a progress bar's range, position and step in m_state and tells the peer when the range or
// position is set. SetRange32, SetPos and StepIt clamp what they store, so the position stays
// between nLower and nUpper. StepIt works out the next position itself and then goes through
// SetPos.
BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("msctls_progress32", "", dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
  if (!Exists("SetRange32"))
    return;
  m_state.nLower = nLower;
  // An upper end below the lower one shrinks the range to the single value nLower, because
  // std::clamp needs ordered ends: (50, 20) becomes 50 to 50.
  m_state.nUpper = std::max(nLower, nUpper);
  m_state.nPos = std::clamp(m_state.nPos, m_state.nLower, m_state.nUpper);
  NotifyPeer(WndAspect::Content);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
  nLower = nUpper = 0;
  if (!Exists("GetRange"))
    return;
  nLower = m_state.nLower;
  nUpper = m_state.nUpper;
}

int CProgressCtrl::SetPos(int nPos)
{
  if (!Exists("SetPos"))
    return 0;
  const int previous = m_state.nPos;
  m_state.nPos = std::clamp(nPos, m_state.nLower, m_state.nUpper);
  NotifyPeer(WndAspect::Content);
  return previous;
}

int CProgressCtrl::GetPos() const { return Exists("GetPos") ? m_state.nPos : 0; }

int CProgressCtrl::SetStep(int nStep)
{
  if (!Exists("SetStep"))
    return 0;
  const int previous = m_state.nStep;
  m_state.nStep = nStep;
  return previous;
}

int CProgressCtrl::StepIt()
{
  if (!Exists("StepIt"))
    return 0;
  // Computed in 64 bits, since the width or the sum can exceed an int.
  const long long width = static_cast<long long>(m_state.nUpper) - m_state.nLower;
  long long next = static_cast<long long>(m_state.nPos) + m_state.nStep;
  // With 0 to 100, position 95 and step 10 give 105, which becomes 5. A negative step mirrors this
  // from the upper end: 5 with step -10 gives -5, then 95. Landing exactly on an end does not
  // wrap, and a range of zero width skips the modulo.
  if (width > 0 && next > m_state.nUpper)
    next = m_state.nLower + (next - m_state.nLower) % width;
  else if (width > 0 && next < m_state.nLower)
    next = m_state.nUpper - (m_state.nUpper - next) % width;
  return SetPos(static_cast<int>(std::clamp<long long>(next, m_state.nLower, m_state.nUpper)));
}

LRESULT CProgressCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_DESTROY)
    m_state = CState{};
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CProgressCtrl::TakeOverFrom(CWnd& standIn)
{
  if (auto* pProgress = StandInOf<CProgressCtrl>(standIn, *this))
    m_state = pProgress->m_state;
  CWnd::TakeOverFrom(standIn);
}
