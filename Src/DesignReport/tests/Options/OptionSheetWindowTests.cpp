// The report option sheet as the user drives it: the lists show the copies with their numbered
// rows and check marks, "전체해제" and OK store the marks, a bad rows-per-page text is refused on
// its page with its message, the use-default switch fills and locks the fields, Cancel keeps
// everything.
#include "Options/OutDesignOptionPages.h"
#include "Options/OutDesignOptionSheet.h"
#include "Root/KsarOutDesignStd.h"
#include "Root/OutDesignItemList.h"

#include "Fixture/TinyProject.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// The sheet runs modally inside Run, and the script acts while it is open: expectations in the
// lambda see the live controls, those after Run see what OK or Cancel left in the manager and the
// project. The driver handed to the script serves the tabs, OK and Cancel; a page's own controls
// need a second driver made on that page. The edit copies exist only during the run.
struct CSheetFixture
{
  CSheetFixture()
  {
    std.m_pDataStd = &project.Root();
    project.Root().m_bDefaultReportFormat = FALSE;
    // This font is not the built-in one, so the use-default switch visibly changes it.
    project.Root().m_strReportFont = "돋움";
    project.Root().m_nReportRowsPerPage = 46;
  }
  COutDesignOptionSheet& Sheet() { return *std.m_pOptionSheet; }
  CKsarDataStd& Root() { return project.Root(); }
  // Runs the sheet with the script; the sheet's result.
  BOOL Run(ModalScript script)
  {
    // The script has to be in place before RunOptions and stay until it returns, so the scope
    // covers the call.
    CScopedModalScript scoped(0, std::move(script));
    const BOOL bOk = Sheet().RunOptions(nullptr);
    // Without this check a sheet that never opened would skip the script and its expectations
    // unnoticed.
    EXPECT_TRUE(scoped.WasUsed());
    return bOk;
  }
  CTinyProject project{1};
  CKsarOutDesignStd std;
};

constexpr UINT kTab = AFX_IDC_TAB_CONTROL;
// This ID and the next belong to controls on the Excel page, so they are looked up on m_pageExcel
// and not on the sheet.
constexpr UINT kRows = 12001;
constexpr UINT kUseDefault = 5024;
} // namespace

TEST(ReportOptionSheet, ListsShowTheCopiesAndOkStoresTheMarks)
{
  CSheetFixture fx;
  // One mark is cleared beforehand, so the list must show the manager's marks and not simply all
  // of them set.
  fx.std.m_pItemList->SetItemCheck(3, FALSE);
  // A new manager has no other options; without this item the second page's list would be empty.
  fx.std.m_pEtcList->AddItem("단면가정 삽도에 지질주상도 포함", FALSE);
  const BOOL bOk = fx.Run(
      [&](CDialogDriver& dlg)
      {
        CListCtrl& items = fx.Sheet().m_pageItems.GetList();
        // A failed ASSERT in the lambda leaves only the script; the test itself goes on after Run.
        ASSERT_EQ(items.GetItemCount(), kDesignItemCount);
        // The number is the row index plus one, padded to three places: index 0 gives "  1." and
        // index 10 gives " 11.".
        EXPECT_EQ(items.GetItemText(0, 0), "  1. 표지");
        EXPECT_EQ(items.GetItemText(10, 0), " 11. 훍막이벽 설계");
        EXPECT_EQ(items.GetColumnHeading(0), "출력항목");
        EXPECT_TRUE(items.GetCheck(2));
        EXPECT_FALSE(items.GetCheck(3));
        EXPECT_TRUE(items.UserToggleCheck(3));
        CDialogDriver page(fx.Sheet().m_pageItems);
        EXPECT_TRUE(page.Click(COutDesignListPage::IDC_BUTTON_NONE));
        EXPECT_FALSE(items.GetCheck(0));
        // Made after the button cleared the list, this toggle leaves row 1 as the only mark, which
        // the loop after the run expects.
        EXPECT_TRUE(items.UserToggleCheck(1));
        EXPECT_TRUE(page.Click(COutDesignXLPropPage::IDC_CHECK_APPENDIX));
        dlg.SelectTab(kTab, 1);
        CListCtrl& etc = fx.Sheet().m_pageEtc.GetList();
        ASSERT_EQ(etc.GetItemCount(), 1);
        EXPECT_EQ(etc.GetItemText(0, 0), "단면가정 삽도에 지질주상도 포함") << "no number";
        EXPECT_TRUE(CDialogDriver(fx.Sheet().m_pageEtc).Click(COutDesignListPage::IDC_BUTTON_ALL));
        dlg.Ok();
      });
  ASSERT_TRUE(bOk);
  for (int i = 0; i < kDesignItemCount; ++i)
    EXPECT_EQ(fx.std.m_pItemList->GetItemCheck(i), i == 1) << i;
  EXPECT_TRUE(fx.std.m_pEtcList->GetItemCheck(0));
  EXPECT_FALSE(fx.std.IsAppendix()) << "the appendix box was cleared";
}

