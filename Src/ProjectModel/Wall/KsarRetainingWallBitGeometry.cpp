// The wall segment's geometry: rows with add distances, outline variants, end points, lengths,
// the vertical section at a distance, crossings with a line segment and the default column positions.
#include "Wall/KsarRetainingWallBit.h"

#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"
#include "Wall/WallPointLists.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Space/LinesAndSegments.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"
#include "VxEntityObj.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Drops z before normalising, so the add distances are measured in plan even where a row slopes.
CVector PlanUnit(const CVector& v)
{
  return CVector(v.x, v.y, 0.0).Normalized();
}

// Runs out along the upper row and back along the lower one, so the result is a ring whose closing
// edge joins the first lower point to the first upper one. The lower row comes by value because it
// is reversed in place.
void JoinRows(CVectorArray& out, const CVectorArray& upper, CVectorArray lower)
{
  out = upper;
  lower.Reverse();
  out += lower;
}

} // namespace

// ---- add distances ------------------------------------------------------------------------------------

LONG CKsarRetainingWallBit::GetCrossedIndex(CVector& vMatch, const CVectorArray& row, const CVector& P,
                                            const CVector& Q)
{
  // The row pieces are finite while P–Q is not, and the search stops at the first hit: a point
  // shared by two pieces is reported with the lower index. vMatch stays untouched when the result
  // is -1.
  for (INT_PTR i = 0; i + 1 < row.GetSize(); ++i)
  {
    CVector v;
    if (GetXyzMatchLineAndSeg(P, Q, row[i], row[i + 1], v, 1e-10))
    {
      vMatch = v;
      return static_cast<LONG>(i);
    }
  }
  return -1;
}

// With first and last points at x = 0 and 10, dDist = 2 puts a new point at x = -2. With dDist =
// -3 and row points at x = 0, 4, 10, the cut falls at x = 3 in piece 0, and the row becomes 3, 4,
// 10.
void CKsarRetainingWallBit::GetVecArrApplyAddDistStt(CVectorArray& row, const CVector& vFirst,
                                                     const CVector& vLast, double dDist)
{
  if (dDist == 0.0 || row.GetSize() == 0)
    return;
  // P keeps the z of vFirst, so an extension runs level even if the row slopes.
  const CVector P = vFirst + PlanUnit(vFirst - vLast) * dDist;
  if (dDist > 0.0)
  {
    row.InsertAt(0, P);
    return;
  }
  CVector vMatch;
  // A vertical line through P finds the cut whatever the row's height is there; vMatch then
  // carries the row's own z instead of that of vFirst.
  const LONG i = GetCrossedIndex(vMatch, row, P, P - CVector(0, 0, 1));
  if (i < 0)
    return; // a cut-back longer than the row has no point to cut at
  // Points 0 to i lie before the cut, and the meeting point takes their place.
  row.RemoveAt(0, i + 1);
  row.InsertAt(0, vMatch);
}

// Mirror of the start version. For row points at x = 0, 4, 10 and dDist = -3, P is at x = 7, the
// hit is piece 1, the points from index 2 on go, and the row becomes 0, 4, 7.
void CKsarRetainingWallBit::GetVecArrApplyAddDistEnd(CVectorArray& row, const CVector& vFirst,
                                                     const CVector& vLast, double dDist)
{
  if (dDist == 0.0 || row.GetSize() == 0)
    return;
  const CVector P = vLast + PlanUnit(vLast - vFirst) * dDist;
  if (dDist > 0.0)
  {
    row.Add(P);
    return;
  }
  CVector vMatch;
  const LONG i = GetCrossedIndex(vMatch, row, P, P - CVector(0, 0, 1));
  if (i < 0)
    return;
  row.RemoveAt(i + 1, row.GetSize() - (i + 1));
  row.Add(vMatch);
}

void CKsarRetainingWallBit::ApplyAddDist(CVectorArray& row) const
{
  if (row.GetSize() == 0)
    return;
  // Copies, not references: the start step inserts or removes points, and the end step must still
  // get the direction and end point of the untouched row.
  const CVector vFirst = row[0];
  const CVector vLast = row[row.GetSize() - 1];
  GetVecArrApplyAddDistStt(row, vFirst, vLast, m_d.m_dAddDistStt);
  GetVecArrApplyAddDistEnd(row, vFirst, vLast, m_d.m_dAddDistEnd);
}

void CKsarRetainingWallBit::GetVecArrUpperApplyAddDist(CVectorArray& out) const
{
  out = m_d.m_arrUpper;
  ApplyAddDist(out);
}

void CKsarRetainingWallBit::GetVecArrLowerApplyAddDist(CVectorArray& out) const
{
  out = m_d.m_arrLower;
  ApplyAddDist(out);
}

