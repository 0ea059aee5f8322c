// CKsarDrawDBData: the raker detail sheet. One figure of the whole raker at a fixed 45° slope, from
// the wall pile with its wale, bracket and corner brace, through the jack, to the end plate, the foot
// piece, the support pile and the concrete block. Step 0 labels and hatches the foot (detail "A"),
// step 1 the head (detail "B"); each cuts the figure to a circle about its end. The foot half is in
// RakerDetailFoot.cpp.
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerDetail.h"
#include "Members/Rakers/RakerParts.h"

#include "Entry/DetailTexts.h"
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
    pStd->m_pFigureLog->Record({"DrawSangseRakerDetail", std::move(numbers), {}});
}

// The wall pile between its two break marks, and its inner flange lines, on the wall pile layer.
void DrawWallPile(const SRakerDetail& d, CSkedra& Bk)
{
  const double s = d.s, HW = d.W.m_dH, fW = d.W.m_dT2;
  SelectEnv(d.pStd, &d.F, kEnvWallHPile);
  d.F.LineTo(-s * HW, 2000.0, -s * HW, -2000.0, -1);
  d.F.LineTo(0.0, 2000.0, 0.0, -2000.0, -1);
  Bk.CutLightning(-s * HW - d.Lc, 2000.0, d.Lc, 2000.0, 0, 1.0);
  Bk.CutLightning(-s * HW - d.Lc, -2000.0, d.Lc, -2000.0, 0, 1.0);
  Merge(&d.F, Bk);
  d.F.LineTo(-s * HW + s * fW, 2000.0, -s * HW + s * fW, -2000.0, -1);
  d.F.LineTo(-s * fW, 2000.0, -s * fW, -2000.0, -1);
}

// The cap plate over the wale and its knee brace on the plate layer: three diagonals, the cap's top
// pieces where they meet the diagonals, and the cap's thin inner pieces in environment 59.
void DrawCap(const SRakerDetail& d)
{
  CSkedra& F = d.F;
  SelectEnv(d.pStd, &F, kEnvPlate);
  const double s = d.s, HW = d.W.m_dH;
  const double yT = s * d.W.m_dB / 2.0, yC = yT + 100.0 * s, y10 = yT + 10.0 * s, xC = s * (HW + 100.0);
  const CDPoint dir(std::cos(135.0 * kRadiansPerDegree), std::sin(135.0 * kRadiansPerDegree));
  const CDPoint face(0.0, yT), up(0.0, 1.0), across(1.0, 0.0);
  const CDPoint C0(0.0, yC), CE(xC, yC), L0(0.0, y10), LE(xC, y10);
  Line(F, CDPoint(0.0, yT), C0);
  Line(F, CDPoint(0.0, yT), CDPoint(xC, yT));
  Line(F, CDPoint(xC, yT), CE);

  const CDPoint T1(2.0 / 3.0 * s * HW, yT);
  const CDPoint W1 = MeetOr(T1, dir, face, up, face);
  Line(F, T1, W1);
  CDPoint X1, X2, X3, X4;
  const bool b1 = GetXyMatchSegAndSeg(C0, CE, T1, W1, &X1, 0.001);
  if (b1)
    Line(F, C0, X1);
  if (GetXyMatchSegAndSeg(L0, LE, T1, W1, &X2, 0.001))
  {
    SelectEnv(d.pStd, &F, 59);
    Line(F, L0, X2);
    SelectEnv(d.pStd, &F, kEnvPlate);
  }
  // Each further diagonal: the one before moved sideways, re-ended on the wall face and the wale top.
  const auto next = [&](const CDPoint& T, const CDPoint& Wp, double dist, CDPoint& Tn, CDPoint& Wn)
  {
    const SSegment moved = Offset(T, Wp, dist);
    Wn = MeetOr(moved.a, dir, face, up, moved.b);
    Tn = MeetOr(Wn, dir, face, across, moved.a);
    Line(F, Tn, Wn);
  };
  CDPoint T2, W2, T3, W3;
  next(T1, W1, 10.0 * s, T2, W2);
  next(T2, W2, 90.0 * s, T3, W3);
  if (GetXyMatchSegAndSeg(C0, CE, T3, W3, &X3, 0.001))
  {
    Line(F, CE, X3);
    SelectEnv(d.pStd, &F, 59);
    if (b1)
      Line(F, X1, X3);
    SelectEnv(d.pStd, &F, kEnvPlate);
  }
  if (GetXyMatchSegAndSeg(L0, LE, T3, W3, &X4, 0.001))
  {
    SelectEnv(d.pStd, &F, 59);
    Line(F, LE, X4);
  }
}

