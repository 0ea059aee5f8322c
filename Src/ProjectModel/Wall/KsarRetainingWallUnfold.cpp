// The retaining wall laid flat (abscissa = plan distance from the upper start point, ordinate = z):
// the wall line rows, the outline of all segments, one segment's rows and its profile.
#include "Wall/KsarRetainingWall.h"

#include "Member/SmartContainers.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/WallPointLists.h"

#include "Arrays/DPointArray.h"
#include "Plane/LineMatch.h"

#include <cmath>
#include <vector>

namespace
{
// Abscissas closer than this count as one, so a corner shared by two edges or two segments yields
// a single column.
constexpr double kSameAbscissa = 1e-10;
constexpr double kSameCoord = 1e-5;

using ksar::wall::Abscissa;

// Abscissas of the points, repeats removed, ascending.
std::vector<double> Abscissas(const CVector& S, const CVectorArray& points, std::vector<double> out = {})
{
  // The out parameter arrives by value, so a caller that has already computed abscissas can seed
  // the list with them and pass no points.
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    out.push_back(Abscissa(S, points[i]));
  // The first of equal values stays. The inner loop runs from the back so that an erase never
  // shifts an index still to be visited: {0, 5, 5, 2} becomes {0, 5, 2}, which the exchange passes
  // below order to {0, 2, 5}.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = out.size(); j-- > i + 1;)
      if (std::fabs(out[j] - out[i]) < kSameAbscissa)
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
  for (std::size_t n = out.size(); n > 1; --n)
    for (std::size_t i = 0; i + 1 < n; ++i)
      if (out[i] > out[i + 1])
        std::swap(out[i], out[i + 1]);
  return out;
}

// Appends the crossings of the vertical line at abscissa d with the edges (i − 1, i) of the row.
void CollectCrossings(const CVector& S, const CVectorArray& row, double d, CVectorArray& out)
{
  // Only neighbouring points form edges, so the side from the last point back to the first is
  // tested only if the row repeats its first point at the end.
  for (INT_PTR i = 1; i < row.GetSize(); ++i)
  {
    const CVector& p0 = row[i - 1];
    const CVector& p1 = row[i];
    const CDPoint A(Abscissa(S, p0), p0.z);
    const CDPoint B(Abscissa(S, p1), p1.z);
    CDPoint Q;
    if (!GetXyMatchSegAndLine(A, B, CDPoint(d, 0.0), CDPoint(0.0, 1.0), &Q))
      continue;
    const double len = (p1 - p0).GetLength();
    // The fraction is a distance in the unfolded plane divided by the length in space; the two
    // agree while the edge runs straight away from S in plan. From A (0, 10) to B (4, 7) the
    // length is 5, and d = 2 gives Q (2, 8.5), 2.5 from A, so the point lies halfway. A
    // zero-length edge yields its own point instead of a division by zero.
    out.Add(len > 0.0 ? p0 + (p1 - p0) * ((Q - A).GetLength() / len) : p0);
  }
}

// Index of the highest point (first of equals) and of the lowest (last of equals).
void HighLow(const CVectorArray& pts, INT_PTR& iHigh, INT_PTR& iLow)
{
  // An empty array also leaves both indices at 0, so callers test the size first. Heights 5, 5, 2,
  // 2 give iHigh 0 and iLow 3.
  iHigh = 0;
  iLow = 0;
  for (INT_PTR i = 1; i < pts.GetSize(); ++i)
  {
    if (pts[i].z > pts[iHigh].z)
      iHigh = i;
    if (pts[i].z <= pts[iLow].z)
      iLow = i;
  }
}

} // namespace

BOOL CKsarRetainingWall::GetSoilWallIpPoint(CVectorArray& upper, CVectorArray& lower) const
{
  upper.RemoveAll();
  lower.RemoveAll();
  upper.Add(GetIPUpper(TRUE));
  lower.Add(GetIPLower(TRUE));
  // The two sides of a middle point are fetched independently. If only one of them exists the rows
  // end up with different sizes and the result is FALSE, though both rows stay filled.
  for (LONG i = 0; i < GetMidIPCount(); ++i)
  {
    CVector v;
    if (GetVPosMiddleIP(i, TRUE, v))
      upper.Add(v);
    if (GetVPosMiddleIP(i, FALSE, v))
      lower.Add(v);
  }
  upper.Add(GetIPUpper(FALSE));
  lower.Add(GetIPLower(FALSE));
  return upper.GetSize() > 0 && upper.GetSize() == lower.GetSize();
}

