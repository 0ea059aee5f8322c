// The region tools of CRebarPlacing: regions read into loops, their intersection and difference
// through Clipper on an integer grid, and their split into trapezoids with vertical sides.
#include "RebarPlacing.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// Grid steps per unit of the lists (1 µm for millimetres).
constexpr double kGrid = 1000.0;
// Coordinates beyond this many units would overflow Clipper's exact range; such a loop is empty.
constexpr double kMaxCoordinate = 1e12;

bool Near(const CVector& a, const CVector& b)
{
  return std::fabs(a.x - b.x) <= CRebarPlacing::kLoopTol && std::fabs(a.y - b.y) <= CRebarPlacing::kLoopTol;
}

bool Usable(const CVector& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) < kMaxCoordinate &&
         std::fabs(v.y) < kMaxCoordinate;
}

IntPoint ToGrid(const CVector& v)
{
  return IntPoint(static_cast<cInt>(std::llround(v.x * kGrid)), static_cast<cInt>(std::llround(v.y * kGrid)));
}

CVector FromGrid(const IntPoint& p)
{
  return CVector(static_cast<double>(p.X) / kGrid, static_cast<double>(p.Y) / kGrid, 0.0);
}

// Keeps a loop of at least three distinct grid points.
void AddLoop(Path& loop, Paths& out)
{
  loop.erase(std::unique(loop.begin(), loop.end()), loop.end());
  while (loop.size() > 1 && loop.front() == loop.back())
    loop.pop_back();
  if (loop.size() >= 3)
    out.push_back(std::move(loop));
  loop.clear();
}

// The closed loops of a region: its segments chained into runs (a run also takes a segment drawn the
// other way); a run that comes back to its start is a loop, any other run is dropped.
Paths ReadLoops(const CTwinVectorArray& region)
{
  CTwinVectorArray list(region);
  CRebarPlacing::RemoveMinLengthLine(list);
  CRebarPlacing::Sort(list, CRebarPlacing::kLoopTol);
  Paths loops;
  Path loop;
  CVector start;
  CVector end;
  bool open = false;
  bool usable = true;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    CVector a = list[i].m_v1;
    CVector b = list[i].m_v2;
    if (open && !Near(a, end) && Near(b, end))
      std::swap(a, b);
    if (open && !Near(a, end))
    {
      // The run broke off before it closed: an open chain.
      loop.clear();
      open = false;
    }
    if (!open)
    {
      start = a;
      open = true;
      usable = true;
      loop.push_back(ToGrid(a));
    }
    usable = usable && Usable(a) && Usable(b);
    end = b;
    if (Near(end, start))
    {
      if (usable)
        AddLoop(loop, loops);
      loop.clear();
      open = false;
    }
    else
      loop.push_back(ToGrid(b));
  }
  return loops;
}

void WriteLoops(const Paths& loops, CTwinVectorArray& out)
{
  out.RemoveAll();
  for (const Path& loop : loops)
    for (std::size_t k = 0; k < loop.size(); ++k)
      out.Add(CTwinVector(FromGrid(loop[k]), FromGrid(loop[(k + 1) % loop.size()])));
}

// The loops of a result: collinear and coincident points dropped, outer loops counter-clockwise.
Paths Simplified(Paths loops)
{
  ClipperLib::CleanPolygons(loops, 1.0);
  Paths out;
  for (Path& loop : loops)
    if (loop.size() >= 3 && ClipperLib::Area(loop) != 0.0)
      out.push_back(std::move(loop));
  return out;
}

