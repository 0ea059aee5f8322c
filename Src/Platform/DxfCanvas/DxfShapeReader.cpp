// The DXF reader's curved shapes: polylines with bulges and widths, splines flattened (bounded), and
// hatches with polyline and edge boundaries flattened and their pattern lines kept.
#include "DxfCanvasBuilder.h"

#include "Geometry/HatchLoops.h"
#include "Numbers.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace
{

struct BulgeVertex
{
  CDPoint p;
  double dStartWidth = 0.0;
  double dEndWidth = 0.0;
  double dBulge = 0.0;
};

// Largest turn of one flattened step of an arc (degrees), and the most steps of one arc.
constexpr double kArcStep = 5.0;
constexpr int kMaxArcSteps = 90;
// Most points of one flattened spline.
constexpr int kMaxSplinePoints = 1000;

// The inner points of the arc from p to q with the bulge (tan of a quarter of its turn, positive
// counter-clockwise).
std::vector<CDPoint> BulgePoints(const CDPoint& p, const CDPoint& q, double bulge)
{
  std::vector<CDPoint> points;
  const CDPoint d = q - p;
  const double length = d.GetLength();
  if (length == 0.0 || bulge == 0.0 || !std::isfinite(bulge))
    return points;
  const double turn = 4.0 * std::atan(bulge);
  const CDPoint normal(-d.y / length, d.x / length);
  const double h = length / 2.0 * (1.0 - bulge * bulge) / (2.0 * bulge);
  const CDPoint centre = (p + q) * 0.5 + normal * h;
  const double radius = (p - centre).GetLength();
  const double start = std::atan2(p.y - centre.y, p.x - centre.x);
  const int steps = std::clamp(static_cast<int>(std::ceil(std::fabs(turn) * kDegreesPerRadian / kArcStep)), 1,
                               kMaxArcSteps);
  for (int k = 1; k < steps; ++k)
  {
    const double a = start + turn * k / steps;
    points.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
  }
  return points;
}

CSkPolyline Flatten(const std::vector<BulgeVertex>& v, bool closed)
{
  CSkPolyline poly;
  poly.bClosed = closed;
  const std::size_t n = v.size();
  const std::size_t segments = closed ? n : (n > 0 ? n - 1 : 0);
  for (std::size_t i = 0; i < n; ++i)
  {
    const BulgeVertex& a = v[i];
    const std::vector<CDPoint> inner =
        i < segments ? BulgePoints(a.p, v[(i + 1) % n].p, a.dBulge) : std::vector<CDPoint>();
    const std::size_t parts = inner.size() + 1;
    for (std::size_t k = 0; k < parts; ++k)
    {
      const double f0 = static_cast<double>(k) / parts, f1 = static_cast<double>(k + 1) / parts;
      poly.vertices.push_back(CSkPolyVertex{k == 0 ? a.p : inner[k - 1],
                                            a.dStartWidth + (a.dEndWidth - a.dStartWidth) * f0,
                                            a.dStartWidth + (a.dEndWidth - a.dStartWidth) * f1});
    }
  }
  return poly;
}

// A point of the (rational) B-spline by de Boor's algorithm.
CDPoint DeBoor(double t, int degree, const std::vector<double>& knots, const std::vector<CDPoint>& control,
               const std::vector<double>& weights)
{
  const int n = static_cast<int>(control.size());
  int span = degree;
  while (span < n - 1 && knots[static_cast<std::size_t>(span + 1)] <= t)
    ++span;
  std::vector<double> x(static_cast<std::size_t>(degree + 1)), y(x.size()), w(x.size());
  for (int j = 0; j <= degree; ++j)
  {
    const std::size_t c = static_cast<std::size_t>(j + span - degree);
    const double wj = c < weights.size() && weights[c] > 0.0 ? weights[c] : 1.0;
    x[static_cast<std::size_t>(j)] = control[c].x * wj;
    y[static_cast<std::size_t>(j)] = control[c].y * wj;
    w[static_cast<std::size_t>(j)] = wj;
  }
  for (int r = 1; r <= degree; ++r)
    for (int j = degree; j >= r; --j)
    {
      const double lo = knots[static_cast<std::size_t>(j + span - degree)];
      const double hi = knots[static_cast<std::size_t>(j + 1 + span - r)];
      const double alpha = hi > lo ? (t - lo) / (hi - lo) : 0.0;
      const std::size_t a = static_cast<std::size_t>(j), b = static_cast<std::size_t>(j - 1);
      x[a] = (1.0 - alpha) * x[b] + alpha * x[a];
      y[a] = (1.0 - alpha) * y[b] + alpha * y[a];
      w[a] = (1.0 - alpha) * w[b] + alpha * w[a];
    }
  const std::size_t k = static_cast<std::size_t>(degree);
  return w[k] != 0.0 ? CDPoint(x[k] / w[k], y[k] / w[k]) : CDPoint(x[k], y[k]);
}

// A flattened spline: de Boor points when the knots fit the control points, else the fit points or
// the control polygon.
std::vector<CDPoint> SplinePoints(int degree, const std::vector<double>& knots,
                                  const std::vector<CDPoint>& control, const std::vector<double>& weights,
                                  const std::vector<CDPoint>& fit)
{
  const int n = static_cast<int>(control.size());
  const bool valid = degree >= 1 && degree <= 10 && n > degree &&
                     knots.size() == static_cast<std::size_t>(n + degree + 1) &&
                     std::is_sorted(knots.begin(), knots.end());
  if (!valid)
    return fit.size() >= 2 ? fit : control;
  const double t0 = knots[static_cast<std::size_t>(degree)], t1 = knots[static_cast<std::size_t>(n)];
  const int samples = std::clamp(8 * n, 16, kMaxSplinePoints);
  std::vector<CDPoint> points;
  for (int i = 0; i <= samples; ++i)
    points.push_back(DeBoor(t0 + (t1 - t0) * i / samples, degree, knots, control, weights));
  return points;
}

// Reads groups in order for the hatch boundary and pattern data.
class GroupCursor
{
public:
  explicit GroupCursor(const std::vector<CDxfGroup>& groups) : m_groups(groups) {}

  bool AtEnd() const { return m_index >= m_groups.size(); }
  int Peek() const { return AtEnd() ? -1 : m_groups[m_index].nCode; }
  // The next group when it has the code, else null (nothing consumed).
  const CDxfGroup* Take(int code)
  {
    if (Peek() != code)
      return nullptr;
    return &m_groups[m_index++];
  }
  // Skips to the first group with the code; false when none follows.
  bool SeekTo(int code)
  {
    while (!AtEnd() && m_groups[m_index].nCode != code)
      ++m_index;
    return !AtEnd();
  }
  std::size_t Left() const { return m_groups.size() - m_index; }

private:
  const std::vector<CDxfGroup>& m_groups;
  std::size_t m_index = 0;
};

// A hatch boundary the reader cannot follow: the hatch is left out.
struct MalformedHatch
{
};

// Reads a hatch's boundary loops and pattern lines from its groups in order; a group missing or a
// count larger than the groups left throws MalformedHatch.
class HatchGroupReader
{
public:
  HatchGroupReader(GroupCursor& cursor, std::function<double(const CDxfGroup&)> numOf)
      : m_c(cursor), m_numOf(std::move(numOf))
  {
  }

  // The boundary loops, each as a point list: polyline loops with their bulges flattened, edge
  // loops joined edge after edge.
  std::vector<std::vector<CDPoint>> Loops()
  {
    std::vector<std::vector<CDPoint>> loops;
    const int loopCount = Count(91);
    for (int l = 0; l < loopCount; ++l)
    {
      const int flags = Int(92);
      loops.push_back((flags & 2) ? PolylineLoop() : EdgeLoop());
      SkipSourceLinks();
    }
    return loops;
  }

  // The pattern lines (drawing units).
  std::vector<CSkedraHatchLine> PatternLines()
  {
    std::vector<CSkedraHatchLine> out;
    const int lines = Count(78);
    for (int k = 0; k < lines; ++k)
    {
      CSkedraHatchLine line;
      line.dAngle = Number(53);
      line.dOriginX = Number(43);
      line.dOriginY = Number(44);
      const double ox = Number(45), oy = Number(46); // in file order
      const CDPoint offset(ox, oy);
      const double r = ToRadian(line.dAngle);
      line.dShift = offset.x * std::cos(r) + offset.y * std::sin(r);
      line.dSpacing = -offset.x * std::sin(r) + offset.y * std::cos(r);
      const int dashes = Count(79);
      for (int q = 0; q < dashes; ++q)
        line.dashes.push_back(Number(49));
      out.push_back(std::move(line));
    }
    return out;
  }

  int Int(int code) { return _ttoi(Need(code).strValue); }

private:
  const CDxfGroup& Need(int code)
  {
    const CDxfGroup* g = m_c.Take(code);
    if (!g)
      throw MalformedHatch();
    return *g;
  }
  double Number(int code) { return m_numOf(Need(code)); }
  int Count(int code)
  {
    const int n = Int(code);
    if (n < 0 || static_cast<std::size_t>(n) > m_c.Left())
      throw MalformedHatch();
    return n;
  }

  std::vector<CDPoint> PolylineLoop()
  {
    const bool bulges = Int(72) != 0;
    m_c.Take(73);
    const int n = Count(93);
    std::vector<BulgeVertex> vertices;
    for (int k = 0; k < n; ++k)
    {
      BulgeVertex v;
      v.p.x = Number(10);
      v.p.y = Number(20);
      if (bulges)
        if (const CDxfGroup* b = m_c.Take(42))
          v.dBulge = m_numOf(*b);
      vertices.push_back(v);
    }
    std::vector<CDPoint> loop;
    for (const CSkPolyVertex& v : Flatten(vertices, true).vertices)
      loop.push_back(v.p);
    return loop;
  }

  std::vector<CDPoint> EdgeLoop()
  {
    std::vector<CDPoint> loop;
    const int edges = Count(93);
    for (int k = 0; k < edges; ++k)
    {
      const int kind = Int(72);
      std::vector<CDPoint> pts;
      if (kind == 1)
        pts = LineEdge();
      else if (kind == 2 || kind == 3)
        pts = ArcEdge(kind == 3);
      else if (kind == 4)
        pts = SplineEdge();
      else
        throw MalformedHatch();
      for (const CDPoint& p : pts)
        if (loop.empty() || !(loop.back() == p))
          loop.push_back(p);
    }
    return loop;
  }

  std::vector<CDPoint> LineEdge()
  {
    const double x0 = Number(10), y0 = Number(20), x1 = Number(11), y1 = Number(21);
    return {CDPoint(x0, y0), CDPoint(x1, y1)};
  }

  // A circular arc edge, or an elliptic one with its major axis and ratio.
  std::vector<CDPoint> ArcEdge(bool elliptic)
  {
    const double cx = Number(10), cy = Number(20); // in file order
    const CDPoint centre(cx, cy);
    CDPoint major(1.0, 0.0);
    double ratio = 1.0, radius = 1.0;
    if (elliptic)
    {
      const double mx = Number(11), my = Number(21);
      major = CDPoint(mx, my);
      ratio = Number(40);
    }
    else
      radius = Number(40);
    const double a0 = Number(50), a1 = Number(51);
    // Clockwise edges store their angles mirrored: they run from -a0 back to -a1.
    const CDxfGroup* direction = m_c.Take(73);
    const bool counterClockwise = !direction || _ttoi(direction->strValue) != 0;
    double sweep = a1 - a0;
    while (sweep <= 0.0)
      sweep += 360.0;
    sweep = std::min(sweep, 360.0);
    const double first = counterClockwise ? a0 : -a0;
    const double turn = counterClockwise ? sweep : -sweep;
    const int steps = std::clamp(static_cast<int>(std::ceil(sweep / kArcStep)), 1, kMaxArcSteps);
    const CDPoint minor = CDPoint(-major.y, major.x) * ratio;
    std::vector<CDPoint> pts;
    for (int s = 0; s <= steps; ++s)
    {
      const double t = ToRadian(first + turn * s / steps);
      if (!elliptic)
        pts.emplace_back(centre.x + radius * std::cos(t), centre.y + radius * std::sin(t));
      else
        pts.push_back(centre + major * std::cos(t) + minor * std::sin(t));
    }
    return pts;
  }

  std::vector<CDPoint> SplineEdge()
  {
    const int degree = Int(94);
    m_c.Take(73);
    m_c.Take(74);
    const int knotCount = Count(95), controlCount = Count(96);
    std::vector<double> knots, weights;
    std::vector<CDPoint> control, fit;
    for (int q = 0; q < knotCount; ++q)
      knots.push_back(Number(40));
    for (int q = 0; q < controlCount; ++q)
    {
      const double x = Number(10), y = Number(20);
      control.emplace_back(x, y);
      if (const CDxfGroup* w = m_c.Take(42))
        weights.push_back(m_numOf(*w));
    }
    if (m_c.Peek() == 97)
    {
      const int fits = Count(97);
      for (int q = 0; q < fits; ++q)
      {
        const double x = Number(11), y = Number(21);
        fit.emplace_back(x, y);
      }
      for (int tangent : {12, 13})
        if (m_c.Take(tangent))
          Need(tangent + 10);
    }
    return SplinePoints(degree, knots, control, weights, fit);
  }

  // The links to the boundary's source objects, which the canvas does not keep.
  void SkipSourceLinks()
  {
    if (const CDxfGroup* sources = m_c.Take(97))
    {
      const int n = _ttoi(sources->strValue.GetString());
      for (int k = 0; k < n && m_c.Take(330); ++k)
      {
      }
    }
  }

  GroupCursor& m_c;
  std::function<double(const CDxfGroup&)> m_numOf;
};

} // namespace

