// The one leader per support level of the members drawn on a cross section.
#include "Sections/LevelLabels.h"

#include <algorithm>
#include <set>

namespace KsarDraw
{

std::vector<CLevelLabel> LevelLabels(const std::vector<CLevelMark>& marks)
{
  std::set<LONG> levels;
  for (const CLevelMark& m : marks)
    levels.insert(m.nLevel);
  std::vector<CLevelLabel> labels;
  for (LONG nLevel : levels)
  {
    std::vector<CDPoint> points;
    CLevelLabel label;
    for (const CLevelMark& m : marks)
      if (m.nLevel == nLevel)
      {
        points.push_back(m.point);
        label.strName = m.strName;
      }
    std::stable_sort(points.begin(), points.end(),
                     [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
    label.nCount = points.size();
    label.point = points[points.size() / 2];
    labels.push_back(label);
  }
  return labels;
}

} // namespace KsarDraw
