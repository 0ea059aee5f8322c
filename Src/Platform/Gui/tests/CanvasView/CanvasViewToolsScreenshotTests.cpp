// The 2-D view's canvas on screen: a sheet of the page library's fake drawing set painted into the
// widget's image with its border frame, and the overlay (crosshair and snap marker) over it.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "FakeDrawSet.h"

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
// Checks real pixels of a sheet drawn through the page library. For each test the fixture creates
// the dialog, waits until it has painted, appends page 1 to the view's canvas and zooms to fit.
// The tests then map model points to client pixels with ModelToClient and look for ink or an exact
// colour there in a screenshot. Pointer moves are synthetic toolkit events sent to the realised
// widget, and a shot must follow them to show the overlay they cause.
constexpr UINT IDD_SHEET = 34702;
constexpr int IDC_SHEET_VIEW = 3014;

// A dialog that is all view: 600 x 420 pixels at the headless base units.
class CSheetDialog : public CDialog
{
public:
  CSheetDialog() : CDialog(IDD_SHEET) {}
  CSkedraGLView m_view;

  void DoDataExchange(CDataExchange* pDX) override { DDX_SkedraControl(pDX, IDC_SHEET_VIEW, m_view); }
  BOOL OnInitDialog() override
  {
    CDialog::OnInitDialog();
    CRect rc;
    // The template's 100 by 60 control is only a starting size; the view is stretched here over
    // the whole client area.
    GetClientRect(&rc);
    m_view.MoveWindow(&rc);
    return TRUE;
  }
};

void RegisterSheetTemplate()
{
  // The template may already be registered when the suite is set up again, and is then left alone.
  if (CResourceTable::Get().FindDialogTemplate(IDD_SHEET))
    return;
  CDialogItem item;
  item.nID = IDC_SHEET_VIEW;
  item.kind = DialogItemKind::Custom;
  item.strClassName = "CSkedraGLView";
  item.rect = CRect(0, 0, 100, 60);
  CDialogTemplate t;
  t.nIDD = IDD_SHEET;
  t.strCaption = "Sheet";
  // In dialog units, 1.5 pixels each at the headless base units: 400 gives 600 and 280 gives 420.
  t.size = CSize(400, 280);
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.items = {item};
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// A square of 2r + 1 pixels around the rounded point. The right and bottom edges are exclusive,
// hence the + 1: (10.4, 20.6) with r = 1 gives (9, 20, 12, 23). With r = 0 it is a single pixel.
CRect Around(const CDPoint& p, int r = 1)
{
  const int x = static_cast<int>(std::lround(p.x));
  const int y = static_cast<int>(std::lround(p.y));
  return CRect(x - r, y - r, x + r + 1, y + r + 1);
}

class PlatformGuiSheetView : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    RegisterSheetTemplate();
  }
  void SetUp() override
  {
    ASSERT_TRUE(m_dialog.Create(IDD_SHEET));
    // Clear of the preview dialog's place, for suites run side by side on one screen.
    m_dialog.SetWindowPos(nullptr, 760, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(m_dialog));
    // One A1 sheet at 1 : 100 with its border, drawn by the page library into the view's canvas.
    m_set.GetPageMng().AddOnePage(new ksar::test::CFakePage(1, 100.0), "평면도", &m_set);
    m_set.GetPageMng().AssignStartPages();
    m_set.SetSkedra(m_view.GetSkedra());
    const CSkedra* pPage = m_set.GetViewPage(1);
    ASSERT_NE(pPage, nullptr);
    *m_view.GetSkedra() += *pPage;
    // Must come after the page is appended, since the fit depends on what the canvas holds.
    m_view.ZoomAll();
  }
  void TearDown() override
  {
    // The set is detached from the view's canvas before the dialog is torn down, so it keeps no
    // pointer to it.
    m_set.SetSkedra(nullptr);
    m_dialog.DestroyWindow();
    CGuiTestSession::Get().Pump(20);
  }
  CScreenshotStats Shot(const char* name)
  {
    // Pumping lets pending repaints reach the screen before the capture.
    CGuiTestSession::Get().Pump(100);
    return CaptureWindow(m_view, CGuiTestSession::Get().GetScreenshotFolder() + "/" + name);
  }
  void Move(int x, int y)
  {
    wxWindow* pWidget = GetRealisedWindow(&m_view);
    wxMouseEvent move(wxEVT_MOTION);
    move.SetEventObject(pWidget);
    move.m_x = x;
    move.m_y = y;
    // The handler runs before this returns; the real pointer does not move. The coordinates are
    // client pixels of the widget.
    pWidget->GetEventHandler()->ProcessEvent(move);
  }

  CSheetDialog m_dialog;
  // Refers into m_dialog, so it has to be declared after it.
  CSkedraGLView& m_view = m_dialog.m_view;
  ksar::test::CFakeDrawSet m_set;
};

