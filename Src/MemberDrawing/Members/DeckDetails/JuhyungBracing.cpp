// CKsarDrawDBData::DrawSangseJuhyungBracing: the cross-bracing of a deck between two main girders: the
// deck plate on them with its cut neighbours, the two crossing angles with the filler plate and bolt
// at their crossing, the web stiffeners, the gusset plates (one quarter drawn, the others mirrored
// about the crossing), the labels, the member texts and two chains. The deck plates are on the deck
// plate layer, the girders on theirs, the angles on the girder bracing's layer, the filler plate, its
// bolt, the stiffeners and the gussets on the plate layer.
#include "Members/KsarDrawDBData.h"

#include "Members/DeckDetails/DeckParts.h"
#include "Members/DeckDetails/DeckRecords.h"

#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"

#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Sections/DBMatBeam.h"

#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <array>
#include <cmath>
#include <optional>

using namespace KsarDraw;

namespace
{

const CDPoint kUp(0.0, 1.0), kAcross(1.0, 0.0);

// The crossing of segment a–b with the line through p along d, when it lies on the segment.
std::optional<CDPoint> Cut(const CDPoint& a, const CDPoint& b, const CDPoint& p, const CDPoint& d)
{
  CDPoint x;
  if (!GetXyMatchSegAndLine(a, b, p, d, &x))
    return std::nullopt;
  return x;
}

void Quad(CSkedra& c, const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4)
{
  c.HatchRect(p1, p2, p3, p4, "KHAT02", 1000.0);
}

void Outline(CSkedra& c, const std::array<CDPoint, 4>& q)
{
  Quad(c, q[0], q[1], q[2], q[3]);
  for (size_t i = 0; i < 4; ++i)
    c.LineTo(q[i], q[(i + 1) % 4]);
}

// The members' corners: upper (A) and lower (B) side at the start, and the same at the far end.
struct SMember
{
  CDPoint P, u, A, B, A2, B2;
};

SMember Member(const CDPoint& start, const CDPoint& u, const CDPoint& n, double e, double m, double a)
{
  SMember r;
  r.P = start + e * u;
  r.u = u;
  r.A = r.P + (a / 2.0) * n;
  r.B = r.P - (a / 2.0) * n;
  r.A2 = r.A + m * u;
  r.B2 = r.B + m * u;
  return r;
}

// The gusset quarter at the upper end of the first member on the left girder. yLow is the level the
// lower pieces reach: the crossing's for variant 0, −B/2 otherwise. A piece whose crossing points are
// not found is left out.
void GussetQuarter(CSkedra& Q, const SMember& d1, const CDPoint& Ft, const CDPoint& Wt, const CDPoint& Wb,
                   double tw, double yLow, bool bVariant0)
{
  const CDPoint& A1 = d1.A;
  const CDPoint& B1 = d1.B;
  const std::optional<CDPoint> G1 = Cut(A1, d1.A2, Ft, kUp);
  const std::optional<CDPoint> G2 = Cut(Ft, Wt, A1, kUp);
  if (G1 && G2)
  {
    Q.LineTo(Ft, *G1);
    Q.LineTo(Ft, *G2);
    Q.LineTo(*G1, A1);
    Quad(Q, Ft, *G1, A1, *G2);
  }
  const std::optional<CDPoint> G3 = Cut(Ft, Wt, B1, kUp);
  if (G3 && G2)
  {
    Q.LineTo(*G3, *G2);
    Quad(Q, *G3, B1, A1, *G2);
  }
  const CDPoint webLow = bVariant0 ? Wb : CDPoint(tw / 2.0, yLow);
  const std::optional<CDPoint> G4 = Cut(webLow, Wt, B1, kAcross);
  if (G3 && G4)
  {
    Q.LineTo(*G3, Wt);
    Quad(Q, *G3, B1, *G4, Wt);
  }
  const CDPoint G5(B1.x, yLow), G6(tw / 2.0, yLow);
  if (G4)
  {
    if (!bVariant0)
      Q.LineTo(G5, G6);
    Quad(Q, B1, G5, G6, *G4);
  }
  const std::optional<CDPoint> G7 = Cut(B1, d1.B2, Ft, kUp);
  if (G7)
  {
    const CDPoint G8(G7->x, yLow);
    if (!bVariant0)
      Q.LineTo(G5, G8);
    Q.LineTo(*G7, G8);
    Quad(Q, B1, G5, G8, *G7);
  }
}

// The quarter's three mirror images about the crossing, all four merged into the main canvas.
void MirrorQuarter(CSkedra& M, CSkedra& Q, const CDPoint& K)
{
  CSkedra M1 = Q, M2 = Q;
  M1.Mirror(K.y, 0);
  M2.Mirror(K.x, 1);
  CSkedra M3 = M2;
  M3.Mirror(K.y, 0);
  Merge(&M, Q);
  Merge(&M, M1);
  Merge(&M, M2);
  Merge(&M, M3);
}

CString MetreText(double mm)
{
  CString text;
  text.Format("%.3f", mm * kMPerMm);
  return text;
}

} // namespace

