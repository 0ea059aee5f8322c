// Test windows of the tree tests: a parent that records every notification its tree sends (with
// scripted answers), and a fixture that creates a tree or tree-list in it.
#pragma once

#include "Tree/TreeListCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// One notification as the parent saw it.
struct CSeenNotify
{
  UINT code = 0;
  UINT action = 0;
  HTREEITEM hOld = nullptr;
  HTREEITEM hNew = nullptr;
  CString text; // the edited text of an end of label edit
};

class CNotifyLog : public CWnd
{
public:
  std::vector<CSeenNotify> seen;
  std::map<UINT, LRESULT> answers; // by code; 0 when not given
  std::function<void(const NMHDR&)> onNotify; // runs inside the handler, after the record is logged

  // The codes seen, by name, in order.
  std::vector<std::string> Codes() const;

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

template <class Tree>
struct CTreeFixture : ::testing::Test
{
  static constexpr UINT kTreeId = 100;
  CNotifyLog parent;
  Tree tree;

  void Make(DWORD treeStyle)
  {
    ASSERT_TRUE(parent.Create("Static", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | treeStyle, CRect(0, 0, 300, 200), &parent, kTreeId));
  }
};
