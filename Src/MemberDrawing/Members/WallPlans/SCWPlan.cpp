// CKsarDrawDBData: the SCW wall in plan: overlapping soil-cement columns with H-piles in some of
// them; the detail form adds the grout columns, the wale band and the "S.C.W" label.
#include "Members/KsarDrawDBData.h"

#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <vector>

using namespace KsarDraw;

namespace
{

// The uniform columns of one segment stop here.
constexpr int kMaxScwColumns = 500;
// A run distance this close to the spacing, or to half of it, holds an H-pile.
constexpr double kSpacingTol = 5.0;
// Wider than the full-spacing tolerance; both are compared with scaled distances.
constexpr double kHalfSpacingTol = 10.0;

} // namespace

// Columns are placed first and their centres collected, because the grout ring is drawn from those
// centres afterwards. An empty piles list gives uniform columns; otherwise the entries fix the
// pile columns and fill puts further columns between them.
void CKsarDrawDBData::DrawSoilWallSCWPlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall, CDPoint start,
                                          CDPoint end, CDPoint dir, CDPointArray piles, int bDetail,
                                          double dScale, int bHatchOff, int bGrout, int bNoPiles)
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
  SelectEnv(m_pDBDrawStd, &member, 19);
  const double sc = bDetail ? dScale : 1.0;
  const CDBMatBeam& H = *pWall->m_pBeam;
  const CDBMatBeam& H2 = *pWall->m_pStressBeam;
  const double K = pDom ? pDom->GetScaleDim() : 1.0;
  const double leader = 250.0 * sc;
  const double sp = sc * pWall->m_dSpace * kMmPerM;
  const double D = sc * pWall->m_dThick * kMmPerM;
  // The detail form shows two spacings from the start and ignores the end point.
  const double L = bDetail ? 2.0 * sp : (end - start).GetLength() * sc;
  const bool bUsable = IsUsableDivisor(D) && D > 0.0 && sp > 0.0 && std::isfinite(sp);
  // The extra column keeps the pitch below the diameter, so the columns overlap even when the
  // spacing is a whole multiple of it: 1800 / 600 = 3 gives a = 4 and a pitch of 450. The fallback
  // of 1 keeps the next division valid.
  const int a = bUsable ? CountOf(sp / D, kMaxWallPlanCount) + 1 : 1;
  const double p = sp / a;
  const CWallPlanFrame frame = MakeWallPlanFrame(start, dir, bDetail != 0, 0);
  const CDPoint E = frame.At(L);

  std::vector<CDPoint> centres;
  auto column = [&](double d)
  {
    const CDPoint c = frame.At(d);
    centres.push_back(c);
    SelectEnv(m_pDBDrawStd, &member, 19);
    member.Circle(c, D / 2.0);
    return c;
  };
  auto hpile = [&](const CDBMatBeam& section, const CDPoint& c, double angle)
  {
    SelectEnv(m_pDBDrawStd, &member, 19);
    if (!bNoPiles)
      DrawWallPile(*this, member, section, c, angle, sc);
  };
  // c fill columns after R at the pitch, the middle one with the second section.
  auto fill = [&](double R, int c)
  {
    // The limit counts the columns of the whole wall, not just those of this gap.
    for (int i = 0; i < c && centres.size() < std::size_t(kMaxWallPlanCount); ++i)
    {
      const CDPoint pt = column(R + (i + 1) * p);
      // For c = 3 this is the second column; for an even c it is the one after the middle, such as
      // the third of four.
      if (i == c / 2)
        hpile(H2, pt, 0.0);
    }
  };

  if (bUsable && piles.GetSize() == 0)
  {
    // Run distance since the last H-pile. It is zero at the first column, which therefore takes a
    // pile.
    double F = 0.0;
    for (int j = 0; j < kMaxScwColumns && !Beyond(j * p, L); ++j)
    {
      if (j > 0)
        F += p;
      const CDPoint c = column(j * p);
      // The tolerances absorb a pitch that does not land exactly. Spacing 1800 at pitch 450 meets
      // the half-spacing test at 900, so every second column holds a pile; at pitch 600 the
      // distances 600 and 1200 both miss and the pile comes at 1800.
      if (NearlyEqual(F, 0.0) || std::fabs(F - sp) < kSpacingTol || std::fabs(F - sp / 2.0) < kHalfSpacingTol)
      {
        hpile(H, c, 0.0);
        if (bDetail && NearlyEqual(F, 0.0))
          GiSiArrowExtend(&notes, c.x, c.y, leader, H.m_strName, "", 4, 0);
        F = 0.0;
      }
    }
  }
  else if (bUsable)
  {
    double R = 0.0;
    for (INT_PTR i = 0; i < piles.GetSize() && centres.size() < std::size_t(kMaxWallPlanCount); ++i)
    {
      const CDPoint entry = piles.GetAt(i);
      // The count divides by the diameter but fill steps by the smaller pitch, which leaves room
      // for the entry's own column. From 0 to 1800 with D = 550 and pitch 450, three columns go to
      // 450, 900 and 1350, and the pile column to 1800.
      fill(R, CountOf((entry.x - R) / D, kMaxWallPlanCount));
      const CDPoint c = column(entry.x);
      hpile(H, c, QuadrantPileAngle(entry.y));
      if (bDetail)
        GiSiArrowExtend(&notes, c.x, c.y, leader, H.m_strName, "", 4, 0);
      R = entry.x;
    }
    // Fills on from the last entry towards the end; no pile column closes the run here.
    if (piles.GetSize() > 0 && R < L)
      fill(R, CountOf((L - R) / D, kMaxWallPlanCount));
  }

  // This block also runs when no column could be placed, so it checks that its coordinates are
  // finite.
  if (bDetail && std::isfinite(D) && std::isfinite(E.x))
  {
    if (bGrout)
    {
      SelectEnv(m_pDBDrawStd, &member, 19);
      DrawGroutRing(member, frame, centres, D, 0.6 * D, !bHatchOff);
    }
    const double x0 = frame.base.x - 1.5 * D;
    const double x1 = E.x + 1.5 * D;
    DrawWaleBand(member, frame, H, x0, x1, sc);
    GiSiArrowExtend(&notes, x0 + 0.7 * (x1 - x0), frame.base.y + sc * 1.5 * H.m_dH - 2.0 * K * dScale, leader,
                    "S.C.W", "", 1, 0);
  }
  FinishWallPlan(pDom, member, &notes, frame, dir, !bDetail);
}
