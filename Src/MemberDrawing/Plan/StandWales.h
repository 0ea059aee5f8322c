// The plan geometry of the members between two walls: the wale lines a strut or tie cable ends on (a
// wale's face as a segment in millimetres, and the corner rule that replaces a wale the member's
// extended axis misses) and the band outline a member leaves for the hidden-line cuts.
#pragma once

#include "Arrays/DPointArray.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "String.h"
#include "Values/DPoint.h"

#include <vector>

class CKsarObj;
class CKsarRetainingWall;
class CKsarSppStep;

namespace KsarDraw
{

// Wale faces: towards the excavation and the centre line.
inline constexpr LONG kWaleFaceExcavation = 1;
inline constexpr LONG kWaleFaceAxis = 2;

struct SWaleLine
{
  CDPoint a;
  CDPoint b;
};

// Face nFace of the wale on its wall at the level (mm); false when it cannot be placed or has no length.
bool GetWaleLine(const CKsarRetainingWall& wall, const CString& strLevelKey, const CString& strWaleKey,
                 LONG nFace, SWaleLine& out);

// The member's axis S–E (mm) extended by a quarter of its length at each end.
void GetExtendedAxis(const CDPoint& S, const CDPoint& E, CDPoint& S1, CDPoint& E1);

// When the extended axis S1–E1 does not meet the line (or there is none, bHave false), the
// excavation face of the level's wale the axis meets nearest S1 (bNearStart) or E1 replaces it.
// Returns the wall of the wale met, null when the line stays; bHave tells whether a line is there.
const CKsarRetainingWall* MeetWaleAtEnd(const CKsarObj& site, const CKsarSppStep& step,
                                        const CString& strLevelKey, const CDPoint& S1, const CDPoint& E1,
                                        int bNearStart, SWaleLine& line, bool& bHave);

// Whether a member joining the walls strWall1 and strWall2 is drawn by the call for strWallKey: the
// plans draw a level's members wall by wall in the site's wall order, so a member meeting two walls is
// drawn once, by the later of them, where it lies over both walls' wales as it did when each wall
// drew it. A wall the site does not hold leaves the member to the call for the other one.
bool IsDrawnAtWall(const CKsarObj& site, const CString& strWallKey, const CString& strWall1,
                   const CString& strWall2);

// The members a level routine visits: every member of the map in map order, or with keys the members
// get(key) finds for them in list order (keys naming nothing are passed over).
template <class T, class FGet>
std::vector<const T*> GetLevelMembers(const CMapStringToPtr& map, const CStringArray* pKeys, FGet get)
{
  std::vector<const T*> out;
  if (!pKeys)
  {
    for (const T* p : ksar::site::MapMembers<T>(map))
      out.push_back(p);
    return out;
  }
  for (INT_PTR i = 0; i < pKeys->GetSize(); ++i)
    if (const T* p = get((*pKeys)[i]))
      out.push_back(p);
  return out;
}

// The outline (mm) of the band between the offsets o1 and o2 of S–E along its right-hand normal:
// S + o1, E + o1, E + o2, S + o2 (a zero-length S–E collapses onto its points).
CDPointArray GetBandOutline(const CDPoint& S, const CDPoint& E, double o1, double o2);

} // namespace KsarDraw
