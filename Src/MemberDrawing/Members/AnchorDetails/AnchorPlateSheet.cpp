// CKsarDrawDBData: the plates of an anchor head on its wale for the anchor detail sheet, drawn m
// times their size with their true sizes in the dimension texts. A single wale gets four plates
// sized from the wale section and the anchor angle, labelled with their circled numbers, and a small
// broken-out view; a double wale five plates with their fixed list texts.
#include "Members/KsarDrawDBData.h"

#include "Members/Anchors/AnchorSideParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Units/AngleUnits.h"

#include "Plane/LineMatch.h"
#include "ProgramSettingMng.h"
#include "Records/Anchor/KsarDBAnchor.h"

#include <cmath>
#include <initializer_list>

using namespace KsarDraw;

namespace
{

// One step of a dimension chain: its signed length and its text (null: the true size |length| / m).
struct SStep
{
  double dLength;
  const char* pszText = nullptr;
};

// The canvases of the sheet and the magnification.
struct SPlateSheet
{
  const CKsarDBDrawStd* pStd;
  CSkedra& F; // outlines
  CSkedra& G; // dimension chains
  CSkedra& T; // labels
  double m;

  void Line(double x1, double y1, double x2, double y2) { F.LineTo(x1, y1, x2, y2, -1); }
  // The four sides of a rectangle in the order given by its corners: (x1, y1)-(x2, y1),
  // (x1, y2)-(x2, y2), then the two ends.
  void Box(double x1, double y1, double x2, double y2)
  {
    Line(x1, y1, x2, y1);
    Line(x1, y2, x2, y2);
    Line(x1, y1, x1, y2);
    Line(x2, y1, x2, y2);
  }
  void Chain(const char* pszSide, double x, double y, std::initializer_list<SStep> steps)
  {
    G.SetDirection(pszSide);
    G.DimMoveTo(x, y, 0, "", 0, 1, 0);
    for (const SStep& step : steps)
      G.DimLineTo(
          step.dLength, 0,
          step.pszText ? CString(step.pszText) : CProgramSettingMng::Comma(std::fabs(step.dLength) / m), 1);
  }
  void ChainText(const char* pszSide, double x, double y, double dLength, const CString& text)
  {
    G.SetDirection(pszSide);
    G.DimMoveTo(x, y, 0, "", 0, 1, 0);
    G.DimLineTo(dLength, 0, text, 1);
  }
  void MergeChains() { F << G; }
  // Turns what G holds since the last merge by −degrees about the centre.
  void TurnChains(const CDPoint& centre, double degrees)
  {
    const double a = degrees * kRadiansPerDegree;
    G.Rotate(centre, CDPoint(std::cos(a), -std::sin(a)));
  }
  void Label(double x, double y, const char* pszText) { T.TextOutA(x, y, pszText); }
};

void DrawSingleWale(SPlateSheet& p, const CDBMatBeam& wale, double dAngle, double s)
{
  const double m = p.m;
  const double H = wale.m_dH;
  const double Lw = m * (H - 2.0 * wale.m_dT2);
  const double W = m * (wale.m_dB - wale.m_dT1) / 2.0;
  const double c = 28.0 * m * std::cos(45.0 * kRadiansPerDegree);

  // ① the stiffener between the flanges with its two corner cuts.
  p.Line(0.0, 0.0, Lw, 0.0);
  p.Chain("TOP", 0.0, 0.0, {{Lw}});
  p.Line(Lw, 0.0, Lw, -W);
  p.Chain("RIGHT", Lw, 0.0, {{-W}});
  p.MergeChains();
  p.Line(Lw, -W, Lw - c, -W - c);
  p.Chain("RIGHT", Lw, -W, {{-28.0 * m}});
  p.TurnChains(CDPoint(Lw, -W), 45.0);
  p.MergeChains();
  p.Line(0.0, 0.0, 0.0, -W);
  p.Line(0.0, -W, c, -W - c);
  p.Line(c, -W - c, Lw - c, -W - c);
  p.Chain("LEFT", 0.2 * Lw, -W, {{20.0 * m}});
  p.Chain("BOTTOM", 0.0, -W - c + 0.2 * Lw, {{20.0 * m}});
  p.MergeChains();
  p.Label(0.0, 500.0, "①");

  // ② H by 200.
  const double x2 = 600.0 * m;
  p.Line(x2, 0.0, x2 + H * m, 0.0);
  p.Chain("TOP", x2, 0.0, {{H * m}});
  p.Line(x2 + H * m, 0.0, x2 + H * m, -200.0 * m);
  p.Chain("RIGHT", x2 + H * m, 0.0, {{-200.0 * m}});
  p.MergeChains();
  p.Line(x2, 0.0, x2, -200.0 * m);
  p.Line(x2, -200.0 * m, x2 + H * m, -200.0 * m);
  p.Label(x2, 500.0, "②");

  // ③ H by H tan α: a line at α = 0, above y = 0 for a negative angle.
  const double x3 = 1200.0 * m;
  const double tanA = std::tan(dAngle * kRadiansPerDegree);
  const double h3 = H * m * tanA;
  p.Line(x3, 0.0, x3 + H * m, 0.0);
  p.Chain("TOP", x3, 0.0, {{H * m}});
  p.Line(x3 + H * m, 0.0, x3 + H * m, -h3);
  p.ChainText("RIGHT", x3 + H * m, 0.0, -h3, CProgramSettingMng::Comma(H * tanA));
  p.MergeChains();
  p.Line(x3, 0.0, x3, -h3);
  p.Line(x3, -h3, x3 + H * m, -h3);
  p.Label(x3, 500.0, "③");

  // ④ 250 by 250 with the central hole and six small ones; its bottom chain covers 225.
  p.Line(300.0 * m, -600.0 * m, 550.0 * m, -600.0 * m);
  p.Chain("TOP", 300.0 * m, -600.0 * m, {{250.0 * m}});
  p.Line(550.0 * m, -600.0 * m, 550.0 * m, -850.0 * m);
  p.Chain("RIGHT", 550.0 * m, -600.0 * m, {{-250.0 * m}});
  p.MergeChains();
  p.Line(300.0 * m, -600.0 * m, 300.0 * m, -850.0 * m);
  p.Line(300.0 * m, -850.0 * m, 550.0 * m, -850.0 * m);
  p.Chain("BOTTOM", 300.0 * m, -850.0 * m, {{70.0 * m}});
  p.G.DimLineToExtend(30.0 * m, 0, "", "30", 1, 0, 0);
  p.G.DimLineTo(25.0 * m, 0, CProgramSettingMng::Comma(25.0), 1);
  p.G.DimLineToExtend(30.0 * m, 0, "", "30", 1, 0, 0);
  p.G.DimLineTo(70.0 * m, 0, CProgramSettingMng::Comma(70.0), 1);
  p.MergeChains();
  p.F.Circle(425.0 * m, -725.0 * m, 50.0 * m, 0, 0.0);
  for (const CDPoint& hole : {CDPoint(425, -715), CDPoint(405, -715), CDPoint(445, -715), CDPoint(425, -735),
                              CDPoint(405, -735), CDPoint(445, -735)})
    p.F.Circle(hole.x * m, hole.y * m, 10.0 * m, 0, 0.0);
  p.Label(240.0 * m, -600.0 * m + 250.0, "④");

  // The broken-out view with the two 200-long plates.
  p.Line(900.0 * m, -600.0 * m, 1500.0 * m, -600.0 * m);
  p.Line(900.0 * m, -870.0 * m, 1500.0 * m, -870.0 * m);
  SelectEnv(p.pStd, &p.F, 56);
  for (const double x : {900.0 * m, 1500.0 * m})
    p.F.CutLightning(x, -600.0 * m + 5.0 * s, x, -870.0 * m - 5.0 * s, 1, 0.5);
  SelectEnv(p.pStd, &p.F, 61);
  p.Line(900.0 * m, -730.0 * m, 1500.0 * m, -730.0 * m);
  p.Line(900.0 * m, -740.0 * m, 1500.0 * m, -740.0 * m);
  SelectEnv(p.pStd, &p.F, 25);
  p.Box(1100.0 * m, -700.0 * m, 1300.0 * m, -720.0 * m);
  // Kept as drawn: the 20-long step reads "25".
  p.Chain("RIGHT", 1300.0 * m, -700.0 * m, {{-20.0 * m, "25"}});
  p.Box(1100.0 * m, -770.0 * m, 1300.0 * m, -750.0 * m);
  p.Chain("TOP", 1100.0 * m, -600.0 * m, {{200.0 * m}});
  p.MergeChains();
}

// The fixed slope of the wedge's sloped dimension (× m) and its turn.
constexpr double kWedgeSlope = 396.0667;
constexpr double kWedgeSlopeTurn = 20.0;

void DrawDoubleWale(SPlateSheet& p, const CDBMatBeam& wale, double dAngle)
{
  const double m = p.m;
  const double a = dAngle * kRadiansPerDegree;
  const double D = (wale.m_dB + 636.0) * std::sin(std::fabs(a));
  const double E = 2.0 * m * D * std::cos(a);

  // ① 126 by 70; its bottom chain is merged with the wedge's chains.
  p.Line(0.0, 0.0, 126.0 * m, 0.0);
  p.Line(126.0 * m, 0.0, 126.0 * m, -70.0 * m);
  p.Chain("RIGHT", 66.0 * m, 0.0, {{-70.0 * m}});
  p.MergeChains();
  p.Chain("BOTTOM", 0.0, -10.0 * m, {{126.0 * m}});
  p.Line(0.0, 0.0, 0.0, -70.0 * m);
  p.Line(0.0, -70.0 * m, 126.0 * m, -70.0 * m);
  p.Label(0.0, 500.0, "① t = 25 mm  N = 5 ");

  // ② the wedge on its 30-thick strip, the base line at y = −300.
  const double x0 = 750.0 * m;
  const double yb = -300.0;
  p.Line(x0, yb, x0, yb - 30.0 * m);
  p.G.SetDirection("LEFT");
  p.G.DimMoveTo(810.0 * m, yb - 30.0 * m, 0, "", 0, 1, 0);
  p.G.DimLineTo(30.0 * m, 0, CProgramSettingMng::Comma(30.0), 1);
  p.G.DimLineTo(m * D * std::sin(a), 0, CProgramSettingMng::Comma(D * std::sin(a)), 1);
  p.Line(x0, yb - 30.0 * m, x0 + E, yb - 30.0 * m);
  p.ChainText("BOTTOM", x0, yb + 30.0 * m, E, CProgramSettingMng::Comma(2.0 * D * std::cos(a)));
  p.MergeChains();
  p.Line(x0 + E, yb - 30.0 * m, x0 + E, yb);
  // The apex where the two sides meet; where they do not (α = 0) it stays at its closed form, which
  // is then the base point, and the sides are not drawn.
  CDPoint P(x0 + m * D * std::cos(a), yb + m * D * std::sin(a));
  const double b = (180.0 - dAngle) * kRadiansPerDegree;
  CDPoint met;
  if (GetXyMatchLineAndLine(CDPoint(x0, yb), CDPoint(std::cos(a), std::sin(a)), CDPoint(x0 + E, yb),
                            CDPoint(std::cos(b), std::sin(b)), &met))
  {
    P = met;
    p.Line(x0, yb, P.x, P.y);
    p.Line(x0 + E, yb, P.x, P.y);
  }
  // Kept as drawn: a fixed length turned by a fixed angle, only its text follows D.
  const CDPoint slopeStart(P.x, P.y - 60.0 * m);
  p.ChainText("TOP", slopeStart.x, slopeStart.y, kWedgeSlope * m, CProgramSettingMng::Comma(D));
  p.TurnChains(slopeStart, kWedgeSlopeTurn);
  p.MergeChains();
  p.Label(P.x, 500.0, "② t = 35 mm  N = 2 ");

  // ③ 270 by 200 with two holes, drawn upwards.
  const double X3 = 1350.0 * m + E;
  p.Line(X3, 0.0, X3 + 270.0 * m, 0.0);
  p.Chain("BOTTOM", X3, 60.0 * m, {{270.0 * m}});
  p.Line(X3 + 270.0 * m, 0.0, X3 + 270.0 * m, 200.0 * m);
  p.Chain("RIGHT", X3 + 210.0 * m, 0.0, {{200.0 * m}});
  p.MergeChains();
  p.Line(X3, 0.0, X3, 200.0 * m);
  p.Line(X3, 200.0 * m, X3 + 270.0 * m, 200.0 * m);
  p.Label(X3 + 135.0 * m, 500.0, "③ t = 25 mm  N = 2 ");
  p.F.Circle(X3 + 27.0 * m, 160.0 * m, 200.0 * m / 15.0, 0, 0.0);
  p.F.Circle(X3 + 243.0 * m, 160.0 * m, 200.0 * m / 15.0, 0, 0.0);

  // ④ 126 by 150 and ⑤ 150 by 150 with one hole, both from y = −1500.
  const double y4 = -1500.0;
  const auto lowerPlate = [&](double x, double w, double chainX)
  {
    p.Line(x, y4, x + w, y4);
    p.Chain("BOTTOM", x, y4 + 60.0 * m, {{w}});
    p.Line(x + w, y4, x + w, y4 + 150.0 * m);
    p.Chain("RIGHT", chainX, y4, {{150.0 * m}});
    p.MergeChains();
    p.Line(x, y4, x, y4 + 150.0 * m);
    p.Line(x, y4 + 150.0 * m, x + w, y4 + 150.0 * m);
  };
  lowerPlate(300.0 * m, 126.0 * m, 366.0 * m);
  p.Label(363.0 * m, -1000.0, "④ t = 25 mm  N = 1 ");
  lowerPlate(1350.0 * m, 150.0 * m, 1440.0 * m);
  p.Label(1425.0 * m, -1000.0, "⑤ t = 25 mm  N = 1 ");
  p.F.Circle(1425.0 * m, y4 + 75.0 * m, 50.0 * m, 0, 0.0);
}

} // namespace

