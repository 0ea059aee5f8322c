// CStrokeChains: the polylines are the edges of a graph on their end points; pairing the odd ends of
// each connected part by virtual edges makes every degree even, an Euler circuit of each part (found
// by Hierholzer's walk) is then cut at its virtual edges into the fewest chains.
#include "StrokeChains.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace
{

// The point on the grid of 1/256 a unit that cairo's paths hold (in grid units): points computed
// along different ways that cairo holds as one are one end here too.
CDPoint Snapped(const CDPoint& p)
{
  return CDPoint(std::nearbyint(p.x * 256.0), std::nearbyint(p.y * 256.0));
}

bool Same(const CDPoint& a, const CDPoint& b)
{
  const CDPoint sa = Snapped(a), sb = Snapped(b);
  return sa.x == sb.x && sa.y == sb.y;
}

// Whether b lies on the straight axis-parallel way from a to c (then b adds nothing to a chain).
bool PassesStraightThrough(const CDPoint& pa, const CDPoint& pb, const CDPoint& pc)
{
  const CDPoint a = Snapped(pa), b = Snapped(pb), c = Snapped(pc);
  if (a.x == b.x && b.x == c.x)
    return (b.y - a.y) * (c.y - b.y) > 0.0;
  if (a.y == b.y && b.y == c.y)
    return (b.x - a.x) * (c.x - b.x) > 0.0;
  return false;
}

int Root(std::vector<int>& parent, int v)
{
  while (parent[v] != v)
    v = parent[v] = parent[parent[v]];
  return v;
}

} // namespace

void CStrokeChains::Start(const CDPoint& p)
{
  if (!m_starts.empty() && Same(m_points.back(), p))
    return;
  m_starts.push_back(m_points.size());
  m_points.push_back(p);
}

void CStrokeChains::Extend(const CDPoint& p)
{
  if (m_starts.empty())
    m_starts.push_back(m_points.size());
  m_points.push_back(p);
}

