// Strokes on a PDF page: the painter joins the polylines of one pen and lets texts of the stroke's
// colour wait for it, and the page looks as it does with every primitive stroked on its own; a
// joined stroke keeps its pen's dash and colour.
#include "PdfPageRaster.h"
#include "PngCompare.h"
#include "PngDecode.h"
#include "ProgramOnPath.h"
#include "Skedra/Skedra.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "ToolOutput.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace
{

constexpr double kWidthMm = 100.0, kHeightMm = 60.0;
constexpr int kDpi = 150;
constexpr const char* kDpiText = "150";

// A line of the colour (CAD index), line type and weight (mm); lt scale as given.
CSkedraEntity Line(const CDPoint& a, const CDPoint& b, int colour, int lineType, double ltScale)
{
  CSkedraAttr attr;
  attr.nColour = colour;
  attr.nLineType = lineType;
  attr.dLineWeight = 0.5;
  attr.dLTScale = ltScale;
  CSkLine g;
  g.p1 = a;
  g.p2 = b;
  return CSkedraEntity(attr, g);
}

CSkedraEntity Text(const CDPoint& p, const char* text)
{
  CSkedraAttr attr;
  attr.nColour = 7;
  CSkText g;
  g.p = p;
  g.strText = text;
  g.dHeight = 4.0;
  return CSkedraEntity(attr, g);
}

// A page of mixed pens: a black table of segments meeting at corners and T junctions with texts in
// its cells, a red dashed line of two pieces (y = 45) and short pieces of its pen (y = 40), a blue
// polyline of two pieces (y = 52 up to x = 40, then y = 56). alone: every primitive on a pen of its
// own (a line-type scale a hair apart), so that each is stroked by itself.
CSkedra MixedPage(bool alone)
{
  CSkedra page;
  int n = 0;
  const auto scale = [&](double base) { return alone ? base * (1.0 + 1e-9 * ++n) : base; };
  for (double y : {10.0, 20.0, 30.0})
    for (double x : {10.0, 30.0, 50.0, 70.0})
    {
      page.AddEntity(Line(CDPoint(x, y), CDPoint(x + 20.0, y), 7, 0, scale(10.0)));
      if (y < 30.0)
        page.AddEntity(Text(CDPoint(x + 3.0, y + 3.0), "가1"));
    }
  for (double x : {10.0, 30.0, 50.0, 70.0, 90.0})
    page.AddEntity(Line(CDPoint(x, 30.0), CDPoint(x, 10.0), 7, 0, scale(10.0)));
  // Dashes of 0.5 x 8 = 4 mm and gaps of 2 mm.
  page.AddEntity(Line(CDPoint(10.0, 45.0), CDPoint(50.0, 45.0), 1, 1, scale(8.0)));
  page.AddEntity(Line(CDPoint(50.0, 45.0), CDPoint(90.0, 45.0), 1, 1, scale(8.0)));
  // Pieces of the dashed pen shorter than its first dash (2 mm, 3 mm): drawn solid, and joined.
  page.AddEntity(Line(CDPoint(10.0, 40.0), CDPoint(12.0, 40.0), 1, 1, scale(8.0)));
  page.AddEntity(Line(CDPoint(20.0, 40.0), CDPoint(22.0, 40.0), 1, 1, scale(8.0)));
  page.AddEntity(Line(CDPoint(12.0, 43.0), CDPoint(12.0, 40.0), 1, 1, scale(8.0)));
  page.AddEntity(Line(CDPoint(40.0, 52.0), CDPoint(10.0, 52.0), 5, 0, scale(10.0)));
  page.AddEntity(Line(CDPoint(40.0, 52.0), CDPoint(40.0, 56.0), 5, 0, scale(10.0)));
  page.AddEntity(Line(CDPoint(90.0, 56.0), CDPoint(40.0, 56.0), 5, 0, scale(10.0)));
  return page;
}

// The page as a one-page PDF rasterised at kDpi dpi, PNG bytes.
std::vector<BYTE> PdfRaster(const CSkedra& page, const ksar::test::TempDir& dir, const std::string& name)
{
  return ksar::test::PdfPageRaster(page, kWidthMm, kHeightMm, kDpiText, dir, name);
}

// The pixel row of a height on the page (mm from the bottom) and the column of an x.
int Row(double yMm)
{
  return static_cast<int>((kHeightMm - yMm) / 25.4 * kDpi);
}
int Column(double xMm)
{
  return static_cast<int>(xMm / 25.4 * kDpi);
}

} // namespace

