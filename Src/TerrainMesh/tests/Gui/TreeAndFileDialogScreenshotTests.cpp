// The layer tree, the tabbed file dialog and the mesh layer's property grid on screen, and the
// measure dialog drawing its cut plane into a real render window.
#include "GuiTestSession.h"
#include "Screenshot.h"
#include "WidgetInput.h"

#include "FileDialog/FileDialogNewEx.h"
#include "Dialogs/MeshMeasureDlg.h"
#include "Layer/MeshLayer.h"
#include "Manager/MeshDataStd.h"
#include "Resources/TesselaResources.h"
#include "Tree/ZnTreeListCtrl.h"

#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "LineInfo.h"
#include "LineInfoApp.h"
#include "PropertyGrid/PropertyGrid.h"
#include "Resources/ResourceTable.h"
#include "Script/DialogDriver.h"
#include "Script/PropertyGridDriver.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "View/RenderCtrl.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxManage.h"
#include "WinApp.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The realisation of render-window controls (Render3D's start-up call; its header names the toolkit).
void InstallRender3D();

namespace
{
// Dialogs find their templates by these ids, so the value registered in RegisterPages must be the
// one a dialog is constructed and created with.
constexpr UINT kHostPage = 33501;
constexpr UINT kGridPage = 33502;
// The template item and DDX_Control both use this id; if they differ, m_grid is not tied to the
// control on the page.
constexpr UINT kGrid = 33511;

// Fills the shared resource table, so it has to run before a test creates one of the pages. The
// host page has no items and serves as a bare parent window.
void RegisterPages()
{
  CDialogTemplate host;
  host.nIDD = kHostPage;
  host.strCaption = "Layers";
  host.size = {160, 240};
  host.strFontFace = "굴림";
  host.dwStyle = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  CResourceTable::Get().RegisterDialogTemplate(host);
  // Copied once the host is complete, so both pages share size, font and style; the id, the
  // caption and the items are then replaced.
  CDialogTemplate grid = host;
  grid.nIDD = kGridPage;
  grid.strCaption = "Mesh layer";
  CDialogItem item;
  item.nID = kGrid;
  item.kind = DialogItemKind::PropertyGrid;
  // The same 160 by 240 as the template, so the grid fills the page.
  item.rect = {0, 0, 160, 240};
  grid.items = {item};
  CResourceTable::Get().RegisterDialogTemplate(grid);
}

// A page with the mesh layer's property grid that hands the grid's changes to the manager.
class CGridPage : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  // The page keeps a reference, so the mesh data must outlive it; the test declares data before
  // page for that reason.
  explicit CGridPage(CMeshDataStd& data) : CDialog(kGridPage), m_data(data) {}
  // The exchange ties m_grid to the realised control, so the page has to be created before the
  // grid is filled.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kGrid, m_grid); }
  // Passes the notification code and its parameter on to the mesh data, which carries out the
  // edit; the page itself interprets neither.
  LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam)
  {
    m_data.NotifyXTPPropertyGrid(nullptr, static_cast<UINT>(wParam), lParam);
    return 0;
  }

  // Public because the test fills the grid and types into it directly.
  CXTPPropertyGrid m_grid;

private:
  CMeshDataStd& m_data;
};

const CMessageMap* CGridPage::GetThisMessageMap()
{
  // Built on the first call and static, so the returned address stays valid. It is chained to the
  // map of CDialog, which handles the messages not listed here.
  static const CMessageMap map = CMessageMapBuilder<CGridPage>(CDialog::GetThisMessageMap())
                                     .OnMessage(XTPWM_PROPERTYGRID_NOTIFY, &CGridPage::OnGridNotify)
                                     .Build();
  return &map;
}

