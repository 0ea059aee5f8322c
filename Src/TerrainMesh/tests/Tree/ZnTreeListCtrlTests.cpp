// Tests of the layer tree: rows and their expansion, presses, double-clicks and cell edits, the
// context menu with its commands, the framework's notifications, and rows that outlive their items.
#include "Manager/MeshDataStd.h"
#include "Resources/TesselaResources.h"
#include "Tree/ZnTreeListCtrl.h"

#include "KsarMessages.h"
#include "LtNotify.h"
#include "Resources/Menu.h"
#include "Script/DialogDriver.h"
#include "Script/ScriptedMenuAnswers.h"
#include "Script/TreeDriver.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxManage.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// An entity that is one of the program's own 3-D pieces.
class CSmartPiece : public CVxEntityObj
{
public:
  BOOL IsSmartObject() const override { return TRUE; }
  BOOL IsPieceObject() const override { return TRUE; }
  // Three different parts, so a test can tell this colour from the white it sets before asking for
  // the theme colour back.
  CVector GetThemeColor() const override { return CVector(0.1, 0.2, 0.3); }
};

// One notification as the main window got it. The record is copied, since the message it came with
// is gone when the test looks at it; the pointers inside it are copied as they are.
struct CSeenLt
{
  UINT code;
  CLtNotifyRecord record;
};

// The main window's part: records every notification and plays the handlers of codes 0, 4 and 5.
class CMainWndStub : public CWnd
{
  DECLARE_MESSAGE_MAP()

public:
  std::vector<CSeenLt> seen;
  // These pointers are set by the fixture and not owned. They must be set before a notification
  // arrives whose handler uses them.
  CMeshDataStd* pData = nullptr;
  CVxRenderWnd* pRender = nullptr;
  CZnTreeListCtrl* pTree = nullptr;
  CVxLtEntityItem* pRoot = nullptr;
  std::vector<std::vector<UINT>> menus; // the command ids of each pop-up offered

  // Only the codes, in the order of arrival, so that a whole sequence can be compared at once.
  std::vector<UINT> Codes() const
  {
    std::vector<UINT> codes;
    for (const CSeenLt& s : seen)
      codes.push_back(s.code);
    return codes;
  }

  LRESULT OnLayerTreeNotify(WPARAM wParam, LPARAM)
  {
    // The record travels as the payload of the current message. A message without one is neither
    // recorded nor handled.
    const CLtNotifyRecord* pRecord = GetCurrentMessage()->Payload<CLtNotifyRecord>();
    if (!pRecord)
      return 0;
    // Recording comes before handling, because handling can cause further notifications: the
    // pop-up below sends its command to the tree, which notifies this window again. This way the
    // context menu's code stands ahead of the command's code.
    seen.push_back({static_cast<UINT>(wParam), *pRecord});
    // Word 1 carries the tree, which the manager asks for the pressed item and its check state.
    // Flag 0 makes it apply that state.
    if (wParam == LT_TREE_CHECK_CHANGED)
      pData->NotifyLtTreeListCtrl(pRender, reinterpret_cast<CZnTreeListCtrl*>(pRecord->dwWord1), 0);
    else if (wParam == LT_TREE_GENERATE_ALL)
      pTree->Generation(pRoot);
    else if (wParam == LT_TREE_CONTEXT_MENU)
    {
      // For a context menu, word 0 is the pop-up, word 1 the screen point and word 2 the window
      // that gets the chosen command, here the tree itself.
      auto* pPopup = reinterpret_cast<CMenu*>(pRecord->dwWord0);
      const auto* pPoint = reinterpret_cast<const CPoint*>(pRecord->dwWord1);
      std::vector<UINT> ids;
      for (int i = 0; i < pPopup->GetMenuItemCount(); ++i)
        ids.push_back(pPopup->GetMenuItemID(i));
      menus.push_back(ids);
      pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pPoint->x, pPoint->y,
                             reinterpret_cast<CWnd*>(pRecord->dwWord2));
    }
    return 0;
  }
};

