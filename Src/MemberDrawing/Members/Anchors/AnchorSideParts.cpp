// The parts the two earth-anchor side views share.
#include "Members/Anchors/AnchorSideParts.h"

#include "Members/KsarDrawDBData.h"

#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "ConcSymbol.h"
#include "Records/Anchor/KsarDBAnchor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace KsarDraw
{

namespace
{

// The bond zone's layout (mm): the unit count from the bond length, the gathering and spreading
// bends of the strands, the clamps and the unit origins.
constexpr double kUnitLead = 460.0;
constexpr double kUnitPitch = 620.0;
constexpr double kLeadBase = 590.0;
constexpr double kClampWidth = 10.0;
constexpr double kRestartInset = 0.0389;
constexpr double kUnitOffset = 135.0;
constexpr double kLastUnitOffset = 117.5;
// The most units a bond zone draws: 100 units are 62 m of bond, beyond any anchor; a longer (damaged)
// length lengthens the straight lead instead.
constexpr int kMaxUnits = 100;

using Strands = std::array<CDPoint, 4>;

// Towards the axis for a strand above it is towards −w.
double SignOf(int i)
{
  return kStrandOffsets[i] > 0.0 ? 1.0 : -1.0;
}

CDPoint Away(const CSideFrame& f, int i, double dDegrees)
{
  return f.Turned(SignOf(i) * dDegrees);
}

CDPoint Toward(const CSideFrame& f, int i, double dDegrees)
{
  return f.Turned(-SignOf(i) * dDegrees);
}

CDPoint Mid(const CDPoint& a, const CDPoint& b)
{
  return (a + b) * 0.5;
}

// A clamp: side 1 of the length across the axis centred on the point, side 2 moved its width along u,
// and the two joins.
void DrawClamp(CSkedra& F, const CSideFrame& f, const CDPoint& centre, double dLength)
{
  const CDPoint a1 = centre + f.w * (dLength / 2.0);
  const CDPoint b1 = centre - f.w * (dLength / 2.0);
  const CDPoint a2 = a1 + f.u * kClampWidth;
  const CDPoint b2 = b1 + f.u * kClampWidth;
  F.LineTo(a1, b1, -1);
  F.LineTo(a1, a2, -1);
  F.LineTo(b1, b2, -1);
  F.LineTo(a2, b2, -1);
}

// Four straights along u from the points, dFrom to dTo beyond them; the strands' new points.
Strands Straights(CSkedra& F, const CSideFrame& f, const Strands& from, double dFrom, double dTo)
{
  Strands out;
  for (int i = 0; i < 4; ++i)
  {
    out[i] = from[i] + f.u * dTo;
    F.LineTo(from[i] + f.u * dFrom, out[i], -1);
  }
  return out;
}

// A section mark across the axis at the point, looking back towards the wall.
void SectionMark(const CKsarDBDrawStd* pStd, CSkedra& F, CSkedra& L, const CSideFrame& f, const char* letter,
                 const CDPoint& point, double dLength)
{
  const CConcSymbol symbol(pStd ? pStd->m_pPelmoOptionStd : nullptr);
  // The mark runs along −u turned clockwise, which is +w only for a right-pointing anchor.
  symbol.ArrowSection(&L, letter, point, dLength * f.dSide, f.u * -1.0, 0);
  Merge(&F, L);
}

// The strands' ends after a spreading arc and two lines: the arc reaches dArc at 16° away (its middle
// dArcMid at 14°), the lines are dLine1 at 5° away and dLine2 at dTurn2 toward.
Strands SpreadAndGather(CSkedra& F, const CSideFrame& f, const Strands& from, double dArcMid, double dArc,
                        double dLine1, double dLine2, double dTurn2)
{
  Strands arcEnd;
  for (int i = 0; i < 4; ++i)
  {
    arcEnd[i] = from[i] + Away(f, i, 16.0) * dArc;
    F.Arc(from[i], from[i] + Away(f, i, 14.0) * dArcMid, arcEnd[i]);
  }
  Strands lineEnd;
  for (int i = 0; i < 4; ++i)
  {
    lineEnd[i] = arcEnd[i] + Away(f, i, 5.0) * dLine1;
    F.LineTo(arcEnd[i], lineEnd[i], -1);
  }
  Strands out;
  for (int i = 0; i < 4; ++i)
  {
    out[i] = lineEnd[i] + Toward(f, i, dTurn2) * dLine2;
    F.LineTo(lineEnd[i], out[i], -1);
  }
  return out;
}

void DrawUnit(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& F, const CSideFrame& f,
              const CDPoint& O)
{
  SelectEnv(pStd, &F, 57);
  self.DrawAnchorNaeha(&F, O, f.u);
  SelectEnv(pStd, &F, 38);
}

} // namespace

const CKsarDBAnchor* FindAnchor(const CKsarDBDrawStd* pStd, LONG nAnchor)
{
  const CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  return pCatalogue ? pCatalogue->GetAnchor(nAnchor) : nullptr;
}

bool IsDrawableAnchor(const CKsarDBAnchor& anchor, std::initializer_list<double> lengths)
{
  return std::isfinite(anchor.m_dAngle) &&
         std::all_of(lengths.begin(), lengths.end(), [](double v) { return std::isfinite(v); });
}

SAnchorSide MakeAnchorSide(const CKsarDBAnchor& anchor, CDPoint pt, int bRight, int bScaled, int bLarge,
                           int bKeepDimScale, const CSkedra& F, CSkedra& L)
{
  SAnchorSide side;
  side.dAngle = anchor.m_dAngle;
  side.frame = CSideFrame::Inclined(pt, side.dAngle, bRight != 0);
  side.dCos = std::cos(side.dAngle * kRadiansPerDegree);
  side.bSloped = IsUsableDivisor(side.dCos);
  side.dTan = side.bSloped ? std::tan(side.dAngle * kRadiansPerDegree) : 0.0;

  const double S = F.GetScaleDim();
  if (!bScaled)
  {
    side.dSZ = 100.0;
    side.dCUT = 250.0;
  }
  else if (!bLarge)
  {
    side.dSZ = 3.5 * S;
    side.dCUT = 5.0 * S;
  }
  else
  {
    side.dSZ = 5.0 * S;
    side.dCUT = 7.5 * S;
  }
  if (!bKeepDimScale)
  {
    if (!bScaled)
      L.SetScaleDim(20.0);
    else if (bLarge && IsUsableDivisor(S))
    {
      L.SetScaleDim(150.0 * 20.0 / S);
      side.dSZ /= 2.0;
    }
  }
  side.dSL = L.GetScaleDim();
  return side;
}

void DrawBoreBand(CSkedra& F, const SAnchorSide& side, double dLength, bool bAxis)
{
  if (!side.bSloped)
    return;
  const CSideFrame& f = side.frame;
  const CDPoint P1 = side.WallPoint(100.0);
  const CDPoint P4 = side.WallPoint(-100.0);
  // The far end stays square to the axis whatever the angle's sign.
  const CDPoint P2 = f.Point(dLength, 100.0);
  const CDPoint P3 = f.Point(dLength, -100.0);
  F.LineTo(P1, P4, -1);
  F.LineTo(P1, P2, -1);
  F.LineTo(P4, P3, -1);
  F.LineTo(P2, P3, -1);
  if (bAxis)
    F.LineTo(f.Origin(), f.Point(dLength + 100.0 * side.dTan, 0.0), -1);
}

void DrawAngleMark(CSkedra& L, const CSideFrame& frame, const CDPoint& P, double dScale, double dRightSweep)
{
  L.LineTo(P, P + frame.Horz(20.0 * dScale), -1);
  L.Arc(P, 5.0 * dScale, frame.Angle(0.0), frame.dSide * dRightSweep);
  L.SetTextAlignHorz(frame.IsRight() ? 0 : 2);
  L.TextOut(P + frame.Horz(10.0 * dScale), AngleText(dRightSweep));
}

void DrawDetailWall(const CKsarDBDrawStd* pStd, CSkedra& F, const CSideFrame& frame, double dHeight,
                    double dWall, double dCut)
{
  const double W = dWall == 0.0 ? 300.0 : dWall;
  const CDPoint& pt = frame.Origin();
  const double top = pt.y + dHeight;
  const double bottom = pt.y - dHeight;
  const auto face = [&](double x)
  { F.LineTo(pt.x + frame.dSide * x, top, pt.x + frame.dSide * x, bottom, -1); };
  face(0.0);
  face(W);
  SelectEnv(pStd, &F, 56);
  const double xa = pt.x - frame.dSide * dCut;
  const double xb = pt.x + frame.dSide * (W + dCut);
  F.CutLightning(xa, top, xb, top, 0, 0.5);
  F.CutLightning(xa, bottom, xb, bottom, 0, 0.5);
  SelectEnv(pStd, &F, 38);
  face(14.0);
  face(W - 14.0);
}

void DrawLengthChain(CSkedra& F, CSkedra& L, const CSideFrame& frame, double dFirst, const CString& strFirst,
                     double dSecond, const CString& strSecond)
{
  Merge(&F, L);
  const CDPoint& pt = frame.Origin();
  L.SetDirection("TOP");
  L.DimMoveTo(pt.x, pt.y, 1, "", 0, 1, 0);
  L.DimLineTo(frame.dSide * dFirst, 1, strFirst, 1);
  L.DimLineTo(frame.dSide * dSecond, 1, strSecond, 1);
  // The chain runs along ±x above the point; turning it by the mirrored direction keeps it above the
  // member on either side.
  L.Rotate(pt, frame.u * frame.dSide);
  Merge(&F, L);
}

void DrawFreeTendons(CSkedra& F, const SAnchorSide& side, double dFree)
{
  if (!side.bSloped)
    return;
  for (const double t : kStrandOffsets)
    F.LineTo(side.WallPoint(t), side.frame.Point(dFree, t), -1);
}

void DrawHeadStrands(CSkedra& F, const SAnchorSide& side, double dHead)
{
  if (!side.bSloped)
    return;
  for (int pair = 0; pair < 2; ++pair)
  {
    const double t1 = kStrandOffsets[2 * pair];
    const double t2 = kStrandOffsets[2 * pair + 1];
    const CDPoint e1 = side.frame.Point(-dHead, t1);
    const CDPoint e2 = side.frame.Point(-dHead, t2);
    F.LineTo(side.WallPoint(t1), e1, -1);
    F.LineTo(side.WallPoint(t2), e2, -1);
    F.LineTo(e1, e2, -1);
  }
}

void DrawBondZone(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& F, CSkedra& L,
                  const SAnchorSide& side, double dFree, double dBond, bool bDetail, EBondStyle eStyle)
{
  if (!side.bSloped || !std::isfinite(dFree) || !std::isfinite(dBond))
    return;
  const CSideFrame& f = side.frame;
  const bool bCivil = eStyle == EBondStyle::Civil;
  // At least one unit, and no straight lead of negative length, for short bond lengths.
  const int N = std::max(1, CountOf((dBond - kUnitLead) / kUnitPitch, kMaxUnits));
  const double S0 = std::max(0.0, dBond - kLeadBase - kUnitPitch * (N - 1));

  Strands q;
  for (int i = 0; i < 4; ++i)
  {
    q[i] = f.Point(dFree + S0, kStrandOffsets[i]);
    F.LineTo(f.Point(dFree, kStrandOffsets[i]), q[i], -1);
  }
  Strands far;
  for (int i = 0; i < 4; ++i)
  {
    far[i] = q[i] + Toward(f, i, 12.0) * 116.4;
    const CDPoint mid = q[i] + Toward(f, i, 7.0) * 60.0;
    if (bCivil)
      F.Arc(far[i], mid, q[i]);
    else
      F.Arc(q[i], mid, far[i]);
  }
  const double e = (far[0] - far[3]).GetLength();
  if (bDetail)
    SectionMark(pStd, F, L, f, "C", far[3], e);

  const double K = 1.25 * e;
  const CDPoint clamp = Mid(far[0], far[3]);
  DrawClamp(F, f, clamp, K);
  const CDPoint restart = clamp + f.u * kClampWidth;
  const double outer = K / 2.0 - kRestartInset * K;
  Strands r = {restart + f.w * outer, restart + f.w * (outer - 10.0), restart - f.w * (outer - 10.0),
               restart - f.w * outer};

  const int nUnits = N - 1;
  Strands gathered = r;
  CDPoint secondOrigin;
  for (int k = 0; k < nUnits; ++k)
  {
    if (k >= 1)
      r = Straights(F, f, gathered, 20.0, 40.0);
    const CDPoint O = Mid(r[0], r[3]) + f.u * kUnitOffset;
    if (k == 1)
      secondOrigin = O;
    if (bCivil && bDetail && k == 2)
      SectionMark(pStd, F, L, f, "B", secondOrigin + f.u * 150.0 - f.w * 50.0, 100.0);
    DrawUnit(self, pStd, F, f, O);
    if (!bCivil && bDetail && k == 1)
      SectionMark(pStd, F, L, f, "B", O + f.u * 150.0 - f.w * 50.0, 100.0);

    const Strands lines = SpreadAndGather(F, f, r, 30.0 * std::cos(14.0 * kRadiansPerDegree),
                                          58.2 * std::cos(16.0 * kRadiansPerDegree),
                                          230.0 * std::cos(5.0 * kRadiansPerDegree), 230.0, 5.0);
    for (int i = 0; i < 4; ++i)
    {
      gathered[i] = lines[i] + Toward(f, i, 14.0) * (58.2 * std::cos(14.0 * kRadiansPerDegree));
      F.Arc(lines[i], lines[i] + Toward(f, i, 11.0) * (30.0 * std::cos(11.0 * kRadiansPerDegree)),
            gathered[i]);
    }
    Straights(F, f, gathered, 0.0, 20.0);
    const CDPoint centre = Mid(gathered[1], gathered[2]) + f.u * 15.0;
    DrawClamp(F, f, centre, 1.05 * (gathered[0] - gathered[3]).GetLength());
  }

  // The end part restarts from the last clamp, or from the first one when there is no repeated unit.
  const Strands G = nUnits >= 1 ? Straights(F, f, gathered, 20.0, 40.0) : r;
  const CDPoint ON = Mid(G[0], G[3]) + f.u * kLastUnitOffset;
  DrawUnit(self, pStd, F, f, ON);
  if (bDetail)
    SectionMark(pStd, F, L, f, "A", ON + f.u * 50.0 - f.w * 50.0, 100.0);

  if (bCivil)
  {
    const Strands ends = SpreadAndGather(F, f, G, 30.0, 58.2, 180.0 * std::cos(5.0 * kRadiansPerDegree),
                                         180.0 * std::cos(2.0 * kRadiansPerDegree), 2.0);
    const CDPoint Mo = Mid(ends[0], ends[3]);
    F.Arc(ends[3], Mo + f.u * 60.0, ends[0]);
    F.Arc(ends[2], Mo + f.u * 50.0, ends[1]);
    for (const double t : {5.0, -5.0})
      F.LineTo(f.Point(dFree, t), Mo + f.u * 50.0 + f.w * t, -1);
    return;
  }

  const CDPoint p = f.w * (5.0 / side.dCos);
  F.LineTo(f.Origin() + p, ON + p, -1);
  F.LineTo(f.Origin() - p, ON - p, -1);
  Strands from = G;
  // The lower strands restart a little nearer the axis.
  from[2] = from[2] + f.w * (kRestartInset * K);
  from[3] = from[3] + f.w * (kRestartInset * K);
  const Strands ends = SpreadAndGather(F, f, from, 30.0, 58.2, 180.0 * std::cos(5.0 * kRadiansPerDegree),
                                       180.0 * std::cos(2.0 * kRadiansPerDegree), 2.0);
  const CDPoint M = Mid(ends[0], ends[2]);
  F.Arc(ends[2], M + f.u * 60.0, ends[0]);
  F.Arc(ends[3], M + f.u * 50.0, ends[1]);
}

} // namespace KsarDraw
