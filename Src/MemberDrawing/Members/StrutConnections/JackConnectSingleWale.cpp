// CKsarDrawDBData::DrawSangseJackConnectSingleWale: a strut type connected to its single wales, in plan
// and in section: the wales with their stiffener plates, the H-piles behind them, the jack between the
// left wale and the strut, the end plates and bolts, the wale support brackets and, in the section, an
// end view of the end plate with its bolt holes. Every model length is drawn × s; texts show the stored
// values.
#include "Members/KsarDrawDBData.h"

#include "Members/StrutConnections/JackConnectParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawGuards.h"
#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "Arrays/DPointArray.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

void LogCall(const CKsarDBDrawStd* pStd, LONG nStrut, LONG nView, const CDPoint& centre, double s,
             int bCompact, int bShort, int bInset, const CDBMatBeam* pWale)
{
  if (pStd && pStd->m_pFigureLog)
    pStd->m_pFigureLog->Record({"DrawSangseJackConnectSingleWale",
                                {double(nStrut), double(nView), centre.x, centre.y, s, double(bCompact),
                                 double(bShort), double(bInset)},
                                {pWale ? pWale->m_strName : CString()}});
}

} // namespace

CDRect CKsarDrawDBData::DrawSangseJackConnectSingleWale(CSkedra* pDom, LONG nStrut, LONG nView,
                                                        CDPoint& centre, double dScale, int bCompact,
                                                        int bShort, int bInset, CDBMatBeam* pWale)
{
  LogCall(m_pDBDrawStd, nStrut, nView, centre, dScale, bCompact, bShort, bInset, pWale);
  if (nView == 0)
    return DrawSangseJackConnectSingleWale_Sect(pDom, nStrut, centre, dScale, bCompact, bShort, bInset,
                                                pWale);
  if (nView == 1)
    return DrawSangseJackConnectSingleWale_Plan(pDom, nStrut, centre, dScale, bCompact, bShort, bInset,
                                                pWale);
  return CDRect();
}