void CDxfCanvasBuilder::ReadLwPolyline(const CDxfEntity& e, CSkedraBase& target)
{
  const bool flip = e.Find(230) && Num(e, 230) < 0.0;
  const double constant = Num(e, 43, 0.0);
  std::vector<BulgeVertex> vertices;
  for (const CDxfGroup& g : e.m_groups)
    switch (g.nCode)
    {
    case 10:
      vertices.push_back({CDPoint(NumOf(g), 0.0), constant, constant, 0.0});
      if (flip)
        vertices.back().p.x = -vertices.back().p.x;
      break;
    case 20:
      if (!vertices.empty())
        vertices.back().p.y = NumOf(g);
      break;
    case 40:
      if (!vertices.empty())
        vertices.back().dStartWidth = NumOf(g);
      break;
    case 41:
      if (!vertices.empty())
        vertices.back().dEndWidth = NumOf(g);
      break;
    case 42:
      if (!vertices.empty())
        vertices.back().dBulge = flip ? -NumOf(g) : NumOf(g);
      break;
    default:
      break;
    }
  if (vertices.empty())
    return;
  target.AddEntity(CSkedraEntity(Attr(e), Flatten(vertices, (e.GetInt(70, 0) & 1) != 0)));
}

void CDxfCanvasBuilder::ReadPolyline(const CDxfEntity& e, CSkedraBase& target)
{
  const int flags = e.GetInt(70, 0);
  if (flags & (16 | 64))
    return; // polygon and polyface meshes are surfaces, not drawing lines
  const double w0 = Num(e, 40), w1 = Num(e, 41);
  std::vector<BulgeVertex> vertices;
  for (const CDxfEntity& v : e.m_vertices)
  {
    if (v.GetInt(70, 0) & 16)
      continue; // a control point of a spline-fit polyline
    vertices.push_back({Pt(v, 10), Num(v, 40, w0), Num(v, 41, w1), Num(v, 42)});
  }
  if (!vertices.empty())
    target.AddEntity(CSkedraEntity(Attr(e), Flatten(vertices, (flags & 1) != 0)));
}