void CKsarDrawDBData::DrawSangseAnchorPlate(CSkedra* pDom, LONG nWaleType, LONG nAnchor, double m, int bSheet)
{
  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  CSkedra G = MakeChild(m_pDBDrawStd, pDom);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom);
  if (bSheet == 0)
  {
    G.SetScaleDim(20.0);
    F.SetLTScale(10.0);
  }
  const double s = F.GetScaleDim();
  // Nothing without the record, or for a scale or magnification that cannot size the sheet.
  const CKsarDBAnchor* pAnchor = FindAnchor(m_pDBDrawStd, nAnchor);
  if (!pAnchor || !IsUsableDivisor(s) || !IsUsableDivisor(m) || !std::isfinite(pAnchor->m_dAngle))
    return;
  const double k = 50.0 / s;
  const CDBMatBeam wale = m_pDBDrawStd->DetailSectionById("HSteel", pAnchor->m_pWale->m_nID);
  SelectEnv(m_pDBDrawStd, &F, 25);
  SelectEnv(m_pDBDrawStd, &T, 4);
  SelectEnv(m_pDBDrawStd, &G, 40);
  T.SetTextHeight(3.0 * k);

  SPlateSheet p{m_pDBDrawStd, F, G, T, m};
  if (nWaleType == 0)
    DrawSingleWale(p, wale, pAnchor->m_dAngle, s);
  else if (nWaleType == 1)
    DrawDoubleWale(p, wale, pAnchor->m_dAngle);
  F << T;
  Merge(pDom, F);
}
