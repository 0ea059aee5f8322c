// The input tree and the detail input tree: their content, enabled look, the clicks that open pages,
// drag and drop to the input manager, the detail-tree flag, and the start pane's groups and clicks.
#include "MessageRig.h"

#include "Document/DocAppBase.h"
#include "Panes/InputTreePane.h"
#include "Panes/PaneTreeCtrl.h"
#include "Panes/StartPane.h"
#include "Panes/SupportDetailPane.h"

#include "MessageBus.h"

#include <gtest/gtest.h>

using ksar::test::CMessageRig;

namespace
{

// Matches by exact text. An empty strItem returns the root itself; otherwise only direct children
// are searched, so an item hung under a page is not found. The result is null when nothing
// matches, which callers should rule out before comparing two lookups, as two nulls are equal.
HTREEITEM ItemByPath(const CTreeCtrl& tree, const CString& strRoot, const CString& strItem = CString())
{
  for (HTREEITEM hRoot = tree.GetRootItem(); hRoot; hRoot = tree.GetNextSiblingItem(hRoot))
    if (tree.GetItemText(hRoot) == strRoot)
    {
      if (strItem.IsEmpty())
        return hRoot;
      for (HTREEITEM h = tree.GetChildItem(hRoot); h; h = tree.GetNextSiblingItem(h))
        if (tree.GetItemText(h) == strItem)
          return h;
    }
  return nullptr;
}

// The trees wired as the frame wires them, under one parent window; the main window records the
// commands it receives.
struct TreesRig : CMessageRig
{
  TreesRig()
  {
    // The main window is shared by the whole process. The former one is kept here and put back by
    // the destructor, so later tests do not send to a destroyed target.
    m_hPreviousMain = GetMainWindow();
    SetMainWindow(m_main);
    parent.Create("Static", "", WS_VISIBLE, CRect(0, 0, 300, 600), nullptr, 0);
    inputTree.Create(WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS | TVS_LINESATROOT | TVS_HASBUTTONS,
                     CRect(0, 0, 300, 600), &parent, 5466);
    setupTree.Create(WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS | TVS_LINESATROOT | TVS_HASBUTTONS,
                     CRect(0, 0, 300, 600), &parent, 5472);
    // The callbacks are set before the panes fill the trees, and they capture this, so a rig must
    // stay where it was built.
    inputTree.onSelChanged = [this] { inputPane.OnSelectionChanged(&doc); };
    inputTree.onBeginDrag = [this](HTREEITEM h) { inputPane.OnBeginDrag(h); };
    inputTree.onDragRelease = [this] { inputPane.OnDragRelease(&doc); };
    setupTree.onSelChanged = [this] { setupPane.OnSelectionChanged(); };
    // The pane wants a plain yes or no, so the expanded bit is picked out of the item's state.
    setupTree.onItemExpanded = [this](HTREEITEM h, UINT nState)
    { return setupPane.OnItemExpanded(&doc, h, (nState & TVIS_EXPANDED) != 0); };
    inputPane.Create(&doc);
    setupPane.Create(&doc);
  }
  ~TreesRig() { SetMainWindow(m_hPreviousMain); }

  // Returns the list and leaves it empty, so each check sees only what came since the last take.
  std::vector<CString> TakeCommands() { return std::exchange(commands, {}); }
  // The fake manager writes into the surface's log, so calls of the frame surface would turn up in
  // the same list.
  std::vector<CString> TakeInputCalls() { return std::exchange(surface.m_log.m_calls, {}); }

  std::vector<CString> commands;
  // Order matters: the panes hold references to the trees and the trees are children of parent, so
  // each is declared after what it uses and destroyed before it.
  CWnd parent;
  CPaneTreeCtrl inputTree;
  CPaneTreeCtrl setupTree;
  CInputTreePane inputPane{inputTree};
  CSupportDetailPane setupPane{setupTree};

private:
  CBusTarget m_main{[this](const CBusMessage& m)
                    {
                      if (m.message == WM_COMMAND)
                      {
                        CString s;
                        // Prints the whole wParam, so a notification code in its high word would
                        // change the number and fail the comparison.
                        s.Format("WM_COMMAND %u", static_cast<UINT>(m.wParam));
                        commands.push_back(s);
                      }
                      return LRESULT{0};
                    }};
  HWND m_hPreviousMain = nullptr;
};

} // namespace

