// Arc bounding rectangles and arc angles from end tangents.
#include "Polygon/ArcBounds.h"

#include "Plane/Angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr double kQuarterTurn = std::numbers::pi / 2.0;
constexpr double kTwoTurns = 4.0 * std::numbers::pi;

} // namespace

CDRect GetXyArcRect(double cx, double cy, double r, double start, double sweep)
{
  if (sweep < 0.0)
  {
    start += sweep;
    sweep = -sweep;
  }
  start = GetNormalizeAngle(start, TRUE);
  const double end = start + sweep;

  const auto pointAt = [&](double angle)
  { return CDPoint(cx + r * std::cos(angle), cy + r * std::sin(angle)); };
  // The start lies within the first turn, so two turns of quarter points cover every arc up to a full
  // circle beyond it.
  CDRect rect;
  bool first = true;
  const auto grow = [&](const CDPoint& p)
  {
    if (first)
    {
      rect = CDRect(p.x, p.y, p.x, p.y);
      first = false;
      return;
    }
    rect.left = std::min(rect.left, p.x);
    rect.right = std::max(rect.right, p.x);
    rect.top = std::max(rect.top, p.y);
    rect.bottom = std::min(rect.bottom, p.y);
  };
  for (double v = 0.0; v < kTwoTurns; v += kQuarterTurn)
  {
    if (start <= v && v <= end)
      grow(pointAt(v));
  }
  grow(pointAt(start));
  grow(pointAt(end));
  return rect;
}

CDPoint GetXyArcStartSweep(double a1, double a2, int nDir)
{
  if (nDir >= 0)
    return CDPoint(GetNormalizeAngle(a1 - 90.0, FALSE), GetNormalizeAngle(a2 - a1, FALSE));
  return CDPoint(GetNormalizeAngle(a2 + 90.0, FALSE), GetNormalizeAngle(a1 - a2, FALSE));
}
