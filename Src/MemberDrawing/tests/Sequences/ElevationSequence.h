// The developed-elevation pages' order of calls, replayed on one canvas for the tests and benchmarks:
// the sheet (figures, then the chains on one counter) and the first quantity page. The sheets and the
// quantity take-off own this order.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarDBDrawStd;
class CSkedra;

namespace ksar::test
{

// The figures every developed-elevation page draws, wales first so that their cut-outs trim the
// walls and side piles drawn after them.
void DrawElevationFigures(CKsarDBDrawStd& std, CSkedra& dom, LONG nGroup, int bWallFlag);

// The sheet's chains and marks over the wall-key list as it stands.
void DrawElevationSheetDims(CKsarDBDrawStd& std, CSkedra& dom, LONG nGroup);

// The developed-elevation sheet of all walls of the site along the excavation outline, or of the
// walls of user profile nProfile (0 and up), which is then the group every routine is given.
void DrawElevationSheet(CKsarDBDrawStd& std, CSkedra& dom, LONG nProfile = -1);

// The developed elevation of a quantity page: the group level left to the figures, the chains
// above nRow (the rows the page's plan chains took); bTallText: the page that writes its texts four
// times as high.
void DrawElevationQuantityPage(CKsarDBDrawStd& std, CSkedra& dom, LONG nRow, bool bTallText = false);

// The ground-grouting variant of the sheet: the walls uncut, the grouting zones with their marks
// and side chains, the wall texts and numbers, and the wall chains above the two rows the sheet
// keeps for the grouting texts.
void DrawElevationGroutingSheet(CKsarDBDrawStd& std, CSkedra& dom);

} // namespace ksar::test
