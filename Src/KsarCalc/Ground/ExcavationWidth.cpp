// The clear width of a design section's pit.
#include "Ground/ExcavationWidth.h"

#include "Section/KsarDanmyun.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>

double GetExcavationWidth(const CKsarDanmyun& section, const CKsarRetainingWall& wall)
{
  if (section.IsDanilDanmyun())
    return 0.0;
  return std::max(0.0, section.GetLength() - 2 * wall.GetWidthSidePile(1));
}
