// Meeting points of plane lines, segments, rays and polylines, and corner set-back points.
#include "Plane/LineMatch.h"

#include "Plane/XyProducts.h"
#include "Text/Rounding.h"

namespace
{

// GetXyMatchSegAndLine restricted to the crossings strictly ahead of p0 along dir (bAhead) or to
// those at p0 or behind it.
BOOL MatchSegAndRaySide(const CDPoint& a, const CDPoint& b, const CDPoint& p0, const CDPoint& dir,
                        CDPoint* pOut, bool bAhead)
{
  // The local point stands in for a null pOut, because the side test below needs the meeting point
  // even when the caller does not want it.
  CDPoint meet;
  CDPoint* pMeet = pOut != nullptr ? pOut : &meet;
  if (!GetXyMatchSegAndLine(a, b, p0, dir, pMeet))
    return FALSE;
  // A crossing on the wrong side returns FALSE but has already been written to *pOut. With a zero
  // dir the product is 0, so only the backward test can succeed.
  return (XyDot(dir, *pMeet - p0) > 0.0) == bAhead ? TRUE : FALSE;
}

} // namespace

BOOL GetXyMatchLineAndLine(const CDPoint& p1, const CDPoint& d1, const CDPoint& p2, const CDPoint& d2,
                           CDPoint* pOut)
{
  const bool d1Zero = IsXyZero(d1);
  const bool d2Zero = IsXyZero(d2);
  // This case must come first: with both directions zero, the on-line products below are 0 for any
  // two points and would report a meeting.
  if (d1Zero && d2Zero)
  {
    if (!IsXySamePoint(p1, p2))
      return FALSE;
    WriteXyPoint(pOut, p1);
    return TRUE;
  }
  // A zero direction leaves a point: it meets the other line only when it lies exactly on it.
  if (d1Zero)
  {
    if (d2.x * (p1.y - p2.y) - (p1.x - p2.x) * d2.y != 0.0)
      return FALSE;
    WriteXyPoint(pOut, p1);
    return TRUE;
  }
  if (d2Zero)
  {
    if (d1.x * (p2.y - p1.y) - (p2.x - p1.x) * d1.y != 0.0)
      return FALSE;
    WriteXyPoint(pOut, p2);
    return TRUE;
  }
  // Tested before the parallel check, so coincident lines meet only if they are given by the same
  // point; from different points they return FALSE.
  if (IsXySamePoint(p1, p2))
  {
    WriteXyPoint(pOut, p1);
    return TRUE;
  }
  if (d1.x * d2.y - d2.x * d1.y == 0.0)
    return FALSE;
  const CDPoint w = p2 - p1;
  // Equals |w|² · (d2 × d1), so the |w|² in t cancels and t counts lengths of d1 from p1. For p1
  // (0, 0), d1 (1, 0), p2 (2, −1), d2 (0, 1): w = (2, −1), the denominator is −5, t = 5 · −2 / −5
  // = 2 and the lines meet at (2, 0).
  const double denominator = XyCross(d1, w) * -XyDot(d2, w) + XyCross(d2, w) * XyDot(d1, w);
  if (denominator == 0.0)
    return FALSE;
  const double t = (w.x * w.x + w.y * w.y) * XyCross(d2, w) / denominator;
  WriteXyPoint(pOut, p1 + d1 * t);
  return TRUE;
}

BOOL GetXyMatchSegAndSeg(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d,
                         CDPoint* pOut, double tolerance)
{
  CDPoint meet;
  if (!GetXyMatchLineAndLine(a, (b - a).GetUnitVector(), c, (d - c).GetUnitVector(), &meet))
    return FALSE;
  WriteXyPoint(pOut, meet);
  // Each product is negative between the ends, 0 at an end and positive beyond. The tolerance is
  // therefore a squared length: 0.001 allows an overshoot of about 0.0001 on a segment 10 long,
  // but about 0.001 on one 1 long.
  return XyDot(a - meet, b - meet) <= tolerance && XyDot(c - meet, d - meet) <= tolerance ? TRUE : FALSE;
}

BOOL GetXyMatchSegAndPolyline(const CDPoint& a, const CDPoint& b, const CDPoint* pPoints, int nCount,
                              CDPoint* pOut)
{
  if (IsXySamePoint(a, b) || pPoints == nullptr || nCount < 2)
    return FALSE;
  BOOL bFound = FALSE;
  CDPoint nearest;
  double nearestDistance = 0.0;
  for (int i = 0; i + 1 < nCount; ++i)
  {
    CDPoint meet;
    if (!GetXyMatchSegAndSeg(pPoints[i], pPoints[i + 1], a, b, &meet, 0.001))
      continue;
    const double distance = (meet - b).GetLength();
    // The strict comparison keeps the earlier hit when a crossing at a shared vertex is found on
    // both neighbouring segments.
    if (!bFound || distance < nearestDistance)
    {
      bFound = TRUE;
      nearest = meet;
      nearestDistance = distance;
    }
  }
  if (bFound)
    WriteXyPoint(pOut, nearest);
  return bFound;
}

BOOL GetXyCornerSetBackPoints(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d,
                              CDPoint* pOut1, CDPoint* pOut2, double dist1, double dist2)
{
  CDPoint corner;
  if (!GetXyMatchLineAndLine(a, (b - a).GetUnitVector(), c, (d - c).GetUnitVector(), &corner))
    return FALSE;
  // Measured from the meeting point, not from b: a (0, 0), b (4, 0) and a corner at (10, 0) with
  // dist1 = 1 give (9, 0).
  WriteXyPoint(pOut1, corner + (a - b).GetUnitVector() * dist1);
  WriteXyPoint(pOut2, corner + (c - d).GetUnitVector() * dist2);
  return TRUE;
}

BOOL GetXyMatchSegAndLine(const CDPoint& a, const CDPoint& b, const CDPoint& p0, const CDPoint& dir,
                          CDPoint* pOut)
{
  CDPoint meet;
  if (!GetXyMatchLineAndLine(a, (b - a).GetUnitVector(), p0, dir, &meet))
    return FALSE;
  WriteXyPoint(pOut, meet);
  // A crossing that misses an end by less than the printed precision still counts as on the segment.
  if (RoundHalfUp((a - meet).GetLength(), 4) == 0.0 || RoundHalfUp((b - meet).GetLength(), 4) == 0.0)
    return TRUE;
  // No tolerance is needed here, since near misses at the ends were accepted above.
  return XyDot(a - meet, b - meet) <= 0.0 ? TRUE : FALSE;
}

BOOL GetXyMatchSegAndRayBack(const CDPoint& a, const CDPoint& b, const CDPoint& p0, const CDPoint& dir,
                             CDPoint* pOut)
{
  return MatchSegAndRaySide(a, b, p0, dir, pOut, false);
}

BOOL GetXyMatchSegAndRay(const CDPoint& a, const CDPoint& b, const CDPoint& p0, const CDPoint& dir,
                         CDPoint* pOut)
{
  return MatchSegAndRaySide(a, b, p0, dir, pOut, true);
}
