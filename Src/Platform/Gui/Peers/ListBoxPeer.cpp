// List boxes on screen: items and selection marks from the model, clicks and double-clicks to it.
#include "FrontEnd/WxText.h"
#include "Peers/PeerEvents.h"
#include "Peers/StandardPeers.h"
#include "Controls/ListBox.h"

#include <wx/listbox.h>

namespace
{
// Pairs the model's list box with a wxListBox. Clicks and double-clicks pass the row index to the
// model, after which OnContentChanged copies items and marks back, so the model has the last word
// on what is selected. The selection mode is fixed when the widget is built, and the multiple
// style wins if the extended one is set too.
long ListStyle(DWORD style)
{
  if (style & LBS_MULTIPLESEL)
    return wxLB_MULTIPLE;
  if (style & LBS_EXTENDEDSEL)
    return wxLB_EXTENDED;
  return wxLB_SINGLE;
}

class CListBoxPeer : public CWxPeer
{
public:
  CListBoxPeer(CListBox& list, wxWindow* pParent)
      : CWxPeer(list, new wxListBox(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                    ListStyle(list.GetStyle()) | wxBORDER_SUNKEN))
  {
    BindToPeer(GetWidget(), wxEVT_LISTBOX, &CListBoxPeer::OnUserSelect);
    BindToPeer(GetWidget(), wxEVT_LISTBOX_DCLICK, &CListBoxPeer::OnUserDoubleClick);
  }

  void OnUserSelect(wxCommandEvent& event)
  {
    if (IsPushing())
      return;
    if (StillShownAfter([&] { List().UserSelect(event.GetSelection()); }))
      OnContentChanged();
  }
  void OnUserDoubleClick(wxCommandEvent& event)
  {
    if (IsPushing())
      return;
    if (StillShownAfter([&] { List().UserDoubleClick(event.GetSelection()); }))
      OnContentChanged();
  }

protected:
  void OnTextChanged() override {}
  void OnContentChanged() override
  {
    CPushScope push(*this);
    CListBox& list = List();
    wxArrayString items;
    for (int i = 0; i < list.GetCount(); ++i)
    {
      CString text;
      list.GetText(i, text);
      items.Add(ToWx(text));
    }
    auto* pBox = static_cast<wxListBox*>(GetWidget());
    // Set replaces all the items and loses the marks, so it runs only on a real difference and
    // before the marks are applied.
    if (items != pBox->GetStrings())
      pBox->Set(items);
    for (int i = 0; i < list.GetCount(); ++i)
    {
      // Only a positive answer counts as selected; an error result such as LB_ERR, which is -1,
      // reads as not selected.
      const bool selected = list.GetSel(i) > 0;
      if (pBox->IsSelected(i) != selected)
      {
        if (selected)
          pBox->SetSelection(i);
        else
          pBox->Deselect(i);
      }
    }
  }

private:
  CListBox& List() const { return static_cast<CListBox&>(GetWnd()); }
};
} // namespace

std::unique_ptr<CWxPeer> MakeListBoxPeer(CListBox& list, wxWindow* pParent)
{
  return std::make_unique<CListBoxPeer>(list, pParent);
}
