// Tests of combo and list boxes: sorted insertion by the program's collation, the shown text and the
// selection as items come and go, the notifications of a user's choice, a list filled when it opens,
// and list selections.
#include "ControlTestPage.h"
#include "Controls/ComboBox.h"
#include "Controls/ListBox.h"
#include "Script/DialogDriver.h"

#include <gtest/gtest.h>

namespace
{

using K = DialogItemKind;

// A combo with an edit field: the template kind is a drop-down list.
CDialogItem DropDownCombo(UINT nID)
{
  // Turns the style 3 of a drop-down list into the 2 of a drop-down with an edit field:
  // CBS_DROPDOWNLIST & ~CBS_DROPDOWN is 1, the one bit to switch off.
  CDialogItem item = Item(nID, K::ComboBox);
  item.dwStyleOff = CBS_DROPDOWNLIST & ~CBS_DROPDOWN;
  return item;
}

// A page with one control per behaviour: combos 101 to 104 are plain, sorted, editable and
// disabled; lists 111 to 114 are single, sorted multiple, extended and one for the focus test.
class PlatformDialogComboList : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CControlTestPage::RegisterTemplate(
        31201, {Item(101, K::ComboBox), Item(102, K::ComboBox, "", CBS_SORT), DropDownCombo(103),
                Item(104, K::ComboBox, "", WS_DISABLED), Item(111, K::ListBox),
                Item(112, K::ListBox, "", LBS_SORT | LBS_MULTIPLESEL),
                Item(113, K::ListBox, "", LBS_EXTENDEDSEL), Item(114, K::ListBox, "", 0)});
  }
  void SetUp() override
  {
    ASSERT_TRUE(page.Create(31201));
    page.events.clear(); // the first tab stop's focus notification
  }
  // The id must belong to a combo of the template, because the result of the cast is dereferenced
  // without a check; List has the same condition for list boxes.
  CComboBox& Combo(UINT id) { return *dynamic_cast<CComboBox*>(page.GetDlgItem(id)); }
  CListBox& List(UINT id) { return *dynamic_cast<CListBox*>(page.GetDlgItem(id)); }
  CString Text(UINT id)
  {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
  }

  CControlTestPage page{31201};
};

// "w 2" and "W 2" are equal once folded, so they keep the order in which they were added.
// AddString sorts in a combo with CBS_SORT, while InsertString takes the given index even there.
TEST_F(PlatformDialogComboList, SortedComboUsesTheCollation)
{
  CComboBox& sorted = Combo(102);
  for (const char* name : {"W10", "w 2", "W 1", "가시설", "W 2"})
    sorted.AddString(name);
  std::vector<CString> got;
  for (int i = 0; i < sorted.GetCount(); ++i)
  {
    CString t;
    sorted.GetLBText(i, t);
    got.push_back(t);
  }
  EXPECT_EQ(got, (std::vector<CString>{"W 1", "w 2", "W 2", "W10", "가시설"}))
      << "case-folded ASCII, then code points; equal names in the order added";
  EXPECT_EQ(sorted.InsertString(0, "Z"), 0) << "InsertString never sorts";
  CComboBox& plain = Combo(101);
  plain.AddString("b");
  EXPECT_EQ(plain.AddString("a"), 1) << "an unsorted combo appends";
}

