// The plane cut of an entity's render triangles: triangle by triangle, clipped, then chained.
#include "Commands/EntityPlaneCut.h"

#include "SmartEntityPiece.h"
#include "VxEntityObj.h"
#include "VxRenderData.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace
{

struct CCutSegment
{
  CVector a;
  CVector b;
};

bool IsNear(const CVector& a, const CVector& b, double dTol)
{
  return (a - b).GetLength() <= dTol;
}

// The part of the triangle in the plane; false when the plane misses it, touches one point or holds
// the whole triangle.
bool CutTriangle(const CVxRenderTriangle& t, const CVector& p, const CVector& n, double dTol, CCutSegment& out)
{
  const CVector v[3] = {t.a, t.b, t.c};
  double d[3];
  for (int i = 0; i < 3; ++i)
  {
    d[i] = (v[i] - p).Dot(n);
    if (std::fabs(d[i]) <= dTol)
      d[i] = 0.0;
  }
  if (d[0] == 0.0 && d[1] == 0.0 && d[2] == 0.0)
    return false;
  std::vector<CVector> pts;
  for (int i = 0; i < 3; ++i)
  {
    const int j = (i + 1) % 3;
    if (d[i] == 0.0)
      pts.push_back(v[i]);
    if (d[i] * d[j] < 0.0)
      pts.push_back(v[i] + (v[j] - v[i]) * (d[i] / (d[i] - d[j])));
  }
  if (pts.size() < 2)
    return false;
  out.a = pts[0];
  out.b = *std::max_element(pts.begin(), pts.end(), [&](const CVector& x, const CVector& y)
                            { return (x - pts[0]).GetLength() < (y - pts[0]).GetLength(); });
  return !IsNear(out.a, out.b, dTol);
}

// Keeps the part of the segment inside the convex polygon of the plane with normal n.
bool ClipToConvex(CCutSegment& s, const CVectorArray& poly, const CVector& n, double dTol)
{
  const INT_PTR k = poly.GetSize();
  if (k < 3)
    return false;
  const double dTurn = poly.GetPolygonNormal().Dot(n) >= 0.0 ? 1.0 : -1.0;
  const CVector d = s.b - s.a;
  double t0 = 0.0, t1 = 1.0;
  for (INT_PTR i = 0; i < k; ++i)
  {
    const CVector e0 = poly[i];
    const CVector edge = poly[(i + 1) % k] - e0;
    if (edge.GetLength() <= 0.0)
      continue;
    // Inward across the edge, for a polygon turning counter-clockwise about n.
    const CVector in = (n.Cross(edge) * dTurn).Normalized();
    const double dStart = (s.a - e0).Dot(in) + dTol;
    const double dRate = d.Dot(in);
    if (dRate == 0.0)
    {
      if (dStart < 0.0)
        return false;
      continue;
    }
    const double t = -dStart / dRate;
    if (dRate > 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if ((t1 - t0) * d.GetLength() <= dTol)
    return false;
  const CVector a = s.a + d * t0;
  s.b = s.a + d * t1;
  s.a = a;
  return true;
}

bool IsSameSegment(const CCutSegment& x, const CCutSegment& y, double dTol)
{
  return (IsNear(x.a, y.a, dTol) && IsNear(x.b, y.b, dTol)) || (IsNear(x.a, y.b, dTol) && IsNear(x.b, y.a, dTol));
}

// Takes the segments one chain at a time: each grows at either end by a segment that meets it.
CVectorArray ChainSegments(std::vector<CCutSegment> segs, double dTol)
{
  CVectorArray out;
  while (!segs.empty())
  {
    std::deque<CVector> chain{segs.front().a, segs.front().b};
    segs.erase(segs.begin());
    for (bool bGrown = true; bGrown;)
    {
      bGrown = false;
      for (auto it = segs.begin(); it != segs.end(); ++it)
      {
        if (IsNear(it->a, chain.back(), dTol))
          chain.push_back(it->b);
        else if (IsNear(it->b, chain.back(), dTol))
          chain.push_back(it->a);
        else if (IsNear(it->b, chain.front(), dTol))
          chain.push_front(it->a);
        else if (IsNear(it->a, chain.front(), dTol))
          chain.push_front(it->b);
        else
          continue;
        segs.erase(it);
        bGrown = true;
        break;
      }
    }
    if (chain.size() > 2 && IsNear(chain.front(), chain.back(), dTol))
      chain.pop_back();
    for (const CVector& v : chain)
      out.Add(v);
  }
  return out;
}

} // namespace

CVectorArray CutEntityByPlane(const CVxEntityObj& ett, const CVector& p, const CVector& n, double dTol,
                              const CVectorArray* pClip)
{
  CVxRenderData data;
  ett.GetRenderData(data);
  std::vector<CCutSegment> segs;
  for (const CVxRenderTriangle& t : data.m_triangles)
  {
    CCutSegment s;
    if (!CutTriangle(t, p, n, dTol, s) || (pClip && !ClipToConvex(s, *pClip, n, dTol)))
      continue;
    // An edge shared by two triangles that lies in the plane comes twice.
    if (std::none_of(segs.begin(), segs.end(), [&](const CCutSegment& x) { return IsSameSegment(x, s, dTol); }))
      segs.push_back(s);
  }
  return ChainSegments(std::move(segs), dTol);
}

CVectorArray GetEntityBoundary(const CVxEntityObj& ett)
{
  if (const auto* pPiece = dynamic_cast<const CSmartEntityPiece*>(&ett))
  {
    CVectorArray pts;
    pPiece->GetArrayBoundary(pts);
    return pts;
  }
  constexpr double kInside = 1e-6; // of the axis length, past the start's cap
  constexpr double kTol = 1e-9;
  const CVector axis = ett.GetPositionEnd() - ett.GetPositionStt();
  const double dLength = axis.GetLength();
  if (!(dLength > 0.0))
    return CVectorArray();
  const CVector n = axis / dLength;
  return CutEntityByPlane(ett, ett.GetPositionStt() + n * (dLength * kInside), n, kTol);
}
