// CProgressCtrl: a progress bar as a state object (range, position, step).
#pragma once

#include "Window/Wnd.h"

class CProgressCtrl : public CWnd
{
public:
  CProgressCtrl() = default;

  using CWnd::Create;
  // A "msctls_progress32" window.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // 0 to 100 until set; the position is kept inside the range.
  void SetRange(short nLower, short nUpper);
  void SetRange32(int nLower, int nUpper);
  void GetRange(int& nLower, int& nUpper) const;
  // Each returns the previous position (or step).
  int SetPos(int nPos);
  int GetPos() const;
  int SetStep(int nStep);
  // Advances by the step (10 until set); past the upper end the bar starts over from the lower end,
  // carrying the excess.
  int StepIt();

  // Takes the range, position and step of a progress stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  struct CState
  {
    int nLower = 0;
    int nUpper = 100;
    int nPos = 0;
    int nStep = 10;
  };
  CState m_state;
};