void CDxfCanvasBuilder::ReadSpline(const CDxfEntity& e, CSkedraBase& target)
{
  std::vector<double> knots, weights;
  std::vector<CDPoint> control, fit;
  for (std::size_t i = 0; i < e.m_groups.size(); ++i)
  {
    const CDxfGroup& g = e.m_groups[i];
    const bool pair = i + 1 < e.m_groups.size() && e.m_groups[i + 1].nCode == g.nCode + 10;
    if (g.nCode == 40)
      knots.push_back(NumOf(g));
    else if (g.nCode == 41)
      weights.push_back(NumOf(g));
    else if (g.nCode == 10 && pair)
      control.emplace_back(NumOf(g), NumOf(e.m_groups[i + 1]));
    else if (g.nCode == 11 && pair)
      fit.emplace_back(NumOf(g), NumOf(e.m_groups[i + 1]));
  }
  const std::vector<CDPoint> points = SplinePoints(e.GetInt(71, 3), knots, control, weights, fit);
  if (points.size() < 2)
    return;
  CSkPolyline poly;
  poly.bClosed = (e.GetInt(70, 0) & 1) != 0;
  for (const CDPoint& p : points)
    poly.vertices.push_back(CSkPolyVertex{p, 0.0, 0.0});
  target.AddEntity(CSkedraEntity(Attr(e), std::move(poly)));
}

