// CKsarDrawDBData::DrawSangseStrutMaking: the shop detail of a fabricated strut end: the H-beam end with
// its closing plate, the two stiffener ribs welded between plate and beam with their fillet welds, the
// bolt pattern of the plate and the cutting plan of the ribs. Figure 0 is a strut piece 6·H long with
// both ends and an end view of the plate; any other figure one end 4·H long, broken off on the left,
// with the plate's chain and the rib cutting plan at twice the scale.
#include "Members/KsarDrawDBData.h"

#include "Members/StrutConnections/JackConnectParts.h"

#include "Entry/BoltRules.h"
#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "ProgramSettingMng.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

CString Comma(double v)
{
  return CProgramSettingMng::Comma(v);
}

// The sizes of one strut end, every length already × s except where a name says "stored".
struct SStrutEnd
{
  double s = 0;
  double H = 0, B = 0, tw = 0, tf = 0; // × s
  double ts = 0, te = 0;               // rib and closing plate, × s
  double d = 0;                        // bolt diameter drawn, × s
  double Hm = 0, Bm = 0, twm = 0;      // stored section sizes
  double tsm = 0, tem = 0;             // stored plate thicknesses
  double w = 0;                        // stored rib width from web to flange tip
  double a = 0, L = 0;                 // weld leg and leader height
  LONG nID = -1;
  CString strName;
};

bool ReadStrutEnd(const CKsarDBDrawStd* pStd, const CKsarDBStrut& strut, double s, SStrutEnd& e)
{
  const CKsarDBDefault* pCatalogue = pStd->GetDBDefault();
  const CDBMatBeam* pBeam = strut.GetBeam(0);
  const CDBMatBolt* pBolt = strut.GetBolt(0);
  const CDBMatPlate* pPlate = pCatalogue->GetPlate(strut.m_nPlateIndex);
  if (!pBeam || !pBolt || !pPlate || !strut.m_pEndPlate)
    return false;
  e.s = s;
  e.Hm = pBeam->m_dH;
  e.Bm = pBeam->m_dB;
  e.twm = pBeam->m_dT1;
  e.tsm = pPlate->m_dT;
  e.tem = strut.m_pEndPlate->m_dT;
  e.w = (e.Bm - e.twm) / 2.0;
  e.H = e.Hm * s;
  e.B = e.Bm * s;
  e.tw = e.twm * s;
  e.tf = pBeam->m_dT2 * s;
  e.ts = e.tsm * s;
  e.te = e.tem * s;
  e.d = EffectiveBoltDiameter(pBolt) * s;
  e.a = 6.0 * s;
  e.L = 250.0 * s;
  e.nID = pBeam->m_nID;
  e.strName = pBeam->m_strName;
  for (const double v : {e.H, e.B, e.tw, e.tf, e.ts, e.te, e.d})
    if (!std::isfinite(v))
      return false;
  return true;
}

// One fillet weld: the line from (x0, y0 + sy·a) to (x0 + sx·a, y0) and the hatched triangle it closes
// against the corner (x0, y0); sx points along the rib, sy away from it.
void DrawWeld(CSkedra& A, double x0, double y0, double sx, double sy, double a)
{
  const CDPoint corner(x0, y0), up(x0, y0 + sy * a), along(x0 + sx * a, y0);
  A.LineTo(up, along);
  A.HatchRect(corner, up, along, corner, "KHAT02", 1000.0);
}

// The rib seen edge-on at the beam end x0, running towards sx for H/2, with its two welds.
void DrawRib(CSkedra& A, const SStrutEnd& e, double x0, double sx)
{
  const double xr = x0 + sx * e.H / 2.0;
  A.LineTo(x0, e.ts / 2.0, xr, e.ts / 2.0);
  A.LineTo(x0, -e.ts / 2.0, xr, -e.ts / 2.0);
  A.LineTo(xr, e.ts / 2.0, xr, -e.ts / 2.0);
  DrawWeld(A, x0, e.ts / 2.0, sx, 1.0, e.a);
  DrawWeld(A, x0, -e.ts / 2.0, sx, -1.0, e.a);
}

// The closing plate at the beam end x0, standing out by te towards sx (outwards), on the plate layer:
// its three sides, then its top and bottom edges again and the two welds to the flanges.
void DrawClosingPlate(const CKsarDBDrawStd* pStd, CSkedra& A, const SStrutEnd& e, double x0, double sx)
{
  const double xo = x0 + sx * e.te;
  const double yt = e.H / 2.0 - e.a, yb = -e.H / 2.0 + e.a;
  SelectEnv(pStd, &A, kEnvPlate);
  A.LineTo(xo, yt, x0, yt);
  A.LineTo(xo, yt, xo, yb);
  A.LineTo(xo, yb, x0, yb);
  for (const double sy : {1.0, -1.0})
  {
    const CDPoint edge(xo, sy * yt), face(x0, sy * e.H / 2.0), foot(x0, sy * yt);
    A.LineTo(edge, foot);
    A.LineTo(edge, face);
    A.HatchRect(edge, face, foot, edge, "KHAT02", 1000.0);
  }
}

