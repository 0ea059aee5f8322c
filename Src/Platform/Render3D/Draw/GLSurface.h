// IVxGLSurface: what a render window needs of the canvas it draws into: the shared context made
// current on it, the buffer swap and a repaint request. The wx canvas implements it.
#pragma once

#include "Types.h"

class IVxGLSurface
{
public:
  virtual ~IVxGLSurface() = default;
  // Makes the shared context current on the surface; FALSE when the display offers no OpenGL 2.1.
  virtual BOOL MakeCurrent() = 0;
  virtual void SwapScene() = 0;
  // Asks the toolkit for a repaint (the paint then calls Render).
  virtual void RequestPaint() = 0;
  // The render window bound to the surface is going; the surface forgets it.
  virtual void DetachWindow() = 0;
  // A number that changes whenever the shared context is made anew (display lists of an older one
  // are gone).
  virtual unsigned GetContextGeneration() const = 0;
};
