// The sizing rules of the ground-surface meshes.
#include "ProjectSetup/GroundMeshRules.h"

#include <algorithm>
#include <cmath>

double RoundUpToStep(double dWidth, double dStep)
{
  // The 1e-9 absorbs rounding in the quotient: 3.0000000001 counts as 3 steps, not 4. A width of 0
  // still gives one step.
  const double dCount = std::max(1.0, std::ceil(dWidth / dStep - 1e-9));
  return dCount * dStep;
}

double GetGroundMeshCellCount(double dLength, double dWidth, double dStep)
{
  const double dAlong = std::max(1.0, std::ceil(dLength / dStep - 1e-9));
  const double dAcross = std::max(1.0, std::ceil(dWidth / dStep - 1e-9));
  return 2.0 * dAlong * dAcross;
}

CString GetTooManyCellsMessage(double dCells)
{
  CString s;
  // Exactly 500000 cells still pass. A huge count is capped at the largest int, since casting a
  // larger double is undefined.
  if (!(dCells <= kMaxGroundMeshCells))
    s.Format("메쉬 분할 수(%d)가 너무 많습니다. 최소길이를 늘려 주십시오.",
             static_cast<int>(std::min(dCells, 2147483647.0)));
  return s;
}