void DrawFigurePiece(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& A, CSkedra& B, CSkedra& C,
                     const SStrutEnd& e, CDRect& rect)
{
  const double H = e.H, Bw = e.B, tw = e.tw, tf = e.tf, s = e.s;
  const double X = 6.0 * H;
  const double X0 = 6.0 * H + 1.5 * Bw;
  const double CX = X0 + Bw / 2.0;

  SelectEnv(pStd, &A, kEnvStrut);
  A.LineTo(0, H / 2.0, 0, -H / 2.0);
  A.LineTo(0, H / 2.0, X, H / 2.0);
  A.LineTo(0, -H / 2.0, X, -H / 2.0);
  A.LineTo(X, H / 2.0, X, -H / 2.0);
  C.TextOut(3.0 * H, 0, e.strName);

  SelectEnv(pStd, &A, 25);
  for (const double sy : {1.0, -1.0})
    A.LineTo(0, sy * (H / 2.0 - tf), X, sy * (H / 2.0 - tf));
  DrawRib(A, e, 0.0, 1.0);
  DrawRib(A, e, X, -1.0);
  self.GiSiArrowExtend(&B, X - H / 4.0, 0, e.L, PlateText4(20.0, e.w, e.Hm / 2.0, e.tsm), "", 5, 0);

  DrawClosingPlate(pStd, A, e, 0.0, -1.0);
  DrawClosingPlate(pStd, A, e, X, 1.0);

  // The end view of the closing plate with its four bolts.
  SelectEnv(pStd, &A, 59);
  A.LineTo(X0, tw / 2.0, X0 + Bw, tw / 2.0);
  A.LineTo(X0, -tw / 2.0, X0 + Bw, -tw / 2.0);
  self.DrawMemberHSteel(&A, kEnvStrut, 0, e.nID, CDPoint(CX, 0), 0.0, s);
  SelectEnv(pStd, &A, kEnvPlate);
  A.LineTo(CX - Bw / 2.0, H / 2.0, CX - Bw / 2.0, -H / 2.0);
  A.LineTo(CX + Bw / 2.0, H / 2.0, CX + Bw / 2.0, -H / 2.0);
  CString plate;
  plate.Format("마감판 (T=%.0fmm)", e.tem);
  C.TextOut(CX, 5.0 * A.GetScaleDim() * s + H / 2.0, plate);
  const double q = (Bw / 2.0 + tw / 2.0) / 2.0, v = (H / 2.0 + tw / 2.0) / 2.0;
  for (const CDPoint& p : {CDPoint(CX - q, v), CDPoint(CX + q, v), CDPoint(CX - q, -v), CDPoint(CX + q, -v)})
    self.DrawBoltFront(&A, p, e.d);

  A.SetCalcExtRect(nullptr, nullptr);
  rect = A.GetExtRect();

  const double SDb = B.GetScaleDim();
  B.SetDirection("RIGHT");
  B.DimMoveTo(CX + Bw / 2.0 - 3.0 * SDb * s, -H / 2.0, 0, "", 0, 1, 0);
  B.DimLineTo(H, 0, Comma(e.Hm), 1);
  B.SetDirection("BOTTOM");
  B.DimMoveTo(CX - Bw / 2.0, -H / 2.0 + 3.0 * SDb * s, 0, "", 0, 1, 0);
  B.DimLineTo(Bw, 0, Comma(e.Bm), 1);
}

