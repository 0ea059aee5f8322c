// The cairo target's texts (pango's own drawing) and pictures (the decoded surface as the source).
#include "RenderTargetCairo.h"

#include "RenderPicture.h"

#include <pango/pangocairo.h>

#include <cmath>

void CCairoTarget::ShowLayout(PangoLayout* layout, const cairo_matrix_t& matrix, double x, double y)
{
  cairo_save(m_cr);
  cairo_transform(m_cr, &matrix);
  cairo_move_to(m_cr, x, y);
  pango_cairo_show_layout(m_cr, layout);
  cairo_restore(m_cr);
}

void CCairoTarget::ShowPicture(const CSkPicture& picture, const cairo_matrix_t& unit)
{
  cairo_surface_t* image = DecodePictureSurface(picture);
  if (!image)
    return;
  const double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  // Image pixel (px, py) to the unit square's (px / w, py / h).
  cairo_matrix_t m;
  cairo_matrix_init(&m, unit.xx / w, unit.yx / w, unit.xy / h, unit.yy / h, unit.x0, unit.y0);
  if (std::fabs(m.xx * m.yy - m.xy * m.yx) > 1e-18)
  {
    cairo_save(m_cr);
    cairo_transform(m_cr, &m);
    cairo_set_source_surface(m_cr, image, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(m_cr, 0.0, 0.0, w, h);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
  }
  cairo_surface_destroy(image);
}
