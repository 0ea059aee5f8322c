// The quantity option dialog and the user-quantity editor on screen: the sheet with its six tabs and
// the site combo's check-box popup open with two of three sites checked, a click in the popup that
// toggles a site and leaves it open; the editor's grid of a work group's records.
#include "Report/ReportFixture.h"

#include "GuiTestSession.h"
#include "Screenshot.h"

#include "FrontEnd/PeerRegistry.h"
#include "FrontEnd/WxText.h"
#include "Options/KsarBMOptDlg.h"

#include "Editor/DialogUserBM.h"
#include "MessageBox.h"

#include <wx/combo.h>
#include <wx/grid.h>

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
CRect RectIn(CWnd& top, CWnd& child)
{
  // The result is in the client coordinates of the top window, which is how the tests address its
  // captured picture.
  CRect rect;
  child.GetWindowRect(&rect);
  top.ScreenToClient(&rect);
  return rect;
}

TEST(QuantityOptionsGui, SixTabsAndTheSiteComboOpen)
{
  CGuiTestSession::Get();
  // Message boxes are recorded instead of shown, so none can stop the test waiting for a click.
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CReportFixture f{3};
  // Calculation of everything is off and the third site is switched off, which leaves two of three
  // sites checked. This is done before the dialog receives the settings and is created.
  f.root.m_bAllCalc = 0;
  f.root.m_nArrCalcBM[2] = 0;
  CKsarBMOptDlg dlg;
  dlg.SetOutBMStd(&f.root);
  ASSERT_TRUE(dlg.Create(CKsarBMOptDlg::IDD, nullptr));
  ASSERT_NE(dlg.GetSheet(), nullptr);
  dlg.ShowWindow(SW_SHOW);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(dlg));
  CCheckComboBox& sites = dlg.GetSheet()->m_pageGen.GetSiteCombo();
  EXPECT_TRUE(sites.IsWindowEnabled());
  auto* pCtrl = dynamic_cast<wxComboCtrl*>(GetRealisedWindow(&sites));
  ASSERT_NE(pCtrl, nullptr) << "realised as a combo control with a popup";
  EXPECT_EQ(FromWx(pCtrl->GetValue()), sites.GetCheckedText());
  // The comma in front shows that the second site follows another one in the field's text.
  EXPECT_NE(sites.GetCheckedText().Find(", 가시설2 - "), -1);
  pCtrl->Popup();
  CGuiTestSession::Get().Pump(400);
  ASSERT_TRUE(pCtrl->IsPopupShown());
  EXPECT_TRUE(sites.GetDroppedState());

  const CScreenshotStats shot = CaptureWindow(dlg, ShotPath("quantity-options.png"));
  ASSERT_GT(shot.nWidth, 0);
  CTabCtrl* pTab = dlg.GetSheet()->GetTabControl();
  ASSERT_NE(pTab, nullptr);
  EXPECT_EQ(pTab->GetItemCount(), 6);
  EXPECT_TRUE(shot.HasInkIn(RectIn(dlg, *pTab))) << "the tab captions are drawn";
  CRect rcList = RectIn(dlg, sites);
  // Moves from the field to the list under it: the top goes down by the field's height and 2
  // pixels, and a band 40 pixels high is searched for ink.
  rcList.top += pCtrl->GetSize().y + 2;
  rcList.bottom = rcList.top + 40;
  EXPECT_TRUE(shot.HasInkIn(rcList)) << "the open list below the field";

  // A click on the third item toggles it; the popup stays open.
  wxWindow* pList = pCtrl->GetPopupControl()->GetControl();
  wxMouseEvent press(wxEVT_LEFT_DOWN);
  // Three items share the height, so the third reaches from 4/6 to 6/6 and its middle is at 5/6.
  // In a list 60 pixels high that is y = 50.
  press.SetPosition(wxPoint(20, pList->GetClientSize().y * 5 / 6));
  press.SetEventObject(pList);
  // The event goes straight to the list's handler, so the click does not depend on where the real
  // pointer is or which window has the focus.
  pList->GetEventHandler()->ProcessEvent(press);
  CGuiTestSession::Get().Pump(100);
  // The third site started unchecked, so a single toggle has to check it.
  EXPECT_TRUE(sites.GetCheck(2));
  EXPECT_TRUE(pCtrl->IsPopupShown());
  pCtrl->Dismiss();
  CGuiTestSession::Get().Pump(100);
  EXPECT_FALSE(sites.GetDroppedState());
  EXPECT_EQ(FromWx(pCtrl->GetValue()), sites.GetCheckedText());

  // Every other page on screen, with ink where the page lies.
  const char* names[] = {"temporary", "earthwork", "other", "grouting", "machinery"};
  // Page 0 was captured above, so the loop starts at 1 and reads names[i - 1]. The array has five
  // entries for the six tabs; a new page needs a name here too.
  for (int i = 1; i < CKsarOutBMSheet::kPages; ++i)
  {
    SCOPED_TRACE(names[i - 1]);
    ASSERT_TRUE(dlg.GetSheet()->SetActivePage(i));
    CGuiTestSession::Get().Pump(200);
    CString name;
    name.Format("quantity-options-%s.png", names[i - 1]);
    const CScreenshotStats page = CaptureWindow(dlg, ShotPath(name));
    ASSERT_GT(page.nWidth, 0);
    EXPECT_TRUE(page.HasInkIn(RectIn(dlg, *dlg.GetSheet()->GetOptPage(i))));
  }
  dlg.DestroyWindow();
  CGuiTestSession::Get().Pump(50);
}

TEST(QuantityOptionsGui, TheUserQuantityEditor)
{
  CGuiTestSession::Get();
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CReportFixture f{1};
  f.ComputeAndBuild();
  // The third node of kind 1 is expected to be one with records; the asserts stop the test if the
  // tree is built in another order and the node has none.
  BMTREE_INFO* pBasis = (*f.pDlg->GetArrBMTreeInfo(1))[2];
  ASSERT_NE(pBasis, nullptr);
  ASSERT_NE(pBasis->pArrBMData, nullptr);
  CDialogUserBM editor;
  // The editor is given the fixture's own record list before it is created. The fixture is
  // declared first and so outlives the editor.
  editor.SetBM(pBasis->pArrBMData);
  ASSERT_TRUE(editor.Create(CDialogUserBM::IDD, nullptr));
  editor.ShowWindow(SW_SHOW);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(editor));
  CGuiTestSession::Get().Pump(300);
  CWnd* pGrid = editor.GetDlgItem(CDialogUserBM::IDC_GRID);
  ASSERT_NE(pGrid, nullptr);
  auto* pWxGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(pGrid));
  ASSERT_NE(pWxGrid, nullptr);
  // The grid has one title row above the records, so four records make five rows.
  EXPECT_EQ(pWxGrid->GetNumberRows(), 1 + static_cast<int>(pBasis->pArrBMData->GetSize()));
  const CScreenshotStats shot = CaptureWindow(editor, ShotPath("quantity-user-editor.png"));
  ASSERT_GT(shot.nWidth, 0);
  CRect rcTitle = RectIn(editor, *pGrid);
  EXPECT_TRUE(shot.HasInkIn(rcTitle));
  // The rectangle is the whole grid at first; cut to its top 24 pixels it covers the title row
  // alone, so ink in the records cannot satisfy the second check.
  rcTitle.bottom = rcTitle.top + 24;
  EXPECT_TRUE(shot.HasInkIn(rcTitle)) << "the title row";
  editor.DestroyWindow();
  CGuiTestSession::Get().Pump(50);
}

} // namespace