std::vector<std::vector<CDPoint>> CStrokeChains::TakeChains()
{
  std::vector<std::vector<CDPoint>> chains;
  // The polylines of two points or more: first and one-past-last point; one with an end that is not
  // finite stays as it is.
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  const auto Finite = [](const CDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
  for (std::size_t i = 0; i < m_starts.size(); ++i)
  {
    const std::size_t end = i + 1 < m_starts.size() ? m_starts[i + 1] : m_points.size();
    if (end - m_starts[i] < 2)
      continue;
    if (Finite(m_points[m_starts[i]]) && Finite(m_points[end - 1]))
      lines.emplace_back(m_starts[i], end);
    else
      chains.emplace_back(m_points.begin() + static_cast<std::ptrdiff_t>(m_starts[i]),
                          m_points.begin() + static_cast<std::ptrdiff_t>(end));
  }
  // The end points as vertices, numbered in coordinate order.
  std::vector<std::pair<CDPoint, int>> ends; // snapped point, 2 × line + (0 first, 1 last)
  ends.reserve(2 * lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    ends.emplace_back(Snapped(m_points[lines[i].first]), static_cast<int>(2 * i));
    ends.emplace_back(Snapped(m_points[lines[i].second - 1]), static_cast<int>(2 * i + 1));
  }
  std::sort(ends.begin(), ends.end(),
            [](const auto& a, const auto& b)
            { return std::tie(a.first.x, a.first.y, a.second) < std::tie(b.first.x, b.first.y, b.second); });
  std::vector<int> vertexOf(2 * lines.size());
  int vertices = 0;
  for (std::size_t k = 0; k < ends.size(); ++k)
  {
    if (k > 0 && (ends[k].first.x != ends[k - 1].first.x || ends[k].first.y != ends[k - 1].first.y))
      ++vertices;
    vertexOf[static_cast<std::size_t>(ends[k].second)] = vertices;
  }
  if (!ends.empty())
    ++vertices;

  // Edges: the lines (a straight segment given before is left out), then the virtual ones.
  struct Edge
  {
    int u, v;
    int line; // -1: virtual
  };
  std::vector<Edge> edges;
  std::vector<std::tuple<int, int, int>> segments; // lower vertex, higher vertex, line
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].second - lines[i].first == 2)
      segments.emplace_back(std::min(vertexOf[2 * i], vertexOf[2 * i + 1]),
                            std::max(vertexOf[2 * i], vertexOf[2 * i + 1]), static_cast<int>(i));
  std::sort(segments.begin(), segments.end());
  std::vector<bool> repeated(lines.size(), false);
  for (std::size_t k = 1; k < segments.size(); ++k)
    if (std::get<0>(segments[k]) == std::get<0>(segments[k - 1]) &&
        std::get<1>(segments[k]) == std::get<1>(segments[k - 1]))
      repeated[static_cast<std::size_t>(std::get<2>(segments[k]))] = true;
  std::vector<int> parent(static_cast<std::size_t>(vertices));
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<int> degree(static_cast<std::size_t>(vertices), 0);
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    if (repeated[i])
      continue;
    const int u = vertexOf[2 * i], v = vertexOf[2 * i + 1];
    edges.push_back({u, v, static_cast<int>(i)});
    ++degree[static_cast<std::size_t>(u)];
    ++degree[static_cast<std::size_t>(v)];
    parent[static_cast<std::size_t>(Root(parent, u))] = Root(parent, v);
  }
  std::vector<int> oddWaiting(static_cast<std::size_t>(vertices), -1); // by part: an odd end unpaired
  for (int v = 0; v < vertices; ++v)
  {
    if (degree[static_cast<std::size_t>(v)] % 2 == 0)
      continue;
    int& waiting = oddWaiting[static_cast<std::size_t>(Root(parent, v))];
    if (waiting < 0)
      waiting = v;
    else
    {
      edges.push_back({waiting, v, -1});
      waiting = -1;
    }
  }

  // Each vertex's edges, in edge order.
  std::vector<int> first(static_cast<std::size_t>(vertices) + 1, 0);
  for (const Edge& e : edges)
  {
    ++first[static_cast<std::size_t>(e.u) + 1];
    ++first[static_cast<std::size_t>(e.v) + 1];
  }
  std::partial_sum(first.begin(), first.end(), first.begin());
  std::vector<int> incident(static_cast<std::size_t>(first.back()));
  std::vector<int> fill(first.begin(), first.end() - 1);
  for (std::size_t k = 0; k < edges.size(); ++k)
  {
    incident[static_cast<std::size_t>(fill[static_cast<std::size_t>(edges[k].u)]++)] = static_cast<int>(k);
    incident[static_cast<std::size_t>(fill[static_cast<std::size_t>(edges[k].v)]++)] = static_cast<int>(k);
  }
  std::vector<int> next(first.begin(), first.end() - 1); // the next incident edge to try
  std::vector<bool> used(edges.size(), false);

  std::vector<std::pair<int, int>> stack, circuit; // vertex, edge it was reached by
  for (int start = 0; start < vertices; ++start)
  {
    stack.assign(1, {start, -1});
    circuit.clear();
    while (!stack.empty())
    {
      const int v = stack.back().first;
      int& k = next[static_cast<std::size_t>(v)];
      while (k < first[static_cast<std::size_t>(v) + 1] && used[static_cast<std::size_t>(incident[k])])
        ++k;
      if (k == first[static_cast<std::size_t>(v) + 1])
      {
        circuit.push_back(stack.back());
        stack.pop_back();
        continue;
      }
      const int e = incident[static_cast<std::size_t>(k)];
      used[static_cast<std::size_t>(e)] = true;
      const Edge& edge = edges[static_cast<std::size_t>(e)];
      stack.emplace_back(edge.u == v ? edge.v : edge.u, e);
    }
    // circuit[i] and circuit[i + 1] are joined by circuit[i]'s edge; a closed walk, cut at the
    // virtual edges (starting past the first of them, so that no chain is split at the walk's start).
    const std::size_t steps = circuit.size() - 1;
    if (steps == 0)
      continue;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < steps; ++i)
      if (edges[static_cast<std::size_t>(circuit[i].second)].line < 0)
      {
        offset = i + 1;
        break;
      }
    std::vector<CDPoint> chain;
    for (std::size_t s = 0; s < steps; ++s)
    {
      const std::size_t i = (offset + s) % steps;
      const Edge& edge = edges[static_cast<std::size_t>(circuit[i].second)];
      if (edge.line < 0)
      {
        if (!chain.empty())
          chains.push_back(std::move(chain));
        chain.clear();
        continue;
      }
      const auto [begin, end] = lines[static_cast<std::size_t>(edge.line)];
      const bool forward = edge.u == circuit[i].first;
      for (std::size_t n = 0; n < end - begin; ++n)
      {
        const CDPoint& p = m_points[forward ? begin + n : end - 1 - n];
        if (n == 0 && !chain.empty())
          continue; // the shared end
        if (chain.size() >= 2 && PassesStraightThrough(chain[chain.size() - 2], chain.back(), p))
          chain.back() = p;
        else
          chain.push_back(p);
      }
    }
    if (!chain.empty())
      chains.push_back(std::move(chain));
  }
  m_points.clear();
  m_starts.clear();
  return chains;
}
