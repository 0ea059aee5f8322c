// The CIP row of the retaining-wall figure: m + 2 touching bored piles along the 210-degree direction,
// the H-pile in pile 0 and pile m, a rebar cage (circular or rectangular, 4, 6 or 8 bars) in each
// other, the H-pile spacing and the pile diameter as dimensions, and the section leader at pile m.
#include "Members/WallFigures/ExcelWallFigure.h"

#include "Members/KsarDrawDBData.h"
#include "Members/WallFigures/ObliqueView.h"
#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"

#include "ProgramSettingMng.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace KsarDraw
{

namespace
{

// More piles than this in one row is a damaged record.
constexpr int kMaxCipPiles = 1000;

CDPoint Polar(double degrees)
{
  const double a = ToRadianPiFirst(degrees);
  return {std::cos(a), std::sin(a)};
}

// The cage of a pile centred at Z with its bar symbols.
void Cage(CWallFigureCanvases& c, const SExcelWall& f, const CKsarDBCIP& cip, const CDPoint& Z, double Dd)
{
  CSkedra& r = c.rebar;
  const double q = BarSymbolOffset(f.SD, f.K);
  const int nBars = cip.m_nRebarType == 2 ? 8 : cip.m_nRebarType == 1 ? 6 : 4;
  auto dot = [&](const CDPoint& P) { DrawBarDot(c.pStd, r, P, f.SD * f.K); };
  const CDPoint& u = kObliqueU;
  const CDPoint& w = kObliqueW;
  if (cip.m_nRebarShape != 0)
  {
    const double d = Dd - 2.0 * cip.m_dCover * f.s;
    const double ax = 0.58 * d, by = 0.406 * d;
    r.Ellipse(Z, ax, by, 0.0, 360.0, 0);
    dot(Z + CDPoint(ax, 0) + CDPoint(-q, 0));
    dot(Z - CDPoint(ax, 0) + CDPoint(q, 0) - w * q);
    dot(Z + CDPoint(0, by) + CDPoint(0, -q));
    dot(Z - CDPoint(0, by) + CDPoint(0, q));
    const double rr = 1.16 * d * 0.85 * 0.475;
    std::vector<CDPoint> diagonals;
    if (nBars >= 6)
      diagonals = {Polar(45.0), -Polar(45.0)};
    if (nBars == 8)
      diagonals.insert(diagonals.end(), {Polar(135.0), -Polar(135.0)});
    for (const CDPoint& e : diagonals)
      dot(Z + e * (rr - q));
    return;
  }
  const double a = 0.58 * Dd, k = kObliqueK;
  const CDPoint E1 = Z + CDPoint(0, -a / 2.0), E2 = Z + CDPoint(a * k, 0);
  const CDPoint E3 = Z + CDPoint(a * k / 6.0, 7.0 * a / 12.0), E4 = Z + CDPoint(-5.0 * a * k / 6.0, a / 12.0);
  r.LineTo(E2, E1, -1);
  r.LineTo(E3, E4, -1);
  r.LineTo(E2, E3, -1);
  r.LineTo(E1, E4, -1);
  dot(E2 - (u + w) * q);
  dot(E1 + (u - w) * q);
  dot(E3 + (w - u) * q);
  dot(E4 + (u + w) * q);
  if (nBars >= 6)
  {
    dot((E2 + E1) * 0.5 - w * q);
    dot((E3 + E4) * 0.5 + w * q);
  }
  if (nBars == 8)
  {
    dot((E2 + E3) * 0.5 - u * q);
    dot((E1 + E4) * 0.5 + u * q);
  }
}

} // namespace

void DrawCipRow(CKsarDrawDBData& figures, CWallFigureCanvases& c, const SExcelWall& f)
{
  const CKsarDBRetainingWall& wall = *f.pWall;
  const double Dd = kMmPerM * wall.m_dThick * f.s;
  if (!IsUsableDivisor(Dd) || Dd < 0.0 || !std::isfinite(f.D0))
    return;
  // A pile wider than the drawn length still leaves a second H-pile after one cage.
  const int m = std::max(1, CountOf(f.D0 / Dd, kMaxCipPiles));
  const double h = f.D0 / 2.0, a = 0.58 * Dd, b = 0.406 * Dd;
  auto centre = [&](int i) { return kObliqueU * (-i * Dd); };
  for (int i = 0; i <= m + 1; ++i)
  {
    SelectEnv(c.pStd, &c.rebar, 10);
    const CDPoint Z = centre(i);
    const bool bLast = i == m + 1;
    c.body.Ellipse(Z, a, b, 0.0, 360.0, 0);
    c.body.LineTo(Z + CDPoint(a, 0), Z + CDPoint(a, -h), -1);
    c.body.LineTo(Z - CDPoint(a, 0), Z - CDPoint(a, bLast ? h : 0.15 * Dd), -1);
    c.body.Ellipse(Z - CDPoint(0, h), a, b, bLast ? 180.0 : 240.0, 360.0, 0);
    if (i == 0 || i == m)
    {
      figures.DrawHSteelSlide(&c.rebar, wall.m_pBeam->m_nID, Z, 30.0, 0.9 * f.s);
      if (i == m)
        figures.GiSiArrowExtend(&c.leader, Z.x, Z.y, (f.bReport ? 7.0 : 14.0) * f.SD, wall.m_pBeam->m_strName,
                                "", 7, 0);
    }
    else
      Cage(c, f, *wall.m_pCIP, Z, Dd);
  }
  const double g = f.s * f.SD;
  const CDPoint v = Polar(140.0);
  SOwnDimStyle spacing = kDimLong, diameter = kDimShort;
  spacing.bFirstTwice = diameter.bFirstTwice = true;
  DrawOwnDimension(c.dim, c.text, c.main, centre(0), centre(m), v, g, spacing, f.strSpacing, kObliqueU);
  DrawOwnDimension(c.dim, c.text, c.main, centre(1), centre(2), v, g, diameter,
                   CProgramSettingMng::Comma(kMmPerM * wall.m_dThick), kObliqueU);
}

} // namespace KsarDraw
