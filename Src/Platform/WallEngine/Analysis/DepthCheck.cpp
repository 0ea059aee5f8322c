// Free-earth moments of the embedment check.
#include "Analysis/DepthCheck.h"

#include "Solver/WallBeam.h"

#include <cmath>

CWallDepthCheck GetWallDepthCheck(const CWallMesh& mesh, const CWallPressures& pressures, double excavation,
                                  BOOL bAboutSupport, double pivot)
{
  CWallDepthCheck check;
  check.m_bAboutSupport = bAboutSupport;
  check.m_dLevel = pivot;
  // Nodes lie on the pivot and the excavation level, so an element is wholly on one side of each.
  for (const CWallElement& el : mesh.m_arrElement)
  {
    const double middle = el.m_dTop + el.m_dLength / 2;
    if (bAboutSupport && middle < pivot)
      continue;
    const bool below = middle > excavation;
    for (int g = 0; g < WALL_GAUSS_POINTS; ++g)
    {
      const double z = el.m_dTop + GetWallGaussPosition(g) * el.m_dLength;
      const double arm = std::fabs(z - pivot);
      const double w = GetWallGaussWeight(g) * el.m_dLength * arm;
      check.m_dActive += w * (pressures.GetEarthPressure(z) + pressures.GetWaterPressure(z)) *
                         (below ? el.m_dLoadWidth : 1.0);
      if (below)
        check.m_dPassive += w * pressures.GetExcavationLimits(z).m_dPassive * el.m_dSpringWidth;
    }
  }
  return check;
}
