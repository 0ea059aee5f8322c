// General affine maps of the plane and their effect on primitive entities.
#include "Geometry/Affine.h"

#include "Geometry/Xform.h"
#include "Units/AngleUnits.h"

#include <cmath>
#include <utility>

// Builds affine maps, chains them and applies them to primitives in place. ForInsert makes the map
// of one insert, and After multiplies two maps so that the argument acts first, which is how
// nested inserts add up. TransformPrimitiveAffine handles arcs and circles itself, because they
// may have to become ellipses, and sends the other kinds through AffineVisitor.
// MakeEllipseFromConjugate serves both routes whenever an ellipse results.
CSkAffine CSkAffine::After(const CSkAffine& o) const
{
  CSkAffine r;
  r.a = a * o.a + b * o.c;
  r.b = a * o.b + b * o.d;
  r.c = c * o.a + d * o.c;
  r.d = c * o.b + d * o.d;
  r.tx = a * o.tx + b * o.ty + tx;
  r.ty = c * o.tx + d * o.ty + ty;
  return r;
}

bool CSkAffine::IsSimilarity() const
{
  // Columns of equal length and perpendicular, within rounding.
  const double l1 = a * a + c * c, l2 = b * b + d * d, dot = a * b + c * d;
  // The tolerance is relative to the longer squared column, so it works alike for tiny and huge
  // scales. Scales 2 and -2 pass with 4 and 4, scales 2 and 1 fail with 4 and 1, and the zero map
  // fails on scale > 0.
  const double scale = std::max(l1, l2);
  return scale > 0.0 && std::fabs(l1 - l2) <= 1e-12 * scale && std::fabs(dot) <= 1e-12 * scale;
}

CSkAffine CSkAffine::ForInsert(const CSkInsert& insert, const CDPoint& base)
{
  const double r = ToRadian(insert.dAngle);
  const double cs = std::cos(r), sn = std::sin(r);
  CSkAffine m;
  m.a = cs * insert.dScaleX;
  m.b = -sn * insert.dScaleY;
  m.c = sn * insert.dScaleX;
  m.d = cs * insert.dScaleY;
  // The translation is chosen so that the base point lands on the insertion point. With base
  // (10,0), scales 2, angle 90 and insertion point (100,100), shifted is (0,20) and the
  // translation (100,80).
  const CDPoint shifted = m.ApplyVector(base);
  m.tx = insert.p.x - shifted.x;
  m.ty = insert.p.y - shifted.y;
  return m;
}

CSkEllipse MakeEllipseFromConjugate(const CDPoint& c, const CDPoint& u, const CDPoint& v, double t0,
                                    double t1)
{
  // E(t) = c + U cos t + V sin t; the principal axes lie at the t where U'·V' = 0.
  const double uu = u.x * u.x + u.y * u.y, vv = v.x * v.x + v.y * v.y, uv = u.x * v.x + u.y * v.y;
  // Setting that dot product to zero gives tan(2t) = 2uv / (uu - vv). atan2 also covers uu = vv,
  // and for a circle it returns 0, which leaves U and V as the axes.
  const double shift = 0.5 * std::atan2(2.0 * uv, uu - vv);
  const double cs = std::cos(shift), sn = std::sin(shift);
  CDPoint major(u.x * cs + v.x * sn, u.y * cs + v.y * sn);
  CDPoint minor(-u.x * sn + v.x * cs, -u.y * sn + v.y * cs);
  double offset = shift * kDegreesPerRadian; // t = t' + offset on the new axes
  // In exact arithmetic the angle from atan2 already makes major the longer axis. On a near circle
  // rounding can tip the balance, and the swap keeps the ratio at 1 or below.
  if (minor.GetLength() > major.GetLength())
  {
    // Swap so that the major axis is the longer one: t' = t'' + 90.
    const CDPoint oldMajor = major;
    major = minor;
    minor = CDPoint(-oldMajor.x, -oldMajor.y);
    offset += 90.0;
  }
  CSkEllipse e;
  e.c = c;
  e.major = major;
  const double majorLength = major.GetLength();
  // If both diameters collapse to zero, the ratio falls back to 1 instead of dividing by zero.
  e.dRatio = majorLength > 0.0 ? minor.GetLength() / majorLength : 1.0;
  const bool full = t1 - t0 >= 360.0;
  // The minor axis runs clockwise of the major one when the map reversed the orientation.
  const double cross = major.x * minor.y - major.y * minor.x;
  // The record stores only the major axis and a ratio, so its minor axis is taken as
  // counterclockwise of the major one. When it really runs clockwise, the parameter changes sign
  // and the ends trade places: 0 to 90 with offset 0 becomes -90 to 0.
  if (cross >= 0.0)
  {
    e.dStart = t0 - offset;
    e.dEnd = t1 - offset;
  }
  else
  {
    e.dStart = -(t1 - offset);
    e.dEnd = -(t0 - offset);
  }
  if (full)
  {
    e.dStart = 0.0;
    e.dEnd = 360.0;
  }
  return e;
}

namespace
{

double Length(const CDPoint& v)
{
  return std::hypot(v.x, v.y);
}

// Changes the visited record in place. Kinds without an overload of their own fall to the empty
// template, so a new primitive kind would compile but stay unmoved until it gets one.
struct AffineVisitor
{
  const CSkAffine& m;
  // The geometric mean of the two scales, for sizes that have no direction: scales 4 and 1 give 2.
  // It is initialized from m and so must be declared after it.
  const double widthScale = std::sqrt(std::fabs(m.Det()));

