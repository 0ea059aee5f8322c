// CKsarDrawDBData: the shotcrete wall in plan: H-piles with a hatched shotcrete band between them
// against the inner flange face; the detail form adds the section leader and the thickness label.
#include "Members/KsarDrawDBData.h"

#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// A pile-list entry this close to the segment's end, or this far beyond it, ends the list.
constexpr double kListEndTol = 1e-5;
// Entries up to this far past the end are still drawn.
constexpr double kListOverrun = 5.0;

} // namespace

// Places piles by the spacing when the list is empty, otherwise by the entries, with x as the
// distance and y as the turn. The band is drawn from the previous pile once the next one is known,
// so prev must be updated after it.
void CKsarDrawDBData::DrawSoilWallShotcretePlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall,
                                                CDPoint start, CDPoint end, CDPoint dir, CDPointArray piles,
                                                int bDetail, double dScale, int bHatchOff, LONG nShortRule,
                                                int bNoPiles, int nSide)
{
  if (!pWall)
    return;
  CSkedra member = MakeChild(m_pDBDrawStd, pDom);
  CSkedra notes = MakeChild(m_pDBDrawStd, pDom);
  if (!bNoPiles)
  {
    notes.SetScaleDim(30.0 * dScale);
    member.SetLTScale(5);
  }
  SelectEnv(m_pDBDrawStd, &notes, 40);
  SelectEnv(m_pDBDrawStd, &member, 22);

  const CDBMatBeam& H = *pWall->m_pBeam;
  const double leader = 250.0 * dScale;
  double ra = dScale * H.m_dR1;
  if (ra == 0.0)
    ra = 10.0;
  double L = (end - start).GetLength() * dScale;
  if (bDetail)
    L *= 2.0;
  const double sp = dScale * pWall->m_dSpace * kMmPerM;
  const double t = dScale * pWall->m_dThick * kMmPerM;
  const bool bSpacing = IsUsableDivisor(sp) && sp > 0.0;
  const int n = bSpacing ? CountOf(L / sp, kMaxWallPlanCount) : 0;
  const double sc = bDetail ? dScale : 1.0;
  const double C = sc * (H.m_dH / 2.0 - H.m_dT2);
  const CWallPlanFrame frame = MakeWallPlanFrame(start, dir, bDetail != 0, nSide);
  // Rule for a run with no whole spacing: 0 or 1 draws the start pile. The end pile has its own
  // test below, so 0 gives both, 1 the start and 2 the end.
  const bool bPile = !bNoPiles && (n != 0 || nShortRule == 0 || nShortRule == 1);

  bool bBoard = false;
  CBoardEdges last;
  auto board = [&](const CDPoint& P, const CDPoint& Q, double k)
  {
    last = BoardEdges(frame, P, Q, k, C, t);
    // The hatch goes in before the outline and uses the same four corners; the outline is drawn
    // even with hatching off.
    if (!bHatchOff)
      member.HatchRect(last.a1, last.b1, last.b2, last.a2, "KHAT03", 1000);
    DrawBoardLines(member, last);
    bBoard = true;
  };
  auto pile = [&](const CDPoint& p, double angle, bool bDraw, bool bLeader)
  {
    SelectEnv(m_pDBDrawStd, &member, 22);
    if (bDraw)
      DrawWallPile(*this, member, H, p, angle, sc);
    if (bLeader)
      GiSiArrowExtend(&notes, p.x, p.y, leader, H.m_strName, "", 4, 0);
  };

  if (bSpacing && piles.GetSize() == 0)
  {
    const double k = sc * H.m_dT1 / 2.0;
    CDPoint prev;
    for (int j = 0; j <= n && !Beyond(j * sp, L); ++j)
    {
      const CDPoint p = frame.At(j * sp);
      pile(p, 0.0, bPile, j == 0 && bDetail && !bNoPiles);
      if (j > 0)
        board(prev, p, k);
      prev = p;
    }
    // The rest past the last whole spacing. L = 5000 at 1800 leaves 1400 after the pile at 3600;
    // the band closes it in any case, the pile at 5000 only under rule 0 or 2.
    if (Beyond(L, n * sp))
    {
      const CDPoint p = frame.At(L);
      pile(p, 0.0, !bNoPiles && (nShortRule == 0 || nShortRule == 2), false);
      board(prev, p, k);
    }
  }
  else if (bSpacing)
  {
    // Piles from the list keep the band clear by the radius as well, unlike the uniform ones
    // above.
    const double k = sc * H.m_dT1 / 2.0 + ra;
    CDPoint prev = frame.base;
    double x = 0.0;
    INT_PTR drawn = 0;
    for (; drawn < piles.GetSize() && drawn < kMaxWallPlanCount; ++drawn)
    {
      const CDPoint entry = piles.GetAt(drawn);
      // Leaves the loop rather than skipping the entry, so the list must be in ascending order.
      // For L = 6000 an entry at 6000 ends it, one at 6003 is still drawn and one at 6006 ends it.
      if (std::fabs(entry.x - L) < kListEndTol || entry.x > L + kListOverrun)
        break;
      x = entry.x;
      const CDPoint p = frame.At(x);
      pile(p, QuadrantPileAngle(entry.y), bPile, drawn == 0 && bDetail);
      if (drawn > 0 || x > 0.0)
        board(prev, p, k);
      prev = p;
    }
    // If the first entry already ended the list, drawn is 0 and no band is drawn at all. A last
    // pile past the end needs no closing band either.
    if (drawn > 0 && L > x)
      board(prev, frame.At(L), k);
  }

  if (bDetail && bBoard)
  {
    CString label;
    // Dividing by the scale restores the real thickness before the change to centimetres: 0.1 m at
    // scale 0.5 is t = 50, then 100 mm, and reads 10cm.
    label.Format("숏크리트(t=%.0fcm)", t / dScale * kCmPerMm);
    // Steps back half a spacing against the run from the last band's edge, which puts the arrow
    // near the middle of a full bay.
    GiSiArrowExtend(&notes, last.b1.x - frame.s * sp / 2.0, last.b1.y + t / 2.0, leader, label, "", 7, 0);
  }
  FinishWallPlan(pDom, member, &notes, frame, dir, !bDetail);
}
