// Dividing a planar face along polylines in its own plane: the face and the cutting lines are taken
// into a 2-D frame of the plane (first axis horizontal along the face, second axis up for a vertical
// face); each polyline that enters and leaves a piece splits it in two along its inner part.
#include "Commands/FaceDivision.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kEps = 1e-9;
constexpr double kJoinTol = 1e-6; // m, ends of meeting segments taken as one point
constexpr double kMinArea = 1e-6; // m², a smaller piece is no piece

// A point of the plane: its frame coordinates and its place in space.
struct CPlanePoint
{
  double a = 0.0;
  double b = 0.0;
  CVector p;
};
using CPlaneRing = std::vector<CPlanePoint>;

// The frame of the face's plane: origin, unit axes and the unit normal.
struct CFaceFrame
{
  CVector o, u, v, n;
  CPlanePoint At(const CVector& p) const
  {
    const CVector d = p - o;
    return {d.Dot(u), d.Dot(v), p};
  }
  CPlanePoint At(double a, double b) const { return {a, b, o + u * a + v * b}; }
};

BOOL MakeFrame(const CVectorArray& boundary, CFaceFrame& frame)
{
  if (boundary.GetSize() < 3)
    return FALSE;
  const CVector n = boundary.GetPolygonNormal(0);
  if (n.GetLength() < kEps)
    return FALSE;
  frame.o = boundary.GetAt(0);
  frame.n = n;
  const CVector h(-n.y, n.x, 0.0);
  frame.u = h.GetLength() > kEps ? h.Normalized() : CVector(1.0, 0.0, 0.0);
  frame.v = n.Cross(frame.u).Normalized();
  return TRUE;
}

double RingArea(const CPlaneRing& ring)
{
  double s = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i)
  {
    const CPlanePoint& p = ring[i];
    const CPlanePoint& q = ring[(i + 1) % ring.size()];
    s += p.a * q.b - q.a * p.b;
  }
  return s / 2.0;
}

BOOL IsInside(const CPlaneRing& ring, double a, double b)
{
  BOOL bIn = FALSE;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
  {
    const CPlanePoint& p = ring[i];
    const CPlanePoint& q = ring[j];
    if ((p.b > b) != (q.b > b) && a < (q.a - p.a) * (b - p.b) / (q.b - p.b) + p.a)
      bIn = !bIn;
  }
  return bIn;
}

// Where the polyline meets the ring: the parameter along the polyline (segment index + fraction),
// the ring edge and the fraction along it.
struct CCrossing
{
  double dLine = 0.0;
  std::size_t nEdge = 0;
  double dEdge = 0.0;
  CPlanePoint pt;
};

std::vector<CCrossing> FindCrossings(const CPlaneRing& ring, const CPlaneRing& line)
{
  std::vector<CCrossing> found;
  for (std::size_t j = 0; j + 1 < line.size(); ++j)
  {
    const CPlanePoint& l0 = line[j];
    const CPlanePoint& l1 = line[j + 1];
    for (std::size_t i = 0; i < ring.size(); ++i)
    {
      const CPlanePoint& e0 = ring[i];
      const CPlanePoint& e1 = ring[(i + 1) % ring.size()];
      const double rx = l1.a - l0.a, ry = l1.b - l0.b, sx = e1.a - e0.a, sy = e1.b - e0.b;
      const double den = rx * sy - ry * sx;
      if (std::fabs(den) < kEps)
        continue;
      const double qx = e0.a - l0.a, qy = e0.b - l0.b;
      const double s = (qx * sy - qy * sx) / den; // along the polyline segment
      const double t = (qx * ry - qy * rx) / den; // along the ring edge
      if (s < -kEps || s > 1.0 + kEps || t < -kEps || t >= 1.0 - kEps)
        continue;
      CCrossing c;
      c.dLine = static_cast<double>(j) + std::clamp(s, 0.0, 1.0);
      c.nEdge = i;
      c.dEdge = std::clamp(t, 0.0, 1.0);
      c.pt = {e0.a + t * sx, e0.b + t * sy, e0.p + (e1.p - e0.p) * c.dEdge};
      found.push_back(c);
    }
  }
  std::sort(found.begin(), found.end(),
            [](const CCrossing& x, const CCrossing& y) { return x.dLine < y.dLine; });
  // A polyline through a ring vertex meets both of its edges there: keep one crossing.
  std::vector<CCrossing> crossings;
  for (const CCrossing& c : found)
    if (crossings.empty() ||
        std::hypot(c.pt.a - crossings.back().pt.a, c.pt.b - crossings.back().pt.b) > kJoinTol)
      crossings.push_back(c);
  return crossings;
}