void CDxfCanvasBuilder::ReadHatch(const CDxfEntity& e, CSkedraBase& target)
{
  GroupCursor c(e.m_groups);
  HatchGroupReader reader(c, [this](const CDxfGroup& g) { return NumOf(g); });
  std::vector<std::vector<CDPoint>> loops;
  CSkedraHatchPattern pattern;
  bool solid = false;
  try
  {
    if (!c.SeekTo(70))
      return;
    solid = reader.Int(70) == 1;
    if (!c.SeekTo(91))
      return;
    loops = reader.Loops();
    // The pattern lines, when the file carries them.
    if (!solid && c.SeekTo(78))
      pattern.lines = reader.PatternLines();
  }
  catch (const MalformedHatch&)
  {
    return;
  }
  CSkHatch hatch;
  if (!CleanHatchLoops(loops, hatch.loops) || hatch.loops.empty())
    return;
  hatch.strPattern = solid ? CString("SOLID") : Text(e, 2);
  // The lines read are in drawing units: scale 1000 and dimension scale 1 keep them as they are.
  hatch.dScale = 1000.0;
  hatch.dDimScale = 1.0;
  if (solid)
  {
    pattern.strName = "SOLID";
    pattern.bSolid = true;
    hatch.ownPattern = pattern;
  }
  else if (!pattern.lines.empty())
  {
    pattern.strName = hatch.strPattern;
    hatch.ownPattern = pattern;
  }
  target.AddEntity(CSkedraEntity(Attr(e), std::move(hatch)));
}
