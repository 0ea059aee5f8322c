// What the working-stress checks of the concrete walls share: the modular ratio and the bar mark.
#pragma once

#include "String.h"

// 2 000 000 / (15 000 √fck) to whole numbers, fck in kgf/cm².
double GetModularRatio(double dFck);
// "D16", or "H16" for a yield strength above SD300 (fy in kgf/cm²).
CString GetBarMark(double dFy, double dDiameter);
