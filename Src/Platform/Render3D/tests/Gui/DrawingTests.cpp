// The render window drawn with Mesa's OpenGL under a display: a small scene in a realised control,
// the background gradient, lit faces, edges, the selection look, the culling plane, transparency,
// what is picked is what is seen, the preview over the model, lists shared by two canvases, and captures of any size.
#include "RenderFixture.h"

#include "Command/CmdEttText.h"
#include "Command/TextOutlineSource.h"
#include "GuiTestSession.h"
#include "Hosting/WxHostWnd.h"
#include "Screenshot.h"
#include "TextOutlines.h"
#include "View/RenderCtrl.h"
#include "VxEttBeam.h"
#include "VxEttSolid.h"
#include "Wx/GLCanvas.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <cstdlib>
#include <filesystem>

namespace
{

// Frame, control and ordinary captures all have this size, so a position from PixelOf can be used
// directly in an image from Capture.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

struct Rgb
{
  int r, g, b;
};

// Reads one pixel without its alpha; y = 0 is the top row. A position outside the image records a
// failure and returns a colour far from any real one, so the test runs on without reading beyond
// the pixels.
Rgb PixelAt(const CRgbaImage& image, int x, int y)
{
  if (x < 0 || y < 0 || x >= image.m_nWidth || y >= image.m_nHeight)
  {
    ADD_FAILURE() << "pixel (" << x << ", " << y << ") outside the image";
    return {-1000, -1000, -1000};
  }
  const std::uint8_t* p = image.At(x, y);
  return {p[0], p[1], p[2]};
}

Rgb ColourOf(COLORREF c)
{
  return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

// The tolerance holds for each channel separately: (10, 10, 10) and (14, 14, 14) are near at 4,
// while (10, 10, 10) and (10, 10, 15) are not.
bool Near(const Rgb& a, const Rgb& b, int tol)
{
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string Describe(const Rgb& c)
{
  CString s;
  s.Format("(%d, %d, %d)", c.r, c.g, c.b);
  return s.str();
}

std::string ScreenshotPath(const char* name)
{
  return (std::filesystem::path(CGuiTestSession::Get().GetScreenshotFolder().str()) / name).string();
}

void SavePng(const CRgbaImage& image, const std::string& path)
{
  WriteRgbaPng(image.m_nWidth, image.m_nHeight, image.m_pixels.data(), CString(path.c_str()));
}

// A frame with a panel of the test size, its dialog-layer host and a render-window control in it.
class DrawnScene : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    wxInitAllImageHandlers();
    // The control class must be registered before SetUp creates a control, or there would be no
    // canvas to draw on.
    InstallRender3D();
  }

  void SetUp() override
  {
    // Switched on for the length of one test; TearDown switches it off again.
    SetGuidTestSequence(true, 1);
    // Without a border the client area is the full 400 × 300, which the pixel checks rely on.
    pFrame = new wxFrame(nullptr, wxID_ANY, "render", wxPoint(40, 40), wxSize(kWidth, kHeight), wxBORDER_NONE);
    pPanel = new wxPanel(pFrame);
    pFrame->Show();
    // The frame has to be on the screen before anything is drawn, because a canvas that is not
    // shown refuses to make its context current.
    CGuiTestSession::Get().Pump(200);
    // A failed ASSERT in SetUp skips the test body, so the tests can use wnd and the entities
    // without checking them. TearDown still runs.
    ASSERT_TRUE(host.Attach(pPanel));
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &host, 100));
    wnd = &ctrl.GetRenderWnd();
    wnd->SetVxManage(&manage);
    // The scene: a blue square round the origin, an edge below it and a wire on its right, seen
    // from above.
    pFace = new CVxEttFace;
    pFace->SetRectangle(CVector(-10, -10, 0), CVector(10, -10, 0), CVector(10, 10, 0), CVector(-10, 10, 0));
    pFace->SetDrawColor(0.2, 0.4, 0.9);
    manage.GetRootItem()->TakeLtEtt(pFace);
    pEdge = new CVxEttEdge(CVector(-10, -14, 0), CVector(10, -14, 0));
    manage.GetRootItem()->TakeLtEtt(pEdge);
    auto* pWire = new CVxEttWire;
    CVectorArray pts;
    pts.Add(CVector(14, -10, 0));
    pts.Add(CVector(16, 0, 0));
    pts.Add(CVector(14, 10, 0));
    pWire->SetVectorArray(pts);
    manage.GetRootItem()->TakeLtEtt(pWire);
    // The reference line is off so that it cannot cross a pixel that is sampled.
    wnd->m_settings.m_bReferenceLine = FALSE;
    // Orthographic and from above, with x to the right and y up. A point's height z does not
    // change its pixel in this view, so faces can be laid over each other at z = 1 and checked at
    // the same position. The standard view is set after the entities are added, so the fit
    // includes them.
    wnd->SetViewType(1);
    wnd->SetStandardView(0);
    CGuiTestSession::Get().Pump(100);
  }

  void TearDown() override
  {
    // The control goes before its host and the host before the frame that holds the panel.
    // Destroying a frame is deferred by wxWidgets, so events are pumped once more to let it
    // finish.
    ctrl.DestroyWindow();
    host.DestroyWindow();
    pFrame->Destroy();
    CGuiTestSession::Get().Pump(50);
    SetGuidTestSequence(false);
  }

  // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a failed
  // capture the caller's PixelAt reports its position as outside if the image is empty.
  CRgbaImage Capture()
  {
    CRgbaImage image;
    EXPECT_TRUE(wnd->CaptureImage(kWidth, kHeight, image));
    return image;
  }

  // Gives the pixel of a model point in the window's present view, cutting off the fraction: 200.7
  // becomes 200. It must be called again after the view changes, and fits only images of the
  // window's own size.
  CPoint PixelOf(const CVector& p)
  {
    double sx, sy, depth;
    wnd->PrepareCamera().Project(p, sx, sy, depth);
    return CPoint(static_cast<int>(sx), static_cast<int>(sy));
  }

  // Declared before ctrl and therefore destroyed after it, since the render window is given a
  // pointer to this manager.
  CVxManage manage;
  wxFrame* pFrame = nullptr;
  wxPanel* pPanel = nullptr;
  CWxHostWnd host;
  CVxRenderCtrl ctrl;
  CCmdRenderWnd* wnd = nullptr;
  CVxEttFace* pFace = nullptr;
  CVxEttEdge* pEdge = nullptr;
};

