// Fitting a view window into a client area.
#include "ViewMapping.h"

#include <algorithm>
#include <cmath>

CSkedraViewMapping CSkedraViewMapping::Fit(const CDRect& window, int cx, int cy)
{
  const double width = std::fabs(window.right - window.left);
  const double height = std::fabs(window.bottom - window.top);
  CSkedraViewMapping m;
  const bool byWidth = width > 0.0 && cx > 0;
  const bool byHeight = height > 0.0 && cy > 0;
  if (byWidth && byHeight)
    m.dScale = std::min(cx / width, cy / height);
  else if (byWidth)
    m.dScale = cx / width;
  else if (byHeight)
    m.dScale = cy / height;
  if (!std::isfinite(m.dScale) || m.dScale <= 0.0)
    m.dScale = 1.0;
  const CDPoint centre = window.GetCenter();
  m.dOriginX = centre.x - std::max(cx, 0) / (2.0 * m.dScale);
  m.dOriginY = centre.y + std::max(cy, 0) / (2.0 * m.dScale);
  return m;
}

CDRect MakeViewWindow(const CDPoint& centre, double dScale, int cx, int cy)
{
  const double halfWidth = std::max(cx, 0) / (2.0 * dScale);
  const double halfHeight = std::max(cy, 0) / (2.0 * dScale);
  return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}