// A 24-bit DIB of w x h with a diagonal gradient, in the model file's preview block.
std::string ModelFileWithPreview(int w, int h)
{
  // DIB rows are padded to a multiple of 4 bytes. A width of 200 gives 4831 / 32 = 150 and 600
  // bytes with no padding; a width of 3 gives 12 bytes for 9 bytes of pixels.
  const int row = ((w * 24 + 31) / 32) * 4;
  // A 40-byte info header followed by the pixels. The zero fill also sets the header fields that
  // are not written below, compression among them, which means uncompressed.
  std::string dib(40 + static_cast<std::size_t>(row) * h, '\0');
  // Writes the lowest byte first, as the DIB header requires, whatever the byte order of the
  // machine.
  auto put32 = [&](std::size_t at, std::uint32_t v)
  {
    for (int i = 0; i < 4; ++i)
      dib[at + i] = static_cast<char>(v >> (8 * i));
  };
  put32(0, 40);
  put32(4, static_cast<std::uint32_t>(w));
  // A positive height means the rows are stored from the bottom up, so y = 0 below is the lowest
  // row of the picture.
  put32(8, static_cast<std::uint32_t>(h));
  // Planes and bits per pixel are 16-bit fields; their high bytes stay zero, so setting the low
  // byte is enough.
  dib[12] = 1;
  dib[14] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
    {
      char* p = &dib[40 + static_cast<std::size_t>(y) * row + 3 * x];
      // The products are formed before the division, otherwise integer division would give 0 for x
      // below w. At x = 199 of 200 blue is 50745 / 200 = 253.
      p[0] = static_cast<char>(255 * x / w);       // blue
      p[1] = static_cast<char>(120 + 100 * y / h); // green
      p[2] = static_cast<char>(60);                // red
    }
  // The preview follows 512 zero bytes: a 14-byte bitmap file header with just its mark filled in,
  // 4 bytes of size, then the DIB, which therefore starts at byte 530.
  std::string file(512, '\0');
  file += "BM" + std::string(12, '\0');
  // The size covers the info header and the pixels but not the 14-byte file header: 40 + 600 * 150
  // = 90040 for a picture of 200 x 150.
  const auto n = static_cast<std::uint32_t>(dib.size());
  for (int i = 0; i < 4; ++i)
    file += static_cast<char>(n >> (8 * i));
  return file + dib;
}

class TesselaGuiTreeAndDialogs : public ::testing::Test
{
protected:
  // Runs once, before the first fixture object is built, so the session, the page templates and
  // the render controls are ready for the tests of the suite.
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    RegisterPages();
    InstallRender3D();
  }
  static void Pump(int ms) { CGuiTestSession::Get().Pump(ms); }
  // A new fixture object is made for each test, so no layer items carry over from one test to the
  // next.
  CVxManage manage;
};

TEST_F(TesselaGuiTreeAndDialogs, LayerTreeShowsTheLayersWithTheirStates)
{
  CVxLtEntityItem* pRoot = manage.GetRootItem();
  CVxLtEntityItem* pTerrain = pRoot->TakeLtEtt(new CVxLtEntityItem("Terrain"));
  CVxLtEntityItem* pMesh = pTerrain->TakeLtEtt(new CVxLtEntityItem("지표 메쉬"));
  pMesh->TakeLtEtt(new CVxLtEntityItem("Cut 1"));
  pTerrain->TakeLtEtt(new CVxLtEntityItem("Alignment"));
  CVxLtEntityItem* pWalls = pRoot->TakeLtEtt(new CVxLtEntityItem("흙막이벽"));
  // One branch is neither selectable nor shown, so the picture contains both kinds of state marks.
  pWalls->SetLtState(VX_LT_STATE_SELECTABLE, FALSE);
  pWalls->SetLtState(VX_LT_STATE_SHOWN, FALSE);

  CDialog host(kHostPage);
  ASSERT_TRUE(host.Create(kHostPage));
  host.SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  CZnTreeListCtrl tree;
  ASSERT_TRUE(tree.CreateLayerTree(&host));
  CRect client;
  host.GetClientRect(client);
  // The tree is fitted to the client area, so the capture of the host shows the tree and little
  // else.
  tree.MoveWindow(client);
  tree.Generation(pRoot);
  tree.ShowWindow(SW_SHOW);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(host));
  Pump(150);
  const CScreenshotStats shot = CaptureWindow(host, ShotPath("layer-tree.png"));
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GT(shot.dInkFraction, 0.03);
  EXPECT_GT(shot.nDistinctColours, 8);
  // The window is closed while host and tree still exist, and the pump below lets its last
  // messages arrive before the two objects go out of scope.
  host.DestroyWindow();
  Pump(20);
}

