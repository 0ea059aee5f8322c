// The PDF writer's content streams: how numbers are printed, the operators a page's drawing
// becomes, the glyph runs of a text placed by the font's advance widths, and the page's resources.
#include "PdfContent.h"
#include "Deflater.h"
#include "PdfFontFace.h"
#include "PdfImage.h"
#include "PdfNumbers.h"
#include "PdfTestFonts.h"
#include "RenderOptions.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <string>

namespace
{

// Unpacks a whole zlib stream into a fixed buffer of 1 << 20 = 1,048,576 bytes and cuts it to the
// length reported. A stream that unpacks to more than that fails the check below, so a test with
// larger content needs a larger buffer.
std::string Inflate(const std::string& zlib)
{
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  std::string out(1 << 20, '\0');
  std::size_t length = 0;
  const auto result =
      libdeflate_zlib_decompress(d, zlib.data(), zlib.size(), out.data(), out.size(), &length);
  libdeflate_free_decompressor(d);
  // EXPECT rather than ASSERT, because gtest's fatal checks can only stand in functions returning
  // void.
  EXPECT_EQ(result, LIBDEFLATE_SUCCESS);
  out.resize(length);
  return out;
}

// AppendPdfNumber adds to the end of the string it is given, so each value is printed into a fresh
// one.
std::string Printed(double v, int decimals)
{
  std::string s;
  AppendPdfNumber(s, v, decimals);
  return s;
}

} // namespace

