// The realised tree-list control.
#include "Tree/WxTreeListPeer.h"

#include "Tree/TreeListCtrl.h"

#include <wx/dataview.h>
#include <wx/treelist.h>
#include <wx/utils.h>

namespace
{
class CFlagScope
{
public:
  explicit CFlagScope(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
  ~CFlagScope() { m_flag = m_old; }
  CFlagScope(const CFlagScope&) = delete;
  CFlagScope& operator=(const CFlagScope&) = delete;

private:
  bool& m_flag;
  bool m_old;
};

// The model item a widget item shows.
class CTreeListItemData : public wxClientData
{
public:
  explicit CTreeListItemData(HTREEITEM hItem) : m_hItem(hItem) {}
  HTREEITEM m_hItem;
};

wxAlignment ColumnAlignment(int nFormat)
{
  return nFormat == LVCFMT_RIGHT ? wxALIGN_RIGHT : nFormat == LVCFMT_CENTER ? wxALIGN_CENTER : wxALIGN_LEFT;
}

HTREEITEM ModelItem(wxTreeListCtrl* widget, const wxTreeListItem& item)
{
  const auto* data = item.IsOk() && widget ? static_cast<CTreeListItemData*>(widget->GetItemData(item)) : nullptr;
  return data ? data->m_hItem : nullptr;
}
} // namespace

CWxTreeListPeer::CWxTreeListPeer(CTreeListCtrl& tree, wxWindow* pParent)
    : CWxPeer(tree, new wxTreeListCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxTL_SINGLE | wxTL_CHECKBOX | wxBORDER_SIMPLE)),
      m_tree(tree)
{
  wxTreeListCtrl* widget = TreeList();
  widget->Bind(wxEVT_TREELIST_ITEM_CHECKED, &CWxTreeListPeer::OnChecked, this);
  widget->Bind(wxEVT_TREELIST_ITEM_ACTIVATED, &CWxTreeListPeer::OnActivated, this);
  widget->Bind(wxEVT_TREELIST_ITEM_CONTEXT_MENU, &CWxTreeListPeer::OnContextMenu, this);
  widget->Bind(wxEVT_TREELIST_SELECTION_CHANGED, &CWxTreeListPeer::OnSelectionChanged, this);
  widget->Bind(wxEVT_TREELIST_ITEM_EXPANDING, &CWxTreeListPeer::OnExpanding, this);
  Sync();
}

CWxTreeListPeer::~CWxTreeListPeer()
{
  *m_pAlive = false;
  wxTreeListCtrl* widget = TreeList();
  if (!widget)
    return;
  widget->Unbind(wxEVT_TREELIST_ITEM_CHECKED, &CWxTreeListPeer::OnChecked, this);
  widget->Unbind(wxEVT_TREELIST_ITEM_ACTIVATED, &CWxTreeListPeer::OnActivated, this);
  widget->Unbind(wxEVT_TREELIST_ITEM_CONTEXT_MENU, &CWxTreeListPeer::OnContextMenu, this);
  widget->Unbind(wxEVT_TREELIST_SELECTION_CHANGED, &CWxTreeListPeer::OnSelectionChanged, this);
  widget->Unbind(wxEVT_TREELIST_ITEM_EXPANDING, &CWxTreeListPeer::OnExpanding, this);
}

wxTreeListCtrl* CWxTreeListPeer::TreeList() const { return static_cast<wxTreeListCtrl*>(GetWidget()); }

void* CWxTreeListPeer::FindWxItem(HTREEITEM hItem) const
{
  const auto found = m_wxItems.find(hItem);
  return found == m_wxItems.end() ? nullptr : found->second;
}

void CWxTreeListPeer::OnContentChanged() { Schedule(); }

void CWxTreeListPeer::Schedule()
{
  wxTreeListCtrl* widget = TreeList();
  if (!widget || m_bPending)
    return;
  m_bPending = true;
  std::weak_ptr<bool> alive = m_pAlive;
  widget->CallAfter([this, alive] {
    if (auto token = alive.lock(); token && *token && m_bPending)
      Sync();
  });
}

void CWxTreeListPeer::Flush()
{
  if (m_bPending)
    Sync();
}

