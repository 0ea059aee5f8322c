// CWxSkedraWindow: the panel that shows a canvas view. It paints the view's canvas through the
// canvas renderer at the view's mapping on the view's paper, draws the view's overlay (crosshair,
// snap marker, rubber band, text frame) over it, turns the wheel, middle-button drags and size
// changes into the view's user entry points and hands it the other buttons, the pointer's moves and
// the keys. Names wx types: Gui only.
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
  void OnButton(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void DrawOverlay(wxDC& dc);
  void UpdateToolTip(const wxPoint& point);
  // The cursor the view chose, set on the widget when it changed.
  void UpdateCursor();
  void EndPan();
  // Draws the canvas into the kept image (the image a frozen view goes on showing).
  void RenderImage(const wxSize& size);

  CSkedraView* m_pView;
  wxBitmap m_image;
  bool m_bImageStale = true;
  bool m_bPanning = false;
  unsigned m_nCursorId = 0; // the cursor resource last set, 0 for the panel's own
  wxPoint m_panFrom;
  int m_nWheelRest = 0; // wheel rotation short of a whole step
  wxString m_strToolTip;
};
