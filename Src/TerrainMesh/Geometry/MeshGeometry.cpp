// The static geometry services of the layer: points on segments, crossings of segments, polygons and
// lines, terrain elevations over face entities, flattening of polygons and clashes of two polygons.
#include "Layer/MeshLayer.h"

#include "Geometry/PointRepeats.h"

#include "VxLtEntityItem.h"

#include "Polygon/PointOnTriangle.h"
#include "Space/LinesAndSegments.h"
#include "Space/Planes.h"

#include <cmath>
#include <limits>

// Works out positions and crossings from the coordinates passed in, keeping no state between
// calls. Elevation queries send a vertical line through each face outline, and polygon clashes
// send the edges of both polygons through that same crossing routine. Flattening first drops
// repeated and straight-line points, because its plane comparison needs corners with a real angle.
// Tolerances are lengths, except in the straight-corner test, where the value is compared with a
// sine.
BOOL CMeshLayer::IsInLine(const CVector& pt, const CVector& a, const CVector& b, double dTol)
{
  auto equal = [](const CVector& p, const CVector& q) { return p.x == q.x && p.y == q.y && p.z == q.z; };
  // Exact end points pass here, so they count even with a tolerance of zero, which the strict
  // comparison below would refuse.
  if (equal(pt, a) || equal(pt, b))
    return TRUE;
  // The product is positive once pt is past an end, so the tolerance widens the segment sideways
  // but not lengthwise: with a at x = 0 and b at x = 10, x = 10.001 gives about +0.01 and fails.
  return (b - pt).Dot(a - pt) <= 0.0 && GetXyzDistPointToSeg(pt, a, b) < dTol;
}

BOOL CMeshLayer::GetCrossSegnSeg(const CVector& a, const CVector& b, const CVector& c, const CVector& d,
                                 CVector& ptCross, double dTol)
{
  CVector p, q;
  if (!GetXyzNearestLineAndLine(a, (b - a).Normalized(), c, (d - c).Normalized(), p, q))
    return FALSE;
  if ((p - q).GetLength() > dTol)
    return FALSE;
  // A positive product means the nearest point is outside its segment. The slack is in squared
  // length: on a segment 10 long, an overshoot of about 0.00001 still passes.
  if ((a - p).Dot(b - p) > 0.0001 || (c - q).Dot(d - q) > 0.0001)
    return FALSE;
  // The point on the second segment is reported; on failure ptCross keeps its old value.
  ptCross = q;
  return TRUE;
}

double CMeshLayer::GetElevationAtPoint(const CPtrList& listFaces, const CDPoint& pt, int& bFound, int nMode,
                                       double dTol)
{
  bFound = 0;
  double result = 0.0;
  // The two heights only give the vertical direction; the crossing is asked for with bSegment
  // FALSE.
  const CVector a(pt.x, pt.y, 0.0), b(pt.x, pt.y, 1.0);
  CVectorArray outline;
  for (POSITION pos = listFaces.GetHeadPosition(); pos;)
  {
    const auto* pItem = static_cast<const CVxLtEntityItem*>(listFaces.GetNext(pos));
    if (!pItem || !pItem->IsFace() || !pItem->GetOutlinePoints(outline))
      continue;
    CVector x;
    if (!GetTpCrossPolygonToLine(x, outline, a, b, FALSE, CVector(), 0, dTol))
      continue;
    // The first hit is taken whatever its height, so the initial 0.0 never competes. With hits at
    // 12 and 15, mode 0 returns 12 and other modes return 15.
    if (!bFound || (nMode == 0 && x.z < result) || (nMode != 0 && x.z > result))
      result = x.z;
    bFound = 1;
  }
  return result;
}

BOOL CMeshLayer::GetTpCrossPolygonToLine(CVector& ptCross, const CVectorArray& polygon, const CVector& a,
                                         const CVector& b, BOOL bSegment, const CVector& vNormal, int nFlag,
                                         double dTol)
{
  return polygon.GetCrossPtWithLine(ptCross, a, b, bSegment, vNormal, nFlag, dTol);
}

