// Window life: creation order, controls that exist only while their dialog does, member controls
// that live on, the take-over of data exchange, windowless calls, the UI-thread rule and windows of
// other bus targets.
#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "MessageBus.h"
#include "Script/FrontEnd.h"
#include "Window/Wnd.h"
#include "DialogTemplates.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
using dialog_test::Item;

// Follows dialogs and their controls from creation to destruction and checks what survives.
// CLifePage and CRecordingFrontEnd write to one event list, so a single comparison covers the
// order of the page's handlers and of the front end's work. The tests share one registered
// template with three controls, of which CLifePage takes over the edit with its member m_edit.
constexpr UINT kLifeDialog = 30001;
constexpr UINT kEdit = 101;
constexpr UINT kLabel = 102;
constexpr UINT kHidden = 103;

// One list for the page, the front end and its peers; SetUp empties it before each test.
std::vector<std::string>& Events()
{
  static std::vector<std::string> events;
  return events;
}

// Records realisations and the state pushes of the windows it realised.
class CRecordingFrontEnd : public CHeadlessFrontEnd
{
public:
  class CPeer : public IWndPeer
  {
  public:
    void OnModelChanged(CWnd& wnd, WndAspect aspect) override
    {
      // Other aspects are ignored, so showing, moving or enabling a window adds nothing to the
      // list.
      if (aspect == WndAspect::Text)
      {
        CString text;
        wnd.GetWindowText(text);
        Events().push_back("peer text " + text.str());
      }
    }
  };
  void Realise(CWnd& wnd) override
  {
    Events().push_back("realise " + dialog_test::Number(wnd.GetDlgCtrlID()));
    // The window receives the peer through a unique_ptr, so the front end keeps no pointer to it.
    wnd.AttachPeer(std::make_unique<CPeer>());
  }
};

class CLifePage : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  CLifePage() : CDialog(kLifeDialog) {}

  BOOL OnInitDialog() override
  {
    // Logged before the base call, so the count shows the controls that exist before any of the
    // base's own work.
    Events().push_back("init, controls: " + dialog_test::Number(static_cast<long long>(GetChildren().size())));
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override
  {
    DDX_Control(pDX, kEdit, m_edit);
    DDX_Text(pDX, kEdit, m_strName);
  }

  CWnd m_edit;
  CString m_strName = "가시설 1";

private:
  int OnCreate(LPCREATESTRUCT)
  {
    Events().push_back("create, controls: " + dialog_test::Number(static_cast<long long>(GetChildren().size())));
    // Zero lets creation go on; -1 would abort it.
    return 0;
  }
  void OnDestroy()
  {
    Events().push_back("destroy, controls: " + dialog_test::Number(static_cast<long long>(GetChildren().size())));
  }
};

const CMessageMap* CLifePage::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CLifePage>(CDialog::GetThisMessageMap())
                                     .OnCreate(&CLifePage::OnCreate)
                                     .OnDestroy(&CLifePage::OnDestroy)
                                     .Build();
  return &map;
}

class PlatformDialogWndLife : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // The order of the items is the order of the children, which the tab order and realisation
    // checks depend on. For kHidden the last argument is the style taken away, not added, so this
    // control starts hidden.
    dialog_test::RegisterTemplate(kLifeDialog, {200, 100},
                                  {Item(kEdit, DialogItemKind::Edit, {10, 10, 110, 24}),
                                   Item(kLabel, DialogItemKind::StaticLeft, {10, 30, 110, 40}, "이름"),
                                   Item(kHidden, DialogItemKind::Edit, {10, 50, 110, 60}, "", 0, WS_VISIBLE)},
                                  WS_POPUP | WS_CAPTION | WS_VISIBLE);
  }
  void SetUp() override { Events().clear(); }
};