const CMessageMap* CMainWndStub::GetThisMessageMap()
{
  // The map is built once, on the first call, and handed out by address, so it has to be static.
  // It starts from the map of CWnd, so messages without an entry here go on to the base class.
  static const CMessageMap map = CMessageMapBuilder<CMainWndStub>(CWnd::GetThisMessageMap())
                                     .OnMessage(WM_KSAR_LAYER_TREE_NOTIFY, &CMainWndStub::OnLayerTreeNotify)
                                     .Build();
  return &map;
}

// Fixture with a small layer tree shown in a real tree control. The control sits in a pane, and
// the pane in a main window that records what the tree reports.
class ZnTreeListCtrlTest : public ::testing::Test
{
protected:
  ZnTreeListCtrlTest()
  {
    CVxLtEntityItem* root = manage.GetRootItem();
    // The layers are A with A1, A2 and three pieces, where A1 leads down to A11 and A111, and next
    // to A the layer B. A111 gives the A11 row something to expand.
    a = root->TakeLtEtt(new CVxLtEntityItem("A"));
    a1 = a->TakeLtEtt(new CVxLtEntityItem("A1"));
    a11 = a1->TakeLtEtt(new CVxLtEntityItem("A11"));
    a11->TakeLtEtt(new CVxLtEntityItem("A111"));
    a2 = a->TakeLtEtt(new CVxLtEntityItem("A2"));
    b = root->TakeLtEtt(new CVxLtEntityItem("B"));
    for (int i = 0; i < 3; ++i)
      piece[i] = a->TakeLtEtt(new CSmartPiece(), "piece");
    // Gives one row an OFF in the selection column, so both texts can be checked.
    b->SetLtState(VX_LT_STATE_SELECTABLE, FALSE);

    // The stub's pointers are filled before the windows exist, so no notification can find them
    // null.
    main.pData = &data;
    main.pRender = &render;
    main.pTree = &tree;
    main.pRoot = root;
    // Expectations are used here because googletest's ASSERT macros return from the function,
    // which a constructor does not allow.
    EXPECT_TRUE(main.Create("Static", "main", WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    EXPECT_TRUE(pane.Create("Static", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 227, 350), &main, 257));
    EXPECT_TRUE(tree.CreateLayerTree(&pane));
    tree.ShowWindow(SW_SHOW);
    // The rows are made by this call and not by the model: no tree window is set in manage, so
    // later changes to the items do not reach the tree unless a test connects the two.
    tree.Generation(root);
  }

  // Finds a row by the captions on the way down from the top level, and gives null when there is
  // none. Tests look rows up again after each change, since rows may have been rebuilt.
  HTREEITEM Row(const CTreePath& path) { return Driver().Find(path); }
  CTreeListDriver Driver() { return CTreeListDriver(&tree); }
  CString Cell(const CTreePath& path, int col) { return tree.GetItemText(Row(path), col); }
  void ClearSeen() { main.seen.clear(); }

  // The order matters: data is built from manage, and members are destroyed from the last to the
  // first, so the tree goes before its parent windows and both go before the model.
  CVxManage manage;
  CMeshDataStd data{&manage};
  CVxRecordingRenderWnd render;
  CMainWndStub main;
  CWnd pane;
  CZnTreeListCtrl tree;
  CVxLtEntityItem *a = nullptr, *a1 = nullptr, *a11 = nullptr, *a2 = nullptr, *b = nullptr;
  CVxLtEntityItem* piece[3] = {};
};

TEST_F(ZnTreeListCtrlTest, CreatedAsTheLayerTreePaneMakesIt)
{
  EXPECT_EQ(tree.GetDlgCtrlID(), static_cast<int>(IDC_LAYER_TREE));
  // The visible bit is masked out because the fixture has shown the window since it was created.
  EXPECT_EQ(tree.GetStyle() & ~WS_VISIBLE, kLayerTreeStyle);
  // The owner is the main window and not the pane that is the direct parent, and the owner is
  // where the tree's notifications are seen in these tests.
  EXPECT_EQ(tree.GetOwner(), &main);
  EXPECT_EQ(tree.GetColumnCount(), 4);
  EXPECT_EQ(tree.GetExtendedStyle(), kLayerTreeExStyle);
}

TEST_F(ZnTreeListCtrlTest, GenerationShowsTheLayersWithTheirStatesAndCounts)
{
  ASSERT_NE(Row({"A"}), nullptr);
  EXPECT_EQ(tree.GetRowLtItem(Row({"A"})), a);
  EXPECT_EQ(tree.GetItemData(Row({"A"})), reinterpret_cast<DWORD_PTR>(a));
  EXPECT_EQ(a->GetHandleTreeItem(), Row({"A"}));
  EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(Row({"A"}))), "B") << "siblings keep their order";
  // The count covers the entities directly in a layer and not its sub-layers: A has three pieces
  // besides A1 and A2, and A1 has only a sub-layer and shows 0.
  EXPECT_EQ(Cell({"A"}, 3), "3");
  EXPECT_EQ(Cell({"A", "A1"}, 3), "0");
  EXPECT_EQ(Cell({"A"}, 1), "ON");
  EXPECT_EQ(Cell({"B"}, 1), "OFF");
  EXPECT_EQ(Cell({"B"}, 2), "ON");
  EXPECT_TRUE(tree.GetCheck(Row({"A"})));

  struct Case
  {
    CTreePath path;
    bool expanded;
  };
  // Rows are opened down to the second level. A11 on the third level stays closed although it has
  // a child.
  for (const Case& c : {Case{{"A"}, true}, Case{{"A", "A1"}, true}, Case{{"A", "A1", "A11"}, false}})
    EXPECT_EQ((tree.GetItemState(Row(c.path), TVIS_EXPANDED) & TVIS_EXPANDED) != 0, c.expanded)
        << c.path.back().GetString();

  CVxManage empty;
  // Building from a root without layers also shows that the old rows are removed first.
  tree.Generation(empty.GetRootItem());
  EXPECT_EQ(tree.GetCount(), 0u);
}

