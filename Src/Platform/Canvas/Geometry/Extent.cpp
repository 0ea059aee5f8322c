// Extents of canvas entities.
#include "Geometry/Extent.h"

#include "Geometry/Explode.h"
#include "Geometry/Xform.h"
#include "Model/TextMetrics.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

// Grows a running box by the points that can be extreme for an entity's shape. AddEntityExtent is
// the way in: semantic entities and inserts are exploded first, then ExtentVisitor picks the
// points for the geometry type and feeds them to CSkedraExtent::Add. The box is the shared state
// and is extended, not reset, so one box can gather many entities. Curves give their ends and the
// turning points on their sweep, texts the rotated corners of their metric box.
void CSkedraExtent::Add(const CDPoint& p)
{
  // A NaN taken as the first point would stay, since later comparisons with it are false, and an
  // infinity would stretch the box without end; such points are skipped.
  if (!std::isfinite(p.x) || !std::isfinite(p.y))
    return;
  // The first point replaces the initial zeros; otherwise a lone point (5, 5) would give a box
  // reaching back to the origin.
  if (bEmpty)
  {
    dMinX = dMaxX = p.x;
    dMinY = dMaxY = p.y;
    bEmpty = false;
    return;
  }
  dMinX = std::min(dMinX, p.x);
  dMaxX = std::max(dMaxX, p.x);
  dMinY = std::min(dMinY, p.y);
  dMaxY = std::max(dMaxY, p.y);
}

void CSkedraExtent::Add(const CSkedraExtent& other)
{
  // An empty box still holds zeros in its fields, which must not be added as a corner at the
  // origin.
  if (other.bEmpty)
    return;
  Add(CDPoint(other.dMinX, other.dMinY));
  Add(CDPoint(other.dMaxX, other.dMaxY));
}

CDPoint ArcPoint(const CDPoint& c, double r, double degrees)
{
  const double t = ToRadian(degrees);
  return CDPoint(c.x + r * std::cos(t), c.y + r * std::sin(t));
}

CDPoint EllipsePoint(const CSkEllipse& e, double degrees)
{
  const double t = ToRadian(degrees);
  // The minor axis is the major turned 90 degrees counter-clockwise and scaled: major (4, 0) with
  // ratio 0.5 gives (0, 2).
  const CDPoint minor = CDPoint(-e.major.y, e.major.x) * e.dRatio;
  return e.c + e.major * std::cos(t) + minor * std::sin(t);
}

void GetTextCorners(const CSkText& text, CDPoint corners[4])
{
  if (text.dHeight == 0.0)
  {
    for (int i = 0; i < 4; ++i)
      corners[i] = text.p;
    return;
  }
  const CSkedraTextBox box =
      CSkedraTextMetrics().GetBox(text.strText, text.dHeight, text.dWidthFactor, text.nAlignH, text.nAlignV);
  const double r = ToRadian(text.dAngle);
  const double cs = std::cos(r), sn = std::sin(r);
  const CDPoint local[4] = {CDPoint(box.dMinX, box.dMinY), CDPoint(box.dMaxX, box.dMinY),
                            CDPoint(box.dMaxX, box.dMaxY), CDPoint(box.dMinX, box.dMaxY)};
  for (int i = 0; i < 4; ++i)
    corners[i] =
        CDPoint(text.p.x + cs * local[i].x - sn * local[i].y, text.p.y + sn * local[i].x + cs * local[i].y);
}

CDPoint GetTextCentre(const CSkText& text)
{
  CDPoint corners[4];
  GetTextCorners(text, corners);
  return (corners[0] + corners[2]) * 0.5;
}

