// Opt-in earthwork and grouting pieces of the tiny project: an excavation between two walls inside
// the ground model of AddGroundModel, cut into ordered earthwork sections with their ground lines and
// soil-class areas, and a grouting zone split by strata into quantity lines.
#pragma once

#include "TwinVector.h"
#include "Values/DPoint.h"
#include "Types.h"

class CKsarObj;
class CKsarGrouting;
class CKsarRetainingWall;
class CKsarTogongDanmyun;
class CVector;

namespace ksar::test {

// A polyline of one horizontal segment from x0 to x1 at height y (plane of a cut, mm).
CTwinVectorArray LevelLine(double x0, double x1, double y);
// The wall's upper basic points become a and b.
void SetWallUpper(CKsarRetainingWall* pWall, const CVector& a, const CVector& b);
// A cut 10 m wide and 5 m deep (mm): ground at 0, designed surface at -5000, soil down to -2000,
// weathered rock down to -8000 (below the excavation), soft rock down to -9000.
void FillLayeredCut(CKsarTogongDanmyun& sec);

// A wall side of the section: the record of the wall with the key, standing at x (mm) from its toe
// at dToe up to the ground level 0.
void AddWallSide(CKsarTogongDanmyun& sec, const char* strKey, double x, double dToe = -6000.0);
// Section n of a site over the layered cut between walls "W1" at 0 and "W2" at 10 m (entered right
// to left with bReversed): named "S<n>", range 20 m, linked to section n - 1.
CKsarTogongDanmyun* AddLayeredCutSection(CKsarObj& site, LONG n, bool bReversed = false);

// The excavation: a south wall from (1, 1) to (7, 1) and a north wall from (7, 3) to (1, 3) (plan, m),
// tops at the ground (50 m), bottoms at the excavation level 45 m.
inline constexpr double kExcavationTop = 50.0;
inline constexpr double kExcavationBottom = 45.0;
void AddExcavationWalls(CKsarObj& site);

// Where CutEarthworkSections cuts: the first slice line through a and b (plan, m) and the walls'
// top and excavation levels (m).
struct CEarthworkCut
{
  CDPoint a;
  CDPoint b;
  double dTop = 0.0;
  double dBottom = 0.0;
};

// Cuts the walls of the site with parallel slice lines across them, dStep (m) apart from the cut's
// first line, through the site's slicing (first slice line, offset family, slice lines against the
// walls); each slice between two walls becomes an earthwork section in slice order (index, station =
// x, interval dStep, wall points, side records) whose seven ground lines come from the root's first
// geological column (layer bottoms, ground top, the excavation level as designed surface and
// dWaterEL as water). Returns the number of sections made.
LONG CutEarthworkSections(CKsarObj& site, double dStep, double dWaterEL, const CEarthworkCut& cut);
// The same across AddExcavationWalls' walls from x = 1.5 m.
LONG CutEarthworkSections(CKsarObj& site, double dStep, double dWaterEL);

// The take-off's pass over each section: one earthwork area per stratum area that reaches the
// excavation (its soil class, m²), then the bottom-line lengths per soil class.
void ComputeEarthworkAreas(CKsarObj& site);

// A grouting zone of the catalogue's first grouting type outside the south wall (plan y = 0.5 m), from
// the ground down to dLowerEL, its row-1 columns laid, split by strata; then one quantity line per
// piece in the site's work list (piece length along the wall, heights at its two ends, the type's
// spacing and name), computed. Returns the zone.
CKsarGrouting* AddSplitGroutingWithQuantities(CKsarObj& site, double dLowerEL);

} // namespace ksar::test
