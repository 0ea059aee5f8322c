// The length and area factors between the model's metres and the millimetres of alignments,
// cross-sections and drawings (the centimetres are in CentimetreUnits.h).
// Multiplying by kMPerMm and dividing by kMmPerM can differ in the last bit: each place keeps the
// operation its results were made with.
#pragma once

inline constexpr double kMmPerM = 1000.0;
inline constexpr double kMPerMm = 0.001;
inline constexpr double kMPerKm = 1000.0;
inline constexpr double kMm2PerM2 = 1.0e6;
inline constexpr double kM2PerMm2 = 1.0e-6;
// Section moduli of the catalogue are in cm³, the stress formulas printed in mm³.
inline constexpr double kMm3PerCm3 = 1000.0;

// Micrometres per millimetre: stations kept in 1/1000 mm.
inline constexpr double kUmPerMm = 1000.0;

// Printer's points (1/72 inch) per millimetre of paper.
inline constexpr double kPointsPerMm = 72.0 / 25.4;

static_assert(kMPerMm == 1.0 / kMmPerM && kM2PerMm2 == 1.0 / kMm2PerM2);
