// The retaining wall's line in space: end points, length, directions, the excavation side, points
// along the wall and at a depth, middle IPs, the level line across the face and corner matches.
#include "Wall/KsarRetainingWall.h"

#include "Wall/KsarRetainingWallBit.h"

#include "Space/LinesAndSegments.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "VxEntityObj.h"

#include <cmath>

namespace
{
constexpr double kCornerTolerance = 1e-6; // corner points of two walls

// Index 0 is the start and 1 the end. A wall whose points aren't set yet gets a default vector
// instead of a read past the array.
CVector BasicPoint(const CVectorArray& arr, int bStart)
{
  const INT_PTR i = bStart ? 0 : 1;
  return i < arr.GetSize() ? arr.GetAt(i) : CVector();
}

CVector Flat(CVector v)
{
  v.z = 0.0;
  return v;
}

// The points are flattened before normalising, so a plan direction has full unit length and can be
// multiplied by plan distances.
CVector UnitDir(CVector a, CVector b, int bPlan)
{
  if (bPlan)
  {
    a.z = 0.0;
    b.z = 0.0;
  }
  return (b - a).Normalized();
}

// Crossing X of the edge P0–P1 with the level line A–B, both as segments (within 1e-9 of length).
BOOL CrossLevelLine(const CVector& P0, const CVector& P1, const CVector& A, const CVector& B, CVector& X)
{
  CVector vX;
  CVector vY;
  // The lines are passed as point and direction and so have no ends. The nearest points may lie
  // outside the two segments, which is why both are tested below.
  if (!GetXyzNearestLineAndLine(P0, (P1 - P0).Normalized(), A, (B - A).Normalized(), vX, vY))
    return FALSE;
  // A point on the segment splits its length exactly, and any other makes a detour. On a segment
  // from 0 to 10, x = 4 gives 10 - (4 + 6) = 0 and passes, while x = 11 gives 10 - (11 + 1) = -2
  // and fails.
  auto within = [](const CVector& p, const CVector& q, const CVector& x)
  { return (q - p).GetLength() - ((x - p).GetLength() + (q - x).GetLength()) >= -1e-9; };
  if (!within(P0, P1, vX) || !within(A, B, vY))
    return FALSE;
  // The point handed out is the one on the edge, not its partner on the level line.
  X = vX;
  return TRUE;
}
} // namespace

CVector CKsarRetainingWall::GetIPUpper(int bStart) const
{
  return BasicPoint(m_d.m_arrBasicPosUpper, bStart);
}

CVector CKsarRetainingWall::GetIPLower(int bStart) const
{
  return BasicPoint(m_d.m_arrBasicPosLower, bStart);
}

// The higher upper end point, with bStart as an output telling which end it is. The start wins on
// equal heights. Depths in this class are measured from this point.
CVector CKsarRetainingWall::GetIPMax(int& bStart) const
{
  const CVector a = GetIPUpper(TRUE);
  const CVector b = GetIPUpper(FALSE);
  bStart = a.z >= b.z ? 1 : 0;
  return bStart ? a : b;
}

CVector CKsarRetainingWall::GetIPMin(int& bStart) const
{
  const CVector a = GetIPLower(TRUE);
  const CVector b = GetIPLower(FALSE);
  bStart = a.z <= b.z ? 1 : 0;
  return bStart ? a : b;
}

// Length between the upper end points, rounded to millimetres: 12.34567 becomes 12.346. A point
// set at this distance from the start can therefore miss the end point by up to half a millimetre.
// Without a site the length is 0.
double CKsarRetainingWall::GetLength(int bPlan) const
{
  if (!GetTempObj())
    return 0.0;
  CVector d = GetIPUpper(FALSE) - GetIPUpper(TRUE);
  if (bPlan)
    d.z = 0.0;
  return RoundHalfUp(d.GetLength(), 3);
}

CVector CKsarRetainingWall::GetDirIPUpper(int bPlan) const
{
  return UnitDir(GetIPUpper(TRUE), GetIPUpper(FALSE), bPlan);
}

CVector CKsarRetainingWall::GetDirIPLower(int bPlan) const
{
  return UnitDir(GetIPLower(TRUE), GetIPLower(FALSE), bPlan);
}

