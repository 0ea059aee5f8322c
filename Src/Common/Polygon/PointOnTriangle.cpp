// Projection of a point onto a triangle and the inside test.
#include "Polygon/PointOnTriangle.h"

BOOL GetXyzPointOnTriangle(const CVector& p, const CVector& a, const CVector& b, const CVector& c,
                           CVector& out)
{
  const CVector normal = (b - a).Cross(c - a).Normalized();
  if (normal.IsZero())
    return FALSE;
  const double d = (a - p).Dot(normal);
  if (p.z == 0.0)
  {
    if (normal.z == 0.0)
      return FALSE;
    out = p + CVector(0.0, 0.0, d / normal.z);
  }
  else
  {
    out = p + normal * d;
  }
  // Inside or on an edge: the projection lies on the left of every edge seen along the normal.
  if ((a - out).Cross(b - out).Dot(normal) < 0.0)
    return FALSE;
  if ((b - out).Cross(c - out).Dot(normal) < 0.0)
    return FALSE;
  if ((c - out).Cross(a - out).Dot(normal) < 0.0)
    return FALSE;
  return TRUE;
}
