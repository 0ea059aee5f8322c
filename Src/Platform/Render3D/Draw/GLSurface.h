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
  virtual void SwapBuffers() = 0;
  // Asks the toolkit for a repaint (the paint then calls Render).
  virtual void Refresh() = 0;
};
