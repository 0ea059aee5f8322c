// CKsarDrawDBData: one panel of the raker construction sequence: the wall member seen from the side,
// the excavation of the step, the block with its pile (first step) or the rakers, the frame with the
// step's title and, on the second step, the marks of the two detail figures.
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Plane/LineMatch.h"
#include "QnBaseDrawStd.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// Composes one step's panel in a local frame whose x = 0 is the wall's front face and whose
// heights hang on the excavation level Yb. The step number selects the title, the pile or rakers,
// the berm and the detail marks. Outlines, leaders and texts are kept in three child drawings,
// because each has its own settings. They are joined and passed to the target only at the end, so
// an early return leaves the target unchanged.
struct SStepTitle
{
  const char* pszFirst;
  const char* pszSecond;
};

// Only step 0 has a second line. An unknown step gives an empty first line, which the caller takes
// as no title.
SStepTitle StepTitle(LONG nStep)
{
  switch (nStep)
  {
  case 0:
    return {"1. RAKER BLOCK 과 RAKER 1단 설치를 위한", "   터파기/BLOCK PILE 박기"};
  case 1:
    return {"2. RAKER BLOCK 및 Raker 1단 설치", ""};
  case 2:
    return {"3. RAKER 2단 설치를 이한 터파기", ""};
  case 3:
    return {"4. RAKER 2단 설치", ""};
  default:
    return {"", ""};
  }
}

// Unit vector at an angle counted anticlockwise from +x, so −45° points right and down.
CDPoint Direction(double dDegrees)
{
  return CDPoint(std::cos(dDegrees * kRadiansPerDegree), std::sin(dDegrees * kRadiansPerDegree));
}

} // namespace

