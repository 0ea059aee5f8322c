// The ground settlement behind the wall from the wall's deflection: the parabolic profile
// S(d) = Sw ((D - d) / D)² over the influence distance D, with Sw = 3 Vs / D so that the area
// under the profile equals the deflection area Vs.
#pragma once

#include <array>
#include <vector>

inline constexpr int WALL_SETTLEMENT_POINTS = 6;

struct CWallSettlement
{
  double m_dArea = 0;                                         // Vs: ∫ max(u, 0) dz over the wall (m²)
  double m_dDistance = 0;                                     // D (m)
  double m_dWall = 0;                                         // Sw (m)
  std::array<double, WALL_SETTLEMENT_POINTS> m_arrDistance{}; // 0, D/5, ..., D (m)
  std::array<double, WALL_SETTLEMENT_POINTS> m_arrValue{};    // S at those distances (m)
};

// The influence distance D = (H + embedment) tan(45° - φ/2) of a wall of that length in a soil of
// friction angle φ (degrees).
double GetSettlementDistance(double wallLength, double frictionDeg);
// The profile of a deflection u (m, positive towards the excavation) at the node depths (m),
// integrated by the trapezoidal rule; D > 0. A wall that moved only away from the excavation
// gives no settlement.
CWallSettlement GetWallSettlement(const std::vector<double>& depth, const std::vector<double>& u,
                                  double distance);
