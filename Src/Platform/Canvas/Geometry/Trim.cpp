// Trimming of canvas entities by a region.
#include "Geometry/Trim.h"

#include "Geometry/Explode.h"
#include "Geometry/Extent.h"
#include "Geometry/Xform.h"
#include "Plane/CircleMatch.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

// Cuts an entity where it crosses a region's boundary and keeps the pieces on the wanted side.
// TrimEntity visits the geometry with a Trimmer, whose overloads for lines and curves find the
// crossings as parameters, let KeptRanges test the stretches between them and write the survivors
// through Emit. Solids, texts and inserts, among others, go or stay whole by one reference point;
// semantic entities are exploded and trimmed part by part. The result is false when the entity was
// passed on as it is and true when it was altered or dropped, which Semantic relies on.
constexpr double kParamEpsilon = 1e-12;

double Cross(const CDPoint& u, const CDPoint& v)
{
  return u.x * v.y - u.y * v.x;
}

// Cuts at or next to the ends are dropped, so the ends of the range stay exactly lo and hi and
// callers can compare kept ranges with == 0.0 and == 1.0.
void AddParam(std::vector<double>& params, double t, double lo = 0.0, double hi = 1.0)
{
  if (std::isfinite(t) && t > lo + kParamEpsilon && t < hi - kParamEpsilon)
    params.push_back(t);
}

void SortUnique(std::vector<double>& params)
{
  std::sort(params.begin(), params.end());
  params.erase(
      std::unique(params.begin(), params.end(), [](double x, double y) { return y - x <= kParamEpsilon; }),
      params.end());
}

// Parameters on a -> b where it meets the segment e -> f, collinear overlaps giving their ends.
void SegmentSegment(const CDPoint& a, const CDPoint& b, const CDPoint& e, const CDPoint& f, double tol,
                    std::vector<double>& params)
{
  const CDPoint d = b - a, g = f - e;
  const double len2 = d.x * d.x + d.y * d.y;
  if (len2 == 0.0)
    return;
  const double denom = Cross(d, g);
  const double scale = std::sqrt(len2) * g.GetLength();
  if (std::fabs(denom) > 1e-12 * scale)
  {
    // Solves a + d t = e + g u by cross products: a (0, 0), b (4, 0), e (1, -1), f (1, 1) give
    // denom 8, t = 2 / 8 = 0.25 and u = 4 / 8 = 0.5. The slack on u keeps rounding from losing a
    // crossing at a corner shared by two edges.
    const double t = Cross(e - a, g) / denom;
    const double u = Cross(e - a, d) / denom;
    if (u >= -1e-12 && u <= 1.0 + 1e-12)
      AddParam(params, t);
    return;
  }
  // Parallel: collinear when e lies on the line of a -> b.
  if (std::fabs(Cross(d, e - a)) / std::sqrt(len2) > tol)
    return;
  AddParam(params, ((e.x - a.x) * d.x + (e.y - a.y) * d.y) / len2);
  AddParam(params, ((f.x - a.x) * d.x + (f.y - a.y) * d.y) / len2);
}

// Angles (degrees) where the circle meets the region's boundary.
std::vector<double> CircleCrossings(const CDPoint& c, double r, const CSkedraRegion& region)
{
  std::vector<CDPoint> points;
  CDPoint p1, p2;
  switch (region.eKind)
  {
  case ESkedraRegionKind::Circle:
  {
    const int n = GetXyMatchCircleAndCircle(c, r, region.centre, region.dRadius, &p1, &p2);
    if (n >= 1)
      points.push_back(p1);
    if (n >= 2)
      points.push_back(p2);
    break;
  }
  case ESkedraRegionKind::HalfPlane:
  {
    const int n = GetXyMatchLineAndCircle(region.p, region.q - region.p, c, r, &p1, &p2);
    if (n >= 1)
      points.push_back(p1);
    if (n >= 2)
      points.push_back(p2);
    break;
  }
  default:
  {
    const std::vector<CDPoint> poly = region.GetBoundaryPolygon();
    for (std::size_t i = 0; i < poly.size(); ++i)
    {
      const int n = GetXyMatchSegAndCircle(poly[i], poly[(i + 1) % poly.size()], c, r, &p1, &p2);
      if (n >= 1)
        points.push_back(p1);
      if (n >= 2)
        points.push_back(p2);
    }
    break;
  }
  }
  std::vector<double> angles;
  for (const CDPoint& p : points)
    angles.push_back(std::atan2(p.y - c.y, p.x - c.x) * kDegreesPerRadian);
  return angles;
}

