// CWxFrontEnd: the front end that realises dialog-layer windows as wxWidgets widgets: base units of
// the dialog font, realisation by window class or control kind, modal runs, pop-up menus, timers
// and text extents.
#pragma once

#include "Script/FrontEnd.h"

#include <map>
#include <memory>
#include <utility>

class CWxTimer;

class CWxFrontEnd : public IWndFrontEnd
{
public:
  CWxFrontEnd();
  ~CWxFrontEnd() override;

  // The average width of the 52 Latin letters (rounded up) and the character height of the dialog
  // font, as the platform measures a template's font.
  CSize GetDialogBaseUnits() const override;
  CSize GetScreenSize() const override;
  CSize GetTextExtent(const CWnd& wnd, const CString& text) const override;
  // Parents first; tab strips and group boxes before the other children of a window, so that the
  // controls over them draw on top; the other children in template (tab) order.
  void Realise(CWnd& wnd) override;
  void RunModal(CDialog& dialog) override;
  UINT TrackPopupMenu(const CMenu& menu, UINT nFlags, int x, int y, CWnd& wnd) override;
  void OnTimerChanged(CWnd& wnd, UINT_PTR nIDEvent, UINT nElapse, bool bRunning) override;

private:
  mutable CSize m_baseUnits;
  std::map<std::pair<HWND, UINT_PTR>, std::unique_ptr<CWxTimer>> m_timers;
};
