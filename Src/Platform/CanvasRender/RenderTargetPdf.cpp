// The PDF target: the path kept until it is painted (a PDF names a path's pen before the path), arcs
// in pieces of at most 90 degrees, and the glyphs of a layout's runs.
#include "RenderTargetPdf.h"

#include "RenderPicture.h"

#include <pango/pangofc-font.h>

#include <algorithm>
#include <cmath>

namespace
{

CPdfMatrix PdfMatrixOf(const cairo_matrix_t& m)
{
  // Cairo and PDF both map x' = a·x + c·y + e and y' = b·x + d·y + f, so yx becomes b and xy
  // becomes c; swapping the two would turn rotations the other way.
  CPdfMatrix p;
  p.a = m.xx;
  p.b = m.yx;
  p.c = m.xy;
  p.d = m.yy;
  p.e = m.x0;
  p.f = m.y0;
  return p;
}

bool SameColour(const double* a, const double* b)
{
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

} // namespace

CPdfTarget::CPdfTarget(CPdfContent& content, double widthPt, double heightPt)
    : m_content(content), m_dWidth(widthPt), m_dHeight(heightPt)
{
  // PDF starts with a line width of 1 and cairo with 2, so a first stroke at the default width
  // still writes it.
  m_written.dWidth = 1.0;
  CPdfMatrix flip;
  flip.d = -1.0;
  // With y' = heightPt - y, the top edge y = 0 lands at heightPt, PDF's top.
  flip.f = heightPt;
  m_content.Transform(flip);
}

void CPdfTarget::GetExtents(double& x1, double& y1, double& x2, double& y2)
{
  // The whole page, whatever clip is in force.
  x1 = 0.0;
  y1 = 0.0;
  x2 = m_dWidth;
  y2 = m_dHeight;
}

void CPdfTarget::MoveTo(double x, double y)
{
  m_path.push_back({'m', {x, y}});
}

void CPdfTarget::LineTo(double x, double y)
{
  // As cairo: a line without a current point starts there.
  m_path.push_back({m_path.empty() ? 'm' : 'l', {x, y}});
}

void CPdfTarget::ClosePath()
{
  if (!m_path.empty())
    m_path.push_back({'h', {}});
}

void CPdfTarget::Rectangle(double x, double y, double w, double h)
{
  m_path.push_back({'r', {x, y, w, h}});
}

void CPdfTarget::Arc(double cx, double cy, double r, double a0, double a1)
{
  cairo_matrix_t m;
  cairo_matrix_init(&m, r, 0.0, 0.0, r, cx, cy);
  AddArc(m, a0, a1);
}

void CPdfTarget::EllipseArc(const cairo_matrix_t& unit, double a0, double a1)
{
  AddArc(unit, a0, a1);
}

void CPdfTarget::AddArc(const cairo_matrix_t& m, double a0, double a1)
{
  // As cairo: an end angle below the start goes round the other way up to it.
  while (a1 < a0)
    a1 += 2.0 * M_PI;
  // A sweep of 100° gives two pieces of 50°. The 1e-9 keeps a rounded exact quarter turn from
  // gaining another piece, and max gives equal angles one curve of no length.
  const int pieces = std::max(1, static_cast<int>(std::ceil((a1 - a0) / (M_PI / 2.0) - 1e-9)));
  const double step = (a1 - a0) / pieces;
  // The control points' distance along the tangents on the unit circle, about 0.5523 for 90°.
  // Mapping them afterwards serves ellipses too, since an affine map of a Bézier curve is the
  // curve of its mapped points.
  const double k = 4.0 / 3.0 * std::tan(step / 4.0);
  const auto point = [&m](double x, double y)
  {
    cairo_matrix_transform_point(&m, &x, &y);
    return std::make_pair(x, y);
  };
  const auto [sx, sy] = point(std::cos(a0), std::sin(a0));
  m_path.push_back({'m', {sx, sy}});
  for (int i = 0; i < pieces; ++i)
  {
    // The last piece ends at a1 itself, not at a sum carrying rounding error.
    const double t0 = a0 + step * i, t1 = i + 1 == pieces ? a1 : a0 + step * (i + 1);
    const double c0 = std::cos(t0), s0 = std::sin(t0), c1 = std::cos(t1), s1 = std::sin(t1);
    const auto [x1, y1] = point(c0 - k * s0, s0 + k * c0);
    const auto [x2, y2] = point(c1 + k * s1, s1 - k * c1);
    const auto [x3, y3] = point(c1, s1);
    m_path.push_back({'c', {x1, y1, x2, y2, x3, y3}});
  }
}

// Callers write the colours and pen first and the painting operator straight after, because PDF
// allows no state operators between a path and its painting. The path is cleared, so it is painted
// once.
bool CPdfTarget::WritePath()
{
  if (m_path.empty())
    return false;
  for (const CSegment& s : m_path)
    switch (s.kind)
    {
    case 'm':
      m_content.MoveTo(s.v[0], s.v[1]);
      break;
    case 'l':
      m_content.LineTo(s.v[0], s.v[1]);
      break;
    case 'c':
      m_content.CurveTo(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]);
      break;
    case 'h':
      m_content.ClosePath();
      break;
    default:
      m_content.Rectangle(s.v[0], s.v[1], s.v[2], s.v[3]);
      break;
    }
  m_path.clear();
  return true;
}

