// Push buttons, check boxes, radio buttons and group boxes on screen.
#include "FrontEnd/WxImages.h"
#include "FrontEnd/WxText.h"
#include "Peers/PeerEvents.h"
#include "Peers/StandardPeers.h"
#include "Controls/Button.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

namespace
{
// The widget class is fixed here, once, from the button style the model has while the peer is
// being constructed. OnContentChanged later tells the kinds apart by dynamic_cast, and a group box
// matches none of its branches, so no check state or bitmap is pushed to it.
wxWindow* MakeWidget(CButton& button, wxWindow* pParent)
{
  CString caption;
  button.GetWindowText(caption);
  const DWORD style = button.GetStyle();
  switch (button.GetButtonStyle())
  {
  case BS_GROUPBOX: return new wxStaticBox(pParent, wxID_ANY, ToWx(caption));
  case BS_CHECKBOX:
  case BS_AUTOCHECKBOX: return new wxCheckBox(pParent, wxID_ANY, ToWx(caption));
  case BS_3STATE:
  case BS_AUTO3STATE:
    // Without wxCHK_ALLOW_3RD_STATE_FOR_USER a user's clicks would only switch between checked and
    // unchecked.
    return new wxCheckBox(pParent, wxID_ANY, ToWx(caption), wxDefaultPosition, wxDefaultSize,
                          wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
  case BS_RADIOBUTTON:
  case BS_AUTORADIOBUTTON:
    // wxRB_GROUP starts a new group, and radio buttons created after it without the flag join it,
    // so the buttons must be created in the model's order.
    return new wxRadioButton(pParent, wxID_ANY, ToWx(caption), wxDefaultPosition, wxDefaultSize,
                             (style & WS_GROUP) ? wxRB_GROUP : 0);
  default:
  {
    auto* pButton = new wxButton(pParent, wxID_ANY, ToWx(caption));
    if (button.GetButtonStyle() == BS_DEFPUSHBUTTON)
      pButton->SetDefault();
    return pButton;
  }
  }
}

class CButtonPeer : public CWxPeer
{
public:
  CButtonPeer(CButton& button, wxWindow* pParent) : CWxPeer(button, MakeWidget(button, pParent))
  {
    wxWindow* pWidget = GetWidget();
    BindToPeer(pWidget, wxEVT_BUTTON, &CButtonPeer::OnUserClick);
    BindToPeer(pWidget, wxEVT_CHECKBOX, &CButtonPeer::OnUserClick);
    BindToPeer(pWidget, wxEVT_RADIOBUTTON, &CButtonPeer::OnUserClick);
  }

  // The toolkit has already changed a check box or radio button when this runs. The model's
  // handler may take the button away, so the state is written back only if StillShownAfter reports
  // it still there.
  void OnUserClick(wxCommandEvent&)
  {
    // An event raised while the peer writes to the widget is not a user's click and must not reach
    // the model.
    if (IsPushing())
      return;
    // The model decides the check state: a refused toggle snaps back.
    if (StillShownAfter([&] { Button().UserClick(); }))
      OnContentChanged();
  }

protected:
  void OnContentChanged() override
  {
    CPushScope push(*this);
    const int check = Button().GetCheck();
    if (auto* pBox = dynamic_cast<wxCheckBox*>(GetWidget()))
    {
      // The model's three check values map one to one, and a value other than checked or
      // indeterminate shows as unchecked.
      const wxCheckBoxState state = check == BST_CHECKED       ? wxCHK_CHECKED
                                    : check == BST_INDETERMINATE ? wxCHK_UNDETERMINED
                                                                 : wxCHK_UNCHECKED;
      if (pBox->Get3StateValue() != state)
        pBox->Set3StateValue(state);
    }
    else if (auto* pRadio = dynamic_cast<wxRadioButton*>(GetWidget()))
    {
      if (pRadio->GetValue() != (check == BST_CHECKED))
        pRadio->SetValue(check == BST_CHECKED);
    }
    else if (auto* pButton = dynamic_cast<wxButton*>(GetWidget()))
    {
      // A button without a bitmap keeps its plain caption, as nothing is set for a null handle.
      if (HBITMAP hBitmap = Button().GetBitmap())
        pButton->SetBitmap(MakeWxBitmap(*hBitmap));
    }
  }

private:
  CButton& Button() const { return static_cast<CButton&>(GetWnd()); }
};
} // namespace

std::unique_ptr<CWxPeer> MakeButtonPeer(CButton& button, wxWindow* pParent)
{
  return std::make_unique<CButtonPeer>(button, pParent);
}
