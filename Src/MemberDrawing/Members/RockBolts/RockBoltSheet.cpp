// CKsarDrawDBData::DrawSangseRockBolt: the three detail views of a rock bolt fixed to a side pile:
// the front of the bearing plate with the two bolts and its chains, a section through pile and plate
// with the threaded bar, and a plan of the pile, the plate, the two threaded bars and their nuts.
// The wall's pile is on the wall pile layer, the bearing plate on the plate layer, the bars and their
// nuts on the rock bolt's layer.
#include "Members/KsarDrawDBData.h"

#include "Members/RockBolts/RockBoltParts.h"
#include "Members/SoilNails/SoilNailParts.h"

#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/KsarDBDrawStd.h"

#include "ProgramSettingMng.h"
#include "Records/Anchor/KsarDBRockBolt.h"

#include <functional>

using namespace KsarDraw;

namespace
{

// The bolts stand this far outside each flange edge; every leader is this long (mm).
constexpr double kFlangeGap = 50.0;
constexpr double kLeader = 100.0;
constexpr double kCutOver = 100.0;

// The arc angles (start, sweep, degrees) of a thread form's half circles.
struct SThreadArcs
{
  double startFrom, startSweep; // the half circle at the start
  double aFrom, aSweep;         // those on the edge where the pitches start
  double bFrom, bSweep;         // those on the other edge
};

// A threaded bar: n pitches of p from u0 along its axis across the strip vA–vB, slanted by s. The
// map turns (u, v) into a canvas point; before pitch nLeaderPitch's parts, onLeader gets its point.
void DrawThreadForm(CSkedra& F, const std::function<CDPoint(double, double)>& map, double u0, double vA,
                    double vB, double p, double s, int n, const SThreadArcs& arcs, int nLeaderPitch,
                    const std::function<void(const CDPoint&)>& onLeader)
{
  F.LineTo(map(u0, vA), map(u0, vB), -1);
  F.Arc(map(u0 + p / 2.0, vB), p / 2.0, arcs.startFrom, arcs.startSweep);
  for (int i = 0; i < n; ++i)
  {
    const double ui = u0 + i * p;
    if (i == nLeaderPitch)
      onLeader(map(ui + p / 2.0, vA));
    F.Arc(map(ui + p / 2.0, vA), p / 2.0, arcs.aFrom, arcs.aSweep);
    F.LineTo(map(ui, vA), map(ui + s, vB), -1);
    F.LineTo(map(ui + p, vA), map(ui + p + s, vB), -1);
    F.Arc(map(ui + s + p / 2.0, vB), p / 2.0, arcs.bFrom, arcs.bSweep);
  }
}

CString Comma(double v)
{
  return CProgramSettingMng::Comma(v);
}

// A rectangle as its two sides at x1 and x2 (y1 to y2), then its edges at y1 and y2 (x1 to x2).
void SidesThenEdges(CSkedra& F, double x1, double x2, double y1, double y2)
{
  F.LineTo(x1, y1, x1, y2, -1);
  F.LineTo(x2, y1, x2, y2, -1);
  F.LineTo(x1, y1, x2, y1, -1);
  F.LineTo(x1, y2, x2, y2, -1);
}

} // namespace

