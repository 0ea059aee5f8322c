// The tie-cable figures drawn from the tiny project's default tie types and walls: the one list
// behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& TieCableFigures();
// The entry object on a tiny project with the default catalogue (made once); the third tie type is
// given channel wales for the channel figures.
CKsarDBDrawStd& TieCableDrawStd();

} // namespace ksar::test
