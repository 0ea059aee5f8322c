// The anchor detail sheets drawn from the tiny project's default anchor types: the one list behind
// their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& AnchorDetailFigures();

} // namespace ksar::test
