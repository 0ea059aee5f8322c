// The soil-name table of the boring symbols: the name and the soil group of each soil code 0-36.
#pragma once

#include "String.h"
#include "Types.h"

// clang-format off
enum class ESoilGroup : std::int32_t { Clay = 0, Sand = 1, Gravel = 2, Rock = 3 };
// clang-format on

inline constexpr LONG kSoilCodeCount = 37;

// The name of a soil code; an empty text outside 0-36.
CString GetSoilNameOfCode(LONG code);
// The soil group of a soil code, by which its band is hatched; Rock outside 0-36.
ESoilGroup GetSoilGroupOfCode(LONG code);