TEST(PdfNumbers, PrintsToTheGivenDecimalsWithoutTrailingZerosOrMinusZero)
{
  struct Case
  {
    double v;
    int decimals;
    const char* text;
  };
  // A PDF number has no exponent form, so large values are spelled out in full: 1e9 becomes ten
  // digits. Halves go away from zero on both sides: 0.05 to one decimal is 0.5 tenths and gives
  // 0.1, and -987654321.0625 ends in 62.5 thousandths and gives .063. Infinity and NaN cannot be
  // written in PDF and come out as 0.
  const Case cases[] = {
      {1683.7795, 3, "1683.78"}, // 1683779.5 thousandths, rounded half away from zero
      {0.0004, 3, "0"},
      {-0.0004, 3, "0"}, // never "-0"
      {-0.0006, 3, "-0.001"},
      {12.0, 3, "12"},
      {-12.5, 3, "-12.5"},
      {0.1, 3, "0.1"},
      {0.05, 1, "0.1"},
      {1e9, 3, "1000000000"},
      {-987654321.0625, 3, "-987654321.063"},
      {0.7071067811865476, 6, "0.707107"},
      {-0.000001, 6, "-0.000001"},
      {0.0000004, 6, "0"},
      {1e15, 3, "9000000000000"}, // clamped to +-9e12
      {std::numeric_limits<double>::infinity(), 3, "0"},
      {std::numeric_limits<double>::quiet_NaN(), 3, "0"},
      {254.0 / 255.0, 3, "0.996"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Printed(c.v, c.decimals), c.text) << c.v;
}

TEST(PdfContent, WritesThePathsAndStatesOperatorsInOrder)
{
  CPdfContent content(200.0, 100.0);
  content.Save();
  // The last offset, -0.0002, is less than half a thousandth and is expected as plain 0, not as
  // -0.
  content.Transform({2.0, 0.0, 0.0, 2.0, 10.0, -0.0002});
  content.SetStrokeRgb(1.0, 0.5, 0.0);
  content.SetFillRgb(0.2, 1.5, -1.0); // clamped to 0..1
  content.SetLineWidth(0.35);
  content.SetLineCap(1);
  content.SetLineJoin(2);
  content.SetMiterLimit(0.5); // readers refuse a limit below 1
  const double dashes[] = {3.0, 1.5};
  content.SetDash(dashes, 2, 0.25);
  content.MoveTo(1.0, 2.0);
  // The coordinates are rounded to thousandths: 3.0004 becomes 3 and -4.0006 becomes -4.001.
  content.LineTo(3.0004, -4.0006);
  content.CurveTo(1, 2, 3, 4, 5, 6);
  content.ClosePath();
  content.Stroke();
  content.Rectangle(0, 0, 10, 20);
  // True selects the even-odd rule, written f*; the false given to Clip and FillAndStroke selects
  // the nonzero rule, W and B without the star.
  content.Fill(true);
  // Painting ends the current path in PDF, so each fill or clip needs its rectangle built again.
  content.Rectangle(0, 0, 10, 20);
  // The clip is written as W n: W only marks the path for clipping, and n ends it without
  // painting.
  content.Clip(false);
  content.Rectangle(1, 1, 2, 2);
  content.FillAndStroke(false);
  content.Restore();
  const CPdfPage page = content.Finish();
  EXPECT_EQ(page.dWidthPt, 200.0);
  EXPECT_EQ(page.dHeightPt, 100.0);
  // The whole stream is compared, so a change in the order, spacing or line breaks of the
  // operators fails here, not only a wrong number.
  EXPECT_EQ(Inflate(page.strContent), "q\n"
                                      "2 0 0 2 10 0 cm\n"
                                      "1 0.5 0 RG\n"
                                      "0.2 1 0 rg\n"
                                      "0.35 w\n"
                                      "1 J\n"
                                      "2 j\n"
                                      "1 M\n"
                                      "[3 1.5] 0.25 d\n"
                                      "1 2 m\n"
                                      "3 -4.001 l\n"
                                      "1 2 3 4 5 6 c\n"
                                      "h\n"
                                      "S\n"
                                      "0 0 10 20 re\n"
                                      "f*\n"
                                      "0 0 10 20 re\n"
                                      "W n\n"
                                      "1 1 2 2 re\n"
                                      "B\n"
                                      "Q\n");
  // No glyph or image was drawn, so the page must ask for no resources.
  EXPECT_TRUE(page.fonts.empty());
  EXPECT_TRUE(page.images.empty());
}

TEST(PdfContent, PlacesGlyphsByTheFontsAdvancesWithAdjustmentsAndNewLines)
{
  const CPdfFontKey font = ksar::test::MatchPdfFont("DejaVu Sans");
  ASSERT_FALSE(font.strFile.empty());
  // DejaVu Sans: 2048 units per em; 'A' (glyph 36) advances 1401 units = 0.684082 em, 'V' (glyph
  // 57) 1401 too.
  CPdfFontCache fonts;
  // Widths are whole millionths of an em: 1401 / 2048 = 0.684082, so 684082. The glyph positions
  // below rest on this value, hence the fatal checks.
  const auto widths = fonts.GetWidths(font);
  ASSERT_EQ(widths->Width(36), 684082);
  ASSERT_EQ(widths->Width(57), 684082);
  // A at 0, V right after it (0.684082: no adjustment), A 0.1 em further (-100 in TJ), then V on a
  // line 1.2 em lower at x 0.5, and A after it 0.00003 em off its advance (below a tenth of a
  // glyph unit: none).
  const CPdfGlyph glyphs[] = {
      {36, 0.0, 0.0, "A"},  {57, 0.684082, 0.0, "V"}, {36, 1.468164, 0.0, "A"},
      {57, 0.5, -1.2, "V"}, {36, 1.184112, -1.2, ""},
  };
  CPdfContent content(100.0, 100.0, fonts);
  // The matrix scales by 10 and moves to (20, 30), while the glyph positions stay in ems. In the
  // expected text the glyph numbers are four hex digits: 36 is 0024 and 57 is 0039. The last A is
  // due at 0.5 + 0.684082 = 1.184082 and sits at 1.184112, too close for an adjustment.
  content.ShowGlyphs(font, {10.0, 0.0, 0.0, 10.0, 20.0, 30.0}, glyphs, 5);
  const CPdfPage page = content.Finish();
  EXPECT_EQ(Inflate(page.strContent), "BT\n"
                                      "/F0 1 Tf\n"
                                      "10 0 0 10 20 30 Tm\n"
                                      "[<00240039>-100<0024>]TJ\n"
                                      "0.5 -1.2 Td\n"
                                      "[<00390024>]TJ\n"
                                      "ET\n");
  ASSERT_EQ(page.fonts.size(), 1u);
  EXPECT_EQ(page.fonts[0].key, font);
  // Glyph 36 is shown three times, the last time with an empty text, and must still map to "A".
  const std::map<std::uint32_t, std::string> shown{{36, "A"}, {57, "V"}};
  EXPECT_EQ(page.fonts[0].glyphs, shown);
}

TEST(PdfContent, NamesFontsAndImagesByTheirFirstUseOnThePage)
{
  const CPdfFontKey sans = ksar::test::MatchPdfFont("DejaVu Sans"),
                    gothic = ksar::test::MatchPdfFont("NanumGothic");
  // If both names matched one file, the two fonts would share a key and the F0 and F1 checks would
  // mean nothing.
  ASSERT_NE(sans.strFile, gothic.strFile);
  const CPdfGlyph glyph{3, 0.0, 0.0, " "};
  CPdfContent content(100.0, 100.0);
  // The empty braces stand for the identity matrix, seen below as 1 0 0 1 0 0 Tm.
  content.ShowGlyphs(gothic, {}, &glyph, 1);
  content.ShowGlyphs(sans, {}, &glyph, 1);
  // The gothic font returns after the other one and must reuse F0, so the page lists two fonts for
  // three calls.
  content.ShowGlyphs(gothic, {}, &glyph, 1);
  CPdfImage image;
  image.nWidth = 1;
  image.nHeight = 1;
  // The length is given because a plain literal would end at its first zero byte.
  image.strData = std::string("\xFF\x00\x00", 3);
  content.DrawImage(image, {1, 0, 0, 1, 0, 0});
  // Unlike fonts, images are not merged: the same picture drawn twice gets I0 and I1 and two
  // entries on the page.
  content.DrawImage(image, {2, 0, 0, 2, 0, 0});
  const CPdfPage page = content.Finish();
  const std::string text = Inflate(page.strContent);
  EXPECT_NE(text.find("/F0 1 Tf\n1 0 0 1 0 0 Tm\n[<0003>]TJ\nET\nBT\n/F1 1 Tf"), std::string::npos) << text;
  EXPECT_NE(text.find("q\n1 0 0 1 0 0 cm\n/I0 Do\nQ\nq\n2 0 0 2 0 0 cm\n/I1 Do\nQ\n"), std::string::npos)
      << text;
  ASSERT_EQ(page.fonts.size(), 2u);
  EXPECT_EQ(page.fonts[0].key, gothic);
  EXPECT_EQ(page.fonts[1].key, sans);
  ASSERT_EQ(page.images.size(), 2u);
  EXPECT_EQ(Inflate(page.images[0].strStream), std::string("\xFF\x00\x00", 3));
  EXPECT_TRUE(page.images[0].strAlphaStream.empty());
}

TEST(PdfContent, AFontFileThatIsNoFontIsARenderError)
{
  CPdfFontKey missing{"/nonexistent/font.ttf", 0};
  const CPdfGlyph glyph{3, 0.0, 0.0, " "};
  CPdfContent content(100.0, 100.0);
  // The error comes from ShowGlyphs itself, as placing glyphs needs the font's widths; it does not
  // wait for Finish.
  EXPECT_THROW(content.ShowGlyphs(missing, {}, &glyph, 1), CRenderException);
}

TEST(PdfImage, AJpegKeepsItsFramesColourSpace)
{
  // SOI, then an optional Adobe APP14 marker (length 14), then a frame header of 8 bits, 16 x 16
  // and n components (length 8 + 3n), or a scan (SOS) with no frame before it.
  const std::string soi("\xFF\xD8", 2);
  const std::string adobe = std::string("\xFF\xEE\x00\x0E", 4) + "Adobe" + std::string(7, '\0');
  // Builds the frame header: marker, two-byte length, precision, height and width of 0x0010 = 16
  // each, and the component count. The length counts its own two bytes but not the marker, so
  // three components give 8 + 9 = 17.
  const auto frame = [](char marker, char precision, int n)
  {
    std::string s{'\xFF', marker, '\0',   static_cast<char>(8 + 3 * n), precision, '\0',
                  '\x10', '\0',   '\x10', static_cast<char>(n)};
    // Three bytes for each component: its number from 1, sampling factors 1 x 1, and quantization
    // table 0.
    for (int i = 0; i < n; ++i)
      s += std::string{static_cast<char>(i + 1), '\x11', '\0'};
    return s;
  };
  struct Case
  {
    std::string bytes;
    int components; // 0: refused
    bool inverted;
  };
  const Case cases[] = {
      {soi + frame('\xC0', 8, 1), 1, false},                // baseline gray
      {soi + frame('\xC2', 8, 3), 3, false},                // progressive RGB
      {soi + adobe + frame('\xC0', 8, 4), 4, true},         // Adobe's CMYK, inverted
      {soi + frame('\xC0', 8, 4), 4, false},                // CMYK without Adobe's marker
      {soi + adobe + frame('\xC0', 8, 3), 3, false},        // Adobe's RGB is not inverted
      {soi + frame('\xC0', 12, 3), 0, false},               // 12 bits per component
      {soi + frame('\xC0', 8, 2), 0, false},                // two components
      {soi + std::string("\xFF\xDA\x00\x02", 4), 0, false}, // a scan before any frame
      {"not a jpeg", 0, false},
  };
  // One deflater serves all the cases, including those that follow a refused picture.
  CDeflater deflater(kPdfDeflateLevel);
  for (const Case& c : cases)
  {
    CPdfImage image;
    image.nWidth = image.nHeight = 16;
    image.bJpeg = true;
    image.strData = c.bytes;
    // A refused picture yields no result to inspect, so the loop goes on to the next case.
    if (c.components == 0)
    {
      EXPECT_THROW(EncodePdfImage(image, deflater), CRenderException) << c.bytes.size();
      continue;
    }
    const CPdfPage::CImageUse use = EncodePdfImage(image, deflater);
    EXPECT_EQ(use.nComponents, c.components);
    EXPECT_EQ(use.bInvertedCmyk, c.inverted);
    EXPECT_EQ(use.strStream, c.bytes); // passed through as it is
  }
}

TEST(PdfImage, PixelsThatDoNotFillThePictureAreARenderError)
{
  CDeflater deflater(kPdfDeflateLevel);
  CPdfImage image;
  image.nWidth = 2;
  image.nHeight = 2;
  // Three bytes a pixel: 2 x 2 x 3 = 12, so 11 is one short.
  image.strData = std::string(11, '\0'); // 12 bytes needed
  EXPECT_THROW(EncodePdfImage(image, deflater), CRenderException);
  // The colour bytes are now complete, which leaves the alpha, one byte a pixel, as the only
  // reason to refuse.
  image.strData = std::string(12, '\0');
  image.strAlpha = std::string(3, '\0'); // 4 needed
  EXPECT_THROW(EncodePdfImage(image, deflater), CRenderException);
  // With both sizes right, colour and alpha come back as two separate streams.
  image.strAlpha = std::string(4, '\x80');
  const CPdfPage::CImageUse use = EncodePdfImage(image, deflater);
  EXPECT_EQ(Inflate(use.strStream), std::string(12, '\0'));
  EXPECT_EQ(Inflate(use.strAlphaStream), std::string(4, '\x80'));
  // A side of zero is refused as well, with the 12 and 4 bytes left in place.
  image.nWidth = 0;
  EXPECT_THROW(EncodePdfImage(image, deflater), CRenderException);
}
