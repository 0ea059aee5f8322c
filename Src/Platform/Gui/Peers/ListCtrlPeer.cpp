// List views on screen: columns, rows, images, check boxes and the selection from the model; the
// user's clicks, double-clicks (or Enter) and check-box clicks to it.
#include "FrontEnd/WxImages.h"
#include "FrontEnd/WxText.h"
#include "Peers/PeerEvents.h"
#include "Peers/StandardPeers.h"
#include "Controls/ListCtrl.h"
#include "Resources/ImageList.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>

#include <vector>

namespace
{
// Pairs the model's list view with a wxListCtrl. OnContentChanged gathers the model's columns,
// texts and images into a CListShown, calls Rebuild if it differs from the one last shown, and
// then corrects check marks and selection row by row. User events go to the model first and end in
// that same refresh. A change of view type or selection mode clears the remembered state, so that
// the rows are put in again.
long ListViewStyle(DWORD style)
{
  long wx = wxBORDER_SUNKEN;
  // The view type is a two-bit number and not a set of flags: LVS_REPORT is 1 and LVS_LIST is 3,
  // so a plain bit test for report would match both. LVS_ICON is 0 and falls to the default.
  switch (style & LVS_TYPEMASK)
  {
  case LVS_REPORT:
    wx |= wxLC_REPORT;
    break;
  case LVS_SMALLICON:
    wx |= wxLC_SMALL_ICON;
    break;
  case LVS_LIST:
    wx |= wxLC_LIST;
    break;
  default:
    wx |= wxLC_ICON;
    break;
  }
  if (style & LVS_SINGLESEL)
    wx |= wxLC_SINGLE_SEL;
  return wx;
}

// What the widget shows, to rebuild it only when the model's rows or columns changed.
struct CListShown
{
  std::vector<std::pair<CString, int>> columns;
  std::vector<std::vector<CString>> rows;
  std::vector<int> images;
  // Remembered only to compare addresses, and the stored copy is not dereferenced. The count
  // beside it reveals images added to the same list.
  const CImageList* pImages = nullptr;
  int nImages = 0;
  bool operator==(const CListShown&) const = default;
};

class CWxListCtrlPeer : public CWxPeer
{
public:
  CWxListCtrlPeer(CListCtrl& list, wxWindow* pParent)
      : CWxPeer(list, new wxListCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     ListViewStyle(list.GetStyle())))
  {
    BindToPeer(GetWidget(), wxEVT_LIST_ITEM_SELECTED, &CWxListCtrlPeer::OnUserSelect);
    BindToPeer(GetWidget(), wxEVT_LIST_ITEM_ACTIVATED, &CWxListCtrlPeer::OnUserActivate);
    // Both events share a handler, which reads the new state from the widget.
    BindToPeer(GetWidget(), wxEVT_LIST_ITEM_CHECKED, &CWxListCtrlPeer::OnUserCheck);
    BindToPeer(GetWidget(), wxEVT_LIST_ITEM_UNCHECKED, &CWxListCtrlPeer::OnUserCheck);
  }