// The web fillers of the wale on the plate layer (hatched on detail "B"), the plate-4 leader and the
// wall bolts.
void DrawFillers(CKsarDrawDBData& self, const SRakerDetail& d)
{
  CSkedra& F = d.F;
  SelectEnv(d.pStd, &F, kEnvPlate);
  const double s = d.s, HW = d.W.m_dH, BW = d.W.m_dB, fW = d.W.m_dT2;
  const double x1 = s * fW, x2 = s * HW - s * fW, yh = s * HW / 2.0, yw = s * d.W.m_dT1 / 2.0;
  const auto filler = [&](double yA, double yB)
  {
    const CDPoint a(x1, yA), b(x1, yB), c(x2, yB), e(x2, yA);
    if (d.nStep == 1)
      F.HatchRect(a, b, c, e, "KHAT02", 1000.0);
    Line(F, a, b);
    Line(F, b, c);
    Line(F, c, e);
    Line(F, e, a);
  };
  filler(yh, yw);
  if (d.nStep != 0)
    d.Leader(CDPoint(s * HW / 2.0, yh), d.L, "PLATE4",
             SizeText({d.R.m_dH - 2.0 * fW, d.R.m_dB / 2.0 - d.R.m_dT1 / 2.0, d.tE}, kSizeTimes), 1);
  filler(-yw, -yh);
  const CDPoint lower(0.0, -yh), upper(0.0, yh), right(1.0, 0.0);
  self.DrawBolt(&F, CDPoint(-s * fW, yh - s * BW / 4.0), 0, lower, upper, right, fW, fW, s);
  self.DrawBolt(&F, CDPoint(-s * fW, -yh + s * BW / 4.0), 0, lower, upper, right, fW, fW, s);
}

} // namespace

