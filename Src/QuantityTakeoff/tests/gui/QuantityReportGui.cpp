// The quantity report on screen: the realised dialog over a host window on the computed quantity
// fixture project, two previews side by side (a summary and a basis), the earthwork account, and a
// workbook output while it runs and after it.
#include "Report/ReportFixture.h"

#include "GuiTestSession.h"
#include "Screenshot.h"

#include "FrontEnd/PeerRegistry.h"

#include "Controls/ComboBox.h"
#include "DialogTemplates.h"
#include "MessageBox.h"
#include "Window/Styles.h"

#include <wx/grid.h>

#include "Viewer/WmfViewerDlg.h"
#include "Workbook/BMWorkbookJob.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace ksar::test;

namespace
{

// Drives the quantity report dialog the way a user would and checks what reaches the screen. Each
// test calls CGuiTestSession::Get() before it builds a CReportOnScreen, which computes the fixture
// project and lays the dialog over its host. A test then picks tree nodes out of the dialog's
// lists by kind and title, or gathers them for an output job. The two preview tests load nodes
// with SetDataInit and pump until painted before they look at the screenshot or the realised grid.
// The output test pumps until m_bPrinting drops.
constexpr UINT kHostTemplate = 31901;

// Goes through screen coordinates, so the rectangles of two grids can be compared with each other
// and handed to HasInkIn for a capture of the parent.
CRect ClientRectOf(CWnd& parent, CWnd& child)
{
  CRect rect;
  child.GetWindowRect(&rect);
  parent.ScreenToClient(&rect);
  return rect;
}

// The report laid over a host window's client area as the view lays it.
struct CReportOnScreen
{
  // The order matters: the project is computed before the report is created, and the template is
  // registered before the host is created from it. CreateReport is checked with EXPECT because a
  // fatal gtest assertion cannot be used in a constructor, so a failure is recorded and the set-up
  // goes on.
  CReportOnScreen()
  {
    f.ComputeAndBuild();
    dialog_test::RegisterTemplate(kHostTemplate, CSize(600, 360), {}, WS_POPUP | WS_CAPTION, "수량 출력");
    host.Create(kHostTemplate);
    EXPECT_TRUE(f.pDlg->CreateReport(&host));
    CRect client;
    host.GetClientRect(&client);
    f.pDlg->MoveWindow(&client);
    f.pDlg->ShowWindow(SW_SHOW);
    host.ShowWindow(SW_SHOW);
  }
  // The report goes before the host that is its parent, and the last pump handles messages still
  // queued while the members exist.
  ~CReportOnScreen()
  {
    f.pDlg->DestroyWindow();
    host.DestroyWindow();
    CGuiTestSession::Get().Pump(50);
  }
  // Finds the first node of the list whose title matches exactly, or null when none does; the
  // tests assert on the result before they load it into a preview.
  BMTREE_INFO* Node(LONG nKind, const char* strTitle)
  {
    const CBMTreeInfoList& list = *f.pDlg->GetArrBMTreeInfo(nKind);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      if (list[i]->strTitle == strTitle)
        return list[i];
    return nullptr;
  }

  // Declared first, so it is constructed before the dialog and the host and destroyed after them:
  // the message box service is in place through set-up and teardown.
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CReportFixture f{1};
  CDialog host;
};

TEST(QuantityReportGui, TwoPreviewsSideBySide)
{
  CGuiTestSession::Get();
  CReportOnScreen s;
  auto* pCombo = dynamic_cast<CComboBox*>(s.f.pDlg->GetDlgItem(CKsarOutBMDlg::IDC_COMBO_PREVIEW));
  ASSERT_NE(pCombo, nullptr);
  // Index 1 is the second entry of the combo box and switches the dialog to two previews, as the
  // count asserted below confirms.
  pCombo->UserSelect(1);
  s.f.pDlg->CheckRadioButton(CKsarOutBMDlg::IDC_RADIO_VERTICAL, CKsarOutBMDlg::IDC_RADIO_HORIZONTAL,
                             CKsarOutBMDlg::IDC_RADIO_HORIZONTAL);
  // CheckRadioButton only changes the marks and raises no click, so the command is sent by hand to
  // make the dialog rearrange.
  s.f.pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(CKsarOutBMDlg::IDC_RADIO_HORIZONTAL, BN_CLICKED), 0);
  ASSERT_EQ(s.f.pDlg->GetPreviewCount(), 2);
  ASSERT_EQ(s.f.pDlg->GetArrange(), 1);
  BMTREE_INFO* pSummary = s.Node(0, "가시설1 - 전체 수량집계");
  BMTREE_INFO* pBasis = s.Node(1, "가시설1 - 흙막이공 산출근거");
  ASSERT_NE(pSummary, nullptr);
  ASSERT_NE(pBasis, nullptr);
  s.f.pDlg->SetDataInit(pSummary, 0);
  s.f.pDlg->SetDataInit(pBasis, 1);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(s.host));
  // A further pump after the first paint gives later repaints time to land before the capture.
  CGuiTestSession::Get().Pump(300);

  CGridCtrlMng& left = s.f.pDlg->GetGrid(0);
  CGridCtrlMng& right = s.f.pDlg->GetGrid(1);
  const CRect rcLeft = ClientRectOf(s.host, left);
  const CRect rcRight = ClientRectOf(s.host, right);
  // One pixel of overlap is allowed: a left grid ending at 300 passes with the right one starting
  // at 299 and fails with 298.
  EXPECT_LE(rcLeft.right, rcRight.left + 1) << "side by side";
  EXPECT_EQ(rcLeft.top, rcRight.top);
  const CScreenshotStats shot = CaptureWindow(s.host, ShotPath("quantity-dialog.png"));
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_TRUE(shot.HasInkIn(rcLeft));
  EXPECT_TRUE(shot.HasInkIn(rcRight));
  // The title rows carry the Korean titles in the realised grids.
  auto* pLeft = dynamic_cast<wxGrid*>(GetRealisedWindow(&left));
  auto* pRight = dynamic_cast<wxGrid*>(GetRealisedWindow(&right));
  ASSERT_NE(pLeft, nullptr);
  ASSERT_NE(pRight, nullptr);
  EXPECT_EQ(pLeft->GetNumberRows(), left.GetRowCount());
  EXPECT_EQ(pRight->GetNumberCols(), 6);
  // The top 30 pixels of the right grid are checked separately, since ink anywhere in its body
  // would already satisfy the check of the whole rectangle.
  CRect rcTitle = rcRight;
  rcTitle.bottom = rcTitle.top + 30;
  EXPECT_TRUE(shot.HasInkIn(rcTitle)) << "the basis title row is drawn";
}

