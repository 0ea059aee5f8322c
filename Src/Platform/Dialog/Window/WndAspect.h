// The aspects of a window's state that a realised widget mirrors: what the program changed, pushed
// to the window's peer so the front end updates only that.
#pragma once

enum class WndAspect : int
{
  Text,      // window text
  Geometry,  // rectangle or z-order
  Style,     // style or extended style bits
  Visible,
  Enabled,
  Focus,
  Font,
  Redraw,    // a repaint was asked for, or drawing was switched back on
  Content,   // a control's own items, values or selection
  Destroyed, // the window is going; the peer is dropped after this
};
