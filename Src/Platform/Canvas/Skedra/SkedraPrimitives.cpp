// CSkedraBase: the primitive drawing calls (lines, polylines, arcs, circles, ellipses, solids,
// hatches, marks, texts and pictures).
#include "Skedra/SkedraBase.h"

#include "Geometry/HatchLoops.h"
#include "Geometry/Xform.h"
#include "Model/PictureHeader.h"
#include "Model/TextMetrics.h"
#include "Plane/ArcMeasure.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

namespace
{

bool Finite(double x, double y)
{
  return std::isfinite(x) && std::isfinite(y);
}

} // namespace

// A non-finite point is ignored and the pen stays where it was.
void CSkedraBase::MoveTo(double x, double y)
{
  if (Finite(x, y))
    m_current = CDPoint(x, y);
}

void CSkedraBase::LineTo(double x, double y, int lt)
{
  const CDPoint from = m_current;
  AddPrimitive(CSkLine{from, CDPoint(x, y)}, false, lt);
  // The pen follows only a finite target, so after a bad point the next line starts from the last
  // good position.
  if (Finite(x, y))
    m_current = CDPoint(x, y);
}

// The two-point forms neither read nor move the pen position.
void CSkedraBase::LineTo(double x1, double y1, double x2, double y2, int lt)
{
  AddPrimitive(CSkLine{CDPoint(x1, y1), CDPoint(x2, y2)}, false, lt);
}

void CSkedraBase::LineTo(const CDPoint& p, const CDPoint& q, int lt)
{
  AddPrimitive(CSkLine{p, q}, false, lt);
}

// Adds no entity yet: the polyline appears with the first PLineTo that leaves the start point.
void CSkedraBase::PMoveTo(double x, double y, double width, int, int)
{
  // Closing first also means that a rejected start cannot let later segments run on into the
  // previous polyline.
  PLineEnd();
  if (!Finite(x, y))
  {
    ++m_nDropped;
    return;
  }
  m_polyStart = CDPoint(x, y);
  m_dPolyWidth = std::isfinite(width) ? width : 0.0;
  m_bPolyStarted = true;
}

void CSkedraBase::PLineTo(double x, double y, double width)
{
  if (!Finite(x, y) || !std::isfinite(width))
  {
    ++m_nDropped;
    return;
  }
  // Without a PMoveTo the first point serves as the start, and its width is not used.
  if (!m_bPolyStarted)
  {
    m_polyStart = CDPoint(x, y);
    m_bPolyStarted = true;
    return;
  }
  const CDPoint p(x, y);
  const bool open = m_nOpenPolyline >= 0 && m_nOpenPolyline < GetObjCount() &&
                    m_entities[static_cast<std::size_t>(m_nOpenPolyline)].As<CSkPolyline>();
  if (!open)
  {
    if (p == m_polyStart)
      return; // a first segment that repeats the start does no harm
    CSkPolyline poly;
    // A segment's width sits on the vertex it starts from, and the last vertex holds 0 until
    // another segment follows. Start (0, 0), then (10, 0) with width 2 and (10, 5) with width 3,
    // gives widths 2, 3 and 0.
    poly.vertices.push_back(CSkPolyVertex{m_polyStart, width, width});
    poly.vertices.push_back(CSkPolyVertex{p, 0.0, 0.0});
    const int before = GetObjCount();
    AddPrimitive(std::move(poly));
    // If the polyline was dropped, none is open and the next PLineTo tries again from the same
    // start.
    m_nOpenPolyline = GetObjCount() > before ? GetObjCount() - 1 : -1;
    return;
  }
  CSkPolyline& poly = *m_entities[static_cast<std::size_t>(m_nOpenPolyline)].As<CSkPolyline>();
  if (poly.vertices.back().p == p)
    return;
  poly.vertices.back().dStartWidth = width;
  poly.vertices.back().dEndWidth = width;
  poly.vertices.push_back(CSkPolyVertex{p, 0.0, 0.0});
  // The vertex was added in place, without AddPrimitive, so the extent must be marked stale here.
  Changed();
}

// Only forgets the drawing state; the polyline itself stays in the canvas.
void CSkedraBase::PLineEnd()
{
  m_nOpenPolyline = -1;
  m_bPolyStarted = false;
}

void CSkedraBase::Arc(double cx, double cy, double r, double start, double sweep)
{
  CSkArc arc{CDPoint(cx, cy), std::fabs(r), start, sweep};
  // Non-finite angles skip the normalising and reach AddPrimitive as they are.
  if (std::isfinite(start) && std::isfinite(sweep))
    NormalizeArc(arc.dStart, arc.dSweep);
  AddPrimitive(arc);
}

void CSkedraBase::Arc(const CDPoint& c, double r, double start, double sweep)
{
  Arc(c.x, c.y, r, start, sweep);
}

