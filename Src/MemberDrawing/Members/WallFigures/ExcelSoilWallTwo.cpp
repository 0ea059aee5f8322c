// CKsarDrawDBData::DrawExcelSoilWallTwo: the SCW and slurry walls in the oblique view. The SCW wall
// is a row of overlapping soil-cement columns with the H-pile in the first and the last; the slurry
// wall one panel with rounded ends, its cage, both bar rows, the thickness chain and the bar labels.
#include "Members/KsarDrawDBData.h"

#include "Members/WallFigures/ObliqueView.h"
#include "Members/WallFigures/WallFigureCanvases.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"

#include "ProgramSettingMng.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <numbers>

using namespace KsarDraw;

namespace
{

// More columns than this in one figure is a damaged record.
constexpr int kMaxScwColumns = 1000;

// The result has length 1, so multiplying it by a distance gives an offset of exactly that
// distance.
CDPoint Polar(double degrees)
{
  const double a = ToRadianPiFirst(degrees);
  return {std::cos(a), std::sin(a)};
}

// The lengths L, T, a, b and h are already at drawing scale; dividing by s brings them back to
// millimetres for the texts. SD is the dimension scale of the target drawing.
struct STwoSizes
{
  double s, SD, L, T, a, b, h;
};

// Draws n + 1 columns with their centres n equal pitches apart, so that the first and the last
// stand exactly L from each other.
void DrawScw(CKsarDrawDBData& figures, CWallFigureCanvases& c, const CKsarDBRetainingWall& wall,
             const STwoSizes& z)
{
  if (!IsUsableDivisor(z.T) || z.T < 0.0 || z.L < 0.0)
    return;
  // The added one makes the pitch smaller than the column width, which gives the overlap. If
  // CountOf finds 4 for L = 1800 and T = 450, n is 5 and p is 360, so neighbours overlap by 90.
  // The limit is passed one lower to leave room for the added one.
  const int n = CountOf(z.L / z.T, kMaxScwColumns - 1) + 1;
  const double p = z.L / n;
  auto centre = [&](int i) { return kObliqueU * (-i * p); };
  for (int i = 0; i <= n; ++i)
  {
    SelectEnv(c.pStd, &c.rebar, 10);
    const CDPoint Z = centre(i);
    const bool bFirst = i == 0, bLast = i == n;
    // The arcs leave gaps where neighbours overlap. The row runs towards 210 degrees, so the first
    // column is open from 182 to 260, the last from 3 to 77, and a middle one on both sides, which
    // is why it takes two arcs.
    if (bFirst)
      c.body.Ellipse(Z, z.a, z.b, -100.0, 182.0, 0);
    else if (bLast)
      c.body.Ellipse(Z, z.a, z.b, 77.0, 3.0, 0);
    else
    {
      c.body.Ellipse(Z, z.a, z.b, 77.0, 182.0, 0);
      c.body.Ellipse(Z, z.a, z.b, 257.0, 3.0, 0);
    }
    // The right edge is drawn for each column, but the left edge only for the last, since a
    // following column covers that side of the others. The bottom arcs follow the same rule: the
    // last shows its whole lower half.
    c.body.LineTo(Z + CDPoint(z.a, 0), Z + CDPoint(z.a, -z.h), -1);
    if (bLast)
      c.body.LineTo(Z - CDPoint(z.a, 0), Z - CDPoint(z.a, z.h), -1);
    c.body.Ellipse(Z - CDPoint(0, z.h), z.a, z.b, bLast ? 180.0 : 257.0, bLast ? 0.0 : 360.0, 0);
    if (bFirst || bLast)
      figures.DrawHSteelSlide(&c.rebar, wall.m_pBeam->m_nID, Z, 30.0, z.s);
    if (bFirst)
      figures.GiSiArrowExtend(&c.leader, Z.x, Z.y, 14.0 * z.SD, wall.m_pBeam->m_strName, "", 7, 0);
  }
  // The dimension texts divide by s, so without a usable scale the columns stay undimensioned.
  if (!IsUsableDivisor(z.s))
    return;
  const double g = z.s * z.SD;
  const CDPoint v = Polar(140.0);
  // These are copies, so setting bFirstTwice leaves the shared styles unchanged.
  SOwnDimStyle spacing = kDimLong, pitch = kDimShort;
  spacing.bFirstTwice = pitch.bFirstTwice = true;
  using M = CProgramSettingMng;
  DrawOwnDimension(c.dim, c.text, c.main, centre(0), centre(n), v, g, spacing, M::Comma(z.L / z.s),
                   kObliqueU);
  DrawOwnDimension(c.dim, c.text, c.main, centre(0), centre(1), v, g, pitch, M::Comma(p / z.s), kObliqueU);
  const CDPoint Z0 = centre(0);
  // The column width is measured across the first column along the 140-degree axis, half of T to
  // each side of its centre.
  DrawOwnDimension(c.dim, c.text, c.main, Z0 + v * (z.T / 2.0), Z0 - v * (z.T / 2.0), kObliqueU, g, kDimShort,
                   M::Comma(z.T / z.s), Polar(-40.0));
}

// The panel runs from Z0 to Z1 against u, with its back face at −w and its front face at +w. The
// outline and the thickness chain are drawn even when no cage fits; the bar labels need the cage.
void DrawSlurry(CKsarDrawDBData& figures, CWallFigureCanvases& c, const CKsarDBSlurryWall& r,
                const STwoSizes& z)
{
  const CDPoint& u = kObliqueU;
  const CDPoint& w = kObliqueW;
  const double T2 = z.T / 2.0, h = z.h;
  const CDPoint Z0(0, 0), Z1 = u * -z.L, down(0, -h);
  CSkedra& b = c.body;
  // The top outline is two straight faces joined by two half ellipses of 180 degrees each.
  b.LineTo(Z0 - w * T2, Z1 - w * T2, -1);
  b.Ellipse(Z1, z.a, z.b, 140.0, 320.0, 0);
  b.LineTo(Z0 + w * T2, Z1 + w * T2, -1);
  b.Ellipse(Z0, z.a, z.b, 320.0, 140.0, 0);
  b.LineTo(Z0 + w * T2, Z0 + w * T2 + down, -1);
  b.LineTo(Z1 + w * T2, Z1 + w * T2 + down, -1);
  b.LineTo(Z0 + w * T2 + down, Z1 + w * T2 + down, -1);
  // Below, only the front edge and parts of the two end arcs are drawn; the back bottom edge is
  // left out as hidden.
  b.Ellipse(Z1 + down, z.a, z.b, 170.0, 320.0, 0);
  b.LineTo(Z1 - CDPoint(0.579 * z.T, 0), Z1 - CDPoint(0.579 * z.T, 0) + down, -1);
  b.LineTo(Z1 - u * (0.51 * z.T), Z1 - u * (0.51 * z.T) + down, -1);
  b.LineTo(Z0 + CDPoint(0.579 * z.T, 0), Z0 + CDPoint(0.579 * z.T, 0) + down, -1);
  b.Ellipse(Z0 + down, z.a, z.b, 320.0, 360.0, 0);

  const double s = z.s, SD = z.SD;
  // The four lines are the back, front, right and left faces, and the covers follow in the same
  // order. Changing one list without the other would apply a cover to the wrong face.
  const std::vector<CDPoint> cage =
      CageByOffsets({{{Z0 - w * T2, Z1 - w * T2},
                      {Z0 + w * T2, Z1 + w * T2},
                      {Z0 - w * T2, Z0 + w * T2},
                      {Z1 - w * T2, Z1 + w * T2}}},
                    {s * r.m_dCoverBack, s * r.m_dCoverFront, s * r.m_dCoverRight, s * r.m_dCoverLeft});
  const bool bCage = cage.size() == 4;
  std::vector<CDPoint> backRow;
  if (bCage)
    DrawCageBars(c.pStd, c.rebar, cage, s * r.m_dDistCtc, BarSymbolOffset(SD, s), BarSymbolOffset(SD, s), SD,
                 backRow);

  // The thickness chain at the Z0 end, back face to front face.
  const double g = s * SD;
  // The chain is split where the covers end. With a true thickness of 800, a back cover of 80 and
  // a front cover of 100, the cuts lie at 80 and 700 and the texts read 80, 620 and 100.
  const CDPoint Pb = Z0 - w * T2, Pf = Z0 + w * T2;
  const CDPoint P1 = Pb + w * (s * r.m_dCoverBack), P2 = Pb + w * (z.T - s * r.m_dCoverFront);
  using M = CProgramSettingMng;
  const CDPoint out = u * (kDimPanel.b * g);
  const CDPoint bases[4] = {Pb, P1, P2, Pf};
  const CString texts[3] = {M::Comma(r.m_dCoverBack),
                            M::Comma((IsUsableDivisor(s) ? z.T / s : 0.0) - r.m_dCoverFront - r.m_dCoverBack),
                            M::Comma(r.m_dCoverFront)};
  for (int i = 0; i < 3; ++i)
  {
    DrawOwnDimensionLines(c.dim, bases[i], bases[i + 1], u, g, kDimPanel);
    const double half = (bases[i + 1] - bases[i]).GetLength() / 2.0;
    // The middle text is centred on its segment. The two cover texts go half a segment beyond the
    // faces, clear of the middle one.
    const CDPoint at = i == 0   ? Pb + out - w * half
                       : i == 1 ? (bases[1] + bases[2]) * 0.5 + out
                                : Pf + out + w * half;
    WriteTurnedText(c.text, c.main, at, texts[i], w);
  }

  if (!bCage)
    return;
  // The grade letter changes strictly above 300: a value of 300 still gives D, 400 gives H.
  const char cLetter = r.m_dFy > 300.0 ? 'H' : 'D';
  CString strDist, strDistCtc, strMain, strMainCtc;
  strDist.Format("배력철근 %c%.0f", cLetter, r.m_dDistDia);
  strDistCtc.Format("C.T.C %.0f", r.m_dDistCtc);
  strMain.Format("주철근 %c%.0f", cLetter, r.m_dMainDia);
  strMainCtc.Format("C.T.C %.0f", r.m_dMainCtc);
  // The distribution-bar leader starts a sixth of the panel length from the first cage corner,
  // towards Z1.
  const CDPoint Pd = cage[0] - u * (z.L / 6.0);
  figures.GiSiArrowExtend(&c.leader, Pd.x, Pd.y, 7.0 * SD, strDist, strDistCtc, 3, 0);
  const int m = static_cast<int>(backRow.size() / 2);
  const CDPoint M0 = backRow[m];
  // From ten back-row bars on, the neighbours of the middle bar get arrows too, drawn from one
  // common point N. With 11 bars m is 5 and the arrows go to bars 4 and 6.
  if (m > 4)
  {
    const CDPoint N = M0 + Polar(120.0) * (7.0 * SD + 110.0);
    for (const int j : {m - 1, m + 1})
    {
      const CDPoint& P = backRow[j];
      c.dim.LineTo(N, P, -1);
      double angle = std::atan2(P.y - N.y, P.x - N.x);
      // atan2 returns negative angles for directions below the horizontal; a full turn is added so
      // that straight down is 3π/2 instead of −π/2.
      if (angle < 0.0)
        angle += 2.0 * std::numbers::pi;
      c.dim.Arrow(P, angle);
    }
  }
  figures.GiSiArrowExtend(&c.leader, M0.x, M0.y, 7.0 * SD, strMain, strMainCtc, 3, 0);
}

} // namespace

