// Orientation of plane polygons by their summed turning, and the removal of concave corners.
#include "Polygon/PolygonOrientation.h"

#include "Plane/Angles.h"
#include "Plane/XyProducts.h"
#include "Polygon/PolygonCorners.h"
#include "Text/Rounding.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace
{

// A corner counts as turning the polygon's way only above this cross product of its unit edges.
constexpr double kConvexTurn = 1e-10;

} // namespace

int GetXyPolygonDirection(const CDPointArray& points)
{
  const INT_PTR n = points.GetSize();
  // The directions of the edges; a repeated point has no edge and no turn of its own.
  std::vector<CDPoint> edges;
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CDPoint u = (points[CyclicIndex(i + 1, n)] - points[i]).GetUnitVector();
    if (!IsXyZero(u))
      edges.push_back(u);
  }
  double sum = 0.0;
  bool turns = false;
  const CDPoint origin;
  for (std::size_t i = 0; i < edges.size(); ++i)
  {
    const CDPoint& prev = edges[(i + edges.size() - 1) % edges.size()];
    const CDPoint& cur = edges[i];
    // Edges along one line only reverse (±π each way) and give no orientation.
    if (XyCross(prev, cur) != 0.0)
      turns = true;
    sum += GetXyAngleAtPoint(prev, origin, cur);
  }
  if (!turns)
    return 0;
  const int k = static_cast<int>(RoundHalfUp(sum / (2.0 * std::numbers::pi), 0));
  return std::abs(k) == 1 ? k : 0;
}

void RemoveXyConcavePoints(CDPointArray& points)
{
  const int s = GetXyPolygonDirection(points);
  if (s == 0)
    return;
  INT_PTR i = 0;
  while (points.GetSize() > 0 && i < points.GetSize())
  {
    const INT_PTR n = points.GetSize();
    const INT_PTR cur = CyclicIndex(i, n);
    const CDPoint u1 = (points[cur] - points[CyclicIndex(cur - 1, n)]).GetUnitVector();
    const CDPoint u2 = (points[CyclicIndex(cur + 1, n)] - points[cur]).GetUnitVector();
    if (XyCross(u1, u2) * s <= kConvexTurn)
    {
      points.RemoveAt(cur);
      // The previous corner has a new neighbour: test it again (before the first point that is the
      // last one).
      i = cur - 1;
    }
    else
    {
      ++i;
    }
  }
}
