// The plan figures of the drawing site with its deck, middle piles and instruments: each plan routine
// on the fixture and the deck plan in the order of its sheet; the one list behind their golden dumps,
// the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

namespace ksar::test
{

// The dimension scale of the plan figures (1:100).
inline constexpr double kPlanScale = 100.0;

const std::vector<CEntryFigure>& PlanFigures();
// The entry object on the drawing site (site 1) with its deck (made once).
CKsarDBDrawStd& PlanDrawStd();
// The deck plan in its sheet's order on the canvas: the deck outlines emptied, deck, bearing beams,
// then per wall the wall, side piles and wales cut under the deck, the chains, the middle piles.
// The canvas takes the dimension scale dScale.
void DrawDeckPlan(CKsarDBDrawStd& std, CSkedra& dom, double dScale = kPlanScale);

} // namespace ksar::test
