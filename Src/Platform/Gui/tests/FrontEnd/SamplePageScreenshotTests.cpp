// The sample input page realised on screen, as a top-level dialog and as a panel inside a hosted
// frame: the screenshot has the window's size and real content, every window of the model has its
// widget, every visible control shows something inside its rectangle, and the Korean labels are
// drawn in the Nanum face.
#include "GuiTestSession.h"
#include "FrontEnd/PeerRegistry.h"
#include "Hosting/WxHostWnd.h"
#include "Pages/SamplePage.h"
#include "Screenshot.h"
#include "WidgetInput.h"

#include "Controls/Static.h"
#include "MessageBox.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace
{
using namespace sample_page;

int ModelDescendantCount(const CWnd& wnd)
{
  int n = 0;
  for (const CWnd* pChild : wnd.GetChildren())
    n += 1 + ModelDescendantCount(*pChild);
  return n;
}

// A static with no text draws nothing; every other visible control draws its frame, face or text.
bool DrawsSomething(const CWnd& control)
{
  CString text;
  control.GetWindowText(text);
  return !(dynamic_cast<const CStatic*>(&control) && !static_cast<const CStatic&>(control).HasPicture() && text.IsEmpty());
}

CString ScreenshotPath(const char* name)
{
  return CString((std::filesystem::path(CGuiTestSession::Get().GetScreenshotFolder().str()) / name).string().c_str());
}

// The checks every realisation of the page passes.
void ExpectRealisedPage(CSamplePage& page, const CScreenshotStats& shot)
{
  CRect client;
  page.GetClientRect(client);
  ASSERT_EQ(shot.nWidth, client.Width());
  ASSERT_EQ(shot.nHeight, client.Height());
  EXPECT_GT(shot.nDistinctColours, 16);
  EXPECT_GT(shot.dInkFraction, 0.03);
  EXPECT_EQ(RealisedChildCount(page), ModelDescendantCount(page));
  for (CWnd* pControl : page.GetChildren())
  {
    if (!pControl->IsWindowVisible() || !DrawsSomething(*pControl))
      continue;
    CRect rect;
    pControl->GetWindowRect(rect);
    page.ScreenToClient(rect);
    SCOPED_TRACE(pControl->GetDlgCtrlID());
    EXPECT_GE(rect.left, 0);
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.right, shot.nWidth);
    EXPECT_LE(rect.bottom, shot.nHeight);
    EXPECT_TRUE(shot.HasInkIn(rect));
  }
  // The first label of the page, in Korean, shows ink in the Nanum face.
  CWnd* pLabel = page.GetChildren().front();
  CString label;
  pLabel->GetWindowText(label);
  ASSERT_EQ(label, "현장 이름");
  CRect labelRect;
  pLabel->GetWindowRect(labelRect);
  page.ScreenToClient(labelRect);
  EXPECT_TRUE(shot.HasInkIn(labelRect));
  EXPECT_EQ(WxFontFace(*pLabel), "NanumGothic");
}

class PlatformGuiSamplePage : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    RegisterTemplate();
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CSamplePageModel m_model;
};

TEST_F(PlatformGuiSamplePage, ScreenshotOfTheTopLevelPage)
{
  CSamplePage page(m_model);
  ASSERT_TRUE(page.Create(IDD));
  page.SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  const CScreenshotStats shot = CaptureWindow(page, ScreenshotPath("sample-page.png"));
  ExpectRealisedPage(page, shot);
  page.DestroyWindow();
  CGuiTestSession::Get().Pump(50);
}

TEST_F(PlatformGuiSamplePage, ScreenshotOfThePageHostedInAFrame)
{
  // Without decorations: with no window manager the toolkit would guess their size.
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(60, 60), wxSize(700, 800), wxBORDER_NONE);
  auto* pPane = new wxPanel(pFrame);
  pFrame->Show();
  CGuiTestSession::Get().Pump(300);
  {
    CWxHostWnd host;
    ASSERT_TRUE(host.Attach(pPane));
    CSamplePage page(m_model, &host);
    ASSERT_TRUE(page.Create(IDD, &host));
    // The shell docks pages without their caption.
    page.ModifyStyle(WS_CAPTION | WS_THICKFRAME, 0);
    EXPECT_EQ(page.GetParent(), &host);
    const CScreenshotStats shot = CaptureWindow(page, ScreenshotPath("sample-page-hosted.png"));
    ExpectRealisedPage(page, shot);
  }
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
}

// Relative luminance of a 0xRRGGBB colour, 0 (black) to 255 (white).
double Luminance(std::uint32_t rgb)
{
  return 0.299 * ((rgb >> 16) & 0xFF) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF);
}

TEST_F(PlatformGuiSamplePage, PageDockedInADarkThemedFrameKeepsItsLabelsReadable)
{
  // The frame's colour theme paints the panes dark grey, as the program's black theme does.
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(60, 60), wxSize(700, 800), wxBORDER_NONE);
  pFrame->SetBackgroundColour(wxColour(0x53, 0x53, 0x53));
  auto* pPane = new wxPanel(pFrame);
  pFrame->Show();
  CGuiTestSession::Get().Pump(300);
  {
    CWxHostWnd host;
    ASSERT_TRUE(host.Attach(pPane));
    CSamplePage page(m_model, &host);
    ASSERT_TRUE(page.Create(IDD, &host));
    page.ModifyStyle(WS_CAPTION | WS_THICKFRAME, 0);
    const CScreenshotStats shot = CaptureWindow(page, ScreenshotPath("sample-page-dark-frame.png"));
    ASSERT_GT(shot.nWidth, 0);
    // The darkest pixel of the first label is its text; it stands out from the page behind it.
    CWnd* pLabel = page.GetChildren().front();
    CRect rect;
    pLabel->GetWindowRect(rect);
    page.ScreenToClient(rect);
    double dText = 255;
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x)
        dText = std::min(dText, Luminance(shot.At(x, y)));
    EXPECT_GT(Luminance(shot.nBackground) - dText, 120.0)
        << std::hex << "page 0x" << shot.nBackground << ", text luminance " << std::dec << dText;
  }
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
}

TEST_F(PlatformGuiSamplePage, ComboBoxKeepsToItsTemplateRow)
{
  CSamplePage page(m_model);
  ASSERT_TRUE(page.Create(IDD));
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
  // The template gives a combo box its closed height plus its list: on screen the box is as high
  // as an edit of the page and ends above the control of the next row.
  const wxRect combo = GetRealisedWindow(page.GetDlgItem(IDC_SOIL))->GetRect();
  const wxRect edit = GetRealisedWindow(page.GetDlgItem(IDC_NAME))->GetRect();
  const wxRect below = GetRealisedWindow(page.GetDlgItem(IDC_STEP))->GetRect();
  EXPECT_LE(combo.height, edit.height);
  EXPECT_LE(combo.GetBottom(), below.GetTop());
  page.DestroyWindow();
  CGuiTestSession::Get().Pump(50);
}
} // namespace
