// Dialog keys after the pre-translate chain: Enter presses the default button (IDOK when there is
// none), Escape cancels unless the chain swallows it, Tab and Shift+Tab walk the tab order, and a
// key the chain rewrote is the key that takes effect.
#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "Script/DialogDriver.h"
#include "Window/Input.h"
#include "DialogTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using dialog_test::Item;

constexpr UINT kKeysDialog = 30010;
constexpr UINT kKeysNoDefault = 30011;
constexpr UINT kFirst = 101;
constexpr UINT kHiddenEdit = 102;
constexpr UINT kDisabledEdit = 103;
constexpr UINT kLabel = 104;
constexpr UINT kSecond = 105;
constexpr UINT kGrid = 106;
// Its value differs from IDOK (1), so pressing it runs the click handler and not OnOK; the tests
// can then tell a default button from the IDOK fallback.
constexpr UINT kDefault = 50;

// A control that records the keys that reach it.
class CKeyRecorder : public CWnd
{
  DECLARE_MESSAGE_MAP()

public:
  std::vector<UINT> m_keys;

private:
  // Stores the key and does not call the base handler. The vector therefore holds the keys in
  // arrival order, after any rewriting by the page.
  void OnKeyDown(UINT nChar, UINT, UINT) { m_keys.push_back(nChar); }
};

const CMessageMap* CKeyRecorder::GetThisMessageMap()
{
  // Built once, on the first call, and chained to the CWnd map so that messages without an entry
  // here still find the base handlers.
  static const CMessageMap map =
      CMessageMapBuilder<CKeyRecorder>(CWnd::GetThisMessageMap()).OnKeyDown(&CKeyRecorder::OnKeyDown).Build();
  return &map;
}

// A page that logs which handler a key ended in. Its two switches stand in for a program's own
// pre-translate code, and both must be set before the key is sent.
class CKeysPage : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  explicit CKeysPage(UINT nIDD) : CDialog(nIDD) {}

  BOOL m_bEnterToTab = FALSE;
  BOOL m_bSwallowEscape = FALSE;
  std::vector<std::string> m_events;
  // Bound to the template's grid item by DoDataExchange. PreTranslateMessage compares against its
  // m_hWnd, so the rewrite to VK_RIGHT depends on that binding.
  CKeyRecorder m_grid;

  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kGrid, m_grid); }
  BOOL PreTranslateMessage(MSG* pMsg) override
  {
    // The message is changed in place, before the base class sees it. With m_bEnterToTab set,
    // Enter in the grid becomes VK_RIGHT and Enter in another control becomes VK_TAB. Returning
    // TRUE for Escape ends the chain, so no cancel follows.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && m_bEnterToTab)
      pMsg->wParam = pMsg->hwnd == m_grid.m_hWnd ? VK_RIGHT : VK_TAB;
    else if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_bSwallowEscape)
      return TRUE;
    // The base call comes last because it has to act on the rewritten key; called first, it would
    // treat the key as Enter and press a button.
    return CDialog::PreTranslateMessage(pMsg);
  }
  // OnOK and OnCancel only log and leave out the base calls, so the page stays open and its focus
  // and events can still be read after the key.
  void OnOK() override { m_events.push_back("ok"); }
  void OnCancel() override { m_events.push_back("cancel"); }

private:
  void OnDefaultButton() { m_events.push_back("default button"); }
};

const CMessageMap* CKeysPage::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CKeysPage>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(kDefault, &CKeysPage::OnDefaultButton)
                                     .Build();
  return &map;
}

