// The built-in symbol blocks, drawn by code in symbol units (1 unit = 1 paper mm when inserted at
// the dimension scale), "by block" (layer "0", colour 0) so that an insert takes the look current at
// insertion.
#pragma once

#include "Skedra/Skedra.h"

#include <vector>

// clang-format off
inline constexpr const char* kBlockConcrete   = "CGRECON"; // concrete mark
inline constexpr const char* kBlockEarth      = "CGEARTH"; // ground mark, base point on the ground line
inline constexpr const char* kBlockBarSection = "CSBSEC1"; // bar section dot of unit diameter
inline constexpr const char* kBlockWaterLevel = "CGWELEV"; // water-level mark, apex on the point
inline constexpr const char* kBlockDimTick    = "CGDIMDT"; // dimension terminator along +x, tip at base
// clang-format on

// The names of the built-in blocks in the order they are defined.
const std::vector<CString>& GetBuiltInSymbolNames();
// A canvas whose block table holds every built-in block (and no entities).
CSkedra BuildBuiltInSymbolCanvas();
