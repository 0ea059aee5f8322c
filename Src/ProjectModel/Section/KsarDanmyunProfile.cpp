// CKsarDanmyun: the excavation profile between the two bottoms, the designed ground line, the
// stands' member points and inclination, and which buried utilities the section drawing shows.
#include "Section/KsarDanmyun.h"

#include "Polygon/Containment.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/StandMember.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kLevelEqual = 1e-5;      // two bottom levels (m) count as one level
constexpr double kDirectionEqual = 1e-5;  // per-component equality of run directions
constexpr double kDefaultLength = 10000.0; // section length (mm) when the side tops coincide

double SumOf(const CDoubleArray& arr, INT_PTR nCount)
{
  double d = 0.0;
  for (INT_PTR i = 0; i < nCount; ++i)
    d += arr[i];
  return d;
}

// The drop that closes a profile; within (-1, 1) mm it is no drop.
double ClosingDrop(double dLeft, double dRight, double dSumBefore)
{
  // Makes the sum of all drops equal the difference of the two bottoms: from 10 m to 7 m with 1000
  // already dropped, 10000 - 1000 - 7000 = 2000 remains. A drop is positive when the right side is
  // lower.
  const double d = dLeft * kMmPerM - dSumBefore - dRight * kMmPerM;
  return (d > -1.0 && d < 1.0) ? 0.0 : d;
}

CDPoint ToSection(const CVector& p, const CVector& origin)
{
  // x is the plan distance from the origin and y the level, both still in metres.
  return CDPoint(std::hypot(p.x - origin.x, p.y - origin.y), p.z);
}

BOOL SameOutline(const CDPointArray& a, const CDPointArray& b)
{
  if (a.GetSize() != b.GetSize())
    return FALSE;
  // Coordinates are compared exactly and in order, so the same shape listed from another starting
  // point counts as different.
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y)
      return FALSE;
  return TRUE;
}
} // namespace

// Keeps the excavation profile as a list of widths and a list of drops, where n drops go with 2n +
// 1 widths: level runs with a sloped run between each pair. Mode -1, or an empty width list,
// builds a default profile. Mode 0 fits the stored lists to the step count in m_nDigStep, and mode
// 1 keeps their number and closes them again on the current length and bottoms.
void CKsarDanmyun::GetDiggingData(LONG nMode)
{
  const double dLeft = m_vBottom[0].z * kMPerMm;
  const double dRight = m_vBottom[1].z * kMPerMm;
  m_dElevBottomLeft = dLeft;
  m_dElevBottomRight = dRight;
  double dL = GetLength(1);
  if (dL <= 0.0)
    dL = kDefaultLength;

  if (m_arrDigHor.GetSize() == 0 || nMode == -1)
  {
    m_arrDigHor.RemoveAll();
    m_arrDigVer.RemoveAll();
    // Equal bottoms still store one drop, of 0, so the step count becomes 1 and not 0.
    if (std::fabs(dLeft - dRight) <= kLevelEqual)
    {
      m_arrDigHor.Add(dL);
      m_arrDigVer.Add(0.0);
    }
    else
    {
      const double d = (dLeft - dRight) * kMmPerM;
      // The slope is as wide as it is high and sits in the middle. For a length of 10000 and a
      // drop of 2000 the widths are 4000, 2000 and 4000.
      const double w = (dL - std::fabs(d)) * 0.5;
      m_arrDigHor.Add(w);
      m_arrDigHor.Add(std::fabs(d));
      m_arrDigHor.Add(w);
      m_arrDigVer.Add(d);
    }
    m_nDigStep = static_cast<LONG>(m_arrDigVer.GetSize());
    return;
  }

  const INT_PTR c = m_arrDigHor.GetSize();
  const INT_PTR m = m_arrDigVer.GetSize();
  const INT_PTR n = m_nDigStep;
  CDoubleArray arrW;
  CDoubleArray arrV;
  if (nMode == 0 && c < 2 * n + 1 && m == 0)
  {
    for (INT_PTR i = 0; i < 2 * n - c; ++i)
      arrW.Add(0.0);
    arrW.Add(dL);
    for (INT_PTR i = 0; i < n; ++i)
      arrV.Add(0.0);
  }
  else if (nMode == 0 && c < 2 * n + 1)
  {
    // The new zero widths go in before the last stored one, which stays last. With 2 steps and 3
    // stored widths, two are kept, two zeros are inserted and the last follows, which makes the 5
    // needed.
    for (INT_PTR i = 0; i < c - 1; ++i)
      arrW.Add(m_arrDigHor[i]);
    for (INT_PTR i = 0; i < 2 * n - c + 1; ++i)
      arrW.Add(0.0);
    arrW.Add(m_arrDigHor[c - 1]);
    for (INT_PTR i = 0; i < m; ++i)
      arrV.Add(m_arrDigVer[i]);
    for (INT_PTR i = m; i < n; ++i)
      arrV.Add(0.0);
  }
  else if (nMode == 0 && n > 0)
  {
    // At least 2n + 1 widths are stored at this point, so these reads stay in range.
    for (INT_PTR i = 0; i < 2 * n; ++i)
      arrW.Add(m_arrDigHor[i]);
    // The last width takes up whatever is left, so the widths add up to the section length: 4000
    // and 2000 in a length of 11000 leave 5000.
    arrW.Add(dL - SumOf(arrW, arrW.GetSize()));
    // Drops the stored list lacks count as no drop.
    for (INT_PTR i = 0; i < n - 1; ++i)
      arrV.Add(i < m ? m_arrDigVer[i] : 0.0);
    arrV.Add(ClosingDrop(dLeft, dRight, SumOf(arrV, arrV.GetSize())));
  }
  else if (nMode == 1)
  {
    for (INT_PTR i = 0; i < c - 1; ++i)
      arrW.Add(m_arrDigHor[i]);
    arrW.Add(dL - SumOf(arrW, arrW.GetSize()));
    // The last stored drop is left out because the closing drop replaces it. An empty list still
    // gets that closing drop.
    for (INT_PTR i = 0; i + 1 < m; ++i)
      arrV.Add(m_arrDigVer[i]);
    arrV.Add(ClosingDrop(dLeft, dRight, SumOf(arrV, arrV.GetSize())));
  }
  // The members are replaced only now, since the branches above read the old lists while building
  // the new ones.
  m_arrDigHor = arrW;
  m_arrDigVer = arrV;
  m_nDigStep = static_cast<LONG>(m_arrDigVer.GetSize());
}