// Follows one selection through changes of the list. It is tied to the item: inserting at 0 moves
// it from 1 to 2, and deleting item 2 leaves no selection and an empty field.
TEST_F(PlatformDialogComboList, ShownTextFollowsTheSelection)
{
  CComboBox& list = Combo(101);
  for (const char* t : {"토사", "풍화암", "연암"})
    list.AddString(t);
  EXPECT_EQ(Text(101), "") << "a drop-down list shows nothing before a selection";
  EXPECT_EQ(list.SetCurSel(1), 1);
  EXPECT_EQ(Text(101), "풍화암");
  list.SetWindowText("경암");
  EXPECT_EQ(Text(101), "풍화암") << "a drop-down list takes no text of its own";
  list.InsertString(0, "점토");
  EXPECT_EQ(list.GetCurSel(), 2) << "the selection stays on its item";
  list.DeleteString(2);
  EXPECT_EQ(list.GetCurSel(), CB_ERR);
  EXPECT_EQ(Text(101), "");
  EXPECT_EQ(list.SetCurSel(7), CB_ERR);
  // After the insertion and the deletion the items are 점토, 토사 and 연암, so the prefix "연" finds
  // index 2. The -1 starts the search at the top.
  EXPECT_EQ(list.SelectString(-1, "연"), 2);
  EXPECT_EQ(list.SelectString(-1, "없음"), CB_ERR);
  EXPECT_EQ(list.GetCurSel(), 2) << "a failed SelectString keeps the selection";
  EXPECT_EQ(list.GetLBTextLen(2), CString("연암").GetLength());
  EXPECT_EQ(list.GetLBTextLen(9), CB_ERR);
  EXPECT_EQ(list.SetItemData(2, 42), CB_OKAY);
  EXPECT_EQ(list.GetItemData(2), 42u);

  CComboBox& edit = Combo(103);
  edit.AddString("H-300x300");
  edit.SetWindowText("사용자");
  EXPECT_EQ(Text(103), "사용자") << "an edit combo takes any text";
  // Selecting an item overwrites the text that was set freely before.
  edit.SetCurSel(0);
  EXPECT_EQ(Text(103), "H-300x300");
  edit.ResetContent();
  EXPECT_EQ(edit.GetCount(), 0);
  EXPECT_EQ(Text(103), "") << "ResetContent empties the edit field";
  EXPECT_TRUE(page.events.empty()) << "program changes send no notifications";
}