  void OnUserSelect(wxListEvent& event)
  {
    if (IsPushing())
      return;
    if (StillShownAfter([&] { List().UserClick(static_cast<int>(event.GetIndex())); }))
      OnContentChanged();
  }
  void OnUserCheck(wxListEvent& event)
  {
    if (IsPushing())
      return;
    const int nItem = static_cast<int>(event.GetIndex());
    // The widget has already flipped its box when the event arrives. The model is toggled only if
    // it disagrees, so an event for a state it already holds does not flip it back.
    const bool bShown = static_cast<wxListCtrl*>(GetWidget())->IsItemChecked(nItem);
    if (StillShownAfter(
            [&]
            {
              if (List().GetCheck(nItem) != bShown)
                List().UserToggleCheck(nItem);
            }))
      OnContentChanged();
  }
  void OnUserActivate(wxListEvent& event)
  {
    if (IsPushing())
      return;
    if (StillShownAfter([&] { List().UserDoubleClick(static_cast<int>(event.GetIndex())); }))
      OnContentChanged();
  }

protected:
  void OnTextChanged() override {}
  void OnStyleChanged() override
  {
    CWxPeer::OnStyleChanged();
    const long wanted = ListViewStyle(List().GetStyle());
    auto* pList = static_cast<wxListCtrl*>(GetWidget());
    // Only the view type and the single-selection bit are compared, as the other bits do not call
    // for new rows.
    if ((pList->GetWindowStyleFlag() & (wxLC_MASK_TYPE | wxLC_SINGLE_SEL)) !=
        (wanted & (wxLC_MASK_TYPE | wxLC_SINGLE_SEL)))
    {
      pList->SetWindowStyleFlag(wanted);
      // Forgetting what was shown makes the refresh below insert columns, images and rows afresh
      // for the new view.
      m_shown = CListShown{};
      OnContentChanged();
    }
  }
  void OnContentChanged() override
  {
    CPushScope push(*this);
    CListCtrl& list = List();
    auto* pList = static_cast<wxListCtrl*>(GetWidget());
    const bool bReport = (list.GetStyle() & LVS_TYPEMASK) == LVS_REPORT;
    CListShown shown;
    for (int c = 0; c < list.GetColumnCount(); ++c)
      shown.columns.emplace_back(list.GetColumnHeading(c), list.GetColumnWidth(c));
    // At least one text is read per row even without columns, since Rebuild takes the first text
    // of each row as its label.
    const int nColumns = std::max(list.GetColumnCount(), 1);
    for (int i = 0; i < list.GetItemCount(); ++i)
    {
      std::vector<CString> texts;
      for (int c = 0; c < nColumns; ++c)
        texts.push_back(list.GetItemText(i, c));
      shown.rows.push_back(std::move(texts));
      shown.images.push_back(list.GetItemImage(i));
    }
    shown.pImages = list.GetImageList(bReport ? LVSIL_SMALL : LVSIL_NORMAL);
    shown.nImages = shown.pImages ? shown.pImages->GetImageCount() : 0;
    const bool bChecks = (list.GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0;
    // Check boxes must be switched on before the loop below can query or set them.
    if (pList->HasCheckBoxes() != bChecks)
      pList->EnableCheckBoxes(bChecks);
    // Rebuilding comes before checks and selection, because freshly inserted rows carry neither.
    if (!(shown == m_shown))
      Rebuild(*pList, shown, bReport);
    if (bChecks)
      for (int i = 0; i < list.GetItemCount(); ++i)
        if (pList->IsItemChecked(i) != (list.GetCheck(i) != FALSE))
          pList->CheckItem(i, list.GetCheck(i) != FALSE);
    for (int i = 0; i < list.GetItemCount(); ++i)
    {
      const bool selected = (list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) != 0;
      if ((pList->GetItemState(i, wxLIST_STATE_SELECTED) != 0) != selected)
        pList->SetItemState(i, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    }
  }

private:
  CListCtrl& List() const { return static_cast<CListCtrl&>(GetWnd()); }

  // Expects to run inside the caller's push scope, with m_shown still holding the previous state.
  void Rebuild(wxListCtrl& widget, const CListShown& shown, bool bReport)
  {
    const int which = bReport ? wxIMAGE_LIST_SMALL : wxIMAGE_LIST_NORMAL;
    if (shown.pImages != m_shown.pImages || shown.nImages != m_shown.nImages)
    {
      wxImageList* pImages = shown.pImages ? MakeWxImageList(*shown.pImages) : nullptr;
      // AssignImageList gives the widget ownership of the new list. Without a list, the slot is
      // cleared.
      if (pImages)
        widget.AssignImageList(pImages, which);
      else
        widget.SetImageList(nullptr, which);
    }
    widget.DeleteAllItems();
    // Columns exist only in report view, and they are remade only when a heading, a width or their
    // number changed.
    if (bReport && shown.columns != m_shown.columns)
    {
      widget.DeleteAllColumns();
      for (std::size_t c = 0; c < shown.columns.size(); ++c)
        widget.InsertColumn(static_cast<long>(c), ToWx(shown.columns[c].first), wxLIST_FORMAT_LEFT,
                            shown.columns[c].second);
    }
    const int nImages = widget.GetImageList(which) ? widget.GetImageList(which)->GetImageCount() : 0;
    for (std::size_t i = 0; i < shown.rows.size(); ++i)
    {
      // An index outside the widget's image list becomes -1, meaning no image: with 3 images, 2 is
      // kept while 3 becomes -1.
      const int image = shown.images[i] >= 0 && shown.images[i] < nImages ? shown.images[i] : -1;
      const long at = widget.InsertItem(static_cast<long>(i), ToWx(shown.rows[i][0]), image);
      // InsertItem has already set column 0, so the remaining cells start at 1.
      if (bReport)
        for (std::size_t c = 1; c < shown.rows[i].size() && c < shown.columns.size(); ++c)
          widget.SetItem(at, static_cast<int>(c), ToWx(shown.rows[i][c]));
    }
    // Stored last, because the comparisons above need the old state.
    m_shown = shown;
  }

  CListShown m_shown;
};
} // namespace

std::unique_ptr<CWxPeer> MakeListCtrlPeer(CListCtrl& list, wxWindow* pParent)
{
  return std::make_unique<CWxListCtrlPeer>(list, pParent);
}
