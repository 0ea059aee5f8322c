// CKsarDrawDBData: a raker in side view as the cross sections draw it: the wale with its support
// bracket and bolts, the corner brace, the raker with its flanges and jack, the end plate, and with
// the foot flag the foot section, the support pile and the concrete block (RakerFoot.cpp).
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerFoot.h"
#include "Members/Rakers/RakerParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawGuards.h"
#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "Arrays/DPointArray.h"
#include "Plane/LineMatch.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

void Log(const CKsarDBDrawStd* pStd, std::vector<double> numbers)
{
  if (pStd && pStd->m_pFigureLog)
    pStd->m_pFigureLog->Record({"DrawRaker", std::move(numbers), {}});
}

} // namespace

void CKsarDrawDBData::DrawRaker(CSkedra* pDom, LONG nRaker, LONG nBase, LONG nWaleID, CDPoint pt,
                                double dReach, double dAngle, int bSide, int bShortLabel, int bFoot,
                                int bDetail, double dScale, int bLeaderPos, int bRecordAngle, int bSimple,
                                int bSectionLabel, double dDrop)
{
  Log(m_pDBDrawStd,
      {double(nRaker), double(nBase), double(nWaleID), pt.x, pt.y, dReach, dAngle, double(bSide),
       double(bShortLabel), double(bFoot), double(bDetail), dScale, double(bLeaderPos), double(bRecordAngle),
       double(bSimple), double(bSectionLabel), dDrop});
  // One index rule for the whole figure: past the list is the first record, as the catalogue answers.
  if (nRaker >= RakerCount(m_pDBDrawStd))
    nRaker = 0;
  const CKsarDBRaker* pRaker = FindRaker(m_pDBDrawStd, nRaker);
  const CKsarDBRakerPile* pPile = FindRakerPile(m_pDBDrawStd, nBase);
  if (!pRaker || !pPile)
    return;
  const CDBMatBeam wale = m_pDBDrawStd->DetailSectionById("HSteel", nWaleID);
  const CDBMatBeam& R = *pRaker->m_pBeam;
  const double s = dScale, sg = bSide ? -1.0 : 1.0;
  const double HW = wale.m_dH, BW = wale.m_dB, fW = wale.m_dT2;
  const double HR = R.m_dH, BR = R.m_dB, fR = R.m_dT2, HP = pPile->m_pBeam->m_dH;
  const double tE = pRaker->m_pPlate->m_dT, TE = s * tE;
  const double a = dAngle != 0.0 ? dAngle : pRaker->m_dAngle;
  if (!AllFinite({pt.x,
                  pt.y,
                  dReach,
                  a,
                  s,
                  dDrop,
                  HW,
                  BW,
                  fW,
                  HR,
                  BR,
                  fR,
                  HP,
                  tE,
                  pRaker->m_dAngle,
                  pRaker->m_dJackPosition,
                  pRaker->m_dJackMinLength,
                  pPile->m_pBeam->m_dB,
                  pPile->m_pBeam->m_dT2,
                  pPile->m_dProtrude,
                  pPile->m_dEmbed,
                  pPile->m_dBlockWidth,
                  pPile->m_dBlockHeight,
                  pPile->m_dChamferWidth}))
    return;

  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  CSkedra L = MakeChild(m_pDBDrawStd, pDom, 40);
  SelectEnv(m_pDBDrawStd, &F, 46);
  const double theta = (sg > 0 ? 360.0 - a : 180.0 + a) * kRadiansPerDegree;
  const CDPoint u(std::cos(theta), std::sin(theta));
  const CDPoint n = RightNormal(u);
  const CDPoint up(0.0, 1.0);
  const bool bLabel = bDetail || bShortLabel || bSectionLabel;
  const LONG nCode = sg < 0 ? 3 : 1;
  const double x0 = pt.x, y0 = pt.y;

  // The wale, its top line and its support bracket.
  const CDPoint P0(x0 + sg * s * HW / 2.0, y0);
  DrawMemberHSteel(&F, kEnvWale, 0, nWaleID, P0, 90.0, s);
  F.LineTo(x0 - s * BW / 2.0, y0 + s * HW / 2.0, x0 + s * BW / 2.0, y0 + s * HW / 2.0, -1);
  DrawBogeoli(&F, R.m_nBogeoliIndex, CDPoint(P0.x - sg * s * BW / 2.0, y0 - s * HW / 2.0), sg < 0 ? 1 : 0,
              0.0, 0, s, 0, 0);
  if (bLabel)
  {
    if (bShortLabel)
      GiSiArrowExtend(&L, P0.x, P0.y, 350.0 * s, wale.m_strName, CString(), nCode, 0);
    else
      GiSiArrowExtend(&L, P0.x, P0.y, 350.0 * s, "WALE", wale.m_strName, nCode, 0);
    Merge(&F, L);
  }

  // The wale outline, hatched unless simplified, and the bolts behind it.
  const double xL = P0.x - s * BW / 2.0, xR = P0.x + s * BW / 2.0, yT = y0 + s * HW / 2.0,
               yB = y0 - s * HW / 2.0;
  if (!bSimple)
    F.HatchRect(CDPoint(xL, yT), CDPoint(xL, yB), CDPoint(xR, yB), CDPoint(xR, yT), "KHAT02", 1000.0);
  F.LineTo(xL, yT, xL, yB, -1);
  F.LineTo(xL, yB, xR, yB, -1);
  F.LineTo(xR, yB, xR, yT, -1);
  F.LineTo(xR, yT, xL, yT, -1);
  const double xFront = P0.x + sg * s * BW / 2.0, xBack = P0.x - sg * s * BW / 2.0;
  const CDPoint F1(xFront, yT), F2(xFront, yB), F3(xBack, yT), F4(xBack, yB);
  if (!bSimple)
  {
    const CDPoint p2 = sg < 0 ? F3 : F4, p3 = sg < 0 ? F4 : F3;
    DrawBolt(&F, CDPoint(F3.x - sg * s * fW, F3.y - s * BW / 4.0), 0, p2, p3, CDPoint(1, 0), fW, fW, s);
    DrawBolt(&F, CDPoint(F4.x - sg * s * fW, F4.y + s * BW / 4.0), 0, p2, p3, CDPoint(1, 0), fW, fW, s);
  }

  // The corner brace, or the raker straight on the wale's front face.
  CDPoint O1 = F1, O2 = F2;
  if (pRaker->m_dAngle != 0.0)
    DrawHwataRaker(&F, nRaker, u, F1, F2, O1, O2, bSide, s);

  // A raker standing upright has no length to the foot: it stops at the brace.
  const double cosA = std::cos(a * kRadiansPerDegree);
  if (!IsUsableDivisor(cosA))
  {
    Merge(&F, L);
    Merge(pDom, F);
    return;
  }

  // The raker to the jack.
  const CDPoint M = O1 + (O2 - O1).GetUnitVector() * ((O2 - O1).GetLength() / 2.0);
  const CDPoint J = M + u * (kMmPerM * s * pRaker->m_dJackPosition - 500.0 * s);
  const CDPoint J1 = J - n * (sg * s * BR / 2.0), J2 = J + n * (sg * s * BR / 2.0);
  const double Lr = (dReach - 2.0 * s * HW - HP / 2.0) / cosA / kMmPerM;
  const bool bJack = pRaker->m_dJackPosition > 0.0 && Lr > pRaker->m_dJackMinLength;
  Line(F, O1, J1);
  Line(F, O2, J2);
  Line(F, Offset(O1, J1, sg * s * fR));
  Line(F, Offset(O2, J2, -sg * s * fR));

  if (bJack && !bSimple)
  {
    Line(F, J1, J2);
    CDPointArray outline;
    DrawJack(&F, 0, J1, J2, u, s * HW, 0, O1, O2, outline, fR, fR, s, 0.0, 0, 1);
  }
  else if (bJack)
  {
    Line(F, J1, J2);
    const double w = (J1 - J2).GetLength();
    const CDPoint K1 = J1 + u * (2.0 * w), K2 = J2 + u * (2.0 * w);
    SelectEnv(m_pDBDrawStd, &F, 49);
    DrawCrossedBox(F, J1, J2, K1, K2);
    SelectEnv(m_pDBDrawStd, &F, 46);
    O1 = K1;
    O2 = K2;
  }
  else
  {
    O1 = J1;
    O2 = J2;
  }

  // The level of the raker's lower end and where the axis reaches it.
  const bool bChamfered = pPile->m_nBlockType != 0;
  const CDPoint N = O1 + (O2 - O1).GetUnitVector() * (s * HW / 2.0);
  // The raker's end corners (upper E1, lower E2) where its axis reaches the level of G, and on a
  // chamfered block the end face's direction D and its normal.
  struct SEnd
  {
    CDPoint T, E1, E2, D, Nrm;
  };
  const auto endAt = [&](const CDPoint& G)
  {
    SEnd e;
    e.T = MeetOr(N, u, G, CDPoint(1, 0), J);
    e.E1 = MeetOr(O1, u, e.T, up, J1);
    if (!bChamfered)
    {
      e.E2 = MeetOr(O2, u, e.T, up, J2);
      return e;
    }
    const double ae = pRaker->m_dAngle;
    const double phi = (sg < 0 ? ae + 180.0 : -ae) * kRadiansPerDegree;
    e.D = bRecordAngle ? CDPoint(std::cos(phi), std::sin(phi)) : (e.T - N).GetUnitVector();
    e.Nrm = RightNormal(e.D);
    e.E2 = e.E1 + e.Nrm * (s * BR);
    CDPoint cross;
    if (GetXyMatchSegAndSeg(O1, e.E1, O2, e.E2, &cross, 0.001))
    {
      e.E2 = e.E1 - e.Nrm * (s * BR);
      e.Nrm = -e.Nrm;
    }
    return e;
  };
  SRakerFoot foot;
  foot.pPile = pPile;
  foot.nWaleID = nWaleID;
  foot.HW = HW;
  foot.BW = BW;
  foot.fW = fW;
  foot.tE = tE;
  foot.s = s;
  foot.sg = sg;
  foot.bChamfered = bChamfered;
  foot.bSimple = bSimple != 0;
  foot.bDims = bDetail || bShortLabel;
  const auto setEnd = [&foot](const SEnd& e)
  {
    foot.E1 = e.E1;
    foot.E2 = e.E2;
    foot.D = e.D;
    foot.Nrm = e.Nrm;
  };
  CDPoint G(x0, y0);
  if (dDrop != 0.0)
  {
    // A given drop reaches the block's top: the raker ends on the level that sets the block there.
    // Every point of the end moves with that level along the raker, so one trial gives it.
    G.y = y0 - s * dDrop;
    setEnd(endAt(G));
    G.y += G.y - RakerBlockTop(foot);
  }
  else
  {
    const double c = bChamfered ? HR * cosA : HR / cosA;
    const double v = dReach - (c - HR + TE);
    G.y = y0 - s * v * std::tan(a * kRadiansPerDegree);
  }
  const SEnd end = endAt(G);
  setEnd(end);
  const CDPoint &T = end.T, &E1 = end.E1, &E2 = end.E2;

  const CString strLabel = RakerSectionLabel(*pRaker);
  const auto rakerLeader = [&](const CDPoint& A)
  {
    if (bShortLabel)
      GiSiArrowExtend(&L, A.x, A.y, 350.0 * s, strLabel, CString(), nCode, 0);
    else
      GiSiArrowExtend(&L, A.x, A.y, 700.0 * s, "RAKER", strLabel, nCode, 0);
  };

  CDPoint plateCorner;
  if (!bChamfered)
  {
    Line(F, O1, E1);
    Line(F, O2, E2);
    // The inner flange lines end on the vertical through T.
    const auto innerLine = [&](const CDPoint& from, const CDPoint& to, double d)
    {
      SSegment inner = Offset(from, to, d);
      inner.b = MeetOr(inner.a, u, T, up, inner.b);
      Line(F, inner);
    };
    innerLine(O1, E1, sg * s * fR);
    innerLine(O2, E2, -sg * s * fR);
    if (bLabel && !bLeaderPos)
    {
      const double xl = O1.x + sg * std::fabs(O1.x - E1.x) / 2.0;
      CDPoint A = P0;
      if (!GetXyMatchSegAndLine(O2, E2, CDPoint(xl, O1.y), up, &A))
        A = P0;
      rakerLeader(A);
    }
    if (bLabel)
      Merge(&F, L);
    SelectEnv(m_pDBDrawStd, &F, 46);
    const CDPoint U1(E1.x, E1.y + 50.0 * s), U2 = E2;
    const CDPoint U1p = U1 + CDPoint(sg * TE, 0.0), U2p = U2 + CDPoint(sg * TE, 0.0);
    Line(F, U1, U2);
    Line(F, U1, U1p);
    Line(F, U2, U2p);
    Line(F, U1p, U2p);
    plateCorner = U1p;
  }
  else
  {
    const CDPoint& Nrm = end.Nrm;
    Line(F, O1, E1);
    Line(F, O2, E2);
    Line(F, Offset(O1, E1, sg * s * fR));
    Line(F, Offset(O2, E2, -sg * s * fR));
    if (bLabel)
    {
      const double xl = bLeaderPos ? O1.x : O1.x + sg * std::fabs(O1.x - E1.x) / 2.0;
      CDPoint A = P0;
      if (!GetXyMatchSegAndLine(O1, E1, CDPoint(xl, O1.y), up, &A))
        A = P0;
      rakerLeader(A);
      Merge(&F, L);
    }
    SelectEnv(m_pDBDrawStd, &F, 46);
    const CDPoint P1 = E1, P2 = E2 + Nrm * (50.0 * s);
    const SSegment back = Offset(P1, P2, -sg * TE);
    Line(F, P1, P2);
    Line(F, P1, back.a);
    Line(F, P2, back.b);
    Line(F, back);
    plateCorner = back.a;
  }
  if (bDetail)
    GiSiArrowExtend(&L, plateCorner.x, plateCorner.y, 350.0 * s, "PLATE", pRaker->m_pPlate->m_strName, 1, 0);

  if (bFoot)
    DrawRakerFoot(*this, m_pDBDrawStd, F, L, foot);
  Merge(&F, L);
  Merge(pDom, F);
}