// The order of this list is the tab order that the tests walk. Moving an item changes the expected
// neighbours.
std::vector<CDialogItem> KeyItems(bool withDefault)
{
  std::vector<CDialogItem> items = {
      Item(kFirst, DialogItemKind::Edit, {5, 5, 60, 17}),
      Item(kHiddenEdit, DialogItemKind::Edit, {5, 20, 60, 32}, "", 0, WS_VISIBLE),
      Item(kDisabledEdit, DialogItemKind::Edit, {5, 35, 60, 47}, "", WS_DISABLED),
      Item(kLabel, DialogItemKind::StaticLeft, {5, 50, 60, 60}, "라벨"),
      Item(kSecond, DialogItemKind::Edit, {5, 65, 60, 77}),
      Item(kGrid, DialogItemKind::Grid, {70, 5, 190, 80}),
      Item(IDOK, DialogItemKind::PushButton, {100, 85, 140, 99}, "확인"),
      Item(IDCANCEL, DialogItemKind::PushButton, {145, 85, 190, 99}, "취소"),
  };
  // The default button goes at the end, so with it the last tab stop is kDefault and without it
  // IDCANCEL. The wrap-around cases use the template without it for that reason.
  if (withDefault)
    items.push_back(Item(kDefault, DialogItemKind::DefPushButton, {5, 85, 50, 99}, "적용(&A)"));
  return items;
}

class PlatformDialogKeys : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // The two templates differ in the default button only, so a difference in the result of Enter
    // comes from that button.
    dialog_test::RegisterTemplate(kKeysDialog, {200, 105}, KeyItems(true), WS_POPUP | WS_VISIBLE);
    dialog_test::RegisterTemplate(kKeysNoDefault, {200, 105}, KeyItems(false), WS_POPUP | WS_VISIBLE);
  }
};

TEST_F(PlatformDialogKeys, EnterAndEscape)
{
  struct Case
  {
    const char* name;
    UINT nIDD;
    BOOL bSwallowEscape;
    UINT vk;
    std::vector<std::string> expected;
  };
  // An empty expected list means that neither the default button, OnOK nor OnCancel ran.
  const Case cases[] = {
      {"Enter presses the default push button", kKeysDialog, FALSE, VK_RETURN, {"default button"}},
      {"Enter without a default button is IDOK", kKeysNoDefault, FALSE, VK_RETURN, {"ok"}},
      {"Escape cancels", kKeysDialog, FALSE, VK_ESCAPE, {"cancel"}},
      {"Escape swallowed by the chain does nothing", kKeysDialog, TRUE, VK_ESCAPE, {}},
      {"another key is not a dialog key", kKeysDialog, FALSE, VK_F2, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each case gets a new page, so events and focus do not carry over from the case before.
    CKeysPage page(c.nIDD);
    page.m_bSwallowEscape = c.bSwallowEscape;
    ASSERT_TRUE(page.Create(c.nIDD));
    CDialogDriver driver(page);
    driver.Key(kFirst, c.vk);
    EXPECT_EQ(page.m_events, c.expected);
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(kFirst)) << "the focus stays";
  }
}

TEST_F(PlatformDialogKeys, SetDefIdChoosesTheButtonEnterPresses)
{
  CKeysPage page(kKeysNoDefault);
  ASSERT_TRUE(page.Create(kKeysNoDefault));
  // Zero is the answer while the dialog has no default button; the template used here has none.
  EXPECT_EQ(page.GetDefID(), 0u);
  page.SetDefID(IDCANCEL);
  // The low word holds the id and the high word the DC_HASDEFID mark, so a caller has to split the
  // value before using it as a button id.
  EXPECT_EQ(page.GetDefID(), static_cast<DWORD>(MAKELONG(IDCANCEL, DC_HASDEFID)));
  // The key goes to an edit field, so it is the default id that decides. Enter now ends in
  // OnCancel, where the same template without SetDefID gives OnOK.
  CDialogDriver(page).Key(kSecond, VK_RETURN);
  EXPECT_EQ(page.m_events, std::vector<std::string>{"cancel"});
}

