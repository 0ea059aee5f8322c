// The factors between the force units of the program: newtons, kilonewtons and meganewtons, and the
// kilogram-force and tonne-force of the CGS system; and the moments made of them.
#pragma once

inline constexpr double kNPerKN = 1000.0;
inline constexpr double kKNPerN = 0.001;
inline constexpr double kMNPerKN = 0.001;
inline constexpr double kKNPerMN = 1000.0;

inline constexpr double kKgfPerTonf = 1000.0;
inline constexpr double kTonfPerKgf = 0.001;
// With the program's gravity of 10 m/s² (kUnitGravity): 1 kgf = 10 N, 1 tonf = 10 kN.
inline constexpr double kNPerKgf = 10.0;
inline constexpr double kNPerTonf = 10000.0;
inline constexpr double kKNPerTonf = 10.0;
inline constexpr double kTonfPerKN = 0.1;

// Moments: kN·m in N·mm, tonf·m in kgf·cm and (gravity 10) in N·mm.
inline constexpr double kNmmPerKNm = 1.0e6;
inline constexpr double kKgfCmPerTonfM = 1.0e5;
inline constexpr double kNmmPerTonfM = 1.0e7;

static_assert(kKNPerN == 1.0 / kNPerKN && kMNPerKN == 1.0 / kKNPerMN && kTonfPerKgf == 1.0 / kKgfPerTonf &&
              kTonfPerKN == 1.0 / kKNPerTonf);
