// What the working-stress checks of the concrete walls share: the modular ratio, the neutral axis
// of the section and the bar mark. The stresses fc and fs stay with each wall: the earth wall takes
// them on the balanced axis in kN and m, the CIP on the cracked axis in N and mm, as their checks are
// specified; one stress formula for both would change the earth wall's results.
#pragma once

#include "String.h"

// 2 000 000 / (15 000 √fck) to whole numbers, fck in kgf/cm².
double GetModularRatio(double dFck);
// "D16", or "H16" for a yield strength above SD300 (fy in kgf/cm²).
CString GetBarMark(double dFy, double dDiameter);

// The neutral-axis depth ratio k and the lever-arm ratio j = 1 − k/3 of a working-stress section.
struct CNeutralAxis
{
  double dK = 0;
  double dJ = 0;
};
// At the allowable stresses reached together: k = n fca / (n fca + fsa).
CNeutralAxis GetBalancedAxis(double dN, double dFca, double dFsa);
// Of the cracked section of steel ratio ρ = As / (b d): k = √((nρ)² + 2nρ) − nρ.
CNeutralAxis GetCrackedAxis(double dN, double dRho);
