// The cutting and welding lengths of a bracket cut from a rolled section (piece brackets, main
// girders, bearing beams), in m from the section's depth H, width B, web t1 and flange t2 (mm).
#pragma once

class CDBMatBeam;

// (b + d + sqrt((b - 20)^2 + d^2) + B + H + 20) x 0.001 with b = (B - t1)/2, d = H/2; 0 for a
// section without depth or width (a missing section).
double BracketCutLength(const CDBMatBeam& section);
// (4 (B - t1) + 2 (B + H) + 2 (H - 2 t2 - t1)) x 0.001; 0 for a missing section.
double BracketWeldLength(const CDBMatBeam& section);
