// Tests of the headless canvas renderers: PNG size and ink inside every entity's box, RGBA pixels, Hangul
// texts in a Nanum font, height-0 texts without ink, monochrome (with grey fills), the PNG encoder's pixels,
// the pixel cap, determinism across threads, SVG and multi-page PDF. KSAR_REVIEW_PNG=1 writes the pictures
// into the build folder for review.
#include "CanvasKitchenSink.h"
#include "CanvasRender.h"
#include "CanvasRenderCairo.h"
#include "Numbers.h"
#include "PaperColours.h"
#include "PdfWriter.h"
#include "PngEncode.h"
#include "RenderFontMetrics.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <thread>

namespace
{

// A decoded PNG: 32-bit pixels, row by row.
struct Image
{
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFFu; }
  // Whether any pixel of the rectangle (clamped to the image) differs from the background.
  bool HasInk(int x0, int y0, int x1, int y1, std::uint32_t background = 0xFFFFFF) const
  {
    for (int y = std::max(0, y0); y <= std::min(height - 1, y1); ++y)
      for (int x = std::max(0, x0); x <= std::min(width - 1, x1); ++x)
        if (At(x, y) != background)
          return true;
    return false;
  }
};

struct Reader
{
  const std::vector<BYTE>* bytes;
  std::size_t pos = 0;
};

cairo_status_t Read(void* closure, unsigned char* data, unsigned int length)
{
  Reader* r = static_cast<Reader*>(closure);
  if (r->pos + length > r->bytes->size())
    return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes->data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

Image Decode(const std::vector<BYTE>& png)
{
  Reader reader{&png};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(Read, &reader);
  Image image;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_flush(s);
    image.width = cairo_image_surface_get_width(s);
    image.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        image.pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]);
  }
  cairo_surface_destroy(s);
  return image;
}

void Review(const std::string& name, const std::vector<BYTE>& png)
{
  if (!std::getenv("KSAR_REVIEW_PNG"))
    return;
  ksar::test::WriteAll(std::filesystem::current_path() / "review" / (name + ".png"),
                       std::string(png.begin(), png.end()));
}

TEST(CanvasRender, KitchenSinkHasInkInsideEveryEntityBox)
{
  CSkedra canvas;
  ksar::test::DrawKitchenSink(canvas, 1.0);
  CRenderOptions options;
  options.nPixelWidth = 2400;
  const CRenderLayout layout = ComputeRenderLayout(canvas, options);
  const std::vector<BYTE> png = RenderPng(canvas, options);
  Review("kitchen_sink", png);
  const Image image = Decode(png);
  ASSERT_EQ(image.width, 2400);
  ASSERT_EQ(image.height, layout.nHeight);
  const CRenderViewTransform& t = layout.transform;
  for (int i = 0; i < canvas.GetObjCount(); ++i)
  {
    const CSkedraEntity& e = canvas.GetObj(i);
    if (const CSkText* text = e.As<CSkText>(); text && text->dHeight == 0.0)
      continue;
    SCOPED_TRACE(i);
    CSkedraExtent extent;
    AddEntityExtent(e, canvas.GetBlocks(), extent);
    const int x0 = static_cast<int>(std::floor((extent.dMinX - t.dOriginX) * t.dScale)) - 1;
    const int x1 = static_cast<int>(std::ceil((extent.dMaxX - t.dOriginX) * t.dScale)) + 1;
    const int y0 = static_cast<int>(std::floor((t.dOriginY - extent.dMaxY) * t.dScale)) - 1;
    const int y1 = static_cast<int>(std::ceil((t.dOriginY - extent.dMinY) * t.dScale)) + 1;
    EXPECT_TRUE(image.HasInk(x0, y0, x1, y1)) << "entity kind " << static_cast<int>(e.GetKind());
  }
}

