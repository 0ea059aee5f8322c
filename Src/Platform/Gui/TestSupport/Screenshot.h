// Screenshots of realised windows: the window's screen rectangle grabbed from the X server, written
// as PNG, and the statistics the gui tests check. Names no toolkit type.
#pragma once

#include "String.h"
#include "Window/Geometry.h"

#include <cstdint>
#include <vector>

class CWnd;

class CScreenshotStats
{
public:
  int nWidth = 0;
  int nHeight = 0;
  int nDistinctColours = 0;
  // The most frequent colour (0xRRGGBB), taken as the background.
  std::uint32_t nBackground = 0;
  // Fraction of pixels that differ from the background.
  double dInkFraction = 0;

  // TRUE when a pixel of the rectangle (image pixels, clipped to the image) differs from the
  // background.
  bool HasInkIn(const CRect& rect) const;
  // The colour at a pixel (0xRRGGBB); 0 outside the image.
  std::uint32_t At(int x, int y) const;

  std::vector<std::uint32_t> pixels; // rows from the top, 0xRRGGBB
};

// Grabs the window's realised widget after it was painted, writes pngPath and returns its stats;
// an empty result (width 0) when the window is not realised or the file cannot be written.
CScreenshotStats CaptureWindow(CWnd& wnd, const CString& pngPath);
// The screen rectangle (screen pixels) as the X server shows it, written to pngPath; for windows
// of the toolkit's own (the wait box). Empty (width 0) when it cannot be grabbed or written.
CScreenshotStats CaptureScreenRect(const CRect& rect, const CString& pngPath);
// Writes pixels of 4 bytes each (red, green, blue, alpha; rows from the top) as a PNG without their
// alpha and returns its stats; empty (width 0) when it cannot be written.
CScreenshotStats WriteRgbaPng(int nWidth, int nHeight, const std::uint8_t* pRgba, const CString& pngPath);
// The statistics of a PNG file (a screenshot taken by another program); empty (width 0) when it
// does not decode.
CScreenshotStats ReadScreenshot(const CString& pngPath);
