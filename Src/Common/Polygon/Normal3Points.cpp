// Normal of three points through the polygon normal of CVectorArray.
#include "Polygon/Normal3Points.h"

#include "Arrays/VectorArray.h"

CVector GetXyzNormal3Points(const CVector& a, const CVector& b, const CVector& c, BOOL bForward)
{
  CVectorArray triangle;
  triangle.Add(a);
  triangle.Add(b);
  triangle.Add(c);
  const CVector normal = triangle.GetPolygonNormal(0);
  return bForward ? normal : -normal;
}