TEST_F(DrawnScene, FacesEdgesSelectionCullingAndTransparency)
{
  ASSERT_NE(wnd->GetSurface(), nullptr) << "the control is realised as a canvas";
  EXPECT_EQ(wnd->GetWidth(), kWidth);
  const CRgbaImage plain = Capture();
  ASSERT_EQ(plain.m_nWidth, kWidth);
  const Rgb top = ColourOf(wnd->m_settings.m_clrTop);
  const Rgb bottom = ColourOf(wnd->m_settings.m_clrBottom);
  // The corners lie outside the fitted scene, so they show the bare background: the top colour in
  // row 0 and the bottom colour in the last row.
  EXPECT_TRUE(Near(PixelAt(plain, 0, 0), top, 4)) << Describe(PixelAt(plain, 0, 0));
  EXPECT_TRUE(Near(PixelAt(plain, kWidth - 1, 0), top, 4));
  EXPECT_TRUE(Near(PixelAt(plain, 0, kHeight - 1), bottom, 4)) << Describe(PixelAt(plain, 0, kHeight - 1));

  const CPoint centre = PixelOf(CVector(0, 0, 0));
  const Rgb lit = PixelAt(plain, centre.x, centre.y);
  // Lighting changes the brightness, so the channels are compared with each other and not with the
  // colour that was set.
  EXPECT_GT(lit.b, lit.r + 40) << "a lit face in its own blue " << Describe(lit);
  EXPECT_GT(lit.b, 60);
  const CPoint onEdge = PixelOf(CVector(3, -14, 0));
  const Rgb edge = PixelAt(plain, onEdge.x, onEdge.y);
  // Eight pixels further down is background. The gradient changes by at most 255 · 8 / 300 ≈ 7
  // over that distance, so a difference above 20 can only come from the edge.
  const Rgb behindEdge = PixelAt(plain, onEdge.x, onEdge.y + 8);
  EXPECT_FALSE(Near(edge, behindEdge, 20)) << "the edge shows " << Describe(edge);
  const CPoint onWire = PixelOf(CVector(16, 0, 0));
  const Rgb besideWire = PixelAt(plain, onWire.x + 10, onWire.y);
  // The projected position may round to either side of a thin line, so the pixel and its left
  // neighbour are both tried.
  EXPECT_TRUE(!Near(PixelAt(plain, onWire.x - 1, onWire.y), besideWire, 20) ||
              !Near(PixelAt(plain, onWire.x, onWire.y), besideWire, 20))
      << "the wire shows";
  // Picking and drawing must agree on the pixel that was just found to be blue.
  EXPECT_EQ(wnd->Pick(centre).pEtt, pFace) << "what is picked is what is seen";

  // Selected: the selection colour.
  pFace->SetSelection(TRUE);
  wnd->InvalidateAllWnd();
  const CRgbaImage selected = Capture();
  const Rgb sel = PixelAt(selected, centre.x, centre.y);
  EXPECT_GT(sel.r, 120);
  EXPECT_GT(sel.r, sel.g + 30);
  // Red above green above blue, each by a clear step, describes orange without fixing the exact
  // lit colour.
  EXPECT_GT(sel.g, sel.b + 20) << "orange " << Describe(sel);
  SavePng(selected, ScreenshotPath("render3d-scene.png"));
  // This reads the window itself, while CaptureImage draws into an image of its own. A window left
  // blank would not reach 16 colours.
  const CScreenshotStats shot = CaptureWindow(ctrl, ScreenshotPath("render3d-window.png").c_str());
  EXPECT_EQ(shot.nWidth, kWidth);
  EXPECT_GT(shot.nDistinctColours, 16) << "the window on screen shows the scene";
  // The selection is taken back because the next captures are compared with the plain one.
  pFace->SetSelection(FALSE);

  // A culling plane through the face's middle removes its +x half.
  wnd->SetCullingPlane(CVector(0, 0, 0), CVector(1, 0, 0));
  const CRgbaImage culled = Capture();
  const CPoint left = PixelOf(CVector(-5, 0, 0));
  const CPoint right = PixelOf(CVector(5, 0, 0));
  // x = -5 and x = 5 lie on the two halves of the face, which runs from -10 to 10. The kept half
  // must look as before within 2 steps per channel, and the removed one must clearly differ.
  EXPECT_TRUE(Near(PixelAt(culled, left.x, left.y), PixelAt(plain, left.x, left.y), 2));
  EXPECT_FALSE(Near(PixelAt(culled, right.x, right.y), PixelAt(plain, right.x, right.y), 20)) << "cut away";
  wnd->ClearCullingPlane();

  // A half-transparent red face over the blue one blends the two.
  auto* pGlass = new CVxEttFace;
  pGlass->SetRectangle(CVector(-3, -3, 1), CVector(3, -3, 1), CVector(3, 3, 1), CVector(-3, 3, 1));
  pGlass->SetDrawColor(1.0, 0.0, 0.0);
  pGlass->SetTrans(0.5);
  manage.GetRootItem()->TakeLtEtt(pGlass);
  const CRgbaImage blended = Capture();
  const Rgb mix = PixelAt(blended, centre.x, centre.y);
  // The centre is covered by both faces. Red must rise above the blue face's own, and blue must
  // fall without vanishing: an opaque red face would fail the second check and a missing one the
  // first.
  EXPECT_GT(mix.r, lit.r + 30) << "red over blue " << Describe(mix);
  EXPECT_GT(mix.b, 20) << "the blue still shows through";
  EXPECT_LT(mix.b, lit.b);
}

