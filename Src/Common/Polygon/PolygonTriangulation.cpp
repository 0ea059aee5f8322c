// Ear clipping of a polygon projected onto the coordinate plane its normal is closest to.
#include "Polygon/PolygonTriangulation.h"

#include <cmath>

namespace
{

struct P2
{
  double x, y;
};

double Cross(const P2& o, const P2& a, const P2& b)
{
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// TRUE when q lies inside or on the triangle a, b, c (counter-clockwise).
BOOL InTriangle(const P2& q, const P2& a, const P2& b, const P2& c)
{
  return Cross(a, b, q) >= 0.0 && Cross(b, c, q) >= 0.0 && Cross(c, a, q) >= 0.0;
}

} // namespace

std::vector<std::array<int, 3>> TriangulatePolygon(const std::vector<CVector>& pts)
{
  std::vector<std::array<int, 3>> out;
  const int n = static_cast<int>(pts.size());
  if (n < 3)
    return out;
  // Newell normal: robust for any simple polygon.
  CVector normal;
  for (int i = 0; i < n; ++i)
  {
    const CVector& a = pts[static_cast<std::size_t>(i)];
    const CVector& b = pts[static_cast<std::size_t>((i + 1) % n)];
    normal.x += (a.y - b.y) * (a.z + b.z);
    normal.y += (a.z - b.z) * (a.x + b.x);
    normal.z += (a.x - b.x) * (a.y + b.y);
  }
  const double ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
  if (ax == 0.0 && ay == 0.0 && az == 0.0)
    return out;
  // Drop the dominant axis; flip so that the projected polygon runs counter-clockwise.
  std::vector<P2> q(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    const CVector& p = pts[static_cast<std::size_t>(i)];
    if (az >= ax && az >= ay)
      q[static_cast<std::size_t>(i)] = normal.z > 0 ? P2{p.x, p.y} : P2{p.y, p.x};
    else if (ax >= ay)
      q[static_cast<std::size_t>(i)] = normal.x > 0 ? P2{p.y, p.z} : P2{p.z, p.y};
    else
      q[static_cast<std::size_t>(i)] = normal.y > 0 ? P2{p.z, p.x} : P2{p.x, p.z};
  }
  std::vector<int> ring(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    ring[static_cast<std::size_t>(i)] = i;
  while (ring.size() > 3)
  {
    const std::size_t m = ring.size();
    BOOL cut = FALSE;
    for (std::size_t i = 0; i < m && !cut; ++i)
    {
      const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
      const P2 &a = q[static_cast<std::size_t>(ia)], &b = q[static_cast<std::size_t>(ib)],
               &c = q[static_cast<std::size_t>(ic)];
      if (Cross(a, b, c) <= 0.0)
        continue; // reflex or straight corner
      BOOL empty = TRUE;
      for (std::size_t k = 0; k < m && empty; ++k)
      {
        const int ik = ring[k];
        if (ik == ia || ik == ib || ik == ic)
          continue;
        empty = !InTriangle(q[static_cast<std::size_t>(ik)], a, b, c);
      }
      if (!empty)
        continue;
      out.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      cut = TRUE;
    }
    if (!cut)
    {
      // Not simple (or only straight corners left): fan the rest.
      for (std::size_t i = 1; i + 1 < ring.size(); ++i)
        out.push_back({ring[0], ring[i], ring[i + 1]});
      return out;
    }
  }
  if (Cross(q[static_cast<std::size_t>(ring[0])], q[static_cast<std::size_t>(ring[1])],
            q[static_cast<std::size_t>(ring[2])]) > 0.0)
    out.push_back({ring[0], ring[1], ring[2]});
  return out;
}
