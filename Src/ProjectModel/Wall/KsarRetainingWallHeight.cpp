// The retaining wall's heights and elevations: support-level and depth elevations, tiers (Dan) with
// their elevations, heights and edges, the stretches where a level crosses the wall, layer heights.
#include "Wall/KsarRetainingWall.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Text/Rounding.h"
#include "TwinVector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// m: the line cut with a layer reaches this far past both ends of the wall.
constexpr double kLayerLineReach = 100.0;

double RoundEL(double d)
{
  return RoundHalfUp(d, 5);
}
} // namespace

// Gives 0.0 without a site or for an unknown step, which a caller can't tell from a step standing
// at elevation 0.
double CKsarRetainingWall::GetSupportingStepEL(const CString& strStepKey) const
{
  const CKsarObj* pObj = GetTempObj();
  const CKsarSppStep* pStep = pObj ? pObj->GetDataSppStepKey(strStepKey) : nullptr;
  return pStep ? RoundEL(pStep->GetElevation()) : 0.0;
}

// The depth counts down from the higher of the two upper end points, whichever end that is. With
// ends at 10.0 and 9.5, a depth of 3 gives 7.0 for the whole wall.
double CKsarRetainingWall::GetSupportingStepEL(double dDepth) const
{
  int bStart = 0;
  return RoundEL(GetIPMax(bStart).z - dDepth);
}

double CKsarRetainingWall::GetELSttEnd(int bStart, int bUpper) const
{
  return RoundEL((bUpper ? GetIPUpper(bStart) : GetIPLower(bStart)).z);
}

// Sum of the tier heights 0..n, so the depth of tier n's bottom edge. n is cut to the last tier
// and to the array size kMaxDan. Heights 3, 2, 4 give 5 for n = 1, and a negative n gives 0.
double CKsarRetainingWall::GetHeightDan(LONG n) const
{
  const LONG nLast = std::min<LONG>({n, GetDanSize() - 1, kMaxDan - 1});
  double d = 0.0;
  for (LONG i = 0; i <= nLast; ++i)
    d += m_d.m_dHeightDan[i];
  return d;
}

// Elevation of tier n's bottom edge. An index out of range gives 0.0, which is also a possible
// elevation, so check the index first where that matters.
double CKsarRetainingWall::GetELDan(LONG n) const
{
  if (n < 0 || n >= GetDanSize())
    return 0.0;
  return GetSupportingStepEL(GetHeightDan(n));
}

// Finds the first tier, from the top, whose bottom lies strictly below dEL. With bottoms at 7, 5
// and 1, an elevation of 6 gives tier 1, and so does exactly 7, since a bottom edge belongs to the
// tier under it. At or below the last bottom the result is 0.
LONG CKsarRetainingWall::GetIdxDan(double dEL) const
{
  const LONG nDan = GetDanSize();
  if (nDan <= 1)
    return 0;
  for (LONG i = 0; i < nDan; ++i)
    if (GetELDan(i) < dEL)
      return i;
  return 0;
}

LONG CKsarRetainingWall::GetIdxDan(LONG nDepth) const
{
  return GetDanSize() <= 1 ? 0 : GetIdxDan(GetSupportingStepEL(static_cast<double>(nDepth)));
}

// Height of tier n in the section at dDist. The first tier starts at the wall's real top there and
// the last ends at its real bottom. With the higher end at 10, a first tier of 3 and a local top
// of 9.5, tier 0 measures 2.5.
double CKsarRetainingWall::GetHeightDan(double dDist, LONG n) const
{
  const LONG nDan = GetDanSize();
  if (n < 0 || n >= nDan)
    return 0.0;
  double zTop = GetDistVector(dDist, TRUE).z;
  double zBottom = zTop;
  for (LONG i = 0; i <= n; ++i)
  {
    if (i > 0)
      zTop = zBottom;
    // Edges between tiers are level, at a depth below the higher upper end. The last tier runs to
    // the bottom outline whatever height is stored for it.
    zBottom = i == nDan - 1 ? GetDistVector(dDist, FALSE).z : GetDistVectorByType(0, dDist, GetHeightDan(i)).z;
  }
  return zTop - zBottom;
}

// n = -1, or a wall with fewer than two tiers, gives the whole height at that end as an absolute
// value. A single tier's height is signed, so it turns negative where the wall's end lies beyond
// the tier's level edge.
double CKsarRetainingWall::GetHeight(int bStart, LONG n) const
{
  if (!GetTempObj())
    return 0.0;
  const CVector U = GetIPUpper(bStart);
  const CVector L = GetIPLower(bStart);
  const LONG nDan = GetDanSize();
  if (n == -1 || nDan < 2)
    return std::fabs(U.z - L.z);
  const double top = n == 0 ? U.z : GetELDan(n - 1);
  const double bottom = n == nDan - 1 ? L.z : GetELDan(n);
  return top - bottom;
}

double CKsarRetainingWall::GetHeight(double dDist) const
{
  return (GetDistVector(dDist, TRUE) - GetDistVector(dDist, FALSE)).GetLength();
}

double CKsarRetainingWall::GetHeight(const CString& strStepKey, double dDist, int bTop) const
{
  return std::fabs(GetDistVector(dDist, bTop).z - GetSupportingStepEL(strStepKey));
}

