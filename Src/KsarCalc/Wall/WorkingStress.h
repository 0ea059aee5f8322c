// What the working-stress checks of the concrete walls share: the modular ratio, the neutral axis
// of the section and the bar mark.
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
