// The move of a site's excavation bottom in the model and in 3-D: the designed ground, the site's
// excavation-wall faces, the walls and the design sections that stand on it.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CCmdManage;
class COrbentStd;
class CKsarObj;

// Moves the bottom from dFrom to dTo (m): the points at dFrom of every designed ground piece and of
// the site's excavation-wall faces, then the model (MoveExcavationBottom: wall-line points, walls,
// designed lines), the walls, segments and side piles built again from their members, every smart
// entity of the site drawn again, and the design sections' stage defaults (TakeStageDefaults). The
// move is no undo step: the history recorded before it is cleared, since undoing one of those steps
// would put back pieces at the old bottom. Nothing when the levels are equal.
void MoveSiteExcavationBottom(CCmdManage& manage, COrbentStd& orbent, CKsarObj& site, double dFrom,
                              double dTo);

// What a move of the site's bottom replaces beyond the pit itself, one line per side whose
// excavation stages are the user's own and take their defaults again ("가시설1-1: 굴착단계 5개 →
// 기본값"); none when every side holds its defaults. Asked before the move.
std::vector<CString> GetStagesReplacedByMove(CKsarObj& site);
