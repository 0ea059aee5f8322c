// The output dialog as the user drives it: what it shows on opening, the three modes, a refusal
// before the save prompt, a whole run with print turned into "출력 취소" and close locked, and
// the saved workbook opened afterwards.
#include "Dialog/OutDesignDlg.h"
#include "Root/KsarOutDesignStd.h"
#include "Root/OutDesignItemList.h"

#include "Fixture/CheckedSections.h"
#include "Fixture/ReportRun.h"

#include "Controls/ComboBox.h"
#include "FileDialogService.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "ShellService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace ksar::test;

namespace
{
using D = COutDesignDlg;

// Both tests drive the dialog from inside its modal loop: a script is registered for the dialog's
// ID, DoModal opens the dialog, and the lambda then clicks and reads controls until it closes it
// with IDOK. The dialog belongs to the report manager in CReportRun, so the fixture has to stay
// alive throughout. The second test also swaps the file dialog, message box and shell services for
// recording ones, so no real prompt or program opens. Its report runs in the background and only
// moves on to its end state while the test pumps the message bus.
CString TextOf(const CDialogDriver& dlg, UINT nID)
{
  CString s;
  dlg.Item(nID)->GetWindowText(s);
  return s;
}

BOOL Enabled(const CDialogDriver& dlg, UINT nID)
{
  return dlg.Item(nID)->IsWindowEnabled();
}

BOOL Visible(const CDialogDriver& dlg, UINT nID)
{
  return dlg.Item(nID)->IsWindowVisible();
}

// Pumps the bus until the run has ended, at most a minute.
bool PumpUntilIdle(const COutDesignDlg& dlg)
{
  // The steady clock keeps the limit right when the system time changes.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (dlg.IsRunning() && std::chrono::steady_clock::now() < until)
  {
    // The run reports through posted messages, and this thread has to deliver them; waiting
    // without dispatching would never see the run end.
    CMessageBus::Global().DispatchPosted();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Asks the dialog again instead of looking at the clock, so a run that ends on the last pass
  // still counts as finished.
  return !dlg.IsRunning();
}
} // namespace

TEST(ReportOutputDialog, OpeningAndTheModes)
{
  CReportRun run(std::make_shared<CStrutDeckSection>());
  COutDesignDlg& dlg = *run.m_std.m_pOutDesignDlg;
  // Has to be in place before DoModal, which is what runs it. The lambda captures by reference, so
  // run and dlg are declared first.
  CScopedModalScript script(D::IDD,
                            [&](CDialogDriver& d)
                            {
                              EXPECT_EQ(TextOf(d, D::IDC_COMBO_SITE), "가시설 1 : 가시설1");
                              EXPECT_FALSE(Enabled(d, D::IDC_COMBO_SITE)) << "the report's site is the program's";
                              EXPECT_EQ(d.Window().GetCheckedRadioButton(D::IDC_RADIO_ONE, D::IDC_RADIO_ALL),
                                        static_cast<int>(D::IDC_RADIO_ONE));
                              auto* pSides = dynamic_cast<CComboBox*>(d.Item(D::IDC_COMBO_SIDE));
                              // A failed ASSERT leaves only this lambda, not the test. The checks
                              // after DoModal still run.
                              ASSERT_NE(pSides, nullptr);
                              ASSERT_EQ(pSides->GetCount(), 1);
                              EXPECT_EQ(pSides->GetCurSel(), 0);
                              EXPECT_EQ(TextOf(d, D::IDC_COMBO_SIDE), "가시설 1 : 가시설1->SEC-1");
                              EXPECT_TRUE(dlg.GetCheckCombo().GetCheck(0));
                              EXPECT_TRUE(Enabled(d, D::IDC_COMBO_SIDE));
                              EXPECT_FALSE(Enabled(d, D::IDC_COMBO_CHECK));
                              EXPECT_FALSE(Visible(d, D::IDC_PROGRESS));
                              EXPECT_FALSE(Visible(d, D::IDC_STATIC_STATUS));
                              EXPECT_FALSE(Enabled(d, D::IDC_BUTTON_OPEN)) << "nothing written yet";
                              EXPECT_EQ(TextOf(d, D::IDC_BUTTON_PRINT), "출력(&P)");

                              d.Click(D::IDC_RADIO_CHECKED);
                              EXPECT_EQ(dlg.GetMode(), 1);
                              EXPECT_FALSE(Enabled(d, D::IDC_COMBO_SIDE));
                              EXPECT_TRUE(Enabled(d, D::IDC_COMBO_CHECK));
                              d.Click(D::IDC_RADIO_ALL);
                              EXPECT_EQ(dlg.GetMode(), 2);
                              EXPECT_FALSE(Enabled(d, D::IDC_COMBO_SIDE));
                              EXPECT_FALSE(Enabled(d, D::IDC_COMBO_CHECK));
                              d.Click(IDOK);
                            });
  dlg.DoModal();
  // Without this the test could pass with none of the lambda's checks having run.
  EXPECT_TRUE(script.WasUsed());
  ASSERT_EQ(run.m_std.m_pEtcList->GetItemSize(), 1) << "the other options get their entry";
  EXPECT_EQ(run.m_std.m_pEtcList->GetItemName(0), "단면가정 삽도에 지질주상도 포함");
  EXPECT_FALSE(run.m_std.m_pEtcList->GetItemCheck(0));
}

TEST(ReportOutputDialog, ARunFromPrintToTheOpenedWorkbook)
{
  CReportRun run(std::make_shared<CStrutDeckSection>());
  // The report reads the engine's result files, so the analysis comes before any print.
  ASSERT_TRUE(run.Analyse());
  COutDesignDlg& dlg = *run.m_std.m_pOutDesignDlg;
  // The scope object takes ownership and the raw pointer is kept only to read the recorded calls.
  // The scopes live to the end of the test, so the pointers still hold after DoModal returns.
  auto* pFiles = new CScriptedFileDialogs();
  CScopedFileDialogService files{std::unique_ptr<IFileDialogService>(pFiles)};
  auto* pBox = new CRecordingMessageBox();
  CScopedMessageBoxService boxes{std::unique_ptr<IMessageBoxService>(pBox)};
  auto* pShell = new CRecordingShell();
  CScopedShellService shell{std::unique_ptr<IShellService>(pShell)};
  const std::string target = run.m_dir.File("report.xlsx");
  // The answer is queued before the script runs. One is enough, because the refused first print
  // never reaches the file dialog.
  pFiles->AddAnswer(target.c_str());

  CScopedModalScript script(
      D::IDD,
      [&](CDialogDriver& d)
      {
        // Mode 1 with nothing checked is refused before any prompt.
        d.Click(D::IDC_RADIO_CHECKED);
        // The side is ticked when the dialog opens, so it has to be unticked to get an empty
        // selection.
        dlg.GetCheckCombo().SetCheck(0, FALSE);
        d.Click(D::IDC_BUTTON_PRINT);
        ASSERT_EQ(pBox->Calls().size(), 1u);
        EXPECT_EQ(pBox->Calls()[0].text, "출력할 가시설이 없습니다.");
        EXPECT_TRUE(pFiles->Requests().empty());

        // Mode 0 takes its side from the combo box, so the box unticked above does not stop this
        // run.
        d.Click(D::IDC_RADIO_ONE);
        d.Click(D::IDC_BUTTON_PRINT);
        ASSERT_EQ(pFiles->Requests().size(), 1u);
        const CFileDialogRequest& request = pFiles->Requests()[0];
        EXPECT_EQ(request.kind, FileDialogKind::Save);
        EXPECT_EQ(request.strTitle, "엑셀 파일저장");
        EXPECT_TRUE(request.bOverwritePrompt);
        // The side's label "가시설1->SEC-1" becomes "가시설1_SEC-1" with "_계산서" added; the proposal
        // carries no extension.
        EXPECT_EQ(request.strInitialFile, "가시설1_SEC-1_계산서");
        EXPECT_EQ(std::filesystem::path(request.strInitialFolder.GetString()), run.m_dir.Path())
            << "beside the project file";
        // The locked state checked next exists only during a run, so the test stops here if none
        // started.
        ASSERT_TRUE(dlg.IsRunning());
        EXPECT_EQ(TextOf(d, D::IDC_BUTTON_PRINT), "출력 취소");
        EXPECT_FALSE(Enabled(d, IDOK));
        EXPECT_FALSE(Enabled(d, D::IDC_BUTTON_OPTION));
        EXPECT_TRUE(Visible(d, D::IDC_PROGRESS));
        d.Click(IDOK);
        EXPECT_TRUE(d.Window().GetSafeHwnd()) << "close is refused while the run goes";

        ASSERT_TRUE(PumpUntilIdle(dlg));
        EXPECT_EQ(TextOf(d, D::IDC_BUTTON_PRINT), "출력(&P)");
        EXPECT_TRUE(Enabled(d, IDOK));
        EXPECT_FALSE(Visible(d, D::IDC_PROGRESS));
        // Call 0 is the earlier refusal, so the completion text is call 1, and a count of two also
        // shows that no error box came between.
        ASSERT_EQ(pBox->Calls().size(), 2u);
        EXPECT_EQ(pBox->Calls()[1].text, "출력을 완료했습니다.");
        ASSERT_TRUE(Enabled(d, D::IDC_BUTTON_OPEN));
        d.Click(D::IDC_BUTTON_OPEN);
        d.Click(IDOK);
      });
  dlg.DoModal();
  EXPECT_TRUE(script.WasUsed());
  EXPECT_TRUE(std::filesystem::exists(target));
  ASSERT_EQ(pShell->Calls().size(), 1u);
  // The shell gets the very path the file dialog answered with, and one call shows that finishing
  // the run did not open the workbook by itself.
  EXPECT_EQ(pShell->Calls()[0].strTarget.GetString(), target);
}