TEST_F(TesselaGuiTreeAndDialogs, MeshLayerPropertyGridListsNodesAndCellsAndTakesAnEdit)
{
  CMeshDataStd data(&manage);
  data.SetLtMeshItem(manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Mesh")));
  CMeshLayer& layer = *data.GetMeshLayer("");
  layer.AddCell(CVector(0, 0, 0), CVector(10, 0, 0), CVector(0, 10, 0));
  // Shares the corners (10, 0) and (0, 10) with the first cell, so six corners make four nodes.
  // The new corner (10, 10) becomes node 4 and is the second node of this cell.
  layer.AddCell(CVector(10, 0, 0), CVector(10, 10, 0), CVector(0, 10, 0));
  data.RedrawMeshLayer(layer);

  CGridPage page(data);
  ASSERT_TRUE(page.Create(kGridPage));
  page.SetWindowPos(nullptr, 300, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // The layer's categories go in first, which fixes the positions 1 and 2 checked below; the extra
  // category is added after them.
  data.DisplayPropMeshLayer(&page.m_grid);
  // The shell lists the selected cell's items below the layer's.
  CXTPPropertyGridItem* pCell = page.m_grid.AddCategory("Selected");
  layer.AddChildItemMeshLayer(pCell, layer.GetMeshRecElement(2)->GetGUID());
  page.m_grid.Invalidate();
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
  Pump(150);
  // Stops the test when there are too few categories, because positions 1 and 2 are dereferenced
  // next.
  ASSERT_GE(page.m_grid.GetCategoryCount(), 3);
  EXPECT_EQ(page.m_grid.GetCategory(1)->GetCaption(), "JOINT(4)");
  EXPECT_EQ(page.m_grid.GetCategory(2)->GetCaption(), "SHELL(2)");
  EXPECT_GT(RealisedChildCount(page), 0) << "the grid is on screen";
  const CScreenshotStats shot = CaptureWindow(page, ShotPath("mesh-layer-property.png"));
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GT(shot.dInkFraction, 0.03);

  // The user's entry in the grid (the realised editor's call) moves node 4 of the selected cell 2.
  manage.GetEtt(layer.GetMeshRecElement(2)->GetGUID())->SetSelection(TRUE);
  ASSERT_TRUE(CPropertyGridDriver(&page.m_grid).SetValue(9011, "1.5, 2, 3"));
  // Read from the layer and not from the grid, so the check passes only if the entry went through
  // to the mesh data.
  const CVector* pNode = layer.GetCoodinate(layer.GetMeshRecElement(2)->m_nNode2);
  ASSERT_NE(pNode, nullptr);
  EXPECT_EQ(pNode->x, 1.5);
  EXPECT_EQ(pNode->y, 2.0);
  EXPECT_EQ(pNode->z, 3.0);
  Pump(50);
  page.DestroyWindow();
  Pump(20);
}

TEST_F(TesselaGuiTreeAndDialogs, TabbedFileDialogOnScreen)
{
  ksar::test::TempDir temp;
  const CString folder(temp.Path().string().c_str());
  // A model file with a readable preview, next to a file of another type and a folder, gives the
  // browser tab different kinds of entries.
  ksar::test::WriteAll(temp.Path() / "현장 A.vxc", ModelFileWithPreview(200, 150));
  ksar::test::WriteAll(temp.Path() / "road.lin", "x");
  std::filesystem::create_directories(temp.Path() / "backup");
  CWinApp app("TesselaGuiTreeAndDialogs");
  // The first recent entry is the file written above; the second is a path this test does not
  // create, so the list is drawn with both.
  app.AddToRecentFileList((folder + "/현장 A.vxc").GetString());
  app.AddToRecentFileList("/home/user/설계/교대 가시설.vxc");

  CFileDialogNewEx dialog("Open Model", TRUE, TRUE, TRUE, "vxc", (folder + "/").GetString(), OFN_HIDEREADONLY,
                          "Model files (*.vxc)|*.vxc|All files (*.*)|*.*||");
  dialog.SetPreView(TRUE);
  dialog.AddNewItem("Blank model", -1);
  dialog.AddNewItem("Model from a template", -1);
  // Declared outside the posted function, which fills them by reference, so they can be checked
  // after the dialog has closed.
  CScreenshotStats browserShot, newShot, recentShot;
  // DoModal does not return until the dialog is closed, so the steps are queued beforehand and run
  // inside its message loop. The Cancel at their end lets DoModal return.
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession& session = CGuiTestSession::Get();
        CDialogDriver d(dialog);
        ASSERT_TRUE(session.PumpUntilPainted(dialog));
        session.Pump(150);
        newShot = CaptureWindow(dialog, ShotPath("file-dialog-new-ex-new.png"));
        // Tab 0 has been captured as the dialog opened; 1 is the file browser and 2 the recent
        // files.
        d.SelectTab(IDC_NEWEX_TAB, 1);
        // Naming the model file is what brings up its preview; the bitmap is checked after the
        // dialog has closed.
        d.SetText(IDC_LW_FILE_NAME, "현장 A.vxc");
        session.Pump(200);
        browserShot = CaptureWindow(dialog, ShotPath("file-dialog-new-ex.png"));
        d.SelectTab(IDC_NEWEX_TAB, 2);
        session.Pump(150);
        recentShot = CaptureWindow(dialog, ShotPath("file-dialog-new-ex-recent.png"));
        d.Cancel();
      });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_GT(browserShot.nWidth, 0);
  EXPECT_GT(browserShot.dInkFraction, 0.05);
  EXPECT_GT(newShot.nWidth, 0);
  EXPECT_GT(recentShot.nWidth, 0);
  EXPECT_NE(dialog.GetPreviewBitmap().GetSafeHandle(), nullptr);
  Pump(20);
}