void CPdfTarget::WriteStrokeState()
{
  // PDF keeps separate stroke and fill colours where cairo has one source: the wanted colour is
  // compared here with the written stroke colour, and in WriteFillColour with the written fill.
  if (!SameColour(m_wanted.colour, m_written.colour))
  {
    m_content.SetStrokeRgb(m_wanted.colour[0], m_wanted.colour[1], m_wanted.colour[2]);
    std::copy(m_wanted.colour, m_wanted.colour + 3, m_written.colour);
  }
  if (m_wanted.dWidth != m_written.dWidth)
  {
    m_content.SetLineWidth(m_wanted.dWidth);
    m_written.dWidth = m_wanted.dWidth;
  }
  // Cairo's cap and join values, 0 to 2, are the numbers PDF uses for the same shapes.
  if (m_wanted.nCap != m_written.nCap)
  {
    m_content.SetLineCap(m_wanted.nCap);
    m_written.nCap = m_wanted.nCap;
  }
  if (m_wanted.nJoin != m_written.nJoin)
  {
    m_content.SetLineJoin(m_wanted.nJoin);
    m_written.nJoin = m_wanted.nJoin;
  }
  if (m_wanted.dashes != m_written.dashes || m_wanted.dPhase != m_written.dPhase)
  {
    m_content.SetDash(m_wanted.dashes.data(), static_cast<int>(m_wanted.dashes.size()), m_wanted.dPhase);
    m_written.dashes = m_wanted.dashes;
    m_written.dPhase = m_wanted.dPhase;
  }
}

void CPdfTarget::WriteFillColour()
{
  if (!SameColour(m_wanted.colour, m_written.fill))
  {
    m_content.SetFillRgb(m_wanted.colour[0], m_wanted.colour[1], m_wanted.colour[2]);
    std::copy(m_wanted.colour, m_wanted.colour + 3, m_written.fill);
  }
}

void CPdfTarget::Stroke()
{
  if (m_path.empty())
    return;
  WriteStrokeState();
  WritePath();
  m_content.Stroke();
}

void CPdfTarget::Fill(bool evenOdd)
{
  if (m_path.empty())
    return;
  WriteFillColour();
  WritePath();
  m_content.Fill(evenOdd);
}

void CPdfTarget::FillAndStroke(bool evenOdd, double outlineWidth)
{
  // As cairo's: the outline's width and no dashes stay the pen's afterwards.
  m_wanted.dWidth = outlineWidth;
  m_wanted.dashes.clear();
  m_wanted.dPhase = 0.0;
  // The pen has changed by now even if there is nothing to paint.
  if (m_path.empty())
    return;
  WriteFillColour();
  WriteStrokeState();
  WritePath();
  m_content.FillAndStroke(evenOdd);
}

void CPdfTarget::Paint()
{
  // A path still under way would otherwise be filled along with the page.
  m_path.clear();
  Rectangle(0.0, 0.0, m_dWidth, m_dHeight);
  Fill(false);
}

void CPdfTarget::Clip(bool evenOdd)
{
  // An empty path clips everything away: an empty rectangle.
  if (m_path.empty())
    Rectangle(0.0, 0.0, 0.0, 0.0);
  WritePath();
  m_content.Clip(evenOdd);
}

void CPdfTarget::Save()
{
  // Both states are kept because PDF's restore also brings back the old pen. If width 1 was
  // written before the Save and 3 inside it, m_written must say 1 again after Restore, or a later
  // 3 would not be written. The path is not part of it, as in cairo.
  m_saved.emplace_back(m_wanted, m_written);
  m_content.Save();
}

void CPdfTarget::Restore()
{
  // A Restore without a Save writes nothing, so the content's saves and restores stay paired.
  if (m_saved.empty())
    return;
  m_wanted = m_saved.back().first;
  m_written = m_saved.back().second;
  m_saved.pop_back();
  m_content.Restore();
}

void CPdfTarget::SetColour(double r, double g, double b)
{
  m_wanted.colour[0] = r;
  m_wanted.colour[1] = g;
  m_wanted.colour[2] = b;
}

void CPdfTarget::SetDash(const double* dashes, int count, double phase)
{
  m_wanted.dashes.assign(dashes, dashes + std::max(0, count));
  // A solid line has phase 0, so it compares equal to the initial state.
  m_wanted.dPhase = count > 0 ? phase : 0.0;
}

