// Comparison of rendered PNG images within a tolerance, and the count of ink pixels, for the review
// images of the drawings.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

// Two images match when they have the same size and at most dMaxDifferentShare of their pixels differ
// in any channel by more than nChannelThreshold (0-255).
struct CPngTolerance
{
  int nChannelThreshold = 48;
  double dMaxDifferentShare = 0.005;
};

struct CPngComparison
{
  bool bMatches = false;
  LONGLONG nDifferent = 0; // pixels beyond the channel threshold
  LONGLONG nPixels = 0;    // pixels compared
  CString strMessage;      // what differs; empty on a match
  std::vector<BYTE> diff;  // a PNG with the differing pixels in red over a faded expected image
};

// Compares the actual image with the expected one. Bytes that are not a PNG never match.
CPngComparison ComparePngImages(const std::vector<BYTE>& expected, const std::vector<BYTE>& actual,
                                const CPngTolerance& tolerance = CPngTolerance());

// Pixels of the PNG whose colour differs from the background, within the pixel rectangle [x0, x1) ×
// [y0, y1) (clipped to the image; the whole image when x1 or y1 is negative); -1 for bytes that are not a
// PNG.
LONGLONG CountInkPixels(const std::vector<BYTE>& png, COLORREF background, int x0 = 0, int y0 = 0,
                        int x1 = -1, int y1 = -1);
