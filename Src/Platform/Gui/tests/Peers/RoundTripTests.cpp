// Values through the realised widgets: typed text reaches the page's members on Apply, the
// program's values reach the widgets without change events, a refused number leaves the member as
// it was with the model's message, and the page's own key handling decides Enter and Escape.
#include "GuiTestSession.h"
#include "WidgetInput.h"

#include "FrontEnd/PeerRegistry.h"
#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"

#include <gtest/gtest.h>

#include <wx/textctrl.h>

namespace
{
// Sends values both ways between the edits of a page and the members that DDX_Text ties to them.
// Typed text reaches the control's model at once, but the members change only when Apply runs
// UpdateData(TRUE); UpdateData(FALSE) carries the members back to the widgets. The template has to
// be registered before a page is created from its id. Message boxes are recorded, so the tests can
// read the text of a refusal.
constexpr UINT IDD_ROUND_TRIP = 33001;
constexpr UINT IDC_NAME = 33101, IDC_DEPTH = 33102, IDC_NOTE = 33103;

CDialogItem Control(UINT nID, DialogItemKind kind, const char* caption = "")
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  return item;
}

void RegisterRoundTripTemplate()
{
  CDialogTemplate t;
  t.nIDD = IDD_ROUND_TRIP;
  t.strCaption = "왕복";
  t.size = {200, 120};
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_VISIBLE;
  // The order of the rows is the order in which the Enter test walks the fields: name, depth,
  // note. The Apply button is not among the rows; it comes with the bottom bar.
  CTemplateLayout(t)
      .Row("이름", Control(IDC_NAME, DialogItemKind::Edit))
      .Row("깊이 (m)", Control(IDC_DEPTH, DialogItemKind::Edit))
      .Row("비고", Control(IDC_NOTE, DialogItemKind::Edit))
      .BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// A page as the input pages are: Apply stores, Enter moves on like Tab, Escape does nothing.
class CRoundTripPage : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  CRoundTripPage() : CDialog(IDD_ROUND_TRIP) {}

  void DoDataExchange(CDataExchange* pDX) override
  {
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_DEPTH, m_dDepth);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
  }
  BOOL PreTranslateMessage(MSG* pMsg) override
  {
    // The key is rewritten before the base class sees the message, so its own Tab handling moves
    // the focus. For Escape, returning TRUE marks the message as handled and CDialog never gets
    // it.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
      pMsg->wParam = VK_TAB;
    else if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
      return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
  }
  void OnApply()
  {
    // The copy is made only when the whole exchange succeeds. With "12a" in the depth field,
    // m_dDepth stays 12.5 and m_dStored stays 0.
    if (UpdateData(TRUE))
      m_dStored = m_dDepth;
  }

  CString m_strName = "가시설 1";
  double m_dDepth = 12.5;
  CString m_strNote;
  // Starts at a value other than m_dDepth's 12.5, so a test can tell whether Apply has stored
  // anything.
  double m_dStored = 0;
};

const CMessageMap* CRoundTripPage::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CRoundTripPage>(CDialog::GetThisMessageMap()).OnBnClicked(IDC_BUTTON_APPLY, &CRoundTripPage::OnApply).Build();
  return &map;
}

class PlatformGuiRoundTrip : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    RegisterRoundTripTemplate();
  }
  void SetUp() override
  {
    ASSERT_TRUE(m_page.Create(IDD_ROUND_TRIP));
    // SWP_NOSIZE makes the two zeros ignored: the page moves and keeps the size from its template.
    m_page.SetWindowPos(nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(m_page));
  }
  void TearDown() override
  {
    m_page.DestroyWindow();
    CGuiTestSession::Get().Pump(20);
  }

  CWnd& Item(UINT nID) { return *m_page.GetDlgItem(static_cast<int>(nID)); }
  wxTextCtrl& Text(UINT nID) { return *dynamic_cast<wxTextCtrl*>(GetRealisedWindow(&Item(nID))); }
  // Reads the text held by the control's model, not the page's member, so typing can be checked
  // before Apply.
  CString ModelText(UINT nID)
  {
    CString text;
    Item(nID).GetWindowText(text);
    return text;
  }

  // Comes before the page so that the recorder is in place first and is removed only after the
  // page is destroyed.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  // The static_cast is valid only because m_boxes is built with a CRecordingMessageBox; another
  // service there would need a change here.
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  CRoundTripPage m_page;
};

