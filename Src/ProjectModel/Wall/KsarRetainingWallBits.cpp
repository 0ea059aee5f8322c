// The retaining wall's segments by elevation: removal through the shell, the segment at an
// elevation, highest top and lowest bottom, column walls, break points of a segment and the lists
// of segment additions.
#include "Wall/KsarRetainingWall.h"

#include "Member/SmartContainers.h"
#include "Records/Wall/WallKinds.h"
#include "Support/RemovalRequest.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/WallAngles.h"
#include "Wall/WallPointLists.h"

#include "Plane/LineMatch.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

void CKsarRetainingWall::RemoveBit(const CStringArray& keys)
{
  RemoveMembersThroughShell(m_mapBit, keys, "흙막이벽조각 삭제");
}

// Gives each segment the range from its own top to the top of the next one in sorted order, so a
// gap between two segments still finds a key; the last one ends at its own bottom. With tops 10
// and 6 and a last bottom of 0, 8 finds the first segment, 3 the second, and 11 gives an empty
// key.
CString CKsarRetainingWall::GetBitKeyByElev(double dEL) const
{
  CStringArray keys;
  GetSortedBitKeyArray(keys);
  const INT_PTR n = keys.GetSize();
  if (n == 0)
    return CString();
  // A lone segment is returned for any elevation, even one outside it.
  if (n == 1)
    return keys[0];
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CKsarRetainingWallBit* pBit = GetBit(keys[i]);
    const CKsarRetainingWallBit* pNext = i + 1 < n ? GetBit(keys[i + 1]) : pBit;
    // A missing segment drops its own range and also that of the segment before it, which needs
    // its top.
    if (!pBit || !pNext)
      continue;
    const double a = pBit->GetMaxMinElev(TRUE);
    const double b = i + 1 < n ? pNext->GetMaxMinElev(TRUE) : pBit->GetMaxMinElev(FALSE);
    // min and max make the test independent of the sort direction. Both limits count, so a shared
    // limit goes to the earlier key.
    if (std::min(a, b) <= dEL && dEL <= std::max(a, b))
      return keys[i];
  }
  return CString();
}

double CKsarRetainingWall::GetMaxEL(int bMax) const
{
  double d = 0.0;
  bool bFirst = true;
  for (const CKsarRetainingWallBit& bit : SmartItems<const CKsarRetainingWallBit>(m_mapBit))
  {
    const double v = bit.GetMaxMinElev(bMax);
    // bMax selects both the value read from a segment and the direction of the comparison. The
    // first value is taken unconditionally; otherwise tops of -3 and -5 would lose against the
    // initial 0. Without segments the result is 0.
    if (bFirst || (bMax ? v >= d : v <= d))
      d = v;
    bFirst = false;
  }
  return d;
}

BOOL CKsarRetainingWall::IsIncludeSCWCIP() const
{
  for (const CKsarRetainingWallBit& bit : SmartItems<const CKsarRetainingWallBit>(m_mapBit))
  {
    const CKsarDBRetainingWall* pDB = bit.GetDBDataBit();
    // One matching segment is enough; segments without a catalogue record are passed over.
    if (pDB && (pDB->m_nWallKind == kWallKindCIP || pDB->m_nWallKind == kWallKindSCW))
      return TRUE;
  }
  return FALSE;
}

// ---- break points -------------------------------------------------------------------------------------

