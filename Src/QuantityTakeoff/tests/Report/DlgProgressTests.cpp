// The progress box: its initial range and text, then a text over a half-full bar.
#include "Report/DlgProgress.h"

#include <gtest/gtest.h>

namespace
{
TEST(BMReportProgressBox, InitThenHalfWayWithItsText)
{
  CDlgProgress box;
  ASSERT_TRUE(box.CreateProgress(nullptr));
  CString text;
  box.InitProgressData();
  int nLower = -1;
  int nUpper = -1;
  box.GetBar().GetRange(nLower, nUpper);
  EXPECT_EQ(nLower, 0);
  EXPECT_EQ(nUpper, 100);
  EXPECT_EQ(box.GetBar().GetPos(), 0);
  box.GetDlgItemText(CDlgProgress::IDC_STATIC_TEXT, text);
  EXPECT_EQ(text, "");
  box.SetProgressPos("Static", 50);
  box.GetDlgItemText(CDlgProgress::IDC_STATIC_TEXT, text);
  EXPECT_EQ(text, "Static");
  EXPECT_EQ(box.GetBar().GetPos(), 50);
  EXPECT_EQ(box.GetText(), "Static");
  EXPECT_EQ(box.GetPos(), 50);
  box.DestroyWindow();
}
} // namespace
