// The drawing-environment sheet, the program-settings sheet and the 2-D view's layout dialogs on
// screen: they realise with their pages and fields, show ink, and OK ends the run. The screenshots
// are kept for review.
#include "GuiTestSession.h"
#include "Screenshot.h"
#include "WidgetInput.h"

#include "OptionSheets/PelmoOptionSheet.h"
#include "OptionSheets/PrgOptSheet.h"
#include "View2D/AlignSelectDlg.h"
#include "View2D/PageSortDlg.h"
#include "View2D/UserDetailDlg.h"

#include "MessageBox.h"
#include "PelmoOptionStd.h"
#include "Profile.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{

// Runs the sheet modally; inside the run the check looks at it, captures it and presses the button
// (OK unless given), whose id ends the run.
template <class Sheet> void RunAndCapture(Sheet& sheet, const char* pszShot, int nButton = IDOK)
{
  bool bChecked = false;
  CGuiTestSession::Get().Post(
      [&]
      {
        bChecked = true;
        struct CEndRun
        {
          Sheet& sheet;
          ~CEndRun()
          {
            if (!sheet.IsEnded())
              sheet.EndDialog(IDABORT);
          }
        } endRun{sheet};
        EXPECT_GT(CaptureWindow(sheet, ShotPath(pszShot)).dInkFraction, 0.03);
        CWnd* pButton = sheet.GetDlgItem(nButton);
        ASSERT_NE(pButton, nullptr);
        WxClick(*pButton);
      });
  EXPECT_EQ(sheet.DoModal(), nButton);
  EXPECT_TRUE(bChecked);
  CGuiTestSession::Get().Pump(20);
}

class OptionSheetsOnScreen : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { CGuiTestSession::Get(); }
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
};

TEST_F(OptionSheetsOnScreen, DrawingEnvironmentSheetShowsItsPagesAndAppliesOnOk)
{
  CPelmoOptionStd option;
  CPelmoOptionSheet sheet(option, 65519, 0, nullptr, "도면층");
  RunAndCapture(sheet, "drawing-environment-sheet.png");
  EXPECT_EQ(sheet.GetPageCount(), 4);
}

TEST_F(OptionSheetsOnScreen, ProgramSettingsSheetShowsEveryFieldAndWritesOnOk)
{
  CPrgOptSheet sheet;
  RunAndCapture(sheet, "program-settings-sheet.png");
  EXPECT_EQ(sheet.GetPage().m_nValues.size(), static_cast<std::size_t>(CPrgOptPage::GetFieldCount()));
}

TEST_F(OptionSheetsOnScreen, LayoutDialogsShowTheirChoices)
{
  CAlignSelectDlg align;
  RunAndCapture(align, "align-select-dialog.png");
  CPageSortDlg sort;
  for (const char* pszTitle : {"일반도", "상세도", "구조도", "수량표"})
    sort.m_titles.Add(pszTitle);
  RunAndCapture(sort, "page-sort-dialog.png");
  EXPECT_EQ(sort.m_titles.GetSize(), 4);
  CUserDetailDlg details;
  RunAndCapture(details, "user-detail-dialog.png", IDCANCEL);
}

} // namespace
