// Trim regions of the canvas and the classification of points against them.
#include "Geometry/Region.h"

#include "Geometry/HatchLoops.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Builds trim regions and tells on which side of one a point lies. The factories set the kind and
// the fields that belong to it, and the other methods switch on the kind to read them. Classify
// works out a signed value and turns it into 0 within GetTolerance; Removes reads its sign.
// IsDegenerate is the check to make first, since a half-plane with p = q would divide by zero in
// Classify and an empty polygon has no front point for GetTolerance.
CSkedraRegion CSkedraRegion::Rect(const CDRect& rect)
{
  CSkedraRegion r;
  r.eKind = ESkedraRegionKind::Rect;
  r.dMinX = std::min(rect.left, rect.right);
  r.dMaxX = std::max(rect.left, rect.right);
  r.dMinY = std::min(rect.top, rect.bottom);
  r.dMaxY = std::max(rect.top, rect.bottom);
  return r;
}

CSkedraRegion CSkedraRegion::Circle(const CDPoint& centre, double radius)
{
  CSkedraRegion r;
  r.eKind = ESkedraRegionKind::Circle;
  r.centre = centre;
  r.dRadius = std::fabs(radius);
  return r;
}

CSkedraRegion CSkedraRegion::LeftOf(const CDPoint& p, const CDPoint& q)
{
  CSkedraRegion r;
  r.eKind = ESkedraRegionKind::HalfPlane;
  r.p = p;
  r.q = q;
  return r;
}

CSkedraRegion CSkedraRegion::Polygon(const std::vector<CDPoint>& points)
{
  CSkedraRegion r;
  r.eKind = ESkedraRegionKind::Polygon;
  r.polygon = points;
  // A closing point equal to the first is dropped.
  if (r.polygon.size() > 1 && r.polygon.front().x == r.polygon.back().x &&
      r.polygon.front().y == r.polygon.back().y)
    r.polygon.pop_back();
  return r;
}

namespace
{

bool Finite(const CDPoint& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

bool CSkedraRegion::IsDegenerate() const
{
  switch (eKind)
  {
  case ESkedraRegionKind::Rect:
    // The negated comparisons are true for NaN as well, which a plain <= would let through.
    return !(dMaxX > dMinX) || !(dMaxY > dMinY) || !std::isfinite(dMaxX - dMinX) ||
           !std::isfinite(dMaxY - dMinY);
  case ESkedraRegionKind::Circle:
    return !(dRadius > 0.0) || !std::isfinite(dRadius) || !Finite(centre);
  case ESkedraRegionKind::HalfPlane:
    return !Finite(p) || !Finite(q) || (p.x == q.x && p.y == q.y);
  case ESkedraRegionKind::Polygon:
  {
    if (polygon.size() < 3)
      return true;
    for (const CDPoint& pt : polygon)
      if (!Finite(pt))
        return true;
    return GetLoopArea(polygon) == 0.0;
  }
  }
  return true;
}

double CSkedraRegion::GetTolerance() const
{
  double size = 1.0;
  switch (eKind)
  {
  case ESkedraRegionKind::Rect:
    size = std::max(dMaxX - dMinX, dMaxY - dMinY);
    break;
  case ESkedraRegionKind::Circle:
    size = dRadius;
    break;
  case ESkedraRegionKind::HalfPlane:
    // Rounding grows with the distance from the origin as well as with the length of p -> q, so
    // the coordinates count too: p (1000, 0) and q (1001, 0) give a size of 1001 and a tolerance
    // of about 1e-6.
    size = std::max({(q - p).GetLength(), std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y)});
    break;
  case ESkedraRegionKind::Polygon:
  {
    double minX = polygon.front().x, maxX = minX, minY = polygon.front().y, maxY = minY;
    for (const CDPoint& pt : polygon)
    {
      minX = std::min(minX, pt.x);
      maxX = std::max(maxX, pt.x);
      minY = std::min(minY, pt.y);
      maxY = std::max(maxY, pt.y);
    }
    size = std::max(maxX - minX, maxY - minY);
    break;
  }
  }
  return 1e-9 * std::max(size, 1e-300);
}

double CSkedraRegion::Classify(const CDPoint& x) const
{
  const double tol = GetTolerance();
  double value = 0.0;
  switch (eKind)
  {
  case ESkedraRegionKind::Rect:
    // The nearest side decides: in a rectangle of 0 to 10 by 0 to 4 the point (3, 1) gives min(3,
    // 7, 1, 3) = 1. Beyond a corner the value is the larger overshoot, not the true distance: (-3,
    // -4) gives -4.
    value = std::min({x.x - dMinX, dMaxX - x.x, x.y - dMinY, dMaxY - x.y});
    break;
  case ESkedraRegionKind::Circle:
    value = dRadius - (x - centre).GetLength();
    break;
  case ESkedraRegionKind::HalfPlane:
  {
    const CDPoint d = q - p;
    // The cross product over the length of p -> q is the signed distance to the line, positive on
    // the left: p (0, 0), q (2, 0) and the point (5, 3) give 6 / 2 = 3.
    value = (d.x * (x.y - p.y) - d.y * (x.x - p.x)) / d.GetLength();
    break;
  }
  case ESkedraRegionKind::Polygon:
  {
    // -1 marks that no edge has been measured yet, as a distance is not negative.
    double nearest = -1.0;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i)
    {
      const double dist = GetSegmentDistance(x, polygon[i], polygon[(i + 1) % n]);
      if (nearest < 0.0 || dist < nearest)
        nearest = dist;
    }
    const bool inside = IsInsideLoop(x, polygon);
    value = inside ? nearest : -nearest;
    break;
  }
  }
  return std::fabs(value) <= tol ? 0.0 : value;
}

bool CSkedraRegion::Removes(const CDPoint& point, ETrimMode mode) const
{
  const double c = Classify(point);
  return mode == ETrimMode::RemoveInside ? c > 0.0 : c < 0.0;
}

std::vector<CDPoint> CSkedraRegion::GetBoundaryPolygon() const
{
  switch (eKind)
  {
  case ESkedraRegionKind::Rect:
    return {CDPoint(dMinX, dMinY), CDPoint(dMaxX, dMinY), CDPoint(dMaxX, dMaxY), CDPoint(dMinX, dMaxY)};
  case ESkedraRegionKind::Circle:
  {
    std::vector<CDPoint> pts;
    constexpr int kChords = 128;
    // The points run counter-clockwise, like the rectangle's corners, and stop one step short of
    // the full turn so that the first is not repeated.
    for (int i = 0; i < kChords; ++i)
    {
      const double t = 2.0 * std::numbers::pi * i / kChords;
      pts.emplace_back(centre.x + dRadius * std::cos(t), centre.y + dRadius * std::sin(t));
    }
    return pts;
  }
  case ESkedraRegionKind::Polygon:
    return polygon;
  default:
    return {};
  }
}
