// Axis frames, rings and prisms for the beam, round and plate entities.
#include "VxPrism.h"

#include "VxRenderData.h"

#include <cmath>
#include <numbers>

// Supplies the geometry of solids drawn along an axis: GetAxisFrame finds two unit directions
// across it, MakeRing sets points around a centre on two such directions, and AddPrism joins two
// outlines with triangles.
BOOL GetAxisFrame(const CVector& vStt, const CVector& vEnd, const CDPoint& xyOrient, CVector& u, CVector& v)
{
  const CVector axis = vEnd - vStt;
  const double dLen = axis.GetLength();
  if (!std::isfinite(dLen) || dLen == 0.0)
    return FALSE;
  const CVector w = axis / dLen;
  CVector up(0, 0, 1);
  // Within about 2.6 degrees of vertical the cross product with z comes close to zero, so x takes
  // over as up.
  if (std::fabs(w.Dot(up)) > 0.999)
    up = CVector(1, 0, 0);
  const CVector side = w.Cross(up).Normalized();
  up = side.Cross(w);
  // (0, 1) leaves the frame as it is; another direction turns it about the axis.
  double dTurn = 0.0;
  // For (1, 0) the turn is 0 - 90 = -90 degrees and u becomes -side; (0, 0) or a non-finite value
  // means no turn.
  if (std::isfinite(xyOrient.x) && std::isfinite(xyOrient.y) && (xyOrient.x != 0.0 || xyOrient.y != 0.0))
    dTurn = std::atan2(xyOrient.y, xyOrient.x) - std::numbers::pi / 2;
  u = up * std::cos(dTurn) + side * std::sin(dTurn);
  v = w.Cross(u);
  return TRUE;
}

std::vector<CVector> MakeRing(const CVector& centre, const CVector& u, const CVector& v, double dRadius,
                              int nSides)
{
  std::vector<CVector> ring;
  for (int i = 0; i < nSides; ++i)
  {
    const double a = 2 * std::numbers::pi * i / nSides;
    ring.push_back(centre + u * (dRadius * std::cos(a)) + v * (dRadius * std::sin(a)));
  }
  return ring;
}

void AddPrism(CVxRenderData& data, const std::vector<CVector>& a, const std::vector<CVector>& b)
{
  const std::size_t n = a.size();
  if (n < 3 || b.size() != n)
    return;
  for (std::size_t i = 0; i < n; ++i)
  {
    const std::size_t j = (i + 1) % n;
    data.AddTriangle(a[i], a[j], b[j]);
    data.AddTriangle(a[i], b[j], b[i]);
  }
  for (std::size_t i = 1; i + 1 < n; ++i)
  {
    // The caps turn in opposite order so that their normals face apart. Four points give 8 side
    // and 4 cap triangles.
    data.AddTriangle(a[0], a[i + 1], a[i]);
    data.AddTriangle(b[0], b[i], b[i + 1]);
  }
}