// Compares the two end sections only. On equal heights bStart names the start.
double CKsarRetainingWall::GetHeightMax(int& bStart) const
{
  const double a = GetHeight(TRUE, -1);
  const double b = GetHeight(FALSE, -1);
  bStart = a >= b ? 1 : 0;
  return std::max(a, b);
}

// Highest top minus lowest bottom over the ends and the middle IPs, which may stand at different
// places. With ends 10 to 2 and 8 to 0 this gives 10, while the overload with bStart gives 8.
double CKsarRetainingWall::GetHeightMax() const
{
  int bStart = 0;
  double top = GetIPMax(bStart).z;
  double bottom = GetIPMin(bStart).z;
  for (LONG i = 0; i < GetMidIPCount(); ++i)
  {
    CVector v;
    if (GetVPosMiddleIP(i, TRUE, v) && v.z >= top)
      top = v.z;
    if (GetVPosMiddleIP(i, FALSE, v) && v.z <= bottom)
      bottom = v.z;
  }
  return top - bottom;
}

double CKsarRetainingWall::GetHeightDistance(int bPlan) const
{
  int bStart = 0;
  CVector d = GetIPMax(bStart) - GetIPMin(bStart);
  if (bPlan)
    d.z = 0.0;
  return d.GetLength();
}

double CKsarRetainingWall::GetHeightLayer(const CString& /*strStepKey*/) const
{
  return 0.0;
}

// The top edge of the first tier and the bottom edge of the last follow the wall's own sloping
// lines. The edges between are level lines.
BOOL CKsarRetainingWall::GetVPosDan(LONG n, int bTop, CVector& ptStt, CVector& ptEnd) const
{
  if (bTop && n == 0)
  {
    ptStt = GetIPUpper(TRUE);
    ptEnd = GetIPUpper(FALSE);
    return TRUE;
  }
  if (!bTop && n == GetDanSize() - 1)
  {
    ptStt = GetIPLower(TRUE);
    ptEnd = GetIPLower(FALSE);
    return TRUE;
  }
  // A tier's top edge is the bottom edge of the tier above it, hence n - 1.
  const double dDepth = GetHeightDan(bTop ? n - 1 : n);
  ptStt = GetDistVectorByType(0, 0.0, dDepth);
  ptEnd = GetDistVectorByType(0, GetLength(TRUE), dDepth);
  return TRUE;
}

CVector CKsarRetainingWall::GetVPosLayer(const CString& strStepKey, int bStart) const
{
  CVector v = GetIPUpper(TRUE) + GetDirStt(TRUE, TRUE) * (bStart ? 0.0 : GetLength(TRUE));
  v.z = GetSupportingStepEL(strStepKey);
  return v;
}

// Collects the stretches where the level dEL runs through the segments, each ordered from the
// wall's start towards its end, and returns their number.
LONG CKsarRetainingWall::GetCrossWithLayer(double dEL, CTwinVectorArray& arr) const
{
  arr.RemoveAll();
  const CVector D = GetDirStt(TRUE, TRUE);
  // D is a plan direction, so the reach is a plan length. Both points are then set to dEL to make
  // the line level.
  CVector A = GetIPUpper(TRUE) - D * kLayerLineReach;
  CVector B = GetIPUpper(FALSE) + D * kLayerLineReach;
  A.z = dEL;
  B.z = dEL;
  for (const CKsarRetainingWallBit& bit : SmartItems<const CKsarRetainingWallBit>(m_mapBit))
  {
    CVectorArray cross;
    bit.GetCrossPointsBySeg(cross, A, B);
    // Crossings are taken in pairs, one stretch per pair. A last crossing without a partner is
    // dropped.
    for (INT_PTR i = 0; i + 1 < cross.GetSize(); i += 2)
    {
      CVector v1 = cross[i];
      CVector v2 = cross[i + 1];
      if ((v2 - v1).Dot(D) < 0.0)
        std::swap(v1, v2);
      arr.Add(CTwinVector(v1, v2));
    }
  }
  return static_cast<LONG>(arr.GetSize());
}

// Gives each support level inside the wall its distance to the level above, or to the wall's top
// for the highest. With the top at 10 and levels at 8 and 5, they get 2 and 3. The steps belong to
// the site, so a later call for another wall overwrites the heights of the levels both contain.
void CKsarRetainingWall::SetHeightLayer()
{
  CKsarObj* pObj = GetTempObj();
  if (!pObj)
    return;
  const double top = GetMaxEL(TRUE);
  const double bottom = GetMaxEL(FALSE);
  std::vector<CKsarSppStep*> levels;
  // Both limits are strict: a step level with the top or the bottom keeps the height it had.
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(pObj->m_mapSppStep))
    if (step.GetElevation() > bottom && step.GetElevation() < top)
      levels.push_back(&step);
  std::stable_sort(levels.begin(), levels.end(),
                   [](const CKsarSppStep* a, const CKsarSppStep* b) { return a->GetElevation() > b->GetElevation(); });
  double previous = top;
  for (CKsarSppStep* pStep : levels)
  {
    pStep->SetHeightLayer(previous - pStep->GetElevation());
    previous = pStep->GetElevation();
  }
}
