// CKsarDrawDBData::DrawExcelSoilWall: a short stretch of retaining wall of one wall type in the
// oblique view: two H-piles with the lagging, shotcrete or reinforced concrete between them, the
// spacing and thickness dimensions, the rebar of the earth wall and the section leader. The CIP row
// is drawn by DrawCipRow, the SCW and slurry walls by DrawExcelSoilWallTwo.
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerParts.h"
#include "Members/WallFigures/ExcelWallFigure.h"
#include "Members/WallFigures/ObliqueView.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Plane/LineMatch.h"
#include "ProgramSettingMng.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

using Corners = std::array<CDPoint, 12>;

// One H-pile of the figure: its corners (1-based through At) and the pile length h.
struct CObliquePile
{
  Corners c;
  double h = 0.0;

  const CDPoint& At(int i) const { return c[i - 1]; }
  CDPoint Low(int i) const { return c[i - 1] - CDPoint(0, h); }
  void Edge(CSkedraBase& d, int i) const { d.LineTo(At(i), Low(i), -1); }
  void Bottom(CSkedraBase& d, int i, int j) const { d.LineTo(Low(i), Low(j), -1); }
  // The inner flange edge: from corner 3 down to the web face 4-5.
  void InnerFlange(CSkedraBase& d) const
  {
    CDPoint X;
    if (GetXyMatchSegAndLine(At(4), At(5), At(3), CDPoint(0, -1), &X))
      d.LineTo(At(3), X, -1);
  }
  // The cut bottom edge: from 11′ along w to the edge 9-9′.
  void CutBottom(CSkedraBase& d) const
  {
    CDPoint X;
    if (GetXyMatchSegAndLine(At(9), Low(9), Low(11), kObliqueW, &X))
      d.LineTo(Low(11), X, -1);
  }
  // The near pile's visible lines: edges 9 and 8, the inner flange edge, the bottom 9′-8′-7′, edge 7.
  void Front(CSkedraBase& d) const
  {
    DrawClosedOutline(d, c);
    Edge(d, 9);
    Edge(d, 8);
    InnerFlange(d);
    Bottom(d, 9, 8);
    Bottom(d, 8, 7);
    Edge(d, 7);
  }
  // The far pile: every edge seen.
  void Whole(CSkedraBase& d) const
  {
    DrawClosedOutline(d, c);
    for (const int i : {1, 12, 11, 9, 8})
      Edge(d, i);
    InnerFlange(d);
    Bottom(d, 1, 12);
    Bottom(d, 12, 11);
    CutBottom(d);
    Bottom(d, 9, 8);
    Bottom(d, 8, 7);
    Edge(d, 7);
  }
};

CDPoint Down(const CDPoint& p, double h)
{
  return p - CDPoint(0, h);
}

// The vertical edge of a corner cut where it passes behind a body: drawn down to the line through P1
// along d1 and again from the line through P2 along d2 down to its foot.
void HiddenCut(CSkedraBase& d, const CDPoint& top, const CDPoint& foot, const CDPoint& P1, const CDPoint& d1,
               const CDPoint& P2, const CDPoint& d2)
{
  CDPoint X1, X2;
  if (GetXyMatchSegAndLine(top, foot, P1, d1, &X1))
    d.LineTo(top, X1, -1);
  if (GetXyMatchSegAndLine(top, foot, P2, d2, &X2))
    d.LineTo(X2, foot, -1);
}

class CExcelWallDrawer
{
public:
  CExcelWallDrawer(CKsarDrawDBData& figures, CWallFigureCanvases& c, const SExcelWall& f,
                   const CObliquePile& p1, const CObliquePile& p2)
      : m_figures(figures), m_c(c), m_f(f), m_p1(p1), m_p2(p2), m_g(f.s * f.SD)
  {
  }

