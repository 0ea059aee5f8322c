// Picking by ray and triangle for faces and by screen distance for lines and points, and window
// selection by the projected primitives.
#include "Picker.h"

#include "Camera.h"
#include "SceneCache.h"
#include "VxEntityObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// A projected point. Position and depth may be used only when bOk is set.
struct Pixel
{
  double x = 0.0;
  double y = 0.0;
  double depth = 0.0;
  BOOL bOk = FALSE;
};

Pixel ProjectPoint(const CVxCamera& camera, const CVector& p)
{
  Pixel px;
  px.bOk = camera.Project(p, px.x, px.y, px.depth);
  return px;
}

// The ray parameter of the crossing with the triangle (Moeller-Trumbore), or -1.
double RayTriangle(const CVector& o, const CVector& d, const CVector& a, const CVector& b, const CVector& c)
{
  const CVector e1 = b - a;
  const CVector e2 = c - a;
  const CVector p = d.Cross(e2);
  const double det = e1.Dot(p);
  const double scale = e1.GetLength() * e2.GetLength();
  // The limit scales with the edge lengths, so small triangles are not mistaken for edge-on ones.
  // A triangle with an edge of zero length has scale 0 and is refused by the equality.
  if (std::fabs(det) <= 1e-12 * scale)
    return -1.0;
  const double inv = 1.0 / det;
  const CVector t = o - a;
  const double u = t.Dot(p) * inv;
  // The small slack keeps a ray along the edge shared by two triangles from slipping between them.
  if (u < -1e-9 || u > 1.0 + 1e-9)
    return -1.0;
  const CVector q = t.Cross(e1);
  const double v = d.Dot(q) * inv;
  if (v < -1e-9 || u + v > 1.0 + 1e-9)
    return -1.0;
  // Negative when the crossing lies behind the origin. The caller drops everything below 0, which
  // also covers the -1 for a miss.
  return e2.Dot(q) * inv;
}

// TRUE when the ray passes the box (slab test), also when it starts inside.
BOOL RayHitsBox(const CVector& o, const CVector& d, const CVector& lo, const CVector& hi, double pad)
{
  double t0 = -std::numeric_limits<double>::infinity();
  double t1 = std::numeric_limits<double>::infinity();
  const double os[3] = {o.x, o.y, o.z};
  const double ds[3] = {d.x, d.y, d.z};
  const double los[3] = {lo.x - pad, lo.y - pad, lo.z - pad};
  const double his[3] = {hi.x + pad, hi.y + pad, hi.z + pad};
  for (int i = 0; i < 3; ++i)
  {
    // A ray parallel to this pair of sides never crosses them, so it has to start between them
    // already.
    if (std::fabs(ds[i]) < 1e-300)
    {
      if (os[i] < los[i] || os[i] > his[i])
        return FALSE;
      continue;
    }
    double a = (los[i] - os[i]) / ds[i];
    double b = (his[i] - os[i]) / ds[i];
    if (a > b)
      std::swap(a, b);
    // The ray is inside the box only where its spans for all three axes overlap. Spans 2 to 5 and
    // 4 to 8 leave 4 to 5; 2 to 3 and 4 to 8 leave nothing.
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1)
      return FALSE;
  }
  // A negative end means that the whole box lies behind the ray's origin.
  return t1 >= 0.0;
}

// The screen distance from (x, y) to the projected segment and the depth at the nearest point.
// FALSE when the segment is behind the eye.
BOOL SegmentDistance(const CVxCamera& camera, const CVector& a, const CVector& b, double x, double y, double& dist,
                     double& depth, CVector& point)
{
  const Pixel pa = ProjectPoint(camera, a);
  const Pixel pb = ProjectPoint(camera, b);
  if (!pa.bOk || !pb.bOk)
    return FALSE;
  const double dx = pb.x - pa.x;
  const double dy = pb.y - pa.y;
  const double len2 = dx * dx + dy * dy;
  // When both ends fall on the same pixel, t is 0 and the distance is that to the point. Pick
  // relies on this to test single points as segments from p to p.
  double t = len2 > 0.0 ? ((x - pa.x) * dx + (y - pa.y) * dy) / len2 : 0.0;
  // Beyond an end the nearest place is the end itself: for a segment from x = 0 to 10, a cursor at
  // x = 15 gives t = 1.5, cut to 1.
  t = std::clamp(t, 0.0, 1.0);
  const double cx = pa.x + t * dx;
  const double cy = pa.y + t * dy;
  dist = std::hypot(x - cx, y - cy);
  // Screen t is not model t in perspective, but the depth is only used to order the hits.
  point = a + (b - a) * t;
  depth = pa.depth + t * (pb.depth - pa.depth);
  return TRUE;
}

