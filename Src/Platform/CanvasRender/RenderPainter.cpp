// Internal painter of the canvas renderer: colours, line types, weights and the line-like and filled
// primitives; texts, hatches and pictures are painted in their own files.
#include "RenderPainter.h"

#include "Geometry/Explode.h"
#include "Geometry/Extent.h"
#include "Geometry/Xform.h"
#include "Model/ColourPalette.h"
#include "Model/LineTypes.h"
#include "PaperColours.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

// Paints the canvas entities onto a render target in their stored order. PaintAll skips what lies
// outside the view, explodes the rest to primitives and hands each to PaintPrimitive. Line-like
// primitives with the same pen gather in one pending stroke, which BeginStroke opens or continues
// and FlushStroke paints. Fills, hatches and pictures flush it first, so they neither pick up its
// path nor change the painting order. The members of m_applied mirror the pen set on the target,
// to leave out repeated settings.
CCanvasPainter::CCanvasPainter(IRenderTarget& target, const CSkedraBase& canvas,
                               const CRenderViewTransform& view, const CRenderOptions& options,
                               CRenderFonts& fonts)
    : m_target(target), m_canvas(canvas), m_view(view), m_options(options), m_fonts(fonts)
{
  const COLORREF bg = options.background;
  // Luma with the weights of ITU-R BT.601 in thousandths.
  const int luma = GetRValue(bg) * 299 + GetGValue(bg) * 587 + GetBValue(bg) * 114;
  // The luma runs to 255000, so this is the middle: grey 127 gives 127000 and is dark, grey 128 is
  // not.
  m_bDarkBackground = luma < 128000;
  // A PDF keeps every path operation it is given (and raster outputs stay as they were painted).
  m_bJoinEnds = target.KeepsEveryPath();
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  target.GetExtents(x1, y1, x2, y2);
  // Keeps the divisions below defined when the scale is zero or negative.
  const double s = view.dScale > 0.0 ? view.dScale : 1.0;
  m_viewMinX = view.dOriginX + x1 / s;
  m_viewMaxX = view.dOriginX + x2 / s;
  // Device y runs down, so the top edge y1 gives the largest drawing y.
  m_viewMaxY = view.dOriginY - y1 / s;
  m_viewMinY = view.dOriginY - y2 / s;
}

// Remembers the last lookup, as neighbouring entities often share a layer. An unknown layer is
// remembered too, as null, which is why a separate flag says whether the entry is valid.
const CSkedraLayerDef* CCanvasPainter::LayerOf(const CString& name) const
{
  if (!m_bLastLayerKnown || name != m_strLastLayer)
  {
    m_strLastLayer = name;
    m_pLastLayer = m_canvas.FindLayer(name);
    m_bLastLayerKnown = true;
  }
  return m_pLastLayer;
}

// Resolves an entity's own values first, then its layer's, then defaults: colour 7, line type 0
// and weight 0. A colour below 1, or a negative line type or weight, means the layer decides.
CCanvasPainter::Pen CCanvasPainter::PenOf(const CSkedraEntity& e) const
{
  const CSkedraLayerDef* layer = LayerOf(e.attr.strLayer);
  int colour = e.attr.nColour;
  if (colour < 1)
    colour = layer ? layer->nColour : 7;
  Pen pen;
  pen.nLineType = e.attr.nLineType >= 0 ? e.attr.nLineType : (layer ? layer->nLineType : 0);
  pen.dLTScale = e.attr.dLTScale;
  const double weight = e.attr.dLineWeight >= 0.0 ? e.attr.dLineWeight : (layer ? layer->dLineWeight : 0.0);
  // Never thinner than the hairline: at 96 DPI a unit per mm is about 3.78, so 0.5 mm gives 1.89,
  // while 0.13 mm gives 0.49 and is raised to a hairline of 1.
  pen.dWidth =
      weight > 0.0 ? std::max(weight * m_view.dDeviceUnitsPerMm, m_view.dHairline) : m_view.dHairline;
  if (m_options.bMonochrome || colour == 7)
  {
    // Colour 7 is the contrast colour, white on a dark background and black on a light one.
    // Monochrome is black on either.
    const double fg = (!m_options.bMonochrome && m_bDarkBackground) ? 1.0 : 0.0;
    pen.r = pen.g = pen.b = fg;
    if (m_options.bMonochrome && m_options.bGreyFills)
    {
      // Light greys, a lighter screen colour a lighter grey, so the lines over a fill stay legible.
      const COLORREF rgb = GetCadColourRgb(colour);
      const double luminance =
          (0.299 * GetRValue(rgb) + 0.587 * GetGValue(rgb) + 0.114 * GetBValue(rgb)) / 255.0;
      // Black gives 0.55, white 0.85, and pure red, with luminance 0.299, about 0.64. Only
      // FillPenOf uses this value; lines keep the black set above.
      pen.fillGrey = kGreyFillDarkest + (kGreyFillLightest - kGreyFillDarkest) * luminance;
    }
    return pen;
  }
  const COLORREF rgb =
      m_options.bPaperColours ? PaperColourOf(GetCadColourRgb(colour)) : GetCadColourRgb(colour);
  pen.r = GetRValue(rgb) / 255.0;
  pen.g = GetGValue(rgb) / 255.0;
  pen.b = GetBValue(rgb) / 255.0;
  return pen;
}

