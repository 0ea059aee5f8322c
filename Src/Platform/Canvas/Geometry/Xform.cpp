// The similarity transforms of a canvas and their effect on each entity kind.
#include "Geometry/Xform.h"

#include "Units/AngleUnits.h"

#include <cmath>

// Builds similarity transforms and applies them to entities in place. Each factory fills the
// matrix together with the flags that describe it, and the two must agree, because the visitor
// below reads both. Points go through Apply, direction vectors through ApplyVector, which leaves
// out the move, and lengths are multiplied by dScale. Most stored angles are worked out from
// dRotation and the mirror flags instead of the matrix. TransformEntity is the entry point: it
// visits the geometry, then adjusts the line type scale.
CSkXform CSkXform::Translate(double dx, double dy)
{
  CSkXform x;
  x.tx = dx;
  x.ty = dy;
  return x;
}

CSkXform CSkXform::Rotate(double radians, double cx, double cy)
{
  // The move part is chosen so that the centre maps onto itself. A quarter turn about (10, 0)
  // gives tx = 10 and ty = -10, so (12, 0) lands on (10, 2).
  CSkXform x;
  const double cs = std::cos(radians), sn = std::sin(radians);
  x.a = cs;
  x.b = -sn;
  x.c = sn;
  x.d = cs;
  x.tx = cx - (cs * cx - sn * cy);
  x.ty = cy - (sn * cx + cs * cy);
  x.dRotation = radians * kDegreesPerRadian;
  return x;
}

CSkXform CSkXform::Mirror(double v, bool vertical)
{
  CSkXform x;
  x.bMirror = true;
  x.bVertical = vertical;
  // Reflection about v is x' = 2v - x: with v = 5, 3 goes to 7.
  if (vertical)
  {
    x.a = -1.0;
    x.tx = 2.0 * v;
  }
  else
  {
    x.d = -1.0;
    x.ty = 2.0 * v;
  }
  return x;
}

CSkXform CSkXform::Scale(double factor)
{
  CSkXform x;
  x.a = factor;
  x.d = factor;
  x.dScale = factor;
  return x;
}

void CSkXform::ApplyToText(double& angle, int& alignH) const
{
  if (!bMirror)
  {
    angle += dRotation;
    return;
  }
  angle = -angle;
  // A text at 30 degrees mirrored about a vertical line would run towards 150, upside down. The
  // angle -30 lies on the same line but reads the other way, so the anchored end changes sides;
  // centred text (1) has no side to change.
  if (bVertical && alignH != 1)
    alignH = alignH == 0 ? 2 : 0;
}

void NormalizeArc(double& start, double& sweep)
{
  // This comes before the clamp so that a sweep of -400 also ends as a full circle. Start 90 with
  // sweep -30 becomes start 60 with sweep 30.
  if (sweep < 0.0)
  {
    start += sweep;
    sweep = -sweep;
  }
  if (sweep >= 360.0)
    sweep = 360.0;
  // fmod keeps the sign of its first argument, so -30 stays -30 here and needs the 360 added
  // below.
  start = std::fmod(start, 360.0);
  if (start < 0.0)
    start += 360.0;
  // A tiny negative start plus 360 can round to exactly 360, which is outside the half-open range.
  if (start >= 360.0)
    start = 0.0;
}

double GetEllipseSweep(const CSkEllipse& e)
{
  double sweep = e.dEnd - e.dStart;
  // A difference of minus infinity would keep the loop below from ever ending.
  if (!std::isfinite(sweep))
    return 360.0;
  if (sweep > 360.0)
    sweep = std::fmod(sweep, 360.0);
  // Start 270 and end 90 give -180, then 180. A difference of 720 is reduced to 0 above and
  // becomes a full 360 here.
  while (sweep <= 0.0)
    sweep += 360.0;
  return sweep;
}

namespace
{

// The direction angle (degrees) of a transformed direction angle.
double MapDirection(const CSkXform& x, double degrees)
{
  const CDPoint v = x.ApplyVector(CDPoint(std::cos(ToRadian(degrees)), std::sin(ToRadian(degrees))));
  return std::atan2(v.y, v.x) * kDegreesPerRadian;
}

void ApplyToPlacement(CSkPlacement& place, const CSkXform& x)
{
  // The product needs the old values throughout: place.a is overwritten before the row for place.c
  // reads it.
  const CSkPlacement old = place;
  place.a = x.a * old.a + x.b * old.c;
  place.b = x.a * old.b + x.b * old.d;
  place.c = x.c * old.a + x.d * old.c;
  place.d = x.c * old.b + x.d * old.d;
  place.tx = x.a * old.tx + x.b * old.ty + x.tx;
  place.ty = x.c * old.tx + x.d * old.ty + x.ty;
  // These are toggles, so a second mirror of the same sort restores the sign, the offset and the
  // alignment.
  if (x.bMirror)
  {
    place.nTextSign = -place.nTextSign;
    place.dTextOffset = -place.dTextOffset;
    if (x.bVertical)
      place.bAlignSwap = !place.bAlignSwap;
  }
  else
    place.dTextOffset += x.dRotation;
}

void ScaleSnap(CSkDimSnap& s, double f)
{
  s.dScale *= f;
}

struct TransformVisitor
{
  const CSkXform& x;
  // Initialised from x, so it must stay declared after it.
  const double f = x.dScale;

