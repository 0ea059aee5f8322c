// The factors between the force units of the program: newtons, kilonewtons and meganewtons.
#pragma once

inline constexpr double kNPerKN = 1000.0;
inline constexpr double kKNPerN = 0.001;
inline constexpr double kMNPerKN = 0.001;
inline constexpr double kKNPerMN = 1000.0;

static_assert(kKNPerN == 1.0 / kNPerKN && kMNPerKN == 1.0 / kKNPerMN);
