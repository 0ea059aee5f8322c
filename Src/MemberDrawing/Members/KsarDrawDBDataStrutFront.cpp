// CKsarDrawDBData: the strut and the corner strut seen from the side on the cross section.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/StrutParts.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"

#include "Arrays/DPointArray.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Skedra/Skedra.h"
#include "Units/LengthUnits.h"

#include <algorithm>

using namespace KsarDraw;

namespace
{

// The length of a pipe strut's tapered end piece (mm).
constexpr double kTaperLength = 200.0;
// Half the spacing of the rib plates along a pipe's taper (mm).
constexpr double kRibOffset = 10.0;
// The shading lines of a pipe, as multiples of its radius above its bottom line.
constexpr double kPipeShading[] = {0.1, 0.3, 0.6, 1.9, 1.7, 1.4};

// Where the level line through P meets the wall face a–b: on the face, else on the vertical
// through a, else (0, 0).
CDPoint WallEnd(const CDPoint& a, const CDPoint& b, const CDPoint& P)
{
  // The fallback takes the wall as vertical at a.x, so a level above or below the face still gives
  // (a.x, P.y).
  CDPoint X;
  if (GetXyMatchSegAndLine(a, b, P, CDPoint(1, 0), &X))
    return X;
  if (GetXyMatchLineAndLine(a, CDPoint(0, 1), P, CDPoint(1, 0), &X))
    return X;
  return CDPoint(0, 0);
}

// The jack drawn as a box from j1–j2 of the signed length along x with both diagonals.
void CrossedBox(CSkedra& C, const CDPoint& j1, const CDPoint& j2, double len)
{
  // The sign of len sets the side: a negative length builds the box towards -x from the same
  // starting edge.
  const CDPoint d(len, 0);
  C.LineTo(j1, j2);
  C.LineTo(j1, j1 + d);
  C.LineTo(j2 + d, j2);
  C.LineTo(j1 + d, j2 + d);
  C.LineTo(j1, j2 + d);
  C.LineTo(j1 + d, j2);
}

// One tapered end piece of a pipe strut from the end corners (x0, bottom) and (x0, top) towards e:
// the taper onto the pipe of radius r about level y, the rib with its two plates and the ring.
void PipeEnd(CSkedra& C, double x0, double bottom, double top, double y, double e, double r, double tpipe)
{
  // e is +1 or -1 and points from the end into the pipe. With x0 = 0, e = 1 and tpipe = 10 the
  // taper ends at 200 and the ring fills 200 to 210.
  const double xt = x0 + kTaperLength * e;
  const double xr = x0 + (kTaperLength + tpipe) * e;
  C.LineTo(CDPoint(x0, bottom), CDPoint(xt, y - r));
  C.LineTo(CDPoint(x0, top), CDPoint(xt, y + r));
  CDPoint a(x0, y), b(xt, y);
  C.LineTo(a, b);
  for (const double side : {kRibOffset, -kRibOffset})
  {
    // Works on copies because the offset moves its points in place; otherwise the second plate
    // would be measured from the first and not from the centre line.
    CDPoint p = a, q = b;
    GetXyOffsetSegment(p, q, side);
    C.LineTo(p, q);
  }
  C.LineTo(CDPoint(xt, y - r), CDPoint(xt, y + r));
  C.LineTo(CDPoint(xr, y - r), CDPoint(xr, y + r));
  C.LineTo(CDPoint(xt, y - r), CDPoint(xr, y - r));
  C.LineTo(CDPoint(xt, y + r), CDPoint(xr, y + r));
}

// The pipe between its rings xa (level ya) and xb (level yb): outline, shading and axis.
void PipeBody(const CKsarDBDrawStd* pStd, CSkedra& C, double xa, double ya, double xb, double yb, double r,
              LONG nShadingEnv)
{
  // Both ends have their own level, so outline, shading and axis all slope together when ya and yb
  // differ.
  C.LineTo(CDPoint(xa, ya - r), CDPoint(xb, yb - r));
  C.LineTo(CDPoint(xa, ya + r), CDPoint(xb, yb + r));
  SelectEnv(pStd, &C, nShadingEnv);
  // The factors run from 0 at the bottom line to 2 at the top and mirror each other about the
  // axis: for r = 250, 0.1 lies 25 above the bottom and 1.9 lies 25 below the top.
  for (const double k : kPipeShading)
    C.LineTo(CDPoint(xa, ya - r + k * r), CDPoint(xb, yb - r + k * r));
  SelectEnv(pStd, &C, 36);
  C.LineTo(CDPoint(xa, ya), CDPoint(xb, yb));
  // Leaves the drawing in 37, so a caller's next lines do not inherit the axis environment.
  SelectEnv(pStd, &C, 37);
}

} // namespace

