// The painter's output on a cairo context: every call is the cairo call it names (screens, PNG, SVG,
// printing and any context a caller gives).
#pragma once

#include "RenderTarget.h"

// Holds no drawing state of its own: path, colour, line state and clip all live in the cairo
// context, so anything else drawing on that context shares them.
class CCairoTarget : public IRenderTarget
{
public:
  explicit CCairoTarget(cairo_t* cr) : m_cr(cr) {}

  void GetExtents(double& x1, double& y1, double& x2, double& y2) override
  {
    cairo_clip_extents(m_cr, &x1, &y1, &x2, &y2);
  }
  bool KeepsEveryPath() const override
  {
    // Asks the context's current target surface, so a cairo PDF surface also gets the painter's
    // joining of polylines.
    return cairo_surface_get_type(cairo_get_target(m_cr)) == CAIRO_SURFACE_TYPE_PDF;
  }

  void MoveTo(double x, double y) override { cairo_move_to(m_cr, x, y); }
  void LineTo(double x, double y) override { cairo_line_to(m_cr, x, y); }
  void ClosePath() override { cairo_close_path(m_cr); }
  void Rectangle(double x, double y, double w, double h) override { cairo_rectangle(m_cr, x, y, w, h); }
  void Arc(double cx, double cy, double r, double a0, double a1) override
  {
    // Without a new sub-path cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, cx, cy, r, a0, a1);
  }
  void EllipseArc(const cairo_matrix_t& unit, double a0, double a1) override
  {
    // cairo transforms points as they are added and keeps the path outside the saved state. The
    // ellipse therefore survives the restore, and a later stroke has an even width instead of one
    // stretched by the matrix.
    cairo_save(m_cr);
    cairo_transform(m_cr, &unit);
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, 0.0, 0.0, 1.0, a0, a1);
    cairo_restore(m_cr);
  }

  void Stroke() override { cairo_stroke(m_cr); }
  void Fill(bool evenOdd) override
  {
    SetFillRule(evenOdd);
    cairo_fill(m_cr);
  }
  void FillAndStroke(bool evenOdd, double outlineWidth) override
  {
    SetFillRule(evenOdd);
    // Keeps the path for the outline. The width and the cleared dash stay set afterwards, so a
    // caller that remembers line state must forget it.
    cairo_fill_preserve(m_cr);
    cairo_set_line_width(m_cr, outlineWidth);
    cairo_set_dash(m_cr, nullptr, 0, 0.0);
    cairo_stroke(m_cr);
  }
  void Paint() override { cairo_paint(m_cr); }
  void Clip(bool evenOdd) override
  {
    SetFillRule(evenOdd);
    // Intersects with the present clip, so only a Restore can widen it again.
    cairo_clip(m_cr);
  }
  void Save() override { cairo_save(m_cr); }
  void Restore() override { cairo_restore(m_cr); }

  void SetColour(double r, double g, double b) override { cairo_set_source_rgb(m_cr, r, g, b); }
  void SetLineWidth(double w) override { cairo_set_line_width(m_cr, w); }
  void SetLineCap(cairo_line_cap_t cap) override { cairo_set_line_cap(m_cr, cap); }
  void SetLineJoin(cairo_line_join_t join) override { cairo_set_line_join(m_cr, join); }
  void SetDash(const double* dashes, int count, double phase) override
  {
    cairo_set_dash(m_cr, dashes, count, phase);
  }

  void ShowLayout(PangoLayout* layout, const cairo_matrix_t& matrix, double x, double y) override;
  void ShowPicture(const CSkPicture& picture, const cairo_matrix_t& unit) override;

private:
  // The rule persists in the context, so each fill and clip sets it anew.
  void SetFillRule(bool evenOdd)
  {
    cairo_set_fill_rule(m_cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  }

  // Borrowed: it is neither referenced nor destroyed here and must outlive the target.
  cairo_t* m_cr;
};
