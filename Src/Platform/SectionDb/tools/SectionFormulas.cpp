// Section property formulas: rectangles plus fillet spandrels (square minus quarter circle) for
// rolled sections, rings for pipes, parallel axes for box sheet-pile walls.
#include "SectionFormulas.h"

#include "String.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kSteelWeightPerCm2 = 0.785; // kg/m per cm2 of section at 7850 kg/m3
// The partner piles of a box wall are weighed at 100 % of the length and then 10 % less each step.
constexpr double kPartnerLengthStep = 0.1;

// A plane area with its centroid and its second moments about its own centroidal axes (mm units).
struct Part
{
  double a, x, y, ix, iy;
};

// The fillet spandrel of radius r bounded by two perpendicular edges: its area, the distance of its
// centroid from either edge and its second moment about its own centroidal axis parallel to one.
double SpandrelArea(double r) { return (1.0 - std::numbers::pi / 4.0) * r * r; }
double SpandrelOffset(double r) { return r * (10.0 - 3.0 * std::numbers::pi) / (12.0 - 3.0 * std::numbers::pi); }
double SpandrelOwnMoment(double r)
{
  const double c = SpandrelOffset(r);
  return (1.0 - 5.0 * std::numbers::pi / 16.0) * r * r * r * r - SpandrelArea(r) * c * c;
}

Part Rectangle(double x0, double y0, double w, double h)
{
  return {w * h, x0 + w / 2, y0 + h / 2, w * h * h * h / 12, h * w * w * w / 12};
}

// Spandrel whose square corner is at (cx, cy), lying towards (cx + sx, cy + sy) with sx, sy = +-1.
Part Spandrel(double cx, double cy, double sx, double sy, double r)
{
  const double c = SpandrelOffset(r);
  const double own = SpandrelOwnMoment(r);
  return {SpandrelArea(r), cx + sx * c, cy + sy * c, own, own};
}

struct Composite
{
  double area = 0, x = 0, y = 0, ix = 0, iy = 0;
};

// Adds (sign +1) or removes (sign -1) parts and returns the totals about the common centroid.
Composite Combine(const std::vector<std::pair<Part, double>>& parts)
{
  Composite c;
  double sx = 0, sy = 0;
  for (const auto& [p, sign] : parts)
  {
    c.area += sign * p.a;
    sx += sign * p.a * p.x;
    sy += sign * p.a * p.y;
  }
  c.x = sx / c.area;
  c.y = sy / c.area;
  for (const auto& [p, sign] : parts)
  {
    c.ix += sign * (p.ix + p.a * (p.y - c.y) * (p.y - c.y));
    c.iy += sign * (p.iy + p.a * (p.x - c.x) * (p.x - c.x));
  }
  return c;
}

RolledProperties ToDatabaseUnits(double area, double ix, double iy, double zx, double zy)
{
  RolledProperties p;
  p.area = area / kMm2PerCm2;
  p.weight = p.area * kSteelWeightPerCm2;
  p.ix = ix / kMm4PerCm4;
  p.iy = iy / kMm4PerCm4;
  p.rx = std::sqrt(ix / area) / kMmPerCm;
  p.ry = std::sqrt(iy / area) / kMmPerCm;
  p.zx = zx / kMm3PerCm3;
  p.zy = zy / kMm3PerCm3;
  return p;
}

} // namespace

RolledProperties HSectionProperties(double h, double b, double t1, double t2, double r)
{
  // Origin at the centroid; the fillets sit in the four corners between web and flanges.
  const double inner = h / 2 - t2;
  std::vector<std::pair<Part, double>> parts = {
      {Rectangle(-b / 2, inner, b, t2), 1.0},
      {Rectangle(-b / 2, -h / 2, b, t2), 1.0},
      {Rectangle(-t1 / 2, -inner, t1, 2 * inner), 1.0},
  };
  if (r > 0)
  {
    for (double sx : {-1.0, 1.0})
      for (double sy : {-1.0, 1.0})
        parts.push_back({Spandrel(sx * t1 / 2, sy * inner, sx, -sy, r), 1.0});
  }
  const Composite c = Combine(parts);
  return ToDatabaseUnits(c.area, c.ix, c.iy, c.ix / (h / 2), c.iy / (b / 2));
}

RolledProperties AngleProperties(double a, double b, double t, double r1, double r2)
{
  // Heel at the origin, leg a up the y axis, leg b along the x axis.
  std::vector<std::pair<Part, double>> parts = {
      {Rectangle(0, 0, t, a), 1.0},
      {Rectangle(t, 0, b - t, t), 1.0},
  };
  if (r1 > 0)
    parts.push_back({Spandrel(t, t, 1.0, 1.0, r1), 1.0});
  if (r2 > 0)
  {
    parts.push_back({Spandrel(t, a, -1.0, -1.0, r2), -1.0});
    parts.push_back({Spandrel(b, t, -1.0, -1.0, r2), -1.0});
  }
  const Composite c = Combine(parts);
  return ToDatabaseUnits(c.area, c.ix, c.iy, c.ix / (a - c.y), c.iy / (b - c.x));
}

PipeProperties PipeSectionProperties(double d, double t)
{
  const double inner = d - 2 * t;
  const double area = std::numbers::pi * (d * d - inner * inner) / 4;
  const double i = std::numbers::pi * (d * d * d * d - inner * inner * inner * inner) / 64;
  PipeProperties p;
  p.area = area / kMm2PerCm2;
  p.weight = p.area * kSteelWeightPerCm2;
  p.i = i / kMm4PerCm4;
  p.z = i / (d / 2) / kMm3PerCm3;
  p.r = std::sqrt(i / area) / kMmPerCm;
  return p;
}

BoxWallProperties BoxWall(const std::vector<BoxPart>& parts, double repeatWidth)
{
  // Centroid offsets of the piles from the interlock line (cm).
  double area = 0, moment = 0;
  std::vector<double> offset;
  for (const BoxPart& part : parts)
  {
    const UPile& p = *part.pile;
    const double e2 = (p.iWall * p.b / kMmPerM - p.i) / p.area;
    if (!(e2 > 0))
      throw std::runtime_error("a U pile's wall and pile moments do not give a centroid offset");
    offset.push_back(part.side * std::sqrt(e2));
    area += p.area;
    moment += p.area * offset.back();
  }
  const double yc = moment / area;
  double inertia = 0, reach = 0;
  for (std::size_t k = 0; k < parts.size(); ++k)
  {
    const UPile& p = *parts[k].pile;
    const double d = offset[k] - yc;
    inertia += p.i + p.area * d * d;
    reach = std::max({reach, std::fabs(parts[k].side * p.h / kMmPerCm - yc), std::fabs(yc)});
  }
  const double perMetre = kMmPerM / repeatWidth;
  BoxWallProperties w;
  w.areaWall = area * perMetre;
  w.iWall = inertia * perMetre;
  w.zWall = w.iWall / reach;
  for (int k = 0; k < 6; ++k)
  {
    const double ratio = 1.0 - kPartnerLengthStep * k;
    double weight = 0;
    for (const BoxPart& part : parts)
      weight += part.pile->weight * (part.partner ? ratio : 1.0);
    w.weightRatio[k] = weight * perMetre;
  }
  return w;
}

std::string SignificantText(double value, int digits)
{
  if (value == 0.0 || !std::isfinite(value))
    return "0";
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = digits - 1 - exponent;
  CString text;
  if (decimals > 0)
    text.Format("%.*f", decimals, value);
  else
  {
    const double unit = std::pow(10.0, -decimals);
    text.Format("%.0f", std::round(value / unit) * unit);
  }
  return text.str();
}