// A box as a solid of six faces, seen from the isometric direction in perspective.
CVxEttSolid* MakeBox(const CVector& lo, const CVector& hi)
{
  auto* pSolid = new CVxEttSolid;
  // Corners 0 to 3 go round the bottom, counter-clockwise seen from above, and 4 to 7 lie over
  // them in the same order.
  const CVector c[8] = {CVector(lo.x, lo.y, lo.z), CVector(hi.x, lo.y, lo.z), CVector(hi.x, hi.y, lo.z),
                        CVector(lo.x, hi.y, lo.z), CVector(lo.x, lo.y, hi.z), CVector(hi.x, lo.y, hi.z),
                        CVector(hi.x, hi.y, hi.z), CVector(lo.x, hi.y, hi.z)};
  // Bottom, top, -y, +x, +y and -x side. Each row runs counter-clockwise seen from outside, so the
  // normals point outwards: 0, 3, 2 on the bottom goes first along +y and then along +x, which
  // gives -z. A reversed row would turn that face's normal into the box.
  const int sides[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& q : sides)
  {
    auto pFace = std::make_unique<CVxEttFace>();
    pFace->SetRectangle(c[q[0]], c[q[1]], c[q[2]], c[q[3]]);
    pSolid->AddFace(std::move(pFace));
  }
  return pSolid;
}

