// The report output dialog and its option sheet on screen: the dialog in mode 1 with the check
// combo's list open, then each of the sheet's three pages opened from "옵션(&O)", with ink where the
// controls lie.
#include "Fixture/CheckedSections.h"
#include "Fixture/ReportRun.h"

#include "GuiTestSession.h"
#include "Screenshot.h"
#include "WidgetInput.h"

#include "Dialog/OutDesignDlg.h"
#include "Options/OutDesignOptionSheet.h"
#include "Root/KsarOutDesignStd.h"

#include "FrontEnd/PeerRegistry.h"
#include "MessageBox.h"

#include <wx/combo.h>
#include <wx/listctrl.h>

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
CRect RectIn(CWnd& top, CWnd& child)
{
  CRect rect;
  child.GetWindowRect(&rect);
  top.ScreenToClient(&rect);
  return rect;
}

TEST(ReportWindowsGui, TheOutputDialogAndTheThreeOptionPages)
{
  CGuiTestSession::Get();
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CReportRun run(std::make_shared<CStrutDeckSection>());
  COutDesignDlg& dlg = *run.m_std.m_pOutDesignDlg;
  COutDesignOptionSheet& sheet = *run.m_std.m_pOptionSheet;
  bool bDialogSeen = false;
  bool bSheetSeen = false;

  CGuiTestSession::Get().Post(
      [&]
      {
        // Mode 1 with the check combo's list open.
        WxClick(*dlg.GetDlgItem(COutDesignDlg::IDC_RADIO_CHECKED));
        EXPECT_EQ(dlg.GetMode(), 1);
        auto* pCombo = dynamic_cast<wxComboCtrl*>(GetRealisedWindow(&dlg.GetCheckCombo()));
        ASSERT_NE(pCombo, nullptr);
        EXPECT_TRUE(pCombo->IsEnabled());
        pCombo->Popup();
        CGuiTestSession::Get().Pump(400);
        EXPECT_TRUE(pCombo->IsPopupShown());
        const CScreenshotStats shot = CaptureWindow(dlg, ShotPath("report-output-dialog.png"));
        EXPECT_GT(shot.nWidth, 0);
        for (UINT nID : {COutDesignDlg::IDC_COMBO_SITE, COutDesignDlg::IDC_COMBO_CHECK,
                         COutDesignDlg::IDC_RADIO_CHECKED, COutDesignDlg::IDC_BUTTON_PRINT, static_cast<UINT>(IDOK)})
          EXPECT_TRUE(shot.HasInkIn(RectIn(dlg, *dlg.GetDlgItem(nID)))) << nID;
        pCombo->Dismiss();
        CGuiTestSession::Get().Pump(100);
        bDialogSeen = true;

        // The sheet runs modally inside this call; its pages are looked at from the next one.
        CGuiTestSession::Get().Post(
            [&]
            {
              const char* names[] = {"items", "etc", "excel"};
              for (int i = 0; i < 3; ++i)
              {
                SCOPED_TRACE(names[i]);
                ASSERT_TRUE(sheet.SetActivePage(i));
                CGuiTestSession::Get().Pump(250);
                CString name;
                name.Format("report-options-%s.png", names[i]);
                const CScreenshotStats page = CaptureWindow(sheet, ShotPath(name));
                ASSERT_GT(page.nWidth, 0);
                EXPECT_TRUE(page.HasInkIn(RectIn(sheet, *sheet.GetActivePage())));
              }
              auto* pList = dynamic_cast<wxListCtrl*>(GetRealisedWindow(&sheet.m_pageItems.GetList()));
              ASSERT_NE(pList, nullptr);
              EXPECT_TRUE(pList->HasCheckBoxes());
              EXPECT_EQ(pList->GetItemCount(), kDesignItemCount);
              EXPECT_TRUE(pList->IsItemChecked(0));
              // A page made after the sheet was shown realises its list too.
              auto* pEtc = dynamic_cast<wxListCtrl*>(GetRealisedWindow(&sheet.m_pageEtc.GetList()));
              ASSERT_NE(pEtc, nullptr);
              EXPECT_EQ(pEtc->GetItemCount(), 1);
              bSheetSeen = true;
              sheet.EndDialog(IDCANCEL);
            });
        WxClick(*dlg.GetDlgItem(COutDesignDlg::IDC_BUTTON_OPTION));
        dlg.EndDialog(IDOK);
      });
  dlg.DoModal();
  EXPECT_TRUE(bDialogSeen);
  EXPECT_TRUE(bSheetSeen);
}
} // namespace
