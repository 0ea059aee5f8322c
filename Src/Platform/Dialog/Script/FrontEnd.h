// The front end that realises windows: the interface the wx realisation implements, the peer it
// attaches to each realised window, and the headless front end installed by default (base units
// (6, 12), no peers, modal runs by scripts, timers fired by the driver, text extents counted).
#pragma once

#include "String.h"
#include "Types.h"
#include "Window/Geometry.h"
#include "Window/WndAspect.h"

#include <memory>

class CDialog;
class CMenu;
class CWnd;

// The realised widget of one window: told of every state change the program makes.
class IWndPeer
{
public:
  virtual ~IWndPeer() = default;
  virtual void OnModelChanged(CWnd& wnd, WndAspect aspect) = 0;
};

class IWndFrontEnd
{
public:
  virtual ~IWndFrontEnd() = default;

  // Pixels of 4 horizontal and 8 vertical dialog units.
  virtual CSize GetDialogBaseUnits() const = 0;
  virtual CSize GetScreenSize() const = 0;
  // The size of a one-line text in the window's font.
  virtual CSize GetTextExtent(const CWnd& wnd, const CString& text) const = 0;
  // Makes the widget of a window (a dialog after OnInitDialog, a control created on a realised
  // parent) and attaches its peer, or does nothing.
  virtual void Realise(CWnd& wnd) = 0;
  // Runs a modal dialog until it has ended (EndDialog); the dialog exists during the call.
  virtual void RunModal(CDialog& dialog) = 0;
  // Shows a popup menu and returns the chosen command id, 0 when it was dismissed.
  virtual UINT TrackPopupMenu(const CMenu& menu, UINT nFlags, int x, int y, CWnd& wnd) = 0;
  // A window's timer started or stopped; the realisation runs it.
  virtual void OnTimerChanged(CWnd& wnd, UINT_PTR nIDEvent, UINT nElapse, bool bRunning) = 0;
};

// The front end of runs without a display.
class CHeadlessFrontEnd : public IWndFrontEnd
{
public:
  CSize GetDialogBaseUnits() const override { return {6, 12}; }
  CSize GetScreenSize() const override { return {1920, 1080}; }
  // 6 pixels per ASCII character, 12 per wide character, 12 high.
  CSize GetTextExtent(const CWnd& wnd, const CString& text) const override;
  void Realise(CWnd&) override {}
  // Runs the script queued for the dialog's template (CScopedModalScript); without one the dialog
  // ends with IDCANCEL and the run is recorded as unscripted.
  void RunModal(CDialog& dialog) override;
  // Dismissed (0) headless.
  UINT TrackPopupMenu(const CMenu& menu, UINT nFlags, int x, int y, CWnd& wnd) override;
  void OnTimerChanged(CWnd&, UINT_PTR, UINT, bool) override {}
};

// Installs the front end and returns the previous one; nullptr installs a headless one.
std::unique_ptr<IWndFrontEnd> InstallWndFrontEnd(std::unique_ptr<IWndFrontEnd> frontEnd);
// The installed front end; never nullptr.
IWndFrontEnd& GetWndFrontEnd();

// Installs a front end for the life of the object and puts the previous one back afterwards.
class CScopedFrontEnd
{
public:
  explicit CScopedFrontEnd(std::unique_ptr<IWndFrontEnd> frontEnd)
      : m_pFrontEnd(frontEnd.get()), m_previous(InstallWndFrontEnd(std::move(frontEnd)))
  {
  }
  ~CScopedFrontEnd() { InstallWndFrontEnd(std::move(m_previous)); }
  CScopedFrontEnd(const CScopedFrontEnd&) = delete;
  CScopedFrontEnd& operator=(const CScopedFrontEnd&) = delete;

  IWndFrontEnd* Get() const { return m_pFrontEnd; }

private:
  IWndFrontEnd* m_pFrontEnd;
  std::unique_ptr<IWndFrontEnd> m_previous;
};
