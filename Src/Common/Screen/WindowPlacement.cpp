// Placement of a window in a reference rectangle by a position code.
#include "Screen/WindowPlacement.h"

namespace {

// Start of a span of length size placed in [low, high): 0 at the start, 1 centred, 2 at the end.
int Place(int low, int high, int size, UINT where)
{
  switch (where)
  {
  case 0: return low;
  case 2: return high - size;
  default: return low + (high - low - size) / 2;
  }
}

} // namespace

CScreenRect GetWindowPosition(const CScreenRect& window, UINT position, const CScreenRect* reference, int mode,
                              int screenWidth, int screenHeight)
{
  const CScreenRect area = reference != nullptr && mode != 1 ? *reference : CScreenRect{0, 0, screenWidth, screenHeight};
  const UINT code = position <= 8 ? position : 4;
  const int w = window.Width();
  const int h = window.Height();
  int x = Place(area.left, area.right, w, code % 3);
  int y = Place(area.top, area.bottom, h, code / 3);
  if (x < 0)
    x = 0;
  if (y < 0)
    y = 0;
  return CScreenRect{x, y, x + w, y + h};
}
