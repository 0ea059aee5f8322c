// The splice views drawn from the tiny project's default joint types (welded side pile and wale,
// the bolted strut splice) at the type page's scale 1 and the detail sheets' scale 3: the one list
// behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& SpliceFigures();
// The entry object on a tiny project with the default catalogue (made once).
CKsarDBDrawStd& SpliceDrawStd();

} // namespace ksar::test
