// Active, passive and at-rest earth-pressure coefficients for a vertical wall and level ground:
// Rankine from the friction angle, Coulomb from the friction angle and the wall friction.
#pragma once

#include "Deck/WallDeck.h"

struct CActiveCoefficient
{
  double m_dKa = 0;         // coefficient of the pressure acting at the wall friction angle
  double m_dHorizontal = 1; // cos δ: the share of that pressure normal to the wall
};

// Rankine: Ka = tan²(45° - φ/2), δ = 0. Coulomb: Ka = cos²φ / (cos δ (1 + √(sin(φ+δ) sin φ / cos δ))²).
// Angles in degrees, φ in [0, 90), δ in [0, 90).
CActiveCoefficient GetActiveCoefficient(WallTheory theory, double frictionDeg, double wallFrictionDeg);

// The lateral active pressure normal to the wall at a vertical effective stress σ'v:
// cos δ · max(0, Ka σ'v - 2 c √Ka); cohesion reduces it, never below zero.
double GetActivePressure(const CActiveCoefficient& k, double verticalStress, double cohesion);

// Passive coefficient. Rankine: Kp = tan²(45° + φ/2), δ = 0. Coulomb:
// Kp = cos²φ / (cos δ (1 - √(sin(φ+δ) sin φ / cos δ))²) with δ at most φ/2: beyond that the plane
// failure surface overstates the resistance (and the root reaches 1 as δ nears φ).
CActiveCoefficient GetPassiveCoefficient(WallTheory theory, double frictionDeg, double wallFrictionDeg);
// The lateral passive pressure normal to the wall: cos δ · (Kp σ'v + 2 c √Kp).
double GetPassivePressure(const CActiveCoefficient& k, double verticalStress, double cohesion);
// The at-rest coefficient K0 = 1 - sin φ.
double GetAtRestCoefficient(double frictionDeg);
