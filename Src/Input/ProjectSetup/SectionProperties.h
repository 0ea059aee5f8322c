// The section properties of a new steel shape from its dimensions (H shapes, H piles and channels),
// and its nominal size. Dimensions in mm; A in cm², W in kg/m, I in cm⁴, i in cm, S in cm³; each
// result rounded half up at 3 decimals, later results computed from the rounded A and I.
#pragma once

#include "ProjectSetup/MaterialDbRecords.h"

// TRUE for the kinds whose properties are computed: 0 H shape, 1 H pile, 5 channel.
BOOL HasSectionFormulas(int nKind);
// FALSE when the kind has formulas and its flanges or web do not fit: 2·t2 >= H or t1 >= B
// (all four dimensions 0 count as not entered, and fit).
BOOL IsSectionConsistent(int nKind, const CSectionValues& v);
// Replaces A, W, Ix, Iy, ix, iy, Sx and Sy for the kinds with formulas (0 for all of them when the
// dimensions do not fit); the other kinds keep what the user typed. A zero divisor gives 0.
void ComputeSectionProperties(int nKind, CSectionValues& v);
// The nominal size of the kind from its dimensions: "H-", "I-", "L-", "ㄷ-" with four values when
// H and B are non-zero, "O-" with D for a pipe; empty otherwise and for kind 7.
CString MakeNominalSize(int nKind, const CSectionValues& v);
