// The cross-section figures drawn on the fixture's drawing section (walls, grouting, drains,
// borings, rock) and the small section figures: the one list behind their golden dumps, the review
// image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

// The drawing scale of the whole-section figures (dimension scale of their canvases).
inline constexpr double kSectionScale = 100.0;
// The boring positions the figures pass: left of the first wall and right of the last.
inline constexpr double kSectionBoringLeft = -1500.0;
inline constexpr double kSectionBoringRight = 16500.0;

const std::vector<CEntryFigure>& SectionFigures();
// The entry object on site 1 of a tiny project with the drawing site and its drawing section, two
// detail entries and a strut across it on the drawing level (made once).
CKsarDBDrawStd& SectionDrawStd();
// The design-section index of the drawing section in SectionDrawStd's project.
LONG SectionDesignIndex();
// The whole section as the section sheets draw it: walls and grouting, struts and tie cables, lower
// soil, then borings and rock at the figure positions.
void DrawWholeSection(CKsarDBDrawStd& std, CSkedra& dom, LONG nDesignSec);

// The boring margins of the whole drawn and dimensioned section (beyond its extent, mm).
inline constexpr double kSectionExtentMargin = 1500.0;
// The cross section drawn whole and dimensioned, then the borings and rock at its extent's margins.
void DrawDimensionedSection(CKsarDBDrawStd& std, CSkedra& dom, LONG nDesignSec);
// The figures of the whole section on SectionDrawStd's project.
const std::vector<CEntryFigure>& CrossSectionFigures();

} // namespace ksar::test
