// The manager's part in the trees: the refresh queue, item lookup and clearing, the page a dropped
// item names, and the bracing page's refresh of its item.
#include "InputTestProject.h"

#include "StructureLayout/InputLayoutBracing.h"

#include <gtest/gtest.h>

namespace
{
// The manager and the tests work on the same tree of the project, so items inserted through Tree()
// are the ones the manager finds, clears or names a page for.
class InputManagerTrees : public ::testing::Test
{
protected:
  CKsarInputStd& Input() { return m_project.Input(); }
  CXTTreeCtrl& Tree() { return m_project.InputTree(); }
  static CStringArray Texts(std::initializer_list<const char*> texts)
  {
    CStringArray a;
    for (const char* t : texts)
      a.Add(t);
    return a;
  }
  CInputTestProject m_project;
};

TEST_F(InputManagerTrees, TheRefreshQueueHoldsEachIdOnceAndEmptiesOnUpdate)
{
  Input().AddUpdateTreeDlg(12011);
  Input().AddUpdateTreeDlg(12011);
  Input().AddUpdateTreeDlg(12009); // no page
  // The queue keeps the order of first insertion and drops the repeated 12011. The id 12009 is
  // queued although no page has it, so UpdateTree must pass over it and still empty the queue.
  EXPECT_EQ(Input().GetUpdateTreeQueue(), (std::vector<UINT>{12011, 12009}));
  Input().UpdateTree();
  EXPECT_TRUE(Input().GetUpdateTreeQueue().empty());
}

TEST_F(InputManagerTrees, ItemsAreFoundUnderTheRootsAndCleared)
{
  const HTREEITEM hRoot = Tree().InsertItem("가시설 1");
  const HTREEITEM hWall = Tree().InsertItem("흙막이벽 설정", hRoot);
  const HTREEITEM hChild = Tree().InsertItem("H-Pile", hWall);
  Tree().InsertItem("깊은 항목", hChild);
  Tree().InsertItem("Sheet Pile", hWall);
  EXPECT_EQ(Input().GetTreeItemInput("흙막이벽 설정"), hWall);
  EXPECT_EQ(Input().GetTreeItemInput("가시설 1"), nullptr) << "roots themselves are not searched";
  EXPECT_EQ(Input().GetTreeItemInput("H-Pile"), nullptr) << "only the roots' children";
  EXPECT_EQ(Input().SetDeleteChildItem(hWall), nullptr);
  EXPECT_FALSE(Tree().ItemHasChildren(hWall));
  // Five items were inserted. Clearing the wall item removes its two children and the deeper item
  // below one of them, leaving the root and the wall item itself.
  EXPECT_EQ(Tree().GetCount(), 2u);
}

TEST_F(InputManagerTrees, ADroppedItemNamesItsPageSetupTextsFirst)
{
  // Setup texts name pages 0.., input texts pages after the setup texts.
  Input().SetArrSetupTreeItemStr(Texts({"지보재 - 버팀보", "지보재 - U-볼트 // 볼트", "지보재 - 흙막이벽"}));
  // The three setup texts take the numbers 0 to 2, so the first input text is page 3. Only the
  // part after the group name and before a // note is compared, and a dash inside it, as in U-볼트,
  // must survive.
  Input().SetArrInputTreeItemStr(Texts({"입력 - 기초자료 설정", "입력 - 흙막이벽"}));
  // This root carries a text found in both lists, as setup page 2 and input page 4, and setup
  // wins. It is also the parent of the strut item, so H-300x300 shows that the nearest named
  // ancestor counts: page 0, not 2.
  const HTREEITEM hRoot = Tree().InsertItem("흙막이벽");
  const HTREEITEM hStrut = Tree().InsertItem("버팀보", hRoot);
  const HTREEITEM hType = Tree().InsertItem("H-300x300", hStrut);
  const HTREEITEM hBolt = Tree().InsertItem("U-볼트", hRoot);
  const HTREEITEM hBase = Tree().InsertItem("기초자료 설정");
  const HTREEITEM hLeaf = Tree().InsertItem("항목", hBase);
  const HTREEITEM hOther = Tree().InsertItem("모르는 항목");
  // clang-format off
  struct Case { const char* name; HTREEITEM hItem; INT_PTR nPage; };
  const Case cases[] = {
      {"an item named by a setup text", hStrut, 0},
      {"a child walks up to its parent", hType, 0},
      {"the note after // and a dash in the item", hBolt, 1},
      {"a setup text before an input text of the same item", hRoot, 2},
      {"an input text counts after the setup texts", hBase, 3},
      {"a child of an input item", hLeaf, 3},
      {"no text names it", hOther, -1},
      {"no item", nullptr, -1},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(Input().FindCreateUserObjPage(c.hItem), c.nPage) << c.name;
  // No text names this item, so there is no page to open and the call only has to return.
  Input().SetCreateUserObj(hOther, 0);
}

TEST_F(InputManagerTrees, TheBracingPageRefreshesOnlyItsOwnItem)
{
  // The bracing page is taken from its own getter because it is not registered and no lookup by id
  // would find it.
  CKsarInputBaseDlg* pBracing = Input().GetLayoutBracingDlg();
  const HTREEITEM hRoot = Tree().InsertItem("가시설 1");
  pBracing->SetTreeChildItem();
  EXPECT_EQ(Tree().GetCount(), 1u) << "without its item nothing changes";

  const HTREEITEM hItem = Tree().InsertItem(CInputLayoutBracing::kTreeItemText, hRoot);
  Tree().InsertItem("이전 브레이싱", hItem);
  Tree().InsertItem("다른 항목", hRoot);
  pBracing->SetTreeChildItem();
  EXPECT_FALSE(Tree().ItemHasChildren(hItem));
  // Four items less the old child leave the root, the page's own item and its neighbour, so
  // nothing outside the page's item was removed.
  EXPECT_EQ(Tree().GetCount(), 3u);
}
} // namespace
