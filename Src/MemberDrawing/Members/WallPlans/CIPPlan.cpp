// CKsarDrawDBData: the CIP wall in plan: touching cast-in-place piles, an H-pile at the start and at
// every pile spacing, a circular or rectangular cage with its bars in the others, grout columns on
// one side; the detail form adds the pile leader and the wale band.
#include "Members/KsarDrawDBData.h"

#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Plane/CircleMatch.h"
#include "Skedra/Skedra.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <vector>

using namespace KsarDraw;

namespace
{

// From this dimension scale on the bar dots sit half as far inside the cage.
constexpr double kLargeDimScale = 100.0;

// The cage of one pile at c: a circle of radius Rc (nShape ≠ 0) with F bars, or the rectangle with
// its corners on the pile circle and its 4, 6 or 8 bars, dots inset by d.
void DrawCipCage(const CKsarDBDrawStd* pStd, CSkedra& dom, const CDPoint& c, double D, double Rc, LONG nShape,
                 LONG nBars, double d, double dotScale)
{
  // A cover as large as the pile's radius leaves no room for a cage; the negated test also turns
  // away a NaN.
  if (!(Rc > 0.0))
    return;
  if (nShape != 0)
  {
    dom.Circle(c, Rc);
    for (LONG i = 0; i < nBars; ++i)
    {
      // The half step keeps bars off the horizontal axis at the start: 8 bars stand at 22.5°,
      // 67.5° and so on.
      const double a = (i + 0.5) * 360.0 / nBars * kRadiansPerDegree;
      DrawBarDot(pStd, dom, CDPoint(c.x + (Rc - d) * std::cos(a), c.y + (Rc - d) * std::sin(a)), dotScale);
    }
    return;
  }
  CDPoint hit1, hit2;
  // The cage's half width is half the chord that the pile circle cuts at height Rc. For D = 400
  // and Rc = 150 it is √(200² − 150²), about 132. Fewer than two crossings means no rectangle.
  if (GetXyMatchSegAndCircle(CDPoint(c.x - D, c.y + Rc), CDPoint(c.x + D, c.y + Rc), c, D / 2.0, &hit1,
                             &hit2) < 2)
    return;
  const double w = std::fabs(hit2.x - hit1.x) / 2.0;
  dom.LineTo(c.x - w, c.y + Rc, c.x + w, c.y + Rc);
  dom.LineTo(c.x - w, c.y + Rc, c.x - w, c.y - Rc);
  dom.LineTo(c.x + w, c.y + Rc, c.x + w, c.y - Rc);
  dom.LineTo(c.x - w, c.y - Rc, c.x + w, c.y - Rc);
  for (const double sx : {-1.0, 1.0})
    for (const double sy : {-1.0, 1.0})
      DrawBarDot(pStd, dom, CDPoint(c.x + sx * (w - d), c.y + sy * (Rc - d)), dotScale);
  // The four corner bars are drawn for any count; six or more add the middles of top and bottom,
  // and exactly eight adds the two sides. A count of 7 therefore shows six dots.
  if (nBars >= 6)
    for (const double sy : {-1.0, 1.0})
      DrawBarDot(pStd, dom, CDPoint(c.x, c.y + sy * (Rc - d)), dotScale);
  if (nBars == 8)
    for (const double sx : {-1.0, 1.0})
      DrawBarDot(pStd, dom, CDPoint(c.x + sx * (w - d), c.y), dotScale);
}

} // namespace