// Parameter angles (degrees) where the ellipse meets the region's boundary: lines are mapped into
// the ellipse's unit circle; a circle boundary is found by bisection on a fine sampling.
std::vector<double> EllipseCrossings(const CSkEllipse& e, const CSkedraRegion& region)
{
  std::vector<double> angles;
  if (region.eKind == ESkedraRegionKind::Circle)
  {
    const auto f = [&](double t)
    { return (EllipsePoint(e, t) - region.centre).GetLength() - region.dRadius; };
    constexpr int kSamples = 1440;
    double t0 = 0.0, f0 = f(t0);
    for (int i = 1; i <= kSamples; ++i)
    {
      // The turn is sampled in steps of 0.25 degrees; a change of sign between two samples
      // brackets a crossing, which 60 halvings narrow to the limit of a double.
      const double t1 = 360.0 * i / kSamples, f1 = f(t1);
      if ((f0 < 0.0) != (f1 < 0.0))
      {
        double lo = t0, hi = t1, flo = f0;
        for (int k = 0; k < 60; ++k)
        {
          const double mid = 0.5 * (lo + hi), fm = f(mid);
          if ((fm < 0.0) == (flo < 0.0))
          {
            lo = mid;
            flo = fm;
          }
          else
            hi = mid;
        }
        angles.push_back(0.5 * (lo + hi));
      }
      t0 = t1;
      f0 = f1;
    }
    return angles;
  }
  const CDPoint minor = CDPoint(-e.major.y, e.major.x) * e.dRatio;
  const double det = e.major.x * minor.y - minor.x * e.major.y;
  // det is the ratio times the squared length of the major axis, so it is 0 for an ellipse
  // squeezed to a line or a point. That has no inverse map, and no cuts are returned.
  if (det == 0.0)
    return angles;
  // Inverse of [major minor] maps the ellipse onto the unit circle.
  const auto toUnit = [&](const CDPoint& p)
  {
    const CDPoint q = p - e.c;
    // A point at parameter t lands on (cos t, sin t), so angles on the unit circle are the
    // ellipse's parameter angles. Major (4, 0) with ratio 0.5 has minor (0, 2) and det 8; the
    // offset (0, 2) maps to (0, 8 / 8) = (0, 1), which is 90 degrees.
    return CDPoint((minor.y * q.x - minor.x * q.y) / det, (-e.major.y * q.x + e.major.x * q.y) / det);
  };
  CSkedraRegion mapped;
  if (region.eKind == ESkedraRegionKind::HalfPlane)
    mapped = CSkedraRegion::LeftOf(toUnit(region.p), toUnit(region.q));
  else
  {
    std::vector<CDPoint> poly = region.GetBoundaryPolygon();
    for (CDPoint& p : poly)
      p = toUnit(p);
    mapped = CSkedraRegion::Polygon(poly);
  }
  return CircleCrossings(CDPoint(), 1.0, mapped);
}

// The sub-ranges [from, to] of [lo, hi] cut at the crossings that survive the trim.
std::vector<std::pair<double, double>> KeptRanges(double lo, double hi, std::vector<double> cuts,
                                                  const std::function<CDPoint(double)>& at,
                                                  const CSkedraRegion& region, ETrimMode mode)
{
  cuts.push_back(lo);
  cuts.push_back(hi);
  SortUnique(cuts);
  std::vector<std::pair<double, double>> kept;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
  {
    const double a = cuts[i], b = cuts[i + 1];
    // The cuts hold the crossings found, so the middle speaks for the whole stretch. A line cut at
    // 0.25 and 0.75 is tested at 0.125, 0.5 and 0.875.
    if (region.Removes(at(0.5 * (a + b)), mode))
      continue;
    // Neighbours that both stay are joined again, so an entity that merely touches the boundary
    // remains in one piece and counts as unchanged. The exact == holds because both ranges took
    // the value from the same cut.
    if (!kept.empty() && kept.back().second == a)
      kept.back().second = b;
    else
      kept.emplace_back(a, b);
  }
  return kept;
}

