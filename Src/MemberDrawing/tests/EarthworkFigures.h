// The earthwork-section figures drawn on the fixture's earthwork sections across the drawing site's
// pit: the one list behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

// The drawing scale of the earthwork figures (dimension scale of their canvases).
inline constexpr double kEarthworkScale = 100.0;
// How far beyond the drawn section's extent the borings stand (mm), as the input page places them.
inline constexpr double kEarthworkBoringMargin = 3000.0;

const std::vector<CEntryFigure>& EarthworkFigures();
// The entry object on site 1 of a tiny project with the drawing site, its drawing section and its
// earthwork sections (made once).
CKsarDBDrawStd& EarthworkDrawStd();
// The key of the fixture's middle earthwork section.
CString EarthworkSectionKey();
// The whole earthwork section in the order its users draw it: the bottom brought up to date, the
// section with its ground lines, its dimensions, then the borings beyond its extent and the areas.
void DrawWholeEarthworkSection(CKsarDBDrawStd& std, CSkedra& dom, const CString& strKey);

} // namespace ksar::test