TEST_F(DrawnScene, SolidIsShadedSideBySideWithTheSceneAids)
{
  CVxEttSolid* pBox = MakeBox(CVector(-6, -6, 0), CVector(6, 6, 8));
  pBox->SetDrawColor(0.8, 0.8, 0.8);
  manage.GetRootItem()->TakeLtEtt(pBox);
  pFace->SetSelection(TRUE);
  wnd->m_settings.m_bReferenceLine = TRUE;
  wnd->m_settings.m_bAssistanceLine = TRUE;
  wnd->m_settings.m_bIndexNumber = TRUE;
  wnd->m_osnap.Show(CVector(6, -6, 8), 0x1);
  wnd->SetViewType(0);
  wnd->SetStandardView(6);
  const CRgbaImage image = Capture();
  SavePng(image, ScreenshotPath("render3d-solid.png"));
  // Seen from (1, -1, 1): the top, the -y side and the +x side, each in its own shade.
  const Rgb top = PixelAt(image, PixelOf(CVector(0, 0, 8)).x, PixelOf(CVector(0, 0, 8)).y);
  // The sampled points are the middles of the visible sides; the y = -6 side has its middle at (0,
  // -6, 4), half of the height 8.
  const Rgb front = PixelAt(image, PixelOf(CVector(0, -6, 4)).x, PixelOf(CVector(0, -6, 4)).y);
  const Rgb right = PixelAt(image, PixelOf(CVector(6, 0, 4)).x, PixelOf(CVector(6, 0, 4)).y);
  // The box has one grey for all its sides, so only the lighting can make them differ. Each pair
  // must be more than 6 apart in at least one channel.
  EXPECT_FALSE(Near(top, front, 6)) << Describe(top) << " " << Describe(front);
  EXPECT_FALSE(Near(front, right, 6)) << Describe(front) << " " << Describe(right);
  EXPECT_FALSE(Near(top, right, 6)) << Describe(top) << " " << Describe(right);
  const CPoint snap = PixelOf(CVector(6, -6, 8));
  // Sampled half the marker's size to the left of the snap point, on the marker's side and not at
  // its centre: a size of 12 would give 6 pixels. The wide tolerance allows for a blended line.
  const Rgb marker = PixelAt(image, snap.x - wnd->m_settings.m_nOsnapSize / 2, snap.y);
  EXPECT_TRUE(Near(marker, ColourOf(wnd->m_settings.m_clrOsnap), 40)) << "the snap marker " << Describe(marker);
}

