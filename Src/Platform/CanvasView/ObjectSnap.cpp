// The snap search: every primitive near the point offers its candidate points of the requested kinds;
// the nearest candidate within the tolerance wins.
#include "ObjectSnap.h"

#include "Geometry/Explode.h"
#include "Geometry/Extent.h"
#include "Units/AngleUnits.h"

#include <cmath>
#include <vector>

namespace
{
// The shapes the search works on are plain segments and circles, so the snap rules below need no
// knowledge of entity kinds.
struct CSegment
{
  CDPoint a, b;
};

// A full circle is an arc with the default sweep of 360 degrees; dSweep < 360 is what marks a real
// arc with two ends.
struct CCircleShape
{
  CDPoint c;
  double r = 0.0;
  double dStart = 0.0; // degrees
  double dSweep = 360.0;
};

// The searched shapes of one primitive.
struct CShapes
{
  std::vector<CSegment> segments;
  std::vector<CCircleShape> circles;
};

double Distance(const CDPoint& p, const CDPoint& q)
{
  return std::hypot(p.x - q.x, p.y - q.y);
}

CDPoint OnCircle(const CCircleShape& c, double degrees)
{
  const double a = ToRadianPiFirst(degrees);
  return {c.c.x + c.r * std::cos(a), c.c.y + c.r * std::sin(a)};
}

// Whether the direction falls within the sweep, counted from dStart.
bool IsOnArc(const CCircleShape& c, double degrees)
{
  if (c.dSweep >= 360.0)
    return true;
  // fmod keeps the sign of its first operand, so a negative rest is lifted into 0..360. For an arc
  // from 350 sweeping 40, the angle 10 gives -340, then 20, which is on the arc.
  double d = std::fmod(degrees - c.dStart, 360.0);
  if (d < 0.0)
    d += 360.0;
  return d <= c.dSweep + 1e-9;
}

// Projects p onto the segment's line and clamps the foot to the segment. pT receives the parameter
// before clamping, so a caller can tell a true foot from an end point. A segment of zero length
// yields t = 0 and its point a.
CDPoint ClosestOnSegment(const CSegment& s, const CDPoint& p, double* pT = nullptr)
{
  const double dx = s.b.x - s.a.x;
  const double dy = s.b.y - s.a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0.0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2 : 0.0;
  if (pT)
    *pT = t;
  t = std::fmax(0.0, std::fmin(1.0, t));
  return {s.a.x + t * dx, s.a.y + t * dy};
}

// Splits one primitive into segments and circles; a kind not listed here adds nothing and so
// offers no snap.
void AddPrimitive(const CSkedraEntity& e, CShapes& shapes)
{
  if (const auto* line = e.As<CSkLine>())
    shapes.segments.push_back({line->p1, line->p2});
  else if (const auto* poly = e.As<CSkPolyline>())
  {
    const auto& v = poly->vertices;
    for (std::size_t i = 1; i < v.size(); ++i)
      shapes.segments.push_back({v[i - 1].p, v[i].p});
    // With two vertices the closing side would only repeat the single segment.
    if (poly->bClosed && v.size() > 2)
      shapes.segments.push_back({v.back().p, v.front().p});
  }
  else if (const auto* circle = e.As<CSkCircle>())
    shapes.circles.push_back({circle->c, circle->r});
  else if (const auto* arc = e.As<CSkArc>())
    shapes.circles.push_back({arc->c, arc->r, arc->dStart, arc->dSweep});
  else if (const auto* solid = e.As<CSkSolid>())
  {
    for (int i = 0; i < 4; ++i)
      shapes.segments.push_back({solid->p[i], solid->p[(i + 1) % 4]});
  }
}

// A cheap reject: the primitive's box grown by the tolerance misses the point.
bool IsNear(const CSkedraEntity& e, const CSkedraBlockTable& blocks, const CDPoint& p, double tol)
{
  CSkedraExtent box;
  AddEntityExtent(e, blocks, box);
  return !box.bEmpty && p.x >= box.dMinX - tol && p.x <= box.dMaxX + tol && p.y >= box.dMinY - tol &&
         p.y <= box.dMaxY + tol;
}

// Keeps the running best over all shapes and kinds. The strict comparison lets the first of two
// equally distant candidates win, so the order of the calls sets the priority. A NaN distance
// fails both tests.
void Offer(std::optional<CObjectSnapHit>& best, double& bestDistance, const CDPoint& candidate, DWORD kind,
           const CDPoint& p, double tol)
{
  const double d = Distance(candidate, p);
  if (d <= tol && d < bestDistance)
  {
    bestDistance = d;
    best = CObjectSnapHit{candidate, kind};
  }
}

// Solves s.a + u*r = t.a + v*q with cross products. For (0,0)-(4,0) and (1,-1)-(1,3), den is 16
// and u and v are 0.25, which gives (1,0). Parallel and zero-length segments have den 0 and give
// no point.
std::optional<CDPoint> Intersect(const CSegment& s, const CSegment& t)
{
  const double rx = s.b.x - s.a.x, ry = s.b.y - s.a.y;
  const double qx = t.b.x - t.a.x, qy = t.b.y - t.a.y;
  const double den = rx * qy - ry * qx;
  if (std::fabs(den) < 1e-12)
    return std::nullopt;
  const double u = ((t.a.x - s.a.x) * qy - (t.a.y - s.a.y) * qx) / den;
  const double v = ((t.a.x - s.a.x) * ry - (t.a.y - s.a.y) * rx) / den;
  // The slack keeps segments that just touch at an end from being lost to rounding.
  if (u < -1e-9 || u > 1 + 1e-9 || v < -1e-9 || v > 1 + 1e-9)
    return std::nullopt;
  return CDPoint(s.a.x + u * rx, s.a.y + u * ry);
}
} // namespace