void CKsarDrawDBData::DrawSangseRockBolt(CSkedra* pDom, LONG nBolt, LONG nSectionId, LONG nView,
                                         double dScale, int bKeep)
{
  LogNailBoltCall(m_pDBDrawStd, "DrawSangseRockBolt",
                  {double(nBolt), double(nSectionId), double(nView), dScale, double(bKeep)});
  const CKsarDBRockBolt* pBolt = FindRockBolt(m_pDBDrawStd, nBolt);
  if (!pBolt || !m_pDBDrawStd || nView < 0 || nView > 2)
    return;
  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom);
  const double k = dScale;
  if (!bKeep)
  {
    T.SetScaleDim(10.0 * k);
    F.SetLTScale(15.0);
  }
  const CDBMatBeam pile = m_pDBDrawStd->DetailSectionById("HSteel", nSectionId);
  const CDBMatPlate& plate = *pBolt->m_pPlate;
  const double D = pBolt->m_dDiameter;
  const double B = plate.m_dB, H = plate.m_dH, t = plate.m_dT;
  const double Hs = pile.m_dH, Bs = pile.m_dB, tw = pile.m_dT1, tf = pile.m_dT2;
  if (!AllFinite({k, D, B, H, t, Hs, Bs, tw, tf}))
    return;
  SelectEnv(m_pDBDrawStd, &T, 40);

  const double cx = (Bs / 2.0 + kFlangeGap) * k;
  const double a = (H - Bs) / 2.0;
  const CString mark = BarMark(pBolt->m_nGrade, D);
  const double w = D * k * kCos30 * kCos30;
  const double s = D * k * kCos30 * 0.5;
  const auto leader = [&](const CDPoint& p, const CString& upper, const CString& lower, LONG nCode)
  { GiSiArrowExtend(&T, p.x, p.y, kLeader, upper, lower, nCode, 0); };

  if (nView == 0)
  {
    const double top = H / 2.0 * k, bottom = -H / 2.0 * k;
    SelectEnv(m_pDBDrawStd, &F, kEnvWallHPile);
    for (const double x : {-Bs / 2.0 * k, Bs / 2.0 * k})
      F.LineTo(x, top, x, bottom, -1);
    SelectEnv(m_pDBDrawStd, &F, 36);
    for (const double x : {-tw / 2.0 * k, tw / 2.0 * k})
      F.LineTo(x, top, x, bottom, -1);
    SelectEnv(m_pDBDrawStd, &F, 56);
    for (const double y : {top, bottom})
      F.CutLightning(-Bs / 2.0 * k - kCutOver, y, Bs / 2.0 * k + kCutOver, y, 0, 0.3);
    SelectEnv(m_pDBDrawStd, &F, kEnvPlate);
    const double x0 = -H / 2.0 * k, x1 = H / 2.0 * k, y0 = -B / 2.0 * k, y1 = B / 2.0 * k;
    F.LineTo(x0, y1, x0, y0, -1);
    F.LineTo(x1, y1, x1, y0, -1);
    F.LineTo(x0, y1, x1, y1, -1);
    F.LineTo(x0, y0, x1, y0, -1);
    SelectEnv(m_pDBDrawStd, &F, kEnvRockBolt);
    DrawBoltFront(&F, CDPoint(-cx, 0.0), D * k);
    CString phi;
    phi.Format("φ%.0f", D);
    leader(CDPoint(-cx, 0.0), phi, "", 3);
    DrawBoltFront(&F, CDPoint(cx, 0.0), D * k);

    T.SetDirection("TOP");
    T.DimMoveTo(x0, top, 0, "", 0, 1, 0);
    for (const double v : {a, Bs, a})
      T.DimLineTo(v * k, 0, Comma(v), 1);
    T.DimMoveTo(x0, top, 1, "", 0, 1, 0);
    T.DimLineTo((2.0 * a + Bs) * k, 1, Comma(2.0 * a + Bs), 1);
    T.SetDirection("RIGHT");
    T.DimMoveTo(x1, y1, 0, "", 0, 1, 0);
    T.DimLineTo(-B * k, 0, Comma(B), 1);
    T.SetDirection("BOTTOM");
    T.DimMoveTo(x0, bottom, 0, "", 0, 1, 0);
    for (const double v : {a - kFlangeGap, kFlangeGap, Bs, kFlangeGap, a - kFlangeGap})
      T.DimLineTo(v * k, 0, Comma(v), 1);
  }
  else if (nView == 1)
  {
    const double depth = -2.5 * Hs * k;
    SelectEnv(m_pDBDrawStd, &F, kEnvWallHPile);
    for (const double x : {0.0, Hs * k})
      F.LineTo(x, 0.0, x, depth, -1);
    SelectEnv(m_pDBDrawStd, &F, 56);
    for (const double y : {0.0, depth})
      F.CutLightning(-kCutOver, y, Hs * k + kCutOver, y, 0, 0.3);
    leader(CDPoint(Hs * k / 2.0, -3.0 * F.GetScaleDim()), pile.m_strName, "", 1);
    SelectEnv(m_pDBDrawStd, &F, kEnvWallHPile);
    for (const double x : {tf * k, (Hs - tf) * k})
      F.LineTo(x, 0.0, x, depth, -1);

    SelectEnv(m_pDBDrawStd, &F, kEnvPlate);

    const double top = -Hs * k + B / 2.0 * k, bottom = -Hs * k - B / 2.0 * k, xb = -t * k;
    F.LineTo(0.0, top, 0.0, bottom, -1);
    F.LineTo(xb, top, xb, bottom, -1);
    F.LineTo(0.0, top, xb, top, -1);
    F.LineTo(0.0, bottom, xb, bottom, -1);
    leader(CDPoint(xb, top), plate.m_strName, "", 3);
    F.HatchRect(0.0, top, 0.0, bottom, xb, bottom, xb, top, "KHAT02", 1000.0);

    SelectEnv(m_pDBDrawStd, &F, kEnvRockBolt);
    const double vA = (D - Hs) * k;
    DrawThreadForm(
        F, [](double u, double v) { return CDPoint(u, v); }, -3.0 * t * k, vA, vA - w, 0.04 * Hs * k, s, 50,
        {180.0, 180.0, 0.0, 180.0, 180.0, 180.0}, 30,
        [&](const CDPoint& p) { leader(p, "ROCK ANCHOR", mark, 1); });
  }
  else
  {
    DrawMemberHSteel(&F, kEnvWallHPile, 0, nSectionId, CDPoint(0.0, 0.0), 0.0, 1.0);
    const double yf = -Hs / 2.0 * k;
    const double x0 = -H / 2.0 * k, x1 = H / 2.0 * k, yb = yf - t * k;
    SelectEnv(m_pDBDrawStd, &F, kEnvPlate);
    F.LineTo(x0, yf, x0, yb, -1);
    F.LineTo(x1, yf, x1, yb, -1);
    F.LineTo(x0, yf, x1, yf, -1);
    F.LineTo(x0, yb, x1, yb, -1);

    SelectEnv(m_pDBDrawStd, &F, kEnvRockBolt);
    const double p = 1.3 * Hs * k / 30.0;
    // The leader stands on the first bar only.
    for (int i = 0; i < 2; ++i)
    {
      const double vA = (i == 0 ? -cx : cx) - D * k / 2.0;
      DrawThreadForm(
          F, [](double u, double v) { return CDPoint(v, u); }, yf - 3.0 * t * k, vA, vA + w, p, s, 30,
          {90.0, -180.0, 90.0, 180.0, 90.0, -180.0}, i == 0 ? 27 : -1,
          [&](const CDPoint& q) { leader(q, "ROCK ANCHOR", mark, 3); });
    }
    for (const double c : {-cx, cx})
    {
      const double outer = c < 0.0 ? c - D * k : c + D * k;
      const double inner = c < 0.0 ? c + D * k : c - D * k;
      SidesThenEdges(F, outer, inner, yf - t * k, yf - 2.0 * t * k);
    }
    leader(CDPoint(-Bs / 2.0 * k, yb), plate.m_strName, "", 7);
  }
  Merge(&F, T);
  Merge(pDom, F);
}
