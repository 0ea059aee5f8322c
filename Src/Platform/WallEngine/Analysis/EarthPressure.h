// Active earth-pressure coefficients of the retained side for a vertical wall and level ground:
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