// Draws both wales first, then the jack, then the body. Everything after the wales is laid out
// from the jack side: e points from there to the far wale, and Sb and St carry the lower and upper
// corners from which the body continues. All of it collects in C, which is merged once at the end.
void CKsarDrawDBData::DrawStrutFront(CSkedra* pDom, CDPoint P, CDPoint A1, CDPoint A2, CDPoint B1, CDPoint B2,
                                     LONG nStrut, int bJackLabel, LONG nJackSide, int bSimpleJack,
                                     int bBracket, CDBMatBeam* pWale, double dRightLevel)
{
  const CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  const LONG n = pCatalogue ? pCatalogue->GetStrutSize() : 0;
  SStrutParts parts;
  // An index past the end falls back to the last strut: 7 in a catalogue of three uses index 2. A
  // negative index or an empty catalogue draws nothing.
  if (nStrut < 0 || n == 0 || !StrutPartsOf(m_pDBDrawStd, std::min(nStrut, n - 1), parts) || !parts.pStrut ||
      !parts.pMain)
    return;
  const LONG nIndex = std::min(nStrut, n - 1);
  const CKsarDBStrut& S = *parts.pStrut;
  // A given pWale replaces the strut's main section here. Its width WB also sets the height of the
  // strut body, not just that of the wales.
  const CDBMatBeam& W = pWale ? *pWale : *parts.pMain;
  const double WH = W.m_dH, WB = W.m_dB, tfS = parts.t2, tp = parts.tp;
  // Both the flag and the pipe record are required; otherwise the body is drawn as a flanged
  // section, and r and tpipe stay 0.
  const bool bPipe = S.m_bPipe == 1 && S.m_pPipe;
  const double r = bPipe ? S.m_pPipe->m_dDia / 2.0 : 0.0;
  const double tpipe = bPipe ? S.m_pPipe->m_dThick : 0.0;
  const double Jl = S.m_dJackLength * kMmPerM;

  CSkedra C = MakeChild(m_pDBDrawStd, pDom, 37);
  const CDPoint L = WallEnd(A1, A2, P);
  CDPoint R = WallEnd(B1, B2, P);
  // A level of 0 means that none is given, and the right end keeps the level of P. Another value
  // moves the right wale and makes the body slope.
  if (dRightLevel != 0.0)
    R.y = dRightLevel;
  const int bAngleLabel = bBracket != 0 ? 1 : 0;

  // The wales in section with their brackets.
  DrawMemberHSteel(&C, kEnvWale, 0, W.m_nID, CDPoint(L.x + WH / 2.0, L.y), 90.0, 1.0);
  SelectEnv(m_pDBDrawStd, &C, 37);
  C.LineTo(CDPoint(L.x + WH / 2.0 - WB / 2.0, L.y + WH / 2.0),
           CDPoint(L.x + WH / 2.0 + WB / 2.0, L.y + WH / 2.0));
  DrawBogeoli(&C, W.m_nBogeoliIndex, CDPoint(L.x, L.y - WB / 2.0), 0, 0.0, 0, 1.0, nJackSide == 0 ? 1 : 0,
              bAngleLabel);
  DrawMemberHSteel(&C, kEnvWale, 0, W.m_nID, CDPoint(R.x - WH / 2.0, R.y), 90.0, 1.0);
  DrawBogeoli(&C, W.m_nBogeoliIndex, CDPoint(R.x, R.y - WB / 2.0), 1, 0.0, 0, 1.0, nJackSide == 1 ? 1 : 0,
              bAngleLabel);

  // The jack end and the far end.
  const bool bLeft = nJackSide == 0;
  const double e = bLeft ? 1.0 : -1.0;
  // x0 lies one tfS back from the wale's front, xf on the front of the other wale. With walls at 0
  // and 5000, WH = 300, tfS = 15 and the jack on the left, x0 is 285 and xf is 4700.
  const double x0 = bLeft ? L.x + WH - tfS : R.x - WH + tfS;
  const double yj = bLeft ? L.y : R.y;
  const double xf = bLeft ? R.x - WH : L.x + WH;
  const double yf = bLeft ? R.y : L.y;
  const CDPoint J1(x0, yj - WB / 2.0), J2(x0, yj + WB / 2.0);
  const double yfb = yf - WB / 2.0, yft = yf + WB / 2.0;
  // Without a jack these values stand, and the body starts directly at J1 and J2.
  CDPoint Sb = J1, St = J2;
  if (S.IsCreateJack())
  {
    if (!bSimpleJack)
    {
      CDPointArray bolts;
      // DrawJack gets Sb and St to set to the jack's far corners; the body below is drawn from
      // them.
      DrawJack(&C, nIndex, J1, J2, CDPoint(e, 0), WB, bLeft ? 0 : nJackSide, Sb, St, bolts, tp, tfS, 1.0, 0.0,
               bLeft ? bJackLabel : 0, 1);
    }
    else
    {
      SelectEnv(m_pDBDrawStd, &C, 10);
      CrossedBox(C, J1, J2, e * Jl);
      // The simple box returns no corners, so they are advanced by hand, by the same signed length
      // the box was drawn with.
      Sb = J1 + CDPoint(e * Jl, 0);
      St = J2 + CDPoint(e * Jl, 0);
    }
  }
  SelectEnv(m_pDBDrawStd, &C, 37);

  if (!bPipe)
  {
    C.LineTo(Sb, CDPoint(xf, yfb));
    C.LineTo(St, CDPoint(xf, yft));
    // The inner flange lines stop at the near face of the end plate, tp before the wale, while the
    // outer lines run through to xf.
    C.LineTo(CDPoint(Sb.x, Sb.y + tfS), CDPoint(xf - e * tp, yfb + tfS));
    C.LineTo(CDPoint(St.x, St.y - tfS), CDPoint(xf - e * tp, yft - tfS));
    const double xp = xf - e * tp;
    C.LineTo(CDPoint(xf, yfb), CDPoint(xp, yfb));
    C.LineTo(CDPoint(xf, yft), CDPoint(xp, yft));
    C.LineTo(CDPoint(xp, yfb), CDPoint(xp, yft));
    if (!bSimpleJack)
    {
      // The order of the plate's ends turns with the direction of the strut: bottom to top towards
      // +x, top to bottom towards -x.
      const CDPoint Q1(xp, bLeft ? yfb : yft), Q2(xp, bLeft ? yft : yfb);
      DrawBolt(&C, CDPoint(xp, yf - WB / 4.0), 0, Q1, Q2, CDPoint(e, 0), tp, tfS, 1.0);
      DrawBolt(&C, CDPoint(xp, yf + WB / 4.0), 0, Q1, Q2, CDPoint(e, 0), tp, tfS, 1.0);
    }
  }
  else
  {
    // The middle is taken from Sb, so the pipe follows the corners the jack ended on.
    const double yc = Sb.y + WB / 2.0;
    const double X0 = Sb.x;
    PipeEnd(C, X0, Sb.y, St.y, yc, e, r, tpipe);
    // The far piece gets -e because it tapers from the far wale back towards the jack.
    PipeEnd(C, xf, yfb, yft, yf, -e, r, tpipe);
    // The pipe proper spans the faces of the two rings: from X0 = 1000 to xf = 4700 with tpipe =
    // 10 and e = 1, it runs from 1210 to 4490.
    const double xa = X0 + e * (kTaperLength + tpipe);
    const double xb = xf - e * (kTaperLength + tpipe);
    PipeBody(m_pDBDrawStd, C, xa, yc, xb, yf, r, 60);
    if (!bSimpleJack)
    {
      const CDPoint x(1, 0);
      const CDPoint nb(xa, yc - r), nt(xa, yc + r);
      DrawBolt(&C, CDPoint(xa, yc - r + 1.8 * r), 0, bLeft ? nt : nb, bLeft ? nb : nt, x, tpipe, 0.0, 1.0);
      DrawBolt(&C, CDPoint(xa, yc - r + 0.3 * r), 0, bLeft ? nt : nb, bLeft ? nb : nt, x, tpipe, 0.0, 1.0);
      const CDPoint fb(xb, yf - r), ft(xb, yf + r);
      DrawBolt(&C, CDPoint(xb, yf - r + 1.8 * r), 0, bLeft ? fb : ft, bLeft ? ft : fb, x, tpipe, 0.0, 1.0);
      DrawBolt(&C, CDPoint(xb, yf - r + 0.2 * r), 0, bLeft ? fb : ft, bLeft ? ft : fb, x, tpipe, 0.0, 1.0);
      // On the inner face of the far wale's flange, heads inside the wale.
      const CDPoint wb(xf, yfb), wt(xf, yft);
      // The two bolts sit a fifth of the width in from each edge: 60 and 240 above yfb for WB =
      // 300.
      DrawBolt(&C, CDPoint(xf + e * tfS, yfb + 0.2 * WB), 0, bLeft ? wt : wb, bLeft ? wb : wt, x, tfS, 0.0,
               1.0);
      DrawBolt(&C, CDPoint(xf + e * tfS, yfb + 0.8 * WB), 0, bLeft ? wt : wb, bLeft ? wb : wt, x, tfS, 0.0,
               1.0);
    }
  }
  Merge(pDom, C);
}

