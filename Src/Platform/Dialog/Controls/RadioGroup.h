// The group rule of dialog controls: a group starts at a control with the group style (or at the
// first sibling) and runs up to the next control with the group style, in creation order.
#pragma once

#include <vector>

struct CGroupSpan
{
  int first = -1; // index of the group's first control; -1 for an index outside the list
  int last = -1;  // index of its last control
};

// The group holding the sibling at index, given for each sibling in creation order whether it has
// the group style.
CGroupSpan GroupSpanAround(const std::vector<bool>& startsGroup, int index);