  // Types 0 and 2: the lagging board or the shotcrete layer against the front flanges.
  void Boards(const char* pszHatch)
  {
    const CKsarDBRetainingWall& wall = *m_f.pWall;
    m_p1.Front(m_c.pile1);
    m_p2.Whole(m_c.pile2);
    m_p1.Bottom(m_c.pile1, 1, 12);
    m_p1.Bottom(m_c.pile1, 12, 11);
    m_p1.CutBottom(m_c.pile1);

    const double T = kMmPerM * wall.m_dThick * m_f.s, drop = 2.0 * wall.m_pBeam->m_dH * m_f.s;
    const CDPoint Pb = m_p1.At(10) - kObliqueU * (T / 2.0), Pc = m_p2.At(5);
    const CDPoint Pa = Pb - kObliqueW * T, Pd = Pc - kObliqueW * T;
    CSkedra& b = m_c.body;
    DrawObliqueBox(b, Pa, Pb, Pc, Pd, drop);

    for (const int i : {1, 12, 11})
      HiddenCut(m_c.pile1, m_p1.At(i), m_p1.Low(i), Pa, Pd - Pa, Down(Pb, drop), Pc - Pb);

    const CDPoint M1 = (m_p1.At(1) + m_p1.At(2)) * 0.5, M2 = (m_p2.At(1) + m_p2.At(2)) * 0.5;
    DrawOwnDimension(m_c.dim, m_c.text, m_c.main, M1, M2, -kObliqueW, m_g, kDimPile, m_f.strSpacing,
                     kObliqueU);
    DrawOwnDimension(m_c.dim, m_c.text, m_c.main, Pa, Pb, kObliqueU, m_g, kDimPile,
                     CProgramSettingMng::Comma(kMmPerM * wall.m_dThick), kObliqueW);
    if (!m_f.bReport)
      b.HatchRect(Pa, Pb, Pc, Pd, pszHatch, 1000.0);
  }

  // Type 1: the concrete between the webs with its cage, bars, lagging strip and bar chain.
  void EarthWall()
  {
    const CKsarDBRetainingWall& wall = *m_f.pWall;
    const CKsarDBEarthWall& e = *wall.m_pEarthWall;
    const double s = m_f.s, h = m_p1.h;
    m_p1.Front(m_c.pile1);
    m_p2.Whole(m_c.pile2);

    const CDPoint Q1 = m_p1.At(11), Q2 = m_p1.At(10), Q3 = m_p2.At(5), Q4 = m_p2.At(4);
    CSkedra& b = m_c.body;
    DrawObliqueBox(b, Q1, Q2, Q3, Q4, h);

    const std::vector<CDPoint> cage =
        CageByOffsets({{{Q1, Q4}, {Q2, Q3}, {Q1, Q2}, {Q4, Q3}}},
                      {s * e.m_dCoverBack, s * e.m_dCoverFront, s * e.m_dCoverRight, s * e.m_dCoverLeft});
    if (cage.size() < 4)
      return;
    const CDPoint A = cage[0], D = cage[3];
    const double q = BarSymbolOffset(m_f.SD, m_f.K);
    std::vector<CDPoint> backRow;
    const SBarSpread bars =
        DrawCageBars(m_c.pStd, m_c.rebar, cage, s * e.m_dDistCtc, q, s * q, m_f.SD * m_f.K, backRow);
    const CDPoint d = UnitOrRaw(A, D);
    const CDPoint& u = kObliqueU;
    const CDPoint& w = kObliqueW;

    const double Bs = wall.m_pBeam->m_dB * s, G = kMmPerM * e.m_dThick * s;
    const CDPoint S1 = m_p1.At(1) + u * (Bs / 2.0), S2 = m_p2.At(2) - u * (Bs / 2.0);
    const CDPoint S1x = S1 - w * G, S2x = S2 - w * G;
    b.LineTo(S1, S1x, -1);
    b.LineTo(S1, S2, -1);
    b.LineTo(S1x, S2x, -1);
    b.LineTo(S2, S2x, -1);
    b.HatchRect(S1, S1x, S2x, S2, "KHAT02", 1000.0);

    if (bars.n < 0 || !IsUsableDivisor(s))
      return;
    const CDPoint E1 = A + d * bars.e, E2 = A + d * (bars.e + bars.n * bars.p);
    const CString strEnd = CProgramSettingMng::Comma(bars.e / s);
    CString strMiddle;
    strMiddle.Format("%s@%s=%s", CProgramSettingMng::Comma(bars.n), CProgramSettingMng::Comma(bars.p / s),
                     CProgramSettingMng::Comma(bars.n * bars.p / s));
    DrawOwnDimension(m_c.dim, m_c.text, m_c.main, A, E1, -w, m_g, kDimChain, strEnd, u);
    DrawOwnDimension(m_c.dim, m_c.text, m_c.main, E1, E2, -w, m_g, kDimChain, strMiddle, u);
    DrawOwnDimension(m_c.dim, m_c.text, m_c.main, E2, D, -w, m_g, kDimChain, strEnd, u);
  }

