// The ToUnicode CMap of an Identity-H font: each shown glyph's 2-byte code mapped to its text, so
// that readers can search and copy the text.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// Notes the glyph's text: the first text that is not empty wins (a glyph shown alone and as the
// rest of a cluster keeps its own text).
void AddPdfGlyphText(std::map<std::uint32_t, std::string>& glyphs, std::uint32_t glyph,
                     const std::string& text);

// bfchar entries in glyph order, the text as UTF-16BE (surrogate pairs above U+FFFF); glyphs with an
// empty text (the rest of a cluster) are left out, a malformed UTF-8 sequence becomes U+FFFD.
std::string MakePdfToUnicodeCMap(const std::map<std::uint32_t, std::string>& glyphs);
