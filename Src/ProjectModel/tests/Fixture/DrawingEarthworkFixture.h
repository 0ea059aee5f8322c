// Opt-in fixture piece of the earthwork drawing tests: earthwork sections cut across the drawing
// site's pit by the model's slicing, with their ground lines, side records and soil-class areas.
#pragma once

#include "Types.h"

#include <vector>

class CKsarTogongDanmyun;

namespace ksar::test
{

class CTinyProject;
struct CDrawingSection;

// The spacing of the sections (m) and the ground-water level of their water line (m).
inline constexpr double kDrawingEarthworkStep = 7.0;
inline constexpr double kDrawingEarthworkWaterEL = 5.5;

// After AddDrawingSection (its long walls, their built side piles and the ground model): slice lines
// square to the long walls kDrawingEarthworkStep apart through the design section's cut, each slice
// between the two long walls an earthwork section from the ground (7.0 m) down to the excavation
// bottom (0.0 m) with the column's strata, water at kDrawingEarthworkWaterEL, the side records naming
// the side pile nearest their point and facing the pit (the first +x, the second −x), then one
// earthwork area per stratum reaching the excavation. The sections in index order; none without the
// site or the section's walls.
std::vector<CKsarTogongDanmyun*> AddDrawingEarthwork(CTinyProject& project, LONG nSite,
                                                     const CDrawingSection& section);

} // namespace ksar::test
