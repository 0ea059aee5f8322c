// Choice of the built-in realisation by the window's control kind.
#include "StandardPeers.h"

#include "Controls/Button.h"
#include "Controls/CheckComboBox.h"
#include "Controls/ComboBox.h"
#include "Controls/Edit.h"
#include "Controls/FileBrowserCtrl.h"
#include "Controls/ListBox.h"
#include "Controls/ListCtrl.h"
#include "Controls/ProgressCtrl.h"
#include "Controls/SliderCtrl.h"
#include "Controls/SpinButtonCtrl.h"
#include "Controls/Static.h"
#include "Controls/TabCtrl.h"
#include "Dialog/Dialog.h"
#include "Peers/DialogPeer.h"

#include <wx/panel.h>

// Chooses a peer by testing the window's C++ class with dynamic_cast, one kind after another, and
// the first match wins. Each match goes to that kind's maker, and dialogs get their peer directly.
// A window that matches nothing yields nullptr; the framed panel is a separate maker that the
// caller must ask for.
std::unique_ptr<CWxPeer> MakeStandardPeer(CWnd& wnd, wxWindow* pParent)
{
  if (auto* p = dynamic_cast<CDialog*>(&wnd))
    return std::make_unique<CWxDialogPeer>(*p, pParent);
  // Dialogs are dealt with first because they may have no parent; everything below needs one.
  if (!pParent)
    return nullptr;
  if (auto* p = dynamic_cast<CButton*>(&wnd))
    return MakeButtonPeer(*p, pParent);
  if (auto* p = dynamic_cast<CStatic*>(&wnd))
    return MakeStaticPeer(*p, pParent);
  if (auto* p = dynamic_cast<CEdit*>(&wnd))
    return MakeEditPeer(*p, pParent);
  // Tested before CComboBox, since dynamic_cast also accepts derived classes and a check combo
  // derived from it would get the plain combo's peer.
  if (auto* p = dynamic_cast<CCheckComboBox*>(&wnd))
    return MakeCheckComboBoxPeer(*p, pParent);
  if (auto* p = dynamic_cast<CComboBox*>(&wnd))
    return MakeComboBoxPeer(*p, pParent);
  if (auto* p = dynamic_cast<CListBox*>(&wnd))
    return MakeListBoxPeer(*p, pParent);
  if (auto* p = dynamic_cast<CSpinButtonCtrl*>(&wnd))
    return MakeSpinPeer(*p, pParent);
  if (auto* p = dynamic_cast<CSliderCtrl*>(&wnd))
    return MakeSliderPeer(*p, pParent);
  if (auto* p = dynamic_cast<CProgressCtrl*>(&wnd))
    return MakeProgressPeer(*p, pParent);
  if (auto* p = dynamic_cast<CTabCtrl*>(&wnd))
    return MakeTabStripPeer(*p, pParent);
  if (auto* p = dynamic_cast<CListCtrl*>(&wnd))
    return MakeListCtrlPeer(*p, pParent);
  if (auto* p = dynamic_cast<CFileBrowserCtrl*>(&wnd))
    return MakeFileBrowserPeer(*p, pParent);
  return nullptr;
}

namespace
{
class CFramedPanelPeer : public CWxPeer
{
public:
  CFramedPanelPeer(CWnd& wnd, wxWindow* pParent)
      : CWxPeer(wnd, new wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE))
  {
  }

protected:
  void OnTextChanged() override {}
};
} // namespace

std::unique_ptr<CWxPeer> MakeFramedPanelPeer(CWnd& wnd, wxWindow* pParent)
{
  // Without a parent there is nothing to place the panel in, so the result is null.
  return pParent ? std::make_unique<CFramedPanelPeer>(wnd, pParent) : nullptr;
}
