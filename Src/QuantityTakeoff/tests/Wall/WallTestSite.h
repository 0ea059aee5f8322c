// Walls for the wall-facing, C.I.P and S.C.W tests: a catalogue wall type of a kind and a segment
// of a wall between two point rows, on the quantity test site.
#pragma once

#include "Site/QuantityTestSite.h"

#include "Arrays/VectorArray.h"
#include "Types.h"

#include <initializer_list>
#include <vector>

class CKsarDBRetainingWall;
class CKsarRetainingWall;
class CKsarRetainingWallBit;

namespace ksar::test
{

// A new wall type appended to the site's catalogue: kind, thickness or diameter (m) and side-pile
// or column spacing (m); its index in nIndex.
CKsarDBRetainingWall* AddWallType(CQuantityTestSite& s, LONG nKind, double dThick, double dSpace,
                                  LONG& nIndex);
// A wall with its entity and the basic rows from the first to the last point of the two rows.
CKsarRetainingWall* AddWall(CQuantityTestSite& s, std::initializer_list<CVector> upper,
                            std::initializer_list<CVector> lower);
// A segment of the wall on the wall type nIndex.
CKsarRetainingWallBit* AddSegment(CKsarRetainingWall& wall, LONG nIndex, const std::vector<CVector>& upper,
                                  const std::vector<CVector>& lower);

// A drilling-vibration zone: a closed plan rectangle x0..x1 across the wall line (y -2..4 m), under the
// site's zone item (the site's tree items must exist).
void AddZone(CQuantityTestSite& s, const char* name, double x0, double x1);

} // namespace ksar::test