// DrawExcelSoilWall hands over here for wall kinds from 4 up, passing its own main canvas. The
// sizes are worked out once and shared by both wall types; a kind that is neither gets no figure.
void CKsarDrawDBData::DrawExcelSoilWallTwo(CSkedra* pDom, LONG nWall, double dScale)
{
  const CKsarDBRetainingWall* pWall = FigureWall(m_pDBDrawStd, nWall);
  if (!pDom || !pWall || !std::isfinite(dScale))
    return;
  CWallFigureCanvases c(m_pDBDrawStd, pDom);
  STwoSizes z;
  z.s = dScale;
  z.SD = pDom->GetScaleDim();
  // The main canvas's paper text height ten times over, as a drawing height.
  if (IsUsableDivisor(z.SD))
    c.text.SetTextHeight(10.0 * c.main.GetTextHeight(0) / z.SD);
  c.SelectEnvs(5, 4);
  // Spacing and thickness are held in metres, so a spacing of 1.8 at s = 1 gives L = 1800 and a
  // drawn depth h of 900.
  z.L = z.s * pWall->m_dSpace * kMmPerM;
  z.T = z.s * pWall->m_dThick * kMmPerM;
  z.a = 0.58 * z.T;
  z.b = 0.406 * z.T;
  z.h = z.L / 2.0;
  // Sizes that are not finite skip the drawing, but the canvases are still merged.
  if (std::isfinite(z.L) && std::isfinite(z.T))
  {
    if (pWall->m_nWallKind == kWallKindSCW)
      DrawScw(*this, c, *pWall, z);
    else if (pWall->m_nWallKind == kWallKindSlurry)
      DrawSlurry(*this, c, *pWall->m_pSlurryWall, z);
  }
  c.MergeInto(pDom);
}
