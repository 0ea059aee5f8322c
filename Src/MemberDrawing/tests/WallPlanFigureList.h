// The retaining walls in plan: one wall of each type with the catalogue examples' values, drawn in
// the detail form, and the U sheet-pile outline; the one list behind the review image and the sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

const std::vector<CEntryFigure>& WallPlanFigures();
// The entry object on a tiny project whose catalogue reads the test's section database (made once).
CKsarDBDrawStd& WallPlanDrawStd();

} // namespace ksar::test
