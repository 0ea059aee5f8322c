// Ultimate vertical bearing capacity of a deck middle pile: skin friction over the layers of the
// analysis input within the friction interval above the tip, and tip resistance on soil (N value)
// or on rock (compressive strength).
#pragma once

#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"

// Load-distribution coefficient of a deck middle pile (the reaction it carries is divided by it):
// 3.0 for a pile spacing (m) under 4.0 m, else 2.0 (also without a neighbour, spacing 0).
double GetMidPileLoadCoefficient(double dSpacing);

// The friction length in metres: a value of 10 or more is millimetres.
double GetFrictionLengthM(double dValue);

// Length of the layer [p, c] inside the interval [d1, d2] (depths, m); 0 when they do not overlap.
double GetLayerOverlap(double p, double c, double d1, double d2);

struct SMidPileQuInput
{
  double dRefEL = 0.0;         // elevation from which the layer depths count (m)
  double dEndZ = 0.0;          // elevation of the pile tip (m)
  double dFrictionLength = 0.0; // entered value (m, or mm when 10 or more)
  BOOL bSkinFriction = 1;
  LONG nTipFormula = 0;        // 0 tip on soil, else on rock
  double dQu = 0.0;            // compressive strength of the rock
  double dH = 0.0;             // section depth (mm)
  double dB = 0.0;             // section width (mm)
  double dA = 0.0;             // sectional area (cm²)
  double dN = 0.0;             // N value at the friction interval's top
  double dQdFactor = 40.0;     // qd = factor x N
  const CDoubleArray* pLayerDepth = nullptr; // bottom depth of each layer (m)
  const CDoubleArray* pFriction = nullptr;   // unit skin friction of each layer
  INT_PTR nLayers = 0;
};

// The capacity and its terms: values [N, Ap, U, Rt] on soil or [At, Ai, Pu, Rt] on rock; layers one
// (length, unit friction) point per layer that contributes. The rock tip gives 0 for a core area
// Ai <= 0 or a negative strength.
double ComputeMidPileQu(const SMidPileQuInput& in, CDoubleArray& values, CDPointArray& layers);