TEST(InputTrees, GroupsAndPagesFromTheMenusWithNamesInTreeOrder)
{
  TreesRig rig;
  std::vector<CString> roots;
  for (HTREEITEM h = rig.inputTree.GetRootItem(); h; h = rig.inputTree.GetNextSiblingItem(h))
    roots.push_back(rig.inputTree.GetItemText(h));
  EXPECT_EQ(roots, (std::vector<CString>{"가시설 기본설정", "가시설 구성", "복공설정", "가시설 부대공", "해석단면 설정"}));
  // Roots plus pages, 5 + 32 = 37 here and 2 + 27 = 29 below. As the count takes in all levels, it
  // also shows that nothing hangs under a page yet.
  EXPECT_EQ(rig.inputTree.GetCount(), 5u + 32u);
  EXPECT_EQ(rig.setupTree.GetCount(), 2u + 27u);
  // Icons: roots by position, pages counting on from 5 over the whole tree.
  int nImage = 0, nSelected = 0;
  rig.inputTree.GetItemImage(ItemByPath(rig.inputTree, "가시설 구성", "지반정보 입력"), nImage, nSelected);
  // Roots use images 0 to 4. Eight pages stand before this one in tree order, so its image is 5 +
  // 8 = 13.
  EXPECT_EQ(nImage, 5 + 8);
  EXPECT_EQ(rig.inputPane.FindPageItem(12053), ItemByPath(rig.inputTree, "해석단면 설정", "시공단계해석"));
  // 12060 is a setup page; it belongs to the detail tree and must not be found in this one.
  EXPECT_EQ(rig.inputPane.FindPageItem(12060), nullptr);
}

TEST(InputTrees, FirstPageAlwaysEnabledOthersAsTheInputManagerSays)
{
  TreesRig rig;
  // 12001 is deliberately reported as unused: it must look enabled all the same, while 12002 with
  // the same flag is greyed.
  rig.input->AddPage(12001, FALSE);
  rig.input->AddPage(12002, FALSE);
  rig.input->AddPage(12010, TRUE);
  // The pages were added after the rig had filled the tree, so the colours need this call to
  // follow them.
  rig.inputPane.RefreshStates(&rig.doc);
  const auto colour = [&](const char* root, const char* item)
  { return rig.inputTree.GetItemColor(ItemByPath(rig.inputTree, root, item)); };
  EXPECT_EQ(colour("가시설 기본설정", "기초자료 설정"), 0u);
  EXPECT_EQ(colour("가시설 기본설정", "재료 D/B 입력"), CInputTreePane::kDisabledText);
  EXPECT_EQ(colour("가시설 구성", "지반정보 입력"), 0u);
  // An opened page is drawn enabled and selected, without opening it again.
  rig.inputPane.MarkOpened(12002);
  EXPECT_EQ(colour("가시설 기본설정", "재료 D/B 입력"), 0u);
  EXPECT_EQ(rig.inputTree.GetSelectedItem(), ItemByPath(rig.inputTree, "가시설 기본설정", "재료 D/B 입력"));
  EXPECT_TRUE(rig.TakeCommands().empty());
}

