// Tests of CTreeCtrl and CXTTreeCtrl: insertion and navigation, selection and expansion with their
// notifications, check boxes, label editing, drag begin, item colours, and calls without a window.
#include "Tree/XTTreeCtrl.h"

#include "Resources/ImageList.h"
#include "TreeTestWindows.h"

#include <memory>

namespace {

using Strings = std::vector<std::string>;

class TreeCtrl : public CTreeFixture<CXTTreeCtrl>
{
protected:
  // Null until Fill runs. A handle keeps its value after its item is deleted, which the tests use
  // to query dead items.
  HTREEITEM root = nullptr, first = nullptr, second = nullptr, deep = nullptr, other = nullptr;

  // root { first { deep }, second }, other; nothing expanded.
  void Fill(DWORD style = TVS_HASBUTTONS | TVS_LINESATROOT)
  {
    Make(style);
    root = tree.InsertItem("root", 1, 1);
    first = tree.InsertItem("first", 0, 0, root);
    deep = tree.InsertItem("deep", 0, 0, first);
    second = tree.InsertItem("second", 0, 0, root);
    other = tree.InsertItem("other");
  }
};

TEST_F(TreeCtrl, InsertionAndNavigation)
{
  Fill();
  // Counts items at every level, whether or not their parents are expanded.
  EXPECT_EQ(tree.GetCount(), 5u);
  EXPECT_EQ(tree.GetRootItem(), root);
  EXPECT_EQ(tree.GetChildItem(TVI_ROOT), root);
  EXPECT_EQ(tree.GetChildItem(root), first);
  EXPECT_EQ(tree.GetNextSiblingItem(first), second);
  EXPECT_EQ(tree.GetPrevSiblingItem(second), first);
  EXPECT_EQ(tree.GetParentItem(deep), first);
  // A top-level item has a null parent, not TVI_ROOT.
  EXPECT_EQ(tree.GetParentItem(root), nullptr);
  EXPECT_EQ(tree.GetNextSiblingItem(root), other);
  EXPECT_TRUE(tree.ItemHasChildren(first));
  EXPECT_FALSE(tree.ItemHasChildren(second));
  int image = -1, selected = -1;
  EXPECT_TRUE(tree.GetItemImage(root, image, selected));
  EXPECT_EQ(image, 1);

  // Visible order follows expansion; program expansion sends nothing.
  EXPECT_EQ(tree.GetNextItem(root, TVGN_NEXTVISIBLE), other);
  EXPECT_TRUE(tree.Expand(root, TVE_EXPAND));
  EXPECT_EQ(tree.GetNextItem(root, TVGN_NEXTVISIBLE), first);
  // With root open and first closed, the visible order is root, first, second, other.
  EXPECT_EQ(tree.GetNextItem(nullptr, TVGN_LASTVISIBLE), other);
  EXPECT_EQ(tree.GetNextItem(other, TVGN_PREVIOUSVISIBLE), second);
  EXPECT_EQ(tree.GetNextItem(deep, TVGN_NEXTVISIBLE), nullptr) << "deep is not shown";
  EXPECT_TRUE(parent.seen.empty());

  // A full-form insertion takes only the fields its mask names; sorted insertion collates.
  HTREEITEM full = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "W10", 7, 7, TVIS_BOLD, TVIS_BOLD, 42, other, TVI_LAST);
  tree.InsertItem("W 2", other, TVI_SORT);
  EXPECT_EQ(tree.GetItemData(full), 42u);
  EXPECT_EQ(tree.GetItemState(full, TVIS_BOLD), 0u);
  EXPECT_TRUE(tree.GetItemImage(full, image, selected));
  // Image 7 was passed, but the mask lacks TVIF_IMAGE, so the default 0 stays.
  EXPECT_EQ(image, 0);
  // "W 2" went in after "W10" yet comes first, because TVI_SORT chose its place.
  EXPECT_EQ(tree.GetItemText(tree.GetChildItem(other)), "W 2");

