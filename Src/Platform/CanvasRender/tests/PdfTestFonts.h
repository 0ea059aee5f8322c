// Fonts for the PDF writer's tests: found through fontconfig as the painter finds them, and text
// shaped by HarfBuzz into real glyph indices and positions (header-only).
#pragma once

#include "PdfContent.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <string>
#include <vector>

namespace ksar::test
{

// The file and face fontconfig matches for the family.
inline CPdfFontKey MatchPdfFont(const char* family)
{
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  CPdfFontKey key;
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    key.strFile = reinterpret_cast<const char*>(file);
  if (match)
    FcPatternGetInteger(match, FC_INDEX, 0, &key.nIndex);
  FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return key;
}

// The glyphs of one line of UTF-8 text in em units from its start, each cluster's text on its
// first glyph.
inline std::vector<CPdfGlyph> ShapePdfText(const CPdfFontKey& key, const std::string& text)
{
  hb_blob_t* blob = hb_blob_create_from_file(key.strFile.c_str());
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(key.nIndex));
  hb_font_t* font = hb_font_create(face);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, nullptr);
  const double upem = hb_face_get_upem(face);
  std::vector<CPdfGlyph> glyphs;
  double pen = 0.0;
  for (unsigned i = 0; i < count; ++i)
  {
    CPdfGlyph g;
    g.nGlyph = info[i].codepoint;
    g.x = (pen + position[i].x_offset) / upem;
    g.y = position[i].y_offset / upem;
    if (i == 0 || info[i].cluster != info[i - 1].cluster)
    {
      unsigned next = i + 1;
      while (next < count && info[next].cluster == info[i].cluster)
        ++next;
      const unsigned end = next < count ? info[next].cluster : static_cast<unsigned>(text.size());
      g.strText = text.substr(info[i].cluster, end - info[i].cluster);
    }
    pen += position[i].x_advance;
    glyphs.push_back(g);
  }
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return glyphs;
}

} // namespace ksar::test
