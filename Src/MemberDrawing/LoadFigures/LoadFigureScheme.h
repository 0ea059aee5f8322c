// The shared scheme of the deck load figures: a figure stands at a fixed size (the member 5000
// units long, one girder spacing 2000 units wide), so the symbols below are drawn in those units and
// only texts carry the real values. The y axis points up.
#pragma once

#include "Skedra/Skedra.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <vector>

class CKsarDBDrawStd;

namespace KsarDraw::LoadScheme
{

// Drawn length of the member and drawn pitch of the main girders.
inline constexpr double kMemberLength = 5000.0;
inline constexpr double kGirderPitch = 2000.0;

// Finite and positive: a governing length or spacing a figure may be drawn for. Any other value
// would put infinite coordinates into the canvas, so the figure draws nothing.
bool IsDrawable(double value);

// The head of an arrow at its tip, pointing back from the direction u (unit, tip towards tail):
// the lines from the tip to the two base corners, left one first, and the base line.
void ArrowHead(CSkedra& c, const CDPoint& tip, const CDPoint& u, double dLength, double dHalfWidth);
// A downward point load with its tip at (x, y0): the shaft up to y0 + dShaft and a 200 × 200 head.
void LoadArrow(CSkedra& c, double x, double y0, double dShaft);
// A pin support at (x, 0): legs of dLeg at 315° and 225°, closed between their ends.
void PinSupport(CSkedra& c, double x, double dLeg);
// A roller at (x, 0): the circle of radius r below it.
void RollerSupport(CSkedra& c, double x, double r);
// The beam from (0, 0) to (5000, 0) on a pin (legs 300) and a roller (radius 150).
void SimpleBeam(CSkedra& c);
// The uniform load over the beam: the load line at 500 and five arrows down to the beam.
void UniformLoad(CSkedra& c);
// The hollow moving-load arrow from apex A towards B with the text "이동하중".
void MovingLoadArrow(CSkedra& c, const CDPoint& a, const CDPoint& b);

// A leader onto a member's face at (xFace, y): its arrow on the face, the rise out to xKnee, then a
// shelf with the text.
void MemberLeader(CSkedra& c, double xFace, double xKnee, double y, const CString& text);
// The deck cross-section: nGirders I girders from x 0 at the girder pitch with the leader "주형보"
// at girder nLeader, the plates between them and "복공판" on plate nTextPlate.
void DeckSection(CSkedra& c, int nGirders, int nLeader, int nTextPlate);
// Starts a chain on the side at the point, on row 0 with an empty title.
void ChainStart(CSkedra& dim, const char* side, double x, double y);
// The girder-spacing chain under the deck: nSteps steps of the pitch with the spacing in metres.
void GirderSpacingChain(CSkedra& dim, int nSteps, double dSpacingMm);

// One wheel of a wheel figure: its drawn x and its label.
struct SWheel
{
  double x;
  CString strLabel;
};
// One side of a side table: the gap (mm) and the label of each of the six entries.
struct SWheelSide
{
  double gaps[6];
  const char* labels[6];
};
// The wheels of one side: the cumulative distance D (mm) grows by entry k mod 6; a wheel stands at
// xc + nSign·D·s while D is within dLimit (or below it when bInclusive is false).
std::vector<SWheel> PlaceSide(double xc, int nSign, double s, const SWheelSide& side, double dLimit,
                              bool bInclusive);
// The wheel arrow on the deck top: tip at (x, 300), shaft of dShaft, label at (x, 1400).
void WheelArrow(CSkedra& c, const SWheel& wheel, double dShaft);
// The shaft of a rear-wheel label of the side tables: "P24r" 1000, "P18r" 600, "P13.5r" 400.
double WheelShaft(const CString& strLabel);

// The wheel chain on the top side from the leftmost wheel at height y: one step per neighbouring
// pair, left to right, with its length in metres at the deck scale s. Nothing without wheels.
void WheelChain(CSkedra& dim, std::vector<SWheel> wheels, double y, double s);

// The ordinate under one wheel of an influence triangle: the crossing with the base and with the
// slope.
struct SOrdinate
{
  CDPoint base;
  CDPoint slope;
};
// The triangle of the girder at xc with its base at y0 and its apex 500 below; returns, for each
// wheel over it, the ordinate line drawn (in the wheels' order).
std::vector<SOrdinate> InfluenceTriangle(CSkedra& c, double xc, double y0, const std::vector<SWheel>& wheels);

// A "%.3f" text of a value.
CString Fixed3(double value);

} // namespace KsarDraw::LoadScheme
