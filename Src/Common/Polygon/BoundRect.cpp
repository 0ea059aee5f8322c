// Oriented bounding rectangles: projections of a point set on an axis and its normal, the search of
// the least-area rectangle over the edges of the outline, and its side direction in a 3-D plane.
#include "Polygon/BoundRect.h"

#include "Plane/XyProducts.h"
#include "Polygon/ConvexHull.h"
#include "Polygon/PolygonCorners.h"
#include "Polygon/PolygonOrientation.h"
#include "Polygon/StripOrder.h"

#include <algorithm>
#include <cmath>

namespace
{

// Least and greatest projections of the points on the axis and on its left normal.
struct Projection
{
  double uMin = 0.0;
  double uMax = 0.0;
  double vMin = 0.0;
  double vMax = 0.0;
};

Projection Project(const CDPointArray& points, const CDPoint& axis)
{
  const CDPoint normal = axis.GetRotateCCW90();
  Projection p;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
  {
    const double u = XyDot(axis, points[i]);
    const double v = XyDot(normal, points[i]);
    if (i == 0)
    {
      p.uMin = p.uMax = u;
      p.vMin = p.vMax = v;
      continue;
    }
    p.uMin = std::min(p.uMin, u);
    p.uMax = std::max(p.uMax, u);
    p.vMin = std::min(p.vMin, v);
    p.vMax = std::max(p.vMax, v);
  }
  return p;
}

CDPoint SelectByMode(const CDPointArray& points, const CDPoint& axis, int nMode)
{
  const Projection p = Project(points, axis);
  const CDPoint normal = axis.GetRotateCCW90();
  switch (nMode)
  {
  case 0:
    return axis * p.uMin + normal * p.vMin;
  case 1:
    return axis * p.uMin + normal * p.vMax;
  case 2:
    return axis * p.uMax + normal * p.vMin;
  case 3:
    return axis * p.uMax + normal * p.vMax;
  case 4:
    return CDPoint(p.uMax - p.uMin, p.vMax - p.vMin);
  case 5:
    return axis;
  default:
    return CDPoint();
  }
}

// The axis of the least-area rectangle over the edges of the reduced outline; the areas are measured
// over all points, so the rectangle bounds every one of them. Zero when no edge has a length.
CDPoint SearchLeastAreaAxis(const CDPointArray& points, const CDPointArray& outline, const CDPoint& reference)
{
  CDPoint best;
  double bestArea = 0.0;
  const INT_PTR n = outline.GetSize();
  for (INT_PTR i = 0; i < n; ++i)
  {
    CDPoint edge = (outline[CyclicIndex(i + 1, n)] - outline[i]).GetUnitVector();
    if (IsXyZero(edge))
      continue; // a repeated point has no side direction; its zero extents would win
    const CDPoint normal = edge.GetRotateCCW90();
    if (std::abs(XyDot(normal, reference)) > std::abs(XyDot(edge, reference)))
      edge = normal;
    const Projection p = Project(points, edge);
    const double area = (p.uMax - p.uMin) * (p.vMax - p.vMin);
    if (IsXyZero(best) || area < bestArea ||
        (area == bestArea && std::abs(XyDot(edge, reference)) > std::abs(XyDot(best, reference))))
    {
      best = edge;
      bestArea = area;
    }
  }
  return best;
}

} // namespace

CDPoint GetXyBoundRectPoint(const CDPointArray& points, int nOrder, int nMode, BOOL bSearch, CDPoint dir)
{
  const INT_PTR n = points.GetSize();
  if (n == 0)
    return CDPoint();
  if (!bSearch)
  {
    CDPoint axis = dir;
    if (IsXyZero(axis) && n >= 2)
      axis = (points[nOrder == 0 ? n - 2 : 1] - points[0]).GetUnitVector();
    if (IsXyZero(axis))
      axis = CDPoint(1.0, 0.0);
    return SelectByMode(points, axis, nMode);
  }
  // The search works on a copy: the caller's points keep their order and number.
  CDPointArray outline(points);
  if (nOrder == 0)
    SetStripOrderToOutline(outline);
  RemoveXyConcavePoints(outline);
  if (outline.GetSize() == 0)
    return CDPoint();
  CDPoint reference = dir;
  if (IsXyZero(reference) && outline.GetSize() >= 2)
    reference = (outline[1] - outline[0]).GetUnitVector();
  CDPoint axis = SearchLeastAreaAxis(points, outline, reference);
  if (IsXyZero(axis))
    axis = IsXyZero(reference) ? CDPoint(1.0, 0.0) : reference.GetUnitVector();
  return SelectByMode(points, axis, nMode);
}

CVector GetXyzBoundRectDirection(const CVectorArray& points, CVector N, CVector reference)
{
  const CVector origin;
  const CVector z(0.0, 0.0, 1.0);
  // The turn that takes N onto +z. A normal along −z turns half a turn about x: turning nothing would
  // mirror the plane and the final turn about N would go the wrong way.
  CVector axis = N.Cross(z).Normalized();
  if (axis.IsZero())
    axis = CVector(1.0, 0.0, 0.0);
  CDPoint cosSin = N.AngleCosSinTo(z);
  if (IsXyZero(cosSin))
    cosSin = CDPoint(1.0, 0.0);

  CDPointArray plan;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
  {
    const CVector turned = points[i].GetRotateByAxis(origin, axis, cosSin);
    plan.Add(CDPoint(turned.x, turned.y));
  }
  const CVector turnedReference = reference.GetRotateByAxis(origin, axis, cosSin);
  const CDPoint planReference(turnedReference.x, turnedReference.y);

  CDPointArray hull;
  GetXyConvexHull(plan, hull);
  CDPoint side = GetXyBoundRectPoint(hull, 1, 5, TRUE, planReference);
  if (XyDot(side, planReference) <= 0.0)
    side = -side;
  // The angle from the reference to the side, from unit vectors so that the turn keeps the length.
  const CDPoint from = planReference.GetUnitVector();
  const CDPoint to = side.GetUnitVector();
  return reference.GetRotateByAxis(origin, N, CDPoint(XyDot(from, to), XyCross(from, to)));
}
