// Message maps: derived entries before the base's, reflection before the parent, command and notify
// ranges, negative notification codes, unknown ids, virtual handlers reached through a base table,
// Default, and the bus payload of the message being dispatched.
#include "LtNotify.h"
#include "MessageBus.h"
#include "Window/Wnd.h"
#include "DialogTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Drives windows with hand-built message maps and compares the order in which handlers run. Each
// handler appends a line to g_calls; a test sends a command, notification or message and checks
// the whole list, so an extra call fails as surely as a missing one. CDerivedWnd plays the parent,
// with its map chained to that of CBaseWnd, while CReflectingWnd and CPlainChild are children that
// do and do not claim their own notifications.
constexpr UINT kChild = 40;
// Wraps to the unsigned form of -101; the handler casts it back to int, so the log reads -101.
constexpr UINT kGridNotify = 0u - 101u;
constexpr UINT kCellChanged = 1130;

// Shared by all the windows here; SetUp empties it, and tests with several phases empty it again
// in between.
std::vector<std::string> g_calls;

class CBaseWnd : public CWnd
{
  DECLARE_MESSAGE_MAP()

public:
  virtual void OnSize(UINT, int cx, int cy) { g_calls.push_back("base size " + dialog_test::Number(cx) + "x" + dialog_test::Number(cy)); }
  void OnApply() { g_calls.push_back("base apply"); }
  void OnOther() { g_calls.push_back("base other"); }
};

const CMessageMap* CBaseWnd::GetThisMessageMap()
{
  // Built on the first call and handed out by address, so it has to be static. The map passed to
  // the builder is the next one searched when no entry here matches.
  static const CMessageMap map = CMessageMapBuilder<CBaseWnd>(CWnd::GetThisMessageMap())
                                     .OnBnClicked(10, &CBaseWnd::OnApply)
                                     .OnBnClicked(11, &CBaseWnd::OnOther)
                                     .OnSize(&CBaseWnd::OnSize)
                                     .Build();
  return &map;
}

class CDerivedWnd : public CBaseWnd
{
  DECLARE_MESSAGE_MAP()

public:
  void OnSize(UINT, int cx, int cy) override { g_calls.push_back("derived size " + dialog_test::Number(cx) + "x" + dialog_test::Number(cy)); }
  void OnApplyHere() { g_calls.push_back("derived apply"); }
  void OnRange(UINT id) { g_calls.push_back("range " + dialog_test::Number(id)); }
  void OnChildClicked() { g_calls.push_back("parent sees child click"); }
  void OnChildNotification(NMHDR* pHeader, LRESULT* pResult)
  {
    g_calls.push_back("parent sees notify " + dialog_test::Number(static_cast<int>(pHeader->code)));
    *pResult = 5;
  }
  void OnCellRange(UINT id, NMHDR*, LRESULT*) { g_calls.push_back("cell range " + dialog_test::Number(id)); }
  LRESULT OnLayerNotify(WPARAM wParam, LPARAM)
  {
    // The payload can be null when the message was sent without a record; the log then shows 0 for
    // the second word.
    const CLtNotifyRecord* pRecord = GetCurrentMessage()->Payload<CLtNotifyRecord>();
    g_calls.push_back("layer " + dialog_test::Number(wParam) + " word2 " + dialog_test::Number(pRecord ? static_cast<long long>(pRecord->dwWord2) : 0));
    return 1;
  }
  LRESULT OnSetTextFirst(WPARAM, LPARAM)
  {
    g_calls.push_back("before default");
    // Hands the message being dispatched on to the default handling. Without this the new window
    // text would never be stored.
    return Default();
  }
};

const CMessageMap* CDerivedWnd::GetThisMessageMap()
{
  // Id 10 is also in the base map and the entry here wins, while id 11 is found only through the
  // chain. WM_SIZE has no entry here on purpose of the test: it is reached through the base map.
  static const CMessageMap map = CMessageMapBuilder<CDerivedWnd>(CBaseWnd::GetThisMessageMap())
                                     .OnBnClicked(10, &CDerivedWnd::OnApplyHere)
                                     .OnCommandRange(200, 210, &CDerivedWnd::OnRange)
                                     .OnBnClicked(kChild, &CDerivedWnd::OnChildClicked)
                                     .OnNotify(NM_CLICK, kChild, &CDerivedWnd::OnChildNotification)
                                     .OnNotify(kGridNotify, kChild, &CDerivedWnd::OnChildNotification)
                                     .OnNotifyRange(kCellChanged, 300, 309, &CDerivedWnd::OnCellRange)
                                     .OnMessage(WM_VX_LT_NOTIFY, &CDerivedWnd::OnLayerNotify)
                                     .OnMessage(WM_SETTEXT, &CDerivedWnd::OnSetTextFirst)
                                     .Build();
  return &map;
}

// A control that handles its own click and NM_CLICK before its parent does.
class CReflectingWnd : public CWnd
{
  DECLARE_MESSAGE_MAP()

public:
  void OnClickedSelf() { g_calls.push_back("child reflects click"); }
  void OnNotifySelf(NMHDR*, LRESULT* pResult)
  {
    // The result set below travels back as the return value of NotifyParent, which is how a test
    // tells this handler (9) from the parent's (5).
    g_calls.push_back("child reflects notify");
    *pResult = 9;
  }
  // Sends a notification record to the parent as controls do.
  LRESULT Notify(UINT code)
  {
    NMHDR header;
    return NotifyParent(header, code);
  }
  void Command(UINT code) { NotifyParentCommand(code); }
};