// Direction from start to end, taken from the first and last points of the rows of
// GetSoilWallIpPoint_Exp when it delivers them, otherwise from the basic end points.
CVector CKsarRetainingWall::GetDirStt(int bPlan, int bUpper) const
{
  CVectorArray upper;
  CVectorArray lower;
  if (GetSoilWallIpPoint_Exp(upper, lower))
  {
    const CVectorArray& row = bUpper ? upper : lower;
    return UnitDir(row.GetAt(0), row.GetAt(row.GetSize() - 1), bPlan);
  }
  return bUpper ? GetDirIPUpper(bPlan) : GetDirIPLower(bPlan);
}

// Runs from the end back to the start, opposite to GetDirIPUpper and GetDirIPLower, and uses the
// basic end points alone.
CVector CKsarRetainingWall::GetDirEnd(int bPlan, int bUpper) const
{
  return bUpper ? UnitDir(GetIPUpper(FALSE), GetIPUpper(TRUE), bPlan)
                : UnitDir(GetIPLower(FALSE), GetIPLower(TRUE), bPlan);
}

// Turns the wall's plan direction by a quarter: to the left when m_bExcavateDir is 0, to the right
// otherwise. A wall along (1, 0) gives (0, 1) or (0, -1). The cosine of 90 or 270 degrees leaves z
// at rounding size.
CVector CKsarRetainingWall::GetVDirExcave() const
{
  const CVector d = GetDirStt(TRUE, TRUE);
  const double theta = ToRadian(m_d.m_bExcavateDir ? 270.0 : 90.0);
  return CVector(-std::sin(theta) * d.y, std::sin(theta) * d.x, std::cos(theta) * d.y);
}

// The same quarter turn as GetVDirExcave, by swapping components instead of by angles. The two
// must keep the same sign for m_bExcavateDir.
CDPoint CKsarRetainingWall::GetExcavateDir() const
{
  const CVector d = GetDirStt(TRUE, TRUE);
  return m_d.m_bExcavateDir ? CDPoint(d.y, -d.x) : CDPoint(-d.y, d.x);
}

// ---- points along the wall --------------------------------------------------------------------------

BOOL CKsarRetainingWall::GetCrossPtWithAddDistBit(double dDist, int bTop, CVector& out) const
{
  // Asks every segment for its section at dDist and keeps the extreme point: the highest for bTop,
  // otherwise the lowest. Segments without a section there are passed over. If none has one, out
  // stays unchanged and the result is FALSE.
  CStringArray keys;
  GetSortedBitKeyArray(keys);
  BOOL bFound = FALSE;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarRetainingWallBit* pBit = GetBit(keys[i]);
    CVector vTop;
    CVector vBottom;
    if (!pBit || !pBit->GetDistVectorApplyAddDist(dDist, vTop, vBottom))
      continue;
    // The top comes first from the section, so on equal heights it is the one taken.
    const CVector v = bTop ? (vBottom.z > vTop.z ? vBottom : vTop) : (vBottom.z < vTop.z ? vBottom : vTop);
    // The comparison is strict, so between segments of equal height the first in key order stays.
    if (!bFound || (bTop ? v.z > out.z : v.z < out.z))
      out = v;
    bFound = TRUE;
  }
  return bFound;
}

// Type 0 is a point on the level line dDepth below the higher upper end and needs no segment.
// Types 1 and 2 are the top and bottom outline from the segments and ignore dDepth. Another type,
// or a distance no segment covers, gives a default vector with no sign of failure.
CVector CKsarRetainingWall::GetDistVectorByType(LONG nType, double dDist, double dDepth) const
{
  if (nType == 0)
  {
    int bStart = 0;
    const double z = GetIPMax(bStart).z - dDepth;
    CVector v = GetIPUpper(TRUE) + GetDirStt(TRUE, TRUE) * dDist;
    v.z = z;
    return v;
  }
  if (nType != 1 && nType != 2)
    return CVector();
  CVector v;
  return GetCrossPtWithAddDistBit(dDist, nType == 1, v) ? v : CVector();
}

CVector CKsarRetainingWall::GetDistVector(double dDist, int bTop) const
{
  return GetDistVectorByType(bTop ? 1 : 2, dDist, 0.0);
}

