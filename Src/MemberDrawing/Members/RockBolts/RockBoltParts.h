// What the rock bolt figures share: the record look-up, the drawn widths of the bar and the check
// that every size a figure uses is finite.
#pragma once

#include "Types.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

class CKsarDBDrawStd;
class CKsarDBRockBolt;

namespace KsarDraw
{

// cos 30°: the bar's drawn width is D·cos 30° on a section and D·cos² 30° in plan and on the sheet.
inline constexpr double kCos30 = 0.86602540378443865;

// The rock bolt record at the index in the entry object's catalogue when it has its bearing plate,
// or null.
const CKsarDBRockBolt* FindRockBolt(const CKsarDBDrawStd* pStd, LONG nBolt);

// Whether every value is finite: a damaged size draws nothing of the figure.
inline bool AllFinite(std::initializer_list<double> values)
{
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace KsarDraw
