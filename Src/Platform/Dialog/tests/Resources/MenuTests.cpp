// Menus: building from a resource and by code, item queries, state changes and shared pop-ups.
#include "Resources/Menu.h"

#include "Resources/ResourceTable.h"
#include "Script/ScriptedMenuAnswers.h"
#include "Window/Styles.h"
#include "Window/Wnd.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The layer tree's context menu: two pop-ups, a separator among the commands.
CMenuTemplate LayerMenu()
{
  // The tests address these items by position as well as by id. Position 0 holds 32771, 32774, a
  // separator and the grey 32783; position 1 holds 32772 and a nested pop-up with the checked
  // 32780. Moving an item or changing its flags changes the results expected below.
  return {3003,
          {MenuPopup("select", {MenuCommand(32771, "선택(&S)"), MenuCommand(32774, "삭제(&D)"), MenuSeparator(),
                                MenuCommand(32783, "객체수 갱신(&C)", MF_GRAYED)}),
           MenuPopup("deselect", {MenuCommand(32772, "전체 재생성(&G)"),
                                  MenuPopup("more", {MenuCommand(32780, "색상(&R)", MF_CHECKED)})})}};
}

TEST(Menu, ResourceGivesPopupsItemsAndSeparators)
{
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenuIndirect(LayerMenu()));
  ASSERT_EQ(menu.GetMenuItemCount(), 2);
  EXPECT_EQ(menu.GetMenuItemID(0), 0xFFFFFFFFu) << "a pop-up has no id";
  CMenu* select = menu.GetSubMenu(0);
  ASSERT_NE(select, nullptr);
  // The separator counts as an item, so the valid positions are 0 to 3.
  EXPECT_EQ(select->GetMenuItemCount(), 4);
  EXPECT_EQ(select->GetMenuItemID(0), 32771u);
  // A separator answers 0, while a pop-up or a bad position answers 0xFFFFFFFF, so callers can
  // tell them apart.
  EXPECT_EQ(select->GetMenuItemID(2), 0u) << "separator";
  EXPECT_EQ(select->GetMenuItemID(4), 0xFFFFFFFFu) << "beyond the last item";
  EXPECT_EQ(select->GetMenuItemID(-1), 0xFFFFFFFFu);
  EXPECT_EQ(select->GetSubMenu(0), nullptr) << "a command is not a pop-up";
  CString text;
  int length = select->GetMenuString(1, text, MF_BYPOSITION);
  EXPECT_EQ(text, "삭제(&D)");
  EXPECT_EQ(length, text.GetLength());
  // A lookup by command starts at the top menu and goes down through both levels of pop-ups to
  // reach 32780.
  length = menu.GetMenuString(32780, text, MF_BYCOMMAND);
  EXPECT_EQ(text, "색상(&R)") << "found in a nested pop-up";
  EXPECT_EQ(length, text.GetLength());
  // The text still holds the caption from the call before, so this also shows that a failed lookup
  // empties it.
  EXPECT_EQ(menu.GetMenuString(4711, text, MF_BYCOMMAND), 0);
  EXPECT_TRUE(text.IsEmpty());
}

