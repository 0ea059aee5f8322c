// CSkedraBase: blocks, the object walk, cursor marks and the hit test.
#include "Skedra/SkedraBase.h"

#include "Geometry/Explode.h"
#include "Geometry/Extent.h"
#include "Geometry/HatchLoops.h"
#include "Geometry/Xform.h"

#include <algorithm>
#include <cmath>

// Counts as a change even when the caller only reads, because writes through the returned
// reference cannot be seen from here. The index must lie between 0 and GetObjCount() - 1, and the
// reference holds only until the list next changes length.
CSkedraEntity& CSkedraBase::GetObj(int index)
{
  Changed();
  return m_entities[static_cast<std::size_t>(index)];
}

// An index outside the list is ignored. The entities behind the removed one each move down a
// place, so the open polyline and chain marks are reset rather than left on a shifted place.
void CSkedraBase::Remove(int index)
{
  if (index < 0 || index >= GetObjCount())
    return;
  m_entities.erase(m_entities.begin() + index);
  m_nOpenPolyline = -1;
  m_nOpenChain = -1;
  Changed();
}

// Each entity is replaced, in list order, by whatever ExplodeEntity appends for it. One entity may
// give several, so the reserve is only a starting size and indices held from before no longer
// apply.
void CSkedraBase::ExplodeSemantic()
{
  std::vector<CSkedraEntity> out;
  out.reserve(m_entities.size());
  for (const CSkedraEntity& e : m_entities)
    ExplodeEntity(e, out);
  m_entities = std::move(out);
  m_nOpenPolyline = -1;
  m_nOpenChain = -1;
  Changed();
}

// Refuses silently on an empty name or a single non-finite entity. The definition is tried in a
// copy of the table, so a refusal leaves m_blocks as it was.
void CSkedraBase::AddBlock(const CSkedraBlockDef& def)
{
  if (def.strName.IsEmpty())
    return;
  for (const CSkedraEntity& e : def.entities)
    if (!IsEntityFinite(e))
      return;
  // A definition that would close a cycle or nest too deep is refused, so every canvas stores and
  // loads back.
  CSkedraBlockTable candidate = m_blocks;
  candidate.Add(std::make_shared<const CSkedraBlockDef>(def));
  // The depth can only be measured once the definition is in the table beside those it inserts. A
  // negative depth is refused; one equal to kSkedraMaxBlockDepth still passes.
  const int depth = candidate.GetNestingDepth(def.strName);
  if (depth < 0 || depth > kSkedraMaxBlockDepth)
    return;
  m_blocks = std::move(candidate);
  Changed();
}

// The content's nested definitions go straight into m_blocks, so that AddBlock can follow them
// when it measures the depth. One with the same name, ignoring case, is left out because the
// definition built here takes that name.
void CSkedraBase::AddBlockDef(const CString& name, const CSkedraBase& content, const CDPoint& basePoint,
                              const std::vector<CSkedraAttributeDef>& attributes)
{
  CSkedraBlockDef def;
  def.strName = name;
  def.base = basePoint;
  def.entities = content.m_entities;
  def.attributes = attributes;
  // The blocks the content inserts come along first.
  for (int i = 0; i < content.m_blocks.GetCount(); ++i)
    if (content.m_blocks.GetAt(i).strName.CompareNoCase(name) != 0)
      m_blocks.Add(content.m_blocks.GetShared(i));
  Changed(); // they may replace definitions inserted here, even when the definition itself is refused
  AddBlock(def);
}

void CSkedraBase::AddXrefBlock(const CString& name, const CString& path, const CDPoint& basePoint)
{
  CSkedraBlockDef def;
  def.strName = name;
  def.base = basePoint;
  // An empty path falls back to the block name.
  def.strXrefPath = path.IsEmpty() ? CString(name) : path;
  AddBlock(def);
}

