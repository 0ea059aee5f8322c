// CKsarDrawDBData: the earth-pan wall in plan: H-piles at the spacing with lagging boards between
// them against the inner flange face; the detail form adds the leaders, the grout columns and chains.
#include "Members/KsarDrawDBData.h"

#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "ProgramSettingMng.h"
#include "Skedra/Skedra.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// Grout columns of the detail form: radius and pitch at scale 1.
constexpr double kGroutRadius = 500.0;
// The pitch is less than the 1000 diameter, so neighbouring columns overlap by 200 at scale 1.
constexpr double kGroutPitch = 800.0;

// The grout columns behind the far flange line, hatched unless bHatchOff, and their TOP chain.
void DrawEarthPanGrout(CSkedra& member, CSkedra& notes, const CWallPlanFrame& frame, double L, double H,
                       double dScale, int bHatchOff)
{
  const double R = kGroutRadius * dScale;
  const double G = kGroutPitch * dScale;
  // A zero scale makes the pitch zero, so this leaves before the division by G.
  if (!IsUsableDivisor(G))
    return;
  const int m = CountOf(L / G, kMaxWallPlanCount);
  // The m pitches are centred on the run, with half the rest at each end: L = 5000 with six
  // pitches of 800 leaves 200, so the first centre stands 100 in. The loop then draws m + 1
  // columns.
  const CDPoint first(frame.base.x + (L - G * m) / 2.0, frame.base.y + dScale * H / 2.0 + R);
  for (int i = 0; i <= m; ++i)
  {
    const CDPoint c(first.x + G * i, first.y);
    member.Circle(c, R);
    if (bHatchOff)
      continue;
    // Half the side of the square inscribed in the circle, so the hatch corners lie on the
    // outline: R = 500 gives about 353.6.
    const double q = R * std::sqrt(0.5);
    member.HatchRect(CDPoint(c.x + q, c.y + q), CDPoint(c.x - q, c.y + q), CDPoint(c.x - q, c.y - q),
                     CDPoint(c.x + q, c.y - q), "KHAT04", 100);
  }
  notes.SetDirection("TOP");
  notes.DimMoveTo(first.x, first.y + 0.2 * R, 0, "", 0, 1, 0);
  // The chain shows two pitches as a sample, whatever m is. Dividing by the scale makes the text
  // state the unscaled pitch.
  for (int i = 0; i < 2; ++i)
    notes.DimLineTo(G, 0, CProgramSettingMng::Comma(G / dScale), 1);
}

} // namespace

// An empty piles list places piles at the wall's spacing from the start. Otherwise an entry's x is
// the distance along the run and its y gives the turn through EarthPanPileAngle.
void CKsarDrawDBData::DrawSoilWallEarthPanPlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall,
                                               CDPoint start, CDPoint end, CDPoint dir, CDPointArray piles,
                                               int bDetail, double dScale, int bHatchOff, LONG nShortRule,
                                               int bGrout, int bNoPiles, int nSide, LONG)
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
  SelectEnv(m_pDBDrawStd, &member, 16);

  const CDBMatBeam& H = *pWall->m_pBeam;
  const double leader = 250.0 * dScale;
  double ra = dScale * H.m_dR1;
  // A section without a radius still gets a clearance of 10, which is not scaled.
  if (ra == 0.0)
    ra = 10.0;
  double L = (end - start).GetLength() * dScale;
  if (bDetail)
    L *= 2.0;
  const double sp = dScale * pWall->m_dSpace * kMmPerM;
  const double t = dScale * pWall->m_dThick * kMmPerM;
  // Guards the division below and both placement branches: without a usable spacing, neither piles
  // nor boards are placed.
  const bool bSpacing = IsUsableDivisor(sp) && sp > 0.0;
  const int n = bSpacing ? CountOf(L / sp, kMaxWallPlanCount) : 0;
  const double sc = bDetail ? dScale : 1.0;
  // Distance from the pile's centre line to the inner flange face, where the boards bear: m_dH =
  // 300 and m_dT2 = 15 give 135 at scale 1.
  const double C = sc * (H.m_dH / 2.0 - H.m_dT2);
  const double k = sc * H.m_dT1 / 2.0 + ra;
  const CWallPlanFrame frame = MakeWallPlanFrame(start, dir, bDetail != 0, nSide);
  // With no whole spacing in the run, nShortRule decides: 0 or 1 draws the piles, another value
  // leaves them out while the boards stay.
  const bool bPile = !bNoPiles && (n != 0 || nShortRule == 0 || nShortRule == 1);
  const bool bLeader = bDetail && !bNoPiles;

  bool bBoard = false;
  // Keeps the edges of the latest board, which the thickness label is placed from after the loops.
  CBoardEdges last;
  auto board = [&](const CDPoint& P, const CDPoint& Q, double kk)
  {
    last = BoardEdges(frame, P, Q, kk, C, t);
    DrawBoardLines(member, last);
    bBoard = true;
  };
  auto pile = [&](const CDPoint& p, double angle, bool bFirst)
  {
    SelectEnv(m_pDBDrawStd, &member, 16);
    if (bPile)
      DrawWallPile(*this, member, H, p, angle, sc);
    if (bFirst && bLeader)
      GiSiArrowExtend(&notes, p.x, p.y, leader, H.m_strName, "", 4, 0);
  };

  if (bSpacing && piles.GetSize() == 0)
  {
    CDPoint prev;
    // Both ends count, so n spacings give n + 1 piles. L = 5000 at a spacing of 1800 puts piles at
    // 0, 1800 and 3600; the rest up to 5000 gets a board without an end pile.
    for (int j = 0; j <= n && !Beyond(j * sp, L); ++j)
    {
      const CDPoint p = frame.At(j * sp);
      pile(p, 0.0, j == 0);
      if (j > 0)
        board(prev, p, k);
      prev = p;
    }
    if (Beyond(L, n * sp))
      board(prev, frame.At(L), k);
  }
  else if (bSpacing)
  {
    // Starting at the base lets a first pile that stands off the start have a board leading up to
    // it; one at distance 0 gets none.
    CDPoint prev = frame.base;
    double x = 0.0;
    for (INT_PTR i = 0; i < piles.GetSize() && i < kMaxWallPlanCount; ++i)
    {
      x = piles.GetAt(i).x;
      const CDPoint p = frame.At(x);
      pile(p, EarthPanPileAngle(piles.GetAt(i).y), i == 0);
      if (i > 0 || x > 0.0)
        board(prev, p, k);
      prev = p;
    }
    if (L - x > 0.5)
      board(prev, frame.At(L), sc * H.m_dT1 / 2.0);
  }

  if (bDetail)
  {
    // The edges in last mean something only once a board has been drawn.
    if (bBoard)
    {
      CString label;
      label.Format("토류판(t=%.0fmm)", pWall->m_dThick * kMmPerM);
      GiSiArrowExtend(&notes, last.b1.x - frame.s * sp / 2.0, last.b1.y + t / 2.0, leader, label, "", 7, 0);
    }
    if (bGrout)
      DrawEarthPanGrout(member, notes, frame, L, H.m_dH, dScale, bHatchOff);
    notes.SetDirection("BOTTOM");
    notes.DimMoveTo(frame.base.x, frame.base.y, 0, "", 0, 1, 0);
    for (int j = 0; j < n; ++j)
      notes.DimLineTo(sp, 0, CProgramSettingMng::Comma(sp / dScale), 1);
  }
  FinishWallPlan(pDom, member, &notes, frame, dir, !bDetail);
}