TEST(Menu, EnableAndCheckReturnThePreviousState)
{
  struct Case
  {
    const char* name;
    UINT id;
    UINT flags;
    bool check; // CheckMenuItem, else EnableMenuItem
    // The value returned by the first call, which is the state before the change, or 0xFFFFFFFF
    // when no item matches.
    UINT expectedPrevious;
    // The value returned by the repeated call. It is not looked at in the rows that expect
    // 0xFFFFFFFF, because the loop leaves them early.
    UINT expectedState;
  };
  const Case cases[] = {
    {"grey an enabled command", 32771, MF_BYCOMMAND | MF_GRAYED, false, MF_ENABLED, MF_GRAYED},
    {"enable a grey command", 32783, MF_BYCOMMAND | MF_ENABLED, false, MF_GRAYED, MF_ENABLED},
    {"disable by position", 1, MF_BYPOSITION | MF_DISABLED, false, MF_ENABLED, MF_DISABLED},
    {"uncheck in a nested pop-up", 32780, MF_BYCOMMAND | MF_UNCHECKED, true, MF_CHECKED, MF_UNCHECKED},
    {"check a command", 32774, MF_BYCOMMAND | MF_CHECKED, true, MF_UNCHECKED, MF_CHECKED},
    {"unknown command", 4711, MF_BYCOMMAND | MF_GRAYED, false, 0xFFFFFFFF, 0},
    {"position beyond the items", 9, MF_BYPOSITION | MF_CHECKED, true, 0xFFFFFFFF, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each row loads a fresh menu, so a state changed by one row cannot alter the previous state
    // seen by the next.
    CMenu menu;
    menu.LoadMenuIndirect(LayerMenu());
    // Positions count within one menu, so those rows go to the first pop-up. Command rows go to
    // the top menu and have to find their item in the pop-ups below it.
    CMenu& target = c.flags & MF_BYPOSITION ? *menu.GetSubMenu(0) : menu;
    const UINT previous = c.check ? target.CheckMenuItem(c.id, c.flags) : target.EnableMenuItem(c.id, c.flags);
    EXPECT_EQ(previous, c.expectedPrevious);
    if (previous == 0xFFFFFFFF)
      continue;
    // The same call again returns what the first one set. For 32771 the first call returns
    // MF_ENABLED and this one MF_GRAYED.
    const UINT again = c.check ? target.CheckMenuItem(c.id, c.flags) : target.EnableMenuItem(c.id, c.flags);
    EXPECT_EQ(again, c.expectedState) << "the new state reads back";
  }
}

TEST(Menu, PopupBuiltByCode)
{
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  EXPECT_FALSE(menu.CreatePopupMenu()) << "already holds a menu";
  EXPECT_TRUE(menu.AppendMenu(MF_STRING, 32787, "&Toggle Docking"));
  EXPECT_TRUE(menu.AppendMenu(MF_SEPARATOR));
  ASSERT_EQ(menu.GetMenuItemCount(), 2);
  EXPECT_EQ(menu.GetMenuItemID(0), 32787u);
  EXPECT_EQ(menu.GetMenuItemID(1), 0u);

  CMenu none;
  // A CMenu that holds no menu counts -1 items.
  EXPECT_EQ(none.GetMenuItemCount(), -1);
  EXPECT_FALSE(none.AppendMenu(MF_STRING, 1, "x"));
  EXPECT_EQ(none.GetSubMenu(0), nullptr);
  EXPECT_FALSE(none.DestroyMenu());
}

TEST(Menu, AppendedPopupOutlivesItsBuilder)
{
  CMenu bar;
  bar.CreateMenu();
  {
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 300, "&Blue");
    // With MF_POPUP the id argument carries the menu handle, hence the cast. The bar takes a share
    // of the pop-up, which is why it survives the end of the builder's scope.
    ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.m_hMenu), "Selection &Color"));
  } // the builder goes; the bar keeps the pop-up
  ASSERT_NE(bar.GetSubMenu(0), nullptr);
  EXPECT_EQ(bar.GetSubMenu(0)->GetMenuItemID(0), 300u);

  HMENU stale = nullptr;
  {
    CMenu gone;
    gone.CreatePopupMenu();
    // Copying the raw handle takes no share, so the menu is gone when its CMenu leaves the scope.
    stale = gone.m_hMenu;
  }
  EXPECT_FALSE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(stale), "gone")) << "stale handle refused";
  EXPECT_FALSE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(bar.m_hMenu), "self")) << "no cycle";
  // The bar already contains this pop-up, so appending the bar to it would close a loop one level
  // down. The check has to look further than a menu appended directly to itself.
  EXPECT_FALSE(bar.GetSubMenu(0)->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(bar.m_hMenu), "loop"));
  EXPECT_EQ(bar.GetMenuItemCount(), 1);
}

