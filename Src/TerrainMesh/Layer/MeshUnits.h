// The units of the terrain mesh library: the alignments work in millimetres, the 3-D scene (the
// project's model, the corridor meshes and everything drawn into it) in metres.
#pragma once

inline constexpr double kMetresPerMillimetre = 0.001;
inline constexpr double kMillimetresPerMetre = 1000.0;