// Angles of the crossings brought into the sweep of an arc from start, as offsets in (0, sweep).
std::vector<double> OffsetsOnSweep(const std::vector<double>& angles, double start, double sweep)
{
  std::vector<double> offsets;
  for (double a : angles)
  {
    // With start 350 and sweep 40 a crossing at 10 gives -340, then offset 20, and stays; one at
    // 100 gives 110 and is left out.
    double d = std::fmod(a - start, 360.0);
    if (d < 0.0)
      d += 360.0;
    if (d > 1e-9 && d < sweep - 1e-9)
      offsets.push_back(d);
  }
  return offsets;
}

class Trimmer
{
public:
  Trimmer(const CSkedraEntity& entity, const CSkedraRegion& region, ETrimMode mode,
          std::vector<CSkedraEntity>& out)
      : m_entity(entity), m_region(region), m_mode(mode), m_out(out)
  {
  }

  bool operator()(const CSkLine& g)
  {
    const std::vector<double> cuts = GetSegmentCrossings(g.p1, g.p2, m_region);
    const auto at = [&](double t) { return g.p1 + (g.p2 - g.p1) * t; };
    const auto kept = KeptRanges(0.0, 1.0, cuts, at, m_region, m_mode);
    if (kept.size() == 1 && kept[0].first == 0.0 && kept[0].second == 1.0)
      return Unchanged();
    for (const auto& [a, b] : kept)
      Emit(CSkLine{at(a), at(b)});
    return true;
  }

  bool operator()(const CSkPolyline& g);

  bool operator()(const CSkArc& g)
  {
    const std::vector<double> cuts = OffsetsOnSweep(CircleCrossings(g.c, g.r, m_region), g.dStart, g.dSweep);
    return SplitCircular(g.c, g.r, g.dStart, g.dSweep, cuts, g.dSweep >= 360.0);
  }

  bool operator()(const CSkCircle& g)
  {
    if (g.bFilled)
      return Whole(g.c);
    std::vector<double> angles = CircleCrossings(g.c, g.r, m_region);
    if (angles.empty())
      return SplitCircular(g.c, g.r, 0.0, 360.0, {}, true);
    // Start the full turn at the first crossing.
    const double start = angles.front();
    // The crossing used as start has offset 0 and is left out by OffsetsOnSweep; the two ends of
    // the turn stand for it. Pieces come out as arcs, while an untouched circle stays a circle.
    return SplitCircular(g.c, g.r, start, 360.0, OffsetsOnSweep(angles, start, 360.0), true);
  }

  bool operator()(const CSkEllipse& g)
  {
    const double sweep = GetEllipseSweep(g);
    const std::vector<double> angles = EllipseCrossings(g, m_region);
    double start = g.dStart;
    // A full ellipse is opened at a crossing, otherwise a kept stretch running across dStart would
    // come out as two pieces.
    if (sweep >= 360.0 && !angles.empty())
      start = angles.front();
    const std::vector<double> cuts = OffsetsOnSweep(angles, start, sweep);
    const auto at = [&](double t) { return EllipsePoint(g, start + t); };
    const auto kept = KeptRanges(0.0, sweep, cuts, at, m_region, m_mode);
    if (kept.size() == 1 && kept[0].first == 0.0 && kept[0].second == sweep)
      return Unchanged();
    for (auto [a, b] : kept)
    {
      CSkEllipse piece = g;
      piece.dStart = start + a;
      piece.dEnd = start + b;
      Emit(piece);
    }
    return true;
  }

