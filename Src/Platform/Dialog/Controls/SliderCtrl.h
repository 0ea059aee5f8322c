// CSliderCtrl: a track bar as a state object (range, position, tick frequency). A user's drag sends
// WM_HSCROLL (WM_VSCROLL under TBS_VERT) to the parent with TB_THUMBTRACK, then TB_ENDTRACK.
#pragma once

#include "Window/Wnd.h"

class CSliderCtrl : public CWnd
{
public:
  CSliderCtrl() = default;

  using CWnd::Create;
  // A "msctls_trackbar32" window; TBS_* bits in dwStyle.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // 0 to 100 until set; the position is kept inside the range.
  void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
  void GetRange(int& nMin, int& nMax) const;
  void SetPos(int nPos);
  int GetPos() const;
  // Ticks every nFreq positions (recorded for the realised control).
  void SetTicFreq(int nFreq);
  int GetTicFreq() const;

  // The user drags the thumb to nPos (cut to the range): TB_THUMBTRACK with the position, then,
  // when bFinal, TB_ENDTRACK as the thumb is released. Nothing on a disabled slider.
  void UserSetPos(int nPos, BOOL bFinal = TRUE);

  // Takes the range, position and ticks of a slider stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  void Scroll(UINT nCode, int nPos);

  struct CState
  {
    int nMin = 0;
    int nMax = 100;
    int nPos = 0;
    int nTicFreq = 1;
  };
  CState m_state;
};
