// CWxTreePeer: the realised tree control, a wxTreeCtrl showing the model's items (texts, images,
// check boxes as state images, colours, bold), selection and expansion. The user's selection,
// expansion, check-box clicks, label edits, double and right clicks and drag begin go to the
// model's user entry points; the widget then shows the model's state. While the model drags an
// item with the mouse captured, the item's drag image follows the pointer and the pointer's moves
// and release reach the capturing model window.
#pragma once

#include "FrontEnd/PeerRegistry.h"
#include "Grid/WxDeferredSync.h"
#include "Tree/TreeTypes.h"

#include <memory>
#include <unordered_map>

class CTreeCtrl;
class wxGenericDragImage;
class wxKeyEvent;
class wxMouseEvent;
class wxTreeCtrl;
class wxTreeEvent;
class wxTreeItemId;

class CWxTreePeer : public CWxPeer
{
public:
  CWxTreePeer(CTreeCtrl& tree, wxWindow* pParent);
  ~CWxTreePeer() override;

protected:
  void OnContentChanged() override;

private:
  wxTreeCtrl* Tree() const;
  // The widget's item of a model item (invalid when not shown).
  wxTreeItemId FindWxItem(HTREEITEM hItem) const;
  CTreeCtrl& Model() const;
  HTREEITEM ModelItem(const wxTreeItemId& item) const;
  void Sync();
  void AddChildren(HTREEITEM hParent, const wxTreeItemId& parent);
  void ShowState(HTREEITEM hItem, const wxTreeItemId& item);

  void OnSelChanging(wxTreeEvent& event);
  void OnExpanding(wxTreeEvent& event);
  void OnStateImageClick(wxTreeEvent& event);
  void OnActivated(wxTreeEvent& event);
  void OnRightClick(wxTreeEvent& event);
  void OnBeginLabelEdit(wxTreeEvent& event);
  void OnEndLabelEdit(wxTreeEvent& event);
  void OnEditorKey(wxKeyEvent& event);
  void OnBeginDrag(wxTreeEvent& event);
  void OnDragMotion(wxMouseEvent& event);
  void OnDragRelease(wxMouseEvent& event);
  void DeliverToCapture(UINT message);
  void EndDragImage();

  CWxDeferredSync m_sync{[this] { Sync(); }};
  std::unordered_map<HTREEITEM, void*> m_wxItems; // model item -> the widget item's id
  std::unique_ptr<wxGenericDragImage> m_pDragImage;
  void* m_editedItem = nullptr; // the widget item whose label editor is open
  // The widget item a selection change was asked for when the refresh it ran rebuilt the widget's
  // items, with its model item: the toolkit goes on to activate the same (deleted) item id in the
  // same double-click, which is then read from here.
  void* m_rebuiltClickItem = nullptr;
  HTREEITEM m_hRebuiltClickItem = nullptr;
  unsigned m_nBuilds = 0; // the widget's item rebuilds so far
};
