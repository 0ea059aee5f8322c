// CKsarDrawDBData: the slurry wall in plan: panels with half-circle ends and one rebar cage with its
// bars per panel. The plan form is drawn at scale 1, the detail form at the caller's scale.
#include "Members/KsarDrawDBData.h"

#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Skedra/Skedra.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace KsarDraw;

// Splits the segment into panels along the run, outlines them, closes the wall's two ends with
// half circles and puts a rebar cage in each panel. Lengths are worked out as distances along the
// run and turned into x by frame.At, so one set of steps serves both run signs. Everything goes
// onto a child canvas, which FinishWallPlan turns (plan form only) and merges last. A panel length
// that is not usable and positive leaves that child empty.
void CKsarDrawDBData::DrawSoilWallSlurryWallPlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall,
                                                 CDPoint start, CDPoint end, CDPoint dir, int bDetail,
                                                 double dScale, int, int)
{
  if (!pWall)
    return;
  CSkedra member = MakeChild(m_pDBDrawStd, pDom, 21);
  const double c = bDetail ? dScale : 1.0;
  const CKsarDBSlurryWall& sw = *pWall->m_pSlurryWall;
  const double K = pDom ? pDom->GetScaleDim() : 1.0;
  const double d = 0.45 * K * c;
  const double L = (end - start).GetLength() * c;
  const double P = c * pWall->m_dSpace * kMmPerM;
  const double T = c * pWall->m_dThick * kMmPerM;
  const double pitch = c * sw.m_dMainCtc;
  const CWallPlanFrame frame = MakeWallPlanFrame(start, dir, bDetail != 0, 0, true);
  const double s = frame.s;
  const double y0 = frame.base.y;
  const CDPoint E = frame.At(L);

  if (IsUsableDivisor(P) && P > 0.0)
  {
    std::vector<std::pair<double, double>> panels;
    const int N = CountOf(L / P, kMaxWallPlanCount);
    for (int i = 0; i < N; ++i)
      panels.emplace_back(i * P, (i + 1) * P);
    // A segment with no full panel becomes one panel of its own length, and a real remainder
    // becomes a shorter last panel: L = 14000, P = 6000 and a count of 2 give 0–6000, 6000–12000
    // and 12000–14000. Beyond keeps a mere rounding remainder from adding a sliver.
    if (N == 0)
      panels.emplace_back(0.0, L);
    else if (Beyond(L, N * P))
      panels.emplace_back(N * P, L);
    for (const auto& [a, b] : panels)
    {
      member.LineTo(frame.At(a).x, y0 + T / 2.0, frame.At(b).x, y0 + T / 2.0);
      member.LineTo(frame.At(a).x, y0 - T / 2.0, frame.At(b).x, y0 - T / 2.0);
    }
    member.Arc(CDPoint(start.x, y0 + T / 2.0), CDPoint(start.x - s * T / 2.0, y0),
               CDPoint(start.x, y0 - T / 2.0));
    member.Arc(CDPoint(E.x, y0 + T / 2.0), CDPoint(E.x + s * T / 2.0, y0), CDPoint(E.x, y0 - T / 2.0));

    // Left and right covers belong to the drawing's x sides, so with the run towards −x the
    // panel's start takes the right cover.
    const double coverStart = c * (s > 0.0 ? sw.m_dCoverLeft : sw.m_dCoverRight);
    const double coverEnd = c * (s > 0.0 ? sw.m_dCoverRight : sw.m_dCoverLeft);
    const double yb = y0 + T / 2.0 - c * sw.m_dCoverBack;
    const double yf = y0 - (T / 2.0 - c * sw.m_dCoverFront);
    for (const auto& [a, b] : panels)
    {
      const double x0 = frame.At(a + coverStart).x;
      const double x1 = frame.At(b - coverEnd).x;
      member.LineTo(x0, yb, x1, yb);
      member.LineTo(x0, yf, x1, yf);
      member.LineTo(x0, yb, x0, yf);
      member.LineTo(x1, yb, x1, yf);
      if (IsUsableDivisor(pitch) && pitch > 0.0)
      {
        const double Z = std::fabs(x1 - x0);
        int k = CountOf(Z / pitch, kMaxWallPlanCount);
        // Drops the last bar when it would stand less than half a pitch from the cage end, where
        // the corner bars are: Z = 5850 at pitch 200 counts 29 with 50 left over, so 28 are drawn.
        if (Z - k * pitch < pitch / 2.0)
          --k;
        for (int j = 1; j <= k; ++j)
        {
          DrawBarDot(m_pDBDrawStd, member, CDPoint(x0 + s * j * pitch, yb - d), K);
          DrawBarDot(m_pDBDrawStd, member, CDPoint(x0 + s * j * pitch, yf + d), K);
        }
      }
      DrawBarDot(m_pDBDrawStd, member, CDPoint(x0 + s * d, yb - d), K);
      DrawBarDot(m_pDBDrawStd, member, CDPoint(x0 + s * d, yf + d), K);
      DrawBarDot(m_pDBDrawStd, member, CDPoint(x1 - s * d, yb - d), K);
      DrawBarDot(m_pDBDrawStd, member, CDPoint(x1 - s * d, yf + d), K);
    }
  }
  FinishWallPlan(pDom, member, nullptr, frame, dir, !bDetail);
}