TEST_F(PlatformDialogWndLife, CreationOrderThenRealisationThenShown)
{
  // Replaces the front end for this scope only. It is declared before the page, so the page is
  // destroyed first and the recording front end is in place for its whole life.
  CScopedFrontEnd frontEnd(std::make_unique<CRecordingFrontEnd>());
  CLifePage page;
  ASSERT_TRUE(page.Create(kLifeDialog));
  // The realisation's pushes that follow come from the page's own later calls only.
  const std::vector<std::string> expected = {"create, controls: 0", "init, controls: 3", "realise 0",
                                             "realise 101", "realise 102", "realise 103"};
  // The page, with id 0, is realised after init and before its controls, which follow in template
  // order. There is no peer text entry because the member's text was written to the edit before
  // any peer existed.
  EXPECT_EQ(Events(), expected);
  EXPECT_TRUE(page.IsWindowVisible());
  EXPECT_FALSE(page.GetDlgItem(kHidden)->IsWindowVisible()) << "an item without WS_VISIBLE stays hidden";

  CWnd added;
  ASSERT_TRUE(added.Create("Button", "추가", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &page, 150));
  EXPECT_EQ(Events().back(), "realise 150") << "a control made on a realised parent is realised at once";

  // Drops the creation entries, so the list below holds only what the text change pushed.
  Events().clear();
  page.m_edit.SetWindowText("W-1 (A)");
  EXPECT_EQ(Events(), std::vector<std::string>{"peer text W-1 (A)"}) << "the taken-over control kept the peer";
}

TEST_F(PlatformDialogWndLife, ControlsExistOnlyWhileTheWindowDoes)
{
  CLifePage page;
  EXPECT_EQ(page.GetDlgItem(kEdit), nullptr) << "before creation";
  ASSERT_TRUE(page.Create(kLifeDialog));
  CWnd* pLabel = page.GetDlgItem(kLabel);
  ASSERT_NE(pLabel, nullptr);
  // The handles are copied now because pLabel must not be used once the dialog is destroyed.
  const HWND hLabel = pLabel->m_hWnd;
  const HWND hEdit = page.m_edit.m_hWnd;
  EXPECT_EQ(page.GetDlgItem(kEdit), &page.m_edit) << "the member took over the edit";
  EXPECT_TRUE(IsWindow(hLabel));

  CString text;
  page.m_edit.GetWindowText(text);
  EXPECT_EQ(text, "가시설 1");
  page.m_edit.SetWindowText("W-2");
  // Copies the edit's text into m_strName; destroying the window does not do so, and the checks on
  // W-2 below depend on it.
  ASSERT_TRUE(page.UpdateData(TRUE));

  ASSERT_TRUE(page.DestroyWindow());
  // All three controls are still counted, so a destroy handler can read them one last time.
  EXPECT_EQ(Events().back(), "destroy, controls: 3") << "WM_DESTROY reaches the dialog before its children go";
  EXPECT_EQ(page.m_hWnd, nullptr);
  EXPECT_EQ(page.GetDlgItem(kLabel), nullptr);
  EXPECT_FALSE(IsWindow(hLabel));
  EXPECT_FALSE(IsWindow(hEdit));
  EXPECT_EQ(page.m_edit.m_hWnd, nullptr) << "the member control is detached and lives on";
  EXPECT_EQ(page.m_strName, "W-2") << "member variables keep their values";

  // Created again: a new stand-in, taken over again, showing the member's value.
  ASSERT_TRUE(page.Create(kLifeDialog));
  page.m_edit.GetWindowText(text);
  // The new edit is filled from m_strName, so it shows W-2 and not the text the page was
  // constructed with.
  EXPECT_EQ(text, "W-2");
  EXPECT_NE(page.m_edit.m_hWnd, nullptr);
}