// Returns null when the name is unknown or the entity was not taken. The pointer leads into
// m_entities, so use it before anything else is added.
CSkedraEntity* CSkedraBase::InsertBlock(const CString& name, const CDPoint& point, double sx, double sy,
                                        double angleDegrees, const std::vector<CSkAttribute>& attributes)
{
  const CSkedraBlockDef* def = m_blocks.Find(name);
  if (!def)
    return nullptr;
  CSkInsert insert;
  insert.strBlock = def->strName;
  insert.p = point;
  insert.dScaleX = sx;
  insert.dScaleY = sy;
  insert.dAngle = angleDegrees;
  insert.attributes = attributes;
  // The count shows whether AddEntity took the insert; without this check back() could hand out an
  // unrelated earlier entity.
  const int before = GetObjCount();
  AddEntity(CSkedraEntity(MakeAttr(false), std::move(insert)));
  return GetObjCount() > before ? &m_entities.back() : nullptr;
}

// Inserts refer to blocks by name, so after the table entry is renamed, both the canvas's own
// inserts and those inside other definitions must follow, or they would no longer find their
// block.
BOOL CSkedraBase::RenameBlock(const CString& oldName, const CString& newName)
{
  const CSkedraBlockDef* def = m_blocks.Find(oldName);
  if (!def || !m_blocks.Rename(oldName, newName))
    return FALSE;
  // Matches names without regard to case and tells whether anything was renamed, which decides
  // below if a definition needs a new copy.
  const auto renameInserts = [&](std::vector<CSkedraEntity>& entities)
  {
    bool any = false;
    for (CSkedraEntity& e : entities)
      if (CSkInsert* insert = e.As<CSkInsert>(); insert && insert->strBlock.CompareNoCase(oldName) == 0)
      {
        insert->strBlock = newName;
        any = true;
      }
    return any;
  };
  renameInserts(m_entities);
  // Definitions are shared and const, so one that holds a renamed insert is replaced by an edited
  // copy, while the rest stay shared. The order is kept.
  CSkedraBlockTable renamed;
  for (int i = 0; i < m_blocks.GetCount(); ++i)
  {
    CSkedraBlockDef copy = m_blocks.GetAt(i);
    if (renameInserts(copy.entities))
      renamed.Add(std::make_shared<const CSkedraBlockDef>(std::move(copy)));
    else
      renamed.Add(m_blocks.GetShared(i));
  }
  m_blocks = std::move(renamed);
  Changed();
  return TRUE;
}

// Keeps each text once. Matching waits until GetCursorMarks runs, so entities drawn later are
// found too.
void CSkedraBase::STMakeCursor(const CString& text)
{
  if (std::find(m_cursorTexts.begin(), m_cursorTexts.end(), text) == m_cursorTexts.end())
    m_cursorTexts.push_back(text);
}

void CSkedraBase::DeleteCursor()
{
  m_cursorTexts.clear();
}

// Entities are exploded first so that texts within composite ones count. The whole string must be
// equal, and each match gives one outline of four corners.
std::vector<std::vector<CDPoint>> CSkedraBase::GetCursorMarks() const
{
  std::vector<std::vector<CDPoint>> marks;
  if (m_cursorTexts.empty())
    return marks;
  std::vector<CSkedraEntity> parts;
  for (const CSkedraEntity& e : m_entities)
  {
    parts.clear();
    ExplodeEntity(e, parts);
    for (const CSkedraEntity& part : parts)
    {
      const CSkText* text = part.As<CSkText>();
      if (!text ||
          std::find(m_cursorTexts.begin(), m_cursorTexts.end(), text->strText) == m_cursorTexts.end())
        continue;
      CDPoint corners[4];
      GetTextCorners(*text, corners);
      marks.emplace_back(corners, corners + 4);
    }
  }
  return marks;
}

