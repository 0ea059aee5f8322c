// The closed forms of Rankine's and Coulomb's active and passive pressure coefficients, and K0.
#include "Analysis/EarthPressure.h"

#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

// Turns friction angles into pressure coefficients and those, with a vertical stress and cohesion,
// into pressures normal to the wall. The Rankine branches leave m_dHorizontal at 1 and ignore wall
// friction; the Coulomb branches set it to cos δ. A coefficient must go to the pressure function
// of its own kind, since both kinds share one type.
CActiveCoefficient GetActiveCoefficient(WallTheory theory, double frictionDeg, double wallFrictionDeg)
{
  const double phi = ToRadianPiFirst(frictionDeg);
  CActiveCoefficient k;
  if (theory == WallTheory::Rankine)
  {
    const double t = std::tan(std::numbers::pi / 4 - phi / 2);
    k.m_dKa = t * t;
    return k;
  }
  const double delta = ToRadianPiFirst(wallFrictionDeg);
  const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
  const double c = std::cos(phi);
  k.m_dKa = c * c / (std::cos(delta) * (1 + root) * (1 + root));
  k.m_dHorizontal = std::cos(delta);
  return k;
}

double GetActivePressure(const CActiveCoefficient& k, double verticalStress, double cohesion)
{
  // With Ka = 1/3, stress 30 and cohesion 10 the bracket is 10 - 11.5, so the pressure is 0 rather
  // than a pull on the wall.
  return k.m_dHorizontal * std::max(0.0, k.m_dKa * verticalStress - 2 * cohesion * std::sqrt(k.m_dKa));
}

CActiveCoefficient GetPassiveCoefficient(WallTheory theory, double frictionDeg, double wallFrictionDeg)
{
  const double phi = ToRadianPiFirst(frictionDeg);
  CActiveCoefficient k;
  if (theory == WallTheory::Rankine)
  {
    const double t = std::tan(std::numbers::pi / 4 + phi / 2);
    k.m_dKa = t * t;
    return k;
  }
  // For φ = 30° a wall friction of 20° counts as 15°.
  const double delta = ToRadianPiFirst(std::min(wallFrictionDeg, frictionDeg / 2));
  const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
  const double c = std::cos(phi);
  k.m_dKa = c * c / (std::cos(delta) * (1 - root) * (1 - root));
  k.m_dHorizontal = std::cos(delta);
  return k;
}

double GetPassivePressure(const CActiveCoefficient& k, double verticalStress, double cohesion)
{
  // A negative stress counts as 0, which leaves the cohesion term.
  return k.m_dHorizontal * (k.m_dKa * std::max(0.0, verticalStress) + 2 * cohesion * std::sqrt(k.m_dKa));
}

double GetAtRestCoefficient(double frictionDeg)
{
  return 1 - std::sin(ToRadianPiFirst(frictionDeg));
}
