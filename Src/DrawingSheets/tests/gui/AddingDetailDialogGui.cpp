// The add-detail-drawing dialog on screen: two sites, a user folder of two DXF files, the first
// previewed; its screenshot for review.
#include "DrawingSetHarness.h"

#include "Dialogs/KsarAddingDetailDlg.h"
#include "GuiTestSession.h"
#include "ProgramFolders.h"
#include "Screenshot.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ksar::test;

// Shows the add-detail-drawing dialog over a temporary user folder and checks its file list and
// preview while the modal loop runs. The files are written before the dialog is built, and the
// checks are posted before DoModal blocks.
TEST(AddingDetailDialogGui, ShowsTheSitesTheFilesAndThePreview)
{
  CGuiTestSession::Get();
  TempDir dir;
  SetUserDataFolder(dir.Path().string().c_str());
  CDrawingSetHarness h(2);
  const CString strFolder = h.set.GetUserAddingDxfPath();
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before the dialog reads it. It holds a line from (0,0) to (100,50) and a circle of radius 20
  // at (50,25).
  std::ofstream(std::string((strFolder + "a.dxf").GetString()))
      << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n50\n0\nCIRCLE\n8\n0\n10\n50\n20"
         "\n25\n40\n20\n"
         "0\nENDSEC\n0\nEOF\n";
  std::ofstream(std::string((strFolder + "b.dxf").GetString()))
      << "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";

  CKsarAddingDetailDlg dlg(h.set);
  CScreenshotStats shot;
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(dlg);
        CGuiTestSession::Get().Pump(300);
        EXPECT_EQ(dlg.GetListedFiles().size(), 2u);
        // Only a.dxf has entities, so a preview with objects cannot come from b.dxf.
        EXPECT_GT(dlg.m_preview.GetSkedra()->GetObjCount(), 0);
        shot = CaptureWindow(dlg, CGuiTestSession::Get().GetScreenshotFolder() + "/adding-detail-dialog.png");
        dlg.EndDialog(IDCANCEL);
      });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // Reset before the ASSERT below, which would leave the test early and keep the folder set for
  // later tests.
  SetUserDataFolder(nullptr);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8) << "not blank";
}
