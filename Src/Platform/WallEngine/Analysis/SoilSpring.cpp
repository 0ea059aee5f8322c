// The elasto-plastic soil point: trial pressure, mode and the slip kept at a limit.
#include "Analysis/SoilSpring.h"

#include <cmath>

// Gives a soil point's pressure by mode: a limit value at a limit, the trial pressure otherwise.
// GetSoilPointMode picks the mode without storing it, and SettleSoilPoint then fixes the slip from
// the mode stored in the point.
double GetTrialPressure(const CWallSoilPoint& point, double u)
{
  return point.m_limits.m_dAtRest + point.m_dKs * (point.m_dSense * u - point.m_dSlip);
}

double GetSoilPointPressure(const CWallSoilPoint& point, double u)
{
  switch (point.m_nMode)
  {
  case WallSpringMode::Active:
    return point.m_limits.m_dActive;
  case WallSpringMode::Passive:
    return point.m_limits.m_dPassive;
  case WallSpringMode::Elastic:
    break;
  }
  return GetTrialPressure(point, u);
}

WallSpringMode GetSoilPointMode(const CWallSoilPoint& point, double u)
{
  const double p = GetTrialPressure(point, u);
  // Scales with the sizes of the terms, not their sum, which may cancel to almost nothing.
  const double band = WALL_STATE_HYSTERESIS * (std::fabs(point.m_limits.m_dAtRest) +
                                               point.m_dKs * (std::fabs(u) + std::fabs(point.m_dSlip)));
  const double passive = point.m_limits.m_dPassive - (point.m_nMode == WallSpringMode::Passive ? band : 0.0);
  const double active = point.m_limits.m_dActive + (point.m_nMode == WallSpringMode::Active ? band : 0.0);
  if (p > passive)
    return WallSpringMode::Passive;
  if (p < active)
    return WallSpringMode::Active;
  return WallSpringMode::Elastic;
}

void SettleSoilPoint(CWallSoilPoint& point, double u)
{
  // An elastic point keeps its slip, and a modulus of 0 would divide by zero below.
  if (point.m_nMode == WallSpringMode::Elastic || point.m_dKs <= 0)
    return;
  const double limit =
      point.m_nMode == WallSpringMode::Passive ? point.m_limits.m_dPassive : point.m_limits.m_dActive;
  // With p0 = 10, Ks = 100, limit 20 and s u = 0.3 the slip becomes 0.2, so the trial pressure at
  // this u is exactly 20.
  point.m_dSlip = point.m_dSense * u - (limit - point.m_limits.m_dAtRest) / point.m_dKs;
}