// The rows share one combo and run as a sequence: the second opens the list that the third closes.
// Reordering them changes the events that are expected.
TEST_F(PlatformDialogComboList, UserActionsNotifyInOrder)
{
  CComboBox& combo = Combo(103);
  combo.AddString("1");
  combo.AddString("2");
  struct Case
  {
    const char* name;
    std::function<void()> act;
    std::vector<CControlEvent> events;
  };
  // A pick sends CBN_CLOSEUP only if the list was open, which is the difference between the first
  // and the third row.
  const Case cases[] = {
      {"pick from a closed list",
       [&] { combo.UserSelect(1); },
       {Cmd(103, CBN_SELCHANGE), Cmd(103, CBN_SELENDOK)}},
      {"open the list", [&] { combo.UserDropDown(); }, {Cmd(103, CBN_DROPDOWN)}},
      {"pick from the open list closes it",
       [&] { combo.UserSelect(0); },
       {Cmd(103, CBN_SELCHANGE), Cmd(103, CBN_SELENDOK), Cmd(103, CBN_CLOSEUP)}},
      {"type into the edit field",
       [&] { combo.UserSetEditText("3"); },
       {Cmd(103, CBN_EDITUPDATE), Cmd(103, CBN_EDITCHANGE)}},
      {"a bad index does nothing", [&] { combo.UserSelect(5); }, {}},
      {"a drop-down list takes no typing", [&] { Combo(101).UserSetEditText("x"); }, {}},
      {"a disabled combo does nothing", [&] { Combo(104).UserDropDown(); }, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    page.events.clear();
    c.act();
    EXPECT_EQ(page.events, c.events);
  }
  // Typing changes the field but not the selection, so the text is "3" while item 0, picked
  // earlier, is still selected.
  EXPECT_EQ(Text(103), "3");
  EXPECT_EQ(combo.GetCurSel(), 0);
}

TEST_F(PlatformDialogComboList, DriverFillsTheListWhenItOpens)
{
  // A page that fills its list on CBN_DROPDOWN, as pages fill drop-downs on demand.
  page.onEvent = [&](const CControlEvent& e)
  {
    // The count check keeps a second opening from adding the three items again.
    if (e == Cmd(101, CBN_DROPDOWN) && Combo(101).GetCount() == 0)
      for (const char* t : {"NONE", "1", "2"})
        Combo(101).AddString(t);
  };
  CDialogDriver driver(page);
  // The list is still empty when the call is made. Item "2" exists only after the page has
  // answered CBN_DROPDOWN, so the driver must open the list before it searches.
  ASSERT_TRUE(driver.SelectCombo(101, CString("2")));
  EXPECT_EQ(Combo(101).GetCurSel(), 2);
  EXPECT_EQ(page.events.front(), Cmd(101, CBN_DROPDOWN)) << "the list opens before the choice";
  EXPECT_EQ(page.events.back(), Cmd(101, CBN_CLOSEUP));
  ASSERT_TRUE(driver.SelectCombo(101, 0));
  EXPECT_EQ(Text(101), "NONE");
  // The missing item is discovered with the list already open, so the driver has to close it
  // before it reports failure.
  EXPECT_FALSE(driver.SelectCombo(101, CString("3")));
  EXPECT_FALSE(Combo(101).GetDroppedState()) << "a missing item closes the list again";
  // Three items end at index 2. The failed call leaves the selection at 0, from the last
  // successful one.
  EXPECT_FALSE(driver.SelectCombo(101, 3));
  EXPECT_EQ(Combo(101).GetCurSel(), 0);
  ASSERT_TRUE(driver.DropDown(101));
  EXPECT_TRUE(Combo(101).GetDroppedState());
  EXPECT_FALSE(driver.SelectCombo(104, 0)) << "disabled";
  EXPECT_FALSE(driver.SelectCombo(111, 0)) << "not a combo";
}

// One user click means three things here: it moves the selection of a single list, toggles a mark
// in a multiple list, and replaces all marks in an extended list.
TEST_F(PlatformDialogComboList, ListSelections)
{
  CListBox& single = List(111);
  for (const char* t : {"b", "a"})
    single.AddString(t);
  page.events.clear();
  single.UserSelect(1);
  EXPECT_EQ(single.GetCurSel(), 1);
  EXPECT_EQ(page.events, std::vector<CControlEvent>{Cmd(111, LBN_SELCHANGE)});
  page.events.clear();
  // A double click selects first, so the page hears of the new selection before LBN_DBLCLK and can
  // use it in that handler.
  single.UserDoubleClick(0);
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{Cmd(111, LBN_SELCHANGE), Cmd(111, LBN_DBLCLK)}));
  EXPECT_EQ(single.GetSelCount(), LB_ERR) << "a single-selection list has no selection count";
  CString text;
  single.GetText(single.GetCurSel(), text);
  EXPECT_EQ(text, "b");

  CListBox& multiple = List(112);
  for (const char* t : {"c", "A", "b"})
    multiple.AddString(t);
  multiple.GetText(0, text);
  EXPECT_EQ(text, "A");
  // The list is sorted to A, b, c. Item 0 is marked and unmarked again, which leaves item 2 as the
  // single mark.
  multiple.UserSelect(0);
  multiple.UserSelect(2);
  multiple.UserSelect(0);
  EXPECT_EQ(multiple.GetSelCount(), 1) << "clicks toggle the marks of a multiple-selection list";
  int selected[3] = {-1, -1, -1};
  EXPECT_EQ(multiple.GetSelItems(3, selected), 1);
  EXPECT_EQ(selected[0], 2);
  // SetCurSel belongs to single-selection lists and fails here; SetSel with -1 marks all three
  // items instead.
  EXPECT_EQ(multiple.SetCurSel(1), LB_ERR);
  EXPECT_EQ(multiple.SetSel(-1, TRUE), LB_OKAY);
  EXPECT_EQ(multiple.GetSelCount(), 3);

  CListBox& extended = List(113);
  for (const char* t : {"x", "y"})
    extended.AddString(t);
  // Marks both items first, so the click has something to clear.
  extended.SetSel(-1, TRUE);
  extended.UserSelect(1);
  EXPECT_EQ(extended.GetSelCount(), 1) << "a plain click in an extended list selects only that item";
  EXPECT_GT(extended.GetSel(1), 0);

  CListBox& quiet = List(114);
  // Without LBS_NOTIFY the choice is silent, yet the focus change is still reported, as the events
  // below show.
  quiet.ModifyStyle(LBS_NOTIFY, 0);
  quiet.AddString("q");
  page.events.clear();
  CDialogDriver driver(page);
  ASSERT_TRUE(driver.SelectList(114, 0));
  EXPECT_EQ(quiet.GetCurSel(), 0);
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{Cmd(101, CBN_KILLFOCUS), Cmd(114, LBN_SETFOCUS)}))
      << "the press moves the focus; no LBN_SELCHANGE without LBS_NOTIFY";
  EXPECT_FALSE(driver.SelectList(114, 1));
}

} // namespace
