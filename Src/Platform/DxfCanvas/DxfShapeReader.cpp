// The DXF reader's curved shapes: polylines with bulges and widths, splines flattened (bounded), and
// hatches with polyline and edge boundaries flattened and their pattern lines kept.
#include "DxfCanvasBuilder.h"

#include "Geometry/HatchLoops.h"
#include "Numbers.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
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
  const auto need = [&c](int code) -> const CDxfGroup&
  {
    const CDxfGroup* g = c.Take(code);
    if (!g)
      throw MalformedHatch();
    return *g;
  };
  const auto number = [this, &need](int code) { return NumOf(need(code)); };
  const auto count = [&c, &need](int code)
  {
    const int n = _ttoi(need(code).strValue);
    if (n < 0 || static_cast<std::size_t>(n) > c.Left())
      throw MalformedHatch();
    return n;
  };
  std::vector<std::vector<CDPoint>> loops;
  CSkedraHatchPattern pattern;
  bool solid = false;
  try
  {
    if (!c.SeekTo(70))
      return;
    solid = _ttoi(need(70).strValue) == 1;
    if (!c.SeekTo(91))
      return;
    const int loopCount = count(91);
    for (int l = 0; l < loopCount; ++l)
    {
      std::vector<CDPoint> loop;
      const int flags = _ttoi(need(92).strValue);
      if (flags & 2)
      {
        const bool bulges = _ttoi(need(72).strValue) != 0;
        c.Take(73);
        const int n = count(93);
        std::vector<BulgeVertex> vertices;
        for (int k = 0; k < n; ++k)
        {
          BulgeVertex v;
          v.p.x = number(10);
          v.p.y = number(20);
          if (bulges)
            if (const CDxfGroup* b = c.Take(42))
              v.dBulge = NumOf(*b);
          vertices.push_back(v);
        }
        for (const CSkPolyVertex& v : Flatten(vertices, true).vertices)
          loop.push_back(v.p);
      }
      else
      {
        const int edges = count(93);
        for (int k = 0; k < edges; ++k)
        {
          const int kind = _ttoi(need(72).strValue);
          std::vector<CDPoint> pts;
          if (kind == 1)
          {
            const double x0 = number(10), y0 = number(20), x1 = number(11), y1 = number(21);
            pts = {CDPoint(x0, y0), CDPoint(x1, y1)};
          }
          else if (kind == 2 || kind == 3)
          {
            const double cx = number(10), cy = number(20); // in file order
            const CDPoint centre(cx, cy);
            CDPoint major(1.0, 0.0);
            double ratio = 1.0, radius = 1.0;
            if (kind == 3)
            {
              const double mx = number(11), my = number(21);
              major = CDPoint(mx, my);
              ratio = number(40);
            }
            else
              radius = number(40);
            const double a0 = number(50), a1 = number(51);
            // Clockwise edges store their angles mirrored: they run from -a0 back to -a1.
            const CDxfGroup* direction = c.Take(73);
            const bool counterClockwise = !direction || _ttoi(direction->strValue) != 0;
            double sweep = a1 - a0;
            while (sweep <= 0.0)
              sweep += 360.0;
            sweep = std::min(sweep, 360.0);
            const double first = counterClockwise ? a0 : -a0;
            const double turn = counterClockwise ? sweep : -sweep;
            const int steps = std::clamp(static_cast<int>(std::ceil(sweep / kArcStep)), 1, kMaxArcSteps);
            const CDPoint minor = CDPoint(-major.y, major.x) * ratio;
            for (int s = 0; s <= steps; ++s)
            {
              const double t = ToRadian(first + turn * s / steps);
              if (kind == 2)
                pts.emplace_back(centre.x + radius * std::cos(t), centre.y + radius * std::sin(t));
              else
                pts.push_back(centre + major * std::cos(t) + minor * std::sin(t));
            }
          }
          else if (kind == 4)
          {
            const int degree = _ttoi(need(94).strValue);
            c.Take(73);
            c.Take(74);
            const int knotCount = count(95), controlCount = count(96);
            std::vector<double> knots, weights;
            std::vector<CDPoint> control, fit;
            for (int q = 0; q < knotCount; ++q)
              knots.push_back(number(40));
            for (int q = 0; q < controlCount; ++q)
            {
              const double x = number(10), y = number(20);
              control.emplace_back(x, y);
              if (const CDxfGroup* w = c.Take(42))
                weights.push_back(NumOf(*w));
            }
            if (c.Peek() == 97)
            {
              const int fits = count(97);
              for (int q = 0; q < fits; ++q)
              {
                const double x = number(11), y = number(21);
                fit.emplace_back(x, y);
              }
              for (int tangent : {12, 13})
                if (c.Take(tangent))
                  need(tangent + 10);
            }
            pts = SplinePoints(degree, knots, control, weights, fit);
          }
          else
            throw MalformedHatch();
          for (const CDPoint& p : pts)
            if (loop.empty() || !(loop.back() == p))
              loop.push_back(p);
        }
      }
      if (const CDxfGroup* sources = c.Take(97))
      {
        const int n = _ttoi(sources->strValue.GetString());
        for (int k = 0; k < n && c.Take(330); ++k)
        {
        }
      }
      loops.push_back(std::move(loop));
    }
    // The pattern lines (drawing units), when the file carries them.
    if (!solid && c.SeekTo(78))
    {
      const int lines = count(78);
      for (int k = 0; k < lines; ++k)
      {
        CSkedraHatchLine line;
        line.dAngle = number(53);
        line.dOriginX = number(43);
        line.dOriginY = number(44);
        const double ox = number(45), oy = number(46); // in file order
        const CDPoint offset(ox, oy);
        const double r = ToRadian(line.dAngle);
        line.dShift = offset.x * std::cos(r) + offset.y * std::sin(r);
        line.dSpacing = -offset.x * std::sin(r) + offset.y * std::cos(r);
        const int dashes = count(79);
        for (int q = 0; q < dashes; ++q)
          line.dashes.push_back(number(49));
        pattern.lines.push_back(std::move(line));
      }
    }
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