namespace
{

// Starting from the first point lets a single point be measured; no points give INFINITY, beyond
// any finite tolerance. Two points get no closing segment, as it would repeat the only one.
double OutlineDistance(const CDPoint& p, const std::vector<CDPoint>& pts, bool closed)
{
  double best = pts.empty() ? INFINITY : (p - pts.front()).GetLength();
  for (std::size_t i = 0; i + 1 < pts.size(); ++i)
    best = std::min(best, GetSegmentDistance(p, pts[i], pts[i + 1]));
  if (closed && pts.size() > 2)
    best = std::min(best, GetSegmentDistance(p, pts.back(), pts.front()));
  return best;
}

// Distance from the point to a primitive; 0 inside filled shapes and text boxes.
double DistanceTo(const CDPoint& p, const CSkedraEntity& e)
{
  if (const CSkLine* g = e.As<CSkLine>())
    return GetSegmentDistance(p, g->p1, g->p2);
  if (const CSkPolyline* g = e.As<CSkPolyline>())
  {
    std::vector<CDPoint> pts;
    for (const CSkPolyVertex& v : g->vertices)
      pts.push_back(v.p);
    return OutlineDistance(p, pts, g->bClosed);
  }
  if (const CSkArc* g = e.As<CSkArc>())
  {
    std::vector<CDPoint> pts;
    // Chords span at most 5 degrees: a sweep of 90 gives 19 chords, and a sweep of 3 still gets
    // the minimum of two.
    const int n = std::max(2, static_cast<int>(g->dSweep / 5.0) + 1);
    for (int i = 0; i <= n; ++i)
      pts.push_back(ArcPoint(g->c, g->r, g->dStart + g->dSweep * i / n));
    return OutlineDistance(p, pts, false);
  }
  if (const CSkCircle* g = e.As<CSkCircle>())
  {
    const double d = (p - g->c).GetLength();
    // With radius 10 and a point 4 from the centre, a filled circle gives 0 and an open one gives
    // 6.
    return g->bFilled && d <= g->r ? 0.0 : std::fabs(d - g->r);
  }
  if (const CSkEllipse* g = e.As<CSkEllipse>())
  {
    std::vector<CDPoint> pts;
    const double sweep = GetEllipseSweep(*g);
    for (int i = 0; i <= 72; ++i)
      pts.push_back(EllipsePoint(*g, g->dStart + sweep * i / 72));
    return OutlineDistance(p, pts, false);
  }
  if (const CSkSolid* g = e.As<CSkSolid>())
  {
    const std::vector<CDPoint> pts(g->p, g->p + 4);
    return IsInsideLoop(p, pts) ? 0.0 : OutlineDistance(p, pts, true);
  }
  if (const CSkHatch* g = e.As<CSkHatch>())
  {
    double best = INFINITY;
    bool inside = false;
    for (const auto& loop : g->loops)
    {
      // Each loop around the point flips the state, so a point in a hole lies in two loops, counts
      // as outside and is measured to the nearest edge.
      if (IsInsideLoop(p, loop))
        inside = !inside;
      best = std::min(best, OutlineDistance(p, loop, true));
    }
    return inside ? 0.0 : best;
  }
  if (const CSkText* g = e.As<CSkText>())
  {
    CDPoint c[4];
    GetTextCorners(*g, c);
    const std::vector<CDPoint> pts(c, c + 4);
    return IsInsideLoop(p, pts) ? 0.0 : OutlineDistance(p, pts, true);
  }
  if (const CSkPicture* g = e.As<CSkPicture>())
  {
    const std::vector<CDPoint> pts{g->origin, g->origin + g->u, g->origin + g->u + g->v, g->origin + g->v};
    return IsInsideLoop(p, pts) ? 0.0 : OutlineDistance(p, pts, true);
  }
  // Kinds without a branch above are measured to their reference point.
  return (p - e.GetRefPoint()).GetLength();
}

} // namespace

// Walks from the end of the list, so the latest entity within reach wins. The index and box are
// those of the whole entity, even when only one part of it was hit; with no hit the default pick
// comes back.
CSkedraPick CSkedraBase::Pick(const CDPoint& point, double tolerance) const
{
  CSkedraPick pick;
  std::vector<CSkedraEntity> parts;
  for (int i = GetObjCount() - 1; i >= 0; --i)
  {
    const CSkedraEntity& e = m_entities[static_cast<std::size_t>(i)];
    parts.clear();
    ExplodeToPrimitives(e, m_blocks, true, parts);
    bool hit = false;
    for (const CSkedraEntity& part : parts)
      if (DistanceTo(point, part) <= tolerance)
      {
        hit = true;
        break;
      }
    if (!hit)
      continue;
    CSkedraExtent extent;
    AddEntityExtent(e, m_blocks, extent);
    pick.nIndex = i;
    pick.box = CDRect(extent.dMinX, extent.dMinY, extent.dMaxX, extent.dMaxY);
    return pick;
  }
  return pick;
}
