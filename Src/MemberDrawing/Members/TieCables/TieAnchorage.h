// The anchorage of a tie cable by its type name: the length e from the bearing plate outward (nut
// and projecting cable end) and the nut length n, both mm at full size.
#pragma once

#include "String.h"

namespace KsarDraw
{

struct STieAnchorage
{
  double e = 0.0;
  double n = 0.0;
};

// The row of the exact, case-sensitive type name ("F100T"); {0, 0} for any other name.
STieAnchorage GetTieAnchorage(const CString& typeName);

} // namespace KsarDraw
