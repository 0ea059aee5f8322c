// The figure viewer's window: figures inserted from another thread appear once the bus is pumped,
// and the second of two figures is shown fitted to the view.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "Viewer/FigureViewerWindow.h"
#include "Viewer/WmfViewerDlg.h"

#include "Controls/ListBox.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

TEST(QuantityViewerGui, FiguresFromAWorkerAppearAndTheSecondIsShown)
{
  CGuiTestSession::Get();
  CWmfViewerDlg& viewer = CWmfViewerDlg::GetInstance();
  // The viewer is one shared instance, so figures left by an earlier test would spoil the counts
  // below.
  viewer.ClearAll();
  // Installed before the viewer is asked to show, so that there is a window for
  // GetFigureViewerWindow to return.
  InstallFigureViewerWindow();
  viewer.CreateOrShowWindow(nullptr, 0);
  CFigureViewerWindow* pWindow = GetFigureViewerWindow();
  ASSERT_NE(pWindow, nullptr);
  EXPECT_FALSE(pWindow->IsWindowVisible()) << "created hidden";

  std::thread worker(
      [&viewer]
      {
        // Both sketches are locals of the worker and are gone after the join, so what is drawn
        // later cannot come from these objects.
        CSkedra plan;
        plan.Rectangle(0, 0, 20000, 10000);
        plan.LineTo(0, 0, 20000, 10000);
        viewer.InsertSkedra(&plan, "[ 평 면 도 ]");
        CSkedra section;
        section.Circle(0, 0, 5000, 0);
        section.Rectangle(-6000, -6000, 6000, 6000);
        section.TextOut(-4000, 6500, "단면");
        viewer.InsertSkedra(&section, "[ 단 면 도 ]");
      });
  // Joined before any pumping: both figures are in by now, and a count of 0 shows that the list is
  // filled by the pump and not by the inserting thread.
  worker.join();
  auto* pList = dynamic_cast<CListBox*>(pWindow->GetDlgItem(CFigureViewerWindow::IDC_LIST));
  ASSERT_NE(pList, nullptr);
  EXPECT_EQ(pList->GetCount(), 0) << "nothing read off the UI thread";
  CGuiTestSession::Get().Pump(100);
  ASSERT_EQ(pList->GetCount(), 2);

  viewer.CreateOrShowWindow(nullptr, 1);
  pWindow->ShowFigure(1);
  EXPECT_EQ(pWindow->GetShownFigure(), 1);
  EXPECT_EQ(pList->GetCurSel(), 1);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(*pWindow));
  CGuiTestSession::Get().Pump(300);
  const CScreenshotStats shot =
      CaptureWindow(*pWindow, CGuiTestSession::Get().GetScreenshotFolder() + "/quantity-viewer.png");
  ASSERT_GT(shot.nWidth, 0);
  // GetWindowRect gives screen coordinates; the picture is searched in the window's own, so both
  // rectangles are converted first.
  CRect rcView;
  pWindow->GetView().GetWindowRect(&rcView);
  pWindow->ScreenToClient(&rcView);
  EXPECT_TRUE(shot.HasInkIn(rcView)) << "the figure is drawn";
  CRect rcList;
  pList->GetWindowRect(&rcList);
  pWindow->ScreenToClient(&rcList);
  EXPECT_TRUE(shot.HasInkIn(rcList)) << "the names are drawn";

  // The emptied list is checked while the window is still installed, because pList belongs to that
  // window. The last pump lets messages of the removal run out before the next test.
  viewer.ClearAll();
  CGuiTestSession::Get().Pump(100);
  EXPECT_EQ(pList->GetCount(), 0);
  UninstallFigureViewerWindow();
  CGuiTestSession::Get().Pump(50);
}

} // namespace
