// The frame and shared pieces of the wall plans.
#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Root/KsarDataStd.h"

#include "Plane/RotateOffset.h"
#include "QnBaseDrawStd.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <cmath>

namespace KsarDraw
{

// Supplies the frame that wall plans are drawn in, the shared pieces drawn in it, and the closing
// step that turns and merges the result. A plan makes its frame first, draws along x using the run
// sign s and the side sign g, and calls FinishWallPlan last. Only a negative dir.x gives s = −1,
// so a vertical direction runs towards +x. The finish must see the same frame and direction,
// because it undoes the sign of s when it turns the canvas.
CWallPlanFrame MakeWallPlanFrame(const CDPoint& base, const CDPoint& dir, bool bDetail, int nSide,
                                 bool bRunFromDirection)
{
  CWallPlanFrame frame;
  frame.base = base;
  frame.bDetail = bDetail;
  frame.s = (!bDetail || bRunFromDirection) && dir.x < 0.0 ? -1.0 : 1.0;
  frame.g = !bDetail && nSide != 0 ? -1.0 : 1.0;
  return frame;
}

bool Beyond(double a, double b)
{
  return a > b && !NearlyEqual(a, b);
}

double EarthPanPileAngle(double y)
{
  return CKsarDataStd::GetBetaAngleReCalc(std::fabs(y)) - 90.0;
}

double QuadrantPileAngle(double y)
{
  const double a = std::fabs(y);
  for (const double quarter : {90.0, 180.0, 270.0, 360.0})
  {
    // Both bounds are strict and the upper one is subtracted, so results lie between −90 and 0: 30
    // and 120 both give −60, while 90 fits no interval and falls through to 0.
    if (a > quarter - 90.0 && a < quarter)
      return a - quarter;
  }
  return 0.0;
}

CBoardEdges BoardEdges(const CWallPlanFrame& frame, const CDPoint& P, const CDPoint& Q, double k,
                       double dOffset, double t)
{
  const CDPoint a(P.x + k * frame.s, P.y);
  const CDPoint b(Q.x - k * frame.s, Q.y);
  // Both edges start as copies of the shortened pile line because the offset calls below move
  // their points in place. With dOffset 100 and t 60 the edges lie 100 and 40 off the line, and g
  // flips both to the other side.
  CBoardEdges board{a, b, a, b};
  GetXyOffsetSegment(board.a1, board.b1, frame.g * dOffset);
  GetXyOffsetSegment(board.a2, board.b2, frame.g * (dOffset - t));
  return board;
}

void DrawBoardLines(CSkedra& dom, const CBoardEdges& board)
{
  dom.LineTo(board.a1, board.b1);
  dom.LineTo(board.a1, board.a2);
  dom.LineTo(board.b1, board.b2);
  dom.LineTo(board.a2, board.b2);
}

void DrawWallPile(CKsarDrawDBData& figures, CSkedra& dom, const CDBMatBeam& section, const CDPoint& point,
                  double dAngle, double dScale)
{
  figures.DrawDataBaseHSteel(&dom, 0, section.m_nID, point, dAngle, 1, dScale, 0, 0);
}

void DrawBox(CSkedra& dom, double x0, double y0, double x1, double y1)
{
  dom.LineTo(x0, y0, x1, y0);
  dom.LineTo(x1, y0, x1, y1);
  dom.LineTo(x1, y1, x0, y1);
  dom.LineTo(x0, y1, x0, y0);
}

void DrawGroutRing(CSkedra& dom, const CWallPlanFrame& frame, const std::vector<CDPoint>& centres, double D,
                   double r, bool bHatch)
{
  if (!IsUsableDivisor(D) || !(r > 0.0))
    return;
  // rho is the centre distance at which column and pile touch, and beta the angle that puts the
  // column D/2 along the run. D = 400 and r = 50 give rho = 250 and a step of (200, −150), or
  // (−200, 150) for s = −1. The column touches the second pile as well when the centres are D
  // apart.
  const double rho = D / 2.0 + r;
  const double beta = std::acos(D / 2.0 / rho);
  const double a = frame.s > 0.0 ? -beta : 180.0 * kRadiansPerDegree - beta;
  const CDPoint step(rho * std::cos(a), rho * std::sin(a));
  // Written as i + 1 < size so that an empty list does not wrap the unsigned count; n centres give
  // n − 1 columns.
  for (std::size_t i = 0; i + 1 < centres.size(); ++i)
  {
    const CDPoint c = centres[i] + step;
    dom.Circle(c, r);
    if (!bHatch)
      continue;
    // Each strip is a four-cornered slice between two angles, mirrored about the column's x axis,
    // from 10° round to 180°.
    for (int j = 1; j < 18; ++j)
    {
      const double a0 = 10.0 * j * kRadiansPerDegree;
      const double a1 = 10.0 * (j + 1) * kRadiansPerDegree;
      dom.HatchRect(CDPoint(c.x + r * std::cos(a0), c.y + r * std::sin(a0)),
                    CDPoint(c.x + r * std::cos(a1), c.y + r * std::sin(a1)),
                    CDPoint(c.x + r * std::cos(a1), c.y - r * std::sin(a1)),
                    CDPoint(c.x + r * std::cos(a0), c.y - r * std::sin(a0)), "KHAT03", 1000);
    }
  }
}

void DrawWaleBand(CSkedra& dom, const CWallPlanFrame& frame, const CDBMatBeam& section, double x0, double x1,
                  double dScale)
{
  const double H = section.m_dH;
  const double t2 = section.m_dT2;
  // Offsets from the pile line before scaling: H = 300 and t2 = 15 give 0, 150, 165, 435 and 450,
  // so the member starts half its depth away from the line.
  for (const double y : {0.0, H / 2.0, H / 2.0 + t2, 1.5 * H - t2, 1.5 * H})
    dom.LineTo(x0, frame.base.y + dScale * y, x1, frame.base.y + dScale * y);
}

void DrawBarDot(const CKsarDBDrawStd* pStd, CSkedra& dom, const CDPoint& point, double K)
{
  CQnBaseDrawStd::InsertMivarBlock(&dom, "CSBSEC1", point, K, 0.0, 0,
                                   pStd ? pStd->m_pPelmoOptionStd : nullptr);
}

void FinishWallPlan(CSkedra* pDom, CSkedra& member, CSkedra* pNotes, const CWallPlanFrame& frame,
                    const CDPoint& dir, bool bTurn)
{
  // A run drawn towards −x already points backwards, so it is turned by the opposite direction:
  // dir (−1, 0) becomes (1, 0) and the figure stays as drawn.
  const CDPoint turn = frame.s < 0.0 ? -dir : dir;
  if (bTurn)
    member.Rotate(frame.base, turn);
  // Merged after the turn, so the notes are not rotated and must already be placed in final
  // coordinates.
  if (pNotes)
    member << *pNotes;
  Merge(pDom, member);
}

} // namespace KsarDraw
