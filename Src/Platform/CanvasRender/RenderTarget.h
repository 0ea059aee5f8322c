// The output of the canvas painter: the few drawing operations it uses, in its device space (y down,
// device units), on a cairo context (RenderTargetCairo) or on a PDF page's content (RenderTargetPdf).
// The targets only translate the calls; what is drawn, in which order and with which pen stays with
// the painter.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

struct CSkPicture;

class IRenderTarget
{
public:
  virtual ~IRenderTarget() = default;

  // The device rectangle the output shows (entities outside it are not painted).
  virtual void GetExtents(double& x1, double& y1, double& x2, double& y2) = 0;
  // The output keeps every path operation it is given (a PDF): the painter then joins a stroke's
  // polylines and a hatch family's lines itself.
  virtual bool KeepsEveryPath() const = 0;

  // Path construction. Arc: a new sub-path along the circle from angle a0 to a1 (radians, increasing
  // towards +y). EllipseArc: the same on the unit circle mapped by the matrix.
  virtual void MoveTo(double x, double y) = 0;
  virtual void LineTo(double x, double y) = 0;
  virtual void ClosePath() = 0;
  virtual void Rectangle(double x, double y, double w, double h) = 0;
  virtual void Arc(double cx, double cy, double r, double a0, double a1) = 0;
  virtual void EllipseArc(const cairo_matrix_t& unit, double a0, double a1) = 0;

  // Painting of the path, which is then empty. FillAndStroke: the fill and its outline stroked solid
  // at the width, in the same colour.
  virtual void Stroke() = 0;
  virtual void Fill(bool evenOdd) = 0;
  virtual void FillAndStroke(bool evenOdd, double outlineWidth) = 0;
  // The whole output in the colour.
  virtual void Paint() = 0;
  // Clip to the path (until the Restore of an enclosing Save).
  virtual void Clip(bool evenOdd) = 0;
  virtual void Save() = 0;
  virtual void Restore() = 0;

  // Colour (0..1) of strokes, fills and texts, and the line state of strokes.
  virtual void SetColour(double r, double g, double b) = 0;
  virtual void SetLineWidth(double w) = 0;
  virtual void SetLineCap(cairo_line_cap_t cap) = 0;
  virtual void SetLineJoin(cairo_line_join_t join) = 0;
  // No dashes when count is 0.
  virtual void SetDash(const double* dashes, int count, double phase) = 0;

  // A shaped layout in the colour: its layout space mapped to the device by the matrix, its top left
  // corner at (x, y) of layout space.
  virtual void ShowLayout(PangoLayout* layout, const cairo_matrix_t& matrix, double x, double y) = 0;
  // The picture's pixels: its unit square (u right, v down from its top row) mapped by the matrix.
  virtual void ShowPicture(const CSkPicture& picture, const cairo_matrix_t& unit) = 0;
};
