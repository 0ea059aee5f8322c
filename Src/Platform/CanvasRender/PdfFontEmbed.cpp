// Font subsets for PDF documents through HarfBuzz's subsetter, and the descriptor's metrics read
// from the font's head, hhea, OS/2 and post tables.
#include "PdfFontEmbed.h"

#include "Deflater.h"
#include "PdfFontFace.h"
#include "PdfNumbers.h"
#include "PdfToUnicode.h"
#include "RenderOptions.h"

#include <hb-subset.h>
#include <hb.h>

#include <cmath>
#include <filesystem>

namespace
{

// A table of the face, big-endian fields read by offset (0 past the end).
class CTable
{
public:
  CTable(hb_face_t* face, hb_tag_t tag) : m_pBlob(hb_face_reference_table(face, tag))
  {
    m_pData = hb_blob_get_data(m_pBlob, &m_nLength);
  }
  ~CTable() { hb_blob_destroy(m_pBlob); }
  CTable(const CTable&) = delete;
  CTable& operator=(const CTable&) = delete;
  bool Empty() const { return m_nLength == 0; }
  unsigned Length() const { return m_nLength; }
  std::uint32_t U16(unsigned at) const { return at + 2 <= m_nLength ? (Byte(at) << 8 | Byte(at + 1)) : 0; }
  std::int32_t S16(unsigned at) const { return static_cast<std::int16_t>(U16(at)); }
  std::int32_t S32(unsigned at) const { return static_cast<std::int32_t>(U16(at) << 16 | U16(at + 2)); }

private:
  std::uint32_t Byte(unsigned at) const { return static_cast<unsigned char>(m_pData[at]); }
  hb_blob_t* m_pBlob;
  const char* m_pData = nullptr;
  unsigned m_nLength = 0;
};

CString FontError(const char* what, const CPdfFontKey& key)
{
  return CString(std::string(what) + ": " + key.strFile);
}

// The PostScript name with only the characters a PDF name takes unescaped; the file's stem without
// one.
std::string PostScriptName(hb_face_t* face, const CPdfFontKey& key)
{
  char buffer[128];
  unsigned length = sizeof buffer;
  hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length, buffer);
  std::string name;
  for (unsigned i = 0; i < length && buffer[i]; ++i)
  {
    const char c = buffer[i];
    if (c > 0x20 && c < 0x7F && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos)
      name += c;
  }
  if (name.empty())
    for (char c : std::filesystem::path(key.strFile).stem().string())
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
        name += c;
  return name.empty() ? "Font" : name;
}

// Six capitals from an FNV-1a hash of the name and the glyph set: the same subset, the same tag.
std::string SubsetTag(const std::string& name, const std::map<std::uint32_t, std::string>& glyphs)
{
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&](std::uint32_t byte)
  {
    hash ^= byte;
    hash *= 1099511628211ull;
  };
  for (char c : name)
    mix(static_cast<unsigned char>(c));
  for (const auto& entry : glyphs)
    for (int shift = 0; shift < 32; shift += 8)
      mix(entry.first >> shift & 0xFF);
  std::string tag;
  for (int i = 0; i < 6; ++i, hash /= 26)
    tag += static_cast<char>('A' + hash % 26);
  return tag;
}

// Flags, bbox, italic angle, ascent, descent, cap height and StemV in 1000/em units.
std::string Descriptor(hb_face_t* face)
{
  const CTable head(face, HB_TAG('h', 'e', 'a', 'd')), hhea(face, HB_TAG('h', 'h', 'e', 'a'));
  const CTable os2(face, HB_TAG('O', 'S', '/', '2')), post(face, HB_TAG('p', 'o', 's', 't'));
  const double scale = 1000.0 / hb_face_get_upem(face);
  const auto units = [&](std::int32_t v) { return static_cast<std::int64_t>(std::lround(v * scale)); };
  // Ascent and descent from hhea, from OS/2's typographic values when hhea has none.
  std::int32_t ascent = hhea.S16(4), descent = hhea.S16(6);
  if (ascent == 0 && descent == 0)
  {
    ascent = os2.S16(68);
    descent = os2.S16(70);
  }
  // OS/2 from version 2 gives the cap height; older fonts the top of their 'H', else the ascent.
  std::int32_t capHeight = ascent;
  if (os2.U16(0) >= 2 && os2.Length() >= 90)
    capHeight = os2.S16(88);
  else
  {
    hb_font_t* font = hb_font_create(face);
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    if (hb_font_get_nominal_glyph(font, 'H', &glyph) && hb_font_get_glyph_extents(font, glyph, &extents))
      capHeight = extents.y_bearing;
    hb_font_destroy(font);
  }
  const double italicAngle = post.S32(4) / 65536.0;
  // Flags: fixed pitch (post), serif (OS/2 family classes 1 to 7), symbolic (a CID font's glyphs
  // are outside the standard Latin set), italic (head's macStyle or a slant).
  const unsigned familyClass = os2.U16(30) >> 8;
  int flags = 4;
  if (post.S32(12) != 0)
    flags |= 1;
  if (familyClass >= 1 && familyClass <= 7)
    flags |= 2;
  if ((head.U16(44) & 2) != 0 || italicAngle != 0.0)
    flags |= 64;
  // StemV is not in the tables: estimated from the weight class (400 regular gives 96, 700 bold
  // 169), as readers only use it to pick a substitute's weight.
  const std::uint32_t weight = os2.Empty() ? 400 : os2.U16(4);
  const auto stemV =
      static_cast<std::int64_t>(std::lround(10.0 + 220.0 * (static_cast<double>(weight) - 50.0) / 900.0));
  std::string out = "/Flags ";
  AppendPdfInteger(out, flags);
  out += " /FontBBox [";
  for (unsigned at : {36u, 38u, 40u, 42u})
  {
    AppendPdfInteger(out, units(head.S16(at)));
    out += at == 42u ? "]" : " ";
  }
  out += " /ItalicAngle ";
  AppendPdfNumber(out, italicAngle, 3);
  out += " /Ascent ";
  AppendPdfInteger(out, units(ascent));
  out += " /Descent ";
  AppendPdfInteger(out, units(descent));
  out += " /CapHeight ";
  AppendPdfInteger(out, units(capHeight));
  out += " /StemV ";
  AppendPdfInteger(out, stemV);
  return out;
}

