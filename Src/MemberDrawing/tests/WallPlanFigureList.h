// The retaining walls in plan: one wall of each type with the catalogue examples' values, drawn in
// the detail form, and the U sheet-pile outline; the one list behind the review image and the sheet.
#pragma once

#include "EntryFigures.h"

#include "Types.h"

class CKsarDBRetainingWall;

namespace ksar::test
{

// The wall of type nKind (0-6) with the examples' sections, spacings and thicknesses.
void ConfigureWallPlanRecord(CKsarDBRetainingWall& wall, LONG nKind);

const std::vector<CEntryFigure>& WallPlanFigures();
// The entry object on a tiny project whose catalogue reads the test's section database (made once).
CKsarDBDrawStd& WallPlanDrawStd();

} // namespace ksar::test
