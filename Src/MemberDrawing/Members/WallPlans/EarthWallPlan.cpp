// CKsarDrawDBData: the earth wall in plan: H-piles and, bay by bay, the concrete wall, the lagging
// panel on one face, the rebar cage and the distribution bars as dots; the detail form labels the
// first full bay.
#include "Members/KsarDrawDBData.h"

#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/StressText.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <vector>

using namespace KsarDraw;

namespace
{

// A remainder of less than this (mm at scale 1) at the row's ends moves one pitch into the ends.
constexpr double kMinEndRest = 100.0;

// The interior dots of a row of length len at the pitch: the rest of the whole pitches is split
// between the two ends, one pitch more when it would be shorter than kMinEndRest × dScale. Returns
// the offsets from the row's start; empty for a pitch that is not usable.
std::vector<double> SpreadRowDots(double len, double pitch, double dScale)
{
  std::vector<double> offsets;
  if (!IsUsableDivisor(pitch) || !(pitch > 0.0))
    return offsets;
  int m = CountOf(len / pitch, kMaxWallPlanCount);
  double r = len - m * pitch;
  if (r / dScale < kMinEndRest)
  {
    r += pitch;
    --m;
  }
  for (int i = 0; i <= m; ++i)
    offsets.push_back(r / 2.0 + i * pitch);
  return offsets;
}

} // namespace