void CKsarDrawDBData::DrawSangseJuhyungBracing(CSkedra* pDom, LONG nSite, const CString& strDeckKey,
                                               LONG /*nUnused*/, LONG nVariant, double dScale, int bCatalogue)
{
  const double s = dScale;
  const std::optional<SDeckRecords> rec =
      ResolveDeckRecords(m_pDBDrawStd, {nSite, strDeckKey, bCatalogue != 0});
  if (!rec || !IsUsableScale(s))
    return;
  const CKsarDBBokgong& plate = *rec->pPlate;
  const CDBMatBeam& girder = *rec->pGirder->m_pBeam;
  const CDBMatBeam& angle = nVariant == 0 ? *rec->pBracing->m_pSection5 : *rec->pBracing->m_pSection6;
  const double L = plate.m_dDim[1], Wd = plate.m_dDim[0], Hd = plate.m_dDim[2];
  const double W = s * L, P = s * Hd;
  const double H = s * girder.m_dH, B = s * girder.m_dB, tw = s * girder.m_dT1, tf = s * girder.m_dT2;
  const double r = s * girder.m_dR1, a = s * angle.m_dH, t = s * angle.m_dT1;
  const double lambda = std::hypot(W + B, H);
  if (!std::isfinite(lambda) || lambda <= 0.0)
    return;

  CSkedra M = MakeChild(m_pDBDrawStd, pDom, kEnvDeckPlate);
  CSkedra Q = MakeChild(m_pDBDrawStd, pDom, kEnvPlate);
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  if (bCatalogue)
  {
    A.SetScaleDim(20.0);
    T.SetScaleDim(20.0);
  }

  // The deck plate and its cut neighbours.
  M.LineTo(0.0, 0.0, W, 0.0);
  M.LineTo(W, 0.0, W, P);
  M.LineTo(W, P, 0.0, P);
  M.LineTo(0.0, P, 0.0, 0.0);
  CString plateText;
  plateText.Format("복공판(%s)", SizeText({L, Wd, Hd}, kSizeX).GetString());
  A.TextOut(W / 2.0, P / 2.0, plateText);
  const double cut = 80.0 * s;
  M.LineTo(0.0, P, -B, P);
  M.LineTo(0.0, 0.0, -B, 0.0);
  SelectEnv(m_pDBDrawStd, &M, 56);
  M.CutLightning(-B, P + cut, -B, -cut, 1, 0.5);
  SelectEnv(m_pDBDrawStd, &M, kEnvDeckPlate);
  M.LineTo(W, 0.0, W + B, 0.0);
  M.LineTo(W, P, W + B, P);
  SelectEnv(m_pDBDrawStd, &M, 56);
  M.CutLightning(W + B, -cut, W + B, P + cut, 1, 0.5);
  SelectEnv(m_pDBDrawStd, &M, kEnvDeckPlate);

  SelectEnv(m_pDBDrawStd, &M, kEnvGirder); // an I girder's outline takes the canvas's environment
  DrawGirderOutline(*this, &M, girder, CDPoint(0.0, -H / 2.0), s);
  DrawGirderOutline(*this, &M, girder, CDPoint(W, -H / 2.0), s);
  SelectEnv(m_pDBDrawStd, &M, kEnvGirderBracing);

  // The two members, 0.95 of the spacing long, centred on their diagonals.
  const double m = 0.95 * W, e = (lambda - m) / 2.0;
  const CDPoint u1((W + B) / lambda, -H / lambda), u2(-(W + B) / lambda, -H / lambda);
  const CDPoint S1(-B / 2.0, 0.0), E1(W + B / 2.0, -H), S2(W + B / 2.0, 0.0), E2(-B / 2.0, -H);
  const SMember d1 = Member(S1, u1, CDPoint(H / lambda, (W + B) / lambda), e, m, a);
  const SMember d2 = Member(S2, u2, CDPoint(-H / lambda, (W + B) / lambda), e, m, a);
  for (const SMember* pM : {&d1, &d2})
  {
    M.LineTo(pM->A, pM->B);
    M.LineTo(pM->A, pM->A2);
    M.LineTo(pM->B, pM->B2);
    M.LineTo(pM->A2, pM->B2);
  }
  SelectEnv(m_pDBDrawStd, &M, 59);
  for (const auto& [pM, dist] : {std::pair{&d1, t}, std::pair{&d2, -t}})
  {
    CDPoint p = pM->A, q = pM->A2;
    GetXyOffsetSegment(p, q, dist);
    M.LineTo(p, q);
  }
  SelectEnv(m_pDBDrawStd, &M, kEnvPlate);

  // The crossing with its filler plate and bolt.
  CDPoint K;
  if (!GetXyMatchSegAndSeg(S1, E1, S2, E2, &K, 0.001))
    K = CDPoint(W / 2.0, -H / 2.0);
  const double f = 75.0 * s;
  M.LineTo(K.x - f, K.y - f, K.x + f, K.y - f);
  M.LineTo(K.x + f, K.y - f, K.x + f, K.y + f);
  M.LineTo(K.x + f, K.y + f, K.x - f, K.y + f);
  M.LineTo(K.x - f, K.y + f, K.x - f, K.y - f);
  DrawBoltFront(&M, K, 22.0 * s);
  SelectEnv(m_pDBDrawStd, &M, kEnvPlate);

  // The stiffeners and the gusset quarter at the inner side of the left girder.
  const bool bH = girder.m_nType == 0;
  const double yF = bH ? -tf : -tf / 2.0, yW = bH ? -tf : -tf - r / 2.0;
  const CDPoint Ft(B / 2.0, yF), Wt(tw / 2.0, yW), Wb(tw / 2.0, -H - yW);
  if (nVariant == 0)
  {
    Outline(M, {CDPoint(-B / 2.0, yF), CDPoint(-B / 2.0, -H - yF), CDPoint(-tw / 2.0, -H - yW),
                CDPoint(-tw / 2.0, yW)});
    Outline(M, {CDPoint(W + B / 2.0, yF), CDPoint(W + B / 2.0, -H - yF), CDPoint(W + tw / 2.0, -H - yW),
                CDPoint(W + tw / 2.0, yW)});
    GussetQuarter(Q, d1, Ft, Wt, Wb, tw, K.y, true);
  }
  else
  {
    Outline(Q, {CDPoint(-B / 2.0, yF), CDPoint(-B / 2.0, -B / 2.0), CDPoint(-tw / 2.0, -B / 2.0),
                CDPoint(-tw / 2.0, yW)});
    MirrorQuarter(M, Q, K);
    Q.ClearEtt(1, 0);
    GussetQuarter(Q, d1, Ft, Wt, Wb, tw, -B / 2.0, false);
  }
  MirrorQuarter(M, Q, K);

  // The labels.
  const double lg = 70.0 * s;
  const double c225 = std::cos(ToRadianPiFirst(225.0)), s225 = std::sin(ToRadianPiFirst(225.0));
  GiSiArrowExtend(&A, K.x + 75.0 * s * c225, K.y + 75.0 * s * s225, lg, "PL-150×150×14", CString(), 7, 0);
  GiSiArrowExtend(&A, K.x, K.y, lg, "BOLT,NUT", "M22×80", 1, 0);
  const double Bs = girder.m_dB, tws = girder.m_dT1;
  if (nVariant == 0)
    GiSiArrowExtend(&A, W - B / 6.0, -0.6 * H, lg,
                    PlateText({girder.m_dH - 2.0 * girder.m_dT2, Bs / 2.0 - tws / 2.0, 14.0}, kSizeTimes),
                    CString(), 4, 0);
  else
    GiSiArrowExtend(&A, W - B / 6.0, -H + 0.4 * B, lg,
                    PlateText({Bs / 2.0, Bs / 2.0 - tws / 2.0, 14.0}, kSizeTimes), CString(), 1, 0);
  GiSiArrowExtend(&A, B / 2.0, 0.0, lg, "6V", CString(), 1, 0);
  Merge(&M, A);

  // The member texts along their members.
  const CDPoint nameAt = d2.P + 0.75 * m * u2;
  T.TextOut(nameAt, angle.m_strName);
  T.Rotate(nameAt, CDPoint((W + B) / lambda, H / lambda));
  Merge(&M, T);
  T.ClearEtt(1, 0);
  const CDPoint ldoAt = d1.P + 0.25 * m * u1;
  T.TextOut(ldoAt, "L-DO");
  T.Rotate(ldoAt, u1);
  Merge(&M, T);

  // The girder spacing, and the member's length along the second member.
  A.ClearEtt(1, 0);
  A.SetDirection("BOTTOM");
  A.DimMoveTo(0.0, -H, 0, CString(), 0, 1, 0);
  A.DimLineTo(W, 0, MetreText(L), 1);
  Merge(&M, A);
  A.ClearEtt(1, 0);
  A.SetDirection("BOTTOM");
  A.DimMoveTo(d2.B2.x, d2.B2.y, 0, CString(), 0, 1, 0);
  A.DimLineTo(m, 0, MetreText(m / s), 1);
  A.Rotate(d2.B2, CDPoint((W + B) / lambda, H / lambda));
  Merge(&M, A);
  Merge(pDom, M);
}