TEST(QuantityReportGui, TheEarthworkAccount)
{
  CGuiTestSession::Get();
  CReportOnScreen s;
  BMTREE_INFO* pAccount = s.Node(5, "가시설1 - 토공량 계산");
  ASSERT_NE(pAccount, nullptr);
  // The account goes into preview 0 of a dialog left in its initial arrangement; no combo box or
  // radio button is touched here.
  s.f.pDlg->SetDataInit(pAccount, 0);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(s.host));
  CGuiTestSession::Get().Pump(300);
  CGridCtrlMng& grid = s.f.pDlg->GetGrid(0);
  const CScreenshotStats shot = CaptureWindow(s.host, ShotPath("quantity-account.png"));
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_TRUE(shot.HasInkIn(ClientRectOf(s.host, grid)));
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(pGrid->GetNumberRows(), 7);
  EXPECT_EQ(pGrid->GetCellValue(0, 0), wxString::FromUTF8("측 점"));
}

TEST(QuantityReportGui, TheWorkbookOutputRunsAndEndsWithItsFiguresInTheViewer)
{
  CGuiTestSession::Get();
  CReportOnScreen s;
  std::vector<const BMTREE_INFO*> nodes;
  // Gathers the nodes of the lists of each kind, leaving out headings and those that
  // CheckEmptyTreeInfoSum reports as empty.
  for (LONG k = 0; k < CKsarOutBMDlg::kKinds; ++k)
    for (INT_PTR i = 0; i < s.f.pDlg->GetArrBMTreeInfo(k)->GetSize(); ++i)
      if (const BMTREE_INFO* p = s.f.pDlg->GetArrBMTreeInfo(k)->GetAt(i);
          p->nType != BMTREE_INFO::kHeading && !s.f.pDlg->CheckEmptyTreeInfoSum(p))
        nodes.push_back(p);
  const TempDir dir;
  ASSERT_TRUE(s.f.pDlg->StartWorkbookOutput(s.f.pDlg->MakeWorkbookJob(nodes, dir.File("q.xlsx").c_str())));
  // Read before anything is pumped: the start call has returned with the output still under way,
  // the button offers to cancel and printing is disabled.
  CString strText;
  s.f.pDlg->GetDlgItem(CKsarOutBMDlg::IDC_BUTTON_CANCEL)->GetWindowText(strText);
  EXPECT_EQ(strText, "출력 취소");
  EXPECT_FALSE(s.f.pDlg->GetDlgItem(CKsarOutBMDlg::IDC_BUTTON_PRINT)->IsWindowEnabled());
  CGuiTestSession::Get().Pump(100);
  CaptureWindow(s.host, ShotPath("quantity-output-running.png"));
  // The loop pumps instead of sleeping, so the dialog goes on handling messages while the output
  // runs. It also ends after 120 seconds, which the assertion below tells apart from a finished
  // output.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (s.f.pDlg->m_bPrinting && std::chrono::steady_clock::now() < until)
    CGuiTestSession::Get().Pump(20);
  ASSERT_FALSE(s.f.pDlg->m_bPrinting);
  CGuiTestSession::Get().Pump(200);
  s.f.pDlg->GetDlgItem(CKsarOutBMDlg::IDC_STATIC_STATUS)->GetWindowText(strText);
  EXPECT_EQ(strText, "출력완료...");
  // The button that offered to cancel now offers to open the output file.
  s.f.pDlg->GetDlgItem(CKsarOutBMDlg::IDC_BUTTON_CANCEL)->GetWindowText(strText);
  EXPECT_EQ(strText, "출력파일 열기");
  const CScreenshotStats shot = CaptureWindow(s.host, ShotPath("quantity-output-done.png"));
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_FALSE(CWmfViewerDlg::GetInstance().GetFigures().empty()) << "the figures are in the viewer";
}

} // namespace