TEST_F(PlatformDialogWndLife, TakeOverKeepsStateAndPlaceInTabOrder)
{
  CDialog dialog(kLifeDialog);
  ASSERT_TRUE(dialog.Create(kLifeDialog));
  CWnd* pStandIn = dialog.GetDlgItem(kEdit);
  ASSERT_NE(pStandIn, nullptr);
  pStandIn->SetWindowText("H-300×300");
  pStandIn->ModifyStyle(0, ES_NUMBER);
  CRect before;
  pStandIn->GetWindowRect(&before);
  const HWND hWnd = pStandIn->m_hWnd;

  CWnd member;
  // FALSE means the direction from variables to controls; the take-over happens in this direction
  // too.
  CDataExchange dx(&dialog, FALSE);
  DDX_Control(&dx, kEdit, member);

  EXPECT_EQ(member.m_hWnd, hWnd) << "the handle moves to the member";
  EXPECT_EQ(CWnd::FromHandle(hWnd), &member);
  // kEdit is the first item of the template, so a member appended at the end would fail here.
  EXPECT_EQ(dialog.GetChildren().front(), &member) << "first in tab order, as the stand-in was";
  CString text;
  member.GetWindowText(text);
  EXPECT_EQ(text, "H-300×300");
  EXPECT_TRUE(member.GetStyle() & ES_NUMBER);
  CRect after;
  member.GetWindowRect(&after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(member.GetDlgCtrlID(), static_cast<int>(kEdit));
  EXPECT_EQ(member.GetParent(), &dialog);

  DDX_Control(&dx, kEdit, member); // a second exchange changes nothing
  EXPECT_EQ(dialog.GetDlgItem(kEdit), &member);
}

// Every call on a window object that has no window answers the default and changes nothing.
TEST_F(PlatformDialogWndLife, WindowlessCallsDoNothing)
{
  struct Case
  {
    const char* name;
    std::function<void(CWnd&)> call;
  };
  const Case cases[] = {
      {"text", [](CWnd& w) { w.SetWindowText("x"); CString t; w.GetWindowText(t); EXPECT_TRUE(t.IsEmpty()); EXPECT_EQ(w.GetWindowTextLength(), 0); }},
      {"items", [](CWnd& w) { EXPECT_EQ(w.GetDlgItem(1), nullptr); w.SetDlgItemText(1, "x"); EXPECT_EQ(w.GetDlgItemInt(1), 0u); w.CheckDlgButton(1, 1); EXPECT_EQ(w.IsDlgButtonChecked(1), 0u); w.CheckRadioButton(1, 3, 2); EXPECT_EQ(w.GetCheckedRadioButton(1, 3), 0); }},
      {"state", [](CWnd& w) { EXPECT_FALSE(w.ShowWindow(SW_SHOW)); EXPECT_FALSE(w.IsWindowVisible()); EXPECT_FALSE(w.EnableWindow(FALSE)); EXPECT_FALSE(w.IsWindowEnabled()); EXPECT_FALSE(w.ModifyStyle(0, WS_TABSTOP)); EXPECT_EQ(w.GetStyle(), 0u); }},
      {"family", [](CWnd& w) { EXPECT_EQ(w.GetParent(), nullptr); EXPECT_EQ(w.GetOwner(), nullptr); EXPECT_EQ(w.GetTopLevelParent(), nullptr); EXPECT_EQ(w.GetNextDlgTabItem(nullptr), nullptr); EXPECT_EQ(w.GetDlgCtrlID(), 0); }},
      {"geometry", [](CWnd& w) { w.MoveWindow(1, 2, 3, 4); CRect r(1, 1, 2, 2); w.GetWindowRect(&r); EXPECT_TRUE(r.IsRectNull()); w.GetClientRect(&r); EXPECT_TRUE(r.IsRectNull()); CPoint p(5, 5); w.ClientToScreen(&p); EXPECT_EQ(p, CPoint(5, 5)); w.CenterWindow(); }},
      {"drawing and focus", [](CWnd& w) { w.Invalidate(); w.SetRedraw(FALSE); w.SetFont(nullptr); EXPECT_EQ(w.GetFont(), nullptr); w.SetFocus(); EXPECT_NE(CWnd::GetFocus(), &w); EXPECT_EQ(w.GetTextExtent("abc"), CSize()); }},
      {"timers and messages", [](CWnd& w) { EXPECT_EQ(w.SetTimer(1, 100), 0u); EXPECT_FALSE(w.KillTimer(1)); EXPECT_EQ(w.SendMessage(WM_USER), 0); EXPECT_FALSE(w.PostMessage(WM_USER)); w.SendMessageToDescendants(WM_USER); }},
      {"exchange and destroy", [](CWnd& w) { EXPECT_FALSE(w.UpdateData(TRUE)); EXPECT_FALSE(w.DestroyWindow()); }},
  };
  // Gives the cases two more windowless objects besides one never created: a dialog after its
  // destruction and the member control it detached.
  CLifePage destroyed;
  ASSERT_TRUE(destroyed.Create(kLifeDialog));
  destroyed.DestroyWindow();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWnd neverCreated;
    c.call(neverCreated);
    c.call(destroyed.m_edit);
    c.call(destroyed);
  }
  // The cases call UpdateData(TRUE) on the destroyed page; without a window it must not overwrite
  // the member with an empty text.
  EXPECT_EQ(destroyed.m_strName, "가시설 1");
}

