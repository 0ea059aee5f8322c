// PDF documents made of pages: three pages of paths, texts in two scripts and pictures read back
// through poppler (sizes, texts, fonts embedded once, colours where a hand calculation puts them),
// the same file whichever thread painted a page, and fonts that cannot be embedded.
#include "CanvasRender.h"
#include "PdfDocument.h"
#include "PdfFontFace.h"
#include "PdfTestFonts.h"
#include "PngDecode.h"
#include "ProgramOnPath.h"
#include "RunProgram.h"
#include "Skedra/Skedra.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <fstream>
#include <thread>

namespace
{

// Page sizes in points; at 72 dpi a point is a pixel, the pixel row of y is height - y.
constexpr double kWidths[] = {600.0, 842.0, 200.0};
constexpr double kHeights[] = {800.0, 595.0, 100.0};

struct CFonts
{
  CPdfFontKey gothic = ksar::test::MatchPdfFont("NanumGothic");
  CPdfFontKey myeongjo = ksar::test::MatchPdfFont("NanumMyeongjo");
  CPdfFontKey sans = ksar::test::MatchPdfFont("DejaVu Sans");
};

void Text(CPdfContent& content, const CPdfFontKey& font, const std::string& text, double x, double y,
          double size)
{
  const std::vector<CPdfGlyph> glyphs = ksar::test::ShapePdfText(font, text);
  content.ShowGlyphs(font, {size, 0.0, 0.0, size, x, y}, glyphs.data(), static_cast<int>(glyphs.size()));
}

// A 16 x 16 JPEG of one colour, RGB(0, 160, 0).
std::string GreenJpeg()
{
  CSkedra canvas;
  CRenderOptions options;
  options.bHasView = true;
  options.view = CDRect(0.0, 0.0, 10.0, 10.0);
  options.nPixelWidth = 16;
  options.nPixelHeight = 16;
  options.background = RGB(0, 160, 0);
  const std::vector<BYTE> jpeg = RenderJpeg(canvas, options, 95);
  return std::string(jpeg.begin(), jpeg.end());
}

// Page 1: a red line (y 750), a blue dashed line (y 700, dashes 40 on 20 off from x 50), a curve
// from (50, 600) to (150, 600) whose middle is at (100, 637.5), a green even-odd fill of a frame
// (300..500 x 500..650 with a hole 350..450 x 550..600), a yellow fill of the page clipped to
// 50..150 x 300..400, and a Korean and a Latin line. Page 2: a Latin and a Korean line, the green
// JPEG on 100..200 x 300..400 and a 2 x 1 RGBA picture on 400..600 x 300..400 whose left pixel is
// opaque red and right one transparent. Page 3: a mixed line in the third font, and the Latin font
// again.
CPdfPage PaintPage(int index, const CFonts& fonts, CPdfFontCache& cache)
{
  CPdfContent content(kWidths[index], kHeights[index], cache);
  if (index == 0)
  {
    content.SetStrokeRgb(1.0, 0.0, 0.0);
    content.SetLineWidth(10.0);
    content.MoveTo(50.0, 750.0);
    content.LineTo(550.0, 750.0);
    content.Stroke();
    content.SetStrokeRgb(0.0, 0.0, 1.0);
    const double dash[] = {40.0, 20.0};
    content.SetDash(dash, 2, 0.0);
    content.MoveTo(50.0, 700.0);
    content.LineTo(550.0, 700.0);
    content.Stroke();
    content.SetDash(nullptr, 0, 0.0);
    content.SetStrokeRgb(0.0, 0.0, 0.0);
    content.SetLineWidth(4.0);
    content.MoveTo(50.0, 600.0);
    content.CurveTo(50.0, 650.0, 150.0, 650.0, 150.0, 600.0);
    content.Stroke();
    content.SetFillRgb(0.0, 0.5, 0.0);
    content.Rectangle(300.0, 500.0, 200.0, 150.0);
    content.Rectangle(350.0, 550.0, 100.0, 50.0);
    content.Fill(true);
    content.Save();
    content.Rectangle(50.0, 300.0, 100.0, 100.0);
    content.Clip(false);
    content.SetFillRgb(1.0, 1.0, 0.0);
    content.Rectangle(0.0, 0.0, 600.0, 800.0);
    content.Fill(false);
    content.Restore();
    content.SetFillRgb(0.0, 0.0, 0.0);
    Text(content, fonts.gothic, "가나다 한글", 50.0, 200.0, 24.0);
    Text(content, fonts.sans, "Norvik drawing", 50.0, 150.0, 24.0);
    // The same syllables spread out: 나 at 1.5 em (0.56 em past 가's advance), 다 at 3 em on a line
    // one em lower.
    std::vector<CPdfGlyph> spread = ksar::test::ShapePdfText(fonts.gothic, "가나다");
    spread[1].x = 1.5;
    spread[2].x = 3.0;
    spread[2].y = -1.0;
    content.ShowGlyphs(fonts.gothic, {24.0, 0.0, 0.0, 24.0, 50.0, 100.0}, spread.data(), 3);
  }
  else if (index == 1)
  {
    Text(content, fonts.sans, "Sheet two", 50.0, 500.0, 20.0);
    Text(content, fonts.gothic, "두번째 쪽", 50.0, 450.0, 20.0);
    CPdfImage jpeg;
    jpeg.nWidth = jpeg.nHeight = 16;
    jpeg.bJpeg = true;
    jpeg.strData = GreenJpeg();
    content.DrawImage(jpeg, {100.0, 0.0, 0.0, 100.0, 100.0, 300.0});
    CPdfImage rgba;
    rgba.nWidth = 2;
    rgba.nHeight = 1;
    rgba.strData = std::string("\xFF\x00\x00\x00\x00\xFF", 6);
    rgba.strAlpha = std::string("\xFF\x00", 2);
    rgba.bInterpolate = false;
    content.DrawImage(rgba, {200.0, 0.0, 0.0, 100.0, 400.0, 300.0});
  }
  else
  {
    Text(content, fonts.myeongjo, "명조 Myeongjo", 10.0, 60.0, 16.0);
    Text(content, fonts.sans, "Norvik", 10.0, 20.0, 16.0);
  }
  return content.Finish();
}

std::string WriteDocument(std::vector<CPdfPage> pages)
{
  std::string bytes;
  CPdfDocument document([&](const char* data, std::size_t length) { bytes.append(data, length); });
  for (std::size_t i = 0; i < pages.size(); ++i)
    document.AddPage(i, std::move(pages[i]));
  EXPECT_EQ(document.GetPageCount(), 3);
  document.Finish();
  return bytes;
}

std::vector<CPdfPage> PaintPages(const CFonts& fonts)
{
  CPdfFontCache cache;
  std::vector<CPdfPage> pages;
  for (int i = 0; i < 3; ++i)
    pages.push_back(PaintPage(i, fonts, cache));
  return pages;
}

// The tool's standard output; its standard error must stay empty (poppler warns there of any
// fault it meets in the file).
std::string Poppler(const std::string& tool, const std::vector<std::string>& args)
{
  std::vector<std::string> argv{ksar::test::FindProgramOnPath(tool)};
  argv.insert(argv.end(), args.begin(), args.end());
  const ksar::test::ProgramOutcome outcome = ksar::test::RunProgram(argv, std::chrono::seconds(30));
  EXPECT_TRUE(outcome.m_bExited && outcome.m_nExitCode == 0) << tool;
  EXPECT_EQ(outcome.m_strStderr, "") << tool;
  return outcome.m_strStdout;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
  std::ofstream(path, std::ios::binary) << bytes;
}

std::size_t Count(const std::string& text, const std::string& what)
{
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

// A rendered page's pixels as 0xRRGGBB.
class CRaster
{
public:
  explicit CRaster(const std::string& png)
      : m_pSurface(DecodePngSurface(std::vector<BYTE>(png.begin(), png.end())))
  {
  }
  ~CRaster() { cairo_surface_destroy(m_pSurface); }
  CRaster(const CRaster&) = delete;
  CRaster& operator=(const CRaster&) = delete;
  bool Valid() const { return m_pSurface != nullptr; }
  std::uint32_t At(int x, int y) const
  {
    const unsigned char* data = cairo_image_surface_get_data(m_pSurface);
    const int stride = cairo_image_surface_get_stride(m_pSurface);
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x] &
           0xFFFFFF;
  }

private:
  cairo_surface_t* m_pSurface;
};

// Channels within 12 of the expected colour.
::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected)
{
  for (int shift : {16, 8, 0})
  {
    const int a = static_cast<int>(actual >> shift & 0xFF), e = static_cast<int>(expected >> shift & 0xFF);
    if (std::abs(a - e) > 12)
      return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
  }
  return ::testing::AssertionSuccess();
}

