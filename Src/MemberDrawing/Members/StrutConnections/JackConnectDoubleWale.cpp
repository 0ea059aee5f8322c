// CKsarDrawDBData::DrawSangseJackConnectDoubleWale: the jack-to-wale connection of a strut type whose
// wales are doubled: at each end two wales one above the other with a short vertical H piece (the
// strut type's second section) against their inner faces; the jack and the strut bear on the pieces at
// the joint level. The plan shows two struts side by side when the type's name contains "double".
#include "Members/KsarDrawDBData.h"

#include "Members/StrutConnections/JackConnectParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/KsarDBDrawStd.h"

#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"

using namespace KsarDraw;

CDRect CKsarDrawDBData::DrawSangseJackConnectDoubleWale(CSkedra* pDom, LONG nStrut, LONG nView,
                                                        CDPoint& centre, double dScale, int bCompact,
                                                        int bShort, int bInset, CDBMatBeam* pWale)
{
  if (nView == 0)
    return DrawSangseJackConnectDoubleWale_Sect(pDom, nStrut, centre, dScale, bCompact, bShort, bInset,
                                                pWale);
  if (nView == 1)
    return DrawSangseJackConnectDoubleWale_Plan(pDom, nStrut, centre, dScale, bCompact, bShort, bInset,
                                                pWale);
  return CDRect();
}

