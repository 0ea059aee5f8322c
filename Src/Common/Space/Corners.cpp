// Plan and elevation angles of a spatial direction and the offset of a 3-D polyline corner.
#include "Space/Corners.h"

#include "Space/Planes.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

CDPoint GetXyzDirAngle(CVector V)
{
  const double h = std::sqrt(V.x * V.x + V.y * V.y);
  double plan = 0.0;
  if (h != 0.0)
  {
    plan = std::acos(std::clamp(V.x / h, -1.0, 1.0)) * kDegreesPerRadian;
    if (V.y < 0.0)
      plan = -plan;
  }
  const double elevation = std::asin(std::clamp(V.z, -1.0, 1.0)) * kDegreesPerRadian;
  return CDPoint(plan, elevation);
}

namespace
{

// Where the line of leg U, offset by d along its upward normal, cuts the bisector plane (A, W); the
// offset point itself when the line misses the plane.
CVector OffsetLegCut(const CVector& A, const CVector& W, const CVector& U, double d)
{
  const CVector Z(0.0, 0.0, 1.0);
  const CVector normal = U.Cross(Z).Cross(U).Normalized();
  const CVector P = A + normal * d;
  CVector R;
  if (!GetXyzMatchLineAndPlane(A, W, P, U, R))
    return P;
  return R;
}

} // namespace

CVector GetXyzOffsetCorner(CVector A, CVector B, CVector C, double d)
{
  const CVector U1 = (A - B).Normalized();
  const CVector U2 = (C - A).Normalized();
  const CVector W = (U1 + U2).Normalized();
  if (U1.IsZero() && U2.IsZero())
    return A;
  if (U1.IsZero())
    return OffsetLegCut(A, W, U2, d);
  if (U2.IsZero())
    return OffsetLegCut(A, W, U1, d);
  return (OffsetLegCut(A, W, U1, d) + OffsetLegCut(A, W, U2, d)) * 0.5;
}
