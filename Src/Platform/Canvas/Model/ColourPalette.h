// The 256-entry CAD colour index palette, computed in code, and the nearest index of a true colour.
#pragma once

#include "Types.h"

// RGB of colour index 1-255: 1-9 fixed, 10-249 a ramp of 24 hues by five values and two
// saturations, 250-255 greys. Index 7 is white here; renderers draw it as the foreground colour.
// Indexes outside 1-255 give the colour of 7.
COLORREF GetCadColourRgb(int index);

// The index 1-255 whose colour lies nearest the true colour (squared RGB distance; the lowest index
// wins a tie). 7 is taken for pure white and pure black.
int GetNearestCadColour(COLORREF colour);
