// Crossing tests of CDRect with a segment and with another rectangle.
#include "Values/DRect.h"

#include "Plane/LineMatch.h"

#include <algorithm>

namespace
{

// The rectangle with left ≤ right and top ≤ bottom.
CDRect Normalized(const CDRect& r)
{
  return CDRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom));
}

// Whether the closed (or, without bInclusive, open) intervals [lo1, hi1] and [lo2, hi2] overlap.
bool IntervalsOverlap(double lo1, double hi1, double lo2, double hi2, BOOL bInclusive)
{
  if (bInclusive)
    return lo1 <= hi2 && lo2 <= hi1;
  return lo1 < hi2 && lo2 < hi1;
}

} // namespace

BOOL CDRect::IsCrossSegment(const CDPoint& a, const CDPoint& b) const
{
  // Normalised so that a rectangle stored with left > right still contains its inner points.
  const CDRect r = Normalized(*this);
  if (r.PtInRect(a, TRUE) || r.PtInRect(b, TRUE))
    return TRUE;
  const CDPoint edges[][2] = {
      {r.GetLeftBottom(), r.GetLeftTop()},
      {r.GetRightBottom(), r.GetLeftBottom()},
      {r.GetRightTop(), r.GetRightBottom()},
      {r.GetLeftTop(), r.GetRightTop()},
  };
  for (const auto& edge : edges)
  {
    CDPoint meet;
    if (GetXyMatchSegAndSeg(a, b, edge[0], edge[1], &meet, 0.001))
      return TRUE;
  }
  return FALSE;
}

BOOL CDRect::IsCrossRect(const CDRect& other, BOOL bInclusive) const
{
  // Two axis-parallel rectangles overlap exactly when their x and their y intervals overlap; this
  // answers every arrangement (a "plus" of two bars included) the same in both argument orders.
  const CDRect r1 = Normalized(*this);
  const CDRect r2 = Normalized(other);
  return IntervalsOverlap(r1.left, r1.right, r2.left, r2.right, bInclusive) &&
                 IntervalsOverlap(r1.top, r1.bottom, r2.top, r2.bottom, bInclusive)
             ? TRUE
             : FALSE;
}
