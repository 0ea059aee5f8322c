// CKsarDrawDBData: the member of a strut in plan between its end faces: the rolled member with its
// web, filler and stiffener plates and brackets, or the steel pipe with its collars.
#include "Members/KsarDrawDBData.h"

#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/PipePiece.h"
#include "Members/StrutParts.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBBracket.h"
#include "Records/Strut/KsarDBStrut.h"

#include "Arrays/DPointArray.h"
#include "Plane/LineMatch.h"
#include "Skedra/Skedra.h"

#include <utility>

using namespace KsarDraw;

namespace
{

// Both end angles above this carry brackets, degrees.
constexpr double kBracketMinAngle = 70.0;
// The stiffener plates' foot along the face, drawing units × f.
constexpr double kStiffenerFoot = 20.0;

// Where the line through p along d meets the wale segment a–b, else its infinite line; else p's
// previous value is kept.
void FootOnWale(const CDPoint& p, const CDPoint& d, const CDPoint& a, const CDPoint& b, CDPoint& out)
{
  if (!GetXyMatchSegAndLine(a, b, p, d, &out))
    GetXyMatchLineAndLine(a, UnitOrRaw(a, b), p, d, &out);
}

} // namespace

CDRect CKsarDrawDBData::DrawStrutPlan(CSkedra* pDom, LONG nStrut, LONG nJackEnd, int /*bBrace*/,
                                      CDPointArray walePoints, CDPointArray faceCorners, CDPoint start,
                                      CDPoint end, CDPoint dir, CDPoint /*dirBack*/, double dAngleStart,
                                      double dAngleEnd, int bBraceStart, int bBraceEnd, int bDetail,
                                      int bSimplified, double f, int nBracketStyle, int bBracketOrientation)
{
  SStrutParts parts;
  if (walePoints.GetSize() < 4 || faceCorners.GetSize() < 4 || !StrutPartsOf(m_pDBDrawStd, nStrut, parts))
    return CDRect();
  const CKsarDBStrut& strut = *parts.pStrut;
  const CDBMatBeam* pMain = parts.pMain;
  const double H0 = parts.H;
  const double B0 = parts.B;
  const double t1 = parts.t1;
  const double tp = parts.tp;
  const double W = f * B0;
  // A jack end other than 0 or 1: the strut has no jack.
  const bool bJack = strut.IsCreateJack() != FALSE && (nJackEnd == 0 || nJackEnd == 1);
  CSkedra M = MakeChild(m_pDBDrawStd, pDom, 37);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  // The leader length: 50 paper units at the dimension scale, four times over, × f.
  const double dScale = M.GetScaleDim();
  const bool bLeaders = bDetail && IsUsableDivisor(dScale);
  const double L = bLeaders ? dScale * 50.0 / dScale * f * 4.0 : 0.0;

  CDPoint E0 = faceCorners[0], E1 = faceCorners[1], E2 = faceCorners[2], E3 = faceCorners[3];
  const CDPoint& d = dir;
  if (bLeaders)
  {
    const CDPoint at = E0 + UnitOrRaw(E0, E2) * ((E2 - E0).GetLength() / 3.0);
    GiSiArrowExtend(&T, at.x, at.y, L, "CORNER STRUT", pMain ? pMain->m_strName : CString(), 7, 0);
  }
  CDPoint cross;
  if (GetXyMatchSegAndSeg(E0, E2, E1, E3, &cross, 0.001))
    std::swap(E2, E3);

  // The filler plates at a braced end opposite the jack: two lines, the face moving to the second.
  const auto Fillers = [&](CDPoint& a, CDPoint& b, const CDPoint& back)
  {
    for (const double k : {1.0, 2.0})
      M.LineTo(a + back * (k * tp * f), b + back * (k * tp * f), -1);
    a = a + back * (2.0 * tp * f);
    b = b + back * (2.0 * tp * f);
  };

  if (!strut.m_bPipe)
  {
    M.LineTo(E0, E2, -1);
    M.LineTo(E1, E3, -1);
    if (bDetail)
    {
      for (const double q : {0.25, 0.75})
        DrawBolt(&M, E2 + (E3 - E2) * q, 0, E2, E3, CDPoint(1, 0), tp, tp, f);
      SelectEnv(m_pDBDrawStd, &M, 37);
    }
    if (bBraceStart && nJackEnd == 1)
      Fillers(E0, E1, -d);
    if (bBraceEnd && nJackEnd == 0)
      Fillers(E2, E3, d);

    // The web: its two edges from the start face to the far face.
    SelectEnv(m_pDBDrawStd, &M, 37);
    const auto WebEdges = [&](const CDPoint& a, const CDPoint& b, CDPoint& w1, CDPoint& w2)
    {
      const CDPoint u = UnitOrRaw(a, b);
      const double half = (b - a).GetLength() / 2.0;
      w1 = a + u * (half - f * t1 / 2.0);
      w2 = a + u * (half + f * t1 / 2.0);
    };
    CDPoint ws1, ws2, wf1, wf2;
    WebEdges(E0, E1, ws1, ws2);
    WebEdges(E2, E3, wf1, wf2);
    M.LineTo(ws1, wf1, -1);
    M.LineTo(ws2, wf2, -1);

    // The stiffener plates at the jack end.
    CDPoint K0 = E2;
    if (bJack)
    {
      const bool bAtStart = nJackEnd == 0;
      const CDPoint& a = bAtStart ? E0 : E2;
      const CDPoint& b = bAtStart ? E1 : E3;
      const CDPoint& w1 = bAtStart ? ws1 : wf1;
      const CDPoint& w2 = bAtStart ? ws2 : wf2;
      const CDPoint into = bAtStart ? d : -d;
      const CDPoint u = UnitOrRaw(b, a);
      const double halfStart = (E1 - E0).GetLength() / 2.0;
      const double reach = halfStart < W / 2.0 ? halfStart - kStiffenerFoot * f : W / 2.0;
      const CDPoint J0 = w1 + into * reach;
      K0 = J0 + u * (kStiffenerFoot * f);
      M.LineTo(a, K0, -1);
      M.LineTo(J0, K0, -1);
      const CDPoint J1 = w2 + into * reach;
      const CDPoint K1 = J1 - u * (kStiffenerFoot * f);
      M.LineTo(b, K1, -1);
      M.LineTo(J1, K1, -1);
    }
    if (bJack && nJackEnd == 1 && bLeaders)
    {
      const CDBMatPlate* pStiff = parts.pCatalogue->GetPlate(strut.m_nPlateIndex);
      const CString label = PlateText({H0 / 2.0, (B0 - t1) / 2.0, 20.0, pStiff ? pStiff->m_dT : 0.0}, kSizeX);
      const CDPoint at = (E2 + K0) * 0.5;
      GiSiArrowExtend(&T, at.x, at.y, L, CString(), label, 7, 0);
    }

    // The brackets under both ends of a strut meeting its wales steeply enough.
    const CKsarDBBracket& bracket = *strut.m_pBracket;
    if (strut.m_bBracket && dAngleStart > kBracketMinAngle && dAngleEnd > kBracketMinAngle &&
        bracket.m_dBraceLength > 0)
    {
      CDPointArray feet;
      CDPoint X[4] = {E0, E1, E2, E3};
      FootOnWale(E0, d, walePoints[0], walePoints[1], X[0]);
      FootOnWale(E1, d, walePoints[0], walePoints[1], X[1]);
      FootOnWale(E2, d, walePoints[2], walePoints[3], X[2]);
      FootOnWale(E3, d, walePoints[2], walePoints[3], X[3]);
      for (const CDPoint& x : X)
        feet.Add(x);
      const LONG k = bracket.m_nValue2;
      const bool bAtStart = bBracketOrientation ? k != 2 : k != 1;
      const bool bAtFar = bBracketOrientation ? k != 1 : k != 2;
      const LONG nEnds = nBracketStyle != 0 ? 0 : 2;
      if (bAtStart)
        DrawBracket(&M, nStrut, start, d, walePoints, feet, bSimplified, 1, nEnds, 1.0);
      if (bAtFar)
        DrawBracket(&M, nStrut, end, -d, walePoints, feet, bSimplified, 0, nEnds, 1.0);
      SelectEnv(m_pDBDrawStd, &M, 37);
    }
  }
  else
  {
    const double r = f * strut.m_pPipe->m_dDia / 2.0;
    const double tw = f * strut.m_pPipe->m_dThick;
    if (bBraceStart && nJackEnd == 1)
      Fillers(E0, E1, -d);
    if (bBraceEnd && nJackEnd == 0)
      Fillers(E2, E3, d);
    // The pipe's edges beyond the face corners along each face.
    const CDPoint us = UnitOrRaw(E0, E1);
    const CDPoint uf = UnitOrRaw(E2, E3);
    const CDPoint e0 = E0 - us * (r - W / 2.0);
    const CDPoint e1 = E1 + us * (r - W / 2.0);
    const CDPoint e2 = E2 - uf * (r - W / 2.0);
    const CDPoint e3 = E3 + uf * (r - W / 2.0);
    M.LineTo(E0, e0, -1);
    M.LineTo(E1, e1, -1);
    M.LineTo(E2, e2, -1);
    M.LineTo(E3, e3, -1);
    DrawPipePiece(*this, M, 37, {e0, e1, e2, e3, d, r, tw, f}, false, true, bDetail != 0);
    SelectEnv(m_pDBDrawStd, &M, 37);
  }

  M.SetCalcExtRect(nullptr, nullptr);
  const CDRect rect = M.GetExtRect();
  Merge(&M, T);
  Merge(pDom, M);
  return rect;
}
