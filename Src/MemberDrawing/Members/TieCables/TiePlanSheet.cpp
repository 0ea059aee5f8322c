// CKsarDrawDBData::DrawTiePlanSangse: the plan detail of a tie-cable arrangement: the two wales seen
// from above with their cut marks, the walls on their inner sides, two cables at the tie spacing,
// the title with the strand leader, the vertical chain along the left wale and the horizontal chains
// over the top.
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerParts.h"
#include "Members/TieCables/TieParts.h"

#include "Entry/DrawFrame.h"

#include "Arrays/DPointArray.h"
#include "ProgramSettingMng.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The drawn thickness of a wall: the thickness for C.I.P, S.C.W and slurry walls, else the side
// pile's flange width; 0 without a plain entry.
double DrawnThickness(const CKsarDBRetainingWall* pWall, double s)
{
  if (!pWall)
    return 0.0;
  const bool bSolid = pWall->m_nWallKind >= 3 && pWall->m_nWallKind <= 5;
  const double t = bSolid ? pWall->m_dThick * kMmPerM * s : pWall->m_pBeam->m_dB * s;
  return std::isfinite(t) ? t : 0.0;
}

} // namespace

void CKsarDrawDBData::DrawTiePlanSangse(CSkedra* pDom, CDPoint pt, LONG nTie, LONG nWall1, LONG nWall2,
                                        double dSpan, double dScale, int bKeepScales)
{
  LogTieCall(m_pDBDrawStd, "DrawTiePlanSangse",
             {pt.x, pt.y, double(nTie), double(nWall1), double(nWall2), dSpan, dScale, double(bKeepScales)});
  STieSizes z;
  if (!ReadTieSizes(m_pDBDrawStd, nTie, z) || !AllFinite({pt.x, pt.y, dSpan, dScale}))
    return;
  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom);
  const double s = dScale;
  if (!bKeepScales)
  {
    T.SetScaleDim(50.0 * s);
    F.SetLTScale(5.0);
  }
  SelectEnv(m_pDBDrawStd, &T, 40);
  const CKsarDBRetainingWall* pWall1 = FindPlainWall(m_pDBDrawStd, nWall1);
  const CKsarDBRetainingWall* pWall2 = FindPlainWall(m_pDBDrawStd, nWall2);
  const double tw1 = DrawnThickness(pWall1, s), tw2 = DrawnThickness(pWall2, s);
  const double H = z.H * s, t2 = z.t2 * s, e = z.anchorage.e * s, L = dSpan;
  // Without a first wall the pile spacing is taken as 0.
  const double dPiles = pWall1 && std::isfinite(pWall1->m_dSpace) ? pWall1->m_dSpace : 0.0;
  const double G = z.nSpacingMode == 0 ? dPiles * kMmPerM * s + tw1 + 200.0 : z.dUserSpacing * kMmPerM * s;
  const double px = pt.x, py = pt.y;
  const double y1 = py - 100.0 - tw1, y2 = y1 - G, yb = y2 - 100.0 - tw1, ym = yb + (py - yb) / 2.0;
  const double S = F.GetScaleDim();

  SelectEnv(m_pDBDrawStd, &F, 42);
  for (const double y : {y1, y2})
    DrawTiePlanCable(&F, CDPointArray(), nTie, dSpan, CDPoint(px, y), CDPoint(0.0, 0.0), 0, 0.0);

  // The wales from above: the left one from its outer face inward, the right one likewise.
  for (const double o : {1.0, -1.0})
  {
    const double xf = o > 0.0 ? px : px + L;
    SelectEnv(m_pDBDrawStd, &F, 42);
    for (const double x : {0.0, t2, H - t2, H})
      F.LineTo(xf + o * x, py, xf + o * x, yb, -1);
    SelectEnv(m_pDBDrawStd, &F, 56);
    for (const double y : {py, yb})
      F.CutLightning(xf - o * 5.0 * S, y, xf + o * (H + 5.0 * S), y, 0, 1.0);
  }
  SelectEnv(m_pDBDrawStd, &F, 42);

  // The walls, each in two halves on its centre line.
  auto wallHalf = [&](LONG nWall, double x, double yFrom, double yTo, double dy, LONG nHalf)
  {
    DrawSoilWallPlan(&F, 0, nWall, CDPoint(x, yFrom), CDPoint(x, yTo), CDPoint(0.0, dy), CDPointArray(), 0, s,
                     0, nHalf, 0, 0, 1, 0);
  };
  if (pWall1)
  {
    const double x1 = px + H + tw1 / 2.0;
    wallHalf(nWall1, x1, ym, py, 1.0, 1);
    wallHalf(nWall1, x1, yb, ym, 1.0, 2);
  }
  if (pWall2)
  {
    const double x2 = px + L - H - tw2 / 2.0;
    wallHalf(nWall2, x2, ym, yb, -1.0, 1);
    wallHalf(nWall2, x2, py, ym, -1.0, 2);
  }

  // The chains: up the left wale, and across the top.
  const auto comma = [s](double v) { return CProgramSettingMng::Comma(v / s); };
  T.SetDirection("LEFT");
  T.DimMoveTo(px, yb, 0, "", 0, 1, 0);
  T.DimLineTo(tw1, 0, comma(tw1), 1);
  T.DimLineToExtend(100.0, 0, "", comma(100.0), 1, 0, 0);
  T.DimLineTo(100.0, 0, comma(100.0), 1);
  T.DimLineTo(G - 200.0, 0, comma(G - 200.0), 1);
  T.DimLineTo(100.0, 0, comma(100.0), 1);
  T.DimLineToExtend(100.0, 0, "", comma(100.0), 1, 0, 0);
  T.DimLineTo(tw1, 0, comma(tw1), 1);
  T.SetDirection("TOP");
  T.DimMoveTo(px - e, py, 0, "", 0, 1, 0);
  const double clear = L - 2.0 * H - tw1 - tw2;
  for (const double v : {e, H, tw1, clear, tw2, H, e})
    T.DimLineTo(v, 0, comma(v), 1);
  T.DimMoveTo(px - e, py, 1, "", 0, 1, 0);
  T.DimLineTo(L + 2.0 * e, 1, comma(L + 2.0 * e), 1);

  F.SetTextAlignHorz(1);
  F.TextOut(px + L / 2.0, y1 + 2.0 * S, "TIE CABLE");
  GiSiArrowExtend(&T, px + L / 2.0, y1, 3.0 * S, z.strStrand, "", 7, 0);
  Merge(&F, T);
  Merge(pDom, F);
}