// Stores the ground line in section coordinates in mm, keeping its ends and the points where it
// changes direction. Points (0,0), (1000,0), (2000,0) and (3000,500) become (0,0), (2000,0) and
// (3000,500).
void CKsarDanmyun::GetDesignedSurface(const CVectorArray& arrPoint)
{
  m_arrDesignedSurface.RemoveAll();
  CDPointArray mapped;
  for (INT_PTR i = 0; i < arrPoint.GetSize(); ++i)
  {
    const CDPoint p = ToSection(arrPoint[i], m_vOrigin);
    mapped.Add(CDPoint(p.x * kMmPerM, p.y * kMmPerM));
  }
  const INT_PTR n = mapped.GetSize();
  if (n == 0)
    return;
  m_arrDesignedSurface.Add(mapped[0]);
  if (n > 1)
  {
    CDPoint anchor = mapped[0];
    CDPoint dir = (mapped[1] - anchor).GetUnitVector();
    for (INT_PTR i = 2; i < n; ++i)
    {
      // The direction is taken from the last kept point, not from the previous one, so small
      // deviations can't add up unnoticed along a gentle curve.
      const CDPoint d = (mapped[i] - anchor).GetUnitVector();
      if (std::fabs(d.x - dir.x) > kDirectionEqual || std::fabs(d.y - dir.y) > kDirectionEqual)
      {
        // The change shows one point late, so the corner is the previous point, and the next run
        // starts there.
        m_arrDesignedSurface.Add(mapped[i - 1]);
        anchor = mapped[i - 1];
        dir = (mapped[i] - anchor).GetUnitVector();
      }
    }
    m_arrDesignedSurface.Add(mapped[n - 1]);
  }
  // Needed because coinciding points, such as a line of two equal points, would otherwise be
  // stored twice.
  m_arrDesignedSurface.RemoveSamePoint(1e-10);
}

// The highest wall top of all sides, in mm. The search starts from the first side and not from 0,
// so tops that all lie below zero are handled correctly.
double CKsarDanmyun::GetTopElevation() const
{
  const INT_PTR n = GetAnalysisSoilInfoSize();
  if (n == 0)
    return 0.0;
  double d = GetAnalysisSoilInfo(0)->m_ptWallTop.y;
  for (INT_PTR i = 1; i < n; ++i)
    d = std::max(d, GetAnalysisSoilInfo(static_cast<LONG>(i))->m_ptWallTop.y);
  return d;
}

