// The mapping between a view window in drawing units and a client area in pixels: the window is
// fitted into the client at one scale for both axes and centred; client y runs down, drawing y up.
#pragma once

#include "Values/DPoint.h"
#include "Values/DRect.h"

struct CSkedraViewMapping
{
  // Pixels per drawing unit; 1 when the window or the client has no size.
  double dScale = 1.0;
  // The drawing point at the client's top-left corner.
  double dOriginX = 0.0;
  double dOriginY = 0.0;

  // The mapping that fits the window (extent order, either orientation) into a client of cx x cy
  // pixels. A window with no width (or height) is fitted by the other side alone.
  static CSkedraViewMapping Fit(const CDRect& window, int cx, int cy);

  CDPoint ModelToClient(const CDPoint& p) const
  {
    return {(p.x - dOriginX) * dScale, (dOriginY - p.y) * dScale};
  }
  CDPoint ClientToModel(const CDPoint& p) const { return {dOriginX + p.x / dScale, dOriginY - p.y / dScale}; }
};

// The window (extent order) of cx x cy pixels around a centre at a scale in pixels per unit.
CDRect MakeViewWindow(const CDPoint& centre, double dScale, int cx, int cy);