  // A deleted item's handle, and its children's, answer the defaults.
  tree.SetItemData(deep, 9);
  // The data of deep was set to 9 just before, so the 0 read below comes from the deletion and not
  // from a value that was never set.
  EXPECT_TRUE(tree.DeleteItem(first));
  EXPECT_EQ(tree.GetItemText(deep), "");
  EXPECT_EQ(tree.GetItemData(deep), 0u);
  EXPECT_FALSE(tree.SetItemText(first, "again"));
  EXPECT_EQ(tree.GetChildItem(root), second);
  // Five items, plus the two added under other, less first and its child deep.
  EXPECT_EQ(tree.GetCount(), 5u);
  EXPECT_TRUE(tree.DeleteAllItems());
  EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(TreeCtrl, SelectionNotificationsSayWhoSelected)
{
  struct Case
  {
    const char* name;
    bool byUser;
    LRESULT vetoChanging;
    Strings codes;
    UINT action;
    bool selected;
  };
  // A click reports itself before the selection starts to change, and a veto stops the sequence
  // before SELCHANGED. The action tells the parent whether the mouse or the program made the
  // change.
  const Case cases[] = {
    {"program selection", false, 0, {"SELCHANGING", "SELCHANGED"}, TVC_UNKNOWN, true},
    {"click on the label", true, 0, {"CLICK", "SELCHANGING", "SELCHANGED"}, TVC_BYMOUSE, true},
    {"vetoed program selection", false, 1, {"SELCHANGING"}, TVC_UNKNOWN, false},
    {"vetoed click", true, 1, {"CLICK", "SELCHANGING"}, TVC_BYMOUSE, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CNotifyLog log;
    CXTTreeCtrl t;
    ASSERT_TRUE(log.Create("Static", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(t.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 300, 200), &log, kTreeId));
    HTREEITEM a = t.InsertItem("a");
    HTREEITEM b = t.InsertItem("b");
    // Gives the change under test an old item to report. The notifications of this first selection
    // are then cleared so that they do not count.
    ASSERT_TRUE(t.SelectItem(a));
    log.seen.clear();
    log.answers[TVN_SELCHANGING] = c.vetoChanging;
    // UserSelect reports that the click took place, so it is TRUE even when the parent vetoes.
    // SelectItem reports the outcome and returns FALSE on a veto.
    if (c.byUser)
      EXPECT_TRUE(t.UserSelect(b));
    else
      EXPECT_EQ(t.SelectItem(b), c.selected);
    EXPECT_EQ(log.Codes(), c.codes);
    for (const CSeenNotify& s : log.seen)
    {
      // NM_CLICK is in the log too but carries no selection data, so it is passed over.
      if (s.code == TVN_SELCHANGING || s.code == TVN_SELCHANGED)
      {
        EXPECT_EQ(s.action, c.action);
        EXPECT_EQ(s.hOld, a);
        EXPECT_EQ(s.hNew, b);
      }
    }
    // After a veto both the selected item and the TVIS_SELECTED state stay with the old item.
    EXPECT_EQ(t.GetSelectedItem(), c.selected ? b : a);
    EXPECT_EQ(t.GetItemState(b, TVIS_SELECTED) != 0, c.selected);
    EXPECT_EQ(t.GetItemState(a, TVIS_SELECTED) != 0, !c.selected);
  }
}

TEST_F(TreeCtrl, ItemDataCarriesAPointerWholeIntoTheNotifications)
{
  Fill();
  // An address above 4 GiB, so a 32-bit word anywhere on the way would cut it.
  const auto far = static_cast<DWORD_PTR>(0x7FFF12345678ull);
  tree.SetItemData(other, far);
  LPARAM seen = 0;
  // NMHDR is the first member of NMTREEVIEW, so for the tree's own codes the header can be read as
  // the larger structure. The code is checked before the cast.
  parent.onNotify = [&](const NMHDR& hdr) {
    if (hdr.code == TVN_SELCHANGED)
      seen = reinterpret_cast<const NMTREEVIEW&>(hdr).itemNew.lParam;
  };
  ASSERT_TRUE(tree.UserSelect(other));
  EXPECT_EQ(static_cast<DWORD_PTR>(seen), far);
  EXPECT_EQ(tree.GetItemData(other), far);
}

TEST_F(TreeCtrl, SelectingTheSelectedItemSendsNothingAndAHiddenItemIsBroughtIntoView)
{
  Fill();
  // deep lies two levels down in a closed tree, so selecting it has to expand both first and root.
  ASSERT_TRUE(tree.SelectItem(deep));
  EXPECT_NE(tree.GetItemState(root, TVIS_EXPANDED), 0u);
  EXPECT_NE(tree.GetItemState(first, TVIS_EXPANDED), 0u);
  parent.seen.clear();
  // Selecting the current item again succeeds but sends nothing, so a handler does not run for a
  // change that did not happen.
  EXPECT_TRUE(tree.SelectItem(deep));
  EXPECT_TRUE(parent.seen.empty());
  // Null clears the selection and, unlike a repeated selection, notifies the parent with deep as
  // the old item.
  EXPECT_TRUE(tree.SelectItem(nullptr));
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(parent.seen.back().hOld, deep);
}

TEST_F(TreeCtrl, UserExpansionNotifiesAndCanBeVetoed)
{
  struct Case
  {
    const char* name;
    int how; // 0 toggle entry point, 1 press on the button, 2 double-click on the label
    LRESULT veto;
    Strings codes;
    bool expanded;
  };
  // In the double-click row the first press selects the item like a plain click, and only the
  // second one expands it. A press on the button never selects.
  const Case cases[] = {
    {"toggle", 0, 0, {"ITEMEXPANDING", "ITEMEXPANDED"}, true},
    {"vetoed toggle", 0, 1, {"ITEMEXPANDING"}, false},
    {"press on the button", 1, 0, {"CLICK", "ITEMEXPANDING", "ITEMEXPANDED"}, true},
    {"double-click", 2, 0,
     {"CLICK", "SELCHANGING", "SELCHANGED", "DBLCLK", "ITEMEXPANDING", "ITEMEXPANDED"}, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CNotifyLog log;
    CTreeCtrl t;
    ASSERT_TRUE(log.Create("Static", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    // A top-level item has a button only with TVS_LINESATROOT as well as TVS_HASBUTTONS, and the
    // second way of expanding presses that button.
    ASSERT_TRUE(t.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 300, 200), &log, kTreeId));
    HTREEITEM a = t.InsertItem("a");
    t.InsertItem("a1", a);
    // Any answer other than 0 to TVN_ITEMEXPANDING keeps the item as it is.
    log.answers[TVN_ITEMEXPANDING] = c.veto;
    const BOOL done = c.how == 0 ? t.UserToggleExpand(a) : c.how == 1 ? t.UserClick(a, TVHT_ONITEMBUTTON) : t.UserDoubleClick(a);
    EXPECT_EQ(done, c.expanded) << "a vetoed toggle did nothing";
    EXPECT_EQ(log.Codes(), c.codes);
    EXPECT_EQ(t.GetItemState(a, TVIS_EXPANDED) != 0, c.expanded);
    for (const CSeenNotify& s : log.seen)
      if (s.code == TVN_ITEMEXPANDING || s.code == TVN_ITEMEXPANDED)
      {
        EXPECT_EQ(s.action, TVE_EXPAND);
        EXPECT_EQ(s.hNew, a);
      }
  }
}

TEST_F(TreeCtrl, ACollapseNotifiesWithTheCollapseAction)
{
  Fill();
  // Expansion by the program sends nothing, so the log below holds only the user's collapse.
  tree.Expand(root, TVE_EXPAND);
  EXPECT_TRUE(tree.UserToggleExpand(root));
  ASSERT_EQ(parent.Codes(), (Strings{"ITEMEXPANDING", "ITEMEXPANDED"}));
  EXPECT_EQ(parent.seen[1].action, TVE_COLLAPSE);
  // An item without children cannot be toggled, nor can one hidden under a closed parent, as root
  // is by now.
  EXPECT_FALSE(tree.UserToggleExpand(second)) << "no children";
  EXPECT_FALSE(tree.UserToggleExpand(deep)) << "not shown";
}

TEST_F(TreeCtrl, APressOnTheCheckBoxTogglesItAndOneOnTheLabelDoesNot)
{
  Fill(TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES);
  EXPECT_FALSE(tree.GetCheck(other)) << "items of a check-box tree start clear";
  // The click handler sees the box before the press changes it.
  std::vector<BOOL> seenInClick;
  parent.onNotify = [&](const NMHDR& hdr) {
    if (hdr.code == NM_CLICK)
      seenInClick.push_back(tree.GetCheck(other));
  };
  EXPECT_TRUE(tree.UserToggleCheck(other));
  EXPECT_TRUE(tree.GetCheck(other));
  EXPECT_TRUE(tree.UserClick(other, TVHT_ONITEMLABEL));
  EXPECT_TRUE(tree.GetCheck(other));
  EXPECT_EQ(tree.GetSelectedItem(), other);
  EXPECT_TRUE(tree.UserToggleCheck(other));
  EXPECT_FALSE(tree.GetCheck(other));
  // One entry for each press: the box is clear before the first toggle, set when the label is
  // clicked, and still set before the second toggle clears it.
  EXPECT_EQ(seenInClick, (std::vector<BOOL>{FALSE, TRUE, TRUE}));

  tree.SetCheck(root);
  EXPECT_TRUE(tree.GetCheck(root));
  // The check is stored as a state image index in the item state: 1 is a clear box and 2 a ticked
  // one.
  EXPECT_EQ(tree.GetItemState(root, TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
}

TEST_F(TreeCtrl, LabelEdits)
{
  struct Case
  {
    const char* name;
    DWORD style;
    // EditLabel opens the editor before the user types, which works without TVS_EDITLABELS. A user
    // can start editing only with that style.
    bool programStarts;
    // The two answers have opposite senses. Anything but 0 to the begin notification cancels the
    // edit, while the end notification needs an answer other than 0 for the new text to be kept.
    LRESULT beginAnswer;
    LRESULT endAnswer;
    Strings codes;
    const char* text;
  };
  const Case cases[] = {
    {"accepted", TVS_EDITLABELS, false, 0, 1, {"BEGINLABELEDIT", "ENDLABELEDIT"}, "새 이름"},
    {"refused at the end", TVS_EDITLABELS, false, 0, 0, {"BEGINLABELEDIT", "ENDLABELEDIT"}, "other"},
    {"refused at the start", TVS_EDITLABELS, false, 1, 1, {"BEGINLABELEDIT"}, "other"},
    {"no editing without the style", 0, false, 0, 1, {}, "other"},
    {"the program opens the editor without the style", 0, true, 0, 1, {"BEGINLABELEDIT", "ENDLABELEDIT"}, "새 이름"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CNotifyLog log;
    CTreeCtrl t;
    ASSERT_TRUE(log.Create("Static", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(t.Create(WS_CHILD | WS_VISIBLE | c.style, CRect(0, 0, 300, 200), &log, kTreeId));
    HTREEITEM item = t.InsertItem("other");
    log.answers[TVN_BEGINLABELEDIT] = c.beginAnswer;
    log.answers[TVN_ENDLABELEDIT] = c.endAnswer;
    if (c.programStarts)
    {
      EXPECT_TRUE(t.EditLabel(item));
    }
    // Opens the editor first if the program has not done so, which is why the rows without
    // programStarts also log BEGINLABELEDIT.
    t.UserEndLabelEdit(item, "새 이름");
    EXPECT_EQ(log.Codes(), c.codes);
    EXPECT_EQ(t.GetItemText(item), c.text);
    // Only rows that reached the end have two entries. The refused one is among them: the new text
    // is offered to the parent although the item keeps its old one.
    if (log.seen.size() == 2)
    {
      EXPECT_EQ(log.seen[0].text, "other") << "the editor starts with the item's text";
      EXPECT_EQ(log.seen[1].text, "새 이름");
      EXPECT_EQ(log.seen[1].hNew, item);
    }
  }
}

TEST_F(TreeCtrl, DragBeginsAtTheItemsLabel)
{
  Fill();
  HTREEITEM dragged = nullptr;
  parent.onNotify = [&](const NMHDR& hdr) {
    if (hdr.code != TVN_BEGINDRAG)
      return;
    const auto& nm = reinterpret_cast<const NMTREEVIEW&>(hdr);
    UINT flags = 0;
    // The drag point is in the tree's own coordinates, so it can go straight into HitTest and must
    // lead back to the dragged item.
    dragged = tree.HitTest(CPoint(nm.ptDrag.x, nm.ptDrag.y), &flags);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
  };
  EXPECT_TRUE(tree.UserBeginDrag(other));
  EXPECT_EQ(parent.Codes(), Strings{"BEGINDRAG"});
  EXPECT_EQ(dragged, other);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr) << "a drag does not select";
}

TEST_F(TreeCtrl, DragImageOfIconAndLabel)
{
  Fill();
  CImageList icons;
  ASSERT_TRUE(icons.Create(20, 16, ILC_COLOR32 | ILC_MASK, 8, 1));
  // SetImageList returns the list set before, which is null the first time.
  EXPECT_EQ(tree.SetImageList(&icons, TVSIL_NORMAL), nullptr);
  EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), &icons);
  CRect label;
  ASSERT_TRUE(tree.GetItemRect(other, &label, TRUE));
  EXPECT_EQ(label.left, 19 + 20) << "behind the button box and an icon of the list's width";
  UINT flags = 0;
  // Root is closed, so other is the second row, from y = 18. Its icon spans x from 19 to 39, and x
  // = 25 falls inside.
  EXPECT_EQ(tree.HitTest(CPoint(25, 18 + 5), &flags), other);
  EXPECT_EQ(flags, TVHT_ONITEMICON);

  // CreateDragImage hands over a new image list that the caller must delete, hence the unique_ptr.
  std::unique_ptr<CImageList> drag(tree.CreateDragImage(other));
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->GetImageCount(), 1);
  // The image is as wide as icon and label together and as high as one row, 18 pixels by default.
  EXPECT_EQ(drag->GetImageSize(), CSize(20 + label.Width(), 18));
  EXPECT_TRUE(drag->BeginDrag(0, CPoint(3, 4)));
  // The drag is shared by all image lists, so it is ended and its record cleared before later
  // tests run.
  CImageList::EndDrag();
  CImageList::ClearDragRecord();
  EXPECT_EQ(tree.CreateDragImage(deep), nullptr) << "not shown";
}

TEST_F(TreeCtrl, RightClickNotifiesWithoutSelecting)
{
  Fill();
  EXPECT_TRUE(tree.UserRightClick(other));
  // The parent hears of the right click, but the selection stays empty, so a context menu handler
  // has to find the item itself.
  EXPECT_EQ(parent.Codes(), Strings{"RCLICK"});
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TEST_F(TreeCtrl, ItemRectanglesAndScrolling)
{
  Fill();
  tree.Expand(root, TVE_EXPAND);
  // Returns the previous height. All rows below are 20 pixels high.
  EXPECT_EQ(tree.SetItemHeight(20), 18);
  CRect rect;
  ASSERT_TRUE(tree.GetItemRect(second, &rect, TRUE));
  // Rows start at 0, 20 and 40 for root, first and second. The left edge is two steps of 19, and
  // the width is 6 letters of 6 pixels plus 4, giving 38 to 78.
  EXPECT_EQ(rect, CRect(38, 40, 38 + 6 * 6 + 4, 60)) << "level 2 behind the lines at root, 6 pixels a letter";
  ASSERT_TRUE(tree.GetItemRect(second, &rect, FALSE));
  // With FALSE the rectangle covers the whole row across the tree's 300 pixels.
  EXPECT_EQ(rect, CRect(0, 40, 300, 60));
  EXPECT_FALSE(tree.GetItemRect(deep, &rect, FALSE));

  EXPECT_TRUE(tree.SelectSetFirstVisible(first));
  EXPECT_EQ(tree.GetNextItem(nullptr, TVGN_FIRSTVISIBLE), first);
  // first is now the top row, so y = 5 hits it and no longer root.
  EXPECT_EQ(tree.HitTest(CPoint(50, 5)), first);
  // Ten rows fit into 200 pixels; an item further down scrolls up to the last row.
  for (int i = 0; i < 12; ++i)
    tree.InsertItem("more", other);
  HTREEITEM last = tree.InsertItem("last", other);
  // other is still closed, so this has to expand it as well as scroll.
  EXPECT_TRUE(tree.EnsureVisible(last));
  ASSERT_TRUE(tree.GetItemRect(last, &rect, FALSE));
  EXPECT_EQ(rect.bottom, 200);
}

TEST_F(TreeCtrl, ToolkitTreeColoursAndBold)
{
  Fill();
  // 0 stands for the default colour, so an item set to black, RGB(0, 0, 0), reads back the same as
  // one never coloured.
  EXPECT_EQ(tree.GetItemColor(first), 0u) << "the default colour";
  EXPECT_TRUE(tree.SetItemColor(first, RGB(166, 166, 166)));
  EXPECT_EQ(tree.GetItemColor(first), RGB(166, 166, 166));
  EXPECT_TRUE(tree.SetItemBold(root));
  EXPECT_TRUE(tree.GetItemBold(root));
  EXPECT_NE(tree.GetItemState(root, TVIS_BOLD), 0u);
  // The previous background is returned, and -1 means that the system colour was in use.
  EXPECT_EQ(tree.SetBkColor(RGB(253, 250, 255)), static_cast<COLORREF>(-1));
  EXPECT_EQ(tree.GetBkColor(), RGB(253, 250, 255));
}

TEST(TreeCtrlWithoutWindow, EveryCallAnswersTheDefault)
{
  CXTTreeCtrl tree;
  EXPECT_EQ(tree.InsertItem("a"), nullptr);
  EXPECT_EQ(tree.GetRootItem(), nullptr);
  EXPECT_EQ(tree.GetCount(), 0u);
  // With a window this call clears the selection and succeeds; without one it fails.
  EXPECT_FALSE(tree.SelectItem(nullptr));
  EXPECT_FALSE(tree.UserSelect(nullptr));
  EXPECT_EQ(tree.GetItemText(nullptr), "");
  EXPECT_EQ(tree.GetItemColor(nullptr), 0u);
  EXPECT_EQ(tree.HitTest(CPoint(1, 1)), nullptr);
  EXPECT_FALSE(tree.SortChildren(TVI_ROOT));

  // Items go with their window.
  CNotifyLog parent;
  ASSERT_TRUE(parent.Create("Static", "", WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  ASSERT_TRUE(tree.Create(WS_CHILD, CRect(0, 0, 100, 100), &parent, 1));
  tree.InsertItem("a");
  tree.DestroyWindow();
  // The same object can create a new window after the old one is destroyed, and it starts with no
  // items.
  ASSERT_TRUE(tree.Create(WS_CHILD, CRect(0, 0, 100, 100), &parent, 1));
  EXPECT_EQ(tree.GetCount(), 0u);
}

} // namespace
