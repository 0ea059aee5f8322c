// Edit fields on screen: the model's text pushed without events, the user's typing through the
// model's UserSetText, and the widget showing what the model kept.
#include "FrontEnd/WxText.h"
#include "Peers/PeerEvents.h"
#include "Peers/StandardPeers.h"
#include "Controls/Edit.h"

#include <wx/textctrl.h>

namespace
{
// Pairs the model's edit control with a wxTextCtrl. Typing reaches OnUserText, which hands the
// text to the model, and OnTextChanged then reads the model's text back, so a value the model
// altered or refused replaces what was typed. EditStyle is consulted when the widget is built;
// later style changes carry over the read-only bit here.
long EditStyle(DWORD style)
{
  long wxStyle = wxBORDER_SUNKEN;
  if (style & ES_MULTILINE)
    wxStyle |= wxTE_MULTILINE;
  if (style & ES_READONLY)
    wxStyle |= wxTE_READONLY;
  if (style & ES_PASSWORD)
    wxStyle |= wxTE_PASSWORD;
  if (style & ES_RIGHT)
    wxStyle |= wxTE_RIGHT;
  else if (style & ES_CENTER)
    wxStyle |= wxTE_CENTRE;
  return wxStyle;
}

class CEditPeer : public CWxPeer
{
public:
  CEditPeer(CEdit& edit, wxWindow* pParent)
      : CWxPeer(edit, new wxTextCtrl(pParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, EditStyle(edit.GetStyle())))
  {
    BindToPeer(GetWidget(), wxEVT_TEXT, &CEditPeer::OnUserText);
  }

  void OnUserText(wxCommandEvent&)
  {
    if (IsPushing() || !GetWidget())
      return;
    // The model call can end with this widget gone, so the refresh depends on StillShownAfter.
    if (StillShownAfter([&] { static_cast<CEdit&>(GetWnd()).UserSetText(FromWx(Text()->GetValue())); }))
      OnTextChanged();
  }

protected:
  wxTextCtrl* Text() const { return static_cast<wxTextCtrl*>(GetWidget()); }
  void OnTextChanged() override
  {
    CString text;
    GetWnd().GetWindowText(text);
    const wxString shown = ToWx(text);
    // Equal text is left alone, because rewriting it would disturb the caret while the user types.
    if (Text()->GetValue() == shown)
      return;
    CPushScope push(*this);
    // ChangeValue, unlike SetValue, sends no wxEVT_TEXT.
    Text()->ChangeValue(shown);
  }
  void OnContentChanged() override { OnTextChanged(); }
  void OnStyleChanged() override
  {
    CWxPeer::OnStyleChanged();
    Text()->SetEditable((GetWnd().GetStyle() & ES_READONLY) == 0);
  }
};
} // namespace

std::unique_ptr<CWxPeer> MakeEditPeer(CEdit& edit, wxWindow* pParent)
{
  return std::make_unique<CEditPeer>(edit, pParent);
}
