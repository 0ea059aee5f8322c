// The hatch patterns of the symbol library: cut steel, concrete and grouted zones, earth and gravel,
// and welds, defined in paper mm at scale 1000 on top of the canvas's own "SOLID" and fallback.
#pragma once

#include "Model/HatchPatterns.h"

// Cut steel (plates, flanges, wales): close 45-degree lines.
inline constexpr const char* kHatchSteel = "KHAT02";
// Columns, grouted and concrete zones: a 45-degree cross-hatch.
inline constexpr const char* kHatchConcrete = "KHAT03";
// Gravel and earth: rows of dots and short dashes.
inline constexpr const char* kHatchEarth = "KHAT04";
// Welds and small cut sections: close 45- and 135-degree lines.
inline constexpr const char* kHatchWeld = "KHAT33";

// The pattern table handed to the renderers and the DXF writer; built once, never changed.
const CSkedraHatchPatternTable& GetSymbolHatchPatterns();
