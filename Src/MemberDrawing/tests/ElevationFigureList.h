// The developed-elevation figures of the drawing site with its supports, second level, CIP wall and
// grouting zone: each routine on the fixture and the pages in their sequences; the one list behind
// their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

// The dimension scale of the elevation figures (1:100).
inline constexpr double kElevationScale = 100.0;

const std::vector<CEntryFigure>& ElevationFigures();
// The entry object on the elevation site (site 1, made once).
CKsarDBDrawStd& ElevationDrawStd();
// A fresh canvas at the elevation scale with the figure drawn on it.
CSkedra DrawElevationFigure(CKsarDBDrawStd& std, const CEntryFigure& figure);

} // namespace ksar::test