// Edges in pixels, with l <= r and t <= b; Contains counts the border as inside.
struct Rect
{
  double l, t, r, b;
  BOOL Contains(const Pixel& p) const { return p.bOk && p.x >= l && p.x <= r && p.y >= t && p.y <= b; }
};

// Liang-Barsky: TRUE when the segment between the pixels touches the rectangle.
BOOL SegmentTouches(const Rect& rc, const Pixel& a, const Pixel& b)
{
  if (!a.bOk || !b.bOk)
    return FALSE;
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // One entry per side: left, right, top, bottom. The part inside a side satisfies p * t <= q; a
  // negative p enters there and a positive one leaves. For a rectangle from 0 to 10 and a segment
  // from (-5, 5) to (5, 5), left gives t0 = 0.5 and right 1.5, so t1 stays 1 and they touch.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - rc.l, rc.r - a.x, a.y - rc.t, rc.b - a.y};
  for (int i = 0; i < 4; ++i)
  {
    if (p[i] == 0.0)
    {
      if (q[i] < 0.0)
        return FALSE;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    if (t0 > t1)
      return FALSE;
  }
  return TRUE;
}

BOOL PointInTriangle(double x, double y, const Pixel& a, const Pixel& b, const Pixel& c)
{
  auto side = [](double px, double py, const Pixel& p, const Pixel& q)
  { return (q.x - p.x) * (py - p.y) - (q.y - p.y) * (px - p.x); };
  const double s1 = side(x, y, a, b), s2 = side(x, y, b, c), s3 = side(x, y, c, a);
  const bool neg = s1 < 0 || s2 < 0 || s3 < 0;
  const bool pos = s1 > 0 || s2 > 0 || s3 > 0;
  // Signs on both sides of zero mean the point is outside. This works for either winding, and a
  // point on an edge counts as inside.
  return !(neg && pos);
}

} // namespace

// The extent is required because the pick tests read vMin and vMax. Without an m_accepts filter no
// entity is turned away by it.
BOOL CVxPicker::IsPickable(const CVxSceneEntry& e) const
{
  return e.bSelectable && e.bExtent && e.pEtt && (!m_accepts || m_accepts(*e.pEtt));
}

// Finds the hit nearest to the eye among faces, lines and points. Only when there is none does
// PickNearFace look for a face edge close to the cursor.
CVxPickHit CVxPicker::Pick(double sx, double sy) const
{
  CVxPickHit best;
  double bestDepth = std::numeric_limits<double>::infinity();
  BOOL bBestIsLine = FALSE;
  CVector o, d;
  m_camera.GetRay(sx, sy, o, d);
  const CVector f = m_camera.GetDirection();
  // Lines on a face win over it within this share of the depth.
  auto better = [&](double depth, BOOL bLine)
  {
    // With a face at depth 1000 the tolerance is 0.001: a line at 1000.0005 still replaces it, and
    // a face replaces that line only if it is nearer by more than the tolerance. Edges drawn on a
    // face stay pickable this way.
    const double tol = 1e-6 * std::max(1.0, std::fabs(bestDepth));
    if (bLine && !bBestIsLine)
      return depth <= bestDepth + tol;
    if (!bLine && bBestIsLine)
      return depth < bestDepth - tol;
    return depth < bestDepth;
  };
  for (const CVxSceneEntry* e : m_cache.GetEntries())
  {
    if (!IsPickable(*e))
      continue;
    const CVxRenderData& data = e->data;
    // The box is padded by the line tolerance; otherwise a line near the cursor but just off the
    // ray would be discarded with its entity.
    if (!RayHitsBox(o, d, e->vMin, e->vMax, TolerancePad(*e)))
      continue;
    for (const CVxRenderTriangle& t : data.m_triangles)
    {
      const double s = RayTriangle(o, d, t.a, t.b, t.c);
      if (s < 0.0)
        continue;
      const CVector p = o + d * s;
      const double depth = (p - m_camera.GetEye()).Dot(f);
      // A hit on a part that is cut away is passed over, so the pick reaches what lies behind it.
      // The depth must be positive only in perspective; an orthographic view accepts points behind
      // the eye position.
      if (m_cull.IsCut(p) || (!m_camera.IsOrtho() && depth <= 0.0) || !better(depth, FALSE))
        continue;
      best = {e->pEtt, p, depth};
      bestDepth = depth;
      bBestIsLine = FALSE;
    }
    auto tryLine = [&](const CVector& a, const CVector& b)
    {
      double dist = 0.0, depth = 0.0;
      CVector p;
      if (!SegmentDistance(m_camera, a, b, sx, sy, dist, depth, p) || dist > kLineTolerance || m_cull.IsCut(p))
        return;
      if (!better(depth, TRUE))
        return;
      best = {e->pEtt, p, depth};
      bestDepth = depth;
      bBestIsLine = TRUE;
    };
    for (const CVxRenderLine& l : data.m_lines)
      tryLine(l.a, l.b);
    for (const std::vector<CVector>& strip : data.m_strips)
      for (size_t i = 1; i < strip.size(); ++i)
        tryLine(strip[i - 1], strip[i]);
    for (const CVector& p : data.m_points)
      tryLine(p, p);
  }
  return best.pEtt ? best : PickNearFace(sx, sy);
}

