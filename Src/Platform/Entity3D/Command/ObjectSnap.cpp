// The object snaps over the entities' render data (what is drawn is what snaps).
#include "Command/ObjectSnap.h"

#include "Space/LinesAndSegments.h"
#include "Space/Planes.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace
{
// Within-segment tolerance (squared length units) of the space routines.
constexpr double kOnSegment = 1e-7;

struct CSegment
{
  CVector a;
  CVector b;
};

// The best candidate of each priority class: 0 characteristic points, 1 feet, 2 nearest points.
class CSnapPick
{
public:
  CSnapPick(const CVector& pt, DWORD dwMode, double dTolerance) : m_pt(pt), m_dwMode(dwMode)
  {
    m_best.fill(Best{dTolerance, CVector(), 0});
  }
  void Consider(int nClass, const CVector& c, UINT nBit)
  {
    ConsiderAt(nClass, c, nBit, (c - m_pt).GetLength());
  }
  // As Consider, the candidate ranked by the distance d instead of its own.
  void ConsiderAt(int nClass, const CVector& c, UINT nBit, double d)
  {
    if (!(m_dwMode & nBit))
      return;
    Best& best = m_best[static_cast<std::size_t>(nClass)];
    if (d <= best.dDistance && (best.nKind == 0 || d < best.dDistance))
      best = Best{d, c, nBit};
  }
  BOOL Take(CVector& snapped, UINT& nKind) const
  {
    for (const Best& best : m_best)
      if (best.nKind)
      {
        snapped = best.pt;
        nKind = best.nKind;
        return TRUE;
      }
    return FALSE;
  }

private:
  struct Best
  {
    double dDistance;
    CVector pt;
    UINT nKind;
  };
  CVector m_pt;
  DWORD m_dwMode;
  std::array<Best, 3> m_best;
};

CVector NearestOnSegment(const CVector& p, const CVector& a, const CVector& b)
{
  const CVector ab = b - a;
  const double dLength2 = ab.Dot(ab);
  if (dLength2 <= 0.0)
    return a;
  const double t = std::clamp((p - a).Dot(ab) / dLength2, 0.0, 1.0);
  return a + ab * t;
}

BOOL InsideTriangle(const CVxRenderTriangle& t, const CVector& p)
{
  const CVector n = (t.b - t.a).Cross(t.c - t.a);
  return n.Dot((t.b - t.a).Cross(p - t.a)) >= 0.0 && n.Dot((t.c - t.b).Cross(p - t.b)) >= 0.0 &&
         n.Dot((t.a - t.c).Cross(p - t.c)) >= 0.0;
}

// The foot of p on the triangle's plane when it falls inside the triangle.
BOOL FootOnTriangle(const CVxRenderTriangle& t, const CVector& p, CVector& foot)
{
  foot = p - t.normal * (p - t.a).Dot(t.normal);
  return InsideTriangle(t, foot);
}

// A triangle with the entity it belongs to (faces of one entity do not cross each other).
struct COwnedTriangle
{
  CVxRenderTriangle t;
  const CVxEntityObj* pOwner;
};

// The area centroid of the entity's triangles; FALSE without area.
BOOL AreaCentroid(const std::vector<CVxRenderTriangle>& triangles, CVector& centroid)
{
  CVector sum;
  double dArea = 0.0;
  for (const CVxRenderTriangle& t : triangles)
  {
    const double a = (t.b - t.a).Cross(t.c - t.a).GetLength() * 0.5;
    sum += (t.a + t.b + t.c) * (a / 3.0);
    dArea += a;
  }
  if (dArea <= 0.0)
    return FALSE;
  centroid = sum * (1.0 / dArea);
  return TRUE;
}

// The distance of p to the drawn geometry: segments, points and triangles (a triangle only where
// p's foot falls inside it); a large number for empty data.
double DistanceToDrawn(const CVxRenderData& data, const CVector& p)
{
  double d = 1e300;
  for (const std::vector<CVector>& strip : data.m_strips)
    for (std::size_t i = 1; i < strip.size(); ++i)
      d = std::min(d, GetXyzDistPointToSeg(p, strip[i - 1], strip[i]));
  for (const CVxRenderLine& line : data.m_lines)
    d = std::min(d, GetXyzDistPointToSeg(p, line.a, line.b));
  for (const CVector& q : data.m_points)
    d = std::min(d, (q - p).GetLength());
  for (const CVxRenderTriangle& t : data.m_triangles)
  {
    CVector foot;
    d = std::min(d, FootOnTriangle(t, p, foot)
                        ? (foot - p).GetLength()
                        : std::min({GetXyzDistPointToSeg(p, t.a, t.b), GetXyzDistPointToSeg(p, t.b, t.c),
                                    GetXyzDistPointToSeg(p, t.c, t.a)}));
  }
  return d;
}
} // namespace

