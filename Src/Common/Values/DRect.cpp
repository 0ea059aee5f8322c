// Point test and archive form of CDRect.
#include "Values/DRect.h"

#include "Archive.h"

#include <algorithm>

BOOL CDRect::PtInRect(const CDPoint& p, BOOL bInclusive) const
{
  const double yMin = std::min(top, bottom);
  const double yMax = std::max(top, bottom);
  if (bInclusive)
    return left <= p.x && p.x <= right && yMin <= p.y && p.y <= yMax;
  return left < p.x && p.x < right && yMin < p.y && p.y < yMax;
}

CArchive& operator<<(CArchive& ar, const CDRect& r)
{
  return ar << r.left << r.top << r.right << r.bottom;
}

CArchive& operator>>(CArchive& ar, CDRect& r)
{
  CDRect loaded; // a truncated stream leaves r as it was
  ar >> loaded.left >> loaded.top >> loaded.right >> loaded.bottom;
  r = loaded;
  return ar;
}
