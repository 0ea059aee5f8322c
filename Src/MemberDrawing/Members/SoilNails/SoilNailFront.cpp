// CKsarDrawDBData::DrawSoilNailFront: one soil nail in a vertical section through the wall: the
// threaded bar in its bore hole, the sockets joining the bar pieces, the pipe band, the grouting hose,
// the plate and nut at the head and, on request, the facing, the leaders and the dimensions. Every
// offset is written in the nail's side frame, so the −x figure mirrors the +x one; the angle text,
// the leader codes and the signs of the dimension lengths are the exceptions.
#include "Members/KsarDrawDBData.h"

#include "Members/Anchors/AnchorFrame.h"
#include "Members/SoilNails/SoilNailParts.h"

#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"

#include "ProgramSettingMng.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Sections/DBMatPlate.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The plate stands this far in front of the head point; the nut is 70 long (mm).
constexpr double kPlateGap = 10.0;
constexpr double kNutLength = 70.0;
// The hose is 12 wide; its bends are 57 long at the head and 73 at the far end.
constexpr double kHoseWidth = 12.0;
constexpr double kHeadBend = 57.0;
constexpr double kFarBend = 73.0;
constexpr double kHoseEnd = 120.5;
// The leaders' lengths.
constexpr double kNailLeader = 100.0;
constexpr double kBandLeader = 200.0;
constexpr double kHeadLeader = 150.0;
// The facing: 100 thick, 1500 high.
constexpr double kFacing = 100.0;
constexpr double kFacingHalf = 750.0;

struct SNailSide
{
  CSideFrame f;
  double g = 1.0;
  double dCos = 1.0;
  bool bSloped = true;

  // Where the line parallel to the axis at offset t meets the vertical through the head point.
  CDPoint Face(double t) const { return f.Origin() + CDPoint(0.0, t / dCos); }
  CDPoint A(double s, double t) const { return f.Point(s, t); }
  // The axis direction turned by b degrees towards the lower side.
  CDPoint E(double b) const { return f.Turned(-b); }
  LONG Code(LONG nRight, LONG nLeft) const { return f.IsRight() ? nRight : nLeft; }
};

// The annotation canvas drawn into the figure canvas, then a leader turned onto the nail about its
// point, then drawn in too.
void TurnedLeader(CKsarDrawDBData& self, CSkedra& F, CSkedra& T, const SNailSide& n, const CDPoint& p,
                  const char* text, LONG nCode)
{
  Merge(&F, T);
  self.GiSiArrowExtend(&T, p.x, p.y, kBandLeader, text, "", nCode, 0);
  T.Rotate(p, n.f.u);
  Merge(&F, T);
}

// A dimension of the value from the start along the nail, on row 0.
void NailDimension(CSkedra& F, CSkedra& T, const SNailSide& n, const CDPoint& start, double value)
{
  Merge(&F, T);
  T.DimMoveTo(start.x, start.y, 0, "", 0, 1, 0);
  T.DimLineTo(n.g * value, 0, CProgramSettingMng::Comma(value), 1);
  T.Rotate(start, n.f.u);
  Merge(&F, T);
}

// Two lines at ±t along the nail from s1 to s2, the upper one first.
void BandPair(CSkedra& F, const SNailSide& n, double s1, double s2, double t)
{
  F.LineTo(n.A(s1, t), n.A(s2, t), -1);
  F.LineTo(n.A(s1, -t), n.A(s2, -t), -1);
}

// A part from the wall face to its square end at s: the faces at ±t and the end.
void FromFace(CSkedra& F, const SNailSide& n, double s, double t)
{
  F.LineTo(n.Face(t), n.A(s, t), -1);
  F.LineTo(n.Face(-t), n.A(s, -t), -1);
  F.LineTo(n.A(s, t), n.A(s, -t), -1);
}

// A hose bend from the point: a three-point arc of two legs along the directions; returns its end.
CDPoint HoseBend(CSkedra& F, const CDPoint& p, const CDPoint& d1, const CDPoint& d2, double len)
{
  const CDPoint mid = p + d1 * len;
  const CDPoint end = mid + d2 * len;
  F.Arc(p, mid, end);
  return end;
}

} // namespace

