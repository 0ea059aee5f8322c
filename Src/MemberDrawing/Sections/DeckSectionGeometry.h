// The geometry of a deck on the cross section that does not draw: the girders' ends in section
// coordinates, the positions of marks repeated along a member and where the record keeps its
// bearing beams' support flags.
#pragma once

#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <vector>

class CKsarDanmyunRegularLinning;
class CVectorArray;

namespace KsarDraw
{

// A girder's axis ends on the section: the nearer end first.
struct CGirderEnds
{
  CDPoint first;
  CDPoint second;
};
// The ends of a girder from G1 to G2 (m) seen from the section's reference point P0 (plan, m): x the
// plan distance (mm), y the end's level (mm); the nearer end at negative x when P0 lies between them.
CGirderEnds GirderSectionEnds(const CDPoint& P0, const CVector& G1, const CVector& G2);
// x1 + k·step for k = 1 … ⌊length / step⌋ (at most the drawing's loop cap); none for a step that is
// not positive and finite.
std::vector<double> MarkPositions(double x1, double dLength, double dStep);
// The support flag vector of each bearing beam of the record, parallel to its bearing-beam keys: y
// is 1.0 for a beam borne by a retaining wall.
const CVectorArray& BearingFlagVectors(const CKsarDanmyunRegularLinning& record);

} // namespace KsarDraw
