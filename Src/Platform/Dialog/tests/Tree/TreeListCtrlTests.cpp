// Tests of CTreeListCtrl: columns and cell texts, hit tests inside the press handlers of a derived
// control (as the layer tree does them), the selected column after a double-click, check boxes in
// column 0 toggled by a press, and the reflected end of a cell edit carrying its column.
#include "Tree/TreeListCtrl.h"

#include "TreeTestWindows.h"

namespace {

using Strings = std::vector<std::string>;

// A tree-list that handles the mouse as the layer tree does: records what a press hits, compares
// the check box on release, keeps double-clicks to itself and answers cell edits itself.
class CLayerLikeTree : public CTreeListCtrl
{
  DECLARE_MESSAGE_MAP()

public:
  struct CPress
  {
    HTREEITEM hItem;
    UINT nFlags;
    int nColumn;
  };
  std::vector<CPress> presses;
  std::vector<std::string> events;
  BOOL checkOnPress = FALSE;
  int columnOnDoubleClick = -1;
  int editedColumn = -1;
  LRESULT editAnswer = 0;

  void OnLButtonDown(UINT nFlags, CPoint point)
  {
    CPress press{};
    press.hItem = HitTest(point, &press.nFlags, &press.nColumn);
    presses.push_back(press);
    checkOnPress = press.hItem ? GetCheck(press.hItem) : FALSE;
    CTreeListCtrl::OnLButtonDown(nFlags, point);
  }
  void OnLButtonUp(UINT nFlags, CPoint point)
  {
    if (!presses.empty() && presses.back().hItem && GetCheck(presses.back().hItem) != checkOnPress)
      events.push_back("check changed");
    CTreeListCtrl::OnLButtonUp(nFlags, point);
  }
  void OnLButtonDblClk(UINT, CPoint point)
  {
    if (HitTest(point))
      columnOnDoubleClick = GetSelectedColumn();
  }
  void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
  {
    editedColumn = reinterpret_cast<NMTREELISTDISPINFO*>(pNMHDR)->iColumn;
    *pResult = editAnswer;
  }
};

const CMessageMap* CLayerLikeTree::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CLayerLikeTree>(CTreeListCtrl::GetThisMessageMap())
                                     .OnLButtonDown(&CLayerLikeTree::OnLButtonDown)
                                     .OnLButtonUp(&CLayerLikeTree::OnLButtonUp)
                                     .OnLButtonDblClk(&CLayerLikeTree::OnLButtonDblClk)
                                     .OnNotifyReflect(TVN_ENDLABELEDIT, &CLayerLikeTree::OnEndLabelEdit)
                                     .Build();
  return &map;
}

// The layer tree's style: buttons, lines, lines at root, label edits, check boxes, full-row select.
constexpr DWORD kLayerTreeStyle = 0x110F;

class TreeListCtrl : public CTreeFixture<CLayerLikeTree>
{
public:
  HTREEITEM layer = nullptr, sublayer = nullptr, last = nullptr;

protected:
  void SetUp() override
  {
    Make(kLayerTreeStyle);
    for (const char* heading : {"On/Off", "SELECTION", "OSNAP", "COUNT"})
      tree.InsertColumn(tree.GetColumnCount(), heading);
    layer = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, "지형", 0, 0, 0, 0, 0, nullptr, TVI_LAST);
    sublayer = tree.InsertItem("측량점", layer);
    last = tree.InsertItem("Layer 2");
    tree.SetItemText(layer, 1, "ON");
    tree.Expand(layer, TVE_EXPAND);
  }
};

TEST_F(TreeListCtrl, ColumnsAndCellTexts)
{
  EXPECT_EQ(tree.GetColumnCount(), 4);
  EXPECT_EQ(tree.GetColumnWidth(3), CTreeListCtrl::kDefaultColumnWidth);
  EXPECT_EQ(tree.GetItemText(layer, 0), "지형");
  EXPECT_EQ(tree.GetItemText(layer, 1), "ON");
  EXPECT_EQ(tree.GetItemText(layer, 2), "");
  EXPECT_FALSE(tree.SetItemText(layer, 4, "x")) << "no such column";
  EXPECT_EQ(tree.GetItemText(layer, 4), "");
  EXPECT_EQ(tree.SetExtendedStyle(0x70000), 0u);
  EXPECT_EQ(tree.GetExtendedStyle(), 0x70000u);
  EXPECT_TRUE(tree.SetUserDataSize(256));

  // A column put in between moves the later cells right.
  EXPECT_EQ(tree.InsertColumn(1, "NEW", LVCFMT_LEFT, 40), 1);
  EXPECT_EQ(tree.GetItemText(layer, 1), "");
  EXPECT_EQ(tree.GetItemText(layer, 2), "ON");
  EXPECT_EQ(tree.GetColumnWidth(1), 40);
  EXPECT_EQ(tree.InsertColumn(99, "END", LVCFMT_RIGHT), 5) << "appended";
  EXPECT_EQ(tree.GetColumnHeading(1), "NEW");
  EXPECT_EQ(tree.GetColumnHeading(5), "END");
  EXPECT_EQ(tree.GetColumnFormat(5), LVCFMT_RIGHT);
  EXPECT_EQ(tree.GetColumnHeading(6), "") << "no such column";
  EXPECT_EQ(tree.GetColumnFormat(-1), LVCFMT_LEFT);
}

