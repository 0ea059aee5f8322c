// The soil-code table of boring layers: for each soil code 0-36 its name, soil group, rock class and
// excavation code; the boring symbols, the model's soil classes and the take-off read this one table.
#pragma once

#include "String.h"
#include "Types.h"

// clang-format off
enum class ESoilGroup : std::int32_t { Clay = 0, Sand = 1, Gravel = 2, Rock = 3 };
// clang-format on

inline constexpr LONG kSoilCodeCount = 37;

// The name of a soil code; an empty text outside 0-36.
CString GetSoilNameOfCode(LONG code);
// The soil group of a soil code (also the group its band is hatched by); Rock outside 0-36.
ESoilGroup GetSoilGroupOfCode(LONG code);
// The rock class of a soil code: 0 soil, 1 weathered rock, 2 soft rock, 3 hard rock; 0 outside 0-36.
LONG GetSoilRockClassOfCode(LONG code);
// The excavation code of a soil code (1-9); 1 outside 0-36.
LONG GetSoilExcavationCodeOfCode(LONG code);
