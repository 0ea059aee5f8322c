// The site's plan queries beside its default supports: a ray's exit from a rectangle, the wall
// corners, points ordered by distance, the wall top under a plan point, the nearest value and the
// point-in-polygon tests.
#include "Site/KsarObj.h"

#include "Root/KsarLine.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"

#include "MessageBox.h"
#include "Plane/LineMatch.h"
#include "Polygon/Containment.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

constexpr double kSamePlanPoint = 0.00001;

bool IsSamePlanPoint(const CDPoint& a, const CDPoint& b)
{
  return std::fabs(a.x - b.x) <= kSamePlanPoint && std::fabs(a.y - b.y) <= kSamePlanPoint;
}

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

bool IsSameVector(const CVector& a, const CVector& b)
{
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Drops every point equal in x, y and z to an earlier one.
void RemoveSameVectors(CVectorArray& points)
{
  CVectorArray kept;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
  {
    bool bSeen = false;
    for (INT_PTR j = 0; j < kept.GetSize() && !bSeen; ++j)
      bSeen = IsSameVector(kept.GetAt(j), points.GetAt(i));
    if (!bSeen)
      kept.Add(points.GetAt(i));
  }
  points.RemoveAll();
  for (INT_PTR i = 0; i < kept.GetSize(); ++i)
    points.Add(kept.GetAt(i));
}

} // namespace

CDPoint CKsarObj::GetRectDirectionPT(CDRect rect, CDPoint point, CDPoint dir) const
{
  const CDPoint lt(rect.left, rect.top);
  const CDPoint lb(rect.left, rect.bottom);
  const CDPoint rt(rect.right, rect.top);
  const CDPoint rb(rect.right, rect.bottom);
  const CDPoint edges[4][2] = {{lt, lb}, {lt, rt}, {rt, rb}, {lb, rb}};
  for (const auto& edge : edges)
  {
    CDPoint meet;
    if (GetXyMatchSegAndLine(edge[0], edge[1], point, dir, &meet) && !IsSamePlanPoint(meet, point))
      return meet;
  }
  AfxMessageBox(CString("사각형안에서 교차점을 찾지 못하였습니다."), MB_OK | MB_ICONERROR);
  return CDPoint();
}

LONG CKsarObj::GetSoilWallAllPoints(CVectorArray& points) const
{
  points.RemoveAll();
  for (const CKsarRetainingWall* pWall : ksar::site::MapMembers<CKsarRetainingWall>(m_mapRetainingWall))
  {
    points.Add(pWall->GetIPUpper(1));
    points.Add(pWall->GetIPUpper(0));
  }
  RemoveSameVectors(points);
  return static_cast<LONG>(points.GetSize());
}

void CKsarObj::GetPointSort(CDPoint point, CVectorArray& points)
{
  std::vector<CVector> sorted;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    sorted.push_back(points.GetAt(i));
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&point](const CVector& a, const CVector& b)
                   { return (Plan(a) - point).GetLength() < (Plan(b) - point).GetLength(); });
  points.RemoveAll();
  for (const CVector& v : sorted)
    points.Add(v);
}

BOOL CKsarObj::GetVector(CDPoint point, CDPoint dir, CVector& result) const
{
  CVectorArray hits;
  for (const CKsarRetainingWall* pWall : ksar::site::MapMembers<CKsarRetainingWall>(m_mapRetainingWall))
  {
    const CVector A = pWall->GetIPUpper(1);
    const CVector B = pWall->GetIPUpper(0);
    CDPoint meet;
    if (!GetXyMatchSegAndLine(Plan(A), Plan(B), point, dir, &meet))
      continue;
    // A plan point on a wall end is answered by that end at once.
    if (IsSamePlanPoint(point, Plan(A)))
    {
      result = A;
      return TRUE;
    }
    if (IsSamePlanPoint(point, Plan(B)))
    {
      result = B;
      return TRUE;
    }
    hits.Add(pWall->GetDistVectorByType(1, (Plan(A) - meet).GetLength(), 0.0));
  }
  GetPointSort(point, hits);
  RemoveSameVectors(hits);
  if (hits.GetSize() < 2)
  {
    result = CVector();
    return FALSE;
  }
  result = CKsarLine(hits.GetAt(0), hits.GetAt(1)).GetVector(point);
  return TRUE;
}

double CKsarObj::GetNearDist(const CDoubleArray& values, double x)
{
  double dBest = 0.0;
  double dNear = -1.0;
  for (INT_PTR i = 0; i < values.GetSize(); ++i)
  {
    const double d = std::fabs(x - values.GetAt(i));
    if (dNear < 0.0 || d < dNear)
    {
      dNear = d;
      dBest = values.GetAt(i);
    }
  }
  return dBest;
}

// Both tests count the crossings of a ray under the half-open rule, so a ray through a vertex
// counts it once.
BOOL CKsarObj::PtInPolygon(CDPoint pt, const CDPointArray& polygon)
{
  return IsXyPointInPolygon(pt, &polygon);
}

BOOL CKsarObj::IsInPolygon(CDPoint pt, const CDPointArray& polygon)
{
  return IsXyPointInPolygon(pt, &polygon);
}