TEST_F(ZnTreeListCtrlTest, CheckBoxToggleSendsCodes0And9AndSwitchesTheLayer)
{
  ClearSeen();
  // Column 1 is clicked once on its text, which changes nothing; only a double-click or an edit
  // switches that column.
  ASSERT_TRUE(Driver().Click({"A", "A2"}, 1, TVHT_ONITEMLABEL));
  EXPECT_TRUE(main.seen.empty()) << "a press on the label sends nothing";

  // Press and release are separate steps here, to show that the toggle is reported on the release.
  ASSERT_TRUE(Driver().Press({"A", "A2"}, 0, TVHT_ONITEMSTATEICON));
  EXPECT_TRUE(main.seen.empty()) << "nothing before the release";
  ASSERT_TRUE(Driver().Release());
  // The order counts: code 0 lets the main window switch the layer, and the "modified" code
  // follows.
  ASSERT_EQ(main.Codes(), (std::vector<UINT>{LT_TREE_CHECK_CHANGED, LT_TREE_MODIFIED}));
  EXPECT_EQ(main.seen[0].record.dwWord1, reinterpret_cast<DWORD_PTR>(&tree));
  EXPECT_EQ(main.seen[1].record.dwWord1, 1u);
  EXPECT_FALSE(a2->GetLtState(VX_LT_STATE_SHOWN)) << "the main window's code-0 handler";
  // The pressed item is still known after the release, since the handler of code 0 asks the tree
  // for it.
  EXPECT_EQ(tree.GetPressedLtItem(), a2);
}

