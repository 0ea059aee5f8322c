// The raker figures drawn from the tiny project's default raker types ("single" and "double", 45°)
// and foundations (rectangular, and the second one made chamfered): the one list behind their golden
// dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

#include "Types.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& RakerFigures();
// The entry object on a tiny project with the default catalogue, foundation 1 chamfered (made once).
CKsarDBDrawStd& RakerDrawStd();
// The row id of H-300x300x10x15 in the section database of the entry object's catalogue.
LONG RakerWaleId(CKsarDBDrawStd& std);

} // namespace ksar::test
