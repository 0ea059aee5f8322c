// The check-mark combo: the field's text under the list-separator setting, checks by index, the
// user's toggles in the open list and their notifications, and two combos that keep their own items.
#include "Controls/CheckComboBox.h"

#include "ControlTestPage.h"

#include "Dialog/DataExchange.h"
#include "WinApp.h"
#include "Window/Styles.h"

#include <gtest/gtest.h>

namespace
{
using K = DialogItemKind;

// Two combos are bound to one page so that a test can see whether a change to one leaks into the
// other.
class PlatformDialogCheckCombo : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CControlTestPage::RegisterTemplate(31241, {Item(101, K::ComboBox), Item(102, K::ComboBox)});
  }
  void SetUp() override
  {
    // Has to be set before Create, whose initial exchange binds the two members; AddString below
    // already needs them to have windows.
    page.exchange = [this](CDataExchange* pDX)
    {
      DDX_Control(pDX, 101, first);
      DDX_Control(pDX, 102, second);
    };
    ASSERT_TRUE(page.Create(31241));
    for (CCheckComboBox* p : {&first, &second})
      for (const char* s : {"A", "B", "C"})
        p->AddString(s);
    // Drops what setting up the page recorded, so a test sees its own notifications alone.
    page.events.clear();
  }
  CString Text(UINT id)
  {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
  }

  // Declared first, so the application object is built before the page and the combos and outlives
  // them.
  CWinApp app{"checkcombotest"};
  CControlTestPage page{31241};
  CCheckComboBox first;
  CCheckComboBox second;
};

