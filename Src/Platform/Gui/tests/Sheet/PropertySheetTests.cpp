// A property sheet on screen: its tab strip shows one tab per page, a page's panel is made on the
// page's first activation at the model's page area, controls the sheet adds beside the standard
// buttons sit at the model's positions, and OK ends the modal run with IDOK.
#include "GuiTestSession.h"
#include "Screenshot.h"
#include "WidgetInput.h"

#include "FrontEnd/PeerRegistry.h"
#include "Peers/WxTabStrip.h"
#include "Controls/Button.h"
#include "Dialog/DataExchange.h"
#include "Dialog/PropertySheet.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
constexpr UINT IDD_PAGE_GENERAL = 33301, IDD_PAGE_DETAIL = 33302;
constexpr UINT IDC_PAGE_EDIT = 33311, IDC_SHEET_EXTRA = 33321;

void RegisterPage(UINT nIDD, const char* caption, CSize size)
{
  CDialogItem edit;
  edit.nID = IDC_PAGE_EDIT;
  edit.kind = DialogItemKind::Edit;
  edit.rect = {7, 7, 120, 19};
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = caption;
  t.size = size;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD;
  t.items = {edit};
  CResourceTable::Get().RegisterDialogTemplate(t);
}

class CTextPage : public CPropertyPage
{
public:
  explicit CTextPage(UINT nIDD) : CPropertyPage(nIDD) {}
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_PAGE_EDIT, m_strText); }
  CString m_strText = "값";
};

// A sheet with a button of its own at the left of the button row, as some of the program's sheets.
class CExtraButtonSheet : public CPropertySheet
{
public:
  CExtraButtonSheet() : CPropertySheet("설정")
  {
    AddPage(&m_general);
    AddPage(&m_detail);
  }
  BOOL OnInitDialog() override
  {
    CPropertySheet::OnInitDialog();
    CRect client;
    GetClientRect(client);
    m_extra.Create("기본값", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                   CRect(7, client.bottom - 27, 82, client.bottom - 3), this, IDC_SHEET_EXTRA);
    return TRUE;
  }

  CTextPage m_general{IDD_PAGE_GENERAL};
  CTextPage m_detail{IDD_PAGE_DETAIL};
  CButton m_extra;
};

wxRect ModelRectInParent(CWnd& wnd)
{
  CRect rect;
  wnd.GetWindowRect(rect);
  GetModelParent(wnd)->ScreenToClient(rect);
  return {rect.left, rect.top, rect.Width(), rect.Height()};
}

class PlatformGuiPropertySheet : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    RegisterPage(IDD_PAGE_GENERAL, "일반", {180, 90});
    RegisterPage(IDD_PAGE_DETAIL, "상세", {200, 110});
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
};

TEST_F(PlatformGuiPropertySheet, TabsPagesExtraButtonAndOk)
{
  CExtraButtonSheet sheet;
  bool bChecked = false;
  CGuiTestSession::Get().Post([&] {
    bChecked = true;
    // A failed check still ends the run.
    struct CEndRun
    {
      CPropertySheet& sheet;
      ~CEndRun()
      {
        if (!sheet.IsEnded())
          sheet.EndDialog(IDABORT);
      }
    } endRun{sheet};
    auto* pStrip = dynamic_cast<CWxTabStrip*>(GetRealisedWindow(sheet.GetTabControl()));
    ASSERT_NE(pStrip, nullptr);
    EXPECT_FALSE(pStrip->GetTabRect(1).IsEmpty());
    // The first page is realised at the page area; the second has no window yet.
    ASSERT_NE(GetRealisedWindow(&sheet.m_general), nullptr);
    EXPECT_TRUE(GetRealisedWindow(&sheet.m_general)->IsShown());
    EXPECT_EQ(sheet.m_detail.GetSafeHwnd(), nullptr);
    const CRect& rcPage = sheet.GetLayout().rcPage;
    EXPECT_EQ(GetRealisedWindow(&sheet.m_general)->GetPosition(), wxPoint(rcPage.left, rcPage.top));

    ASSERT_TRUE(WxSelect(*sheet.GetTabControl(), 1));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    wxWindow* pDetail = GetRealisedWindow(&sheet.m_detail);
    ASSERT_NE(pDetail, nullptr) << "the first activation realises the page";
    EXPECT_TRUE(pDetail->IsShown());
    EXPECT_FALSE(GetRealisedWindow(&sheet.m_general)->IsShown());
    EXPECT_EQ(pDetail->GetPosition(), wxPoint(rcPage.left, rcPage.top));

    // The sheet's own button and the standard ones sit where the model put them, in one row.
    wxWindow* pExtra = GetRealisedWindow(&sheet.m_extra);
    ASSERT_NE(pExtra, nullptr);
    EXPECT_EQ(pExtra->GetRect(), ModelRectInParent(sheet.m_extra));
    CWnd* pOk = sheet.GetDlgItem(IDOK);
    ASSERT_NE(pOk, nullptr);
    EXPECT_EQ(GetRealisedWindow(pOk)->GetRect(), ModelRectInParent(*pOk));
    EXPECT_TRUE(pExtra->GetRect().GetBottom() >= GetRealisedWindow(pOk)->GetRect().GetTop() &&
                pExtra->GetRect().GetTop() <= GetRealisedWindow(pOk)->GetRect().GetBottom());

    const CString shot((std::filesystem::path(CGuiTestSession::Get().GetScreenshotFolder().str()) / "property-sheet.png").string().c_str());
    EXPECT_GT(CaptureWindow(sheet, shot).dInkFraction, 0.03);
    WxClick(*pOk);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(bChecked);
  CGuiTestSession::Get().Pump(20);
}
} // namespace
