// Concrete constants: the modulus of elasticity and the depth factor of the rectangular stress block.
#pragma once

#include "Types.h"

// Modulus of elasticity of concrete in kgf/cm² for fck (kgf/cm²) and the unit weight w (tonf/m³).
// Without si the gravitational formulas (15000 sqrt(fck) for normal-weight concrete of 2.3,
// 4270 w^1.5 sqrt(fck) otherwise; + 70000 forms above 300 kgf/cm²); with si the formulas in MPa
// (with meanStrength those of the mean strength fck + 8 MPa), converted back to kgf/cm².
double GetConcreteEc(double fck, double w, BOOL si, BOOL meanStrength);
// Depth factor beta1 for fck in kgf/cm²: 0.85 up to 280, then 0.007 less per whole 10 kgf/cm²,
// never below 0.65.
double GetBeta1(double fck);