bool HavePoppler()
{
  for (const char* tool : {"pdfinfo", "pdftotext", "pdffonts", "pdftoppm"})
    if (ksar::test::FindProgramOnPath(tool).empty())
      return false;
  return true;
}

} // namespace

TEST(PdfDocument, ThreePagesReadBackThroughPoppler)
{
  if (!HavePoppler())
    GTEST_SKIP() << "poppler-utils are not installed";
  const CFonts fonts;
  ASSERT_FALSE(fonts.gothic.strFile.empty() || fonts.myeongjo.strFile.empty() || fonts.sans.strFile.empty());
  const ksar::test::TempDir dir;
  const std::string pdf = dir.File("three.pdf");
  WriteFile(pdf, WriteDocument(PaintPages(fonts)));

  const std::string info = Poppler("pdfinfo", {"-f", "1", "-l", "3", pdf});
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Producer:        Norvik\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  600 x 800 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  842 x 595 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  200 x 100 pts"), std::string::npos) << info;

  const std::string text = Poppler("pdftotext", {pdf, "-"});
  for (const char* line : {"가나다 한글", "Norvik drawing", "Sheet two", "두번째 쪽", "명조 Myeongjo"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

  // Words where NanumGothic's advances put them: Hangul syllables 940/1000 em, the space 280, at
  // 24 pt from x 50: 가나다 50..50 + 3 x 22.56 = 117.68, 한글 from 50 + 24 x 3.1 = 124.4 to
  // 124.4 + 2 x 22.56 = 169.52; spread out, 가 50..72.56, 나 from 50 + 1.5 x 24 = 86 to 108.56, and 다
  // from 50 + 72 = 122 to 144.56, 24 pt lower.
  const std::string words = Poppler("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
  struct Word
  {
    const char* text;
    double xMin, xMax;
  };
  const Word expectedWords[] = {
      {"가나다", 50.0, 117.68}, {"한글", 124.4, 169.52}, {"가", 50.0, 72.56},
      {"나", 86.0, 108.56},     {"다", 122.0, 144.56},
  };
  std::map<std::string, std::pair<double, double>> found; // text: xMin, yMax
  for (std::size_t at = words.find("<word "); at != std::string::npos; at = words.find("<word ", at + 1))
  {
    const auto attribute = [&](const char* name)
    {
      const char* start = words.data() + words.find(std::string(name) + "=\"", at) + std::strlen(name) + 2;
      double v = 0.0;
      std::from_chars(start, words.data() + words.size(), v);
      return v;
    };
    const std::size_t textStart = words.find('>', at) + 1;
    const std::string word = words.substr(textStart, words.find('<', textStart) - textStart);
    for (const Word& w : expectedWords)
      if (word == w.text)
      {
        EXPECT_NEAR(attribute("xMin"), w.xMin, 0.01) << word;
        EXPECT_NEAR(attribute("xMax"), w.xMax, 0.01) << word;
        found[word] = {attribute("xMin"), attribute("yMax")};
      }
  }
  EXPECT_EQ(found.size(), 5u) << words;
  EXPECT_NEAR(found["다"].second - found["나"].second, 24.0, 0.01) << words;

  // Each font once, however many pages show it: embedded, subset, CID TrueType, with ToUnicode.
  const std::string list = Poppler("pdffonts", {pdf});
  for (const char* name : {"+NanumGothic ", "+NanumMyeongjo ", "+DejaVuSans "})
    EXPECT_EQ(Count(list, name), 1u) << name << " in\n" << list;
  EXPECT_EQ(Count(list, "CID TrueType      Identity-H       yes yes yes"), 3u) << list;

  Poppler("pdftoppm", {"-r", "72", "-png", pdf, dir.File("page")});
  const CRaster first(ksar::test::ReadAll(dir.File("page-1.png")));
  const CRaster second(ksar::test::ReadAll(dir.File("page-2.png")));
  ASSERT_TRUE(first.Valid() && second.Valid());
  constexpr std::uint32_t kWhite = 0xFFFFFF;
  struct Probe
  {
    const CRaster& page;
    int x, y;
    std::uint32_t colour;
    const char* what;
  };
  const Probe probes[] = {
      {first, 300, 50, 0xFF0000, "red line at y 750"},
      {first, 300, 45, 0xFF0000, "red line 5 pt above its axis (width 10)"},
      {first, 300, 40, kWhite, "white 10 pt above the red line"},
      {first, 70, 100, 0x0000FF, "first dash 50..90"},
      {first, 100, 100, kWhite, "first gap 90..110"},
      {first, 130, 100, 0x0000FF, "second dash 110..150"},
      {first, 100, 162, 0x000000, "the curve's middle at y 637.5"},
      {first, 100, 190, kWhite, "below the curve"},
      {first, 320, 280, 0x008000, "the frame, 0.5 green = 128"},
      {first, 400, 225, kWhite, "the even-odd hole"},
      {first, 100, 450, 0xFFFF00, "the clipped fill"},
      {first, 200, 450, kWhite, "outside the clip"},
      {first, 40, 450, kWhite, "left of the clip"},
      {second, 150, 245, 0x00A000, "the JPEG's green"},
      {second, 450, 245, 0xFF0000, "the opaque red pixel"},
      {second, 550, 245, kWhite, "the transparent pixel"},
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(Near(p.page.At(p.x, p.y), p.colour)) << p.what;
}

TEST(PdfDocument, TheSamePagesMakeTheSameFileWhicheverThreadPaintedThem)
{
  const CFonts fonts;
  const std::string alone = WriteDocument(PaintPages(fonts));
  // The pages painted at once on three threads sharing one font cache, then added in order.
  CPdfFontCache cache;
  std::vector<CPdfPage> pages(3);
  std::vector<std::thread> threads;
  for (int i = 0; i < 3; ++i)
    threads.emplace_back([&, i] { pages[static_cast<std::size_t>(i)] = PaintPage(i, fonts, cache); });
  for (std::thread& t : threads)
    t.join();
  EXPECT_TRUE(WriteDocument(std::move(pages)) == alone);
}

TEST(PdfDocument, AFontThatCannotBeReadIsARenderError)
{
  const ksar::test::TempDir dir;
  const std::string sans = ksar::test::MatchPdfFont("DejaVu Sans").strFile;
  const std::string font = ksar::test::ReadAll(sans);
  const CPdfGlyph glyph{36, 0.0, 0.0, "A"};
  // Not a font, a font cut short after its table directory, and a missing file: the painter cannot
  // read the widths.
  WriteFile(dir.File("text.ttf"), "not a font");
  WriteFile(dir.File("cut.ttf"), font.substr(0, 300));
  for (const std::string& file : {dir.File("text.ttf"), dir.File("cut.ttf"), dir.File("missing.ttf")})
  {
    CPdfContent content(100.0, 100.0);
    EXPECT_THROW(content.ShowGlyphs({file, 0}, {}, &glyph, 1), CRenderException) << file;
  }
  // A font that was read when the page was painted and damaged before the document embeds it.
  const std::string copy = dir.File("copy.ttf");
  WriteFile(copy, font);
  CPdfContent content(100.0, 100.0);
  content.ShowGlyphs({copy, 0}, {}, &glyph, 1);
  CPdfDocument document([](const char*, std::size_t) {});
  document.AddPage(0, content.Finish());
  WriteFile(copy, font.substr(0, 300));
  EXPECT_THROW(document.Finish(), CRenderException);
}

TEST(PdfDocument, RefusesPagesReadersCannotShowPlacesTakenAndPagesAfterTheEnd)
{
  std::string bytes;
  CPdfDocument document([&](const char* data, std::size_t length) { bytes.append(data, length); });
  // PDF readers take 3 to 14,400 points a side.
  for (const auto& [w, h] : std::vector<std::pair<double, double>>{
           {0.0, 100.0}, {100.0, -5.0}, {2.9, 100.0}, {100.0, 14401.0}, {std::nan(""), 100.0}})
  {
    CPdfPage page;
    page.dWidthPt = w;
    page.dHeightPt = h;
    EXPECT_THROW(document.AddPage(0, page), CRenderException) << w << " x " << h;
  }
  EXPECT_EQ(document.GetPageCount(), 0);
  CPdfPage page = CPdfContent(3.0, 14400.0).Finish();
  document.AddPage(1, page);
  // A position another page has taken.
  EXPECT_THROW(document.AddPage(1, page), CRenderException);
  EXPECT_EQ(document.GetPageCount(), 1);
  document.Finish();
  EXPECT_THROW(document.AddPage(2, page), CRenderException);
  EXPECT_THROW(document.Finish(), CRenderException);
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "%%EOF\n");
}
