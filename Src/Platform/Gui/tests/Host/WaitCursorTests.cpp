// The busy cursor follows the service's nesting: on at the outermost begin, off at its end.
#include "GuiTestSession.h"

#include "Host/WxWaitCursor.h"

#include <gtest/gtest.h>

#include <wx/utils.h>

TEST(PlatformGuiWaitCursor, BusyFromTheOutermostBeginToItsEnd)
{
  CGuiTestSession::Get();
  CWxWaitCursor cursor;
  ASSERT_FALSE(wxIsBusy());
  cursor.Begin();
  cursor.Begin();
  EXPECT_TRUE(wxIsBusy());
  cursor.End();
  EXPECT_TRUE(wxIsBusy());
  cursor.End();
  EXPECT_FALSE(wxIsBusy());
  cursor.End(); // an end without a begin leaves the toolkit's count alone
  EXPECT_FALSE(wxIsBusy());
  cursor.Begin();
  EXPECT_TRUE(wxIsBusy());
  cursor.End();
  EXPECT_FALSE(wxIsBusy());
}
