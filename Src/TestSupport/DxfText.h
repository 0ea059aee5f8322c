// DXF texts for reader tests (header-only): code/value pairs as file lines, and the sections around
// a body of entities and blocks.
#pragma once

#include "String.h"

#include <string>
#include <utility>
#include <vector>

namespace ksar::test
{

// Code/value pairs as DXF lines with LF line ends.
inline std::string DxfPairs(const std::vector<std::pair<int, std::string>>& pairs)
{
  std::string out;
  for (const auto& [code, value] : pairs)
  {
    CString number;
    number.Format("%d", code);
    out += number.str() + "\n" + value + "\n";
  }
  return out;
}

// A file of a header with the version, an optional BLOCKS section and an ENTITIES section.
inline std::string DxfFile(const std::string& entities, const std::string& blocks = std::string(),
                           const std::string& version = "AC1021")
{
  std::string out = DxfPairs({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, version}, {0, "ENDSEC"}});
  if (!blocks.empty())
    out += DxfPairs({{0, "SECTION"}, {2, "BLOCKS"}}) + blocks + DxfPairs({{0, "ENDSEC"}});
  out += DxfPairs({{0, "SECTION"}, {2, "ENTITIES"}}) + entities + DxfPairs({{0, "ENDSEC"}, {0, "EOF"}});
  return out;
}

// A block definition with its entities.
inline std::string DxfBlock(const std::string& name, const std::string& entities)
{
  return DxfPairs(
             {{0, "BLOCK"}, {8, "0"}, {2, name}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {3, name}}) +
         entities + DxfPairs({{0, "ENDBLK"}, {8, "0"}});
}

} // namespace ksar::test