// The polyline's point at a parameter (segment index + fraction), in the frame.
CPlanePoint LineAt(const CPlaneRing& line, double dParam, const CFaceFrame& frame)
{
  const std::size_t j = std::min(static_cast<std::size_t>(dParam), line.size() - 2);
  const double f = dParam - static_cast<double>(j);
  return frame.At(line[j].a + f * (line[j + 1].a - line[j].a), line[j].b + f * (line[j + 1].b - line[j].b));
}

// The ring's vertices after the crossing x up to the crossing y, walking forward.
void Walk(const CPlaneRing& ring, const CCrossing& x, const CCrossing& y, CPlaneRing& out)
{
  const std::size_t n = ring.size();
  std::size_t nCount = (y.nEdge + n - x.nEdge) % n;
  if (x.nEdge == y.nEdge && x.dEdge > y.dEdge)
    nCount = n;
  for (std::size_t k = 1; k <= nCount; ++k)
    out.push_back(ring[(x.nEdge + k) % n]);
}

void SplitRing(const CPlaneRing& ring, const CPlaneRing& line, const CFaceFrame& frame,
               std::vector<CPlaneRing>& pieces)
{
  const std::vector<CCrossing> crossings = FindCrossings(ring, line);
  for (std::size_t k = 0; k + 1 < crossings.size(); ++k)
  {
    const CCrossing& c1 = crossings[k];
    const CCrossing& c2 = crossings[k + 1];
    const CPlanePoint mid = LineAt(line, (c1.dLine + c2.dLine) / 2.0, frame);
    if (!IsInside(ring, mid.a, mid.b))
      continue;
    // The polyline's vertices strictly between the two crossings.
    CPlaneRing inner;
    for (std::size_t j = static_cast<std::size_t>(std::floor(c1.dLine)) + 1;
         j < line.size() && static_cast<double>(j) < c2.dLine; ++j)
      if (static_cast<double>(j) > c1.dLine)
        inner.push_back(line[j]);
    CPlaneRing first{c2.pt};
    Walk(ring, c2, c1, first);
    first.push_back(c1.pt);
    first.insert(first.end(), inner.begin(), inner.end());
    CPlaneRing second{c1.pt};
    Walk(ring, c1, c2, second);
    second.push_back(c2.pt);
    second.insert(second.end(), inner.rbegin(), inner.rend());
    if (std::fabs(RingArea(first)) < kMinArea || std::fabs(RingArea(second)) < kMinArea)
      continue;
    // The rest of the polyline may cross either piece again.
    CPlaneRing rest{c2.pt};
    for (std::size_t j = static_cast<std::size_t>(std::floor(c2.dLine)) + 1; j < line.size(); ++j)
      rest.push_back(line[j]);
    for (const CPlaneRing* pPiece : {&first, &second})
      if (rest.size() >= 2)
        SplitRing(*pPiece, rest, frame, pieces);
      else
        pieces.push_back(*pPiece);
    return;
  }
  pieces.push_back(ring);
}

// Splits the face by each polyline in turn; empty when none of them splits it.
std::vector<CVectorArray> SplitFace(const CVectorArray& boundary, const CFaceFrame& frame,
                                    const std::vector<CPlaneRing>& lines)
{
  std::vector<CPlaneRing> pieces(1);
  for (INT_PTR i = 0; i < boundary.GetSize(); ++i)
    pieces.front().push_back(frame.At(boundary.GetAt(i)));
  for (const CPlaneRing& line : lines)
  {
    if (line.size() < 2)
      continue;
    std::vector<CPlaneRing> next;
    for (const CPlaneRing& piece : pieces)
      SplitRing(piece, line, frame, next);
    pieces = std::move(next);
  }
  std::vector<CVectorArray> out;
  if (pieces.size() < 2)
    return out;
  for (const CPlaneRing& piece : pieces)
  {
    CVectorArray pts;
    for (const CPlanePoint& p : piece)
      pts.Add(p.p);
    out.push_back(pts);
  }
  return out;
}

