// The driver's generic calls and the dialog operations they lean on: a refused entry on leaving a
// field reported once, mouse presses through the pre-translate chain, timers, closing, focus moves
// along the tab order, dialog units and the wait cursor.
#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "WaitCursor.h"
#include "DialogTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using dialog_test::Item;

constexpr UINT kDriverDialog = 30060;
constexpr UINT kWidth = 101;
constexpr UINT kHeight = 102;
constexpr UINT kApply = 103;

// An edit stand-in that notifies its parent of focus changes, as edits do.
class CNotifyingEdit : public CWnd
{
protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
  {
    if (message == WM_SETFOCUS)
      NotifyParentCommand(EN_SETFOCUS);
    else if (message == WM_KILLFOCUS)
      NotifyParentCommand(EN_KILLFOCUS);
    return CWnd::DefWindowProc(message, wParam, lParam);
  }
};

// Stores each field when it loses the focus, as the add-section popup does.
class CDriverPage : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  CDriverPage() : CDialog(kDriverDialog) {}

  double m_dWidth = 300;
  double m_dHeight = 200;
  int m_nExchanges = 0;
  std::vector<std::string> m_events;
  BOOL m_bSwallowPresses = FALSE;
  CNotifyingEdit m_width;
  CNotifyingEdit m_height;

  void DoDataExchange(CDataExchange* pDX) override
  {
    DDX_Control(pDX, kWidth, m_width);
    DDX_Control(pDX, kHeight, m_height);
    DDX_Text(pDX, kWidth, m_dWidth);
    DDX_Text(pDX, kHeight, m_dHeight);
  }
  BOOL PreTranslateMessage(MSG* pMsg) override
  {
    if (pMsg->message == WM_LBUTTONDOWN)
      m_events.push_back("press " + dialog_test::Number(CWnd::FromHandle(pMsg->hwnd)->GetDlgCtrlID()));
    return m_bSwallowPresses && pMsg->message == WM_LBUTTONDOWN;
  }

private:
  void OnLeaveField()
  {
    ++m_nExchanges;
    UpdateData(TRUE);
  }
  void OnApply() { m_events.push_back("apply"); }
  void OnTimer(UINT_PTR nIDEvent) { m_events.push_back("timer " + dialog_test::Number(static_cast<long long>(nIDEvent))); }
  void OnClose() { m_events.push_back("close"); }
};

const CMessageMap* CDriverPage::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CDriverPage>(CDialog::GetThisMessageMap())
                                     .OnEnKillFocus(kWidth, &CDriverPage::OnLeaveField)
                                     .OnEnKillFocus(kHeight, &CDriverPage::OnLeaveField)
                                     .OnBnClicked(kApply, &CDriverPage::OnApply)
                                     .OnTimer(&CDriverPage::OnTimer)
                                     .OnClose(&CDriverPage::OnClose)
                                     .Build();
  return &map;
}

class PlatformDialogDriver : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    dialog_test::RegisterTemplate(kDriverDialog, {120, 60},
                                  {Item(kWidth, DialogItemKind::Edit, {5, 5, 60, 17}),
                                   Item(kHeight, DialogItemKind::Edit, {5, 20, 60, 32}),
                                   Item(kApply, DialogItemKind::PushButton, {65, 40, 115, 54}, "적용(&A)")},
                                  WS_POPUP | WS_VISIBLE);
  }
  void SetUp() override { ASSERT_TRUE(m_page.Create(kDriverDialog)); }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  CDriverPage m_page;
};