void CKsarDrawDBData::DrawSoilNailFront(CSkedra* pDom, LONG nNail, CDPoint P, double dAngle, double dLength,
                                        int bSide, int bLabel, int bFacing, int bPlain, int bKeepScale)
{
  LogNailBoltCall(m_pDBDrawStd, "DrawSoilNailFront",
                  {double(nNail), P.x, P.y, dAngle, dLength, double(bSide), double(bLabel), double(bFacing),
                   double(bPlain), double(bKeepScale)});
  CSkedra F = MakeChild(m_pDBDrawStd, pDom, 44);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom);
  const CKsarDBSoilNail* pNail = FindSoilNail(m_pDBDrawStd, nNail);
  if (!pNail || !pNail->m_pPlate)
    return;
  const double d = pNail->m_dDiameter;
  const double w = pNail->m_pPlate->m_dH;
  const double tp = pNail->m_pPlate->m_dT;
  const double L = dLength;
  for (const double v : {P.x, P.y, dAngle, L, d, w, tp})
    if (!std::isfinite(v))
      return;
  SelectEnv(m_pDBDrawStd, &T, 40);
  if (!bKeepScale)
    T.SetScaleDim(20.0);

  SNailSide n;
  n.f = CSideFrame::Inclined(P, dAngle, bSide == 0);
  n.g = n.f.dSide;
  n.dCos = std::cos(dAngle * kRadiansPerDegree);
  n.bSloped = IsUsableDivisor(n.dCos);
  const CDPoint& D = n.f.u;
  const CDPoint& U = n.f.w;
  const double r = d / 2.0;
  const double b = kBandFactor * d;
  const double L1 = 0.1 * L;
  const double L9 = L - L1;
  const int nSockets = CountOf((L9 - L1) / kSocketPitch, kMaxSockets);
  const double s0 = L9 - kSocketPitch * nSockets;
  const int c = CountOf(L / kThreadPitch, kMaxThreadGroups);
  const double Lb = L - 0.9 * L1;

  // The angle mark: from the horizontal through 0° to the nail, the text beyond the head point.
  if (bLabel && n.bSloped)
  {
    const double q = T.GetScaleDim();
    const CDPoint O = n.Face(r);
    const double th = bSide == 0 ? 360.0 - dAngle : 180.0 + dAngle;
    const double m = th > 180.0 ? th - 360.0 : 0.0;
    T.LineTo(O, O + CDPoint(n.g * 20.0 * q, 0.0), -1);
    T.Arc(O, 5.0 * q, 0.0, m);
    T.SetTextAlignHorz(0);
    T.TextOut(O + CDPoint(10.0 * q, 0.0), AngleText(m));
  }

  // The bar: inner part, label, outer part sticking L1 out of the wall, threads.
  if (n.bSloped)
    FromFace(F, n, L9, r);
  if (bLabel)
  {
    CString label;
    label.Format("NAIL %s 나선철근", BarMark(pNail->m_nGrade, d).GetString());
    const CDPoint p = n.A(-L1, r);
    GiSiArrowExtend(&T, p.x, p.y, kNailLeader, label, "", n.Code(3, 1), 0);
  }
  if (n.bSloped)
    FromFace(F, n, -L1, r);
  if (!bPlain)
  {
    const CDPoint dir = n.E(145.0);
    for (int i = 1; i + 2 <= c; ++i)
      for (const double o :
           {kThreadPitch * (i + 1), kThreadPitch * (i + 1) + 5.0, kThreadPitch * (i + 1) + 10.0})
        DrawThreadLine(F, n.A(-L1 + o, r), dir, n.A(-L1, -r), n.A(L9, -r));
  }

  // The pipe band, its first dimension and the sockets.
  if (n.bSloped)
  {
    F.LineTo(n.Face(b), n.A(s0, b), -1);
    F.LineTo(n.Face(-b), n.A(s0, -b), -1);
  }
  if (bLabel)
  {
    T.SetDirection("BOTTOM");
    NailDimension(F, T, n, P, s0);
  }
  if (!bPlain)
  {
    CDPoint third = n.A(s0, 0.0);
    for (int k = 0; k < nSockets; ++k)
    {
      const double sk = s0 + kSocketPitch * k;
      DrawSocketEntry(*this, m_pDBDrawStd, F, n.f, sk, d);
      if (k == 2)
        third = n.A(sk, 0.0);
      if (bLabel && k == 0)
        TurnedLeader(*this, F, T, n, n.A(sk, 0.0), "고정자 소켓", n.Code(1, 3));
      DrawSocketExit(m_pDBDrawStd, F, n.f, sk, d);
      if (!bLabel)
        continue;
      if (k == 0)
        TurnedLeader(*this, F, T, n, n.A(sk + 325.0, -b), "GROUTING PIPE", n.Code(7, 5));
      if (k == 3)
      {
        TurnedLeader(*this, F, T, n, n.A(sk + 325.0, b), "P.V.C PIPE", n.Code(1, 3));
        NailDimension(F, T, n, third, kSocketPitch);
      }
      if (k == nSockets - 1)
        NailDimension(F, T, n, n.A(sk, 0.0), kSocketLength);
    }
  }

  // The end of the band and the bore hole of diameter 5d.
  SelectEnv(m_pDBDrawStd, &F, 44);
  BandPair(F, n, L9, L9 - kSocketEntry, b);
  F.LineTo(n.A(L9 - kSocketEntry, b), n.A(L9 - kSocketEntry, -b), -1);
  if (n.bSloped)
  {
    FromFace(F, n, Lb, 2.5 * d);
    const double y = 2.5 * d / n.dCos - 15.0;
    F.Circle(P.x - 5.0 * n.g, P.y + y, 5.0, 1, 0);
    F.Circle(P.x - 5.0 * n.g, P.y - y, 5.0, 1, 0);
  }

  // The plate, its label and the nut.
  const CDPoint O = P - D * kPlateGap;
  if (bLabel)
    GiSiArrowExtend(&T, O.x, O.y - w / 2.0, kHeadLeader, pNail->m_pPlate->m_strName, "", n.Code(5, 7), 0);
  const CDPoint C1(O.x, O.y + w / 2.0), C2(O.x, O.y - w / 2.0);
  const CDPoint C3(O.x - n.g * tp, O.y - w / 2.0), C4(O.x - n.g * tp, O.y + w / 2.0);
  F.LineTo(C1, C2, -1);
  F.LineTo(C2, C3, -1);
  F.LineTo(C1, C4, -1);
  F.LineTo(C4, C3, -1);
  if (!bPlain)
    F.HatchRect(C1, C2, C3, C4, "KHAT02", 5.0);
  // Without a usable cos the nut's upper edge stands square to the axis.
  const CDPoint Q1 =
      n.bSloped ? P - D * (kPlateGap + tp) + CDPoint(0.0, b / n.dCos) : n.A(-(kPlateGap + tp), b);
  const CDPoint Q2 = Q1 - U * (1.5 * d);
  F.LineTo(Q1, Q2, -1);
  F.LineTo(Q1, Q1 - D * kNutLength, -1);
  F.LineTo(Q2, Q2 - D * kNutLength, -1);
  F.LineTo(Q1 - D * kNutLength, Q2 - D * kNutLength, -1);
  if (bLabel)
  {
    const CDPoint p = Q1 - D * kNutLength;
    GiSiArrowExtend(&T, p.x, p.y, kHeadLeader, "NUT", "", n.Code(2, 4), 0);
  }

  // The grouting hose along the band's lower side, bent out of the hole at both ends.
  if (n.bSloped)
  {
    const CDPoint H1 = P - D * kPlateGap + CDPoint(0.0, -b / n.dCos);
    const CDPoint H2 = H1 + CDPoint(0.0, -kHoseWidth / n.dCos);
    F.LineTo(HoseBend(F, H1, n.E(162.0), n.E(146.0), kHeadBend),
             HoseBend(F, H2, n.E(162.0), n.E(146.0), kHeadBend), -1);
    const CDPoint E0 = n.A(L9 - kHoseEnd, 0.0);
    const CDPoint E1 = E0 - U * (b / n.dCos);
    const CDPoint E2 = E0 - U * ((b + kHoseWidth) / n.dCos);
    F.LineTo(H1, E1, -1);
    F.LineTo(H2, E2, -1);
    F.LineTo(HoseBend(F, E1, n.E(6.0), n.E(7.0), kFarBend), HoseBend(F, E2, n.E(6.0), n.E(7.0), kFarBend),
             -1);
  }

  // The shotcrete facing with its wire mesh against the wall face on the ground side.
  if (bFacing)
  {
    const double g = n.g;
    const double top = P.y + kFacingHalf, bottom = P.y - kFacingHalf;
    F.HatchRect(CDPoint(P.x, top), CDPoint(P.x + kFacing * g, top), CDPoint(P.x + kFacing * g, bottom),
                CDPoint(P.x, bottom), "KHAT03", 1000.0);
    for (const double x : {0.0, kFacing, kFacing / 2.0})
      F.LineTo(P.x + x * g, top, P.x + x * g, bottom, -1);
    SelectEnv(m_pDBDrawStd, &F, 56);
    const double e1 = F.Always(1.0);
    for (const double y : {top, bottom})
      F.CutLightning(P.x - g * e1, y, P.x + g * (kFacing + e1), y, 0, 0.1);
    if (bLabel)
    {
      CString thick;
      thick.Format("T=%0.fmm", kFacing);
      GiSiArrowExtend(&T, P.x + g * kFacing / 3.0, P.y - kFacingHalf / 2.0, kHeadLeader, "SHOTCRETE", thick,
                      4, 0);
      GiSiArrowExtend(&T, P.x + g * kFacing / 2.0, P.y - 0.75 * kFacingHalf, kHeadLeader, "WIRE MESH", "", 4,
                      0);
      T.DimMoveTo(P.x, bottom, 0, "", 0, 1, 0);
      T.DimLineTo(g * kFacing, 0, CProgramSettingMng::Comma(kFacing), 1);
    }
  }
  Merge(&F, T);
  Merge(pDom, F);
}
