// Tests of buttons: what a click does to each kind, the order of state change and notification,
// radio groups bounded by the group style, and the driver's Check.
#include "ControlTestPage.h"
#include "Controls/Button.h"
#include "Controls/ControlExchange.h"
#include "Controls/RadioGroup.h"
#include "Script/DialogDriver.h"

#include <gtest/gtest.h>

namespace
{

using K = DialogItemKind;

// A span runs back from the index to the nearest group start and forward to the control before the
// next start. Index 2 goes back to 0 and stops before the start at 3, giving 0 to 2; index 3 is
// followed at once by a start, giving 3 to 3.
TEST(PlatformDialogRadioGroup, SpanTable)
{
  // radio(G) radio radio edit(G) radio(G) radio
  const std::vector<bool> starts = {true, false, false, true, true, false};
  struct Case
  {
    const char* name;
    std::vector<bool> startsGroup;
    // The list has six entries, so index 6 is the first one past the end; both it and -1 give -1
    // for the two ends.
    int index;
    int first;
    int last;
  };
  const Case cases[] = {
      {"from the group's first control", starts, 0, 0, 2},
      {"from inside the group", starts, 2, 0, 2},
      {"a control with the group style alone", starts, 3, 3, 3},
      {"last group runs to the end", starts, 5, 4, 5},
      {"no group style at all: one group of all", {false, false, false}, 1, 0, 2},
      {"index outside the list", starts, 6, -1, -1},
      {"negative index", starts, -1, -1, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CGroupSpan span = GroupSpanAround(c.startsGroup, c.index);
    EXPECT_EQ(span.first, c.first);
    EXPECT_EQ(span.last, c.last);
  }
}

// Each row puts a button into a known state, clicks it as a user would, and compares the new state
// and the notification. Disabled control 106 is the one case in which neither may happen.
TEST(PlatformDialogButton, ClickTable)
{
  CControlTestPage::RegisterTemplate(
      31001, {Item(101, K::PushButton, "적용(&A)"), Item(102, K::CheckBox, "수동"),
              Item(103, K::AutoCheckBox, "상세입력 보기"), Item(104, K::ThreeState, "세 상태"),
              Item(105, K::AutoRadioButton, "실트", WS_GROUP),
              Item(106, K::AutoCheckBox, "사용 안 함", WS_DISABLED)});
  struct Case
  {
    const char* name;
    UINT id;
    // Set through SetCheck before the click, so one control serves several rows: 104 is walked
    // through 0 to 1, 1 to 2 and 2 to 0.
    int before;
    int after;
    bool notified;
  };
  const Case cases[] = {
      {"push button has no check state", 101, 0, 0, true},
      {"manual check box leaves its state to the page", 102, 0, 0, true},
      {"auto check box checks", 103, 0, 1, true},
      {"auto check box clears", 103, 1, 0, true},
      {"three-state box: unchecked to checked", 104, 0, 1, true},
      {"three-state box: checked to indeterminate", 104, 1, 2, true},
      {"three-state box: indeterminate to unchecked", 104, 2, 0, true},
      {"radio button checks", 105, 0, 1, true},
      {"checked radio button stays checked", 105, 1, 1, true},
      {"disabled button neither changes nor notifies", 106, 0, 0, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new page per row keeps check states and recorded events from leaking into the next row.
    CControlTestPage page(31001);
    ASSERT_TRUE(page.Create(31001));
    auto* pButton = dynamic_cast<CButton*>(page.GetDlgItem(c.id));
    ASSERT_NE(pButton, nullptr);
    pButton->SetCheck(c.before);
    // Starts at -1, which is no check state, so a handler that never ran cannot look like one that
    // saw 0.
    int seenInHandler = -1;
    // Reads the state from inside the notification; this is what tells "change, then notify" from
    // "notify, then change", as the final state is the same in both.
    page.onEvent = [&](const CControlEvent&) { seenInHandler = pButton->GetCheck(); };
    pButton->UserClick();
    EXPECT_EQ(pButton->GetCheck(), c.after);
    if (c.notified)
    {
      EXPECT_EQ(page.events, std::vector<CControlEvent>{Cmd(c.id, BN_CLICKED)});
      EXPECT_EQ(seenInHandler, c.after) << "the state changes before the parent hears of the click";
    }
    else
    {
      EXPECT_TRUE(page.events.empty());
    }
  }
}

// SetCheck is the program's path, not the user's: it limits the value to what the kind can show,
// leaves other radios alone and stays silent towards the parent.
TEST(PlatformDialogButton, SetCheckKeepsToTheKind)
{
  CControlTestPage::RegisterTemplate(
      31002, {Item(101, K::PushButton), Item(102, K::AutoCheckBox), Item(103, K::ThreeState),
              Item(104, K::AutoRadioButton, "", WS_GROUP), Item(105, K::AutoRadioButton)});
  CControlTestPage page(31002);
  ASSERT_TRUE(page.Create(31002));
  auto button = [&](UINT id) { return dynamic_cast<CButton*>(page.GetDlgItem(id)); };
  button(101)->SetCheck(1);
  EXPECT_EQ(button(101)->GetCheck(), 0) << "a push button is never checked";
  // The two-state box turns 2 into 1, while the three-state box below keeps 2.
  button(102)->SetCheck(BST_INDETERMINATE);
  EXPECT_EQ(button(102)->GetCheck(), 1) << "a two-state box shows indeterminate as checked";
  button(103)->SetCheck(BST_INDETERMINATE);
  EXPECT_EQ(button(103)->GetCheck(), 2);
  button(104)->SetCheck(1);
  button(105)->SetCheck(1);
  // At this point both radios of the group are checked. Code that sets a radio this way has to
  // clear the others itself, or use CheckRadioButton as below.
  EXPECT_EQ(button(104)->GetCheck(), 1) << "the program's SetCheck does not clear the group";
  EXPECT_EQ(page.IsDlgButtonChecked(105), BST_CHECKED) << "CWnd's button calls reach the state";
  // Takes the first id, the last id and the one to check; the others in the range are cleared, so
  // 105 loses its mark.
  page.CheckRadioButton(104, 105, 104);
  EXPECT_EQ(button(105)->GetCheck(), 0);
  // The pushed state is a bit within GetState, apart from the check state, hence the mask.
  button(101)->SetState(TRUE);
  EXPECT_EQ(button(101)->GetState() & BST_PUSHED, BST_PUSHED);
  EXPECT_TRUE(page.events.empty()) << "program changes send no notifications";
}

// Two radio groups, 101 to 103 and 105 to 106, are separated by an edit that carries the group
// style itself. A click has to stop at these borders in both directions.
TEST(PlatformDialogButton, AutoRadioClearsOnlyItsGroup)
{
  CControlTestPage::RegisterTemplate(
      31003, {Item(101, K::AutoRadioButton, "가", WS_GROUP), Item(102, K::AutoRadioButton, "나"),
              Item(103, K::AutoRadioButton, "다"), Item(104, K::Edit, "", WS_GROUP),
              Item(105, K::AutoRadioButton, "라", WS_GROUP), Item(106, K::AutoRadioButton, "마")});
  CControlTestPage page(31003);
  ASSERT_TRUE(page.Create(31003));
  // One radio is checked in each group beforehand, so that clearing too much shows up as well as
  // clearing too little.
  page.CheckDlgButton(102, BST_CHECKED);
  page.CheckDlgButton(105, BST_CHECKED);
  CDialogDriver driver(page);
  ASSERT_TRUE(driver.Click(103));
  EXPECT_EQ(page.GetCheckedRadioButton(101, 103), 103);
  EXPECT_EQ(page.IsDlgButtonChecked(102), BST_UNCHECKED);
  EXPECT_EQ(page.IsDlgButtonChecked(105), BST_CHECKED) << "the next group is untouched";
  // The same check the other way round: a click in the second group clears 105 and must leave 103,
  // checked by the click before, as it is.
  ASSERT_TRUE(driver.Click(106));
  EXPECT_EQ(page.IsDlgButtonChecked(105), BST_UNCHECKED);
  EXPECT_EQ(page.IsDlgButtonChecked(103), BST_CHECKED);
}

// The soil-pattern popup: 37 radio buttons with ids that do not run in one sequence, one group.
std::vector<UINT> PatternIds()
{
  // Seven even ids come first, then 30 consecutive ones, which makes 37. Position and id therefore
  // drift apart: position 5 is 14430, and position 7 is 14433.
  std::vector<UINT> ids = {14420, 14422, 14424, 14426, 14428, 14430, 14432};
  for (UINT id = 14433; id <= 14462; ++id)
    ids.push_back(id);
  return ids;
}

// The exchanged value is a position in the group, not an offset from the first id, which the gaps
// between the ids bring out.
TEST(PlatformDialogButton, ThirtySevenRadiosInOneGroup)
{
  const std::vector<UINT> ids = PatternIds();
  ASSERT_EQ(ids.size(), 37u);
  std::vector<CDialogItem> items;
  // Only the first radio carries the group style; on a second one it would split the group and end
  // the index count early.
  for (size_t i = 0; i < ids.size(); ++i)
    items.push_back(Item(ids[i], K::AutoRadioButton, "", i == 0 ? WS_GROUP : 0));
  // The group style on this button closes the radio group behind the last pattern.
  items.push_back(Item(1, K::DefPushButton, "확 인", WS_GROUP));
  items.push_back(Item(2, K::PushButton, "취 소"));
  CControlTestPage::RegisterTemplate(31004, items);

  CControlTestPage page(31004);
  int pattern = 5;
  // Names the group by its first radio; the other 36 are found from the group style, not from an
  // id range.
  page.exchange = [&](CDataExchange* pDX) { DDX_Radio(pDX, 14420, pattern); };
  ASSERT_TRUE(page.Create(31004)); // OnInitDialog loads the variable
  EXPECT_EQ(page.IsDlgButtonChecked(ids[5]), BST_CHECKED);

  CDialogDriver driver(page);
  ASSERT_TRUE(driver.Click(14450));
  int checked = 0;
  for (UINT id : ids)
    checked += page.IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
  EXPECT_EQ(checked, 1) << "one click leaves one radio of the 37 checked";
  ASSERT_TRUE(page.UpdateData(TRUE));
  // 14433 sits at position 7, so 14450 is 17 further on, at position 24. The offset from the first
  // id would be 30.
  EXPECT_EQ(pattern, 14450 - 14433 + 7);

  pattern = -1;
  ASSERT_TRUE(page.UpdateData(FALSE));
  EXPECT_EQ(page.IsDlgButtonChecked(14450), BST_UNCHECKED) << "-1 clears the group";
  // Saving a group with no radio checked gives -1 back, so "no choice" survives the round trip.
  ASSERT_TRUE(page.UpdateData(TRUE));
  EXPECT_EQ(pattern, -1);
}

// The driver reaches a state by clicking like a user, so it can fail where SetCheck would succeed.
// The number of events shows how many clicks it took.
TEST(PlatformDialogButton, DriverCheck)
{
  CControlTestPage::RegisterTemplate(31005,
                                     {Item(101, K::AutoCheckBox), Item(102, K::ThreeState),
                                      Item(103, K::CheckBox), Item(104, K::AutoCheckBox, "", WS_DISABLED)});
  struct Case
  {
    const char* name;
    UINT id;
    int wanted;
    BOOL result;
    // Counted from the page's events, so a click that sends no notification does not show here.
    int clicks;
  };
  // The three-state box goes 0, 1, 2 and needs two clicks. The manual box stays at 0 because this
  // page never changes it; the driver gives up after three.
  const Case cases[] = {
      {"auto check box in one click", 101, 1, TRUE, 1},
      {"already in the state: no click", 101, 0, TRUE, 0},
      {"three-state box to indeterminate in two clicks", 102, 2, TRUE, 2},
      {"manual check box cannot be checked by clicks", 103, 1, FALSE, 3},
      {"disabled box", 104, 1, FALSE, 0},
      {"missing control", 999, 1, FALSE, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CControlTestPage page(31005);
    ASSERT_TRUE(page.Create(31005));
    CDialogDriver driver(page);
    EXPECT_EQ(driver.Check(c.id, c.wanted), c.result);
    EXPECT_EQ(static_cast<int>(page.events.size()), c.clicks);
  }
}

} // namespace