  bool operator()(const CSkSolid& g) { return Whole((g.p[0] + g.p[1] + g.p[2] + g.p[3]) * 0.25); }
  bool operator()(const CSkHatch& g)
  {
    std::vector<std::vector<CDPoint>> loops = g.loops;
    if (!ClipHatchLoops(loops, m_region, m_mode))
      return Unchanged();
    // When clipping leaves no loop nothing is emitted, yet the result is true, since the hatch is
    // gone.
    if (!loops.empty())
    {
      CSkHatch clipped = g;
      clipped.loops = std::move(loops);
      Emit(std::move(clipped));
    }
    return true;
  }
  bool operator()(const CSkPoint& g) { return Whole(g.p); }
  bool operator()(const CSkText& g) { return Whole(GetTextCentre(g)); }
  bool operator()(const CSkTerminator& g) { return Whole(g.p); }
  bool operator()(const CSkInsert& g) { return Whole(g.p); }
  bool operator()(const CSkPicture& g) { return Whole(g.origin + (g.u + g.v) * 0.5); }
  // Types without an overload of their own come here, as an exact non-template match wins over the
  // template.
  template <class T> bool operator()(const T&) { return Semantic(); }

private:
  bool Unchanged()
  {
    m_out.push_back(m_entity);
    return false;
  }
  bool Whole(const CDPoint& reference)
  {
    if (m_region.Removes(reference, m_mode))
      return true;
    return Unchanged();
  }
  void Emit(CSkGeometry g)
  {
    CSkedraEntity e(m_entity.attr, std::move(g));
    e.bRescaled = m_entity.bRescaled;
    m_out.push_back(std::move(e));
  }
  bool SplitCircular(const CDPoint& c, double r, double start, double sweep, const std::vector<double>& cuts,
                     bool full)
  {
    const auto at = [&](double t) { return ArcPoint(c, r, start + t); };
    auto kept = KeptRanges(0.0, sweep, cuts, at, m_region, m_mode);
    if (kept.size() == 1 && kept[0].first == 0.0 && kept[0].second == sweep)
      return Unchanged();
    // A full turn cut at its start joins its last kept range to its first.
    if (full && kept.size() > 1 && kept.front().first == 0.0 && kept.back().second == sweep)
    {
      // Ranges (0, 90) and (270, 360) become (-90, 90): one arc of 180 degrees beginning 90 before
      // start, instead of two arcs meeting there.
      kept.front().first = kept.back().first - sweep;
      kept.pop_back();
    }
    for (auto [a, b] : kept)
    {
      CSkArc arc{c, r, start + a, b - a};
      NormalizeArc(arc.dStart, arc.dSweep);
      Emit(arc);
    }
    return true;
  }
  bool Semantic()
  {
    std::vector<CSkedraEntity> parts;
    ExplodeEntity(m_entity, parts);
    std::vector<CSkedraEntity> trimmed;
    bool changed = false;
    // TrimEntity stands before the || so that it still runs for the remaining parts once changed
    // is true; the other way round they would be missing from trimmed.
    for (const CSkedraEntity& part : parts)
      changed = TrimEntity(part, m_region, m_mode, trimmed) || changed;
    // If no part was touched, the original entity goes out and stays semantic; a single touched
    // part turns it into loose primitives.
    if (!changed)
      return Unchanged();
    for (CSkedraEntity& e : trimmed)
      m_out.push_back(std::move(e));
    return true;
  }

  const CSkedraEntity& m_entity;
  const CSkedraRegion& m_region;
  ETrimMode m_mode;
  std::vector<CSkedraEntity>& m_out;
};

