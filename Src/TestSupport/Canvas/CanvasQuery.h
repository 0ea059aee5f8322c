// Canvas query helpers for tests (header-only, in KsarCanvasTestSupport):
// entities by kind, environment or text, a chain by side and row, a leader by text, exploded parts,
// and the equality of segment sets ignoring direction and order.
#pragma once

#include "Geometry/Explode.h"
#include "Skedra/SkedraBase.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ksar::test
{

// The entities of the kind, in canvas order.
inline std::vector<const CSkedraEntity*> EntitiesOfKind(const CSkedraBase& canvas, ESkedraKind kind)
{
  std::vector<const CSkedraEntity*> out;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (e.GetKind() == kind)
      out.push_back(&e);
  return out;
}

inline std::vector<const CSkedraEntity*> EntitiesOfEnv(const CSkedraBase& canvas, int envCode)
{
  std::vector<const CSkedraEntity*> out;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (e.attr.nEnvCode == envCode)
      out.push_back(&e);
  return out;
}

// The primitives of one entity (semantic entities exploded).
inline std::vector<CSkedraEntity> Parts(const CSkedraEntity& e)
{
  std::vector<CSkedraEntity> out;
  ExplodeEntity(e, out);
  return out;
}

// Every primitive of the canvas (semantic entities exploded, inserts kept).
inline std::vector<CSkedraEntity> AllParts(const CSkedraBase& canvas)
{
  std::vector<CSkedraEntity> out;
  for (const CSkedraEntity& e : canvas.GetEntities())
    ExplodeEntity(e, out);
  return out;
}

// Texts among the primitives of the canvas equal to the text.
inline std::vector<CSkText> TextsEqual(const CSkedraBase& canvas, const CString& text)
{
  std::vector<CSkText> out;
  for (const CSkedraEntity& e : AllParts(canvas))
    if (const CSkText* t = e.As<CSkText>(); t && t->strText == text)
      out.push_back(*t);
  return out;
}

inline const CSkChain* FindChain(const CSkedraBase& canvas, ESkedraSide side, int row)
{
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkChain* c = e.As<CSkChain>(); c && c->eSide == side && c->nRow == row)
      return c;
  return nullptr;
}

inline const CSkedraEntity* FindLeader(const CSkedraBase& canvas, const CString& upper)
{
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>(); l && l->strUpper == upper)
      return &e;
  return nullptr;
}

struct Segment
{
  CDPoint a, b;
};

// The line segments of primitives (lines and polyline edges).
inline std::vector<Segment> SegmentsOf(const std::vector<CSkedraEntity>& parts)
{
  std::vector<Segment> out;
  for (const CSkedraEntity& e : parts)
  {
    if (const CSkLine* l = e.As<CSkLine>())
      out.push_back({l->p1, l->p2});
    else if (const CSkPolyline* p = e.As<CSkPolyline>())
    {
      for (std::size_t i = 0; i + 1 < p->vertices.size(); ++i)
        out.push_back({p->vertices[i].p, p->vertices[i + 1].p});
      if (p->bClosed && p->vertices.size() > 2)
        out.push_back({p->vertices.back().p, p->vertices.front().p});
    }
  }
  return out;
}

// Whether two segment sets are equal within the tolerance, ignoring direction and order.
inline bool SameSegments(std::vector<Segment> a, std::vector<Segment> b, double tol)
{
  if (a.size() != b.size())
    return false;
  const auto near = [tol](const CDPoint& p, const CDPoint& q)
  { return std::fabs(p.x - q.x) <= tol && std::fabs(p.y - q.y) <= tol; };
  for (const Segment& s : a)
  {
    const auto it =
        std::find_if(b.begin(), b.end(),
                     [&](const Segment& t)
                     { return (near(s.a, t.a) && near(s.b, t.b)) || (near(s.a, t.b) && near(s.b, t.a)); });
    if (it == b.end())
      return false;
    b.erase(it);
  }
  return true;
}

} // namespace ksar::test