namespace
{
using ksar::wall::Abscissa;

double DirectionDegrees(const CDPoint& v)
{
  return ksar::wall::PolarAngle(v) * kDegreesPerRadian;
}

// The first, the last and every inner point where the row turns by more than a degree (and not
// back on itself).
std::vector<CVector> BreakPoints(const CVector& S, const CVectorArray& row)
{
  std::vector<CVector> out;
  const INT_PTR n = row.GetSize();
  for (INT_PTR i = 0; i < n; ++i)
  {
    if (i == 0 || i == n - 1)
    {
      out.push_back(row[i]);
      continue;
    }
    const CVector& p = row[i - 1];
    const CVector& c = row[i];
    const CVector& q = row[i + 1];
    // A neighbour that coincides at 3 decimals gives no usable direction, so the point is skipped.
    if (RoundHalfUp((c - p).GetLength(), 3) == 0.0 || RoundHalfUp((c - q).GetLength(), 3) == 0.0)
      continue;
    // The row is unfolded into distance along the wall and z, so the turn measured is the one seen
    // in elevation, not a bend in plan.
    const CDPoint p2(Abscissa(S, p), p.z);
    const CDPoint c2(Abscissa(S, c), c.z);
    const CDPoint q2(Abscissa(S, q), q.z);
    // Whole degrees absorb small noise: directions of 0 and 1.4 become 0 and 1, and their
    // difference of 1 is not a break. Directions of 0 and 30 are one.
    const double a1 = RoundHalfUp(DirectionDegrees((c2 - p2).GetUnitVector()), 0);
    const double a2 = RoundHalfUp(DirectionDegrees((q2 - c2).GetUnitVector()), 0);
    const double s = RoundHalfUp(a1 + a2, 1);
    const double diff = std::fabs(a1 - a2);
    // The upper limit of 358 treats directions on either side of the full circle, such as 0 and
    // 359, as equal.
    if (diff > 1.0 && diff < 358.0 && std::fabs(a1 - a2) > 1e-5 && std::fabs(s - 180.0) > 2.0 &&
        std::fabs(s - 360.0) > 2.0)
      out.push_back(c);
  }
  return out;
}

// For each inner break point of one row, the crossings of its vertical line with the other row;
// bUpperBreaks says which row the break points come from.
void AddMidPoints(const CVector& S, const std::vector<CVector>& breaks, const CVectorArray& other,
                  bool bUpperBreaks, CVectorArray& out)
{
  // Starts at 1 and stops before the last entry because BreakPoints puts the row's two ends there.
  for (std::size_t k = 1; k + 1 < breaks.size(); ++k)
  {
    const CVector& P = breaks[k];
    const double d = RoundHalfUp(Abscissa(S, P), 3);
    if (d == 0.0)
      continue;
    for (INT_PTR j = 1; j < other.GetSize(); ++j)
    {
      const CDPoint A(RoundHalfUp(Abscissa(S, other[j - 1]), 3), other[j - 1].z);
      const CDPoint B(Abscissa(S, other[j]), other[j].z);
      CDPoint Q;
      if (!GetXyMatchSegAndLine(A, B, CDPoint(d, P.z), CDPoint(0.0, 1.0), &Q))
        continue;
      // The result is not a point in space: x is the distance along the wall, y the upper z and z
      // the lower z. An upper break at 4 m with z = 10 over a lower row at z = 2 gives (4, 10, 2).
      out.Add(bUpperBreaks ? CVector(Q.x, P.z, Q.y) : CVector(Q.x, Q.y, P.z));
    }
  }
}
} // namespace

BOOL CKsarRetainingWall::GetMidPointAtBit(CVectorArray& out, const CString& strKeyBit) const
{
  out.RemoveAll();
  const CKsarRetainingWallBit* pBit = GetBit(strKeyBit);
  if (!pBit)
    return FALSE;
  const CVector S = GetIPUpper(TRUE);
  CVectorArray upper;
  CVectorArray lower;
  pBit->GetVecArrUpper(upper);
  pBit->GetVecArrLower(lower);
  // Two-point rows have no inner point, so there is nothing to search.
  if (upper.GetSize() == 2 && lower.GetSize() == 2)
    return FALSE;
  AddMidPoints(S, BreakPoints(S, upper), lower, true, out);
  AddMidPoints(S, BreakPoints(S, lower), upper, false, out);
  // A break at the same distance in both rows is found from each side and gives the same triple
  // twice.
  ksar::wall::RemoveRepeatedPoints(out);
  if (out.GetSize() == 0)
    return FALSE;
  out.Sort(0, TRUE);
  return TRUE;
}

// ---- segment additions ----------------------------------------------------------------------------------

namespace
{
// Zero additions are left out of the list; negative ones (cut-backs) are kept.
void AddNonZero(CDoubleArray& arr, double d)
{
  if (d != 0.0)
    arr.Add(d);
}

// Sorts its own copy, so the wall's list keeps its order. Values of -0.5 and -2 give -0.5.
double Greatest(CDoubleArray arr)
{
  if (arr.GetSize() == 0)
    return 0.0;
  ksar::wall::SortAscending(arr);
  return arr[arr.GetSize() - 1];
}
} // namespace

void CKsarRetainingWall::AddBitAddDistStt(double d)
{
  AddNonZero(m_arrAddDistStt, d);
}

void CKsarRetainingWall::AddBitAddDistEnd(double d)
{
  AddNonZero(m_arrAddDistEnd, d);
}

double CKsarRetainingWall::GetMaxBitAddDistStt() const
{
  return Greatest(m_arrAddDistStt);
}

double CKsarRetainingWall::GetMaxBitAddDistEnd() const
{
  return Greatest(m_arrAddDistEnd);
}
