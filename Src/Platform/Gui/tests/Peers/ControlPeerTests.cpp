// The user's actions on the realised controls of the sample page reach the model through its
// entry points, and the program's changes of the model show in the widgets.
#include "GuiTestSession.h"
#include "WidgetInput.h"

#include "FrontEnd/PeerRegistry.h"
#include "Pages/SamplePage.h"
#include "Peers/WxSpinArrows.h"
#include "Resources/TemplateLayout.h"
#include "MessageBox.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>

#include <functional>

namespace
{
using namespace sample_page;

class PlatformGuiControlPeers : public ::testing::Test
{
public:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    RegisterTemplate();
  }
  void SetUp() override
  {
    ASSERT_TRUE(m_page.Create(IDD));
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(m_page));
  }
  void TearDown() override
  {
    m_page.DestroyWindow();
    CGuiTestSession::Get().Pump(20);
  }

  CWnd& Item(UINT nID) { return *m_page.GetDlgItem(static_cast<int>(nID)); }
  template <class W> W& Widget(UINT nID) { return *dynamic_cast<W*>(GetRealisedWindow(&Item(nID))); }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CSamplePageModel m_model;
  CSamplePage m_page{m_model};
};

TEST_F(PlatformGuiControlPeers, UserActionsReachTheModel)
{
  struct Case
  {
    const char* name;
    std::function<bool(PlatformGuiControlPeers&)> act;
    std::function<bool(PlatformGuiControlPeers&)> modelShows;
  };
  const Case cases[] = {
      {"check box toggled off", [](auto& t) { return WxToggle(t.Item(IDC_WATER)); },
       [](auto& t) { return t.m_page.IsDlgButtonChecked(IDC_WATER) == 0; }},
      {"second radio button of the group", [](auto& t) { return WxClick(t.Item(IDC_KIND_SHEET)); },
       [](auto& t) {
         return t.m_page.GetCheckedRadioButton(IDC_KIND_HPILE, IDC_KIND_SHEET) == static_cast<int>(IDC_KIND_SHEET) &&
                !t.template Widget<wxRadioButton>(IDC_KIND_HPILE).GetValue();
       }},
      {"combo item chosen", [](auto& t) { return WxSelect(t.Item(IDC_SOIL), 3); },
       [](auto& t) { return t.m_page.m_comboSoil.GetCurSel() == 3; }},
      {"second tab clicked", [](auto& t) { return WxSelect(t.Item(IDC_TAB), 1); },
       [](auto& t) { return t.m_page.m_tab.GetCurSel() == 1; }},
      {"up arrow of the spin pressed",
       [](auto& t) {
         auto& arrows = t.template Widget<CWxSpinArrows>(IDC_STEP_SPIN);
         wxMouseEvent press(wxEVT_LEFT_DOWN);
         press.SetPosition(wxPoint(arrows.GetClientSize().x / 2, 2));
         press.SetEventObject(&arrows);
         arrows.GetEventHandler()->ProcessEvent(press);
         return true;
       },
       [](auto& t) { return t.m_page.m_spinStep.GetPos() == 3; }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.act(*this));
    EXPECT_TRUE(c.modelShows(*this));
  }
}

TEST_F(PlatformGuiControlPeers, ProgramChangesShowInTheWidgets)
{
  m_page.m_comboSoil.SetCurSel(0);
  EXPECT_EQ(Widget<wxComboBox>(IDC_SOIL).GetSelection(), 0);
  m_page.m_comboSoil.AddString("암반");
  EXPECT_EQ(Widget<wxComboBox>(IDC_SOIL).GetCount(), 5u);
  m_page.CheckDlgButton(IDC_WATER, BST_UNCHECKED);
  EXPECT_FALSE(Widget<wxCheckBox>(IDC_WATER).GetValue());
  m_page.GetDlgItem(IDC_NAME)->EnableWindow(FALSE);
  EXPECT_FALSE(GetRealisedWindow(m_page.GetDlgItem(IDC_NAME))->IsEnabled());
  m_page.GetDlgItem(IDC_COUNT)->ShowWindow(SW_HIDE);
  EXPECT_FALSE(GetRealisedWindow(m_page.GetDlgItem(IDC_COUNT))->IsShown());
  m_page.GetDlgItem(IDC_DEPTH)->MoveWindow(5, 6, 70, 20);
  EXPECT_EQ(GetRealisedWindow(m_page.GetDlgItem(IDC_DEPTH))->GetRect(), wxRect(5, 6, 70, 20));
  m_page.GetDlgItem(IDC_DEPTH)->SetFocus();
  CGuiTestSession::Get().Pump(50);
  EXPECT_EQ(wxWindow::FindFocus(), GetRealisedWindow(m_page.GetDlgItem(IDC_DEPTH)));
}

