// The acting stresses of a steel section beside their allowables: a moment in tonf·m (kN·m in SI)
// over a section modulus in cm³ or mm³, and a force in tonf (kN) over an area in cm² or mm², as
// kgf/cm² (N/mm² in SI); and the force a stress gives over an area.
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
// The deck and concrete checks take their sections in mm.
inline constexpr double kMomentOverMm3Cgs = kKgfCmPerTonfM * kMm3PerCm3; // tonf·m / mm³ in kgf/cm²
inline constexpr double kMomentOverMm3Si = kNmmPerKNm;                   // kN·m / mm³ in N/mm²
inline constexpr double kForceOverMm2Cgs = kKgfPerTonf * kMm2PerCm2;     // tonf / mm² in kgf/cm²
inline constexpr double kForceOverMm2Si = kNPerKN;                       // kN / mm² in N/mm²
static_assert(kMomentOverMm3Cgs == 1.0e8 && kForceOverMm2Cgs == 1.0e5);

inline double MomentOverMm3(BOOL bSI)
{
  return bSI ? kMomentOverMm3Si : kMomentOverMm3Cgs;
}

inline double ForceOverMm2(BOOL bSI)
{
  return bSI ? kForceOverMm2Si : kForceOverMm2Cgs;
}

// The force of a stress over an area: MPa × m² in kN (SI), kgf/cm² × cm² in tonf.
inline double ForceOfStressArea(BOOL bSI)
{
  return bSI ? kKNPerMN : kTonfPerKgf;
}

inline double MomentStress(double dMoment, double dZ, BOOL bSI)
{
  return bSI ? dMoment * kMomentOverCm3Si / dZ : dMoment * kMomentOverCm3Cgs / dZ;
}

inline double ForceStress(double dForce, double dArea, BOOL bSI)
{
  return bSI ? dForce * kForceOverCm2Si / dArea : dForce * kForceOverCm2Cgs / dArea;
}
