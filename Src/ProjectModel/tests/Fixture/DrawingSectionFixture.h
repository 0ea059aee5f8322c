// Opt-in fixture piece of the section drawing tests: a design section across the drawing site's pit
// with its two sides, their built side piles, a grouting zone, the excavation bottom and a ground
// model of boring columns around the pit.
#pragma once

#include "Types.h"

class CKsarGrouting;
class CKsarMapSoilAnalysis;
class CKsarRetainingWall;

namespace ksar::test
{

class CTinyProject;

// What AddDrawingSection made (owned by the project).
struct CDrawingSection
{
  LONG nDesignSec = -1;
  CKsarMapSoilAnalysis* pSection = nullptr;
  CKsarRetainingWall* pWallLeft = nullptr;  // the first side's wall
  CKsarRetainingWall* pWallRight = nullptr; // the second side's wall
  CKsarGrouting* pGrouting = nullptr;       // on the left wall
};

// The ground level of the section's sides (mm) and the excavation bottom (mm).
inline constexpr double kDrawingSectionGround = 7000.0;
inline constexpr double kDrawingSectionBottom = 0.0;

// After AddDrawingSite: the design section "A-A" across the short side of the pit, square to its
// two long walls at their middle. Side 0 stands on the first long wall facing +x with the key of
// its side pile, side 1 on the other facing −x without one (found at its plan point). Every side pile
// of the two walls gets its beam entity; the left wall gets a grouting zone from level 6.0 m down
// to 1.0 m of grouting type 0; the root gets four boring columns at the corners of a square around
// the pit (sand to 3 m, weathered rock to 6 m, soft rock to 10 m below the top, ground water 1.5 m below it,
// each with its stratum cell and a water cell), and the site its drain and rock-line flags. Empty without the
// site or its walls.
CDrawingSection AddDrawingSection(CTinyProject& project, LONG nSite);

} // namespace ksar::test