std::optional<CObjectSnapHit> FindObjectSnap(const CSkedraBase& canvas, const CDPoint& p, double tol,
                                             DWORD mode, const CDPoint* pFrom)
{
  // Written as !(tol > 0.0) so that a NaN tolerance is refused too.
  if (mode == 0 || !(tol > 0.0) || !std::isfinite(p.x) || !std::isfinite(p.y))
    return std::nullopt;
  CShapes shapes;
  std::vector<CSkedraEntity> primitives;
  for (const CSkedraEntity& entity : canvas.GetEntities())
  {
    // The buffer is reused, so it is emptied before each entity.
    primitives.clear();
    ExplodeToPrimitives(entity, canvas.GetBlocks(), false, primitives);
    for (const CSkedraEntity& e : primitives)
      if (IsNear(e, canvas.GetBlocks(), p, tol))
        AddPrimitive(e, shapes);
  }

  std::optional<CObjectSnapHit> best;
  double bestDistance = tol;
  for (const CSegment& s : shapes.segments)
  {
    // Ends come before the nearest point: beyond the end of a segment both candidates coincide,
    // and the tie then reports the end.
    if (mode & kOsnapEnd)
    {
      Offer(best, bestDistance, s.a, kOsnapEnd, p, tol);
      Offer(best, bestDistance, s.b, kOsnapEnd, p, tol);
    }
    if (mode & kOsnapMiddle)
      Offer(best, bestDistance, {(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2}, kOsnapMiddle, p, tol);
    if (mode & kOsnapNear)
      Offer(best, bestDistance, ClosestOnSegment(s, p), kOsnapNear, p, tol);
    if ((mode & kOsnapPerpendicular) && pFrom)
    {
      double t = 0.0;
      const CDPoint foot = ClosestOnSegment(s, *pFrom, &t);
      // From (12,5) to (0,0)-(10,0) t is 1.2: the clamped foot (10,0) is not perpendicular and is
      // dropped.
      if (t >= 0.0 && t <= 1.0)
        Offer(best, bestDistance, foot, kOsnapPerpendicular, p, tol);
    }
  }
  for (const CCircleShape& c : shapes.circles)
  {
    if (mode & kOsnapCentre)
      Offer(best, bestDistance, c.c, kOsnapCentre, p, tol);
    if (mode & kOsnapQuadrant)
      for (double a : {0.0, 90.0, 180.0, 270.0})
        if (IsOnArc(c, a))
          Offer(best, bestDistance, OnCircle(c, a), kOsnapQuadrant, p, tol);
    // A full circle has no ends to offer.
    if ((mode & kOsnapEnd) && c.dSweep < 360.0)
    {
      Offer(best, bestDistance, OnCircle(c, c.dStart), kOsnapEnd, p, tol);
      Offer(best, bestDistance, OnCircle(c, c.dStart + c.dSweep), kOsnapEnd, p, tol);
    }
    if ((mode & kOsnapNear) && c.r > 0.0)
    {
      // The direction from the centre to p gives the nearest point of the circle; on an arc it
      // counts only within the sweep.
      const double a = ToDegreePiLast(std::atan2(p.y - c.c.y, p.x - c.c.x));
      if (IsOnArc(c, a))
        Offer(best, bestDistance, OnCircle(c, a), kOsnapNear, p, tol);
    }
  }
  // Tests each pair of segments once, which grows with the square of their number; the box test
  // above keeps that number down. Circles and arcs take no part.
  if (mode & kOsnapIntersection)
    for (std::size_t i = 0; i < shapes.segments.size(); ++i)
      for (std::size_t j = i + 1; j < shapes.segments.size(); ++j)
        if (const auto x = Intersect(shapes.segments[i], shapes.segments[j]))
          Offer(best, bestDistance, *x, kOsnapIntersection, p, tol);
  return best;
}
