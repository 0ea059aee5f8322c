// The factors between a percentage and the share it stands for (33 % is 0.33).
#pragma once

inline constexpr double kSharePerPercent = 0.01;
inline constexpr double kPercentPerShare = 100.0;

static_assert(kSharePerPercent == 1.0 / kPercentPerShare);