TEST(InputTrees, ClickingAPageOpensItAndInitialisesItsBranchARootOpensNothing)
{
  TreesRig rig;
  // Drops whatever the filling of the trees logged, so the lists below start empty.
  rig.TakeInputCalls();
  EXPECT_TRUE(rig.inputTree.UserSelect(ItemByPath(rig.inputTree, "가시설 구성")));
  EXPECT_TRUE(rig.TakeCommands().empty());
  EXPECT_TRUE(rig.TakeInputCalls().empty());

  EXPECT_TRUE(rig.inputTree.UserSelect(ItemByPath(rig.inputTree, "가시설 구성", "띠장 설정")));
  // The command goes to the main window and SetDataInit to the manager. They land in separate
  // logs, so their order relative to each other is not checked.
  EXPECT_EQ(rig.TakeCommands(), (std::vector<CString>{"WM_COMMAND 12014"}));
  EXPECT_EQ(rig.TakeInputCalls(), (std::vector<CString>{"SetDataInit 12014"}));

  // An item a page hung under its page item initialises that page and opens nothing.
  HTREEITEM hGround = ItemByPath(rig.inputTree, "가시설 구성", "지반정보 입력");
  HTREEITEM hSoil = rig.inputTree.InsertItem("토사", hGround);
  rig.inputTree.Expand(hGround, TVE_EXPAND);
  EXPECT_TRUE(rig.inputTree.UserSelect(hSoil));
  EXPECT_TRUE(rig.TakeCommands().empty());
  // The new item has no menu id of its own; the id sent is that of the page item above it.
  EXPECT_EQ(rig.TakeInputCalls(), (std::vector<CString>{"SetDataInit 12010"}));

  // The frame's own selection after it opened a page sends nothing back.
  rig.inputPane.SelectByMenuId(12040, TRUE);
  EXPECT_EQ(rig.inputTree.GetSelectedItem(), ItemByPath(rig.inputTree, "가시설 부대공", "그라우팅"));
  EXPECT_TRUE(rig.TakeCommands().empty());

  // Clear removes what the pages hung under their items.
  rig.inputPane.Clear(&rig.doc);
  // hGround is still used after Clear: the page items keep their handles and only what hangs below
  // them is removed.
  EXPECT_FALSE(rig.inputTree.ItemHasChildren(hGround));
}

TEST(InputTrees, DragAndDropAsksTheInputManagerWithTheSiblingIndex)
{
  TreesRig rig;
  rig.TakeInputCalls();
  struct Case
  {
    const char* root;
    const char* item;
    bool bDrags;
  };
  const Case cases[] = {
      {"가시설 구성", nullptr, false},          // a root
      {"가시설 기본설정", "평면 입력", false}, // a page of the first group
      {"가시설 구성", "지보재 배치", true},
      {"복공설정", "주형보", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.item ? c.item : c.root);
    HTREEITEM hItem = ItemByPath(rig.inputTree, c.root, c.item ? c.item : "");
    ASSERT_NE(hItem, nullptr);
    // True for refused items as well, so the result says nothing about a drag. Whether one began
    // is read from IsDragging and from the mouse capture.
    EXPECT_TRUE(rig.inputTree.UserBeginDrag(hItem));
    EXPECT_EQ(rig.inputPane.IsDragging(), c.bDrags ? TRUE : FALSE);
    EXPECT_EQ(CWnd::GetCapture() == &rig.inputTree, c.bDrags);
    // The release reaches the tree while it holds the mouse; the drop point does not matter.
    rig.inputTree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(900, 900));
    EXPECT_FALSE(rig.inputPane.IsDragging());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
  }
  // The two refused rows leave no call. The index counts within the item's own group: the ground
  // page of the second group is already at 8 over the whole tree, so 5 cannot be a tree-wide
  // position.
  EXPECT_EQ(rig.TakeInputCalls(), (std::vector<CString>{"SetCreateUserObj 5", "SetCreateUserObj 2"}));
  // The fake keeps only the latest dropped item, hence the page of the last row.
  EXPECT_EQ(rig.input->m_pDropped, ItemByPath(rig.inputTree, "복공설정", "주형보"));
}

TEST(InputTrees, DetailTreeOpensSetupPagesAndKeepsTheSupportBranchFlag)
{
  TreesRig rig;
  rig.setupPane.SelectByMenuId(12061, TRUE);
  EXPECT_EQ(rig.setupTree.GetItemText(rig.setupTree.GetSelectedItem()), "버팀보");
  EXPECT_TRUE(rig.TakeCommands().empty());
  EXPECT_TRUE(rig.setupTree.UserSelect(ItemByPath(rig.setupTree, "복공 세부설정", "피스브라켓")));
  EXPECT_EQ(rig.TakeCommands(), (std::vector<CString>{"WM_COMMAND 12084"}));
  EXPECT_TRUE(rig.setupTree.UserSelect(ItemByPath(rig.setupTree, "복공 세부설정")));
  EXPECT_TRUE(rig.TakeCommands().empty());

  // Mode 1 means the support branch is open. Toggling the other branch must leave both the mode
  // and the manager's flag, still -1, as they were. The support branch starts open, so its first
  // toggle closes it and writes 0 to document and manager, and the second writes 1 to both.
  rig.doc.m_nDetailTreeMode = 1;
  EXPECT_TRUE(rig.setupTree.UserToggleExpand(ItemByPath(rig.setupTree, "복공 세부설정")));
  EXPECT_EQ(rig.doc.m_nDetailTreeMode, 1);
  EXPECT_EQ(rig.input->m_nExpandedFlag, -1);
  EXPECT_TRUE(rig.setupTree.UserToggleExpand(ItemByPath(rig.setupTree, "지보공 세부설정")));
  EXPECT_EQ(rig.doc.m_nDetailTreeMode, 0);
  EXPECT_EQ(rig.input->m_nExpandedFlag, 0);
  EXPECT_TRUE(rig.setupTree.UserToggleExpand(ItemByPath(rig.setupTree, "지보공 세부설정")));
  EXPECT_EQ(rig.doc.m_nDetailTreeMode, 1);
  EXPECT_EQ(rig.input->m_nExpandedFlag, 1);
}

