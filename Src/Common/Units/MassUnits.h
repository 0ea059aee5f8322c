// The factor between kilograms and tonnes; the program's weights in kgf and tonf use it alike.
#pragma once

inline constexpr double kTonPerKg = 0.001;
inline constexpr double kKgPerTon = 1000.0;

static_assert(kTonPerKg == 1.0 / kKgPerTon);
