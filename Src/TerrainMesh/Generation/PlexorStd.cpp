// The plan mesh generator: four-sided mapped meshing of closed polygons by transfinite interpolation,
// and the merge of meshes that share nodes.
#include "Generation/PlexorStd.h"

#include "Exceptions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{

// One setting for the whole process. The mesher below reports failure by exception whatever its
// value.
BOOL g_bUseMessageBox = TRUE;

// In coordinate units; it serves both for dropping repeated outline points and for joining nodes
// of different meshes.
constexpr double kMergeTolerance = 1e-6;
constexpr double kMaxElements = 4000000.0;

using Chain = std::vector<CVector>;

// Lengths are measured in plan: the polygon is meshed in plan, its z only carried along.
double PlanLength(const CVector& a, const CVector& b)
{
  return std::hypot(b.x - a.x, b.y - a.y);
}

double ChainLength(const Chain& c)
{
  double len = 0.0;
  for (std::size_t i = 1; i < c.size(); ++i)
    len += PlanLength(c[i - 1], c[i]);
  return len;
}

// Plan arc-length fractions of the chain's points, from 0 to 1.
std::vector<double> Fractions(const Chain& c)
{
  std::vector<double> f(c.size(), 0.0);
  for (std::size_t i = 1; i < c.size(); ++i)
    f[i] = f[i - 1] + PlanLength(c[i - 1], c[i]);
  const double total = f.back();
  for (double& x : f)
    x = total > 0.0 ? x / total : 0.0;
  // Set exactly, since the division may leave the last fraction slightly off 1. Segments of 3 and
  // 1 give 0, 0.75, 1.
  if (!f.empty())
    f.back() = 1.0;
  return f;
}

// The chain divided evenly by length into n segments (its ends kept).
Chain Resample(const Chain& c, std::size_t n)
{
  // A chain that already has the right count keeps its own points, even unevenly spaced ones, so
  // an edge shared by two polygons stays identical in both.
  if (c.size() == n + 1)
    return c;
  const std::vector<double> f = Fractions(c);
  Chain out;
  out.reserve(n + 1);
  std::size_t k = 1;
  for (std::size_t i = 0; i <= n; ++i)
  {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    // t only grows, so k never has to go back. Segments of 30 and 10 with n = 4 have fractions 0,
    // 0.75, 1 and give points at 0, 10, 20, 30 and 40; a bend between two such points is not kept.
    while (k + 1 < c.size() && f[k] < t)
      ++k;
    const double span = f[k] - f[k - 1];
    const double w = span > 0.0 ? (t - f[k - 1]) / span : 0.0;
    out.push_back(c[k - 1] + (c[k] - c[k - 1]) * w);
  }
  // The ends are put back exactly, so that the four sides still meet in identical corners after
  // rounding in the interpolation.
  out.front() = c.front();
  out.back() = c.back();
  return out;
}

// Segments for a pair of opposite sides: kept when both already have the same count above 1, else enough
// for the longer side at the mesh size.
std::size_t Divisions(const Chain& a, const Chain& b, double size)
{
  // Each chain needs at least two points, or the unsigned subtraction gives no usable count. With
  // 2 and 1 segments, lengths 25 and 20 and size 10, wanted is 3 and both sides get 3.
  const std::size_t na = a.size() - 1, nb = b.size() - 1;
  if (na == nb && na > 1)
    return na;
  const double wanted = std::ceil(std::max(ChainLength(a), ChainLength(b)) / size);
  if (!(wanted < kMaxElements))
    throw CException("메시 크기에 비해 경계가 너무 깁니다.");
  return std::max({na, nb, static_cast<std::size_t>(std::max(1.0, wanted))});
}

} // namespace

void CMsgBox::SetUseAfxMessageBoxChoice(BOOL bUse)
{
  g_bUseMessageBox = bUse;
}

BOOL CMsgBox::IsUseAfxMessageBoxChoice()
{
  return g_bUseMessageBox;
}

