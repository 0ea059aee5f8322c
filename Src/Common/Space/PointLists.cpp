// Shifted copies and filling of point lists, flattening of planar polygons and polygon areas.
#include "Space/PointLists.h"

#include "Space/Frames.h"

#include <utility>
#include <vector>

void GetXyzArrayShifted(const CVectorArray& src, CVectorArray& dst, CVector dir, double d)
{
  // Built aside first, so that dst may be src itself.
  CVectorArray shifted;
  const CVector offset = dir * d;
  for (INT_PTR i = 0; i < src.GetSize(); ++i)
    shifted.Add(src[i] + offset);
  dst = std::move(shifted);
}

void SetXyzArrayFromList(const CVector* list, int n, CVectorArray& arr)
{
  // Copied aside first, so that the list may hold points of arr.
  std::vector<CVector> copies;
  if (list != nullptr && n > 0)
    copies.assign(list, list + n);
  arr.RemoveAll();
  for (const CVector& v : copies)
    arr.Add(v);
}

namespace
{

// Twice the vector area of the closed polygon pts[0] … pts[n − 1] (Newell's sum, taken relative to the
// first point for precision): normal to the polygon's plane, pointing to where it runs counter-clockwise,
// whichever corners are straight.
template <class Points> CVector TwiceVectorArea(const Points& pts, INT_PTR n)
{
  CVector sum;
  for (INT_PTR i = 1; i + 1 < n; ++i)
    sum += (pts[i] - pts[0]).Cross(pts[i + 1] - pts[0]);
  return sum;
}

// Unit normal of the planar polygon, pointing to where it runs counter-clockwise: the direction of its
// most bent corner (a straight corner that rounding has bent slightly has no say), turned to agree with
// the vector area. The zero vector when every corner is exactly straight.
CVector GetFlatteningNormal(const CVectorArray& poly)
{
  const INT_PTR n = poly.GetSize();
  CVector bent;
  double largest = 0.0;
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector& prev = poly[(i + n - 1) % n];
    const CVector& next = poly[(i + 1) % n];
    const CVector corner = (poly[i] - prev).Cross(next - poly[i]);
    const double length = corner.GetLength();
    if (length > largest)
    {
      largest = length;
      bent = corner;
    }
  }
  const CVector normal = bent.Normalized();
  return TwiceVectorArea(poly, n).Dot(normal) < 0.0 ? -normal : normal;
}

// A unit vector at right angles to the non-zero direction X.
CVector AnyNormalTo(const CVector& X)
{
  const CVector helper = (X.x == 0.0 && X.y == 0.0) ? CVector(0.0, 1.0, 0.0) : CVector(0.0, 0.0, 1.0);
  return X.Cross(helper).Cross(X).Normalized();
}

} // namespace

void FlattenXyzPolygon(CVectorArray& poly, CDPointArray& out)
{
  out.RemoveAll();
  const INT_PTR count = poly.GetSize();
  if (count == 0)
    return;
  CVector normal = GetFlatteningNormal(poly);

  const CVector origin = poly[0];
  CVector X;
  for (INT_PTR i = 1; i < count && X.IsZero(); ++i)
    X = (poly[i] - origin).Normalized();
  // Points on one line have no plane of their own: any plane through the line lays it along +x.
  if (normal.IsZero() && !X.IsZero())
    normal = AnyNormalTo(X);
  MoveXyzArrayToFrame(poly, origin, CVector(), normal, CVector(0.0, 0.0, 1.0), X, CVector(1.0, 0.0, 0.0));
  for (INT_PTR i = 0; i < count; ++i)
    out.Add(CDPoint(poly[i].x, poly[i].y));
}

double GetXyzPolygonArea(int n, const CVector* pts)
{
  if (pts == nullptr || n < 3)
    return 0.0;
  return 0.5 * TwiceVectorArea(pts, n).GetLength();
}
