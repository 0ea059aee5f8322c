// A point list from braces, for the plan figures and their tests.
#pragma once

#include "Arrays/DPointArray.h"

#include <initializer_list>

namespace ksar::test
{

inline CDPointArray PointList(std::initializer_list<CDPoint> list)
{
  CDPointArray points;
  for (const CDPoint& p : list)
    points.Add(p);
  return points;
}

} // namespace ksar::test
