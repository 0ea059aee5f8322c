// Gift-wrapping convex hull of a plane point set.
#include "Polygon/ConvexHull.h"

#include "Plane/XyProducts.h"

void GetXyConvexHull(const CDPointArray& points, CDPointArray& hull)
{
  const INT_PTR n = points.GetSize();
  if (n == 0)
    return;
  INT_PTR start = 0;
  for (INT_PTR j = 1; j < n; ++j)
  {
    if (points[j].y < points[start].y)
      start = j;
  }
  const CDPoint s = points[start];
  CDPoint current = s;
  CDPoint direction(1.0, 0.0);
  // Each step adds one hull vertex; a hull has at most n of them, and the bound keeps rounding from
  // walking on for ever.
  for (INT_PTR step = 0; step <= n; ++step)
  {
    // The next vertex turns least from the current direction: greatest cosine, all other points
    // lying to the left of the hull edge just walked.
    INT_PTR taken = -1;
    double best = -1.0;
    for (INT_PTR j = 0; j < n; ++j)
    {
      const CDPoint toPoint = (points[j] - current).GetUnitVector();
      if (IsXyZero(toPoint))
        continue;
      const double c = XyDot(direction, toPoint);
      if (taken < 0 || c >= best)
      {
        best = c;
        taken = j;
      }
    }
    // The start wins ties and closes the hull; at the start itself there is nothing to close.
    const CDPoint toStart = (s - current).GetUnitVector();
    if (taken < 0 || (!IsXyZero(toStart) && XyDot(direction, toStart) >= best))
      taken = start;
    const CDPoint next = points[taken];
    direction = (next - current).GetUnitVector();
    current = next;
    hull.Add(current);
    if (IsXySamePoint(current, s))
      break;
  }
}
