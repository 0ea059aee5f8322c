// The one leader per support level of the members drawn on a cross section (stiffeners, middle-pile
// stiffeners): where each level's leader stands and which section name it carries.
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <vector>

namespace KsarDraw
{

// One drawn member: its label point (section mm), its level's number and its section name.
struct CLevelMark
{
  CDPoint point;
  LONG nLevel = 0;
  CString strName;
  int nSide = 1; // the side its leader's shelf points to (+1 or -1)
};

// The leader of one level: its point, the name of the level's last recorded member and how many
// members the level has.
struct CLevelLabel
{
  CDPoint point;
  CString strName;
  size_t nCount = 0;
  int nSide = 1; // the side of the member at the point
};

// One label per level, levels ascending: a single member's point, or of several, ordered by x, the
// one at position count / 2 (the larger x of two, the middle of three).
std::vector<CLevelLabel> LevelLabels(const std::vector<CLevelMark>& marks);

} // namespace KsarDraw
