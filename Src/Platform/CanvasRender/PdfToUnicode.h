// The ToUnicode CMap of an Identity-H font: each shown glyph's 2-byte code mapped to its text, so
// that readers can search and copy the text.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// bfchar entries in glyph order, the text as UTF-16BE (surrogate pairs above U+FFFF); glyphs with an
// empty text (the rest of a cluster) are left out, a malformed UTF-8 sequence becomes U+FFFD.
std::string MakePdfToUnicodeCMap(const std::map<std::uint32_t, std::string>& glyphs);