void CSkedraBase::Arc(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3)
{
  const CDPoint u = p2 - p1, v = p3 - p1;
  const double cross = u.x * v.y - u.y * v.x;
  // Coincident or collinear points: the line from the first to the third point.
  if (!(std::fabs(cross) > 1e-12 * u.GetLength() * v.GetLength()))
  {
    LineTo(p1, p3);
    return;
  }
  const CDPoint c = GetXyCircleCenter3Points(p1, p2, p3);
  const double r = (p1 - c).GetLength();
  const double a1 = std::atan2(p1.y - c.y, p1.x - c.x) * kDegreesPerRadian;
  const double a3 = std::atan2(p3.y - c.y, p3.x - c.x) * kDegreesPerRadian;
  double sweep = cross > 0.0 ? a3 - a1 : a1 - a3; // counter-clockwise through p2 when cross > 0
  // atan2 jumps at 180 degrees, so the difference can be zero or negative; whole turns bring it
  // above 0.
  while (sweep <= 0.0)
    sweep += 360.0;
  // A clockwise path is stored as the counter-clockwise arc from p3 back to p1. For (1, 0), (0,
  // -1), (-1, 0) the cross product is -2, the sweep goes from -180 to 180 and the arc starts at
  // 180, passing through p2 at 270.
  Arc(c, r, cross > 0.0 ? a1 : a3, sweep);
}

void CSkedraBase::Circle(double cx, double cy, double r, int nFill, double)
{
  AddPrimitive(CSkCircle{CDPoint(cx, cy), std::fabs(r), nFill != 0});
}

void CSkedraBase::Circle(const CDPoint& c, double r, int nFill, double reserved)
{
  Circle(c.x, c.y, r, nFill, reserved);
}

void CSkedraBase::Ellipse(const CDPoint& c, double a, double b, double start, double end, int)
{
  a = std::fabs(a);
  b = std::fabs(b);
  CSkEllipse e;
  e.c = c;
  if (a >= b)
  {
    e.major = CDPoint(a, 0.0);
    // The zero test avoids 0 / 0 when both semi-axes are 0.
    e.dRatio = a > 0.0 ? b / a : 1.0;
    e.dStart = start;
    e.dEnd = end;
  }
  else
  {
    // The major axis along y: parameters measured from it.
    e.major = CDPoint(0.0, b);
    // Swapping the axes keeps the ratio at or below 1. With a = 2 and b = 4 the ratio is 0.5, and
    // a start of 0 becomes -90, which is still the point on the positive x axis.
    e.dRatio = a / b;
    e.dStart = start - 90.0;
    e.dEnd = end - 90.0;
  }
  AddPrimitive(e);
}

void CSkedraBase::Rectangle(double x1, double y1, double x2, double y2)
{
  CSkPolyline poly;
  // The closed flag supplies the fourth side, so the first corner is not repeated.
  poly.bClosed = true;
  for (const CDPoint& p : {CDPoint(x1, y1), CDPoint(x2, y1), CDPoint(x2, y2), CDPoint(x1, y2)})
    poly.vertices.push_back(CSkPolyVertex{p, 0.0, 0.0});
  AddPrimitive(std::move(poly));
}

void CSkedraBase::RectSolid(double x1, double y1, double x2, double y2, double a, double b)
{
  CSkSolid s;
  s.p[0] = CDPoint(x1, y1);
  s.p[1] = CDPoint(x2, y1);
  s.p[2] = CDPoint(x2, y2);
  s.p[3] = CDPoint(x1, y2);
  s.dParamA = a;
  s.dParamB = b;
  AddPrimitive(s);
}

void CSkedraBase::Solid(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4)
{
  CSkSolid s;
  s.p[0] = p1;
  s.p[1] = p2;
  s.p[2] = p3;
  s.p[3] = p4;
  AddPrimitive(s);
}

void CSkedraBase::HatchRect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                            double y4, const CString& pattern, double scale)
{
  HatchRect(CDPoint(x1, y1), CDPoint(x2, y2), CDPoint(x3, y3), CDPoint(x4, y4), pattern, scale);
}

void CSkedraBase::HatchRect(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4,
                            const CString& pattern, double scale)
{
  std::vector<CDPoint> loop{p1, p2, p3, p4};
  // The comparison is with the first corner only: (0, 0), (4, 0), (0, 3), (0, 0) becomes a loop of
  // three points.
  if (p4 == p1)
    loop.pop_back(); // a triangle repeats its first corner
  Hatch({loop}, pattern, scale);
}

void CSkedraBase::Hatch(const std::vector<std::vector<CDPoint>>& loops, const CString& pattern, double scale,
                        const CSkedraHatchPattern* ownPattern)
{
  CSkHatch h;
  // Loops that are refused count as dropped, whereas loops that clean down to nothing are skipped
  // without being counted.
  if (!CleanHatchLoops(loops, h.loops))
  {
    ++m_nDropped;
    return;
  }
  // A boundary of zero area makes no hatch.
  if (h.loops.empty())
    return;
  h.strPattern = pattern;
  h.dScale = scale;
  h.dDimScale = m_settings.dScaleDim;
  if (ownPattern)
    h.ownPattern = *ownPattern;
  AddPrimitive(std::move(h));
}

