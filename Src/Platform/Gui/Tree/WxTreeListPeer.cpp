// The realised tree-list control.
#include "Tree/WxTreeListPeer.h"

#include "Peers/PeerEvents.h"
#include "FrontEnd/WxText.h"
#include "Tree/TreeListCtrl.h"

#include <wx/dataview.h>
#include <wx/treelist.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
// The model item a widget item shows.
class CTreeListItemData : public wxClientData
{
public:
  // The widget owns this object and deletes it with its item; the handle inside is just a
  // reference to the model.
  explicit CTreeListItemData(HTREEITEM hItem) : m_hItem(hItem) {}
  HTREEITEM m_hItem;
};

wxAlignment ColumnAlignment(int nFormat)
{
  return nFormat == LVCFMT_RIGHT ? wxALIGN_RIGHT : nFormat == LVCFMT_CENTER ? wxALIGN_CENTER : wxALIGN_LEFT;
}

// Null stands for an invalid item, a missing widget or an item without data, such as the widget's
// hidden root. Callers test the handle before they pass it to the model.
HTREEITEM ModelItem(wxTreeListCtrl* widget, const wxTreeListItem& item)
{
  const auto* data = item.IsOk() && widget ? static_cast<CTreeListItemData*>(widget->GetItemData(item)) : nullptr;
  return data ? data->m_hItem : nullptr;
}
} // namespace

CWxTreeListPeer::CWxTreeListPeer(CTreeListCtrl& tree, wxWindow* pParent)
    : CWxPeer(tree, new wxTreeListCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxTL_SINGLE | wxTL_CHECKBOX | wxBORDER_SIMPLE))
{
  wxTreeListCtrl* widget = TreeList();
  BindToPeer(widget, wxEVT_TREELIST_ITEM_CHECKED, &CWxTreeListPeer::OnChecked);
  BindToPeer(widget, wxEVT_TREELIST_ITEM_ACTIVATED, &CWxTreeListPeer::OnActivated);
  BindToPeer(widget, wxEVT_TREELIST_ITEM_CONTEXT_MENU, &CWxTreeListPeer::OnContextMenu);
  BindToPeer(widget, wxEVT_TREELIST_SELECTION_CHANGED, &CWxTreeListPeer::OnSelectionChanged);
  BindToPeer(widget, wxEVT_TREELIST_ITEM_EXPANDING, &CWxTreeListPeer::OnExpanding);
  // The first fill takes place in the constructor; later changes go through Schedule.
  m_sync.Run();
}

wxTreeListCtrl* CWxTreeListPeer::TreeList() const { return static_cast<wxTreeListCtrl*>(GetWidget()); }

CTreeListCtrl& CWxTreeListPeer::Model() const { return static_cast<CTreeListCtrl&>(GetWnd()); }

// The null handle is never a key of the map, so asking for "no selected item" gives null as well.
void* CWxTreeListPeer::FindWxItem(HTREEITEM hItem) const
{
  const auto found = m_wxItems.find(hItem);
  return found == m_wxItems.end() ? nullptr : found->second;
}

void CWxTreeListPeer::OnContentChanged() { m_sync.Schedule(GetWidget()); }

