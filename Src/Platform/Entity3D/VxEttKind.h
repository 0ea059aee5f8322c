// The kind codes of the 3-D entities: fixed numbers that callers test and streams keep.
#pragma once

#include <cstdint>

// clang-format off
enum class VxEttKind : std::int32_t
{
  Group = 0,  // an entity without geometry that groups others
  Beam  = 2,  // a beam along a line, with an optional section profile
  Face  = 9,  // triangles over a vertex array
  Edge  = 10, // a straight segment
  Wire  = 11, // a polyline
  Solid = 15, // a solid made of faces
  Round = 16, // a round solid (a rod or pipe) along a line
  Plate = 17, // a prism between two outlines
};
// clang-format on
