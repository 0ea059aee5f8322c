// Section outlines from the sizes in the catalogue's section names.
#include "SectionOutline.h"

#include "Catalogue/SectionText.h"

#include "Numbers.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace
{

constexpr int kPipeCorners = 16;

// The numbers after the name's first "-" (all of it without one), split at "x" or "×"; empty when a
// part is not a positive number.
std::vector<double> SizesOfName(const CString& strName)
{
  CString rest = strName;
  const int dash = rest.Find('-');
  if (dash >= 0)
    rest = rest.Mid(dash + 1);
  rest.Replace("×", "x");
  std::vector<double> sizes;
  int start = 0;
  while (start <= rest.GetLength())
  {
    int end = rest.Find('x', start);
    if (end < 0)
      end = rest.GetLength();
    const CString part = rest.Mid(start, end - start).Trim();
    if (part.IsEmpty() || part.SpanIncluding("0123456789.").GetLength() != part.GetLength())
      return {};
    const double value = _ttof(part);
    if (!(value > 0.0))
      return {};
    sizes.push_back(value * kMPerMm);
    start = end + 1;
  }
  return sizes;
}

// The loop moved so that its bounding box is centred on the origin.
CSectionLoop Centred(CSectionLoop loop)
{
  double x0 = loop.front().x, x1 = x0, y0 = loop.front().y, y1 = y0;
  for (const CDPoint& p : loop)
  {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  const CDPoint centre((x0 + x1) / 2.0, (y0 + y1) / 2.0);
  for (CDPoint& p : loop)
    p = p - centre;
  return loop;
}

CSectionLoop HLoop(double h, double b, double tw, double tf)
{
  return {{-b / 2, h / 2},       {b / 2, h / 2},         {b / 2, h / 2 - tf},   {tw / 2, h / 2 - tf},
          {tw / 2, -h / 2 + tf}, {b / 2, -h / 2 + tf},   {b / 2, -h / 2},       {-b / 2, -h / 2},
          {-b / 2, -h / 2 + tf}, {-tw / 2, -h / 2 + tf}, {-tw / 2, h / 2 - tf}, {-b / 2, h / 2 - tf}};
}

CSectionLoop ChannelLoop(double h, double b, double tw, double tf)
{
  return Centred({{0, 0}, {b, 0}, {b, tf}, {tw, tf}, {tw, h - tf}, {b, h - tf}, {b, h}, {0, h}});
}

CSectionLoop AngleLoop(double a, double b, double t)
{
  return Centred({{0, 0}, {b, 0}, {b, t}, {t, t}, {t, a}, {0, a}});
}

CSectionLoop RegularPolygon(double r)
{
  CSectionLoop loop;
  for (int i = 0; i < kPipeCorners; ++i)
  {
    const double a = 2.0 * std::numbers::pi * i / kPipeCorners;
    loop.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return loop;
}

// A trapezoidal U open upwards: the sides run from the top corners to the bottom at a quarter of the
// width in from each side, the plate t thick.
CSectionLoop SheetPileLoop(double b, double h, double t)
{
  const double top = h / 2, bottom = -h / 2;
  const double xTop = b / 2, xBottom = b / 4;
  // The side's horizontal offset for a wall t thick measured square to the slope.
  const double slope = std::hypot(xTop - xBottom, h);
  const double dx = t * slope / h;
  return {{-xTop, top},
          {-xBottom, bottom},
          {xBottom, bottom},
          {xTop, top},
          {xTop - dx, top},
          {xBottom - dx + t * (xTop - xBottom) / h, bottom + t},
          {-xBottom + dx - t * (xTop - xBottom) / h, bottom + t},
          {-xTop + dx, top}};
}

} // namespace

CSectionOutline GetSectionOutline(const CString& strName, ESectionFamily family)
{
  const std::vector<double> s = SizesOfName(strName);
  auto has = [&s](std::size_t n) { return s.size() >= n; };
  switch (family)
  {
  case ESectionFamily::HShape:
  case ESectionFamily::IShape:
  case ESectionFamily::HPile:
    if (!has(4) || s[2] >= s[1] || 2 * s[3] >= s[0])
      return {};
    return {HLoop(s[0], s[1], s[2], s[3])};
  case ESectionFamily::Channel:
    if (!has(4) || s[2] >= s[1] || 2 * s[3] >= s[0])
      return {};
    return {ChannelLoop(s[0], s[1], s[2], s[3])};
  case ESectionFamily::EqualAngle:
  case ESectionFamily::UnequalAngle:
    if (!has(3) || s[2] >= s[0] || s[2] >= s[1])
      return {};
    return {AngleLoop(s[0], s[1], s[2])};
  case ESectionFamily::Pipe:
    if (!has(2) || 2 * s[1] >= s[0])
      return {};
    return {RegularPolygon(s[0] / 2), RegularPolygon(s[0] / 2 - s[1])};
  case ESectionFamily::SheetPile:
    if (!has(3) || s[2] >= s[1] || 2 * s[2] >= s[0] / 2)
      return {};
    return {SheetPileLoop(s[0], s[1], s[2])};
  case ESectionFamily::Plate:
  {
    double b = 0, h = 0, t = 0;
    if (!PlateSizesOfName(strName, b, h, t))
      return {};
    return {Centred({{0, 0}, {b * kMPerMm, 0}, {b * kMPerMm, t * kMPerMm}, {0, t * kMPerMm}})};
  }
  case ESectionFamily::Rectangle:
    if (!has(2))
      return {};
    return {Centred({{0, 0}, {s[0], 0}, {s[0], s[1]}, {0, s[1]}})};
  }
  return {};
}
