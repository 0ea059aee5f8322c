// The PDF target against the cairo raster: a page of lines, arcs, an ellipse, hatches and texts
// turned and stretched, rasterised by poppler, looks as the PNG of the same canvas does, and pdftotext
// reads its texts back; pictures keep their pixels' colours, their turn and their place.
#include "CanvasRender.h"
#include "PdfPageRaster.h"
#include "PdfWriter.h"
#include "PngCompare.h"
#include "PngDecode.h"
#include "PngEncode.h"
#include "ProgramOnPath.h"
#include "Skedra/Skedra.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "ToolOutput.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

namespace
{

// 127 x 63.5 mm is 360 x 180 pt, and at 288 dpi 1440 x 720 pixels, where the PDF's hairline of
// 0.25 pt is the PNG's hairline of one pixel.
constexpr double kWidthMm = 127.0, kHeightMm = 63.5;
constexpr int kPixelWidth = 1440, kPixelHeight = 720;

CSkedraAttr Pen(int colour, double weightMm)
{
  CSkedraAttr attr;
  attr.nColour = colour;
  attr.dLineWeight = weightMm;
  return attr;
}

CSkedraEntity Text(const CDPoint& p, const char* text, double height, double angle, double widthFactor,
                   const char* font = "gothic")
{
  CSkText g;
  g.p = p;
  g.strText = text;
  g.dHeight = height;
  g.dAngle = angle;
  g.dWidthFactor = widthFactor;
  g.strFont = font;
  return CSkedraEntity(Pen(7, 0.0), g);
}

// A picture of 8 x 4 pixels in four colour blocks, the right half half transparent, as a PNG.
std::shared_ptr<const std::vector<BYTE>> BlockPng()
{
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 4);
  cairo_t* cr = cairo_create(s);
  const double colours[4][4] = {{1, 0, 0, 1}, {0, 0.6, 0, 1}, {0, 0, 1, 0.5}, {0.9, 0.7, 0, 0.5}};
  for (int i = 0; i < 4; ++i)
  {
    cairo_set_source_rgba(cr, colours[i][0], colours[i][1], colours[i][2], colours[i][3]);
    cairo_rectangle(cr, (i % 2) * 4, (i / 2) * 2, 4, 2);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  auto bytes = std::make_shared<std::vector<BYTE>>(EncodePngSurface(s));
  cairo_surface_destroy(s);
  return bytes;
}

// A green square on white as a JPEG.
std::shared_ptr<const std::vector<BYTE>> SquareJpeg()
{
  CSkedra square;
  CSkSolid g;
  g.p[0] = CDPoint(0, 0);
  g.p[1] = CDPoint(10, 0);
  g.p[2] = CDPoint(10, 10);
  g.p[3] = CDPoint(0, 10);
  square.AddEntity(CSkedraEntity(Pen(3, 0.0), g));
  CRenderOptions o;
  o.nPixelWidth = 16;
  o.nPixelHeight = 16;
  return std::make_shared<std::vector<BYTE>>(RenderJpeg(square, o, 95));
}

CSkedraEntity Picture(std::shared_ptr<const std::vector<BYTE>> bytes, int format, int w, int h,
                      const CDPoint& origin, const CDPoint& u, const CDPoint& v)
{
  CSkPicture g;
  g.bytes = std::move(bytes);
  g.nFormat = format;
  g.nPixelWidth = w;
  g.nPixelHeight = h;
  g.origin = origin;
  g.u = u;
  g.v = v;
  return CSkedraEntity(Pen(7, 0.0), g);
}

// The page: drawing units are paper mm, (0, 0) its lower left corner.
CSkedra Page()
{
  CSkedra page;
  CSkLine line;
  line.p1 = CDPoint(5, 5);
  line.p2 = CDPoint(60, 30);
  page.AddEntity(CSkedraEntity(Pen(1, 0.5), line));
  CSkCircle circle;
  circle.c = CDPoint(20, 45);
  circle.r = 12;
  page.AddEntity(CSkedraEntity(Pen(5, 0.35), circle));
  CSkArc arc; // 200 degrees: three pieces of 66.7 degrees
  arc.c = CDPoint(20, 45);
  arc.r = 7;
  arc.dStart = -20;
  arc.dSweep = 200;
  page.AddEntity(CSkedraEntity(Pen(7, 0.7), arc));
  CSkEllipse ellipse; // major 15 mm turned 30 degrees, minor 6 mm, the upper half
  ellipse.c = CDPoint(55, 48);
  ellipse.major = CDPoint(15 * 0.8660254037844386, 15 * 0.5);
  ellipse.dRatio = 0.4;
  ellipse.dStart = 0;
  ellipse.dEnd = 180;
  page.AddEntity(CSkedraEntity(Pen(6, 0.5), ellipse));
  CSkHatch lines; // the 45-degree family, clipped to a square with a square hole
  lines.loops = {{CDPoint(75, 5), CDPoint(100, 5), CDPoint(100, 30), CDPoint(75, 30)},
                 {CDPoint(82, 12), CDPoint(93, 12), CDPoint(93, 23), CDPoint(82, 23)}};
  lines.strPattern = "ANSI31";
  page.AddEntity(CSkedraEntity(Pen(7, 0.0), lines));
  CSkHatch solid;
  solid.loops = {{CDPoint(105, 5), CDPoint(122, 5), CDPoint(113, 20)}};
  solid.strPattern = "SOLID";
  page.AddEntity(CSkedraEntity(Pen(4, 0.0), solid));
  page.AddEntity(Text(CDPoint(40, 8), "단면 Section A-A", 3.5, 0.0, 1.0));
  page.AddEntity(Text(CDPoint(68, 35), "흙막이 벽체 H-300", 3.0, 30.0, 0.7));
  page.AddEntity(Text(CDPoint(123, 25), "지반 Ground", 3.0, 90.0, 1.5));
  // Latin in DejaVu Sans and Hangul in the NanumGothic it falls back to: one line of two runs.
  page.AddEntity(Text(CDPoint(5, 58), "EL-12.5 지하수위", 2.5, 0.0, 1.0, "technical"));
  return page;
}

// The block picture over x 80-104, y 42-54, and the JPEG turned over (108, 40) + (10, 4) u + (-4, 10) v.
CSkedra PicturePage()
{
  CSkedra page;
  page.AddEntity(
      Picture(BlockPng(), kSkedraPicturePng, 8, 4, CDPoint(80, 42), CDPoint(24, 0), CDPoint(0, 12)));
  page.AddEntity(
      Picture(SquareJpeg(), kSkedraPictureJpeg, 16, 16, CDPoint(108, 40), CDPoint(10, 4), CDPoint(-4, 10)));
  return page;
}

// The page as a one-page PDF rasterised at 288 dpi, PNG bytes.
std::vector<BYTE> PdfRaster(const CSkedra& page, const ksar::test::TempDir& dir, const std::string& name)
{
  return ksar::test::PdfPageRaster(page, kWidthMm, kHeightMm, "288", dir, name);
}

TEST(PdfTarget, APageLooksAsThePngOfItsCanvas)
{
  for (const char* tool : {"pdftoppm", "pdftotext"})
    if (ksar::test::FindProgramOnPath(tool).empty())
      GTEST_SKIP() << "poppler-utils (" << tool << ") are not installed";
  ksar::test::TempDir dir;
  const CSkedra page = Page();
  const std::vector<BYTE> raster = PdfRaster(page, dir, "page");
  CRenderOptions o;
  o.bHasView = true;
  o.view = CDRect(0.0, 0.0, kWidthMm, kHeightMm);
  o.dMargin = 0.0;
  o.nPixelWidth = kPixelWidth;
  o.nPixelHeight = kPixelHeight;
  const CPngComparison same = ComparePngImages(RenderPng(page, o), raster);
  EXPECT_TRUE(same.bMatches) << same.strMessage.str();

  // Each text, whatever its turn and stretch, reads back as it was given.
  const std::string text = ksar::test::RunTool("pdftotext", {"-raw", dir.File("page.pdf"), "-"});
  for (const char* shown :
       {"단면", "Section", "A-A", "흙막이", "H-300", "지반", "Ground", "EL-12.5", "지하수위"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;
}

// Where the PDF's image sampling and cairo's filter differ (a picture's edges), the colour in the
// middle of each of the picture's pixels is its own.
TEST(PdfTarget, PicturesKeepTheirColoursTurnAndPlace)
{
  if (ksar::test::FindProgramOnPath("pdftoppm").empty())
    GTEST_SKIP() << "poppler-utils (pdftoppm) are not installed";
  ksar::test::TempDir dir;
  cairo_surface_t* image = DecodePngSurface(PdfRaster(PicturePage(), dir, "pictures"));
  ASSERT_NE(image, nullptr);
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const auto at = [&](double xMm, double yMm)
  {
    const int x = static_cast<int>(xMm * kPixelWidth / kWidthMm);
    const int y = static_cast<int>((kHeightMm - yMm) * kPixelHeight / kHeightMm);
    std::uint32_t argb = 0;
    std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, 4);
    return std::array<int, 3>{static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                              static_cast<int>(argb & 0xFF)};
  };
  // Block centres a quarter of the picture in from its sides: red and green (0, 0.6, 0) on top, and
  // below them blue and (0.9, 0.7, 0) at half alpha over white, where a channel c shows
  // c x 255 / 2 + 255 / 2: 128 for 0, 242 for 0.9 and 217 for 0.7.
  struct CSample
  {
    double x, y;
    std::array<int, 3> rgb;
  };
  const CSample samples[] = {{86.0, 51.0, {255, 0, 0}},
                             {98.0, 51.0, {0, 153, 0}},
                             {86.0, 45.0, {128, 128, 255}},
                             {98.0, 45.0, {242, 217, 128}},
                             // The JPEG's middle, (108, 40) + (10, 4) / 2 + (-4, 10) / 2: green (CAD 3).
                             {111.0, 47.0, {0, 255, 0}},
                             // Past its lower right corner (118, 44): the page's white.
                             {119.0, 43.0, {255, 255, 255}}};
  for (const CSample& s : samples)
  {
    const std::array<int, 3> rgb = at(s.x, s.y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(rgb[c], s.rgb[c], 12) << "at (" << s.x << ", " << s.y << ") channel " << c;
  }
  cairo_surface_destroy(image);
}

} // namespace