void CSkedraBase::Point(const CDPoint& p)
{
  AddPrimitive(CSkPoint{p});
}

void CSkedraBase::CutLightning(double x1, double y1, double x2, double y2, int kind, double size)
{
  CSkBreakMark mark;
  mark.p1 = CDPoint(x1, y1);
  mark.p2 = CDPoint(x2, y2);
  mark.nKind = kind;
  mark.dSize = size;
  // The paper size is turned into drawing units now, so a later change of the dimension scale
  // leaves this mark alone. Size 2 at scale 50 gives 500.
  mark.dHalfHeight = size * 5.0 * m_settings.dScaleDim;
  AddPrimitive(mark);
}

void CSkedraBase::Arrow(const CDPoint& point, double radians)
{
  CSkTerminator t;
  t.p = point;
  // The caller passes radians, but the entity keeps degrees.
  t.dAngle = radians * kDegreesPerRadian;
  t.dSize = m_settings.look.dim.dTerminatorSize * m_settings.dScaleDim;
  t.eKind = ESkedraTerminator::FilledArrow;
  AddPrimitive(t);
}

void CSkedraBase::TextOut(double x, double y, const CString& text)
{
  CSkText t;
  t.p = CDPoint(x, y);
  t.strText = text;
  t.dHeight = GetTextHeight(1);
  t.dWidthFactor = m_settings.dTextWidthFactor;
  t.dAngle = m_settings.dTextAngle;
  t.nAlignH = m_settings.nTextAlignH;
  t.nAlignV = 0;
  t.strFont = m_settings.look.text.strFontKey;
  // The true flag makes the attributes take the text colour override instead of the line colour
  // one.
  AddPrimitive(std::move(t), true);
}

void CSkedraBase::TextOut(const CDPoint& p, const CString& text)
{
  TextOut(p.x, p.y, text);
}

void CSkedraBase::TextOutEx(const CSkText& text)
{
  // Height, angle and alignment come from the argument; the canvas supplies only the attributes.
  AddPrimitive(text, true);
}

CDRect CSkedraBase::TextCircle(double x, double y, const CString& text, int kind, int, int, double)
{
  const double height = GetTextHeight(1);
  const double width = GetTextWidth(text);
  CSkTextCircle circle;
  circle.c = CDPoint(x, y);
  circle.strText = text;
  circle.nKind = kind;
  // The larger of width and height sets the circle: a text 300 wide and 150 high at scale 50 gives
  // 150 + 50 = 200.
  circle.dRadius = std::max(width, height) / 2.0 + 1.0 * m_settings.dScaleDim;
  circle.dTextHeight = height;
  circle.dWidthFactor = m_settings.dTextWidthFactor;
  circle.dAngle = m_settings.dTextAngle;
  circle.strFont = m_settings.look.text.strFontKey;
  // The entity is added with line attributes, so the text colour travels separately; a negative
  // override means the look's colour.
  circle.nTextColour = m_settings.nTextColour >= 0 ? m_settings.nTextColour : m_settings.look.nColour;
  AddPrimitive(circle);
  const double r = circle.dRadius;
  return CDRect(x - r, y - r, x + r, y + r);
}

BOOL CSkedraBase::DrawPicture(const std::vector<BYTE>& bytes, const CDPoint& lowerLeft, double width,
                              double height)
{
  CSkedraPictureInfo info;
  if (!ReadPictureInfo(bytes, info))
    return FALSE;
  CSkPicture picture;
  // The bytes are copied, so the caller's buffer need not outlive the call.
  picture.bytes = std::make_shared<const std::vector<BYTE>>(bytes);
  picture.nFormat = info.nFormat;
  picture.nPixelWidth = info.nWidth;
  picture.nPixelHeight = info.nHeight;
  picture.origin = lowerLeft;
  // Each side falls back to its pixel count on its own, without keeping the proportions: a 200 x
  // 100 picture with width 0 and height 50 is drawn 200 x 50.
  picture.u = CDPoint(width != 0.0 ? width : info.nWidth, 0.0);
  picture.v = CDPoint(0.0, height != 0.0 ? height : info.nHeight);
  // AddPrimitive reports nothing, so a raised drop count is how a refused picture, such as one
  // with a non-finite corner, turns into FALSE.
  const int before = m_nDropped;
  AddPrimitive(std::move(picture));
  return m_nDropped == before;
}

BOOL CSkedraBase::DrawPicture(const CString& path, const CDPoint& lowerLeft, double width, double height)
{
  std::vector<BYTE> bytes;
  if (!ReadPictureFile(path, bytes))
    return FALSE;
  return DrawPicture(bytes, lowerLeft, width, height);
}