void CPdfTarget::ShowPicture(const CSkPicture& picture, const cairo_matrix_t& unit)
{
  // A matrix without area shows nothing, so the picture is not even decoded.
  if (unit.xx * unit.yy - unit.xy * unit.yx == 0.0)
    return;
  CPdfImage image;
  if (!DecodePictureImage(picture, image))
    return;
  // The PDF image's unit square has its top row at y = 1: v = 1 - y.
  CPdfMatrix m;
  // For a picture 20 by 10 at (5, 7), d = -10 and f = 17: y = 1 gives 7, the top, and y = 0 gives
  // 17, the bottom.
  m.a = unit.xx;
  m.b = unit.yx;
  m.c = -unit.xy;
  m.d = -unit.yy;
  m.e = unit.x0 + unit.xy;
  m.f = unit.y0 + unit.yy;
  m_content.DrawImage(image, m);
}

void CPdfTarget::ShowLayout(PangoLayout* layout, const cairo_matrix_t& matrix, double x, double y)
{
  WriteFillColour();
  const char* text = pango_layout_get_text(layout);
  std::vector<CPdfGlyph> glyphs;
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do
  {
    const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter);
    // A null run marks a line's end. In a do-while, continue goes to the condition, so the
    // iterator still advances.
    if (!run || !PANGO_IS_FC_FONT(run->item->analysis.font))
      continue;
    // The pattern and the file name in it belong to the font and are not freed here.
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(run->item->analysis.font));
    FcChar8* file = nullptr;
    int index = 0;
    double size = 0.0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetDouble(pattern, FC_PIXEL_SIZE, 0, &size) != FcResultMatch || !(size > 0.0))
      continue;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    CPdfFontKey key;
    key.strFile = reinterpret_cast<const char*>(file);
    key.nIndex = index;
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(iter, nullptr, &logical);
    // Text space: em units from the run's start on its baseline, y up.
    cairo_matrix_t tm = matrix;
    cairo_matrix_translate(&tm, x + logical.x / static_cast<double>(PANGO_SCALE),
                           y + pango_layout_iter_get_baseline(iter) / static_cast<double>(PANGO_SCALE));
    // Applied to a point first: at size 100, (0.5, 0.2) em becomes (50, -20), above the baseline,
    // before the translation and the text's matrix.
    cairo_matrix_scale(&tm, size, -size);

    const PangoGlyphString* g = run->glyphs;
    const char* itemText = text + run->item->offset;
    const int itemLength = run->item->length;
    // The bytes of the cluster that starts at a glyph: up to the next cluster's start.
    const auto clusterText = [&](int i)
    {
      const int start = g->log_clusters[i];
      int end = itemLength;
      // All glyphs are searched because clusters descend in right-to-left runs. With starts 6, 3,
      // 0 and length 9, the cluster at 3 ends at 6 and the one at 6 at 9.
      for (int j = 0; j < g->num_glyphs; ++j)
        if (g->log_clusters[j] > start)
          end = std::min(end, g->log_clusters[j]);
      return std::string(itemText + start, itemText + end);
    };
    glyphs.clear();
    std::string pending; // the text of clusters whose glyphs show nothing
    double advance = 0.0;
    for (int i = 0; i < g->num_glyphs; ++i)
    {
      const PangoGlyphInfo& info = g->glyphs[i];
      // Only a cluster's first glyph in the run adds its text, so several glyphs for one character
      // do not repeat it.
      if (i == 0 || g->log_clusters[i] != g->log_clusters[i - 1])
        pending += clusterText(i);
      // Empty and unknown glyphs have no index in the font to show; their text waits for the next
      // shown glyph.
      if (info.glyph != PANGO_GLYPH_EMPTY && !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG))
      {
        CPdfGlyph glyph;
        glyph.nGlyph = info.glyph;
        glyph.x = (advance + info.geometry.x_offset / static_cast<double>(PANGO_SCALE)) / size;
        // Pango's offsets run downwards, em units upwards.
        glyph.y = -info.geometry.y_offset / static_cast<double>(PANGO_SCALE) / size;
        glyph.strText = std::move(pending);
        pending.clear();
        glyphs.push_back(std::move(glyph));
      }
      // Hidden glyphs advance too, or what follows would move left.
      advance += info.geometry.width / static_cast<double>(PANGO_SCALE);
    }
    // Text left over after the last shown glyph joins that glyph; a run that shows none writes
    // nothing.
    if (!glyphs.empty())
      glyphs.back().strText += pending;
    if (!glyphs.empty())
      m_content.ShowGlyphs(key, PdfMatrixOf(tm), glyphs.data(), static_cast<int>(glyphs.size()));
  } while (pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
}