  // The leader naming the H-pile section at the second pile's front flange.
  void Leader()
  {
    SelectEnv(m_c.pStd, &m_c.leader, 40);
    if (m_f.bReport)
    {
      m_c.leader.SetScaleDim(25.0);
      m_c.leader.SetTextHeight(2.0);
    }
    const double Bs = m_f.pWall->m_pBeam->m_dB * m_f.s;
    const CDPoint E =
        m_p2.At(7) + UnitOrRaw(m_p2.At(7), m_p2.At(10)) * (0.5 * Bs) + CDPoint(0, -0.7 * m_p2.h);
    m_figures.GiSiArrowExtend(&m_c.leader, E.x, E.y, (m_f.bReport ? 5.25 : 21.0) * m_f.SD,
                              m_f.pWall->m_pBeam->m_strName, "", 0, 0);
  }

private:
  CKsarDrawDBData& m_figures;
  CWallFigureCanvases& m_c;
  const SExcelWall& m_f;
  const CObliquePile& m_p1;
  const CObliquePile& m_p2;
  double m_g;
};

} // namespace

void CKsarDrawDBData::DrawExcelSoilWall(CSkedra* pDom, LONG nWall, double dScale, int bReport,
                                        int bPileEmphasis, int bSectionSpacing, double dSectionSpacing)
{
  const CKsarDBRetainingWall* pWall = FigureWall(m_pDBDrawStd, nWall);
  if (!pDom || !pWall || !AllFinite({dScale, bSectionSpacing ? dSectionSpacing : 0.0}))
    return;
  CWallFigureCanvases c(m_pDBDrawStd, pDom);
  c.SelectEnvs(bPileEmphasis ? 4 : 5, bPileEmphasis ? 5 : 4);
  if (bReport)
  {
    c.leader.SetScaleDim(25.0);
    c.text.SetTextHeight(1.2);
    c.leader.SetTextHeight(1.2);
  }
  SExcelWall f;
  f.pWall = pWall;
  f.s = dScale;
  f.SD = pDom->GetScaleDim();
  f.bReport = bReport != 0;
  f.K = bReport ? 0.5 : 1.0;
  const LONG nType = pWall->m_nWallKind;
  const double dFixed = nType == 0 || nType == 2 ? 2.0 : nType == 3 ? 1.6 : 0.0;
  f.D0 = dFixed * f.s * kMmPerM;
  // An earth wall has no fixed drawn length: its piles stand one catalogue spacing apart.
  if (f.D0 == 0.0 && (bSectionSpacing || nType == 1))
    f.D0 = f.s * pWall->m_dSpace * kMmPerM;
  f.strSpacing = CProgramSettingMng::Comma(kMmPerM * (bSectionSpacing ? dSectionSpacing : pWall->m_dSpace));

  if (nType >= 4)
  {
    DrawExcelSoilWallTwo(&c.main, nWall, dScale);
    Merge(pDom, c.main);
    return;
  }
  if (nType == 3)
    DrawCipRow(*this, c, f);
  else if (nType >= 0)
  {
    const CDBMatBeam& beam = *pWall->m_pBeam;
    const SHSize size{beam.m_dH, beam.m_dB, beam.m_dT1, beam.m_dT2};
    const auto corners = ObliqueHCorners(size, f.s, 30.0, CDPoint(0, 0), EObliqueAnchor::Corner1);
    if (corners && std::isfinite(f.D0))
    {
      CObliquePile p1{*corners, 4.0 * beam.m_dH * f.s};
      CObliquePile p2 = p1;
      for (CDPoint& P : p2.c)
        P = P - kObliqueU * f.D0;
      CExcelWallDrawer drawer(*this, c, f, p1, p2);
      if (nType == 1)
        drawer.EarthWall();
      else
        drawer.Boards(nType == 0 ? "KHAT02" : "KHAT03");
      drawer.Leader();
    }
  }
  c.MergeInto(pDom);
}