TEST(CanvasRender, HangulTextHasInkInANanumFont)
{
  CSkedra canvas;
  canvas.SetTextHeight(10.0);
  canvas.TextOut(0.0, 0.0, "흙막이벽");
  CRenderOptions options;
  options.nPixelWidth = 400;
  const std::vector<BYTE> png = RenderPng(canvas, options);
  Review("hangul", png);
  const Image image = Decode(png);
  EXPECT_TRUE(image.HasInk(0, 0, image.width - 1, image.height - 1));
  EXPECT_NE(GetMatchedFontFamily("gothic", "흙막이벽", options).Find("Nanum"), -1);
  EXPECT_NE(GetMatchedFontFamily("myeongjo", "흙", options).Find("Nanum"), -1);
  // The technical style takes DejaVu Sans for Latin and falls back to Nanum for Hangul.
  EXPECT_NE(GetMatchedFontFamily("technical", "H-300", options).Find("DejaVu"), -1);
  EXPECT_NE(GetMatchedFontFamily("technical", "흙", options).Find("Nanum"), -1);
}

TEST(CanvasRender, HeightZeroTextHasNoInk)
{
  CSkedra canvas;
  canvas.SetTextHeight(0.0);
  canvas.TextOut(5.0, 5.0, "NOTHING");
  CRenderOptions options;
  options.bHasView = true;
  options.view = CDRect(0.0, 0.0, 100.0, 100.0);
  options.nPixelWidth = 100;
  const Image image = Decode(RenderPng(canvas, options));
  EXPECT_FALSE(image.HasInk(0, 0, image.width - 1, image.height - 1));
}

TEST(CanvasRender, MonochromeDrawsEveryColourBlack)
{
  CSkedra canvas;
  canvas.SetLineColor(1);
  canvas.RectSolid(0, 0, 10, 10);
  canvas.SetLineColor(3);
  canvas.Circle(20, 5, 5, 1);
  CRenderOptions options;
  options.nPixelWidth = 300;
  options.bMonochrome = true;
  const Image image = Decode(RenderPng(canvas, options));
  for (std::uint32_t p : image.pixels)
  {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    ASSERT_TRUE(r == g && g == b) << std::hex << p;
  }
  options.bMonochrome = false;
  const Image colour = Decode(RenderPng(canvas, options));
  bool red = false;
  for (std::uint32_t p : colour.pixels)
    red = red || (p & 0xFFFFFF) == 0xFF0000;
  EXPECT_TRUE(red);
}

// Monochrome with grey fills: lines black, each solid a light grey 0.55 + 0.30 x its colour's
// luminance: yellow (0.886) 0.816 = 208 of 255, red (0.299) 0.640 = 163.
TEST(CanvasRender, GreyFillsPaintSolidsInLightGreysAndLinesBlack)
{
  CSkedra canvas;
  canvas.SetLineColor(2);
  canvas.RectSolid(0, 0, 10, 10);
  canvas.SetLineColor(1);
  canvas.RectSolid(20, 0, 30, 10);
  canvas.SetLineColor(3);
  canvas.LineTo(0, 15, 30, 15);
  CRenderOptions options;
  options.nPixelWidth = 300;
  options.bMonochrome = true;
  options.bGreyFills = true;
  // Pixels of each grey (within one step of rounding), every one of them grey.
  const auto counts = [&options, &canvas]
  {
    std::map<int, int> n;
    for (std::uint32_t p : Decode(RenderPng(canvas, options)).pixels)
    {
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      EXPECT_TRUE(r == g && g == b) << std::hex << p;
      ++n[r];
    }
    return n;
  };
  const auto around = [](const std::map<int, int>& n, int v)
  {
    return (n.count(v - 1) ? n.at(v - 1) : 0) + (n.count(v) ? n.at(v) : 0) +
           (n.count(v + 1) ? n.at(v + 1) : 0);
  };
  const std::map<int, int> grey = counts();
  EXPECT_GT(around(grey, 208), 500) << "the yellow solid";
  EXPECT_GT(around(grey, 163), 500) << "the red solid";
  int nDark = 0; // the hairline's pixels, darker than either fill (its edges anti-aliased)
  for (const auto& [v, n] : grey)
    nDark += v < 150 ? n : 0;
  EXPECT_GT(nDark, 100) << "the green line, black";
  options.bGreyFills = false;
  const std::map<int, int> black = counts();
  EXPECT_LT(around(black, 208) + around(black, 163), 50) << "plain monochrome fills black";
}