CDRect CKsarDrawDBData::DrawSangseJackConnectDoubleWale_Plan(CSkedra* pDom, LONG nStrut, CDPoint& /*centre*/,
                                                             double dScale, int bCompact, int bShort,
                                                             int bInset, CDBMatBeam* pWale)
{
  SJackConnect c;
  if (!ReadJackConnect(m_pDBDrawStd, nStrut, dScale, bCompact, bShort, bInset, pWale, c) || c.second.nID < 0)
    return CDRect();
  CSkedra M = MakeChild(m_pDBDrawStd, pDom, 58);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  if (bCompact)
    T.SetScaleDim(20.0);
  const double K = M.GetScaleDim();
  const double s = c.s, a = c.a, tp = c.tp;
  const double H = c.main.H, B = c.main.B, tw = c.main.tw, tf = c.main.tf;
  const double Hw = c.wale.H, Bw = c.wale.B, tfw = c.wale.tf;
  const double H2 = c.second.H, B2 = c.second.B, tf2 = c.second.tf;
  // Two struts when the name says so (case-sensitive, as the catalogue names them).
  const bool bTwo = c.strName.Find("double") >= 0;
  const double g = bTwo ? c.dGap * s : 0.0;
  const double yL = -(B2 * s + g) / 2.0, yU = (B2 * s + g) / 2.0;
  const double yP = bTwo ? 0.0 : yL;
  const double hh = c.h + g / 2.0;
  const double xJ = -a + (Hw + H2) * s, xP = a - (Hw + H2) * s;
  const double xR = xP - tp * s, xR2 = xJ + tp * s;

  // The piles, then the wales with their break lines.
  DrawMemberHSteel(&M, kEnvWallHPile, 0, c.main.nID, CDPoint(-a - H * s / 2.0, yP), 90.0, s);
  DrawMemberHSteel(&M, kEnvWallHPile, 0, c.main.nID, CDPoint(a + H * s / 2.0, yP), 90.0, s);
  DrawPlanWales(m_pDBDrawStd, M, c, hh);

  // The pieces against the wales.
  const double levels[2] = {yL, yU};
  for (int i = 0; i < (bTwo ? 2 : 1); ++i)
  {
    const double y = levels[i];
    DrawMemberHSteel(&M, kEnvWale, 0, c.second.nID, CDPoint(-a + (Hw + H2 / 2.0) * s, y), 90.0, s);
    DrawMemberHSteel(&M, kEnvWale, 0, c.second.nID, CDPoint(a - (Hw + H2 / 2.0) * s, y), 90.0, s);
  }

  // The jacks: the upper strut's at the right piece pointing left, then the lower one with the leader.
  CDPoint A1(xJ, yL - B * s / 2.0), A2(xJ, yL + B * s / 2.0);
  CDPoint C1(xP, yU - B * s / 2.0), C2(xP, yU + B * s / 2.0);
  if (c.bJack)
  {
    if (bTwo)
    {
      CDPointArray upper;
      DrawJack(&M, nStrut, CDPoint(xP, yU - Bw * s / 2.0), CDPoint(xP, yU + Bw * s / 2.0), CDPoint(-1, 0),
               B * s, 0, C1, C2, upper, tp, tf, s, 0.0, 0, 1);
    }
    const CDPoint P1(xJ, yL - Bw * s / 2.0), P2(xJ, yL + Bw * s / 2.0);
    CDPointArray bolts;
    DrawJack(&M, nStrut, P1, P2, CDPoint(1, 0), B * s, 0, A1, A2, bolts, tp, tf, s, 0.0, 0, 1);
    const CDPoint Q(xJ + (A1 - P1).GetLength() / 2.0, yL - (Bw / 2.0 + 5.0 * K) * s);
    DrawBoltLeader(T, bolts, Q, 750.0 * s, 500.0 * s, s, c.strBolt);
  }

  // The struts with their webs.
  const auto strut = [&](const CDPoint& p1, const CDPoint& p2, double xEnd, double y)
  {
    SelectEnv(m_pDBDrawStd, &M, kEnvStrut);
    M.LineTo(p1, CDPoint(xEnd, y - B * s / 2.0));
    M.LineTo(p2, CDPoint(xEnd, y + B * s / 2.0));
    M.LineTo(p1, p2);
    SelectEnv(m_pDBDrawStd, &M, 59);
    M.LineTo(xEnd, y + tw * s / 2.0, p1.x, y + tw * s / 2.0);
    M.LineTo(xEnd, y - tw * s / 2.0, p1.x, y - tw * s / 2.0);
  };
  strut(A1, A2, xR, yL);
  if (bTwo)
    strut(C1, C2, xR2, yU);
  if (bTwo)
    GiSiArrowExtend(&T, xR2 + (C1.x - xR2) / 4.0, yU, c.L, c.main.strName, "", 1, 0);
  else
    GiSiArrowExtend(&T, A1.x + (xR - A1.x) / 4.0, yL, c.L, c.main.strName, "", 1, 0);

  // The end plates.
  SelectEnv(m_pDBDrawStd, &M, kEnvPlate);
  const auto endPlate = [&](double xa, double xb, double y)
  {
    M.LineTo(xa, y - B * s / 2.0, xb, y - B * s / 2.0);
    M.LineTo(xa, y + B * s / 2.0, xb, y + B * s / 2.0);
    M.LineTo(xb, y - B * s / 2.0, xb, y + B * s / 2.0);
    M.LineTo(xa, y - B * s / 2.0, xa, y + B * s / 2.0);
  };
  endPlate(xR, xP, yL);
  if (bTwo)
    endPlate(xR2, xJ, yU);

  // The stiffener outlines; the upper strut's are mirrored, its jack lying at the right.
  SelectEnv(m_pDBDrawStd, &M, 59);
  const double r = 20.0 * s, w = tw * s / 2.0;
  const auto stiffeners = [&](const CDPoint& hi, const CDPoint& lo, double x, double y)
  {
    M.LineTo(hi, CDPoint(x, y + r - w));
    M.LineTo(x, y - w, x, y + r - w);
    M.LineTo(lo, CDPoint(x, y + w - r));
    M.LineTo(x, y + w, x, y + w - r);
  };
  const double u = A1.x + B * s / 2.0, v = xR - B * s / 2.0;
  stiffeners(A2, A1, u, yL);
  stiffeners(CDPoint(xR, yL + B * s / 2.0), CDPoint(xR, yL - B * s / 2.0), v, yL);
  GiSiArrowExtend(&T, v + 2.0 * K, yL + w - r - K, c.L, PlateText4(20.0, (B - tw) / 2.0, H / 2.0, c.ts), "",
                  5, 0);
  if (bTwo)
  {
    stiffeners(C2, C1, C1.x - B * s / 2.0, yU);
    stiffeners(CDPoint(xR2, yU + B * s / 2.0), CDPoint(xR2, yU - B * s / 2.0), xR2 + B * s / 2.0, yU);
  }

  // Six bolts per strut: the end plate's, then through the right and the left piece into the wale.
  SelectEnv(m_pDBDrawStd, &M, 58);
  const auto bolts = [&](double xEnd, double y, LONG nEndKind)
  {
    const CDPoint F1(xEnd, y - B * s / 2.0), F2(xEnd, y + B * s / 2.0);
    for (const double dy : {-B * s / 4.0, B * s / 4.0})
      DrawBolt(&M, CDPoint(xEnd, y + dy), nEndKind, F1, F2, CDPoint(1, 0), tp, tf2, s);
    for (const double dy : {-B * s / 4.0, B * s / 4.0})
      DrawBolt(&M, CDPoint(a - (Hw + tf2) * s, y + dy), 0, F1, F2, CDPoint(1, 0), tf2, tfw, s);
    for (const double dy : {-B * s / 4.0, B * s / 4.0})
      DrawBolt(&M, CDPoint(-a + (Hw + tf2) * s, y + dy), 1, F1, F2, CDPoint(1, 0), tf2, tfw, s);
  };
  bolts(xR, yL, 0);
  if (bTwo)
    bolts(xR2, yU, 1);

  M.SetCalcExtRect(nullptr, nullptr);
  const CDRect rect = M.GetExtRect();
  M << T;
  Merge(pDom, M);
  return rect;
}

