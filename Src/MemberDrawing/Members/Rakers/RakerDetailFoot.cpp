// The foot half of the raker detail sheet: the raker's end and end plate, the short foot piece of
// the wall section with its bolts, the support pile, the concrete block with its sizes, and the cut
// of the figure to the detail circle.
#include "Members/Rakers/RakerDetail.h"

#include "Members/KsarDrawDBData.h"
#include "Members/Rakers/RakerParts.h"

#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/StressText.h"

#include "Plane/LineMatch.h"
#include "ProgramSettingMng.h"
#include "QnBaseDrawStd.h"
#include "Units/LengthUnits.h"

namespace KsarDraw
{

bool SRakerDetail::Finite() const
{
  return AllFinite({s,
                    S,
                    W.m_dH,
                    W.m_dB,
                    W.m_dT1,
                    W.m_dT2,
                    R.m_dH,
                    R.m_dB,
                    R.m_dT1,
                    R.m_dT2,
                    P.m_dH,
                    P.m_dB,
                    P.m_dT2,
                    tE,
                    raker.m_dAngle,
                    raker.m_dJackPosition,
                    pile.m_dProtrude,
                    pile.m_dEmbed,
                    pile.m_dBlockWidth,
                    pile.m_dBlockHeight,
                    pile.m_dChamferWidth});
}

void SRakerDetail::Leader(const CDPoint& p, double dLength, const CString& upper, const CString& lower,
                          LONG nCode) const
{
  pSelf->GiSiArrowExtend(&Lb, p.x, p.y, dLength, upper, lower, nCode, 0);
}

namespace
{

const CDPoint kUp(0.0, 1.0);

// The end of the raker: its edges to the end face and the inner flange lines on the raker layer, and
// the end plate on the plate layer. Returns the plate's outer upper corner.
struct SRakerEnd
{
  CDPoint E1, E2, a, Nrm, plateCorner;
};

SRakerEnd DrawRakerEnd(const SRakerDetail& d, const CDPoint& O1, const CDPoint& O2, const CDPoint& N,
                       const CDPoint& T, bool bChamfered)
{
  CSkedra& F = d.F;
  const double s = d.s, fR = d.R.m_dT2, TE = s * d.tE;
  SelectEnv(d.pStd, &F, kEnvRaker);
  SRakerEnd r;
  r.E1 = MeetOr(O1, d.u, T, kUp, O1);
  r.a = UnitOrRaw(N, T);
  r.Nrm = RightNormal(r.a);
  if (!bChamfered)
  {
    // A vertical end face on the foot line.
    r.E2 = MeetOr(O2, d.u, T, kUp, O2);
    Line(F, O1, r.E1);
    Line(F, O2, r.E2);
    const auto inner = [&](const CDPoint& from, const CDPoint& to, double dist)
    {
      SSegment seg = Offset(from, to, dist);
      seg.b = MeetOr(seg.a, d.u, T, kUp, seg.b);
      Line(F, seg);
    };
    inner(O1, r.E1, s * fR);
    inner(O2, r.E2, -s * fR);
    SelectEnv(d.pStd, &F, kEnvPlate);
    const CDPoint U1(r.E1.x, r.E1.y + 50.0 * s), U2 = r.E2;
    const CDPoint U1p = U1 + CDPoint(TE, 0.0), U2p = U2 + CDPoint(TE, 0.0);
    Line(F, U1, U2);
    Line(F, U1, U1p);
    Line(F, U2, U2p);
    Line(F, U1p, U2p);
    r.plateCorner = U1p;
    return r;
  }
  // An end face square to the raker.
  r.E2 = r.E1 + r.Nrm * (s * d.R.m_dB);
  Line(F, O1, r.E1);
  Line(F, O2, r.E2);
  Line(F, Offset(O1, r.E1, s * fR));
  Line(F, Offset(O2, r.E2, -s * fR));
  SelectEnv(d.pStd, &F, kEnvPlate);
  const CDPoint P1 = r.E1, P2 = r.E2 + r.Nrm * (50.0 * s);
  const SSegment back = Offset(P1, P2, -TE);
  Line(F, P1, P2);
  Line(F, P1, back.a);
  Line(F, P2, back.b);
  Line(F, back);
  r.plateCorner = back.a;
  return r;
}

// The foot piece's corners: C1 and C2 on its raker side, C4 and C3 on its pile side.
struct SFootPiece
{
  CDPoint C1, C2, C3, C4;
};

SFootPiece DrawFootPiece(const SRakerDetail& d, const SRakerEnd& r, bool bChamfered)
{
  CSkedra& F = d.F;
  const double s = d.s, HW = d.W.m_dH, BW = d.W.m_dB, fW = d.W.m_dT2, BP = d.P.m_dB, fP = d.P.m_dT2;
  const double TE = s * d.tE;
  SFootPiece c;
  if (!bChamfered)
  {
    const CDPoint PP(r.E2.x + s * BW / 2.0 + TE, r.E2.y + s * HW / 2.0);
    d.pSelf->DrawMemberHSteel(&F, kEnvWale, 0, d.nSectionId, PP, 90.0, s);
    if (d.nStep == 0)
      d.Leader(PP, d.L, "WALE", d.R.m_strName, 1);
    c.C1 = CDPoint(PP.x - s * BW / 2.0, PP.y + s * HW / 2.0);
    c.C2 = CDPoint(PP.x - s * BW / 2.0, PP.y - s * HW / 2.0);
    c.C3 = CDPoint(PP.x + s * BW / 2.0, PP.y - s * HW / 2.0);
    c.C4 = CDPoint(PP.x + s * BW / 2.0, PP.y + s * HW / 2.0);
  }
  else
  {
    const CDPoint G = r.E1 + r.Nrm * (s * HW / 2.0);
    const CDPoint PP = G + r.a * (s * BP / 2.0 + TE);
    d.pSelf->DrawMemberHSteel(&F, kEnvWale, 0, d.nSectionId, PP, r.Nrm.GetAngleInDegrees(), s);
    c.C1 = PP - r.a * (s * BP / 2.0) - r.Nrm * (s * BW / 2.0);
    c.C2 = c.C1 + r.Nrm * (s * HW);
    c.C4 = PP + r.a * (s * BP / 2.0) - r.Nrm * (s * BW / 2.0);
    c.C3 = c.C4 + r.Nrm * (s * HW);
  }
  if (d.nStep == 0)
    F.HatchRect(c.C1, c.C2, c.C3, c.C4, "KHAT02", 1000.0);
  SelectEnv(d.pStd, &F, 4);
  Line(F, c.C1, c.C2);
  Line(F, c.C2, c.C3);
  Line(F, c.C3, c.C4);
  Line(F, c.C4, c.C1);

  const CDPoint right(1.0, 0.0);
  const auto bolt = [&](const CDPoint& p, const CDPoint& p2, const CDPoint& p3, double t1, double t2)
  { d.pSelf->DrawBolt(&F, p, 0, p2, p3, right, t1, t2, s); };
  const double tE = d.tE;
  if (!bChamfered)
  {
    bolt(CDPoint(c.C1.x - TE, c.C1.y - s * BW / 4.0), c.C2, c.C1, tE, fW);
    bolt(CDPoint(c.C1.x - TE, c.C2.y + s * BW / 4.0), c.C2, c.C1, tE, fW);
    bolt(CDPoint(c.C4.x + s * fP, c.C1.y - s * BW / 4.0), c.C4, c.C3, fP, fW);
    bolt(CDPoint(c.C4.x + s * fP, c.C2.y + s * BW / 4.0), c.C4, c.C3, fP, fW);
  }
  else
  {
    bolt(c.C1 - r.a * TE + r.Nrm * (s * BP / 4.0), c.C2, c.C1, tE, fP);
    bolt(c.C2 - r.a * TE - r.Nrm * (s * BP / 4.0), c.C2, c.C1, tE, fW);
    bolt(c.C4 + r.a * TE + r.Nrm * (s * BP / 4.0), c.C4, c.C3, fP, fW);
    bolt(c.C3 + r.a * TE - r.Nrm * (s * BP / 4.0), c.C4, c.C3, fP, fW);
  }
  SelectEnv(d.pStd, &F, kEnvRaker);
  return c;
}

// The block's sizes on detail "A": dimension chains on the preview, size texts on a sheet.
void DrawBlockSizes(const SRakerDetail& d, double xL, double yk, double Wp, double Hp)
{
  const double Wb = d.pile.m_dBlockWidth, Hb = d.pile.m_dBlockHeight;
  CSkedra& Lb = d.Lb;
  if (!d.bSheet)
  {
    Lb.SetDirection("LEFT");
    Lb.DimMoveTo(xL, yk, 0, CString(), 0, 1, 0);
    Lb.DimLineTo(-Hp, 0, CProgramSettingMng::Comma(kMmPerM * Hb), 1);
    Lb.SetDirection("BOTTOM");
    Lb.DimMoveTo(xL, yk - Hp, 0, CString(), 0, 1, 0);
    Lb.DimLineTo(Wp, 0, CProgramSettingMng::Comma(kMmPerM * Wb), 1);
    return;
  }
  CString b, l;
  b.Format("B = %.0fmm", kMmPerM * Wb);
  l.Format("L = %.0fmm", kMmPerM * Hb);
  Lb.TextOutA(xL + Wp / 4.0, yk - Hp / 2.0, b);
  Lb.TextOutA(xL + Wp / 4.0, yk - Hp / 2.0 - d.F.Always(1.0), l);
}

} // namespace

void DrawRakerDetailFoot(const SRakerDetail& d, const CDPoint& O1, const CDPoint& O2, const CDPoint& N,
                         const CDPoint& T)
{
  CSkedra& F = d.F;
  const double s = d.s, HW = d.W.m_dH, BW = d.W.m_dB, HP = d.P.m_dH, fP = d.P.m_dT2;
  const bool bChamfered = d.pile.m_nBlockType != 0;
  const bool bFoot = d.nStep == 0;

  const SRakerEnd r = DrawRakerEnd(d, O1, O2, N, T, bChamfered);
  if (bFoot)
  {
    d.Leader(r.E1 - d.u * (500.0 * s), d.L, "RAKER", RakerSectionLabel(d.raker), 1);
    d.Leader(r.plateCorner, d.L, "PLATE1", SizeText({d.R.m_dH, 1.5 * d.R.m_dB, d.tE}, kSizeTimes), 0);
  }
  // The foot piece's hatch, the support pile and the concrete block lie on the raker layer, as in the
  // raker's side view.
  SelectEnv(d.pStd, &F, kEnvRaker);
  const SFootPiece c = DrawFootPiece(d, r, bChamfered);

  // The support pile.
  const double xl = bChamfered ? c.C1.x + 500.0 * s * d.pile.m_dBlockWidth - s * HP / 2.0 -
                                     kMmPerM * s * d.pile.m_dChamferWidth
                               : c.C4.x;
  const double yk = bChamfered ? c.C1.y : c.C2.y;
  const double xr = xl + s * HP, yt = yk + kMmPerM * s * d.pile.m_dProtrude,
               yb = yt - kMmPerM * s * (d.pile.m_dProtrude + d.pile.m_dEmbed);
  const CDPoint PT(xl, yt), PB(xl, yb);
  Line(F, CDPoint(xr, yt), CDPoint(xr, yb));
  Line(F, PT, PB);
  Line(F, CDPoint(xr, yt), PT);
  Line(F, CDPoint(xr, yb), PB);
  Line(F, Offset(CDPoint(xr, yt), CDPoint(xr, yb), s * fP));
  Line(F, Offset(PT, PB, -s * fP));
  const CDPoint pileMark(xr - s * HP / 2.0, yt - (yt - yb) / 3.0);
  if (bFoot)
    d.Leader(pileMark, d.L, "RAKER PILE", d.P.m_strName, 4);

  // The concrete block about the pile.
  const double Wp = kMmPerM * s * d.pile.m_dBlockWidth, Hp = kMmPerM * s * d.pile.m_dBlockHeight;
  const double xc = xr - s * HW / 2.0, xR = xc + Wp / 2.0, xL = xc - Wp / 2.0, yf = yk - Hp;
  const CPelmoOptionStd* pOption = d.pStd ? d.pStd->m_pPelmoOptionStd : nullptr;
  const auto concrete = [&](double x)
  { CQnBaseDrawStd::InsertMivarBlock(&F, "CGRECON", CDPoint(x, yk - Hp / 2.0), 0.5 * d.S, 0.0, 0, pOption); };
  if (!bChamfered)
  {
    Line(F, CDPoint(xR, yk), CDPoint(xR, yf));
    Line(F, CDPoint(xL, yk), CDPoint(xL, yf));
    Line(F, CDPoint(xR, yf), CDPoint(xL, yf));
    if (bFoot)
    {
      d.Leader(CDPoint(xL + Wp / 5.0, yk - 0.7 * Hp), d.L, "Con'c Block",
               "fck=" + StressText(d.pStd, d.pile.m_dFck), 4);
      DrawBlockSizes(d, xL, yk, Wp, Hp);
    }
    const double m = Wp / 2.0 - s * HW / 2.0;
    Line(F, CDPoint(xR, yk), CDPoint(xR - m, yk));
    Line(F, CDPoint(xL, yk), CDPoint(xL + m, yk));
    concrete(xR - m / 2.0);
    concrete(xL + m / 2.0);
  }
  else
  {
    // The chamfer from the block's wall-side face to the foot piece; a face the line misses puts
    // the chamfer's corner at the block's top.
    CDPoint Z(xL, yk);
    if (!GetXyMatchSegAndLine(CDPoint(xL, yk), CDPoint(xL, yf), c.C1, r.Nrm, &Z))
      Z = CDPoint(xL, yk);
    Line(F, CDPoint(xL, yf), Z);
    Line(F, Z, c.C1);
    Line(F, CDPoint(xl, yk), c.C1);
    Line(F, CDPoint(xR, yk), CDPoint(xR, yf));
    Line(F, CDPoint(xR, yf), CDPoint(xL, yf));
    if (bFoot)
      DrawBlockSizes(d, xL, yk, Wp, Hp);
    const double m = Wp / 2.0 - s * HP / 2.0;
    Line(F, CDPoint(xR, yk), CDPoint(xR - m, yk));
    concrete(xR - m / 2.0);
    concrete(xL + m / 2.0);
    if (bFoot)
    {
      // The filler between the foot piece and the pile; a line that misses the pile face keeps
      // the filler's corner where it started.
      const CDPoint R1 = c.C1 + r.a * (s * BW), R2 = R1 + r.Nrm * (s * HW);
      CDPoint R3 = R2, R4 = R1;
      if (!GetXyMatchSegAndLine(PT, PB, R2, r.a, &R3))
        R3 = R2;
      if (!GetXyMatchSegAndLine(PT, PB, R1, r.a, &R4))
        R4 = R1;
      F.HatchRect(R1, R2, R3, R4, "KHAT02", 1000.0);
      Line(F, R1, R2);
      Line(F, R2, R3);
      Line(F, R3, R4);
      Line(F, R4, R1);
    }
  }

  // The detail circle: the figure keeps what lies inside; the labels are merged after the cut.
  SelectEnv(d.pStd, &F, 36);
  if (d.nStep == 0)
  {
    const CDPoint Q(pileMark.x, pileMark.y - F.Always(10.0));
    F.TrimByCircle(Q, 2150.0 * s, 1);
    if (!d.bSheet)
      F.Circle(Q, 2150.0 * s, 0, 0.0);
  }
  else if (d.nStep == 1)
  {
    const CDPoint Q(s * HW / 2.0, 0.0);
    F.TrimByCircle(Q, 1250.0 * s, 1);
    if (!d.bSheet)
      F.Circle(Q, 2150.0 * s, 0, 0.0);
  }
}

} // namespace KsarDraw
