// The factors of the centimetre family: lengths, areas, volumes and moments of inertia between cm and
// the model's metres or the drawings' millimetres. The catalogue keeps section dimensions in mm but
// areas in cm², moduli in cm³ and moments of inertia in cm⁴; several checks print their formulas in cm.
#pragma once

inline constexpr double kCmPerM = 100.0;
inline constexpr double kMPerCm = 0.01;
inline constexpr double kMmPerCm = 10.0;
inline constexpr double kCmPerMm = 0.1;
inline constexpr double kCm2PerM2 = 1.0e4;
inline constexpr double kM2PerCm2 = 1.0e-4;
inline constexpr double kMm2PerCm2 = 100.0;
inline constexpr double kCm2PerMm2 = 0.01;
inline constexpr double kCm3PerM3 = 1.0e6;
inline constexpr double kM3PerCm3 = 1.0e-6;
inline constexpr double kCm3PerMm3 = 1.0e-3;
inline constexpr double kCm4PerM4 = 1.0e8;
inline constexpr double kM4PerCm4 = 1.0e-8;
inline constexpr double kMm4PerCm4 = 1.0e4;
inline constexpr double kCm4PerMm4 = 1.0e-4;

static_assert(kMPerCm == 1.0 / kCmPerM && kCmPerMm == 1.0 / kMmPerCm && kM2PerCm2 == 1.0 / kCm2PerM2 &&
              kCm2PerMm2 == 1.0 / kMm2PerCm2 && kCm4PerMm4 == 1.0 / kMm4PerCm4);
