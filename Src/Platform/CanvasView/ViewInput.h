// What the realised canvas widget hands the view (pointer and keys in client pixels) and what it draws
// over the canvas on the view's behalf (crosshair, snap marker, rubber band).
#pragma once

#include "Types.h"
#include "Window/Geometry.h"

enum class EViewMouse
{
  Move,
  LeftDown,
  LeftUp,
  RightDown,
  RightUp,
  Leave, // the pointer left the client
};

// Modifier flags of a pointer event or key (the platform's mouse-flag values).
inline constexpr UINT kViewFlagLeft = 0x0001;
inline constexpr UINT kViewFlagRight = 0x0002;
inline constexpr UINT kViewFlagShift = 0x0004;
inline constexpr UINT kViewFlagControl = 0x0008;

struct CViewMouse
{
  EViewMouse eKind = EViewMouse::Move;
  CPoint point;
  UINT nFlags = 0;
};

// Drawn over the canvas image, in client pixels.
struct CViewOverlay
{
  // The crosshair at the cursor; nCrossSize is its half length, 0 across the whole client.
  BOOL bCrossHair = FALSE;
  CPoint cursor;
  int nCrossSize = 0;
  // The snap marker (a square of 2 x nSnapHalf pixels) at the snap point.
  BOOL bSnap = FALSE;
  CPoint snap;
  int nSnapHalf = 5;
  // A rubber band from the first pick to the cursor: a rectangle (window zoom) or a line (distance).
  BOOL bRubberRect = FALSE;
  BOOL bRubberLine = FALSE;
  CPoint rubberFrom;
  // The text rectangle drawn with a 3-D frame (pressed or raised) over a pick target.
  BOOL bTextFrame = FALSE;
  BOOL bTextPressed = FALSE;
  CRect textFrame;
  // Colour of the crosshair and bands.
  COLORREF colour = RGB(0, 0, 0);
};
