// CSkedraBase: transforms of the held entities, the rescale-once rule, trims and extents.
#include "Skedra/SkedraBase.h"

#include "Geometry/Trim.h"
#include "Geometry/Xform.h"
#include "Skedra/SkedraCompat.h"

#include <cmath>

namespace
{

bool Finite(double v)
{
  return std::isfinite(v);
}

} // namespace

void CSkedraBase::ApplyToAll(const CSkXform& x, bool onlyUnscaled)
{
  for (CSkedraEntity& e : m_entities)
  {
    if (onlyUnscaled && e.bRescaled)
      continue;
    TransformEntity(e, x);
    if (onlyUnscaled)
      e.bRescaled = true;
  }
  // A transform that overflows (a huge factor or offset) drops what it made infinite.
  const std::size_t before = m_entities.size();
  std::erase_if(m_entities, [](const CSkedraEntity& e) { return !IsEntityFinite(e); });
  m_nDropped += static_cast<int>(before - m_entities.size());
  m_nOpenPolyline = -1;
  m_nOpenChain = -1;
  Changed();
}

void CSkedraBase::Move(double dx, double dy, double)
{
  if (!Finite(dx) || !Finite(dy) || (dx == 0.0 && dy == 0.0))
    return;
  ApplyToAll(CSkXform::Translate(dx, dy), false);
}

void CSkedraBase::Rotate(double radians, double cx, double cy)
{
  if (!Finite(radians) || !Finite(cx) || !Finite(cy))
    return;
  ApplyToAll(CSkXform::Rotate(radians, cx, cy), false);
}

void CSkedraBase::Rotate(const CDPoint& centre, const CDPoint& direction)
{
  if (!Finite(direction.x) || !Finite(direction.y) || (direction.x == 0.0 && direction.y == 0.0))
    return;
  Rotate(std::atan2(direction.y, direction.x), centre.x, centre.y);
}

void CSkedraBase::Mirror(double v, int axis)
{
  if (!Finite(v))
    return;
  ApplyToAll(CSkXform::Mirror(v, axis != 0), false);
}

void CSkedraBase::RedrawByScale(double f, int)
{
  if (!Finite(f) || f <= 0.0)
    return;
  ApplyToAll(CSkXform::Scale(f), true);
}

void CSkedraBase::ClearRescaleMarks()
{
  for (CSkedraEntity& e : m_entities)
    e.bRescaled = false;
}

void CSkedraBase::TrimByRect(const CDRect& rect, int flag)
{
  Trim(CSkedraRegion::Rect(rect), SkedraCompat::RectTrimMode(flag));
}

void CSkedraBase::TrimByCircle(const CDPoint& centre, double radius, int flag)
{
  Trim(CSkedraRegion::Circle(centre, radius), SkedraCompat::CircleTrimMode(flag));
}

void CSkedraBase::TrimByLineOnSide(const CDPoint& p, const CDPoint& q, int side, int)
{
  const CSkedraRegion region =
      SkedraCompat::RemovesLeftHalfPlane(side) ? CSkedraRegion::LeftOf(p, q) : CSkedraRegion::LeftOf(q, p);
  Trim(region, ETrimMode::RemoveInside);
}

void CSkedraBase::TrimByPtArr(const CDPointArray& points, int flag)
{
  std::vector<CDPoint> polygon;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    polygon.push_back(points.GetAt(i));
  Trim(CSkedraRegion::Polygon(polygon), SkedraCompat::PolygonTrimMode(flag));
}

void CSkedraBase::Trim(const CSkedraRegion& region, ETrimMode mode)
{
  if (region.IsDegenerate())
    return;
  std::vector<CSkedraEntity> out;
  out.reserve(m_entities.size());
  bool changed = false;
  for (const CSkedraEntity& e : m_entities)
    changed = TrimEntity(e, region, mode, out) || changed;
  if (!changed)
    return;
  m_entities = std::move(out);
  m_nOpenPolyline = -1;
  m_nOpenChain = -1;
  Changed();
}

void CSkedraBase::SetCalcExtRect(const void*, const void*)
{
  Changed();
}

const CSkedraExtent& CSkedraBase::GetExtent() const
{
  if (m_bExtentDirty)
  {
    CSkedraExtent extent;
    for (const CSkedraEntity& e : m_entities)
      AddEntityExtent(e, m_blocks, extent);
    m_extent = extent;
    m_bExtentDirty = false;
  }
  return m_extent;
}

CDRect CSkedraBase::GetExtRect() const
{
  const CSkedraExtent& e = GetExtent();
  if (e.bEmpty)
    return CDRect();
  return CDRect(e.dMinX, e.dMinY, e.dMaxX, e.dMaxY);
}