// Takes a column at each corner abscissa of any segment, cuts all segment boundaries there and
// keeps just the highest and lowest cut. A vertical gap between segments is therefore bridged, and
// each column adds exactly one point to each row, which keeps the rows paired by index.
BOOL CKsarRetainingWall::GetSoilWallIpPoint_Exp(CVectorArray& upper, CVectorArray& lower) const
{
  upper.RemoveAll();
  lower.RemoveAll();
  const CVector S = GetIPUpper(TRUE);
  std::vector<CVectorArray> boundaries;
  std::vector<double> abscissas;
  for (const CKsarRetainingWallBit& bit : SmartItems<const CKsarRetainingWallBit>(m_mapBit))
  {
    boundaries.push_back(bit.GetBoundaryExcvWall());
    for (INT_PTR i = 0; i < boundaries.back().GetSize(); ++i)
      abscissas.push_back(Abscissa(S, boundaries.back()[i]));
  }
  for (const double d : Abscissas(S, CVectorArray(), abscissas))
  {
    CVectorArray cross;
    for (const CVectorArray& b : boundaries)
      CollectCrossings(S, b, d, cross);
    if (cross.GetSize() == 0)
      continue;
    INT_PTR iHigh = 0;
    INT_PTR iLow = 0;
    HighLow(cross, iHigh, iLow);
    upper.Add(cross[iHigh]);
    lower.Add(cross[iLow]);
  }
  return upper.GetSize() > 0 && upper.GetSize() == lower.GetSize();
}

BOOL CKsarRetainingWall::GetSoilWallIpPoint_Exp_Gen(CVectorArray& upper, CVectorArray& lower) const
{
  upper.RemoveAll();
  lower.RemoveAll();
  for (const CKsarRetainingWallBit& bit : SmartItems<const CKsarRetainingWallBit>(m_mapBit))
  {
    bit.GetVecArrUpperApplyDepth(upper);
    bit.GetVecArrLowerApplyDepth(lower);
    lower.Reverse();
  }
  // Without segments both rows are empty and the result is TRUE, unlike in the two methods above,
  // so TRUE does not promise any points.
  return upper.GetSize() == lower.GetSize();
}

BOOL CKsarRetainingWall::GetSoilWallIpPoint_Exp_Plan(CVectorArray& upper, CVectorArray& lower,
                                                     const CString& strKeyBit) const
{
  upper.RemoveAll();
  lower.RemoveAll();
  const CVector S = GetIPUpper(TRUE);
  const CKsarRetainingWallBit* pBit = GetBit(strKeyBit);
  if (!pBit)
    return FALSE;
  CVectorArray outline;
  pBit->GetBoundaryApplyDepth(outline);
  CVectorArray rowUpper;
  CVectorArray rowLower;
  pBit->GetVecArrUpper(rowUpper);
  pBit->GetVecArrLower(rowLower);

  // Each column may add several points per row, so upper and lower are not paired by index here,
  // and the result only asks that neither is empty.
  for (const double d : Abscissas(S, outline))
  {
    CVectorArray pts;
    CollectCrossings(S, outline, d, pts);
    bool bAboveZero = false;
    for (INT_PTR i = 0; i < pts.GetSize(); ++i)
      bAboveZero = bAboveZero || pts[i].z > 0.0;
    ksar::wall::RemoveRepeatedPoints(pts);
    // Where the outline gives a single point, or none above z = 0, the segment's own upper and
    // lower rows supply further candidates for the extremes.
    if (pts.GetSize() == 1 || !bAboveZero)
    {
      CollectCrossings(S, rowUpper, d, pts);
      CollectCrossings(S, rowLower, d, pts);
    }
    if (pts.GetSize() == 0)
      continue;
    INT_PTR iHigh = 0;
    INT_PTR iLow = 0;
    HighLow(pts, iHigh, iLow);
    const CVector U = pts[iHigh];
    const CVector L = pts[iLow];
    // Inner points are split at mid-height: with U.z = 10 and L.z = 2, m is 6, so a point at 8
    // joins the upper group and one at 4 the lower. A point exactly at m goes to the lower group.
    const double m = L.z + std::fabs(U.z - L.z) * 0.5;
    CVectorArray groupUpper;
    CVectorArray groupLower;
    groupUpper.Add(U);
    groupLower.Add(L);
    bool bInner = false;
    for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    {
      const CVector& v = pts[i];
      // An inner point must stand on the same plan position as U and differ in height from both
      // extremes; this also skips U and L themselves, which are already in their groups.
      if (std::fabs(v.x - U.x) > kSameCoord || std::fabs(v.y - U.y) > kSameCoord ||
          std::fabs(v.z - U.z) <= kSameCoord || std::fabs(v.z - L.z) <= kSameCoord)
        continue;
      bInner = true;
      (v.z > m ? groupUpper : groupLower).Add(v);
    }
    if (!bInner)
    {
      upper.Add(U);
      lower.Add(L);
      continue;
    }
    groupUpper.Sort(2, TRUE);
    groupLower.Sort(2, FALSE);
    upper += groupUpper;
    lower += groupLower;
  }
  return upper.GetSize() > 0 && lower.GetSize() > 0;
}

BOOL CKsarRetainingWall::GetSoilWallIpPoint_Exp_Profile(CDPointArray& out, const CString& strKeyBit) const
{
  out.RemoveAll();
  const CVector S = GetIPUpper(TRUE);
  const CKsarRetainingWallBit* pBit = GetBit(strKeyBit);
  if (!pBit)
    return FALSE;
  CVectorArray outline;
  pBit->GetBoundaryApplyDepth(outline);
  // The corners keep the outline's order and any repeats, since this is a profile to be followed
  // around, not a set of sorted columns.
  for (INT_PTR i = 0; i < outline.GetSize(); ++i)
    out.Add(CDPoint(Abscissa(S, outline[i]), outline[i].z));
  return out.GetSize() > 0;
}