TEST_F(PlatformGuiSheetView, PaintsTheSheetsBorderFrame)
{
  const CScreenshotStats shot = Shot("sheet-view.png");
  EXPECT_EQ(shot.nBackground, 0xFFFFFFu);
  const CDRect frame = m_view.GetSkedra()->GetExtRect();
  const double midX = (frame.left + frame.right) / 2, midY = (frame.top + frame.bottom) / 2;
  // The midpoint of each side, probed with a 5 by 5 box that absorbs rounding of the mapped
  // position.
  const CDPoint probes[] = {{frame.left, midY}, {frame.right, midY}, {midX, frame.top}, {midX, frame.bottom}};
  for (const CDPoint& p : probes)
    EXPECT_TRUE(shot.HasInkIn(Around(m_view.ModelToClient(p), 2))) << p.x << ", " << p.y;
  // Model y grows upwards, so frame.bottom is the upper edge on screen and adding 40 to the client
  // y steps down into the sheet.
  EXPECT_FALSE(shot.HasInkIn(Around(m_view.ModelToClient(CDPoint(midX, frame.bottom)) + CDPoint(0, 40), 0)))
      << "nothing just inside the frame";
}

TEST_F(PlatformGuiSheetView, DrawsTheCrosshairAndTheSnapMarkerOverTheSheet)
{
  m_view.SetDisplayFlag(TRUE);
  m_view.SetCrossHair(TRUE);
  m_view.m_nCrossSize = 30;
  const CDRect frame = m_view.GetSkedra()->GetExtRect();
  const CDPoint top = m_view.ModelToClient(CDPoint((frame.left + frame.right) / 2, frame.bottom));
  // Whole pixels keep the probes aligned with the point that Move receives: a top y of 12.7 gives
  // 72, not 72.7.
  const CDPoint inside(std::floor(top.x), std::floor(top.y) + 60); // whole pixels, as the pointer gives
  Move(static_cast<int>(inside.x), static_cast<int>(inside.y));
  CScreenshotStats shot = Shot("sheet-view-crosshair.png");
  EXPECT_EQ(shot.nBackground, 0x212830u) << "the dark display";
  // Offsets of 20 lie within the arm length of 30 set above, and 45 lies past it.
  EXPECT_TRUE(shot.HasInkIn(Around(inside + CDPoint(20, 0), 0))) << "the crosshair's arm";
  EXPECT_TRUE(shot.HasInkIn(Around(inside + CDPoint(0, -20), 0)));
  EXPECT_FALSE(shot.HasInkIn(Around(inside + CDPoint(45, 0), 0))) << "30 pixels long";

  m_view.SetOsnapMode(kOsnapEnd);
  const CDPoint corner = m_view.ModelToClient(CDPoint(frame.left, frame.bottom));
  // About 5 pixels off the corner, so a marker at the corner shows that the point was snapped and
  // not just taken from the pointer.
  Move(static_cast<int>(corner.x) + 4, static_cast<int>(corner.y) + 3);
  shot = Shot("sheet-view-snap.png");
  ASSERT_TRUE(m_view.GetSnap().has_value());
  const CDPoint snap = m_view.ModelToClient(m_view.GetSnap()->point);
  // One exact pixel, 5 to the right of the snap point: a snap at (100.4, 50) is read at (105, 50).
  EXPECT_EQ(shot.At(static_cast<int>(std::lround(snap.x)) + 5, static_cast<int>(std::lround(snap.y))),
            0xFFA000u)
      << "the snap marker's right side";
}

} // namespace
