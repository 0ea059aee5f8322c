// The sizing rules of the ground-surface meshes: the width rounded up to whole cells, and the cap on
// the number of cells a surface may have.
#pragma once

#include "String.h"
#include "Types.h"

// More cells than this make a surface too heavy for the 3-D view: such a mesh is refused.
inline constexpr double kMaxGroundMeshCells = 500000.0;

// The smallest whole multiple of dStep (> 0) that is at least dWidth, and at least one step:
// ⌈width / step − 1e-9⌉ × step, so a width that is already a multiple stays as it is.
double RoundUpToStep(double dWidth, double dStep);
// The triangles of a mesh of dLength × dWidth in cells of about dStep (> 0): two per square cell.
double GetGroundMeshCellCount(double dLength, double dWidth, double dStep);
// "메쉬 분할 수(%d)가 너무 많습니다. 최소길이를 늘려 주십시오." for a mesh of more cells than the cap;
// empty within it.
CString GetTooManyCellsMessage(double dCells);
