// The frame's unit-system box and program-settings rules that decide without a window.
#pragma once

#include "Types.h"

class CInputStdLink;
class CKsarDataStd;

// The unit-system box confirmed selection nSelection (-1 none, 0 gravitational, 1 SI): a differing
// selection becomes the root's unit system, no selection keeps the root's; the unit texts are rebuilt
// either way when they differed, and the input manager's current page refills its grid and data.
// Returns the selection the box is to show.
int ApplyUnitSystemSelection(CKsarDataStd& data, int nSelection, CInputStdLink& input);

// The 2-D view's crosshair size for program setting 3 (percent of half the client width): 30 for 0,
// 0 for 100, otherwise the percentage of half the width (integer halves), truncated.
int CrossSizeOfSetting(int nValue3, int nClientWidth);