// Draws one wall end and a level body that runs to a break mark, with no second wale. The sign of
// dLength gives the direction, held in s, by which the x offsets from the wall are multiplied.
// nAlternate 0 puts the jack at this end, another value a plain end plate; both branches must set
// Sb and St before the body is drawn.
void CKsarDrawDBData::DrawConerStrutFront(CSkedra* pDom, CDPoint P, CDPoint A1, CDPoint A2, double dLength,
                                          LONG nStrut, int, LONG nAlternate, int bSimpleJack, int bBracket,
                                          CDBMatBeam* pWale)
{
  SStrutParts parts;
  if (!StrutPartsOf(m_pDBDrawStd, nStrut, parts) || !parts.pStrut || !parts.pMain)
    return;
  const CKsarDBStrut& S = *parts.pStrut;
  const CDBMatBeam& W = pWale ? *pWale : *parts.pMain;
  const double WH = W.m_dH, WB = W.m_dB, tfS = parts.t2, tp = parts.tp;
  const bool bPipe = S.m_bPipe == 1 && S.m_pPipe;
  const double r = bPipe ? S.m_pPipe->m_dDia / 2.0 : 0.0;
  const double tpipe = bPipe ? S.m_pPipe->m_dThick : 0.0;
  const double Jl = S.m_dJackLength * kMmPerM;
  // A length of 0 counts as running towards +x.
  const double s = dLength >= 0.0 ? 1.0 : -1.0;

  CSkedra C = MakeChild(m_pDBDrawStd, pDom);
  const CDPoint E = WallEnd(A1, A2, P);
  DrawMemberHSteel(&C, kEnvWale, 0, W.m_nID, CDPoint(E.x + s * WH / 2.0, E.y), 90.0, 1.0);
  SelectEnv(m_pDBDrawStd, &C, 37);
  C.LineTo(CDPoint(E.x + s * WH / 2.0 - WB / 2.0, E.y + WH / 2.0),
           CDPoint(E.x + s * WH / 2.0 + WB / 2.0, E.y + WH / 2.0));
  DrawBogeoli(&C, W.m_nBogeoliIndex, CDPoint(E.x, E.y - WB / 2.0), s > 0 ? 0 : 1, 0.0, 0, 1.0,
              nAlternate == 0 ? 1 : 0, bBracket != 0 ? 1 : 0);

  const double x1 = E.x + s * (WH - tfS);
  const double yb = E.y - WB / 2.0, yt = E.y + WB / 2.0;
  // The plate stands on the front of the wale: with WH = 300, tfS = 15 and tp = 20, x1 is 285 and
  // xPlate is 320 from the wall, so flange and plate lie between them.
  const double xPlate = x1 + s * (tfS + tp);
  // The end plate at the wall with its two bolts (the bolt nearer the strut's lower side first
  // when it runs towards +x).
  const auto EndPlate = [&]
  {
    // Uses whatever environment is selected at the time, so each caller selects one first: 37
    // without a jack at this end, 49 where the strut has none.
    C.LineTo(CDPoint(x1, yb), CDPoint(xPlate, yb));
    C.LineTo(CDPoint(x1, yt), CDPoint(xPlate, yt));
    C.LineTo(CDPoint(xPlate, yb), CDPoint(xPlate, yt));
    // The simple form keeps the plate's outline and leaves out its bolts.
    if (bSimpleJack)
      return;
    const CDPoint Q1(xPlate, s > 0 ? yb : yt), Q2(xPlate, s > 0 ? yt : yb);
    const CDPoint lower(x1, yb + WB / 4.0), upper(x1, yt - WB / 4.0);
    DrawBolt(&C, s > 0 ? lower : upper, 0, Q1, Q2, CDPoint(s, 0), tp, tfS, 1.0);
    DrawBolt(&C, s > 0 ? upper : lower, 0, Q1, Q2, CDPoint(s, 0), tp, tfS, 1.0);
  };
  CDPoint Sb, St;
  double xe = E.x + dLength;
  if (nAlternate != 0)
  {
    SelectEnv(m_pDBDrawStd, &C, 37);
    EndPlate();
    Sb = CDPoint(xPlate, yb);
    St = CDPoint(xPlate, yt);
  }
  else
  {
    const CDPoint J1(x1, yb), J2(x1, yt);
    if (!S.IsCreateJack())
    {
      SelectEnv(m_pDBDrawStd, &C, 49);
      EndPlate();
      Sb = CDPoint(xPlate, yb);
      St = CDPoint(xPlate, yt);
    }
    else if (bSimpleJack)
    {
      SelectEnv(m_pDBDrawStd, &C, 49);
      CrossedBox(C, J1, J2, s * Jl);
      Sb = J1 + CDPoint(s * Jl, 0);
      St = J2 + CDPoint(s * Jl, 0);
    }
    else
    {
      CDPointArray bolts;
      DrawJack(&C, nStrut, J1, J2, CDPoint(s, 0), WB, 0, Sb, St, bolts, tp, tfS, 1.0, 0.0, 1, 1);
    }
    // The plate after the jack, where the body starts.
    SelectEnv(m_pDBDrawStd, &C, 37);
    const CDPoint d(s * tp, 0);
    C.LineTo(Sb, Sb + d);
    C.LineTo(St, St + d);
    C.LineTo(Sb + d, St + d);
    // Moving both corners past the plate lets the flange lines or the pipe's taper start on its
    // far face.
    Sb = Sb + d;
    St = St + d;
    xe = E.x + dLength - tp;
  }

  SelectEnv(m_pDBDrawStd, &C, 37);
  if (!bPipe)
  {
    C.LineTo(Sb, CDPoint(xe, yb));
    C.LineTo(St, CDPoint(xe, yt));
    C.LineTo(CDPoint(Sb.x, Sb.y + tfS), CDPoint(xe - s * tp, yb + tfS));
    C.LineTo(CDPoint(St.x, St.y - tfS), CDPoint(xe - s * tp, yt - tfS));
  }
  else
  {
    // The far taper and ring stand at the body's far end: no wale there, so no wale bolts.
    const double yc = Sb.y + WB / 2.0;
    // The body is level, so both end pieces share yc, unlike in DrawStrutFront, where the far end
    // has its own level.
    PipeEnd(C, Sb.x, Sb.y, St.y, yc, s, r, tpipe);
    PipeEnd(C, xe, yc - WB / 2.0, yc + WB / 2.0, yc, -s, r, tpipe);
    const double xa = Sb.x + s * (kTaperLength + tpipe);
    const double xb = xe - s * (kTaperLength + tpipe);
    PipeBody(m_pDBDrawStd, C, xa, yc, xb, yc, r, 37);
    if (!bSimpleJack)
    {
      const CDPoint x(1, 0);
      const bool bPlus = s > 0;
      const CDPoint nb(xa, yc - r), nt(xa, yc + r);
      DrawBolt(&C, CDPoint(xa, yc - r + 1.8 * r), 0, bPlus ? nt : nb, bPlus ? nb : nt, x, tpipe, 0.0, 1.0);
      DrawBolt(&C, CDPoint(xa, yc - r + 0.3 * r), 0, bPlus ? nt : nb, bPlus ? nb : nt, x, tpipe, 0.0, 1.0);
      const CDPoint fb(xb, yc - r), ft(xb, yc + r);
      DrawBolt(&C, CDPoint(xb, yc - r + 1.8 * r), 0, bPlus ? fb : ft, bPlus ? ft : fb, x, tpipe, 0.0, 1.0);
      DrawBolt(&C, CDPoint(xb, yc - r + 0.2 * r), 0, bPlus ? fb : ft, bPlus ? ft : fb, x, tpipe, 0.0, 1.0);
    }
  }
  SelectEnv(m_pDBDrawStd, &C, 56);
  const double d = C.GetScaleDim();
  // The mark follows the dimension scale: with d = 10 it reaches 60 beyond the body's edges above
  // and below, so it stays visible across the whole height.
  C.CutLightning(xe, yb - 6.0 * d, xe, yt + 6.0 * d, 1, 0.5);
  Merge(pDom, C);
}
