// The 256-entry CAD colour index palette, computed in code, and the nearest index of a true colour.
#include "Model/ColourPalette.h"

#include <cmath>

namespace
{

// HSV with h in degrees, s and v in [0, 1], as an RGB colour.
COLORREF FromHsv(double h, double s, double v)
{
  // c is the spread between the strongest and weakest channel, x the middle channel's share. Hue
  // 30 at full saturation and value gives c = 1 and x = 0.5, hence RGB(255, 128, 0).
  const double c = v * s;
  const double hp = std::fmod(h, 360.0) / 60.0;
  const double x = c * (1.0 - std::fabs(std::fmod(hp, 2.0) - 1.0));
  double r = 0.0, g = 0.0, b = 0.0;
  if (hp < 1.0)
  {
    r = c;
    g = x;
  }
  else if (hp < 2.0)
  {
    r = x;
    g = c;
  }
  else if (hp < 3.0)
  {
    g = c;
    b = x;
  }
  else if (hp < 4.0)
  {
    g = x;
    b = c;
  }
  else if (hp < 5.0)
  {
    r = x;
    b = c;
  }
  else
  {
    r = c;
    b = x;
  }
  // Added to all three channels, this lifts the strongest one to exactly v.
  const double m = v - c;
  auto channel = [m](double value) { return static_cast<int>(std::lround((value + m) * 255.0)); };
  return RGB(channel(r), channel(g), channel(b));
}

} // namespace

COLORREF GetCadColourRgb(int index)
{
  // clang-format off
  static constexpr COLORREF kFixed[10] = {
      RGB(255, 255, 255), RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255),
      RGB(0, 0, 255), RGB(255, 0, 255), RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192)};
  static constexpr double kValues[5] = {1.0, 0.74, 0.51, 0.41, 0.31};
  static constexpr int kGreys[6] = {51, 91, 132, 173, 214, 255};
  // clang-format on
  if (index < 1 || index > 255)
    index = 7;
  // Slot 0 is never read, as indexes below 1 have become 7; it keeps slot and colour index equal.
  if (index <= 9)
    return kFixed[index];
  if (index >= 250)
    return RGB(kGreys[index - 250], kGreys[index - 250], kGreys[index - 250]);
  // The tens choose the hue, the last digit the shade: even digits are fully saturated, odd ones
  // half. Index 35 gives hue 30, saturation 0.5 and value 0.51.
  const double hue = (index / 10 - 1) * 15.0;
  const int shade = index % 10;
  return FromHsv(hue, shade % 2 == 0 ? 1.0 : 0.5, kValues[shade / 2]);
}

int GetNearestCadColour(COLORREF colour)
{
  // The palette has no black entry, so a search for black would end at some dark shade instead of
  // the foreground colour.
  if (colour == RGB(255, 255, 255) || colour == RGB(0, 0, 0))
    return 7;
  int best = 7;
  LONGLONG bestDistance = -1;
  for (int i = 1; i <= 255; ++i)
  {
    const COLORREF c = GetCadColourRgb(i);
    const LONGLONG dr = static_cast<int>(GetRValue(c)) - GetRValue(colour);
    const LONGLONG dg = static_cast<int>(GetGValue(c)) - GetGValue(colour);
    const LONGLONG db = static_cast<int>(GetBValue(c)) - GetBValue(colour);
    const LONGLONG d = dr * dr + dg * dg + db * db;
    // The -1 lets the first index in. The strict comparison keeps the earlier of equals, so a
    // near-white picks 7 and not 255.
    if (bestDistance < 0 || d < bestDistance)
    {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}
