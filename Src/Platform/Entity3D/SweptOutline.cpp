// The swept section solid: side walls of every loop, end caps by ear clipping (one loop) or by the
// band between the outer loop and its hole (rings).
#include "SweptOutline.h"

#include "VxRenderData.h"

#include "Polygon/PolygonTriangulation.h"

#include <algorithm>
#include <cmath>

namespace
{

double SignedArea(const CSectionLoop& loop)
{
  double twice = 0.0;
  for (std::size_t i = 0; i < loop.size(); ++i)
  {
    const CDPoint& a = loop[i];
    const CDPoint& b = loop[(i + 1) % loop.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2.0;
}

// The loop counter-clockwise in the section plane.
CSectionLoop CounterClockwise(const CSectionLoop& loop)
{
  if (SignedArea(loop) >= 0.0)
    return loop;
  return CSectionLoop(loop.rbegin(), loop.rend());
}

BOOL IsFiniteOutline(const CSectionOutline& outline)
{
  for (const CSectionLoop& loop : outline)
    for (const CDPoint& p : loop)
      if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return FALSE;
  return TRUE;
}

// The section plane's unit x and y for the axis direction (unit), y as near vUp as it can be.
void SectionFrame(const CVector& vAxis, const CVector& vUp, CVector& vX, CVector& vY)
{
  const CVector candidates[] = {vUp, CVector(0.0, 1.0, 0.0), CVector(1.0, 0.0, 0.0)};
  for (const CVector& up : candidates)
  {
    const CVector x = up.Cross(vAxis);
    if (x.GetLength() > 1e-9 * std::max(1.0, up.GetLength()))
    {
      vX = x.Normalized();
      vY = vAxis.Cross(vX);
      return;
    }
  }
}

} // namespace

void AddSweptOutline(CVxRenderData& data, const CSectionOutline& outline, const CVector& vStt,
                     const CVector& vEnd, const CVector& vUp)
{
  if (outline.empty() || outline.front().size() < 3 || !IsFiniteOutline(outline))
    return;
  if (!IsFiniteVector(vStt) || !IsFiniteVector(vEnd) || !IsFiniteVector(vUp))
    return;
  const CVector axis = vEnd - vStt;
  const double length = axis.GetLength();
  if (!(length > 0.0))
    return;
  const CSectionLoop outer = CounterClockwise(outline.front());
  for (std::size_t i = 1; i < outline.size(); ++i)
    if (outline[i].size() != outer.size())
      return;

  CVector vX;
  CVector vY;
  SectionFrame(axis / length, vUp, vX, vY);
  auto at = [&](const CDPoint& p, const CVector& base) { return base + vX * p.x + vY * p.y; };

  // Side walls: the outer loop counter-clockwise faces outwards, a hole clockwise faces into the hole.
  auto addWalls = [&](const CSectionLoop& loop)
  {
    for (std::size_t i = 0; i < loop.size(); ++i)
    {
      const CDPoint& p = loop[i];
      const CDPoint& q = loop[(i + 1) % loop.size()];
      data.AddTriangle(at(p, vStt), at(q, vStt), at(q, vEnd));
      data.AddTriangle(at(p, vStt), at(q, vEnd), at(p, vEnd));
    }
  };
  addWalls(outer);
  std::vector<CSectionLoop> holes;
  for (std::size_t i = 1; i < outline.size(); ++i)
  {
    holes.push_back(CounterClockwise(outline[i]));
    addWalls(CSectionLoop(holes.back().rbegin(), holes.back().rend()));
  }

  // End caps: counter-clockwise at the end (normal along the axis), reversed at the start.
  auto addCap = [&](const CDPoint& a, const CDPoint& b, const CDPoint& c)
  {
    data.AddTriangle(at(a, vEnd), at(b, vEnd), at(c, vEnd));
    data.AddTriangle(at(a, vStt), at(c, vStt), at(b, vStt));
  };
  if (holes.empty())
  {
    std::vector<CVector> flat;
    for (const CDPoint& p : outer)
      flat.emplace_back(p.x, p.y, 0.0);
    for (const auto& t : TriangulatePolygon(flat))
      addCap(outer[t[0]], outer[t[1]], outer[t[2]]);
    return;
  }
  for (const CSectionLoop& hole : holes)
    for (std::size_t i = 0; i < outer.size(); ++i)
    {
      const std::size_t j = (i + 1) % outer.size();
      addCap(outer[i], outer[j], hole[j]);
      addCap(outer[i], hole[j], hole[i]);
    }
}
