// Queries the symbol tests share: point nearness and whether a canvas holds a given line.
#pragma once

#include "CanvasQuery.h"

#include <cmath>

namespace symbols_test
{

inline bool Near(const CDPoint& a, const CDPoint& b, double tol = 1e-9)
{
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

// Whether the canvas holds a line between the two points (either way round).
inline bool HasLine(const CSkedraBase& canvas, const CDPoint& a, const CDPoint& b)
{
  for (const CSkedraEntity* e : ksar::test::EntitiesOfKind(canvas, ESkedraKind::Line))
  {
    const CSkLine* l = e->As<CSkLine>();
    if ((Near(l->p1, a) && Near(l->p2, b)) || (Near(l->p1, b) && Near(l->p2, a)))
      return true;
  }
  return false;
}

} // namespace symbols_test
