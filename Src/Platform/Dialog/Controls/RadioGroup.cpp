// Group spans of sibling controls.
#include "Controls/RadioGroup.h"

// Finds the group by widening from index in both directions: back to a starter or the first
// sibling, forward until the next sibling is a starter. With starters at 0 and 3 among five
// siblings, index 1 gives 0 to 2 and index 4 gives 3 to 4.
CGroupSpan GroupSpanAround(const std::vector<bool>& startsGroup, int index)
{
  const int count = static_cast<int>(startsGroup.size());
  if (index < 0 || index >= count)
    return {};
  CGroupSpan span{index, index};
  while (span.first > 0 && !startsGroup[span.first])
    --span.first;
  while (span.last + 1 < count && !startsGroup[span.last + 1])
    ++span.last;
  return span;
}
