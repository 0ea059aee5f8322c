// The two spacing-chain schemes of the plans: the chain along one wall and the chains along the groups
// of consecutive parallel walls of a list. Each member kind supplies only its positions and start text.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"
#include "Values/Vector.h"

#include <functional>

class CKsarDBDrawStd;
class CKsarRetainingWall;
class CSkedra;
class CVectorArray;

namespace KsarDraw
{

// One chain along one wall (points in mm, in any order): nothing and the counter unchanged without a
// point. The row turns by the direction angle of angleDir about its first point after sorting;
// excavDir picks the side. bOneSpan writes one segment of the plan distance between the first two
// points instead of the spacing groups. Returns true when drawn (the counter then rose by one).
bool DrawWallChain(CKsarDBDrawStd& std, CSkedra* pDom, CVectorArray points, const CVector& angleDir,
                   const CVector& excavDir, const CString& strStart, LONG& nRow, bool bOneSpan = false);

// The member positions (mm) of one kind on a wall at a level (an empty level key for kinds that do not
// depend on one), appended to the array.
using WallPositions =
    std::function<void(const CKsarRetainingWall& wall, const CString& strLevelKey, CVectorArray& points)>;

// The chains along all walls of the list, one per group of consecutive walls parallel to the group's
// first (a wall that is missing or has no H side piles is passed over, a turn ends the group), every
// chain on the counter's row; the counter rises once per call. Each wall's positions (over the levels
// of the list, or once with an empty key when pLevels is null) are sorted from its first point;
// positions within 1e-10 of an earlier one count once. bSkipBareWalls draws no chain for a group
// whose walls give two positions each (their ends only). Returns false, the counter unchanged, without
// a site, a catalogue or walls.
bool DrawWallGroupChains(CKsarDBDrawStd& std, CSkedra* pDom, const CStringArray* pWalls,
                         const CStringArray* pLevels, const WallPositions& positions, const CString& strStart,
                         LONG& nRow, bool bSkipBareWalls);

} // namespace KsarDraw