namespace
{

// Whether the angle (degrees) lies on the arc from start over the sweep.
bool OnSweep(double angle, double start, double sweep)
{
  // fmod keeps the sign of its first operand, so a negative result is lifted by one turn: angle 10
  // from start 350 gives -340, then 20.
  double d = std::fmod(angle - start, 360.0);
  if (d < 0.0)
    d += 360.0;
  return d <= sweep;
}

// The cosines and sines of the quadrant angles 0, 90, 180, 270 and 360 degrees, the very values
// ArcPoint takes there (the same angles in radians), computed once: most arcs start or end at one.
struct CQuadrantTrig
{
  double cos[5];
  double sin[5];
};

const CQuadrantTrig& QuadrantTrig()
{
  static const CQuadrantTrig trig = []
  {
    CQuadrantTrig t{};
    for (int q = 0; q < 5; ++q)
    {
      t.cos[q] = std::cos(ToRadian(90.0 * q));
      t.sin[q] = std::sin(ToRadian(90.0 * q));
    }
    return t;
  }();
  return trig;
}

// ArcPoint at the quadrant angle 90 q degrees (q from 0 to 4).
CDPoint QuadrantPoint(const CDPoint& c, double r, int q)
{
  const CQuadrantTrig& trig = QuadrantTrig();
  return CDPoint(c.x + r * trig.cos[q], c.y + r * trig.sin[q]);
}

// ArcPoint, from the table at a quadrant angle (not at -0, whose sine is -0).
CDPoint ArcEndPoint(const CDPoint& c, double r, double degrees)
{
  for (int q = 0; q < 5; ++q)
    if (degrees == 90.0 * q && !std::signbit(degrees))
      return QuadrantPoint(c, r, q);
  return ArcPoint(c, r, degrees);
}

// An arc is extreme at its ends or at a quadrant angle on its sweep. With start 45, sweep 90 and
// radius 10 round the origin the ends reach y = 7.07, and quadrant 90 (45 past the start) adds (0,
// 10). OnSweep expects a sweep that is not negative.
void AddArc(const CDPoint& c, double r, double start, double sweep, CSkedraExtent& ext)
{
  ext.Add(ArcEndPoint(c, r, start));
  ext.Add(ArcEndPoint(c, r, start + sweep));
  for (int q = 0; q < 4; ++q)
    if (OnSweep(90.0 * q, start, sweep))
      ext.Add(QuadrantPoint(c, r, q));
}

void AddEllipse(const CSkEllipse& e, CSkedraExtent& ext)
{
  const double sweep = GetEllipseSweep(e);
  ext.Add(EllipsePoint(e, e.dStart));
  ext.Add(EllipsePoint(e, e.dStart + sweep));
  const CDPoint minor = CDPoint(-e.major.y, e.major.x) * e.dRatio;
  // x and y are extreme where their derivatives vanish: tan t = minor / major per coordinate.
  const double tx = std::atan2(minor.x, e.major.x) * kDegreesPerRadian;
  const double ty = std::atan2(minor.y, e.major.y) * kDegreesPerRadian;
  // Each derivative vanishes twice per turn, half a turn apart, hence four candidates. Major (4,
  // 0) and minor (0, 2) give 0 and 180 for x, 90 and 270 for y; those off the sweep are left out.
  for (double t : {tx, tx + 180.0, ty, ty + 180.0})
    if (OnSweep(t, e.dStart, sweep))
      ext.Add(EllipsePoint(e, t));
}

void AddPolyline(const CSkPolyline& g, CSkedraExtent& ext)
{
  const std::size_t n = g.vertices.size();
  for (std::size_t i = 0; i < n; ++i)
  {
    const CSkPolyVertex& v = g.vertices[i];
    ext.Add(v.p);
    const bool hasNext = i + 1 < n || (g.bClosed && n > 1);
    if (!hasNext || (v.dStartWidth == 0.0 && v.dEndWidth == 0.0))
      continue;
    const CDPoint& q = g.vertices[(i + 1) % n].p;
    // Widths spread half to either side of the centre line: a segment from (0, 0) to (10, 0) of
    // width 2 also reaches y = -1 and y = 1.
    const CDPoint normal = (q - v.p).GetUnitVector().GetRotateCCW90();
    ext.Add(v.p + normal * (v.dStartWidth / 2.0));
    ext.Add(v.p - normal * (v.dStartWidth / 2.0));
    ext.Add(q + normal * (v.dEndWidth / 2.0));
    ext.Add(q - normal * (v.dEndWidth / 2.0));
  }
}

struct ExtentVisitor
{
  CSkedraExtent& ext;

  void operator()(const CSkLine& g) const
  {
    ext.Add(g.p1);
    ext.Add(g.p2);
  }
  void operator()(const CSkPolyline& g) const { AddPolyline(g, ext); }
  void operator()(const CSkArc& g) const { AddArc(g.c, g.r, g.dStart, g.dSweep, ext); }
  void operator()(const CSkCircle& g) const
  {
    ext.Add(g.c - CDPoint(g.r, g.r));
    ext.Add(g.c + CDPoint(g.r, g.r));
  }
  void operator()(const CSkEllipse& g) const { AddEllipse(g, ext); }
  void operator()(const CSkSolid& g) const
  {
    for (const CDPoint& p : g.p)
      ext.Add(p);
  }
  void operator()(const CSkHatch& g) const
  {
    for (const auto& loop : g.loops)
      for (const CDPoint& p : loop)
        ext.Add(p);
  }
  void operator()(const CSkPoint& g) const { ext.Add(g.p); }
  void operator()(const CSkText& g) const
  {
    CDPoint corners[4];
    GetTextCorners(g, corners);
    for (const CDPoint& p : corners)
      ext.Add(p);
  }
  void operator()(const CSkTerminator& g) const
  {
    // AddEntityExtent explodes with shapes off, which leaves terminators in place, so the visitor
    // asks for the drawn shape here and visits its pieces itself.
    std::vector<CSkGeometry> shape;
    GetTerminatorShape(g, shape);
    for (const CSkGeometry& s : shape)
      std::visit(*this, s);
  }
  void operator()(const CSkPicture& g) const
  {
    ext.Add(g.origin);
    ext.Add(g.origin + g.u);
    ext.Add(g.origin + g.v);
    ext.Add(g.origin + g.u + g.v);
  }
  // Inserts and semantic entities are exploded before the visit.
  template <class T> void operator()(const T&) const {}
};

} // namespace

void AddEntityExtent(const CSkedraEntity& entity, const CSkedraBlockTable& blocks, CSkedraExtent& extent)
{
  if (entity.IsSemantic() || entity.GetKind() == ESkedraKind::Insert)
  {
    std::vector<CSkedraEntity> parts;
    ExplodeToPrimitives(entity, blocks, false, parts);
    for (const CSkedraEntity& e : parts)
      std::visit(ExtentVisitor{extent}, e.geom);
    return;
  }
  std::visit(ExtentVisitor{extent}, entity.geom);
}