void CKsarRetainingWallBit::GetBoundaryApplyAddDist(CVectorArray& out) const
{
  CVectorArray upper;
  CVectorArray lower;
  GetVecArrUpperApplyAddDist(upper);
  GetVecArrLowerApplyAddDist(lower);
  JoinRows(out, upper, std::move(lower));
}

// The depth getters start from the stored rows, so they run first. ApplyAddDist then works on
// their results, and extension points take over the raised or lowered z.
void CKsarRetainingWallBit::GetBoundaryApplyAll(CVectorArray& out) const
{
  CVectorArray upper;
  CVectorArray lower;
  GetVecArrUpperApplyDepth(upper);
  GetVecArrLowerApplyDepth(lower);
  ApplyAddDist(upper);
  ApplyAddDist(lower);
  JoinRows(out, upper, std::move(lower));
}

// ---- ends, lengths, heights --------------------------------------------------------------------------

CVector CKsarRetainingWallBit::GetPosition(int bUpper, int bFirst) const
{
  CVectorArray row;
  // Exactly 1 selects the upper row; any other value, non-zero ones included, selects the lower
  // row.
  if (bUpper == 1)
    GetVecArrUpperApplyDepth(row);
  else
    GetVecArrLowerApplyDepth(row);
  if (row.GetSize() == 0)
    return CVector();
  return row[bFirst ? 0 : row.GetSize() - 1];
}

double CKsarRetainingWallBit::GetLength(int bPlan) const
{
  CVectorArray row;
  GetVecArrUpperApplyDepth(row);
  if (row.GetSize() < 2)
    return 0.0;
  // Straight distance between the ends, inner points ignored. A run of 4 m with a rise of 3 m
  // gives 4 with bPlan and 5 without.
  CVector d = row[row.GetSize() - 1] - row[0];
  if (bPlan)
    d.z = 0.0;
  return RoundHalfUp(d.GetLength(), 3);
}

double CKsarRetainingWallBit::GetLengthApplyAddDist(int bPlan) const
{
  // The additions join after the rounding and at full size in both modes; a negative one shortens
  // the result.
  return GetLength(bPlan) + m_d.m_dAddDistStt + m_d.m_dAddDistEnd;
}

double CKsarRetainingWallBit::GetHeight(int bStart) const
{
  // An empty row counts as z = 0 here, because GetPosition then returns the zero vector.
  return std::fabs(GetPosition(1, bStart).z - GetPosition(0, bStart).z);
}

// ---- vertical section and crossings --------------------------------------------------------------------

BOOL CKsarRetainingWallBit::GetDistCrossPtArray(const CVectorArray& outline, double dDist, CVector& vTop,
                                                CVector& vBottom) const
{
  const CKsarRetainingWall* pWall = GetRetainingWall();
  if (!pWall)
    return FALSE;
  const CVector O = pWall->GetIPUpper(TRUE);
  CVector D = pWall->GetDirStt(TRUE, TRUE);
  D.z = 0.0;
  const CVector P = O + D * dDist;
  // The probe is a vertical segment through P that overshoots the depth-applied top and bottom by
  // 100 m, so its own ends do not limit the crossings.
  const CVector A(P.x, P.y, GetMaxMinElev(TRUE) + 100.0);
  const CVector B(P.x, P.y, GetMaxMinElev(FALSE) - 100.0);

  CVectorArray cross;
  const INT_PTR n = outline.GetSize();
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector& p0 = outline[i];
    const CVector& p1 = outline[(i + 1) % n];
    // An edge lying along the probe has no single crossing point, so both of its ends are taken.
    if (CVxEntityObj::EQUAL_CDPoint(p0, P, 1e-5) && CVxEntityObj::EQUAL_CDPoint(p1, P, 1e-5))
    {
      cross.Add(p0); // a vertical edge on the probe
      cross.Add(p1);
      continue;
    }
    CVector v;
    if (GetXyzMatchSegAndSeg(p0, p1, A, B, v))
      cross.Add(v);
  }
  // A probe through a corner meets both adjoining edges and yields the same point twice.
  ksar::wall::RemoveRepeatedPoints(cross);
  if (cross.GetSize() == 0)
    return FALSE;
  // Sorted by z, highest first. With a single crossing, vTop and vBottom are the same point.
  cross.Sort(2, FALSE);
  vTop = cross[0];
  vBottom = cross[cross.GetSize() - 1];
  return TRUE;
}

BOOL CKsarRetainingWallBit::GetDistVector(double dDist, CVector& vTop, CVector& vBottom) const
{
  CVectorArray outline;
  GetBoundary(outline);
  return GetDistCrossPtArray(outline, dDist, vTop, vBottom);
}

