// The length factor between the model's metres and the millimetres of alignments, cross-sections and
// catalogue dimensions.
#pragma once

inline constexpr double kMmPerM = 1000.0;