// The segment where the triangle meets the plane of the frame; FALSE when it does not cross it.
BOOL MeetTriangle(const CFaceFrame& frame, const CVector (&tri)[3], CPlanePoint& p, CPlanePoint& q)
{
  double d[3];
  for (int k = 0; k < 3; ++k)
  {
    d[k] = (tri[k] - frame.o).Dot(frame.n);
    if (!std::isfinite(d[k]))
      return FALSE;
  }
  // A triangle in the plane itself gives no line.
  if (std::fabs(d[0]) < kEps && std::fabs(d[1]) < kEps && std::fabs(d[2]) < kEps)
    return FALSE;
  std::vector<CVector> hits;
  for (int k = 0; k < 3; ++k)
  {
    const int m = (k + 1) % 3;
    if (std::fabs(d[k]) < kEps)
      hits.push_back(tri[k]);
    else if ((d[k] < 0.0) != (d[m] < 0.0) && std::fabs(d[m]) >= kEps)
      hits.push_back(tri[k] + (tri[m] - tri[k]) * (d[k] / (d[k] - d[m])));
  }
  if (hits.size() < 2 || (hits[0] - hits[1]).GetLength() < kJoinTol)
    return FALSE;
  p = frame.At(hits[0]);
  q = frame.At(hits[1]);
  return TRUE;
}

BOOL Near(const CPlanePoint& p, const CPlanePoint& q)
{
  return std::hypot(p.a - q.a, p.b - q.b) <= kJoinTol;
}

// Chains the segments end to end into polylines (greedily, growing each at both ends).
std::vector<CPlaneRing> Chain(std::vector<std::pair<CPlanePoint, CPlanePoint>> segments)
{
  std::vector<CPlaneRing> lines;
  while (!segments.empty())
  {
    CPlaneRing line{segments.back().first, segments.back().second};
    segments.pop_back();
    for (BOOL bGrown = TRUE; bGrown;)
    {
      bGrown = FALSE;
      for (std::size_t i = 0; i < segments.size(); ++i)
      {
        const auto [p, q] = segments[i];
        if (Near(line.back(), p))
          line.push_back(q);
        else if (Near(line.back(), q))
          line.push_back(p);
        else if (Near(line.front(), p))
          line.insert(line.begin(), q);
        else if (Near(line.front(), q))
          line.insert(line.begin(), p);
        else
          continue;
        segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
        bGrown = TRUE;
        break;
      }
    }
    // Points on a straight run of the line (where two triangles' segments meet) are left out.
    for (std::size_t i = 1; i + 1 < line.size();)
    {
      const CPlanePoint& p = line[i - 1];
      const CPlanePoint& q = line[i];
      const CPlanePoint& r = line[i + 1];
      const double cross = (q.a - p.a) * (r.b - q.b) - (q.b - p.b) * (r.a - q.a);
      const double dot = (q.a - p.a) * (r.a - q.a) + (q.b - p.b) * (r.b - q.b);
      if (std::fabs(cross) <= kEps && dot > 0.0)
        line.erase(line.begin() + static_cast<std::ptrdiff_t>(i));
      else
        ++i;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

} // namespace

std::vector<CVectorArray> DivideFaceAtPoint(const CVectorArray& boundary, const CVector& vPoint, double dTol)
{
  CFaceFrame frame;
  // The vertical line lies in the plane of a vertical face only.
  if (!MakeFrame(boundary, frame) || std::fabs(frame.n.z) > kEps)
    return {};
  if (std::fabs((vPoint - frame.o).Dot(frame.n)) > dTol)
    return {};
  double dLow = 0.0, dHigh = 0.0;
  for (INT_PTR i = 0; i < boundary.GetSize(); ++i)
  {
    const double b = frame.At(boundary.GetAt(i)).b;
    dLow = i == 0 ? b : std::min(dLow, b);
    dHigh = i == 0 ? b : std::max(dHigh, b);
  }
  const double a = (vPoint - frame.o).Dot(frame.u);
  const CPlaneRing line{frame.At(a, dLow - 1.0), frame.At(a, dHigh + 1.0)};
  return SplitFace(boundary, frame, {line});
}

std::vector<CVectorArray> DivideFaceBySurfaces(const CVectorArray& boundary,
                                               const std::vector<CVectorArray>& surfaces)
{
  CFaceFrame frame;
  if (!MakeFrame(boundary, frame))
    return {};
  std::vector<std::pair<CPlanePoint, CPlanePoint>> segments;
  for (const CVectorArray& surface : surfaces)
    for (INT_PTR i = 1; i + 1 < surface.GetSize(); ++i)
    {
      const CVector tri[3] = {surface.GetAt(0), surface.GetAt(i), surface.GetAt(i + 1)};
      CPlanePoint p, q;
      if (MeetTriangle(frame, tri, p, q))
        segments.emplace_back(p, q);
    }
  return SplitFace(boundary, frame, Chain(std::move(segments)));
}