void CKsarDrawDBData::DrawSangseRakerDetail(CSkedra* pDom, LONG nRaker, LONG nBase, LONG nSectionId,
                                            LONG nStep, double dScale, int bSheet)
{
  Log(m_pDBDrawStd,
      {double(nRaker), double(nBase), double(nSectionId), double(nStep), dScale, double(bSheet)});
  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  CSkedra Lb = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra Bk = MakeChild(m_pDBDrawStd, pDom, 56);
  const double s = dScale;
  if (bSheet == 0)
    Lb.SetScaleDim(40.0 * s);
  F.SetLTScale(10.0);
  const double S = F.GetScaleDim();
  SelectEnv(m_pDBDrawStd, &F, 58);

  // One index rule for the whole sheet: past the list is the first record, as the catalogue
  // answers, so the corner brace and the raker start from the same record.
  if (nRaker >= RakerCount(m_pDBDrawStd))
    nRaker = 0;
  const CKsarDBRaker* pRaker = FindRaker(m_pDBDrawStd, nRaker);
  const CKsarDBRakerPile* pPile = FindRakerPile(m_pDBDrawStd, nBase);
  if (!pRaker || !pPile || !IsUsableDivisor(S) || !IsUsableDivisor(s))
    return;
  SRakerDetail d{m_pDBDrawStd,
                 F,
                 Lb,
                 *pRaker,
                 *pPile,
                 m_pDBDrawStd->DetailSectionById("HSteel", nSectionId),
                 *pRaker->m_pBeam,
                 *pPile->m_pBeam,
                 nSectionId,
                 nStep,
                 s,
                 S,
                 bSheet != 0,
                 bSheet == 0 ? 250.0 * s : 15.0 * S,
                 bSheet == 0 ? 200.0 * s : 4.0 * S,
                 pRaker->m_pPlate->m_dT,
                 this};
  if (!d.Finite())
    return;
  const CDBMatBeam& W = d.W;
  const CDBMatBeam& R = d.R;
  const double HW = W.m_dH, BW = W.m_dB, HR = R.m_dH, BR = R.m_dB, fR = R.m_dT2, tE = d.tE;

  DrawWallPile(d, Bk);
  DrawMemberHSteel(&F, kEnvWale, 0, nSectionId, CDPoint(s * HW / 2.0, 0.0), 90.0, s);
  DrawCap(d);
  DrawBogeoli(&F, R.m_nBogeoliIndex, CDPoint(s * HW / 2.0 - s * BW / 2.0, -s * HW / 2.0), 0, 0.0, 0, s, 0, 0);
  if (nStep == 1)
  {
    d.Leader(CDPoint(s * HW / 2.0, 0.0), 1.5 * d.L, "WALE", R.m_strName, 3);
    d.Leader(CDPoint(s * BR / 2.0 + s * HW / 2.0, s * HR / 2.0), d.L, "PLATE1",
             SizeText({HR, 1.5 * BR, tE}, kSizeTimes), 0);
    d.Leader(CDPoint(s * HW / 2.0 - s * BR, -5.0 * S * s), d.L, "H-PILE", W.m_strName, 4);
  }
  DrawFillers(*this, d);

  // The corner brace on the wale's front face, or the raker bearing on the face itself. The brace
  // leaves the points alone when it cannot draw, so the raker then starts on the face.
  const double yh = s * HW / 2.0;
  const CDPoint u = d.u;
  CDPoint O1(s * HW, yh), O2(s * HW, -yh);
  if (pRaker->m_dAngle != 0.0)
    DrawHwataRaker(&F, nRaker, u, CDPoint(s * HW, yh), CDPoint(s * HW, -yh), O1, O2, 0, s);
  const CDPoint e = UnitOrRaw(O1, O2);
  const CDPoint M = O1 + e * ((O2 - O1).GetLength() / 2.0);
  if (nStep != 0)
  {
    d.Leader(O1, d.L, "PLATE2", SizeText({HR, BR + 25.0, tE}, kSizeTimes), 0);
    d.Leader(M + CDPoint(-e.y, e.x) * (s * HR / 2.0), d.L, "PLATE3",
             SizeText({HR / 2.0, BR / 2.0 - R.m_dT1 / 2.0, 3.0 * fR, tE}, kSizeTimes), 0);
  }

  // The raker to the jack on the raker layer, and the jack; its far corners carry the raker on.
  SelectEnv(m_pDBDrawStd, &F, kEnvRaker);
  const CDPoint J = M + u * (kMmPerM * s * pRaker->m_dJackPosition - 500.0 * s);
  const CDPoint n = RightNormal(u);
  const CDPoint J1 = J - n * (s * BR / 2.0), J2 = J + n * (s * BR / 2.0);
  if (pRaker->m_dJackPosition > 0.0)
  {
    Line(F, O1, J1);
    Line(F, O2, J2);
    Line(F, Offset(O1, J1, s * fR));
    Line(F, Offset(O2, J2, -s * fR));
    Line(F, J1, J2);
    CDPointArray outline;
    DrawJack(&F, 0, J1, J2, u, s * HW, 0, O1, O2, outline, 15.0, 15.0, s, 0.0, 0, 1);
  }

  // The raker's axis ends on the foot line; the foot half draws from there.
  const double xF = s * (BW + 4000.0);
  const CDPoint N = O1 + UnitOrRaw(O1, O2) * (s * HW / 2.0);
  const CDPoint T = MeetOr(N, u, CDPoint(xF, 0.0), CDPoint(0.0, 1.0), N);
  DrawRakerDetailFoot(d, O1, O2, N, T);

  Merge(&F, Lb);
  Merge(pDom, F);
}
