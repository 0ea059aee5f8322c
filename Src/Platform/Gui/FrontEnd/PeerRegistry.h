// The realised widget of a dialog-layer window and the registry that says which widget realises a
// window of a given window class. Names wx types: for the Gui layer, Render3D and the shell only.
#pragma once

#include "Script/FrontEnd.h"
#include "String.h"

#include <functional>
#include <memory>

class CWnd;
class wxWindow;

// The peer of one realised window. The base mirrors what every kind shares (geometry, visibility,
// enabling, window text, font, destruction); a kind overrides OnContentChanged for its own items.
// The widget is owned by its toolkit parent; the peer forgets it when the toolkit destroys it.
class CWxPeer : public IWndPeer
{
public:
  CWxPeer(CWnd& wnd, wxWindow* pWidget);
  ~CWxPeer() override;
  CWxPeer(const CWxPeer&) = delete;
  CWxPeer& operator=(const CWxPeer&) = delete;

  // The model window; it follows a take-over by data exchange (the peer moves to the new object).
  CWnd& GetWnd() const { return *m_pWnd; }
  // The realised widget; nullptr once the toolkit destroyed it.
  wxWindow* GetWidget() const { return m_pWidget; }
  // The toolkit parent that the window's children are realised in (the widget itself for most kinds).
  virtual wxWindow* GetChildParent() const { return m_pWidget; }

  void OnModelChanged(CWnd& wnd, WndAspect aspect) override;
  // Applies every aspect once, after the peer was attached to its window.
  void ApplyAll();

  // The peer of a realised widget (the widget itself or, with bUpwards, its nearest ancestor that
  // realises a window); nullptr when none does.
  static CWxPeer* FromWidget(const wxWindow* pWidget, bool bUpwards = false);

protected:
  // Places the widget at the model's rectangle: a child in its parent's client pixels, a top-level
  // window on the screen with the model's size as its client size.
  virtual void ApplyGeometry();
  // Visibility and enabling from the model's style bits.
  virtual void ApplyVisible();
  virtual void ApplyEnabled();
  // The style bits changed (the base re-applies visibility and enabling).
  virtual void OnStyleChanged();
  // The model's focus reached or left the window.
  virtual void ApplyFocus();
  // The window's font (its own or its parent's), else the dialog font.
  virtual void ApplyFont();
  // The control's own items, values or selection changed in the model: show them.
  virtual void OnContentChanged() {}
  // The window text changed in the model (the base sets the widget's label).
  virtual void OnTextChanged();

  // The widget belongs to someone else (a hosted container): it is never destroyed by the peer.
  void SetWidgetBorrowed() { m_bBorrowed = true; }
  // TRUE while the peer pushes model state into its widget: toolkit events raised then are not
  // the user's and are ignored.
  bool IsPushing() const { return m_nPushing > 0; }
  // Runs a model call made for the user; TRUE when the peer and its widget are still there after it
  // (the call may destroy the window: a page's Next button closes its page, an activated file ends
  // its dialog).
  template <class Call> bool StillShownAfter(Call&& call)
  {
    const std::shared_ptr<const bool> pAlive = m_pAlive;
    call();
    return *pAlive && m_pWidget;
  }
  class CPushScope
  {
  public:
    explicit CPushScope(CWxPeer& peer) : m_peer(peer) { ++m_peer.m_nPushing; }
    ~CPushScope() { --m_peer.m_nPushing; }
    CPushScope(const CPushScope&) = delete;
    CPushScope& operator=(const CPushScope&) = delete;

  private:
    CWxPeer& m_peer;
  };

private:
  void OnWidgetDestroyed(wxWindow* pDestroyed);
  void OnWidgetFocused();
  void OnWidgetSized();

  CWnd* m_pWnd;
  wxWindow* m_pWidget;
  void ForgetWidget();

  std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
  int m_nPushing = 0;
  bool m_bBorrowed = false;
  bool m_bApplied = false;
};

// Makes the peer (and its widget, a child of pParent) of a model window.
using WxPeerMaker = std::function<std::unique_ptr<CWxPeer>(CWnd& wnd, wxWindow* pParent)>;

// Registers the realisation of a window class (compared without case); a later registration of the
// same class replaces the earlier one. The built-in kinds register themselves at install time; other
// layers (Render3D: "VxRenderWnd") add theirs. A class nobody registered is realised as an empty
// framed panel and named on stderr once.
void RegisterCustomControlRealiser(const CString& className, WxPeerMaker maker);
// The maker registered for a window class, or nullptr.
const WxPeerMaker* FindCustomControlRealiser(const CString& className);

// The window whose child the window is (GetParent also answers the owner of a pop-up); nullptr
// for a top-level window.
CWnd* GetModelParent(const CWnd& wnd);

// The widget of a realised window (its peer's), or nullptr when the window is not realised.
wxWindow* GetRealisedWindow(const CWnd* pWnd);
