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
// The environment of the sheets' elevation canvas: what is drawn without its own (the side piles)
// takes the side-pile layer.
inline constexpr LONG kElevationCanvasEnv = 10;

// A fresh canvas at the dimension scale in the elevation canvas environment with the figure drawn on it.
CSkedra DrawElevationFigure(CKsarDBDrawStd& std, const CEntryFigure& figure);
CSkedra DrawElevationFigure(CKsarDBDrawStd& std, const CEntryFigure& figure, double dScale);

} // namespace ksar::test
