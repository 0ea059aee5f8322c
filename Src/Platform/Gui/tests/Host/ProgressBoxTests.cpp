// The progress box on screen: it exists from the outermost begin to the matching end, nested
// operations share it, it shows the last position and text, and while it repaints during an
// operation no user input is processed.
#include "GuiTestSession.h"

#include "Host/WxProgressBox.h"

#include <gtest/gtest.h>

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