Paths Execute(ClipperLib::ClipType type, const Paths& a, const Paths& b)
{
  Paths result;
  if (a.empty())
    return result;
  ClipperLib::Clipper clipper;
  clipper.AddPaths(a, ClipperLib::ptSubject, true);
  if (!b.empty())
    clipper.AddPaths(b, ClipperLib::ptClip, true);
  clipper.Execute(type, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return Simplified(std::move(result));
}

// y of the edge p-q at x (p.X != q.X), in grid units.
double YAt(const IntPoint& p, const IntPoint& q, double x)
{
  const double t = (x - static_cast<double>(p.X)) / static_cast<double>(q.X - p.X);
  return static_cast<double>(p.Y) + t * static_cast<double>(q.Y - p.Y);
}

struct CSlabEdge
{
  double yLeft;
  double yRight;
};

void AddPiece(double xl, double xr, const CSlabEdge& lower, const CSlabEdge& upper, CTwinVectorArray& parts,
              CLongArray& counts)
{
  const CVector corners[4] = {CVector(xl / kGrid, lower.yLeft / kGrid, 0.0),
                              CVector(xr / kGrid, lower.yRight / kGrid, 0.0),
                              CVector(xr / kGrid, upper.yRight / kGrid, 0.0),
                              CVector(xl / kGrid, upper.yLeft / kGrid, 0.0)};
  LONG n = 0;
  for (int k = 0; k < 4; ++k)
  {
    const CVector& a = corners[k];
    const CVector& b = corners[(k + 1) % 4];
    if (a.x == b.x && a.y == b.y)
      continue; // the side without height of a triangle
    parts.Add(CTwinVector(a, b));
    ++n;
  }
  counts.Add(n);
}
} // namespace

void CRebarPlacing::SubTractTvArrAndTvArr(const CTwinVectorArray& a, const CTwinVectorArray& b,
                                          CTwinVectorArray& out)
{
  const Paths pa = ReadLoops(a);
  const Paths pb = ReadLoops(b);
  WriteLoops(pb.empty() ? Paths() : Execute(ClipperLib::ctIntersection, pa, pb), out);
}

void CRebarPlacing::RelativeTvArrAndTvArr(const CTwinVectorArray& a, const CTwinVectorArray& b,
                                          CTwinVectorArray& out)
{
  WriteLoops(Execute(ClipperLib::ctDifference, ReadLoops(a), ReadLoops(b)), out);
}

double CRebarPlacing::GetRegionArea(const CTwinVectorArray& region)
{
  double dArea = 0.0;
  for (const Path& loop : Execute(ClipperLib::ctUnion, ReadLoops(region), Paths()))
    dArea += ClipperLib::Area(loop);
  return dArea / (kGrid * kGrid);
}

void CRebarPlacing::SeperatorTwinVectorArea(const CTwinVectorArray& region, CTwinVectorArray& parts,
                                            CLongArray& counts, double, BOOL, BOOL)
{
  parts.RemoveAll();
  counts.RemoveAll();
  // The union makes the loops simple and disjoint, so the edges over a slab pair up even-odd.
  const Paths loops = Execute(ClipperLib::ctUnion, ReadLoops(region), Paths());
  std::vector<cInt> xs;
  for (const Path& loop : loops)
    for (const IntPoint& p : loop)
      xs.push_back(p.X);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<CSlabEdge> edges;
  for (std::size_t s = 0; s + 1 < xs.size(); ++s)
  {
    const double xl = static_cast<double>(xs[s]);
    const double xr = static_cast<double>(xs[s + 1]);
    edges.clear();
    for (const Path& loop : loops)
      for (std::size_t k = 0; k < loop.size(); ++k)
      {
        const IntPoint& p = loop[k];
        const IntPoint& q = loop[(k + 1) % loop.size()];
        if (std::min(p.X, q.X) <= xs[s] && std::max(p.X, q.X) >= xs[s + 1])
          edges.push_back({YAt(p, q, xl), YAt(p, q, xr)});
      }
    std::sort(edges.begin(), edges.end(), [](const CSlabEdge& e, const CSlabEdge& f) {
      return e.yLeft + e.yRight < f.yLeft + f.yRight;
    });
    for (std::size_t k = 0; k + 1 < edges.size(); k += 2)
      AddPiece(xl, xr, edges[k], edges[k + 1], parts, counts);
  }
}