  void operator()(CSkLine& g) const
  {
    g.p1 = x.Apply(g.p1);
    g.p2 = x.Apply(g.p2);
  }
  void operator()(CSkPolyline& g) const
  {
    for (CSkPolyVertex& v : g.vertices)
    {
      v.p = x.Apply(v.p);
      v.dStartWidth *= f;
      v.dEndWidth *= f;
    }
  }
  void operator()(CSkArc& g) const
  {
    g.c = x.Apply(g.c);
    g.r *= f;
    // Reflection reverses the direction of travel, so the old end becomes the new start. Start 30
    // with sweep 60 becomes start 90 about a vertical line, and -90, normalised to 270, about a
    // horizontal one.
    if (x.bMirror)
      g.dStart = x.bVertical ? 180.0 - g.dStart - g.dSweep : -g.dStart - g.dSweep;
    else
      g.dStart += x.dRotation;
    NormalizeArc(g.dStart, g.dSweep);
  }
  void operator()(CSkCircle& g) const
  {
    g.c = x.Apply(g.c);
    g.r *= f;
  }
  void operator()(CSkEllipse& g) const
  {
    g.c = x.Apply(g.c);
    g.major = x.ApplyVector(g.major);
    if (x.bMirror)
    {
      // A reflection reverses the sense of the parameter: t becomes -t.
      const double start = g.dStart;
      g.dStart = -g.dEnd;
      g.dEnd = -start;
    }
  }
  void operator()(CSkSolid& g) const
  {
    for (CDPoint& p : g.p)
      p = x.Apply(p);
  }
  void operator()(CSkHatch& g) const
  {
    for (auto& loop : g.loops)
      for (CDPoint& p : loop)
        p = x.Apply(p);
    g.dDimScale *= f;
  }
  void operator()(CSkPoint& g) const { g.p = x.Apply(g.p); }
  void operator()(CSkText& g) const
  {
    g.p = x.Apply(g.p);
    g.dHeight *= f;
    x.ApplyToText(g.dAngle, g.nAlignH);
  }
  void operator()(CSkTerminator& g) const
  {
    g.p = x.Apply(g.p);
    g.dSize *= f;
    g.dAngle = MapDirection(x, g.dAngle);
  }
  void operator()(CSkInsert& g) const
  {
    g.p = x.Apply(g.p);
    g.dScaleX *= f;
    g.dScaleY *= f;
    if (x.bMirror)
    {
      // The mirror is expressed as a negative x scale followed by a turn. A horizontal mirror
      // equals a vertical one plus a half turn, hence 180 - angle: 30 becomes -30 or 150.
      g.dAngle = x.bVertical ? -g.dAngle : 180.0 - g.dAngle;
      g.dScaleX = -g.dScaleX;
    }
    else
      g.dAngle += x.dRotation;
  }
  void operator()(CSkChain& g) const
  {
    // Scaling the data and only the move part of the placement is enough, since A(fp) + ft = f(Ap
    // + t). The placement's matrix thus never picks up a scale.
    if (f != 1.0)
    {
      g.start = g.start * f;
      for (CSkChainStep& s : g.steps)
        s.dLength *= f;
      ScaleSnap(g.style, f);
      g.place.tx *= f;
      g.place.ty *= f;
      return;
    }
    ApplyToPlacement(g.place, x);
  }
  void operator()(CSkLeader& g) const
  {
    if (f != 1.0)
    {
      g.p = g.p * f;
      g.dRise *= f;
      g.dShelf *= f;
      ScaleSnap(g.style, f);
      g.place.tx *= f;
      g.place.ty *= f;
      return;
    }
    ApplyToPlacement(g.place, x);
  }
  void operator()(CSkPicture& g) const
  {
    g.origin = x.Apply(g.origin);
    g.u = x.ApplyVector(g.u);
    g.v = x.ApplyVector(g.v);
  }
  void operator()(CSkTextCircle& g) const
  {
    g.c = x.Apply(g.c);
    g.dRadius *= f;
    g.dTextHeight *= f;
    // A dummy centred alignment, which ApplyToText leaves alone; only the angle is wanted.
    int align = 1;
    x.ApplyToText(g.dAngle, align);
  }
  void operator()(CSkBreakMark& g) const
  {
    g.p1 = x.Apply(g.p1);
    g.p2 = x.Apply(g.p2);
    g.dHalfHeight *= f;
    if (x.bMirror)
      g.nSense = -g.nSense;
  }
};

} // namespace

void TransformEntity(CSkedraEntity& entity, const CSkXform& xform)
{
  std::visit(TransformVisitor{xform}, entity.geom);
  if (xform.dScale != 1.0)
    entity.attr.dLTScale *= xform.dScale;
}
