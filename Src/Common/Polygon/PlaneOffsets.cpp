// Offsets of polygons and polylines and set-back side points.
#include "Polygon/PlaneOffsets.h"

#include "Plane/Fillet.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Plane/XyProducts.h"
#include "Polygon/PolygonCorners.h"
#include "Polygon/PolygonOrientation.h"

#include <cmath>
#include <vector>

// Moves closed outlines and open polylines parallel to themselves and places points relative to a
// segment. The polygon routine builds every new corner from the untouched input and writes them
// back only after all checks pass, so a failure leaves the caller's array as it was. The polyline
// routine first reduces its input to working corners, then intersects neighbouring moved segments.
// The side-point helpers build on one another, the last two resting on the extension along the
// segment.
BOOL GetXyOffsetPolygon(CDPointArray& poly, double d, XyOffsetStatus* pStatus)
{
  const auto finish = [pStatus](XyOffsetStatus status)
  {
    if (pStatus != nullptr)
      *pStatus = status;
    return status == XyOffsetStatus::Moved ? TRUE : FALSE;
  };
  if (d == 0.0)
    return finish(XyOffsetStatus::ZeroOffset);
  const int s = GetXyPolygonDirection(poly);
  if (s == 0)
    return finish(XyOffsetStatus::NoOrientation);
  // The fillet centre lies on the right of the incoming edge for a positive radius: outside a
  // counter-clockwise polygon, so the orientation turns d into an outward offset.
  const double e = s * d;
  const INT_PTR n = poly.GetSize();
  std::vector<CDPoint> moved(static_cast<std::size_t>(n));
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CDPoint q = GetXyFilletCenter(poly[i], poly[CyclicIndex(i - 1, n)], poly[CyclicIndex(i + 1, n)], e);
    if (!std::isfinite(q.x) || !std::isfinite(q.y))
      return finish(XyOffsetStatus::EdgeReversed);
    moved[static_cast<std::size_t>(i)] = q;
  }
  // An edge that now points against its old direction has been offset past its opposite side. For
  // a counter-clockwise square of side 10, d = −6 turns the edge (10, 0) into (−2, 0), and the dot
  // product −20 rejects it.
  for (INT_PTR i = 0; i < n; ++i)
  {
    const INT_PTR next = CyclicIndex(i + 1, n);
    const CDPoint before = poly[next] - poly[i];
    const CDPoint after = moved[static_cast<std::size_t>(next)] - moved[static_cast<std::size_t>(i)];
    if (XyDot(before, after) < 0.0)
      return finish(XyOffsetStatus::EdgeReversed);
  }
  for (INT_PTR i = 0; i < n; ++i)
    poly.SetAt(i, moved[static_cast<std::size_t>(i)]);
  return finish(XyOffsetStatus::Moved);
}

CDPointArray GetXyOffsetPolyline(const CDPointArray& line, double d, double fx, double fy)
{
  const INT_PTR n = line.GetSize();
  // The working corners: straight-through points and repeated points have no corner to offset.
  std::vector<CDPoint> w;
  const auto take = [&w](const CDPoint& p)
  {
    if (w.empty() || !IsXySamePoint(w.back(), p))
      w.push_back(p);
  };
  if (n > 0)
    take(line[0]);
  // Of (0,0), (5,0), (10,0), (10,10), the point (5,0) is dropped because both directions from
  // (0,0) are (1,0).
  for (INT_PTR i = 0; i + 2 < n; ++i)
  {
    const CDPoint toNext = (line[i + 1] - line[i]).GetUnitVector();
    const CDPoint toAfter = (line[i + 2] - line[i]).GetUnitVector();
    if (!IsXySamePoint(toNext, toAfter))
      take(line[i + 1]);
  }
  if (n > 1)
    take(line[n - 1]);

  CDPointArray result;
  const std::size_t m = w.size();
  if (m <= 1)
    return result;
  result.Add(w[0] + CDPoint(fx, fy) * d);
  for (std::size_t k = 0; k + 1 < m; ++k)
  {
    // Copies, because GetXyOffsetSegment moves its arguments in place and the next pass needs w[k
    // + 1] unmoved.
    CDPoint a1 = w[k];
    CDPoint b1 = w[k + 1];
    GetXyOffsetSegment(a1, b1, d);
    if (k + 2 == m)
    {
      result.Add(b1);
      break;
    }
    CDPoint a2 = w[k + 1];
    CDPoint b2 = w[k + 2];
    GetXyOffsetSegment(a2, b2, d);
    // For (0,0), (10,0), (10,10) and d = 1, the moved lines y = −1 and x = 11 meet at (11, −1).
    CDPoint corner;
    if (!GetXyMatchLineAndLine(a1, (b1 - a1).GetUnitVector(), a2, (b2 - a2).GetUnitVector(), &corner))
      corner = b1;
    result.Add(corner);
  }
  return result;
}

CDPoint GetXyExtendPoint(CDPoint a, CDPoint b, BOOL bBeforeA, double d)
{
  const CDPoint u = (b - a).GetUnitVector();
  return bBeforeA ? a - u * d : b + u * d;
}

// For a = (0,0), b = (10,0), dA = 2, off = 3, with bAtA and bLeft set, base is (−2, 0) and the
// result (−2, 3).
CDPoint GetXySidePoint(CDPoint a, CDPoint b, double dA, double dB, double off, BOOL bAtA, BOOL bLeft)
{
  const CDPoint base = GetXyExtendPoint(a, b, bAtA, bAtA ? dA : dB);
  const CDPoint left = (b - a).GetUnitVector().GetRotateCCW90();
  return bLeft ? base + left * off : base - left * off;
}

CDPoint GetXySidePointByExtend(CDPoint a, CDPoint b, BOOL bBeforeA, double d, BOOL bLeft, double off)
{
  return GetXySidePoint(a, b, d, d, off, bBeforeA, bLeft);
}
