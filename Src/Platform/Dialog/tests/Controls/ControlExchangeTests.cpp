// Tests of the controls' data exchange both ways, the refusal of texts the project file cannot
// store, the take-over of a template control's own state by a member control, and calls on member
// controls whose window is gone.
#include "ControlTestPage.h"
#include "Controls/Button.h"
#include "Controls/ComboBox.h"
#include "Controls/ControlExchange.h"
#include "Controls/Edit.h"
#include "Controls/ListBox.h"
#include "Controls/ProgressCtrl.h"
#include "Controls/SliderCtrl.h"
#include "Controls/SpinButtonCtrl.h"
#include "Controls/Static.h"
#include "Controls/TabCtrl.h"
#include "MessageBox.h"

#include <gtest/gtest.h>

namespace
{

using K = DialogItemKind;

// Clearing the bit that separates a drop-down list from a drop-down gives the combo an edit field,
// which the free-text rows need.
CDialogItem EditCombo(UINT nID)
{
  CDialogItem item = Item(nID, K::ComboBox);
  item.dwStyleOff = CBS_DROPDOWNLIST & ~CBS_DROPDOWN;
  return item;
}

// Shared by the fixture and the take-over tests, which do not use the fixture and have to call
// this themselves before they create a page.
void RegisterExchangeTemplate()
{
  CDialogItem picture = Item(108, K::Picture);
  picture.nBitmapID = 14081;
  CControlTestPage::RegisterTemplate(31401,
                                     {Item(101, K::AutoCheckBox), Item(102, K::ComboBox), EditCombo(103),
                                      Item(104, K::ListBox), Item(105, K::Slider), Item(106, K::Spin),
                                      Item(107, K::TabStrip), picture, Item(109, K::ThreeState)});
}

// The tests swap the exchange function while the page lives. The page calls through to the member,
// so assigning it is enough to change what the next UpdateData does.
class PlatformDialogControlExchange : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { RegisterExchangeTemplate(); }
  void SetUp() override
  {
    page.exchange = [this](CDataExchange* pDX) { exchange(pDX); };
    ASSERT_TRUE(page.Create(31401));
    // The longer "가시설 10" is added first on purpose: a search by prefix for "가시설 1" stops at it,
    // at index 0, while an exact search has to go on to index 1.
    for (const char* t : {"가시설 10", "가시설 1", "가시설 2"})
    {
      Combo(102).AddString(t);
      Combo(103).AddString(t);
      List(104).AddString(t);
    }
  }
  // The control must exist and be a T, since the cast result is dereferenced at once.
  template <class T> T& Control(UINT id) { return *dynamic_cast<T*>(page.GetDlgItem(id)); }
  CComboBox& Combo(UINT id) { return Control<CComboBox>(id); }
  CListBox& List(UINT id) { return Control<CListBox>(id); }
  CString Text(UINT id)
  {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
  }

  CControlTestPage page{31401};
  // Does nothing by default, so the exchange that runs during Create finds a callable function and
  // touches no control.
  std::function<void(CDataExchange*)> exchange = [](CDataExchange*) {};
};