// The distance to one corner plus the box diagonal is never less than the distance to any point of
// the box. With the corner 30 away and a diagonal of 10, the pixel size is taken at 40.
double CVxPicker::TolerancePad(const CVxSceneEntry& e) const
{
  // The tolerance in model units at the entry's far side.
  return kLineTolerance *
         m_camera.GetPixelSize((e.vMax - m_camera.GetEye()).GetLength() + (e.vMax - e.vMin).GetLength());
}

// Catches faces that the ray misses, such as one seen edge-on, by testing triangle edges within
// the line tolerance. Unlike Pick, it ranks by screen distance first.
CVxPickHit CVxPicker::PickNearFace(double sx, double sy) const
{
  CVxPickHit best;
  double bestDist = std::numeric_limits<double>::infinity();
  CVector o, d;
  m_camera.GetRay(sx, sy, o, d);
  for (const CVxSceneEntry* e : m_cache.GetEntries())
  {
    if (!IsPickable(*e) || !RayHitsBox(o, d, e->vMin, e->vMax, TolerancePad(*e)))
      continue;
    auto tryEdge = [&](const CVector& a, const CVector& b)
    {
      double dist = 0.0, depth = 0.0;
      CVector p;
      if (!SegmentDistance(m_camera, a, b, sx, sy, dist, depth, p) || dist > kLineTolerance ||
          m_cull.IsCut(p))
        return;
      // Depth only settles equal screen distances, where the nearer edge wins.
      if (dist > bestDist || (dist == bestDist && depth >= best.dDepth))
        return;
      best = {e->pEtt, p, depth};
      bestDist = dist;
    };
    for (const CVxRenderTriangle& t : e->data.m_triangles)
    {
      tryEdge(t.a, t.b);
      tryEdge(t.b, t.c);
      tryEdge(t.c, t.a);
    }
  }
  return best;
}

// Collects entities by their projected primitives. There is no depth test, so entities hidden
// behind others are selected too.
std::vector<CVxEntityObj*> CVxPicker::PickWindow(double x1, double y1, double x2, double y2, BOOL bCrossing) const
{
  // Sorted here, so the corners may come in any order.
  const Rect rc{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  std::vector<CVxEntityObj*> out;
  for (const CVxSceneEntry* e : m_cache.GetEntries())
  {
    if (!IsPickable(*e))
      continue;
    const CVxRenderData& data = e->data;
    BOOL bAllInside = TRUE;
    BOOL bTouches = FALSE;
    // Every vertex passes through here and updates both flags. One that cannot be projected counts
    // as outside, which rules its entity out of an enclosing selection.
    auto point = [&](const CVector& p)
    {
      const Pixel px = ProjectPoint(m_camera, p);
      if (rc.Contains(px))
        bTouches = TRUE;
      else
        bAllInside = FALSE;
      return px;
    };
    auto segment = [&](const CVector& a, const CVector& b)
    {
      // A segment can cross the window with both ends outside; it then touches but is not inside.
      const Pixel pa = point(a), pb = point(b);
      if (SegmentTouches(rc, pa, pb))
        bTouches = TRUE;
    };
    for (const CVxRenderTriangle& t : data.m_triangles)
    {
      const Pixel pa = point(t.a), pb = point(t.b), pc = point(t.c);
      // If no edge meets the window, the window lies either wholly inside the triangle or wholly
      // outside it, so testing one corner below is enough.
      if (SegmentTouches(rc, pa, pb) || SegmentTouches(rc, pb, pc) || SegmentTouches(rc, pc, pa))
        bTouches = TRUE;
      // A window wholly inside a large triangle touches it too.
      if (pa.bOk && pb.bOk && pc.bOk && PointInTriangle(rc.l, rc.t, pa, pb, pc))
        bTouches = TRUE;
    }
    for (const CVxRenderLine& l : data.m_lines)
      segment(l.a, l.b);
    for (const std::vector<CVector>& strip : data.m_strips)
      for (size_t i = 1; i < strip.size(); ++i)
        segment(strip[i - 1], strip[i]);
    for (const CVector& p : data.m_points)
      point(p);
    // A crossing selection needs a single touch, an enclosing one every vertex inside the window.
    if (bCrossing ? bTouches : bAllInside)
      out.push_back(e->pEtt);
  }
  return out;
}
