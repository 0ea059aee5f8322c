// CKsarDrawDBData: the corner brace at the upper end of a raker in side view: a piece of the raker
// section 500·s long on its axis, cut vertical against the wale's front face through a bearing plate,
// square at its far end with two end plates bolted together.
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerParts.h"

#include "Entry/DrawFrame.h"

#include "Records/Raker/KsarDBRaker.h"

using namespace KsarDraw;

void CKsarDrawDBData::DrawHwataRaker(CSkedra* pDom, LONG nRaker, CDPoint u, CDPoint F1, CDPoint F2,
                                     CDPoint& O1, CDPoint& O2, int bSide, double s)
{
  CSkedra C = MakeChild(m_pDBDrawStd, pDom, 46);
  if (nRaker < 0 || nRaker >= RakerCount(m_pDBDrawStd))
    return;
  const CKsarDBRaker* pRaker = FindRaker(m_pDBDrawStd, nRaker);
  if (!pRaker)
    return;
  const double HR = pRaker->m_pBeam->m_dH, BR = pRaker->m_pBeam->m_dB, fR = pRaker->m_pBeam->m_dT2;
  const double tE = pRaker->m_pPlate->m_dT;
  if (!AllFinite({u.x, u.y, F1.x, F1.y, F2.x, F2.y, s, HR, BR, fR, tE}))
    return;
  const double sg = bSide ? -1.0 : 1.0;
  const double TE = s * tE;
  const CDPoint n = RightNormal(u);
  const CDPoint up(0.0, 1.0);

  // The brace points: the axis on the plate face and at the far end, the edges at both.
  const double xP = F1.x + sg * TE;
  const CDPoint F1p(xP, F1.y);
  const CDPoint A0(xP, F1.y - s * BR / 2.0);
  const CDPoint B0 = A0 + u * (500.0 * s);
  const CDPoint B1 = B0 + n * (sg * s * BR / 2.0);
  const CDPoint B2 = B0 - n * (sg * s * BR / 2.0);
  // A raker parallel to the plate face never meets it: the edge is cut at the face's abscissa.
  const CDPoint X1 = MeetOr(B1, -u, F1p, up, CDPoint(xP, B1.y));
  const CDPoint X2 = MeetOr(B2, -u, F1p, up, CDPoint(xP, B2.y));

  Line(C, B1, X1);
  Line(C, B2, X2);
  Line(C, X1, X2);
  Line(C, B1, B2);

  // The wale-side bolts on the plate face.
  const CDPoint w2 = sg > 0 ? X2 : X1, w3 = sg > 0 ? X1 : X2;
  DrawBolt(&C, CDPoint(xP, F1.y - s * BR / 4.0), 0, w2, w3, CDPoint(), tE, fR, s);
  DrawBolt(&C, CDPoint(xP, F1.y - 3.0 * s * BR / 4.0), 0, w2, w3, CDPoint(), tE, fR, s);
  SelectEnv(m_pDBDrawStd, &C, 46);

  // The bearing plate between the wale face and the plate face.
  const CDPoint V1(X1.x - sg * TE, X1.y - 25.0 * s), V2(X2.x - sg * TE, X2.y + 25.0 * s);
  const CDPoint V1p(X1.x, X1.y - 25.0 * s), V2p(X2.x, X2.y + 25.0 * s);
  Line(C, V1, V2);
  Line(C, V1p, V2p);
  Line(C, V1, V1p);
  Line(C, V2, V2p);

  // The two end plates at the far end.
  const CDPoint e2 = (B1 - B2).GetUnitVector();
  const CDPoint Y1 = B2 - e2 * (25.0 * s), Y2 = B1 + e2 * (25.0 * s);
  const CDPoint Y1p = Y1 + u * TE, Y2p = Y2 + u * TE;
  Line(C, Y1, Y1p);
  Line(C, Y1p, Y2p);
  Line(C, Y2, Y2p);
  Line(C, Y1, Y2);
  const CDPoint Y1pp = Y1p + u * TE, Y2pp = Y2p + u * TE;
  Line(C, Y1p, Y1pp);
  Line(C, Y1pp, Y2pp);
  Line(C, Y2p, Y2pp);
  Line(C, Y1p, Y2p);

  // Where the raker's edges go on beyond the brace.
  O1 = Y1pp + e2 * (25.0 * s);
  O2 = Y2pp - e2 * (25.0 * s);

  // The axis strip beyond the plates, open towards them.
  const CDPoint e = (O2 - O1).GetUnitVector();
  const CDPoint M = O1 + e * ((O1 - O2).GetLength() / 2.0);
  const CDPoint Mp = M + e * (TE / 2.0), Mm = M - e * (TE / 2.0);
  const CDPoint Q1 = Mp + u * (s * HR / 2.0), Q2 = Mm + u * (s * HR / 2.0);
  Line(C, Mp, Q1);
  Line(C, Mm, Q2);
  Line(C, Q2, Q1);

  // The far-end bolts through both end plates, parallel to the raker.
  const double L = (B1 - B2).GetLength();
  const CDPoint f2 = sg > 0 ? B1 : B2, f3 = sg > 0 ? B2 : B1;
  DrawBolt(&C, B2 + e2 * (L / 4.0), 0, f2, f3, CDPoint(), tE, tE, s);
  DrawBolt(&C, B2 + e2 * (3.0 * L / 4.0), 0, f2, f3, CDPoint(), tE, tE, s);

  // The inner flange lines, cut on the plate face.
  const SSegment in1 = Offset(B1, X1, sg * s * fR);
  const CDPoint Z1 = MeetOr(X2, up, in1.b, u, B1);
  Line(C, Z1, in1.a);
  const SSegment in2 = Offset(B2, X2, -sg * s * fR);
  const CDPoint Z2 = MeetOr(X1, -up, in2.b, u, Z1);
  Line(C, Z2, in2.a);

  // The centre strip, s·f_R wide on the axis, from the plate face to the far end.
  const CDPoint Mx = X2 + (X1 - X2).GetUnitVector() * ((X1 - X2).GetLength() / 2.0);
  const CDPoint Mb = B2 + (B1 - B2).GetUnitVector() * ((B1 - B2).GetLength() / 2.0);
  const SSegment c1 = Offset(Mx, Mb, sg * s * fR / 2.0);
  const CDPoint W1 = MeetOr(X2, up, c1.b, u, Z2);
  Line(C, W1, c1.b);
  const SSegment c2 = Offset(Mx, Mb, -sg * s * fR / 2.0);
  const CDPoint W2 = MeetOr(X2, up, c2.b, u, W1);
  Line(C, W2, c2.b);

  Merge(pDom, C);
}