// With an empty piles array the H-piles are set out by the wall's own spacing; otherwise x of each
// entry is a distance along the wall from the start and y gives the pile's angle. The detail form
// ignores end and draws 2.5 spacings at dScale, while the plain form keeps scale 1.
void CKsarDrawDBData::DrawSoilWallCIPPlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall, CDPoint start,
                                          CDPoint end, CDPoint dir, CDPointArray piles, int bDetail,
                                          double dScale, int bHatchOff, int bGrout, int bNoPiles)
{
  if (!pWall)
    return;
  CSkedra member = MakeChild(m_pDBDrawStd, pDom);
  CSkedra notes = MakeChild(m_pDBDrawStd, pDom);
  SelectEnv(m_pDBDrawStd, &member, 18);
  SelectEnv(m_pDBDrawStd, &notes, 40);
  const double sc = bDetail ? dScale : 1.0;
  const CKsarDBCIP& cip = *pWall->m_pCIP;
  const CDBMatBeam& H = *pWall->m_pBeam;
  const double K = pDom ? pDom->GetScaleDim() : 1.0;
  // The inset follows the dimension scale: 18 at K = 40 and sc = 1, but 22.5 instead of 45 at K =
  // 100.
  double inset = 0.45 * K * sc;
  if (K >= kLargeDimScale)
    inset /= 2.0;
  const double dotScale = bNoPiles ? K / 2.0 : K;
  const double leader = 250.0 * sc;
  const double sp = sc * pWall->m_dSpace * kMmPerM;
  const double D = sc * pWall->m_dThick * kMmPerM;
  const double L = bDetail ? 2.5 * sp : (end - start).GetLength() * sc;
  const double Rc = D / 2.0 - sc * cip.m_dCover;
  const LONG nBars = cip.GetCountMainRebar();
  const CWallPlanFrame frame = MakeWallPlanFrame(start, dir, bDetail != 0, 0);
  const CDPoint E = frame.At(L);

  std::vector<CDPoint> centres;
  auto circle = [&](const CDPoint& c)
  {
    centres.push_back(c);
    SelectEnv(m_pDBDrawStd, &member, 18);
    member.Circle(c, D / 2.0);
  };
  auto cage = [&](const CDPoint& c)
  {
    SelectEnv(m_pDBDrawStd, &member, 18);
    DrawCipCage(m_pDBDrawStd, member, c, D, Rc, cip.m_nRebarShape, nBars, inset, dotScale);
  };
  // The bNoPiles switch drops only the H section; the pile circle and the leader are still drawn.
  auto hpile = [&](const CDPoint& c, double angle, bool bLeader)
  {
    SelectEnv(m_pDBDrawStd, &member, 18);
    if (!bNoPiles)
      DrawWallPile(*this, member, H, c, angle, sc);
    if (bLeader)
    {
      GiSiArrowExtend(&notes, c.x, c.y - K, leader, H.m_strName, "", 4, 0);
      member << notes;
    }
  };

  const bool bUsable = IsUsableDivisor(D) && D > 0.0;
  if (bUsable && piles.GetSize() == 0)
  {
    // Centres lie D apart so the circles touch. L = 3000 and D = 400 give 7.5, hence eight piles,
    // the last centred at 2800.
    const int n = CountOf(CeilTol(L / D), kMaxWallPlanCount);
    double m = 0.0;
    for (int j = 0; j < n; ++j)
    {
      const CDPoint c = frame.At(j * D);
      if (j > 0)
        m += D;
      circle(c);
      // The running distance m is measured from the last H-pile. With sp = 1200 and D = 400 piles
      // 0, 3 and 6 get an H section. The match needs sp to be a whole multiple of D. Since m is
      // zero only at the first pile, that one alone carries the leader.
      if (NearlyEqual(m, 0.0) || NearlyEqual(m, sp))
      {
        hpile(c, 0.0, bDetail && NearlyEqual(m, 0.0));
        m = 0.0;
      }
      else
        cage(c);
    }
  }
  else if (bUsable)
  {
    double m = 0.0;
    int count = 0;
    // Caged piles go on from m, the last centre, one diameter at a time. The count is shared with
    // the loop below, so the limit holds for the whole wall.
    auto fill = [&](int nFill)
    {
      for (int i = 0; i < nFill && count < kMaxWallPlanCount; ++i, ++count)
      {
        m += D;
        circle(frame.At(m));
        cage(frame.At(m));
      }
    };
    double x = 0.0;
    for (INT_PTR i = 0; i < piles.GetSize() && count < kMaxWallPlanCount; ++i, ++count)
    {
      x = piles.GetAt(i).x;
      const double gap = x - m;
      // A gap of 1200 with D = 400 takes two piles between the H-piles. A gap of 1300 leaves a
      // remainder, so a third is added and overlaps the next H-pile's circle. Rounding to three
      // places keeps a ratio just under a whole number from losing a pile.
      const int whole = CountOf(RoundHalfUp(gap / D - 1.0, 3), kMaxWallPlanCount);
      fill(whole + (Beyond(gap, (whole + 1) * D) ? 1 : 0));
      const CDPoint c = frame.At(x);
      circle(c);
      hpile(c, QuadrantPileAngle(piles.GetAt(i).y), bDetail != 0);
      // Restarting from the given position keeps the fill's remainder out of the next gap.
      m = x;
    }
    // Past the last H-pile only whole diameters are filled: 1000 left with D = 400 gives two
    // piles.
    if (piles.GetSize() > 0 && x < L)
      fill(CountOf((L - x) / D, kMaxWallPlanCount));
  }

  if (bGrout)
  {
    SelectEnv(m_pDBDrawStd, &member, 18);
    // The centres hold H-piles and caged piles alike, in drawing order.
    DrawGroutRing(member, frame, centres, D, (bDetail ? 0.785 : 0.25) * D, bDetail && !bHatchOff);
  }
  // The band begins 1.5 diameters before the frame's base, 600 for D = 400, and is skipped when
  // the wall's end is not finite.
  if (bDetail && bUsable && std::isfinite(E.x))
    DrawWaleBand(member, frame, H, frame.base.x - 1.5 * D, E.x, sc);
  FinishWallPlan(pDom, member, &notes, frame, dir, !bDetail);
}
