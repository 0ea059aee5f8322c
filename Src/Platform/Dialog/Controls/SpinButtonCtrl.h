// CSpinButtonCtrl: an up-down control as a state object (range, position, buddy window). A user's
// arrow press asks the parent first (UDN_DELTAPOS) and moves the position only when it agrees.
#pragma once

#include "Window/Wnd.h"

#include <algorithm>

class CSpinButtonCtrl : public CWnd
{
public:
  CSpinButtonCtrl() = default;

  using CWnd::Create;
  // A "msctls_updown32" window; UDS_* bits in dwStyle.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // The range's ends as given (lower may be above upper); 0 to 100 until set. The position is
  // kept inside the range.
  void SetRange(short nLower, short nUpper);
  void SetRange32(int nLower, int nUpper);
  void GetRange(int& lower, int& upper) const;
  void GetRange32(int& lower, int& upper) const { GetRange(lower, upper); }
  // The position, cut to the range; returns the previous one.
  int SetPos(int nPos);
  int SetPos32(int nPos) { return SetPos(nPos); }
  int GetPos() const;
  int GetPos32(BOOL* lpbError = nullptr) const;
  // The window whose text shows the position under UDS_SETBUDDYINT; returns the previous one.
  CWnd* SetBuddy(CWnd* pWndBuddy);
  CWnd* GetBuddy() const;

  // The user presses an arrow: nDelta +1 for up (or right), -1 for down (or left). UDN_DELTAPOS
  // goes to the parent with NMUPDOWN{iPos, iDelta}; only a result of 0 moves the position by the
  // (possibly changed) iDelta, wrapping under UDS_WRAP and stopping at the ends otherwise.
  void UserDelta(int nDelta);

  // Takes the range, position and buddy of a spin stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  int Low() const { return std::min(m_state.nLower, m_state.nUpper); }
  int High() const { return std::max(m_state.nLower, m_state.nUpper); }
  void StorePos(int nPos);

  struct CState
  {
    int nLower = 0;
    int nUpper = 100;
    int nPos = 0;
    HWND hBuddy = nullptr;
  };
  CState m_state;
};