TEST_F(TesselaGuiTreeAndDialogs, MeasurePlaneInARealRenderWindow)
{
  CMeshDataStd data(&manage);
  data.SetLtLineItem(manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Alignment")));
  data.SetLtMeshItem(manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Mesh")));
  CLineInfo& line = *data.GetLineInfoApp()->AddLineInfo();
  line.SetName("본선");
  // The line starts at station 0 and runs along x at level 0, so a station equals the x
  // coordinate.
  line.SetStationStt(0.0);
  line.SetDrawStep(5000.0);
  line.SetPointStt(CDPoint(0, 0));
  line.SetPointEnd(CDPoint(100000, 0));
  line.m_arrVip = {{0.0, 0.0, 0.0}, {100000.0, 0.0, 0.0}};
  line.SetSlopePairs({{0.0, -0.02, -0.02}});
  line.m_arrEarth = {{0.0, 0.0}, {100000.0, 0.0}};
  CString message;
  ASSERT_TRUE(line.SetDataIp(message));
  data.GetMeshLayer("")->SetLineInfo(&line);

  CDialog host(kHostPage);
  ASSERT_TRUE(host.Create(kHostPage));
  // Here the size is set as well, and this must come before GetClientRect, since the render
  // control is created with that rectangle.
  host.SetWindowPos(nullptr, 40, 40, 480, 360, SWP_NOZORDER);
  CRect client;
  host.GetClientRect(client);
  CVxRenderCtrl ctrl;
  ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, client, &host, 100));
  CCmdRenderWnd& render = ctrl.GetRenderWnd();
  // The window draws the entities of this manager, the same one the mesh data works on.
  render.SetVxManage(&manage);
  EXPECT_EQ(render.GetScaleFactor(), 1.0);

  data.CreateMeshMeasureDlg(&host, &render);
  CMeshMeasureDlg& dlg = *data.GetMeshMeasureDlg();
  dlg.SetWindowPos(nullptr, 40, 420, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  CDialogDriver driver(dlg);
  ASSERT_TRUE(driver.Slide(IDC_SLIDER_STATION, 50));
  // Sets view type 1 so that the walk, which switches to 0, has a different value to give back at
  // the end.
  render.SetViewType(1);
  render.SetStandardView(6);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(host));
  Pump(200);
  const CScreenshotStats plane = CaptureWindow(ctrl, ShotPath("mesh-measure-plane.png"));
  ASSERT_GT(plane.nWidth, 0);
  // The half-transparent yellow plane: pixels where red and green clearly exceed blue.
  int yellow = 0;
  // A pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. 0xC0C050 counts, as
  // 192 exceeds 80 + 60; white and grey do not, as their three parts are equal.
  for (std::uint32_t p : plane.pixels)
    if (((p >> 16) & 0xFF) > ((p & 0xFF) + 60) && (((p >> 8) & 0xFF) > (p & 0xFF) + 60))
      ++yellow;
  EXPECT_GT(yellow, 50) << "the plane is drawn";

  // Walking: the eye stands on the plane's centre with the view type and state word of the walk.
  ASSERT_TRUE(driver.Check(IDC_CHECK_WALKING, 1));
  EXPECT_EQ(render.GetViewType(), 0);
  EXPECT_EQ(render.m_nState, 1);
  Pump(100);
  // Ending the walk must bring back the view type set before it.
  ASSERT_TRUE(driver.Check(IDC_CHECK_WALKING, 0));
  EXPECT_EQ(render.GetViewType(), 1);
  // The dialog goes first because it was given the render window, then the control, then the host
  // that is the parent of both.
  dlg.DestroyWindow();
  ctrl.DestroyWindow();
  host.DestroyWindow();
  Pump(50);
}

} // namespace