namespace
{
// An application whose recent files are a fixed list and whose opens are recorded.
class CRecentFilesApp : public CDocAppBase
{
public:
  // The list is emptied here and again in the destructor, so entries from elsewhere do not disturb
  // the counts and those of the test do not stay behind.
  CRecentFilesApp() : CDocAppBase("ksarstartpane")
  {
    for (const CString& strPath : GetRecentFileList())
      RemoveFromRecentFileList(strPath);
  }
  ~CRecentFilesApp() override
  {
    for (const CString& strPath : GetRecentFileList())
      RemoveFromRecentFileList(strPath);
  }
  // Records the request and returns null, as no document is made. A null path is noted as "(new)"
  // to tell it from a named file.
  CKsarDoc* OpenDocumentFile(LPCTSTR pszPathName) override
  {
    m_opened.push_back(pszPathName ? pszPathName : "(new)");
    return nullptr;
  }
  std::vector<CString> m_opened;
};
} // namespace

TEST(StartPane, GroupsRecentFilesAndClicks)
{
  TreesRig rig; // for the main window
  CRecentFilesApp app;
  int nOpenDialogs = 0;
  CStartPane pane(app, [&] { ++nOpenDialogs; });
  const std::vector<CStartPaneGroup>& groups = pane.GetGroups();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].nId, 5457u);
  ASSERT_EQ(groups[0].items.size(), 1u); // no recent files yet
  EXPECT_EQ(groups[0].items[0].strCaption, "기타 설계 문서...");

  // Clicks each item once while there are no recent files: the lone item of the first group opens
  // the dialog, and the commands arrive in group and item order.
  for (const CStartPaneGroup& group : groups)
    for (const CStartPaneItem& item : group.items)
      pane.OnItemClicked(item);
  EXPECT_EQ(nOpenDialogs, 1);
  EXPECT_EQ(rig.TakeCommands(), (std::vector<CString>{"WM_COMMAND 57600", "WM_COMMAND 4815", "WM_COMMAND 1270",
                                                      "WM_COMMAND 1271", "WM_COMMAND 1272"}));
  EXPECT_TRUE(app.m_opened.empty());

  // Recent files come first, newest first, named by file and opened by their full path.
  app.AddToRecentFileList("/data/old site.nvk");
  app.AddToRecentFileList("/data/역사 가시설.nvk");
  // The pane's list is refilled on this call, so the reference to the items is taken after it. Two
  // recent files and the entry for other files, which stays last, make 3.
  pane.FillRecentFiles();
  const std::vector<CStartPaneItem>& recent = pane.GetGroups()[0].items;
  ASSERT_EQ(recent.size(), 3u);
  EXPECT_EQ(recent[0].strCaption, "역사 가시설.nvk");
  EXPECT_EQ(recent[0].strToolTip, "/data/역사 가시설.nvk");
  EXPECT_EQ(recent[2].nId, CStartPane::kOtherFiles);
  // Index 1 is the file added first, as the newer one stands before it.
  pane.OnItemClicked(recent[1]);
  EXPECT_EQ(app.m_opened, (std::vector<CString>{"/data/old site.nvk"}));
  // The link is narrower than the width passed in: 251 gives 200, which is 51 less.
  EXPECT_EQ(CStartPane::GetRecentLinkWidth(251), 200);
}