void CWxTreeListPeer::Sync()
{
  m_bPending = false;
  wxTreeListCtrl* widget = TreeList();
  if (!widget || !m_tree.GetSafeHwnd())
    return;
  CFlagScope pushing(m_bPushing);
  widget->Freeze();
  widget->DeleteAllItems();
  m_wxItems.clear();
  widget->ClearColumns();
  // The tree column always exists, as the model's column 0 does.
  const int columns = std::max(1, m_tree.GetColumnCount());
  for (int c = 0; c < columns; ++c)
    widget->AppendColumn(wxString::FromUTF8(m_tree.GetColumnHeading(c).GetString()),
                         c < m_tree.GetColumnCount() ? m_tree.GetColumnWidth(c) : wxCOL_WIDTH_AUTOSIZE,
                         ColumnAlignment(m_tree.GetColumnFormat(c)), wxCOL_RESIZABLE);
  AddChildren(TVI_ROOT, widget->GetRootItem().GetID());
  if (void* selected = FindWxItem(m_tree.GetSelectedItem()))
    widget->Select(wxTreeListItem(static_cast<wxTreeListModelNode*>(selected)));
  else
    widget->UnselectAll();
  widget->Thaw();
}

void CWxTreeListPeer::AddChildren(HTREEITEM hParent, void* parentId)
{
  wxTreeListCtrl* widget = TreeList();
  const wxTreeListItem parent(static_cast<wxTreeListModelNode*>(parentId));
  const int columns = widget->GetColumnCount();
  for (HTREEITEM hItem = m_tree.GetChildItem(hParent); hItem; hItem = m_tree.GetNextSiblingItem(hItem))
  {
    const wxTreeListItem item = widget->AppendItem(parent, wxString::FromUTF8(m_tree.GetItemText(hItem, 0).GetString()),
                                                   wxWithImages::NO_IMAGE, wxWithImages::NO_IMAGE,
                                                   new CTreeListItemData(hItem));
    m_wxItems[hItem] = item.GetID();
    for (int c = 1; c < columns; ++c)
      widget->SetItemText(item, static_cast<unsigned>(c), wxString::FromUTF8(m_tree.GetItemText(hItem, c).GetString()));
    widget->CheckItem(item, m_tree.GetCheck(hItem) ? wxCHK_CHECKED : wxCHK_UNCHECKED);
    AddChildren(hItem, item.GetID());
    if (m_tree.GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED)
      widget->Expand(item);
  }
}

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
  if (m_bPushing)
    return;
  // The widget ticked its own box; the model's press and release decide, and the widget then
  // shows the model's check.
  std::shared_ptr<bool> alive = m_pAlive;
  if (HTREEITEM hItem = ModelItem(TreeList(), event.GetItem()); hItem && m_tree.UserPress(hItem, 0, TVHT_ONITEMSTATEICON))
    m_tree.UserRelease();
  if (*alive)
    Schedule();
}

void CWxTreeListPeer::OnActivated(wxTreeListEvent& event)
{
  if (m_bPushing)
    return;
  std::shared_ptr<bool> alive = m_pAlive;
  if (HTREEITEM hItem = ModelItem(TreeList(), event.GetItem()))
    m_tree.UserDoubleClick(hItem, ColumnUnderPointer());
  if (*alive)
    Schedule();
}

void CWxTreeListPeer::OnContextMenu(wxTreeListEvent& event)
{
  if (m_bPushing)
    return;
  std::shared_ptr<bool> alive = m_pAlive;
  if (HTREEITEM hItem = ModelItem(TreeList(), event.GetItem()))
    m_tree.UserRightClick(hItem, ColumnUnderPointer());
  if (*alive)
    Schedule();
}

void CWxTreeListPeer::OnSelectionChanged(wxTreeListEvent&)
{
  if (m_bPushing)
    return;
  std::shared_ptr<bool> alive = m_pAlive;
  wxTreeListCtrl* widget = TreeList();
  if (HTREEITEM hItem = ModelItem(widget, widget->GetSelection()); hItem && hItem != m_tree.GetSelectedItem())
    m_tree.UserClick(hItem, ColumnUnderPointer(), TVHT_ONITEMLABEL);
  if (*alive)
    Schedule();
}

void CWxTreeListPeer::OnExpanding(wxTreeListEvent& event)
{
  if (m_bPushing)
  {
    event.Skip();
    return;
  }
  event.Veto();
  std::shared_ptr<bool> alive = m_pAlive;
  if (HTREEITEM hItem = ModelItem(TreeList(), event.GetItem()))
    m_tree.UserToggleExpand(hItem);
  if (*alive)
    Schedule();
}
