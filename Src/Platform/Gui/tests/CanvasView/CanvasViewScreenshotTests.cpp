// The canvas view on screen: a preview dialog's bound view shows its canvas's lines and Korean text
// where the view maps them, repaints when the page redraws (not while it is frozen), and turns the
// toolkit's wheel into a zoom about the pointer.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "FrontEnd/PeerRegistry.h"
#include "Resources/ResourceTable.h"
#include "SkedraGLView.h"

#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/window.h>

#include <cmath>

namespace
{
constexpr UINT IDD_PREVIEW = 34701;
constexpr int IDC_VIEW = 3013;
const char* const kTitle = "흙막이벽 단면";

class CPreviewDialog : public CDialog
{
public:
  CPreviewDialog() : CDialog(IDD_PREVIEW) {}
  CSkedraGLView m_view;

  void DoDataExchange(CDataExchange* pDX) override { DDX_SkedraControl(pDX, IDC_VIEW, m_view); }
  BOOL OnInitDialog() override
  {
    CDialog::OnInitDialog();
    m_view.SetDFEnable(14, TRUE);
    m_view.SetDFEnable(21, TRUE);
    CRect rc;
    GetClientRect(&rc);
    m_view.MoveWindow(&rc);
    return TRUE;
  }
};

void RegisterPreviewTemplate()
{
  CDialogItem item;
  item.nID = IDC_VIEW;
  item.kind = DialogItemKind::Custom;
  item.strClassName = "CSkedraGLView";
  item.rect = CRect(0, 0, 100, 60);
  CDialogTemplate t;
  t.nIDD = IDD_PREVIEW;
  t.strCaption = "Preview";
  t.size = CSize(240, 150);
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.items = {item};
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// Pixels around a client point, clipped by the screenshot.
CRect Around(const CDPoint& p, int r = 2)
{
  const int x = static_cast<int>(std::lround(p.x));
  const int y = static_cast<int>(std::lround(p.y));
  return CRect(x - r, y - r, x + r + 1, y + r + 1);
}

class PlatformGuiCanvasView : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    RegisterPreviewTemplate();
  }
  void SetUp() override
  {
    ASSERT_TRUE(m_dialog.Create(IDD_PREVIEW));
    m_dialog.SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(m_dialog));
  }
  void TearDown() override
  {
    m_dialog.DestroyWindow();
    CGuiTestSession::Get().Pump(20);
  }

  CSkedraGLView& View() { return m_dialog.m_view; }
  CSkedra& Canvas() { return *m_dialog.m_view.GetSkedra(); }
  CScreenshotStats Shot(const char* name)
  {
    CGuiTestSession::Get().Pump(100);
    return CaptureWindow(View(), CGuiTestSession::Get().GetScreenshotFolder() + "/" + name);
  }
  // A wall section: its outline, a diagonal and a title text above it.
  void DrawSection()
  {
    Canvas().ClearEtt(1, 0);
    Canvas().LineTo(0, 0, 10000, 0);
    Canvas().LineTo(10000, 0, 10000, 6000);
    Canvas().LineTo(10000, 6000, 0, 6000);
    Canvas().LineTo(0, 6000, 0, 0);
    Canvas().LineTo(0, 0, 10000, 6000);
    Canvas().SetTextHeight(400);
    Canvas().TextOut(1000, 6500, kTitle);
    Canvas().SetCalcExtRect();
    View().ZoomAll();
  }

  CPreviewDialog m_dialog;
};

