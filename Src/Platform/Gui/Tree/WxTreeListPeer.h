// CWxTreeListPeer: the realised tree-list control, a wxTreeListCtrl with check boxes in column 0
// and single selection, showing the model's columns, cell texts, checks, selection and expansion.
// A toggled check box is the model's press and release on the check box; a double-click and a
// right click reach the model with the column under the pointer. The widget opens no in-place
// editor.
#pragma once

#include "FrontEnd/PeerRegistry.h"
#include "Grid/WxDeferredSync.h"
#include "String.h"
#include "Tree/TreeTypes.h"

#include <memory>
#include <utility>
#include <vector>
#include <unordered_map>

class CTreeListCtrl;
class wxTreeListCtrl;
class wxTreeListEvent;

class CWxTreeListPeer : public CWxPeer
{
public:
  CWxTreeListPeer(CTreeListCtrl& tree, wxWindow* pParent);

protected:
  void OnContentChanged() override;

private:
  wxTreeListCtrl* TreeList() const;
  // The widget item's id of a model item (null when not shown).
  void* FindWxItem(HTREEITEM hItem) const;
  CTreeListCtrl& Model() const;
  // What a sync rebuilds the widget for: the columns and the items in the order shown, each with
  // its parent.
  struct CShape
  {
    std::vector<CString> columns;
    std::vector<int> widths;
    std::vector<std::pair<HTREEITEM, HTREEITEM>> items;
    bool operator==(const CShape&) const = default;
  };
  CShape ModelShape() const;
  // Texts, checks, expansion and selection of the shown items from the model.
  void UpdateInPlace();
  void Sync();
  void AddChildren(HTREEITEM hParent, void* parentId);
  // The model column under the pointer, 0 when it is over none.
  int ColumnUnderPointer() const;

  void OnChecked(wxTreeListEvent& event);
  void OnActivated(wxTreeListEvent& event);
  void OnContextMenu(wxTreeListEvent& event);
  void OnSelectionChanged(wxTreeListEvent& event);
  void OnExpanding(wxTreeListEvent& event);

  CWxDeferredSync m_sync{[this] { Sync(); }};
  std::unordered_map<HTREEITEM, void*> m_wxItems; // model item -> the widget item's id
  CShape m_shape;                                 // what the widget was last rebuilt for
  bool m_bSynced = false;
};