const CMessageMap* CReflectingWnd::GetThisMessageMap()
{
  // Reflects BN_CLICKED and NM_CLICK only; other codes go on to the parent.
  static const CMessageMap map = CMessageMapBuilder<CReflectingWnd>(CWnd::GetThisMessageMap())
                                     .OnControlReflect(BN_CLICKED, &CReflectingWnd::OnClickedSelf)
                                     .OnNotifyReflect(NM_CLICK, &CReflectingWnd::OnNotifySelf)
                                     .Build();
  return &map;
}

// A control without reflect entries.
class CPlainChild : public CWnd
{
public:
  LRESULT Notify(UINT code)
  {
    NMHDR header;
    return NotifyParent(header, code);
  }
  void Command(UINT code) { NotifyParentCommand(code); }
};

class PlatformDialogMessageMap : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_calls.clear();
    // Some tests compare g_calls without emptying it again, so they also rely on creation logging
    // nothing, although the class handles WM_SIZE and WM_SETTEXT.
    ASSERT_TRUE(m_wnd.Create("Window", "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
  }
  LRESULT Command(UINT id, UINT code = BN_CLICKED)
  {
    // The id goes in the low word and the notification code in the high word; no control handle is
    // passed.
    return m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)));
  }
  CDerivedWnd m_wnd;
};

TEST_F(PlatformDialogMessageMap, CommandsByIdAndRange)
{
  struct Case
  {
    const char* name;
    UINT id;
    UINT code;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"derived entry overrides the base's", 10, BN_CLICKED, {"derived apply"}},
      {"base entry reached through the chain", 11, BN_CLICKED, {"base other"}},
      {"first id of a range", 200, BN_CLICKED, {"range 200"}},
      {"last id of a range", 210, BN_CLICKED, {"range 210"}},
      {"just past a range is ignored", 211, BN_CLICKED, {}},
      {"unknown id is ignored", 999, BN_CLICKED, {}},
      {"other notification code of a known id", 10, EN_CHANGE, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Emptied per case, so the cases that expect an empty list cannot pass or fail on an earlier
    // case's calls.
    g_calls.clear();
    Command(c.id, c.code);
    EXPECT_EQ(g_calls, c.expected);
  }
}

TEST_F(PlatformDialogMessageMap, ReflectionBeforeTheParent)
{
  CReflectingWnd reflecting;
  ASSERT_TRUE(reflecting.Create("Button", "", WS_CHILD, CRect(0, 0, 10, 10), &m_wnd, kChild));
  reflecting.Command(BN_CLICKED);
  EXPECT_EQ(reflecting.Notify(NM_CLICK), 9);
  EXPECT_EQ(reflecting.Notify(kGridNotify), 5) << "a code the child does not reflect goes to the parent";
  // The parent has entries for both the click and NM_CLICK of this id, so their absence from the
  // list shows that reflection ended the search.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"child reflects click", "child reflects notify", "parent sees notify -101"}));
  // Gone before the next child is made, because both use the id kChild.
  reflecting.DestroyWindow();

  g_calls.clear();
  CPlainChild plain;
  ASSERT_TRUE(plain.Create("Button", "", WS_CHILD, CRect(0, 0, 10, 10), &m_wnd, kChild));
  plain.Command(BN_CLICKED);
  EXPECT_EQ(plain.Notify(NM_CLICK), 5);
  // NM_CLICK is -2 as a signed number. The same two notifications now reach the parent, as this
  // child claims neither.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"parent sees child click", "parent sees notify -2"}));
}

TEST_F(PlatformDialogMessageMap, NotifyRangesWithNegativeAndProgramCodes)
{
  CPlainChild cell;
  // Id 305 lies inside the range 300 to 309 of the parent's kCellChanged entry.
  ASSERT_TRUE(cell.Create("MFCGridCtrl", "", WS_CHILD, CRect(0, 0, 10, 10), &m_wnd, 305));
  cell.Notify(kCellChanged);
  cell.Notify(kGridNotify); // no entry for id 305 with this code
  EXPECT_EQ(g_calls, std::vector<std::string>{"cell range 305"});
}

TEST_F(PlatformDialogMessageMap, VirtualHandlerThroughTheBaseTable)
{
  // The base map holds a pointer to the virtual CBaseWnd::OnSize; calling through it picks the
  // override, so the log says derived.
  m_wnd.MoveWindow(0, 0, 120, 80);
  EXPECT_EQ(g_calls, std::vector<std::string>{"derived size 120x80"});
}

TEST_F(PlatformDialogMessageMap, DefaultRunsTheDefaultBehaviour)
{
  m_wnd.SetWindowText("W10");
  CString text;
  m_wnd.GetWindowText(text);
  EXPECT_EQ(text, "W10");
  EXPECT_EQ(g_calls, std::vector<std::string>{"before default"});
}

TEST_F(PlatformDialogMessageMap, CurrentMessageCarriesTheBusPayload)
{
  CLtNotifyRecord record;
  // Needs more than 32 bits, so a payload cut to 32 bits on the way would show up in the log.
  record.dwWord2 = 0x7fff12345678u;
  EXPECT_EQ(SendMessage(m_wnd.m_hWnd, WM_VX_LT_NOTIFY, VX_LT_NOTIFY_RENAME, 0, record), 1);
  EXPECT_EQ(g_calls, std::vector<std::string>{"layer 3 word2 " + dialog_test::Number(static_cast<long long>(record.dwWord2))});
  EXPECT_EQ(CWnd::GetCurrentMessage(), nullptr) << "nothing is being dispatched any more";
}
} // namespace