// Takes both ends and the inclination from the member behind the stand. If the member isn't found,
// the stand keeps its previous values. GetDiggingDataAtRtWall calls this for stands whose start
// level is 0.
void CKsarDanmyun::SetStandVPos(LONG i)
{
  CKsarDanmyunStand* pStand = GetDanmyunStand(i);
  if (!pStand)
    return;
  SStandMemberEnds ends;
  if (!GetStandMemberEnds(GetStandLevel(m_pTempObj, pStand->GetStepKey()), pStand->GetType(), pStand->GetKey(), ends))
    return;
  pStand->SetVPosStt(ends.vStt);
  pStand->SetVPosEnd(ends.vEnd);
  // Rise over plan run: defined for coinciding ends (0) and vertical members (90).
  const double t = std::fabs(ends.vStt.z - ends.vEnd.z);
  const double h = std::hypot(ends.vStt.x - ends.vEnd.x, ends.vStt.y - ends.vEnd.y);
  // Both lengths are non-negative, so the angle lies between 0 and 90 degrees; a rise of 3 over a
  // plan run of 3 gives 45.
  pStand->SetAngle(std::atan2(t, h) * kDegreesPerRadian);
}

// Compares the start point only, in space and not just in plan, and only with stands of the same
// kind. A distance of exactly 1.0 counts as a different position.
int CKsarDanmyun::IsExistSamePos(LONG nKind, const CVector& vPos) const
{
  for (INT_PTR i = 0; i < GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* p = GetDanmyunStand(static_cast<LONG>(i));
    if (p->GetType() == nKind && (p->GetVPosStt() - vPos).GetLength() < 1.0)
      return 1;
  }
  return 0;
}

// The kind is part of the match: the same key under another kind gives 0.
int CKsarDanmyun::IsExistSameKey(LONG nKind, const CString& strKey) const
{
  for (INT_PTR i = 0; i < GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* p = GetDanmyunStand(static_cast<LONG>(i));
    if (p->GetType() == nKind && p->GetKey() == strKey)
      return 1;
  }
  return 0;
}

// Turns off drawing for a bound utility whose outline points all lie within one other bound
// utility, and turns it on for the remaining bound ones. The flags are worked out afresh on each
// call.
void CKsarDanmyun::SetRemakeDanmyunUtility()
{
  const INT_PTR n = GetDanmyunUtilitySize();
  std::vector<CDPointArray> outlines(static_cast<std::size_t>(n));
  for (INT_PTR i = 0; i < n; ++i)
  {
    CVectorArray arr;
    GetDanmyunUtility(static_cast<LONG>(i))->GetVectorArray(arr);
    // All outlines are mapped beforehand, under the utility's own index, because each one may be
    // compared with many others.
    for (INT_PTR k = 0; k < arr.GetSize(); ++k)
      outlines[static_cast<std::size_t>(i)].Add(ToSection(arr[k], m_vOrigin));
  }
  for (INT_PTR a = 0; a < n; ++a)
  {
    CKsarDanmyunUtility* pA = GetDanmyunUtility(static_cast<LONG>(a));
    // Utilities that aren't bound keep their draw flag, and the test in the inner loop stops them
    // from hiding others.
    if (!pA->GetBound())
      continue;
    const CDPointArray& outA = outlines[static_cast<std::size_t>(a)];
    BOOL bContained = FALSE;
    for (INT_PTR b = 0; b < n && !bContained; ++b)
    {
      if (b == a || !GetDanmyunUtility(static_cast<LONG>(b))->GetBound())
        continue;
      const CDPointArray& outB = outlines[static_cast<std::size_t>(b)];
      // A later utility of the same outline never hides an earlier one, so one of them stays.
      if (b > a && outA.GetSize() > 0 && SameOutline(outA, outB))
        continue;
      // Assumed true until a point falls outside. A utility without points therefore counts as
      // contained as soon as another bound one exists.
      bContained = TRUE;
      for (INT_PTR k = 0; k < outA.GetSize() && bContained; ++k)
        bContained = IsXyPointInPolygon(outA[k], &outB);
    }
    pA->SetDraw(bContained ? 0 : 1);
  }
}