TEST_F(DrawnScene, PreviewBeamIsDrawnOverTheModelBeamAndHiddenByItsDisplayFlag)
{
  // A red model beam across the square (m) and a green preview beam crossing it higher up (mm).
  manage.AddSection("model", 1, 2, 2, 0, 0);
  // The model beam runs along x at y = 4, and the preview beam below runs along y at x = 0, so
  // they cross at (0, 4) seen from above.
  CVxEttBeam* pModel = manage.AddBeam(-1, 0, CVector(-8, 4, 1), CVector(8, 4, 1), CDPoint(0, 1), -1, "model");
  ASSERT_NE(pModel, nullptr);
  pModel->SetDrawColor(0.9, 0.1, 0.1);
  CVxManage* pPreview = wnd->GetPreviewManage();
  // The preview manager takes millimetres: 2000 is the same 2 m section as the model's, and the
  // ends at ±8000 lie at ±8 m.
  pPreview->AddSection("preview", 1, 2000, 2000, 0, 0);
  CVxEttBeam* pBeam = pPreview->AddBeam(-1, 0, CVector(0, -8000, 3000), CVector(0, 8000, 3000), CDPoint(0, 1),
                                        -1, "브레이싱/지보단수1/수평브레이싱2");
  ASSERT_NE(pBeam, nullptr);
  pBeam->SetDrawColor(0.1, 0.9, 0.1);
  // Setting the view again fits it to the scene with the beams added, so the pixels are worked out
  // after this.
  wnd->SetStandardView(0);
  const CRgbaImage shown = Capture();
  SavePng(shown, ScreenshotPath("render3d-preview.png"));
  const CPoint crossing = PixelOf(CVector(0, 4, 4));
  // The preview beam is 2 m wide round x = 0, so x = -6 shows the model beam alone.
  const CPoint modelOnly = PixelOf(CVector(-6, 4, 2));
  const Rgb over = PixelAt(shown, crossing.x, crossing.y);
  const Rgb model = PixelAt(shown, modelOnly.x, modelOnly.y);
  // A ratio of channels is tested because shading scales both of them. The colours were set at 9
  // to 1, which leaves ample room for a factor of 2.
  EXPECT_TRUE(over.g > 2 * over.r) << "the preview beam on top " << Describe(over);
  EXPECT_TRUE(model.r > 2 * model.g) << "the model beam beside it " << Describe(model);

  // The value is passed by its address, so it needs a variable of the type that the property
  // holds.
  const BOOL off = FALSE;
  wnd->SetValueProprety(pBeam, kVxPropDisplay, &off);
  const CRgbaImage hidden = Capture();
  // The same pixel as before: with the preview beam hidden, the model beam beneath it has to show.
  const Rgb under = PixelAt(hidden, crossing.x, crossing.y);
  EXPECT_TRUE(under.r > 2 * under.g) << "the model beam once the preview beam is off " << Describe(under);
}

// A 3-D text draws the glyphs of the program's font inside its box: "12.5", 4 m high from
// (-10, 12), has a box 4 × 0.8 × 4 = 12.8 m long. Drawn as its box alone, nothing lies inside the box
// away from its edges; with the glyphs the strokes of "1", "2" and "5" do.
TEST_F(DrawnScene, ATextDrawsItsGlyphsInsideItsBox)
{
  auto* pText = new CCmdEttText;
  pText->SetText("12.5");
  pText->SetHeight(4.0);
  pText->SetPosition(CVector(-10, 12, 0));
  pText->SetDrawColor(1.0, 1.0, 0.0);
  manage.GetRootItem()->TakeLtEtt(pText);
  wnd->SetStandardView(0);
  const CPoint a = PixelOf(CVector(-10, 12, 0));
  // The opposite corner of the text's box: -10 + 12.8 = 2.8 and 12 + 4 = 16.
  const CPoint b = PixelOf(CVector(2.8, 16, 0));
  // Pixel rows grow downwards while y grows upwards, so the corners are sorted. Three pixels are
  // taken off on each side to keep the box's own edges out of the count.
  const CRect inside(std::min(a.x, b.x) + 3, std::min(a.y, b.y) + 3, std::max(a.x, b.x) - 3,
                     std::max(a.y, b.y) - 3);
  ASSERT_GT(inside.Width(), 40) << "the text is large enough to look at";
  const auto yellowInside = [&](const CRgbaImage& image)
  {
    int n = 0;
    for (int y = inside.top; y < inside.bottom; ++y)
      for (int x = inside.left; x < inside.right; ++x)
      {
        const Rgb c = PixelAt(image, x, y);
        // Yellow needs strong red and green with weak blue; the last condition keeps light greys
        // from being counted.
        n += c.r > 150 && c.g > 150 && c.b < 100 ? 1 : 0;
      }
    return n;
  };
  // An empty source leaves the text without glyphs. The replaced source is kept and put back at
  // the end, so later tests are not affected. From here on only EXPECT is used, because a failed
  // ASSERT would return before that happens.
  const TextOutlineSource previous = InstallTextOutlineSource(TextOutlineSource());
  pText->SetHeight(4.0); // the same height: the drawing is made again
  const CRgbaImage box = Capture();
  EXPECT_EQ(yellowInside(box), 0) << "without glyphs only the box's edges are drawn";

  InstallTextOutlineSource(&GetTextGlyphOutlines);
  // Setting the height again makes the drawing anew, this time with the glyphs; the drawing made
  // before has only the box.
  pText->SetHeight(4.0);
  wnd->InvalidateAllWnd();
  const CRgbaImage glyphs = Capture();
  SavePng(glyphs, ScreenshotPath("render3d-text.png"));
  EXPECT_GT(yellowInside(glyphs), 60) << "the glyphs' strokes inside the box";
  InstallTextOutlineSource(previous);
}

