// The excavation bottom of a site: its level read from the wall-line points, and its move to a new
// level carried through the walls and the design sections that stand on it.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CKsarObj;

// Points within this of the bottom (m) lie on it.
inline constexpr double kExcavationBottomTol = 0.001;

// The lowest of the site's lower wall-line points (m); FALSE when the site has none.
BOOL GetExcavationBottom(const CKsarObj& site, double& dBottom);

// Moves the bottom from dFrom to dTo (m): every lower wall-line point at dFrom, each wall's lower
// basic points, the lower levels of its middle points and its segments' lower rows and outlines, and
// the designed ground line of every design section where it lies at dFrom. The side piles keep their
// embedment below the wall bottom, so they reach that much deeper once their built positions follow;
// the 3-D faces, surfaces and members are the caller's, and so is TakeStageDefaults afterwards.
// Nothing when the levels are equal.
void MoveExcavationBottom(CKsarObj& site, double dFrom, double dTo);

// Every analysed side of every design section of the site takes its stage defaults again (final
// depth, digging stages, embedment, SetDefaultStageDepths) from the walls as built and the designed
// line; water standing at the final excavation goes with it.
void TakeStageDefaults(CKsarObj& site);

// An analysed side whose excavation stages are the user's own: its name ("가시설1-1") and the number
// of stages it holds.
struct CEditedStages
{
  CString strName;
  INT_PTR nStages = 0;
};
// The analysed sides whose support or digging depths differ from the stage defaults they would take
// now (those TakeStageDefaults would give them), in section and side order; the inputs are left as
// they are.
std::vector<CEditedStages> GetEditedStages(CKsarObj& site);