TEST_F(PlatformDialogDriver, RefusedEntryOnLeavingAFieldIsReportedOnce)
{
  CDialogDriver driver(m_page);
  driver.SetText(kWidth, "12a");
  driver.SetText(kHeight, "150"); // the focus leaves the width
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{"숫자를 입력하십시오."});
  EXPECT_EQ(m_page.m_nExchanges, 1) << "putting the focus back sends no focus notifications";
  EXPECT_EQ(CWnd::GetFocus(), &m_page.m_width);
  EXPECT_EQ(m_page.m_dWidth, 300);

  driver.SetText(kWidth, "320");
  EXPECT_TRUE(driver.KillFocus(kWidth));
  EXPECT_EQ(m_page.m_dWidth, 320);
  EXPECT_EQ(m_page.m_dHeight, 150);
  EXPECT_EQ(Boxes().Calls().size(), 1u);
}

TEST_F(PlatformDialogDriver, PressesPassThePreTranslateChainFirst)
{
  CDialogDriver driver(m_page);
  EXPECT_TRUE(driver.Click(kApply));
  m_page.m_bSwallowPresses = TRUE;
  EXPECT_TRUE(driver.Click(kApply));
  EXPECT_EQ(m_page.m_events, (std::vector<std::string>{"press 103", "apply", "press 103"}));

  m_page.GetDlgItem(kApply)->EnableWindow(FALSE);
  EXPECT_FALSE(driver.Click(kApply)) << "a disabled button cannot be pressed";
  EXPECT_FALSE(driver.Click(999)) << "nor a missing one";
}

TEST_F(PlatformDialogDriver, TimersFireOnlyWhileTheyRun)
{
  CDialogDriver driver(m_page);
  EXPECT_FALSE(driver.FireTimer(7));
  EXPECT_EQ(m_page.SetTimer(7, 300000), 7u);
  EXPECT_TRUE(driver.FireTimer(7));
  EXPECT_TRUE(m_page.KillTimer(7));
  EXPECT_FALSE(driver.FireTimer(7));
  EXPECT_EQ(m_page.m_events, std::vector<std::string>{"timer 7"});
}

TEST_F(PlatformDialogDriver, CloseReachesTheCloseHandler)
{
  CDialogDriver(m_page).Close();
  EXPECT_EQ(m_page.m_events, std::vector<std::string>{"close"});
  EXPECT_NE(m_page.m_hWnd, nullptr) << "the page's handler decides; it did not destroy the page";
}

TEST_F(PlatformDialogDriver, FocusMovesAlongTheTabOrder)
{
  EXPECT_EQ(CWnd::GetFocus(), &m_page.m_width);
  m_page.NextDlgCtrl();
  EXPECT_EQ(CWnd::GetFocus(), &m_page.m_height);
  m_page.NextDlgCtrl();
  EXPECT_EQ(CWnd::GetFocus(), m_page.GetDlgItem(kApply));
  m_page.PrevDlgCtrl();
  EXPECT_EQ(CWnd::GetFocus(), &m_page.m_height);
  m_page.GotoDlgCtrl(&m_page.m_width);
  EXPECT_EQ(CWnd::GetFocus(), &m_page.m_width);
}

TEST_F(PlatformDialogDriver, DialogUnitsAreHeadlessPixels)
{
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 12));
  CRect r(0, 0, 4, 8);
  m_page.MapDialogRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 6, 12));
  CRect client;
  m_page.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 180, 90)) << "the template's 120 x 60 dialog units";
  CRect item;
  m_page.m_height.GetWindowRect(&item);
  m_page.ScreenToClient(&item);
  EXPECT_EQ(item, CRect(7, 30, 90, 48));
}

TEST_F(PlatformDialogDriver, WaitCursorThroughTheApplication)
{
  CScopedWaitCursorService service(std::make_unique<CRecordingWaitCursor>());
  auto& cursor = static_cast<CRecordingWaitCursor&>(GetWaitCursorService());
  m_page.BeginWaitCursor();
  m_page.BeginWaitCursor();
  EXPECT_TRUE(cursor.IsShown());
  m_page.EndWaitCursor();
  m_page.EndWaitCursor();
  EXPECT_FALSE(cursor.IsShown());
  EXPECT_EQ(cursor.ShowCount(), 1);
}
} // namespace
