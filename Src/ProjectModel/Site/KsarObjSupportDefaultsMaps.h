// The members of a site's keyed map in map order, typed: the walk the site's operations share
// (walls, levels and their members).
#pragma once

#include "Member/SmartContainers.h"

#include "Maps.h"

#include <vector>

namespace ksar::site
{

// Every member of the map that is a T, in map order (null and other entries left out).
template <class T> std::vector<T*> MapMembers(const CMapStringToPtr& map)
{
  std::vector<T*> out;
  for (T& data : SmartItems<T>(map))
    out.push_back(&data);
  return out;
}

} // namespace ksar::site
