// The terrain mesh windows on screen: the alignment mesh dialog with a line shown, the measure dialog
// with the section in its preview.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "Dialogs/MeshAlignmentDlg.h"
#include "Dialogs/MeshMeasureDlg.h"
#include "Dialogs/MeshPreviewDlg.h"
#include "Layer/MeshLayer.h"
#include "Manager/MeshDataStd.h"
#include "Resources/TesselaResources.h"

#include "LineInfo.h"
#include "LineInfoApp.h"
#include "Script/DialogDriver.h"
#include "VxEttFace.h"
#include "VxLtEntityItem.h"
#include "VxManage.h"
#include "VxRenderWnd.h"
#include "Window/Styles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{


// Drives two dialogs through their controls, captures them to image files and judges the pixels by
// the share of ink, the number of colours and, for the section preview, the place of the ink. The
// fixture gives both tests one manager, one mesh data object, a recording render window and a
// single alignment. Each test creates its dialog through the data object, operates it, pumps
// messages until it has painted and captures it after that.
void MakeLine(CLineInfo& line)
{
  line.SetName("본선");
  // Stations and points use the same unit: the line is 250000 long, so it ends at station 1250000,
  // where the second VIP and the second earth level stand.
  line.SetStationStt(1000000.0);
  line.SetDrawStep(5000.0);
  line.SetPointStt(CDPoint(0, 0));
  line.SetPointEnd(CDPoint(250000, 0));
  line.m_arrVip = {{1000000.0, 10000.0, 0.0}, {1250000.0, 22500.0, 0.0}};
  line.SetSlopePairs({{1000000.0, -0.02, -0.02}});
  line.m_arrEarth = {{1000000.0, 9000.0}, {1250000.0, 9000.0}};
  CString msg;
  EXPECT_TRUE(line.SetDataIp(msg));
}

class TesselaGui : public ::testing::Test
{
protected:
  TesselaGui()
  {
    CGuiTestSession::Get();
    data.SetLtLineItem(manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Alignment")));
    data.SetLtMeshItem(manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Mesh")));
    MakeLine(*data.GetLineInfoApp()->AddLineInfo());
    wnd.m_pVxManage = &manage;
  }

  // The order of the members matters: data and wnd both point to manage, so it is built before
  // them and destroyed after them.
  CVxManage manage;
  CMeshDataStd data{&manage};
  CVxRecordingRenderWnd wnd;
};

TEST_F(TesselaGui, AlignmentMeshDialogShowsTheChosenLine)
{
  data.CreateMeshAlignmentDlg(nullptr, &wnd);
  CMeshAlignmentDlg& dlg = *data.GetMeshAlignmentDlg();
  // SWP_NOSIZE makes the two zeros for width and height ignored, so the dialog moves and keeps its
  // size.
  dlg.SetWindowPos(nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ASSERT_TRUE(CDialogDriver(dlg).SelectCombo(IDC_COMBO_LINE, 0));
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(dlg));
  CGuiTestSession::Get().Pump(100);
  const CScreenshotStats shot = CaptureWindow(dlg, ShotPath("mesh-alignment-dlg.png"));
  ASSERT_GT(shot.nWidth, 0);
  // Loose limits instead of a pixel comparison: small differences in fonts or edges pass, a blank
  // window does not.
  EXPECT_GT(shot.dInkFraction, 0.02);
  EXPECT_GT(shot.nDistinctColours, 8);
}

TEST_F(TesselaGui, MeasurePreviewShowsInkWhereTheSectionLies)
{
  // A face across the plane at the start station (x = 0 m): its section runs from (-20 m, 0) to (0, 5 m).
  auto* pFace = new CVxEttFace();
  // At x = 0 the face is cut at (0, -20, 10) and (0, 0, 15). The line starts at level 10000, which
  // is 10 m, so the heights in the section become 0 and 5 m.
  pFace->SetTriangle(CVector(-10, -20, 10), CVector(10, -20, 10), CVector(10, 20, 20));
  manage.GetRootItem()->TakeLtEtt(pFace);
  data.GetMeshLayer("")->SetLineInfo(data.GetLineInfoApp()->GetLine(0));
  data.CreateMeshMeasureDlg(nullptr, &wnd);
  CMeshMeasureDlg& dlg = *data.GetMeshMeasureDlg();
  dlg.SetWindowPos(nullptr, 30, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  CDialogDriver driver(dlg);
  ASSERT_TRUE(driver.Check(IDC_CHECK_PREVIEW, 1));
  // Position 0 puts the section at the start station, where the face lies.
  ASSERT_TRUE(driver.Slide(IDC_SLIDER_STATION, 0));
  CMeshPreviewDlg& preview = *dlg.GetPreviewDlg();
  preview.SetWindowPos(nullptr, 30, 330, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(dlg));
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(preview));
  CGuiTestSession::Get().Pump(150);

  const CScreenshotStats measure = CaptureWindow(dlg, ShotPath("mesh-measure-dlg.png"));
  ASSERT_GT(measure.nWidth, 0);
  EXPECT_GT(measure.dInkFraction, 0.02);

  CSkedraGLView& view = preview.GetView();
  const CScreenshotStats shot = CaptureWindow(view, ShotPath("mesh-measure-preview.png"));
  ASSERT_GT(shot.nWidth, 0);
  // Ink at the middle of the section segment, none far from it.
  const CDPoint mid = view.ModelToClient(CDPoint(-10000, 2500));
  const int x = static_cast<int>(std::lround(mid.x)), y = static_cast<int>(std::lround(mid.y));
  // A CRect excludes its right and bottom edges, so x - 2 to x + 3 is five pixels centred on x,
  // which allows for rounding and line width.
  EXPECT_TRUE(shot.HasInkIn(CRect(x - 2, y - 2, x + 3, y + 3)));
  // The same offset but 6500 below the segment: a view filled with ink would pass the first check
  // and fail here.
  const CDPoint off = view.ModelToClient(CDPoint(-10000, -4000));
  const int ox = static_cast<int>(std::lround(off.x)), oy = static_cast<int>(std::lround(off.y));
  EXPECT_FALSE(shot.HasInkIn(CRect(ox - 2, oy - 2, ox + 3, oy + 3)));
}

} // namespace