CDRect CKsarDrawDBData::DrawSangseJackConnectSingleWale_Plan(CSkedra* pDom, LONG nStrut, CDPoint& /*centre*/,
                                                             double dScale, int bCompact, int bShort,
                                                             int bInset, CDBMatBeam* pWale)
{
  SJackConnect c;
  if (!ReadJackConnect(m_pDBDrawStd, nStrut, dScale, bCompact, bShort, bInset, pWale, c))
    return CDRect();
  CSkedra M = MakeChild(m_pDBDrawStd, pDom, 58);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  if (bCompact)
    T.SetScaleDim(20.0);
  const double K = M.GetScaleDim();
  const double s = c.s, a = c.a, h = c.h, tp = c.tp;
  const double H = c.main.H, B = c.main.B, tw = c.main.tw, tf = c.main.tf;
  const double Hw = c.wale.H, Bw = c.wale.B, tfw = c.wale.tf;

  // The wales with their break lines.
  DrawPlanWales(m_pDBDrawStd, M, c, h);

  // The piles behind the wales, drawn with the strut section.
  DrawMemberHSteel(&M, kEnvWallHPile, 0, c.main.nID, CDPoint(-a - H * s / 2.0, 0), 90.0, s);
  DrawMemberHSteel(&M, kEnvWallHPile, 0, c.main.nID, CDPoint(a + H * s / 2.0, 0), 90.0, s);

  // The jack and its bolt leader.
  const double xJ = -a + (Hw - tfw) * s;
  const CDPoint P1(xJ, -Bw * s / 2.0), P2(xJ, Bw * s / 2.0);
  CDPoint A1(xJ, -B * s / 2.0), A2(xJ, B * s / 2.0);
  if (c.bJack)
  {
    CDPointArray bolts;
    DrawJack(&M, nStrut, P1, P2, CDPoint(1, 0), B * s, 0, A1, A2, bolts, tp, tf, s, 0.0, 0, 1);
    const CDPoint Q(xJ + (A1 - P1).GetLength() / 2.0, -(Bw / 2.0 + 5.0 * K) * s);
    DrawBoltLeader(T, bolts, Q, 750.0 * s, 500.0 * s, s, c.strBolt);
  }

  // The strut body and its name.
  SelectEnv(m_pDBDrawStd, &M, kEnvStrut);
  const double xR = a - (Hw + tp) * s;
  const double xW = a - Hw * s;
  M.LineTo(A1, CDPoint(xR, -B * s / 2.0));
  M.LineTo(A2, CDPoint(xR, B * s / 2.0));
  GiSiArrowExtend(&T, xR - 0.75 * (xR - A1.x), 0.0, c.L, c.main.strName, "", 1, 0);

  // Hidden: the web, the far end plate and the stiffeners at both ends.
  SelectEnv(m_pDBDrawStd, &M, 59);
  M.LineTo(xR, tw * s / 2.0, A1.x, tw * s / 2.0);
  M.LineTo(xR, -tw * s / 2.0, A1.x, -tw * s / 2.0);
  M.LineTo(xR, -B * s / 2.0, xW, -B * s / 2.0);
  M.LineTo(xR, B * s / 2.0, xW, B * s / 2.0);
  M.LineTo(xW, -B * s / 2.0, xW, B * s / 2.0);
  M.LineTo(xR, -B * s / 2.0, xR, B * s / 2.0);
  const double r = 20.0 * s;
  const double u = A1.x + B * s / 2.0;
  M.LineTo(A2, CDPoint(u, r - tw * s / 2.0));
  M.LineTo(u, -tw * s / 2.0, u, r - tw * s / 2.0);
  M.LineTo(A1, CDPoint(u, tw * s / 2.0 - r));
  M.LineTo(u, tw * s / 2.0, u, tw * s / 2.0 - r);
  const double v = xR - B * s / 2.0;
  M.LineTo(xR, B * s / 2.0, v, r - tw * s / 2.0);
  M.LineTo(v, -tw * s / 2.0, v, r - tw * s / 2.0);
  M.LineTo(xR, -B * s / 2.0, v, tw * s / 2.0 - r);
  M.LineTo(v, tw * s / 2.0, v, tw * s / 2.0 - r);
  GiSiArrowExtend(&T, v + 2.0 * K, tw * s / 2.0 - r - K, c.L, PlateText4(20.0, (B - tw) / 2.0, H / 2.0, c.ts),
                  "", 5, 0);

  // The far end plate's two bolts.
  SelectEnv(m_pDBDrawStd, &M, 58);
  for (const double y : {-B * s / 4.0, B * s / 4.0})
    DrawBolt(&M, CDPoint(xR, y), 0, CDPoint(xR, -B * s / 2.0), CDPoint(xR, B * s / 2.0), CDPoint(1, 0), tp,
             tf, s);

  M.SetCalcExtRect(nullptr, nullptr);
  const CDRect rect = M.GetExtRect();
  M << T;
  Merge(pDom, M);
  return rect;
}

