// Paper colours: light screen colours (yellow, cyan, light green) darkened for white paper.
#include "PaperColours.h"

#include <algorithm>
#include <cmath>

COLORREF PaperColourOf(COLORREF rgb)
{
  const double r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
  const double luminance = (0.299 * r + 0.587 * g + 0.114 * b) / 255.0;
  // Black has luminance 0 and returns here, before the division.
  if (luminance <= kPaperMaxLuminance)
    return rgb;
  // One factor for all three channels keeps the hue. Yellow (255, 255, 0) has luminance 0.886, so
  // k is about 0.451 and the result is (115, 115, 0).
  const double k = kPaperMaxLuminance / luminance;
  const auto scaled = [k](double v) { return static_cast<BYTE>(std::clamp(std::lround(v * k), 0L, 255L)); };
  return RGB(scaled(r), scaled(g), scaled(b));
}

CRenderOptions MakePaperRenderOptions(const CPrintSettings& settings)
{
  CRenderOptions options;
  options.background = RGB(255, 255, 255);
  options.bMonochrome = settings.bMonochrome ? true : false;
  options.bPaperColours = true;
  return options;
}
