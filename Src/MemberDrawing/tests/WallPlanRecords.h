// One retaining-wall record of each wall type with the catalogue examples' sections, spacings and
// thicknesses (section id 1 of the test's section database for the H-pile and the sheet pile).
#pragma once

#include "Types.h"

class CKsarDBRetainingWall;

namespace ksar::test
{

// The wall of type nKind (0-6).
void ConfigureWallPlanRecord(CKsarDBRetainingWall& wall, LONG nKind);

} // namespace ksar::test
