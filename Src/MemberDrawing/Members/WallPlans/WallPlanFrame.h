// The frame every wall plan is drawn in: the piles run along x from the segment's start point (the
// base), towards −x in the plan form when the direction points to −x (run sign s), the boards or
// bands on the side chosen by the side sign g; the plan form is turned onto the direction at the end.
// The pieces the wall types share are drawn in this frame: boards moved off the pile line, the pile
// and its leader, the grout columns between piles and the wale band.
#pragma once

#include "Types.h"
#include "Values/DPoint.h"

#include <vector>

class CDBMatBeam;
class CDPointArray;
class CKsarDBDrawStd;
class CKsarDrawDBData;
class CSkedra;

namespace KsarDraw
{

// More piles, columns, panels or dots than this on one segment is a damaged record.
inline constexpr int kMaxWallPlanCount = 10000;

struct CWallPlanFrame
{
  CDPoint base;   // the segment's start point
  double s = 1.0; // run sign: +1 along +x, −1 along −x
  double g = 1.0; // side sign: +1 boards to the right of the run, −1 to the left
  bool bDetail = false;

  // The point d along the run from the base.
  CDPoint At(double d) const { return CDPoint(base.x + s * d, base.y); }
};

// The frame of a segment: s = +1 in the detail form unless bRunFromDirection, otherwise −1 for a
// direction with a negative x; g = +1 in the detail form, −1 in the plan form for a non-zero side.
CWallPlanFrame MakeWallPlanFrame(const CDPoint& base, const CDPoint& dir, bool bDetail, int nSide,
                                 bool bRunFromDirection = false);

// a lies beyond b beyond the relative tolerance of NearlyEqual.
bool Beyond(double a, double b);

// The pile-list angle of the earth pan: the plan angle |y| turned to a drawing angle less 90.
double EarthPanPileAngle(double y);
// The pile-list angle of the other walls: |y| less the quarter turn below it, 0 on a quarter turn
// and from 360 on.
double QuadrantPileAngle(double y);

// The two long edges of a board between the pile points P and Q: the segment P + s·k … Q − s·k
// moved sideways by g·dOffset (edge 1) and by g·(dOffset − t) (edge 2).
struct CBoardEdges
{
  CDPoint a1, b1; // edge 1
  CDPoint a2, b2; // edge 2
};
CBoardEdges BoardEdges(const CWallPlanFrame& frame, const CDPoint& P, const CDPoint& Q, double k,
                       double dOffset, double t);
// The board's four lines: edge 1, the starts, the ends, edge 2.
void DrawBoardLines(CSkedra& dom, const CBoardEdges& board);

// The H-pile of the section at the point on the canvas in its current environment (× dScale).
void DrawWallPile(CKsarDrawDBData& figures, CSkedra& dom, const CDBMatBeam& section, const CDPoint& point,
                  double dAngle, double dScale);

// The closed rectangle x0…x1 × y0…y1 as four lines.
void DrawBox(CSkedra& dom, double x0, double y0, double x1, double y1);

// The grout columns of radius r between consecutive centres (D the pile diameter): each the first
// centre of a pair moved D/2 along the run and to the right of it until it touches both piles.
// bHatch hatches each column in 17 strips ("KHAT03"). Nothing for a diameter that is not usable.
void DrawGroutRing(CSkedra& dom, const CWallPlanFrame& frame, const std::vector<CDPoint>& centres, double D,
                   double r, bool bHatch);

// The wale band of the detail form from x0 to x1: the pile line and the outline of a member of the
// section's depth against the flanges (× dScale).
void DrawWaleBand(CSkedra& dom, const CWallPlanFrame& frame, const CDBMatBeam& section, double x0, double x1,
                  double dScale);

// The bar dot "CSBSEC1" at the point, block scale K.
void DrawBarDot(const CKsarDBDrawStd* pStd, CSkedra& dom, const CDPoint& point, double K);

// Turns the member canvas of the plan form onto the direction about the base (the direction negated
// for s = −1), merges the notes into it and the member canvas into the caller's canvas.
void FinishWallPlan(CSkedra* pDom, CSkedra& member, CSkedra* pNotes, const CWallPlanFrame& frame,
                    const CDPoint& dir, bool bTurn);

} // namespace KsarDraw
