// The site's earthwork slice lines laid by alignment station (the walls' station range and one slice
// line per station step), and the nearest-neighbour chain ordering of slice points.
#include "Site/KsarObj.h"

#include "Member/SmartContainers.h"
#include "Wall/KsarRetainingWall.h"

#include "LineInfoApp.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kEqual = 0.00001;
// Sideways reach (m) of a station slice line on either side of the alignment, before clipping.
constexpr double kSliceHalfWidth = 1000.0;

const CLineInfo* FirstLine(const CLineInfoApp* pAlign)
{
  if (!pAlign)
    return nullptr;
  const CLineInfo* pLine = pAlign->GetLine(0);
  return pLine && pLine->IsHasData() ? pLine : nullptr;
}

// The plan point (m) at a station (m) and a signed sideways distance (m).
CDPoint PointAtStation(const CLineInfo& line, double dSta, double dDis)
{
  const CDPoint p = line.GetXyLineDis(dSta * kMmPerM, dDis * kMmPerM);
  return CDPoint(p.x / kMmPerM, p.y / kMmPerM);
}

bool SameXyDirection(const CVector& a, const CVector& u)
{
  return std::fabs(a.x - u.x) <= kEqual && std::fabs(a.y - u.y) <= kEqual;
}

bool Exactly(const CVector& a, const CVector& b)
{
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
} // namespace

void CKsarObj::GetStationImportSoilWall(const CLineInfoApp* pAlign, double& dSttSta, double& dEndSta) const
{
  const CLineInfo* pLine = FirstLine(pAlign);
  if (!pLine)
    return;
  std::vector<double> stations;
  for (const CKsarRetainingWall& w : SmartItems<const CKsarRetainingWall>(m_mapRetainingWall))
  {
    for (const BOOL bStt : {TRUE, FALSE})
    {
      const CVector v = w.GetIPUpper(bStt);
      double dSta = 0.0;
      if (pLine->GetStationMatchVerticalByXy(CDPoint(v.x * kMmPerM, v.y * kMmPerM), dSta, 0.0, 0.0))
        stations.push_back(dSta / kMmPerM);
    }
  }
  if (stations.empty())
    return;
  std::sort(stations.begin(), stations.end());
  dSttSta = stations.front();
  dEndSta = stations.back();
}

LONG CKsarObj::GetTogongRectSlicePoints(const CDRect& r, CDPointArray& first, CDPointArray& second,
                                        const CLineInfoApp* pAlign, double dStation, double h) const
{
  const CLineInfo* pLine = FirstLine(pAlign);
  if (!pLine)
    return static_cast<LONG>(first.GetSize());
  double m1 = 0.0;
  double m2 = 0.0;
  GetStationImportSoilWall(pAlign, m1, m2);
  auto visit = [&](double s) {
    CDPoint p1 = PointAtStation(*pLine, s, -kSliceHalfWidth);
    CDPoint p2 = PointAtStation(*pLine, s, kSliceHalfWidth);
    if (LineInRect(r, p1, p2) == 2)
    {
      first.Add(p1);
      second.Add(p2);
    }
  };
  // A step that does not advance would never leave the range: only the start station is visited.
  const bool bStep = h > 0.0;
  auto upwards = [&](double s) {
    for (; s < m2; s += h)
    {
      visit(s);
      if (!bStep)
        break;
    }
  };
  auto downwards = [&]() {
    visit(dStation);
    for (double s = dStation - h; bStep && s > m1; s -= h)
      visit(s);
  };
  if (dStation <= m1)
    upwards(dStation);
  else if (dStation >= m2)
    downwards();
  else
  {
    downwards();
    if (bStep)
      upwards(dStation + h);
  }
  return static_cast<LONG>(first.GetSize());
}

void CKsarObj::GetSortPtData(const CVector& u, CVectorArray& pts, CLongArray& ids)
{
  const INT_PTR n = pts.GetSize();
  if (n == 0)
    return;
  std::vector<CVector> rest;
  std::vector<LONG> restIds;
  for (INT_PTR i = 0; i < n; ++i)
  {
    rest.push_back(pts[i]);
    restIds.push_back(i < ids.GetSize() ? ids[i] : -1);
  }
  // The first farthest pair in list order; its end lying ahead along u starts the chain.
  INT_PTR iFar = 0;
  INT_PTR jFar = 0;
  double dFar = 0.0;
  for (INT_PTR i = 0; i < n; ++i)
    for (INT_PTR j = i + 1; j < n; ++j)
    {
      const double d = (rest[i] - rest[j]).GetLength();
      if (d > dFar)
      {
        dFar = d;
        iFar = i;
        jFar = j;
      }
    }
  const CVector dirFar = (rest[iFar] - rest[jFar]).Normalized();
  CVector current = SameXyDirection(dirFar, u) ? rest[iFar] : rest[jFar];

  CVectorArray outPts;
  CLongArray outIds;
  auto take = [&](size_t k) {
    outPts.Add(rest[k]);
    outIds.Add(restIds[k]);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
    restIds.erase(restIds.begin() + static_cast<std::ptrdiff_t>(k));
  };
  for (size_t k = 0; k < rest.size(); ++k)
    if (Exactly(rest[k], current))
    {
      take(k);
      break;
    }
  while (rest.size() > 1)
  {
    size_t best = rest.size();
    double dBest = 0.0;
    for (size_t k = 0; k < rest.size(); ++k)
    {
      if (Exactly(rest[k], current))
        continue;
      const double d = (rest[k] - current).GetLength();
      if (best == rest.size() || d < dBest)
      {
        best = k;
        dBest = d;
      }
    }
    // Only copies of the current point are left: they close the chain as they are.
    if (best == rest.size())
      break;
    const CVector chosen = rest[best];
    const LONG nChosenId = restIds[best];
    for (size_t k = 0; k < rest.size();)
    {
      if (Exactly(rest[k], chosen))
      {
        outPts.Add(rest[k]);
        outIds.Add(nChosenId);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
        restIds.erase(restIds.begin() + static_cast<std::ptrdiff_t>(k));
      }
      else
        ++k;
    }
    current = chosen;
  }
  while (!rest.empty())
    take(0);
  pts = outPts;
  ids = outIds;
}
