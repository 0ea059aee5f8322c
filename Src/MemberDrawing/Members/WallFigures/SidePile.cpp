// CKsarDrawDBData::DrawExcelSoilWallSidePile: two side piles one spacing apart in the oblique view,
// the lagging board between them over the upper half, the spacing dimension and the section leader.
// The figure's first corner is the origin.
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerParts.h"
#include "Members/WallFigures/ObliqueView.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/SectionFields.h"

#include "Plane/LineMatch.h"
#include "Units/LengthUnits.h"

#include <array>

using namespace KsarDraw;

namespace
{

// Corners use the 1-based numbers of ObliqueHCorners, so At(1) reads c[0]. Low(i) is the same
// corner straight down by the drawn length Lp, because depth has no slant in this view.
struct CSidePile
{
  std::array<CDPoint, 12> c;
  double Lp = 0.0;

  const CDPoint& At(int i) const { return c[i - 1]; }
  CDPoint Low(int i) const { return c[i - 1] - CDPoint(0, Lp); }
  void Edge(CSkedraBase& d, int i) const { d.LineTo(At(i), Low(i), -1); }
  // The vertical under corner 3 is seen only until the web's top edge 4-5 covers it, so it stops
  // at that crossing; without a crossing no line is drawn.
  void InnerFlange(CSkedraBase& d) const
  {
    CDPoint X;
    if (GetXyMatchSegAndLine(At(4), At(5), At(3), CDPoint(0, -1), &X))
      d.LineTo(At(3), X, -1);
  }
  // Only the bottom edges in view are drawn. The web's bottom edge from corner 11 runs along w and
  // ends at the vertical under corner 9, where the front flange hides the rest.
  void BottomOutline(CSkedraBase& d) const
  {
    d.LineTo(Low(1), Low(12), -1);
    d.LineTo(Low(12), Low(11), -1);
    CDPoint X;
    if (GetXyMatchSegAndLine(At(9), Low(9), Low(11), kObliqueW, &X))
      d.LineTo(Low(11), X, -1);
    d.LineTo(Low(9), Low(8), -1);
    d.LineTo(Low(8), Low(7), -1);
  }
};

} // namespace

void CKsarDrawDBData::DrawExcelSoilWallSidePile(CSkedra* pDom, LONG nId, double dSpacing, double dScale)
{
  const SHSize size = ReadHSteelSize(m_pDBDrawStd, nId);
  const double c = dScale;
  // The 30 degrees must agree with kObliqueU and kObliqueW, which place everything else in the
  // figure.
  const auto corners = ObliqueHCorners(size, c, 30.0, CDPoint(0, 0), EObliqueAnchor::Corner1);
  if (!pDom || !corners || !AllFinite({dSpacing, c}))
    return;
  const CString strName = SectionField(m_pDBDrawStd, "HSteel", nId, "Field2");
  CSkedra main = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra text = MakeChild(m_pDBDrawStd, pDom);
  const double SD = pDom->GetScaleDim();
  if (IsUsableDivisor(SD))
    text.SetTextHeight(10.0 * main.GetTextHeight(0) / SD);
  SelectEnv(m_pDBDrawStd, &text, 4);
  CSkedra pile1 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra pile2 = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra dim = MakeChild(m_pDBDrawStd, pDom, 40);
  dim.SetScaleDim(60.0 * c);
  CSkedra board = MakeChild(m_pDBDrawStd, pDom, 5);
  CSkedra leader = MakeChild(m_pDBDrawStd, pDom, 40);

  const CDPoint& u = kObliqueU;
  const CDPoint& w = kObliqueW;
  const CSidePile p1{*corners, 4.0 * size.H * c};
  CSidePile p2 = p1;
  for (CDPoint& P : p2.c)
    P = P - u * dSpacing;

  // The verticals at 1, 12 and 11 are left out here, since the board covers part of them; they
  // follow in two pieces once the board's lines are known.
  DrawClosedOutline(pile1, p1.c);
  p1.Edge(pile1, 9);
  p1.Edge(pile1, 8);
  p1.InnerFlange(pile1);
  p1.BottomOutline(pile1);
  p1.Edge(pile1, 7);

  DrawClosedOutline(pile2, p2.c);
  for (const int i : {1, 12, 11, 9, 8})
    p2.Edge(pile2, i);
  p2.InnerFlange(pile2);
  p2.BottomOutline(pile2);
  p2.Edge(pile2, 7);

  const double Hc = size.H * c;
  // The board is H/6 thick along w and starts H/12 off the web: 50 and 25 for H = 300 at scale 1.
  const CDPoint Pa = p1.At(10) - w * (Hc / 6.0) - u * (Hc / 12.0), Pb = Pa + w * (Hc / 6.0);
  for (const CDPoint& P : {Pa, Pb})
  {
    CDPoint X;
    if (GetXyMatchSegAndLine(p2.At(4), p2.At(5), P, -u, &X))
      board.LineTo(P, X, -1);
  }
  board.LineTo(Pa, Pb, -1);
  // The bottom line runs from Q along −u to the vertical through the second pile's corner 7, and
  // starts where it crosses the vertical through Pb when it does.
  const CDPoint Q = p1.At(9) - CDPoint(0, p1.Lp / 2.0);
  const CDPoint E = Q - u * ((Q.x - p2.At(7).x) / u.x);
  CDPoint S = Q;
  if (CDPoint X; GetXyMatchSegAndLine(Q, E, Pb, CDPoint(0, -1), &X))
    S = X;
  board.LineTo(S, E, -1);

  // Each of these edges is drawn from its top to the board's top line through Pa, and again from
  // the bottom line through S to its foot, leaving the covered stretch blank.
  for (const int i : {1, 12, 11})
  {
    CDPoint X1, X2;
    if (GetXyMatchSegAndLine(p1.At(i), p1.Low(i), Pa, -u, &X1))
      pile1.LineTo(p1.At(i), X1, -1);
    if (GetXyMatchSegAndLine(p1.At(i), p1.Low(i), S, -u, &X2))
      pile1.LineTo(X2, p1.Low(i), -1);
  }

  // The style's factors are multiplied by the square of the scale: at scale 0.5, g is 0.25 and the
  // dimension line lies 90 × 0.25 = 22.5 out from the flanges.
  const double g = c * c;
  const CDPoint M1 = (p1.At(1) + p1.At(2)) * 0.5, M2 = (p2.At(1) + p2.At(2)) * 0.5;
  CString strSpacing;
  strSpacing.Format("%.3f m", dSpacing * kMPerMm);
  DrawOwnDimension(dim, text, main, M1, M2, -w, g, kDimSidePile, strSpacing, u);

  // At 0.7 of the length the arrow lands on the front flange below the board, which ends at half
  // the length.
  const CDPoint L = p2.At(7) - u * (size.B * c / 2.0) - CDPoint(0, 0.7 * p1.Lp);
  GiSiArrowExtend(&leader, L.x, L.y, 3.0 * leader.Always(7.0), strName, "", 0, 0);

  // The text canvas is not listed because DrawOwnDimension has already merged it into main.
  for (CSkedra* d : {&pile1, &pile2, &board, &dim, &leader})
    Merge(&main, *d);
  Merge(pDom, main);
}
