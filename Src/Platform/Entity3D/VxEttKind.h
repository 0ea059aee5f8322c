// The kind codes of the 3-D entities: fixed numbers that callers test and streams keep.
#pragma once

#include <cstdint>

// clang-format off
enum class VxEttKind : std::int32_t
{
  Group = 0,  // an entity without geometry that groups others
  Beam  = 2,  // a beam along a line (built by later layers)
  Face  = 9,  // triangles over a vertex array
  Edge  = 10, // a straight segment
  Wire  = 11, // a polyline
  Solid = 15, // a solid made of faces
};
// clang-format on
