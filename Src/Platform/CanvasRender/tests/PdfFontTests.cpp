// The fonts a PDF document embeds: the ToUnicode CMap's entries (UTF-16BE, surrogate pairs,
// malformed text, blocks of 100) and the pieces of an embedded subset.
#include "Deflater.h"
#include "PdfFontEmbed.h"
#include "PdfTestFonts.h"
#include "PdfToUnicode.h"

#include <gtest/gtest.h>

namespace
{

// The bfchar lines of a CMap, in order.
std::vector<std::string> BfcharLines(const std::string& cmap)
{
  std::vector<std::string> lines;
  std::size_t at = 0;
  bool inside = false;
  while (at < cmap.size())
  {
    const std::size_t end = cmap.find('\n', at);
    const std::string line = cmap.substr(at, end - at);
    at = end == std::string::npos ? cmap.size() : end + 1;
    if (line.find("beginbfchar") != std::string::npos)
      inside = true;
    else if (line == "endbfchar")
      inside = false;
    else if (inside)
      lines.push_back(line);
  }
  return lines;
}

} // namespace

TEST(PdfToUnicode, MapsEachGlyphToItsTextInUtf16)
{
  const std::map<std::uint32_t, std::string> glyphs{
      {3, " "},                     // U+0020
      {36, "A"},                    // U+0041
      {0x0A3C, "\xEA\xB0\x80"},     // 가 U+AC00
      {0x0A3D, ""},                 // the rest of a cluster: no entry
      {0x0B00, "ffi"},              // a ligature's three letters
      {0x1234, "\xF0\x9F\x98\x80"}, // U+1F600: D83D DE00
      {0xFFFF, "\xC0\xAF"},         // an overlong '/': one replacement for the sequence
      {0x0042, "\xED\xA0\x80"},     // a surrogate in UTF-8: malformed
      {0x0043, "\xE2\x82"},         // cut short
  };
  const std::vector<std::string> expected{
      "<0003> <0020>", "<0024> <0041>",         "<0042> <FFFD>",     "<0043> <FFFD>",
      "<0A3C> <AC00>", "<0B00> <006600660069>", "<1234> <D83DDE00>", "<FFFF> <FFFD>",
  };
  const std::string cmap = MakePdfToUnicodeCMap(glyphs);
  EXPECT_EQ(BfcharLines(cmap), expected) << cmap;
  EXPECT_NE(cmap.find("8 beginbfchar\n"), std::string::npos);
  EXPECT_NE(cmap.find("<0000> <FFFF>\nendcodespacerange"), std::string::npos);
}

TEST(PdfToUnicode, WritesAtMostAHundredEntriesABlock)
{
  std::map<std::uint32_t, std::string> glyphs;
  for (std::uint32_t g = 1; g <= 250; ++g)
    glyphs[g] = "x";
  const std::string cmap = MakePdfToUnicodeCMap(glyphs);
  EXPECT_NE(cmap.find("100 beginbfchar\n<0001> <0078>"), std::string::npos);
  EXPECT_NE(cmap.find("100 beginbfchar\n<0065> <0078>"), std::string::npos); // glyph 101
  EXPECT_NE(cmap.find("50 beginbfchar\n<00C9> <0078>"), std::string::npos);  // glyph 201
  EXPECT_EQ(BfcharLines(cmap).size(), 250u);
}

TEST(PdfToUnicode, CutsATextAtTheDestinationsLimitOf256Units)
{
  // 255 'x' then U+1F600 (two units: 257 in all) is cut before the pair; 300 'y' at 256.
  const std::string longest = std::string(255, 'x') + "\xF0\x9F\x98\x80";
  const std::vector<std::string> lines =
      BfcharLines(MakePdfToUnicodeCMap({{1, longest}, {2, std::string(300, 'y')}}));
  ASSERT_EQ(lines.size(), 2u);
  std::string xs, ys;
  for (int i = 0; i < 255; ++i)
    xs += "0078";
  for (int i = 0; i < 256; ++i)
    ys += "0079";
  EXPECT_EQ(lines[0], "<0001> <" + xs + ">");
  EXPECT_EQ(lines[1], "<0002> <" + ys + ">");
}

TEST(PdfFontEmbed, TheSubsetsWidthsNameAndMetricsComeFromTheFont)
{
  const CPdfFontKey sans = ksar::test::MatchPdfFont("DejaVu Sans");
  ASSERT_FALSE(sans.strFile.empty());
  // DejaVu Sans, 2048 units per em: 'A' (36) and 'B' (37) advance 1401 and 1405 units, 684.082 and
  // 686.035 in the 1000-unit glyph space; ' ' (3) 651 units, 317.871.
  const std::map<std::uint32_t, std::string> glyphs{{3, " "}, {36, "A"}, {37, "B"}};
  CDeflater deflater(kPdfDeflateLevel);
  const CPdfEmbeddedFont font = EmbedPdfFont(sans, glyphs, deflater);
  EXPECT_EQ(font.strWidths, "[3 [317.871] 36 [684.082 686.035]]");
  ASSERT_EQ(font.strBaseFont.size(), 7u + std::string("DejaVuSans").size());
  EXPECT_EQ(font.strBaseFont.substr(6), "+DejaVuSans");
  for (char c : font.strBaseFont.substr(0, 6))
    EXPECT_TRUE(c >= 'A' && c <= 'Z') << font.strBaseFont;
  // The same glyphs, the same tag; another glyph set, another.
  EXPECT_EQ(EmbedPdfFont(sans, glyphs, deflater).strBaseFont, font.strBaseFont);
  EXPECT_NE(EmbedPdfFont(sans, {{3, " "}}, deflater).strBaseFont, font.strBaseFont);
  // A regular sans-serif upright font: flags symbolic only, no slant.
  EXPECT_EQ(font.strDescriptor.rfind("/Flags 4 /FontBBox [", 0), 0u) << font.strDescriptor;
  EXPECT_NE(font.strDescriptor.find("/ItalicAngle 0 "), std::string::npos) << font.strDescriptor;
  // Its OS/2 table (version 1) has no cap height: the top of 'H', 1493 units, is 729.004.
  EXPECT_NE(font.strDescriptor.find("/CapHeight 729 "), std::string::npos) << font.strDescriptor;
  // The subset keeps three glyphs of some six thousand: far smaller than the file.
  EXPECT_GT(font.nFontFileLength, 0u);
  EXPECT_LT(font.nFontFileLength, std::filesystem::file_size(sans.strFile) / 4);
}