// Only the first boundary is read; the unnamed count is ignored. The outputs are emptied before
// the checks, so they are empty after a throw, and the return value is 1 on every normal return.
int CPlexorStd::MakeMesh2d(CVectorArray& nodes, CIntFourArray& elements, const CVectorArray* pBoundary, int,
                           double dSize)
{
  nodes.RemoveAll();
  elements.clear();
  if (!(dSize > 0.0) || !std::isfinite(dSize))
    throw CException("메시 크기는 0보다 커야 합니다.");
  if (!pBoundary)
    throw CException("메시를 만들 경계가 없습니다.");
  Chain pts;
  for (INT_PTR i = 0; i < pBoundary->GetSize(); ++i)
  {
    const CVector& p = (*pBoundary)[i];
    if (pts.empty() || PlanLength(p, pts.back()) > kMergeTolerance)
      pts.push_back(p);
  }
  // Callers close the outline by repeating its first point; that copy has to go, as it would form
  // an edge of no length and a false corner.
  while (pts.size() > 1 && PlanLength(pts.back(), pts.front()) <= kMergeTolerance)
    pts.pop_back();
  const std::size_t n = pts.size();
  if (n < 4)
    throw CException("메시를 만들 경계의 점이 4개보다 적습니다.");

  // The four sharpest corners (turning angle in plan), in outline order.
  std::vector<double> turn(n);
  for (std::size_t i = 0; i < n; ++i)
  {
    const CVector a = pts[i] - pts[(i + n - 1) % n];
    const CVector b = pts[(i + 1) % n] - pts[i];
    // The angle between incoming and outgoing edge: 0 on a straight run, a quarter turn at a
    // square corner. The absolute value makes inward corners count like outward ones.
    turn[i] = std::fabs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y));
  }
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  // Equal angles keep their outline order, so the choice is repeatable: a regular octagon takes
  // its first points. The indices are then sorted back so the sides follow one another round the
  // outline.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return turn[a] > turn[b]; });
  std::vector<std::size_t> corner(order.begin(), order.begin() + 4);
  std::sort(corner.begin(), corner.end());
  auto side = [&](int k)
  {
    Chain c;
    const std::size_t from = corner[static_cast<std::size_t>(k)],
                      to = corner[static_cast<std::size_t>((k + 1) % 4)];
    // Both end corners are included and the index wraps, so side(3) runs past the last point to
    // the first corner. The corners are distinct, so a side has at least two points.
    for (std::size_t i = from;; i = (i + 1) % n)
    {
      c.push_back(pts[i]);
      if (i == to)
        break;
    }
    return c;
  };
  Chain bottom = side(0), right = side(1), top = side(2), left = side(3);
  // Opposite sides must run the same way, because point i of the bottom is paired with point i of
  // the top, and likewise left with right.
  std::reverse(top.begin(), top.end());   // from corner 3 to corner 2
  std::reverse(left.begin(), left.end()); // from corner 0 to corner 3
  const std::size_t nu = Divisions(bottom, top, dSize);
  const std::size_t nv = Divisions(left, right, dSize);
  // Multiplied as doubles, so the product cannot overflow before it is compared.
  if (static_cast<double>(nu) * static_cast<double>(nv) > kMaxElements)
    throw CException("메시 요소가 너무 많습니다. 메시 크기를 크게 하십시오.");
  bottom = Resample(bottom, nu);
  top = Resample(top, nu);
  left = Resample(left, nv);
  right = Resample(right, nv);

  const std::vector<double> ub = Fractions(bottom), ut = Fractions(top), vl = Fractions(left),
                            vr = Fractions(right);
  const CVector c0 = bottom.front(), c1 = bottom.back(), c2 = top.back(), c3 = top.front();
  for (std::size_t j = 0; j <= nv; ++j)
    for (std::size_t i = 0; i <= nu; ++i)
    {
      CVector x;
      // Edge nodes are copied from the sides instead of computed, so they stay exact and can
      // coincide with those of a neighbouring mesh.
      if (j == 0)
        x = bottom[i];
      else if (j == nv)
        x = top[i];
      else if (i == 0)
        x = left[j];
      else if (i == nu)
        x = right[j];
      else
      {
        const double u = 0.5 * (ub[i] + ut[i]), v = 0.5 * (vl[j] + vr[j]);
        // The blends between the two pairs of sides together count the corners' share twice, so
        // the bilinear corner term is taken off once. At the centre of a unit square the blends
        // give (1, 1), the corners (0.5, 0.5), leaving (0.5, 0.5).
        x = bottom[i] * (1 - v) + top[i] * v + left[j] * (1 - u) + right[j] * u -
            (c0 * ((1 - u) * (1 - v)) + c1 * (u * (1 - v)) + c2 * (u * v) + c3 * ((1 - u) * v));
      }
      nodes.Add(x);
    }
  // Must match the order of nodes.Add above, row by row and starting at 1: with nu = 4, i = 2 and
  // j = 1 give 8.
  auto id = [&](std::size_t i, std::size_t j) { return static_cast<int>(j * (nu + 1) + i + 1); };
  for (std::size_t j = 0; j < nv; ++j)
    for (std::size_t i = 0; i < nu; ++i)
      elements.push_back(CIntFour{{id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)}});
  return 1;
}