TEST_F(PlatformDialogWndLife, DestructorOfAnExistingWindowDestroysIt)
{
  HWND hDialog = nullptr;
  HWND hLabel = nullptr;
  {
    // The page leaves this scope without DestroyWindow, so only its destructor can end the two
    // windows.
    CLifePage page;
    ASSERT_TRUE(page.Create(kLifeDialog));
    hDialog = page.m_hWnd;
    hLabel = page.GetDlgItem(kLabel)->m_hWnd;
  }
  EXPECT_FALSE(IsWindow(hDialog));
  EXPECT_FALSE(IsWindow(hLabel));
}

TEST_F(PlatformDialogWndLife, UnknownTemplateGivesNoWindow)
{
  // No template is registered under 30999, so both the modeless and the modal way must fail, the
  // latter with -1.
  CDialog dialog(30999);
  EXPECT_FALSE(dialog.Create(30999));
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(PlatformDialogWndLife, CallsOffTheUiThreadThrow)
{
  CLifePage page;
  ASSERT_TRUE(page.Create(kLifeDialog));
  std::string error;
  std::thread worker([&] {
    // An exception that left the thread function would end the whole program, so it is caught here
    // and carried out as text.
    try
    {
      page.SetWindowText("from a worker");
    }
    catch (const std::logic_error& e)
    {
      error = e.what();
    }
  });
  // error is written by the worker, so it may be read only after the join. If nothing was thrown
  // it is still empty and the next check fails.
  worker.join();
  EXPECT_NE(error.find("UI thread"), std::string::npos) << error;
  CString text;
  page.GetWindowText(text);
  // The caption from creation is still there, so the refused call changed nothing.
  EXPECT_EQ(text, "시험");
}

TEST_F(PlatformDialogWndLife, WindowsOfOtherBusTargetsForwardMessages)
{
  // Declared before frame, whose handler holds a reference to it, so it outlives the handler.
  std::vector<UINT> received;
  CBusTarget frame([&](const CBusMessage& m) {
    received.push_back(m.message);
    return LRESULT(7);
  });
  SetMainWindow(frame);
  CWnd* pMain = AfxGetMainWnd();
  ASSERT_NE(pMain, nullptr);
  EXPECT_EQ(pMain->m_hWnd, frame.GetSafeHwnd());
  // A sent message returns the frame's 7 directly; the posted one below reaches the frame no later
  // than DispatchPosted, and received shows both in order.
  EXPECT_EQ(pMain->SendMessage(WM_USER + 16, 12001), 7);
  EXPECT_TRUE(pMain->PostMessage(WM_USER + 17));
  DispatchPosted();
  EXPECT_EQ(received, (std::vector<UINT>{WM_USER + 16, WM_USER + 17}));
  EXPECT_EQ(pMain->GetDlgItem(1), nullptr) << "a forwarder has no state of its own";

  // A modal dialog is owned by the main window, so its owner forwards to the frame.
  CDialog dialog(kLifeDialog);
  ASSERT_TRUE(dialog.Create(kLifeDialog, pMain));
  EXPECT_EQ(dialog.GetOwner()->SendMessage(WM_USER + 18), 7);
  dialog.DestroyWindow();
  // The main window is cleared before the frame is reset, so it does not go on naming a target
  // that is gone.
  SetMainWindow(nullptr);
  frame.Reset();
  EXPECT_EQ(CWnd::FromHandle(frame.GetSafeHwnd()), nullptr);
}

TEST_F(PlatformDialogWndLife, HeadlessTextExtents)
{
  CLifePage page;
  ASSERT_TRUE(page.Create(kLifeDialog));
  EXPECT_EQ(page.GetTextExtent("W1"), CSize(12, 12));
  // Three Hangul syllables at 12 and a space and a digit at 6 give 36 + 12 = 48. An empty text has
  // no width but keeps the line height of 12.
  EXPECT_EQ(page.GetTextExtent("가시설 1"), CSize(3 * 12 + 2 * 6, 12));
  EXPECT_EQ(page.GetTextExtent(""), CSize(0, 12));
}
} // namespace
