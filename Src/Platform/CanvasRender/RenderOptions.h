// Options of the canvas renderers: output size, view, paper scale, background, monochrome (with grey
// fills) or paper colours, the hatch pattern table, cursor marks, the pixel cap, an application font folder
// and the font metrics shared by a run of renders.
#pragma once

#include "Exceptions.h"
#include "Model/HatchPatterns.h"
#include "Types.h"
#include "Values/DRect.h"

class CRenderFontMetrics;

// The greys (0 black, 1 white) of solid fills in monochrome with grey fills.
inline constexpr double kGreyFillDarkest = 0.55;
inline constexpr double kGreyFillLightest = 0.85;

struct CRenderOptions
{
  // Raster size in pixels; 0 takes it from the view, the paper scale and the DPI. With one of the two
  // given, the other follows the view's shape.
  int nPixelWidth = 0;
  int nPixelHeight = 0;
  double dDpi = 96.0;
  // The drawing area (extent order); without it the canvas extent plus dMargin of its size each side.
  bool bHasView = false;
  CDRect view;
  double dMargin = 0.05;
  // Drawing units per paper mm: line weights and sizes from paper mm, and the raster size from the DPI.
  double dUnitsPerMm = 1.0;
  COLORREF background = RGB(255, 255, 255);
  // No background fill (a transparent PNG, or a view that paints its own).
  bool bTransparent = false;
  bool bMonochrome = false;
  // Colours as they print on white paper (PaperColourOf): colour 7 black, light colours darkened.
  // Monochrome takes precedence.
  bool bPaperColours = false;
  // With monochrome: solid fills (solids, solid hatches) in light greys instead of black, a
  // lighter colour a lighter grey, between kGreyFillDarkest and kGreyFillLightest.
  bool bGreyFills = false;
  // Named hatch patterns (the symbol layer's); null: only SOLID and the 45-degree fallback.
  const CSkedraHatchPatternTable* pHatchPatterns = nullptr;
  bool bShowCursorMarks = false;
  // Largest raster accepted (pixels).
  LONGLONG nMaxPixels = 64LL * 1024 * 1024;
  // A folder of application fonts added to the system fonts; empty for none.
  CString strFontFolder;
  // Font metrics the renders of a run share (the caller keeps them for the run); null: each render
  // measures its own. The output does not depend on it.
  CRenderFontMetrics* pFontMetrics = nullptr;
};

// Drawing coordinates to device units: device x = (x - dOriginX) x dScale, device y = (dOriginY - y) x
// dScale (y down on the device).
struct CRenderViewTransform
{
  double dScale = 1.0;
  double dOriginX = 0.0;
  double dOriginY = 0.0;
  // Device units per paper mm, for line weights.
  double dDeviceUnitsPerMm = 96.0 / 25.4;
  // Width of a weight-0 hairline in device units.
  double dHairline = 1.0;
};

// A render that cannot be done (a raster over the pixel cap, a file that cannot be written).
class CRenderException : public CException
{
public:
  explicit CRenderException(CString message) : CException(std::move(message)) {}
};