// Luminance 0.299 R + 0.587 G + 0.114 B over 255, capped at 0.4 with the hue kept:
// yellow 0.886 -> x 0.4515 = (115, 115, 0); green 0.587 -> x 0.6814 = (0, 174, 0);
// cyan 0.701 -> x 0.5706 = (0, 146, 146); blue 0.114 and red 0.299 stay.
TEST(CanvasRender, PaperColoursDarkenLightColoursKeepingTheirHue)
{
  const struct
  {
    COLORREF screen, paper;
  } cases[] = {
      {RGB(255, 255, 0), RGB(115, 115, 0)}, {RGB(0, 255, 0), RGB(0, 174, 0)},
      {RGB(0, 255, 255), RGB(0, 146, 146)}, {RGB(0, 0, 255), RGB(0, 0, 255)},
      {RGB(255, 0, 0), RGB(255, 0, 0)},     {RGB(255, 255, 255), RGB(102, 102, 102)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PaperColourOf(c.screen), c.paper) << std::hex << c.screen;

  CPrintSettings settings;
  CRenderOptions options = MakePaperRenderOptions(settings);
  EXPECT_TRUE(options.bPaperColours);
  EXPECT_FALSE(options.bMonochrome);
  EXPECT_EQ(options.background, RGB(255, 255, 255));
  settings.bMonochrome = TRUE;
  EXPECT_TRUE(MakePaperRenderOptions(settings).bMonochrome);
}

// A solid yellow square (colour 2) prints dark yellow and a colour-7 one black; the screen keeps yellow.
TEST(CanvasRender, PaperOptionsPrintFillsInPaperColours)
{
  CSkedra canvas;
  canvas.SetLineColor(2);
  canvas.RectSolid(0, 0, 10, 10);
  canvas.SetLineColor(7);
  canvas.RectSolid(20, 0, 30, 10);
  CRenderOptions options = MakePaperRenderOptions(CPrintSettings());
  options.bHasView = true;
  options.view = CDRect(0.0, 10.0, 30.0, 0.0);
  options.dMargin = 0.0;
  options.nPixelWidth = 300;
  const Image paper = Decode(RenderPng(canvas, options));
  EXPECT_EQ(paper.At(50, paper.height / 2), 0x737300u);
  EXPECT_EQ(paper.At(250, paper.height / 2), 0x000000u);
  options.bPaperColours = false;
  const Image screen = Decode(RenderPng(canvas, options));
  EXPECT_EQ(screen.At(50, screen.height / 2), 0xFFFF00u);
}

TEST(CanvasRender, RgbaPixelsAreThePngsPixelsRowsFromTheTop)
{
  CSkedra canvas;
  canvas.SetLineColor(1);
  canvas.RectSolid(0, 0, 10, 5);
  canvas.SetLineColor(5);
  canvas.Circle(20, 5, 4, 1);
  CRenderOptions options;
  options.nPixelWidth = 120;
  const Image png = Decode(RenderPng(canvas, options));
  int nWidth = 0, nHeight = 0;
  const std::vector<BYTE> rgba = RenderRgba(canvas, options, nWidth, nHeight);
  ASSERT_EQ(nWidth, png.width);
  ASSERT_EQ(nHeight, png.height);
  ASSERT_EQ(rgba.size(), static_cast<std::size_t>(nWidth) * nHeight * 4);
  for (int y = 0; y < nHeight; ++y)
    for (int x = 0; x < nWidth; ++x)
    {
      const BYTE* p = &rgba[(static_cast<std::size_t>(y) * nWidth + x) * 4];
      const std::uint32_t rgb = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
      ASSERT_EQ(rgb, png.At(x, y)) << x << ", " << y;
      ASSERT_EQ(p[3], 255) << "an opaque background";
    }

  // Without a background the pixels outside the drawing are transparent and the drawing's own
  // colour is not darkened by its coverage.
  options.bTransparent = true;
  const std::vector<BYTE> clear = RenderRgba(canvas, options, nWidth, nHeight);
  EXPECT_EQ(clear[3], 0) << "the top left corner lies outside both shapes";
  bool bRed = false;
  for (std::size_t i = 0; i < clear.size(); i += 4)
    bRed = bRed || (clear[i] == 255 && clear[i + 1] == 0 && clear[i + 2] == 0 && clear[i + 3] == 255);
  EXPECT_TRUE(bRed);
}

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length)
{
  auto* out = static_cast<std::vector<BYTE>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// The fast PNG encoder gives the pixels cairo's own writer gives, RGB for an opaque picture and RGBA
// for a translucent one, with cairo's rounding when it undoes the premultiplication.
TEST(CanvasRender, PngEncoderKeepsThePixelsOfCairosWriter)
{
  // Premultiplied (a 0x80, r 0x40, g 0x20, b 0): r = (64 x 255 + 64) / 128 = 128,
  // g = (32 x 255 + 64) / 128 = 64.25 -> 64; a fully transparent pixel is all 0.
  const std::uint32_t half = 0x80402000u, none = 0x00000000u;
  BYTE straight[8] = {};
  unsigned char row[8];
  std::memcpy(row, &half, 4);
  std::memcpy(row + 4, &none, 4);
  UnpremultiplyRow(row, 2, true, straight);
  EXPECT_EQ(std::vector<BYTE>(straight, straight + 8), (std::vector<BYTE>{128, 64, 0, 128, 0, 0, 0, 0}));

  for (const bool transparent : {false, true})
  {
    CRenderOptions options;
    options.bTransparent = transparent;
    options.nPixelWidth = 300;
    CSkedra canvas;
    ksar::test::DrawKitchenSink(canvas, 1.0);
    const CRenderLayout layout = ComputeRenderLayout(canvas, options);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.nWidth, layout.nHeight);
    cairo_t* cr = cairo_create(surface);
    RenderToCairo(cr, canvas, layout.transform, options);
    cairo_destroy(cr);
    std::vector<BYTE> theirs;
    cairo_surface_write_to_png_stream(surface, AppendPng, &theirs);
    const std::vector<BYTE> ours = EncodePngSurface(surface);
    cairo_surface_destroy(surface);
    ASSERT_GT(ours.size(), 26u);
    EXPECT_EQ(ours[25], transparent ? 6 : 2) << "PNG colour type: RGBA or RGB";
    const Image a = Decode(theirs), b = Decode(ours);
    ASSERT_EQ(a.width, layout.nWidth);
    EXPECT_EQ(b.width, a.width);
    EXPECT_EQ(b.height, a.height);
    EXPECT_TRUE(b.pixels == a.pixels) << (transparent ? "translucent" : "opaque");
  }
}

