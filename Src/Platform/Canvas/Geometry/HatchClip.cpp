// Polygonal clipping of hatch boundaries by a trim region: keep-inside clips against the region's
// convex pieces, remove-inside subtracts them (half-planes, or an ear-clipped triangulation).
#include "Geometry/Trim.h"

#include "Geometry/HatchLoops.h"

#include <cmath>

namespace
{

// The half-plane left of the directed line through o along d.
struct HalfPlane
{
  CDPoint o, d;
};
using Convex = std::vector<HalfPlane>;
using Loop = std::vector<CDPoint>;

double Cross(const CDPoint& u, const CDPoint& v)
{
  return u.x * v.y - u.y * v.x;
}

// Sutherland-Hodgman against one half-plane; the start of an untouched loop is kept.
Loop ClipBy(const Loop& loop, const HalfPlane& h)
{
  Loop out;
  const std::size_t n = loop.size();
  const auto side = [&h](const CDPoint& p) { return Cross(h.d, p - h.o); };
  for (std::size_t i = 0; i < n; ++i)
  {
    const CDPoint& cur = loop[i];
    const CDPoint& next = loop[(i + 1) % n];
    const double sc = side(cur), sn = side(next);
    if (sc >= 0.0)
      out.push_back(cur);
    if ((sc >= 0.0) != (sn >= 0.0) && sc != sn)
    {
      const double t = sc / (sc - sn);
      if (t > 0.0 && t < 1.0)
        out.push_back(cur + (next - cur) * t);
    }
  }
  return out;
}

HalfPlane Reversed(const HalfPlane& h)
{
  return {h.o, CDPoint(-h.d.x, -h.d.y)};
}

Convex FromCcwPolygon(const Loop& poly)
{
  Convex c;
  for (std::size_t i = 0; i < poly.size(); ++i)
    c.push_back({poly[i], poly[(i + 1) % poly.size()] - poly[i]});
  return c;
}

bool IsConvexCcw(const Loop& poly)
{
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Cross(poly[(i + 1) % n] - poly[i], poly[(i + 2) % n] - poly[(i + 1) % n]) < 0.0)
      return false;
  return true;
}

bool InTriangle(const CDPoint& p, const CDPoint& a, const CDPoint& b, const CDPoint& c)
{
  return Cross(b - a, p - a) >= 0.0 && Cross(c - b, p - b) >= 0.0 && Cross(a - c, p - c) >= 0.0;
}

// Ear clipping of a counter-clockwise simple polygon; a remainder that has no ear (a self-crossing
// outline) is returned as one last piece.
std::vector<Loop> Triangulate(Loop poly)
{
  std::vector<Loop> triangles;
  while (poly.size() > 3)
  {
    const std::size_t n = poly.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i)
    {
      const CDPoint& a = poly[(i + n - 1) % n];
      const CDPoint& b = poly[i];
      const CDPoint& c = poly[(i + 1) % n];
      if (Cross(b - a, c - b) <= 0.0)
        continue;
      bool ear = true;
      for (std::size_t k = 0; k < n && ear; ++k)
        if (k != i && k != (i + n - 1) % n && k != (i + 1) % n && InTriangle(poly[k], a, b, c))
          ear = false;
      if (!ear)
        continue;
      triangles.push_back({a, b, c});
      poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped)
      break;
  }
  triangles.push_back(poly);
  return triangles;
}

std::vector<Convex> ConvexPieces(const CSkedraRegion& region)
{
  if (region.eKind == ESkedraRegionKind::HalfPlane)
    return {Convex{{region.p, region.q - region.p}}};
  Loop poly = region.GetBoundaryPolygon();
  if (GetLoopArea(poly) < 0.0)
    poly = Loop(poly.rbegin(), poly.rend());
  if (IsConvexCcw(poly))
    return {FromCcwPolygon(poly)};
  std::vector<Convex> pieces;
  for (const Loop& t : Triangulate(poly))
    pieces.push_back(FromCcwPolygon(t));
  return pieces;
}

// Whether any edge of the loop crosses or touches the region's boundary.
bool CrossesBoundary(const Loop& loop, const CSkedraRegion& region)
{
  for (std::size_t i = 0; i < loop.size(); ++i)
  {
    const CDPoint& a = loop[i];
    const CDPoint& b = loop[(i + 1) % loop.size()];
    if (!GetSegmentCrossings(a, b, region).empty() || region.Classify(a) == 0.0)
      return true;
  }
  return false;
}

} // namespace

bool ClipHatchLoops(std::vector<std::vector<CDPoint>>& loops, const CSkedraRegion& region, ETrimMode mode)
{
  const double minArea = region.GetTolerance() * region.GetTolerance();
  const std::vector<Convex> pieces = ConvexPieces(region);
  const std::vector<CDPoint> boundary = region.GetBoundaryPolygon();
  const CDPoint regionPoint = boundary.empty() ? region.p : boundary.front();
  std::vector<Loop> result;
  bool changed = false;
  for (const Loop& loop : loops)
  {
    if (loop.size() < 3)
    {
      changed = true;
      continue;
    }
    if (!CrossesBoundary(loop, region))
    {
      const bool inside = region.Classify(loop.front()) > 0.0;
      const bool regionWithin = !boundary.empty() && IsInsideLoop(regionPoint, loop);
      if (inside)
      {
        // Wholly inside the region: kept as it is or removed.
        if (mode == ETrimMode::KeepInside)
          result.push_back(loop);
        else
          changed = true;
        continue;
      }
      if (!regionWithin)
      {
        // Wholly outside and not around the region.
        if (mode == ETrimMode::RemoveInside)
          result.push_back(loop);
        else
          changed = true;
        continue;
      }
    }
    changed = true;
    std::vector<Loop> parts;
    if (mode == ETrimMode::KeepInside)
    {
      for (const Convex& piece : pieces)
      {
        Loop clipped = loop;
        for (const HalfPlane& h : piece)
          if (!clipped.empty())
            clipped = ClipBy(clipped, h);
        parts.push_back(std::move(clipped));
      }
    }
    else
    {
      parts.push_back(loop);
      for (const Convex& piece : pieces)
      {
        std::vector<Loop> next;
        for (const Loop& part : parts)
        {
          // part minus the convex piece: outside edge i while inside edges 0 .. i-1.
          Loop inner = part;
          for (const HalfPlane& h : piece)
          {
            if (inner.size() < 3)
              break;
            next.push_back(ClipBy(inner, Reversed(h)));
            inner = ClipBy(inner, h);
          }
        }
        parts = std::move(next);
      }
    }
    for (Loop& part : parts)
      if (part.size() >= 3 && std::fabs(GetLoopArea(part)) > minArea)
        result.push_back(std::move(part));
  }
  if (changed)
    loops = std::move(result);
  return changed;
}