void CKsarDrawDBData::DrawSangseRakerSigong(CSkedra* pDom, LONG nRaker, LONG nBase, LONG nSectionId,
                                            LONG nStep, double s, int bSheet)
{
  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  CSkedra Ld = MakeChild(m_pDBDrawStd, pDom);
  CSkedra Tx = MakeChild(m_pDBDrawStd, pDom, 58);
  const double S = F.GetScaleDim();
  // The text height needs the dimension scale: without a usable one the titles are left out.
  const bool bTexts = IsUsableDivisor(S);
  // The text height falls as the dimension scale grows: at s = 1 a scale of 50 gives 5 and a scale
  // of 100 gives 2.5.
  const double k = bTexts ? 50.0 / S : 0.0;
  Tx.SetTextAlignHorz(0);
  if (bTexts)
    Tx.SetTextHeight(5.0 * k * s);
  if (!bSheet)
  {
    Ld.SetScaleDim(100.0 * s);
    F.SetLTScale(5.0);
  }
  SelectEnv(m_pDBDrawStd, &Ld, 40);
  SelectEnv(m_pDBDrawStd, &F, 4);

  const CKsarDBRaker* pRaker = FindRaker(m_pDBDrawStd, nRaker);
  const CKsarDBRakerPile* pPile = FindRakerPile(m_pDBDrawStd, nBase);
  if (!pRaker || !pPile)
    return;
  const CDBMatBeam wall = m_pDBDrawStd->DetailSectionById("HSteel", nSectionId);
  const double Hw = wall.m_dH, Bw = wall.m_dB, tf = wall.m_dT2;
  const double Hr = pRaker->m_pBeam->m_dH, tp = pRaker->m_pPlate->m_dT;
  const double Hp = pPile->m_pBeam->m_dH, tfp = pPile->m_pBeam->m_dT2;
  const double Pu = pPile->m_dProtrude, Pe = pPile->m_dEmbed;
  if (!AllFinite({s, Hw, Bw, tf, Hr, tp, Hp, tfp, Pu, Pe, pPile->m_dBlockWidth, pPile->m_dBlockHeight}))
    return;

  const double cos45 = std::cos(45.0 * kRadiansPerDegree);
  const double A = 4000.0 * s;
  const double L = 350.0 * s;
  // DrawRaker makes the same choice by block type for its end depth, so both must change together.
  // Hr = 300 gives about 212 on a non-zero type and 424 on type 0.
  const double Cr = pPile->m_nBlockType != 0 ? Hr * cos45 : Hr / cos45;
  const double X1 = 4000.0 - s * Hw - s * Hr - 0.5 * s * Hp - s * tp;
  // At s = 1 with Hw, Hr and Hp of 300, tp = 20 and block type 0, X1 is 3230 and Yb is 4000 − 3230
  // − 212 = 558.
  const double Yb = A - std::tan(45.0 * kRadiansPerDegree) * X1 * s - 0.5 * Cr * s;
  const double X2 = 4000.0 - 0.5 * s * Hp - s * Hw - s * tp;
  const double Wp = kMmPerM * s * pPile->m_dBlockWidth, Hpr = kMmPerM * s * pPile->m_dBlockHeight;
  const double Yt = Yb + kMmPerM * s * Pu;
  // The protrusion cancels out, so the pile ends Pe below Yb: Pu = 0.5 and Pe = 5 put its top 500
  // above Yb and its bottom 5000 below at s = 1.
  const double Ybot = Yt - kMmPerM * s * (Pu + Pe);

  // The wall member and the excavation bottom.
  SelectEnv(m_pDBDrawStd, &F, 4);
  // Both outer faces, then both inner flange faces: Hw = 300 and tf = 15 give x = −300, 0, −285
  // and −15.
  for (double x : {-s * Hw, 0.0, -s * Hw + s * tf, -s * tf})
    F.LineTo(x, 1.5 * A, x, -1.5 * Hpr, -1);
  F.LineTo(0.0, Yb, 1.5 * A, Yb, -1);
  CQnBaseDrawStd::InsertMivarBlock(&F, "CGEARTH", CDPoint(0.45 * A, Yb), S, 0.0, 0,
                                   m_pDBDrawStd->m_pPelmoOptionStd);
  SelectEnv(m_pDBDrawStd, &F, 4);

  const CDPoint bottomPoint(0.0, Yb), along(1.0, 0.0);
  if (nStep == 0)
  {
    // The support pile and, hidden, the block round it.
    SelectEnv(m_pDBDrawStd, &F, 4);
    F.LineTo(A, Yt, A, Ybot, -1);
    F.LineTo(A + s * Hp, Yt, A + s * Hp, Ybot, -1);
    F.LineTo(A, Yt, A + s * Hp, Yt, -1);
    F.LineTo(A, Ybot, A + s * Hp, Ybot, -1);
    F.LineTo(A + s * tfp, Yt, A + s * tfp, Ybot, -1);
    F.LineTo(A + s * Hp - s * tfp, Yt, A + s * Hp - s * tfp, Ybot, -1);
    SelectEnv(m_pDBDrawStd, &F, 59);
    // Centres the block on the pile, not on A: a 1000 wide block round a 300 pile runs from A −
    // 350 to A + 650.
    const double x0 = A - Wp / 2.0 + s * Hp / 2.0;
    F.LineTo(x0, Yb, x0, -Hpr, -1);
    F.LineTo(x0 + Wp, Yb, x0 + Wp, -Hpr, -1);
    F.LineTo(x0, Yb, x0 + Wp, Yb, -1);
    F.LineTo(x0, -Hpr, x0 + Wp, -Hpr, -1);

    // The leader to the excavation line.
    const CDPoint B1(0.2 * s * X2, Yb + 0.6 * s * X2);
    const CDPoint P1 = MeetOr(B1, Direction(-45.0), bottomPoint, along, B1);
    CDPoint tip;
    if (GetXyMatchSegAndLine(B1, P1, CDPoint(0.6 * s * X2, Yb), CDPoint(0.0, 1.0), &tip))
      GiSiArrowExtend(&Ld, tip.x, tip.y, L, "1단 및 RAKER BLOCK 설치", "터파기 선", 1, 0);
  }
  else
  {
    // The first tier draws the foot and block. The second tier of step 3 passes 0 for the foot
    // flag, so the foundation is not drawn twice.
    DrawRaker(&F, nRaker, nBase, nSectionId, CDPoint(0.0, A), 4000.0, 45.0, 0, 0, 1, 1, s, 0, 0, 0, 0, 0.0);
    if (nStep == 3)
      DrawRaker(&F, nRaker, nBase, nSectionId, CDPoint(0.0, 0.5 * A), 4000.0, 22.0, 0, 0, 0, 1, s, 0, 1, 0, 0,
                0.0);
  }

  // The excavation profile of the step: the berm against the wall and its slope.
  if (nStep >= 0 && nStep <= 2)
  {
    SelectEnv(m_pDBDrawStd, &F, 59);
    // Steps 0 and 1 share the high berm, whose slope reaches the bottom at 0.8 · X2. Step 2 cuts
    // it down to 0.35 and flattens the slope, which then ends near 1.07 · X2. Step 3 has no berm.
    const double f = nStep == 2 ? 0.35 : 0.6, angle = nStep == 2 ? -22.0 : -45.0;
    const CDPoint B(0.2 * s * X2, Yb + f * s * X2);
    const CDPoint P = MeetOr(B, Direction(angle), bottomPoint, along, B);
    F.LineTo(0.0, B.y, B.x, B.y, -1);
    Line(F, B, P);
  }

  // The frame and its title band.
  SelectEnv(m_pDBDrawStd, &F, 45);
  const double Lw = 1.5 * A + 1.5 * Hpr;
  // Sets the middle of the wall's height 45% of the way up the frame. With A = 4000 and Hpr = 1000
  // the middle is at 2250 and the frame runs from −2610 to 8190.
  const double yb = 1.5 * A - Lw / 2.0 - 0.45 * 2.7 * A, ytop = yb + 2.7 * A;
  const double xl = -0.25 * A, xr = 1.75 * A;
  F.LineTo(xl, yb, xl, ytop, -1);
  F.LineTo(xr, yb, xr, ytop, -1);
  F.LineTo(xl, yb, xr, yb, -1);
  F.LineTo(xl, ytop, xr, ytop, -1);
  const double yt = ytop - 0.26 * A;
  F.LineTo(xl, yt, xr, yt, -1);
  const SStepTitle title = StepTitle(nStep);
  if (bTexts && *title.pszFirst)
  {
    const double xText = xl + 2.0 * S;
    if (nStep == 0)
    {
      Tx.TextOut(xText, yt + 0.14 * A, title.pszFirst);
      Tx.TextOut(xText, yt + 0.06 * A, title.pszSecond);
    }
    else
      Tx.TextOut(xText, yt + 0.13 * A, title.pszFirst);
  }

  // The marks of the head and foot details.
  if (nStep == 1)
  {
    SelectEnv(m_pDBDrawStd, &F, 36);
    const CDPoint headCentre(s * Bw / 2.0, A);
    F.Circle(headCentre, (bSheet ? 1000.0 : 500.0) * s * s, 0, 0.0);
    GiSiArrowExtend(&Ld, s * Bw / 2.0 + 500.0 * s, A, L, "SEE DETAIL 'B'", "", 7, 0);
    // Pu + Pe is the pile length in metres, so the factor 500 goes down half of it in millimetres,
    // to the pile's mid-height.
    const CDPoint footCentre(A + s * Hp / 2.0, Yt - 500.0 * s * (Pu + Pe));
    F.Circle(footCentre, (bSheet ? 3000.0 : 1000.0) * s * s, 0, 0.0);
    const CDPoint footTip = footCentre + Direction(225.0) * (kMmPerM * s);
    GiSiArrowExtend(&Ld, footTip.x, footTip.y, L, "SEE DETAIL 'A'", "", 5, 0);
  }

  // Leaders and texts must join F before F is merged into the target, or they would be lost.
  Merge(&F, Ld);
  Merge(&F, Tx);
  Merge(pDom, F);
}