void CKsarDrawDBData::DrawSoilWallEarthWallPlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall,
                                                CDPoint start, CDPoint end, CDPoint dir, CDPointArray piles,
                                                int bDetail, double dScale, int bHatchOff, LONG, int bNoPiles)
{
  if (!pWall)
    return;
  CSkedra member = MakeChild(m_pDBDrawStd, pDom);
  CSkedra notes = MakeChild(m_pDBDrawStd, pDom);
  SelectEnv(m_pDBDrawStd, &notes, 40);
  SelectEnv(m_pDBDrawStd, &member, 17);
  if (!bDetail)
    dScale = 1.0;
  const double sc = dScale;
  const CKsarDBEarthWall& ew = *pWall->m_pEarthWall;
  const CDBMatBeam& H = *pWall->m_pBeam;
  const double K = member.GetScaleDim();
  const double inset = 0.45 * K;
  const double leader = 250.0 * dScale;
  const double L = (end - start).GetLength() * dScale;
  const double sp = dScale * pWall->m_dSpace * kMmPerM;
  const double p = dScale * ew.m_dDistCtc;
  const double t = dScale * ew.m_dThick * kMmPerM;
  const bool bSpacing = IsUsableDivisor(sp) && sp > 0.0;
  const int n = bSpacing ? CountOf(L / sp, kMaxWallPlanCount) : 0;
  const CWallPlanFrame frame = MakeWallPlanFrame(start, dir, bDetail != 0, 0);
  const double s = frame.s;
  const double y0 = frame.base.y;
  const CDPoint E = frame.At(L);
  const double Hh = sc * H.m_dH / 2.0;
  const double w = sc * H.m_dT1 / 2.0;

  auto bay = [&](const CDPoint& P, const CDPoint& Q, bool bLabels)
  {
    const double x0 = P.x + s * w;
    const double x1 = Q.x - s * w;
    DrawBox(member, x0, y0 - Hh, x1, y0 + Hh);
    const double face = y0 + (bDetail ? Hh : -s * Hh);
    const double outer = y0 + (bDetail ? Hh + t : -s * (Hh + t));
    DrawBox(member, x0, face, x1, outer);
    if (!bHatchOff)
      member.HatchRect(x0, outer, x1, outer, x1, face, x0, face, "KHAT02", 1000);
    if (bLabels)
    {
      GiSiArrowExtend(&notes, x0 + sp / 2.0, y0 + Hh - K, leader,
                      "fck=" + StressText(m_pDBDrawStd, ew.m_dFck), "", 3, 0);
      CString thick;
      thick.Format("t=%.3fmm", t / dScale);
      GiSiArrowExtend(&notes, x0 + 0.75 * sp, y0 + Hh + t - 2.0 * K, leader, "토류판", thick, 1, 0);
    }
    SelectEnv(m_pDBDrawStd, &member, 17);
    const double cx0 = x0 + s * sc * ew.m_dCoverLeft;
    const double cx1 = x1 - s * sc * ew.m_dCoverRight;
    const double yb = y0 - s * (Hh - sc * ew.m_dCoverBack);
    const double yf = y0 + s * (Hh - sc * ew.m_dCoverFront);
    DrawBox(member, cx0, yb, cx1, yf);
    if (bLabels)
      GiSiArrowExtend(&notes, cx0 + sp / 3.0, yb, leader, "주철근", "", 5, 0);
    // Distribution bars: the back row, then the front row, each inset towards the other row.
    const double dirRow = cx1 >= cx0 ? 1.0 : -1.0;
    const std::vector<double> offsets = SpreadRowDots(std::fabs(cx1 - cx0), p, dScale);
    std::vector<CDPoint> middles;
    for (const auto& [y, toward] : {std::pair{yb, yf > yb ? 1.0 : -1.0}, std::pair{yf, yb > yf ? 1.0 : -1.0}})
    {
      const double yi = y + toward * inset;
      DrawBarDot(m_pDBDrawStd, member, CDPoint(cx0 + dirRow * inset, yi), K);
      for (std::size_t i = 0; i < offsets.size(); ++i)
      {
        const CDPoint dot(cx0 + dirRow * offsets[i], yi);
        DrawBarDot(m_pDBDrawStd, member, dot, K);
        const std::size_t half = (offsets.size() - 1) / 2;
        if (offsets.size() >= 3 && (i + 1 == half || i == half))
          middles.push_back(dot);
      }
      DrawBarDot(m_pDBDrawStd, member, CDPoint(cx1 - dirRow * inset, yi), K);
    }
    if (bLabels && middles.size() == 4)
    {
      const CDPoint P2((middles[0].x + middles[1].x) / 2.0,
                       (middles[0].y + middles[1].y) / 2.0 - 5.0 * K * dScale * (yf > yb ? 1.0 : -1.0));
      for (const CDPoint& dot : middles)
        notes.LineTo(dot, P2);
      notes.LineTo(P2, CDPoint(P2.x + 8.0 * K * dScale, P2.y));
      notes.TextOut(P2.x + 4.5 * K * dScale, P2.y + 0.2 * K * dScale, "배력철근");
    }
  };

  int placed = 0;
  CDPoint prev = frame.base;
  auto pile = [&](const CDPoint& pt, double angle, bool bFirst)
  {
    SelectEnv(m_pDBDrawStd, &member, 17);
    if (!bNoPiles)
      DrawWallPile(*this, member, H, pt, angle, sc);
    if (bFirst && bDetail)
      GiSiArrowExtend(&notes, pt.x, pt.y, leader, "H-PILE", "", 4, 0);
    ++placed;
  };
  if (bSpacing && piles.GetSize() == 0)
  {
    for (int j = 0; j <= n && !Beyond(j * sp, L); ++j)
    {
      const CDPoint pt = frame.At(j * sp);
      pile(pt, 0.0, j == 0);
      if (j > 0)
        bay(prev, pt, bDetail && j == 1);
      prev = pt;
    }
  }
  else if (bSpacing)
  {
    for (INT_PTR i = 0; i < piles.GetSize() && i < kMaxWallPlanCount; ++i)
    {
      const CDPoint entry = piles.GetAt(i);
      if (Beyond(entry.x, L))
        break;
      const CDPoint pt = frame.At(entry.x);
      pile(pt, QuadrantPileAngle(entry.y), i == 0);
      if (i > 0 || entry.x > 0.0)
        bay(prev, pt, bDetail && i == 1);
      prev = pt;
    }
  }
  if (placed > 1 && Beyond(s * (E.x - prev.x), 0.0))
    bay(prev, E, false);
  FinishWallPlan(pDom, member, &notes, frame, dir, !bDetail);
}