TEST(Menu, DestroyLetsGoButSharedPopupsLiveOn)
{
  CMenu menu;
  menu.LoadMenuIndirect(LayerMenu());
  CMenu kept;
  // Attach takes a share of the nested pop-up, so destroying the parent menu below does not take
  // it away.
  ASSERT_TRUE(kept.Attach(menu.GetSubMenu(1)->m_hMenu));
  EXPECT_TRUE(menu.DestroyMenu());
  EXPECT_EQ(menu.m_hMenu, nullptr);
  EXPECT_EQ(menu.GetMenuItemCount(), -1);
  EXPECT_EQ(kept.GetMenuItemCount(), 2);
  EXPECT_EQ(kept.GetSubMenu(1)->GetMenuItemID(0), 32780u);
  // After DestroyMenu, kept was the last holder. Detach gives up that share, so the returned value
  // names no live menu and cannot be attached again.
  HMENU h = kept.Detach();
  EXPECT_EQ(kept.m_hMenu, nullptr);
  EXPECT_FALSE(kept.Attach(h)) << "nothing held it any more";
}

} // namespace

namespace {

// A window that records the commands it receives.
class CCommandWnd : public CWnd
{
public:
  BOOL OnCmdMsg(UINT nID, int nCode) override
  {
    // Recorded before the base class handles it, so the command is listed whatever the base class
    // returns.
    commands.push_back(nID);
    return CWnd::OnCmdMsg(nID, nCode);
  }
  std::vector<UINT> commands;
};

TEST(Menu, RegisteredMenuLoadsAndTheChosenCommandReachesTheOwner)
{
  CResourceTable::Get().RegisterMenu(LayerMenu());
  EXPECT_NO_THROW(CResourceTable::Get().RegisterMenu(LayerMenu())) << "the same content again";
  CMenuTemplate other = LayerMenu();
  // One changed caption is enough to make the menu differ from the registered one, and the same id
  // with other content throws.
  other.items[0].popup[0].strText = "다른";
  EXPECT_THROW(CResourceTable::Get().RegisterMenu(other), std::logic_error);

  CCommandWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, "tree", WS_CHILD, CRect(0, 0, 10, 10), nullptr, 5466));
  CMenu menu;
  EXPECT_FALSE(menu.LoadMenu(4711)) << "not registered";
  ASSERT_TRUE(menu.LoadMenu(3003));
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_NE(popup, nullptr);

  struct Case
  {
    const char* name;
    // The command the scripted user chooses; 0 means the menu is dismissed.
    UINT answer;
    UINT flags;
    // Normally just success, also for a dismissed menu. With TPM_RETURNCMD it is the chosen id
    // itself, such as 32771, or 0 when nothing was chosen.
    BOOL result;
    std::vector<UINT> commands;
  };
  const Case cases[] = {
    {"chosen command sent as WM_COMMAND", 32774, TPM_LEFTALIGN | TPM_RIGHTBUTTON, TRUE, {32774}},
    {"dismissed menu sends nothing", 0, TPM_LEFTALIGN, TRUE, {}},
    {"returned command is not sent", 32771, TPM_RETURNCMD | TPM_NONOTIFY, 32771, {}},
    {"dismissed menu returns 0", 0, TPM_RETURNCMD, 0, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // One window serves all rows, so the commands of the previous row have to be dropped.
    wnd.commands.clear();
    // Made anew for each row, so Shown() lists only the menu tracked in that row.
    CScriptedMenuAnswers answers{c.answer};
    EXPECT_EQ(popup->TrackPopupMenu(c.flags, 120, 80, &wnd), c.result);
    EXPECT_EQ(wnd.commands, c.commands);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].items, LayerMenu().items[0].popup) << "the menu shown, as registered";
    EXPECT_EQ(answers.Shown()[0].point, CPoint(120, 80));
    EXPECT_EQ(answers.Shown()[0].hWndOwner, wnd.m_hWnd);
  }
  CScriptedMenuAnswers none;
  EXPECT_FALSE(popup->TrackPopupMenu(0, 0, 0, nullptr)) << "no owner";
  CMenu empty;
  EXPECT_FALSE(empty.TrackPopupMenu(0, 0, 0, &wnd)) << "no menu";
  // A call refused for want of an owner or a menu shows nothing, so it leaves no entry in Shown().
  EXPECT_TRUE(none.Shown().empty());
  EXPECT_TRUE(popup->TrackPopupMenu(0, 1, 1, &wnd)) << "an empty queue dismisses";
  EXPECT_EQ(none.Shown().size(), 1u);
}

} // namespace
