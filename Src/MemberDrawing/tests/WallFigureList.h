// The retaining-wall figures drawn from the tiny project's default wall and strut types: the one list
// behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& WallFigureList();
// The entry object on a tiny project with the default catalogue (made once).
CKsarDBDrawStd& WallFigureDrawStd();

} // namespace ksar::test
