// The realisation of a dialog: a wxDialog for a top-level dialog (modal or modeless), a wxPanel for
// a child dialog or a page in a hosted container. The outermost one takes every key first.
#pragma once

#include "FrontEnd/PeerRegistry.h"

#include <memory>

class CDialog;
class wxCloseEvent;
class wxKeyEvent;
class wxTimer;
class wxTimerEvent;
class wxIdleEvent;

class CWxDialogPeer : public CWxPeer
{
public:
  // pParent: the toolkit parent of a child dialog, or the owner of a top-level one (may be null).
  CWxDialogPeer(CDialog& dialog, wxWindow* pParent);
  ~CWxDialogPeer() override;

  // Runs the realised top-level dialog modally until the model's EndDialog; FALSE when the dialog
  // is not realised as a top-level dialog.
  bool RunModal();

  void OnCharHook(wxKeyEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnEndCheck(wxTimerEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnModelChanged(CWnd& wnd, WndAspect aspect) override;

protected:
  void ApplyVisible() override;

private:
  CDialog& Dialog() const;
  void EndModalWhenEnded();

  std::unique_ptr<wxTimer> m_pEndCheck;
  bool m_bRunning = false;
  std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