BOOL CKsarRetainingWallBit::GetDistVectorApplyDepth(double dDist, CVector& vTop, CVector& vBottom) const
{
  CVectorArray outline;
  // This outline holds the add distances too, so with a start addition of 2 m a dDist of -1 can
  // still meet it.
  GetBoundaryApplyAll(outline);
  return GetDistCrossPtArray(outline, dDist, vTop, vBottom);
}

BOOL CKsarRetainingWallBit::GetDistVectorApplyAddDist(double dDist, CVector& vTop, CVector& vBottom) const
{
  CVectorArray outline;
  GetBoundaryApplyAddDist(outline);
  return GetDistCrossPtArray(outline, dDist, vTop, vBottom);
}

BOOL CKsarRetainingWallBit::GetCrossPointsBySeg(CVectorArray& out, const CVector& A, const CVector& B) const
{
  out.RemoveAll();
  CVectorArray outline;
  GetBoundary(outline);
  const INT_PTR n = outline.GetSize();
  if (n == 0)
    return FALSE;
  const double zLowAB = std::min(A.z, B.z);
  const double zHighAB = std::max(A.z, B.z);
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector& p0 = outline[i];
    const CVector& p1 = outline[(i + 1) % n];
    // The edge must span both end heights. For A–B from z = 4 to 6, an edge from 2 to 10 is
    // tested, while a level edge at 10 or one from 5 to 10 is passed over.
    if (std::min(p0.z, p1.z) > zLowAB || std::max(p0.z, p1.z) < zHighAB)
      continue;
    CVector v;
    if (GetXyzMatchSegAndSeg(A, B, p0, p1, v))
      out.Add(v);
  }
  ksar::wall::RemoveRepeatedPoints(out);
  return out.GetSize() >= 2;
}

// ---- column positions ---------------------------------------------------------------------------------

void CKsarRetainingWallBit::GetCipScwDistArray(CDoubleArray& out)
{
  // Computed defaults are stored, so later calls return them unchanged even if the spacing or the
  // add distances change, until SetCipScwDist or SetDefaultCipScwDistArray replaces them.
  if (m_d.m_arrCipScwDist.GetSize() == 0)
    SetDefaultCipScwDistArray();
  out = m_d.m_arrCipScwDist;
}

void CKsarRetainingWallBit::SetDefaultCipScwDistArray()
{
  // Cleared before the checks, so an early return leaves no outdated positions.
  m_d.m_arrCipScwDist.RemoveAll();
  const CKsarRetainingWall* pWall = GetRetainingWall();
  const CKsarDBRetainingWall* pDB = GetDBDataBit();
  const CKsarSidePile* pPile = pWall ? pWall->GetNearestPureSidePile() : nullptr;
  if (!pDB || !pPile)
    return;
  const double m = pDB->m_dSpace * kMmPerM;
  // Written as a negation so that a NaN spacing is refused too; m is a divisor below.
  if (!(m > 0.0))
    return; // no spacing: no column can be laid out
  const double L = pWall->GetLength(TRUE) * kMmPerM;
  const double dEnd = m_d.m_dAddDistEnd * kMmPerM;
  const double dStt = m_d.m_dAddDistStt * kMmPerM;
  const double S = pPile->GetDistance();

  CDoubleArray values;
  // Forward run in mm. With L = 10000, S = 1500, dEnd = 500 and m = 2000, fwd is 9000 and kMax
  // becomes 5; k = 1 to 4 give 3.5, 5.5, 7.5 and 9.5 m, and 11500 exceeds 10500 and is dropped. k
  // starts at 1 because the backward run adds S itself.
  const double fwd = L - S + dEnd;
  int kMax = TruncToInt(fwd / m);
  if (fwd - kMax * m >= 0.0)
    ++kMax;
  for (int k = 1; k <= kMax; ++k)
    if (S + k * m <= L + dEnd)
      values.Add((S + k * m) / kMmPerM);
  // Backward run. With S = 1500, dStt = 1000 and m = 2000, back is 2500 and jMax becomes 2, giving
  // 1.5 and -0.5 m; a negative position lies before the wall start.
  const double back = S + dStt;
  int jMax = TruncToInt(back / m);
  if (back - jMax * m >= 0.0)
    ++jMax;
  for (int j = 0; j < jMax; ++j)
    if (S - j * m >= -dStt)
      values.Add((S - j * m) / kMmPerM);

  ksar::wall::RemoveRepeatedValues(values);
  ksar::wall::SortAscending(values);
  m_d.m_arrCipScwDist = values;
}
