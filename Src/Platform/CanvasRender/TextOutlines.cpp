// Glyph outlines through pango's path of a layout on a recording surface.
#include "TextOutlines.h"

#include "RenderPainter.h"

#include <algorithm>

namespace
{
// The size the text is shaped and flattened at (device units); the outlines are then scaled down.
constexpr double kOutlineSize = 100.0;
} // namespace

std::vector<std::vector<CDPoint>> GetTextGlyphOutlines(const CString& strText)
{
  std::vector<std::vector<CDPoint>> outlines;
  if (strText.IsEmpty())
    return outlines;
  cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* cr = cairo_create(surface);
  {
    CRenderFonts fonts(cr, CRenderOptions());
    const CString strKey = "gothic";
    const CRenderFonts::CShapedLine& line = fonts.GetShapedLine(strKey, strText, kOutlineSize);
    // The font's ascent at the shaping size: the size for an ascent h is h divided by the ratio.
    const double dPerAscent = kOutlineSize * kOutlineSize / fonts.GetSizeForAscent(strKey, kOutlineSize);
    // The first line's glyphs with its baseline's left end at the origin (texts here are one line).
    cairo_move_to(cr, 0.0, 0.0);
    if (PangoLayoutLine* pLine = pango_layout_get_line_readonly(line.pLayout, 0))
      pango_cairo_layout_line_path(cr, pLine);
    cairo_path_t* path = cairo_copy_path_flat(cr);
    const auto toText = [&](double x, double y) { return CDPoint(x / dPerAscent, -y / dPerAscent); };
    for (int i = 0; path && path->status == CAIRO_STATUS_SUCCESS && i < path->num_data;
         i += path->data[i].header.length)
    {
      const cairo_path_data_t& item = path->data[i];
      switch (item.header.type)
      {
      case CAIRO_PATH_MOVE_TO:
        outlines.emplace_back(1, toText(path->data[i + 1].point.x, path->data[i + 1].point.y));
        break;
      case CAIRO_PATH_LINE_TO:
        if (!outlines.empty())
          outlines.back().push_back(toText(path->data[i + 1].point.x, path->data[i + 1].point.y));
        break;
      default: // a flat path has no curves; the closing segment is the caller's (closed strips)
        break;
      }
    }
    cairo_path_destroy(path);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  std::erase_if(outlines, [](const std::vector<CDPoint>& outline) { return outline.size() < 2; });
  return outlines;
}
