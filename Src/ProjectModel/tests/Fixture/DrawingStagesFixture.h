// Opt-in fixture piece of the analysis-stage drawing tests: the construction-stage model of the
// drawing section's first side with the model's own defaults, one slab and wall and a user anchor.
#pragma once

#include "Types.h"

class CKsarAnaysisConstruction;

namespace ksar::test
{

class CTinyProject;
struct CDrawingSection;

// The permanent structure and the user anchor of AddDrawingStages (depths below the side pile's top
// and lengths, m).
inline constexpr double kStageSlabDepth = 6.6;
inline constexpr double kStageSlabThick = 0.6;
inline constexpr double kStageWallTop = 0.5;
inline constexpr double kStageWallBottom = 6.6;
inline constexpr double kStageWallThick = 0.4;
inline constexpr double kStageUserAnchorDepth = 3.0;
inline constexpr double kStageUserAnchorLength = 3.0;

// What AddDrawingStages made (owned by the project).
struct CDrawingStages
{
  LONG nAna = -1; // the analysed-side index of the section's first side
  CKsarAnaysisConstruction* pModel = nullptr;
  LONG nUserAnchor = -1; // the user anchor's stand index
};

// After AddDrawingSection (and the member pieces the test wants as supports): both sides analysed with
// an elastic-analysis input (named "A-A-1", "A-A-2") and a construction-stage model each; the first side's
// top and toe section points from its built side pile; its model's stands from the supports the section cuts,
// one slab and its wall (kStageSlab*, kStageWall*), a user earth anchor (catalogue type 0), then the model's
// default catalogue and steps. Empty without the section.
CDrawingStages AddDrawingStages(CTinyProject& project, LONG nSite, const CDrawingSection& section);

} // namespace ksar::test
