// Shifted copies and filling of point lists, flattening of planar polygons and polygon areas.
#include "Space/PointLists.h"

#include "Polygon/VectorArea.h"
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
  CVector normal = poly.GetPolygonNormal(0);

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
  return 0.5 * GetTwiceVectorArea(pts, n).GetLength();
}
