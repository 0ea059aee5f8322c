// Placement of a window in a reference rectangle by a position code, as plain rectangle arithmetic;
// the GUI layer reads the rectangles from the toolkit and moves the window.
#pragma once

#include "Types.h"

// A rectangle of screen pixels, y downwards.
struct CScreenRect
{
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const CScreenRect&, const CScreenRect&) = default;
};

// The rectangle of the window, its size unchanged, placed in the reference rectangle by position:
// 0 top-left, 1 top-centre, 2 top-right, 3 middle-left, 5 middle-right, 6 bottom-left,
// 7 bottom-centre, 8 bottom-right, 4 and every other code centred (halves truncated towards zero).
// The reference is the whole screen (0, 0, screenWidth, screenHeight) when reference is null or
// mode is 1 (the caller passes the parent window's screen rectangle when it has no other).
// A negative left or top becomes 0.
CScreenRect GetWindowPosition(const CScreenRect& window, UINT position, const CScreenRect* reference, int mode,
                              int screenWidth, int screenHeight);
