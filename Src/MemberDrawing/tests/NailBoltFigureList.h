// The soil-nail and rock-bolt figures drawn from the tiny project's default nail and rock bolt types
// on the H-300x300x10x15 side pile: the one list behind their golden dumps, the review image and the
// DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& NailBoltFigures();
// The entry object on a tiny project with the default catalogue (made once).
CKsarDBDrawStd& NailBoltDrawStd();

} // namespace ksar::test