TEST_F(ZnTreeListCtrlTest, DoubleClicksInvertOnlySelectionAndSnap)
{
  struct Case
  {
    const char* name;
    int column;
    int state; // -1: none changes
    const char* text;
  };
  const Case cases[] = {
      {"On/Off", 0, -1, nullptr},
      {"COUNT", 3, -1, nullptr},
      {"SELECTION ON becomes OFF", 1, VX_LT_STATE_SELECTABLE, "OFF"},
      {"OSNAP ON becomes OFF", 2, VX_LT_STATE_SNAP, "OFF"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Both states are switched on and the row is written again for each case, as an earlier case
    // may have left one of them off.
    a1->SetLtState(VX_LT_STATE_SELECTABLE, TRUE);
    a1->SetLtState(VX_LT_STATE_SNAP, TRUE);
    tree.SetLtLine(Row({"A", "A1"}), a1);
    ClearSeen();
    // The test compares with the state before the click, because a tree control normally opens or
    // closes a row on a double-click.
    const bool expanded = tree.GetItemState(Row({"A", "A1"}), TVIS_EXPANDED) != 0;
    ASSERT_TRUE(Driver().DoubleClick({"A", "A1"}, c.column));
    EXPECT_EQ(tree.GetDblClkRow(), Row({"A", "A1"}));
    EXPECT_EQ(tree.GetItemState(Row({"A", "A1"}), TVIS_EXPANDED) != 0, expanded) << "no expand or collapse";
    if (c.state < 0)
    {
      EXPECT_TRUE(main.seen.empty());
      EXPECT_TRUE(a1->GetLtState(VX_LT_STATE_SELECTABLE) && a1->GetLtState(VX_LT_STATE_SNAP));
      continue;
    }
    // A double-click changes the state directly and reports only "modified", without the code 0 of
    // a check box.
    EXPECT_EQ(main.Codes(), std::vector<UINT>{LT_TREE_MODIFIED});
    EXPECT_FALSE(a1->GetLtState(c.state));
    EXPECT_EQ(Cell({"A", "A1"}, c.column), c.text);
  }
}

TEST_F(ZnTreeListCtrlTest, CellEditAfterADoubleClickSetsTheState)
{
  // The double-click turns selection from ON to OFF, so the edit to "ON" below has something to
  // change back.
  ASSERT_TRUE(Driver().DoubleClick({"A", "A1"}, 1));
  ASSERT_FALSE(a1->GetLtState(VX_LT_STATE_SELECTABLE));
  ClearSeen();
  EXPECT_TRUE(Driver().EditCell({"A", "A1"}, 1, "ON"));
  EXPECT_TRUE(a1->GetLtState(VX_LT_STATE_SELECTABLE));
  EXPECT_EQ(main.Codes(), std::vector<UINT>{LT_TREE_MODIFIED});
  ClearSeen();
  EXPECT_TRUE(Driver().EditCell({"A", "A1"}, 1, "yes"));
  EXPECT_FALSE(a1->GetLtState(VX_LT_STATE_SELECTABLE)) << "anything but ON is off";
}

TEST_F(ZnTreeListCtrlTest, ContextMenuOffersThePopupOfTheCaretRow)
{
  // The 0 among the ids is the separator, which has no command of its own.
  const std::vector<UINT> full{ID_OBJLT_SELECT,         ID_OBJLT_DELETE,   ID_OBJLT_GENERATEALL,
                               ID_OBJ_RENEW_COUNT,      ID_OBJLT_CHECKON,  ID_OBJLT_CHECKOFF,
                               ID_OBJLT_RETURNORGCOLOR, 0,                 ID_OBJLT_FITAREA_SELECTED,
                               ID_OBJLT_CULLING_PLANE};
  // The answers are used up in order: the first pop-up is answered with "generate all" and the
  // second with "fit area".
  CScriptedMenuAnswers answers{ID_OBJLT_GENERATEALL, ID_OBJLT_FITAREA_SELECTED};

  // Without a caret row only "전체 재생성(&G)"; the chosen command comes back to the tree.
  tree.SelectItem(nullptr);
  tree.ContextMenu(CPoint(5, 5));
  ASSERT_EQ(main.menus.size(), 1u);
  EXPECT_EQ(main.menus[0], std::vector<UINT>{ID_OBJLT_GENERATEALL});
  // The second code proves the round trip: the tree offers the menu through the main window, gets
  // the chosen command back and reports it as its own notification.
  ASSERT_EQ(main.Codes(), (std::vector<UINT>{LT_TREE_CONTEXT_MENU, LT_TREE_GENERATE_ALL}));
  EXPECT_EQ(main.seen[0].record.dwWord2, reinterpret_cast<DWORD_PTR>(&tree));
  ASSERT_EQ(answers.Shown().size(), 1u);
  EXPECT_EQ(answers.Shown()[0].point, CPoint(5, 5));

  // With one, the "select" pop-up; the right button's release offers it at the screen point.
  tree.SelectItem(Row({"A"}));
  ClearSeen();
  ASSERT_TRUE(Driver().RightClick({"B"}, 0));
  ASSERT_EQ(main.menus.size(), 2u);
  EXPECT_EQ(main.menus[1], full);
  // The first is the context menu's own code, and the second comes from the answer chosen for it.
  ASSERT_EQ(main.Codes().size(), 2u);
  EXPECT_EQ(main.Codes()[1], LT_TREE_FIT_AREA);
}

TEST_F(ZnTreeListCtrlTest, CommandsWithAndWithoutACaretRow)
{
  struct Case
  {
    const char* name;
    UINT command;
    std::vector<UINT> codes; // with the caret row on "A"
  };
  // The address of item A as it appears in word 1 of a record, for comparison in the loop.
  const auto item = reinterpret_cast<DWORD_PTR>(a);
  const Case cases[] = {
      {"select", ID_OBJLT_SELECT, {LT_TREE_INVALIDATE, LT_TREE_SELECT}},
      {"generate all", ID_OBJLT_GENERATEALL, {LT_TREE_GENERATE_ALL}},
      {"delete", ID_OBJLT_DELETE, {LT_TREE_DELETE}},
      {"fit area", ID_OBJLT_FITAREA_SELECTED, {LT_TREE_FIT_AREA}},
      {"culling plane", ID_OBJLT_CULLING_PLANE, {LT_TREE_CULLING_PLANE}},
      {"merged lists", ID_OBJLT_MGCLSTNUM_SELECTED, {LT_TREE_MERGE_LISTS}},
      {"children off", ID_OBJLT_CHECKOFF, {LT_TREE_INVALIDATE}},
      {"children on", ID_OBJLT_CHECKON, {LT_TREE_INVALIDATE}},
      {"theme colours", ID_OBJLT_RETURNORGCOLOR, {LT_TREE_INVALIDATE}},
      {"recount", ID_OBJ_RENEW_COUNT, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each command runs twice, first without a caret row, where only "generate all" may do
    // anything, and then with the caret on A.
    tree.SelectItem(nullptr);
    ClearSeen();
    tree.SendMessage(WM_COMMAND, c.command, 0);
    if (c.command == ID_OBJLT_GENERATEALL)
      EXPECT_EQ(main.Codes(), c.codes) << "needs no caret row";
    else
      EXPECT_TRUE(main.seen.empty()) << "nothing without a caret row";

    // The row is looked up in each pass, since "generate all" has the tree rebuilt and an older
    // handle would no longer be valid. The delete command only sends its code, and the stub does
    // not act on it, so A is still there for the later cases.
    tree.SelectItem(Row({"A"}));
    ClearSeen();
    tree.SendMessage(WM_COMMAND, c.command, 0);
    EXPECT_EQ(main.Codes(), c.codes);
    // Only some codes carry the item in word 1. The check for an empty list stands first because
    // "recount" expects no codes, so codes[0] would not exist for it.
    if (!main.seen.empty() && c.codes[0] >= LT_TREE_FIT_AREA && c.codes[0] != LT_TREE_SELECT)
    {
      EXPECT_EQ(main.seen[0].record.dwWord1, item);
    }
  }
}

TEST_F(ZnTreeListCtrlTest, CommandEffectsOnTheLayerItems)
{
  tree.SelectItem(Row({"A"}));
  tree.SendMessage(WM_COMMAND, ID_OBJLT_SELECT, 0);
  // Selecting reaches all levels below the caret row as well as the row's own item, but not the
  // neighbouring layer B.
  for (CVxLtEntityItem* p : {a, a1, a11, a11->GetChildItem(), a2, piece[0]})
    EXPECT_TRUE(p->IsSelected()) << p->GetLtName().GetString();
  EXPECT_FALSE(b->IsSelected());

  tree.SendMessage(WM_COMMAND, ID_OBJLT_CHECKOFF, 0);
  EXPECT_FALSE(a1->GetLtState(VX_LT_STATE_SHOWN));
  EXPECT_FALSE(piece[2]->GetLtState(VX_LT_STATE_SHOWN));
  EXPECT_TRUE(a11->GetLtState(VX_LT_STATE_SHOWN)) << "only the child entries";
  tree.SendMessage(WM_COMMAND, ID_OBJLT_CHECKON, 0);
  EXPECT_TRUE(a1->GetLtState(VX_LT_STATE_SHOWN));

  // Painted white first, so that the 0.2 read afterwards can only come from the piece's theme
  // colour.
  piece[0]->GetEntity()->SetDrawColor(1, 1, 1);
  tree.SendMessage(WM_COMMAND, ID_OBJLT_RETURNORGCOLOR, 0);
  EXPECT_EQ(piece[0]->GetEntity()->GetDrawColor().y, 0.2);

  // Recount: the child rows' counts are written again.
  a1->TakeLtEtt(new CSmartPiece());
  // The model has changed but the tree was not told, so the row shows the old count until the
  // recount.
  EXPECT_EQ(Cell({"A", "A1"}, 3), "0");
  tree.SendMessage(WM_COMMAND, ID_OBJ_RENEW_COUNT, 0);
  EXPECT_EQ(Cell({"A", "A1"}, 3), "1");

  // Generate all goes through the main window, which builds the rows again.
  tree.SendMessage(WM_COMMAND, ID_OBJLT_GENERATEALL, 0);
  EXPECT_NE(Row({"A", "A1", "A11"}), nullptr);
}

TEST_F(ZnTreeListCtrlTest, FrameworkNotificationsKeepTheRows)
{
  // From here on, changes to the items send their own notifications to the tree, so the rows have
  // to follow without a new call of Generation.
  manage.SetTreeWnd(tree.GetSafeHwnd());
  ClearSeen();
  // 0: a new child gets its row (no count) and code 12 follows.
  CVxLtEntityItem* c = b->TakeLtEtt(new CVxLtEntityItem("C"));
  ASSERT_NE(Row({"B", "C"}), nullptr);
  EXPECT_EQ(Cell({"B", "C"}, 3), "");
  EXPECT_EQ(main.Codes(), std::vector<UINT>{LT_TREE_REFRESH});
  // 3: renamed.
  c->SetLtName("C2");
  EXPECT_NE(Row({"B", "C2"}), nullptr);
  // 7: state rewritten.
  c->SetLtState(VX_LT_STATE_SNAP, FALSE);
  EXPECT_EQ(Cell({"B", "C2"}, 2), "OFF");
  // 5: the item's own request scrolls its row into view as the caret row, adding no rows.
  tree.SelectItem(Row({"B"}));
  // Counted before the request, as the row of A11 already exists and has to be reused.
  const UINT rows = tree.GetCount();
  a11->EnsureVisible();
  EXPECT_EQ(tree.GetSelectedItem(), Row({"A", "A1", "A11"}));
  EXPECT_EQ(tree.GetCount(), rows);
  // 2: children of a row removed, the row kept.
  a1->DeleteChild();
  EXPECT_NE(Row({"A", "A1"}), nullptr);
  // A1 stays as a row without children, so only the rows below it may go.
  EXPECT_EQ(tree.GetChildItem(Row({"A", "A1"})), nullptr);
  // 1: the row itself removed.
  b->DeleteChild();
  EXPECT_EQ(Row({"B", "C2"}), nullptr);
  // Disconnected before the fixture is taken apart, where the tree window goes before the model
  // that would notify it.
  manage.SetTreeWnd(nullptr);
}

TEST_F(ZnTreeListCtrlTest, FrameworkCodesByRecord)
{
  // Sends a notification straight to the tree, without a change to the model, so that codes and
  // records can be combined freely. The first item goes into word 1 and the second into word 2.
  auto send = [&](UINT code, CVxLtEntityItem* pA, CVxLtEntityItem* pB)
  {
    CLtNotifyRecord record;
    record.dwWord1 = reinterpret_cast<DWORD_PTR>(pA);
    record.dwWord2 = reinterpret_cast<DWORD_PTR>(pB);
    return ::SendMessage(tree.GetSafeHwnd(), WM_VX_LT_NOTIFY, code, 0, record);
  };
  const UINT rows = tree.GetCount();
  // Unknown codes are answered with 1 like the known ones, so the result does not tell whether a
  // code did anything; the row count does.
  EXPECT_EQ(send(10, a, b), 1);
  EXPECT_EQ(send(99, a, b), 1);
  EXPECT_EQ(tree.GetCount(), rows) << "other codes change nothing";

  // This code and code 6 take their item from word 2; word 1 may be null.
  EXPECT_EQ(send(VX_LT_NOTIFY_ENSURE_VISIBLE, nullptr, a11), 1);
  EXPECT_EQ(tree.GetSelectedItem(), Row({"A", "A1", "A11"}));
  // Closed first, so that the expanded state read after code 6 is the work of that code.
  tree.Expand(Row({"A", "A1", "A11"}), TVE_COLLAPSE);
  EXPECT_EQ(send(6, nullptr, a11), 1);
  EXPECT_NE(tree.GetItemState(Row({"A", "A1", "A11"}), TVIS_EXPANDED) & TVIS_EXPANDED, 0u);

  // 9: an item and its descendants under a row; 8: with its following siblings.
  EXPECT_EQ(send(9, a1, b), 1);
  EXPECT_NE(Row({"B", "A1", "A11", "A111"}), nullptr);
  EXPECT_EQ(Cell({"B", "A1"}, 3), "");
  // Code 9 adds A1 alone with its descendants, so nothing follows it under B. The same question
  // after code 8 finds a sibling.
  EXPECT_EQ(tree.GetNextSiblingItem(Row({"B", "A1"})), nullptr);
  EXPECT_EQ(send(8, a1, b), 1);
  EXPECT_NE(tree.GetNextSiblingItem(Row({"B", "A1"})), nullptr);
  // Never an item under its own descendant's row.
  const UINT now = tree.GetCount();
  // A11 lies below both A and A1, so adding either of them under it would make an item appear
  // below itself. The requests are answered with 1, but no row is added.
  EXPECT_EQ(send(8, a, a11), 1);
  EXPECT_EQ(send(9, a1, a11), 1);
  EXPECT_EQ(tree.GetCount(), now);
}

TEST_F(ZnTreeListCtrlTest, RowsOfDeletedItemsTouchNothing)
{
  // The tree is not told (no tree window set): the rows of A1's subtree outlive their items.
  const HTREEITEM hDead = Row({"A", "A1", "A11"});
  ASSERT_NE(hDead, nullptr);
  // This also deletes the item that a11 points to, so the test must not use a11 from here on.
  a1->DeleteChild();
  // The tree has to find out that the item is gone without reading it, and gives null in place of
  // the stale address.
  EXPECT_EQ(tree.GetRowLtItem(hDead), nullptr);

  tree.SelectItem(hDead);
  ClearSeen();
  // The first command meets the dead row and the later ones run after it; none may reach the
  // deleted item or report anything to the main window.
  for (UINT command : {ID_OBJLT_SELECT, ID_OBJLT_DELETE, ID_OBJLT_CHECKON, ID_OBJ_RENEW_COUNT, ID_OBJLT_RETURNORGCOLOR})
    tree.SendMessage(WM_COMMAND, command, 0);
  EXPECT_TRUE(main.seen.empty());
  EXPECT_EQ(Row({"A", "A1", "A11"}), nullptr) << "the dead row is dropped";
  EXPECT_NE(Row({"A", "A1"}), nullptr);

  // A double-click or a check-box toggle on a row whose item is gone reaches no item and sends nothing.
  a->DeleteChild();
  ClearSeen();
  // The row goes during the gesture, so the driver cannot finish it.
  Driver().DoubleClick({"A", "A2"}, 1);
  EXPECT_EQ(Row({"A", "A2"}), nullptr);
  ASSERT_TRUE(Driver().Press({"A", "A1"}, 0, TVHT_ONITEMSTATEICON));
  // The press is noted, but a row without a living item gives no pressed item. The row itself is
  // dropped by the time the button is released.
  EXPECT_EQ(tree.GetPressedLtItem(), nullptr);
  ASSERT_TRUE(Driver().Release());
  EXPECT_EQ(Row({"A", "A1"}), nullptr);
  EXPECT_TRUE(main.seen.empty());
}

} // namespace
