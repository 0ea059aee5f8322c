// The lower end of the raker side view.
#include "Members/Rakers/RakerFoot.h"

#include "Members/KsarDrawDBData.h"
#include "Members/Rakers/RakerParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Plane/LineMatch.h"
#include "ProgramSettingMng.h"
#include "QnBaseDrawStd.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Units/LengthUnits.h"

namespace KsarDraw
{

namespace
{

struct SFootSection
{
  CDPoint G1, G2, G3, G4; // the faces: G1–G2 towards the end plate, G3–G4 the far one
};

// The corners of the piece of the wale section beyond the end plate, and where the piece stands:
// its centre and the angle its section is drawn at.
struct SFootCorners
{
  CDPoint PP;
  double dAngle = 90.0;
  CDPoint C1, C2, C3, C4;
};

SFootCorners FootCorners(const SRakerFoot& f, double BP)
{
  const double s = f.s, sg = f.sg, TE = s * f.tE;
  SFootCorners c;
  if (!f.bChamfered)
  {
    c.PP = CDPoint(f.E2.x + sg * (s * f.BW / 2.0 + TE), f.E2.y + s * f.HW / 2.0);
    c.C1 = CDPoint(c.PP.x - s * BP / 2.0, c.PP.y + s * f.BW / 2.0);
    c.C4 = CDPoint(c.PP.x - s * BP / 2.0, c.PP.y - s * f.BW / 2.0);
    c.C3 = CDPoint(c.PP.x + s * BP / 2.0, c.PP.y + s * f.BW / 2.0);
    c.C2 = CDPoint(c.PP.x + s * BP / 2.0, c.PP.y - s * f.BW / 2.0);
    return c;
  }
  c.PP = f.E1 + f.Nrm * (s * f.HW / 2.0) + f.D * (s * BP / 2.0 + TE);
  c.dAngle = f.Nrm.GetAngleInDegrees();
  c.C1 = c.PP - f.D * (s * BP / 2.0) - f.Nrm * (s * f.BW / 2.0);
  c.C4 = c.C1 + f.Nrm * (s * f.HW);
  c.C3 = c.PP + f.D * (s * BP / 2.0) - f.Nrm * (s * f.BW / 2.0);
  c.C2 = c.C3 + f.Nrm * (s * f.HW);
  return c;
}

// The faces of the foot piece: G1–G2 towards the end plate, G3–G4 the far one.
SFootSection FootFaces(const SFootCorners& c, double sg)
{
  return sg > 0 ? SFootSection{c.C1, c.C4, c.C3, c.C2} : SFootSection{c.C3, c.C2, c.C1, c.C4};
}

// The piece of the wale section beyond the end plate, hatched unless simplified, and its bolts.
SFootSection DrawFootSection(CKsarDrawDBData& self, CSkedra& F, const SRakerFoot& f, double BP, double fP)
{
  const double s = f.s, sg = f.sg, TE = s * f.tE;
  const SFootCorners corners = FootCorners(f, BP);
  const CDPoint &C1 = corners.C1, &C2 = corners.C2, &C3 = corners.C3, &C4 = corners.C4;
  self.DrawMemberHSteel(&F, kEnvWale, 0, f.nWaleID, corners.PP, corners.dAngle, s);
  if (!f.bSimple)
    F.HatchRect(C1, C4, C2, C3, "KHAT02", 1000.0);
  Line(F, C1, C4);
  Line(F, C4, C2);
  Line(F, C2, C3);
  Line(F, C3, C1);

  const SFootSection g = FootFaces(corners, sg);
  if (f.bSimple)
    return g;
  const CDPoint x(1.0, 0.0);
  if (!f.bChamfered)
  {
    const CDPoint a2 = sg < 0 ? g.G1 : g.G2, a3 = sg < 0 ? g.G2 : g.G1;
    const CDPoint b2 = sg < 0 ? g.G4 : g.G3, b3 = sg < 0 ? g.G3 : g.G4;
    self.DrawBolt(&F, CDPoint(g.G1.x - sg * TE, g.G1.y - s * BP / 4.0), 0, a2, a3, x, f.tE, fP, s);
    self.DrawBolt(&F, CDPoint(g.G2.x - sg * TE, g.G2.y + s * BP / 4.0), 0, a2, a3, x, f.tE, fP, s);
    self.DrawBolt(&F, CDPoint(g.G3.x + sg * s * fP, g.G3.y - s * f.BW / 4.0), 0, b2, b3, x, fP, f.fW, s);
    self.DrawBolt(&F, CDPoint(g.G4.x + sg * s * fP, g.G4.y + s * f.BW / 4.0), 0, b2, b3, x, fP, f.fW, s);
  }
  else
  {
    self.DrawBolt(&F, g.G1 - f.D * TE + f.Nrm * (s * BP / 4.0), 0, g.G2, g.G1, x, f.tE, fP, s);
    self.DrawBolt(&F, g.G2 - f.D * TE - f.Nrm * (s * BP / 4.0), 0, g.G2, g.G1, x, f.tE, f.fW, s);
    self.DrawBolt(&F, g.G3 + f.D * TE + f.Nrm * (s * BP / 4.0), 0, g.G3, g.G4, x, fP, f.fW, s);
    self.DrawBolt(&F, g.G4 + f.D * TE - f.Nrm * (s * BP / 4.0), 0, g.G3, g.G4, x, fP, f.fW, s);
  }
  return g;
}

// The block's height and width chains at its left side and bottom, in real millimetres.
void DrawBlockDims(CSkedra& F, CSkedra& L, const SRakerFoot& f, const CDPoint& upperLeft, CDPoint lowerLeft,
                   double Hb, double Wb)
{
  if (!IsUsableDivisor(f.s))
    return;
  L.SetDirection("LEFT");
  L.DimMoveTo(upperLeft.x, upperLeft.y, 0, CString(), 0, 1, 0);
  L.DimLineTo(-Hb, 0, CProgramSettingMng::Comma(Hb / f.s), 1);
  L.SetDirection("BOTTOM");
  lowerLeft.y += F.Always((f.bChamfered ? 20.0 : 5.0) * f.s);
  L.DimMoveTo(lowerLeft.x, lowerLeft.y, 0, CString(), 0, 1, 0);
  L.DimLineTo(Wb, 0, CProgramSettingMng::Comma(Wb / f.s), 1);
}

} // namespace

double RakerBlockTop(const SRakerFoot& f)
{
  const SFootSection g = FootFaces(FootCorners(f, f.pPile->m_pBeam->m_dB), f.sg);
  // The block's top runs level with the foot piece's lower corner at the pile, or on a chamfered
  // block with its corner at the end plate, where the chamfer starts.
  return f.bChamfered ? g.G1.y : g.G4.y;
}

void DrawRakerFoot(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& F, CSkedra& L,
                   const SRakerFoot& f)
{
  const CKsarDBRakerPile& pile = *f.pPile;
  const double s = f.s, sg = f.sg;
  const double HP = pile.m_pBeam->m_dH, BP = pile.m_pBeam->m_dB, fP = pile.m_pBeam->m_dT2;
  const SFootSection g = DrawFootSection(self, F, f, BP, fP);

  // The support pile.
  SelectEnv(pStd, &F, 46);
  const double p = pile.m_dProtrude, em = pile.m_dEmbed;
  const CDPoint Q0(
      g.G1.x + sg * (500.0 * s * pile.m_dBlockWidth - s * HP / 2.0 - kMmPerM * s * pile.m_dChamferWidth),
      g.G1.y);
  const CDPoint PA = (f.bChamfered ? Q0 : g.G4) + CDPoint(0.0, kMmPerM * s * p);
  const CDPoint PB = PA + CDPoint(sg * s * HP, 0.0);
  const CDPoint PC = PA - CDPoint(0.0, kMmPerM * s * (p + em));
  const CDPoint PD = PC + CDPoint(sg * s * HP, 0.0);
  Line(F, PB, PD);
  Line(F, PA, PC);
  Line(F, PB, PA);
  Line(F, PD, PC);
  Line(F, Offset(PB, PD, sg * s * fP));
  Line(F, Offset(PA, PC, -sg * s * fP));

  // The concrete block.
  const double Wb = kMmPerM * s * pile.m_dBlockWidth, Hb = kMmPerM * s * pile.m_dBlockHeight;
  const CDPoint e = (PA - PB).GetUnitVector();
  const CDPoint BC = PB + e * (s * f.HW / 2.0);
  const CDPoint drop(0.0, kMmPerM * s * p);
  const CDPoint K1 = BC - e * (Wb / 2.0) - drop, K2 = BC + e * (Wb / 2.0) - drop;
  const CDPoint K4 = K1 - CDPoint(0.0, Hb), K3 = K2 - CDPoint(0.0, Hb);
  const CDPoint upperLeft = sg < 0 ? K1 : K2, lowerLeft = sg < 0 ? K4 : K3;
  const CDPoint half(0.0, Hb / 2.0);
  const CPelmoOptionStd* pOption = pStd ? pStd->m_pPelmoOptionStd : nullptr;
  SelectEnv(pStd, &F, 46);
  if (!f.bChamfered)
  {
    Line(F, K1, K4);
    Line(F, K2, K3);
    Line(F, K4, K3);
    if (f.bDims)
      DrawBlockDims(F, L, f, upperLeft, lowerLeft, Hb, Wb);
    const double m = Wb / 2.0 - s * f.HW / 2.0;
    Line(F, K1, K1 + e * m);
    Line(F, K2, K2 - e * m);
    CQnBaseDrawStd::InsertMivarBlock(&F, "CGRECON", K1 + e * (m / 2.0) - half, 0.5 * F.GetScaleDim(), 0.0, 0,
                                     pOption);
    CQnBaseDrawStd::InsertMivarBlock(&F, "CGRECON", K2 - e * (m / 2.0) - half, 0.5 * F.GetScaleDim(), 0.0, 0,
                                     pOption);
    return;
  }

  // The chamfer runs from the block face towards the raker up to the foot section; a face the line
  // misses puts its corner at the block's top.
  CDPoint Z = K2;
  if (!GetXyMatchSegAndLine(K2, K3, g.G1, f.Nrm, &Z))
    Z = K2;
  Line(F, K3, Z);
  Line(F, Z, g.G1);
  Line(F, g.G1, Q0);
  Line(F, K1, K4);
  Line(F, K4, K3);
  if (f.bDims)
    DrawBlockDims(F, L, f, upperLeft, lowerLeft, Hb, Wb);
  const double m = Wb / 2.0 - s * HP / 2.0;
  Line(F, K1, K1 + e * m);
  CQnBaseDrawStd::InsertMivarBlock(&F, "CGRECON", K1 + e * (m / 2.0) - half, 0.5 * F.GetScaleDim(), 0.0, 0,
                                   pOption);
  CQnBaseDrawStd::InsertMivarBlock(&F, "CGRECON", K2 - e * (m / 2.0) - half, 0.5 * F.GetScaleDim(), 0.0, 0,
                                   pOption);

  // The filler between the foot section and the pile, hatched in every form.
  const CDPoint R1 = g.G1 + f.D * (s * f.BW);
  const CDPoint R2 = R1 + f.Nrm * (s * f.HW);
  CDPoint R3 = R2, R4 = R1;
  if (!GetXyMatchSegAndLine(PA, PC, R2, f.D, &R3))
    R3 = R2;
  if (!GetXyMatchSegAndLine(PA, PC, R1, f.D, &R4))
    R4 = R1;
  F.HatchRect(R1, R2, R3, R4, "KHAT02", 1000.0);
  Line(F, R1, R2);
  Line(F, R2, R3);
  Line(F, R3, R4);
  Line(F, R4, R1);
}

} // namespace KsarDraw
