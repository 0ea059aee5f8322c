// The numbered line-type table of the canvas: each type is a dash list in pattern units, multiplied
// by an entity's line-type scale to give drawing units.
#pragma once

#include <vector>

struct CSkedraLineType
{
  const char* pszName; // the name written to DXF
  const char* pszDescription;
  std::vector<double> dashes; // positive a dash, negative a gap, 0 a dot; empty: continuous
};

// clang-format off
// 0 continuous, 1 dashed, 2 dotted, 3 centre, 4 phantom, 5 hidden, 6 dash-dot, 7 divide, 8 border.
// clang-format on
inline constexpr int kSkedraLineTypeCount = 9;

// The line type n; an index outside the table gives continuous.
const CSkedraLineType& GetSkedraLineType(int index);
// The index of a line type by its name (case-insensitive), or -1.
int FindSkedraLineType(const char* name);
// The length of one repeat of the dash list in pattern units (sum of absolute values).
double GetSkedraLineTypeLength(const CSkedraLineType& type);