// Follows the straight line from the start point. With bPlan the point keeps the start's
// elevation; without it the point follows the slope and dDist is measured along the slope.
CVector CKsarRetainingWall::GetDistVectorApplyZ(double dDist, int bUpper, int bPlan) const
{
  return (bUpper ? GetIPUpper(TRUE) : GetIPLower(TRUE)) + GetDirStt(bPlan, bUpper) * dDist;
}

CVector CKsarRetainingWall::GetDistVectorEx(double dDist, int bUpper, int bCross) const
{
  if (!bCross)
    return GetDistVector(dDist, bUpper);
  const CVector S = bUpper ? GetIPUpper(TRUE) : GetIPLower(TRUE);
  const CVector D = GetDirStt(TRUE, bUpper);
  const CVector P = Flat(S) + D * dDist;
  const CVector N(-D.y, D.x, 0.0);
  CVector out1;
  CVector out2;
  if (!GetXyzNearestLineAndLine(S, GetDirStt(FALSE, bUpper), P, N, out1, out2))
    return CVector();
  return out1;
}

// A middle IP stores its distance from the previous one in x, its top elevation in y and its
// bottom elevation in z. The distances must therefore be summed: x values of 4 and 3 put the
// second IP 7 m from the start.
BOOL CKsarRetainingWall::GetVPosMiddleIP(LONG i, int bUpper, CVector& pt) const
{
  if (i < 0 || i >= m_d.m_arrMiddleIP.GetSize())
    return FALSE;
  double dSum = 0.0;
  for (LONG k = 0; k <= i; ++k)
    dSum += m_d.m_arrMiddleIP[k].x;
  pt = GetIPUpper(TRUE) + GetDirStt(TRUE, TRUE) * dSum;
  pt.z = bUpper ? m_d.m_arrMiddleIP[i].y : m_d.m_arrMiddleIP[i].z;
  return TRUE;
}

// Finds where the level line at dDepth enters and leaves the wall's face. An end whose height
// contains the level gives the point straight on that end.
BOOL CKsarRetainingWall::GetVMatchSoilWall_Line(double dDepth, CVector& ptStt, CVector& ptEnd) const
{
  const double level = GetSupportingStepEL(dDepth);
  const CVector U0 = GetIPUpper(TRUE);
  const CVector U1 = GetIPUpper(FALSE);
  const CVector L0 = GetIPLower(TRUE);
  const CVector L1 = GetIPLower(FALSE);
  const CVector A(U0.x, U0.y, level);
  const CVector B(U1.x, U1.y, level);
  const bool bStt = U0.z >= level && level >= L0.z;
  const bool bEnd = U1.z >= level && level >= L1.z;
  if (bStt)
    ptStt = A;
  if (bEnd)
    ptEnd = B;
  if (bStt && bEnd)
    return TRUE;
  CVector X;
  // The level left the face through a sloping edge, and the crossing replaces the end that missed.
  // With upper ends at 10 and 8 and the level at 9, the start is inside and the crossing halfway
  // becomes ptEnd.
  if (CrossLevelLine(U0, U1, A, B, X))
    (bStt ? ptEnd : ptStt) = X;
  if (CrossLevelLine(L0, L1, A, B, X))
    (bEnd ? ptStt : ptEnd) = X;
  // A point that found neither an end nor a crossing keeps the caller's value, so set both before
  // the call.
  return TRUE;
}

// Both ends of the other wall are tried, because a neighbour may run towards this corner or away
// from it.
BOOL CKsarRetainingWall::IsMatchSttWithOtherRetWall(const CKsarRetainingWall* pOther) const
{
  if (!pOther)
    return FALSE;
  const CVector v = GetIPUpper(TRUE);
  return CVxEntityObj::EQUAL_Vec(v, pOther->GetIPUpper(TRUE), kCornerTolerance) ||
         CVxEntityObj::EQUAL_Vec(v, pOther->GetIPUpper(FALSE), kCornerTolerance);
}

BOOL CKsarRetainingWall::IsMatchEndWithOtherRetWall(const CKsarRetainingWall* pOther) const
{
  if (!pOther)
    return FALSE;
  const CVector v = GetIPUpper(FALSE);
  return CVxEntityObj::EQUAL_Vec(v, pOther->GetIPUpper(TRUE), kCornerTolerance) ||
         CVxEntityObj::EQUAL_Vec(v, pOther->GetIPUpper(FALSE), kCornerTolerance);
}
