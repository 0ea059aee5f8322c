// The check-mark combo on screen: a read-only combo control whose popup is a list of check boxes
// painted from the model's DrawItem. A click on an item or a space toggles it through the model's
// user entry points and leaves the popup open; the closed field shows the checked items' text.
#include "FrontEnd/WxText.h"
#include "Peers/PeerEvents.h"
#include "Peers/StandardPeers.h"
#include "Controls/CheckComboBox.h"
#include "Window/Wnd.h"

#include <wx/combo.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/vlbox.h>

namespace
{
// A COLORREF keeps red in its low byte: 0x00FF8000 gives red 0, green 128, blue 255.
wxColour ToWxColour(COLORREF c)
{
  return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The model combo of a realised combo control; nullptr once its peer went.
CCheckComboBox* ModelOf(wxWindow* pCombo)
{
  CWxPeer* pPeer = CWxPeer::FromWidget(pCombo);
  return pPeer ? dynamic_cast<CCheckComboBox*>(&pPeer->GetWnd()) : nullptr;
}

// The popup stores no items: count, texts, colours and check marks are asked of the model each
// time they are needed. Its only state of its own is the highlighted row, m_nHot.
class CCheckListPopup : public wxVListBox, public wxComboPopup
{
public:
  bool Create(wxWindow* pParent) override
  {
    if (!wxVListBox::Create(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE))
      return false;
    Bind(wxEVT_LEFT_DOWN, &CCheckListPopup::OnPress, this);
    // The release is consumed without Skip, so no later handler acts on it; the press alone
    // toggles.
    Bind(wxEVT_LEFT_UP, [](wxMouseEvent&) {});
    // The second press of a fast pair arrives as a double click; without this binding it would not
    // toggle the item back.
    Bind(wxEVT_LEFT_DCLICK, &CCheckListPopup::OnPress, this);
    Bind(wxEVT_CHAR, &CCheckListPopup::OnChar, this);
    return true;
  }
  wxWindow* GetControl() override { return this; }
  // Text offered by the combo control is ignored, because the checked items are held by the model
  // and cannot be set from a string.
  void SetStringValue(const wxString&) override {}
  wxString GetStringValue() const override
  {
    CCheckComboBox* pModel = Model();
    return pModel ? ToWx(pModel->GetCheckedText()) : wxString();
  }
  void OnPopup() override
  {
    CCheckComboBox* pModel = Model();
    // The count is read afresh at each opening, so items added or removed while the list was
    // closed are taken into account.
    SetItemCount(pModel ? static_cast<size_t>(pModel->GetCount()) : 0);
    SetSelection(wxNOT_FOUND);
    Refresh();
  }
  wxSize GetAdjustedSize(int minWidth, int, int maxHeight) override
  {
    CCheckComboBox* pModel = Model();
    const int nItems = pModel ? pModel->GetCount() : 0;
    // Rows share one height, so row 0 stands for them all. With rows of 18, 5 items give 94; no
    // items give 4, raised to 20; 40 items give 724, cut to maxHeight. The cap is applied last and
    // wins over the minimum of 20.
    const int nHeight = nItems * static_cast<int>(OnMeasureItem(0)) + 4;
    return wxSize(minWidth, std::min(std::max(nHeight, 20), maxHeight));
  }

  // The item height and the check box size follow the font: its height plus its external leading.
  void FontMetrics(int& nHeight, int& nLeading) const
  {
    wxClientDC dc(const_cast<CCheckListPopup*>(this));
    dc.SetFont(GetFont());
    wxCoord w = 0, h = 0, descent = 0, leading = 0;
    dc.GetTextExtent("Ag", &w, &h, &descent, &leading);
    nHeight = h;
    nLeading = leading;
  }

protected:
  wxCoord OnMeasureItem(size_t) const override
  {
    int nHeight = 0, nLeading = 0;
    FontMetrics(nHeight, nLeading);
    CCheckComboBox* pModel = Model();
    return pModel ? pModel->MeasureItem(nHeight, nLeading) : nHeight + nLeading + 2;
  }
  // Left empty because OnDrawItem fills the whole row in the model's colour, the highlighted row
  // included.
  void OnDrawBackground(wxDC&, const wxRect&, size_t) const override {}
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override
  {
    CCheckComboBox* pModel = Model();
    if (!pModel)
      return;
    int nHeight = 0, nLeading = 0;
    FontMetrics(nHeight, nLeading);
    UINT nState = pModel->IsWindowEnabled() ? 0 : ODS_DISABLED;
    // The highlight follows m_nHot and not the list box's own selection, which OnPopup clears.
    if (static_cast<int>(n) == m_nHot)
      nState |= ODS_SELECTED | ODS_FOCUS;
    const CRect rcItem(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    // The model decides the colours, rectangles and text; the rest of this method only paints what
    // it returns.
    const CCheckComboItemDraw d = pModel->DrawItem(static_cast<int>(n), rcItem, nState, nHeight, nLeading);
    auto* pSelf = const_cast<CCheckListPopup*>(this);
    dc.SetBrush(wxBrush(ToWxColour(d.clrBack)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    if (d.bHasCheck)
    {
      const wxSize box = wxRendererNative::Get().GetCheckBoxSize(pSelf);
      const wxRect square = ToWx(d.rcCheck);
      // The native box keeps its own size and is centred in the model's square: a 13 pixel box in
      // a 17 pixel square starts 2 pixels in.
      const wxRect boxRect(square.x + (square.width - box.x) / 2, square.y + (square.height - box.y) / 2,
                           box.x, box.y);
      int flags = d.bChecked ? static_cast<int>(wxCONTROL_CHECKED) : 0;
      if (nState & ODS_DISABLED)
        flags |= wxCONTROL_DISABLED;
      wxRendererNative::Get().DrawCheckBox(pSelf, dc, boxRect, flags);
    }
    dc.SetTextForeground(ToWxColour(d.clrText));
    const wxRect text = ToWx(d.rcText);
    const wxString shown = wxControl::Ellipsize(ToWx(d.strText), dc, wxELLIPSIZE_END, text.width);
    dc.DrawLabel(shown, text, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    if (d.bFocusRect)
      wxRendererNative::Get().DrawFocusRect(pSelf, dc, rect);
  }

private:
  // Looked up at each use and never cached, since the peer can go before the popup does; callers
  // must handle nullptr.
  CCheckComboBox* Model() const { return ModelOf(const_cast<CCheckListPopup*>(this)->GetComboCtrl()); }

  // The event is not skipped, so the list box's own click handling does not run and nothing here
  // closes the popup.
  void OnPress(wxMouseEvent& event)
  {
    CCheckComboBox* pModel = Model();
    if (!pModel)
      return;
    const int nItem = VirtualHitTest(event.GetY());
    if (nItem == wxNOT_FOUND)
      pModel->UserClickBelowItems();
    else
    {
      // Set before the toggle, so a repaint caused by the model's handlers already highlights this
      // row.
      m_nHot = nItem;
      pModel->UserToggleItem(nItem);
    }
    Refresh();
  }
  void OnChar(wxKeyEvent& event)
  {
    CCheckComboBox* pModel = Model();
    if (!pModel)
      return;
    switch (event.GetKeyCode())
    {
    case WXK_SPACE:
      pModel->UserSpace();
      // The model chooses which item a space toggles, so the highlight is taken from it
      // afterwards.
      m_nHot = pModel->GetCurrentItem();
      Refresh();
      break;
    case WXK_ESCAPE:
    // Both keys merely close the list. Toggles went to the model as they were made, so Escape does
    // not undo them.
    case WXK_RETURN:
      Dismiss();
      break;
    default:
      event.Skip();
    }
  }

  // -1 means no highlighted row, as it equals no item index.
  int m_nHot = -1;
};

class CCheckComboBoxPeer : public CWxPeer
{
public:
  CCheckComboBoxPeer(CCheckComboBox& combo, wxWindow* pParent)
      : CWxPeer(combo, new wxComboCtrl(pParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                       wxCB_READONLY))
  {
    // The combo control takes ownership of the popup, so it is not deleted here.
    Ctrl()->SetPopupControl(new CCheckListPopup);
    BindToPeer(GetWidget(), wxEVT_COMBOBOX_DROPDOWN, &CCheckComboBoxPeer::OnUserDropDown);
    BindToPeer(GetWidget(), wxEVT_COMBOBOX_CLOSEUP, &CCheckComboBoxPeer::OnUserCloseUp);
  }

  void OnUserDropDown(wxCommandEvent& event)
  {
    event.Skip();
    // Opening and closing are reported to the model only when the user caused them, not when the
    // peer's own writes did.
    if (!IsPushing())
      Combo().UserDropDown();
  }
  void OnUserCloseUp(wxCommandEvent& event)
  {
    event.Skip();
    if (!IsPushing())
      Combo().UserCloseList();
  }

protected:
  // The field shows the checked items' text and not the window text, so both kinds of change lead
  // to the same refresh.
  void OnTextChanged() override { OnContentChanged(); }
  void OnContentChanged() override
  {
    CPushScope push(*this);
    const wxString text = ToWx(Combo().GetCheckedText());
    if (Ctrl()->GetValue() != text)
      Ctrl()->SetText(text);
    // An open list is repainted too, so that check marks changed in the model show at once; a
    // closed one is redrawn by OnPopup.
    if (wxComboPopup* pPopup = Ctrl()->GetPopupControl(); pPopup && Ctrl()->IsPopupShown())
      pPopup->GetControl()->Refresh();
  }
  // The template's height includes the list: the control keeps its own height at the top.
  void ApplyGeometry() override
  {
    CPushScope push(*this);
    CRect rect;
    GetWnd().GetWindowRect(rect);
    if (const CWnd* pParent = GetModelParent(GetWnd()))
      pParent->ScreenToClient(rect);
    // Position and width come from the model, converted to the parent's client coordinates when
    // there is one. A template height of 120 is ignored: a control whose best height is 24 stays
    // 24 high.
    GetWidget()->SetSize(rect.left, rect.top, rect.Width(), GetWidget()->GetBestSize().y);
  }

private:
  CCheckComboBox& Combo() const { return static_cast<CCheckComboBox&>(GetWnd()); }
  wxComboCtrl* Ctrl() const { return static_cast<wxComboCtrl*>(GetWidget()); }
};
} // namespace

std::unique_ptr<CWxPeer> MakeCheckComboBoxPeer(CCheckComboBox& combo, wxWindow* pParent)
{
  return std::make_unique<CCheckComboBoxPeer>(combo, pParent);
}