TEST_F(PlatformGuiCanvasView, ShowsLinesAndKoreanTextWhereTheViewMapsThem)
{
  ASSERT_EQ(GetRealisedWindow(&View())->GetClassInfo()->GetClassName(), wxString("wxPanel"));
  DrawSection();
  const CScreenshotStats shot = Shot("canvas-view.png");
  const CSize client = View().GetViewClientSize();
  ASSERT_EQ(shot.nWidth, client.cx);
  ASSERT_EQ(shot.nHeight, client.cy);
  EXPECT_EQ(shot.nBackground, 0xFFFFFFu) << "white background";

  // Ink on every line: corners, edge midpoints and along the diagonal.
  struct Probe
  {
    const char* name;
    CDPoint p;
  };
  const Probe onLines[] = {
      {"bottom edge", {5000, 0}},
      {"top edge", {5000, 6000}},
      {"left edge", {0, 3000}},
      {"right edge", {10000, 3000}},
      {"diagonal, a quarter", {2500, 1500}},
      {"diagonal, three quarters", {7500, 4500}},
  };
  for (const Probe& probe : onLines)
  {
    SCOPED_TRACE(probe.name);
    EXPECT_TRUE(shot.HasInkIn(Around(View().ModelToClient(probe.p))));
  }
  // Nothing between the lines, nor in the margin.
  const Probe empty[] = {{"inside, above the diagonal", {2000, 4500}},
                         {"inside, below the diagonal", {8000, 1500}},
                         {"margin right of the section", {10300, 3000}}};
  for (const Probe& probe : empty)
  {
    SCOPED_TRACE(probe.name);
    EXPECT_FALSE(shot.HasInkIn(Around(View().ModelToClient(probe.p), 3)));
  }
  // The title's box holds ink: the Korean text was drawn with a font that has its glyphs.
  const double width = Canvas().GetTextWidth(kTitle);
  const CDPoint lowerLeft = View().ModelToClient(CDPoint(1000, 6500));
  const CDPoint upperRight = View().ModelToClient(CDPoint(1000 + width, 6900));
  const CRect titleBox(static_cast<int>(lowerLeft.x), static_cast<int>(upperRight.y),
                       static_cast<int>(upperRight.x), static_cast<int>(lowerLeft.y));
  EXPECT_GT(titleBox.Width(), 20);
  EXPECT_TRUE(shot.HasInkIn(titleBox));
  EXPECT_GT(shot.dInkFraction, 0.005);
}

TEST_F(PlatformGuiCanvasView, RepaintsWhenThePageRedrawsButNotWhileFrozen)
{
  DrawSection();
  const CDPoint diagonal = View().ModelToClient(CDPoint(2500, 1500));
  ASSERT_TRUE(Shot("canvas-view-before.png").HasInkIn(Around(diagonal)));

  // A long drawing under a freeze: the view goes on showing the old drawing.
  View().Freeze();
  Canvas().ClearEtt(1, 0);
  Canvas().LineTo(0, 0, 10000, 0);
  Canvas().LineTo(0, 6000, 10000, 6000);
  View().RedrawAll();
  GetRealisedWindow(&View())->Refresh(); // an expose meanwhile repaints the kept image
  EXPECT_TRUE(Shot("canvas-view-frozen.png").HasInkIn(Around(diagonal)));

  View().UnFreeze();
  const CScreenshotStats after = Shot("canvas-view-after.png");
  EXPECT_FALSE(after.HasInkIn(Around(diagonal)));
  EXPECT_TRUE(after.HasInkIn(Around(View().ModelToClient(CDPoint(5000, 6000)))));
}

TEST_F(PlatformGuiCanvasView, ToolkitWheelZoomsAboutThePointer)
{
  DrawSection();
  wxWindow* pWidget = GetRealisedWindow(&View());
  ASSERT_NE(pWidget, nullptr);
  const CDPoint pointer(60, 50);
  const CDPoint before = View().ClientToModel(pointer);
  const double scale = View().GetMapping().dScale;

  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.SetEventObject(pWidget);
  wheel.m_x = 60;
  wheel.m_y = 50;
  wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
  wheel.m_wheelDelta = 120;
  wheel.m_wheelRotation = 240;
  pWidget->GetEventHandler()->ProcessEvent(wheel);

  EXPECT_NEAR(View().GetMapping().dScale / scale, 1.44, 1e-9);
  const CDPoint after = View().ClientToModel(pointer);
  EXPECT_NEAR(after.x, before.x, 1e-6);
  EXPECT_NEAR(after.y, before.y, 1e-6);
  EXPECT_TRUE(View().ZoomPrevious());
  EXPECT_NEAR(View().GetMapping().dScale, scale, 1e-12);
}
} // namespace
