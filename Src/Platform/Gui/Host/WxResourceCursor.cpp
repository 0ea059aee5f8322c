#include "Host/WxResourceCursor.h"

namespace
{
// The pick cursor over an input page's target and while a tree item is dragged.
constexpr UINT kPickCursor = 1161;
// The cross cursor of the 3-D view's picks.
constexpr UINT kCrossCursor = 1169;
} // namespace

wxCursor ResourceCursor(UINT nId)
{
  switch (nId)
  {
  case kPickCursor:
    return wxCursor(wxCURSOR_HAND);
  case kCrossCursor:
    return wxCursor(wxCURSOR_CROSS);
  default:
    return wxCursor(wxCURSOR_ARROW);
  }
}
