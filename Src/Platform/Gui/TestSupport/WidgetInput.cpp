// Raising the toolkit's own events on realised widgets.
#include "WidgetInput.h"

#include "FrontEnd/PeerRegistry.h"
#include "FrontEnd/WxText.h"
#include "Peers/WxTabStrip.h"
#include "Window/Wnd.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace
{
// Walks the widget tree depth first. A child without a peer adds nothing itself but is still
// searched, so a plain panel holding two peered buttons gives 2.
int CountRealised(const wxWindow& widget)
{
  int n = 0;
  for (const wxWindow* pChild : widget.GetChildren())
  {
    if (CWxPeer::FromWidget(pChild))
      ++n;
    n += CountRealised(*pChild);
  }
  return n;
}

// The result of ProcessEvent is dropped: true means that the event was raised, not that a handler
// took it. The event object is set first because handlers may ask the event which widget sent it.
bool Raise(wxWindow& widget, wxEvent& event)
{
  event.SetEventObject(&widget);
  widget.GetEventHandler()->ProcessEvent(event);
  return true;
}

// Keys outside the table keep their number. That suits letters and digits, whose virtual-key codes
// are their ASCII codes: 'A' is 65 on both sides.
int WxKeyCodeOf(unsigned vk)
{
  switch (vk)
  {
  case VK_RETURN: return WXK_RETURN;
  case VK_ESCAPE: return WXK_ESCAPE;
  case VK_TAB: return WXK_TAB;
  case VK_BACK: return WXK_BACK;
  case VK_DELETE: return WXK_DELETE;
  case VK_LEFT: return WXK_LEFT;
  case VK_RIGHT: return WXK_RIGHT;
  case VK_UP: return WXK_UP;
  case VK_DOWN: return WXK_DOWN;
  default: return static_cast<int>(vk);
  }
}
} // namespace

int RealisedChildCount(CWnd& wnd)
{
  const wxWindow* pWidget = GetRealisedWindow(&wnd);
  return pWidget ? CountRealised(*pWidget) : 0;
}

bool WxClick(CWnd& wnd)
{
  wxWindow* pWidget = GetRealisedWindow(&wnd);
  // dynamic_cast of a null pointer gives null, so a window without a widget falls through every
  // test here and ends in the final false.
  if (auto* pButton = dynamic_cast<wxButton*>(pWidget))
  {
    wxCommandEvent event(wxEVT_BUTTON, pButton->GetId());
    return Raise(*pButton, event);
  }
  if (dynamic_cast<wxCheckBox*>(pWidget))
    return WxToggle(wnd);
  if (auto* pRadio = dynamic_cast<wxRadioButton*>(pWidget))
  {
    // SetValue on a radio button raises no event, so the event is sent by hand once the button
    // shows its new state.
    pRadio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, pRadio->GetId());
    event.SetInt(1);
    return Raise(*pRadio, event);
  }
  return false;
}

bool WxType(CWnd& wnd, const CString& text)
{
  wxWindow* pWidget = GetRealisedWindow(&wnd);
  if (auto* pText = dynamic_cast<wxTextCtrl*>(pWidget))
  {
    pText->SetFocus();
    pText->SetValue(ToWx(text)); // raises wxEVT_TEXT as typing does
    return true;
  }
  if (auto* pCombo = dynamic_cast<wxComboBox*>(pWidget))
  {
    pCombo->SetValue(ToWx(text));
    return true;
  }
  return false;
}

bool WxToggle(CWnd& wnd)
{
  auto* pBox = dynamic_cast<wxCheckBox*>(GetRealisedWindow(&wnd));
  if (!pBox)
    return false;
  // The box is flipped before the event is built, so a handler that reads either the widget or the
  // event sees the new state: a clear box sends 1.
  pBox->SetValue(!pBox->GetValue());
  wxCommandEvent event(wxEVT_CHECKBOX, pBox->GetId());
  event.SetInt(pBox->GetValue() ? 1 : 0);
  return Raise(*pBox, event);
}

bool WxSelect(CWnd& wnd, int nIndex)
{
  wxWindow* pWidget = GetRealisedWindow(&wnd);
  if (auto* pCombo = dynamic_cast<wxComboBox*>(pWidget))
  {
    // The order is that of a user's choice: open, select, report, close. A handler that fills the
    // list on opening has done so before nIndex is applied.
    wxCommandEvent open(wxEVT_COMBOBOX_DROPDOWN, pCombo->GetId());
    Raise(*pCombo, open);
    pCombo->SetSelection(nIndex);
    wxCommandEvent event(wxEVT_COMBOBOX, pCombo->GetId());
    event.SetInt(nIndex);
    Raise(*pCombo, event);
    wxCommandEvent close(wxEVT_COMBOBOX_CLOSEUP, pCombo->GetId());
    return Raise(*pCombo, close);
  }
  if (auto* pList = dynamic_cast<wxListBox*>(pWidget))
  {
    pList->SetSelection(nIndex);
    wxCommandEvent event(wxEVT_LISTBOX, pList->GetId());
    event.SetInt(nIndex);
    return Raise(*pList, event);
  }
  if (auto* pStrip = dynamic_cast<CWxTabStrip*>(pWidget))
  {
    // The click lands in the middle of the tab: a rectangle at x 10 with width 60 is hit at x 40.
    // With an empty rectangle there is nothing to hit, and no event is raised.
    const wxRect r = pStrip->GetTabRect(nIndex);
    if (r.IsEmpty())
      return false;
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    event.SetPosition(r.GetPosition() + wxPoint(r.width / 2, r.height / 2));
    return Raise(*pStrip, event);
  }
  return false;
}

bool WxKey(CWnd& wnd, unsigned nVirtualKey, bool bShift)
{
  wxWindow* pWidget = GetRealisedWindow(&wnd);
  if (!pWidget)
    return false;
  pWidget->SetFocus();
  wxKeyEvent event(wxEVT_CHAR_HOOK);
  event.m_keyCode = WxKeyCodeOf(nVirtualKey);
  event.m_shiftDown = bShift;
  // The hook is the top-level window's (or the hosted page's), reached by propagation.
  event.SetEventObject(pWidget);
  event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
  pWidget->GetEventHandler()->ProcessEvent(event);
  // True says that the window has a widget, not that a handler used the key.
  return true;
}

CString WxFontFace(CWnd& wnd)
{
  const wxWindow* pWidget = GetRealisedWindow(&wnd);
  return pWidget ? FromWx(pWidget->GetFont().GetFaceName()) : CString();
}
