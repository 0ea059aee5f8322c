// The colours of printed and exported sheets and figures: dark on white paper, from the print settings
// (monochrome, or the layer colours made dark enough to read on white), whatever the screen shows.
#pragma once

#include "PrintSettings.h"
#include "RenderOptions.h"

// Largest luminance (0-1, Rec. 601 weights) a colour keeps on paper.
inline constexpr double kPaperMaxLuminance = 0.4;

// The colour as it prints on white: one lighter than kPaperMaxLuminance is scaled down to it, keeping
// its hue; darker colours stay.
COLORREF PaperColourOf(COLORREF rgb);

// Render options of every print and export path: white background, monochrome when the settings ask
// for it, paper colours otherwise.
CRenderOptions MakePaperRenderOptions(const CPrintSettings& settings);
