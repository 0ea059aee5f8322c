// The plan sheets' order of calls, replayed on one canvas for the tests and benchmarks: the
// support-level plan of one level (outlines first, members from the top down, lower members under
// the outlines, the chains on one counter) and the lining-board plan. The sheets own this order.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

class CKsarDBDrawStd;
class CSkedra;

namespace ksar::test
{

// The walls of the site along the excavation outline, in the outline's order.
CStringArray PlanWalls(CKsarDBDrawStd& std);

// The support-level plan of the level on the canvas.
void DrawSupportLevelPlan(CKsarDBDrawStd& std, CSkedra& dom, const CString& strLevel);

// The lining-board plan: the boards, then the walls, side piles and wales cut under them, the chains.
void DrawLiningBoardPlan(CKsarDBDrawStd& std, CSkedra& dom, const CString& strLevel);

} // namespace ksar::test
