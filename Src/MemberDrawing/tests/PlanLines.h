// Whether a canvas holds a line between two points (either way round), for the plan-figure tests;
// with the plan point lists of the model tests.
#pragma once

#include "CanvasQuery.h"
#include "Fixture/PointRows.h"

#include "Skedra/SkedraBase.h"

namespace ksar::test
{

inline bool HasLine(const CSkedraBase& dom, const CDPoint& a, const CDPoint& b, double tol = 1e-6)
{
  for (const Segment& s : SegmentsOf(AllParts(dom)))
    if (((s.a - a).GetLength() < tol && (s.b - b).GetLength() < tol) ||
        ((s.a - b).GetLength() < tol && (s.b - a).GetLength() < tol))
      return true;
  return false;
}

} // namespace ksar::test
