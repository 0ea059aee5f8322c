// The reads and the shared pieces of the jack-to-wale connection details.
#include "Members/StrutConnections/JackConnectParts.h"

#include "Members/KsarDrawDBData.h"

#include "Entry/DetailTexts.h"
#include "Entry/BoltRules.h"
#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/KsarDBDrawStd.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDefault.h"
#include "ProgramSettingMng.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"

#include "Plane/CircleMatch.h"
#include "Skedra/Skedra.h"

#include <cmath>
#include <initializer_list>

namespace KsarDraw
{

namespace
{

// The values are matched by position: id, depth, width, web thickness (m_dT1), flange thickness
// (m_dT2), name. Reordering the fields of SConnectSection would silently swap sizes.
SConnectSection CopySection(const CDBMatBeam& beam)
{
  return {beam.m_nID, beam.m_dH, beam.m_dB, beam.m_dT1, beam.m_dT2, beam.m_strName};
}

// One NaN or infinity fails the whole list; zero and negative values pass.
bool Finite(std::initializer_list<double> values)
{
  for (const double v : values)
    if (!std::isfinite(v))
      return false;
  return true;
}

CString Comma(double v)
{
  return CProgramSettingMng::Comma(v);
}

} // namespace

// Gathers everything the connection views need into a local record and assigns it to c only after
// the last check, so c is unchanged when the result is false. Section sizes, plate thicknesses and
// diameters stay in true size and are multiplied by s where they are drawn, whereas a, h and L
// already contain s.
bool ReadJackConnect(const CKsarDBDrawStd* pStd, LONG nStrut, double s, int bCompact, int bShort, int bInset,
                     const CDBMatBeam* pWale, SJackConnect& c)
{
  CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  // The scale must be positive, not merely finite: DrawEndView divides by it to get its dimension
  // texts.
  if (!pCatalogue || nStrut < 0 || nStrut >= pCatalogue->GetStrutSize() || !std::isfinite(s) || s <= 0.0)
    return false;
  const CKsarDBStrut* pStrut = pCatalogue->GetStrut(nStrut);
  const CDBMatBeam* pMain = pStrut ? pStrut->GetBeam(0) : nullptr;
  const CDBMatBolt* pBolt = pStrut ? pStrut->GetBolt(0) : nullptr;
  const CDBMatPlate* pPlate = pStrut ? pCatalogue->GetPlate(pStrut->m_nPlateIndex) : nullptr;
  if (!pMain || !pBolt || !pPlate || !pStrut->m_pEndPlate)
    return false;
  SJackConnect r;
  r.nStrut = nStrut;
  r.s = s;
  r.main = CopySection(*pMain);
  // Without a wale from the caller, the strut's own main section stands in for it.
  r.wale = CopySection(pWale ? *pWale : *pMain);
  // The second section is optional here. The doubled-wale views, which can't do without it, test
  // its id themselves and give up when it is negative.
  if (pStrut->m_pBeamSub)
    r.second = CopySection(*pStrut->m_pBeamSub);
  r.tp = pStrut->m_pEndPlate->m_dT;
  r.ts = pPlate->m_dT;
  r.d = EffectiveBoltDiameter(pBolt);
  r.strBolt = pBolt->m_strName;
  r.bJack = pStrut->IsCreateJack() != FALSE;
  // Both the flag and the pipe record are needed; otherwise D and tPipe keep their defaults and
  // the strut is drawn as an H section.
  r.bPipe = pStrut->m_bPipe != 0 && pStrut->m_pPipe;
  if (r.bPipe)
  {
    r.D = pStrut->m_pPipe->m_dDia;
    r.tPipe = pStrut->m_pPipe->m_dThick;
  }
  r.strName = pStrut->m_strName;
  r.dGap = pStrut->m_dStrutSpace;
  // The compact form shortens a and h but not the leader length L. At s = 1 a compact, not short
  // view has a = 2000 · 0.7 = 1400 and h = 700.
  const double f = bCompact ? 0.7 : 1.0;
  r.a = (bShort ? 1500.0 : 2000.0) * s * f;
  r.h = (bShort ? 750.0 : 1000.0) * s * f;
  r.L = (bInset ? 200.0 : 350.0) * s;
  if (!Finite({r.tp, r.ts, r.d, r.D, r.tPipe, r.dGap, r.main.H, r.main.B, r.main.tw, r.main.tf, r.wale.H,
               r.wale.B, r.wale.tw, r.wale.tf, r.second.H, r.second.B, r.second.tw, r.second.tf}))
    return false;
  c = r;
  return true;
}

CString PlateText3(double a, double b, double c)
{
  return PlateText({a, b, c}, kSizeX);
}

CString PlateText4(double a, double b, double c, double d)
{
  return PlateText({a, b, c, d}, kSizeX);
}

CString HoleText(double d)
{
  // The diameter is rounded to a whole number, so 22.4 reads φ22.
  CString text;
  text.Format("구멍뚫기 φ%.0f", d);
  return text;
}

// The corners go round the rectangle, and yWeb may lie above or below yEdge. The hatch goes in
// before the outline, whose last side closes from corner 3 back to corner 0.
void DrawStiffenerPlate(CSkedra& M, double x1, double x2, double yEdge, double yWeb, bool bHatch)
{
  const CDPoint p[4] = {{x1, yEdge}, {x2, yEdge}, {x2, yWeb}, {x1, yWeb}};
  if (bHatch)
    M.HatchRect(p[0], p[1], p[2], p[3], "KHAT02", 1000.0);
  for (int i = 0; i < 4; ++i)
    M.LineTo(p[i], p[(i + 1) % 4]);
}

// At most the first four bolts get a line to Q; with no bolts the shelf and both texts are still
// drawn. dShelf and dText arrive scaled, so s serves only the text heights, 25 above and 125 below
// the shelf.
void DrawBoltLeader(CSkedra& T, const CDPointArray& bolts, const CDPoint& Q, double dShelf, double dText,
                    double s, const CString& strBolt)
{
  for (INT_PTR i = 0; i < bolts.GetSize() && i < 4; ++i)
    T.LineTo(bolts.GetAt(i), Q);
  T.LineTo(Q, CDPoint(Q.x + dShelf, Q.y));
  T.TextOut(Q.x + dText, Q.y + 25.0 * s, "BOLT,NUT");
  T.TextOut(Q.x + dText, Q.y - 125.0 * s, strBolt);
}

// The outline and bolts go on M, the chains and the hole note on Dm, which the caller has to
// merge. E is in drawing units, while Kd is multiplied by s here.
void DrawEndView(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& Dm,
                 const SJackConnect& c, const CDPoint& E, double Kd, const SHoleNote& note)
{
  const double s = c.s, H = c.main.H, B = c.main.B, tw = c.main.tw;
  self.DrawMemberHSteel(&M, kEnvStrut, 0, c.main.nID, E, 0.0, s);
  // The end plate's edges and the bolt heads on it.
  SelectEnv(pStd, &M, kEnvPlate);
  for (const double x : {E.x - B * s / 2.0, E.x + B * s / 2.0})
    M.LineTo(x, E.y + H * s / 2.0, x, E.y - H * s / 2.0);
  for (const double y : {E.y + tw * s / 2.0, E.y - tw * s / 2.0})
    M.LineTo(E.x - B * s / 2.0, y, E.x + B * s / 2.0, y);
  // Each hole sits midway between the face at tw/2 and the outer edge: with B = 300 and tw = 10,
  // halfway between 5 and 150 is 77.5.
  const double bx = (B + tw) * s / 4.0, by = (H + tw) * s / 4.0;
  const CDPoint holes[4] = {
      {E.x - bx, E.y + by}, {E.x + bx, E.y + by}, {E.x - bx, E.y - by}, {E.x + bx, E.y - by}};
  for (const CDPoint& p : holes)
    self.DrawBoltFront(&M, p, c.d * s);
  SelectEnv(pStd, &M, 58);

  // Chains: the gauge of the holes across the flange and down the web, then the whole width and depth.
  const auto chain = [&](const CString& side, const CDPoint& start, double gap, double inner, double whole,
                         const CDPoint& wholeStart, const CDPoint& innerStart)
  {
    // The lengths arrive scaled, so the texts divide by s to show true sizes. Edge gap, hole
    // spacing and edge gap add up to the whole on the next tier: B = 300 and tw = 10 give 72.5 +
    // 155 + 72.5 = 300.
    Dm.SetDirection(side);
    Dm.DimMoveTo(start.x, start.y, 0, "", 0, 1, 0);
    Dm.DimLineToOver(gap, 0, Comma(gap / s), 2);
    Dm.DimMoveTo(innerStart.x, innerStart.y, 0, "", 0, 1, 0);
    Dm.DimLineTo(inner, 0, Comma(inner / s), 1);
    Dm.DimLineToOver(gap, 0, Comma(gap / s), 1);
    Dm.DimMoveTo(wholeStart.x, wholeStart.y, 1, "", 0, 1, 0);
    Dm.DimLineTo(whole, 1, Comma(whole / s), 1);
  };
  const double yT = E.y + (H / 2.0 - 2.0 * Kd) * s;
  chain("TOP", CDPoint(E.x - B * s / 2.0, yT), (B - tw) * s / 4.0, (B + tw) * s / 2.0, B * s,
        CDPoint(E.x - B * s / 2.0, yT), CDPoint(E.x - bx, yT));
  const double xT = E.x + (B / 2.0 - 2.0 * Kd) * s;
  chain("RIGHT", CDPoint(xT, E.y - H * s / 2.0), (H - tw) * s / 4.0, (H + tw) * s / 2.0, H * s,
        CDPoint(xT, E.y - H * s / 2.0), CDPoint(xT, E.y - by));

  if (!note.bDrawn)
    return;
  // The note hangs from the lower two holes, and its drop is counted in Kd.
  const CDPoint N(E.x + B * s / 2.0, E.y - (H / 2.0 + note.dDrop * Kd) * s);
  Dm.LineTo(holes[2], N);
  Dm.LineTo(holes[3], N);
  const CString text = HoleText(c.d);
  // A positive dShelf fixes the shelf and the text position; otherwise the shelf is as long as the
  // text, which is placed at its middle.
  const double w = note.dShelf > 0.0 ? note.dShelf : Dm.GetTextWidth(text, 0);
  const double tx = note.dShelf > 0.0 ? note.dTextX : w / 2.0;
  Dm.LineTo(N, CDPoint(N.x + w, N.y));
  Dm.TextOut(N.x + tx, N.y + note.dTextRise, text);
}

// Here hh is a half height already in drawing units. Each wale starts at its pile face, -a or a,
// and extends inwards by Hw; the break lines overrun it by 250 on both sides. Layer 58 is selected
// on leaving, so callers needn't restore it.
void DrawPlanWales(const CKsarDBDrawStd* pStd, CSkedra& M, const SJackConnect& c, double hh)
{
  const double s = c.s, a = c.a, Hw = c.wale.H, tfw = c.wale.tf;
  SelectEnv(pStd, &M, kEnvWale);
  for (const double x : {-a, -a + tfw * s, -a + (Hw - tfw) * s, -a + Hw * s})
    M.LineTo(x, hh, x, -hh);
  SelectEnv(pStd, &M, 56);
  for (const double y : {hh, -hh})
    M.CutLightning(-a + (Hw + 250.0) * s, y, -a - 250.0 * s, y, 0, 0.5);
  SelectEnv(pStd, &M, kEnvWale);
  for (const double x : {a, a - tfw * s, a - (Hw - tfw) * s, a - Hw * s})
    M.LineTo(x, hh, x, -hh);
  SelectEnv(pStd, &M, 56);
  for (const double y : {hh, -hh})
    M.CutLightning(a + 250.0 * s, y, a - (Hw + 250.0) * s, y, 0, 0.5);
  SelectEnv(pStd, &M, 58);
}

void DrawSectionPiles(const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& P, const SJackConnect& c, double hh,
                      double y, bool bShort)
{
  const double s = c.s, a = c.a, H = c.main.H, tf = c.main.tf;
  // The factor e mirrors the pile: -1 places it outwards from -a, 1 outwards from a.
  const auto pile = [&](double e, double textX)
  {
    SelectEnv(pStd, &M, kEnvWallHPile);
    for (const double dx : {0.0, tf * s, (H - tf) * s, H * s})
      M.LineTo(e * (a + dx), hh, e * (a + dx), -hh);
    SelectEnv(pStd, &M, 56);
    const double outer = e * (a + (H + 250.0) * s), inner = e * (a - 250.0 * s);
    // Outer and inner swap with the side so that both piles are cut from left to right.
    for (const double yb : {hh, -hh})
      M.CutLightning(e < 0 ? outer : inner, yb, e < 0 ? inner : outer, yb, 0, 0.5);
    SelectEnv(pStd, &M, 58);
    if (bShort)
      return;
    // The name is written on P, not M, because Rotate turns the canvas it is called on.
    P.TextOut(textX, y, "H - PILE");
    P.Rotate(CDPoint(textX, y), CDPoint(0, 1));
    Merge(&M, P);
  };
  // Both names stand a quarter of the depth to the right of their pile's centre line, so the two
  // positions are not mirror images.
  pile(-1.0, -a - H * s / 4.0);
  pile(1.0, a + 0.75 * H * s);
  SelectEnv(pStd, &M, 58);
}

// Needs c.bPipe, since only then are D and tPipe read. From each end a 200 long transition leads
// to a flange as thick as the pipe wall, and the pipe body runs between the flanges' inner faces.
// The points in e are already scaled.
void DrawPipeStrut(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& T,
                   const SJackConnect& c, const SPipeEnds& e, bool bInset)
{
  const double s = c.s, D = c.D, t = c.tPipe, B = c.main.B, tf = c.main.tf, y = e.y;
  const double r = D * s / 2.0;
  const double x0 = e.x0, x1 = x0 + 200.0 * s, x2 = e.xRight - 200.0 * s;
  SelectEnv(pStd, &M, kEnvStrut);
  M.LineTo(e.L1, CDPoint(x1, y - r));
  M.LineTo(e.L2, CDPoint(x1, y + r));
  M.LineTo(x0, y, x1, y);
  M.LineTo(x0, y - 10.0 * s, x1, y - 10.0 * s);
  const auto flange = [&](double xa, double xb)
  {
    M.LineTo(xa, y - r, xa, y + r);
    M.LineTo(xb, y - r, xb, y + r);
    M.LineTo(xa, y - r, xb, y - r);
    M.LineTo(xa, y + r, xb, y + r);
  };
  flange(x1, x1 + t * s);
  M.LineTo(e.xRight, y - B * s / 2.0, x2, y - r);
  M.LineTo(e.xRight, y + B * s / 2.0, x2, y + r);
  M.LineTo(e.xRight, y, x2, y);
  M.LineTo(e.xRight, y + 10.0 * s, x2, y + 10.0 * s);
  // The negative thickness makes the right flange grow towards the middle, as the left one does.
  flange(x2, x2 - t * s);
  const double pa = x1 + t * s, pb = x2 - t * s;
  M.LineTo(pa, y - r, pb, y - r);
  M.LineTo(pa, y + r, pb, y + r);
  self.GiSiArrowExtend(&T, (pa + pb) / 2.0, y - D * s / 4.0, c.L, c.main.strName, "", 5, 0);
  SelectEnv(pStd, &M, 60);
  // The gaps widen from the pipe's edge to its axis (0.05, 0.10, 0.15 and 0.20 of D), which makes
  // the flat outline look round.
  for (const double k : {-0.45, -0.35, -0.2, 0.45, 0.35, 0.2})
    M.LineTo(pa, y + k * D * s, pb, y + k * D * s);
  SelectEnv(pStd, &M, 36);
  M.LineTo(pa, y, pb, y);
  SelectEnv(pStd, &M, 58);
  if (!bInset)
    return;
  const CDPoint x(1, 0);
  for (const double k : {0.4, -0.4})
    self.DrawBolt(&M, CDPoint(pa, y + k * D * s), 0, CDPoint(pa, y + r), CDPoint(pa, y - r), x, t, 0.0, s);
  for (const double k : {0.4, -0.4})
    self.DrawBolt(&M, CDPoint(pb, y + k * D * s), 0, CDPoint(pb, y - r), CDPoint(pb, y + r), x, t, 0.0, s);
  const CDPoint w1(e.xWale, y + B * s / 2.0), w2(e.xWale, y - B * s / 2.0);
  for (const double k : {-0.3, 0.3})
    self.DrawBolt(&M, CDPoint(e.xWale + tf * s, y + k * B * s), 0, w1, w2, x, tf, 0.0, s);
  SelectEnv(pStd, &M, 58);
}

// Finds where the horizontals at yLow and yHigh meet the circle about C and cuts between those
// points, running 250 past each. If either line misses the circle, nothing is drawn and the layer
// stays as it was.
void DrawInsetBreak(const CKsarDBDrawStd* pStd, CSkedra& M, double x, double yLow, double yHigh,
                    const CDPoint& C, double r, double s)
{
  CDPoint lo, lo2, up, up2;
  if (GetXyMatchLineAndCircle(CDPoint(x, yLow), CDPoint(1, 0), C, r, &lo, &lo2) == 0 ||
      GetXyMatchLineAndCircle(CDPoint(x, yHigh), CDPoint(1, 0), C, r, &up, &up2) == 0)
    return;
  SelectEnv(pStd, &M, 56);
  M.CutLightning(lo.x, lo.y - 250.0 * s, up.x, up.y + 250.0 * s, 1, 0.5);
  SelectEnv(pStd, &M, 58);
}

} // namespace KsarDraw
