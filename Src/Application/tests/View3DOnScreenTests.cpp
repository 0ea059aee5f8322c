// The 3-D view's periphery on screen under a test frame: an extra render window opened through the
// view's logic shows the document's model (rendered off screen), and the object-information grid
// of the selection shows its Korean category and rows. The screenshots are kept for review.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "ExtraRenderWindowRig.h"

#include "View3D/CullingPlaneDlg.h"
#include "View3D/KsarRenderWnd.h"
#include "View3D/KsarView3DCore.h"
#include "View3D/RenderInfoPane.h"

#include "Command/Actions/ViewActions.h"
#include "Command/CmdEttSurface.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "Guid.h"
#include "Hosting/WxHostWnd.h"
#include "MessageBox.h"
#include "PropertyGrid/PropertyGrid.h"
#include "Root/KsarDataStd.h"
#include "Site/VxSceneData.h"
#include "View/CmdRenderWnd.h"
#include "View/RgbaImage.h"
#include "VxEttFace.h"
#include "Wx/GLCanvas.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>
#include <filesystem>

namespace
{

// Gives the rectangle as a closed loop of five points, the first repeated last: Outline(0, 0, 40,
// 30, 0) runs (0,0), (40,0), (40,30), (0,30) and back to (0,0).
CVectorArray Outline(double x0, double y0, double x1, double y1, double z)
{
  CVectorArray points;
  for (const CVector& p :
       {CVector(x0, y0, z), CVector(x1, y0, z), CVector(x1, y1, z), CVector(x0, y1, z), CVector(x0, y0, z)})
    points.Add(p);
  return points;
}

// The stages share one document and one rig and run in order. A failed ASSERT ends the test there,
// while a failed EXPECT lets the later pictures still be taken.
TEST(View3DOnScreen, AnExtraRenderWindowShowsTheModelAndTheGridItsSelection)
{
  CGuiTestSession::Get();
  InstallRender3D();
  // Stays on until after the inner block, so the document is also torn down before the sequence is
  // switched off.
  SetGuidTestSequence(true, 1);
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  {
    CKsarDoc doc;
    doc.OnNewDocument();
    COrbentStd& orbent = *doc.m_pOrbentStd;
    orbent.MakePolyLine(Outline(0, 0, 40, 30, 0), nullptr, "1공구", 1);
    CVectorArray ground;
    for (const CVector& p :
         {CVector(-10, -10, -2), CVector(50, -10, -2), CVector(50, 40, -2), CVector(-10, 40, -2)})
      ground.Add(p);
    // The triangles index the four ground corners and share the diagonal from corner 0 (-10,-10)
    // to corner 2 (50,40). The surface lies 2 below the polyline and reaches 10 beyond it on every
    // side.
    CVxEntityObj* pSurface = orbent.MakeSurface(ground, {{0, 1, 2}, {0, 2, 3}}, kOrbentSurfaceNatural);
    ASSERT_NE(pSurface, nullptr);

    // Declared after the document it is built on, so it is destroyed first. The references below
    // point into it and are taken only once it reports ready.
    ksar::test::CExtraRenderWindowRig rig(doc, "test frame", wxPoint(20, 20), wxSize(320, 420));
    ASSERT_TRUE(rig.IsReady());
    CWxHostWnd& host = rig.host;
    CKsarView3DCore& core = rig.View3D();
    CKsarRenderWnd& extra = rig.Extra();
    ASSERT_NE(extra.GetSafeHwnd(), nullptr);
    extra.MoveWindow(380, 20, 480, 400);
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(extra));
    CGuiTestSession::Get().Pump(300);

    CRgbaImage image;
    CCmdRenderWnd& wnd = extra.GetRenderWnd();
    ASSERT_TRUE(wnd.CaptureImage(wnd.GetWidth(), wnd.GetHeight(), image));
    const CScreenshotStats shown = WriteRgbaPng(image.m_nWidth, image.m_nHeight, image.m_pixels.data(),
                                                ShotPath("extra-render-window.png"));
    EXPECT_GE(shown.dInkFraction, 0.005) << "the model is drawn in the extra window";
    EXPECT_GE(shown.nDistinctColours, 3);
    const std::uint32_t nTop = shown.At(2, 2);
    // The largest of the three colour bytes must stay below 16, so their order does not matter:
    // 0x0A0B0C gives 12 and passes, 0x100000 gives 16 and fails.
    EXPECT_LT(std::max({nTop >> 16 & 0xFF, nTop >> 8 & 0xFF, nTop & 0xFF}), 16u)
        << "the top of the background is black";

    // A polyline being drawn shows its rubber band in the snap marker's colour.
    orbent.GetCmdManage()->StartAction(kViewActionPolyline, "PLine", 0);
    orbent.GetCmdInput().OnPickPoint(CVector(0, 0, 0), 0);
    orbent.GetCmdInput().OnPickPoint(CVector(40, 30, 0), 0);
    // Only a move, not a third pick, so the polyline is still unfinished when the picture is taken
    // and its loose end is at (0,30).
    orbent.GetCmdInput().OnMouseMovePoint(CVector(0, 30, 0));
    CRgbaImage band;
    ASSERT_TRUE(wnd.CaptureImage(wnd.GetWidth(), wnd.GetHeight(), band));
    WriteRgbaPng(band.m_nWidth, band.m_nHeight, band.m_pixels.data(),
                 ShotPath("extra-render-window-band.png"));
    int nBand = 0;
    // Counts yellow pixels: (255,220,0) counts, while white fails on its blue.
    for (int y = 0; y < band.m_nHeight; ++y)
      for (int x = 0; x < band.m_nWidth; ++x)
        nBand += band.At(x, y)[0] > 230 && band.At(x, y)[1] > 200 && band.At(x, y)[2] < 40 ? 1 : 0;
    EXPECT_GT(nBand, 100) << "the rubber band is drawn";
    orbent.GetCmdInput().OnCancel();

    // The selected surface in the object-information grid.
    CXTPPropertyGrid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 380), &host, 1105));
    // The selection and the grid must both be set before the refresh, which fills the grid from
    // them.
    pSurface->SetSelection(TRUE);
    core.SetObjectInfoGrid(&grid);
    core.RefreshObjectInfo();
    ASSERT_EQ(grid.GetCategoryCount(), 1);
    EXPECT_EQ(grid.GetCategory(0)->GetCaption(), "렌더정보(1)");
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(grid));
    CGuiTestSession::Get().Pump(200);
    const CScreenshotStats gridShot = CaptureWindow(grid, ShotPath("object-information-grid.png"));
    EXPECT_GT(gridShot.dInkFraction, 0.02) << "the rows are drawn";

    // Spans the frame, placed to end at 340 across and 440 down, and the extra window, placed to
    // end at 860 and 420.
    CRect rcScreen(0, 0, 900, 460);
    CaptureScreenRect(rcScreen, ShotPath("view3d-periphery.png"));

    // The scene dialog with one stored scene, looked at inside its modal run.
    auto* pScene = new CVxSceneData;
    pScene->m_strName = "전경";
    pScene->SetData(&wnd);
    doc.m_pDataStd->m_arrSceneData.Add(pScene);
    bool bLooked = false;
    // Posted before the command, because the command does not return until the modal dialog ends.
    // The callback runs inside that loop, finds the dialog through the focused window and closes
    // it.
    CGuiTestSession::Get().Post(
        [&]
        {
          bLooked = true;
          auto* pDlg =
              dynamic_cast<CDialog*>(CWnd::GetFocus() ? CWnd::GetFocus()->GetTopLevelParent() : nullptr);
          ASSERT_NE(pDlg, nullptr);
          EXPECT_GT(CaptureWindow(*pDlg, ShotPath("scene-dialog.png")).dInkFraction, 0.03);
          pDlg->EndDialog(IDCANCEL);
        });
    core.OnCommand(32789);
    // Stays false if the command returned without running a modal loop.
    EXPECT_TRUE(bLooked);

    // The culling-plane dialog, modeless.
    core.OnCommand(13057);
    // This dialog does not block, so it is captured directly, without a posted callback.
    CCullingPlaneDlg& cull = CCullingPlaneDlg::Get();
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(cull));
    EXPECT_GT(CaptureWindow(cull, ShotPath("culling-plane-dialog.png")).dInkFraction, 0.03);
    // Destroyed while its parent window, owned by the rig, still exists.
    grid.DestroyWindow();
  }
  SetGuidTestSequence(false);
}

} // namespace