// The chunks of a PNG after its signature, by type, each checked for room and CRC (the IEND last).
std::vector<std::string> PngChunks(const std::vector<BYTE>& png)
{
  std::vector<std::string> types;
  std::size_t at = 8;
  while (at + 12 <= png.size())
  {
    const std::uint32_t length = std::uint32_t(png[at]) << 24 | std::uint32_t(png[at + 1]) << 16 |
                                 std::uint32_t(png[at + 2]) << 8 | png[at + 3];
    if (at + 12 + length > png.size())
      break;
    const std::uint32_t crc = libdeflate_crc32(0, png.data() + at + 4, length + 4);
    const BYTE* stored = png.data() + at + 8 + length;
    if (crc != (std::uint32_t(stored[0]) << 24 | std::uint32_t(stored[1]) << 16 |
                std::uint32_t(stored[2]) << 8 | stored[3]))
      types.push_back("bad CRC");
    types.emplace_back(reinterpret_cast<const char*>(png.data() + at + 4), 4);
    at += 12 + length;
  }
  if (at != png.size())
    types.push_back("trailing bytes");
  return types;
}

// Any surface, opaque or translucent, decodes back to its own premultiplied pixels: unpremultiplying
// to straight RGBA and premultiplying again gives every channel back, as a channel v <= a comes back
// from round(v 255 / a) to round(round(v 255 / a) a / 255) = v. Pseudo-random pixels, so that a
// 800 x 500 picture does not compress below the 1 MiB of one IDAT chunk (RGB 1.2 MB, RGBA 1.6 MB
// of rows) and its stream is split. A picture translucent only in its last pixel is RGBA all the same.
TEST(CanvasRender, PngEncoderGivesBackEveryPixelOfEverySize)
{
  struct Case
  {
    int width, height;
    int translucent; // 0 opaque, 1 every alpha at random, 2 the last pixel's alpha 128
    int minIdat;
  };
  const Case cases[] = {{1, 1, false, 1},  {1, 1, true, 1},  {3, 2, false, 1},     {3, 2, true, 1},
                        {17, 5, false, 1}, {17, 5, true, 1}, {800, 500, false, 2}, {800, 500, true, 2}};
  for (const Case& c : cases)
  {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t seed = 12345u + static_cast<std::uint32_t>(c.width);
    const auto next = [&seed]
    {
      seed = seed * 1664525u + 1013904223u;
      return seed >> 24;
    };
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
      {
        // Premultiplied: every colour channel at most the alpha.
        const bool last = x == c.width - 1 && y == c.height - 1;
        const std::uint32_t a = c.translucent == 1 ? next() : c.translucent == 2 && last ? 128u : 255u;
        const std::uint32_t r = next() * (a + 1) >> 8, g = next() * (a + 1) >> 8, b = next() * (a + 1) >> 8;
        const std::uint32_t argb = a << 24 | r << 16 | g << 8 | b;
        std::memcpy(data + y * stride + x * 4, &argb, 4);
      }
    cairo_surface_mark_dirty(surface);
    Image original;
    original.width = c.width;
    original.height = c.height;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        original.pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]);
    const std::vector<BYTE> png = EncodePngSurface(surface);
    cairo_surface_destroy(surface);
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " kind " << c.translucent);
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], c.translucent != 0 ? 6 : 2) << "colour type RGBA or RGB";
    const std::vector<std::string> chunks = PngChunks(png);
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks.front(), "IHDR");
    EXPECT_EQ(chunks.back(), "IEND");
    EXPECT_GE(std::count(chunks.begin(), chunks.end(), "IDAT"), c.minIdat);
    EXPECT_EQ(std::count(chunks.begin(), chunks.end(), "bad CRC"), 0);
    const Image decoded = Decode(png);
    EXPECT_EQ(decoded.width, c.width);
    EXPECT_EQ(decoded.height, c.height);
    EXPECT_TRUE(decoded.pixels == original.pixels);
  }
}

