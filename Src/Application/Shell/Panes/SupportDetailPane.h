// CSupportDetailPane: the content of the navigation pane "세부입력": the member-type and detail pages
// of menus 2005 and 2006. A click opens the page; the expanded state of "지보공 세부설정" is the
// document's detail-tree mode and the input manager's flag.
#pragma once

#include "Panes/MenuTreePane.h"

class CKsarDoc;

class CSupportDetailPane : public CMenuTreePane
{
public:
  explicit CSupportDetailPane(CXTTreeCtrl& tree);

  // Builds the two groups and their pages, then refreshes them.
  void Create(CKsarDoc* pDoc);
  // Every page item in the default text colour (nothing without a document).
  void RefreshStates(CKsarDoc* pDoc);
  // The page item of the menu id is selected.
  void MarkOpened(UINT nMenuId) { SelectByMenuId(nMenuId, TRUE); }

  // The selection changed: a page item opens its page (WM_COMMAND with its menu id to the main
  // window).
  void OnSelectionChanged();
  // A root was expanded or collapsed: "지보공 세부설정" sets the document's flag (1 expanded) and the
  // input manager's. The notification's result: 1 when the flag is 0, else 0.
  LRESULT OnItemExpanded(CKsarDoc* pDoc, HTREEITEM hItem, BOOL bExpanded);

  static constexpr const char* kSupportRoot = "지보공 세부설정";
};
