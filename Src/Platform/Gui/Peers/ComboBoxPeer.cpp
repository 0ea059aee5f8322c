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
#include <vector>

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
    std::vector<CString> items(static_cast<std::size_t>(std::max(0, combo.GetCount())));
    for (std::size_t i = 0; i < items.size(); ++i)
      combo.GetLBText(static_cast<int>(i), items[i]);
    // A list filled one item at a time only grows: the new items are appended, since rebuilding
    // the whole list for each would take a time growing with the square of its length.
    if (items.size() >= m_shown.size() && std::equal(m_shown.begin(), m_shown.end(), items.begin()))
    {
      if (items.size() > m_shown.size())
      {
        wxArrayString added;
        for (std::size_t i = m_shown.size(); i < items.size(); ++i)
          added.Add(ToWx(items[i]));
        Box()->Append(added);
      }
    }
    else
    {
      wxArrayString all;
      for (const CString& text : items)
        all.Add(ToWx(text));
      Box()->Set(all);
    }
    m_shown = std::move(items);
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

  std::vector<CString> m_shown; // the model's items as the widget lists them
};
} // namespace

std::unique_ptr<CWxPeer> MakeComboBoxPeer(CComboBox& combo, wxWindow* pParent)
{
  return std::make_unique<CComboBoxPeer>(combo, pParent);
}