TEST(CanvasRender, AJpegHoldsTheRenderAndReadsBackAsAPicture)
{
  CSkedra canvas;
  canvas.SetLineColor(1);
  canvas.RectSolid(0, 0, 10, 5);
  CRenderOptions options;
  options.nPixelWidth = 100;
  options.nPixelHeight = 50;
  options.bHasView = true;
  options.view = CDRect(0.0, 5.0, 10.0, 0.0);
  const std::vector<BYTE> jpeg = RenderJpeg(canvas, options, 90);
  ASSERT_GT(jpeg.size(), 4u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8) << "a JPEG start of image";
  EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
  EXPECT_EQ(jpeg[jpeg.size() - 1], 0xD9);
  // Drawn as a picture over the same area, the red comes back (within the compression's error).
  CSkedra shown;
  ASSERT_TRUE(shown.DrawPicture(jpeg, CDPoint(0.0, 0.0), 10.0, 5.0));
  int nWidth = 0, nHeight = 0;
  const std::vector<BYTE> rgba = RenderRgba(shown, options, nWidth, nHeight);
  const BYTE* p = &rgba[(static_cast<std::size_t>(nHeight / 2) * nWidth + nWidth / 2) * 4];
  EXPECT_GT(p[0], 230);
  EXPECT_LT(p[1], 25);
  EXPECT_LT(p[2], 25);
}

TEST(CanvasRender, RequestsOverThePixelCapFail)
{
  CSkedra canvas;
  canvas.LineTo(0, 0, 100000, 100000);
  CRenderOptions options;
  options.dDpi = 600.0; // 100 m at 600 dpi
  EXPECT_THROW(RenderPng(canvas, options), CRenderException);
  options.nPixelWidth = 20000;
  options.nPixelHeight = 20000;
  EXPECT_THROW(RenderPng(canvas, options), CRenderException);
}

TEST(CanvasRender, SameBytesEveryTimeAndOnEveryThread)
{
  CSkedra canvas;
  ksar::test::DrawKitchenSink(canvas, 2.0);
  CRenderOptions options;
  options.nPixelWidth = 800;
  const std::vector<BYTE> first = RenderPng(canvas, options);
  EXPECT_EQ(RenderPng(canvas, options), first);
  std::vector<std::vector<BYTE>> results(4);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back(
        [&results, &options, i]
        {
          CSkedra own;
          ksar::test::DrawKitchenSink(own, 2.0);
          results[static_cast<std::size_t>(i)] = RenderPng(own, options);
        });
  for (std::thread& t : threads)
    t.join();
  for (const std::vector<BYTE>& r : results)
    EXPECT_EQ(r, first);
}