// Loading carries variables into controls. Each row runs a single exchange and then looks at the
// control; values that do not fit, and controls that are missing or of another kind, must not make
// UpdateData fail.
TEST_F(PlatformDialogControlExchange, LoadTable)
{
  struct Case
  {
    const char* name;
    std::function<void(CDataExchange*)> exchange;
    std::function<void()> check;
  };
  // The rows capture these by reference and run after the table is built, so they have to live as
  // long as the test.
  int one = 1;
  int outOfRange = 7;
  int indeterminate = 2;
  int index = 2;
  int none = -1;
  int pos = 30;
  CString prefix = "가시설 1";
  CString missing = "띠장";
  const Case cases[] = {
      {"check", [&](CDataExchange* p) { DDX_Check(p, 101, one); },
       [&] { EXPECT_EQ(page.IsDlgButtonChecked(101), 1u); }},
      {"check outside 0-2 shows unchecked", [&](CDataExchange* p) { DDX_Check(p, 101, outOfRange); },
       [&] { EXPECT_EQ(page.IsDlgButtonChecked(101), 0u); }},
      {"three-state check", [&](CDataExchange* p) { DDX_Check(p, 109, indeterminate); },
       [&] { EXPECT_EQ(page.IsDlgButtonChecked(109), 2u); }},
      {"combo index", [&](CDataExchange* p) { DDX_CBIndex(p, 102, index); },
       [&] { EXPECT_EQ(Text(102), "가시설 2"); }},
      {"combo index -1 clears", [&](CDataExchange* p) { DDX_CBIndex(p, 102, none); },
       [&] { EXPECT_EQ(Combo(102).GetCurSel(), CB_ERR); }},
      {"combo text selects the first item it begins", [&](CDataExchange* p) { DDX_CBString(p, 102, prefix); },
       [&] { EXPECT_EQ(Text(102), "가시설 10"); }},
      {"exact combo text selects the equal item",
       [&](CDataExchange* p) { DDX_CBStringExact(p, 102, prefix); },
       [&] { EXPECT_EQ(Text(102), "가시설 1"); }},
      {"a text no item has: the edit field shows it",
       [&](CDataExchange* p) { DDX_CBString(p, 103, missing); }, [&] { EXPECT_EQ(Text(103), "띠장"); }},
      {"a text no item has: a drop-down list keeps its selection",
       [&](CDataExchange* p)
       {
         // Gives the combo a known selection just before the exchange, so the row does not depend
         // on what earlier rows left selected.
         Combo(102).SetCurSel(0);
         DDX_CBStringExact(p, 102, missing);
       },
       [&] { EXPECT_EQ(Combo(102).GetCurSel(), 0); }},
      {"list index", [&](CDataExchange* p) { DDX_LBIndex(p, 104, index); },
       [&] { EXPECT_EQ(List(104).GetCurSel(), 2); }},
      {"list text", [&](CDataExchange* p) { DDX_LBString(p, 104, prefix); },
       [&] { EXPECT_EQ(List(104).GetCurSel(), 0); }},
      {"slider", [&](CDataExchange* p) { DDX_Slider(p, 105, pos); },
       [&] { EXPECT_EQ(Control<CSliderCtrl>(105).GetPos(), 30); }},
      {"a control of another kind is left alone", [&](CDataExchange* p) { DDX_CBIndex(p, 104, index); },
       [&] { EXPECT_EQ(List(104).GetCurSel(), CB_ERR); }},
      {"a missing control is left alone", [&](CDataExchange* p) { DDX_Check(p, 999, one); }, [] {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The list rows leave a selection behind. Without this reset the row that applies a combo
    // exchange to the list could not show that the list was left alone.
    List(104).SetCurSel(-1);
    exchange = c.exchange;
    ASSERT_TRUE(page.UpdateData(FALSE));
    c.check();
  }
}

// Saving carries what the user did into variables. The rows act through the User methods where the
// control has them, so the value read back comes from the same path as a real choice.
TEST_F(PlatformDialogControlExchange, SaveTable)
{
  struct Case
  {
    const char* name;
    std::function<void()> user;
    std::function<void(CDataExchange*, int&, CString&)> exchange;
    // Stays 0 in rows that exchange a text, as the text stays "이전" in rows that exchange a number,
    // so a write to the wrong variable is noticed.
    int number;
    const char* text; // "이전": the text is not exchanged
  };
  // A drop-down list gives the text of its selected item, an edit combo whatever was typed, even
  // if no item matches. A list without a selection overwrites the old text with an empty one.
  const Case cases[] = {
      {"check", [&] { Control<CButton>(101).UserClick(); },
       [](CDataExchange* p, int& n, CString&) { DDX_Check(p, 101, n); }, 1, "이전"},
      {"combo index", [&] { Combo(102).UserSelect(1); },
       [](CDataExchange* p, int& n, CString&) { DDX_CBIndex(p, 102, n); }, 1, "이전"},
      {"combo text of a drop-down list is its item", [&] { Combo(102).UserSelect(2); },
       [](CDataExchange* p, int&, CString& t) { DDX_CBString(p, 102, t); }, 0, "가시설 2"},
      {"combo text typed into the edit field", [&] { Combo(103).UserSetEditText("H-300×300"); },
       [](CDataExchange* p, int&, CString& t) { DDX_CBStringExact(p, 103, t); }, 0, "H-300×300"},
      {"list index", [&] { List(104).UserSelect(0); },
       [](CDataExchange* p, int& n, CString&) { DDX_LBIndex(p, 104, n); }, 0, "이전"},
      {"list text", [&] { List(104).UserSelect(1); },
       [](CDataExchange* p, int&, CString& t) { DDX_LBString(p, 104, t); }, 0, "가시설 1"},
      {"list text without a selection is empty", [&] { List(104).SetCurSel(-1); },
       [](CDataExchange* p, int&, CString& t) { DDX_LBString(p, 104, t); }, 0, ""},
      {"slider", [&] { Control<CSliderCtrl>(105).UserSetPos(64); },
       [](CDataExchange* p, int& n, CString&) { DDX_Slider(p, 105, n); }, 64, "이전"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    int number = 0;
    // A marker that no control contains, which tells "not exchanged" from "exchanged as empty".
    CString text = "이전";
    c.user();
    exchange = [&](CDataExchange* p) { c.exchange(p, number, text); };
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(text, c.text);
  }
}

// A refusal happens halfway through an exchange: fields before the refused one are already stored,
// its own variable is untouched, UpdateData returns FALSE, one message is shown and the focus
// moves to the control.
TEST_F(PlatformDialogControlExchange, UnstorableTextsAreRefused)
{
  struct Case
  {
    const char* name;
    std::function<void()> user;
    std::function<void(CDataExchange*, CString&)> exchange;
    UINT id;
    // The message ends with the refused character alone, not the whole text: "W-1 😀" is reported
    // as 😀.
    const char* message;
  };
  const Case cases[] = {
      {"emoji typed into a combo", [&] { Combo(103).UserSetEditText("W-1 😀"); },
       [](CDataExchange* p, CString& t) { DDX_CBString(p, 103, t); }, 103,
       "프로젝트 파일에 저장할 수 없는 문자가 있습니다: 😀"},
      {"Thai letter in an exact combo", [&] { Combo(103).UserSetEditText("ก"); },
       [](CDataExchange* p, CString& t) { DDX_CBStringExact(p, 103, t); }, 103,
       "프로젝트 파일에 저장할 수 없는 문자가 있습니다: ก"},
      {"Thai letter in a list item", [&] { List(104).UserSelect(List(104).AddString("가ก")); },
       [](CDataExchange* p, CString& t) { DDX_LBString(p, 104, t); }, 104,
       "프로젝트 파일에 저장할 수 없는 문자가 있습니다: ก"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new recorder for each row, so the comparison below covers this row's messages and also
    // proves that there was exactly one.
    CScopedMessageBoxService boxes(std::make_unique<CRecordingMessageBox>());
    c.user();
    // Moves the focus away from the control under test; otherwise finding it there afterwards
    // would prove nothing.
    page.GetDlgItem(101)->SetFocus();
    // The control is checked while the variable starts at 0, so a 1 afterwards can only come from
    // the exchange that ran before the refusal.
    Control<CButton>(101).SetCheck(1);
    int checked = 0;
    CString text = "가시설 1";
    exchange = [&](CDataExchange* p)
    {
      // Must stay ahead of the refused field, as the test wants to see that an earlier field is
      // stored.
      DDX_Check(p, 101, checked);
      c.exchange(p, text);
    };
    EXPECT_FALSE(page.UpdateData(TRUE));
    EXPECT_EQ(static_cast<CRecordingMessageBox*>(boxes.Get())->Texts(), std::vector<CString>{c.message});
    EXPECT_EQ(text, "가시설 1") << "the variable keeps its value";
    EXPECT_EQ(checked, 1) << "the fields before it were exchanged";
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(c.id)) << "the focus goes to the refused control";
  }
}

// Binding a member with DDX_Control replaces the dialog's own control object behind an id. The
// member must take over items, selection, item data, range, text, rectangle and picture, or
// settings made before the first exchange would be lost.
TEST(PlatformDialogControlTakeOver, MembersTakeTheTemplateControlsState)
{
  RegisterExchangeTemplate();
  CControlTestPage page(31401);
  // No exchange is set yet, so the controls found below are the ones the dialog created from the
  // template.
  ASSERT_TRUE(page.Create(31401));
  // The dialog's own controls get their state before the members bind them.
  auto& standInCombo = *dynamic_cast<CComboBox*>(page.GetDlgItem(102));
  standInCombo.AddString("토사");
  standInCombo.AddString("연암");
  standInCombo.SetCurSel(1);
  // Item data is held per item, so it shows whether items are carried over whole and not just by
  // their text.
  standInCombo.SetItemData(1, 77);
  dynamic_cast<CButton*>(page.GetDlgItem(101))->SetCheck(1);
  dynamic_cast<CSpinButtonCtrl*>(page.GetDlgItem(106))->SetRange32(1, 9);
  dynamic_cast<CTabCtrl*>(page.GetDlgItem(107))->InsertItem(0, "1");
  dynamic_cast<CListBox*>(page.GetDlgItem(104))->AddString("BH-1");
  // Taken before the binding, to compare the member's rectangle with it afterwards.
  CRect comboRect;
  standInCombo.GetWindowRect(&comboRect);

  // The members may be of a derived class: this combo and the tab control below take over the
  // state of a plain CComboBox and CTabCtrl.
  CXTFlatComboBox combo;
  CButton check;
  CSpinButtonCtrl spin;
  CXTTabCtrl tab;
  CListBox list;
  CStatic picture;
  page.exchange = [&](CDataExchange* p)
  {
    DDX_Control(p, 102, combo);
    DDX_Control(p, 101, check);
    DDX_Control(p, 106, spin);
    DDX_Control(p, 107, tab);
    DDX_Control(p, 104, list);
    DDX_Control(p, 108, picture);
  };
  // The binding happens here, after the state was set. From this point the test goes through the
  // members.
  ASSERT_TRUE(page.UpdateData(FALSE));
  // The id now leads to the member object itself, so page code that looks up the control and code
  // that uses the member work on the same state.
  EXPECT_EQ(page.GetDlgItem(102), &combo);
  EXPECT_EQ(combo.GetCount(), 2);
  EXPECT_EQ(combo.GetCurSel(), 1);
  EXPECT_EQ(combo.GetItemData(1), 77u);
  CString text;
  combo.GetWindowText(text);
  EXPECT_EQ(text, "연암");
  CRect rect;
  combo.GetWindowRect(&rect);
  EXPECT_EQ(rect, comboRect);
  EXPECT_EQ(check.GetCheck(), 1);
  int lower = 0;
  int upper = 0;
  // The range 1 to 9 was set on the template's control; the upper end shows that it came across.
  spin.GetRange(lower, upper);
  EXPECT_EQ(upper, 9);
  EXPECT_EQ(tab.GetItemCount(), 1);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(picture.GetBitmapID(), 14081u) << "the template's picture";

  // The member keeps working as the control of the id.
  page.events.clear();
  // The user's choice on the member is reported under the template's id, so the page's handlers
  // keep working after the take-over.
  combo.UserSelect(0);
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{Cmd(102, CBN_SELCHANGE), Cmd(102, CBN_SELENDOK)}));

  // After the window is gone the members live on without one; a new window starts afresh.
  page.DestroyWindow();
  EXPECT_EQ(combo.GetSafeHwnd(), nullptr);
  // The page's exchange is still set, so this Create binds the same members to the new controls.
  // They take the new controls' state, which is empty, in place of what they held before.
  ASSERT_TRUE(page.Create(31401));
  EXPECT_EQ(combo.GetCount(), 0) << "the new template control has no items";
  EXPECT_EQ(check.GetCheck(), 0);
  // The picture is there again because it comes from the template, unlike the items and the check
  // mark, which the test had set.
  EXPECT_EQ(picture.GetBitmapID(), 14081u);
  page.DestroyWindow();
}

// A member control exists before its dialog is created and after it is destroyed. Calls in that
// time must return the neutral value of the method: 0 for states and counts, -1 for selections and
// failed insertions.
TEST(PlatformDialogControlTakeOver, CallsWithoutAWindowDoNothing)
{
  CButton button;
  CEdit edit;
  // Built with a picture number, yet GetBitmapID is expected to give 0 as long as there is no
  // window.
  CStatic label(14081);
  CComboBox combo;
  CListBox list;
  CSpinButtonCtrl spin;
  CSliderCtrl slider;
  CProgressCtrl progress;
  CXTTabCtrl tab;
  // A real dialog is open beside the loose controls, so a notification sent astray would be
  // recorded in its events.
  CControlTestPage parent(31401);
  RegisterExchangeTemplate();
  ASSERT_TRUE(parent.Create(31401));
  // Forgets what creating the page recorded, so the check at the end sees nothing but events from
  // the calls in the table.
  parent.events.clear();
  // Out-parameters start at -5 so that a method which leaves them alone is noticed: the sum would
  // be -10 instead of 0.
  int selStart = -5;
  int selEnd = -5;
  int lower = -5;
  int upper = -5;
  CRect rect(1, 1, 1, 1);
  // GetLBText has to empty this text, which makes the expected length 0 and not 1.
  CString text = "x";
  struct Case
  {
    const char* name;
    std::function<long long()> call;
    // Wide enough for all the return types in the table. The item data row converts CB_ERR through
    // DWORD_PTR, the type GetItemData returns, so both sides compare equal whatever the pointer
    // width.
    long long expected;
  };
  const Case cases[] = {
      {"button GetCheck",
       [&]
       {
         // Tries to change the state before reading it, the pattern of most rows: the setter must
         // have no effect, not merely avoid a crash.
         button.SetCheck(1);
         return button.GetCheck();
       },
       0},
      {"button click",
       [&]
       {
         button.UserClick();
         return button.GetState();
       },
       0},
      {"edit selection",
       [&]
       {
         // In an edit this call selects the whole text; without a window both ends are reported as
         // 0.
         edit.SetSel(0, -1);
         edit.GetSel(selStart, selEnd);
         return selStart + selEnd;
       },
       0},
      {"edit typing",
       [&]
       {
         edit.UserSetText("1");
         edit.ReplaceSel("2");
         return edit.GetWindowTextLength();
       },
       0},
      {"static picture",
       [&]
       {
         label.SetBitmapID(5);
         return label.GetBitmapID();
       },
       0},
      {"combo add", [&] { return combo.AddString("a"); }, CB_ERR},
      {"combo count",
       [&]
       {
         // Opening and picking are tried on a combo with no window and no items; neither may
         // create an item or notify.
         combo.UserDropDown();
         combo.UserSelect(0);
         return combo.GetCount();
       },
       0},
      {"combo selection", [&] { return combo.SetCurSel(0); }, CB_ERR},
      {"combo item data", [&] { return static_cast<long long>(combo.GetItemData(0)); },
       static_cast<long long>(static_cast<DWORD_PTR>(CB_ERR))},
      {"combo text",
       [&]
       {
         combo.GetLBText(0, text);
         return text.GetLength();
       },
       0},
      {"list add", [&] { return list.AddString("a"); }, LB_ERR},
      {"list selection",
       [&]
       {
         list.UserSelect(0);
         return list.GetCurSel();
       },
       LB_ERR},
      {"spin position",
       [&]
       {
         spin.SetPos(5);
         // Without a window there is neither a position to move nor a parent to ask, so the
         // position reads 0 and not 5 or 6.
         spin.UserDelta(1);
         return spin.GetPos();
       },
       0},
      {"spin range",
       [&]
       {
         spin.GetRange(lower, upper);
         return lower + upper;
       },
       0},
      {"slider position",
       [&]
       {
         slider.UserSetPos(5);
         return slider.GetPos();
       },
       0},
      {"progress step",
       [&]
       {
         progress.StepIt();
         return progress.GetPos();
       },
       0},
      {"tab insert", [&] { return tab.InsertItem(0, "1"); }, -1},
      {"tab selection",
       [&]
       {
         tab.UserSelect(0);
         return tab.GetCurSel();
       },
       -1},
      {"tab rectangle", [&] { return tab.GetItemRect(0, &rect); }, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.expected);
  }
  // Checked once after the whole table, as the dialog's events are not cleared between the rows.
  EXPECT_TRUE(parent.events.empty()) << "nothing reaches a dialog from controls without windows";
  parent.DestroyWindow();
}

} // namespace
