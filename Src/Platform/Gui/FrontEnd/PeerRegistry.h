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

  CWnd& GetWnd() const { return m_wnd; }
  // The realised widget; nullptr once the toolkit destroyed it.
  wxWindow* GetWidget() const { return m_pWidget; }
  // The toolkit parent that the window's children are realised in (the widget itself for most kinds).
  virtual wxWindow* GetChildParent() const { return m_pWidget; }

  void OnModelChanged(CWnd& wnd, WndAspect aspect) override;

protected:
  // The control's own items, values or selection changed in the model: show them.
  virtual void OnContentChanged() {}
  // The window text changed in the model (the base sets the widget's label).
  virtual void OnTextChanged();

private:
  CWnd& m_wnd;
  wxWindow* m_pWidget;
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

// The widget of a realised window (its peer's), or nullptr when the window is not realised.
wxWindow* GetRealisedWindow(const CWnd* pWnd);