// A page made smaller than its layout moves its anchored controls to negative sizes, as the model
// keeps them; the widgets get no size at all (-1 would be the toolkit's "best size").
TEST_F(PlatformGuiControlPeers, AControlSqueezedPastNothingHasNoSizeInTheWidget)
{
  struct Case
  {
    int nWidth, nHeight;
    wxRect shown;
  } const cases[] = {
      {-1, 20, wxRect(5, 6, 0, 20)},
      {70, -30, wxRect(5, 6, 70, 0)},
      {-40, -1, wxRect(5, 6, 0, 0)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.nWidth << "x" << c.nHeight);
    m_page.GetDlgItem(IDC_DEPTH)->MoveWindow(5, 6, c.nWidth, c.nHeight);
    EXPECT_EQ(GetRealisedWindow(m_page.GetDlgItem(IDC_DEPTH))->GetRect(), c.shown);
  }
}

TEST_F(PlatformGuiControlPeers, ToolkitResizeReachesTheModelAndTheAnchoredControlsFollow)
{
  wxWindow* pPage = GetRealisedWindow(&m_page);
  wxWindow* pApply = GetRealisedWindow(&Item(IDC_BUTTON_APPLY));
  const wxSize pageBefore = pPage->GetClientSize();
  const wxRect applyBefore = pApply->GetRect();
  pPage->SetClientSize(pageBefore.x + 100, pageBefore.y + 80);
  CGuiTestSession::Get().Pump(100);
  CRect client;
  m_page.GetClientRect(client);
  EXPECT_EQ(client.Size(), CSize(pageBefore.x + 100, pageBefore.y + 80));
  // The Apply button is anchored to the bottom right: the model moved it and the widget followed.
  EXPECT_EQ(pApply->GetRect(), wxRect(applyBefore.x + 100, applyBefore.y + 80, applyBefore.width, applyBefore.height));
}

// The sample page closing itself on a command from one of its controls, as an input page's Next
// button closes the page for the next one.
class CClosingSamplePage : public CSamplePage
{
public:
  CClosingSamplePage(CSamplePageModel& model, UINT nClosingId) : CSamplePage(model), m_nClosingId(nClosingId)
  {
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
  {
    if (LOWORD(wParam) != m_nClosingId)
      return CSamplePage::OnCommand(wParam, lParam);
    DestroyWindow();
    return TRUE;
  }

private:
  UINT m_nClosingId;
};

TEST(PlatformGuiControlPeerLifetime, AControlWhoseUserActionClosesItsPageLeavesNothingBehind)
{
  CGuiTestSession::Get();
  RegisterTemplate();
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  struct Case
  {
    const char* name;
    UINT nId;
    std::function<bool(CWnd&)> act;
  };
  const Case cases[] = {
      {"push button clicked", IDC_BUTTON_NEXT, [](CWnd& wnd) { return WxClick(wnd); }},
      {"check box toggled", IDC_WATER, [](CWnd& wnd) { return WxToggle(wnd); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSamplePageModel model;
    CClosingSamplePage page(model, c.nId);
    ASSERT_TRUE(page.Create(IDD));
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
    // The peer of the control is gone when the model call returns: the sanitizer build catches any
    // use of it after the call.
    EXPECT_TRUE(c.act(*page.GetDlgItem(static_cast<int>(c.nId))));
    EXPECT_EQ(page.GetSafeHwnd(), nullptr) << "the control's action closed the page";
    CGuiTestSession::Get().Pump(20);
  }
}

} // namespace
