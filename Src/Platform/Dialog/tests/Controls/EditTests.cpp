// Tests of edit fields: the notifications of program and user changes, what typing may enter, the
// selection in characters and the focus notifications.
#include "ControlTestPage.h"
#include "Controls/Edit.h"
#include "Script/DialogDriver.h"

#include <gtest/gtest.h>

namespace
{

using K = DialogItemKind;

// Edit fields with different styles are driven on a recording page, through program calls such as
// SetWindowText and through the User calls that stand for typing. Each test then compares the
// field's text, selection or focus with the notifications the page collected. The template is
// registered once for the suite, while every test gets its own page. Tests clear the event list
// just before the step they measure, because setup calls notify as well.
class PlatformDialogEdit : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CControlTestPage::RegisterTemplate(
        31101, {Item(101, K::Edit), Item(102, K::Edit, "", ES_MULTILINE), Item(103, K::Edit, "", ES_READONLY),
                Item(104, K::Edit, "", ES_NUMBER), Item(105, K::Edit, "", WS_DISABLED)});
  }
  void SetUp() override { ASSERT_TRUE(page.Create(31101)); }
  // The id must name one of the template's edit items, since the result of the cast is
  // dereferenced unchecked.
  CEdit& Edit(UINT id) { return *dynamic_cast<CEdit*>(page.GetDlgItem(id)); }
  CString Text(UINT id)
  {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
  }

  // The number must equal the one registered in SetUpTestSuite, or the page finds no template.
  CControlTestPage page{31101};
};

TEST_F(PlatformDialogEdit, ProgramAndUserChangesNotify)
{
  struct Case
  {
    const char* name;
    UINT id;
    bool user;
    const char* typed;
    const char* shown;
    std::vector<CControlEvent> events;
  };
  const Case cases[] = {
      {"SetWindowText: update, then change",
       101,
       false,
       "12.5",
       "12.5",
       {Cmd(101, EN_UPDATE), Cmd(101, EN_CHANGE)}},
      {"same text set again still notifies", 101, false, "", "", {Cmd(101, EN_UPDATE), Cmd(101, EN_CHANGE)}},
      {"multi-line field set by the program: no change notification",
       102,
       false,
       "가\r\n나",
       "가\r\n나",
       {Cmd(102, EN_UPDATE)}},
      {"typing: update, then change",
       101,
       true,
       "가시설 1",
       "가시설 1",
       {Cmd(101, EN_UPDATE), Cmd(101, EN_CHANGE)}},
      {"typing into a multi-line field changes",
       102,
       true,
       "a",
       "a",
       {Cmd(102, EN_UPDATE), Cmd(102, EN_CHANGE)}},
      {"read-only field takes no typing", 103, true, "x", "", {}},
      {"read-only field takes the program's text",
       103,
       false,
       "x",
       "x",
       {Cmd(103, EN_UPDATE), Cmd(103, EN_CHANGE)}},
      {"digits-only field keeps the digits typed",
       104,
       true,
       "12a3",
       "123",
       {Cmd(104, EN_UPDATE), Cmd(104, EN_CHANGE)}},
      {"digits-only field takes any text from the program",
       104,
       false,
       "-1.5",
       "-1.5",
       {Cmd(104, EN_UPDATE), Cmd(104, EN_CHANGE)}},
      {"disabled field takes no typing", 105, true, "x", "", {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // This also drops the notifications caused by the reset at the end of the previous case.
    page.events.clear();
    if (c.user)
      Edit(c.id).UserSetText(c.typed);
    else
      Edit(c.id).SetWindowText(c.typed);
    EXPECT_EQ(Text(c.id), c.shown);
    EXPECT_EQ(page.events, c.events);
    // Several cases share a field, so each one leaves it empty for the next.
    Edit(c.id).SetWindowText("");
  }
}

TEST_F(PlatformDialogEdit, TypingStopsAtTheLimitInCharacters)
{
  CEdit& edit = Edit(101);
  edit.LimitText(3);
  // Four syllables are typed against a limit of three. Each takes more than one byte, so a limit
  // counted in bytes would keep fewer than three.
  edit.UserSetText("흙막이벽");
  EXPECT_EQ(Text(101), "흙막이") << "the limit counts characters, not bytes";
  edit.SetWindowText("흙막이벽");
  EXPECT_EQ(Text(101), "흙막이벽") << "the program's text is not limited";
  EXPECT_EQ(edit.GetLimitText(), 3);
}

TEST_F(PlatformDialogEdit, SelectionInCharacters)
{
  CEdit& edit = Edit(101);
  edit.SetWindowText("가시설 1");
  struct Case
  {
    const char* name;
    int start;
    int end;
    int gotStart;
    int gotEnd;
  };
  // The text has five characters, three syllables, a space and a digit, so an end of -1 and an end
  // of 99 both come out as 5.
  const Case cases[] = {
      {"all", 0, -1, 0, 5},
      {"inside", 1, 3, 1, 3},
      {"reversed ends are ordered", 4, 2, 2, 4},
      {"cut to the text", 2, 99, 2, 5},
      {"-1 start removes the selection at the end", -1, 0, 5, 5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    edit.SetSel(c.start, c.end);
    // No case expects -7, so a GetSel that left its arguments untouched would fail.
    int start = -7;
    int end = -7;
    edit.GetSel(start, end);
    EXPECT_EQ(start, c.gotStart);
    EXPECT_EQ(end, c.gotEnd);
  }
  // The first three characters are selected and replaced by two, which leaves the old " 1" behind
  // them and puts both ends of the selection at 2.
  edit.SetSel(0, 3);
  page.events.clear();
  edit.ReplaceSel("임시");
  EXPECT_EQ(Text(101), "임시 1");
  EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELONG(2, 2))) << "the caret ends after the new text";
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{Cmd(101, EN_UPDATE), Cmd(101, EN_CHANGE)}));
}

TEST_F(PlatformDialogEdit, FocusNotifications)
{
  CDialogDriver driver(page);
  ASSERT_EQ(CWnd::GetFocus(), &Edit(101)) << "the dialog gave its first tab stop the focus";
  page.events.clear();
  Edit(104).SetFocus();
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{Cmd(101, EN_KILLFOCUS), Cmd(104, EN_SETFOCUS)}));
  page.events.clear();
  // Focus is on 104 at this point, so the driver's move to 101 has to show as a focus change
  // before the two text notifications.
  ASSERT_TRUE(driver.SetText(101, "3"));
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{Cmd(104, EN_KILLFOCUS), Cmd(101, EN_SETFOCUS),
                                                     Cmd(101, EN_UPDATE), Cmd(101, EN_CHANGE)}));
}

TEST_F(PlatformDialogEdit, ReadOnlySwitch)
{
  CEdit& edit = Edit(101);
  ASSERT_TRUE(edit.SetReadOnly(TRUE));
  EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
  edit.UserSetText("x");
  EXPECT_EQ(Text(101), "");
  // Typing the same text again shows that the style alone blocked it before.
  edit.SetReadOnly(FALSE);
  edit.UserSetText("x");
  EXPECT_EQ(Text(101), "x");
}

} // namespace