void CPlexorStd::MergeRenumberingBySort(MESH_RESULT* pResult, const CVectorArray* pNodes,
                                        const CIntFourArray* pElements, int nCount)
{
  if (!pResult)
    return;
  pResult->nodes.RemoveAll();
  pResult->elements.clear();
  // Every node of every mesh, then sorted by x so that coincident nodes meet within a short window.
  std::vector<CVector> all;
  // first[m] is where mesh m starts in the joined list, with the total as last entry: meshes of 3
  // and 4 nodes give 0, 3, 7.
  std::vector<std::size_t> first(static_cast<std::size_t>(std::max(nCount, 0)) + 1, 0);
  for (int m = 0; m < nCount; ++m)
  {
    for (INT_PTR i = 0; i < pNodes[m].GetSize(); ++i)
      all.push_back(pNodes[m][i]);
    first[static_cast<std::size_t>(m) + 1] = all.size();
  }
  std::vector<std::size_t> sorted(all.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](std::size_t a, std::size_t b) { return all[a].x < all[b].x; });
  // Coincident nodes join one set whose root is its first node in input order.
  std::vector<std::size_t> parent(all.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](std::size_t x)
  {
    while (parent[x] != x)
      x = parent[x] = parent[parent[x]];
    return x;
  };
  for (std::size_t s = 0; s < sorted.size(); ++s)
    for (std::size_t t = s + 1; t < sorted.size() && all[sorted[t]].x - all[sorted[s]].x <= kMergeTolerance;
         ++t)
      if ((all[sorted[t]] - all[sorted[s]]).GetLength() <= kMergeTolerance)
      {
        const std::size_t ra = find(sorted[s]), rb = find(sorted[t]);
        // The smaller index becomes the root. Sets join through common members, so a chain of
        // close nodes becomes one node even if its ends lie further apart than the tolerance.
        parent[std::max(ra, rb)] = std::min(ra, rb);
      }
  std::vector<int> number(all.size(), 0);
  int next = 0;
  // A root is never later than its members, so number[r] is set before it is needed. If the third
  // of four nodes coincides with the first, the numbers are 1, 2, 1, 3.
  for (std::size_t i = 0; i < all.size(); ++i)
  {
    const std::size_t r = find(i);
    if (r == i)
    {
      number[i] = ++next;
      pResult->nodes.Add(all[i]);
    }
    else
      number[i] = number[r];
  }
  for (int m = 0; m < nCount; ++m)
    for (const CIntFour& e : pElements[m])
    {
      CIntFour out;
      for (int k = 0; k < 4; ++k)
      {
        // With first[1] = 3, node 2 of the second mesh is local 1 and global 4. Node number 0
        // wraps to a huge local index, fails the range test and comes out as 0, like numbers above
        // the mesh's node count.
        const std::size_t local = static_cast<std::size_t>(e.n[k] - 1);
        const std::size_t global = first[static_cast<std::size_t>(m)] + local;
        out.n[k] = local < first[static_cast<std::size_t>(m) + 1] - first[static_cast<std::size_t>(m)]
                       ? number[global]
                       : 0;
      }
      pResult->elements.push_back(out);
    }
}