CDRect CKsarDrawDBData::DrawSangseJackConnectSingleWale_Sect(CSkedra* pDom, LONG nStrut, CDPoint& centre,
                                                             double dScale, int bCompact, int bShort,
                                                             int bInset, CDBMatBeam* pWale)
{
  SJackConnect c;
  if (!ReadJackConnect(m_pDBDrawStd, nStrut, dScale, bCompact, bShort, bInset, pWale, c))
    return CDRect();
  CSkedra M = MakeChild(m_pDBDrawStd, pDom, 58);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra Dm = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra P = MakeChild(m_pDBDrawStd, pDom, 43);
  if (bCompact)
  {
    T.SetScaleDim(20.0);
    P.SetScaleDim(30.0);
  }
  if (!bShort)
    Dm.SetScaleDim(50.0);
  const double K = M.GetScaleDim();
  const double s = c.s, a = c.a, h = c.h, tp = c.tp, L = c.L;
  const double H = c.main.H, B = c.main.B, tf = c.main.tf;
  const double Hw = c.wale.H, Bw = c.wale.B, tww = c.wale.tw, tfw = c.wale.tf;

  // The piles, cut by break lines, with their rotated names.
  DrawSectionPiles(m_pDBDrawStd, M, P, c, h, 0.0, bShort != 0);
  SelectEnv(m_pDBDrawStd, &M, 58);

  // The left wale in section with its leader and stiffener plates.
  const CDPoint C(-a + Hw * s / 2.0, 0.0);
  centre = C;
  DrawMemberHSteel(&M, kEnvWale, 0, c.wale.nID, C, 90.0, s);
  if (!c.bPipe)
    GiSiArrowExtend(&T, C.x, C.y, L + 4.0 * K, c.wale.strName, "", 5, 0);
  SelectEnv(m_pDBDrawStd, &M, kEnvPlate);
  for (const double e : {1.0, -1.0})
    DrawStiffenerPlate(M, -a + tfw * s, -a + (Hw - tfw) * s, e * Bw * s / 2.0, e * tww * s / 2.0, true);
  SelectEnv(m_pDBDrawStd, &M, 58);
  const CString stiffener = PlateText3(Hw - 2.0 * tfw, (Bw - tww) / 2.0, c.ts);
  if (bShort)
  {
    GiSiArrowExtend(&T, -a + (Hw / 2.0 + tfw) * s, (Hw / 2.0 - Bw / 4.0) * s, L, stiffener, "", 3, 0);
    GiSiArrowExtend(&T, -a + (Hw + tfw / 2.0) * s, (Bw / 2.0 - 0.4 * Hw) * s, L, PlateText3(Bw, Hw - tfw, tp),
                    "", 1, 0);
  }

  // The right wale with its plates (unhatched in the short form).
  DrawMemberHSteel(&M, kEnvWale, 0, c.wale.nID, CDPoint(a - Hw * s / 2.0, 0.0), 90.0, s);
  SelectEnv(m_pDBDrawStd, &M, kEnvPlate);
  for (const double e : {1.0, -1.0})
    DrawStiffenerPlate(M, a - (Hw - tfw) * s, a - tfw * s, e * Bw * s / 2.0, e * tww * s / 2.0, !bShort);
  SelectEnv(m_pDBDrawStd, &M, 58);
  if (!bShort && !bInset)
    GiSiArrowExtend(&T, a - Hw * s / 2.0 + tfw * s, -Bw * s / 4.0, L, stiffener, "", 5, 0);

  // The wale support brackets.
  DrawBogeoli(&M, 0, CDPoint(-a, -Bw * s / 2.0), 0, 0.0, 0, s, bCompact ? 0 : 1, 0);
  DrawBogeoli(&M, 0, CDPoint(a, -Bw * s / 2.0), 1, 0.0, 0, s, 0, 0);
  SelectEnv(m_pDBDrawStd, &M, 58);

  // The jack with its bolt leader; the strut starts at its far end.
  const double xJ = -a + (Hw - tfw) * s;
  const double xW = a - Hw * s;
  double x0 = -a + Hw * s;
  CDPoint A1(x0, -B * s / 2.0), A2(x0, B * s / 2.0);
  if (c.bJack)
  {
    const CDPoint P1(xJ, -Bw * s / 2.0), P2(xJ, Bw * s / 2.0);
    CDPointArray bolts;
    DrawJack(&M, nStrut, P1, P2, CDPoint(1, 0), Bw * s, 0, A1, A2, bolts, tfw, tfw, s, 0.0, 0, 1);
    if (!bCompact)
    {
      const CDPoint Q(xJ + (A1 - P1).GetLength() / 2.0, (Bw / 2.0 + 250.0) * s);
      DrawBoltLeader(T, bolts, Q, (bInset ? 1500.0 : 1000.0) * s, (bInset ? 250.0 : 500.0) * s, s, c.strBolt);
    }
    x0 = A1.x;
    SelectEnv(m_pDBDrawStd, &M, 58);
  }

  if (!c.bPipe)
  {
    // The H strut: outer and inner flange lines.
    const double yo = B * s / 2.0, yi = (B / 2.0 - tf) * s;
    SelectEnv(m_pDBDrawStd, &M, kEnvStrut);
    M.LineTo(x0 + tp * s, -yo, xW, -yo);
    M.LineTo(x0 + tp * s, -yi, xW - tp * s, -yi);
    M.LineTo(x0 + tp * s, yo, xW, yo);
    M.LineTo(x0 + tp * s, yi, xW - tp * s, yi);
    SelectEnv(m_pDBDrawStd, &M, 58);
    // In the inset, a break line where the strut leaves the detail circle.
    if (bInset)
      DrawInsetBreak(m_pDBDrawStd, M, x0 + tp * s, -yo, yo, C, 50.0 * K, s);
  }
  else
  {
    const CDPoint L1 = c.bJack ? A1 : CDPoint(x0, -B * s / 2.0);
    const CDPoint L2 = c.bJack ? A2 : CDPoint(x0, B * s / 2.0);
    DrawPipeStrut(*this, m_pDBDrawStd, M, T, c, SPipeEnds{x0, L1, L2, xW, xW, 0.0}, bInset != 0);
  }

  // The end plates, their leader and their bolts.
  const double xl = -a + (Hw + tp) * s, xr = xW - tp * s;
  SelectEnv(m_pDBDrawStd, &M, kEnvPlate);
  M.LineTo(-a + Hw * s, -B * s / 2.0, xl, -B * s / 2.0);
  M.LineTo(-a + Hw * s, B * s / 2.0, xl, B * s / 2.0);
  M.LineTo(xl, -B * s / 2.0, xl, B * s / 2.0);
  M.LineTo(xW, -B * s / 2.0, xr, -B * s / 2.0);
  M.LineTo(xW, B * s / 2.0, xr, B * s / 2.0);
  M.LineTo(xr, -B * s / 2.0, xr, B * s / 2.0);
  SelectEnv(m_pDBDrawStd, &M, 58);
  if (!(bShort && bInset))
    GiSiArrowExtend(&T, xr, (B / 2.0 - 0.4 * H) * s, L, PlateText3(B, H - tf, tp), "", 3, 0);
  if (!bCompact)
  {
    for (const double y : {-B * s / 4.0, B * s / 4.0})
      DrawBolt(&M, CDPoint(xl, y), 1, CDPoint(xl, -B * s / 2.0), CDPoint(xl, B * s / 2.0), CDPoint(1, 0), tp,
               tf, s);
    for (const double y : {-B * s / 4.0, B * s / 4.0})
      DrawBolt(&M, CDPoint(xr, y), 0, CDPoint(xr, -B * s / 2.0), CDPoint(xr, B * s / 2.0), CDPoint(1, 0), tp,
               tf, s);
    SelectEnv(m_pDBDrawStd, &M, 58);
  }

  // The end view of the end plate with its chains and hole note.
  if (!bCompact && !bInset)
  {
    const double Kd = Dm.GetScaleDim();
    SHoleNote note;
    note.dDrop = bShort ? 7.0 : 4.0;
    note.bDrawn = IsUsableDivisor(K);
    note.dTextRise = note.bDrawn ? 25.0 * s * (Kd / K) : 0.0;
    DrawEndView(*this, m_pDBDrawStd, M, Dm, c, CDPoint(a - Hw * s / 2.0 + 3.0 * H * s, 0.0), Kd, note);
  }

  M.SetCalcExtRect(nullptr, nullptr);
  const CDRect rect = M.GetExtRect();
  M << Dm;
  M << T;
  Merge(pDom, M);
  return rect;
}