BOOL FindObjectSnap(const CVxLtEntityItem* pRoot, const CVector& pt, const CVector* pLastPick, DWORD dwMode,
                    double dTolerance, CVector& snapped, UINT& nKind)
{
  if (!(dwMode & kCmdSnapResolved) || !pRoot)
    return FALSE;
  std::vector<CSegment> segments;
  std::vector<COwnedTriangle> triangles;
  CSnapPick pick(pt, dwMode, dTolerance);
  CPtrList list;
  pRoot->GetListEntitiesBelow(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
  {
    const auto* pEtt = static_cast<const CVxEntityObj*>(list.GetNext(pos));
    if (!pEtt->IsShownInTree() || !pEtt->GetLtState(VX_LT_STATE_SNAP))
      continue;
    CVxRenderData data;
    pEtt->GetRenderData(data);
    for (const std::vector<CVector>& strip : data.m_strips)
    {
      for (std::size_t i = 1; i < strip.size(); ++i)
        segments.push_back({strip[i - 1], strip[i]});
      // A closed outline's centre: the mean of its points, the repeated first one counted once.
      if (strip.size() > 3 && (strip.front() - strip.back()).GetLength() < 1e-9)
      {
        CVector sum;
        for (std::size_t i = 1; i < strip.size(); ++i)
          sum += strip[i];
        pick.Consider(0, sum * (1.0 / static_cast<double>(strip.size() - 1)), kCmdSnapCentre);
      }
    }
    for (const CVxRenderLine& line : data.m_lines)
      segments.push_back({line.a, line.b});
    for (const CVector& p : data.m_points)
    {
      pick.Consider(0, p, kCmdSnapNode);
      pick.Consider(2, p, kCmdSnapAnyPoint);
    }
    for (const CVxRenderTriangle& t : data.m_triangles)
    {
      pick.Consider(0, (t.a + t.b + t.c) * (1.0 / 3.0), kCmdSnapCentre);
      triangles.push_back({t, pEtt});
    }
    if (CVector centroid; (dwMode & kCmdSnapCorePoint) && AreaCentroid(data.m_triangles, centroid))
      pick.Consider(0, centroid, kCmdSnapCorePoint);
    // A member's axis, taken where pt lies on the member: ranked by pt's distance to the member.
    if ((dwMode & kCmdSnapCoreLine) && pEtt->IsSmartBeam())
    {
      const CVector a = pEtt->GetPositionStt();
      const CVector b = pEtt->GetPositionEnd();
      const double d = std::min(DistanceToDrawn(data, pt), GetXyzDistPointToSeg(pt, a, b));
      pick.ConsiderAt(0, NearestOnSegment(pt, a, b), kCmdSnapCoreLine, d);
    }
  }

  // Only segments near pt can give a point near it.
  std::vector<const CSegment*> nearby;
  for (const CSegment& s : segments)
  {
    pick.Consider(0, s.a, kCmdSnapEnd);
    pick.Consider(0, s.b, kCmdSnapEnd);
    pick.Consider(0, (s.a + s.b) * 0.5, kCmdSnapMiddle);
    if (GetXyzDistPointToSeg(pt, s.a, s.b) > dTolerance)
      continue;
    nearby.push_back(&s);
    pick.Consider(2, NearestOnSegment(pt, s.a, s.b), kCmdSnapNear);
    pick.Consider(2, NearestOnSegment(pt, s.a, s.b), kCmdSnapAnyPoint);
    if (pLastPick)
    {
      const CVector u = (s.b - s.a).Normalized();
      const CVector foot = GetXyzPerpendicularFoot(*pLastPick, s.a, u);
      if ((s.a - foot).Dot(s.b - foot) <= kOnSegment)
        pick.Consider(1, foot, kCmdSnapPerpendicular);
    }
  }
  if (dwMode & kCmdSnapIntersection)
    for (std::size_t i = 0; i < nearby.size(); ++i)
      for (std::size_t j = i + 1; j < nearby.size(); ++j)
      {
        CVector x;
        if (GetXyzMatchSegAndSegTol(nearby[i]->a, nearby[i]->b, nearby[j]->a, nearby[j]->b, x, 1e-6))
          pick.Consider(0, x, kCmdSnapIntersection);
      }
  for (const auto& [t, pOwner] : triangles)
  {
    CVector foot;
    const BOOL bOnFace = FootOnTriangle(t, pt, foot);
    if (bOnFace)
    {
      pick.Consider(2, foot, kCmdSnapAnyPoint);
      pick.Consider(2, foot, kCmdSnapFaceCrossing);
    }
    // The edges near pt of the other entities' faces, through this face.
    if (dwMode & kCmdSnapFaceCrossing)
      for (const auto& [other, pOtherOwner] : triangles)
      {
        if (pOtherOwner == pOwner)
          continue;
        for (const auto& [a, b] :
             {std::pair{other.a, other.b}, std::pair{other.b, other.c}, std::pair{other.c, other.a}})
        {
          CVector x;
          if (GetXyzDistPointToSeg(pt, a, b) <= dTolerance &&
              GetXyzMatchSegAndPlane(t.a, t.normal, a, b, x, kOnSegment) && InsideTriangle(t, x))
            pick.Consider(0, x, kCmdSnapFaceCrossing);
        }
      }
    if (dwMode & kCmdSnapLineAndFace)
      for (const CSegment* s : nearby)
      {
        CVector x;
        if (GetXyzMatchSegAndPlane(t.a, t.normal, s->a, s->b, x, kOnSegment) && InsideTriangle(t, x))
          pick.Consider(0, x, kCmdSnapLineAndFace);
      }
    if (CVector lastFoot;
        pLastPick && (dwMode & kCmdSnapFacePerpendicular) && FootOnTriangle(t, *pLastPick, lastFoot))
      pick.Consider(1, lastFoot, kCmdSnapFacePerpendicular);
  }
  return pick.Take(snapped, nKind);
}