// The separator is the setting with its trailing blanks replaced by one. " /  " gives "A / B";
// "123456789012" is cut to its first ten characters, then gets the blank, giving "A1234567890 C".
TEST_F(PlatformDialogCheckCombo, TextUnderTheListSeparatorSetting)
{
  struct Case
  {
    const char* name;
    const char* setting; // nullptr: not set
    bool checks[3];
    const char* text;
  };
  // The order matters: a row without a setting writes nothing and would see the value of an
  // earlier row, so those rows come first.
  const Case cases[] = {
      {"nothing checked", nullptr, {false, false, false}, ""},
      {"A and C with the default comma", nullptr, {true, false, true}, "A, C"},
      {"an empty setting gives a semicolon", "", {true, false, true}, "A; C"},
      {"trailing blanks become one", " /  ", {true, true, false}, "A / B"},
      {"at most ten characters", "123456789012", {true, false, true}, "A1234567890 C"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    if (c.setting)
      app.WriteProfileString("Settings", "ListSeparator", c.setting);
    // All three checks are set in each row, including the false ones, because the combo keeps its
    // checks from the row before.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(first.SetCheck(i, c.checks[i]), CB_OKAY);
    EXPECT_EQ(first.GetCheckedText(), c.text);
    EXPECT_EQ(Text(101), c.text);
  }
}

// With three items, 3 is the first index past the end. A refused call reports CB_ERR and changes
// neither checks nor text, and GetCheck answers false for such an index.
TEST_F(PlatformDialogCheckCombo, SetCheckPastTheEndFailsAndKeepsTheText)
{
  first.SetCheck(1, TRUE);
  EXPECT_EQ(first.SetCheck(3, TRUE), CB_ERR);
  EXPECT_EQ(first.SetCheck(-1, TRUE), CB_ERR);
  EXPECT_EQ(Text(101), "B");
  EXPECT_TRUE(first.GetCheck(1));
  EXPECT_FALSE(first.GetCheck(0));
  EXPECT_FALSE(first.GetCheck(3));
}

// Unlike a pick in a plain combo, a toggle leaves the list open. A click below the items is
// swallowed too: it neither closes the list nor notifies.
TEST_F(PlatformDialogCheckCombo, TogglesKeepTheListOpenAndNotifyTheParent)
{
  first.UserDropDown();
  ASSERT_TRUE(first.GetDroppedState());
  page.events.clear();
  first.UserToggleItem(2);
  EXPECT_TRUE(first.GetCheck(2));
  EXPECT_TRUE(first.GetDroppedState());
  first.UserClickBelowItems();
  EXPECT_TRUE(first.GetDroppedState());
  EXPECT_EQ(Text(101), "C");
  // Space toggles the current item: the one toggled last.
  first.UserSpace();
  EXPECT_FALSE(first.GetCheck(2));
  EXPECT_TRUE(first.GetDroppedState());
  // One event for the toggle and one for the space key; the click below the items adds none.
  const std::vector<CControlEvent> expected = {Cmd(101, CBN_SELCHANGE), Cmd(101, CBN_SELCHANGE)};
  EXPECT_EQ(page.events, expected);
  first.UserCloseList();
  EXPECT_FALSE(first.GetDroppedState());
  // The other combo's items were never touched.
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(second.GetCheck(i));
  // The mark appears in the second combo's field while item 0 of the first stays clear.
  second.UserToggleItem(0);
  EXPECT_FALSE(first.GetCheck(0));
  EXPECT_EQ(Text(102), "A");
}

TEST_F(PlatformDialogCheckCombo, ItemHeightIsTheFontHeightWithLeadingPlusTwo)
{
  EXPECT_FALSE(first.IsItemHeightSet());
  // 12 for the font, 1 for the leading and 2 more make 15. The next call returns 20 + 0 + 2 = 22
  // for its item but does not replace the stored field height.
  EXPECT_EQ(first.MeasureItem(12, 1), 15);
  EXPECT_TRUE(first.IsItemHeightSet());
  EXPECT_EQ(first.MeasureItem(20, 0), 22);
  EXPECT_EQ(first.GetItemHeight(), 15) << "the field keeps the first height";
  first.ResetState();
  EXPECT_FALSE(first.IsItemHeightSet());
}

TEST_F(PlatformDialogCheckCombo, DrawItemLaysOutTheCheckBoxTextAndColours)
{
  first.SetCheck(1, TRUE);
  const CRect rcItem(0, 20, 120, 35);
  // The arguments after the rectangle are the state flags, the font height and the leading: 12 + 1
  // + 6 gives the check box a width of 19, and the text starts at that edge.
  const CCheckComboItemDraw item = first.DrawItem(1, rcItem, 0, 12, 1);
  EXPECT_TRUE(item.bHasCheck);
  EXPECT_TRUE(item.bChecked);
  EXPECT_EQ(item.rcCheck, CRect(0, 21, 19, 34)) << "font height + leading + 6 wide, one pixel in";
  EXPECT_EQ(item.rcText, CRect(19, 20, 120, 35));
  EXPECT_EQ(item.strText, " B");
  EXPECT_EQ(item.clrBack, RGB(255, 255, 255));
  EXPECT_FALSE(item.bFocusRect);
  // The focus rectangle follows ODS_FOCUS, which this state has and the disabled one below lacks.
  const CCheckComboItemDraw selected = first.DrawItem(0, rcItem, ODS_SELECTED | ODS_FOCUS, 12, 1);
  EXPECT_FALSE(selected.bChecked);
  EXPECT_NE(selected.clrBack, item.clrBack);
  EXPECT_TRUE(selected.bFocusRect);
  const CCheckComboItemDraw disabled = first.DrawItem(2, rcItem, ODS_DISABLED | ODS_SELECTED, 12, 1);
  EXPECT_NE(disabled.clrCheckText, item.clrCheckText) << "a grey check box";
  EXPECT_FALSE(disabled.bFocusRect);
  // The closed field: the checked items' text, no check box.
  const CCheckComboItemDraw field = first.DrawItem(-1, rcItem, 0, 12, 1);
  EXPECT_FALSE(field.bHasCheck);
  EXPECT_EQ(field.strText, " B");
  EXPECT_EQ(field.rcText, rcItem);
}
} // namespace
