// ToUnicode CMaps in the form of Adobe's technical note 5411: an Identity-UCS CMap of bfchar
// blocks of at most 100 entries each.
#include "PdfToUnicode.h"

#include "PdfNumbers.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kBlock = 100;
// A bfchar destination holds at most 512 bytes: a longer cluster's text is cut there.
constexpr std::size_t kMostUnits = 256;

// The code points of UTF-8 text; overlong forms, surrogates and values above U+10FFFF are malformed.
std::vector<char32_t> DecodeUtf8(const std::string& text)
{
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size())
  {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many continuation bytes follow. A stray continuation byte
    // (80 to BF) or F8 and above gives -1 and is replaced on its own.
    const int extra = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : -1;
    if (extra < 0)
    {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The shift leaves the lead byte's payload bits: masks 1F, 0F and 07 for 1, 2 and 3 extra
    // bytes. E2 82 AC starts as 2, becomes 82 and ends as 20AC.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    int taken = 0;
    // Stops at the first byte that is not a continuation. That byte is read again as a lead, so a
    // cut-off sequence costs one U+FFFD and does not swallow the character after it.
    while (taken < extra && i + 1 + taken < text.size() &&
           (static_cast<unsigned char>(text[i + 1 + taken]) & 0xC0) == 0x80)
    {
      c = (c << 6) | (static_cast<unsigned char>(text[i + 1 + taken]) & 0x3F);
      ++taken;
    }
    // The least code point that needs each count of extra bytes. C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool valid = taken == extra && c >= kSmallest[extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    out.push_back(valid ? c : kReplacement);
    // Moves on by at least one byte even for a malformed sequence, so the loop ends.
    i += 1 + static_cast<std::size_t>(taken);
  }
  return out;
}

void AppendHex16(std::string& out, unsigned v)
{
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Four digits, highest first, which gives the big-endian byte order; bits above the low 16 are
  // not written.
  for (int shift = 12; shift >= 0; shift -= 4)
    out += kHex[(v >> shift) & 15];
}

void AppendUtf16(std::string& out, char32_t c)
{
  if (c < 0x10000)
  {
    AppendHex16(out, static_cast<unsigned>(c));
    return;
  }
  // The 20 bits left are split into two halves of 10. U+1F600 becomes F600, whose halves 3D and
  // 200 give D83D DE00.
  c -= 0x10000;
  AppendHex16(out, 0xD800 + static_cast<unsigned>(c >> 10));
  AppendHex16(out, 0xDC00 + static_cast<unsigned>(c & 0x3FF));
}

} // namespace

void AddPdfGlyphText(std::map<std::uint32_t, std::string>& glyphs, std::uint32_t glyph,
                     const std::string& text)
{
  // try_emplace leaves an existing entry alone. An entry noted with an empty text stays open until
  // a later call brings one.
  const auto [it, added] = glyphs.try_emplace(glyph, text);
  if (!added && it->second.empty())
    it->second = text;
}

std::string MakePdfToUnicodeCMap(const std::map<std::uint32_t, std::string>& glyphs)
{
  std::vector<std::pair<std::uint32_t, std::vector<char32_t>>> entries;
  // Empty texts are dropped before the blocks are cut, so each block's count matches the lines it
  // holds. The map's order keeps the codes ascending.
  for (const auto& [glyph, text] : glyphs)
    if (!text.empty())
      entries.emplace_back(glyph, DecodeUtf8(text));
  std::string out = "/CIDInit /ProcSet findresource begin\n"
                    "12 dict begin\n"
                    "begincmap\n"
                    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                    "/CMapName /Adobe-Identity-UCS def\n"
                    "/CMapType 2 def\n"
                    "1 begincodespacerange\n"
                    "<0000> <FFFF>\n"
                    "endcodespacerange\n";
  // 250 entries make blocks of 100, 100 and 50; with no entries there is no block at all.
  for (std::size_t start = 0; start < entries.size(); start += kBlock)
  {
    const std::size_t end = std::min(entries.size(), start + kBlock);
    AppendPdfInteger(out, static_cast<std::int64_t>(end - start));
    out += " beginbfchar\n";
    for (std::size_t i = start; i < end; ++i)
    {
      out += '<';
      AppendHex16(out, entries[i].first);
      out += "> <";
      std::size_t units = 0;
      for (char32_t c : entries[i].second)
      {
        // Counted before writing, so a surrogate pair is never split: at 255 units a pair would
        // reach 257, and the text ends at 255.
        units += c < 0x10000 ? 1 : 2;
        if (units > kMostUnits)
          break;
        AppendUtf16(out, c);
      }
      out += ">\n";
    }
    out += "endbfchar\n";
  }
  out += "endcmap\n"
         "CMapName currentdict /CMap defineresource pop\n"
         "end\n"
         "end\n";
  return out;
}