TEST(ReportOptionSheet, ARefusedFieldKeepsTheSheetOpenOnItsPage)
{
  CSheetFixture fx;
  // The service scope owns the box; the raw pointer is kept to read the recorded calls and is
  // valid while boxes lives.
  auto* pBox = new CRecordingMessageBox();
  CScopedMessageBoxService boxes{std::unique_ptr<IMessageBoxService>(pBox)};
  const BOOL bOk = fx.Run(
      [&](CDialogDriver& dlg)
      {
        dlg.SelectTab(kTab, 2);
        CDialogDriver page(fx.Sheet().m_pageExcel);
        EXPECT_TRUE(page.SetText(kRows, "쉰"));
        dlg.SelectTab(kTab, 0); // leaving the page keeps the text
        // OK is pressed from the first page, so the sheet itself has to bring the refused field's
        // page to the front.
        dlg.Ok();
        EXPECT_FALSE(dlg.Window().GetSafeHwnd() == nullptr);
        EXPECT_EQ(fx.Sheet().GetActivePage(), &fx.Sheet().m_pageExcel) << "the refused field's page";
        CWnd* pRows = fx.Sheet().m_pageExcel.GetDlgItem(kRows);
        ASSERT_NE(pRows, nullptr);
        CString strShown;
        pRows->GetWindowText(strShown);
        EXPECT_EQ(strShown, "쉰") << "the text is kept";
        // 300 is a number but above the limit of 200, so this OK is refused as well; only the 60
        // after it closes the sheet.
        page.SetText(kRows, "300");
        dlg.Ok();
        page.SetText(kRows, "60");
        dlg.Ok();
      });
  ASSERT_TRUE(bOk);
  const auto& calls = pBox->Calls();
  // Three OKs give two messages, as the accepted one shows none.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, "숫자를 입력하십시오.");
  EXPECT_NE(calls[1].text.Find("200"), -1) << calls[1].text;
  EXPECT_EQ(fx.Root().m_nReportRowsPerPage, 60);
}

TEST(ReportOptionSheet, TheUseDefaultSwitchFillsAndLocksTheFieldsAndCancelKeepsTheProject)
{
  CSheetFixture fx;
  fx.Root().m_dReportMargin[0] = 2.5;
  const BOOL bOk = fx.Run(
      [&](CDialogDriver& dlg)
      {
        dlg.SelectTab(kTab, 2);
        CWnd& page = fx.Sheet().m_pageExcel;
        CString s;
        page.GetDlgItem(5025)->GetWindowText(s);
        EXPECT_EQ(s, "2.5") << "the stored precision";
        page.GetDlgItem(5022)->GetWindowText(s);
        EXPECT_EQ(s, "돋움");
        EXPECT_TRUE(page.GetDlgItem(5022)->IsWindowEnabled());
        CDialogDriver driver(page);
        // 46 is both the stored and the built-in row count. Typing 80 first makes the later "46"
        // prove that the switch filled the field.
        EXPECT_TRUE(driver.SetText(kRows, "80"));
        EXPECT_TRUE(driver.Check(kUseDefault));
        page.GetDlgItem(5022)->GetWindowText(s);
        EXPECT_EQ(s, "굴림체");
        page.GetDlgItem(5025)->GetWindowText(s);
        EXPECT_EQ(s, "0.0");
        page.GetDlgItem(kRows)->GetWindowText(s);
        EXPECT_EQ(s, "46");
        // A braced list in a range-for needs one element type, hence the u suffix beside the UINT
        // constant.
        for (UINT nID : {5022u, 5023u, kRows, 5025u, 5026u, 5027u, 5028u})
          EXPECT_FALSE(page.GetDlgItem(nID)->IsWindowEnabled()) << nID;
        dlg.Cancel();
      });
  EXPECT_FALSE(bOk);
  EXPECT_FALSE(fx.Root().m_bDefaultReportFormat);
  EXPECT_EQ(fx.Root().m_strReportFont, "돋움");
  EXPECT_DOUBLE_EQ(fx.Root().m_dReportMargin[0], 2.5);
  EXPECT_EQ(fx.Root().m_nReportRowsPerPage, 46);
  EXPECT_EQ(fx.Sheet().GetEdit(), nullptr) << "the copies went with the run";
}
