// The wait box on screen: the program's other windows refuse input while a wait state is open, the
// box shows its text, and "취소" pressed through the toolkit ends the wait and the awaited child.
#include "GuiTestSession.h"

#include "Host/WxWaitService.h"

#include "ChildProcess.h"
#include "DialogGate.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

#include <csignal>

namespace
{

class PlatformGuiWaitService : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { CGuiTestSession::Get(); }
};

// The shown wait box captioned caption, or nullptr.
wxDialog* FindWaitBox(const wxString& caption)
{
  for (wxWindow* pWindow : wxTopLevelWindows)
    if (auto* pDialog = dynamic_cast<wxDialog*>(pWindow);
        pDialog && pDialog->IsShown() && pDialog->GetTitle() == caption)
      return pDialog;
  return nullptr;
}

TEST_F(PlatformGuiWaitService, DisablesTheOtherWindowsFromBeginToEnd)
{
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "frame");
  pFrame->Show();
  CGuiTestSession::Get().Pump(50);
  ASSERT_TRUE(pFrame->IsEnabled());

  CWxWaitService wait;
  wait.Begin("해석 실행");
  EXPECT_TRUE(wait.IsBoxShown());
  EXPECT_FALSE(pFrame->IsEnabled());
  wait.SetText("DAVOR 1/2");
  EXPECT_EQ(wait.GetShownText(), "DAVOR 1/2");
  int polls = 0;
  bool frameEnabledWhileWaiting = true;
  EXPECT_TRUE(wait.WaitUntil(
      [&]
      {
        frameEnabledWhileWaiting = frameEnabledWhileWaiting && pFrame->IsEnabled();
        return ++polls >= 4;
      }));
  EXPECT_FALSE(frameEnabledWhileWaiting);
  EXPECT_GE(polls, 4);
  // Between the waits of a batch the box stays and the frame stays disabled.
  wait.SetText("DAVOR 2/2");
  EXPECT_FALSE(pFrame->IsEnabled());
  EXPECT_TRUE(wait.WaitUntil([] { return true; }));
  wait.End();
  EXPECT_FALSE(wait.IsBoxShown());
  EXPECT_TRUE(pFrame->IsEnabled());
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(20);
}

TEST_F(PlatformGuiWaitService, CancelThroughTheToolkitEndsTheSleepingChildsGroup)
{
  CScopedWaitService scope(std::make_unique<CWxWaitService>());
  CChildProcess child;
  CChildProcessStart start;
  start.arrArgs = {KSAR_CHILD_FIXTURE, "sleep"};
  ASSERT_TRUE(child.Start(start)) << child.GetStartError();

  // Once the wait runs, "취소" is clicked as the toolkit delivers a click: a button event on it.
  bool clicked = false;
  CGuiTestSession::Get().Post(
      [&]
      {
        wxDialog* pBox = FindWaitBox(wxString::FromUTF8("외부 프로그램"));
        auto* pCancel = pBox ? dynamic_cast<wxButton*>(pBox->FindWindow(wxID_CANCEL)) : nullptr;
        if (!pCancel)
          return;
        EXPECT_EQ(pCancel->GetLabel(), wxString::FromUTF8("취소"));
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        click.SetEventObject(pCancel);
        pCancel->GetEventHandler()->ProcessEvent(click);
        clicked = true;
      });
  CWaitScope wait("외부 프로그램");
  wait.SetText("ChildProcessFixture sleep");
  EXPECT_FALSE(WaitForChildProcess(child));
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(GetWaitService().IsCancelled());
  EXPECT_TRUE(child.HasEnded());
  EXPECT_EQ(child.GetTermSignal(), SIGTERM);
}

// The end of the session cancels every open modal run: the box's wait is one, and ends as its
// Cancel button would, ending the child's group.
TEST_F(PlatformGuiWaitService, TheEndOfTheSessionCancelsTheWaitAsItsButtonWould)
{
  CScopedWaitService scope(std::make_unique<CWxWaitService>());
  CChildProcess child;
  CChildProcessStart start;
  start.arrArgs = {KSAR_CHILD_FIXTURE, "sleep"};
  ASSERT_TRUE(child.Start(start)) << child.GetStartError();
  CString shown;
  CGuiTestSession::Get().Post(
      [&]
      {
        shown = CModalRunScope::GetInnermost();
        CModalRunScope::CancelAll();
      });
  CWaitScope wait("해석");
  EXPECT_FALSE(WaitForChildProcess(child));
  EXPECT_EQ(shown.str(), "wait:해석");
  EXPECT_TRUE(GetWaitService().IsCancelled());
  EXPECT_TRUE(child.HasEnded());
  EXPECT_EQ(child.GetTermSignal(), SIGTERM);
}

TEST_F(PlatformGuiWaitService, EscapeCancelsAndABatchStopsThere)
{
  CWxWaitService wait;
  wait.Begin("계산");
  CGuiTestSession::Get().Post(
      []
      {
        // Escape in the box: the dialog turns it into its cancel command.
        if (wxDialog* pBox = FindWaitBox(wxString::FromUTF8("계산")))
        {
          wxCommandEvent escape(wxEVT_BUTTON, wxID_CANCEL);
          escape.SetEventObject(pBox);
          pBox->GetEventHandler()->ProcessEvent(escape);
        }
      });
  EXPECT_FALSE(wait.WaitUntil([] { return false; }));
  EXPECT_TRUE(wait.IsBoxShown()) << "the box stays until the wait state ends";
  EXPECT_FALSE(wait.WaitUntil([] { return true; })) << "the rest of the batch is cancelled";
  wait.End();
  EXPECT_FALSE(wait.IsBoxShown());
}

TEST_F(PlatformGuiWaitService, ACancelInsideANestedWaitEndsTheOuterWaitToo)
{
  CWxWaitService wait;
  wait.Begin("일괄 실행");
  // A handler that runs during the wait waits itself, and the user cancels that inner wait.
  BOOL inner = TRUE;
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().Post(
            []
            {
              if (wxDialog* pBox = FindWaitBox(wxString::FromUTF8("일괄 실행")))
              {
                wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
                click.SetEventObject(pBox->FindWindow(wxID_CANCEL));
                pBox->GetEventHandler()->ProcessEvent(click);
              }
            });
        inner = wait.WaitUntil([] { return false; });
      });
  int polls = 0;
  EXPECT_FALSE(wait.WaitUntil([&] { return ++polls > 200; })) << "the outer wait ended by the cancel";
  EXPECT_FALSE(inner);
  EXPECT_LT(polls, 200);
  wait.End();
}

} // namespace
