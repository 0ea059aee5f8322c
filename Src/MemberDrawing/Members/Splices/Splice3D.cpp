// CKsarDrawDBData::DrawSangseJoint3D: a splice type as a pictorial view: a short length of the spliced
// H section seen at an angle with its splice plates, end plates, stiffeners and bolts, and leaders naming
// the section and every plate. The view is laid off in plane directions with fixed foreshortening
// factors, not projected; hidden edges are cut by hand where a nearer edge crosses them.
#include "Members/KsarDrawDBData.h"

#include "Members/Splices/SpliceFrame.h"
#include "Members/Splices/SpliceRecords.h"

#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"

#include "Plane/LineMatch.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Sections/DBMatBolt.h"
#include "Units/AngleUnits.h"

#include <array>
#include <cmath>

using namespace KsarDraw;

namespace
{

constexpr double kSegTolerance = 0.001;

CDPoint Dir(double degrees)
{
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

const CDPoint kDown(0, -1);
const CDPoint kUp(0, 1);

// Draws on the splice frame in model points.
struct SPen
{
  CSpliceFrame& V;
  void operator()(const CDPoint& a, const CDPoint& b) const { V.Line(a.x, a.y, b.x, b.y); }
  void Closed(const std::array<CDPoint, 12>& p) const
  {
    for (std::size_t i = 0; i < p.size(); ++i)
      (*this)(p[i], p[(i + 1) % p.size()]);
  }
  // From a to where segment s1–s2 crosses the line through a along dir, when it does.
  void ToSegCut(const CDPoint& a, const CDPoint& dir, const CDPoint& s1, const CDPoint& s2) const
  {
    CDPoint x;
    if (GetXyMatchSegAndLine(s1, s2, a, dir, &x))
      (*this)(a, x);
  }
  void Leader(const CDPoint& p, double h, const CString& upper, const CString& lower, LONG nDir) const
  {
    V.Leader(V.L, p.x, p.y, h, upper, lower, nDir);
    V.MergeIntoDrawing(V.L);
  }
};

std::array<CDPoint, 12> Shifted(const std::array<CDPoint, 12>& p, const CDPoint& by)
{
  std::array<CDPoint, 12> q;
  for (std::size_t i = 0; i < p.size(); ++i)
    q[i] = p[i] + by;
  return q;
}

// A welded splice of a vertical member: width along 30°, depth along 330°, the member downwards.
void WeldedVertical(CSpliceFrame& V, const CKsarDBWeldingJoint& j, const CDBMatBeam& m)
{
  const SPen pen{V};
  const double FL = j.m_dFlangeL, FW = j.m_dFlangeW, FT = j.m_dFlangeT;
  const double WL = j.m_dWebL, WW = j.m_dWebW, WT = j.m_dWebT;
  const double H = m.m_dH, B = m.m_dB, tw = m.m_dT1, tf = m.m_dT2;
  const CDPoint a30 = Dir(30), d330 = Dir(330);
  const double c30 = std::cos(30 * kRadiansPerDegree);
  std::array<CDPoint, 12> P;
  P[0] = CDPoint(0, 0);
  P[1] = P[0] + a30 * (c30 * B);
  P[2] = P[1] + d330 * (c30 * tf);
  P[3] = P[2] - a30 * (c30 * (B - tw) / 2.0);
  P[4] = P[3] + d330 * ((H - 2.0 * tf) / c30);
  P[5] = P[4] + a30 * (c30 * (B - tw) / 2.0);
  P[6] = P[5] + d330 * (c30 * tf);
  P[7] = P[6] - a30 * (c30 * B);
  P[8] = P[7] - d330 * (c30 * tf);
  P[9] = P[8] + a30 * (c30 * (B - tw) / 2.0);
  P[10] = P[9] - d330 * ((H - 2.0 * tf) / c30);
  P[11] = P[10] - a30 * (c30 * (B - tw) / 2.0);
  const std::array<CDPoint, 12> Q = Shifted(P, kDown * (2.0 * FL));

  pen.Closed(P);
  for (const int k : {0, 11, 10, 8, 7})
    pen(P[k], Q[k]);
  pen.ToSegCut(P[2], kUp, P[3], P[4]);
  pen(Q[0], Q[11]);
  pen(Q[11], Q[10]);
  pen.ToSegCut(Q[10], d330, P[8], Q[8]);
  pen(Q[8], Q[7]);
  pen(Q[7], Q[6]);
  pen.Leader((P[3] + P[4]) * 0.5, 70.0, "H-PILE", m.m_strName, 1);

  // The web splice plate.
  V.Env(kSplicePlateEnv);
  const CDPoint Qw = P[10] + kDown * (FL / 2.0);
  const CDPoint A1 = Qw + d330 * ((H - 2.0 * tf - WW) / 2.0 / c30);
  const CDPoint A2 = A1 - a30 * (WT / c30);
  const CDPoint A3 = A2 + kDown * WL;
  pen(A1, A2);
  pen(A2, A3);
  for (const CDPoint& a : {A1, A2, A3})
  {
    CDPoint x;
    if (GetXyMatchLineAndLine(a, d330, P[8], kUp, &x))
      pen(a, x);
  }
  pen.Leader(A2 + CDPoint(0.2 * WW, -0.8 * WL), 210.0, SplicePlateText(WL, WW, WT), "", 5);

  // The flange splice plate.
  const CDPoint R = P[7] + kDown * (FL / 2.0);
  const CDPoint F1 = R + a30 * ((B - FW) / 2.0 / c30);
  const CDPoint F2 = F1 + d330 * (FT / c30);
  const CDPoint F3 = F1 + a30 * (c30 * FW);
  const CDPoint F4 = F2 + a30 * (c30 * FW);
  const CDPoint dl = kDown * FL;
  for (const auto& [a, b] : {std::pair{F1, F2}, {F1, F3}, {F2, F4}, {F3, F4}, {F1, F1 + dl}, {F2, F2 + dl},
                             {F1 + dl, F2 + dl}, {F2 + dl, F4 + dl}, {F4, F4 + dl}})
    pen(a, b);
  pen.Leader(F2 + a30 * (c30 * FW / 2.0) + kDown * (FL / 2.0), 140.0, SplicePlateText(FL, FW, FT), "", 0);

  // The far flange edge around the flange plate.
  V.Env(kSpliceMemberEnv);
  CDPoint x;
  if (GetXyMatchSegAndSeg(P[6], Q[6], F2, F4, &x, kSegTolerance))
  {
    CDPoint y;
    pen(P[6], GetXyMatchSegAndSeg(P[6], Q[6], F3, F4, &y, kSegTolerance) ? y : x);
    if (GetXyMatchSegAndSeg(P[6], Q[6], F2 + dl, F4 + dl, &y, kSegTolerance))
      pen(Q[6], y);
  }
  else
    pen(P[6], Q[6]);
}

// A welded wale: depth along 30° at its true horizontal extent, width downwards, the member along 150°.
void WeldedWale(CSpliceFrame& V, const CKsarDBWeldingJoint& j, const CDBMatBeam& m)
{
  const SPen pen{V};
  const double FL = j.m_dFlangeL, FW = j.m_dFlangeW, FT = j.m_dFlangeT;
  const double WL = j.m_dWebL, WW = j.m_dWebW, WT = j.m_dWebT;
  const double H = m.m_dH, B = m.m_dB, tw = m.m_dT1, tf = m.m_dT2;
  const CDPoint a30 = Dir(30), m150 = Dir(150);
  const double c30 = std::cos(30 * kRadiansPerDegree);
  std::array<CDPoint, 12> P;
  P[0] = CDPoint(0, 0);
  P[1] = P[0] + a30 * (tf / c30);
  P[2] = P[1] + kDown * ((B - tw) / 2.0);
  P[3] = P[2] + a30 * ((H - 2.0 * tf) / c30);
  P[4] = P[3] - kDown * ((B - tw) / 2.0);
  P[5] = P[4] + a30 * (tf / c30);
  P[6] = P[5] + kDown * B;
  P[7] = P[6] - a30 * (tf / c30);
  P[8] = P[7] - kDown * ((B - tw) / 2.0);
  P[9] = P[8] - a30 * ((H - 2.0 * tf) / c30);
  P[10] = P[9] + kDown * ((B - tw) / 2.0);
  P[11] = CDPoint(0, -B);
  const std::array<CDPoint, 12> Q = Shifted(P, m150 * (2.0 * FL));

  pen.Closed(P);
  for (const int k : {0, 1, 3, 4, 5})
    pen(P[k], Q[k]);
  pen(Q[11], Q[0]);
  pen(Q[0], Q[1]);
  pen(Q[3], Q[4]);
  pen(Q[4], Q[5]);
  pen.ToSegCut(Q[3], a30, P[1], Q[1]);
  pen.ToSegCut(P[7], m150, P[8], P[9]);
  pen.Leader(P[9] + a30 * ((B - tw) / 4.0), 70.0, "WALE", m.m_strName, 7);

  // The web splice plate, cut back along 30° where it passes behind the upper flange.
  V.Env(kSplicePlateEnv);
  const CDPoint W1 = a30 * ((H + WW) / 2.0 / c30) + kDown * ((B - tw) / 2.0) + m150 * (FL / 2.0);
  const CDPoint W2 = W1 + CDPoint(0, WT);
  const CDPoint W3 = W2 + m150 * WL;
  pen(W1, W2);
  pen(W2, W3);
  for (const CDPoint& w : {W1, W2, W3})
    pen.ToSegCut(w, a30 * -1.0, P[1], Q[1]);
  pen.Leader(W1 + m150 * (WL / 3.0) - a30 * (WW / 3.0), 210.0, SplicePlateText(WL, WW, WT), "", 1);

  // The flange splice plate on the flange's outer face.
  const CDPoint G1 = m150 * (FL / 2.0) + kDown * ((B - FW) / 2.0);
  const CDPoint G2 = G1 - a30 * (FT / c30);
  const CDPoint G3 = G1 + m150 * FL;
  const CDPoint G4 = G2 + m150 * FL;
  const CDPoint dw = kDown * FW;
  for (const auto& [a, b] : {std::pair{G1, G2}, {G3, G4}, {G1, G3}, {G2, G4}, {G1, G1 + dw}, {G2, G2 + dw},
                             {G4, G4 + dw}, {G2 + dw, G4 + dw}, {G1 + dw, G2 + dw}})
    pen(a, b);
  pen.Leader(G2 + m150 * (FL / 2.0) + kDown * (FW / 2.0), 140.0, SplicePlateText(FL, FW, FT), "", 5);

  // The flange edge around the plate.
  V.Env(kSpliceMemberEnv);
  CDPoint x;
  if (GetXyMatchSegAndSeg(P[11], Q[11], G1 + dw, G2 + dw, &x, kSegTolerance))
  {
    pen(P[11], x);
    CDPoint y;
    if (GetXyMatchSegAndSeg(P[11], Q[11], G4, G4 + dw, &y, kSegTolerance))
      pen(Q[11], y);
  }
  else
    pen(P[11], Q[11]);
}

// A bolted splice: width along 39°, depth downwards at its true length, the member along 169° with the
// joint at its middle between the two end plates.
void Bolted(CKsarDrawDBData& draw, CSpliceFrame& V, const CKsarDBBoltingJoint& j, const CDBMatBeam& m)
{
  const SPen pen{V};
  const double s = V.S();
  const double FL = j.m_dFlangeL, FW = j.m_dFlangeW, FT = j.m_dFlangeT, ET = j.m_dEndT;
  const double SL = j.m_dStiffL, SW = j.m_dStiffW, ST = j.m_dStiffT, d = j.m_dBoltDia;
  const double H = m.m_dH, B = m.m_dB, tw = m.m_dT1, tf = m.m_dT2;
  const CString bolt = SpliceBoltText(j.m_pBolt ? j.m_pBolt->m_strName : CString());
  const CDPoint a39 = Dir(39), m169 = Dir(169);
  const double c39 = std::cos(39 * kRadiansPerDegree);
  const CDPoint J = m169 * (1.25 * FL), Mid(0, -H / 2.0);
  const CDPoint Jn = J - m169 * ET, Jf = J + m169 * ET; // the two end plates' outer faces
  std::array<CDPoint, 12> P;
  P[0] = CDPoint(0, 0);
  P[1] = a39 * (c39 * B);
  P[2] = P[1] + kDown * tf;
  P[3] = P[2] - a39 * (c39 * (B - tw) / 2.0);
  P[4] = P[3] + kDown * (H - 2.0 * tf);
  P[5] = P[4] + a39 * (c39 * (B - tw) / 2.0);
  P[6] = P[5] + kDown * tf;
  P[7] = CDPoint(0, -H);
  P[8] = CDPoint(0, -H + tf);
  P[9] = P[8] + a39 * (c39 * (B - tw) / 2.0);
  P[10] = P[9] - kDown * (H - 2.0 * tf);
  P[11] = CDPoint(0, -tf);
  const std::array<CDPoint, 12> Q = Shifted(P, m169 * (2.5 * FL));

  pen.Closed(P);
  pen(P[7], Q[7]);
  pen(P[8], P[8] + m169 * (1.25 * FL - ET));
  pen(Q[8], P[8] + m169 * (1.25 * FL + ET));
  pen(P[11], P[11] + m169 * (1.25 * FL - ET));
  pen(Q[11], P[11] + m169 * (1.25 * FL + ET));
  pen(P[0], Q[0]);
  pen(Q[7], Q[8]);
  pen(Q[8], Q[9]);
  pen(Q[11], Q[0]);
  pen(Q[0], Q[1]);
  pen.ToSegCut(Q[9], kUp, P[11], Q[11]);
  pen.ToSegCut(P[5], m169, P[3], P[4]);
  pen.Leader(P[1] - a39 * (0.2 * B) + m169 * (FL / 2.0), 70.0, "WALE", m.m_strName, 1);

  // The stiffeners on both sides of the joint.
  V.Env(kSplicePlateEnv);
  const CDPoint dt = kDown * ST;
  const CDPoint K0 = Jn + Mid;
  const CDPoint K1 = K0 + a39 * (c39 * (B + tw) / 2.0);
  const CDPoint K2 = K1 - m169 * SW;
  const CDPoint K3 = K2 - a39 * SL;
  for (const auto& [a, b] : {std::pair{K0, K1}, {K1, K2}, {K2, K3}, {K0, K3}, {K0 + dt, K3 + dt},
                             {K3 + dt, K2 + dt}, {K0, K0 + dt}, {K3, K3 + dt}, {K2, K2 + dt}})
    pen(a, b);
  const CDPoint E = Jf + Mid;
  const CDPoint N0 = E + a39 * (c39 * (B / 2.0));
  const CDPoint N1 = N0 + m169 * SW;
  const CDPoint N2 = N1 - a39 * SL;
  CDPoint x;
  if (GetXyMatchSegAndLine(N0, N1, E, kUp, &x))
    pen(x, N1);
  pen(N1, N2);
  pen(N2, E);
  pen(N2, N2 + dt);
  pen(N2 + dt, E + dt);
  pen.Leader(N2 + dt + (E - N2) * 0.25, 210.0, PlateText({SL, (B - tw) / 2.0, SW, ST}, kSizeTimes), "", 5);

  // The end plates.
  const CDPoint dh = kDown * H;
  for (const CDPoint& p : {Jn, Jf, J})
    pen(p, p + dh);
  CString endPlate;
  endPlate.Format("PL-%.0ft", ET);
  pen.Leader(J + dh, 70.0, endPlate, "", 5);
  const CDPoint X1 = Jn + dh + a39 * (c39 * (B + tw) / 2.0);
  pen(Jn + dh, X1);
  V.Env(kSpliceMemberEnv);
  pen(X1, P[9]);
  V.Env(kSplicePlateEnv);
  pen.ToSegCut(X1, kUp, K0 + dt, K3 + dt);
  pen.ToSegCut(K1, kUp, P[11], Q[11]);
  V.Env(kSpliceMemberEnv);
  if (GetXyMatchSegAndSeg(P[9], Q[9], Jf, Jf + dh, &x, kSegTolerance))
    pen(Q[9], x);

  // The end-plate bolts.
  const CDPoint none(0, 0);
  const CDPoint Eb = Jn + a39 * (c39 * (B + tw) / 4.0);
  const CDPoint eb1 = Eb + kDown * (H - 0.22 * (H - 2.0 * tf));
  draw.DrawBolt3D(&V.F, eb1 * s, d * s, 1, -90.0, none, none, 0);
  pen.Leader(eb1, 210.0, "4-" + bolt, "", 7);
  const CDPoint eb2 = Eb + kDown * (H - 0.66 * (H - 2.0 * tf));
  draw.DrawBolt3D(&V.F, eb2 * s, d * s, 1, -90.0, P[11] * s, Q[11] * s, 0);

  // The upper flange splice plate, from 0.75·FL to 1.75·FL along the member; the flange's far edge
  // is drawn whole behind a narrower plate, else up to the plate and on from its far end.
  const auto T = [&](double w, double L, double t) { return a39 * (c39 * (B / 2.0 + w)) + m169 * (L * FL) + CDPoint(0, t); };
  const double wp = FW / 2.0, wm = -FW / 2.0;
  const bool bNarrow = c39 * (B - FW) / 2.0 > 0.0;
  V.Env(kSpliceMemberEnv);
  if (bNarrow)
    pen(P[1], Q[1]);
  else
    pen(T(wp, 0.75, 0), P[1]);
  V.Env(kSplicePlateEnv);
  pen(T(wp, 0.75, 0), T(wp, 0.75, FT));
  pen(T(wp, 0.75, FT), T(wm, 0.75, FT));
  pen(T(wm, 0.75, FT), T(wm, 0.75, 0));
  pen(T(wp, 0.75, FT), T(wp, 1.75, FT));
  pen(T(wm, 0.75, FT), T(wm, 1.75, FT));
  pen(T(wm, 1.75, FT), T(wm, 1.75, 0));
  pen(T(wp, 1.75, FT), T(wm, 1.75, FT));
  pen(T(wp, 0.75, 0), T(wm, 0.75, 0));
  if (bNarrow)
    pen(T(wm, 0.75, 0), T(wm, 1.75, 0));
  else
  {
    V.Env(kSpliceMemberEnv);
    pen.ToSegCut(Q[1], m169, T(wp, 1.75, FT), T(wm, 1.75, FT));
    V.Env(kSplicePlateEnv);
  }
  pen.Leader(a39 * (c39 * (B / 6.0 + FW / 2.0)) + m169 * (1.25 * FL) + CDPoint(0, FT), 140.0,
             SplicePlateText(FL, FW, FT), "", 1);

  // The upper bolts: two rows on the plate, each with the group from either plate end.
  const SSpliceBoltRow row = SpliceBoltRow(j);
  const auto along = [&](double w, double L, double t) { return a39 * (c39 * (B / 2.0 + w)) + m169 * L + CDPoint(0, t); };
  bool bFirst = true;
  for (const double w : {FW / 4.0, -FW / 4.0})
    for (const double sign : {1.0, -1.0})
      for (const double off : row.offsets)
      {
        const CDPoint p = along(w, sign > 0 ? 0.75 * FL + off : 1.75 * FL - off, FT);
        draw.DrawBolt3D(&V.F, p * s, d * s, 0, 0.0, none, none, 0);
        if (bFirst)
        {
          CString count;
          count.Format("%d-%s", 4 * int(j.m_nBoltCount1 + j.m_nBoltCount2), bolt.GetString());
          pen.Leader(p, 70.0, count, "", 1);
          bFirst = false;
        }
      }

  // The lower flange splice plate on the lower flange's near side.
  const CDPoint L0 = m169 * (0.75 * FL) + dh, L1 = m169 * (1.75 * FL) + dh, dft = kDown * FT;
  pen(L0, L0 + dft);
  pen(L0 + dft, L1 + dft);
  pen(L1, L1 + dft);
  V.Env(kSpliceMemberEnv);
  pen.ToSegCut(L0 + dft, a39, P[7], Q[7]);

  // The lower bolts: one row; the second group's bolts at P2 are clipped by the far end plate.
  const CDPoint base = a39 * (c39 * (FW / 4.0)) + kDown * (H - tf);
  for (const double sign : {1.0, -1.0})
    for (std::size_t k = 0; k < row.offsets.size(); ++k)
    {
      const double off = row.offsets[k];
      const CDPoint p = base + m169 * (sign > 0 ? 0.75 * FL + off : 1.75 * FL - off);
      const bool bClip = sign < 0 && k >= std::size_t(row.nM1);
      draw.DrawBolt3D(&V.F, p * s, d * s, 1, 0.0, bClip ? Jf * s : none, bClip ? (Jf + dh) * s : none,
                      bClip ? -1 : 0);
    }
}

} // namespace

void CKsarDrawDBData::DrawSangseJoint3D(CSkedra* pDom, LONG nType, LONG nIndex, double dScale, int bKeepScale)
{
  const SSpliceRecord record = FindSplice(m_pDBDrawStd, nType, nIndex);
  if (record.IsEmpty() || !std::isfinite(dScale) || dScale <= 0.0)
    return;
  CSpliceFrame V(*this, m_pDBDrawStd, pDom, dScale, bKeepScale);
  // A welded splice is looked up in the H-section table only.
  const SSpliceSection section = SpliceSection(m_pDBDrawStd, record, record.pWelded != nullptr);
  if (record.pWelded && record.pWelded->m_nMemberKind == 1)
    WeldedWale(V, *record.pWelded, section.beam);
  else if (record.pWelded)
    WeldedVertical(V, *record.pWelded, section.beam);
  else
    Bolted(*this, V, *record.pBolted, section.beam);
  V.Finish();
}

void CKsarDrawDBData::DrawSangseJointTable(CSkedra* pDom, LONG /*nType*/, LONG /*nIndex*/)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  Merge(pDom, child);
}