// Renders on several threads that share one run's font metrics give the bytes of a render that
// measures its own: texts in each of the three font keys, each key's ascent measured once.
TEST(CanvasRender, SharedFontMetricsGiveTheSameBytesOnEveryThread)
{
  const auto draw = [](CSkedra& canvas)
  {
    const char* keys[] = {"gothic", "myeongjo", "technical"};
    for (int i = 0; i < 3; ++i)
    {
      CSkText g;
      g.p = CDPoint(0.0, 10.0 * i);
      g.strText = "흙막이 H-300";
      g.dHeight = 5.0;
      g.strFont = keys[i];
      CSkedraAttr attr;
      attr.nColour = 7;
      canvas.AddEntity(CSkedraEntity(attr, g));
    }
  };
  CSkedra canvas;
  draw(canvas);
  CRenderOptions options;
  options.nPixelWidth = 600;
  const std::vector<BYTE> alone = RenderPng(canvas, options);
  CRenderFontMetrics metrics;
  options.pFontMetrics = &metrics;
  std::vector<std::vector<BYTE>> results(4);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back(
        [&results, &options, &draw, i]
        {
          CSkedra own;
          draw(own);
          results[static_cast<std::size_t>(i)] = RenderPng(own, options);
        });
  for (std::thread& t : threads)
    t.join();
  for (const std::vector<BYTE>& r : results)
    EXPECT_EQ(r, alone);
  int measured = 0;
  for (int key = 0; key < 3; ++key)
    metrics.AscentRatio(options.strFontFolder, key, [&measured] { return ++measured, 1.0; });
  EXPECT_EQ(measured, 0) << "every key was measured by the renders";
  EXPECT_EQ(metrics.AscentRatio("/another/folder", 0, [&measured] { return ++measured, 0.75; }), 0.75);
  EXPECT_EQ(measured, 1) << "another font folder is measured on its own";
}

// The renders one thread makes with its fonts give each the bytes of a render alone: the lines
// shaped for one picture, at its size, change nothing in the next at another size, nor in one with
// other shared metrics (which gets fonts of its own).
TEST(CanvasRender, AThreadsFontsGiveEveryRenderTheBytesOfARenderAlone)
{
  CSkedra sink, labels;
  ksar::test::DrawKitchenSink(sink, 2.0);
  for (int i = 0; i < 3; ++i)
  {
    CSkText g;
    g.p = CDPoint(0.0, 10.0 * i);
    g.strText = i == 1 ? "H-300x300x10x15" : "흙막이 H-300";
    g.dHeight = 5.0;
    g.strFont = i == 2 ? "technical" : "gothic";
    CSkedraAttr attr;
    attr.nColour = 7;
    labels.AddEntity(CSkedraEntity(attr, g));
  }
  CRenderOptions wide, narrow;
  wide.nPixelWidth = 800;
  narrow.nPixelWidth = 300;
  CRenderFontMetrics metrics;
  CRenderOptions shared = narrow;
  shared.pFontMetrics = &metrics;
  const struct
  {
    const CSkedra* canvas;
    const CRenderOptions* options;
  } renders[] = {{&labels, &wide}, {&sink, &wide}, {&labels, &narrow}, {&sink, &narrow}, {&labels, &shared}};
  CRenderThreadFonts fonts;
  for (const auto& r : renders)
    EXPECT_EQ(RenderPng(*r.canvas, *r.options, fonts), RenderPng(*r.canvas, *r.options));
}

TEST(CanvasRender, SvgIsAWellFormedDocument)
{
  CSkedra canvas;
  ksar::test::DrawKitchenSink(canvas, 1.0);
  CRenderOptions options;
  options.nPixelWidth = 600;
  const std::string svg = RenderSvg(canvas, options);
  ASSERT_GT(svg.size(), 100u);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  // Every element that opens with a name closes: count tags of the common containers.
  const auto count = [&svg](const std::string& what)
  {
    std::size_t n = 0;
    for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("<g"), count("</g>") + count("<g/>"));
}