CCanvasPainter::Pen CCanvasPainter::FillPenOf(const Pen& pen) const
{
  if (!m_options.bMonochrome || !m_options.bGreyFills)
    return pen;
  Pen fill = pen;
  fill.r = fill.g = fill.b = pen.fillGrey;
  return fill;
}

void CCanvasPainter::SetColour(const Pen& pen)
{
  if (m_bColourKnown && pen.r == m_applied.r && pen.g == m_applied.g && pen.b == m_applied.b)
    return;
  m_target.SetColour(pen.r, pen.g, pen.b);
  m_applied.r = pen.r;
  m_applied.g = pen.g;
  m_applied.b = pen.b;
  m_bColourKnown = true;
}

// Makes the pen current for the path that follows. The caller adds its points afterwards, and
// nothing is painted until FlushStroke.
void CCanvasPainter::BeginStroke(const Pen& pen)
{
  const bool sameLine = m_bLineKnown && pen.dWidth == m_applied.dWidth &&
                        pen.nLineType == m_applied.nLineType && pen.dLTScale == m_applied.dLTScale;
  const bool sameColour =
      m_bColourKnown && pen.r == m_applied.r && pen.g == m_applied.g && pen.b == m_applied.b;
  // Same pen as the pending stroke: the new points simply join its path.
  if (m_bStrokePending && sameLine && sameColour)
    return;
  // cairo applies colour, width and dashes when it strokes, so the gathered path must be painted
  // before any of them changes.
  FlushStroke();
  m_bStrokePending = true;
  m_bAtEnd = false;
  SetColour(pen);
  if (sameLine)
    return;
  m_applied.dWidth = pen.dWidth;
  m_applied.nLineType = pen.nLineType;
  m_applied.dLTScale = pen.dLTScale;
  m_bLineKnown = true;
  m_target.SetLineWidth(pen.dWidth);
  m_target.SetLineJoin(CAIRO_LINE_JOIN_ROUND);
  const CSkedraLineType& type = GetSkedraLineType(pen.nLineType);
  const double unit = pen.dLTScale * m_view.dScale; // pattern unit in device units
  // In device units. A pattern 12 long at line type scale 1 and view scale 0.1 has a period of
  // 1.2, below the limit of 2, and is drawn continuous. The negated comparison below also catches
  // NaN.
  const double period = GetSkedraLineTypeLength(type) * unit;
  // A pattern too fine to show (or none) draws continuous; the pattern restarts at every sub-path.
  m_bContinuous = type.dashes.empty() || !(period >= 2.0) || !std::isfinite(period);
  // The length up to which a piece is solid from its start; EndDashedPiece compares with it.
  m_dFirstDash = m_bContinuous ? 0.0 : std::fabs(type.dashes[0]) * unit;
  if (m_bContinuous)
  {
    m_target.SetDash(nullptr, 0, 0.0);
    m_target.SetLineCap(CAIRO_LINE_CAP_BUTT);
    return;
  }
  std::vector<double> dashes;
  bool dots = false;
  for (double d : type.dashes)
  {
    // The sign is dropped because cairo takes on and off lengths in turn and rejects negative
    // ones.
    dashes.push_back(std::fabs(d) * unit);
    // A dash of length 0 shows only with round caps, which make it a dot as wide as the line.
    dots = dots || d == 0.0;
  }
  // cairo repeats an odd list with on and off swapped the second time. The zero gap prevents this:
  // 4, 2, 4 becomes 4 on, 2 off, 4 on, 0 off.
  if (dashes.size() % 2 == 1)
    dashes.push_back(0.0);
  m_target.SetDash(dashes.data(), static_cast<int>(dashes.size()), 0.0);
  m_target.SetLineCap(dots ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
}

// Sorts a finished piece of a dashed line. A piece shorter than the first dash would show no gap,
// so it goes to m_chains to be stroked solid, while a longer one joins the dashed path. With a
// first dash of 12, a piece of 10 is chained and one of 11.995 is not.
void CCanvasPainter::EndDashedPiece()
{
  if (m_piece.size() >= 2)
  {
    double length = 0.0;
    for (std::size_t i = 1; i < m_piece.size(); ++i)
      length += std::hypot(m_piece[i].x - m_piece[i - 1].x, m_piece[i].y - m_piece[i - 1].y);
    // A margin of more than cairo's grid, so that no piece ends right at the end of the dash.
    if (length < m_dFirstDash - 0.01)
    {
      m_chains.Start(m_piece[0]);
      for (std::size_t i = 1; i < m_piece.size(); ++i)
        m_chains.Extend(m_piece[i]);
    }
    else
    {
      m_target.MoveTo(m_piece[0].x, m_piece[0].y);
      for (std::size_t i = 1; i < m_piece.size(); ++i)
        m_target.LineTo(m_piece[i].x, m_piece[i].y);
    }
  }
  m_piece.clear();
}

// Only adds the chains to the current path; the caller has to stroke it.
void CCanvasPainter::AddChains()
{
  for (const std::vector<CDPoint>& chain : m_chains.TakeChains())
  {
    m_target.MoveTo(chain[0].x, chain[0].y);
    for (std::size_t i = 1; i < chain.size(); ++i)
      m_target.LineTo(chain[i].x, chain[i].y);
  }
}

// Paints in a fixed order: the gathered path, the solid pieces of a dashed pen, then the held
// texts on top. With no stroke pending it returns at once, so texts in m_texts wait until one is.
void CCanvasPainter::FlushStroke()
{
  if (!m_bStrokePending)
    return;
  m_bStrokePending = false;
  // The last piece is still open here and would otherwise be missing from the stroke.
  EndDashedPiece();
  if (m_bContinuous && !m_chains.IsEmpty())
  {
    // Arcs and lines in strokes of their own: viewers align thin straight lines to their pixels only
    // in paths without curves.
    if (m_bCurvesPending)
      m_target.Stroke();
    AddChains();
  }
  m_bCurvesPending = false;
  m_target.Stroke();
  if (!m_chains.IsEmpty())
  {
    // The dashed pen's solid pieces: its width, cap and colour without the dashes.
    m_target.SetDash(nullptr, 0, 0.0);
    m_bLineKnown = false;
    AddChains();
    m_target.Stroke();
  }
  // The texts take the colour that is set now, so they have to go out before the next pen changes
  // it.
  for (const CShownLine& line : m_texts)
    m_target.ShowLayout(line.pLayout, line.matrix, line.x, line.y);
  m_texts.clear();
}

// An outline joins the pending stroke; a fill flushes it first, as filling the current path would
// also fill the lines gathered in it. Fewer than two points paint nothing.
void CCanvasPainter::PaintPolygon(const CDPoint* points, int count, const Pen& pen, bool fill)
{
  if (count < 2)
    return;
  if (fill)
    FlushStroke();
  else
    BeginStroke(pen);
  MoveTo(points[0]);
  for (int i = 1; i < count; ++i)
    LineTo(points[i]);
  m_target.ClosePath();
  m_bAtEnd = false;
  if (!fill)
    return;
  SetColour(pen);
  // A hairline outline keeps slivers visible.
  m_target.FillAndStroke(true, m_view.dHairline);
  // The outline was stroked with the hairline width, so the remembered line settings no longer
  // hold.
  m_bLineKnown = false;
}

void CCanvasPainter::PaintPolyline(const CSkPolyline& g, const Pen& pen)
{
  const std::size_t n = g.vertices.size();
  if (n == 0)
    return;
  bool wide = false;
  // One positive width at any vertex sends the whole polyline through the segment loop below.
  for (const CSkPolyVertex& v : g.vertices)
    wide = wide || v.dStartWidth > 0.0 || v.dEndWidth > 0.0;
  if (!wide && g.bClosed)
  {
    // A sub-path of its own: closing a continued one would close it to the start of what it continues.
    BeginStroke(pen);
    MoveTo(g.vertices[0].p);
    for (std::size_t i = 1; i < n; ++i)
      LineTo(g.vertices[i].p);
    m_target.ClosePath();
    m_bAtEnd = false;
    return;
  }
  if (!wide)
  {
    BeginStroke(pen);
    StrokeFrom(g.vertices[0].p);
    for (std::size_t i = 1; i < n; ++i)
      StrokeTo(g.vertices[i].p);
    return;
  }
  // Wide segments as filled quadrilaterals of their start and end widths.
  const std::size_t segments = g.bClosed ? n : n - 1;
  // A closed polyline of 4 vertices has 4 segments, the last from vertex 3 back to vertex 0 by the
  // modulo; an open one has 3.
  for (std::size_t i = 0; i < segments; ++i)
  {
    const CSkPolyVertex& v = g.vertices[i];
    const CDPoint& q = g.vertices[(i + 1) % n].p;
    // A segment without width inside a wide polyline stays a plain line, as a quadrilateral would
    // collapse.
    if (v.dStartWidth <= 0.0 && v.dEndWidth <= 0.0)
    {
      BeginStroke(pen);
      StrokeFrom(v.p);
      StrokeTo(q);
      continue;
    }
    // Half the width goes to each side: from (0, 0) to (10, 0) with widths 2 and 4 the corners are
    // (0, 1), (10, 2), (10, -2) and (0, -1).
    const CDPoint normal = (q - v.p).GetUnitVector().GetRotateCCW90();
    const CDPoint quad[4] = {v.p + normal * (v.dStartWidth / 2.0), q + normal * (v.dEndWidth / 2.0),
                             q - normal * (v.dEndWidth / 2.0), v.p - normal * (v.dStartWidth / 2.0)};
    PaintPolygon(quad, 4, pen, true);
  }
}

void CCanvasPainter::PaintEllipse(const CSkEllipse& g, const Pen& pen)
{
  // The major axis turned by 90 degrees and shortened: (4, 0) with ratio 0.5 gives (0, 2).
  const CDPoint minor = CDPoint(-g.major.y, g.major.x) * g.dRatio;
  const double s = m_view.dScale;
  const CDPoint c = Device(g.c);
  cairo_matrix_t m;
  // Maps the unit circle to the ellipse on the device, with y negated because it runs down there.
  // The major axis (4, 0) with ratio 0.5 at scale 10 gives xx = 40 and yy = -20.
  cairo_matrix_init(&m, g.major.x * s, -g.major.y * s, minor.x * s, -minor.y * s, c.x, c.y);
  BeginStroke(pen);
  m_bAtEnd = false;
  // A determinant near zero means the axes span no area, and cairo cannot work with a matrix that
  // has no inverse.
  if (std::fabs(m.xx * m.yy - m.xy * m.yx) < 1e-18)
  {
    // A flat ellipse: its chord.
    MoveTo(EllipsePoint(g, g.dStart));
    LineTo(EllipsePoint(g, g.dStart + GetEllipseSweep(g)));
  }
  else
  {
    const double t0 = ToRadian(g.dStart);
    // Tells FlushStroke to stroke the curves apart from the chained straight lines.
    m_bCurvesPending = true;
    m_target.EllipseArc(m, t0, t0 + ToRadian(GetEllipseSweep(g)));
  }
}

// Drawn as an ellipse with equal axes, the major one along x, so the start angle keeps its
// meaning. A radius of zero or less paints nothing.
void CCanvasPainter::PaintArc(const CSkArc& g, const Pen& pen)
{
  CSkEllipse e;
  e.c = g.c;
  e.major = CDPoint(g.r, 0.0);
  e.dRatio = 1.0;
  e.dStart = g.dStart;
  e.dEnd = g.dStart + g.dSweep;
  if (g.r <= 0.0)
    return;
  PaintEllipse(e, pen);
}

// Picks the painter by the entity's type; a type without a branch paints nothing. Each branch
// either joins the pending stroke or flushes it before painting at once.
void CCanvasPainter::PaintPrimitive(const CSkedraEntity& e)
{
  const Pen pen = PenOf(e);
  if (const CSkLine* g = e.As<CSkLine>())
  {
    BeginStroke(pen);
    StrokeFrom(g->p1);
    StrokeTo(g->p2);
  }
  else if (const CSkPolyline* g = e.As<CSkPolyline>())
    PaintPolyline(*g, pen);
  else if (const CSkArc* g = e.As<CSkArc>())
    PaintArc(*g, pen);
  else if (const CSkCircle* g = e.As<CSkCircle>())
  {
    const CDPoint c = Device(g->c);
    if (g->bFilled)
      FlushStroke();
    else
      BeginStroke(pen);
    m_bAtEnd = false;
    // Keeps a flag set by an earlier curve; a filled circle adds nothing to a stroke.
    m_bCurvesPending = m_bCurvesPending || !g->bFilled;
    // A filled circle keeps a radius of at least half a device unit, so a tiny one still shows:
    // 0.02 at scale 10 would be 0.2 and becomes 0.5.
    m_target.Arc(c.x, c.y, std::max(g->r * m_view.dScale, g->bFilled ? 0.5 : 0.0), 0.0, 2.0 * M_PI);
    if (g->bFilled)
    {
      SetColour(pen);
      m_target.Fill(false);
    }
  }
  else if (const CSkEllipse* g = e.As<CSkEllipse>())
    PaintEllipse(*g, pen);
  else if (const CSkSolid* g = e.As<CSkSolid>())
    PaintPolygon(g->p, 4, FillPenOf(pen), true);
  else if (const CSkHatch* g = e.As<CSkHatch>())
  {
    FlushStroke();
    PaintHatch(*g, pen);
    // PaintHatch sets its own width, dashes and cap, and its Restore takes back the colour that
    // SetColour recorded, so nothing remembered can be relied on.
    ForgetState();
  }
  else if (const CSkPoint* g = e.As<CSkPoint>())
  {
    FlushStroke();
    const CDPoint c = Device(g->p);
    // The radius is the full pen width, at least one device unit, so a point stands out from a
    // line of the same pen.
    m_target.Arc(c.x, c.y, std::max(pen.dWidth, 1.0), 0.0, 2.0 * M_PI);
    SetColour(pen);
    m_target.Fill(false);
  }
  else if (const CSkText* g = e.As<CSkText>())
  {
    const bool sameColour =
        m_bColourKnown && pen.r == m_applied.r && pen.g == m_applied.g && pen.b == m_applied.b;
    // Where paths are joined, a text in the current colour lets the pending stroke go on;
    // otherwise the lines before it are painted first.
    if (!m_bJoinEnds || !sameColour)
      FlushStroke();
    PaintText(*g, pen);
  }
  else if (const CSkPicture* g = e.As<CSkPicture>())
  {
    FlushStroke();
    PaintPicture(*g);
    ForgetState();
  }
}

// Sets the target directly, past m_applied, so it has to stay the last step, after the final
// flush.
void CCanvasPainter::PaintCursorMarks()
{
  const double pad = 2.0; // device units around the text box
  m_target.SetColour(1.0, 0.0, 0.0);
  m_target.SetLineWidth(1.5);
  m_target.SetDash(nullptr, 0, 0.0);
  for (const std::vector<CDPoint>& mark : m_canvas.GetCursorMarks())
  {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const CDPoint& p : mark)
    {
      const CDPoint d = Device(p);
      x1 = std::min(x1, d.x);
      y1 = std::min(y1, d.y);
      x2 = std::max(x2, d.x);
      y2 = std::max(y2, d.y);
    }
    // The padding goes on both sides: a box from 10 to 20 is drawn from 8 with width 14.
    m_target.Rectangle(x1 - pad, y1 - pad, x2 - x1 + 2 * pad, y2 - y1 + 2 * pad);
    m_target.Stroke();
  }
}

void CCanvasPainter::PaintAll(bool fillBackground)
{
  if (fillBackground)
  {
    const COLORREF bg = m_options.background;
    m_target.SetColour(GetRValue(bg) / 255.0, GetGValue(bg) / 255.0, GetBValue(bg) / 255.0);
    m_target.Paint();
  }
  std::vector<CSkedraEntity> parts;
  for (const CSkedraEntity& e : m_canvas.GetEntities())
  {
    CSkedraExtent extent;
    AddEntityExtent(e, m_canvas.GetBlocks(), extent);
    // The comparisons are strict, so an entity that just touches the edge of the view is still
    // painted. Testing before the explosion spares the work for whole blocks outside.
    if (extent.bEmpty || extent.dMaxX < m_viewMinX || extent.dMinX > m_viewMaxX ||
        extent.dMaxY < m_viewMinY || extent.dMinY > m_viewMaxY)
      continue; // outside the view
    parts.clear();
    ExplodeToPrimitives(e, m_canvas.GetBlocks(), true, parts);
    for (const CSkedraEntity& part : parts)
      PaintPrimitive(part);
  }
  // The last stroke is still pending after the loop and would be lost without this.
  FlushStroke();
  if (m_options.bShowCursorMarks)
    PaintCursorMarks();
}