bool Trimmer::operator()(const CSkPolyline& g)
{
  const std::size_t n = g.vertices.size();
  if (n < 2)
    return Whole(n == 1 ? g.vertices[0].p : CDPoint());
  const std::size_t segments = g.bClosed ? n : n - 1;
  // Kept sub-segments as (segment index, from, to).
  struct Piece
  {
    std::size_t seg;
    double a, b;
  };
  std::vector<Piece> pieces;
  bool whole = true;
  for (std::size_t i = 0; i < segments; ++i)
  {
    const CDPoint& p = g.vertices[i].p;
    const CDPoint& q = g.vertices[(i + 1) % n].p;
    const auto at = [&](double t) { return p + (q - p) * t; };
    const std::vector<double> cuts = GetSegmentCrossings(p, q, m_region);
    const auto kept = KeptRanges(0.0, 1.0, cuts, at, m_region, m_mode);
    if (!(kept.size() == 1 && kept[0].first == 0.0 && kept[0].second == 1.0))
      whole = false;
    for (auto [a, b] : kept)
      pieces.push_back({i, a, b});
  }
  if (whole)
    return Unchanged();

  std::vector<CSkPolyline> runs;
  const auto pointAt = [&](std::size_t seg, double t)
  {
    const CDPoint& p = g.vertices[seg].p;
    const CDPoint& q = g.vertices[(seg + 1) % n].p;
    return p + (q - p) * t;
  };
  // Widths run linearly along the segment: from 0 to 4, a piece from 0.25 to 0.75 gets 1 and 3.
  const auto widthAt = [&](std::size_t seg, double t)
  { return g.vertices[seg].dStartWidth + (g.vertices[seg].dEndWidth - g.vertices[seg].dStartWidth) * t; };
  for (std::size_t k = 0; k < pieces.size(); ++k)
  {
    const Piece& pc = pieces[k];
    // A piece carries on the current run when it starts at the vertex where the previous piece
    // ended. The exact comparisons work because KeptRanges puts in 0.0 and 1.0 themselves.
    const bool continues = k > 0 && pc.a == 0.0 && pieces[k - 1].b == 1.0 && pieces[k - 1].seg + 1 == pc.seg;
    if (!continues)
      runs.emplace_back();
    CSkPolyline& run = runs.back();
    // The run's last vertex was pushed with zero widths as an end point; now that a segment leaves
    // it, it needs that segment's widths.
    if (continues)
      run.vertices.back().dStartWidth = widthAt(pc.seg, pc.a);
    else
      run.vertices.push_back(CSkPolyVertex{pointAt(pc.seg, pc.a), widthAt(pc.seg, pc.a), 0.0});
    run.vertices.back().dEndWidth = widthAt(pc.seg, pc.b);
    run.vertices.push_back(CSkPolyVertex{pointAt(pc.seg, pc.b), 0.0, 0.0});
  }
  // A closed outline whose first and last runs meet at vertex 0 becomes one run.
  if (g.bClosed && runs.size() > 1 && pieces.front().seg == 0 && pieces.front().a == 0.0 &&
      pieces.back().seg == segments - 1 && pieces.back().b == 1.0)
  {
    // The last run goes in front. Its end point and the first point of the other run are both
    // vertex 0, so one is popped; the one that stays holds the widths of segment 0.
    CSkPolyline joined = runs.back();
    joined.vertices.pop_back();
    joined.vertices.insert(joined.vertices.end(), runs.front().vertices.begin(), runs.front().vertices.end());
    runs.front() = std::move(joined);
    runs.pop_back();
  }
  for (CSkPolyline& run : runs)
    Emit(std::move(run));
  return true;
}

} // namespace

std::vector<double> GetSegmentCrossings(const CDPoint& a, const CDPoint& b, const CSkedraRegion& region)
{
  std::vector<double> params;
  const CDPoint d = b - a;
  const double len2 = d.x * d.x + d.y * d.y;
  if (len2 == 0.0)
    return params;
  switch (region.eKind)
  {
  case ESkedraRegionKind::Circle:
  {
    // Solves |a + d t - centre| = radius as a quadratic in t. From (-2, 0) to (2, 0) through the
    // unit circle at the origin: len2 16, bq -16, cq 3, disc 64, so t = 8 / 32 = 0.25 and 24 / 32
    // = 0.75.
    const CDPoint f = a - region.centre;
    const double bq = 2.0 * (f.x * d.x + f.y * d.y);
    const double cq = f.x * f.x + f.y * f.y - region.dRadius * region.dRadius;
    const double disc = bq * bq - 4.0 * len2 * cq;
    if (disc >= 0.0)
    {
      const double root = std::sqrt(disc);
      AddParam(params, (-bq - root) / (2.0 * len2));
      AddParam(params, (-bq + root) / (2.0 * len2));
    }
    break;
  }
  case ESkedraRegionKind::HalfPlane:
  {
    const CDPoint e = region.q - region.p;
    const double sa = Cross(e, a - region.p), sb = Cross(e, b - region.p);
    // sa and sb are the signed distances of the ends up to a common factor: 3 and -1 cross at 3 /
    // 4 = 0.75. Equal values mean a parallel segment and would divide by zero; ends on the same
    // side give a t outside 0 to 1, which AddParam drops.
    if (sa != sb)
      AddParam(params, sa / (sa - sb));
    break;
  }
  default:
  {
    const std::vector<CDPoint> poly = region.GetBoundaryPolygon();
    const double tol = region.GetTolerance();
    for (std::size_t i = 0; i < poly.size(); ++i)
      SegmentSegment(a, b, poly[i], poly[(i + 1) % poly.size()], tol, params);
    break;
  }
  }
  SortUnique(params);
  return params;
}

bool TrimEntity(const CSkedraEntity& entity, const CSkedraRegion& region, ETrimMode mode,
                std::vector<CSkedraEntity>& out)
{
  Trimmer trimmer(entity, region, mode, out);
  return std::visit(trimmer, entity.geom);
}
