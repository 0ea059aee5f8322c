// Half-up rounding of points and vectors, coordinate by coordinate.
#include "Text/RoundPoint.h"

#include "Text/Rounding.h"

CDPoint RoundPoint(const CDPoint& point, int decimals)
{
  return CDPoint(RoundHalfUp(point.x, decimals), RoundHalfUp(point.y, decimals));
}

CVector RoundVector(const CVector& vector, int decimals)
{
  return CVector(RoundHalfUp(vector.x, decimals), RoundHalfUp(vector.y, decimals), RoundHalfUp(vector.z, decimals));
}
