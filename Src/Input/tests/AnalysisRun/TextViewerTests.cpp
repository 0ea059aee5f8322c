// The viewer popups: one per file, a second open of the same file refreshing its popup.
#include "AnalysisRun/DlgTextViewer.h"

#include <gtest/gtest.h>

TEST(TextViewers, OnePopupPerFileRefreshedOnTheNextOpen)
{
  CTextViewers viewers;
  viewers.Show("/d/현장_단면1-1.dat", "TITLE 1", nullptr);
  viewers.Show("/d/현장_단면1-1.out", "STEP 1", nullptr);
  viewers.Show("/d/현장_단면1-1.dat", "TITLE 2", nullptr);
  ASSERT_EQ(viewers.GetCount(), 2);
  CDlgTextViewer* pDeck = viewers.Find("/d/현장_단면1-1.dat");
  ASSERT_NE(pDeck, nullptr);
  CString text, caption;
  pDeck->GetDlgItemText(CDlgTextViewer::IDC_TEXT, text);
  EXPECT_EQ(text, "TITLE 2");
  pDeck->GetWindowText(caption);
  EXPECT_EQ(caption, "현장_단면1-1.dat");
  EXPECT_TRUE(pDeck->IsWindowVisible());
  CString close;
  pDeck->GetDlgItemText(IDCANCEL, close);
  EXPECT_EQ(close, "닫기");
  EXPECT_EQ(viewers.Find("/d/other.out"), nullptr);
}
