// CSkedraBase: transforms of the held entities, the rescale-once rule, trims and extents.
#include "Skedra/SkedraBase.h"

#include "Geometry/Trim.h"
#include "Geometry/Xform.h"
#include "Skedra/SkedraCompat.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace
{

bool Finite(double v)
{
  return std::isfinite(v);
}

// An axis box: [minX, maxX] x [minY, maxY].
struct CBox
{
  double dMinX = 0.0, dMinY = 0.0, dMaxX = 0.0, dMaxY = 0.0;
  void Add(const CDPoint& p)
  {
    dMinX = std::min(dMinX, p.x);
    dMinY = std::min(dMinY, p.y);
    dMaxX = std::max(dMaxX, p.x);
    dMaxY = std::max(dMaxY, p.y);
  }
};

// The box of a bounded region grown by a few of its tolerances; false for a half-plane.
bool GrownRegionBox(const CSkedraRegion& region, CBox& box)
{
  switch (region.eKind)
  {
  case ESkedraRegionKind::Rect:
    box = {region.dMinX, region.dMinY, region.dMaxX, region.dMaxY};
    break;
  case ESkedraRegionKind::Circle:
    box = {region.centre.x - region.dRadius, region.centre.y - region.dRadius,
           region.centre.x + region.dRadius, region.centre.y + region.dRadius};
    break;
  case ESkedraRegionKind::Polygon:
    if (region.polygon.empty())
      return false;
    box = {region.polygon[0].x, region.polygon[0].y, region.polygon[0].x, region.polygon[0].y};
    for (const CDPoint& v : region.polygon)
      box.Add(v);
    break;
  default:
    return false;
  }
  const double grow = 4.0 * region.GetTolerance();
  box = {box.dMinX - grow, box.dMinY - grow, box.dMaxX + grow, box.dMaxY + grow};
  return true;
}

// The box of a line, polyline, arc or circle; false for other kinds.
bool EntityBox(const CSkedraEntity& e, CBox& box)
{
  if (const CSkLine* pLine = e.As<CSkLine>())
  {
    box = {pLine->p1.x, pLine->p1.y, pLine->p1.x, pLine->p1.y};
    box.Add(pLine->p2);
  }
  else if (const CSkPolyline* pPoly = e.As<CSkPolyline>(); pPoly && !pPoly->vertices.empty())
  {
    const CDPoint& p0 = pPoly->vertices[0].p;
    box = {p0.x, p0.y, p0.x, p0.y};
    for (const CSkPolyVertex& v : pPoly->vertices)
      box.Add(v.p);
  }
  else if (const CSkArc* pArc = e.As<CSkArc>())
    box = {pArc->c.x - std::fabs(pArc->r), pArc->c.y - std::fabs(pArc->r), pArc->c.x + std::fabs(pArc->r),
           pArc->c.y + std::fabs(pArc->r)};
  else if (const CSkCircle* pCircle = e.As<CSkCircle>())
    box = {pCircle->c.x - std::fabs(pCircle->r), pCircle->c.y - std::fabs(pCircle->r),
           pCircle->c.x + std::fabs(pCircle->r), pCircle->c.y + std::fabs(pCircle->r)};
  else
    return false;
  return true;
}

bool Disjoint(const CBox& a, const CBox& b)
{
  return a.dMaxX < b.dMinX || a.dMinX > b.dMaxX || a.dMaxY < b.dMinY || a.dMinY > b.dMaxY;
}

// Each changed entity's place, in list order, and what is left of it.
using CTrimChanges = std::vector<std::pair<std::size_t, std::vector<CSkedraEntity>>>;

// Puts the pieces in place of the changed entities, keeping the order. Nothing before the first
// change moves; the list closes up in place while it never grows past a place still to be read and
// opens up in place from its end while it never shrinks, and is built anew otherwise.
void ApplyTrimChanges(std::vector<CSkedraEntity>& entities, CTrimChanges& changes)
{
  std::ptrdiff_t nShift = 0, nLeast = 0, nMost = 0;
  for (const auto& change : changes)
  {
    nShift += static_cast<std::ptrdiff_t>(change.second.size()) - 1;
    nLeast = std::min(nLeast, nShift);
    nMost = std::max(nMost, nShift);
  }
  const std::size_t nFirst = changes.front().first;
  const std::size_t n = entities.size();
  if (nMost == 0)
  {
    auto change = changes.begin();
    std::size_t w = nFirst;
    for (std::size_t r = nFirst; r < n; ++r)
    {
      if (change != changes.end() && change->first == r)
      {
        for (CSkedraEntity& piece : (change++)->second)
          entities[w++] = std::move(piece);
        continue;
      }
      if (w != r)
        entities[w] = std::move(entities[r]);
      ++w;
    }
    entities.erase(entities.begin() + static_cast<std::ptrdiff_t>(w), entities.end());
    return;
  }
  if (nLeast == 0)
  {
    entities.resize(n + static_cast<std::size_t>(nShift));
    auto change = changes.rbegin();
    std::size_t w = entities.size();
    for (std::size_t r = n; r-- > nFirst;)
    {
      if (change != changes.rend() && change->first == r)
      {
        std::vector<CSkedraEntity>& pieces = (change++)->second;
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
          entities[--w] = std::move(*piece);
        continue;
      }
      if (--w != r)
        entities[w] = std::move(entities[r]);
    }
    return;
  }
  std::vector<CSkedraEntity> out;
  out.reserve(n + static_cast<std::size_t>(std::max<std::ptrdiff_t>(nShift, 0)));
  auto change = changes.begin();
  for (std::size_t r = 0; r < n; ++r)
  {
    if (change != changes.end() && change->first == r)
    {
      std::move(change->second.begin(), change->second.end(), std::back_inserter(out));
      ++change;
    }
    else
      out.push_back(std::move(entities[r]));
  }
  entities = std::move(out);
}

// Whether the entity's extent is the extent of its points, each of which a translation moves by
// exactly its offset (no radius, width or text box added to a point).
bool ExtentIsItsPoints(const CSkedraEntity& e)
{
  switch (e.GetKind())
  {
  case ESkedraKind::Line:
  case ESkedraKind::Solid:
  case ESkedraKind::Hatch:
  case ESkedraKind::Point:
    return true;
  case ESkedraKind::Polyline:
    return std::all_of(e.As<CSkPolyline>()->vertices.begin(), e.As<CSkPolyline>()->vertices.end(),
                       [](const CSkPolyVertex& v) { return v.dStartWidth == 0.0 && v.dEndWidth == 0.0; });
  default:
    return false;
  }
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

CDRect CSkedraBase::MoveExtentToOrigin()
{
  // The extent of the point entities and that of the others, apart: the first moves with them.
  CSkedraExtent points, others;
  for (const CSkedraEntity& e : m_entities)
    AddEntityExtent(e, m_blocks, ExtentIsItsPoints(e) ? points : others);
  CSkedraExtent before = points;
  before.Add(others);
  const std::size_t nBefore = m_entities.size();
  // A lower-left corner on an axis would move by a zero offset whose sign is that of the zero the
  // canvas's own pass finds, and a zero offset moves a coordinate -0 to +0 or not as the entity's other
  // coordinate says: then the canvas is measured, moved and measured again in full.
  if (!before.bEmpty && before.dMinX != 0.0 && before.dMinY != 0.0)
  {
    const double dx = -before.dMinX;
    const double dy = -before.dMinY;
    Move(dx, dy);
    if (m_entities.size() == nBefore) // nothing dropped as made infinite
    {
      CSkedraExtent after;
      if (!points.bEmpty)
      {
        after.Add(CDPoint(points.dMinX + dx, points.dMinY + dy));
        after.Add(CDPoint(points.dMaxX + dx, points.dMaxY + dy));
      }
      for (const CSkedraEntity& e : m_entities)
        if (!ExtentIsItsPoints(e))
          AddEntityExtent(e, m_blocks, after);
      m_extent = after;
      m_bExtentDirty = false;
    }
    return GetExtRect();
  }
  const CDRect e = GetExtRect();
  Move(-e.left, -e.top);
  return GetExtRect();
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
  // Lines, polylines, arcs and circles clear of a bounded region's box need no crossing search: wholly
  // outside, they stay when the inside goes and go when the inside stays.
  CBox regionBox;
  const bool bBounded = GrownRegionBox(region, regionBox);
  // A region mostly meets few entities of a long list: only the changed ones are noted.
  CTrimChanges changes;
  std::vector<CSkedraEntity> pieces;
  for (std::size_t i = 0; i < m_entities.size(); ++i)
  {
    const CSkedraEntity& e = m_entities[i];
    CBox box;
    if (bBounded && EntityBox(e, box) && Disjoint(box, regionBox))
    {
      if (mode != ETrimMode::RemoveInside)
        changes.emplace_back(i, std::vector<CSkedraEntity>());
      continue;
    }
    pieces.clear();
    if (TrimEntity(e, region, mode, pieces))
      changes.emplace_back(i, std::move(pieces));
  }
  if (changes.empty())
    return;
  ApplyTrimChanges(m_entities, changes);
  m_nOpenPolyline = -1;
  m_nOpenChain = -1;
  Changed();
}

void CSkedraBase::SetCalcExtRect(const void*, const void*) {}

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
