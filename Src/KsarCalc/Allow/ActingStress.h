// The acting stresses of a steel section beside their allowables: a moment in tonf·m (kN·m in SI)
// over a section modulus in cm³, and a force in tonf (kN) over an area in cm², as kgf/cm²
// (N/mm² in SI).
#pragma once

#include "Types.h"
#include "Units/CentimetreUnits.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"

inline constexpr double kMomentOverCm3Cgs = kKgfCmPerTonfM;         // tonf·m / cm³ in kgf/cm²
inline constexpr double kMomentOverCm3Si = kNmmPerKNm / kMm3PerCm3; // kN·m / cm³ in N/mm²
inline constexpr double kForceOverCm2Cgs = kKgfPerTonf;             // tonf / cm² in kgf/cm²
inline constexpr double kForceOverCm2Si = kNPerKN / kMm2PerCm2;     // kN / cm² in N/mm²
static_assert(kMomentOverCm3Si == 1000.0 && kForceOverCm2Si == 10.0);

inline double MomentStress(double dMoment, double dZ, BOOL bSI)
{
  return bSI ? dMoment * kMomentOverCm3Si / dZ : dMoment * kMomentOverCm3Cgs / dZ;
}

inline double ForceStress(double dForce, double dArea, BOOL bSI)
{
  return bSI ? dForce * kForceOverCm2Si / dArea : dForce * kForceOverCm2Cgs / dArea;
}