void DrawFigureEnd(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& A, CSkedra& B, CSkedra& C,
                   const SStrutEnd& e, CDRect& rect)
{
  const double H = e.H, Bw = e.B, tf = e.tf, s = e.s, a = e.a;
  const double X = 4.0 * H;
  const double X0 = 6.0 * H + 1.5 * Bw;

  SelectEnv(pStd, &A, kEnvStrut);
  A.LineTo(0, H / 2.0, X, H / 2.0);
  A.LineTo(0, -H / 2.0, X, -H / 2.0);
  A.LineTo(X, H / 2.0, X, -H / 2.0);
  SelectEnv(pStd, &A, 56);
  A.CutLightning(0, e.L, 0, -e.L, 1, 0.5 * s);
  C.TextOut(2.0 * H, 0, e.strName);
  A << C; // before the turn of the cut-length text below

  SelectEnv(pStd, &A, 25);
  for (const double sy : {1.0, -1.0})
    A.LineTo(0, sy * (H / 2.0 - tf), X, sy * (H / 2.0 - tf));
  DrawRib(A, e, X, -1.0);
  self.GiSiArrowExtend(&B, X, -e.ts / 2.0, e.L, "6V", "", 5, 0);
  DrawClosingPlate(pStd, A, e, X, 1.0);

  const double SDb = B.GetScaleDim();
  const double xc = X - 3.0 * SDb * s;
  B.SetDirection("RIGHT");
  B.DimMoveTo(xc, -H / 2.0, 0, "", 0, 1, 0);
  B.DimLineToOver(a, 0, Comma(6), 2);
  B.DimMoveTo(xc, -H / 2.0 + a, 0, "", 0, 1, 0);
  B.DimLineTo((e.Hm - 12.0) * s, 0, Comma(e.Hm - 12.0), 1);
  B.DimLineToOver(a, 0, Comma(6), 1);
  B.DimMoveTo(xc, -H / 2.0, 1, "", 0, 1, 0);
  B.DimLineTo(H, 1, Comma(e.Hm), 1);

  // The rib cutting plan at twice the scale: two stock plates (w + 20) × H/2, each cut into two tapered
  // ribs 20 wide at one end and w at the other.
  SelectEnv(pStd, &A, kEnvPlate);
  const double W = (e.w + 20.0) * s;
  const double xm = X0 + 2.0 * W, xe = X0 + 4.0 * W, c = 40.0 * s;
  A.LineTo(X0, H / 2.0, xe, H / 2.0);
  A.LineTo(X0, -H / 2.0, xe, -H / 2.0);
  A.LineTo(X0, H / 2.0, X0, -H / 2.0);
  A.LineTo(xe, H / 2.0, xe, -H / 2.0);
  A.LineTo(xm, H / 2.0, xm, -H / 2.0);
  const CDPoint cut1(X0 + c, H / 2.0), cut2(xm - c, -H / 2.0);
  A.LineTo(cut1, cut2);
  const CDPoint u = UnitOrRaw(cut1, cut2);
  SelectEnv(pStd, &A, 59);
  A.LineTo(X0 + c, H / 2.0, X0 + c, -H / 2.0);
  SelectEnv(pStd, &A, kEnvPlate);
  A.LineTo(xm + c, H / 2.0, xe - c, -H / 2.0);
  SelectEnv(pStd, &A, 59);
  A.LineTo(xm + c, H / 2.0, xm + c, -H / 2.0);

  A.SetCalcExtRect(nullptr, nullptr);
  rect = A.GetExtRect();

  B.SetDirection("TOP");
  B.DimMoveTo(X0, H / 2.0 - 3.0 * SDb * s, 0, "", 0, 1, 0);
  B.DimLineToOver(c, 0, Comma(20), 2);
  B.DimMoveTo(X0 + c, H / 2.0 - 3.0 * SDb * s, 0, "", 0, 1, 0);
  B.DimLineTo(2.0 * e.w * s, 0, Comma(e.w), 1);
  B.SetDirection("BOTTOM");
  B.DimMoveTo(X0, -H / 2.0 + 3.0 * SDb * s, 0, "", 0, 1, 0);
  B.DimLineToOver(c, 0, Comma(20), 2);
  B.DimMoveTo(X0 + c, -H / 2.0 + 3.0 * SDb * s, 0, "", 0, 1, 0);
  B.DimLineTo(2.0 * (e.w - 20.0) * s, 0, Comma(e.w - 20.0), 1);
  B.SetDirection("RIGHT");
  B.DimMoveTo(xe - 3.0 * SDb * s, -H / 2.0, 0, "", 0, 1, 0);
  B.DimLineTo(H, 0, Comma(e.Hm / 2.0), 1);

  const CDPoint at(X0 + (e.w + 40.0) * s, 0.0);
  C.TextOut(at, Comma(std::sqrt((e.w - 20.0) * (e.w - 20.0) + e.Hm * e.Hm / 4.0)));
  C.Rotate(at, u);
  A << C;
}

} // namespace

CDRect CKsarDrawDBData::DrawSangseStrutMaking(CSkedra* pDom, LONG nStrut, LONG /*nIndex2*/, LONG nFigure,
                                              double dScale, int bKeepScale)
{
  CSkedra A = MakeChild(m_pDBDrawStd, pDom);
  CSkedra B = MakeChild(m_pDBDrawStd, pDom);
  CSkedra C = MakeChild(m_pDBDrawStd, pDom);
  if (!bKeepScale)
  {
    A.SetLTScale(15.0 * dScale);
    C.SetTextHeight(25.0 * dScale);
    B.SetScaleDim(25.0 * dScale);
  }
  SelectEnv(m_pDBDrawStd, &A, 58);
  SelectEnv(m_pDBDrawStd, &B, 40);
  SelectEnv(m_pDBDrawStd, &C, 43);

  const CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  if (!pCatalogue || nStrut < 0 || nStrut >= pCatalogue->GetStrutSize() || !std::isfinite(dScale) ||
      dScale <= 0.0)
    return CDRect();
  const CKsarDBStrut* pStrut = pCatalogue->GetStrut(nStrut);
  SStrutEnd e;
  if (!pStrut || !ReadStrutEnd(m_pDBDrawStd, *pStrut, dScale, e))
    return CDRect();

  CDRect rect;
  if (nFigure == 0)
    DrawFigurePiece(*this, m_pDBDrawStd, A, B, C, e, rect);
  else
    DrawFigureEnd(*this, m_pDBDrawStd, A, B, C, e, rect);
  A << B;
  A << C;
  Merge(pDom, A);
  return rect;
}