CDRect CKsarDrawDBData::DrawSangseJackConnectDoubleWale_Sect(CSkedra* pDom, LONG nStrut, CDPoint& centre,
                                                             double dScale, int bCompact, int bShort,
                                                             int bInset, CDBMatBeam* pWale)
{
  SJackConnect c;
  if (!ReadJackConnect(m_pDBDrawStd, nStrut, dScale, bCompact, bShort, bInset, pWale, c) || c.second.nID < 0)
    return CDRect();
  CSkedra M = MakeChild(m_pDBDrawStd, pDom, 58);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra P = MakeChild(m_pDBDrawStd, pDom, 43);
  if (bCompact)
  {
    T.SetScaleDim(20.0);
    P.SetScaleDim(30.0);
  }
  const double K = M.GetScaleDim();
  const double s = c.s, a = c.a, tp = c.tp, L = c.L;
  const double H = c.main.H, B = c.main.B, tf = c.main.tf;
  const double Hw = c.wale.H, Bw = c.wale.B, tww = c.wale.tw, tfw = c.wale.tf;
  const double H2 = c.second.H, B2 = c.second.B, tf2 = c.second.tf;
  const double yM = B2 * s / 2.0;
  const double ht = c.h + B2 * s / 2.0;
  const double xJ = -a + (Hw + H2) * s, xP = a - (Hw + H2) * s, xW = a - Hw * s;
  const double xR = xP - tp * s;

  // The piles, cut by break lines, with their rotated names at the joint level.
  DrawSectionPiles(m_pDBDrawStd, M, P, c, ht, yM, bShort != 0);
  SelectEnv(m_pDBDrawStd, &M, 58);

  // The two wales of a side with their plates, the upper plate of each wale first.
  const auto wales = [&](double xc, double x1, double x2, bool bUpperFirst, bool bHatch)
  {
    const auto lower = [&]
    {
      DrawMemberHSteel(&M, kEnvWale, 0, c.wale.nID, CDPoint(xc, yM - Bw * s / 2.0), 90.0, s);
      SelectEnv(m_pDBDrawStd, &M, kEnvPlate);
      DrawStiffenerPlate(M, x1, x2, yM, yM - (Bw - tww) * s / 2.0, bHatch);
      DrawStiffenerPlate(M, x1, x2, yM - Bw * s, yM - (Bw + tww) * s / 2.0, bHatch);
    };
    const auto upper = [&]
    {
      DrawMemberHSteel(&M, kEnvWale, 0, c.wale.nID, CDPoint(xc, yM + Bw * s / 2.0), 90.0, s);
      SelectEnv(m_pDBDrawStd, &M, kEnvPlate);
      DrawStiffenerPlate(M, x1, x2, yM + Bw * s, yM + (Bw + tww) * s / 2.0, bHatch);
      DrawStiffenerPlate(M, x1, x2, yM, yM + (Bw - tww) * s / 2.0, bHatch);
    };
    if (bUpperFirst)
    {
      upper();
      lower();
    }
    else
    {
      lower();
      upper();
    }
  };
  const CDPoint CL(-a + Hw * s / 2.0, yM - Bw * s / 2.0);
  centre = CL;
  wales(CL.x, -a + tfw * s, -a + (Hw - tfw) * s, false, true);
  if (!c.bPipe)
    GiSiArrowExtend(&T, CL.x, CL.y, L + 4.0 * K, c.wale.strName, "", 5, 0);
  const CString stiffener = PlateText3(Hw - 2.0 * tfw, (Bw - tww) / 2.0, c.ts);
  if (bShort)
  {
    GiSiArrowExtend(&T, -a + (Hw / 2.0 + tfw) * s, yM + (Hw / 2.0 + Bw / 4.0) * s, L, stiffener, "", 3, 0);
    GiSiArrowExtend(&T, -a + (Hw + tfw / 2.0) * s, yM + (Bw - 0.4 * Hw) * s, L, PlateText3(Bw, Hw - tfw, tp),
                    "", 1, 0);
  }
  wales(a - Hw * s / 2.0, a - (Hw - tfw) * s, a - tfw * s, true, !bShort);
  if (!bShort && !bInset)
    GiSiArrowExtend(&T, a - Hw * s / 2.0 + tfw * s, yM - 0.75 * Bw * s, L, stiffener, "", 5, 0);

  // The brackets at the foot of the lower wales.
  DrawBogeoli(&M, 0, CDPoint(-a, yM - Bw * s), 0, 0.0, 0, s, bCompact ? 0 : 1, 0);
  DrawBogeoli(&M, 0, CDPoint(a, yM - Bw * s), 1, 0.0, 0, s, 0, 0);
  SelectEnv(m_pDBDrawStd, &M, 58);

  // The pieces, as tall as both wales, on the wale layer as in the plan.
  SelectEnv(m_pDBDrawStd, &M, kEnvWale);
  const auto piece = [&](double xFace, double xFlange, double xInner, double xBack)
  {
    for (const double x : {xFace, xFlange, xInner, xBack})
      M.LineTo(x, yM + Bw * s, x, yM - Bw * s);
    M.LineTo(xFace, yM + Bw * s, xInner, yM + Bw * s);
    M.LineTo(xFace, yM - Bw * s, xInner, yM - Bw * s);
  };
  piece(-a + Hw * s, -a + (Hw + tf2) * s, xJ, xJ - tf2 * s);
  piece(xW, xW - tf2 * s, xP, xP + tf2 * s);
  SelectEnv(m_pDBDrawStd, &M, 58);

  // The jack with its bolt leader; the strut starts at its far end.
  CDPoint S1(xJ, yM - B * s / 2.0), S2(xJ, yM + B * s / 2.0);
  if (c.bJack)
  {
    const CDPoint P1(xJ, yM - Bw * s / 2.0), P2(xJ, yM + Bw * s / 2.0);
    CDPoint A1, A2;
    CDPointArray bolts;
    DrawJack(&M, nStrut, P1, P2, CDPoint(1, 0), Bw * s, 0, A1, A2, bolts, tfw, tfw, s, 0.0, 0, 1);
    if (!bCompact)
    {
      const CDPoint Q(xJ + (A1 - P1).GetLength() / 2.0, yM + (Bw / 2.0 + 250.0) * s);
      DrawBoltLeader(T, bolts, Q, (bInset ? 1500.0 : 1000.0) * s, (bInset ? 250.0 : 500.0) * s, s, c.strBolt);
    }
    S1 = CDPoint(A1.x, yM - B * s / 2.0);
    S2 = CDPoint(A2.x, yM + B * s / 2.0);
    SelectEnv(m_pDBDrawStd, &M, 58);
  }

  if (!c.bPipe)
  {
    const double yi = (B / 2.0 - tf) * s;
    SelectEnv(m_pDBDrawStd, &M, kEnvStrut);
    M.LineTo(S1, CDPoint(xR, yM - B * s / 2.0));
    M.LineTo(S1.x, yM - yi, xR, yM - yi);
    M.LineTo(S2, CDPoint(xR, yM + B * s / 2.0));
    M.LineTo(S2.x, yM + yi, xR, yM + yi);
    SelectEnv(m_pDBDrawStd, &M, 58);
    if (bInset)
      DrawInsetBreak(m_pDBDrawStd, M, S1.x, yM - B * s / 2.0, yM + B * s / 2.0, CL, 50.0 * K, s);
  }
  else
    DrawPipeStrut(*this, m_pDBDrawStd, M, T, c, SPipeEnds{S1.x, S1, S2, xP, xW, yM}, bInset != 0);

  // The far end plate, its leader and its bolts.
  SelectEnv(m_pDBDrawStd, &M, kEnvPlate);
  M.LineTo(xR, yM - B * s / 2.0, xP, yM - B * s / 2.0);
  M.LineTo(xR, yM + B * s / 2.0, xP, yM + B * s / 2.0);
  M.LineTo(xP, yM - B * s / 2.0, xP, yM + B * s / 2.0);
  M.LineTo(xR, yM - B * s / 2.0, xR, yM + B * s / 2.0);
  SelectEnv(m_pDBDrawStd, &M, 58);
  if (!(bShort && bInset))
    GiSiArrowExtend(&T, xP - tp * s / 2.0, yM + (B / 2.0 - 0.4 * H) * s, L, PlateText3(B, H - tf, tp), "", 3,
                    0);
  if (!bCompact)
  {
    for (const double dy : {-B * s / 4.0, B * s / 4.0})
      DrawBolt(&M, CDPoint(xP, yM + dy), 0, CDPoint(xP, yM - B * s / 2.0), CDPoint(xP, yM + B * s / 2.0),
               CDPoint(1, 0), tp, tf, s);
    SelectEnv(m_pDBDrawStd, &M, 58);
  }

  // The end view; its chains and hole note go on the label canvas.
  if (!bCompact && !bInset)
  {
    SHoleNote note;
    note.dDrop = 7.0;
    note.dShelf = 20.0 * K * s;
    note.dTextX = 10.0 * K * s;
    note.dTextRise = 25.0 * s;
    DrawEndView(*this, m_pDBDrawStd, M, T, c, CDPoint(a - Hw * s / 2.0 + 5.0 * H * s, yM - Bw * s / 2.0), K,
                note);
  }

  M.SetCalcExtRect(nullptr, nullptr);
  const CDRect rect = M.GetExtRect();
  M << T;
  Merge(pDom, M);
  return rect;
}
