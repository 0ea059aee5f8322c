// CWxSkedraWindow: the panel that shows a canvas view. It paints the view's canvas through the
// canvas renderer at the view's mapping on white and turns the wheel, middle-button drags and size
// changes into the view's user entry points. Names wx types: Gui only.
#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

class CSkedraView;

class CWxSkedraWindow : public wxPanel
{
public:
  // pView may be nullptr (an unbound custom control of the view's class): the panel stays white.
  CWxSkedraWindow(wxWindow* pParent, CSkedraView* pView, const wxPoint& pos, const wxSize& size);

  // The view is gone (or another one shows here).
  void SetView(CSkedraView* pView);
  // The view asked for a repaint: the canvas is drawn again at the next paint.
  void InvalidateCanvas();

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnWheel(wxMouseEvent& event);
  void OnMiddleDown(wxMouseEvent& event);
  void OnMiddleUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void EndPan();
  // Draws the canvas into the kept image (the image a frozen view goes on showing).
  void RenderImage(const wxSize& size);

  CSkedraView* m_pView;
  wxBitmap m_image;
  bool m_bImageStale = true;
  bool m_bPanning = false;
  wxPoint m_panFrom;
  int m_nWheelRest = 0; // wheel rotation short of a whole step
};
