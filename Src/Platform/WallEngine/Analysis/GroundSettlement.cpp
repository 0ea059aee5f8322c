// The deflection area of the wall and the parabolic settlement profile behind it.
#include "Analysis/GroundSettlement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Finds how far behind the wall the ground settles and spreads the wall's deflection area over
// that distance as a parabola. GetWallSettlement takes the influence from GetSettlementInfluence
// and keeps a copy in its result.
CSettlementInfluence GetSettlementInfluence(double depth, double width, double frictionDeg)
{
  const double half = frictionDeg * std::numbers::pi / 360;
  CSettlementInfluence influence;
  influence.m_dDepth = depth;
  influence.m_dWidth = width;
  influence.m_dFriction = frictionDeg;
  influence.m_dPlastic = frictionDeg > 0 ? 0.5 * width * std::tan(std::numbers::pi / 4 + half) : width;
  influence.m_dDistance = (depth + influence.m_dPlastic) * std::tan(std::numbers::pi / 4 - half);
  return influence;
}

CWallSettlement GetWallSettlement(const std::vector<double>& depth, const std::vector<double>& u,
                                  const CSettlementInfluence& influence)
{
  CWallSettlement s;
  // Displacements are clipped at the nodes before averaging, and the shorter list ends the sum.
  for (std::size_t i = 1; i < depth.size() && i < u.size(); ++i)
    s.m_dArea += 0.5 * (std::max(0.0, u[i - 1]) + std::max(0.0, u[i])) * (depth[i] - depth[i - 1]);
  s.m_influence = influence;
  const double distance = influence.m_dDistance;
  // Written as a negation so that a NaN distance also returns here, with the area set and the
  // profile left at 0.
  if (!(distance > 0))
    return s;
  s.m_dWall = 3 * s.m_dArea / distance;
  for (int k = 0; k < WALL_SETTLEMENT_POINTS; ++k)
  {
    // The last point falls on D, where r is 0; at D/5 the settlement is 0.64 Sw.
    const double d = distance * k / (WALL_SETTLEMENT_POINTS - 1);
    const double r = (distance - d) / distance;
    s.m_arrDistance[static_cast<std::size_t>(k)] = d;
    s.m_arrValue[static_cast<std::size_t>(k)] = s.m_dWall * r * r;
  }
  return s;
}