// Lists the items depth first with a stack of its own. Texts, checks and expansion are left out on
// purpose of the comparison: a change in them keeps the shape equal and is handled by
// UpdateInPlace.
CWxTreeListPeer::CShape CWxTreeListPeer::ModelShape() const
{
  CShape shape;
  for (int c = 0; c < Model().GetColumnCount(); ++c)
  {
    shape.columns.push_back(Model().GetColumnHeading(c));
    shape.widths.push_back(Model().GetColumnWidth(c));
  }
  std::vector<HTREEITEM> stack;
  for (HTREEITEM h = Model().GetChildItem(TVI_ROOT); h; h = Model().GetNextSiblingItem(h))
    stack.push_back(h);
  // The stack hands out its last entry first, so siblings go in reversed. For roots A and B, where
  // A has the children A1 and A2, the result is A, A1, A2, B.
  std::reverse(stack.begin(), stack.end());
  while (!stack.empty())
  {
    const HTREEITEM hItem = stack.back();
    stack.pop_back();
    shape.items.emplace_back(hItem, Model().GetParentItem(hItem));
    std::vector<HTREEITEM> children;
    for (HTREEITEM h = Model().GetChildItem(hItem); h; h = Model().GetNextSiblingItem(h))
      children.push_back(h);
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
  return shape;
}

// Requires that m_shape equals the model's present shape: the stored handles are then still model
// items, and each has its widget item in m_wxItems. Each value is compared before it is written,
// so unchanged rows are left alone.
void CWxTreeListPeer::UpdateInPlace()
{
  wxTreeListCtrl* widget = TreeList();
  const int columns = widget->GetColumnCount();
  for (const auto& [hItem, hParent] : m_shape.items)
  {
    const wxTreeListItem item(static_cast<wxTreeListModelNode*>(FindWxItem(hItem)));
    for (int c = 0; c < columns; ++c)
      if (const wxString text = ToWx(Model().GetItemText(hItem, c)); widget->GetItemText(item, c) != text)
        widget->SetItemText(item, static_cast<unsigned>(c), text);
    const wxCheckBoxState check = Model().GetCheck(hItem) ? wxCHK_CHECKED : wxCHK_UNCHECKED;
    if (widget->GetCheckedState(item) != check)
      widget->CheckItem(item, check);
    const bool expanded = (Model().GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    // An item without children cannot stand open in the widget. Without the first test, a leaf
    // that the model flags as expanded would differ at every sync.
    if (Model().GetChildItem(hItem) && widget->IsExpanded(item) != expanded)
    {
      if (expanded)
        widget->Expand(item);
      else
        widget->Collapse(item);
    }
  }
  void* selected = FindWxItem(Model().GetSelectedItem());
  if (!selected)
    widget->UnselectAll();
  else if (widget->GetSelection().GetID() != selected)
    widget->Select(wxTreeListItem(static_cast<wxTreeListModelNode*>(selected)));
}

void CWxTreeListPeer::Sync()
{
  wxTreeListCtrl* widget = TreeList();
  if (!widget || !Model().GetSafeHwnd())
    return;
  // The widget calls below can raise the events this class listens to. The scope makes the
  // handlers see IsPushing and leave the model alone.
  CPushScope push(*this);
  // The same items under the same columns are updated where they stand: the widget keeps its
  // scroll position and its rows, so a tick does not send the tree back to its top.
  CShape shape = ModelShape();
  // The flag matters for an empty model: its shape equals the default m_shape, and without the
  // flag the first sync would never create the tree column.
  if (m_bSynced && shape == m_shape)
  {
    UpdateInPlace();
    return;
  }
  m_shape = std::move(shape);
  m_bSynced = true;
  widget->Freeze();
  widget->DeleteAllItems();
  // The stored ids point to nodes that have just been deleted, so the map is emptied with them and
  // filled again by AddChildren.
  m_wxItems.clear();
  widget->ClearColumns();
  // The tree column always exists, as the model's column 0 does.
  const int columns = std::max(1, Model().GetColumnCount());
  for (int c = 0; c < columns; ++c)
    widget->AppendColumn(ToWx(Model().GetColumnHeading(c)),
                         c < Model().GetColumnCount() ? Model().GetColumnWidth(c) : wxCOL_WIDTH_AUTOSIZE,
                         ColumnAlignment(Model().GetColumnFormat(c)), wxCOL_RESIZABLE);
  AddChildren(TVI_ROOT, widget->GetRootItem().GetID());
  // Selecting comes after AddChildren, which fills the map this lookup uses.
  if (void* selected = FindWxItem(Model().GetSelectedItem()))
    widget->Select(wxTreeListItem(static_cast<wxTreeListModelNode*>(selected)));
  else
    widget->UnselectAll();
  widget->Thaw();
}

// Adds the items below hParent in model order, each with its whole subtree before the next
// sibling. The id is recorded at once, as selection and later updates find the item through it.
void CWxTreeListPeer::AddChildren(HTREEITEM hParent, void* parentId)
{
  wxTreeListCtrl* widget = TreeList();
  const wxTreeListItem parent(static_cast<wxTreeListModelNode*>(parentId));
  const int columns = widget->GetColumnCount();
  for (HTREEITEM hItem = Model().GetChildItem(hParent); hItem; hItem = Model().GetNextSiblingItem(hItem))
  {
    const wxTreeListItem item = widget->AppendItem(parent, ToWx(Model().GetItemText(hItem, 0)),
                                                   wxWithImages::NO_IMAGE, wxWithImages::NO_IMAGE,
                                                   new CTreeListItemData(hItem));
    m_wxItems[hItem] = item.GetID();
    for (int c = 1; c < columns; ++c)
      widget->SetItemText(item, static_cast<unsigned>(c), ToWx(Model().GetItemText(hItem, c)));
    widget->CheckItem(item, Model().GetCheck(hItem) ? wxCHK_CHECKED : wxCHK_UNCHECKED);
    // The children go in before the item is expanded, because an item without children has nothing
    // to open.
    AddChildren(hItem, item.GetID());
    if (Model().GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED)
      widget->Expand(item);
  }
}

// Reads where the pointer is at the time of the call, not where it was when the event arose, so
// handlers call it while they handle the event. HitTest takes coordinates of the inner data view,
// hence the conversion from screen coordinates.
int CWxTreeListPeer::ColumnUnderPointer() const
{
  wxDataViewCtrl* view = TreeList() ? TreeList()->GetDataView() : nullptr;
  if (!view)
    return 0;
  wxDataViewItem item;
  wxDataViewColumn* column = nullptr;
  view->HitTest(view->ScreenToClient(wxGetMousePosition()), item, column);
  return column ? static_cast<int>(column->GetModelColumn()) : 0;
}

void CWxTreeListPeer::OnChecked(wxTreeListEvent& event)
{
  if (IsPushing())
    return;
  // The widget ticked its own box; the model's press and release decide, and the widget then
  // shows the model's check.
  const auto alive = m_sync.Alive();
  // The release is sent only when the model accepted the press. The sync below is asked for in
  // either case, so a tick the model did not take is set back.
  if (HTREEITEM hItem = ModelItem(TreeList(), event.GetItem()); hItem && Model().UserPress(hItem, 0, TVHT_ONITEMSTATEICON))
    Model().UserRelease();
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxTreeListPeer::OnActivated(wxTreeListEvent& event)
{
  if (IsPushing())
    return;
  // The model's handlers may destroy this peer. The flag outlives it and tells whether m_sync may
  // still be used.
  const auto alive = m_sync.Alive();
  if (HTREEITEM hItem = ModelItem(TreeList(), event.GetItem()))
    Model().UserDoubleClick(hItem, ColumnUnderPointer());
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxTreeListPeer::OnContextMenu(wxTreeListEvent& event)
{
  if (IsPushing())
    return;
  const auto alive = m_sync.Alive();
  if (HTREEITEM hItem = ModelItem(TreeList(), event.GetItem()))
    Model().UserRightClick(hItem, ColumnUnderPointer());
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxTreeListPeer::OnSelectionChanged(wxTreeListEvent&)
{
  if (IsPushing())
    return;
  const auto alive = m_sync.Alive();
  wxTreeListCtrl* widget = TreeList();
  // A selection the model already has is not sent again as a click.
  if (HTREEITEM hItem = ModelItem(widget, widget->GetSelection()); hItem && hItem != Model().GetSelectedItem())
    Model().UserClick(hItem, ColumnUnderPointer(), TVHT_ONITEMLABEL);
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxTreeListPeer::OnExpanding(wxTreeListEvent& event)
{
  // Expansion made by a sync has to go through, so the event is skipped then. For the user it is
  // vetoed: the model toggles its own state, and the next sync expands the item with pushing on.
  if (IsPushing())
  {
    event.Skip();
    return;
  }
  event.Veto();
  const auto alive = m_sync.Alive();
  if (HTREEITEM hItem = ModelItem(TreeList(), event.GetItem()))
    Model().UserToggleExpand(hItem);
  if (*alive)
    m_sync.Schedule(GetWidget());
}
