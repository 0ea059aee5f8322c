// Meeting points of lines and segments with planes, feet on planes and the point common to three planes.
#include "Space/Planes.h"

BOOL GetXyzMatchLineAndPlane(CVector P0, CVector N, CVector Q, CVector D, CVector& out)
{
  if (N.IsZero())
    return FALSE;
  // Signed height of the plane above Q along N. The parameter s / (N·D) equals |p|² / (D·p) of the
  // perpendicular p = N·s for a unit normal and stays right for a normal of any length.
  const double s = N.Dot(P0 - Q);
  if (s == 0.0)
  {
    out = Q;
    return TRUE;
  }
  const double e = N.Dot(D);
  if (e == 0.0)
    return FALSE;
  out = Q + D * (s / e);
  return TRUE;
}

BOOL GetXyzMatchSegAndPlane(CVector P0, CVector N, CVector A, CVector B, CVector& out, double dTol)
{
  CVector X;
  if (!GetXyzMatchLineAndPlane(P0, N, A, (B - A).Normalized(), X))
    return FALSE;
  out = X;
  return (A - X).Dot(B - X) <= dTol;
}

BOOL GetXyzFootOnPlane(CVector P0, CVector N, CVector Q, CVector D, CVector& out)
{
  if (N.IsZero())
    return FALSE;
  const CVector p = N * (N.Dot(P0 - Q) / N.Dot(N));
  out = Q + p;
  if (p.IsZero())
    return FALSE;
  return D.Dot(p) != 0.0;
}

BOOL GetXyzMatchThreePlanes(const CVector& P1, const CVector& N1, const CVector& P2, const CVector& N2,
                            const CVector& P3, const CVector& N3, CVector& out)
{
  const CVector n = N1.Cross(N2).Normalized();
  if (n.IsZero())
    return FALSE;
  // The line through P1 in plane 1 at right angles to the common line cuts plane 2 on that line.
  CVector X;
  if (!GetXyzMatchLineAndPlane(P2, N2, P1, N1.Cross(n), X))
    return FALSE;
  return GetXyzMatchLineAndPlane(P3, N3, X, n, out);
}