TEST(CanvasRender, PdfHasOnePagePerSheetInItsPaperSize)
{
  ksar::test::TempDir dir;
  CSkedra a, b;
  ksar::test::DrawKitchenSink(a, 1.0);
  b.Rectangle(0, 0, 420, 297);
  CPdfWriter pdf;
  pdf.Begin(dir.File("sheets.pdf").c_str());
  pdf.AddPage(a, 297.0, 210.0, CDRect(), CRenderOptions());
  pdf.AddPage(b, 420.0, 297.0, CDRect(0, 0, 420, 297), CRenderOptions());
  EXPECT_EQ(pdf.GetPageCount(), 2);
  EXPECT_FALSE(std::filesystem::exists(dir.File("sheets.pdf"))); // nothing before the commit
  pdf.Commit();
  const std::string bytes = ksar::test::ReadAll(dir.File("sheets.pdf"));
  ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
  std::vector<std::pair<double, double>> sizes;
  const std::regex box(R"(/MediaBox \[\s*0 0 ([0-9.]+) ([0-9.]+)\s*\])");
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), box); it != std::sregex_iterator(); ++it)
    sizes.emplace_back(_ttof(std::string((*it)[1]).c_str()), _ttof(std::string((*it)[2]).c_str()));
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_NEAR(sizes[0].first, 297.0 * 72.0 / 25.4, 0.01);
  EXPECT_NEAR(sizes[0].second, 210.0 * 72.0 / 25.4, 0.01);
  EXPECT_NEAR(sizes[1].first, 420.0 * 72.0 / 25.4, 0.01);
  EXPECT_NEAR(sizes[1].second, 297.0 * 72.0 / 25.4, 0.01);
}

TEST(CanvasRender, HatchPatternsComeFromTheOptions)
{
  CSkedra canvas;
  canvas.HatchRect(0, 0, 100, 0, 100, 100, 0, 100, "MYSOLID", 1000);
  CRenderOptions options;
  options.nPixelWidth = 100;
  options.bHasView = true;
  options.view = CDRect(0, 0, 100, 100);
  // Without a table the unknown name falls back to 45-degree lines: some white stays inside.
  const Image lines = Decode(RenderPng(canvas, options));
  int white = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 80; ++x)
      white += lines.At(x, y) == 0xFFFFFF;
  EXPECT_GT(white, 100);
  EXPECT_TRUE(lines.HasInk(20, 20, 80, 80));
  CSkedraHatchPatternTable table;
  CSkedraHatchPattern solid;
  solid.strName = "MYSOLID";
  solid.bSolid = true;
  table.Add(solid);
  options.pHatchPatterns = &table;
  const Image filled = Decode(RenderPng(canvas, options));
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 80; ++x)
      ASSERT_NE(filled.At(x, y), 0xFFFFFFu);
}

} // namespace

// A closed polyline that starts where the line before it ends closes to its own first vertex, not to
// the line's start: line (10,10)-(50,10), then the triangle (50,10), (50,50), (90,50).
TEST(CanvasRender, AClosedPolylineAfterALineClosesToItsOwnStart)
{
  CSkedra canvas;
  canvas.LineTo(10, 10, 50, 10);
  CSkPolyline triangle;
  for (const CDPoint& p : {CDPoint(50, 10), CDPoint(50, 50), CDPoint(90, 50)})
    triangle.vertices.push_back(CSkPolyVertex{p});
  triangle.bClosed = true;
  canvas.AddEntity(CSkedraEntity(CSkedraAttr(), triangle));
  CRenderOptions options;
  options.nPixelWidth = 100;
  options.nPixelHeight = 100;
  options.bHasView = true;
  options.view = CDRect(0, 0, 100, 100);
  const Image image = Decode(RenderPng(canvas, options));
  ASSERT_EQ(image.width, 100);
  // Pixel rows run down from y = 100. The closing edge (90,50)-(50,10) passes (70,30); the wrong one,
  // (90,50)-(10,10), would pass (30,20), which nothing else comes near.
  EXPECT_TRUE(image.HasInk(69, 69, 71, 71));
  EXPECT_FALSE(image.HasInk(28, 78, 32, 82));
}
