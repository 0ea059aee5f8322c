// CVxGLContextPool: the one OpenGL context every canvas of the program shares, so display lists
// built once serve the 3-D view and the extra render windows. A window that moves to another host
// gets a new canvas on the same context; no canvas is ever reparented.
#pragma once

class wxGLCanvas;
class wxGLContext;

class CVxGLContextPool
{
public:
  // The shared context, made with the first canvas that asks; null when the display offers no
  // OpenGL. Canvases register while they live; the context goes with the last one.
  static wxGLContext* Get(wxGLCanvas& canvas);
  static void AddCanvas();
  static void RemoveCanvas();
  // Changes whenever the context is made anew.
  static unsigned GetGeneration();
};
