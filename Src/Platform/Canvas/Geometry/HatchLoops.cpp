// Closed loops of points: cleaning, area, the even-odd inside test and segment distances.
#include "Geometry/HatchLoops.h"

#include "Model/PointEquality.h"

#include <algorithm>
#include <cmath>

// Prepares and measures closed loops, in which the wrapping index joins the last point to the
// first without a repeated closing point. CleanHatchLoops drops repeats and then uses GetLoopArea
// to sort out flat loops; the inside test and the segment distance work on their own.
double GetLoopArea(const std::vector<CDPoint>& loop)
{
  double area = 0.0;
  for (std::size_t i = 0; i < loop.size(); ++i)
  {
    const CDPoint& a = loop[i];
    const CDPoint& b = loop[(i + 1) % loop.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2.0;
}

bool CleanHatchLoops(const std::vector<std::vector<CDPoint>>& loops,
                     std::vector<std::vector<CDPoint>>& cleaned)
{
  cleaned.clear();
  for (const std::vector<CDPoint>& loop : loops)
  {
    std::vector<CDPoint> points;
    for (const CDPoint& p : loop)
    {
      if (!std::isfinite(p.x) || !std::isfinite(p.y))
      {
        cleaned.clear();
        return false;
      }
      if (points.empty() || !(points.back() == p))
        points.push_back(p);
    }
    // Closing points go before the count, so a triangle stored as four points is left with three,
    // and a loop of two distinct points is dropped.
    while (points.size() > 1 && points.front() == points.back())
      points.pop_back();
    if (points.size() >= 3 && GetLoopArea(points) != 0.0)
      cleaned.push_back(std::move(points));
  }
  return true;
}

bool IsInsideLoop(const CDPoint& x, const std::vector<CDPoint>& loop)
{
  bool inside = false;
  // Edges with both ends on the same side of the height x.y are skipped, horizontal ones included,
  // so the divisor is not zero.
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
    if ((loop[i].y > x.y) != (loop[j].y > x.y) &&
        x.x < (loop[j].x - loop[i].x) * (x.y - loop[i].y) / (loop[j].y - loop[i].y) + loop[i].x)
      inside = !inside;
  return inside;
}

double GetSegmentDistance(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
  const CDPoint ab = b - a;
  const double len2 = ab.x * ab.x + ab.y * ab.y;
  double t = len2 > 0.0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return (p - (a + ab * t)).GetLength();
}
