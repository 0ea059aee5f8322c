// The one leader per support level of the members drawn on a cross section.
#include "Sections/LevelLabels.h"

#include <algorithm>
#include <set>

namespace KsarDraw
{

std::vector<CLevelLabel> LevelLabels(const std::vector<CLevelMark>& marks)
{
  // The set removes repeated levels and gives the ascending order of the result; without marks the
  // result is empty.
  std::set<LONG> levels;
  for (const CLevelMark& m : marks)
    levels.insert(m.nLevel);
  std::vector<CLevelLabel> labels;
  for (LONG nLevel : levels)
  {
    std::vector<const CLevelMark*> members;
    CLevelLabel label;
    for (const CLevelMark& m : marks)
      if (m.nLevel == nLevel)
      {
        members.push_back(&m);
        // Overwritten by each member in recorded order, before the sort, so the name can belong to
        // another member than the point.
        label.strName = m.strName;
      }
    // Members with equal x keep their recorded order. For x = 10, 20, 30, 40 the index is 2, which
    // picks 30.
    std::stable_sort(members.begin(), members.end(),
                     [](const CLevelMark* a, const CLevelMark* b) { return a->point.x < b->point.x; });
    label.nCount = members.size();
    label.point = members[members.size() / 2]->point;
    label.nSide = members[members.size() / 2]->nSide;
    labels.push_back(label);
  }
  return labels;
}

} // namespace KsarDraw
