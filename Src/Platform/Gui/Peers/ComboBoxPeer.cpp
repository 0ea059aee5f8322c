// Combo boxes on screen: a read-only wxComboBox for a drop-down list, an editable one otherwise;
// the list's opening reaches the model first, so a parent that fills the list on CBN_DROPDOWN
// shows its items.
#include "FrontEnd/WxText.h"
#include "Peers/PeerEvents.h"
#include "Peers/StandardPeers.h"
#include "Controls/ComboBox.h"
#include "Dialog/Dialog.h"
#include "Resources/TemplateLayout.h"
#include "Window/Wnd.h"

#include <wx/combobox.h>

#include <algorithm>

namespace
{
bool IsDropDownList(const CComboBox& combo) { return (combo.GetStyle() & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST; }

class CComboBoxPeer : public CWxPeer
{
public:
  CComboBoxPeer(CComboBox& combo, wxWindow* pParent)
      : CWxPeer(combo, new wxComboBox(pParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                      IsDropDownList(combo) ? wxCB_READONLY : 0))
  {
    wxWindow* pWidget = GetWidget();
    BindToPeer(pWidget, wxEVT_COMBOBOX_DROPDOWN, &CComboBoxPeer::OnUserDropDown);
    BindToPeer(pWidget, wxEVT_COMBOBOX_CLOSEUP, &CComboBoxPeer::OnUserCloseUp);
    BindToPeer(pWidget, wxEVT_COMBOBOX, &CComboBoxPeer::OnUserSelect);
    BindToPeer(pWidget, wxEVT_TEXT, &CComboBoxPeer::OnUserText);
    BindToPeer(pWidget, wxEVT_LEFT_DOWN, &CComboBoxPeer::OnUserPress);
  }

  // A press passes the pre-translate chain before the box opens; a window of the chain may take it.
  void OnUserPress(wxMouseEvent& event)
  {
    MSG msg;
    msg.hwnd = GetWnd().m_hWnd;
    msg.message = WM_LBUTTONDOWN;
    msg.lParam = MAKELPARAM(static_cast<WORD>(event.GetX()), static_cast<WORD>(event.GetY()));
    msg.pt = {event.GetX(), event.GetY()};
    CWnd* pTop = GetWnd().GetTopLevelParent();
    if (IsPushing() || !pTop || !CWnd::WalkPreTranslateTree(pTop->m_hWnd, &msg))
      event.Skip();
  }

  void OnUserDropDown(wxCommandEvent& event)
  {
    event.Skip();
    if (!IsPushing())
      Combo().UserDropDown();
  }
  void OnUserCloseUp(wxCommandEvent& event)
  {
    event.Skip();
    if (!IsPushing())
      Combo().UserCloseUp();
  }
  void OnUserSelect(wxCommandEvent& event)
  {
    if (IsPushing())
      return;
    if (StillShownAfter([&] { Combo().UserSelect(event.GetSelection()); }))
      OnContentChanged();
  }
  void OnUserText(wxCommandEvent&)
  {
    if (IsPushing() || IsDropDownList(Combo()) || !GetWidget())
      return;
    CString shown;
    Combo().GetWindowText(shown);
    const CString typed = FromWx(Box()->GetValue());
    if (typed != shown)
      Combo().UserSetEditText(typed);
  }

protected:
  void OnTextChanged() override { OnContentChanged(); }
  void OnContentChanged() override
  {
    CPushScope push(*this);
    CComboBox& combo = Combo();
    wxArrayString items;
    for (int i = 0; i < combo.GetCount(); ++i)
    {
      CString text;
      combo.GetLBText(i, text);
      items.Add(ToWx(text));
    }
    if (items != Box()->GetStrings())
      Box()->Set(items);
    const int sel = combo.GetCurSel();
    if (Box()->GetSelection() != sel)
      Box()->SetSelection(sel);
    if (!IsDropDownList(combo))
    {
      CString text;
      combo.GetWindowText(text);
      if (Box()->GetValue() != ToWx(text))
        Box()->ChangeValue(ToWx(text));
    }
  }
  // The template's height includes the drop-down list: the box keeps its own height at the top.
  void ApplyGeometry() override
  {
    CPushScope push(*this);
    CRect rect;
    GetWnd().GetWindowRect(rect);
    if (const CWnd* pParent = GetModelParent(GetWnd()))
      pParent->ScreenToClient(rect);
    GetWidget()->SetSize(rect.left, rect.top, rect.Width(), ClosedHeight(rect.Height()));
  }

private:
  // The box's height: a template row (an edit's height) in the page's dialog units, so a box does
  // not cover the row under it; the toolkit's own height where no dialog gives the units.
  int ClosedHeight(int nTemplateHeight) const
  {
    const int nBest = GetWidget()->GetBestSize().y;
    const auto* pDialog = dynamic_cast<const CDialog*>(GetModelParent(GetWnd()));
    if (!pDialog)
      return nBest;
    CRect row(0, 0, 0, kTemplateRowHeight);
    pDialog->MapDialogRect(row);
    const int nRow = std::min(row.Height(), nTemplateHeight);
    return nRow > 0 ? std::min(nBest, nRow) : nBest;
  }
  CComboBox& Combo() const { return static_cast<CComboBox&>(GetWnd()); }
  wxComboBox* Box() const { return static_cast<wxComboBox*>(GetWidget()); }
};
} // namespace

std::unique_ptr<CWxPeer> MakeComboBoxPeer(CComboBox& combo, wxWindow* pParent)
{
  return std::make_unique<CComboBoxPeer>(combo, pParent);
}