TEST_F(DrawnScene, ADisplayOffsetDrawsTheEntityShiftedAndItsResetDrawsItBack)
{
  // A red square over the middle of the blue one, then drawn 6 m further up the screen.
  auto* pRed = new CVxEttFace;
  pRed->SetRectangle(CVector(-2, -2, 1), CVector(2, -2, 1), CVector(2, 2, 1), CVector(-2, 2, 1));
  pRed->SetDrawColor(0.9, 0.1, 0.1);
  manage.GetRootItem()->TakeLtEtt(pRed);
  // Both points lie on the blue square. The red one covers y from -2 to 2 at home and from 4 to 8
  // when shifted, so exactly one of the two is red at any time.
  const CPoint home = PixelOf(CVector(0, 0, 1)), away = PixelOf(CVector(0, 6, 1));
  // The blue face has more blue than red, so it cannot pass this test however it is lit.
  const auto isRed = [](const Rgb& c) { return c.r > 2 * c.b; };
  const CRgbaImage before = Capture();
  EXPECT_TRUE(isRed(PixelAt(before, home.x, home.y)));
  EXPECT_FALSE(isRed(PixelAt(before, away.x, away.y)));
  pRed->SetDisplayOffset(CVector(0, 6, 0));
  const CRgbaImage spread = Capture();
  SavePng(spread, ScreenshotPath("render3d-spread.png"));
  // The old place must turn blue again: the entity is moved, not drawn twice.
  EXPECT_FALSE(isRed(PixelAt(spread, home.x, home.y))) << Describe(PixelAt(spread, home.x, home.y));
  EXPECT_TRUE(isRed(PixelAt(spread, away.x, away.y))) << Describe(PixelAt(spread, away.x, away.y));
  // The offset is replaced, not added to the previous one, so a default vector brings the square
  // back.
  pRed->SetDisplayOffset(CVector());
  const CRgbaImage back = Capture();
  EXPECT_TRUE(isRed(PixelAt(back, home.x, home.y)));
  EXPECT_FALSE(isRed(PixelAt(back, away.x, away.y)));
}

TEST_F(DrawnScene, FastRenderingLeavesOutSmallEntitiesWhileNavigating)
{
  auto* pDot = new CVxEttFace;
  // A square of only 0.4 units, placed within the extent of the edge and the wire, so the view
  // that is already fitted also shows this one.
  pDot->SetRectangle(CVector(12.8, -13.2, 0), CVector(13.2, -13.2, 0), CVector(13.2, -12.8, 0), CVector(12.8, -12.8, 0));
  pDot->SetDrawColor(1.0, 0.0, 0.0);
  manage.GetRootItem()->TakeLtEtt(pDot);
  wnd->m_settings.m_bFastRendering = TRUE;
  // The largest factor is used so that the dot clearly counts as small.
  wnd->m_settings.m_nFastFactor = CVxRenderSettings::kMaxFastFactor;
  const CPoint dot = PixelOf(CVector(13, -13, 0));
  const CPoint face = PixelOf(CVector(0, 0, 0));
  const CRgbaImage still = Capture();
  EXPECT_GT(PixelAt(still, dot.x, dot.y).r, 150) << "drawn while nothing moves";
  wnd->SetAction(kVxActionMove, -1, 0);
  // The button goes down and the pointer does not move. Navigation is on, but the view is
  // unchanged, so both captures can be compared pixel by pixel.
  wnd->OnLButtonDown(MK_LBUTTON, CPoint(5, 5));
  ASSERT_TRUE(wnd->IsNavigating());
  // Captured before the button is released, because the release ends the navigation.
  const CRgbaImage moving = Capture();
  wnd->OnLButtonUp(0, CPoint(5, 5));
  // Twelve pixels to the right is bare background, so a match means that the dot was not drawn.
  EXPECT_TRUE(Near(PixelAt(moving, dot.x, dot.y), PixelAt(moving, dot.x + 12, dot.y), 8)) << "left out while panning";
  EXPECT_TRUE(Near(PixelAt(moving, face.x, face.y), PixelAt(still, face.x, face.y), 2)) << "large entities stay";
}

