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

namespace ksar::test
{

// The members AddDrawingSectionMembers put on the drawing section (x across the section in m from
// its first side, owned by the project).
inline constexpr double kSectionDeckBeams[] = {0.3, 7.5, 14.7}; // bearing beams (wall, pile, wall)
inline constexpr double kSectionSupportPileX = 11.0;            // the support system's middle pile

// After AddDrawingSection: the members the section cuts on the drawing level (5.0 m), each with its
// stand and, where the figures read beam ends, its beam entity: a strut of the default type with
// jacks straight across, bearing on the left wall's wale; an earth anchor on the left wall and a
// raker on the right wall at the level, a soil nail on the left wall and a rock bolt on the right one
// 2.0 m up, each stand with the direction flag the section's model sync records; two horizontal stiffeners at
// 5 m and 10 m under the strut with a vertical stiffener down 1.5 m at each; a duct outline 1 m square under
// the pit floor and a two-pipe line beside it; a regular deck across the pit (catalogue types 0) with a
// wall-borne bearing beam near each wall and a pile-borne one at mid-span on a deck middle pile, two girder
// spans between them and the record's support flags; a support middle pile at 11 m with two middle-pile
// stiffeners either side of it and a bracing band beside it; and the middle zone: a strut, a vertical and a
// horizontal stiffener in side view and a middle pile. Nothing without the section.
void AddDrawingSectionMembers(CTinyProject& project, LONG nSite, const CDrawingSection& section);

// The tie cable's support level of AddDrawingTieStand (m).
inline constexpr double kSectionTieLevel = 3.0;

// After AddDrawingSectionMembers: a support level at kSectionTieLevel with a tie cable (catalogue type 0)
// straight across the section between the two walls' crossing points, its beam entity bearing on the
// left wall's wale, and its stand (walls left and right). Nothing without the section or its level.
void AddDrawingTieStand(CTinyProject& project, LONG nSite, const CDrawingSection& section);

} // namespace ksar::test
