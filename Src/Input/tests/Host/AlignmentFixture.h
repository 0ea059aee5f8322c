// A small alignment for the pages that show or use lines: one line "본선" from BP (0, 0) through one
// intersection point (100 m, 100 m) to EP (200 m, 0), with a two-point profile, ground line and
// cross slopes.
#pragma once

#include "Types.h"

class CKsarDataStd;
class CLineInfo;
class CLineInfoApp;

// A file of that line, its radius (mm) as given; the line is computed (SetDataIp).
CLineInfoApp* MakeTestAlignment(double dRadius = 60000.0);
// The file added to the root, and the alignment mode set to 0 (alignment file).
CLineInfo* AddTestAlignment(CKsarDataStd& root, double dRadius = 60000.0);