TEST_F(DrawnScene, CaptureOfAnySizeShowsTheSamePicture)
{
  CRgbaImage big;
  // 1024 × 768 and 400 × 300 are both 4 to 3. With other proportions the fitted scene would not
  // lie at the same relative place.
  ASSERT_TRUE(wnd->CaptureImage(1024, 768, big));
  EXPECT_EQ(big.m_nWidth, 1024);
  EXPECT_EQ(big.m_nHeight, 768);
  EXPECT_EQ(wnd->GetWidth(), kWidth) << "the window keeps its size";
  const CRgbaImage small = Capture();
  // The face at the same relative place: its centre and a point outside it.
  const CPoint c = PixelOf(CVector(0, 0, 0));
  // x = 12 lies between the face, which ends at 10, and the wire, which starts at 14.
  const CPoint out = PixelOf(CVector(12, 0, 0));
  for (const CPoint& p : {c, out})
  {
    const Rgb a = PixelAt(small, p.x, p.y);
    // Scaled to the larger image: pixel (200, 150) is compared with (512, 384). The product is
    // formed before the division, so no precision is lost early.
    const Rgb b = PixelAt(big, p.x * 1024 / kWidth, p.y * 768 / kHeight);
    EXPECT_TRUE(Near(a, b, 12)) << Describe(a) << " against " << Describe(b);
  }
  CRgbaImage none;
  // A width of 1048576 pixels is refused, and the image handed in stays empty.
  EXPECT_FALSE(wnd->CaptureImage(1 << 20, 10, none)) << "beyond the context's limit";
  EXPECT_TRUE(none.IsEmpty());
}

TEST_F(DrawnScene, TwoCanvasesShareTheListsOfOneManager)
{
  CCmdRenderWnd second;
  second.SetVxManage(&manage);
  // Created without a render window and bound two lines below, the other way into SetRenderWnd
  // than through the constructor.
  auto* pCanvas = new CVxGLCanvas(pPanel, nullptr);
  pCanvas->SetSize(0, 0, kWidth, kHeight);
  second.InitializeOpenGL(pCanvas, 1);
  second.SetViewType(1);
  second.SetStandardView(0);
  second.m_settings.m_bReferenceLine = FALSE;
  CGuiTestSession::Get().Pump(100);
  // Taken from the first window's camera but good for both, since they have the same size,
  // projection, standard view and entities.
  const CPoint centre = PixelOf(CVector(0, 0, 0));
  CRgbaImage a, b;
  ASSERT_TRUE(wnd->CaptureImage(kWidth, kHeight, a));
  ASSERT_TRUE(second.CaptureImage(kWidth, kHeight, b));
  EXPECT_TRUE(Near(PixelAt(a, centre.x, centre.y), PixelAt(b, centre.x, centre.y), 2));
  const int before = second.GetRepaintCount();
  pFace->SetDrawColor(0.9, 0.8, 0.1);
  // The colour is part of the stored drawing, so the list has to be made again before the new one
  // can show.
  pFace->RecreateCallList();
  wnd->InvalidateAllWnd();
  // Invalidating through one window reaches the other window of the same manager, and exactly
  // once.
  EXPECT_EQ(second.GetRepaintCount(), before + 1);
  ASSERT_TRUE(wnd->CaptureImage(kWidth, kHeight, a));
  ASSERT_TRUE(second.CaptureImage(kWidth, kHeight, b));
  for (const CRgbaImage* img : {&a, &b})
  {
    const Rgb c = PixelAt(*img, centre.x, centre.y);
    EXPECT_GT(c.r, c.b + 40) << "the new yellow in both " << Describe(c);
  }
  // The render window lets go of its canvas before the canvas is destroyed, so it is not left with
  // a pointer to it.
  second.SetWnd(nullptr);
  EXPECT_EQ(second.GetSurface(), nullptr);
  pCanvas->Destroy();
  CGuiTestSession::Get().Pump(50);
}

} // namespace
