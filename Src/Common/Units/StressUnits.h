// The factors between the stresses and moduli of the CGS units (kgf/cm², tonf/m²) and of the SI units
// (MPa = N/mm²), with the program's gravity of 10 m/s²: 1 MPa = 10 kgf/cm².
#pragma once

inline constexpr double kKgfCm2PerMPa = 10.0;
inline constexpr double kMPaPerKgfCm2 = 0.1;
// 1 kgf/cm² = 10⁴ kgf/m² = 10 tonf/m².
inline constexpr double kTonfM2PerKgfCm2 = 10.0;
inline constexpr double kKgfCm2PerTonfM2 = 0.1;

// A subgrade modulus: tonf/m³ in kgf/mm³ (10³ kgf over 10⁹ mm³), and alike kN/m³ in N/mm³.
inline constexpr double kKgfMm3PerTonfM3 = 1.0e-6;

static_assert(kMPaPerKgfCm2 == 1.0 / kKgfCm2PerMPa && kKgfCm2PerTonfM2 == 1.0 / kTonfM2PerKgfCm2);
