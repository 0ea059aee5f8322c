// CKsarDrawDBData: a raker seen from above: one H section on the axis, or the two of a double raker
// beside it, from the wale end to the foot, with the jack at its plan position and the hidden web
// lines.
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerParts.h"

#include "Entry/DrawFrame.h"

#include "Arrays/DPointArray.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

// Draws each H section in three stretches along the axis: wale end to jack, the jack, and jack to
// foot. JL and JR carry the jack's far side into the last stretch. Everything gathers in a child
// drawing merged at the end, so a missing record or a non-finite size adds nothing.
void CKsarDrawDBData::DrawRakerPlan(CSkedra* pDom, LONG nRaker, CDPoint S, CDPoint E, int bSimpleJack)
{
  const CKsarDBRaker* pRaker = FindRaker(m_pDBDrawStd, nRaker);
  if (!pRaker)
    return;
  const double B = pRaker->m_pBeam->m_dB, tw = pRaker->m_pBeam->m_dT1;
  // The jack position is measured along the sloping raker, so its plan length shrinks with the
  // cosine: 2 m at 60° gives 1000 mm.
  const double Lj = pRaker->m_dJackPosition * kMmPerM * std::cos(pRaker->m_dAngle * kRadiansPerDegree);
  if (!AllFinite({S.x, S.y, E.x, E.y, B, tw, Lj}))
    return;
  CSkedra C = MakeChild(m_pDBDrawStd, pDom, 46);
  const CDPoint d = (E - S).GetUnitVector();
  const CDPoint n(-d.y, d.x);
  // Distance from a flange edge in to the near web face: B = 300 and tw = 10 give 145, which
  // leaves 5, half the web, to the axis.
  const double w = B / 2.0 - tw / 2.0;
  // Centre lines at ±B leave a clear gap of one flange width: for B = 300 the sections cover 150
  // to 450 and −450 to −150.
  const std::vector<double> offsets =
      pRaker->m_nRakerType != 0 ? std::vector<double>{B, -B} : std::vector<double>{0.0};
  for (double c : offsets)
  {
    SelectEnv(m_pDBDrawStd, &C, 46);
    const CDPoint L0 = S + n * (c + B / 2.0), R0 = S + n * (c - B / 2.0);
    const CDPoint A = L0 + d * Lj, Bj = R0 + d * Lj;
    Line(C, L0, R0);
    Line(C, L0, A);
    Line(C, R0, Bj);
    Line(C, A, Bj);
    SelectEnv(m_pDBDrawStd, &C, 59);
    Line(C, L0 - n * w, L0 - n * w + d * Lj);
    Line(C, R0 + n * w, R0 + n * w + d * Lj);

    CDPoint JL = A, JR = Bj;
    if (!bSimpleJack)
    {
      CDPointArray bolts;
      DrawJack(&C, 0, A, Bj, d, B, 0, JL, JR, bolts, 15, 15, 1, 0, 0, 1);
    }
    else
    {
      SelectEnv(m_pDBDrawStd, &C, 10);
      const double len = 2.0 * (A - Bj).GetLength();
      JL = A + d * len;
      JR = Bj + d * len;
      DrawCrossedBox(C, A, Bj, JL, JR);
      SelectEnv(m_pDBDrawStd, &C, 46);
    }

    SelectEnv(m_pDBDrawStd, &C, 46);
    const CDPoint LE = E + n * (c + B / 2.0), RE = E + n * (c - B / 2.0);
    Line(C, JL, JR);
    Line(C, JL, LE);
    Line(C, JR, RE);
    Line(C, LE, RE);
    SelectEnv(m_pDBDrawStd, &C, 59);
    Line(C, JL - n * w, LE - n * w);
    Line(C, JR + n * w, RE + n * w);
  }
  Merge(pDom, C);
}
