// The ground settlement behind the wall from the wall's deflection: the parabolic profile
// S(d) = Sw ((D - d) / D)² over the influence distance D, with Sw = 3 Vs / D so that the area
// under the profile equals the deflection area Vs.
#pragma once

#include <array>
#include <vector>

inline constexpr int WALL_SETTLEMENT_POINTS = 6;

// The influence distance of an excavation: D = (H + Hp) tan(45° - φ/2) with the depth
// Hp = 0.5 B tan(45° + φ/2) (Hp = B for φ = 0) of the zone below the excavation level that moves
// with the wall.
struct CSettlementInfluence
{
  double m_dDepth = 0;    // H: excavation depth below the wall top (m)
  double m_dWidth = 0;    // B: excavation width (m); 0 for a pit with no opposite wall
  double m_dFriction = 0; // φ (degrees)
  double m_dPlastic = 0;  // Hp (m)
  double m_dDistance = 0; // D (m)
};

struct CWallSettlement
{
  double m_dArea = 0; // Vs: ∫ max(u, 0) dz over the wall (m²)
  CSettlementInfluence m_influence;
  double m_dWall = 0;                                         // Sw (m)
  std::array<double, WALL_SETTLEMENT_POINTS> m_arrDistance{}; // 0, D/5, ..., D (m)
  std::array<double, WALL_SETTLEMENT_POINTS> m_arrValue{};    // S at those distances (m)
};

// The influence distance of an excavation of depth H and width B (m) in a soil of friction angle φ
// (degrees, not negative).
CSettlementInfluence GetSettlementInfluence(double depth, double width, double frictionDeg);
// The profile of a deflection u (m, positive towards the excavation) at the node depths (m),
// integrated by the trapezoidal rule. A wall that moved only away from the excavation, or an
// influence distance of 0 (nothing excavated, no width), gives no settlement.
CWallSettlement GetWallSettlement(const std::vector<double>& depth, const std::vector<double>& u,
                                  const CSettlementInfluence& influence);