// From kFirst (101) the walk passes 102 (hidden), 103 (disabled) and 104 (a label) and stops at
// 105. Going back from 105 passes the same three and stops at 101.
TEST_F(PlatformDialogKeys, TabOrderSkipsHiddenDisabledAndNonTabStops)
{
  struct Case
  {
    const char* name;
    UINT from;
    bool enterToTab;
    bool shift;
    UINT expected;
  };
  const Case cases[] = {
      {"Tab skips the hidden, disabled and label items", kFirst, false, false, kSecond},
      {"Enter rewritten to Tab moves on the same way", kFirst, true, false, kSecond},
      {"Shift+Tab goes back", kSecond, false, true, kFirst},
      {"Tab from the last control wraps to the first", IDCANCEL, false, false, kFirst},
      {"Shift+Tab from the first wraps to the last", kFirst, false, true, IDCANCEL},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKeysPage page(kKeysNoDefault);
    page.m_bEnterToTab = c.enterToTab;
    ASSERT_TRUE(page.Create(kKeysNoDefault));
    CDialogDriver driver(page);
    // Shift is given as a held key for this one action; the GetKeyState check below proves that it
    // does not stay down for the next case.
    if (c.shift)
      driver.Key(c.from, VK_TAB, {VK_SHIFT});
    else
      driver.Key(c.from, c.enterToTab ? VK_RETURN : VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(static_cast<int>(c.expected)));
    // Neither OnOK nor the default handler may run here: a rewrite that came too late would show
    // up as an "ok" event.
    EXPECT_TRUE(page.m_events.empty()) << "Enter rewritten to Tab does not press a button";
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0) << "held keys are released after the action";
  }
}

TEST_F(PlatformDialogKeys, RewrittenKeyReachesTheControl)
{
  CKeysPage page(kKeysDialog);
  page.m_bEnterToTab = TRUE;
  ASSERT_TRUE(page.Create(kKeysDialog));
  CDialogDriver driver(page);
  // The grid is the control whose Enter turns into VK_RIGHT. F2 follows as a key that the page
  // leaves alone, so the recorder must hold one rewritten and one unchanged key.
  driver.Key(kGrid, VK_RETURN);
  driver.Key(kGrid, VK_F2);
  EXPECT_EQ(page.m_grid.m_keys, (std::vector<UINT>{VK_RIGHT, VK_F2}));
  EXPECT_TRUE(page.m_events.empty());
}

TEST_F(PlatformDialogKeys, KeysOfAChildPageBelongToTheOutermostDialog)
{
  // WS_CHILD and DS_CONTROL make this template a page inside another dialog. It has no buttons of
  // its own, and its edit shares the id kFirst with the outer dialog.
  dialog_test::RegisterTemplate(30012, {100, 40}, {Item(kFirst, DialogItemKind::Edit, {5, 5, 60, 17})},
                                WS_CHILD | WS_VISIBLE | DS_CONTROL);
  CKeysPage outer(kKeysDialog);
  ASSERT_TRUE(outer.Create(kKeysDialog));
  // Declared after outer, so it is destroyed first, while its parent still exists.
  CKeysPage inner(30012);
  ASSERT_TRUE(inner.Create(30012, &outer));
  // The driver works on the inner page, so kFirst is the edit of the child. Enter still presses
  // button 50 of the outer dialog.
  CDialogDriver(inner).Key(kFirst, VK_RETURN);
  EXPECT_EQ(outer.m_events, std::vector<std::string>{"default button"});
  EXPECT_TRUE(inner.m_events.empty()) << "the child page does not end itself on Enter";
}

TEST_F(PlatformDialogKeys, InitialFocusOnTheFirstTabStop)
{
  CKeysPage page(kKeysDialog);
  ASSERT_TRUE(page.Create(kKeysDialog));
  // No key has been sent yet, so this is the focus that Create itself set.
  EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(kFirst));
  CDialogDriver driver(page);
  // Tab without a control id starts from the current focus, so this also shows that the initial
  // focus is a working start of the tab walk.
  driver.Tab();
  EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(kSecond));
}
} // namespace
