// CVxGLRenderer: draws a render window's scene with the fixed-function pipeline of OpenGL 2.1 in the
// context current on its surface: background gradient, entities from display lists of the shared
// scene cache, selection and hover looks, lights and materials, the culling plane and the scene
// aids; and the off-screen capture. Its header names no OpenGL type.
#pragma once

#include "Types.h"

#include <memory>

class CCmdRenderWnd;
struct CRgbaImage;

class CVxGLRenderer
{
public:
  explicit CVxGLRenderer(CCmdRenderWnd& wnd);
  ~CVxGLRenderer();

  // TRUE when the current context offers OpenGL 2.1 (asked once per renderer).
  BOOL HasGL21();
  // Draws the scene at the size into the bound draw buffer.
  void Draw(int nWidth, int nHeight);
  // Draws into a framebuffer object of that size and reads it back; without framebuffer objects the
  // back buffer at the window's size. FALSE for a size beyond the context's limit.
  BOOL Capture(int nWidth, int nHeight, CRgbaImage& image);

private:
  struct FboApi;

  void DeleteQueuedLists();
  void DrawBackground();
  void SetupLights();
  void DrawEntities();
  // The preview manager's shown entities over the model, in millimetres scaled to the model's metres.
  void DrawPreview();
  void DrawReferenceLine();
  void DrawAssistanceLine();
  void DrawSphere();
  void DrawIndexNumbers();
  void DrawOsnapMarker();
  // The points the running action was given so far and the pointer, joined, over the scene.
  void DrawRubberBand();
  void DrawSelectionWindow();
  BOOL LoadFboApi();

  CCmdRenderWnd& m_wnd;
  int m_nGL21 = -1; // -1 not asked yet
  int m_nFbo = -1;
  std::unique_ptr<FboApi> m_pFbo;
};
