// The arrowhead of a hand-made section mark.
#include "Members/Connections/SectionMarkTriangle.h"

namespace KsarDraw
{

// Draws the arrowhead's base, flanks and centre line, then hatches the half towards side; C is
// passed twice because the half is a triangle and HatchRect takes four corners.
void DrawSectionMarkTriangle(CSkedra& c, const CDPoint& C, const CDPoint& dir, const CDPoint& side, double k,
                             double dApex)
{
  const CDPoint a = C - (k / 2.0) * side, b = C + (k / 2.0) * side, apex = C + dApex * dir;
  c.LineTo(a.x, a.y, b.x, b.y, -1);
  c.LineTo(a.x, a.y, apex.x, apex.y, -1);
  c.LineTo(b.x, b.y, apex.x, apex.y, -1);
  c.LineTo(C.x, C.y, apex.x, apex.y, -1);
  c.HatchRect(C, b, apex, C, "KHAT02", 1.0);
}

} // namespace KsarDraw