TEST_F(TreeListCtrl, HitTestInsideThePressHandlerFindsWhatTheUserTouched)
{
  struct Case
  {
    const char* name;
    HTREEITEM TreeListCtrl::*item;
    int column;
    UINT part;
  };
  const Case cases[] = {
    {"button of an expanded layer", &TreeListCtrl::layer, 0, TVHT_ONITEMBUTTON},
    {"check box of a sub-layer", &TreeListCtrl::sublayer, 0, TVHT_ONITEMSTATEICON},
    {"label of column 0", &TreeListCtrl::last, 0, TVHT_ONITEMLABEL},
    {"cell of column 2", &TreeListCtrl::sublayer, 2, TVHT_ONITEMLABEL},
    {"cell of column 3", &TreeListCtrl::layer, 3, TVHT_ONITEMLABEL},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    tree.presses.clear();
    ASSERT_TRUE(tree.UserPress(this->*c.item, c.column, c.part));
    ASSERT_EQ(tree.presses.size(), 1u);
    EXPECT_EQ(tree.presses[0].hItem, this->*c.item);
    EXPECT_EQ(tree.presses[0].nColumn, c.column);
    EXPECT_EQ(tree.presses[0].nFlags, c.part);
    EXPECT_TRUE(tree.UserRelease());
    // A press on the button toggled the layer; put it back for the next case.
    tree.Expand(layer, TVE_EXPAND);
  }
  EXPECT_FALSE(tree.UserRelease()) << "no press to release";
}

TEST_F(TreeListCtrl, ACheckBoxPressTogglesAndTheReleaseSeesTheChange)
{
  ASSERT_TRUE(tree.UserClick(sublayer, 0, TVHT_ONITEMLABEL));
  EXPECT_TRUE(tree.events.empty()) << "a press on the text leaves the box";
  EXPECT_EQ(tree.GetSelectedItem(), sublayer);
  ASSERT_TRUE(tree.UserClick(sublayer, 0, TVHT_ONITEMSTATEICON));
  EXPECT_EQ(tree.events, Strings{"check changed"});
  EXPECT_TRUE(tree.GetCheck(sublayer));
  EXPECT_FALSE(tree.UserClick(sublayer, 1, TVHT_ONITEMSTATEICON)) << "check boxes sit in column 0 only";
}

TEST_F(TreeListCtrl, SelectedColumnAfterADoubleClick)
{
  ASSERT_TRUE(tree.UserDoubleClick(last, 2));
  EXPECT_EQ(tree.columnOnDoubleClick, 2);
  EXPECT_EQ(tree.GetSelectedColumn(), 2);
  EXPECT_EQ(tree.GetSelectedItem(), last);
  // The double-click handler keeps the message from the control, so nothing expands.
  ASSERT_TRUE(tree.UserDoubleClick(layer, 1));
  EXPECT_EQ(tree.columnOnDoubleClick, 1);
  EXPECT_NE(tree.GetItemState(layer, TVIS_EXPANDED), 0u);
  // The parent saw the clicks and selections; the double-click the control kept never reached it.
  for (const std::string& code : parent.Codes())
    EXPECT_NE(code, "DBLCLK");
}

TEST_F(TreeListCtrl, CellEditEndsInAReflectedNotificationCarryingTheColumn)
{
  struct Case
  {
    const char* name;
    LRESULT answer;
    const char* kept;
  };
  const Case cases[] = {{"answer 0 keeps the text", 0, "OFF"}, {"another answer refuses it", 1, "ON"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    tree.SetItemText(layer, 1, "ON");
    tree.editAnswer = c.answer;
    parent.seen.clear();
    EXPECT_EQ(tree.UserEditCell(layer, 1, "OFF"), c.answer == 0);
    EXPECT_EQ(tree.editedColumn, 1);
    EXPECT_EQ(tree.GetItemText(layer, 1), c.kept);
    EXPECT_TRUE(parent.seen.empty()) << "the control answered it before its parent";
  }
  EXPECT_FALSE(tree.UserEditCell(layer, 4, "x")) << "no such column";
}

TEST(TreeListCtrlWithoutEditStyle, CellsAreNotEdited)
{
  CNotifyLog parent;
  CTreeListCtrl list;
  ASSERT_TRUE(parent.Create("Static", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 5));
  list.InsertColumn(0, "A");
  list.InsertColumn(1, "B");
  HTREEITEM item = list.InsertItem("a");
  EXPECT_FALSE(list.UserEditCell(item, 1, "x"));
  EXPECT_TRUE(parent.seen.empty());
}

} // namespace
