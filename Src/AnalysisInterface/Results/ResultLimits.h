// Bounds of the result readers: no listing of a real analysis comes near them, and a damaged or
// hostile file cannot make a reader allocate beyond them.
#pragma once

#include <cstddef>

// Stages read from one file at most.
inline constexpr int MAX_RESULT_STAGES = 500;
// Nodal rows over all stages of one read at most.
inline constexpr std::size_t MAX_RESULT_ROWS = 200000;
// Values collected from one EXCAV listing at most.
inline constexpr std::size_t MAX_RESULT_VALUES = 1000000;
// Supports of one force table at most (the summary gives support numbers in three characters).
inline constexpr int MAX_RESULT_SUPPORTS = 999;
