// The factor between kilograms and tonnes; the program's weights in kgf and tonf use it alike.
#pragma once

inline constexpr double kTonPerKg = 0.001;