  void operator()(CSkLine& g) const
  {
    g.p1 = m.Apply(g.p1);
    g.p2 = m.Apply(g.p2);
  }
  void operator()(CSkPolyline& g) const
  {
    for (CSkPolyVertex& v : g.vertices)
    {
      v.p = m.Apply(v.p);
      v.dStartWidth *= widthScale;
      v.dEndWidth *= widthScale;
    }
  }
  void operator()(CSkPoint& g) const { g.p = m.Apply(g.p); }
  void operator()(CSkSolid& g) const
  {
    for (CDPoint& p : g.p)
      p = m.Apply(p);
  }
  void operator()(CSkHatch& g) const
  {
    for (auto& loop : g.loops)
      for (CDPoint& p : loop)
        p = m.Apply(p);
    g.dDimScale *= widthScale;
  }
  void operator()(CSkEllipse& g) const
  {
    const CDPoint minor = CDPoint(-g.major.y, g.major.x) * g.dRatio;
    const double sweep = GetEllipseSweep(g);
    g = MakeEllipseFromConjugate(m.Apply(g.c), m.ApplyVector(g.major), m.ApplyVector(minor), g.dStart,
                                 g.dStart + sweep);
  }
  void operator()(CSkText& g) const
  {
    const double r = ToRadian(g.dAngle);
    const CDPoint dir = m.ApplyVector(CDPoint(std::cos(r), std::sin(r)));
    const CDPoint up = m.ApplyVector(CDPoint(-std::sin(r), std::cos(r)));
    g.p = m.Apply(g.p);
    const double upLength = Length(up), dirLength = Length(dir);
    // Height follows the up direction, and the width factor takes up the rest: scales 2 and 1 on a
    // level text keep the height and double the factor. A map that flattens the up direction
    // leaves the factor alone and makes the height 0.
    if (upLength > 0.0)
      g.dWidthFactor *= dirLength / upLength;
    g.dHeight *= upLength;
    g.dAngle = std::atan2(dir.y, dir.x) * kDegreesPerRadian;
    // A mirroring map keeps texts readable: a text that would read backwards turns half a turn and
    // swaps its left and right alignment (as the canvas's own mirror does).
    if (m.Det() < 0.0 && (g.dAngle > 90.0 || g.dAngle <= -90.0))
    {
      // Mirroring left to right turns a level text to 180 degrees, which becomes 360 here, and
      // left alignment 0 becomes right alignment 2. Centred texts keep alignment 1.
      g.dAngle += 180.0;
      if (g.nAlignH != 1)
        g.nAlignH = g.nAlignH == 0 ? 2 : 0;
    }
  }
  void operator()(CSkTerminator& g) const
  {
    const double r = ToRadian(g.dAngle);
    const CDPoint dir = m.ApplyVector(CDPoint(std::cos(r), std::sin(r)));
    g.p = m.Apply(g.p);
    g.dSize *= widthScale;
    g.dAngle = std::atan2(dir.y, dir.x) * kDegreesPerRadian;
  }
  void operator()(CSkPicture& g) const
  {
    g.origin = m.Apply(g.origin);
    g.u = m.ApplyVector(g.u);
    g.v = m.ApplyVector(g.v);
  }
  // Arcs and circles are handled before the visit; inserts and semantic entities never reach it.
  template <class T> void operator()(T&) const {}
};

} // namespace

void TransformPrimitiveAffine(CSkedraEntity& entity, const CSkAffine& map)
{
  if (CSkArc* arc = entity.As<CSkArc>())
  {
    const double r = ToRadian(arc->dStart);
    // u is the radius to the arc's start and v is u turned by 90 degrees, so on the ellipse route
    // the parameter runs from 0 to the sweep whatever dStart is.
    const CDPoint u = CDPoint(std::cos(r), std::sin(r)) * arc->r;
    const CDPoint v = CDPoint(-std::sin(r), std::cos(r)) * arc->r;
    if (map.IsSimilarity())
    {
      const CDPoint mu = map.ApplyVector(u);
      CSkArc out;
      out.c = map.Apply(arc->c);
      out.r = Length(mu);
      out.dStart = std::atan2(mu.y, mu.x) * kDegreesPerRadian;
      out.dSweep = arc->dSweep;
      // A reflection reverses the direction of travel, so the mapped start point becomes the end.
      // An arc from 0 with sweep 90, mirrored in the x axis, starts at -90.
      if (map.Det() < 0.0)
        out.dStart -= out.dSweep;
      NormalizeArc(out.dStart, out.dSweep);
      *arc = out;
    }
    else
      entity.geom = MakeEllipseFromConjugate(map.Apply(arc->c), map.ApplyVector(u), map.ApplyVector(v), 0.0,
                                             arc->dSweep);
    return;
  }
  if (CSkCircle* circle = entity.As<CSkCircle>())
  {
    // A filled circle stays a circle under any map and only takes the mean scale, so scales 4 and
    // 1 double its radius.
    if (map.IsSimilarity() || circle->bFilled)
    {
      circle->c = map.Apply(circle->c);
      circle->r *= std::sqrt(std::fabs(map.Det()));
    }
    else
      entity.geom = MakeEllipseFromConjugate(map.Apply(circle->c), map.ApplyVector(CDPoint(circle->r, 0.0)),
                                             map.ApplyVector(CDPoint(0.0, circle->r)), 0.0, 360.0);
    return;
  }
  std::visit(AffineVisitor{map}, entity.geom);
  entity.attr.dLTScale *= std::sqrt(std::fabs(map.Det()));
}
