// The parts the two earth-anchor side views share: the label canvas's scale and the leader sizes, the
// bore hole, the angle mark, the detail wall, the length chain on the turned label canvas, the
// tendons, the strand ends beyond the head and the bond zone of repeated load-bearing units. Every
// offset is written in the anchor's side frame, so a left-pointing figure mirrors the right one.
#pragma once

#include "Members/Anchors/AnchorFrame.h"

#include "Skedra/Skedra.h"
#include "String.h"
#include "Types.h"

#include <initializer_list>

class CKsarDBAnchor;
class CKsarDBDrawStd;
class CKsarDrawDBData;

namespace KsarDraw
{

// The sizes of one side view.
struct SAnchorSide
{
  CSideFrame frame;
  double dAngle = 0.0;  // installation angle A, degrees below the horizontal
  double dCos = 1.0;    // cos A
  double dTan = 0.0;    // tan A, only when bSloped
  bool bSloped = false; // cos A is usable: the band, strands, bond zone and wedge can be drawn
  double dSZ = 100.0;   // leader length
  double dCUT = 250.0;  // cut-mark overshoot
  double dSL = 1.0;     // the label canvas's dimension scale after the set-up

  // The point where the strand at offset t meets the vertical wall line through the head point.
  CDPoint WallPoint(double t) const { return frame.Origin() + CDPoint(0.0, t / dCos); }
  // The horizontal offset of a leader direction code: the right code, or the left one.
  LONG Code(LONG nRight, LONG nLeft) const { return frame.IsRight() ? nRight : nLeft; }
};

// The frame and the sizes of the anchor at pt, and the label canvas's dimension scale: 20 unscaled,
// 150·20/S with bScaled and bLarge (the leaders then half as long), kept otherwise or with bKeep.
SAnchorSide MakeAnchorSide(const CKsarDBAnchor& anchor, CDPoint pt, int bRight, int bScaled, int bLarge,
                           int bKeepDimScale, const CSkedra& F, CSkedra& L);

// The anchor record at the index in the entry object's catalogue, or null.
const CKsarDBAnchor* FindAnchor(const CKsarDBDrawStd* pStd, LONG nAnchor);
// Whether the record's angle and the lengths are finite: a damaged value draws nothing at all.
bool IsDrawableAnchor(const CKsarDBAnchor& anchor, std::initializer_list<double> lengths);

// The bore hole: a band 200 wide from the wall line to its far end square to the axis at s = dLength;
// with bAxis also the axis line from the head point. Nothing when cos A is not usable.
void DrawBoreBand(CSkedra& F, const SAnchorSide& side, double dLength, bool bAxis);

// The angle mark at P: a horizontal line 20 × scale towards the member's side, the arc of radius
// 5 × scale from the horizontal to the member and the text of |angle| 10 × scale beyond P. dRightSweep
// is the arc's sweep (degrees) of the right-pointing figure; the left one sweeps its mirror.
void DrawAngleMark(CSkedra& L, const CSideFrame& frame, const CDPoint& P, double dScale, double dRightSweep);

// The wall of the detail form: its faces dWall (0: 300) apart on the member's side from dHeight
// above to dHeight below the head point, cut marks (environment 56) at both ends overshooting by
// dCut, and the inner flange faces 14 inside (environment 38).
void DrawDetailWall(const CKsarDBDrawStd* pStd, CSkedra& F, const CSideFrame& frame, double dHeight,
                    double dWall, double dCut);

// Two chained lengths along the member from the head point, above it: what L holds is merged into F
// first, then the chain is drawn on L, turned onto the member and merged.
void DrawLengthChain(CSkedra& F, CSkedra& L, const CSideFrame& frame, double dFirst, const CString& strFirst,
                     double dSecond, const CString& strSecond);

// The strand offsets of the two tendons, outer upper to outer lower.
inline constexpr double kStrandOffsets[4] = {45.0, 35.0, -35.0, -45.0};

// The four strands from the wall line to the plane s = dFree.
void DrawFreeTendons(CSkedra& F, const SAnchorSide& side, double dFree);
// The four strands from the wall line back to the plane s = −dHead, each tendon's ends joined.
void DrawHeadStrands(CSkedra& F, const SAnchorSide& side, double dHead);

// The two styles of the bond zone.
enum class EBondStyle : int
{
  Civil = 0,       // arcs drawn from their far point, B mark with four or more units, rounded end
  Construction = 1 // arcs drawn from the strand, B mark with three or more units, looped end
};

// The bond zone from s = dFree: straights, the gathering arcs with mark C, the first clamp, the
// repeated units with their clamps and mark B, the last unit with mark A and the end. Civil: the
// grouting hose on the axis; construction: the centre tube from the head point. Marks only with
// bDetail (into L, merged). The unit count is (dBond − 460) / 620, at least 1.
void DrawBondZone(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& F, CSkedra& L,
                  const SAnchorSide& side, double dFree, double dBond, bool bDetail, EBondStyle eStyle);

} // namespace KsarDraw
