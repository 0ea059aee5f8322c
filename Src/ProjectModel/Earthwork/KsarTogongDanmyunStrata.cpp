// The earthwork section's wall rectangle and the cleaning of stratum pieces: trimming a line to the
// walls, removing overlapped segments, grouping connected runs and keeping the deepest run.
#include "Earthwork/KsarTogongDanmyun.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"

#include "Plane/Angles.h"
#include "RebarPlacing.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// Builds a tall rectangle spanning the section's walls and clips stratum lines to it, then tidies
// the pieces that are left. GroupConnectedTvArr splits a list into runs whose segments join end to
// end, and SelectDevidedStratum uses those runs to keep the one reaching deepest. The clipping and
// selecting methods edit the caller's list in place, whereas grouping works on a copy.
constexpr double kTolCompare = 0.00001;
constexpr double kSortTol = 0.001;
constexpr double kOverlapTol = 0.1;
constexpr double kMinExtent = 0.1;
constexpr double kBeyondWalls = 10000.0; // mm above the tops and below the bottoms

bool SamePoint(const CVector& a, const CVector& b)
{
  return std::fabs(a.x - b.x) <= kTolCompare && std::fabs(a.y - b.y) <= kTolCompare;
}
} // namespace

int CKsarTogongDanmyun::GetTvArrRWallRect(CTwinVectorArray& out)
{
  out.RemoveAll();
  if (!GetTempObj())
    return 0;
  CStringArray keys;
  CVectorArray pos;
  if (GetDataInfo(keys, pos) == 0)
    return 0;
  CDRect r;
  // The section's wall points are scaled from metres to mm here, while the side records' points
  // further down are used unscaled.
  r.left = std::min(m_vTop[0].x, m_vBottom[0].x) * kMmPerM;
  r.right = std::max(m_vTop[1].x, m_vBottom[1].x) * kMmPerM;
  r.top = std::max(m_vTop[0].z, m_vTop[1].z) * kMmPerM;
  r.bottom = std::min(m_vBottom[0].z, m_vBottom[1].z) * kMmPerM;
  int nSense = 0;
  // A turning direction needs three boundary points; with fewer, nSense stays 0 and the sides come
  // from the wall points.
  if (m_vArrBoundary.GetSize() >= 3)
    nSense = GetRotateDirection(m_vArrBoundary[0], m_vArrBoundary[1], m_vArrBoundary[2],
                                m_vArrBoundary.GetPolygonNormal());
  const CKsarAnalysisSoilInfo* pFirst = GetAnalysisSoilInfo(keys[0]);
  const CKsarAnalysisSoilInfo* pLast = GetAnalysisSoilInfo(keys[keys.GetSize() - 1]);
  if (!pFirst || !pLast)
    return 0;
  if (nSense == 1)
  {
    r.left = pFirst->m_ptWallTop.x;
    r.right = pLast->m_ptWallTop.x;
  }
  for (const CKsarAnalysisSoilInfo* p : {pFirst, pLast})
  {
    r.top = std::max(r.top, p->m_ptWallTop.y);
    r.bottom = std::min(r.bottom, p->m_ptWallBottom.y);
  }
  // Only the height is extended, so clipping acts on the width between the walls. A top of 5000
  // and a bottom of -12000 become 15000 and -22000.
  r.top += kBeyondWalls;
  r.bottom -= kBeyondWalls;
  CRebarPlacing::SetFromRect(out, r);
  return std::fabs(r.right - r.left) > kMinExtent && std::fabs(r.top - r.bottom) > kMinExtent ? 1 : 0;
}

int CKsarTogongDanmyun::TrimGroudInfoBySoil(CTwinVectorArray* pLine)
{
  if (!pLine || pLine->GetSize() == 0)
    return 0;
  CTwinVectorArray rect;
  if (GetTvArrRWallRect(rect))
    CRebarPlacing::GetTvArrayByCrossTvArrayArea(*pLine, rect, TRUE);
  return 0;
}

int CKsarTogongDanmyun::RemoveTvAtTvArr(CTwinVectorArray& list, const CTwinVector& seg)
{
  int bRemoved = 0;
  // Walks backwards so that a removal does not shift the entries still to be checked.
  for (INT_PTR i = list.GetSize() - 1; i >= 0; --i)
    if (CRebarPlacing::IsOverlap(list[i], seg, kOverlapTol))
    {
      list.RemoveAt(i);
      bRemoved = 1;
    }
  return bRemoved;
}

void CKsarTogongDanmyun::GroupConnectedTvArr(CTwinVectorArrayArray& groups, const CTwinVectorArray& list,
                                             int bClean)
{
  groups.clear();
  if (list.GetSize() == 0)
    return;
  CTwinVectorArray rest(list);
  CRebarPlacing::RemoveMinLengthLine(rest);
  CRebarPlacing::Sort(rest, kSortTol);
  if (bClean)
  {
    CRebarPlacing::RemoveMeanlessTwinVector(rest);
    CRebarPlacing::Sort(rest, kSortTol);
  }
  bool bOpen = false;
  CTwinVectorArray group;
  while (rest.GetSize() > 0)
  {
    const CTwinVector seg = rest.GetFirst();
    // A run continues only while the next segment starts where the last one ended. In x, 0-5, 5-9
    // and 12-15 give two groups: the first two segments, then the third.
    if (bOpen && SamePoint(seg.m_v1, group.GetLast().m_v2))
    {
      group.Add(seg);
      rest.RemoveAt(0);
    }
    else if (bOpen)
    {
      // The segment that broke the run stays in rest; the remainder is sorted again and the next
      // pass opens a new group from its first segment.
      groups.push_back(group);
      group.RemoveAll();
      bOpen = false;
      CRebarPlacing::Sort(rest, kSortTol);
    }
    else
    {
      group.Add(seg);
      rest.RemoveAt(0);
      bOpen = true;
    }
  }
  // The loop stores a run only when a break follows it, so the last one is added here.
  if (bOpen)
    groups.push_back(group);
}

int CKsarTogongDanmyun::SelectDevidedStratum(CTwinVectorArray& list)
{
  if (list.GetSize() == 0)
    return 0;
  CTwinVectorArrayArray groups;
  GroupConnectedTvArr(groups, list, 1);
  if (groups.size() > 1)
  {
    size_t nBest = 0;
    double yBest = CRebarPlacing::GetXyBottom(groups[0]).y;
    for (size_t i = 1; i < groups.size(); ++i)
    {
      const double y = CRebarPlacing::GetXyBottom(groups[i]).y;
      // Runs with lowest points -3, -8 and -5 leave the second; on a tie the earlier run stays.
      if (yBest - y > kTolCompare)
      {
        nBest = i;
        yBest = y;
      }
    }
    // A list forming a single run is left exactly as it came in, without the clean-up done on the
    // grouped copy.
    list = groups[nBest];
  }
  return list.GetSize() > 0 ? 1 : 0;
}