TEST(PdfStrokes, JoinedStrokesLookAsEachStrokedAlone)
{
  for (const char* tool : {"pdftoppm", "pdftotext"})
    if (ksar::test::FindProgramOnPath(tool).empty())
      GTEST_SKIP() << "poppler-utils (" << tool << ") are not installed";
  const ksar::test::TempDir dir;
  const std::vector<BYTE> joined = PdfRaster(MixedPage(false), dir, "joined");
  const std::vector<BYTE> alone = PdfRaster(MixedPage(true), dir, "alone");
  // Only the table's outer corners may differ (joined round there instead of butt ends).
  const CPngComparison same = ComparePngImages(alone, joined, CPngTolerance{48, 0.0005});
  EXPECT_TRUE(same.bMatches) << same.strMessage.str();
  const std::string text = ksar::test::RunTool("pdftotext", {dir.File("joined.pdf"), "-"});
  std::size_t cells = 0;
  for (std::size_t at = text.find("가1"); at != std::string::npos; at = text.find("가1", at + 1))
    ++cells;
  EXPECT_EQ(cells, 8u) << text; // 4 cells in each of 2 rows
}

TEST(PdfStrokes, AJoinedStrokeKeepsItsPensDashAndColour)
{
  if (ksar::test::FindProgramOnPath("pdftoppm").empty())
    GTEST_SKIP() << "poppler-utils (pdftoppm) are not installed";
  const ksar::test::TempDir dir;
  cairo_surface_t* image = DecodePngSurface(PdfRaster(MixedPage(false), dir, "page"));
  ASSERT_NE(image, nullptr);
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const auto pixel = [&](int x, int y)
  { return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x]; };
  const auto red = [](std::uint32_t p)
  { return (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) < 80; };
  const auto blue = [](std::uint32_t p)
  { return (p & 0xFF) > 200 && (p >> 16 & 0xFF) < 80 && (p >> 8 & 0xFF) < 80; };
  const auto white = [](std::uint32_t p) { return (p & 0xFFFFFF) == 0xFFFFFF; };
  // Along the dashed line from x = 12 to 88 mm: dashes of 4 mm red, gaps of 2 mm white, so about
  // two thirds red and a third white (the pieces are one stroke, the pattern on from 50 mm).
  int reds = 0, whites = 0, samples = 0;
  for (int x = Column(12.0); x < Column(88.0); ++x, ++samples)
  {
    reds += red(pixel(x, Row(45.0)));
    whites += white(pixel(x, Row(45.0)));
  }
  EXPECT_NEAR(static_cast<double>(reds) / samples, 4.0 / 6.0, 0.1);
  EXPECT_NEAR(static_cast<double>(whites) / samples, 2.0 / 6.0, 0.1);
  // The short pieces are solid red: the corner at (12, 40) and the piece from 20 to 22 mm.
  for (double x : {10.5, 11.0, 11.5, 20.5, 21.0, 21.5})
    EXPECT_TRUE(red(pixel(Column(x), Row(40.0)))) << "x " << x;
  for (double y : {40.5, 41.5, 42.5})
    EXPECT_TRUE(red(pixel(Column(12.0), Row(y)))) << "y " << y;
  EXPECT_TRUE(white(pixel(Column(16.0), Row(40.0))));
  // The blue polyline is continuous and blue on both of its rows and up its step.
  for (int x = Column(12.0); x < Column(38.0); ++x)
    EXPECT_TRUE(blue(pixel(x, Row(52.0)))) << "x " << x;
  for (int x = Column(42.0); x < Column(88.0); ++x)
    EXPECT_TRUE(blue(pixel(x, Row(56.0)))) << "x " << x;
  EXPECT_TRUE(blue(pixel(Column(40.0), Row(54.0))));
  cairo_surface_destroy(image);
}
