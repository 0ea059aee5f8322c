// The developed boundaries of a grouting zone on the elevation: the zone's wall and its offset in the
// wall-key list, the stations of its boundary points along the wall line and its upper and lower
// boundaries as (station, level) lists in millimetres.
#pragma once

#include "Arrays.h"
#include "Arrays/DPointArray.h"
#include "Values/DPoint.h"

#include <optional>
#include <vector>

class CKsarGrouting;
class CKsarObj;
class CKsarRetainingWall;

namespace KsarDraw
{

struct CDevelopedZone
{
  const CKsarRetainingWall* pWall = nullptr;
  double dOffset = 0.0; // mm
  CDPointArray upper;   // (station, level) mm, ordered by station
  CDPointArray lower;
};

// The zone's wall in the list with its offset and the zone's developed boundaries at the stations of
// all its boundary points (bEndsOnly: of each row's first and last point). Empty when the zone's
// wall is not in the list, or the two boundaries are empty or of different lengths.
std::optional<CDevelopedZone> DevelopZone(const CKsarObj& site, const CStringArray& keys,
                                          const CKsarGrouting& zone, bool bEndsOnly = false);

} // namespace KsarDraw
