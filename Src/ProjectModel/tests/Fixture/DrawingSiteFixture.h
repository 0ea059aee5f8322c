// Opt-in fixture piece of the drawing tests: one site made geometrically consistent for drawing
// through the model's own default routines. Each drawing topic adds what its figures need in its own
// function here.
#pragma once

#include "Types.h"

namespace ksar::test
{

class CTinyProject;

// The level of the support level AddDrawingSite adds (m).
inline constexpr double kDrawingSiteLevel = 5.0;

// Site nSite of the project gets the default pit (20 m × 15 m, wall line from 7.0 m down to 0.0 m)
// with its four H-pile walls and their side piles at 2 m, each wall with a piece entity, and one
// support level at 5.0 m with the default wales of every wall, each with a beam entity referring to
// its wall's. Nothing without the site.
void AddDrawingSite(CTinyProject& project, LONG nSite);

} // namespace ksar::test
