// Tests of the wait-cursor service: nesting through CWaitCursor and the application, and stray ends.
#include "WaitCursor.h"

#include "WinApp.h"

#include <gtest/gtest.h>

namespace {

TEST(WaitCursor, NestedBeginsShowTheCursorOnceAndRestoreItAtTheLastEnd)
{
  auto recording = std::make_unique<CRecordingWaitCursor>();
  CRecordingWaitCursor& cursor = *recording;
  CScopedWaitCursorService scope(std::move(recording));
  {
    CWaitCursor wait;
    EXPECT_TRUE(cursor.IsShown());
    AfxGetApp()->BeginWaitCursor();
    {
      CWaitCursor inner;
      EXPECT_EQ(cursor.GetDepth(), 3);
    }
    AfxGetApp()->EndWaitCursor();
    EXPECT_TRUE(cursor.IsShown());
  }
  EXPECT_FALSE(cursor.IsShown());
  EXPECT_EQ(cursor.ShowCount(), 1);
  EXPECT_EQ(cursor.RestoreCount(), 1);

  // An end without a begin does not unbalance the next wait.
  AfxGetApp()->EndWaitCursor();
  EXPECT_EQ(cursor.GetDepth(), 0);
  {
    CWaitCursor again;
    EXPECT_TRUE(cursor.IsShown());
  }
  EXPECT_EQ(cursor.ShowCount(), 2);
  EXPECT_EQ(cursor.RestoreCount(), 2);
}

} // namespace
