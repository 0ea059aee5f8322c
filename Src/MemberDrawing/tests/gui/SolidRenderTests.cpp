// The member solids drawn by the render window: bearing beams under a deck plate, profiles of a
// channel and an angle, a green strut, a screw jack, a corner-brace wedge, U-bolts and a piece
// bracket in the preview manager, over a ground face of the model.
#include "Entry/KsarDBDrawStd.h"

#include "Fixture/TinyProject.h"

#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarLine.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include "Arrays/VectorArray.h"
#include "GuiTestSession.h"
#include "Screenshot.h"
#include "Guid.h"
#include "Hosting/WxHostWnd.h"
#include "View/RenderCtrl.h"
#include "VxEttFace.h"
#include "VxManage.h"
#include "Wx/GLCanvas.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <filesystem>

namespace
{
using namespace ksar::test;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

CDBMatBeam Section(LONG nType, double H, double B, double t1, double t2)
{
  CDBMatBeam s;
  s.m_nType = nType;
  s.m_dH = H;
  s.m_dB = B;
  s.m_dT1 = t1;
  s.m_dT2 = t2;
  return s;
}

void SavePng(const CRgbaImage& image, const std::string& path)
{
  WriteRgbaPng(image.m_nWidth, image.m_nHeight, image.m_pixels.data(), CString(path.c_str()));
}

// Pixels whose colour passes the test.
template <class F> int CountPixels(const CRgbaImage& image, F test)
{
  int n = 0;
  for (int y = 0; y < image.m_nHeight; ++y)
    for (int x = 0; x < image.m_nWidth; ++x)
    {
      const std::uint8_t* p = image.At(x, y);
      n += test(p[0], p[1], p[2]) ? 1 : 0;
    }
  return n;
}

TEST(SolidRender, MemberSolidsAreDrawnInThePreview)
{
  CGuiTestSession::Get();
  wxInitAllImageHandlers();
  InstallRender3D();
  SetGuidTestSequence(true, 1);
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "solids", wxPoint(40, 40), wxSize(kWidth, kHeight), wxBORDER_NONE);
  auto* pPanel = new wxPanel(pFrame);
  pFrame->Show();
  CGuiTestSession::Get().Pump(200);
  CWxHostWnd host;
  ASSERT_TRUE(host.Attach(pPanel));
  CVxRenderCtrl ctrl;
  ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &host, 100));
  CCmdRenderWnd* wnd = &ctrl.GetRenderWnd();

  // The model (m): a pale ground face under the scene, which the view fits.
  CTinyProject project{1};
  CVxManage& model = project.Entities();
  auto* pGround = new CVxEttFace;
  pGround->SetRectangle(CVector(-1, -2, -1.2), CVector(8, -2, -1.2), CVector(8, 9, -1.2), CVector(-1, 9, -1.2));
  pGround->SetDrawColor(0.85, 0.85, 0.8);
  model.GetRootItem()->TakeLtEtt(pGround);
  wnd->SetVxManage(&model);

  CKsarDBDrawStd entry(nullptr, &project.Root(), 0, 1, 0, 1);
  entry.m_pRenderWnd = wnd;
  entry.m_pManage = wnd->GetPreviewManage();

  // Two H bearing beams side by side with a deck plate on them (mm).
  CDBMatBeam h = Section(0, 400, 400, 13, 21);
  ASSERT_EQ(entry.MakeBearingBeam(&h, CVector(0, 0, 0), CVector(6000, 0, 0), CVector(0, 1, 0), RGB(70, 110, 200), -1,
                                  0, "받침보", 256),
            1);
  ASSERT_EQ(entry.MakeBokgongPlate(CVector(500, -1000, 200), CVector(1, 0, 0), 2000, 2000, 200, "복공판"), 1);
  // A channel and an unequal angle, seen end on at x = 0.
  CDBMatBeam channel = Section(4, 300, 90, 9, 13), angle = Section(3, 250, 90, 12, 12);
  ASSERT_EQ(entry.MakeBeam(&channel, CVector(0, 1800, 0), CVector(3000, 1800, 0), CVector(0, 1, 0), RGB(200, 140, 40),
                           1.0, "channel", -1, 0, -1, -1, 0),
            1);
  ASSERT_EQ(entry.MakeBeam(&angle, CVector(0, 2800, 0), CVector(3000, 2800, 0), CVector(0, 1, 0), RGB(200, 140, 40),
                           1.0, "angle", -1, 0, -1, -1, 0),
            1);
  // A green strut of the catalogue's H section (m) and a screw jack with end plates at its end.
  CKsarStrut* pStrut = project.Site(0)->AddDataSppStep("")->AddDataStrut(CString());
  pStrut->SetIdxDB(0);
  ASSERT_NE(pStrut->GetDBMatBeam(), nullptr);
  *pStrut->GetDBMatBeam() = Section(0, 300, 300, 10, 15);
  ASSERT_EQ(entry.Draw3DStrutEtt(-1, 0, 16, pStrut, CVector(0, 4.5, 0), CVector(4, 4.5, 0), 0, 0, 0, 0, "버팀보"), 1);
  ASSERT_EQ(entry.Draw3DJack((16u << 16) | 16u, CVector(4000, 4500, 0), CVector(5600, 4500, 0), CVector(4000, 4500, 1000),
                             360, 360, "잭", -1, -1),
            1);
  // A corner-brace wedge on a wale along x at y = 6500.
  CKsarDBHwata hwata;
  hwata.m_dAngleA = 30;
  CKsarLine wale(CVector(0, 6500, 0), CVector(7000, 6500, 0));
  double dLength = 0;
  CVector vEnd1, vEnd2;
  ASSERT_EQ(entry.MakeHwata(&hwata, CDPoint(0, 8000), wale, CVector(0, 1, 0), CDPoint(1000, 7000), CVector(0, 1, 0),
                            CDPoint(3000, 7000), 300, 0, RGB(220, 60, 60), "화타", dLength, vEnd1, vEnd2),
            1);
  // U-bolt rods (m) with their connecting angle above them.
  CKsarDBUBolt ubolt;
  ubolt.m_pBolt->m_dDia = 40;
  *ubolt.m_pAngle = Section(2, 100, 100, 10, 10);
  CVectorArray first, second;
  for (double y : {7.5, 7.9, 8.3})
  {
    first.Add(CVector(5.0, y, 0));
    second.Add(CVector(5.0, y, -0.8));
  }
  ASSERT_EQ(entry.MakeUBoltPillarBeam(&ubolt, 0x1000, first, second, "U-bolt"), 1);
  // A piece bracket under the bearing beams' far end.
  CKsarDBPieceBracket bracket;
  *bracket.m_pBeam = Section(0, 300, 300, 10, 15);
  bracket.m_dEndPlateT = 20;
  bracket.m_dLength = 600;
  ASSERT_EQ(entry.MakePicecBracket(&bracket, bracket.m_pBeam.get(), CVector(5500, 0, -200), CVector(5500, 0, -1200),
                                   CVector(1, 0, 0), 0, RGB(120, 120, 160), 0, "PieceBracket"),
            1);

  wnd->m_settings.m_bReferenceLine = FALSE;
  wnd->SetViewType(0);
  wnd->SetStandardView(6);
  wnd->ZoomIn(1.5);
  CGuiTestSession::Get().Pump(100);
  CRgbaImage image;
  ASSERT_TRUE(wnd->CaptureImage(kWidth, kHeight, image));
  SavePng(image, (std::filesystem::path(CGuiTestSession::Get().GetScreenshotFolder().str()) / "solids-preview.png")
                     .string());

  // The strut's green and the jack's red-purple are on screen.
  EXPECT_GT(CountPixels(image, [](int r, int g, int b) { return g > 120 && g > 2 * r && g > 2 * b; }), 200)
      << "the green strut";
  EXPECT_GT(CountPixels(image, [](int r, int g, int b) { return r > 150 && b > 2 * g && r > b; }), 50) << "the jack";

  ctrl.DestroyWindow();
  host.DestroyWindow();
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
  SetGuidTestSequence(false);
}

} // namespace
