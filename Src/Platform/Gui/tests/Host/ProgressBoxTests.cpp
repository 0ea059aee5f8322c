// The progress box on screen: it exists from the outermost begin to the matching end, nested
// operations share it, it belongs to the window the latest operation was begun from, it shows the
// last position and text, and while it repaints during an operation no user input is processed.
#include "GuiTestSession.h"

#include "Host/PromptParent.h"
#include "Host/WxProgressBox.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/utils.h>

class PlatformGuiProgressBox : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { CGuiTestSession::Get(); }
};

TEST_F(PlatformGuiProgressBox, LivesFromTheFirstBeginToTheLastEndAndShowsTheLastText)
{
  CWxProgressBox box;
  EXPECT_FALSE(box.IsBoxShown());

  box.Begin("객체 생성...");
  EXPECT_TRUE(box.IsBoxShown());
  EXPECT_EQ(box.GetShownPos(), 0);
  EXPECT_EQ(box.GetShownText(), "객체 생성...");

  box.SetPos(40, "지반 정보");
  box.Begin("단면 계산"); // nested: same box, its own text from 0
  EXPECT_TRUE(box.IsBoxShown());
  EXPECT_EQ(box.GetShownPos(), 0);
  EXPECT_EQ(box.GetShownText(), "단면 계산");

  box.SetPos(150, "단면 계산 끝"); // clamped
  EXPECT_EQ(box.GetShownPos(), 100);
  box.End();
  EXPECT_TRUE(box.IsBoxShown()) << "the outer operation still runs";
  box.SetPos(90, "마무리");
  EXPECT_EQ(box.GetShownPos(), 90);
  EXPECT_EQ(box.GetShownText(), "마무리");

  box.End();
  EXPECT_FALSE(box.IsBoxShown());
  box.End();                   // an end without a begin
  box.SetPos(10, "늦은 보고"); // no operation: ignored
  EXPECT_FALSE(box.IsBoxShown());
  CGuiTestSession::Get().Pump(20);

  // A second operation opens a new box.
  box.Begin("다시");
  EXPECT_TRUE(box.IsBoxShown());
  EXPECT_EQ(box.GetShownText(), "다시");
  box.End();
  EXPECT_FALSE(box.IsBoxShown());
}

// An operation runs from dialog A; a nested one is begun from dialog B opened meanwhile: the box
// moves above B (it would stay behind B on A) and shows the nested text from 0; once B's run is over
// the outer operation's next step brings the box back onto A.
TEST_F(PlatformGuiProgressBox, ANestedOperationFromAnotherWindowShowsTheBoxOnThatWindow)
{
  auto* pFirst = new wxDialog(nullptr, wxID_ANY, "A");
  auto* pSecond = new wxDialog(nullptr, wxID_ANY, "B");
  pFirst->Show();
  pSecond->Show();
  {
    CWxProgressBox box;
    CPromptParentScope first(pFirst);
    box.Begin("바깥 작업");
    EXPECT_EQ(box.GetShownParent(), pFirst);
    box.SetPos(30, "바깥 작업");
    {
      CPromptParentScope second(pSecond);
      box.Begin("안쪽 작업");
      EXPECT_TRUE(box.IsBoxShown());
      EXPECT_EQ(box.GetShownParent(), pSecond);
      EXPECT_EQ(box.GetShownPos(), 0);
      EXPECT_EQ(box.GetShownText(), "안쪽 작업");
      box.End();
    }
    EXPECT_TRUE(box.IsBoxShown()) << "the outer operation still runs";
    box.SetPos(60, "바깥 작업");
    EXPECT_EQ(box.GetShownParent(), pFirst);
    EXPECT_EQ(box.GetShownPos(), 60);
    EXPECT_EQ(box.GetShownText(), "바깥 작업");
    box.End();
    EXPECT_FALSE(box.IsBoxShown());
  }
  pSecond->Destroy();
  pFirst->Destroy();
  CGuiTestSession::Get().Pump(20);
}

TEST_F(PlatformGuiProgressBox, UserInputWaitsUntilTheOperationReturns)
{
  // A click queued while the operation runs (the toolkit's command events are user input).
  wxEvtHandler target;
  int clicks = 0;
  target.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
  wxQueueEvent(&target, new wxCommandEvent(wxEVT_BUTTON));

  CWxProgressBox box;
  box.Begin("계산 중");
  for (int i = 0; i <= 100; i += 10)
  {
    box.SetPos(i, "계산 중");
    wxMilliSleep(12); // some SetPos calls fall past the 50 ms interval and repaint
  }
  EXPECT_EQ(clicks, 0);
  box.End();
  CGuiTestSession::Get().Pump(50);
  EXPECT_EQ(clicks, 1);
}