// The W array: runs of consecutive glyphs as "first [w w ...]", widths as the content streams take
// them (thousandths of the 1000-unit glyph space).
std::string Widths(hb_face_t* face, const std::map<std::uint32_t, std::string>& glyphs)
{
  const CPdfFontWidths widths = ReadPdfFontWidths(face);
  std::string out = "[";
  std::uint32_t next = 0;
  bool open = false;
  for (const auto& entry : glyphs)
  {
    const std::uint32_t glyph = entry.first;
    if (!open || glyph != next)
    {
      if (open)
        out += "] ";
      AppendPdfInteger(out, glyph);
      out += " [";
      open = true;
    }
    else
      out += ' ';
    AppendPdfScaled(out, widths.Width(glyph), 3);
    next = glyph + 1;
  }
  if (open)
    out += ']';
  out += ']';
  return out;
}

// The subset of the glyphs and the missing glyph, indices kept; layout tables dropped (the glyphs
// are placed already).
std::string Subset(hb_face_t* face, const std::map<std::uint32_t, std::string>& glyphs,
                   const CPdfFontKey& key)
{
  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  if (!input)
    throw CRenderException(FontError("글꼴의 일부를 만들 메모리가 부족합니다", key));
  hb_set_t* set = hb_subset_input_glyph_set(input);
  hb_set_add(set, 0);
  for (const auto& entry : glyphs)
    hb_set_add(set, entry.first);
  hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (hb_tag_t tag : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
                       HB_TAG('k', 'e', 'r', 'n'), HB_TAG('B', 'A', 'S', 'E'), HB_TAG('J', 'S', 'T', 'F')})
    hb_set_add(dropped, tag);
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS);
  hb_face_t* subset = hb_subset_or_fail(face, input);
  hb_subset_input_destroy(input);
  if (!subset)
    throw CRenderException(FontError("PDF에 넣을 글꼴의 일부를 만들 수 없습니다", key));
  hb_blob_t* blob = hb_face_reference_blob(subset);
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  std::string bytes(data ? data : "", length);
  hb_blob_destroy(blob);
  hb_face_destroy(subset);
  if (bytes.empty())
    throw CRenderException(FontError("PDF에 넣을 글꼴의 일부를 만들 수 없습니다", key));
  return bytes;
}

} // namespace

CPdfEmbeddedFont EmbedPdfFont(const CPdfFontKey& key, const std::map<std::uint32_t, std::string>& glyphs,
                              CDeflater& deflater)
{
  const CPdfFacePtr face = OpenPdfFontFace(key);
  if (CTable(face.get(), HB_TAG('g', 'l', 'y', 'f')).Empty() ||
      CTable(face.get(), HB_TAG('l', 'o', 'c', 'a')).Empty())
    throw CRenderException(FontError("TrueType 윤곽선이 없어 PDF에 넣을 수 없는 글꼴입니다", key));
  CPdfEmbeddedFont font;
  const std::string name = PostScriptName(face.get(), key);
  font.strBaseFont = SubsetTag(name, glyphs) + "+" + name;
  font.strDescriptor = Descriptor(face.get());
  font.strWidths = Widths(face.get(), glyphs);
  const std::string subset = Subset(face.get(), glyphs, key);
  font.nFontFileLength = subset.size();
  font.strFontFile = deflater.Deflate(subset);
  font.strToUnicode = deflater.Deflate(MakePdfToUnicodeCMap(glyphs));
  return font;
}