BOOL CMeshLayer::GetCrossPolygonToLine(CVector& ptCross, const CVectorArray* pPolygon, const CVector& a,
                                       const CVector& b, const CVector& vNormal, int nFlag, double dTol) const
{
  if (!pPolygon || pPolygon->GetSize() < 3)
    return FALSE;
  // A zero vNormal selects the polygon's own normal.
  const CVector normal = vNormal.IsZero() ? pPolygon->GetPolygonNormal(0) : vNormal;
  CVector x;
  if (!GetXyzMatchLineAndPlane((*pPolygon)[0], normal, a, b - a, x))
    return FALSE;
  CVector projected;
  if (!pPolygon->IsInPolygon(x, projected, normal, nFlag, dTol))
    return FALSE;
  // Written only after both tests pass, so a miss leaves the caller's value alone.
  ptCross = x;
  return TRUE;
}

void CMeshLayer::RemoveTpInvalidVertex(CVectorArray& pts, double dTol)
{
  // The sine of the corner's angle, not the raw cross product, decides: the test is then the same in
  // metres and millimetres. Repeated points (no angle) count as straight.
  BOOL removed = TRUE;
  while (pts.GetSize() > 2 && removed)
  {
    removed = FALSE;
    // Only interior points are tested, so the first and last points stay even when the closed
    // outline runs straight through them.
    for (INT_PTR i = 0; i + 2 < pts.GetSize(); ++i)
    {
      const CVector u = pts[i] - pts[i + 1];
      const CVector v = pts[i + 1] - pts[i + 2];
      const double lengths = u.GetLength() * v.GetLength();
      if (lengths == 0.0 || u.Cross(v).GetLength() / lengths < dTol)
      {
        pts.RemoveAt(i + 1);
        removed = TRUE;
        // The scan restarts because a removal gives the preceding corner a new neighbour and may
        // make it straight.
        break;
      }
    }
  }
}

BOOL CMeshLayer::ChangeTpArrayToFlat(CVectorArray& pts, double dTol)
{
  // Repeats go first, then straight corners, so that the first three points can define a plane.
  RemoveRepeatedPoints(pts, dTol);
  RemoveTpInvalidVertex(pts, dTol);
  if (pts.GetSize() < 3)
    return FALSE;
  BOOL result = TRUE;
  CVector n0 = (pts[0] - pts[1]).Cross(pts[1] - pts[2]).Normalized();
  if (n0.IsZero())
  {
    result = FALSE;
    n0 = CVector(0, 0, 1);
  }
  for (INT_PTR i = 1; i + 2 < pts.GetSize(); ++i)
  {
    const CVector n = (pts[i] - pts[i + 1]).Cross(pts[i + 1] - pts[i + 2]).Normalized();
    // For unit normals this length is the sine of their angle, so opposite normals count as the
    // same plane, and so does a zero normal.
    if (n0.Cross(n).GetLength() > 1e-8)
    {
      // The projection is written whenever it can be made, inside the triangle or not.
      const double nan = std::numeric_limits<double>::quiet_NaN();
      // NaN marks the value as unwritten, which shows afterwards whether a projection was made.
      CVector moved(nan, nan, nan);
      GetXyzPointOnTriangle(pts[i + 2], pts[i - 1], pts[i], pts[i + 1], moved);
      if (!std::isnan(moved.x))
      {
        // A shift within dTol is still applied but does not change the result; FALSE means that
        // some point moved further or that the first corner had no normal.
        if ((moved - pts[i + 2]).GetLength() > dTol)
          result = FALSE;
        pts[i + 2] = moved;
      }
    }
  }
  return result;
}

BOOL CMeshLayer::GetClashArrayPolygonAndPolygon(CVectorArray& ptsOut, const CVectorArray& polyA,
                                                const CVectorArray& polyB, double dTol)
{
  ptsOut.RemoveAll();
  const CVector nA = polyA.GetPolygonNormal(0), nB = polyB.GetPolygonNormal(0);
  // Parallel planes end here with an empty list, so overlapping polygons in one plane report no
  // clash.
  if (!nA.IsZero() && !nB.IsZero() && nA.Cross(nB).GetLength() < 1e-9)
    return FALSE;
  auto edges = [&](const CVectorArray& from, const CVectorArray& against, const CVector& normal)
  {
    const INT_PTR n = from.GetSize();
    for (INT_PTR i = 0; i < n; ++i)
    {
      CVector x;
      if (GetTpCrossPolygonToLine(x, against, from[i], from[(i + 1) % n], TRUE, normal, 0, dTol))
        ptsOut.Add(x);
    }
  };
  // Both directions are needed: an edge of one polygon may pierce the other's inside while no edge
  // of the other pierces it back.
  edges(polyA, polyB, nB);
  edges(polyB, polyA, nA);
  RemoveRepeatedPoints(ptsOut, dTol);
  return ptsOut.GetSize() > 0;
}
