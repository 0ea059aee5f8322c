// Bytes of small picture files for the resource tests: a PNG made of its signature and header.
#pragma once

#include <string>

namespace ksar::test {

inline std::string Be32(unsigned v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// A PNG file cut after its IHDR chunk: enough for every reader of its size.
inline std::string PngHeader(unsigned width, unsigned height)
{
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) +
         std::string("\x08\x06\x00\x00\x00", 5) + Be32(0);
}

} // namespace ksar::test
