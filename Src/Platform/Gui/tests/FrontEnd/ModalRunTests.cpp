// Modal runs of realised dialogs: the model's EndDialog is the only way a run ends (a click on OK,
// the close box as Cancel), DoModal returns its code with the fields exchanged, and a dialog opened
// by a handler of a running one nests its own run.
#include "GuiTestSession.h"
#include "WidgetInput.h"

#include "FrontEnd/PeerRegistry.h"
#include "Host/WxMessageBox.h"
#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <vector>

namespace
{
constexpr UINT IDD_VALUE = 33201;
constexpr UINT IDC_VALUE = 33211, IDC_MORE = 33212;

CDialogItem Item(UINT nID, DialogItemKind kind, CRect rect, const char* caption = "")
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.rect = rect;
  item.strCaption = caption;
  return item;
}

void RegisterValueTemplate()
{
  CDialogTemplate t;
  t.nIDD = IDD_VALUE;
  t.strCaption = "값 입력";
  t.size = {160, 60};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items = {Item(IDC_VALUE, DialogItemKind::Edit, {7, 7, 100, 19}),
             Item(IDC_MORE, DialogItemKind::PushButton, {105, 7, 153, 21}, "더보기"),
             Item(IDOK, DialogItemKind::DefPushButton, {49, 39, 99, 53}, "확인"),
             Item(IDCANCEL, DialogItemKind::PushButton, {103, 39, 153, 53}, "취소")};
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// A value dialog; "더보기" opens a second one on top, whose value becomes this one's text.
class CValueDialog : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  explicit CValueDialog(std::function<void(CValueDialog&)> whileRunning, CWnd* pParent = nullptr)
      : CDialog(IDD_VALUE, pParent), m_whileRunning(std::move(whileRunning))
  {
  }

  BOOL OnInitDialog() override
  {
    CDialog::OnInitDialog();
    // What the user does once the dialog is on screen.
    if (m_whileRunning)
      CGuiTestSession::Get().Post([this] { m_whileRunning(*this); });
    return TRUE;
  }
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_VALUE, m_nValue); }
  void OnMore()
  {
    CValueDialog nested(m_nestedRun, this);
    nested.m_nValue = m_nValue + 1;
    m_nNestedResult = static_cast<int>(nested.DoModal());
    if (m_nNestedResult == IDOK)
      SetDlgItemInt(IDC_VALUE, static_cast<UINT>(nested.m_nValue));
  }

  int m_nValue = 5;
  int m_nNestedResult = -1;
  std::function<void(CValueDialog&)> m_nestedRun;

private:
  std::function<void(CValueDialog&)> m_whileRunning;
};

const CMessageMap* CValueDialog::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CValueDialog>(CDialog::GetThisMessageMap()).OnBnClicked(IDC_MORE, &CValueDialog::OnMore).Build();
  return &map;
}

CWnd& Control(CWnd& dialog, UINT nID) { return *dialog.GetDlgItem(static_cast<int>(nID)); }

class PlatformGuiModalRun : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    RegisterValueTemplate();
  }
  void TearDown() override { CGuiTestSession::Get().Pump(20); }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
};

TEST_F(PlatformGuiModalRun, PostedClickOnOkEndsTheRunWithTheFieldsSet)
{
  bool bShownModally = false;
  CValueDialog dialog([&](CValueDialog& running) {
    auto* pWidget = dynamic_cast<wxDialog*>(GetRealisedWindow(&running));
    bShownModally = pWidget && pWidget->IsModal();
    WxType(Control(running, IDC_VALUE), "42");
    WxClick(Control(running, IDOK));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(bShownModally);
  EXPECT_EQ(dialog.m_nValue, 42);
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST_F(PlatformGuiModalRun, CloseBoxIsCancelAndKeepsTheMember)
{
  CValueDialog dialog([](CValueDialog& running) {
    WxType(Control(running, IDC_VALUE), "42");
    wxCloseEvent close(wxEVT_CLOSE_WINDOW);
    close.SetCanVeto(true);
    wxWindow* pWidget = GetRealisedWindow(&running);
    close.SetEventObject(pWidget);
    pWidget->GetEventHandler()->ProcessEvent(close);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.m_nValue, 5);
}

TEST_F(PlatformGuiModalRun, DialogOpenedByAHandlerNestsItsRun)
{
  CValueDialog dialog([](CValueDialog& running) {
    WxClick(Control(running, IDC_MORE)); // returns once the nested run has ended
    // Back in the outer run: its field shows the nested dialog's value.
    WxClick(Control(running, IDOK));
  });
  dialog.m_nestedRun = [](CValueDialog& nested) {
    EXPECT_EQ(GetRealisedWindow(&nested)->GetParent(), GetRealisedWindow(nested.GetOwner()));
    WxType(Control(nested, IDC_VALUE), "77");
    WxClick(Control(nested, IDOK));
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_nNestedResult, IDOK);
  EXPECT_EQ(dialog.m_nValue, 77);
}
// "구조계산서 출력" showing "출력을 완료했습니다", then opening a dialog of its own without a parent: the
// box and the dialog belong to the running dialog, so it stays above the main window, not behind it.
TEST_F(PlatformGuiModalRun, PromptsAndParentlessDialogsOfARunningDialogBelongToIt)
{
  class CRecordParents : public wxModalDialogHook
  {
  public:
    CRecordParents() { Register(); }
    ~CRecordParents() override { Unregister(); }
    std::vector<wxWindow*> m_boxParents;

  protected:
    int Enter(wxDialog* pDialog) override
    {
      if (!dynamic_cast<wxMessageDialogBase*>(pDialog))
        return wxID_NONE; // the model's dialogs run as usual
      m_boxParents.push_back(pDialog->GetParent());
      return wxID_OK;
    }
    void Exit(wxDialog*) override {}
  } hook;
  CScopedMessageBoxService wxBoxes{std::make_unique<CWxMessageBox>()};
  wxWindow* pOuter = nullptr;
  wxWindow* pParentOfInner = nullptr;
  CValueDialog dialog(
      [&](CValueDialog& running)
      {
        pOuter = GetRealisedWindow(&running);
        AfxMessageBox("출력을 완료했습니다", MB_OK);
        CValueDialog inner(
            [&](CValueDialog& nested)
            {
              pParentOfInner = GetRealisedWindow(&nested)->GetParent();
              WxClick(Control(nested, IDOK));
            });
        inner.DoModal();
        WxClick(Control(running, IDOK));
      });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_NE(pOuter, nullptr);
  EXPECT_EQ(hook.m_boxParents, (std::vector<wxWindow*>{pOuter}));
  EXPECT_EQ(pParentOfInner, pOuter);
  // With no run left, a box belongs to the main window again (none in this test program).
  AfxMessageBox("끝", MB_OK);
  ASSERT_EQ(hook.m_boxParents.size(), 2u);
  EXPECT_NE(hook.m_boxParents[1], pOuter);
}
} // namespace