TEST_F(PlatformGuiRoundTrip, TypedNumberIsStoredByApply)
{
  EXPECT_EQ(Text(IDC_DEPTH).GetValue(), "12.5");
  ASSERT_TRUE(WxType(Item(IDC_DEPTH), "7.25"));
  EXPECT_EQ(ModelText(IDC_DEPTH), "7.25");
  ASSERT_TRUE(WxClick(Item(IDC_BUTTON_APPLY)));
  EXPECT_DOUBLE_EQ(m_page.m_dStored, 7.25);
  EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(PlatformGuiRoundTrip, ProgramValuesReachTheWidgetWithoutChangeEvents)
{
  int textEvents = 0;
  // Counts the widget's text events from here on; Skip passes each one on, so the control's other
  // handlers still run.
  Text(IDC_DEPTH).Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
    ++textEvents;
    event.Skip();
  });
  m_page.m_dDepth = 3.5;
  m_page.m_strName = "흙막이벽 설정";
  m_page.UpdateData(FALSE);
  EXPECT_EQ(Text(IDC_DEPTH).GetValue(), "3.5");
  EXPECT_EQ(Text(IDC_NAME).GetValue(), wxString::FromUTF8("흙막이벽 설정"));
  EXPECT_EQ(textEvents, 0);
}

TEST_F(PlatformGuiRoundTrip, RefusedNumberKeepsTheMemberAndShowsTheMessage)
{
  ASSERT_TRUE(WxType(Item(IDC_DEPTH), "12a"));
  // The click itself succeeds even though the number is refused; the refusal shows in the single
  // recorded message and in the unchanged members.
  ASSERT_TRUE(WxClick(Item(IDC_BUTTON_APPLY)));
  ASSERT_EQ(Boxes().Texts().size(), 1u);
  EXPECT_EQ(Boxes().Texts()[0], "숫자를 입력하십시오.");
  EXPECT_DOUBLE_EQ(m_page.m_dDepth, 12.5);
  EXPECT_DOUBLE_EQ(m_page.m_dStored, 0);
  // The widget shows the field as the model keeps it, with the focus back on it.
  EXPECT_EQ(Text(IDC_DEPTH).GetValue(), wxString::FromUTF8(ModelText(IDC_DEPTH).GetString()));
  EXPECT_EQ(CWnd::GetFocus(), &Item(IDC_DEPTH));
}

TEST_F(PlatformGuiRoundTrip, PageKeyHandlingDecidesEnterAndEscape)
{
  Item(IDC_NAME).SetFocus();
  ASSERT_TRUE(WxKey(Item(IDC_NAME), VK_RETURN));
  EXPECT_EQ(CWnd::GetFocus(), &Item(IDC_DEPTH)) << "Enter becomes Tab";
  ASSERT_TRUE(WxKey(Item(IDC_DEPTH), VK_RETURN));
  EXPECT_EQ(CWnd::GetFocus(), &Item(IDC_NOTE));
  // Escape is tried on the last field; the checks below cover both ways a dialog could close, by
  // being hidden and by being ended.
  ASSERT_TRUE(WxKey(Item(IDC_NOTE), VK_ESCAPE));
  EXPECT_TRUE(m_page.IsWindowVisible()) << "Escape does not close a page";
  EXPECT_FALSE(m_page.IsEnded());
  EXPECT_TRUE(GetRealisedWindow(&m_page)->IsShown());
}
} // namespace
