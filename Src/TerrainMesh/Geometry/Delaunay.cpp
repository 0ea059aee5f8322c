// Incremental Delaunay triangulation: each point is located by a walk from the last triangle, splits
// its triangle (or the two triangles of the edge it lies on) and the new edges are flipped until every
// triangle's circumcircle is empty. Every hull edge has a ghost triangle over it with a vertex at
// infinity, whose "circumcircle" is the open half-plane beyond the edge: points outside the hull are
// inserted into ghosts and the flips keep the hull convex.
#include "Geometry/Delaunay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace
{
// The predicates work in the extended floating type (64-bit mantissa on this platform), so that the
// products of coordinate differences lose less than in double.
using Extended = decltype(1.0L);

struct Tri
{
  int v[3];
  int n[3]; // n[i]: the triangle across the edge opposite v[i]
};

// Position on a Hilbert curve over a 2^16 grid, so consecutive points lie close together.
std::uint64_t HilbertIndex(std::uint32_t x, std::uint32_t y)
{
  std::uint64_t d = 0;
  for (std::uint32_t s = 1u << 15; s > 0; s >>= 1)
  {
    const std::uint32_t rx = (x & s) ? 1 : 0;
    const std::uint32_t ry = (y & s) ? 1 : 0;
    d += static_cast<std::uint64_t>(s) * s * ((3 * rx) ^ ry);
    if (ry == 0)
    {
      if (rx == 1)
      {
        x = s - 1 - x;
        y = s - 1 - y;
      }
      std::swap(x, y);
    }
  }
  return d;
}

class CTriangulation
{
public:
  explicit CTriangulation(std::vector<CPlanPoint> pts) : m_p(std::move(pts)) {}

  std::vector<std::array<int, 3>> Run(double dTol)
  {
    m_nInf = static_cast<int>(m_p.size());
    std::vector<int> order = InsertionOrder();
    m_p.push_back({0.0, 0.0}); // the vertex at infinity (its position is never read)
    if (!Start(order, dTol))
      return {};
    for (int i : order)
      Insert(i, dTol);
    std::vector<std::array<int, 3>> out;
    for (std::size_t t = 0; t < m_t.size(); ++t)
      if (!IsGhost(static_cast<int>(t)))
        out.push_back({m_t[t].v[0], m_t[t].v[1], m_t[t].v[2]});
    return out;
  }

private:
  bool IsGhost(int t) const
  {
    const Tri& tri = m_t[t];
    return tri.v[0] == m_nInf || tri.v[1] == m_nInf || tri.v[2] == m_nInf;
  }
  Extended Orient(int a, int b, int c) const
  {
    const CPlanPoint &pa = m_p[a], &pb = m_p[b], &pc = m_p[c];
    using L = Extended;
    return (L(pb.x) - pa.x) * (L(pc.y) - pa.y) - (L(pb.y) - pa.y) * (L(pc.x) - pa.x);
  }
  // d strictly between a and b on their line.
  bool IsBetween(int a, int b, int d) const
  {
    const CPlanPoint &pa = m_p[a], &pb = m_p[b], &pd = m_p[d];
    const double t = (pd.x - pa.x) * (pb.x - pa.x) + (pd.y - pa.y) * (pb.y - pa.y);
    const double l = (pb.x - pa.x) * (pb.x - pa.x) + (pb.y - pa.y) * (pb.y - pa.y);
    return t > 0.0 && t < l;
  }
  // d lies inside the circumcircle of the counter-clockwise triangle t; for a ghost (a, b, infinity),
  // beyond its hull edge: left of a -> b, or on the edge itself.
  bool InCircle(const Tri& t, int d) const
  {
    if (d == m_nInf)
      return false;
    for (int g = 0; g < 3; ++g)
      if (t.v[g] == m_nInf)
      {
        const int a = t.v[(g + 1) % 3], b = t.v[(g + 2) % 3];
        const Extended o = Orient(a, b, d);
        return o > 0 || (o == 0 && IsBetween(a, b, d));
      }
    const CPlanPoint& pd = m_p[d];
    Extended r[3][3];
    for (int k = 0; k < 3; ++k)
    {
      const Extended dx = static_cast<Extended>(m_p[t.v[k]].x) - pd.x;
      const Extended dy = static_cast<Extended>(m_p[t.v[k]].y) - pd.y;
      r[k][0] = dx;
      r[k][1] = dy;
      r[k][2] = dx * dx + dy * dy;
    }
    return r[0][2] * (r[1][0] * r[2][1] - r[2][0] * r[1][1]) +
               r[1][2] * (r[2][0] * r[0][1] - r[0][0] * r[2][1]) +
               r[2][2] * (r[0][0] * r[1][1] - r[1][0] * r[0][1]) >
           0;
  }

  // The first triangle, over the first two distinct points of the order and the first point off
  // their line, with its three ghosts; those points leave the order. false when every point lies on
  // one line.
  bool Start(std::vector<int>& order, double dTol)
  {
    const double dTolSq = dTol * dTol;
    const auto far = [&](int i, int j)
    {
      const double dx = m_p[i].x - m_p[j].x, dy = m_p[i].y - m_p[j].y;
      return dx * dx + dy * dy > dTolSq;
    };
    std::size_t ib = 1;
    while (ib < order.size() && !far(order[0], order[ib]))
      ++ib;
    std::size_t ic = ib + 1;
    while (ic < order.size() && Orient(order[0], order[ib], order[ic]) == 0)
      ++ic;
    if (ic >= order.size())
      return false;
    int a = order[0], b = order[ib];
    const int c = order[ic];
    if (Orient(a, b, c) < 0)
      std::swap(a, b);
    const int inf = m_nInf;
    m_t.push_back({{a, b, c}, {1, 2, 3}});
    m_t.push_back({{c, b, inf}, {3, 2, 0}});
    m_t.push_back({{a, c, inf}, {1, 3, 0}});
    m_t.push_back({{b, a, inf}, {2, 1, 0}});
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(ic));
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(ib));
    order.erase(order.begin());
    return true;
  }

  std::vector<int> InsertionOrder() const
  {
    const int n = m_nInf;
    double x0 = m_p[0].x, x1 = x0, y0 = m_p[0].y, y1 = y0;
    for (int i = 0; i < n; ++i)
    {
      x0 = std::min(x0, m_p[i].x);
      x1 = std::max(x1, m_p[i].x);
      y0 = std::min(y0, m_p[i].y);
      y1 = std::max(y1, m_p[i].y);
    }
    const double dScale = 65535.0 / std::max({x1 - x0, y1 - y0, 1e-300});
    const auto q = [&](double v, double v0)
    { return static_cast<std::uint32_t>(std::clamp((v - v0) * dScale, 0.0, 65535.0)); };
    std::vector<std::uint64_t> key(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      key[static_cast<std::size_t>(i)] = HilbertIndex(q(m_p[i].x, x0), q(m_p[i].y, y0));
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key[a] < key[b]; });
    return order;
  }

  // The triangle holding point p and, when p lies on one of its edges, the slot opposite that edge
  // (else -1). Two neighbours each finding p beyond their shared edge (rounding) hold it on that edge.
  int Locate(int p, int& nEdge) const
  {
    int t = m_nLast;
    if (IsGhost(t))
      t = m_t[t].n[SlotOfVertex(m_t[t], m_nInf)];
    int prev = -1;
    const std::size_t nLimit = 4 * m_t.size() + 16;
    for (std::size_t step = 0; step < nLimit; ++step)
    {
      nEdge = -1;
      if (IsGhost(t))
        return t; // p lies beyond this hull edge
      const int next = Across(t, p, nEdge);
      if (next == -2)
        return t;
      if (next == prev)
      {
        nEdge = SlotOf(m_t[t], prev);
        return t;
      }
      prev = t;
      t = next;
    }
    // A walk that does not end (never expected) takes the real triangle p lies least outside of.
    int best = -1;
    Extended bestMin = 0;
    for (int i = 0; i < static_cast<int>(m_t.size()); ++i)
    {
      if (IsGhost(i))
        continue;
      Extended m = 0;
      int k = -1;
      for (int j = 0; j < 3; ++j)
        if (const Extended o = Orient(m_t[i].v[(j + 1) % 3], m_t[i].v[(j + 2) % 3], p); k < 0 || o < m)
        {
          m = o;
          k = j;
        }
      if (best < 0 || m > bestMin)
      {
        best = i;
        bestMin = m;
        nEdge = m > 0 ? -1 : k;
      }
    }
    return best;
  }
  // -2 when p lies in the real triangle t (nEdge set when on an edge); otherwise the neighbour across
  // an edge p lies beyond.
  int Across(int t, int p, int& nEdge) const
  {
    nEdge = -1;
    const Tri& tri = m_t[t];
    for (int k = 0; k < 3; ++k)
    {
      const Extended o = Orient(tri.v[(k + 1) % 3], tri.v[(k + 2) % 3], p);
      if (o < 0)
        return tri.n[k];
      if (o == 0)
        nEdge = k;
    }
    return -2;
  }

  static int SlotOfVertex(const Tri& t, int v)
  {
    for (int k = 0; k < 3; ++k)
      if (t.v[k] == v)
        return k;
    return -1;
  }
  static int SlotOf(const Tri& t, int nTri)
  {
    for (int k = 0; k < 3; ++k)
      if (t.n[k] == nTri)
        return k;
    return -1;
  }
  void Relink(int nTri, int nOld, int nNew)
  {
    if (const int k = SlotOf(m_t[nTri], nOld); k >= 0)
      m_t[nTri].n[k] = nNew;
  }

  void Insert(int p, double dTol)
  {
    int nEdge = -1;
    const int t = Locate(p, nEdge);
    const double dTolSq = dTol * dTol;
    for (int v : m_t[t].v)
    {
      if (v == m_nInf)
        continue;
      const double dx = m_p[v].x - m_p[p].x, dy = m_p[v].y - m_p[p].y;
      if (dx * dx + dy * dy <= dTolSq)
        return;
    }
    if (nEdge >= 0)
      SplitEdge(t, nEdge, p);
    else
      SplitTriangle(t, p);
  }

  void SplitTriangle(int t, int p)
  {
    const Tri old = m_t[t];
    const int a = old.v[0], b = old.v[1], c = old.v[2];
    const int t1 = static_cast<int>(m_t.size()), t2 = t1 + 1;
    m_t[t] = {{a, b, p}, {t1, t2, old.n[2]}};
    m_t.push_back({{b, c, p}, {t2, t, old.n[0]}});
    m_t.push_back({{c, a, p}, {t, t1, old.n[1]}});
    Relink(old.n[0], t, t1);
    Relink(old.n[1], t, t2);
    m_nLast = t;
    Legalize(t, 2);
    Legalize(t1, 2);
    Legalize(t2, 2);
  }

  // p on the edge opposite slot k of t, shared with u: four triangles round p.
  void SplitEdge(int t, int k, int p)
  {
    const Tri tOld = m_t[t];
    const int u = tOld.n[k];
    const Tri uOld = m_t[u];
    const int c = tOld.v[k], a = tOld.v[(k + 1) % 3], b = tOld.v[(k + 2) % 3];
    const int m = SlotOf(uOld, t);
    const int d = uOld.v[m];
    const int tCA = tOld.n[(k + 2) % 3], tBC = tOld.n[(k + 1) % 3];
    const int uDB = uOld.n[(m + 2) % 3], uAD = uOld.n[(m + 1) % 3];
    const int t1 = static_cast<int>(m_t.size()), t3 = t1 + 1;
    m_t[t] = {{c, a, p}, {t3, t1, tCA}};
    m_t.push_back({{c, p, b}, {u, tBC, t}});
    m_t[u] = {{d, b, p}, {t1, t3, uDB}};
    m_t.push_back({{d, p, a}, {t, uAD, u}});
    Relink(tBC, t, t1);
    Relink(uAD, u, t3);
    m_nLast = t;
    Legalize(t, 2);
    Legalize(t1, 1);
    Legalize(u, 2);
    Legalize(t3, 1);
  }

  // Flips the edge opposite the new point (slot k of t) while the triangle across it is not Delaunay.
  void Legalize(int t0, int k0)
  {
    std::vector<std::pair<int, int>> stack{{t0, k0}};
    while (!stack.empty())
    {
      const auto [t, k] = stack.back();
      stack.pop_back();
      const int u = m_t[t].n[k];
      const int m = SlotOf(m_t[u], t);
      const int d = m_t[u].v[m];
      if (!InCircle(m_t[t], d))
        continue;
      const Tri tOld = m_t[t], uOld = m_t[u];
      const int p = tOld.v[k], a = tOld.v[(k + 1) % 3], b = tOld.v[(k + 2) % 3];
      const int tBP = tOld.n[(k + 1) % 3], tPA = tOld.n[(k + 2) % 3];
      const int uAD = uOld.n[(m + 1) % 3], uDB = uOld.n[(m + 2) % 3];
      m_t[t] = {{p, a, d}, {uAD, u, tPA}};
      m_t[u] = {{p, d, b}, {uDB, tBP, t}};
      Relink(uAD, u, t);
      Relink(tBP, t, u);
      stack.push_back({t, 0});
      stack.push_back({u, 0});
    }
  }

  std::vector<CPlanPoint> m_p;
  std::vector<Tri> m_t;
  int m_nLast = 0;
  int m_nInf = 0;
};
} // namespace

std::vector<std::array<int, 3>> TriangulateDelaunay(const std::vector<CPlanPoint>& points, double dTol)
{
  if (points.size() < 3)
    return {};
  return CTriangulation(points).Run(dTol);
}
